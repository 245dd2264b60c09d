// The look-ups: a word in PROBE is searched in one name table over a fixed
// index range; HIT receives the index of the first equal entry. Each reports
// its message at COLNO when the word is absent (see each). FIND_T7 and
// FIND_T9 also replace PROBE by the entry's display text.
#pragma once

namespace tolk {

struct Context;

// Library table 15 (0 to 139), by TYNAM2 or TYNAM; HIT preset 0. Message 16
// when absent, 17 when the category's CATBIT is not in TYPEMASK; nothing at
// all when TYPEMASK is above 31.
void FIND_TYPE(Context& ctx);
// Library table 6 (0 to 15); HIT preset 0; message 4.
void FIND_T6(Context& ctx);
// TNAM (0 to NTRIG); HIT preset -1; message 10.
void FIND_TRIGGER(Context& ctx);
// TTNAM (0 to NTT); HIT preset -1; message 11.
void FIND_TEAMTYPE(Context& ctx);
// Library table 9 (0 to 22), translating PROBE to MTXT; message 2.
void FIND_T9(Context& ctx);
// Library table 7 (0 to 20), translating PROBE to HTXT; message 1 only when
// the raw source column COLNO of the statement line is not blank.
void FIND_T7(Context& ctx);
// Library table 14 (0 to 16); message 7.
void FIND_T14(Context& ctx);
// Library table 10 (1 to 11); message 3.
void FIND_T10(Context& ctx);
// Library table 11 (0 to 13); message 5.
void FIND_T11(Context& ctx);
// Library table 8 (0 to 7); message 6.
void FIND_T8(Context& ctx);
// GNAM (1 to NGLOB, never beyond 60); never reports.
void FIND_GLOBAL(Context& ctx);
// Library table 12 (0 to 32); message 8.
void FIND_T12(Context& ctx);
// Library table 13 (0 to 36); message 9.
void FIND_T13(Context& ctx);

}  // namespace tolk
