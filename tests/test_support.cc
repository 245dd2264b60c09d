/*
 * Gives the tests temporary folders, library text with rows added, statement lines, and ways to
 * run the built program and capture its streams. For tests inside this process a Rig puts the
 * library into its own folder, loads it, and builds a context on its console and files. Tests of
 * the whole program start it as a process and read back its exit status and output. That half is
 * written twice, on Win32 handles and on shell commands with fork. On Windows a program can also
 * be left running; wait_for then has to collect it, as it closes the handles kept for it.
 */
#include "test_support.h"

#ifdef _WIN32
#include <windows.h>

#include "platform/windows/system.h"
#else
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "library/library_file.h"
#include "platform/paths.h"

namespace tolk {
namespace testing {

#ifdef _WIN32
// The name joins the process id and a counter shared by all folders of this process: process 42
// tries tolk-42-0, then tolk-42-1. Creation fails on a name that exists, so a folder left by an
// earlier process with the same id is passed over, never reused.
TempFolder::TempFolder() {
  wchar_t parent[MAX_PATH + 1];
  DWORD length = ::GetTempPathW(MAX_PATH + 1, parent);
  // A result above MAX_PATH is the size that would have been needed, not the length of a path, and
  // the buffer then holds nothing usable.
  if (length == 0 || length > MAX_PATH) throw std::runtime_error("no temporary folder");
  static unsigned counter = 0;
  for (int tries = 0; tries < 1000; tries++) {
    // GetTempPathW ends its path with a backslash, so the name follows directly.
    std::wstring folder = std::wstring(parent, length) + L"tolk-" +
                          std::to_wstring(::GetCurrentProcessId()) + L"-" +
                          std::to_wstring(counter++);
    if (::CreateDirectoryW(folder.c_str(), nullptr)) {
      path_ = windows::narrow(folder);
      return;
    }
  }
  throw std::runtime_error("CreateDirectoryW failed");
}
#else
TempFolder::TempFolder() {
  const char* tmp = std::getenv("TMPDIR");
  // An empty TMPDIR counts as unset. mkdtemp overwrites the six X in place with a unique ending,
  // so it needs this writable string and not a literal.
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/tolk-XXXXXX";
  char* made = ::mkdtemp(&pattern[0]);
  if (!made) throw std::runtime_error("mkdtemp failed");
  path_ = made;
}
#endif

std::string TempFolder::file(const std::string& name) const {
  return with_separator(path_) + name;
}

TempFolder::~TempFolder() {
  // The overload with an error code keeps the destructor from throwing; a folder that cannot be
  // removed is left behind silently.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void TempFolder::make_folder(const std::string& name) const {
  // Missing parents are created too, and a folder that already exists is no error.
  std::filesystem::create_directories(file(name));
}

void TempFolder::write(const std::string& name, const std::string& content) const {
  // Binary mode keeps the line ends as given; text mode on Windows would write each \n as \r\n,
  // and comparisons by byte would fail.
  std::ofstream out(file(name), std::ios::binary);
  out << content;
}

std::string TempFolder::read(const std::string& name) const {
  // A file that cannot be opened reads as an empty string; use exists() to tell it from an empty
  // file.
  std::ifstream in(file(name), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool TempFolder::exists(const std::string& name) const {
  std::ifstream in(file(name));
  return in.good();
}

#ifdef _WIN32
// Another fixed drive's \tmp (Wine's Z: is the machine's own root).
OtherFileSystemFolder::OtherFileSystemFolder(const std::string& than) {
  // The upper-case drive letter of `than`, so "c:\x" gives C; 0 when the path has no drive, and
  // then no drive is ruled out.
  char here = than.size() >= 2 && than[1] == ':' ? static_cast<char>(std::toupper(than[0])) : 0;
  for (char drive = 'C'; drive <= 'Z'; drive++) {
    std::wstring root = std::wstring(1, static_cast<wchar_t>(drive)) + L":\\";
    if (drive == here || ::GetDriveTypeW(root.c_str()) != DRIVE_FIXED) continue;
    DWORD tmp = ::GetFileAttributesW((root + L"tmp").c_str());
    if (tmp == INVALID_FILE_ATTRIBUTES || !(tmp & FILE_ATTRIBUTE_DIRECTORY)) continue;
    std::wstring folder = root + L"tmp\\tolk-" + std::to_wstring(::GetCurrentProcessId()) +
                          L"-" + std::to_wstring(::GetTickCount64());
    // The first suitable drive decides: when the folder cannot be made there, `path` stays empty
    // and no other drive is tried.
    if (::CreateDirectoryW(folder.c_str(), nullptr)) path = windows::narrow(folder);
    return;
  }
}
#else
OtherFileSystemFolder::OtherFileSystemFolder(const std::string& than) {
  struct stat here, there;
  // Equal device numbers mean one file system. Then, or when either place cannot be examined,
  // `path` stays empty, and a test has to check for that before using it.
  if (::stat(than.c_str(), &here) != 0 || ::stat("/dev/shm", &there) != 0 ||
      here.st_dev == there.st_dev)
    return;
  std::string pattern = "/dev/shm/tolk-XXXXXX";
  if (::mkdtemp(&pattern[0])) path = pattern;
}
#endif

OtherFileSystemFolder::~OtherFileSystemFolder() {
  // An empty path means that no folder was made, so there is nothing to remove.
  if (path.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

// Gives the names directly in `folder`, subfolders included but not their contents. A folder that
// cannot be opened gives an empty set, since the error code replaces the exception.
std::set<std::string> files_in(const std::string& folder) {
  std::set<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    names.insert(entry.path().filename().string());
  return names;
}

std::string with_top_folder(std::string text, const std::string& folder) {
  // "TOP/" is the folder behind its own separator (a relative name's full
  // path is the current folder, the folder, and the name behind it).
  for (size_t at = text.find("TOP"); at != std::string::npos;) {
    // At the very end of the text compare() sees only three characters, so a last "TOP" counts as
    // the bare form. The slash of "TOP/" is replaced along with the word, because with_separator
    // supplies its own.
    bool separated = text.compare(at, 4, "TOP/") == 0;
    std::string place = separated ? with_separator(folder) : folder;
    text.replace(at, separated ? 4 : 3, place);
    // The search goes on behind the inserted folder. Were it to start at `at` again, a folder with
    // TOP in its own path would be expanded without end.
    at = text.find("TOP", at + place.size());
  }
  return text;
}

std::string source_tree_file(const std::string& name) {
  std::ifstream in(std::string(TOLK_SOURCE_DIR) + "/" + name, std::ios::binary);
  // Throws, so that a missing data file is not mistaken for an empty one.
  if (!in) throw std::runtime_error("missing test file " + name);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Builds a line by columns: fields[0] starts at column 1's place, fields[1] at column 2's, and so
// on. The line ends with the last field that is not empty, without padding behind it.
std::string statement_line(const Context& ctx,
                           const std::vector<std::string>& fields) {
  std::string line;
  for (size_t k = 0; k < fields.size(); k++) {
    if (fields[k].empty()) continue;
    // COLS counts positions from 1, so the line is brought to one character less: with a start of
    // 21 it gets 20 characters and the field lands on the 21st. resize also cuts, so an earlier
    // field that reaches beyond this start loses its tail.
    line.resize(static_cast<size_t>(ctx.lib->COLS[static_cast<long>(k) + 1] - 1), ' ');
    line += fields[k];
  }
  return line;
}

bool ends_with(const std::string& text, const std::string& tail) {
  // The size test comes first because the subtraction behind it would wrap around for a tail
  // longer than the text.
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

std::string small_library() { return source_tree_file("tests/data/small.lib"); }

std::string small_library_plus(int table, const std::string& lines) {
  return library_plus(small_library(), table, lines);
}

// Adds rows at the end of a table, counted from 1, where a line starting with *** closes each
// table. `lines` must bring its own final line end, or the *** would be joined to the last row.
std::string library_plus(std::string library, int table, const std::string& lines) {
  size_t end = 0;
  for (int t = 1; t <= table; t++) {
    end = library.find("\n***", end);
    if (end == std::string::npos) throw std::runtime_error("no such table");
    // Steps over the four characters of "\n***", or the next search would find the same closing
    // line again. For table 2 the first match is skipped and the second is kept.
    if (t < table) end += 4;
  }
  // One past the match is behind the line end of the last row and in front of the ***.
  return library.insert(end + 1, lines);
}

Library& library_to_change(Context& ctx) {
  // A library that other owners share is copied first, so that a change made through the result
  // reaches only this context.
  if (ctx.lib.use_count() != 1) ctx.lib = std::make_shared<Library>(*ctx.lib);
  // The copy was made here as a changeable Library, for this test alone.
  return const_cast<Library&>(*ctx.lib);
}

// Members are built in the order the class declares them, whatever the order here. The console
// needs `out` and `in`, `files` needs the folder, and `ctx` needs the console and `files`, so that
// declaration order must be kept.
Rig::Rig(const std::string& library, const std::string& answers)
    : in(answers),
      console(make_console(out, in, false)),
      files(folder.path()),
      ctx(*console, files) {
  // An empty text means a rig without a library: nothing is written and nothing is loaded.
  if (!library.empty()) {
    folder.write("TOLK.LIB", library);
    if (!load_library(ctx)) throw std::runtime_error("library not loaded");
  }
}

#ifdef _WIN32
namespace {

// Reads a captured stream and deletes its file. The stream is closed before the removal because
// Windows does not normally delete a file still open this way.
std::string take_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  in.close();
  std::remove(path.c_str());
  return text.str();
}

void write_file(const std::string& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary);
  out << content;
}

// `argument` as the C library of the program started splits it back out of
// its command line.
std::wstring command_line_argument(const std::wstring& argument) {
  // An empty argument must be quoted too, or it would vanish from the command line and shift those
  // behind it.
  if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos)
    return argument;
  std::wstring quoted = L"\"";
  // Backslashes are held back until the next character is known, since they are special only in
  // front of a quote.
  size_t backslashes = 0;
  for (wchar_t c : argument) {
    if (c == L'\\') {
      backslashes++;
      continue;
    }
    // Two backslashes stand for one in front of a quote, and one more makes the quote literal: a
    // single backslash before a quote becomes three.
    if (c == L'"') backslashes = backslashes * 2 + 1;
    quoted.append(backslashes, L'\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(backslashes * 2, L'\\');
  return quoted + L"\"";
}

// A handle of `path` that the program started inherits: read from, or
// created to write into.
HANDLE inherited_file(const std::string& path, bool write) {
  // The TRUE makes the handle inheritable; without it the program started could not use it as a
  // standard stream.
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE file = ::CreateFileW(windows::wide(path).c_str(),
                              write ? GENERIC_WRITE : GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              &inherit, write ? CREATE_ALWAYS : OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot open " + path);
  return file;
}

// Starts `program` (the tolk program when empty) with `args` in `folder` on
// the three handles; gives its process, null when there is no such program.
HANDLE start_process(const std::string& folder, const std::string& program,
                     const std::vector<std::string>& args, HANDLE in, HANDLE out,
                     HANDLE err) {
  // A path from the root of the machine that built the tests (Wine's
  // drive Z:) becomes a full path of this system.
  std::wstring given = windows::wide(program.empty() ? TOLK_BINARY : program);
  wchar_t full[4 * MAX_PATH];
  DWORD length = ::GetFullPathNameW(given.c_str(), 4 * MAX_PATH, full, nullptr);
  // A result of 0 is a failure and one as large as the buffer means the path did not fit; the name
  // is then used as given.
  std::wstring application = length > 0 && length < 4 * MAX_PATH ? full : given;
  // CreateProcessW does not add the program's name to the command line, so it is put first, where
  // the program expects argument 0.
  std::wstring command = command_line_argument(application);
  for (const std::string& arg : args) command += L" " + command_line_argument(windows::wide(arg));
  STARTUPINFOW start{};
  start.cb = sizeof start;
  // Without this flag the three handles below would be ignored.
  start.dwFlags = STARTF_USESTDHANDLES;
  start.hStdInput = in;
  start.hStdOutput = out;
  start.hStdError = err;
  PROCESS_INFORMATION process{};
  std::wstring place = windows::wide(folder);
  // CreateProcessW may write into the command line, so it gets the string's own buffer. The TRUE
  // passes on all inheritable handles of this process, not just the three.
  if (!::CreateProcessW(application.c_str(), &command[0], nullptr, nullptr, TRUE, 0,
                        nullptr, place.c_str(), &start, &process)) {
    if (::GetLastError() == ERROR_FILE_NOT_FOUND) return nullptr;  // no such program
    throw std::runtime_error("cannot start " + windows::narrow(application));
  }
  ::CloseHandle(process.hThread);
  // The caller owns this handle; status_of waits on it and closes it.
  return process.hProcess;
}

// Waits for `process` to end; gives its exit status.
int status_of(HANDLE process) {
  ::WaitForSingleObject(process, INFINITE);
  DWORD status = 0;
  ::GetExitCodeProcess(process, &status);
  ::CloseHandle(process);
  // Windows statuses are unsigned: a crash such as 0xC0000005 comes out as a negative number.
  return static_cast<int>(status);
}

// Runs `program` as start_process does and waits for it: its exit status,
// 127 when there is no such program (as a shell says).
int run_process(const std::string& folder, const std::string& program,
                const std::vector<std::string>& args, HANDLE in, HANDLE out,
                HANDLE err) {
  HANDLE process = start_process(folder, program, args, in, out, err);
  return process ? status_of(process) : 127;
}

}  // namespace

// Starts the program and returns at once. Both output streams share one handle, so their text
// lands in one file in the order written.
StartedProgram start_program(const std::string& folder,
                             const std::vector<std::string>& args,
                             const std::string& input, const std::string& output) {
  HANDLE in = inherited_file(input, false);
  HANDLE out = inherited_file(output, true);
  HANDLE process = start_process(folder, "", args, in, out, out);
  if (!process) throw std::runtime_error("no program " TOLK_BINARY);
  return StartedProgram{process, {in, out}};
}

// As start_program, but with a pipe as input, so that a test can answer while the program runs.
// The writing end in `answers` belongs to the caller: wait_for does not close it, and the program
// sees the end of its input only once it is closed.
StartedProgram start_program_on_pipe(const std::string& folder,
                                     const std::vector<std::string>& args,
                                     const std::string& output, void** answers) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE reading, writing;
  if (!::CreatePipe(&reading, &writing, &inherit, 0)) throw std::runtime_error("pipe failed");
  // Only the program reads the pipe: no other program started holds its
  // writing end open.
  ::SetHandleInformation(writing, HANDLE_FLAG_INHERIT, 0);
  *answers = writing;
  HANDLE out = inherited_file(output, true);
  HANDLE process = start_process(folder, "", args, reading, out, out);
  if (!process) throw std::runtime_error("no program " TOLK_BINARY);
  return StartedProgram{process, {reading, out}};
}

bool has_ended(const StartedProgram& program) {
  // A timeout of 0 only asks and does not wait.
  return ::WaitForSingleObject(static_cast<HANDLE>(program.process), 0) == WAIT_OBJECT_0;
}

// Call it once for a program: it closes the process handle and the streams, so has_ended cannot be
// asked afterwards.
int wait_for(StartedProgram& program) {
  int status = status_of(static_cast<HANDLE>(program.process));
  for (void* stream : program.streams) ::CloseHandle(static_cast<HANDLE>(stream));
  return status;
}

ProgramRun run_program(const std::string& folder, const std::string& input) {
  TempFolder streams;
  write_file(streams.file("stdin"), input);
  HANDLE in = inherited_file(streams.file("stdin"), false);
  HANDLE out = inherited_file(streams.file("stdout"), true);
  ProgramRun run;
  run.status = run_process(folder, "", {}, in, out, out);
  ::CloseHandle(in);
  ::CloseHandle(out);
  // Read only after the program has ended and the handles here are closed, so the file is complete
  // and can be deleted.
  run.output = take_file(streams.file("stdout"));
  return run;
}

CommandRun run_with_args(const std::string& folder,
                         const std::vector<std::string>& args,
                         const std::string& input, const std::string& program) {
  TempFolder streams;
  write_file(streams.file("stdin"), input);
  HANDLE in = inherited_file(streams.file("stdin"), false);
  HANDLE out = inherited_file(streams.file("stdout"), true);
  HANDLE err = inherited_file(streams.file("stderr"), true);
  CommandRun run;
  run.status = run_process(folder, program, args, in, out, err);
  for (HANDLE handle : {in, out, err}) ::CloseHandle(handle);
  run.out = take_file(streams.file("stdout"));
  run.err = take_file(streams.file("stderr"));
  return run;
}

int run_into_closed_pipe(const std::string& folder,
                         const std::vector<std::string>& args,
                         const std::string& input) {
  TempFolder streams;
  write_file(streams.file("stdin"), input);
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE reading, writing;
  // With the reading end closed before the start, even the program's first write to its output
  // fails.
  if (!::CreatePipe(&reading, &writing, &inherit, 0)) throw std::runtime_error("pipe failed");
  ::CloseHandle(reading);
  HANDLE in = inherited_file(streams.file("stdin"), false);
  HANDLE err = inherited_file(streams.file("stderr"), true);
  int status = run_process(folder, "", args, in, writing, err);
  for (HANDLE handle : {in, writing, err}) ::CloseHandle(handle);
  return status;
}

std::string shell_quoted(const std::string& text) {
  std::string quoted = "'";
  // No escape works inside single quotes, so a quote closes the text, adds an escaped quote and
  // opens it again: it's becomes 'it'\''s'.
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

#else
ProgramRun run_program(const std::string& folder, const std::string& input) {
  std::string input_file = folder + "/.stdin";
  std::string output_file = folder + "/.stdout";
  {
    // The block closes the file, and so flushes it, before the command reads it.
    std::ofstream in(input_file, std::ios::binary);
    in << input;
  }
  // The && keeps the program from running in the wrong folder when cd fails. 2>&1 comes after the
  // output file, so that errors go there as well.
  std::string command = "cd '" + folder + "' && '" + TOLK_BINARY + "' < '" +
                        input_file + "' > '" + output_file + "' 2>&1";
  int raw = std::system(command.c_str());
  ProgramRun run;
  // The status is the shell's: that of the last command it ran, or 127 when the program is not
  // found. -1 means that the shell did not exit normally.
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::ifstream out(output_file, std::ios::binary);
  std::ostringstream text;
  text << out.rdbuf();
  run.output = text.str();
  std::remove(input_file.c_str());
  std::remove(output_file.c_str());
  return run;
}

std::string shell_quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

namespace {

std::string take_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  in.close();
  std::remove(path.c_str());
  return text.str();
}

}  // namespace

CommandRun run_with_args(const std::string& folder,
                         const std::vector<std::string>& args,
                         const std::string& input, const std::string& program) {
  // The captured streams live beside the folder, so that the run sees
  // only its own files.
  TempFolder streams;
  std::string input_file = streams.file("stdin");
  {
    std::ofstream in(input_file, std::ios::binary);
    in << input;
  }
  std::string command = "cd " + shell_quoted(folder) + " && " +
                        shell_quoted(program.empty() ? TOLK_BINARY : program);
  // Each argument is quoted by itself, so blanks, wildcards and quotes reach the program
  // unchanged.
  for (const std::string& arg : args) command += " " + shell_quoted(arg);
  command += " < " + shell_quoted(input_file) + " > " +
             shell_quoted(streams.file("stdout")) + " 2> " +
             shell_quoted(streams.file("stderr"));
  int raw = std::system(command.c_str());
  CommandRun run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = take_file(streams.file("stdout"));
  run.err = take_file(streams.file("stderr"));
  return run;
}

// Forks directly instead of using a shell, so that standard output can be a pipe without a reader
// and a death by signal can be seen in the status.
int run_into_closed_pipe(const std::string& folder,
                         const std::vector<std::string>& args,
                         const std::string& input) {
  TempFolder streams;
  std::string input_file = streams.file("stdin");
  {
    std::ofstream in(input_file, std::ios::binary);
    in << input;
  }
  int pipe_ends[2];
  if (::pipe(pipe_ends) != 0) throw std::runtime_error("pipe failed");
  ::close(pipe_ends[0]);
  std::vector<std::string> argv_text = {TOLK_BINARY};
  argv_text.insert(argv_text.end(), args.begin(), args.end());
  // These pointers lead into argv_text, which must not change from here on. execv needs the null
  // at the end.
  std::vector<char*> argv;
  for (std::string& arg : argv_text) argv.push_back(&arg[0]);
  argv.push_back(nullptr);
  pid_t child = ::fork();
  // The child restores the default SIGPIPE action, since an ignored signal would stay ignored
  // across execv. It leaves by _exit, which runs none of the exit handlers and flushes none of the
  // buffers copied from the test process.
  if (child == 0) {
    ::signal(SIGPIPE, SIG_DFL);
    int in = ::open(input_file.c_str(), O_RDONLY);
    int null = ::open("/dev/null", O_WRONLY);
    // 126 tells a failed preparation from 127, a program that could not be started.
    if (in < 0 || null < 0 || ::chdir(folder.c_str()) != 0) ::_exit(126);
    ::dup2(in, 0);
    ::dup2(pipe_ends[1], 1);
    ::dup2(null, 2);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(pipe_ends[1]);
  int raw = 0;
  if (child < 0 || ::waitpid(child, &raw, 0) != child)
    throw std::runtime_error("fork failed");
  // A signal is reported as a shell does it: a program ended by SIGPIPE, signal 13, gives 128 + 13
  // = 141.
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
}

#endif

}  // namespace testing
}  // namespace tolk
