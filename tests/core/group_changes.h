// For the tests that carry state from one place to another: calls that change each attribute group,
// and a record of all that can be queried.
#pragma once

#include "tests/support/scene.h"

struct GroupChange {
  GLbitfield bit;
  void (*change)();  // only commands that a list can hold, with arguments that it keeps exactly
};

// One row for each of the twenty groups.
extern const std::vector<GroupChange> kGroupChanges;

// By query. Leaves out the depth of the attribute stack.
using StateSnapshot = std::map<std::string, std::vector<GLfloat>>;
StateSnapshot snapshot_of_state();

// The queries on which the two differ.
std::vector<std::string> differences(const StateSnapshot& a, const StateSnapshot& b);
