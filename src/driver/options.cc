/*
 * Turns the argument list into one Options value and holds the texts for help, usage errors and
 * the version. parse_options looks at the first argument: a subcommand's name hands the list to
 * that command's parser, anything else is read as the options and missions of a batch run. The
 * parsers print nothing and open no file: a mistake comes back as an Options with kUsageError, its
 * text, a usage line and the command's name, from which try_help_line forms its hint. Reading
 * stops at the first mistake or request for help, and what was collected before it is dropped.
 */
#include "driver/options.h"

#include <algorithm>
#include <cstdlib>

namespace tolk {

#ifndef TOLK_VERSION
// Used when neither the build nor the header above defines the version; version_line then gives
// "tolk unknown".
#define TOLK_VERSION "unknown"
#endif

// The usage lines serve twice: as the first line of a help text and as the `usage` of an Options
// that reports an error. They carry no newline; the help functions add it. The lines of the
// subcommands are also written out by hand in help_text, so a change to one of them has to be made
// there too.
const char kUsageLine[] =
    "Usage: tolk [--check] [--lib FILE] [--color=WHEN] [--diagnostics-format=FORMAT] MISSION...";
const char kExplainUsageLine[] = "Usage: tolk explain MESSAGE-NUMBER";
const char kMapUsageLine[] =
    "Usage: tolk map [-o FILE.svg] [--png FILE.png] [--scale N] MISSION.INI";
const char kImportUsageLine[] =
    "Usage: tolk import [OPTION]... MISSION.INI";
const char kFormatUsageLine[] = "Usage: tolk fmt [--lib FILE] [--check] [--ruler] SOURCE...";
const char kNewUsageLine[] = "Usage: tolk new [--lib FILE] [-o DIR] [--force] NAME";
const char kLspUsageLine[] = "Usage: tolk lsp [--lib FILE]";

namespace {

// The subcommand that imports a mission file.
inline const char kImportCommand[] = "import";

// The long options; "lib", "color" and "diagnostics-format" take a value. The import's take "lib",
// "listing", "texts" and "output" (-o) with a value.
const std::vector<const char*> kLongOptions = {"check", "lib", "help", "version", "color",
                                               "diagnostics-format"};
// "lib" and "listing" begin alike, so "--l" and "--li" are ambiguous for the import, "--lis" gives
// listing and "--lib" is an exact name. A new entry can make an abbreviation ambiguous that worked
// before it.
const std::vector<const char*> kImportOptions = {"force", "lib", "listing", "texts", "output",
                                                 "help"};

// The long option of `options` that `word` (without "--") names exactly or
// as the prefix of just one; empty when it names none, `ambiguous` set when
// several.
std::string long_option(const std::string& word, bool& ambiguous,
                        const std::vector<const char*>& options = kLongOptions) {
  std::string found;
  ambiguous = false;
  for (const char* option : options) {
    std::string name = option;
    // An exact name returns at once, so a longer name later in the list that begins with it cannot
    // make it ambiguous.
    if (name == word) return name;
    // A word longer than the name fails here as well. An empty word, as in "--=x", fits every name
    // and so ends as ambiguous.
    if (name.compare(0, word.size(), word) != 0) continue;
    // With "c" the program's own list gives "check" first and then "color", which sets
    // `ambiguous`; "co" fits "color" alone.
    if (!found.empty()) ambiguous = true;
    found = name;
  }
  // The empty string stands for both "none" and "several", which is why the callers test
  // `ambiguous` first to choose the message.
  return ambiguous ? std::string() : found;
}

// Starts from a fresh Options, so the fields other than the action and the error keep their
// defaults; the callers add the command's name and, for an error, the usage line.
Options ending(Options::Action action, const std::string& error = std::string()) {
  Options options;
  options.action = action;
  options.error = error;
  return options;
}

// The usage line is that of the batch run; import_usage_error and subcommand_usage_error call this
// and then put their own line over it.
Options usage_error(const std::string& error) {
  Options options = ending(Options::kUsageError, error);
  options.usage = kUsageLine;
  return options;
}

// The largest factor of --scale: a picture of the whole map stays below
// 40,000 pixels across.
constexpr double kLargestScale = 8;

// The error text itself begins with "map: ", as that of explain does with "explain: "; the errors
// of import, fmt, new and lsp have no such prefix.
Options map_usage_error(const std::string& error) {
  Options options = ending(Options::kUsageError, "map: " + error);
  options.usage = kMapUsageLine;
  options.command = "map";
  return options;
}

// The value of --png or --scale (long option `name`) at args[i]: behind "="
// or the next argument. Gives whether `arg` is that option (`word` its part
// before "="); `error` is set when the value is missing.
bool long_map_option(const std::vector<std::string>& args, size_t& i, const std::string& word,
                     const char* name, std::string& value, std::string& error) {
  // Here `word` still has its dashes, unlike the word given to long_option. The size test turns
  // away "--", which would be the beginning of any long name; "--p" is enough for "--png".
  if (word.size() <= 2 || std::string(name).compare(0, word.size(), word) != 0) return false;
  const std::string& arg = args[i];
  // `word` and `arg` differ just when there is a "=": for "--scale=2" the word has 7 characters
  // and the value starts at 8, giving "2".
  if (word != arg) {
    value = arg.substr(word.size() + 1);
  } else if (i + 1 < args.size()) {
    // `i` moves on to the value, so the caller's loop does not read it again as an option or a
    // mission.
    value = args[++i];
  } else {
    error = "option '" + arg + "' requires an argument";
  }
  return true;
}

// The arguments after "map": -o FILE (also -oFILE, --output FILE,
// --output=FILE, --output abbreviated), --png FILE, --scale N (a factor of
// the picture's size above 0, up to 8), -h or --help, "--", one mission.
Options parse_map_options(const std::vector<std::string>& args) {
  Options options;
  options.action = Options::kMap;
  bool options_end = false;
  // The caller has cut off the word "map", so this loop starts at 0; the other subcommand parsers
  // are given the command word and start at 1.
  for (size_t i = 0; i < args.size(); i++) {
    const std::string& arg = args[i];
    std::string word = arg.substr(0, arg.find('='));
    // The long names of this command begin with different letters, so one letter after the dashes
    // settles which is meant and no test for ambiguity is needed. A new name sharing a first
    // letter would need one.
    bool long_output = word.size() > 2 && std::string("--output").compare(0, word.size(), word) == 0;
    bool long_help = word.size() > 2 && std::string("--help").compare(0, word.size(), word) == 0;
    // Tested before the options, so that after "--" even "--png" names a mission. A lone "-" and
    // an empty argument count as names too.
    if (options_end || arg == "-" || arg.empty() || arg[0] != '-') {
      options.missions.push_back(arg);
    } else if (arg == "--") {
      options_end = true;
    } else if (arg == "-h" || (long_help && word == arg)) {
      // "--help=x" does not come here, because `word` and `arg` differ; it falls through to the
      // unrecognized options.
      Options help = ending(Options::kHelp);
      help.command = "map";
      return help;
    } else if (std::string value, error;
               long_map_option(args, i, word, "--png", value, error)) {
      if (!error.empty()) return map_usage_error(error);
      // An empty name must not pass, because an empty `png` means in MapExtras that no PNG is
      // asked for.
      if (value.empty()) return map_usage_error("option '--png' needs a file name");
      options.png = value;
    } else if (std::string value, error;
               long_map_option(args, i, word, "--scale", value, error)) {
      if (!error.empty()) return map_usage_error(error);
      char* end = nullptr;
      // strtod stops at the first character it cannot use and leaves `end` there, so "2x" is
      // refused for the "x" left over.
      double scale = std::strtod(value.c_str(), &end);
      // The range is tested as a whole and then negated: strtod reads "nan" as a NaN, which fails
      // both comparisons and so is refused too. The 8 in the message and in the help texts is
      // written by hand and has to follow kLargestScale.
      if (value.empty() || *end != '\0' || !(scale > 0 && scale <= kLargestScale))
        return map_usage_error("--scale needs a number above 0 and at most 8, not '" + value + "'");
      options.scale = scale;
    } else if (arg.compare(0, 2, "-o") == 0 || long_output) {
      std::string value;
      // "--output=F" and "--o=F" are cut behind the "=", "-oF" is cut after two characters, and a
      // bare "-o" or "--output" takes the next argument.
      if (long_output && word != arg) {
        value = arg.substr(word.size() + 1);
      } else if (!long_output && arg.size() > 2) {
        value = arg.substr(2);
      } else if (i + 1 < args.size()) {
        value = args[++i];
      } else {
        return map_usage_error("option '" + arg + "' requires an argument");
      }
      if (value.empty()) return map_usage_error("option '-o' needs a file name");
      // When -o is given more than once the last one counts; the same holds for --png and --scale.
      options.output = value;
    } else {
      return map_usage_error("unrecognized option '" + arg + "'");
    }
  }
  // The missions are counted after the loop, so a faulty option is reported before a missing or
  // second mission.
  if (options.missions.empty()) return map_usage_error("no mission file given");
  if (options.missions.size() > 1)
    return map_usage_error("one mission file at a time, not " +
                           std::to_string(options.missions.size()));
  return options;
}

Options import_usage_error(const std::string& error) {
  Options options = usage_error(error);
  // `import` is set beside the command's name, as in the help result and the full parse below, so
  // that each way out of the import's parser is marked alike.
  options.import = true;
  options.command = kImportCommand;
  options.usage = kImportUsageLine;
  return options;
}

// The value of the option at args[i]: behind "=" (at `equals`) in the
// argument, else the next argument (i moves on to it); false when there is
// none.
bool option_value(const std::vector<std::string>& args, size_t& i, size_t equals,
                  std::string& value) {
  // For "-oOUT" the callers pass 1, the place of the "o", so the same cut gives the text from 2
  // on; "-oa=b" gives "a=b", its "=" being part of the name.
  if (equals != std::string::npos) {
    value = args[i].substr(equals + 1);
  } else if (i + 1 < args.size()) {
    // The next argument is taken whatever it looks like: in "--lib --force" the library is named
    // "--force" and the flag is not set.
    value = args[++i];
  } else {
    return false;
  }
  return true;
}

// The arguments after "import": --lib FILE, --listing FILE, --texts FILE,
// -o OUTDIR (--output), --force, -h (--help) and one mission file.
Options parse_import_options(const std::vector<std::string>& args) {
  Options options;
  options.import = true;
  options.command = kImportCommand;
  bool options_end = false;
  for (size_t i = 1; i < args.size(); i++) {
    const std::string& arg = args[i];
    if (options_end || arg == "-" || arg.empty() || arg[0] != '-') {
      options.missions.push_back(arg);
      continue;
    }
    if (arg == "--") {
      options_end = true;
      continue;
    }
    std::string name;
    size_t equals = std::string::npos;
    if (arg.compare(0, 2, "--") == 0) {
      equals = arg.find('=');
      // For "--lib=X" the "=" is at 5, so 3 characters from 2 on give "lib"; without a "=" the
      // length is npos and the rest of the argument is the word.
      std::string word = arg.substr(2, equals == std::string::npos ? equals : equals - 2);
      bool ambiguous;
      name = long_option(word, ambiguous, kImportOptions);
      if (ambiguous) return import_usage_error("option '" + arg + "' is ambiguous");
      if (name.empty()) return import_usage_error("unrecognized option '" + arg + "'");
    } else if (arg == "-h") {
      name = "help";
    } else if (arg.compare(0, 2, "-o") == 0) {
      name = "output";
      if (arg.size() > 2) equals = 1;  // -oOUTDIR
    } else {
      // arg[1] exists here: a lone "-" and an empty argument were taken as names above.
      return import_usage_error(std::string("invalid option -- '") + arg[1] + "'");
    }
    if (name == "lib" || name == "output" || name == "listing" || name == "texts") {
      std::string value;
      // A missing value and an empty one get different messages: "--lib" as the last argument
      // requires an argument, "--lib=" needs a name. Both show the full name of the option, even
      // when it was abbreviated or given as -o.
      if (!option_value(args, i, equals, value))
        return import_usage_error("option '--" + name + "' requires an argument");
      if (value.empty()) return import_usage_error("option '--" + name + "' needs a name");
      (name == "lib"       ? options.library
       : name == "listing" ? options.listing
       : name == "texts"   ? options.texts
                           : options.out_folder) = value;
      continue;
    }
    // `equals` can be set here just by a "--name=value" form, since "-oOUTDIR" has left through
    // the branch above.
    if (equals != std::string::npos)
      return import_usage_error("option '--" + name + "' doesn't allow an argument");
    if (name == "help") {
      Options help = ending(Options::kHelp);
      help.import = true;
      help.command = kImportCommand;
      return help;
    }
    // "force" is the one name left at this point, so it is set without a test. A new flag in
    // kImportOptions needs a branch of its own above, or it would switch on force.
    options.force = true;
  }
  if (options.missions.empty()) return import_usage_error("no mission file given");
  if (options.missions.size() > 1) return import_usage_error("one mission file at a time");
  // Set last, when exactly one mission is certain; the earlier returns carry an action of their
  // own.
  options.action = Options::kImport;
  return options;
}

// A subcommand that takes --lib FILE, flags and names: fmt and new.
struct Subcommand {
  // Compared with the first argument in parse_options, then kept as the `command` of the result,
  // by which command_help_text finds the help.
  const char* name;
  Options::Action action;
  const char* usage;
  // The list decides what the parser accepts: "output" in it also switches on -o, and a flag that
  // a command does not list is an unrecognized option for it.
  std::vector<const char*> options;  // the long options; "lib" and "output" take a value
  // Where it is nullptr, a name on the command line is itself the error, so one_name has no
  // effect.
  const char* no_name;               // the usage error without a name (nullptr: it takes none)
  bool one_name;                     // one name at a time
};

// The values go to the fields by position, so a field added to Subcommand in the middle shifts
// them in all three commands. Without "output" in its list, fmt answers -o with an invalid option.
const Subcommand kFormatCommand = {"fmt", Options::kFormat, kFormatUsageLine,
                                   {"check", "lib", "ruler", "help"}, "no source given", false};
const Subcommand kNewCommand = {"new", Options::kNew, kNewUsageLine,
                                {"force", "lib", "output", "help"}, "no mission name given", true};
// The nullptr makes "tolk lsp FILE" a usage error, while "tolk lsp" alone is complete.
const Subcommand kLspCommand = {"lsp", Options::kLsp, kLspUsageLine, {"lib", "help"}, nullptr,
                                false};

Options subcommand_usage_error(const Subcommand& command, const std::string& error) {
  Options options = usage_error(error);
  options.command = command.name;
  options.usage = command.usage;
  return options;
}

// The arguments after the subcommand's name: its long options (abbreviated
// as for the program's own), -h, -o DIR where the subcommand has --output,
// "--" and the names.
Options parse_subcommand(const std::vector<std::string>& args, const Subcommand& command) {
  Options options;
  options.command = command.name;
  auto error = [&](const std::string& text) { return subcommand_usage_error(command, text); };
  // The std::string makes the search compare characters; a plain literal would be compared with
  // the entries by address.
  bool has_output = std::find(command.options.begin(), command.options.end(),
                              std::string("output")) != command.options.end();
  bool options_end = false;
  for (size_t i = 1; i < args.size(); i++) {
    const std::string& arg = args[i];
    if (options_end || arg == "-" || arg.empty() || arg[0] != '-') {
      options.missions.push_back(arg);
      continue;
    }
    if (arg == "--") {
      options_end = true;
      continue;
    }
    std::string name;
    size_t equals = std::string::npos;
    if (arg.compare(0, 2, "--") == 0) {
      equals = arg.find('=');
      std::string word = arg.substr(2, equals == std::string::npos ? equals : equals - 2);
      bool ambiguous;
      name = long_option(word, ambiguous, command.options);
      if (ambiguous) return error("option '" + arg + "' is ambiguous");
      if (name.empty()) return error("unrecognized option '" + arg + "'");
    } else if (arg == "-h") {
      name = "help";
    } else if (has_output && arg.compare(0, 2, "-o") == 0) {
      name = "output";
      if (arg.size() > 2) equals = 1;  // -oDIR
    } else {
      return error(std::string("invalid option -- '") + arg[1] + "'");
    }
    if (name == "lib" || name == "output") {
      std::string value;
      if (!option_value(args, i, equals, value))
        return error("option '--" + name + "' requires an argument");
      if (value.empty()) return error("option '--" + name + "' needs a name");
      (name == "lib" ? options.library : options.out_folder) = value;
      continue;
    }
    if (equals != std::string::npos)
      return error("option '--" + name + "' doesn't allow an argument");
    if (name == "help") {
      Options help = ending(Options::kHelp);
      help.command = command.name;
      return help;
    }
    // long_option gives names from command.options alone, so --ruler cannot get here for new, nor
    // --force for fmt. A flag added to a list but not tested here would be accepted without any
    // effect.
    if (name == "check") options.check = true;
    if (name == "ruler") options.ruler = true;
    if (name == "force") options.force = true;
  }
  // no_name decides which of the two checks can apply: lsp may have no name, fmt and new must have
  // one. The message quotes the first name, so "tolk lsp A B" names A.
  if (!command.no_name && !options.missions.empty())
    return error("takes no file name ('" + options.missions.front() + "')");
  if (command.no_name && options.missions.empty()) return error(command.no_name);
  if (command.one_name && options.missions.size() > 1) return error("one mission name at a time");
  options.action = command.action;
  return options;
}



// tolk explain N (or -h, --help).
Options parse_explain_options(const std::vector<std::string>& args) {
  Options options;
  options.command = "explain";
  auto error = [](const std::string& text) {
    Options failed = ending(Options::kUsageError, "explain: " + text);
    failed.usage = kExplainUsageLine;
    failed.command = "explain";
    return failed;
  };
  for (size_t i = 1; i < args.size(); i++) {
    const std::string& arg = args[i];
    if (arg == "-h" || arg == "--help" || arg == "--he" || arg == "--hel") {
      Options help = ending(Options::kHelp);
      help.command = "explain";
      return help;
    }
    // There is no "--" that ends the options here: it is refused like an unknown option, while a
    // lone "-" passes as a word.
    if (!arg.empty() && arg[0] == '-' && arg != "-") return error("unrecognized option '" + arg + "'");
    // The message number travels as text in `missions`; whether it is a number is not tested in
    // this parser.
    options.missions.push_back(arg);
  }
  if (options.missions.size() != 1) return error("one message number, as in 'tolk explain 16'");
  options.action = Options::kExplain;
  return options;
}

}  // namespace

Options parse_options(const std::vector<std::string>& args) {
  Options options;
  // No arguments are not a mistake: the Options goes back with its defaults, without an error, for
  // the interactive run.
  if (args.empty()) return options;
  // A subcommand is recognized in the first place alone. "tolk map" is the command, while "tolk --
  // map" and "tolk --check map" take "map" as a mission.
  if (args[0] == kFormatCommand.name) return parse_subcommand(args, kFormatCommand);
  if (args[0] == kNewCommand.name) return parse_subcommand(args, kNewCommand);
  if (args[0] == kLspCommand.name) return parse_subcommand(args, kLspCommand);
  // Passed on without the command word, unlike the calls around it, because parse_map_options
  // reads from 0.
  if (args[0] == "map")
    return parse_map_options(std::vector<std::string>(args.begin() + 1, args.end()));
  if (args[0] == kImportCommand) return parse_import_options(args);
  if (args[0] == "explain") return parse_explain_options(args);
  bool options_end = false;
  for (size_t i = 0; i < args.size(); i++) {
    const std::string& arg = args[i];
    if (options_end || arg == "-" || arg.empty() || arg[0] != '-') {
      options.missions.push_back(arg);
    } else if (arg == "--") {
      options_end = true;
    } else if (arg.compare(0, 2, "--") == 0) {
      size_t equals = arg.find('=');
      std::string word = arg.substr(2, equals == std::string::npos ? equals : equals - 2);
      bool ambiguous;
      std::string name = long_option(word, ambiguous);
      if (ambiguous) return usage_error("option '" + arg + "' is ambiguous");
      if (name.empty()) return usage_error("unrecognized option '" + arg + "'");
      bool has_value = equals != std::string::npos;
      if (name == "lib" || name == "color" || name == "diagnostics-format") {
        std::string value;
        if (has_value) {
          value = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
          value = args[++i];
        } else {
          return usage_error("option '--" + name + "' requires an argument");
        }
        // The values of --color and --diagnostics-format must be written in full; an abbreviation
        // or an empty value is refused with the list of choices.
        if (name == "color") {
          if (value == "auto") options.color = Options::kColorAuto;
          else if (value == "always") options.color = Options::kColorAlways;
          else if (value == "never") options.color = Options::kColorNever;
          else return usage_error("--color takes auto, always or never, not '" + value + "'");
          continue;
        }
        if (name == "diagnostics-format") {
          if (value == "text") options.diagnostics_format = Options::kText;
          else if (value == "json") options.diagnostics_format = Options::kJson;
          else if (value == "sarif") options.diagnostics_format = Options::kSarif;
          else
            return usage_error("--diagnostics-format takes text, json or sarif, not '" + value +
                               "'");
          continue;
        }
        // An empty name must not pass, because library_places takes an empty name as no --lib and
        // would search for TOLK.LIB instead.
        if (value.empty()) return usage_error("option '--lib' needs a file name");
        options.library = value;
        continue;
      }
      if (has_value)
        return usage_error("option '--" + name + "' doesn't allow an argument");
      // Help and version end the reading on the spot: "tolk --help --bad" shows the help, "tolk
      // --bad --help" reports the error.
      if (name == "help") return ending(Options::kHelp);
      if (name == "version") return ending(Options::kVersion);
      // "check" is the one name left here. A new flag in kLongOptions needs its own branch before
      // this line, or it would be read as --check.
      options.check = true;
    } else {
      // Short options, one or more behind one "-": only -h.
      for (size_t k = 1; k < arg.size(); k++) {
        // Each letter is tested before the help is given: "-hh" asks for help, "-hx" is an error
        // that names "x".
        if (arg[k] != 'h')
          return usage_error(std::string("invalid option -- '") + arg[k] + "'");
      }
      return ending(Options::kHelp);
    }
  }
  // Options alone are not enough: "tolk --check" ends here.
  if (options.missions.empty()) return usage_error("no mission given");
  options.action = Options::kBatch;
  return options;
}

std::string help_text() {
  // The std::string is needed, because "+" cannot join two character arrays. Nothing ties the text
  // to kLongOptions, so a new option has to be described here by hand.
  return std::string(kUsageLine) + "\n" +
         "   or: tolk import [OPTION]... MISSION.INI\n" +
         "   or: tolk fmt [--lib FILE] [--check] [--ruler] SOURCE...\n" +
         "   or: tolk new [--lib FILE] [-o DIR] [--force] NAME\n" +
         "   or: tolk map [-o FILE.svg] [--png FILE.png] [--scale N] MISSION.INI\n" +
         "   or: tolk explain MESSAGE-NUMBER\n" +
         "   or: tolk lsp [--lib FILE]\n" +
         "Compiles each MISSION, the path of its source with or without .DEF\n"
         "(missions/SCEN.DEF or missions/SCEN), into its mission file .INI, its\n"
         "listing .XRF and the texts of the folder's TUTORIAL.INI, and rewrites\n"
         "the source with an annotation line under every faulty statement.\n"
         "Without arguments, tolk asks for the folder and the file name.\n"
         "tolk import turns a mission file into a source and a map that compile\n"
         "into the same mission (tolk import --help tells more).\n"
         "tolk fmt puts the statements of sources into the library's columns, and\n"
         "tolk new writes a starting mission (tolk fmt --help, tolk new --help).\n"
         "tolk lsp is the language server that editors start (tolk lsp --help).\n"
         "\n"
         "tolk map draws the mission file MISSION.INI (SCEN.INI or SCEN) as an SVG\n"
         "picture, by default SCEN.svg beside it (-o FILE.svg: there instead,\n"
         "-o -: on standard output): the map frame, the objects by owner, the\n"
         "base list, the waypoints and the cell trigger areas, with the trigger\n"
         "names of the listing SCEN.XRF and the map sections of SCEN.MPR where\n"
         "the mission file has none. --png FILE.png draws it as a PNG instead\n"
         "(also as an SVG when -o is given); --scale N makes it N times its size.\n"
         "\n"
         "Options:\n"
         "      --check     compile and report only: no mission file, listing\n"
         "                  or texts are written and the source stays as it is\n"
         "      --lib FILE  the library to use (without it: TOLK.LIB in the\n"
         "                  current folder, else the installed one)\n"
         "      --color=WHEN  colour the diagnostics: auto (on a terminal, unless\n"
         "                  NO_COLOR is set), always or never\n"
         "      --diagnostics-format=FORMAT  text (the default), json (one object\n"
         "                  a line) or sarif (a SARIF 2.1.0 log)\n"
         "  -h, --help      show this help and end\n"
         "      --version   show the version and end\n"
         "\n"
         "Diagnostics go to standard error as FILE:LINE:COLUMN: error: MESSAGE\n"
         "[message N], with the source line, a caret under the column and notes;\n"
         "tolk explain N tells what message N means and how to mend it.\n"
         "Exit status: 0 no errors, 1 a mission has errors, 2 a fatal failure,\n"
         "a missing library or a usage error.\n";
}

// The options described are those of kImportOptions; the two lists are kept alike by hand.
std::string import_help_text() {
  return std::string(kImportUsageLine) + "\n" +
         "Turns the mission file MISSION.INI into the source NAME.DEF and the map\n"
         "NAME.MPR (NAME: the mission file's name without its extension) that\n"
         "compile into the same mission. The names come from the listing NAME.XRF\n"
         "beside the mission file and the texts of its TEXT actions from the\n"
         "TUTORIAL.INI there, when they are there. What the source cannot express\n"
         "is named on standard error as MISSION.INI:LINE:1: warning: ... and kept\n"
         "in the source as a comment; the last line names the files written.\n"
         "\n"
         "Options:\n"
         "      --lib FILE       the library to use (without it: TOLK.LIB in the\n"
         "                       current folder, else the installed one)\n"
         "      --listing FILE   take the names from this listing\n"
         "      --texts FILE     take the texts from this TUTORIAL.INI\n"
         "  -o, --output OUTDIR  write the source and the map into OUTDIR\n"
         "                       (without it: the current folder)\n"
         "      --force          replace a source or a map that exists\n"
         "  -h, --help           show this help and end\n"
         "\n"
         "Exit status: 0 everything was expressed, 1 some lines were not (see the\n"
         "warnings), 2 a file could not be read or written, a source or a map\n"
         "exists, a missing library or a usage error.\n";
}

// --check means something else here than in a batch run, showing a diff instead of compiling,
// though both set the same `check` field; the action tells them apart.
std::string format_help_text() {
  return std::string(kFormatUsageLine) + "\n" +
         "Puts the statements of [TOLK] of each SOURCE (SCEN.DEF or SCEN) into the\n"
         "columns of the library, without compiling: tabs move to the start of the\n"
         "next column, pasted key/value object lines take their column form and\n"
         "trailing blanks go; every other line, comment and remark stays as it is.\n"
         "A text that runs from its column into the next one is named on standard\n"
         "error as SOURCE:LINE:COLUMN: warning: ... and left as it stands.\n"
         "\n"
         "Options:\n"
         "      --check     write nothing: show what would change as a unified diff\n"
         "                  and exit with 1 when a source would change\n"
         "      --ruler     put (or refresh) a ruler comment under [TOLK] with the\n"
         "                  number of each column where the column starts\n"
         "      --lib FILE  the library to use (without it: TOLK.LIB in the\n"
         "                  current folder, else the installed one)\n"
         "  -h, --help      show this help and end\n"
         "\n"
         "Exit status: 0 done (or, with --check, nothing would change), 1 with\n"
         "--check: a source would change, 2 a source could not be read or written,\n"
         "a missing library or a usage error.\n";
}

// --force is described for the source and the map alone, as run_new has it: an existing
// TUTORIAL.INI is left as it is even then.
std::string new_help_text() {
  return std::string(kNewUsageLine) + "\n" +
         "Writes a starting mission NAME that compiles with \"No errors.\": the source\n"
         "NAME.DEF ([Basic], two houses, a briefing and [TOLK] with a ruler, a named\n"
         "cell, the player's start and one trigger, each line saying what to change),\n"
         "the map NAME.MPR with a frame of clear land, and TUTORIAL.INI when the\n"
         "folder has none.\n"
         "\n"
         "Options:\n"
         "  -o, --output DIR  write the files into DIR (without it: the current\n"
         "                    folder)\n"
         "      --force       replace a source or a map that exists\n"
         "      --lib FILE    the library to use (without it: TOLK.LIB in the\n"
         "                    current folder, else the installed one)\n"
         "  -h, --help        show this help and end\n"
         "\n"
         "Exit status: 0 written, 2 a file exists (without --force) or could not be\n"
         "written, a missing library or a usage error.\n";
}

// The library is described as looked for in the source's folder, not the current one, because
// MemoryCompiler puts the document's folder before TOLK.LIB.
std::string lsp_help_text() {
  return std::string(kLspUsageLine) + "\n" +
         "Serves an editor's language client on standard input and output (the\n"
         "Language Server Protocol, JSON-RPC 2.0 with Content-Length headers): the\n"
         "diagnostics of each open source as it is typed, hover on every column,\n"
         "go to definition and references of cells, triggers, team types and\n"
         "globals, the document's symbols, completion from the library and\n"
         "formatting as tolk fmt formats. Each change is compiled in memory with\n"
         "the map and TUTORIAL.INI of the source's folder: no file is written and\n"
         "the source is never rewritten (docs/editors.md sets editors up).\n"
         "\n"
         "Options:\n"
         "      --lib FILE  the library to use (without it: TOLK.LIB in the\n"
         "                  source's folder, else the installed one)\n"
         "  -h, --help      show this help and end\n"
         "\n"
         "Exit status: 0 after the client's shutdown and exit, 1 when the input\n"
         "ends or exit comes without shutdown, 2 a usage error.\n";
}

// "Instead" holds for --png without -o, where run_map writes no SVG that stays; with both options
// it writes both pictures.
std::string map_help_text() {
  return std::string(kMapUsageLine) + "\n" +
         "Draws the mission file MISSION.INI (SCEN.INI or SCEN) as an SVG picture:\n"
         "the map frame, the objects by owner, the base list, the waypoints and the\n"
         "cell trigger areas, with the trigger names of the listing SCEN.XRF and the\n"
         "map sections of SCEN.MPR where the mission file has none.\n"
         "\n"
         "Options:\n"
         "  -o, --output FILE  write the picture there (without it: SCEN.svg beside\n"
         "                     the mission file; -o -: on standard output)\n"
         "      --png FILE     draw it as a PNG instead (also as an SVG when -o is\n"
         "                     given)\n"
         "      --scale N      make the picture N times its size (above 0, at most 8)\n"
         "  -h, --help         show this help and end\n"
         "\n"
         "Exit status: 0 drawn, 2 the mission file could not be read or the picture\n"
         "not written, or a usage error.\n";
}

std::string explain_help_text() {
  return std::string(kExplainUsageLine) + "\n" +
         "Tells what the diagnostic [message N] means, what usually causes it and\n"
         "how to mend it (the list of messages of the guide, docs/language.md).\n"
         "\n"
         "Exit status: 0 told, 2 no message of that number or a usage error.\n";
}

// An empty command, as after a mistake in a batch run, gives "Try 'tolk --help' ..."; "map" gives
// "Try 'tolk map --help' ...". A subcommand's error therefore has to set `command`, or the hint
// leads to the wrong help.
std::string try_help_line(const Options& options) {
  std::string command = options.command.empty() ? "tolk" : "tolk " + options.command;
  return "Try '" + command + " --help' for more information.";
}

// A name that matches none, the empty one of a plain --help included, gives the program's own help
// without an error. A new subcommand therefore needs a line here, or its --help would show the
// general text.
std::string command_help_text(const std::string& command) {
  if (command == kImportCommand) return import_help_text();
  if (command == kFormatCommand.name) return format_help_text();
  if (command == kNewCommand.name) return new_help_text();
  if (command == "map") return map_help_text();
  if (command == kLspCommand.name) return lsp_help_text();
  if (command == "explain") return explain_help_text();
  return help_text();
}

std::string version_line() { return std::string("tolk ") + TOLK_VERSION; }

}  // namespace tolk
