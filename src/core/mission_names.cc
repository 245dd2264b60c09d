/*
 * Cuts a path down to a mission's name and tests that name and its file part in turn, so that a
 * caller gets the first problem found, or an empty text.
 */
#include "core/mission_names.h"

#include "platform/paths.h"

namespace tolk {

namespace {

std::string file_part(const std::string& path) { return path.substr(name_start(path)); }

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::string mission_name(const std::string& path) {
  std::string file = file_part(path);
  // Without a dot, find gives npos and substr keeps the whole file part.
  return file.substr(0, file.find('.'));
}

bool is_texts_file_mission(const std::string& name) {
  std::string texts = kTextsFileMission;
  if (name.size() != texts.size()) return false;
  // Only the name is folded to capitals, so kTextsFileMission must be written in them.
  for (size_t k = 0; k < name.size(); k++)
    if (upper(name[k]) != texts[k]) return false;
  return true;
}

std::string mission_file_name_problem(const std::string& path) {
  std::string file = file_part(path);
  std::string name = mission_name(path);
  if (name.empty())
    return "the compiler reads no mission's name in " + file +
           " (the name is the text before the first \".\")";
  // Differing positions mean a second dot: 4 and 7 in "SCEN.v2.INI". Without a dot both are npos.
  if (file.find('.') != file.rfind('.'))
    return "the compiler reads " + file + " as the mission " + name +
           " (the text before the first \".\"), whose files are " + name + ".DEF, " +
           name + ".MPR, " + name + ".INI and " + name +
           ".XRF; rename it without the other \".\"";
  if (is_texts_file_mission(name))
    return file + " is named like the texts file " + kTextsFileMission +
           ".INI, which no mission may replace; rename it";
  return std::string();
}

}  // namespace tolk
