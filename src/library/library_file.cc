#include "library/library_file.h"

#include "context.h"
#include "library/line_splitter.h"
#include "library/number_text.h"
#include "library/text_helpers.h"

namespace tolk {

namespace {

// Reads one table's data lines and hands each to `store` with its index; the
// table ends at its "***" line.
class TableReader {
 public:
  TableReader(Context& ctx, TextReader& file) : ctx_(ctx), file_(file) {}

  template <class Store>
  void read(int table, long capacity, Store store) {
    for (;;) {
      std::string line = trim_trailing(file_.next_line());
      line_number_++;
      if (line == "***") return;
      if (line.empty() || line[0] == ';') continue;
      SPLIT(ctx_, line);
      long index = round_whole(to_single(text_value(ctx_.F[0])));
      if (index < 0 || index > capacity)
        fail(kSubscriptOutOfRange,
             std::string(kLibraryFile) + " line " + std::to_string(line_number_) +
                 ": index " + std::to_string(index) + " is outside table " +
                 std::to_string(table) + " (0 to " + std::to_string(capacity) +
                 ")");
      store(index);
    }
  }

  float number(int field) const { return to_single(text_value(ctx_.F[field])); }
  long whole(int field) const { return round_whole(number(field)); }
  const std::string& text(int field) const { return ctx_.F[field]; }
  std::string upper(int field) const { return to_upper(ctx_.F[field]); }

 private:
  Context& ctx_;
  TextReader& file_;
  long line_number_ = 0;
};

}  // namespace

long FIND_SECTION(const Context& ctx, const std::string& name) {
  for (long s = 1; s <= 36; s++)
    if (ctx.SNAM[s] == name) return s;
  return 0;
}

bool load_library(Context& ctx) {
  std::unique_ptr<TextReader> file = ctx.files.try_open_read(kLibraryFile);
  if (!file) return false;
  TableReader lib(ctx, *file);
  Context& c = ctx;

  c.COLS[1] = 1;
  lib.read(1, 12, [&](long k) {
    c.COLW[k] = lib.whole(1);
    c.COLS[k + 1] = c.COLS[k] + c.COLW[k];
  });

  c.SBEG[0] = 1;
  c.SPOS[0] = 0;
  lib.read(2, 40, [&](long s) {
    c.SNAM[s] = lib.text(1);
    c.SCNT[s] = lib.whole(2);
    c.SBEG[s + 1] = c.SBEG[s] + c.SCNT[s];
    c.SPOS[s + 1] = c.SBEG[s + 1] - 1;
  });
  auto share = [&](const char* header) {
    long s = FIND_SECTION(c, header);
    return c.SBEG[s + 1] - c.SBEG[s];
  };
  c.WP.resize(share("[Waypoints]"), -1.0f);
  c.TNAM.resize(share("[Trigs]"));
  c.TTNAM.resize(share("[TeamTypes]"));

  lib.read(3, 10, [&](long k) { c.KW[k] = lib.text(1); });
  lib.read(4, 30, [&](long i) {
    c.CDFKW[i] = lib.whole(1);
    c.CDFCOL[i] = lib.whole(2);
    c.CDFTXT[i] = lib.text(3);
  });
  lib.read(5, 40, [&](long i) {
    c.SEQST[i] = lib.whole(1);
    c.SEQNX[i] = lib.whole(2);
    c.SEQKW[i] = lib.whole(3);
  });
  lib.read(6, 100, [&](long i) {
    c.DROW[i] = lib.number(1);
    c.DCOL[i] = lib.number(2);
    c.DNAM[i] = lib.upper(3);
  });
  lib.read(7, 30, [&](long i) {
    c.HTXT[i] = lib.text(1);
    c.HNAM[i] = lib.upper(2);
  });
  lib.read(8, 7, [&](long i) { c.L8NAM[i] = lib.upper(1); });
  long last_order = -1;
  lib.read(9, 30, [&](long i) {
    c.MTXT[i] = lib.text(1);
    c.MNAM[i] = lib.upper(2);
    last_order = i;
  });
  if (last_order >= 0) c.DEFORDER = c.MNAM[last_order];
  lib.read(10, 20, [&](long i) { c.L10NAM[i] = lib.upper(1); });
  lib.read(11, 30, [&](long i) { c.L11NAM[i] = lib.upper(1); });
  lib.read(12, 50, [&](long i) {
    c.EKND[i] = lib.whole(1);
    c.ENAM[i] = lib.upper(2);
  });
  lib.read(13, 50, [&](long i) {
    c.AKND[i] = lib.whole(1);
    c.ANAM[i] = lib.upper(2);
  });
  lib.read(14, 50, [&](long i) {
    c.TMKND[i] = lib.whole(1);
    c.TMNAM[i] = lib.upper(2);
  });
  lib.read(15, 200, [&](long i) {
    c.TYCAT[i] = lib.number(1);
    c.TYNAM[i] = lib.upper(2);
    c.TYNAM2[i] = lib.upper(3);
  });
  lib.read(16, 200, [&](long n) {
    c.MSGON[n] = lib.number(1);
    c.MSG[n] = lib.text(2);
  });
  return true;
}

}  // namespace tolk
