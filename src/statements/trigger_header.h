// The trigger header (keyword 0): opens a trigger when an event of keyword
// 1 or an action follows, numbers it, tests its name and fills OUTV with the
// trigger line in its default state.
#pragma once

namespace tolk {

struct Context;

void compile_trigger_header(Context& ctx);

}  // namespace tolk
