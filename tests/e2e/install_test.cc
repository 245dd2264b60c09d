// The installed program: `cmake --install` of the build into a temporary
// prefix puts the program, the shipped library, the guide, the manual
// page and the editor files in their places, and the installed program finds its library from
// any folder. The manual page renders with `man -l`.
#include <gtest/gtest.h>

#include <unistd.h>

#include "test_support.h"

namespace tolk {
namespace {

using testing::TempFolder;

// The build installed into a fresh prefix.
struct Installed {
  Installed() {
    std::string command = testing::shell_quoted(TOLK_CMAKE) + " --install " +
                          testing::shell_quoted(TOLK_BUILD_DIR) + " --prefix " +
                          testing::shell_quoted(prefix.path()) + " > /dev/null";
    status = std::system(command.c_str());
  }
  std::string program() const { return prefix.file("bin/tolk"); }
  TempFolder prefix;
  int status;
};

// The example mission in the folder "demo" of `folder`.
void put_example(const TempFolder& folder) {
  folder.make_folder("demo");
  for (const char* name : {"DEMO.DEF", "DEMO.MPR", "TUTORIAL.INI"})
    folder.write(std::string("demo/") + name,
                 testing::source_tree_file(std::string("examples/") + name));
}

TEST(Install, PutsEachFileInItsPlace) {
  SKIP_WITHOUT_POSIX("cmake --install through the shell, the install layout of bin/ and share/, links, man");
  Installed installed;
  ASSERT_EQ(installed.status, 0);
  EXPECT_EQ(::access(installed.program().c_str(), X_OK), 0);
  static const struct {
    const char* installed;
    const char* source;
  } files[] = {
      {"share/tolk/TOLK.LIB", "lib/TOLK.LIB"},
      {"share/doc/tolk/language.md", "docs/language.md"},
      {"share/doc/tolk/command_line.md", "docs/command_line.md"},
      {"share/doc/tolk/editors.md", "docs/editors.md"},
      {"share/doc/tolk/DEMO-map.png", "docs/DEMO-map.png"},  // shown by language.md
      {"share/man/man1/tolk.1", "docs/tolk.1"},
      // The editor files made from the shipped library (equal to editors/).
      {"share/tolk/editors/vim/ftdetect/tolk.vim", "editors/vim/ftdetect/tolk.vim"},
      {"share/tolk/editors/vim/ftplugin/tolk.vim", "editors/vim/ftplugin/tolk.vim"},
      {"share/tolk/editors/vim/syntax/tolk.vim", "editors/vim/syntax/tolk.vim"},
      {"share/tolk/editors/vscode/package.json", "editors/vscode/package.json"},
      {"share/tolk/editors/vscode/extension.js", "editors/vscode/extension.js"},
      {"share/tolk/editors/vscode/syntaxes/tolk.tmLanguage.json",
       "editors/vscode/syntaxes/tolk.tmLanguage.json"},
  };
  for (const auto& f : files)
    EXPECT_EQ(installed.prefix.read(f.installed), testing::source_tree_file(f.source))
        << f.installed;
}

TEST(Install, TheInstalledProgramFindsItsLibraryFromAnyFolder) {
  SKIP_WITHOUT_POSIX("cmake --install through the shell, the install layout of bin/ and share/, links, man");
  Installed installed;
  ASSERT_EQ(installed.status, 0);
  std::string expected = testing::source_tree_file("examples/expected/DEMO.INI");

  // A batch run, a run at the screen and a run through a link to the
  // program, each in a folder without TOLK.LIB.
  TempFolder batch, screen, linked;
  for (const TempFolder* folder : {&batch, &screen, &linked}) put_example(*folder);
  testing::CommandRun run =
      testing::run_with_args(batch.path(), {"demo/DEMO"}, "", installed.program());
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(batch.read("demo/DEMO.INI"), expected);

  run = testing::run_with_args(screen.path(), {}, "demo\nDEMO\n", installed.program());
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(screen.read("demo/DEMO.INI"), expected);

#ifndef _WIN32
  ASSERT_EQ(::symlink(installed.program().c_str(), linked.file("tolk").c_str()), 0);
  run = testing::run_with_args(linked.path(), {"demo/DEMO.DEF"}, "", linked.file("tolk"));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(linked.read("demo/DEMO.INI"), expected);
#endif
}

TEST(Install, TheManualPageRendersAndCarriesTheVersion) {
  SKIP_WITHOUT_POSIX("cmake --install through the shell, the install layout of bin/ and share/, links, man");
  if (std::system("command -v man > /dev/null 2>&1") != 0)
    GTEST_SKIP() << "no man on this machine";
  TempFolder folder;
  testing::CommandRun run = testing::run_with_args(
      folder.path(),
      {"MANWIDTH=80", "man", "--warnings", "-l",
       std::string(TOLK_SOURCE_DIR) + "/docs/tolk.1"},
      "", "env");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");  // no warning of the formatter
  for (const char* part : {"NAME", "SYNOPSIS", "OPTIONS", "EXIT STATUS", "--check",
                           "--lib FILE", "missions/SCEN.DEF:57:16: error:",
                           "tolk map [-o FILE.svg] [--png FILE.png] [--scale N] MISSION.INI"})
    EXPECT_NE(run.out.find(part), std::string::npos) << part;

  testing::CommandRun version = testing::run_with_args(folder.path(), {"--version"});
  ASSERT_EQ(version.out.rfind("tolk ", 0), 0u);
  std::string page = testing::source_tree_file("docs/tolk.1");
  EXPECT_NE(page.find("\"" + version.out.substr(0, version.out.size() - 1) + "\""),
            std::string::npos)
      << "the .TH line names another version than " << version.out;
}

}  // namespace
}  // namespace tolk
