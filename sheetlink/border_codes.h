// The adapter's index tables: alignment, border edge and line-style indexes as callers pass
// them, and the application codes they select.
#pragma once

#include "sheetlink/book/border_line.h"

#include <optional>

namespace sheetlink {

// Alignment codes of index 0 to 2; nullopt outside.
std::optional<int> HorizontalAlignmentCode(int index);
std::optional<int> VerticalAlignmentCode(int index);
// Edge code of edge index 0 to 7 (left 7, right 10, top 8, bottom 9, diagonals 5 and 6, inside
// horizontal 12, inside vertical 11); nullopt outside.
std::optional<int> EdgeCode(int index);
// The line put for a line-style index 0 to 7 and a weight kind: kind 1 weight 3; kind 2 weight 4
// with style index 0 and 3 with any other; every other kind weight 2. nullopt for a style index
// outside the table.
std::optional<book::BorderLine> BorderLineFor(int styleIndex, int weightKind);

}  // namespace sheetlink
