#include "statements/base_list.h"

#include "common/diagnostics.h"
#include "core/context.h"
#include "core/messages.h"
#include "core/sections.h"
#include "library/number_text.h"
#include "library/record_store.h"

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

void list_in_base(Context& ctx) {
  if (!ctx.BASEOWNER.empty() && ctx.BASEOWNER != ctx.C1NAME)
    report_at(ctx, 11, kMsgSideChanged);
  ctx.BASEOWNER = ctx.C1NAME;
  ctx.BASENO++;

  // The section opens with the Player line and the record that the final
  // pass fills with the Count line.
  if (ctx.SPOS[kBaseSection] < ctx.SBEG[kBaseSection]) {
    ctx.OUTV[0] = "Player";
    ctx.OUTV[1] = ctx.C1NAME;
    file_key_line(ctx, kBaseSection);
    ctx.base_count_record = reserve_record(ctx, kBaseSection);
  }
  ctx.OUTV[0] = entry_key(ctx.BASENO);
  ctx.OUTV[1] = ctx.TYNAM[ctx.TYPEIDX];
  ctx.OUTV[2] = ctx.CELL;
  file_key_line(ctx, kBaseSection);
}

}  // namespace tolk
