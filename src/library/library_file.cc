#include "library/library_file.h"

#include <algorithm>
#include <set>

#include "core/context.h"
#include "core/library.h"
#include "core/sections.h"
#include "library/line_splitter.h"
#include "library/number_text.h"
#include "library/text_helpers.h"

namespace tolk {

namespace {

// Reads one table's data lines and hands each to `store` with its index; the
// table ends at its "***" line.
class TableReader {
 public:
  TableReader(const std::string& path, TextReader& file) : path_(path), file_(file) {}

  // Reads the data lines of library table `table` up to its "***" and hands
  // each index to `store`. `column` is a column of the table: its entries
  // are the indices the table can hold. With `first_row` 0 or above, the
  // rows must come in ascending order from it without gaps (their derived
  // values are computed from the row before) and reach `last_row`.
  template <class T, class Store>
  void read(int table, const Table<T>& column, Store store, long first_row = -1,
            long last_row = -1) {
    long next = first_row;
    long index = 0;
    while (next_data_line(table, column.upper(), false, index)) {
      if (first_row >= 0 && index != next)
        refuse(kSubscriptOutOfRange,
               "row " + std::to_string(index) + " of table " +
                   std::to_string(table) + " stands where row " +
                   std::to_string(next) + " must: rows " + rows(first_row, last_row) +
                   " in this order, none left out");
      next++;
      store(index);
    }
    if (first_row >= 0 && next <= last_row)
      refuse(kSubscriptOutOfRange,
             "table " + std::to_string(table) + " ends before row " +
                 std::to_string(next) + ": rows " + rows(first_row, last_row) +
                 " in this order, none left out");
  }

  // Reads the data lines of the optional library table `table` up to its
  // "***" or the end of the file; gives false when the file ends before any
  // line of it.
  template <class T, class Store>
  bool read_optional(int table, const Table<T>& column, Store store) {
    if (!file_.has_line()) return false;
    long index = 0;
    while (next_data_line(table, column.upper(), true, index)) store(index);
    return true;
  }

  // Reads on to the next data line of table `table` (comments and empty
  // lines passed over), splits it into F and gives its index in `index`,
  // which must lie within 0 to `capacity`; false at the table's "***" (and,
  // with `may_end`, at the end of the file; without it the end is failure
  // 62).
  bool next_data_line(int table, long capacity, bool may_end, long& index) {
    for (;;) {
      if (may_end && !file_.has_line()) return false;
      std::string line = trim_trailing(file_.next_line());
      line_number_++;
      if (line == "***") return false;
      if (line.empty() || line[0] == ';') continue;
      split_key_line(fields_, line);
      index = round_whole(to_single(text_value(fields_[0])));
      if (index < 0 || index > capacity)
        refuse(kSubscriptOutOfRange,
               "index " + std::to_string(index) + " is outside table " +
                   std::to_string(table) + " (0 to " +
                   std::to_string(capacity) + ")");
      return true;
    }
  }

  // Ends the run with `failure` and a line naming the library line read last.
  [[noreturn]] void refuse(int failure, const std::string& what) const {
    fail(failure, path_ + " line " +
                      std::to_string(line_number_) + ": " + what);
  }

  // Field `field` as a whole number from `least` to `most`; any other value
  // ends the run, naming `what` the number is.
  long bounded(int field, long least, long most, const char* what) const {
    float value = number(field);
    if (!(value >= least && value <= most))
      refuse(kOverflow, std::string(what) + " " + text(field) + " is outside " +
                            std::to_string(least) + " to " + std::to_string(most));
    return round_whole(value);
  }

  // Field `field` as a fraction from 0 to 1; any other value ends the run.
  float fraction(int field, const char* what) const {
    float value = number(field);
    if (!(value >= 0 && value <= 1))
      refuse(kOverflow, std::string(what) + " " + text(field) + " is outside 0 to 1");
    return value;
  }

  // Field `field` as a whole number in decimal digits, with an optional
  // "-" (empty too, read as 0, when `may_be_empty`); any other text (a
  // word, "0x10", "nan", a fraction) ends the run, naming `what` it is.
  double whole_text(int field, bool may_be_empty, const char* what) const {
    std::string value = trim(fields_[field]);
    size_t digits = value.size() - (value.rfind('-', 0) == 0 ? 1 : 0);
    bool whole = digits > 0 && digits <= kMostBoundDigits &&
                 value.find_first_not_of("0123456789", value.size() - digits) ==
                     std::string::npos;
    if (!whole && !(value.empty() && may_be_empty))
      refuse(kOverflow, std::string(what) + " \"" + value +
                            "\" is no whole number (digits, with \"-\" in front when below 0)");
    return text_value(value);
  }

  float number(int field) const { return to_single(text_value(fields_[field])); }
  long whole(int field) const { return round_whole(number(field)); }
  const std::string& text(int field) const { return fields_[field]; }
  std::string upper(int field) const { return to_upper(fields_[field]); }

 private:
  // A bound of table 17 of at most 15 digits stays exact in a double.
  static constexpr size_t kMostBoundDigits = 15;

  static std::string rows(long first, long last) {
    return std::to_string(first) + " to " + std::to_string(last);
  }

  const std::string& path_;
  TextReader& file_;
  SplitFields fields_{kRemarkField};
  long line_number_ = 0;
};

}  // namespace

long find_section(const Library& lib, const std::string& name) {
  for (long s = 1; s <= kOwnSection; s++)
    if (lib.SNAM[s] == name) return s;
  return 0;
}

long find_section(const Context& ctx, const std::string& name) {
  return find_section(*ctx.lib, name);
}

std::shared_ptr<const Library> read_library(Files& files, const std::string& path) {
  std::unique_ptr<TextReader> file = files.try_open_read(path);
  if (!file) return nullptr;
  auto library = std::make_shared<Library>();
  library->path = path;
  Library& c = *library;
  TableReader lib(library->path, *file);

  // Columns 1 to 11, each at least one character wide (an annotation marks
  // its column with a run of "?"), all ending by position 78.
  c.COLS[1] = 1;
  lib.read(1, c.COLW, [&](long k) {
    c.COLW[k] = lib.bounded(1, 1, kStatementWidth, "width");
    c.COLS[k + 1] = c.COLS[k] + c.COLW[k];
    if (c.COLS[k + 1] - 1 > kStatementWidth)
      lib.refuse(kOverflow, "column " + std::to_string(k) + " ends at position " +
                                std::to_string(c.COLS[k + 1] - 1) +
                                ", beyond position " +
                                std::to_string(kStatementWidth));
  }, 1, kLastColumn);

  // Sections 0 to 36, whose records follow one another.
  c.SBEG[0] = 1;
  lib.read(2, c.SNAM, [&](long s) {
    c.SNAM[s] = lib.text(1);
    c.SCNT[s] = lib.bounded(2, 0, kMostRecords, "count");
    c.SBEG[s + 1] = c.SBEG[s] + c.SCNT[s];
    if (c.SBEG[s + 1] - 1 > kMostRecords)
      lib.refuse(kOverflow, "the sections up to " + std::to_string(s) +
                                " take more than " +
                                std::to_string(kMostRecords) + " records");
  }, kUnknownSection, kOwnSection);
  lib.read(3, c.KW, [&](long k) { c.KW[k] = lib.text(1); });
  lib.read(4, c.CDFKW, [&](long i) {
    c.CDFKW[i] = lib.whole(1);
    c.CDFCOL[i] = lib.whole(2);
    c.CDFTXT[i] = lib.text(3);
  });
  lib.read(5, c.SEQST, [&](long i) {
    c.SEQST[i] = lib.whole(1);
    c.SEQNX[i] = lib.whole(2);
    c.SEQKW[i] = lib.whole(3);
  });
  lib.read(6, c.DNAM, [&](long i) {
    c.DROW[i] = lib.fraction(1, "row fraction");
    c.DCOL[i] = lib.fraction(2, "column fraction");
    c.DNAM[i] = lib.upper(3);
  });
  lib.read(7, c.HNAM, [&](long i) {
    c.HTXT[i] = lib.text(1);
    c.HNAM[i] = lib.upper(2);
  });
  lib.read(8, c.L8NAM, [&](long i) { c.L8NAM[i] = lib.upper(1); });
  long last_order = -1;
  lib.read(9, c.MNAM, [&](long i) {
    c.MTXT[i] = lib.text(1);
    c.MNAM[i] = lib.upper(2);
    last_order = i;
  });
  if (last_order >= 0) c.DEFORDER = c.MNAM[last_order];
  lib.read(10, c.L10NAM, [&](long i) { c.L10NAM[i] = lib.upper(1); });
  lib.read(11, c.L11NAM, [&](long i) { c.L11NAM[i] = lib.upper(1); });
  lib.read(12, c.ENAM, [&](long i) {
    c.EKND[i] = lib.whole(1);
    c.ENAM[i] = lib.upper(2);
  });
  lib.read(13, c.ANAM, [&](long i) {
    c.AKND[i] = lib.whole(1);
    c.ANAM[i] = lib.upper(2);
  });
  lib.read(14, c.TMNAM, [&](long i) {
    c.TMKND[i] = lib.whole(1);
    c.TMNAM[i] = lib.upper(2);
  });
  lib.read(15, c.TYNAM, [&](long i) {
    c.TYCAT[i] = lib.number(1);
    c.TYNAM[i] = lib.upper(2);
    c.TYNAM2[i] = lib.upper(3);
  });
  lib.read(16, c.MSG, [&](long n) {
    c.MSGON[n] = lib.number(1);
    c.MSG[n] = lib.text(2);
  });
  // Table 17 follows only in a library that has the game's checks; its
  // numbers are kept in double precision, so that the bounds of a 32-bit
  // number stay exact.
  // A row that is no range of whole numbers (its high end may be left out,
  // as the rows of events that read only the low one do) is refused here,
  // not blamed on the missions it would check.
  lib.read_optional(17, c.game.GAMEON, [&](long i) {
    c.game.GAMEON[i] = 1;
    c.game.GAMELO[i] = lib.whole_text(1, false, "the low end");
    c.game.GAMEHI[i] = lib.whole_text(2, true, "the high end");
    c.game.present = true;
  });
  index_library(c);
  return library;
}

void index_library(Library& lib) {
  // Table 4: the rows before the first of column 0.
  lib.keyword_defaults.assign(static_cast<size_t>(kLastKeyword) + 1, {});
  for (long i = 0; i <= kLastColumnDefault && lib.CDFCOL[i] != 0; i++) {
    long k = lib.CDFKW[i], column = lib.CDFCOL[i];
    if (k >= kFirstKeyword && k <= kLastKeyword && column >= 1 && column <= kLastColumn)
      lib.keyword_defaults[static_cast<size_t>(k)].push_back(i);
  }
  // Table 5: the check of state s reads the rows up to the first whose
  // SEQST is above s.
  std::set<long> states;
  for (long i = 0; i <= kLastOrderRule; i++) states.insert(lib.SEQST[i]);
  lib.order_rules.clear();
  for (long state : states) {
    std::vector<long> rows;
    for (long i = 0; i <= kLastOrderRule && lib.SEQST[i] <= state; i++)
      if (lib.SEQST[i] == state) rows.push_back(i);
    if (!rows.empty()) lib.order_rules.emplace_back(state, std::move(rows));
  }
  lib.object_type_rows.clear();
  long last = std::min({kLastObjectTypeRow, lib.TYNAM.upper(), lib.TYNAM2.upper()});
  for (long i = 0; i <= last; i++) {
    lib.object_type_rows.emplace(lib.TYNAM2[i], i);
    lib.object_type_rows.emplace(lib.TYNAM[i], i);
  }
}

long section_share(const Library& lib, const char* header) {
  long s = find_section(lib, header);
  return lib.SBEG[s + 1] - lib.SBEG[s];
}

void use_library(Context& ctx, std::shared_ptr<const Library> library) {
  ctx.lib = std::move(library);
  const Library& lib = *ctx.lib;
  ctx.store.SPOS[kUnknownSection] = 0;
  for (long s = kUnknownSection; s <= kOwnSection; s++) ctx.store.SPOS[s + 1] = lib.SBEG[s + 1] - 1;
  ctx.names.WP.resize(section_share(lib, "[Waypoints]"), -1.0f);
  ctx.names.TNAM.resize(section_share(lib, "[Trigs]"));
  ctx.names.TTNAM.resize(section_share(lib, "[TeamTypes]"));
  // The indexes of these tables are made again: the waypoints' at their
  // first use, the names' at the first pass's end.
  ctx.names.waypoints_indexed = false;
  ctx.names.trigger_rows_count = ctx.names.team_type_rows_count = -2;
}

bool load_library(Context& ctx) {
  std::shared_ptr<const Library> library = read_library(ctx.files, ctx.run.library_file);
  if (!library) return false;
  use_library(ctx, std::move(library));
  return true;
}

}  // namespace tolk
