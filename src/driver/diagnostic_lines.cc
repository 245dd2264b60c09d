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
  ctx.diag.diagnostic_sink = [this](const Diagnostic& diagnostic) { add(diagnostic); };
}

void DiagnosticList::add(const Diagnostic& diagnostic) {
  lines_.push_back({diagnostic.source_line, diagnostic.new_line, diagnostic.position,
                    trim_trailing(diagnostic.text), diagnostic.severity});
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
