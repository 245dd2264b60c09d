// The stages of one compile in their order: the map import, the first
// pass, the second pass with the statement groups' states, the check that
// every group was filed, the final lines and the outputs (mission file,
// TUTORIAL.INI, listing). Each stage opens the record store TMP1.$ as it
// needs it and every file a stage leaves open is closed before the next
// begins. The run (compiler_run) and the tests of the stages call this one
// function.
#pragma once

#include <functional>

#include "statements/statement_groups.h"

namespace tolk {

struct Context;

// The stages in order; a plan runs them up to its `last`.
enum class Stage {
  kFirstPass,      // the map import (when asked for) and the first pass
  kSecondPass,     // the second pass: the new source TMP2.$
  kGroupsChecked,  // every trigger and team type group was filed
  kFinalLines,     // the waypoints and the base list's Count line
  kOutputs,        // the mission file, TUTORIAL.INI and the listing
};

struct StagePlan {
  Stage last = Stage::kOutputs;
  // The record store is made first (a run makes it before it asks for the
  // mission, and leaves this false).
  bool prepare_store = false;
  // The map import runs before the first pass (false: the map frame stays
  // as the caller set it).
  bool import_map = true;
  // The outputs: the mission file always; TUTORIAL.INI and the listing
  // unless this is false.
  bool texts_and_listing = true;
  // Told each stage's progress text as it begins (may be empty).
  std::function<void(const char*)> progress;
  // The states the second pass starts from: fresh ones for a run.
  StatementGroups groups;
};

// Runs the stages of `plan` on `ctx`, whose files are named; gives the
// statement groups as the second pass left them.
StatementGroups run_stages(Context& ctx, const StagePlan& plan);

}  // namespace tolk
