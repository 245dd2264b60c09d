// The symbols that key the lines of triggers and team types: a letter and
// the number in three digits ("g012", "t000"). The compiler writes them,
// the check of filed groups reads them, and the import numbers within them.
#pragma once

#include <string>

#include "platform/failure.h"

namespace tolk {

constexpr char kTriggerLetter = 'g';   // trigger lines: g000 to g999
constexpr char kTeamTypeLetter = 't';  // team type lines: t000 to t999
constexpr long kSymbolDigits = 3;
// The highest number that three digits hold: the last trigger and the last
// team type a mission can have.
constexpr long kLastTriggerNumber = 999;
constexpr long kLastTeamTypeNumber = 999;

// `letter` and `number` (0 to 999) in three digits with leading zeros; a
// longer number is failure 5.
inline std::string symbol_key(char letter, long number) {
  if (number >= 0 && number <= kLastTriggerNumber) {
    // The common case, made without a text of the number first: every
    // object and cell area of a trigger writes its symbol.
    const char key[] = {letter, static_cast<char>('0' + number / 100),
                        static_cast<char>('0' + number / 10 % 10),
                        static_cast<char>('0' + number % 10)};
    return std::string(key, sizeof key);
  }
  std::string digits = std::to_string(number);
  if (digits.size() > static_cast<size_t>(kSymbolDigits)) fail(kIllegalFunctionCall);
  std::string key(1, letter);
  key.append(static_cast<size_t>(kSymbolDigits) - digits.size(), '0');
  return key + digits;
}

}  // namespace tolk
