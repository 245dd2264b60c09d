// The unified diff of a source and its formatted lines, as `diff -u` and
// `git diff` show a change and `patch` applies it: the formatter knows which
// line of the source each formatted line stands for, so the diff is read
// off that, with no search for common lines.
#pragma once

#include <string>
#include <vector>

#include "format/source_format.h"

namespace tolk {

// Lines of context around each change.
constexpr long kDiffContext = 3;

// The diff from `before` to `after` (each formatted line standing for a
// line of `before`, in order, or put in), headed "--- name" and
// "+++ name"; empty when the two hold the same lines.
std::string unified_diff(const std::string& name, const std::vector<std::string>& before,
                         const std::vector<FormattedLine>& after);

}  // namespace tolk
