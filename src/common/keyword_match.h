// The keywords of library table 3 that a statement's column 2 equals, found
// by one pass over KW(0) to KW(9): each statement's keyword is compared with
// the library's once and then asked for by every step that handles it.
#pragma once

#include <string>

#include "core/context.h"
#include "core/library_rows.h"
#include "library/text_helpers.h"

namespace tolk {

class KeywordMatch {
 public:
  // The keywords equal to `word`. (Two rows of the table may hold the same
  // word: it then equals both, as comparing with each would find.)
  KeywordMatch(const Context& ctx, const std::string& word) {
    if (ctx.lib->KW.upper() < kLastKeyword) fail(kSubscriptOutOfRange);
    const std::string* keywords = &ctx.lib->KW[0];
    for (long k = kFirstKeyword; k <= kLastKeyword; k++)
      if (same_text(keywords[k], word)) bits_ |= 1u << k;
  }

  // Whether KW(k) equals the word; false for a k that is no keyword index.
  bool is(long k) const {
    return k >= kFirstKeyword && k <= kLastKeyword && ((bits_ >> k) & 1u) != 0;
  }

  // The lowest k whose KW(k) equals the word; -1 when none does.
  long first() const {
    for (long k = kFirstKeyword; k <= kLastKeyword; k++)
      if (is(k)) return k;
    return -1;
  }

 private:
  unsigned bits_ = 0;
};

}  // namespace tolk
