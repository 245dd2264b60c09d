#include "library/record_store.h"

#include "context.h"

namespace tolk {

// Not built yet: the record store keeps nothing.
void prepare_record_store(Context&) {}
void open_record_store(Context&) {}
void STORE_LINE(Context& ctx) { ctx.PENDING.clear(); }
void KEYLINE(Context& ctx) {
  STORE_LINE(ctx);
  for (long i = 1; i <= 60; i++) ctx.OUTV[i].clear();
}
StoredRecord read_record(Context&, long) { return {std::string(79, ' '), ' '}; }

}  // namespace tolk
