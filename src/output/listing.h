// The cross-reference listing <name>.XRF.
#pragma once

namespace tolk {

struct Context;

void write_listing(Context& ctx);

}  // namespace tolk
