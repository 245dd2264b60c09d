// The checks of the fuzz targets: each runs one input and tells whether what
// must hold for every input held. The fuzz targets (fuzz_main.cc) call them
// under libFuzzer; the regular tests replay every input that ever failed
// (tests/data/fuzz/<target>/) through the same checks.
#pragma once

#include <string>

namespace tolk {
namespace fuzz {

// The separator line between the parts of a whole-compile input.
inline const char kPartSeparator[] = "--8<--\n";

// The parts of a whole-compile input, in this order, separated by lines
// "--8<--": the library (the shipped library when the part is empty), the
// source m/SCEN.DEF, the map m/SCEN.MPR, m/TUTORIAL.INI, LAST.DAT and the
// answers. A part that the input does not reach is a file that does not
// exist (no answers: both answers empty).
struct CompileInput {
  std::string library;
  std::string source;
  std::string map;
  bool has_tutorial = false, has_last = false;
  std::string tutorial, last, answers;
};
CompileInput split_compile_input(const std::string& input);

// One run of the whole compile at the screen, on the in-memory file system,
// and a second run on the source it rewrote. Holds when the exit status is
// 0, 1 or 2, no work file is left, the source is unchanged after status 2,
// no mission file exists unless the status is 0, and the second run leaves
// the rewritten source as it was. Gives "" when it held, else what failed.
std::string check_compile(const std::string& input);

// The import of a mission file of the game (the whole input: orig/GEN.INI)
// with the shipped library, on the in-memory file system. Holds when the
// exit status is 0, 1 or 2, the mission file is unchanged, nothing is left
// beside its place, and the source and the map are both written (status 0
// or 1) or neither is (status 2).
std::string check_import(const std::string& input);

// The same import, then a batch compile of the source it made. Holds when
// the import holds as above, the compile leaves no work file, the mission
// file read by the import is unchanged, and a mission that the import took
// without a warning (status 0) is not refused by the compile (status 2).
std::string check_import_compile(const std::string& input);

// The parts of a picture input, separated by lines "--8<--": the mission
// file m/SCEN.INI, the map m/SCEN.MPR and the listing m/SCEN.XRF (a part
// that the input does not reach is a file that does not exist).
struct MapInput {
  std::string mission, map, listing;
  bool has_map = false, has_listing = false;
};
MapInput split_map_input(const std::string& input);

// tolk map on a picture input. Holds when the status is 0 or 2, the three
// files read are unchanged, nothing is left beside its place, and the
// picture exists after status 0 (an SVG document) and not after status 2.
std::string check_map(const std::string& input);

// The key/value splitter on one line: the fields stay within F.
std::string check_splitter(const std::string& input);

// The number texts: the value of a text, its standard texts, NUMTXT, zero
// fill and the roundings.
std::string check_numbers(const std::string& input);

// The column cut of a statement line under the shipped layout, and of a
// line at any start and width.
std::string check_cut(const std::string& input);

// The conversion of a pasted object line and its column form.
std::string check_object_line(const std::string& input);

// tolk fmt on a source (the input) under the shipped library: formatting
// it again changes nothing (with and without the ruler), and compiling it
// (beside a fixed map) gives the same exit status and mission file as
// compiling the source before.
std::string check_format(const std::string& input);

// The language server (tolk lsp) with the input as its standard input: the
// documents' folder /m/ holds the shipped library, the example's map as
// SCEN.MPR and a TUTORIAL.INI, on the in-memory file system. Holds when the
// server ends with status 0 or 1, everything it wrote is a sequence of
// messages each framed by its Content-Length and holding a JSON object, and
// the folder was only opened and read.
std::string check_lsp(const std::string& input);

}  // namespace fuzz
}  // namespace tolk
