// The file operations of the run. Every path is taken relative to one base
// folder (the current folder of the program; a temporary folder in tests)
// unless it is absolute. Every failure is a FatalError with the failure
// number that fits it: 53 a file that does not exist, 62 reading past the
// end, 70 permission refused, 75 a folder where a file is wanted, 76 a folder
// that does not exist, 64 a bad file name, 61 a full disk, 57 an I/O error,
// 7 memory exhausted.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace tolk {

// A text file read line by line. A line ends at LF; a CR right before the LF
// (or at the very end of the file) is removed.
class TextReader {
 public:
  ~TextReader();
  TextReader(const TextReader&) = delete;
  TextReader& operator=(const TextReader&) = delete;

  // True while the file has lines left.
  bool has_line();
  // The next line; reading past the end is failure 62.
  std::string next_line();
  // Whether the first line of the file ended in CR LF (known once it has
  // been read).
  bool first_line_crlf() const { return first_crlf_; }

 private:
  friend class Files;
  explicit TextReader(std::FILE* file) : file_(file) {}
  std::FILE* file_;
  bool peeked_ = false;
  bool at_end_ = false;
  bool first_read_ = false;
  bool first_crlf_ = false;
};

// A text file written line by line, each line ended by LF or by CR LF.
class TextWriter {
 public:
  ~TextWriter();
  TextWriter(const TextWriter&) = delete;
  TextWriter& operator=(const TextWriter&) = delete;

  void write_line(const std::string& text);
  // Flushes the file to the disk and closes it; a failure is fatal.
  void close();

 private:
  friend class Files;
  TextWriter(std::FILE* file, bool crlf) : file_(file), crlf_(crlf) {}
  std::FILE* file_;
  bool crlf_;
};

// A random-access file of fixed-length records numbered from 1.
class RecordFile {
 public:
  static constexpr size_t kRecordLength = 128;
  ~RecordFile();
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  // Record `number` (from 1), kRecordLength bytes; a record beyond the end of
  // the file reads as zero bytes.
  std::string read(long number);
  // Writes `data` (at most kRecordLength bytes, zero-filled) as record
  // `number`.
  void write(long number, const std::string& data);
  // Flushes and closes the file; a failure is fatal.
  void close();

 private:
  friend class Files;
  explicit RecordFile(std::FILE* file) : file_(file) {}
  std::FILE* file_;
};

class Files {
 public:
  explicit Files(std::string base = ".") : base_(std::move(base)) {}

  // The path that `name` stands for.
  std::string resolve(const std::string& name) const;

  std::unique_ptr<TextReader> open_read(const std::string& name) const;
  // Opens `name` for reading, or gives nullptr when it cannot be opened (the
  // guarded openings).
  std::unique_ptr<TextReader> try_open_read(const std::string& name) const;
  // Creates `name` (replacing an existing file).
  std::unique_ptr<TextWriter> create(const std::string& name,
                                     bool crlf = false) const;
  // Opens `name` for random access, creating it when it does not exist; an
  // existing file is not shortened.
  std::unique_ptr<RecordFile> open_records(const std::string& name) const;

  bool exists(const std::string& name) const;
  // Deletes `name`; failures are fatal.
  void remove(const std::string& name) const;
  // Deletes `name` when it exists; reports nothing.
  void remove_quietly(const std::string& name) const;
  // Puts the complete file `from` in the place of `to` so that at every
  // moment either the old or the new `to` exists whole: a rename where both
  // lie on one file system, else a copy beside `to` that is then renamed.
  // `from` is gone afterwards.
  void replace(const std::string& from, const std::string& to) const;

 private:
  std::string base_;
};

// The failure number that an errno value of a failed file operation stands
// for.
int failure_for_errno(int error);

}  // namespace tolk
