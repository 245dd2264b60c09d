/*
 * Names the run's work files, and writes and closes the outputs that the stages share through the
 * context.
 */
#include "core/context.h"

namespace tolk {

Context::Context(Console& console_, Files& files_)
    : console(console_), files(files_) {}

std::string work_file(const Context& ctx, const char* name) {
  return ctx.run.work_folder + name;
}

std::string beside(const std::string& path) { return path + ".$"; }

void write_new_source_line(Context& ctx, const std::string& line) {
  ctx.reader.new_source->write_line(line);
  ctx.reader.new_source_lines++;
}

void close_all_files(Context& ctx) {
  // Both leave the context before either closes, so if a close throws, the context holds neither
  // and a repeated call does nothing.
  std::unique_ptr<RecordFile> records = std::move(ctx.store.records);
  std::unique_ptr<TextWriter> new_source = std::move(ctx.reader.new_source);
  if (records) records->close();
  if (new_source) new_source->close();
}

}  // namespace tolk
