// Lines across the construction area through picked points.
#include "AddIn/GuideLine/lines/single_lines.h"

#include "AddIn/GuideLine/area/draw_order.h"
#include "AddIn/GuideLine/area/guide_output.h"
#include "kxcomn/data/esg_geometry.h"

#include "host/editor/command_line.h"
#include "host/editor/prompts.h"

namespace guideline {

namespace {

constexpr wchar_t kOutsideText[] = L"\n領域外です";

std::optional<host::Point3d> Crossing(const host::Point3d& p, const host::Point3d& q,
                                      const host::Point3d& a, const host::Point3d& b)
{
    kxcomn::esg::Line line{{p.x, p.y}, {q.x, q.y}}, side{{a.x, a.y}, {b.x, b.y}};
    kxcomn::esg::Point at{};
    // Any result other than 1 counts as no crossing point, for instance when the area's side has
    // no length.
    if (Esg_inter_l2l(&line, &side, &at) != 1)
        return std::nullopt;
    return host::Point3d(at.x, at.y, 0);
}

}  // namespace

std::vector<Segment> CrossSegments(int mode, const host::Point3d& point, const AreaRect& extended)
{
    std::vector<Segment> out;
    const host::Point3d p(point.x, point.y, 0);
    // The cross mode enters both this block and the vertical one, so it gives two segments, the
    // horizontal first.
    if (mode == kModeHorizontal || mode == kModeCross) {
        // q only gives the line its direction; how far the segment reaches is decided by the sides
        // of the area.
        const host::Point3d q(p.x + 1000, p.y, 0);
        // The corners run counter-clockwise from the lower left: 0-3 is the left side, 1-2 the
        // right, 0-1 the bottom and 3-2 the top. Another corner order would break the directions
        // promised for the results.
        auto left = Crossing(p, q, extended[0], extended[3]);
        auto right = Crossing(p, q, extended[1], extended[2]);
        if (!left || !right)
            return {};
        out.push_back({*left, *right});
    }
    if (mode == kModeVertical || mode == kModeCross) {
        const host::Point3d q(p.x, p.y + 1000, 0);
        auto bottom = Crossing(p, q, extended[0], extended[1]);
        auto top = Crossing(p, q, extended[3], extended[2]);
        // Returns nothing at all, even if the cross mode has already found its horizontal: callers
        // get the full set or none.
        if (!bottom || !top)
            return {};
        out.push_back({*bottom, *top});
    }
    return out;
}

std::optional<Segment> TwoPointSegment(const GuideSettings& settings, const host::Point3d& a,
                                       const host::Point3d& b, const AreaRect& extended)
{
    // For infinite lines the two points only have to differ, as they give position and direction;
    // the area is not used.
    if (settings.m_lineKind == 2) {
        if (a.IsEqualTo(b))
            return std::nullopt;
        return Segment{a, b};
    }
    return ClipLineToRect(a, b, extended);
}

void RunSingleLines(const GuideSettings& settings)
{
    while (true) {
        const auto answer = host::PromptPoint({L"\n作図位置を指示して下さい "});
        if (answer.status == host::Status::Error)
            continue;
        if (answer.status != host::Status::Normal)
            return;
        // Read again for each pick, so the check and the lines follow the area as it is at that
        // moment.
        const DrawingArea area = GetDrawingArea(settings);
        // The pick is tested against the plain area, while the lines below run to the sides of the
        // extended one.
        if (IsOutsideArea(settings, answer.value, area.plain)) {
            host::Print(kOutsideText);
            continue;
        }
        const std::vector<Segment> segments =
            CrossSegments(settings.m_mode, answer.value, area.extended);
        // Empty when the area has a side without length, or when the mode is none of the three
        // handled by CrossSegments; the loop ends instead of asking again.
        if (segments.empty())
            return;
        // A new list for each pick, so only the lines just placed are moved to the bottom.
        host::ObjectIdList ids;
        for (const Segment& segment : segments)
            (void)PlaceGuideLine(settings, segment, ids);
        MoveToBottom(ids);
    }
}

void RunTwoPointLine(const GuideSettings& settings)
{
    host::Point3d first;
    while (true) {
        const auto answer = host::PromptPoint({L"\n2点間指定1点目:"});
        if (answer.status != host::Status::Normal)
            return;
        // A point outside is refused at once and asked for again, so the second prompt starts from
        // an accepted point.
        if (!IsOutsideArea(settings, answer.value, GetDrawingArea(settings).plain)) {
            first = answer.value;
            break;
        }
        host::Print(kOutsideText);
    }
    while (true) {
        host::PromptOptions options{L"\n2点間指定2点目"};
        options.basePoint = first;
        const auto answer = host::PromptPoint(options);
        if (answer.status != host::Status::Normal)
            return;
        const DrawingArea area = GetDrawingArea(settings);
        // A refused second point repeats only this prompt; the first point is kept.
        if (IsOutsideArea(settings, answer.value, area.plain)) {
            host::Print(kOutsideText);
            continue;
        }
        // Equal points, or a line that does not cross the area twice, draw nothing.
        const auto segment = TwoPointSegment(settings, first, answer.value, area.extended);
        if (!segment)
            return;
        host::ObjectIdList ids;
        (void)PlaceGuideLine(settings, *segment, ids);
        MoveToBottom(ids);
        return;
    }
}

}  // namespace guideline
