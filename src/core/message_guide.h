// The guide to the messages of library table 16: for each message that the
// compiler raises, its text in the shipped library, what is wrong, what
// usually causes it and how to mend it. `tolk explain N` prints one entry;
// the guide's list of messages (docs/language.md, "The messages") is made
// from this table (message_list_markdown), and a test keeps the two alike.
#pragma once

#include <string>

namespace tolk {

struct MessageGuide {
  long number;        // the row of table 16
  const char* text;   // the message as the shipped library words it
  const char* wrong;  // what is wrong
  const char* cause;  // what usually causes it
  const char* mend;   // how to mend it
};

// The entry of message `number`; nullptr when the compiler has none.
const MessageGuide* message_guide(long number);

// What `tolk explain N` prints for `entry`.
std::string explain_text(const MessageGuide& entry);

// The guide's list of messages as a Markdown table (its header included).
std::string message_list_markdown();

}  // namespace tolk
