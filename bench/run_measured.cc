// One run of a program, measured: the benchmark's stopwatch.
//
//   tolk_bench_run FOLDER INPUT OUTPUT PROGRAM [ARGUMENTS...]
//
// Runs PROGRAM in FOLDER with standard input from the file INPUT and
// standard output into the file OUTPUT (each "-" for /dev/null) and prints
// one line: the wall time and the CPU time (user and system) in seconds, the
// peak memory (resident set, KiB) and the exit status. The child is started
// by this small program so that its peak memory is its own, not that of a
// large parent it was forked from.
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

int open_or_null(const char* name, int flags) {
  const char* path = name[0] == '-' && name[1] == '\0' ? "/dev/null" : name;
  return ::open(path, flags, 0644);
}

double seconds(const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: %s FOLDER INPUT OUTPUT PROGRAM [ARGUMENTS...]\n",
                 argv[0]);
    return 2;
  }
  int in = open_or_null(argv[2], O_RDONLY);
  int out = open_or_null(argv[3], O_WRONLY | O_CREAT | O_TRUNC);
  if (in < 0 || out < 0) {
    std::perror("open");
    return 2;
  }
  auto start = std::chrono::steady_clock::now();
  pid_t child = ::fork();
  if (child < 0) {
    std::perror("fork");
    return 2;
  }
  if (child == 0) {
    if (::chdir(argv[1]) != 0 || ::dup2(in, 0) < 0 || ::dup2(out, 1) < 0) _exit(127);
    ::execvp(argv[4], argv + 4);
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (::wait4(child, &status, 0, &usage) < 0) {
    std::perror("wait4");
    return 2;
  }
  std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
  int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  std::printf("%.6f %.6f %ld %d\n", wall.count(),
              seconds(usage.ru_utime) + seconds(usage.ru_stime), usage.ru_maxrss, code);
  return 0;
}
