#include "output/listing.h"

#include <algorithm>

#include "core/context.h"
#include "library/number_text.h"
#include "platform/failure.h"

namespace tolk {

namespace {

// The titles stand 25 blanks in.
constexpr size_t kTitleIndent = 25;

std::string title(const char* text) {
  return std::string(kTitleIndent, ' ') + text;
}

// ---- field formats; a number wider than its field is written in full ----

// N5, N4, N3: a whole number right-aligned in `width` characters.
std::string number_field(long value, size_t width) {
  std::string text = whole_text(value);
  return text.size() < width ? std::string(width - text.size(), ' ') + text
                             : text;
}

// S4: a whole number with its sign ("+" or "-") right-aligned in 4.
std::string signed_field(long value) {
  std::string text = value < 0 ? whole_text(value) : "+" + whole_text(value);
  return text.size() < 4 ? std::string(4 - text.size(), ' ') + text : text;
}

// T12, T10: a text cut after `width` characters and filled with blanks.
std::string text_field(const std::string& text, size_t width) {
  std::string field = text.substr(0, width);
  field.resize(width, ' ');
  return field;
}

// Z3: a number with leading zeros to three digits.
std::string symbol_number(long value) {
  std::string text = whole_text(value);
  return text.size() < 3 ? zero_pad(text, 3) : text;
}

// ---- the lists; none reads beyond its table ----

// The lowest waypoint that stands for `cell`, or "<none>".
std::string waypoint_of(const Context& ctx, float cell) {
  for (long w = 0; w <= ctx.names.WP.upper(); w++)
    if (ctx.names.WP[w] != -1 && ctx.names.WP[w] == cell) return number_field(w, 3);
  return "<none>";
}

// "#####      \          \   \        \ +### +###      " and the waypoint:
// CRES N5, CNAM T12, CPOS T10, CNS S4, CWE S4, waypoint N3 or "<none>".
std::string cell_line(const Context& ctx, long i) {
  return number_field(round_whole(ctx.names.CRES[i]), 5) + std::string(6, ' ') +
         text_field(ctx.names.CNAM[i], 12) + std::string(3, ' ') +
         text_field(ctx.names.CPOS[i], 10) + " " + signed_field(round_whole(ctx.names.CNS[i])) +
         " " + signed_field(round_whole(ctx.names.CWE[i])) + std::string(6, ' ') +
         waypoint_of(ctx, ctx.names.CRES[i]);
}

// "g000       NAME" for triggers, "t000       NAME" for team types; an empty
// name (a trigger added by a chain of actions) shows "<none>".
void write_symbols(TextWriter& out, const Table<std::string>& names, long count,
                   char letter) {
  long last = std::min(count, names.upper());
  for (long i = 0; i <= last; i++) {
    const std::string& name = names[i];
    out.write_line(letter + symbol_number(i) + std::string(7, ' ') +
                   (name.empty() ? "<none>" : name));
  }
}

void write_lines(const Context& ctx, TextWriter& out) {
  out.write_line(title("TOLK - Cross Reference"));
  out.write_line(title("----------------------"));
  out.write_line("");
  out.write_line("Cell#      Cell Name      Formula                   Waypoint");
  out.write_line("-----      ---------      --------------------      --------");
  long cells = std::min(ctx.names.NCELL, ctx.names.CNAM.upper());
  for (long i = 1; i <= cells; i++) out.write_line(cell_line(ctx, i));

  out.write_line("");
  out.write_line("Symbol     Trigger Name");
  out.write_line("------     ------------");
  write_symbols(out, ctx.names.TNAM, ctx.names.NTRIG, 'g');

  out.write_line("");
  out.write_line("Symbol     TeamType Name");
  out.write_line("------     -------------");
  write_symbols(out, ctx.names.TTNAM, ctx.names.NTT, 't');

  // "####       \          \": the filled name keeps its trailing blanks.
  out.write_line("");
  out.write_line("Global     Switch Name");
  out.write_line("------     -----------");
  long globals = std::min(ctx.names.NGLOB, ctx.names.GNAM.upper());
  for (long i = 1; i <= globals; i++)
    out.write_line(number_field(i, 4) + std::string(7, ' ') +
                   text_field(ctx.names.GNAM[i], 12));

  out.write_line("");
  out.write_line("");
  out.write_line(title("----  END OF FILE  ----"));
}

}  // namespace

void write_listing(Context& ctx) {
  close_all_files(ctx);
  std::string unfinished = beside(ctx.run.listing_file);
  bool created = false;
  try {
    // The listing is told by its own name, not by the one it is written
    // under until it is complete.
    std::unique_ptr<TextWriter> out =
        naming_as(ctx.run.listing_file, [&] { return ctx.files.create_new(unfinished); });
    created = true;
    write_lines(ctx, *out);
    out->close();
  } catch (...) {
    // Only the file this run made goes; the old listing stays as it was.
    if (created) ctx.files.remove_quietly(unfinished);
    throw;
  }
}

void ready_listing(Context& ctx) {
  naming_as(ctx.run.listing_file,
            [&] { ctx.files.put_on_disk(beside(ctx.run.listing_file), ctx.run.listing_file); });
}

void place_listing(Context& ctx) {
  naming_as(ctx.run.listing_file,
            [&] { ctx.files.replace(beside(ctx.run.listing_file), ctx.run.listing_file); });
}

}  // namespace tolk
