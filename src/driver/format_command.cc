#include "driver/format_command.h"

#include <algorithm>
#include <memory>
#include <ostream>

#include "core/context.h"
#include "driver/batch_run.h"
#include "driver/file_names.h"
#include "format/source_format.h"
#include "format/unified_diff.h"
#include "platform/failure.h"

namespace tolk {

namespace {

// Exit statuses of a source.
constexpr int kFormatWouldChange = 1;
constexpr int kFormatFailed = 2;

// The lines of the source `name` and whether its first line ends in CR LF.
std::vector<std::string> read_lines(Context& ctx, const std::string& name, bool& crlf) {
  std::unique_ptr<TextReader> file = ctx.files.open_read(name);
  std::vector<std::string> lines;
  while (file->has_line()) lines.push_back(file->next_line());
  crlf = file->first_line_crlf();
  return lines;
}

// Replaces the source `name` by `lines`: written beside it, closed (put on
// the disk by the replacement) and renamed over it. A failure leaves the
// source as it was and removes what was written beside it.
void replace_source(Context& ctx, const std::string& name, const FormatResult& result,
                    bool crlf) {
  ctx.files.check_writable(name);
  std::string unfinished = beside(name);
  bool created = false;
  try {
    std::unique_ptr<TextWriter> file = ctx.files.create_new(unfinished, crlf);
    created = true;
    for (const FormattedLine& line : result.lines) file->write_line(line.text);
    file->close();
    ctx.files.replace(unfinished, name);
  } catch (...) {
    if (created) ctx.files.remove_quietly(unfinished);
    throw;
  }
}

int format_one(Context& ctx, const std::string& path, const FormatSettings& settings,
               std::ostream& out, std::ostream& err) {
  std::string name = mission_file_names(path).source;
  bool crlf = false;
  std::vector<std::string> lines = read_lines(ctx, name, crlf);
  FormatOptions options;
  options.ruler = settings.ruler;
  FormatResult result = format_source(ctx, lines, options);
  // A warning names its place in the file as it stands afterwards: the
  // source's with --check or when nothing changes, else the formatted one.
  bool rewrites = result.changed && !settings.check;
  for (const FormatWarning& w : result.warnings)
    err << name << ":" << (rewrites ? w.formatted_line : w.line) << ":"
        << (rewrites ? w.formatted_column : w.column) << ": warning: " << w.message << "\n";
  if (!result.changed) return 0;
  if (settings.check) {
    out << unified_diff(name, lines, result.lines);
    return kFormatWouldChange;
  }
  replace_source(ctx, name, result, crlf);
  out << name << " formatted\n";
  return 0;
}

}  // namespace

int run_format(Context& ctx, const FormatSettings& settings, std::ostream& out,
               std::ostream& err) {
  int status = 0;
  for (const std::string& path : settings.sources) {
    try {
      status = std::max(status, format_one(ctx, path, settings, out, err));
    } catch (const FatalError& failure) {
      err << fatal_line(failure.path, failure) << "\n";
      status = kFormatFailed;
    }
    out << std::flush;
    err << std::flush;
  }
  return status;
}

}  // namespace tolk
