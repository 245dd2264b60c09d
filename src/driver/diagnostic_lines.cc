#include "driver/diagnostic_lines.h"

#include <algorithm>

#include "core/context.h"
#include "library/text_helpers.h"

namespace tolk {

std::string diagnostic_text(const std::string& file, long line, long position,
                            const std::string& message, Severity severity) {
  const char* kind = severity == Severity::kWarning ? ": warning: " : ": error: ";
  return file + ":" + std::to_string(line) + ":" + std::to_string(position) +
         kind + message;
}

void DiagnosticList::install(Context& ctx) {
  ctx.diagnostic_sink = [this](const Context& c, long column,
                               const std::string& message, Severity severity) {
    add(c, column, message, severity);
  };
}

void DiagnosticList::add(const Context& ctx, long column,
                         const std::string& message, Severity severity) {
  lines_.push_back({ctx.statement_source_line, ctx.statement_new_line,
                    ctx.COLS[column], trim_trailing(message), severity});
}

std::string DiagnosticList::text(const std::string& file, bool rewritten) const {
  std::string text;
  // A diagnostic of the whole source (no [Basic] section, the map's
  // findings), reported before its first statement, names line 1.
  for (const DiagnosticLine& d : lines_)
    text += diagnostic_text(file, std::max(1L, rewritten ? d.new_source_line : d.source_line),
                            d.position, d.message, d.severity) +
            "\n";
  return text;
}

}  // namespace tolk
