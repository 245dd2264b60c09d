#include "output/texts_file.h"

#include <algorithm>

#include "core/context.h"
#include "library/game_ini.h"
#include "library/number_text.h"
#include "library/text_helpers.h"
#include "platform/failure.h"

namespace tolk {

namespace {

// Text 0 is a text like any other (the game reads texts 0 to 224): it is
// inserted in number order too. The last key number starts below it.
constexpr long kBeforeFirstText = -1;

// A key line, after its trailing blanks are gone: not empty, not a ";"
// comment, holding "=", no section header as the game reads one, and a key
// that begins with a number. (A header with "=" behind it, in a remark say,
// or a line "Title=..." would otherwise be key 0 and give way to text 0: the
// game would then find none of the file's texts, and the line would be
// lost.)
bool is_key_line(const std::string& line) {
  std::string section;
  return !line.empty() && line[0] != ';' && line.find('=') != std::string::npos &&
         !game_section_name(line, section) &&
         begins_with_number(line.substr(0, line.find('=')));
}

// The number of a key line: the value of the text before its first "=",
// rounded to a whole number.
long key_number(const std::string& line) {
  return round_whole(text_value(line.substr(0, line.find('='))));
}

// The merge of one file: the last key number read so far, held within one
// below to one above the text table (the loops look at no other number, and
// a far number can then never overflow them).
struct Merge {
  Context& ctx;
  TextWriter& out;
  long last = kBeforeFirstText;

  // The text line "n=text" of text n.
  void write_text(long n) { out.write_line(numtxt_single(n) + "=" + ctx.reader.TXT[n]); }

  // The text lines of the numbers `from` to `to` that have a text; only
  // numbers of the text table are looked at.
  void insert_texts(long from, long to) {
    from = std::max(from, 0L);
    to = std::min(to, ctx.reader.TXT.upper());
    for (long i = from; i <= to; i++)
      if (!ctx.reader.TXT[i].empty()) write_text(i);
  }

  // One line of TUTORIAL.INI: a key line n gets the missing texts below it
  // ahead of it and is replaced when text n exists; every other line is
  // copied.
  void take(const std::string& physical) {
    std::string line = trim_trailing(physical);
    if (!is_key_line(line)) {
      out.write_line(line);
      return;
    }
    long n = key_number(line);
    // A key number that is not above the last one inserts nothing.
    if (n > last) insert_texts(last + 1, n - 1);
    if (ctx.reader.TXT.holds(n) && !ctx.reader.TXT[n].empty())
      write_text(n);
    else
      out.write_line(line);
    last = std::clamp(n, kBeforeFirstText, ctx.reader.TXT.upper() + 1);
  }
};

}  // namespace

// The file is read as a stream; its first line is read before TMP3.$ is
// created, since the copy takes that line's ending.
void update_texts_file(Context& ctx) {
  close_all_files(ctx);
  std::unique_ptr<TextReader> in = ctx.files.try_open_read(ctx.run.tutorial_file);
  const std::string merged = work_file(ctx, kNewTextsFile);
  if (!in) {
    // What a killed run left there must not take the file's place at the
    // end (place_texts_file puts TMP3.$ in place when it is there).
    ctx.files.remove_quietly(merged);
    // The guarded opening: no file, no update. A file that is there but
    // cannot be read would lose the source's texts without a word: unless a
    // diagnostic already said so, the run ends with the system's reason.
    bool told = ctx.game.tutorial_unreadable_reported;
    if (ctx.reader.MAXTXT > 0 && !told && !ctx.files.unreadable_reason(ctx.run.tutorial_file).empty()) {
      ctx.files.open_read(ctx.run.tutorial_file);
    }
    return;
  }
  bool has_first = in->has_line();
  std::string first = has_first ? in->next_line() : std::string();
  std::unique_ptr<TextWriter> out =
      ctx.files.create_new(merged, in->first_line_crlf());
  Merge merge{ctx, *out};
  if (has_first) merge.take(first);
  while (in->has_line()) merge.take(in->next_line());
  merge.insert_texts(merge.last + 1, ctx.reader.MAXTXT);
  out->close();
}

void ready_texts_file(Context& ctx) {
  const std::string merged = work_file(ctx, kNewTextsFile);
  if (!ctx.files.exists(merged)) return;
  // (Told as the merged file TMP3.$, as its placing is.)
  naming_as(merged, [&] { ctx.files.put_on_disk(merged, ctx.run.tutorial_file); });
}

void place_texts_file(Context& ctx) {
  const std::string merged = work_file(ctx, kNewTextsFile);
  if (!ctx.files.exists(merged)) return;
  // The old file stays whole until the merged one stands complete.
  // (Told as the merged file TMP3.$, which the run could not put in place.)
  naming_as(merged, [&] { ctx.files.replace(merged, ctx.run.tutorial_file); });
}

}  // namespace tolk
