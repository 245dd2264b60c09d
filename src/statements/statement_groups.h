// The states of the three statement groups of one second pass: each group's
// statements read and write their own state alone (the check of
// tools/check_includes.sh keeps it so); the statements after a trigger
// header receive its current trigger as a value.
#pragma once

#include "statements/placed_object.h"
#include "statements/team_type.h"
#include "statements/trigger_line.h"

namespace tolk {

struct StatementGroups {
  TriggerGroup trigger;  // header, event and action clauses
  TeamGroup team;        // team type header, members, steps
  ObjectGroup objects;   // placed objects and the base list
};

}  // namespace tolk
