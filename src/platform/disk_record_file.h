// The record file on disk, held in memory while it is open: records are
// written in memory, a block at a time (kRecordBlock records), and go back
// to the file at the close, a run of neighbouring records in one write;
// records are read from the file a block at a time when first needed (a
// block that was only written to is never read). No record costs a system
// call of its own.
#pragma once

#include <memory>
#include <string>

#include "platform/files.h"

namespace tolk {

// The records of one block: 512 of 128 bytes, 64 KiB.
constexpr long kRecordBlock = 512;

// A record file over the open descriptor `fd` (read and write) of the file
// `path`, which it closes; its failures name `path`. Dropped without its close (a run that failed), it writes nothing.
std::unique_ptr<RecordFile> make_disk_record_file(int fd, const std::string& path);

}  // namespace tolk
