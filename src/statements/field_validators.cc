#include "statements/field_validators.h"

#include <algorithm>

#include "context.h"
#include "library/number_text.h"
#include "library/text_helpers.h"
#include "source/diagnostics.h"

namespace tolk {

namespace {

// The first entry from `first` to `last` of `keys` that equals PROBE exactly
// becomes HIT. Entries beyond the table are never searched.
bool search(Context& ctx, const Table<std::string>& keys, long first, long last) {
  last = std::min(last, keys.upper());
  for (long i = first; i <= last; i++) {
    if (keys[i] == ctx.PROBE) {
      ctx.HIT = i;
      return true;
    }
  }
  return false;
}

// The model of every look-up: search, and report `message` at COLNO when the
// word is absent.
void look_up(Context& ctx, const Table<std::string>& keys, long first,
             long last, long message) {
  if (!search(ctx, keys, first, last)) report_at(ctx, ctx.COLNO, message);
}

// A look-up that also gives PROBE the display text of the entry found.
bool translate(Context& ctx, const Table<std::string>& keys,
               const Table<std::string>& display, long last) {
  if (!search(ctx, keys, 0, last)) return false;
  ctx.PROBE = display[ctx.HIT];
  return true;
}

}  // namespace

void FIND_TYPE(Context& ctx) {
  ctx.HIT = 0;
  bool found = false;
  for (long i = 0; i <= 139 && !found; i++) {
    if (ctx.TYNAM2[i] == ctx.PROBE || ctx.TYNAM[i] == ctx.PROBE) {
      ctx.HIT = i;
      found = true;
    }
  }
  if (ctx.TYPEMASK > 31) return;
  if (!found) return report_at(ctx, ctx.COLNO, 16);
  // A category outside 0 to 599 has no CATBIT and is never accepted.
  long digit = whole_part(ctx.TYCAT[ctx.HIT] / 100.0);
  long bit = digit >= 0 && digit <= 5 ? ctx.CATBIT[static_cast<size_t>(digit)] : 0;
  if ((bit & ctx.TYPEMASK) == 0) report_at(ctx, ctx.COLNO, 17);
}

void FIND_T6(Context& ctx) {
  ctx.HIT = 0;
  look_up(ctx, ctx.DNAM, 0, 15, 4);
}

void FIND_TRIGGER(Context& ctx) {
  ctx.HIT = -1;
  look_up(ctx, ctx.TNAM, 0, ctx.NTRIG, 10);
}

void FIND_TEAMTYPE(Context& ctx) {
  ctx.HIT = -1;
  look_up(ctx, ctx.TTNAM, 0, ctx.NTT, 11);
}

void FIND_T9(Context& ctx) {
  if (!translate(ctx, ctx.MNAM, ctx.MTXT, 22)) report_at(ctx, ctx.COLNO, 2);
}

// The report follows the source column as read, not PROBE: a column left
// blank (filled from the line before or from a default) is never unknown.
void FIND_T7(Context& ctx) {
  if (translate(ctx, ctx.HNAM, ctx.HTXT, 20)) return;
  std::string raw = cut(ctx.statement_line, ctx.COLS[ctx.COLNO], ctx.COLW[ctx.COLNO]);
  if (!trim_trailing(raw).empty()) report_at(ctx, ctx.COLNO, 1);
}

void FIND_T14(Context& ctx) { look_up(ctx, ctx.TMNAM, 0, 16, 7); }
void FIND_T10(Context& ctx) { look_up(ctx, ctx.L10NAM, 1, 11, 3); }
void FIND_T11(Context& ctx) { look_up(ctx, ctx.L11NAM, 0, 13, 5); }
void FIND_T8(Context& ctx) { look_up(ctx, ctx.L8NAM, 0, 7, 6); }
void FIND_T12(Context& ctx) { look_up(ctx, ctx.ENAM, 0, 32, 8); }
void FIND_T13(Context& ctx) { look_up(ctx, ctx.ANAM, 0, 36, 9); }

void FIND_GLOBAL(Context& ctx) { search(ctx, ctx.GNAM, 1, std::min(ctx.NGLOB, 60L)); }

}  // namespace tolk
