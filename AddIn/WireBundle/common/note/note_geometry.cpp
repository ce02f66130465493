/*
 * Turns note settings and picked points into the coordinates of a note's marks, leader and box.
 * ReadNoteSizes supplies unscaled sizes, and the other functions apply the drawing scale
 * themselves, so callers must not scale them beforehand. RouteMarksFor finds the base point and
 * hands over to RouteMarksAt, which can also be called with a base already known. The functions
 * keep no state between calls.
 */
#include "AddIn/WireBundle/common/note/note_geometry.h"

#include "AddIn/WireBundle/common/piece_pick.h"
#include "AddIn/WireBundle/common/wire_tool_settings.h"
#include "hostutil/entities.h"
#include "kxcomn/data/points_angles.h"

#include "host/base/numbers.h"

#include <algorithm>
#include <cmath>

namespace wirebundle::note {

NoteSizes ReadNoteSizes(BuildKind build, const std::optional<std::filesystem::path>& file)
{
    const NoteSettingTexts texts = ReadNoteSettingTexts(build, file);
    const NoteArcRadii radii = ReadNoteArcRadii(build, file);
    NoteSizes sizes;
    sizes.textHeight = host::WtoF(texts.textHeight);
    // A zero height, which would be a zero divisor, leaves the default width factor standing.
    if (sizes.textHeight != 0.0)
        sizes.widthFactor = host::WtoF(texts.textWidth) / sizes.textHeight;
    sizes.lineSpacing = host::WtoF(texts.lineSpacing);
    sizes.offset = host::WtoF(texts.offset);
    sizes.angleCorrection = texts.angleCorrection;
    sizes.correctionAngleDeg = host::WtoF(texts.correctionAngle);
    sizes.majorRadius = radii.major;
    sizes.minorRadius = radii.minor;
    return sizes;
}

std::optional<RouteMarks> RouteMarksFor(const host::Point3d& first, const host::Point3d& second,
                                        const host::Point3d& pick, double scale,
                                        const NoteSizes& sizes)
{
    host::Point3d base;
    if (PerpendicularFootOnSegment(first, second, pick, base) != 0)
        return std::nullopt;
    return RouteMarksAt(base, first, second, scale, sizes);
}

RouteMarks RouteMarksAt(const host::Point3d& base, const host::Point3d& first,
                        const host::Point3d& second, double scale, const NoteSizes& sizes)
{
    RouteMarks marks;
    marks.base = base;
    // The route's angle in whole degrees; a route drawn leftwards is turned round, so that both
    // directions get the same marks.
    const double routeDeg = ApiComn_ConvToAngle(RootComn_Get2PointRadian(second, first));
    // 200 becomes 20 and 270 becomes 90, while 90 and 300 stay as they are.
    const double facingDeg = routeDeg > 90 && routeDeg <= 270 ? routeDeg - 180 : routeDeg;
    marks.arcMajorAxisDeg = facingDeg + 90;
    marks.arcMajorRadius = scale * sizes.majorRadius;
    marks.arcMinorRadius = scale * sizes.minorRadius;
    double acrossDeg = routeDeg + 90;
    // Keeps both tick directions in 0 to 360: a route at 300 gives 390, hence 30 across and 210
    // back.
    if (acrossDeg >= 360)
        acrossDeg -= 360;
    double backDeg = acrossDeg + 180;
    if (backDeg >= 360)
        backDeg -= 360;
    RootComn_PointRotation2(marks.base, scale, acrossDeg, marks.tick.start);
    RootComn_PointRotation2(marks.base, scale, backDeg, marks.tick.end);
    marks.leaderStart = marks.tick.start.y > marks.tick.end.y ? marks.tick.start : marks.tick.end;
    return marks;
}

host::Point3d NearerTickEnd(const Segment& tick, const host::Point3d& cursor)
{
    // The start value decides when the call leaves choice untouched: the tick's start is returned.
    int choice = 0;
    (void)RootComn_GetNearPointToPoint(cursor, tick.start, tick.end, choice);
    return choice == 0 ? tick.start : tick.end;
}

host::Point3d LeaderEnd(const host::Point3d& leaderStart, const host::Point3d& cursor,
                        const NoteSizes& sizes)
{
    if (!sizes.angleCorrection)
        return cursor;
    return kxcomn::SnapToAngleStep(leaderStart, cursor, sizes.correctionAngleDeg);
}

NoteBox LayoutNoteBox(const host::Point3d& anchor, const std::vector<double>& rowWidths,
                      const NoteSizes& sizes, double scale)
{
    // Two rows 10 and 14 wide with the default sizes at scale 1 give a width of 18 and a pitch of
    // 4.5. The baselines then start 4 right of the anchor, at 5.5 above it for the first row and 1
    // for the second.
    NoteBox box;
    for (double width : rowWidths)
        box.width = std::max(box.width, width + sizes.offset * scale);
    box.pitch = (sizes.lineSpacing + sizes.textHeight) * scale;
    box.textHeight = sizes.textHeight * scale;
    const int count = static_cast<int>(rowWidths.size());
    const auto at = [&](double dx, double dy) {
        return host::Point3d{anchor.x + dx, anchor.y + dy, anchor.z};
    };
    // The loop includes count, giving every row a lower and an upper line; without rows a single
    // line of zero length remains.
    for (int k = 0; k <= count; ++k)
        box.lines.push_back({at(0, k * box.pitch), at(box.width, k * box.pitch)});
    // Each baseline lies one scale unit above its row's lower line.
    for (int i = 0; i < count; ++i)
        box.textPositions.push_back(at(sizes.offset * scale, (count - 1 - i) * box.pitch + scale));
    box.farBorder = {at(box.width, 0), at(box.width, count * box.pitch)};
    box.nearBorder = {at(0, 0), at(0, count * box.pitch)};
    return box;
}

int SideOfCursor(const host::Point3d& anchor, const host::Point3d& cursor)
{
    // A cursor exactly above or below the anchor counts as right, so the result is never 0, which
    // would cancel the shift.
    return cursor.x >= anchor.x ? 1 : -1;
}

double SideShift(double flipFactor, double width, int side)
{
    // The side gives the sign: factor 1, width 18 and side -1 move the entity by -18.
    return flipFactor * width * side;
}

}  // namespace wirebundle::note
