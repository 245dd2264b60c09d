#include "common/game_texts.h"

#include "core/context.h"
#include "library/game_ini.h"
#include "library/number_text.h"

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
  ctx.run.CURFILE = ctx.run.tutorial_file;
  std::unique_ptr<TextReader> file = ctx.files.try_open_read(ctx.run.tutorial_file);
  if (!file) {
    ctx.game.tutorial_missing = !ctx.files.exists(ctx.run.tutorial_file);
    return;
  }
  bool in_section = false;
  while (file->has_line()) {
    std::string line = file->next_line();
    std::string name;
    if (game_section_name(line, name)) {
      in_section = name == kTutorialSection;
      ctx.game.tutorial_section = ctx.game.tutorial_section || in_section;
      continue;
    }
    GameEntry entry = game_entry(line);
    if (in_section && entry.is_entry && plain_number_key(entry.key))
      ctx.game.tutorial_texts.insert(round_whole(text_value(entry.key)));
  }
}

bool game_has_text(const Context& ctx, long n) {
  if (!ctx.game.tutorial_section) return false;
  if (ctx.game.tutorial_texts.count(n) > 0) return true;
  return ctx.reader.TXT.holds(n) && !ctx.reader.TXT[n].empty();
}

}  // namespace tolk
