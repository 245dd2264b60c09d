// The framing of the language server's messages: each message is a header
// ("Content-Length: N", other header lines ignored, an empty line) and N
// bytes of JSON. The reader never trusts the header: a length that is no
// number or above the limit is refused, and the reader then looks for the
// next header, so that one bad message never stops the server.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

namespace tolk {

// The longest message body the server reads (a source of the largest size
// the record store holds is far below it).
constexpr size_t kLongestMessage = 64 * 1024 * 1024;

enum class MessageRead {
  kMessage,    // `body` holds the message
  kEnd,        // the input ended
  kBadHeader,  // a header without a valid Content-Length
  kTooLong,    // a Content-Length above the limit: the body was skipped
};

// Reads the messages of one input in turn.
class MessageReader {
 public:
  explicit MessageReader(std::istream& in, size_t limit = kLongestMessage)
      : in_(in), limit_(limit) {}
  // Reads the next message into `body`. After kBadHeader and kTooLong the
  // input is skipped up to the next "Content-Length:" when the next message
  // is read (so that the refusal can be answered before).
  MessageRead read(std::string& body);
  // Whether more input waits to be read now (some of it read already, the
  // buffer of the input holding some, or the system telling that the file
  // behind it does); false when it cannot tell.
  bool waiting() const;

 private:
  bool header_line(std::string& line);
  void skip_to_next_header();
  std::istream& in_;
  size_t limit_;
  std::string carried_;  // the start of the next header line, read already
  bool skip_ = false;    // the input up to the next header is to be skipped
};

// Writes `body` with its header and flushes.
void write_message(std::ostream& out, const std::string& body);

}  // namespace tolk
