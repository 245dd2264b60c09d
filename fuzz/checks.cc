#include "checks.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "core/context.h"
#include "driver/batch_run.h"
#include "driver/compiler_run.h"
#include "driver/import_trial.h"
#include "driver/lsp_command.h"
#include "driver/map_command.h"
#include "format/source_format.h"
#include "import/mission_import.h"
#include "library/library_file.h"
#include "library/line_splitter.h"
#include "library/number_text.h"
#include "library/text_helpers.h"
#include "platform/failure.h"
#include "platform/memory_files.h"
#include "source/object_line.h"
#include "source/source_reader.h"

#ifndef TOLK_SOURCE_DIR
#error "TOLK_SOURCE_DIR names the source tree (for the shipped library)"
#endif

namespace tolk {
namespace fuzz {

namespace {

const char kSource[] = "m/SCEN.DEF";
const char kMap[] = "m/SCEN.MPR";
const char kMission[] = "m/SCEN.INI";
const char kTutorial[] = "m/TUTORIAL.INI";

// The shipped library, read once.
const std::string& shipped_library() {
  static const std::string text = [] {
    std::ifstream in(std::string(TOLK_SOURCE_DIR) + "/lib/TOLK.LIB",
                     std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
  }();
  return text;
}

// Whether `library` is one that TOLK ships or tests with, as it stands
// (empty: the shipped one). A mangled library may let a statement group stop
// unfinished without a diagnostic (a table 5 that allows it, the order
// message switched off in table 16), and the run then rightly ends in the
// report of a group not filed; only with a known library is that a fault of
// the compiler.
bool known_library(const std::string& library) {
  static const std::vector<std::string> known = [] {
    std::vector<std::string> texts{shipped_library()};
    std::string e2e = std::string(TOLK_SOURCE_DIR) + "/tests/e2e";
    std::vector<std::string> files{e2e + "/TOLK.LIB"};
    for (const auto& entry : std::filesystem::directory_iterator(e2e))
      if (entry.is_directory()) files.push_back(entry.path().string() + "/TOLK.LIB");
    for (const std::string& file : files) {
      std::ifstream in(file, std::ios::binary);
      if (!in) continue;
      std::ostringstream content;
      content << in.rdbuf();
      texts.push_back(content.str());
    }
    return texts;
  }();
  const std::string& text = library.empty() ? shipped_library() : library;
  for (const std::string& k : known)
    if (text == k) return true;
  return false;
}

// A context with the shipped library loaded, for the small targets; their
// operations only read the library's tables.
Context& library_context() {
  static MemoryFiles files;
  static std::istringstream in;
  static std::ostringstream out;
  static std::unique_ptr<Console> console = make_console(out, in, false);
  static Context* ctx = [] {
    files.put(kLibraryFile, shipped_library());
    Context* made = new Context(*console, files);
    load_library(*made);
    return made;
  }();
  return *ctx;
}

// One interactive run on `files` with `answers` typed; gives the status.
int run_at_screen(MemoryFiles& files, const std::string& answers,
                  std::string* transcript = nullptr) {
  std::ostringstream out;
  std::istringstream in(answers);
  std::unique_ptr<Console> console = make_console(out, in, false);
  Context ctx(*console, files);
  int status = run_compiler(ctx);
  if (transcript) *transcript = out.str();
  return status;
}

// A file whose name ends in "$" is a work file or a file written beside its
// place: none may be left after a run.
std::string left_work_file(const MemoryFiles& files) {
  for (const std::string& name : files.names())
    if (!name.empty() && name.back() == '$') return name;
  return std::string();
}

// Where `after` first differs from `before`: the line number and both lines.
std::string first_difference(const std::string& before, const std::string& after) {
  std::istringstream a(before), b(after);
  std::string la, lb;
  for (long n = 1;; n++) {
    bool more_a = static_cast<bool>(std::getline(a, la));
    bool more_b = static_cast<bool>(std::getline(b, lb));
    if (!more_a && !more_b) return "only in the line ends";
    if (!more_a) la = "<end>";
    if (!more_b) lb = "<end>";
    if (la != lb || !more_a || !more_b)
      return "line " + std::to_string(n) + " \"" + la + "\" became \"" + lb + "\"";
  }
}

// A new file system holding the files of `files`.
void copy_files(const MemoryFiles& files, MemoryFiles& into) {
  for (const std::string& name : files.names()) into.put(name, files.content(name));
}

}  // namespace

namespace {

// The parts of `input` between lines "--8<--" (the separator counts only as
// a line of its own).
std::vector<std::string> split_parts(const std::string& input) {
  const std::string separator = kPartSeparator;
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t at = input.find(separator); at != std::string::npos;
       at = input.find(separator, at + 1)) {
    if (at < start || (at > 0 && input[at - 1] != '\n')) continue;
    parts.push_back(input.substr(start, at - start));
    start = at + separator.size();
  }
  parts.push_back(input.substr(start));
  return parts;
}

}  // namespace

CompileInput split_compile_input(const std::string& input) {
  std::vector<std::string> parts = split_parts(input);
  CompileInput c;
  c.has_tutorial = parts.size() > 3;
  c.has_last = parts.size() > 4;
  parts.resize(6);
  c.library = parts[0];
  c.source = parts[1];
  c.map = parts[2];
  c.tutorial = parts[3];
  c.last = parts[4];
  c.answers = parts[5];
  return c;
}

MapInput split_map_input(const std::string& input) {
  std::vector<std::string> parts = split_parts(input);
  MapInput m;
  m.has_map = parts.size() > 1;
  m.has_listing = parts.size() > 2;
  parts.resize(3);
  m.mission = parts[0];
  m.map = parts[1];
  m.listing = parts[2];
  return m;
}

std::string check_compile(const std::string& input) {
  CompileInput c = split_compile_input(input);
  MemoryFiles files;
  files.stop_log();
  files.put(kLibraryFile, c.library.empty() ? shipped_library() : c.library);
  files.put(kSource, c.source);
  files.put(kMap, c.map);
  if (c.has_tutorial) files.put(kTutorial, c.tutorial);
  if (c.has_last) files.put(kLastFile, c.last);

  std::string transcript;
  int status = run_at_screen(files, c.answers, &transcript);
  if (status < 0 || status > 2) return "exit status " + std::to_string(status);
  // A statement group that the compiler numbered and never filed is a fault
  // of the compiler, whatever the source, under a library it ships or
  // tests with.
  if (transcript.find("\nInternal error: ") != std::string::npos &&
      known_library(c.library))
    return "a statement group not filed: " +
           transcript.substr(transcript.find("\nInternal error: ") + 1);
  std::string left = left_work_file(files);
  if (!left.empty()) return "work file left: " + left;
  if (status == kRunAborted && files.content(kSource) != c.source)
    return "the source changed in an aborted run: " +
           first_difference(c.source, files.content(kSource));
  if (status != kNoErrors && files.exists(kMission))
    return "a mission file after status " + std::to_string(status);
  if (status == kRunAborted || !files.exists(kSource)) return std::string();

  // The rewritten source compiles to itself.
  std::string rewritten = files.content(kSource);
  MemoryFiles again;
  again.stop_log();
  copy_files(files, again);
  int second = run_at_screen(again, c.answers);
  left = left_work_file(again);
  if (!left.empty()) return "work file left by the second run: " + left;
  if (again.content(kSource) != rewritten)
    return "the second run (status " + std::to_string(second) +
           ") changed the rewritten source: " +
           first_difference(rewritten, again.content(kSource));
  return std::string();
}

namespace {

const char kImported[] = "orig/GEN.INI";
const char kImportedSource[] = "GEN.DEF";
const char kImportedMap[] = "GEN.MPR";

// The import of `mission` as orig/GEN.INI into the current folder of
// `files`, which holds the shipped library; "" when what must hold held.
std::string import_into(MemoryFiles& files, const std::string& mission, int& status) {
  files.put(kLibraryFile, shipped_library());
  files.put(kImported, mission);
  std::ostringstream out, err;
  std::istringstream in;
  std::unique_ptr<Console> console = make_console(out, in, false);
  Context ctx(*console, files);
  if (!load_library(ctx)) return "the shipped library did not load";
  ImportSettings settings;
  settings.mission = kImported;
  settings.trial = compile_trial(files, kLibraryFile);
  try {
    status = run_import(ctx, settings, err);
  } catch (const FatalError& failure) {
    // A failure of the files ends the command with its fatal line.
    status = 2;
  }
  if (status < 0 || status > 2) return "import exit status " + std::to_string(status);
  if (files.content(kImported) != mission) return "the import changed the mission file";
  std::string left = left_work_file(files);
  if (!left.empty()) return "the import left " + left;
  bool source = files.exists(kImportedSource), map = files.exists(kImportedMap);
  if (status == 2 && (source || map)) return "a file written by an import that failed";
  if (status != 2 && !(source && map))
    return "import status " + std::to_string(status) + " without its source and map";
  return std::string();
}

}  // namespace

std::string check_import(const std::string& input) {
  MemoryFiles files;
  files.stop_log();
  int status = -1;
  return import_into(files, input, status);
}

std::string check_import_compile(const std::string& input) {
  MemoryFiles files;
  files.stop_log();
  int imported = -1;
  std::string failed = import_into(files, input, imported);
  if (!failed.empty() || imported == 2) return failed;
  BatchSettings batch;
  batch.missions = {"GEN"};
  batch.library_places = {kLibraryFile};
  batch.work_folder = "work/";
  std::ostringstream out, err;
  int status = run_batch(batch, files, out, err);
  if (status < 0 || status > 2) return "compile exit status " + std::to_string(status);
  std::string left = left_work_file(files);
  if (!left.empty()) return "the compile left " + left;
  if (files.content(kImported) != input) return "the compile changed the imported mission file";
  if (imported == 0 && status == 2)
    return "a mission imported without a warning was refused by its compile: " + err.str();
  return std::string();
}

std::string check_map(const std::string& input) {
  MapInput m = split_map_input(input);
  const char kPictureMission[] = "m/SCEN.INI";
  const char kPictureMap[] = "m/SCEN.MPR";
  const char kPictureListing[] = "m/SCEN.XRF";
  const char kPicture[] = "m/SCEN.svg";
  MemoryFiles files;
  files.stop_log();
  files.put(kPictureMission, m.mission);
  if (m.has_map) files.put(kPictureMap, m.map);
  if (m.has_listing) files.put(kPictureListing, m.listing);
  std::ostringstream out, err;
  int status = run_map(kPictureMission, std::string(), files, out, err);
  if (status != 0 && status != 2) return "map exit status " + std::to_string(status);
  if (files.content(kPictureMission) != m.mission || files.content(kPictureMap) != m.map ||
      files.content(kPictureListing) != m.listing)
    return "the picture changed a file it read";
  std::string left = left_work_file(files);
  if (!left.empty()) return "the picture left " + left;
  if (status == 2 && files.exists(kPicture)) return "a picture after status 2";
  if (status == 0 && files.content(kPicture).rfind("<?xml", 0) != 0 &&
      files.content(kPicture).rfind("<svg", 0) != 0)
    return "status 0 without an SVG picture";
  return std::string();
}

std::string check_splitter(const std::string& input) {
  Context& ctx = library_context();
  split_key_line(ctx, input);
  // A line without "=" has no separators: it is one field.
  if (input.find('=') == std::string::npos)
    for (long k = 1; k < 80; k++)
      if (!ctx.split_fields[k].empty()) return "a line without \"=\" gave field " + std::to_string(k);
  return std::string();
}

std::string check_numbers(const std::string& input) {
  double value = text_value(input);
  float single = to_single(value);
  for (const std::string& text :
       {standard_text_single(single), standard_text_double(value)}) {
    if (text.empty() || (text[0] != ' ' && text[0] != '-'))
      return "no sign position in \"" + text + "\"";
    if (numtxt(text) != text.substr(1)) return "NUMTXT kept the sign position";
  }
  round_whole(value);
  whole_part(value);
  long width = static_cast<long>(input.size() % 8);
  try {
    std::string padded = zero_pad(trim(input), width);
    if (static_cast<long>(padded.size()) < width) return "zero fill too short";
  } catch (const FatalError& failure) {
    if (failure.number != kIllegalFunctionCall)
      return "zero fill failed with " + std::to_string(failure.number);
  }
  return std::string();
}

std::string check_cut(const std::string& input) {
  Context& ctx = library_context();
  // Start and width from the first two bytes, the text from the rest.
  if (input.size() >= 2) {
    long start = static_cast<signed char>(input[0]);
    long width = static_cast<signed char>(input[1]);
    std::string text = input.substr(2);
    std::string piece = cut(text, start, width);
    if (width >= 0 && static_cast<long>(piece.size()) > width)
      return "a cut longer than its width";
  }
  try {
    cut_columns(ctx, input);
    compute_nextkw(ctx, input, false);
  } catch (const FatalError& failure) {
    return "the column cut failed with " + std::to_string(failure.number);
  }
  return std::string();
}

std::string check_object_line(const std::string& input) {
  Context& ctx = library_context();
  if (!is_object_line(input)) return std::string();
  try {
    std::string form = column_form(ctx, input);
    if (form.size() > 78) return "a column form beyond position 78";
  } catch (const FatalError& failure) {
    return "the conversion failed with " + std::to_string(failure.number);
  }
  return std::string();
}

namespace {

// The exit status and the mission file (empty when none) of a compile of
// `source` with the shipped library, beside a map of a plain frame.
std::pair<int, std::string> compiled(const std::string& source) {
  MemoryFiles files;
  files.stop_log();
  files.put(kLibraryFile, shipped_library());
  files.put(kSource, source);
  files.put(kMap, "[Map]\nTheater=TEMPERATE\nX=40\nY=40\nWidth=48\nHeight=48\n");
  files.put(kTutorial, "[Tutorial]\n1=One\n");
  int status = run_at_screen(files, "m\nSCEN\n");
  return {status, files.content(kMission)};
}

}  // namespace

std::string check_format(const std::string& input) {
  Context& ctx = library_context();
  std::string formatted;
  for (bool ruler : {false, true}) {
    FormatOptions options;
    options.ruler = ruler;
    std::string once = format_text(ctx, input, options);
    std::string twice = format_text(ctx, once, options);
    if (twice != once)
      return std::string("a formatted source changed again") + (ruler ? " (ruler)" : "") +
             ": " + first_difference(once, twice);
    if (ruler) formatted = once;
  }
  if (formatted == input) return std::string();
  std::pair<int, std::string> before = compiled(input), after = compiled(formatted);
  if (before.first != after.first)
    return "the compile's status " + std::to_string(before.first) + " became " +
           std::to_string(after.first);
  if (before.second != after.second)
    return "the mission file differs: " + first_difference(before.second, after.second);
  return std::string();
}

namespace {

// What is wrong with the framing of the server's output `out`; "" when it
// is a sequence of Content-Length messages, each a JSON object.
std::string framing_fault(const std::string& out) {
  const std::string kHeader = "Content-Length: ";
  size_t at = 0;
  while (at < out.size()) {
    if (out.compare(at, kHeader.size(), kHeader) != 0) return "no header at byte " + std::to_string(at);
    size_t end = out.find("\r\n\r\n", at);
    if (end == std::string::npos) return "a header without its end at byte " + std::to_string(at);
    size_t length = std::stoul(out.substr(at + kHeader.size(), end - at - kHeader.size()));
    size_t body = end + 4;
    if (body + length > out.size()) return "a body shorter than its Content-Length";
    if (length < 2 || out[body] != '{' || out[body + length - 1] != '}')
      return "a body that is no JSON object: " + out.substr(body, std::min<size_t>(length, 80));
    at = body + length;
  }
  return std::string();
}

}  // namespace

std::string check_lsp(const std::string& input) {
  static const std::string map = [] {
    std::ifstream in(std::string(TOLK_SOURCE_DIR) + "/examples/DEMO.MPR", std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
  }();
  MemoryFiles disk;
  disk.put("/m/TOLK.LIB", shipped_library());
  disk.put("/m/SCEN.MPR", map);
  disk.put("/m/TUTORIAL.INI", "[Tutorial]\n1=One\n");
  std::istringstream in(input);
  std::ostringstream out;
  int status = run_lsp(disk, std::string(), std::string(), in, out);
  if (status != 0 && status != 1) return "exit status " + std::to_string(status);
  for (const MemoryFiles::Done& done : disk.log())
    if (done.op != FileOperation::kOpen && done.op != FileOperation::kRead)
      return std::string("the server's folder saw ") + operation_name(done.op) + " " + done.name;
  return framing_fault(out.str());
}

}  // namespace fuzz
}  // namespace tolk
