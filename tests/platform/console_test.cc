#include "platform/console.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tolk {
namespace {

TEST(Console, PlainTranscriptReadsTopToBottom) {
  std::ostringstream out;
  std::istringstream in("  answer  \n");
  std::unique_ptr<Console> con = make_console(out, in, false);
  con->clear();
  con->print("row 1");
  con->move(6, 1);
  con->show("ab");
  con->move(6, 5);  // later on the same row: padded
  con->reverse(true);
  con->show("cd");
  con->reverse(false);
  con->move(6, 1);  // back on the row: a new line
  con->show("x");
  con->move(7, 3);
  EXPECT_EQ(con->read_answer(), "answer");
  con->move(8, 2);  // the cursor stands on a new row after an answer
  con->show("y");
  EXPECT_EQ(con->read_answer(), "");  // end of input
  con->print("z");
  EXPECT_EQ(out.str(), "row 1\nab  cd\nx\n  \n y\nz\n");
}

TEST(Console, AnsiSequencesOnATerminal) {
  std::ostringstream out;
  std::istringstream in("a\r\n");
  std::unique_ptr<Console> con = make_console(out, in, true);
  con->clear();
  con->move(6, 50);
  con->reverse(true);
  con->show("v");
  con->reverse(false);
  EXPECT_EQ(con->read_answer(), "a");
  EXPECT_EQ(out.str(), "\x1b[2J\x1b[H\x1b[6;50H\x1b[7mv\x1b[0m");
}

}  // namespace
}  // namespace tolk
