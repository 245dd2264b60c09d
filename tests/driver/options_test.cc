// The command line's options: POSIX and GNU habits, help and version, and
// the usage errors.
#include "driver/options.h"

#include <gtest/gtest.h>

namespace tolk {
namespace {

// A long option may be cut to a prefix that fits one option, so "--ch" is --check. A repeated
// --lib keeps the last value: "--li y --lib x" leaves "x". An option that needs a value takes the
// next argument whatever it looks like, so "--lib --check a" names a library "--check" and leaves
// check false. An unknown option after --help goes unreported, yet the unknown letter in "-hx" is
// an error.
TEST(Options, ArgumentsAndTheirMeaning) {
  using A = Options;
  static const struct {
    std::vector<std::string> args;
    Options::Action action;
    bool check;
    const char* library;
    std::vector<std::string> missions;
    const char* error;
  } cases[] = {
      {{}, A::kInteractive, false, "", {}, ""},
      {{"m/SCEN"}, A::kBatch, false, "", {"m/SCEN"}, ""},
      {{"a", "--check", "b"}, A::kBatch, true, "", {"a", "b"}, ""},
      {{"--lib", "x.lib", "a"}, A::kBatch, false, "x.lib", {"a"}, ""},
      {{"--lib=x.lib", "a"}, A::kBatch, false, "x.lib", {"a"}, ""},
      {{"--li", "y", "--lib", "x", "a"}, A::kBatch, false, "x", {"a"}, ""},
      {{"--ch", "a"}, A::kBatch, true, "", {"a"}, ""},
      // "--" ends the options; "-" is a mission's name.
      {{"--", "--check", "-"}, A::kBatch, false, "", {"--check", "-"}, ""},
      {{"--lib", "--check", "a"}, A::kBatch, false, "--check", {"a"}, ""},
      {{"-h"}, A::kHelp, false, "", {}, ""},
      {{"a", "--help", "--bogus"}, A::kHelp, false, "", {}, ""},
      {{"--he"}, A::kHelp, false, "", {}, ""},
      {{"--version", "a"}, A::kVersion, false, "", {}, ""},
      {{"--bogus", "a"}, A::kUsageError, false, "", {}, "unrecognized option '--bogus'"},
      {{"-x"}, A::kUsageError, false, "", {}, "invalid option -- 'x'"},
      {{"-hx"}, A::kUsageError, false, "", {}, "invalid option -- 'x'"},
      {{"--check"}, A::kUsageError, false, "", {}, "no mission given"},
      {{"--lib", "x"}, A::kUsageError, false, "", {}, "no mission given"},
      {{"a", "--lib"}, A::kUsageError, false, "", {}, "option '--lib' requires an argument"},
      {{"--lib=", "a"}, A::kUsageError, false, "", {}, "option '--lib' needs a file name"},
      {{"--check=yes", "a"}, A::kUsageError, false, "", {},
       "option '--check' doesn't allow an argument"},
      // An empty option name is the prefix of every option.
      {{"--=x", "a"}, A::kUsageError, false, "", {}, "option '--=x' is ambiguous"},
  };
  for (const auto& c : cases) {
    std::string shown;
    for (const std::string& arg : c.args) shown += " " + arg;
    // The rows share the same assertions, so the joined arguments in the trace tell which row
    // failed.
    SCOPED_TRACE(shown);
    Options options = parse_options(c.args);
    EXPECT_EQ(options.action, c.action);
    // Compared for every row: an accepted command line must leave the error empty.
    EXPECT_EQ(options.error, c.error);
    // Only a batch run is held to its check, library and missions columns. In the other rows these
    // are fillers: "--version a" lists no mission, which says nothing about what the parser stored
    // for "a".
    if (c.action != A::kBatch) continue;
    EXPECT_EQ(options.check, c.check);
    EXPECT_EQ(options.library, c.library);
    EXPECT_EQ(options.missions, c.missions);
  }
}

// The output name may stand apart ("-o x.svg"), be attached ("-ox.svg") or follow the long option
// or a prefix of it, before or after the mission. A lone "-" is accepted as the name. A missing
// name and an empty one give different messages, and each message starts with "map: ", which those
// of the other commands lack.
TEST(Options, TheMapCommand) {
  using A = Options;
  static const struct {
    std::vector<std::string> args;
    Options::Action action;
    const char* output;
    std::vector<std::string> missions;
    const char* error;
  } cases[] = {
      {{"map", "m/SCEN.INI"}, A::kMap, "", {"m/SCEN.INI"}, ""},
      {{"map", "-o", "x.svg", "m/SCEN"}, A::kMap, "x.svg", {"m/SCEN"}, ""},
      {{"map", "-ox.svg", "a"}, A::kMap, "x.svg", {"a"}, ""},
      {{"map", "a", "--output", "x.svg"}, A::kMap, "x.svg", {"a"}, ""},
      {{"map", "--out=x.svg", "a"}, A::kMap, "x.svg", {"a"}, ""},
      {{"map", "-o", "-", "a"}, A::kMap, "-", {"a"}, ""},
      {{"map", "--", "-o"}, A::kMap, "", {"-o"}, ""},
      {{"map", "-h"}, A::kHelp, "", {}, ""},
      {{"map", "a", "--he"}, A::kHelp, "", {}, ""},
      {{"map"}, A::kUsageError, "", {}, "map: no mission file given"},
      {{"map", "-o"}, A::kUsageError, "", {}, "map: option '-o' requires an argument"},
      {{"map", "-o", ""}, A::kUsageError, "", {}, "map: option '-o' needs a file name"},
      {{"map", "--lib", "x", "a"}, A::kUsageError, "", {}, "map: unrecognized option '--lib'"},
      // Only as the first argument is "map" the command: elsewhere it is a
      // mission's name, as before.
      {{"--check", "map"}, A::kBatch, "", {"map"}, ""},
      {{"--", "map"}, A::kBatch, "", {"map"}, ""},
      {{"./map"}, A::kBatch, "", {"./map"}, ""},
  };
  for (const auto& c : cases) {
    std::string shown;
    for (const std::string& arg : c.args) shown += " " + arg;
    SCOPED_TRACE(shown);
    Options options = parse_options(c.args);
    EXPECT_EQ(options.action, c.action);
    EXPECT_EQ(options.error, c.error);
    if (c.action == A::kUsageError) {
      // The usage line belongs to the command, so an error behind "map" must not show the general
      // one. EXPECT_STREQ compares the texts, not the pointers.
      EXPECT_STREQ(options.usage, c.args[0] == "map" ? kMapUsageLine : kUsageLine);
    }
    // Batch rows go on as well: where "map" is a mission's name, it must turn up in missions and
    // the output must stay empty.
    if (c.action != A::kMap && c.action != A::kBatch) continue;
    EXPECT_EQ(options.output, c.output);
    EXPECT_EQ(options.missions, c.missions);
  }
}

TEST(Options, HelpStartsWithTheUsageLineAndNamesEveryOption) {
  std::string help = help_text();
  // With position 0, rfind can match only at the very start, so this tests a prefix; the added
  // line end makes sure that the usage line ends there.
  EXPECT_EQ(help.rfind(std::string(kUsageLine) + "\n", 0), 0u);
  // Each string is looked for exactly as written, so a change of spacing, or a line break inside
  // one, fails here as a missing option does.
  for (const char* option : {"--check", "--lib FILE", "-h, --help", "--version", "--color=WHEN",
                             "--diagnostics-format=FORMAT", "tolk explain MESSAGE-NUMBER",
                             "tolk map [-o FILE.svg] [--png FILE.png] [--scale N] MISSION.INI"})
    EXPECT_NE(help.find(option), std::string::npos) << option;
  // The version is spelled out, so raising it in version_line means changing this line too.
  EXPECT_EQ(version_line(), "tolk 1.1");
}

}  // namespace
}  // namespace tolk

namespace tolk {
namespace {

// Here -o names a folder, and a later one replaces an earlier: "-oout" followed by "--out there"
// leaves "there". The message for a missing value names '--output' even when "-o" was typed,
// unlike that of map. Exactly one mission file is accepted; none and two are separate errors.
TEST(Options, TheImportsArguments) {
  using A = Options;
  static const struct {
    std::vector<std::string> args;
    Options::Action action;
    const char* library;
    const char* out_folder;
    bool force;
    const char* error;
  } cases[] = {
      {{"import", "m/SCEN.INI"}, A::kImport, "", "", false, ""},
      {{"import", "--lib", "x.lib", "-o", "out", "--force", "a.INI"}, A::kImport, "x.lib", "out",
       true, ""},
      {{"import", "--lib=x.lib", "--output=out", "a.INI"}, A::kImport, "x.lib", "out", false, ""},
      {{"import", "-oout", "--fo", "--out", "there", "a.INI"}, A::kImport, "", "there", true, ""},
      {{"import", "--", "--force"}, A::kImport, "", "", false, ""},
      {{"import", "-h", "a.INI"}, A::kHelp, "", "", false, ""},
      {{"import", "--check", "a.INI"}, A::kUsageError, "", "", false,
       "unrecognized option '--check'"},
      {{"import", "-x", "a.INI"}, A::kUsageError, "", "", false, "invalid option -- 'x'"},
      {{"import", "--force=1", "a.INI"}, A::kUsageError, "", "", false,
       "option '--force' doesn't allow an argument"},
      {{"import", "a.INI", "-o"}, A::kUsageError, "", "", false,
       "option '--output' requires an argument"},
      {{"import"}, A::kUsageError, "", "", false, "no mission file given"},
      {{"import", "a", "b"}, A::kUsageError, "", "", false, "one mission file at a time"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.back());
    Options options = parse_options(c.args);
    EXPECT_EQ(options.action, c.action);
    // Set for help and usage errors too, where the action alone does not tell which command was
    // given.
    EXPECT_TRUE(options.import);
    // These columns are compared in every row, also for help and errors, so there they must hold
    // what was parsed before the stop: nothing in the present rows.
    EXPECT_EQ(options.library, c.library);
    EXPECT_EQ(options.out_folder, c.out_folder);
    EXPECT_EQ(options.force, c.force);
    EXPECT_EQ(options.error, c.error);
  }
  // "import" after other arguments is a mission's name.
  EXPECT_EQ(parse_options({"--check", "import"}).action, A::kBatch);
}

// Both commands take --lib, but --check and --ruler belong to fmt, and -o and --force to new; an
// option of the other command is refused as unknown. fmt accepts several sources, new exactly one
// name.
TEST(Options, TheArgumentsOfFmtAndNew) {
  using A = Options;
  static const struct {
    std::vector<std::string> args;
    Options::Action action;
    std::vector<std::string> names;
    const char* library;
    // The rows fill these three by position, so their order must stay: "--check --ru" reads true,
    // true, false. Swapping two of them would still compile and test the wrong option.
    bool check, ruler, force;
    const char* out_folder;
    const char* error;
  } cases[] = {
      {{"fmt", "a", "b.DEF"}, A::kFormat, {"a", "b.DEF"}, "", false, false, false, "", ""},
      {{"fmt", "--check", "--ru", "--lib=x", "a"}, A::kFormat, {"a"}, "x", true, true, false,
       "", ""},
      {{"fmt", "--", "--check"}, A::kFormat, {"--check"}, "", false, false, false, "", ""},
      {{"fmt", "-h"}, A::kHelp, {}, "", false, false, false, "", ""},
      {{"fmt"}, A::kUsageError, {}, "", false, false, false, "", "no source given"},
      {{"fmt", "--force", "a"}, A::kUsageError, {}, "", false, false, false, "",
       "unrecognized option '--force'"},
      {{"fmt", "-o", "d", "a"}, A::kUsageError, {}, "", false, false, false, "",
       "invalid option -- 'o'"},
      {{"new", "OP"}, A::kNew, {"OP"}, "", false, false, false, "", ""},
      {{"new", "-od", "--fo", "--lib", "x", "OP"}, A::kNew, {"OP"}, "x", false, false, true, "d",
       ""},
      {{"new", "--output", "d", "OP"}, A::kNew, {"OP"}, "", false, false, false, "d", ""},
      {{"new"}, A::kUsageError, {}, "", false, false, false, "", "no mission name given"},
      {{"new", "A", "B"}, A::kUsageError, {}, "", false, false, false, "",
       "one mission name at a time"},
      {{"new", "--check", "A"}, A::kUsageError, {}, "", false, false, false, "",
       "unrecognized option '--check'"},
      {{"new", "-o"}, A::kUsageError, {}, "", false, false, false, "",
       "option '--output' requires an argument"},
  };
  for (const auto& c : cases) {
    std::string shown;
    for (const std::string& arg : c.args) shown += " " + arg;
    SCOPED_TRACE(shown);
    Options options = parse_options(c.args);
    EXPECT_EQ(options.action, c.action);
    EXPECT_EQ(options.error, c.error);
    // Holds for help and errors as well. Every row needs at least one argument, since args[0] is
    // read here without a check.
    EXPECT_EQ(options.command, c.args[0]);
    // An error row ends after its usage line, and a help row below ends at once; their remaining
    // columns are fillers.
    if (c.action == A::kUsageError) {
      EXPECT_EQ(options.usage, c.args[0] == "fmt" ? kFormatUsageLine : kNewUsageLine);
      continue;
    }
    if (c.action == A::kHelp) continue;
    EXPECT_EQ(options.missions, c.names);
    EXPECT_EQ(options.library, c.library);
    EXPECT_EQ(options.check, c.check);
    EXPECT_EQ(options.ruler, c.ruler);
    EXPECT_EQ(options.force, c.force);
    EXPECT_EQ(options.out_folder, c.out_folder);
  }
  // The help of each command must open with the same usage line that its errors show, so the two
  // cannot drift apart.
  EXPECT_EQ(command_help_text("fmt").rfind(kFormatUsageLine, 0), 0u);
  EXPECT_EQ(command_help_text("new").rfind(kNewUsageLine, 0), 0u);
}

}  // namespace
}  // namespace tolk
