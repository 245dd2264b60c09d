// The compilation context: every table and variable that the stages of one
// run share. The driver makes one context per run and hands it by reference
// to every operation; tests build their own.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "core/game_check_state.h"
#include "core/library.h"
#include "core/library_rows.h"
#include "core/severity.h"
#include "core/table.h"
#include "core/value_list.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/naming_files.h"

namespace tolk {

// A statement line has columns 1 to 11, which end by position 78: the
// column form of a pasted object line holds 78 positions.
constexpr long kLastColumn = 11;
constexpr long kStatementWidth = 78;

// The game's map is 128 cells wide and 128 high: cell number = row x 128 +
// column.
constexpr long kMapColumns = 128;
constexpr long kMapRows = 128;

// CWP, the resolution state of a cell of the cell table.
enum CellState : int {
  kCellWaiting = 0,   // resolved or not, not yet propagated to other cells
  kCellDone = 1,      // propagated (or a repeated name already reported)
  kCellRepeated = 2,  // a later definition of a name an earlier cell has
};

// Names of the library, LAST.DAT and the work files. An interactive run
// keeps them in the current folder; a batch run keeps its work files in a
// private folder of its own (see work_file).
inline const char kLibraryFile[] = "TOLK.LIB";
inline const char kLastFile[] = "LAST.DAT";
inline const char kRecordFile[] = "TMP1.$";
inline const char kNewSourceFile[] = "TMP2.$";
inline const char kNewTextsFile[] = "TMP3.$";

struct Context;

// One diagnostic that the report counted, as a value: the annotation
// writer, the command line's lines (text, JSON, SARIF) and an editor's
// language server read it as it is.
struct Diagnostic {
  long source_line = 0;  // the line it names in the source as read
  // The line it names in the new source: the line its annotation stands
  // under (the second pass sets it as it writes the annotation).
  long new_line = 0;
  long column = 0;    // the column it names, 1 to 11
  long position = 0;  // the first position of that column
  long width = 0;     // the column's width (what the caret line marks)
  long message = 0;   // the row of library table 16
  std::string text;   // the message as annotated: the library's text and a detail
  Severity severity = Severity::kError;
  // The text read, quoted on the command line ("Unknown object type
  // 'HEAVYTNAK'"); empty when the diagnostic quotes nothing.
  std::string quoted;
  long quoted_position = 0;  // the position of the quoted text's first character
  // Lines that explain the cause ("did you mean 'HEAVYTANK'?").
  std::vector<std::string> notes;
  // The text that certainly mends the quoted one (one near name alone);
  // empty when no mend is certain.
  std::string fix;
  // For the findings of the value of column 1 or 2 (the owner, the
  // keyword), which a blank or "^" carries to the lines after them: the
  // statement that wrote the value (its number; -1 when no
  // statement did; 0: not known). One cause is told once, however many lines
  // carry it: a line that carries it (`carried`) tells it only when no line
  // before did.
  long written_by = 0;
  bool carried = false;
};

// The run's files: what the driver names before the stages begin. (A
// failure carries the file it failed on itself: FatalError::path.)
struct RunPaths {
  std::string FOLDER;        // folder of the run, as answered
  std::string MNAME;         // file name of the run, as answered
  std::array<std::string, 3> last_extra;  // three further LAST.DAT values
  std::string mission_file;  // <name>.INI
  std::string map_file;      // <name>.MPR
  std::string source_file;   // <name>.DEF
  std::string listing_file;  // <name>.XRF
  std::string tutorial_file; // FOLDER + TUTORIAL.INI
  std::string library_file = kLibraryFile;  // the library the run loads
  // The folder of the work files TMP1.$, TMP2.$ and TMP3.$ ("" for the
  // current folder, else ending in "/"); read through work_file.
  std::string work_folder;
  // The work folder held for this run alone (an interactive run's current
  // folder); released when the run ends.
  std::unique_ptr<FolderLock> work_lock;
};

// The record store TMP1.$ while the run fills it, and the line being built
// for it.
struct RecordState {
  std::unique_ptr<RecordFile> records;  // TMP1.$ while a stage has it open
  // SECIDX: the section (row of table 2) whose records the next filed line
  // takes.
  long SECIDX = -1;
  // SPOS: the last record written in each section (from the library's
  // SBEG - 1 at the start of the run).
  Table<long> SPOS{41, 0};
  // OUTV: the values of the line being built, 0 its key; a filed line
  // joins them with "=" and ",".
  ValueList OUTV{60};
  // Scratch space of the filing operations (a joined key line), kept so
  // that filing a line allocates nothing.
  std::string line_buffer;
};

// The map frame that the map import reads from [Map]: its corner (MAPX,
// MAPY) and size (MAPW, MAPH) in cells.
struct MapBounds {
  float MAPX = 0, MAPY = 0, MAPW = 0, MAPH = 0;
};

// The source reader's state over one pass: where it stands in the source
// and the new source, and what it carries from statement to statement.
struct ReaderState {
  int PASS = 0;      // the pass under way: 1 or 2 (0 before the first)
  long NLINES = 0;   // statement lines handed on so far
  // TXT: the texts in backquotes, by number 1 to 200; MAXTXT the highest
  // number given.
  Table<std::string> TXT{200};
  long MAXTXT = 0;
  std::string memory_col1, memory_col2;  // column memory of the cut
  // The statements that wrote the column memory (-1: none did).
  long memory_col1_by = -1, memory_col2_by = -1;
  bool block_comment = false;  // inside a block comment
  long source_line = 0;        // physical lines read so far in this pass
  std::unique_ptr<TextWriter> new_source;  // TMP2.$ while the second pass writes it
  long new_source_lines = 0;   // lines written to the new source so far
  long pass_section = -1;      // section index of the second pass
  // ORD: the state of the statement order (library table 5); 0 after a
  // statement out of order, which ends the check.
  long ORD = 1;
};

// The statement being handled: its line and columns as the reader cut
// them, where it stands, and what its look-ups found.
struct SourceStatement {
  // FLD: columns 1 to 11 of the statement.
  Table<std::string> FLD{kLastColumn};
  // C1NAME and C1IDX: the owner of column 1 as the source names it and as
  // the game writes it.
  std::string C1NAME, C1IDX;
  // NEXTKW: the keyword of the next statement line (that of a trigger
  // header alone in the first pass).
  std::string NEXTKW;
  // The statements that wrote columns 1 and 2 (this one, or the one that a
  // blank or "^" column carries them from; -1 when none did; 0 when not
  // known: a statement that the cut did not cut).
  long col1_by = 0, col2_by = 0;
  // The statement line being handled, as read: the reader's line, which
  // stays while the statement is handled (not copied for every statement);
  // a pasted object line as its column form, held in column_form.
  std::string_view line;
  std::string column_form;
  // The owner that column 1 named last, when its look-up found it (its
  // row): the same name is not looked up again.
  bool owner_found = false;
  std::string owner_name;
  long owner_row = 0;
  // Statements handed on so far in the current pass; both passes hand on the
  // same lines, so a number names the same statement in each.
  long number = 0;
  // Where the statement stands: its line in the source as read and in the
  // new source as written (from 1). A report that belongs to no statement
  // (the end-of-source check) names the last line read and the line its
  // annotation takes.
  long source_line = 0, new_line = 0;
  // HIT: the row of the last look-up that found its word (or preset it): a
  // word that is absent leaves it, and the statement writes it all the same.
  long HIT = 0;
  // The cell reference of the statement as resolved: CELL the cell number,
  // WPNO its waypoint ("-1": none), PREVCELL the cell before.
  std::string CELL = "-1", WPNO = "-1", PREVCELL;
  // The row of table 15 of a placed object's type (column 3).
  long object_type_row = 0;
};

// The name tables: what the first pass collects (cells with their
// resolution, globals, triggers, team types, the definitions it could not
// hold), the second pass's input.
struct NameTables {
  // The cell table, entries 1 to NCELL: the name (CNAM) and the place as
  // written (CPOS); north-south and west-east cell coordinates (CNS, CWE)
  // and the cell number they resolve to (CRES); the resolution state (CWP).
  Table<std::string> CNAM{500}, CPOS{500};
  Table<float> CNS{500}, CWE{500}, CRES{500};
  Table<CellState> CWP{500, kCellWaiting};
  long NCELL = 0;
  // The cells of each name: the entries of CNAM (1 to NCELL) that hold it,
  // in order, as cell_references builds it for the NCELL it was built for
  // (the table grows only in the first pass, at its end).
  std::unordered_map<std::string, std::vector<long>> cell_index;
  long cell_index_cells = -1;
  // The globals, entries 1 to NGLOB by name.
  Table<std::string> GNAM{60};
  long NGLOB = 0;
  // The triggers (TNAM, 0 to NTRIG) and team types (TTNAM, 0 to NTT) by
  // name, sized from their shares of the record store; NACT the actions.
  Table<std::string> TNAM, TTNAM;
  long NTRIG = -1, NTT = -1, NACT = 0;
  // WP: the cell of each waypoint (-1: free), sized from the share of
  // [Waypoints].
  Table<float> WP;
  // Definitions that the tables above could not hold: statement number and
  // the column that the second pass reports them at.
  std::multimap<long, long> refused;
  // Passed-through lines that the record store cut: their statement numbers,
  // reported by the second pass.
  std::set<long> cut_lines;
};

// The diagnostics of a compile: the counts, and every diagnostic counted
// as a value, in the order of the report.
struct Diagnostics {
  long NERR = 0;   // errors: a run with errors keeps no mission file
  long NWARN = 0;  // warnings: annotated, never counted in NERR
  // Whether the report counts: in the second pass (the first pass reads the
  // same statements and stays silent). run_stages sets it with PASS.
  bool active = false;
  std::vector<Diagnostic> list;
  // The first diagnostic of `list` whose annotation line is not written yet.
  size_t annotated = 0;
  // The causes told at a carried column: message, column, the statement
  // that wrote it.
  std::set<std::tuple<long, long, long>> causes_told;
};

// One compile: the library it reads and the state of its stages.
struct Context {
  // The compile's files are `files`, each failure naming its file.
  Context(Console& console, Files& files);

  Console& console;
  NamingFiles files;

  // The library this compile reads (shared with other compiles; never
  // changed after the loader built it). Empty until the run loads it.
  std::shared_ptr<const Library> lib;

  RunPaths run;
  RecordState store;
  MapBounds frame;
  ReaderState reader;
  SourceStatement statement;
  NameTables names;
  Diagnostics diag;
  GameCheckState game;

  // The fields of the line split last (the key/value splitter's F).
  Table<std::string> split_fields{80};
};

// The name under which the run uses the work file `name` (kRecordFile,
// kNewSourceFile, kNewTextsFile): the plain name in the current folder for
// an interactive run, the name inside the private work folder for a batch
// run. Every use of a work file goes through here.
std::string work_file(const Context& ctx, const char* name);

// The name under which the file `path` (the mission file, the listing) is
// written beside its place until it is complete: `path` + ".$".
std::string beside(const std::string& path);

// Writes `line` as the next line of the new source file and counts it.
void write_new_source_line(Context& ctx, const std::string& line);

// Closes every file that a stage left open (the record store and the new
// source file); a failure to write them out is fatal.
void close_all_files(Context& ctx);

}  // namespace tolk
