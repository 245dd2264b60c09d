#include "common/game_texts.h"

#include "common/diagnostics.h"
#include "core/context.h"
#include "core/library_rows.h"
#include "core/messages.h"
#include "library/game_ini.h"
#include "library/game_table.h"
#include "library/number_text.h"
#include "library/text_helpers.h"

namespace tolk {

namespace {

// The section of TUTORIAL.INI that the game reads its texts from.
const char kTutorialSection[] = "Tutorial";

// A key that the game reads as text number: digits, without a leading zero
// unless it is 0 itself, and few enough to be a number.
constexpr size_t kMostKeyDigits = 9;

bool plain_number_key(const std::string& key) {
  if (key.empty() || key.size() > kMostKeyDigits) return false;
  if (key.find_first_not_of("0123456789") != std::string::npos) return false;
  return key == "0" || key[0] != '0';
}

}  // namespace

void read_tutorial_texts(Context& ctx) {
  std::unique_ptr<TextReader> file = ctx.files.try_open_read(ctx.run.tutorial_file);
  if (!file) {
    ctx.game.tutorial_unreadable = ctx.files.unreadable_reason(ctx.run.tutorial_file);
    ctx.game.tutorial_missing = !ctx.files.exists(ctx.run.tutorial_file);
    return;
  }
  bool in_section = false;
  long number = 0;
  while (file->has_line()) {
    std::string line = file->next_line();
    number++;
    std::string name;
    if (game_section_name(line, name)) {
      in_section = name == kTutorialSection;
      ctx.game.tutorial_section = ctx.game.tutorial_section || in_section;
      continue;
    }
    GameEntry entry = game_entry(line);
    if (!in_section || !entry.is_entry || !plain_number_key(entry.key)) continue;
    long n = round_whole(text_value(entry.key));
    ctx.game.tutorial_texts.insert(n);
    // The line as the texts update writes it back: without trailing blanks.
    if (game_row(ctx, kGameLineLength) &&
        !in_game_range(ctx, kGameLineLength,
                       static_cast<double>(trim_trailing(line).size())))
      ctx.game.tutorial_long_lines.emplace(n, number);
  }
}

void check_tutorial_line(Context& ctx, long n, long column) {
  // A text of the source takes the place of the file's line.
  const Table<std::string>& TXT = ctx.reader.TXT;
  if (TXT.holds(n) && !TXT[n].empty()) return;
  auto found = ctx.game.tutorial_long_lines.find(n);
  if (found == ctx.game.tutorial_long_lines.end()) return;
  const std::string& path = ctx.run.tutorial_file;
  std::string name = path.substr(path.find_last_of("/\\") + 1);
  report_at(ctx, column, kMsgGameLineTooLong,
            " [" + name + " line " + whole_text(found->second) + "]");
}

bool game_has_text(const Context& ctx, long n) {
  if (!ctx.game.tutorial_section) return false;
  if (ctx.game.tutorial_texts.count(n) > 0) return true;
  return ctx.reader.TXT.holds(n) && !ctx.reader.TXT[n].empty();
}

}  // namespace tolk
