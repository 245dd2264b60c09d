#include "platform/console.h"

#include <cerrno>
#include <cstring>
#include <istream>
#include <ostream>

#include "platform/failure.h"

namespace tolk {

namespace {

// Writes `text` out at once. A console that cannot be written (a closed
// pipe, a full disk) ends the run through the fatal report, which removes
// the work files: the program ignores SIGPIPE, so such a write fails here
// instead of killing the run.
void write_out(std::ostream& out, const std::string& text) {
  errno = 0;
  out << text << std::flush;
  if (out) return;
  int error = errno;
  std::string reason = "the console cannot be written";
  if (error != 0) reason += std::string(": ") + std::strerror(error);
  fail(kDeviceIoError, reason);
}

std::string trim_blanks(const std::string& text) {
  size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

std::string read_line(std::istream& in) {
  std::string line;
  if (!std::getline(in, line)) return std::string();
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return trim_blanks(line);
}

class AnsiConsole : public Console {
 public:
  AnsiConsole(std::ostream& out, std::istream& in) : out_(out), in_(in) {}

  void clear() override { write("\x1b[2J\x1b[H"); }
  void move(int row, int column) override {
    write("\x1b[" + std::to_string(row) + ';' + std::to_string(column) + 'H');
  }
  void show(const std::string& text) override { write(text); }
  void print(const std::string& text) override { write(text + '\n'); }
  void reverse(bool on) override { write(on ? "\x1b[7m" : "\x1b[0m"); }
  std::string read_answer() override { return read_line(in_); }

 private:
  void write(const std::string& text) { write_out(out_, text); }

  std::ostream& out_;
  std::istream& in_;
};

class PlainConsole : public Console {
 public:
  PlainConsole(std::ostream& out, std::istream& in) : out_(out), in_(in) {}

  void clear() override {}
  void move(int row, int column) override {
    if (row != row_ || column < column_) {
      if (column_ > 1) new_line();
      row_ = row;
    }
    if (column_ < column) {
      write(std::string(static_cast<size_t>(column - column_), ' '));
      column_ = column;
    }
  }
  void show(const std::string& text) override {
    write(text);
    column_ += static_cast<int>(text.size());
  }
  void print(const std::string& text) override {
    show(text);
    new_line();
  }
  void reverse(bool) override {}
  std::string read_answer() override {
    std::string answer = read_line(in_);
    // The answer is not echoed; the next text starts a new row of its own.
    new_line();
    return answer;
  }

 private:
  void new_line() {
    write("\n");
    row_++;
    column_ = 1;
  }
  void write(const std::string& text) { write_out(out_, text); }

  std::ostream& out_;
  std::istream& in_;
  int row_ = 1;
  int column_ = 1;
};

}  // namespace

std::unique_ptr<Console> make_console(std::ostream& out, std::istream& in,
                                      bool terminal) {
  if (terminal) return std::make_unique<AnsiConsole>(out, in);
  return std::make_unique<PlainConsole>(out, in);
}

}  // namespace tolk
