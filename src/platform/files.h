// The file operations of the run, behind one interface: the real file system
// (DiskFiles, platform/disk_files.h) and an in-memory one for tests that can
// be told to fail at any operation (MemoryFiles, platform/memory_files.h).
//
// Every failure is a FatalError with the failure number that fits it: 53 a
// file that does not exist, 62 reading past the end, 70 permission refused,
// 75 a folder where a file is wanted, 76 a folder that does not exist, 64 a
// bad file name, 61 a full disk, 57 an I/O error, 7 memory exhausted, 52 a
// file used after it was closed, 58 a file in the way of one created anew.
// A failure that the system reported carries its reason and the file's full
// path as the FatalError's detail line ("/home/u/m/TMP2.$: Permission
// denied").
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace tolk {

// A text file read line by line. A line ends at LF; a CR right before the LF
// (or at the very end of the file) is removed.
class TextReader {
 public:
  virtual ~TextReader() = default;
  // True while the file has lines left.
  virtual bool has_line() = 0;
  // The next line; reading past the end is failure 62.
  virtual std::string next_line() = 0;
  // The same into `line`, whose room is kept for the next one.
  virtual void read_line(std::string& line) { line = next_line(); }
  // Whether the first line of the file ended in CR LF (known once it has
  // been read).
  virtual bool first_line_crlf() const = 0;
};

// A text file written line by line, each line ended by LF or by CR LF. A
// line that itself ends in CR is always ended by CR LF, so that it reads
// back as it was written.
class TextWriter {
 public:
  virtual ~TextWriter() = default;
  // (A view, so that a line can be written from where it stands, without a
  // string of its own.)
  virtual void write_line(std::string_view text) = 0;
  // Writes `lines` as they are: text already cut into lines, each ended by
  // its LF (or CR LF).
  virtual void write_lines(std::string_view lines) = 0;
  // Writes out what the writer holds and closes the file; a failure is
  // fatal. Writing after the close is failure 52.
  virtual void close() = 0;
};

// What stands at a name once every symbolic link is followed: nothing, a
// regular file, a folder, or anything else (a device, a FIFO, a socket),
// and which file it is. Two names are one file when their identities are.
struct FileIdentity {
  enum Kind { kMissing, kRegular, kFolder, kSpecial };
  Kind kind = kMissing;
  unsigned long long device = 0, inode = 0;

  bool exists() const { return kind != kMissing; }
  // (Devices and pipes are told apart by name alone: some systems give
  // them no number of their own.)
  bool same_file(const FileIdentity& other) const {
    return exists() && other.exists() && kind != kSpecial && other.kind != kSpecial &&
           device == other.device && inode == other.inode;
  }
};

// A folder held by one run alone (see Files::lock_folder) until the object
// goes.
class FolderLock {
 public:
  virtual ~FolderLock() = default;
};

class Files {
 public:
  virtual ~Files() = default;

  virtual std::unique_ptr<TextReader> open_read(const std::string& name) = 0;
  // The whole content of `name`, as its bytes stand (a file that cannot be
  // opened or read fails as open_read and a reader's line would).
  virtual std::string read_whole(const std::string& name) = 0;
  // Opens `name` for reading, or gives nullptr when it cannot be opened (the
  // guarded openings).
  virtual std::unique_ptr<TextReader> try_open_read(const std::string& name) = 0;
  // Creates `name` (replacing an existing file).
  virtual std::unique_ptr<TextWriter> create(const std::string& name,
                                             bool crlf = false) = 0;
  // Creates `name` anew for this run alone: whatever a killed run left at
  // that name is removed first (a link itself, never what it points to),
  // and the file is then created exclusively, so that no link and no file
  // of another run is ever written through. Its close starts its writing
  // out to the disk without waiting for it (the file is one that will take
  // another's place: see put_on_disk).
  virtual std::unique_ptr<TextWriter> create_new(const std::string& name,
                                                 bool crlf = false) = 0;

  virtual bool exists(const std::string& name) = 0;
  // The files of the folder of `name` whose names equal its last part
  // regardless of the case of the letters A to Z, each as `name` with that
  // last part as the folder holds it (the exact name among them, when it
  // is there).
  virtual std::vector<std::string> find_ignoring_case(const std::string& name) = 0;
  // Deletes `name`; failures are fatal.
  virtual void remove(const std::string& name) = 0;
  // Deletes `name` when it exists; reports nothing.
  virtual void remove_quietly(const std::string& name) = 0;
  // Puts the complete file `from` in the place of `to` so that at every
  // moment either the old or the new `to` exists whole: `from` is put on the
  // disk first. `from` is gone afterwards; after a failure both are as they
  // were. A `to` that is a symbolic link is replaced where the link points,
  // and the replaced file keeps its permission bits.
  virtual void replace(const std::string& from, const std::string& to) = 0;
  // Puts the complete file `from`, which replace(from, to) then puts in the
  // place of `to`, on the disk ahead of it, with the permission bits that it
  // takes from `to` (a file system that cannot is passed over). A run puts
  // each of its new files there before it replaces any: the file's writing
  // out began when its writer was closed (a file made by create_new), so the
  // waits for the disk overlap, and a failure here leaves every file as it
  // was. The replace() then finds nothing left to wait for.
  virtual void put_on_disk(const std::string& from, const std::string& to) = 0;

  // Fails (failure 70 and the system's reason) when `name` exists and this
  // program may not write it; nothing when it may, or does not exist.
  virtual void check_writable(const std::string& name) = 0;
  // Why `name`, which a guarded opening could not open, cannot be read: the
  // system's reason and the full path; empty when it simply does not exist.
  virtual std::string unreadable_reason(const std::string& name) = 0;

  // What stands at `name`, links followed (kMissing when nothing does or it
  // cannot be looked at).
  virtual FileIdentity identify(const std::string& name) = 0;
  // Up to `limit` bytes from the start of the regular file `name` into
  // `text`, opened so that nothing is waited for; false (and `text` empty)
  // when there is no regular file to read there (nothing, a folder, a
  // device, a FIFO) or it cannot be opened. A read that fails is fatal.
  virtual bool read_head(const std::string& name, size_t limit, std::string& text) = 0;

  // Holds the folder `folder` ("" for the current folder) for this run
  // alone: while another run holds it, `waiting` is called once and the
  // call waits until that run ends. Where the system cannot lock the folder
  // the run goes on unguarded (a lock that holds nothing).
  virtual std::unique_ptr<FolderLock> lock_folder(
      const std::string& folder, const std::function<void()>& waiting) = 0;
};

}  // namespace tolk
