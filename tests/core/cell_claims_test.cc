// The trigger that holds a cell of the cell trigger areas: the first one
// filed there, for cells of the map and far beyond it.
#include "core/cell_claims.h"

#include <gtest/gtest.h>

#include <limits>

namespace tolk {
namespace {

TEST(CellClaims, TheFirstTriggerFiledAtACellHoldsIt) {
  CellClaims claims;
  // Near the top of a long (32 bits on Windows, 64 on Linux).
  const long kFarCell = std::numeric_limits<long>::max() - 5;
  static const struct {
    long cell;
    const char* trigger;
    const char* holder;
  } cases[] = {
      {0, "g000", "g000"},        {1, "g000", "g000"},
      {0, "g001", "g000"},        {0, "g000", "g000"},
      {16383, "g001", "g001"},    {16383, "g000", "g001"},
      {1, "g002", "g000"},        {2, "g002", "g002"},
      // Far beyond the map: kept all the same.
      {1L << 20, "g003", "g003"}, {1L << 20, "g000", "g003"},
      {kFarCell, "g004", "g004"}, {kFarCell, "", "g004"},
      {3, "", ""},                {3, "g005", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.cell) + " " + c.trigger);
    EXPECT_EQ(claims.claim(c.cell, c.trigger), c.holder);
  }
}

}  // namespace
}  // namespace tolk
