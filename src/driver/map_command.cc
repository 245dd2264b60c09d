/*
 * Draws one mission as an SVG, a PNG or both, and ends with an exit status of 0 or 2. The file
 * names are derived first and compared with the mission's own files and the libraries, so a
 * refusal comes before the mission is read or anything is written. Then the mission, its map and
 * its listing are drawn into one string in memory, which feeds standard output, the SVG file and
 * the source handed to the PNG program alike. A FatalError from these steps is caught in one
 * place, at the end of the longer run_map.
 */
#include "driver/map_command.h"

#include <ostream>

#include "core/mission_names.h"
#include "driver/batch_run.h"
#include "library/game_ini.h"
#include "output/file_guard.h"
#include "output/listing_names.h"
#include "picture/mission_content.h"
#include "picture/mission_picture.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/programs.h"

namespace tolk {

namespace {

// The exit status of a failure (as a batch run's fatal failure).
constexpr int kMapFailed = 2;
// The name the picture is written under before it is complete.
const char kBesideSuffix[] = ".$";
const char kToStandardOutput[] = "-";

// The text of `name`, or nothing when it cannot be read (the map file and
// the listing are optional).
bool read_optional(Files& files, const std::string& name, std::string& text) {
  std::unique_ptr<TextReader> file = files.try_open_read(name);
  // A missing file leaves `text` as it was; the false result tells it apart from an empty file.
  if (!file) return false;
  while (file->has_line()) text += file->next_line() + "\n";
  return true;
}

// The picture's file is made beside its place and renamed into it when
// complete; a device or a FIFO (named by -o, or reached through a link) is
// written straight into, never replaced.
void write_picture(Files& files, const std::string& name, const std::string& svg) {
  bool straight = files.identify(name).kind == FileIdentity::kSpecial;
  std::string beside = name + kBesideSuffix;
  // `created` stays false for a straight write and when create throws, so the cleanup removes just
  // a file this call made, never a device.
  bool created = false;
  try {
    std::unique_ptr<TextWriter> file = files.create(straight ? name : beside);
    created = !straight;
    size_t start = 0;
    while (start < svg.size()) {
      size_t end = svg.find('\n', start);
      // The last line may lack its newline: for "a\nb" the second round takes end = 3, writes "b"
      // and leaves start = 4, which ends the loop.
      if (end == std::string::npos) end = svg.size();
      file->write_line(std::string_view(svg).substr(start, end - start));
      start = end + 1;
    }
    // Closed before the rename, so that a failure while closing still reaches the cleanup and the
    // old picture stays.
    file->close();
    if (!straight) files.replace(beside, name);
  } catch (...) {
    if (created) files.remove_quietly(beside);
    throw;
  }
}

// 1 gives "1 mark"; 0 and 3 give "0 marks" and "3 marks".
std::string counted(size_t count, const char* what) {
  return std::to_string(count) + " " + what + (count == 1 ? "" : "s");
}

}  // namespace

MapFiles map_file_names(const std::string& path, const std::string& output) {
  // The "." is looked for in the file name alone: "m.x/SCEN" becomes "m.x/SCEN.INI", while
  // "SCEN.A.INI" stays as named and gives the map "SCEN.MPR".
  size_t name_at = name_start(path);
  bool has_dot = path.find('.', name_at) != std::string::npos;
  std::string base = path.substr(0, name_at) + mission_name(path);
  MapFiles names;
  names.mission = has_dot ? path : path + ".INI";
  names.map = base + ".MPR";
  names.listing = base + ".XRF";
  names.source = base + ".DEF";
  names.tutorial = path.substr(0, name_at) + kTextsFileMission + ".INI";
  names.picture = output.empty() ? base + ".svg" : output;
  return names;
}

int run_map(const std::string& path, const std::string& output, Files& files,
            std::ostream& out, std::ostream& err) {
  return run_map(path, output, MapExtras(), files, out, err);
}

int run_map(const std::string& path, const std::string& output, const MapExtras& extras,
            Files& files, std::ostream& out, std::ostream& err) {
  bool png = !extras.png.empty();
  // With --png and no -o, "-" keeps the default <name>.svg from being formed; svg_wanted is then
  // false, so no SVG goes to standard output either.
  MapFiles names = map_file_names(path, png && output.empty() ? kToStandardOutput : output);
  bool svg_wanted = !png || !output.empty();
  std::string problem = mission_file_name_problem(names.mission);
  if (!problem.empty()) {
    err << "tolk: error: " << names.mission << ": " << problem << "\n";
    return kMapFailed;
  }
  std::vector<std::string> kept = {names.mission, names.map,      names.listing,
                                   names.source,  names.tutorial};
  kept.insert(kept.end(), extras.libraries.begin(), extras.libraries.end());
  for (const std::string& own : kept) {
    // Both outputs are held against each kept file; an SVG that is not wanted becomes an empty
    // name and is skipped.
    for (const std::string& picture : {svg_wanted ? names.picture : std::string(), extras.png}) {
      if (picture.empty() || picture == kToStandardOutput || !same_file(files, picture, own))
        continue;
      err << "tolk: error: " << picture << ": the picture would replace " << own
          << ", a file of the mission; nothing was written\n";
      return kMapFailed;
    }
  }
  if (png && extras.png_program.empty()) {
    err << "tolk: error: --png: the PNG writer is not built in (build TOLK with librsvg: "
           "apt-get install librsvg2-dev)\n";
    return kMapFailed;
  }
  // The file being worked on, handed to fatal_line with a failure; it moves on to the picture and
  // then to the PNG.
  std::string current = names.mission;
  try {
    GameIni mission = read_game_ini(files, names.mission);
    std::string map_text, listing_text;
    bool has_map = read_optional(files, names.map, map_text);
    bool has_listing = read_optional(files, names.listing, listing_text);
    GameIni map = parse_game_ini(map_text);
    ListingNames listing = parse_listing_names(listing_text);
    // Without a map file a null pointer is passed instead of the empty `map`, so that the absence
    // can be told from a map without sections.
    MissionContent content = read_mission_content(mission, has_map ? &map : nullptr, listing);
    PictureSources sources{names.mission, has_listing ? names.listing : std::string()};
    PictureOptions options;
    options.scale = extras.scale;
    std::string svg = draw_mission_picture(content, listing, sources, options);
    if (svg_wanted && names.picture == kToStandardOutput) {
      // The flush pushes the text out now, so the test of `out` covers the whole picture and not
      // just what had left the buffer.
      out << svg << std::flush;
      if (!out) {
        // A pipe whose reader has gone, a full disk behind a redirection.
        err << "tolk: error: standard output: the picture could not be written\n";
        return kMapFailed;
      }
    } else if (svg_wanted) {
      current = names.picture;
      write_picture(files, names.picture, svg);
    }
    if (png) {
      current = extras.png;
      std::string drawn = extras.png + kBesideSuffix;
      std::string source = extras.png + ".svg" + kBesideSuffix;
      write_picture(files, source, svg);
      int status = run_program(extras.png_program, {source, drawn});
      files.remove_quietly(source);
      // A negative status is reported as a program that could not be run, a positive one as a
      // failed run; either way an existing PNG is not replaced.
      if (status != 0) {
        files.remove_quietly(drawn);
        err << "tolk: error: " << extras.png << ": the PNG writer " << extras.png_program
            << (status < 0 ? " could not be run\n" : " failed\n");
        return kMapFailed;
      }
      files.replace(drawn, extras.png);
    }
    // The SVG itself went to `out`, so the summary line must not follow it there.
    if (svg_wanted && names.picture == kToStandardOutput) return 0;
    size_t outside = marks_outside_frame(content), off = marks_off_map(content);
    out << "Picture " << (svg_wanted ? names.picture : extras.png);
    if (png && svg_wanted) out << " and " << extras.png;
    out << " drawn";
    if (outside) out << ", " << counted(outside, "mark") << " outside the map frame";
    if (off) out << ", " << counted(off, "line") << " with no cell of the map";
    out << ".\n";
    return 0;
  } catch (const FatalError& failure) {
    err << fatal_line(current, failure) << "\n";
    return kMapFailed;
  }
}

}  // namespace tolk
