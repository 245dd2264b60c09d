/*
 * Works on the text of paths alone and never asks the disk, so links are not followed and a
 * missing file is treated like any other. To compare two paths, both are cut into normalized steps
 * and the lists are compared. The drive and backslash rules hang on one constant, so outside
 * Windows "C:" and "\" are ordinary characters of a name.
 */
#include "platform/paths.h"

#include <vector>

namespace tolk {

namespace {

#ifdef _WIN32
constexpr bool kWindowsPaths = true;
#else
constexpr bool kWindowsPaths = false;
#endif

bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Whether `path` starts with a drive ("C:").
bool has_drive(const std::string& path) {
  return kWindowsPaths && path.size() >= 2 && is_letter(path[0]) && path[1] == ':';
}

char folded(char c) {
  return kWindowsPaths && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The steps of `path` with "." and "x/.." taken out, each folded on
// Windows; the root (a drive, "/" or "\\") as the first step.
std::vector<std::string> steps_of(const std::string& path) {
  std::vector<std::string> steps;
  size_t at = 0;
  std::string root;
  if (has_drive(path)) {
    root = path.substr(0, 2);
    at = 2;
  }
  if (at < path.size() && is_path_separator(path[at])) root += '/';
  // Pushed even when empty, so steps[0] is the root throughout and "a" does not equal "/a".
  steps.push_back(root);
  std::string step;
  // Runs one turn past the end, so that the last step is handled without a separator behind it.
  for (size_t k = at; k <= path.size(); k++) {
    if (k < path.size() && !is_path_separator(path[k])) {
      step += folded(path[k]);
      continue;
    }
    if (step == "..") {
      // "a/b/../c" leaves "a" and "c". A relative "../x" keeps its "..", as there is no step to
      // take back; "/../x" becomes "/x", since nothing lies above the root.
      if (steps.size() > 1 && steps.back() != "..")
        steps.pop_back();
      else if (root.empty())
        steps.push_back(step);
    } else if (!step.empty() && step != ".") {
      steps.push_back(step);
    }
    step.clear();
  }
  for (char& c : steps[0]) c = folded(c);
  return steps;
}

}  // namespace

bool is_path_separator(char c) { return c == '/' || (kWindowsPaths && c == '\\'); }

size_t name_start(const std::string& path) {
  for (size_t k = path.size(); k > 0; k--)
    if (is_path_separator(path[k - 1])) return k;
  return has_drive(path) ? 2 : 0;
}

std::string with_separator(const std::string& folder) {
  if (!folder.empty() && is_path_separator(folder.back())) return folder;
  // A separator would turn "C:", the current folder of that drive, into the drive's root.
  if (has_drive(folder) && folder.size() == 2) return folder;
  for (size_t k = folder.size(); k > 0; k--)
    if (is_path_separator(folder[k - 1])) return folder + folder[k - 1];
  return folder + '/';
}

bool has_root(const std::string& path) {
  return (!path.empty() && is_path_separator(path[0])) || has_drive(path);
}

bool same_path(const std::string& a, const std::string& b) {
  return steps_of(a) == steps_of(b);
}

bool same_name_ignoring_case(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); i++) {
    // Folds on every system, unlike folded(); bytes other than letters A to Z must match exactly.
    char x = a[i] >= 'a' && a[i] <= 'z' ? static_cast<char>(a[i] - 'a' + 'A') : a[i];
    char y = b[i] >= 'a' && b[i] <= 'z' ? static_cast<char>(b[i] - 'a' + 'A') : b[i];
    if (x != y) return false;
  }
  return true;
}

}  // namespace tolk
