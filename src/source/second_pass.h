// The second pass: compiles every statement of "[TOLK]" through the
// dispatcher and writes the annotated copy of the source to TMP2.$.
#pragma once

namespace tolk {

struct Context;
struct StatementGroups;

// The pass with the statement groups' states `groups` (fresh for a run).
void second_pass(Context& ctx, StatementGroups& groups);

// Whether the statement-order state `ord` lies inside a statement group that
// is not finished yet (a source that ends there draws message 25).
bool ends_inside_group(long ord);

}  // namespace tolk
