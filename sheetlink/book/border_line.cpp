// One table between the application's line codes and the format's border style names.
#include "sheetlink/book/border_line.h"

#include <array>

namespace sheetlink::book {

namespace {

struct StyleRow {
    const char* name;
    int lineStyle;
    int weight;
};

// The first row of a name is the one read back; weights not listed for a style map to its
// nearest row (see FormatStyleName).
constexpr std::array<StyleRow, 13> kStyleRows{{
    {"hair", kLineContinuous, kWeightHairline},
    {"thin", kLineContinuous, kWeightThin},
    {"medium", kLineContinuous, kWeightMedium},
    {"thick", kLineContinuous, kWeightThick},
    {"dashed", kLineDash, kWeightThin},
    {"mediumDashed", kLineDash, kWeightMedium},
    {"dashDot", kLineDashDot, kWeightThin},
    {"mediumDashDot", kLineDashDot, kWeightMedium},
    {"dashDotDot", kLineDashDotDot, kWeightThin},
    {"mediumDashDotDot", kLineDashDotDot, kWeightMedium},
    {"dotted", kLineDot, kWeightThin},
    {"double", kLineDouble, kWeightThin},
    {"slantDashDot", kLineSlantDashDot, kWeightMedium},
}};

int NormalWeight(int weight)
{
    return weight == kWeightMediumCode ? kWeightMedium : weight;
}

bool IsKnownWeight(int weight)
{
    weight = NormalWeight(weight);
    return weight >= kWeightHairline && weight <= kWeightThick;
}

}  // namespace

bool IsKnownLine(const BorderLine& line)
{
    if (line.lineStyle == kLineNone)
        return true;
    if (!IsKnownWeight(line.weight))
        return false;
    for (const auto& row : kStyleRows)
        if (row.lineStyle == line.lineStyle)
            return true;
    return false;
}

std::string FormatStyleName(const BorderLine& line)
{
    if (line.lineStyle == kLineNone || !IsKnownLine(line))
        return {};
    const int weight = NormalWeight(line.weight);
    // The format has no thick dashes nor thin slanted ones: the nearest weight of the style wins,
    // heavier first.
    const StyleRow* best = nullptr;
    int bestDistance = 100;
    for (const auto& row : kStyleRows) {
        if (row.lineStyle != line.lineStyle)
            continue;
        const int distance = weight > row.weight ? weight - row.weight : row.weight - weight;
        if (distance < bestDistance || (distance == bestDistance && row.weight > best->weight)) {
            best = &row;
            bestDistance = distance;
        }
    }
    return best->name;
}

BorderLine LineOfStyleName(std::string_view name)
{
    for (const auto& row : kStyleRows)
        if (name == row.name)
            return {row.lineStyle, row.weight};
    return {};
}

}  // namespace sheetlink::book
