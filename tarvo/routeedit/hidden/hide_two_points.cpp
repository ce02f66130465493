// Hiding a route piece between two picked points.
#include "tarvo/routeedit/hidden/hide_two_points.h"

#include "tarvo/routeedit/edit/hidden_stretch_quads.h"
#include "tarvo/routeedit/hidden/break_mark_placement.h"
#include "tarvo/routeedit/hidden/hide_marks.h"
#include "tarvo/common/routines/route_part_geometry.h"

#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/prompts.h"
#include "host/editor/redraw.h"
#include "host/geom/angles.h"
#include "tarvo/common/routines/part_reads.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <utility>

namespace {

// Hiding works by laying a wide quadrilateral across the route piece and cutting the piece under
// it. HideTwoPointsCommand gathers two points on one piece, HideBetweenTwoPoints cuts with the
// corners from TwoPointHideArea, and the marks follow. Parts named RTM... get break marks on their
// two side lines, other pieces get marks on their axis. The side lines have to be read before the
// cut, because the cut breaks them.
constexpr double kTwoPointReach = 1000.0;
constexpr wchar_t kTwoPointsOnOnePiece[] = L"\n同じ経路内で2点指定してください。";

host::Vector3d TwoPointDirection(double radians)
{
    return {std::cos(radians), std::sin(radians), 0.0};
}

// The piece's lines on its own layer that run along its axis, in drawing coordinates: the sides
// of a double-line piece.
std::vector<std::pair<host::Point3d, host::Point3d>> TwoPointSideLines(host::ObjectId piece,
                                                                      const host::Point3d& s,
                                                                      const host::Point3d& e)
{
    std::vector<std::pair<host::Point3d, host::Point3d>> sides;
    auto reference = host::OpenForRead<host::BlockReference>(piece);
    if (!reference)
        return sides;
    // The lines are stored in block coordinates, while the axis and the picked points are in
    // drawing coordinates.
    const host::Matrix3d toWorld = reference->BlockTransform();
    const std::wstring layer = reference->Layer();
    auto record = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    if (!record)
        return sides;
    const host::Vector3d axis = e - s;
    const double axisLength = std::hypot(axis.x, axis.y);
    // A piece without length in plan has no direction to compare with, and the divisions below
    // would fail.
    if (axisLength == 0.0)
        return sides;
    for (const host::ObjectId id : record->EntityIds()) {
        auto line = host::OpenForRead<host::Line>(id);
        if (!line || !host::EqualCaseless(line->Layer(), layer))
            continue;
        const host::Point3d a = toWorld * line->Start();
        const host::Point3d b = toWorld * line->End();
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        if (length == 0.0)
            continue;
        // The cross product divided by both lengths is the sine of the angle between line and
        // axis. Its absolute value accepts lines drawn in either direction.
        const double cross = ((b.x - a.x) * axis.y - (b.y - a.y) * axis.x) / (length * axisLength);
        if (std::fabs(cross) >= 1e-6)
            continue;
        // One line per side: a side broken into pieces counts once.
        const double offset = ((a.x - s.x) * axis.y - (a.y - s.y) * axis.x) / axisLength;
        // The offset is signed, so the two sides stay distinct. For an axis from (0,0) to (100,0),
        // a line at y = 25 has offset -25 and one at y = -25 has 25; a second fragment at y = 25
        // is dropped.
        const bool known = std::any_of(sides.begin(), sides.end(), [&](const auto& side) {
            const double other =
                ((side.first.x - s.x) * axis.y - (side.first.y - s.y) * axis.x) / axisLength;
            return std::fabs(other - offset) < 1e-6;
        });
        if (!known)
            sides.emplace_back(a, b);
    }
    return sides;
}

double TwoPointDegrees(const host::Point3d& from, const host::Point3d& to)
{
    return host::RadToDeg(host::AngleOf(from, to));
}

// The entity under the point, highlighted when asked.
host::ObjectId TwoPointEntityAt(const host::Point3d& point)
{
    // The id starts null and the pick's result is ignored, so the caller recognises a miss by
    // IsNull.
    host::ObjectId id;
    (void)BreakMark_PickEntity(point, id);
    return id;
}

void TwoPointHighlight(host::ObjectId id, bool on)
{
    if (!id.IsNull())
        (void)host::Redraw(id, static_cast<int>(on ? host::RedrawMode::Highlight
                                                   : host::RedrawMode::Unhighlight));
}

}  // namespace

std::vector<host::Point3d> TwoPointHideArea(const host::Point3d& s, const host::Point3d& e,
                                            const host::Point3d& p1, const host::Point3d& p2)
{
    // For s (0,0), e (100,0), p1 (20,0) and p2 (60,0) the angle is 180 degrees, and the corners
    // are (20,-1000), (20,1000), (60,1000), (60,-1000). They run round the outline; another order
    // would make its edges cross.
    const double a = std::atan2(s.y - e.y, s.x - e.x);
    const host::Vector3d left = kTwoPointReach * TwoPointDirection(a + std::numbers::pi / 2);
    const host::Vector3d right = kTwoPointReach * TwoPointDirection(a - std::numbers::pi / 2);
    return {p1 + left, p1 + right, p2 + right, p2 + left};
}

bool HideBetweenTwoPoints(host::ObjectId piece, const host::Point3d& p1, const host::Point3d& p2)
{
    host::Point3d s, e;
    if (RuleComn_rootPoint(piece, s, e, false) != 0)
        return false;
    // The sides as they are before the break.
    const auto sides = TwoPointSideLines(piece, s, e);
    std::vector<host::Point3d> area = TwoPointHideArea(s, e, p1, p2);
    (void)HideUnderQuads(piece, area);
    const std::wstring name = tarvo::PartNameOf(piece);
    if (!name.starts_with(L"RTM")) {
        // Each foot starts as the picked point and keeps that value if the projection writes
        // nothing.
        host::Point3d f1 = p1, f2 = p2;
        (void)PerpendicularDistance(s, e, p1, f1);
        (void)PerpendicularDistance(s, e, p2, f2);
        // Each mark is paired with the other foot, so a flag at either end points over the
        // hidden stretch.
        std::vector<host::Point3d> feet{f1, f2, f2, f1};
        tarvo::DrawHideMarks(tarvo::GetHideMarkType(), piece, feet, std::nullopt);
        return true;
    }
    // The piece is already cut here, so the result is still true; without two sides there is just
    // nothing to put break marks on.
    if (sides.size() < 2)
        return true;
    std::array<host::Point3d, 4> feet;
    const std::array<const host::Point3d*, 2> picked{&p1, &p2};
    // Fills feet side by side: 0 and 1 are the feet of p1 and p2 on the first side, 2 and 3 those
    // on the second.
    for (std::size_t line = 0; line < 2; ++line)
        for (std::size_t k = 0; k < 2; ++k) {
            feet[2 * line + k] = *picked[k];
            (void)PerpendicularDistance(sides[line].first, sides[line].second, *picked[k],
                                        feet[2 * line + k]);
        }
    // Compares the direction from p2's foot to p1's with the direction from the piece's end to its
    // start. They agree when p1 is the point nearer the start.
    const double a = TwoPointDegrees(e, s);
    double turn = std::fabs(TwoPointDegrees(feet[1], feet[0]) - a);
    // Takes the shorter way round the circle: 359.8 against 0.1 differs by 0.3 degrees, not 359.7.
    turn = std::min(turn, 360.0 - turn);
    // Puts the foot nearer the start first, whatever the picking order. On a piece from x = 0 to
    // 100 with p1 at 60 and p2 at 20 the angles differ by 180, so the feet are swapped, on both
    // sides together to keep them matched.
    if (turn > 0.5) {
        std::swap(feet[0], feet[1]);
        std::swap(feet[2], feet[3]);
    }
    // The feet take the even places, two for each side; the odd places keep the default point.
    std::vector<host::Point3d> points(8, host::Point3d());
    points[0] = feet[0];
    points[2] = feet[1];
    points[4] = feet[2];
    points[6] = feet[3];
    BreakMark_DrawAtHidePoints(points, piece);
    return true;
}

void HideTwoPointsCommand()
{
    for (;;) {
        host::PromptOptions first;
        first.prompt = L"\n1点目を選択:";
        const host::Answer<host::Point3d> p1 = host::PromptPoint(first);
        if (p1.status == host::Status::Cancel)
            return;
        // An answer that is neither a point nor a cancel asks for the first point again.
        if (p1.status != host::Status::Normal)
            continue;
        const host::ObjectId firstPiece = TwoPointEntityAt(p1.value);
        TwoPointHighlight(firstPiece, true);
        host::PromptOptions second;
        second.prompt = L"\n2点目を選択:";
        host::Answer<host::Point3d> p2 = host::PromptPoint(second);
        // Repeats just the second prompt, so the first point is kept.
        while (p2.status != host::Status::Normal && p2.status != host::Status::Cancel)
            p2 = host::PromptPoint(second);
        // Comes before the cancel test so that leaving the command does not leave the piece
        // highlighted.
        TwoPointHighlight(firstPiece, false);
        if (p2.status == host::Status::Cancel)
            return;
        const host::ObjectId secondPiece = TwoPointEntityAt(p2.value);
        // The null test is needed because two misses would compare as equal. The prefix RT also
        // lets the double-line RTM parts through.
        if (firstPiece.IsNull() || firstPiece != secondPiece ||
            !tarvo::PartNameOf(firstPiece).starts_with(L"RT")) {
            host::Print(kTwoPointsOnOnePiece);
            continue;
        }
        (void)HideBetweenTwoPoints(firstPiece, p1.value, p2.value);
    }
}
