// Grids of construction lines over a rectangle.
#include "AddIn/GuideLine/lines/rectangle_division.h"

#include "AddIn/GuideLine/area/draw_order.h"
#include "AddIn/GuideLine/area/guide_output.h"
#include "kxcomn/data/esg_geometry.h"

#include "host/editor/prompts.h"
#include "host/ui/dialogs.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <numbers>

namespace guideline {

namespace {

// Smallest width and smallest base-side length, in drawing units, from which the opposite side is
// computed.
constexpr double kMinimumSize = 1.0;

host::Point3d Along(const host::Point3d& from, const host::Point3d& to, double t)
{
    return host::Point3d(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, 0);
}

// The offsets of one family as fractions of the full width.
std::vector<double> Offsets(int kind, int count)
{
    // For a count of 2 the equal kind gives 0, 0.5 and 1, while the pattern kind gives 0, 0.25,
    // 0.75 and 1: the edges and the middle of each half, without the dividing line between them.
    std::vector<double> out;
    if (count < 2)
        return out;
    if (kind == kDividePattern) {
        out.push_back(0.0);
        for (int i = 1; i <= count; ++i)
            out.push_back((i - 0.5) / count);
        out.push_back(1.0);
        return out;
    }
    for (int i = 0; i <= count; ++i)
        out.push_back(static_cast<double>(i) / count);
    return out;
}

Segment Lengthened(Segment s, double e)
{
    const host::Vector3d along = s.end - s.start;
    const double length = along.Length();
    // The length test also prevents a division by zero for a line whose ends coincide; such a line
    // comes back unchanged, as does any line when e is 0.1 or less.
    if (e > 0.1 && length > 0.0) {
        // The step has length e along the line: (0,0)-(10,0) with e = 2 becomes (-2,0)-(12,0).
        const host::Vector3d step = along * (e / length);
        s.start -= step;
        s.end += step;
    }
    return s;
}

void ShowCountError()
{
    (void)host::ShowMessageBox({}, L"正しい値を再入力して下さい。", L"",
                               host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
}

}  // namespace

std::optional<DivisionCounts> ParseDivisionCounts(const std::wstring& text)
{
    DivisionCounts counts;
    const std::size_t comma = text.find(L',');
    // Without a comma, substr takes the whole text and the second count stays 0. "3,4" gives 3 and
    // 4, "3" gives 3 and 0, and ",4" gives 0 and 4.
    counts.across = static_cast<int>(std::wcstol(text.substr(0, comma).c_str(), nullptr, 10));
    if (comma != std::wstring::npos)
        counts.along = static_cast<int>(std::wcstol(text.c_str() + comma + 1, nullptr, 10));
    // Negative counts are raised to 0 first, so "3,-2" is accepted as 3 and 0 and draws a single
    // family.
    counts.across = std::max(counts.across, 0);
    counts.along = std::max(counts.along, 0);
    if (counts.across <= 0 && counts.along <= 0)
        return std::nullopt;
    return counts;
}

std::vector<Segment> DivisionGrid(int kind, const DivisionRect& r, const DivisionCounts& counts,
                                  double e)
{
    std::vector<Segment> out;
    // Takes the same fraction on the sides p1-q1 and p2-q2 and joins the two points. For p1 (0,0),
    // p2 (10,0), q1 (0,6), q2 (10,6), equal kind and counts 3 and 2, this gives lines at y = 0, 2,
    // 4 and 6, and the loop below gives x = 0, 5 and 10.
    for (double t : Offsets(kind, counts.across))
        out.push_back(Lengthened({Along(r.p1, r.q1, t), Along(r.p2, r.q2, t)}, e));
    for (double t : Offsets(kind, counts.along))
        out.push_back(Lengthened({Along(r.p1, r.p2, t), Along(r.q1, r.q2, t)}, e));
    return out;
}

SideLock& DivisionSideLock()
{
    // One lock for the whole process: an angle set in one run still holds in the next, for both
    // division kinds, until it is changed or switched off.
    static SideLock lock;
    return lock;
}

host::Point3d LockedSideEnd(const host::Point3d& p1, const host::Point3d& cursor,
                            const SideLock& lock)
{
    if (!lock.on)
        return cursor;
    const double rad = lock.angleDeg * std::numbers::pi / 180.0;
    // The length of 1000 only fixes the direction, as the projection uses the infinite line. With
    // p1 (0,0) and 90 degrees, a cursor at (30,40) gives (0,40); a cursor behind p1 gives a point
    // behind it.
    kxcomn::esg::Line line{{p1.x, p1.y},
                           {p1.x + 1000 * std::cos(rad), p1.y + 1000 * std::sin(rad)}};
    kxcomn::esg::Point at{cursor.x, cursor.y}, foot{};
    Esg_project_p2l(&at, &line, &foot);
    return host::Point3d(foot.x, foot.y, 0);
}

void RunRectangleDivision(const GuideSettings& settings, int kind)
{
    const auto first = host::PromptPoint({L"\n範囲指定1点目:"});
    if (first.status != host::Status::Normal)
        return;
    DivisionRect rect{first.value, first.value, first.value, first.value};
    // The base side, with the angle lock offered as "AL".
    while (true) {
        host::PromptOptions options{L"\n範囲指定2点目 または [角度ﾛｯｸ(AL)]"};
        options.keywords = L"AL";
        options.basePoint = rect.p1;
        const auto second = host::PromptPoint(options);
        if (second.status == host::Status::Keyword) {
            const auto angle = host::PromptReal({L"ﾛｯｸ角度:"});
            // A number switches the lock on and a cancel switches it off; any other answer leaves
            // it as it was. The second point is then asked for again in each case.
            if (angle.status == host::Status::Normal)
                DivisionSideLock() = {true, angle.value};
            else if (angle.status == host::Status::Cancel)
                DivisionSideLock() = {};
            continue;
        }
        if (second.status != host::Status::Normal)
            return;
        // The lock takes effect here, after the pick, so the corner can differ from the point
        // shown. The third point is measured from this corrected side.
        rect.p2 = LockedSideEnd(rect.p1, second.value, DivisionSideLock());
        break;
    }
    // The width: the perpendicular distance of the third point, on its side.
    host::PromptOptions options{L"\n範囲指定3点目"};
    options.basePoint = rect.p2;
    const auto third = host::PromptPoint(options);
    if (third.status != host::Status::Normal)
        return;
    kxcomn::esg::Line side{{rect.p1.x, rect.p1.y}, {rect.p2.x, rect.p2.y}};
    kxcomn::esg::Point at{third.value.x, third.value.y}, foot{};
    Esg_project_p2l(&at, &side, &foot);
    const double width = std::hypot(foot.x - at.x, foot.y - at.y);
    if (Esg_check_onPnt(&side, &at, 0.5) != 1 && width >= kMinimumSize &&
        rect.p1.DistanceTo(rect.p2) >= kMinimumSize) {
        kxcomn::esg::Line offset{};
        if (Esg_parallel_line(&side, &at, width, &offset) == 0) {
            // DivisionGrid joins p1 with q1 and p2 with q2, so the ends of the offset side must
            // keep the order of the base side; swapped, the lines would cross.
            rect.q1 = host::Point3d(offset.start.x, offset.start.y, 0);
            rect.q2 = host::Point3d(offset.end.x, offset.end.y, 0);
        }
    }
    DivisionCounts counts;
    while (true) {
        const auto answer = host::PromptString({L"\n２→３点目方向分割数,１→２点目方向分割数："});
        // Leaving the count prompt ends the tool with nothing drawn, since lines are placed only
        // after valid counts.
        if (answer.status != host::Status::Normal)
            return;
        if (const auto parsed = ParseDivisionCounts(answer.value)) {
            counts = *parsed;
            break;
        }
        ShowCountError();
    }
    host::ObjectIdList ids;
    for (const Segment& segment : DivisionGrid(kind, rect, counts, OutsideDistance(settings)))
        (void)PlaceGuideLine(settings, segment, ids);
    MoveToBottom(ids);
}

}  // namespace guideline
