// One table per index family, so that no member reads past its table.
#include "sheetlink/border_codes.h"

#include <array>

namespace sheetlink {

namespace {

constexpr std::array<int, 3> kHorizontal{-4131, -4108, -4152};  // left, center, right
constexpr std::array<int, 3> kVertical{-4160, -4108, -4107};    // top, center, bottom
// The position is the edge index callers pass, so the order must not change: index 1 (right) gives
// 10, index 6 (inside horizontal) gives 12.
constexpr std::array<int, 8> kEdges{7, 10, 8, 9, 5, 6, 12, 11};
// Ordered by the callers' style index. The continuous line has to stay first, because
// BorderLineFor tests for index 0.
constexpr std::array<int, 8> kLineStyles{
    book::kLineContinuous, book::kLineDash, book::kLineDashDot,  book::kLineDashDotDot,
    book::kLineDot,        book::kLineDouble, book::kLineNone,   book::kLineSlantDashDot};

template <std::size_t N>
std::optional<int> Lookup(const std::array<int, N>& table, int index)
{
    // Checked while still signed: -1 cast to size_t would become a huge index. For a table of
    // three, 2 is the last index accepted.
    if (index < 0 || index >= static_cast<int>(N))
        return std::nullopt;
    return table[static_cast<std::size_t>(index)];
}

}  // namespace

std::optional<int> HorizontalAlignmentCode(int index)
{
    return Lookup(kHorizontal, index);
}

std::optional<int> VerticalAlignmentCode(int index)
{
    return Lookup(kVertical, index);
}

std::optional<int> EdgeCode(int index)
{
    return Lookup(kEdges, index);
}

std::optional<book::BorderLine> BorderLineFor(int styleIndex, int weightKind)
{
    const auto lineStyle = Lookup(kLineStyles, styleIndex);
    if (!lineStyle)
        return std::nullopt;
    // An unknown weight kind is not refused as an unknown style is: style 5 with kind 9 gives
    // weight 2, and style 8 gives nullopt with any kind.
    int weight = 2;
    if (weightKind == 1)
        weight = 3;
    else if (weightKind == 2)
        weight = styleIndex == 0 ? 4 : 3;
    return book::BorderLine{*lineStyle, weight};
}

}  // namespace sheetlink
