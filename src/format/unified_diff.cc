#include "format/unified_diff.h"

#include <algorithm>

namespace tolk {

namespace {

// One step from `before` to `after`: a line kept, a line changed (its old
// and its new text) or a line put in.
struct Step {
  enum Kind { kKept, kChanged, kPut } kind;
  const std::string* old_text;
  const std::string* new_text;
  long old_lines() const { return kind == kPut ? 0 : 1; }
};

// "-5" or "-5,3": the first line and the count of a side of a hunk; a side
// without lines names the line before it, as diff does.
std::string range(char side, long first, long count) {
  std::string text(1, side);
  text += std::to_string(count == 0 ? first - 1 : first);
  if (count != 1) text += "," + std::to_string(count);
  return text;
}

}  // namespace

std::string unified_diff(const std::string& name, const std::vector<std::string>& before,
                         const std::vector<FormattedLine>& after) {
  std::vector<Step> steps;
  steps.reserve(after.size());
  for (const FormattedLine& line : after) {
    if (line.source < 0) {
      steps.push_back({Step::kPut, nullptr, &line.text});
      continue;
    }
    const std::string& old_text = before[static_cast<size_t>(line.source)];
    steps.push_back({old_text == line.text ? Step::kKept : Step::kChanged, &old_text, &line.text});
  }

  std::string diff;
  long count = static_cast<long>(steps.size());
  long old_line = 1, new_line = 1;  // of steps[at]
  long at = 0;
  while (at < count) {
    if (steps[static_cast<size_t>(at)].kind == Step::kKept) {
      at++, old_line++, new_line++;
      continue;
    }
    // A hunk: from the context before this change to the context after the
    // last change that lies within twice the context of the one before.
    long first = std::max(0L, at - kDiffContext);
    long last_change = at;
    for (long k = at + 1; k < count && k <= last_change + 2 * kDiffContext + 1; k++)
      if (steps[static_cast<size_t>(k)].kind != Step::kKept) last_change = k;
    long end = std::min(count, last_change + kDiffContext + 1);
    long hunk_old = old_line - (at - first), hunk_new = new_line - (at - first);
    long old_count = 0, new_count = end - first;
    for (long k = first; k < end; k++) old_count += steps[static_cast<size_t>(k)].old_lines();

    if (diff.empty()) diff = "--- " + name + "\n+++ " + name + "\n";
    diff += "@@ " + range('-', hunk_old, old_count) + " " + range('+', hunk_new, new_count) +
            " @@\n";
    for (long k = first; k < end;) {
      const Step& step = steps[static_cast<size_t>(k)];
      if (step.kind == Step::kKept) {
        diff += " " + *step.old_text + "\n";
        k++;
        continue;
      }
      // A run of changes: the old lines, then the new ones.
      long run_end = k;
      while (run_end < end && steps[static_cast<size_t>(run_end)].kind != Step::kKept) run_end++;
      for (long j = k; j < run_end; j++)
        if (steps[static_cast<size_t>(j)].old_text) diff += "-" + *steps[static_cast<size_t>(j)].old_text + "\n";
      for (long j = k; j < run_end; j++) diff += "+" + *steps[static_cast<size_t>(j)].new_text + "\n";
      k = run_end;
    }
    for (long k = at; k < end; k++) {
      old_line += steps[static_cast<size_t>(k)].old_lines();
      new_line++;
    }
    at = end;
  }
  return diff;
}

}  // namespace tolk
