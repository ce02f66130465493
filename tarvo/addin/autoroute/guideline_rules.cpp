// The guideline command's rules.
#include "tarvo/addin/autoroute/guideline_rules.h"

#include "host/base/format.h"

#include <cmath>

namespace tarvo::addin::autoroute {
namespace {

// Supplies the guideline command's decisions as functions of their arguments alone: which keyword
// was answered, which polyline segment is the reference, which side of it a point lies on and what
// to ask next. The geometry works in plan and ignores z. The prompt comes from a table keyed by
// input mode, pass, whether a line has been drawn in this pass and whether a distance can be
// offered as default.
constexpr double kReferenceReach = 100.0;
constexpr double kSideTolerance = 0.1;
constexpr double kNoDistance = 0.5;

// The first four fields are the key that ChooseGuidelinePrompt matches. Only rows with
// withDistance may hold a format specifier, since the other texts are copied as they stand.
struct GuidelinePromptRow {
    bool position;
    int pass;
    bool drawn;
    bool withDistance;  // distance mode only: |D| above 0.5, D shown as the default
    const wchar_t* text;
    const wchar_t* keywords;
};

// One row per state, as the user reads them.
constexpr GuidelinePromptRow kGuidelinePrompts[] = {
    {true, 1, true, false, L"\n次の作図線位置を指定 または [終了(E)/距離入力(I)/Undo(U)]: ", L"I U E"},
    {true, 0, true, false, L"\n次の作図線位置を指定 または [終了(E)/次の基準線(N)/距離入力(I)/Undo(U)]: ",
     L"I U N E"},
    {true, 1, false, false, L"\n次の作図線位置を指定 または [終了(E)/距離入力(I)]: ", L"I E"},
    {true, 0, false, false, L"\n次の作図線位置を指定 または [終了(E)/次の基準線(N)/距離入力(I)]: ",
     L"I N E"},
    {false, 1, true, true, L"\n次の作図線までの距離 <%.1f> を入力 または [終了(E)/位置指示(P)/Undo(U)]: ",
     L"P U E"},
    {false, 0, true, true,
     L"\n次の作図線までの距離 <%.1f> を入力 または [終了(E)/次の基準線(N)/位置指示(P)/Undo(U)]: ",
     L"P U N E"},
    {false, 1, true, false, L"\n次の作図線までの距離を入力 または [終了(E)/位置指示(P)/Undo(U)]: ",
     L"P U E"},
    {false, 0, true, false,
     L"\n次の作図線までの距離を入力 または [終了(E)/次の基準線(N)/位置指示(P)/Undo(U)]: ", L"P U N E"},
    {false, 1, false, true, L"\n次の作図線までの距離 <%.1f> を入力 または [終了(E)/位置指示(P)]: ",
     L"P E"},
    {false, 0, false, true,
     L"\n次の作図線までの距離 <%.1f> を入力 または [終了(E)/次の基準線(N)/位置指示(P)]: ", L"P N E"},
    {false, 1, false, false, L"\n次の作図線までの距離を入力 または [終了(E)/位置指示(P)]: ", L"P E"},
    {false, 0, false, false, L"\n次の作図線までの距離を入力 または [終了(E)/次の基準線(N)/位置指示(P)]: ",
     L"P N E"},
};

double PlanDistanceToLine(const host::Point3d& a, const host::Point3d& b, const host::Point3d& p)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    // Coincident vertices define no line, so the distance to the point itself stands in and the
    // division by zero is avoided.
    if (length == 0.0)
        return PlanDistance(a, p);
    // The cross product over the length is the height above the infinite line: for a line from
    // (0,0) to (10,0), both (3,4) and (50,4) give 40 / 10 = 4 and 500 / 10 - 460 / 10 = 4
    // respectively.
    return std::abs(dx * (p.y - a.y) - dy * (p.x - a.x)) / length;
}

}  // namespace

int KeywordIndex(std::wstring_view list, std::wstring_view answer)
{
    // Searching for an empty string succeeds at position 0, which would read as the first keyword.
    if (answer.empty())
        return -1;
    const auto at = list.find(answer);
    if (at == std::wstring_view::npos)
        return -1;
    // The blanks up to the match number the word: in " I P U N E", "U" is found at 5 after three
    // blanks, giving 2, kUndoLine. The enum must therefore keep the order of the list.
    int blanks = 0;
    for (std::size_t i = 0; i <= at && i < list.size(); ++i)
        blanks += list[i] == L' ' ? 1 : 0;
    return blanks - 1;
}

double PlanDistance(const host::Point3d& a, const host::Point3d& b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

std::optional<std::size_t> NearestReferenceSegment(const std::vector<host::Point3d>& vertices,
                                                   const host::Point3d& pick)
{
    std::optional<std::size_t> nearest;
    double best = kReferenceReach;
    // Writing the bound as i + 1 keeps an empty list from wrapping the unsigned size; fewer than
    // two vertices give no segment.
    for (std::size_t i = 0; i + 1 < vertices.size(); ++i) {
        const double distance = PlanDistanceToLine(vertices[i], vertices[i + 1], pick);
        if (distance < best) {
            best = distance;
            nearest = i;
        }
    }
    return nearest;
}

int SideOfLine(const host::Point3d& start, const host::Point3d& end, const host::Point3d& point)
{
    const double cross =
        (end.x - start.x) * (point.y - start.y) - (end.y - start.y) * (point.x - start.x);
    if (std::abs(cross) <= kSideTolerance)
        return 0;
    return cross > 0.0 ? 1 : -1;
}

GuidelinePrompt ChooseGuidelinePrompt(bool positionMode, int pass, int drawnInPass,
                                      double distance)
{
    const bool drawn = drawnInPass > 0;
    // The sign does not matter here, so -300 is offered as a default too, shown as -300.0.
    const bool withDistance = !positionMode && std::abs(distance) > kNoDistance;
    // The rows cover each combination that can arise, as withDistance is never set in position
    // mode. Pass 0 alone offers the next reference line; other passes share the rows marked 1.
    for (const GuidelinePromptRow& row : kGuidelinePrompts)
        if (row.position == positionMode && row.pass == (pass == 0 ? 0 : 1) &&
            row.drawn == drawn && row.withDistance == withDistance)
            return {withDistance ? host::Format(row.text, distance) : std::wstring(row.text),
                    row.keywords};
    return {};
}

}  // namespace tarvo::addin::autoroute
