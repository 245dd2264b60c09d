// The text console of the run: a screen of rows and columns counted from 1,
// normal and reverse video, and answers read one line at a time.
//
// On a terminal the console writes ANSI sequences. Anywhere else (a pipe, a
// file, a test) it writes a plain transcript that reads top to bottom in the
// order things were shown: a move to a later column of the cursor's row pads
// the line with blanks, every other move starts a new line padded up to the
// column, and clearing the screen writes nothing.
//
// Output is written out at once. A console that cannot be written is
// failure 57 with a line giving the system's reason.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>

namespace tolk {

class Console {
 public:
  virtual ~Console() = default;

  virtual void clear() = 0;
  // Moves the cursor to `row`, `column` (both from 1).
  virtual void move(int row, int column) = 0;
  // Writes `text` at the cursor without a line end.
  virtual void show(const std::string& text) = 0;
  // Writes `text` followed by a line end.
  virtual void print(const std::string& text) = 0;
  // Switches reverse video (black on white) on or off (white on black).
  virtual void reverse(bool on) = 0;
  // Reads one answer line with the blanks around it dropped. The end of input
  // is an empty answer. Afterwards the cursor stands at column 1 of a new row.
  virtual std::string read_answer() = 0;
};

// The console for `out` and `in`: ANSI when `terminal` is true, else the plain
// transcript.
std::unique_ptr<Console> make_console(std::ostream& out, std::istream& in,
                                      bool terminal);

}  // namespace tolk
