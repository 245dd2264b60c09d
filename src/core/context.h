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
#include <unordered_map>
#include <vector>

#include "core/game_check_state.h"
#include "core/library_rows.h"
#include "core/severity.h"
#include "core/table.h"
#include "core/value_list.h"
#include "platform/console.h"
#include "platform/files.h"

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

// Told of each diagnostic that the report counts, with the column it names,
// its message text as reported and whether it is an error or a warning; the
// context tells where the statement stands (statement_source_line,
// statement_new_line).
using DiagnosticSink = std::function<void(const Context& ctx, long column,
                                          const std::string& message,
                                          Severity severity)>;

struct Context {
  Context(Console& console, Files& files);

  Console& console;
  Files& files;

  // ---- the run (driver) ----
  std::string CURFILE;       // file named by the last file-opening step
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

  // ---- library tables ----
  Table<long> COLW{12, 0};      // 1: column widths
  Table<long> COLS{13, 0};      // start position of each column
  Table<std::string> SNAM{40};  // 2: section headers
  Table<long> SCNT{40, 0};      //    record counts
  Table<long> SBEG{41, 0};      //    first record of each section
  Table<long> SPOS{41, 0};      //    last record written in each section
  Table<std::string> KW{10};    // 3: keywords
  Table<long> CDFKW{30, 0}, CDFCOL{30, 0};  // 4: column defaults
  Table<std::string> CDFTXT{30};
  Table<long> SEQST{40, 0}, SEQNX{40, 0}, SEQKW{40, 0};  // 5: order
  Table<float> DROW{100}, DCOL{100};             // 6: compass names
  Table<std::string> DNAM{100};
  Table<std::string> HTXT{30}, HNAM{30};  // 7: owners
  Table<std::string> L8NAM{7};            // 8
  Table<std::string> MTXT{30}, MNAM{30};  // 9: orders
  Table<std::string> L10NAM{20};          // 10
  Table<std::string> L11NAM{30};          // 11
  Table<long> EKND{50, 0};                // 12: event types
  Table<std::string> ENAM{50};
  Table<long> AKND{50, 0};                // 13: action types
  Table<std::string> ANAM{50};
  Table<long> TMKND{50, 0};               // 14: team missions
  Table<std::string> TMNAM{50};
  Table<float> TYCAT{200};                // 15: object types
  Table<std::string> TYNAM{200}, TYNAM2{200};
  Table<float> MSGON{200};                // 16: messages
  Table<std::string> MSG{200};
  std::string DEFORDER;                   // default order (table 9)
  // 17: the game's checks, each row low to high; absent rows check nothing.
  Table<int> GAMEON{kLastGameRow, 0};  // 1 where the library gives the row
  Table<double> GAMELO{kLastGameRow, 0}, GAMEHI{kLastGameRow, 0};
  bool game_checks = false;  // the library holds table 17

  // ---- line splitter ----
  Table<std::string> F{80};

  // ---- record store ----
  std::unique_ptr<RecordFile> records;  // TMP1.$ while a stage has it open
  long SECIDX = -1;
  ValueList OUTV{60};
  // Scratch space of the filing operations (a joined key line), kept so
  // that filing a line allocates nothing.
  std::string line_buffer;

  // ---- map frame ----
  float MAPX = 0, MAPY = 0, MAPW = 0, MAPH = 0;

  // ---- source reader ----
  int PASS = 0;
  Table<std::string> FLD{kLastColumn};
  std::string C1NAME, C1IDX;
  std::string NEXTKW;
  long NLINES = 0;
  Table<std::string> TXT{200};
  long MAXTXT = 0;
  std::string memory_col1, memory_col2;  // column memory of the cut
  // The owner that column 1 named last, when its look-up found it (its
  // row): the same name is not looked up again.
  bool owner_found = false;
  std::string owner_name;
  long owner_row = 0;
  // The statement line being handled, as read: the reader's line, which
  // stays while the statement is handled (not copied for every statement);
  // a pasted object line as its column form, held in statement_column_form.
  std::string_view statement_line;
  std::string statement_column_form;
  bool block_comment = false;

  // ---- first pass: name tables ----
  Table<std::string> CNAM{500}, CPOS{500};
  Table<float> CNS{500}, CWE{500}, CRES{500}, CPRO{500};
  Table<CellState> CWP{500, kCellWaiting};
  long NCELL = 0;
  // The cells of each name: the entries of CNAM (1 to NCELL) that hold it,
  // in order, as cell_references builds it for the NCELL it was built for
  // (the table grows only in the first pass, at its end).
  std::unordered_map<std::string, std::vector<long>> cell_index;
  long cell_index_cells = -1;
  Table<std::string> GNAM{60};
  Table<int> GPRO{60};
  long NGLOB = 0;
  Table<std::string> TNAM, TTNAM;
  long NTRIG = -1, NTT = -1, NACT = 0;
  // Statements handed on so far in the current pass; both passes hand on the
  // same lines, so a number names the same statement in each.
  long statement_number = 0;
  // Definitions that the tables above could not hold: statement number and
  // the column that the second pass reports them at.
  std::multimap<long, long> refused;
  // Passed-through lines that the record store cut: their statement numbers,
  // reported by the second pass.
  std::set<long> cut_lines;

  // ---- cell references ----
  Table<float> WP;
  std::string CELL = "-1", WPNO = "-1", PREVCELL;

  // ---- second pass ----
  long ORD = 1;
  long TYPEIDX = 0;
  long pass_section = -1;               // section index of the second pass
  std::unique_ptr<TextWriter> new_source;  // TMP2.$ while the pass writes it

  // ---- diagnostics ----
  long COLNO = 0, MSGNO = 0, NERR = 0;
  // Where the statement being handled stands: its line in the source as
  // read and in the new source as written (from 1). A report that belongs
  // to no statement (the end-of-source check) names the last line read and
  // the line its annotation takes.
  long statement_source_line = 0, statement_new_line = 0;
  long source_line = 0;       // physical lines read so far in this pass
  long new_source_lines = 0;  // lines written to the new source so far
  DiagnosticSink diagnostic_sink;  // empty: the report only annotates
  long NWARN = 0;  // warnings: annotated, never counted in NERR

  // ---- the game's checks ----
  GameCheckState game;

  // ---- look-ups ----
  // The row of the last look-up that found its word (or preset it): a word
  // that is absent leaves it, and the statement writes it all the same.
  long HIT = 0;
  std::array<long, 6> CATBIT{{0, 1, 2, 4, 8, 16}};

  // ---- statement compilers ----
  long TRIGNO = -1;
  std::string TRIGSYM;
  long EVPOS = 2, ACTPOS = 7;
  // A trigger line is open in OUTV: opened by a header or a chain step and
  // not filed yet. A clause with no open line is checked and writes nothing.
  bool trigger_open = false;
  long TTNO = -1, MEMBERS = 0, STEPS = 0, LOOPTO = -1;
  std::string STEPPFX;
  std::array<long, 4> OBJNO{{-1, -1, -1, -1}};  // categories 1, 2, 3, 5
  long BASENO = -1;
  std::string BASEOWNER;
  // The record that the base list reserved behind its Player line for the
  // Count line of the final pass; -1 while the base list is empty.
  long base_count_record = -1;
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
