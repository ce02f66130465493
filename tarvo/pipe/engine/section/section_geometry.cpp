// The plane geometry of linked section parts.
#include "tarvo/pipe/engine/section/section_geometry.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/common/section/partner_document.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/duct/core/duct_number_text.h"
#include "tarvo/pipe/engine/fittings/pipe_drag_state.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/numbers.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/view.h"
#include "host/geom/angles.h"

#include <algorithm>
#include <cmath>

namespace {

// Converts section directions to plan directions, keeps join points on a line, chooses a
// connection point toward a direction and erases plan counterparts. The first three mostly compute
// from their arguments; the overload without a base angle and the one taking a part first read
// that input and then hand over to the plain version. The erase works on documents instead: it
// depends on the current document's role, its linked plan and the drag state's start kind.
constexpr double kOnLineTolerance = 0.5;
constexpr int kElbowSymbolStart = 2;

// The letter's turn from section to plan, in degrees.
double JoinSectionLetterTurn(const std::wstring& letter, double baseAngleDeg)
{
    if (letter == L"B")
        return -270.0;
    if (letter == L"C")
        return -180.0;
    if (letter == L"D")
        return -90.0;
    if (letter == L"F")
        return baseAngleDeg;
    return 0.0;
}

double JoinDistanceToSegment(const host::Point3d& point, const host::Point3d& from,
                         const host::Point3d& to)
{
    const host::Vector3d along = to - from;
    const double lengthSq = along.LengthSqrd();
    // A segment without length has no direction, and the division below would be by zero.
    if (lengthSq == 0.0)
        return point.DistanceTo(from);
    double t = (point - from).DotProduct(along) / lengthSq;
    // Clamping holds the nearest point between the two ends, so a point beyond an end is measured
    // to that end.
    t = std::clamp(t, 0.0, 1.0);
    return point.DistanceTo(from + along * t);
}

host::Point3d JoinFootOnLine(const host::Point3d& point, const host::Point3d& start,
                         const host::Vector3d& unit)
{
    return start + unit * (point - start).DotProduct(unit);
}

}  // namespace

double PipeComn_SectionToPlanAngle(const std::wstring& letter, double sectionDeg,
                                   double baseAngleDeg)
{
    // fmod keeps the sign of its first argument, so the result can be negative: 30 degrees under
    // "B" gives 30 - 270 = -240, then 120 after the step below.
    double plan = std::fmod(sectionDeg + JoinSectionLetterTurn(letter, baseAngleDeg), 360.0);
    if (plan < 0.0)
        plan += 360.0;
    // Adding 360 to a tiny negative value can round to exactly 360, which would break the
    // half-open range.
    return plan >= 360.0 ? 0.0 : plan;
}

double PipeComn_SectionToPlanAngle(const std::wstring& letter, double sectionDeg)
{
    std::wstring base;
    // The base angle is fetched for "F" alone; the turn of the other letters doesn't use it.
    if (letter == L"F")
        DuctCore_GetBaseAngleText(base);
    return PipeComn_SectionToPlanAngle(letter, sectionDeg, host::WtoF(base));
}

void PipeComn_OffsetJoinPoints(const host::Point3d& lineStart, const host::Point3d& lineEnd,
                               host::Point3d& first, host::Point3d& second)
{
    const host::Vector3d along = lineEnd - lineStart;
    if (along.IsZeroLength())
        return;
    const host::Vector3d unit = along.Normal();
    // Measured before either point moves, so both are tested against the same lengthened segment.
    const double reach = first.DistanceTo(second);
    const host::Point3d from = lineStart - unit * reach;
    const host::Point3d to = lineEnd + unit * reach;
    for (host::Point3d* point : {&first, &second})
        if (JoinDistanceToSegment(*point, from, to) > kOnLineTolerance)
            *point = JoinFootOnLine(*point, lineStart, unit);
}

int NearestDirectionalPoint(const std::vector<host::Point3d>& points,
                            const std::vector<host::Point3d>& connectPoints,
                            host::Point3d& result)
{
    if (points.empty() || connectPoints.empty())
        return -1;
    const host::Point3d& origin = points.front();
    std::vector<host::Point3d> candidates;
    // A lone connection point is taken whatever its direction, so one entry in points is enough
    // here.
    if (connectPoints.size() == 1) {
        candidates = connectPoints;
    } else if (points.size() >= 2) {
        const host::Vector3d wanted = points[1] - origin;
        for (const host::Point3d& point : connectPoints) {
            const host::Vector3d to = point - origin;
            // A coincident point has no usable direction, so it is accepted before the direction
            // test and even when the wanted direction has no length.
            if (to.Length() <= kOnLineTolerance) {
                candidates.push_back(point);
                continue;
            }
            if (wanted.IsZeroLength())
                continue;
            // Along the wanted direction either way: the sideways part is within tolerance.
            const double sideways = to.CrossProduct(wanted.Normal()).Length();
            // The cross product with a unit vector gives the offset from the line. For a wanted
            // direction of (100,0), an offset of (-30,0.4) passes with 0.4 although it points
            // backwards.
            if (sideways <= kOnLineTolerance)
                candidates.push_back(point);
        }
    }
    if (candidates.empty())
        return -1;
    const host::Point3d* nearest = &candidates.front();
    for (const host::Point3d& candidate : candidates)
        if (candidate.DistanceTo(origin) < nearest->DistanceTo(origin))
            nearest = &candidate;
    result = *nearest;
    return 0;
}

int PipeComn_NearestDirectionalConnectPoint(const std::vector<host::Point3d>& points,
                                            host::ObjectId part, host::Point3d& result)
{
    std::vector<host::Point3d> connectPoints;
    (void)KxComn_GetConnectPoint(part, connectPoints, KXCONECT_LAYER.c_str(), nullptr);
    return NearestDirectionalPoint(points, connectPoints, result);
}

void PipeComn_EraseWithSection(host::ObjectId part)
{
    host::Document* current = host::DocumentManager::Get().Current();
    if (CSecCtrl::GetDocumentRole(current) != CSecCtrl::kSectionDrawingRole)
        return;
    host::Document* plan = nullptr;
    if (!CSecCtrl::GetPlanRecord(current, plan) || plan == nullptr)
        return;
    host::ObjectId counterpart;
    // The link is resolved before the plan is opened, so a part without a counterpart returns with
    // the plan untouched.
    if (KxceComn_GetPlaneLink(part, *plan, nullptr, &counterpart) != 0 || counterpart.IsNull())
        return;
    tarvo::PartnerDocumentScope scope(*plan);
    if (!scope.IsOpen())
        return;
    // The connected parts are collected while the counterpart still exists, because the search
    // starts from it; it is erased last.
    if (PipeDrag().m_sectionStartKind != kElbowSymbolStart) {
        host::ObjectIdList connected;
        (void)RuleComn_getGroupRootIDs(counterpart, connected, 0, 1);
        for (host::ObjectId id : connected)
            (void)RuleComn_eraseAll(id);
    }
    (void)RuleComn_eraseAll(counterpart);
    plan->Regen();
}
