#include "statements/base_list.h"

#include "common/diagnostics.h"
#include "core/context.h"
#include "core/messages.h"
#include "core/sections.h"
#include "library/number_text.h"
#include "library/record_store.h"
#include "statements/placed_object.h"

namespace tolk {

namespace {

// Entry keys have three digits with leading zeros; the game reads a longer
// number as it stands (from 1000 on).
constexpr long kEntryDigits = 3;

std::string entry_key(long number) {
  std::string text = whole_text(number);
  return static_cast<long>(text.size()) < kEntryDigits ? zero_pad(text, kEntryDigits)
                                                      : text;
}

}  // namespace

void list_in_base(const Library& lib, Context& ctx, ObjectGroup& objects) {
  if (!objects.base_owner.empty() && objects.base_owner != ctx.statement.C1NAME)
    report_at(ctx, 11, kMsgSideChanged);
  objects.base_owner = ctx.statement.C1NAME;
  objects.BASENO++;

  // The section opens with the Player line and the record that the final
  // pass fills with the Count line.
  if (ctx.store.SPOS[kBaseSection] < lib.SBEG[kBaseSection]) {
    ctx.store.OUTV[0] = "Player";
    ctx.store.OUTV[1] = ctx.statement.C1NAME;
    file_key_line(ctx, kBaseSection);
    objects.base_count_record = reserve_record(ctx, kBaseSection);
  }
  ctx.store.OUTV[0] = entry_key(objects.BASENO);
  ctx.store.OUTV[1] = lib.TYNAM[ctx.statement.object_type_row];
  ctx.store.OUTV[2] = ctx.statement.CELL;
  file_key_line(ctx, kBaseSection);
}

}  // namespace tolk
