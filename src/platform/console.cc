#include "platform/console.h"

#include <istream>
#include <ostream>

namespace tolk {

namespace {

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

  void clear() override { out_ << "\x1b[2J\x1b[H" << std::flush; }
  void move(int row, int column) override {
    out_ << "\x1b[" << row << ';' << column << 'H';
  }
  void show(const std::string& text) override { out_ << text << std::flush; }
  void print(const std::string& text) override {
    out_ << text << '\n' << std::flush;
  }
  void reverse(bool on) override { out_ << (on ? "\x1b[7m" : "\x1b[0m"); }
  std::string read_answer() override {
    out_ << std::flush;
    return read_line(in_);
  }

 private:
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
    while (column_ < column) {
      out_ << ' ';
      column_++;
    }
  }
  void show(const std::string& text) override {
    out_ << text << std::flush;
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
    out_ << '\n' << std::flush;
    row_++;
    column_ = 1;
  }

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
