// Division lines between two base lines.
#include "AddIn/GuideLine/lines/equal_division.h"

#include "AddIn/GuideLine/area/draw_order.h"
#include "AddIn/GuideLine/area/guide_output.h"
#include "AddIn/GuideLine/lines/base_line_pick.h"
#include "kxcomn/data/esg_geometry.h"

#include "host/editor/prompts.h"
#include "host/ui/dialogs.h"

#include <cmath>
#include <cwchar>

namespace guideline {

namespace {

// A base line as a segment: an infinite one is cut to the current view.
std::optional<Segment> AsSegment(const BaseLine& line)
{
    // Line and PolylineSegment hold two real end points. Infinite holds a base point and that
    // point plus a direction, so its length means nothing until it is clipped.
    if (line.kind != BaseLineKind::Infinite)
        return Segment{line.p1, line.p2};
    // Gives none when clipping to the view leaves nothing, and RunEqualDivision then ends without
    // drawing.
    return ClipLineToRect(line.p1, line.p2, GetViewRect());
}

}  // namespace

std::optional<int> DivisionCount(const std::wstring& text)
{
    // wcstol stops at the first character that is not part of a number: "5x" gives 5, while "abc"
    // and an empty answer give 0 and are refused below.
    const int n = static_cast<int>(std::wcstol(text.c_str(), nullptr, 10));
    if (n <= 0)
        return std::nullopt;
    return n;
}

std::vector<Segment> EqualDivisionLines(const GuideSettings& settings, const Segment& first,
                                        const host::Point3d& secondStart, int n)
{
    kxcomn::esg::Line base{{first.start.x, first.start.y}, {first.end.x, first.end.y}};
    kxcomn::esg::Point side{secondStart.x, secondStart.y}, foot{};
    // The foot lies on the infinite line through the base, so the gap is right even when
    // secondStart lies beyond the ends of the first line.
    Esg_project_p2l(&side, &base, &foot);
    const double gap = std::hypot(foot.x - side.x, foot.y - side.y);
    std::vector<Segment> out;
    if (gap <= 0.5)
        return out;
    // Starting at 1 and stopping before n keeps both base lines from being drawn again. With a gap
    // of 100 and n = 4 the offsets are 25, 50 and 75; n = 1 gives no line.
    for (int i = 1; i < n; ++i) {
        kxcomn::esg::Line offset{};
        // A failed offset drops only this line; the others keep their places, since each is
        // measured from the base and not from its neighbour.
        if (Esg_parallel_line(&base, &side, i * gap / n, &offset) != 0)
            continue;
        Segment segment{host::Point3d(offset.start.x, offset.start.y, 0),
                        host::Point3d(offset.end.x, offset.end.y, 0)};
        if (settings.m_areaPriority != 0)
            segment = ClipToSpecifiedArea(settings, segment);
        out.push_back(segment);
    }
    return out;
}

void RunEqualDivision(const GuideSettings& settings)
{
    const PickedBaseLine first = PromptBaseLine(L"\n一つ目の基準線選択");
    if (first.outcome != PickOutcome::Picked)
        return;
    const PickedBaseLine second = PromptBaseLine(L"\n二つ目の基準線選択 ");
    if (second.outcome != PickOutcome::Picked)
        return;
    const auto firstSegment = AsSegment(first.line);
    const auto secondSegment = AsSegment(second.line);
    if (!firstSegment || !secondSegment)
        return;
    int n = 0;
    while (true) {
        const auto answer = host::PromptString({L"\n分割数："});
        if (answer.status != host::Status::Normal)
            return;
        if (const auto count = DivisionCount(answer.value)) {
            n = *count;
            break;
        }
        (void)host::ShowMessageBox({}, L"正しい値を再入力して下さい。", L"",
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
    }
    host::ObjectIdList ids;
    // Only the start of the second line counts. If the two lines are not parallel, the divisions
    // still run parallel to the first one.
    for (const Segment& segment :
         EqualDivisionLines(settings, *firstSegment, secondSegment->start, n))
        (void)PlaceGuideLine(settings, segment, ids);
    MoveToBottom(ids);
}

}  // namespace guideline
