// The floor of a compile: the input and output that its job cannot do
// without, and nothing else. The benchmark's reference (bench/measure.py).
//
//   tolk_bench_floor INPUT... -- OUTPUT=BYTES... LAST=BYTES
//
// Reads every INPUT whole (the library, the map, the source and the texts
// file of a compile), then writes each OUTPUT (the compile's four: the
// source, TUTORIAL.INI, the listing and the mission file, in the order in
// which the compile puts them in place) with BYTES bytes taken from the
// inputs, the way a compile that loses no file must: each written beside
// its place under a temporary name (OUTPUT.$), its writeback started at
// once, then each put on the disk (fsync), then each renamed over its place
// in turn. LAST (the compile's LAST.DAT) is written in its place and closed
// without waiting for the disk, as the compile writes it.
//
// A failure prints the file and the system's reason and ends with status 1.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

[[noreturn]] void fail(const std::string& path) {
  std::fprintf(stderr, "tolk_bench_floor: %s: %s\n", path.c_str(), std::strerror(errno));
  std::exit(1);
}

// The whole file `path`, in one read where the system gives it.
std::string read_whole(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) fail(path);
  struct stat info;
  if (::fstat(fd, &info) != 0) fail(path);
  std::string text(static_cast<size_t>(info.st_size), '\0');
  size_t at = 0;
  while (at < text.size()) {
    ssize_t got = ::read(fd, &text[at], text.size() - at);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) fail(path);
    if (got == 0) break;
    at += static_cast<size_t>(got);
  }
  text.resize(at);
  ::close(fd);
  return text;
}

// Writes `bytes` bytes to `fd`, taken in turn from `from` (repeated when
// it is the shorter).
void write_bytes(int fd, const std::string& path, const std::string& from, size_t bytes) {
  while (bytes > 0) {
    size_t piece = from.empty() ? 0 : std::min(bytes, from.size());
    std::string zeros;
    const char* data = from.data();
    if (piece == 0) {
      zeros.assign(std::min<size_t>(bytes, 65536), '\0');
      piece = zeros.size();
      data = zeros.data();
    }
    size_t done = 0;
    while (done < piece) {
      ssize_t put = ::write(fd, data + done, piece - done);
      if (put < 0 && errno == EINTR) continue;
      if (put < 0) fail(path);
      done += static_cast<size_t>(put);
    }
    bytes -= piece;
  }
}

struct Output {
  std::string path;
  size_t bytes;
  int fd = -1;
};

// "NAME=BYTES".
Output parse_output(const char* argument) {
  const char* equals = std::strrchr(argument, '=');
  if (!equals || equals == argument) {
    std::fprintf(stderr, "tolk_bench_floor: not NAME=BYTES: %s\n", argument);
    std::exit(2);
  }
  return {std::string(argument, equals), std::strtoull(equals + 1, nullptr, 10)};
}

}  // namespace

int main(int argc, char** argv) {
  int at = 1;
  std::string inputs;
  for (; at < argc && std::strcmp(argv[at], "--") != 0; at++) inputs += read_whole(argv[at]);
  if (at >= argc - 1) {
    std::fprintf(stderr, "usage: %s INPUT... -- OUTPUT=BYTES... LAST=BYTES\n", argv[0]);
    return 2;
  }
  std::vector<Output> outputs;
  for (at++; at < argc; at++) outputs.push_back(parse_output(argv[at]));
  Output last = outputs.back();
  outputs.pop_back();

  // Each written beside its place, its writeback started.
  for (Output& out : outputs) {
    std::string temporary = out.path + ".$";
    ::unlink(temporary.c_str());
    out.fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (out.fd < 0) fail(temporary);
    write_bytes(out.fd, temporary, inputs, out.bytes);
#ifdef SYNC_FILE_RANGE_WRITE
    (void)::sync_file_range(out.fd, 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
  }
  // Each on the disk, then each in its place.
  for (Output& out : outputs) {
    if (::fsync(out.fd) != 0 || ::close(out.fd) != 0) fail(out.path + ".$");
  }
  for (Output& out : outputs) {
    if (::rename((out.path + ".$").c_str(), out.path.c_str()) != 0) fail(out.path);
  }

  int fd = ::open(last.path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) fail(last.path);
  write_bytes(fd, last.path, inputs, last.bytes);
  if (::close(fd) != 0) fail(last.path);
  return 0;
}
