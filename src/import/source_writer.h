// The source of an import: its comment lines, the mission's sections that
// the compiler does not build, and the compiler's section with the units'
// statements (through the column writer) or, for a unit left out, its
// warnings and the mission's lines as comments. Every warning written is
// kept for standard error.
#pragma once

#include <string>
#include <vector>

#include "import/import_plan.h"

namespace tolk {

struct Context;
struct Mission;

class SourceBuilder {
 public:
  SourceBuilder(Context& ctx, const std::string& mission) : ctx_(ctx), mission_(mission) {}

  // A warning, as a comment line and for standard error.
  void warn(const Warning& warning);
  // A comment line holding `text`.
  void comment(const std::string& text);
  // The statements of a unit kept, the comments of one left out.
  void unit(const ImportUnit& unit);
  // A statement line. Column 1 repeats the line before when left blank:
  // the owner is written where it changes, and on every trigger and team
  // type header.
  void statement(Statement s);

  std::vector<std::string> lines;
  std::vector<Warning> warnings;

 private:
  Context& ctx_;
  const std::string& mission_;
  std::string owner_;
};

// The sections of the mission that the compiler does not build, as they
// stand; a section it builds that stands twice, a section named like the
// compiler's own, a digest and a section of the library in another letter
// case (which the game never reads) become comments.
void write_passed_sections(const Context& ctx, const Mission& mission, SourceBuilder& source);

// The compiler's section: the warnings of the plan, the waypoints, then the
// units of `plan` slot by slot, each trigger group before the slot that
// carries it and a header alone before a slot after a trigger group that
// carries none.
void write_statements(const Context& ctx, const ImportPlan& plan, SourceBuilder& source);

}  // namespace tolk
