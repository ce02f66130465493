// The oblique start: the temporary route line along the part's axis and the connection to it.
#include "tarvo/pipe/commands/oblique_start.h"

#include "tarvo/common/routines/number_texts.h"
#include "tarvo/pipe/commands/connect_to_part.h"
#include "tarvo/pipe/commands/outline_port_direction.h"
#include "tarvo/pipe/commands/two_part_geometry.h"
#include "tarvo/pipe/engine/part_kinds.h"
#include "tarvo/pipe/palette/pipe_view.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <cmath>
#include <numbers>

namespace {

// Starts a route from a part when the cursor lies at a slant to the band's start. It checks the
// angle and the part's kind, works out the direction of the nearest port, lays a hidden temporary
// line through the cursor along it, and has CPipeView_ConnectToPart join the part to that line.
// The line exists just for that call and is erased afterwards. Negative results tell the caller
// why no connection was tried.
constexpr double kObliqueFrom = 11.25;
constexpr double kObliqueTo = 78.75;
constexpr double kObliqueHalfLine = 1000.0;
constexpr double kObliqueRiserLift = 200.0;
constexpr int kObliquePieceKind = 1;
constexpr int kObliqueElbowKind = 2;

double ObliqueDirection(const host::Point3d& from, const host::Point3d& to)
{
    return std::atan2(to.y - from.y, to.x - from.x);
}

// The direction in degrees taken modulo 90.
double ObliqueDegrees(double radians)
{
    // fmod keeps the sign, so a negative angle is lifted by 360 before the reduction: -30 becomes
    // 330, then 60.
    double degrees = std::fmod(radians * 180.0 / std::numbers::pi, 360.0);
    if (degrees < 0)
        degrees += 360.0;
    return std::fmod(degrees, 90.0);
}

}  // namespace

int PipeComn_MakeTempRouteLine(CPipeView&, const host::Line& line, const host::Point3d& a,
                               const host::Point3d& b, host::ObjectId& made)
{
    // Works on its own line, leaving the caller's const one untouched. The block made is hidden
    // but stays in the drawing, so the caller has to erase it.
    host::Line copy(line.Start(), line.End());
    if (RuleComn_rootBlock(&copy, a, b, &made, nullptr) != 0 || made.IsNull())
        return -1;
    if (auto reference = host::OpenForWrite<host::BlockReference>(made))
        (void)reference->SetVisible(false);
    return 0;
}

int CPipeView_ConnectObliqueStart(CPipeView& palette, host::ObjectId part,
                                  const host::Point3d& portPoint, const host::Point3d& cursor,
                                  const host::Line& band)
{
    // From (0,0), a cursor at (100,100) gives 45 and goes on; one at (100,10) gives about 5.7 and
    // returns -1.
    const double d = ObliqueDegrees(ObliqueDirection(band.Start(), cursor));
    // The limits themselves count as oblique (a bearing computed from them may fall a hair off).
    constexpr double kEdge = 1e-9;
    if (d < kObliqueFrom - kEdge || d > kObliqueTo + kEdge)
        return -1;
    double alpha = 0;
    {
        const auto reference = host::OpenForRead<host::BlockReference>(part);
        if (!reference)
            return -1;
        // The part's own rotation is the fallback direction, kept when the port sits on the
        // origin. The inner block closes the part before the later calls take its id.
        alpha = reference->RotationRad();
    }
    const int kind = PipeComn_GetPartKind(part);
    if (kind == kObliquePieceKind)
        return -2;
    if (kind == kObliqueElbowKind)
        return -3;
    host::Point3d origin;
    (void)RootComn_GetOriginPoint(part, origin);
    host::ObjectId id = part;
    // Copies, because the call takes them by reference and portPoint is needed again for the
    // connection.
    host::Point3d near = portPoint, port = portPoint;
    int number = 1;
    (void)KxComn_GetNearConnectPoint(id, near, port, &number);
    // Within 0.1 in plan the bearing from origin to port would be meaningless. Beyond it, a port
    // at (0,150) from an origin at (0,0) gives 90 degrees, which the outline lookup may then
    // adjust.
    if (std::hypot(port.x - origin.x, port.y - origin.y) > 0.1) {
        alpha = ObliqueDirection(origin, port);
        (void)CPipeView_GetOutlinePortDirection(&palette, part, port, alpha);
    }
    std::wstring code;
    const host::StringList record =
        host::Split(CPipeView_GetPortRecord(part, host::Format(L"SPP%d", number)), L",");
    // A shorter record leaves code empty, so no lift is added to the height.
    if (record.size() >= 7)
        code = record[6];
    // With alpha 0 and the cursor at (500,200) the ends are (1500,200) and (-500,200): a line of
    // 2000 centred on the cursor.
    const host::Point3d g{cursor.x + kObliqueHalfLine * std::cos(alpha),
                          cursor.y + kObliqueHalfLine * std::sin(alpha), cursor.z};
    const host::Point3d h{cursor.x - kObliqueHalfLine * std::cos(alpha),
                          cursor.y - kObliqueHalfLine * std::sin(alpha), cursor.z};
    host::ObjectId line;
    if (PipeComn_MakeTempRouteLine(palette, host::Line(g, h), g, h, line) != 0)
        return -4;
    // A palette height of 2500 is written as 2700 for a port with code "E".
    const double height =
        host::WtoF(palette.m_strHeight) + (code == L"E" ? kObliqueRiserLift : 0.0);
    (void)hostutil::WriteXDataStrings(
        line, kxcomn::kAttributeApp,
        {L"2||1|",
         host::Format(L"S401|%s|6|0|99|1|", KxceComn_FormatReal(height, 2).c_str()),
         host::Format(L"S120|%s|6|0|99|1|", palette.m_strSize.c_str())});
    // The result is held so that the line is erased whether or not the connection succeeds.
    const int result = CPipeView_ConnectToPart(palette, part, line, portPoint, cursor, band, 0);
    (void)RuleComn_eraseAll(line);
    return result;
}
