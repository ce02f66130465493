// A border line in the spreadsheet application's own terms (line-style and weight codes, as the
// adapter puts them), and its spelling in the workbook format's styles part.
#pragma once

#include <string>
#include <string_view>

namespace sheetlink::book {

// Line-style codes.
constexpr int kLineNone = -4142;
constexpr int kLineContinuous = 1;
constexpr int kLineDash = -4115;
constexpr int kLineDashDot = 4;
constexpr int kLineDashDotDot = 5;
constexpr int kLineDot = -4118;
constexpr int kLineDouble = -4119;
constexpr int kLineSlantDashDot = 13;

// Weight codes: 1 hairline, 2 thin, 3 medium (also accepted as -4138), 4 thick.
constexpr int kWeightHairline = 1;
constexpr int kWeightThin = 2;
constexpr int kWeightMedium = 3;
constexpr int kWeightMediumCode = -4138;
constexpr int kWeightThick = 4;

struct BorderLine {
    int lineStyle = kLineNone;
    int weight = kWeightThin;
    bool operator==(const BorderLine&) const = default;
};

// The format's style name ("thin", "mediumDashed"); empty for no line. nullopt-like empty text
// also for a line style or weight the engine does not know.
std::string FormatStyleName(const BorderLine& line);
// True when the codes name a line the engine can store.
bool IsKnownLine(const BorderLine& line);
// The line a style name stands for; no line for an empty or unknown name.
BorderLine LineOfStyleName(std::string_view name);

}  // namespace sheetlink::book
