// The rules of the equipment guideline command that need no drawing: the keyword position, the
// plan distance, the reference segment of a polyline nearest to the pick, the side of the
// construction lines and the prompt each state asks with.
#pragma once

#include "host/geom/point_vector.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo::addin::autoroute {

// The answer's keyword list.
inline constexpr wchar_t kGuidelineKeywords[] = L" I P U N E";
enum GuidelineKeyword { kDistanceInput = 0, kPositionInput, kUndoLine, kNextReference, kEnd };

// The position, from 0, of the word of list (blank-separated, beginning with a blank) in which
// answer occurs; -1 when it occurs in none (or is empty).
int KeywordIndex(std::wstring_view list, std::wstring_view answer);

// The distance of two points in the XY plane.
double PlanDistance(const host::Point3d& a, const host::Point3d& b);

// Of the segments from each vertex to the next (no closing one), the one whose infinite line
// passes the pick in plan nearest, when that is under 100; a later segment only when strictly
// nearer. Its index.
std::optional<std::size_t> NearestReferenceSegment(const std::vector<host::Point3d>& vertices,
                                                   const host::Point3d& pick);

// 1 left of start -> end, -1 right, 0 on it (within 0.1 of the cross product).
int SideOfLine(const host::Point3d& start, const host::Point3d& end, const host::Point3d& point);

// The prompt of the next construction line: its text (with D formatted in) and keywords.
struct GuidelinePrompt {
    std::wstring text;
    std::wstring keywords;
};
GuidelinePrompt ChooseGuidelinePrompt(bool positionMode, int pass, int drawnInPass,
                                      double distance);

}  // namespace tarvo::addin::autoroute
