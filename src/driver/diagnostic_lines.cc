#include "driver/diagnostic_lines.h"

#include "core/context.h"
#include "library/text_helpers.h"

namespace tolk {

std::string diagnostic_text(const std::string& file, long line, long position,
                            const std::string& message, Severity severity) {
  const char* kind = severity == Severity::kWarning ? ": warning: " : ": error: ";
  return file + ":" + std::to_string(line) + ":" + std::to_string(position) +
         kind + message;
}

std::string diagnostics_text(const std::vector<Diagnostic>& diagnostics,
                             const std::string& file, bool rewritten) {
  std::string text;
  for (const Diagnostic& d : diagnostics)
    text += diagnostic_text(file, rewritten ? d.new_line : d.source_line, d.position,
                            trim_trailing(d.text), d.severity) +
            "\n";
  return text;
}

}  // namespace tolk
