#include "lsp/message_stream.h"

#include <cctype>
#include <istream>
#include <ostream>

namespace tolk {

namespace {

const char kLengthField[] = "content-length:";
constexpr size_t kLengthFieldSize = sizeof(kLengthField) - 1;

bool starts_with_length_field(const std::string& line) {
  if (line.size() < kLengthFieldSize) return false;
  for (size_t k = 0; k < kLengthFieldSize; k++)
    if (std::tolower(static_cast<unsigned char>(line[k])) != kLengthField[k]) return false;
  return true;
}

// The value of a Content-Length line: its digits; false when it holds
// anything else or more digits than a length can have.
bool length_value(const std::string& line, size_t& length) {
  size_t k = kLengthFieldSize;
  while (k < line.size() && line[k] == ' ') k++;
  size_t end = line.size();
  while (end > k && line[end - 1] == ' ') end--;
  if (k == end || end - k > 18) return false;
  length = 0;
  for (; k < end; k++) {
    if (line[k] < '0' || line[k] > '9') return false;
    length = length * 10 + static_cast<size_t>(line[k] - '0');
  }
  return true;
}

}  // namespace

// One header line without its CR LF; false at the end of the input.
bool MessageReader::header_line(std::string& line) {
  std::string rest;
  if (!std::getline(in_, rest)) {
    if (carried_.empty()) return false;
    in_.clear();
  }
  line = carried_ + rest;
  carried_.clear();
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

// Skips the input up to the next "Content-Length:" (in any case), which
// is kept as the start of the next header line.
void MessageReader::skip_to_next_header() {
  size_t matched = 0;
  for (;;) {
    int c = in_.get();
    if (c == std::char_traits<char>::eof()) {
      carried_.clear();
      return;
    }
    if (std::tolower(c) == kLengthField[matched]) {
      carried_ += static_cast<char>(c);
      if (++matched == kLengthFieldSize) return;
    } else {
      carried_.clear();
      matched = std::tolower(c) == kLengthField[0] ? 1 : 0;
      if (matched) carried_ += static_cast<char>(c);
    }
  }
}

MessageRead MessageReader::read(std::string& body) {
  if (skip_) {
    skip_ = false;
    skip_to_next_header();
  }
  std::string line;
  bool have_length = false;
  bool bad = false;
  size_t length = 0;
  bool any_line = false;
  for (;;) {
    if (!header_line(line)) return any_line ? MessageRead::kBadHeader : MessageRead::kEnd;
    if (line.empty()) {
      if (!any_line) continue;  // blank lines between messages
      break;
    }
    any_line = true;
    if (starts_with_length_field(line)) {
      if (!length_value(line, length)) bad = true;
      have_length = true;
    } else if (line.find(':') == std::string::npos) {
      // No header line at all: the rest up to the next header is skipped.
      bad = true;
      break;
    }
  }
  // What follows a refused header is skipped when the next message is read,
  // so that the refusal is answered first.
  if (bad || !have_length) {
    skip_ = true;
    return MessageRead::kBadHeader;
  }
  if (length > limit_) {
    skip_ = true;
    return MessageRead::kTooLong;
  }
  body.assign(length, '\0');
  if (length > 0) in_.read(&body[0], static_cast<std::streamsize>(length));
  if (static_cast<size_t>(in_.gcount()) != length && length > 0) return MessageRead::kEnd;
  return MessageRead::kMessage;
}

bool MessageReader::waiting() const {
  if (!carried_.empty()) return true;
  std::streambuf* buffer = in_.rdbuf();
  return buffer != nullptr && buffer->in_avail() > 0;
}

void write_message(std::ostream& out, const std::string& body) {
  out << "Content-Length: " << body.size() << "\r\n\r\n" << body;
  out.flush();
}

}  // namespace tolk
