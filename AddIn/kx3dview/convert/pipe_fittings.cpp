// The pipe route's own fittings in 3D: the elbows, tees, crosses, reducers, valves and other
// in-line parts the pipe palette and the pipe-parts palette draw as single-line symbols. They
// carry no fitting parameters, only their nominal sizes ("50x50", "50x40", "50x50x50"); their
// bodies come from the outside diameters those sizes have in the pipe's material table and from
// the plan: a leg from the insertion point to each connection point, or, for an in-line part, a
// body from one connection point to the other, each end on the centre line the part's height and
// height reference give, so the straight pipes, which end at the same connection points, run on
// without a gap.
#include "AddIn/kx3dview/parts/part_record.h"

#include "AddIn/kx3dview/app/mode_state.h"
#include "AddIn/kx3dview/convert/conversion_state.h"
#include "AddIn/kx3dview/convert/conversion_support.h"
#include "AddIn/kx3dview/settings/env3d.h"

#include "host/base/numbers.h"
#include "host/base/result.h"
#include "host/base/text.h"
#include "host/db/entities/block_reference.h"

#include <cmath>
#include <optional>
#include <vector>

namespace kx3d {

namespace {

constexpr double kFittingDegreesPerRad = 180.0 / 3.141592653589793;
constexpr double kOnRun = 1.0;        // an in-line part's insertion point lies on its run
constexpr double kShortestLeg = 1.0;  // a connection point this near the hub is no leg
constexpr std::size_t kMostLegs = 4;  // the legged definitions go up to a cross
// The kind the valve tables write in SBNM ("V"): an in-line part of one size drawn as a valve.
constexpr wchar_t kValveKind[] = L"V";

double PlanDistance(const host::Point3d& a, const host::Point3d& b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

double PlanDegrees(const host::Point3d& from, const host::Point3d& to)
{
    return std::atan2(to.y - from.y, to.x - from.x) * kFittingDegreesPerRad;
}

// An angle in [0, 360).
double NormalDegrees(double degrees)
{
    const double turned = std::fmod(degrees, 360.0);
    return turned < 0 ? turned + 360.0 : turned;
}

// The distance of point from the segment from a to b, in plan.
double PlanDistanceFromSegment(const host::Point3d& point, const host::Point3d& a,
                               const host::Point3d& b)
{
    const double length = PlanDistance(a, b);
    if (length <= 0)
        return PlanDistance(point, a);
    const double dx = (b.x - a.x) / length, dy = (b.y - a.y) / length;
    const double along = (point.x - a.x) * dx + (point.y - a.y) * dy;
    if (along < 0)
        return PlanDistance(point, a);
    if (along > length)
        return PlanDistance(point, b);
    return std::abs((point.x - a.x) * dy - (point.y - a.y) * dx);
}

// The outside diameter at each connection: the connection's nominal size among the part's
// "x"-joined sizes (the last one for connections beyond them) in the pipe's material table.
// None when a size is not in the table.
std::optional<std::vector<double>> OutsideDiameters(const Ckx2dparts& part)
{
    const std::wstring sizes = part.attribute(Env().rParam);
    const std::size_t given = host::Split(sizes, L"x").size();
    if (sizes.empty() || given == 0)
        return std::nullopt;
    std::vector<double> diameters;
    for (std::size_t i = 0; i < part.connections.size(); ++i) {
        const int column = static_cast<int>(std::min(i, given - 1) + 1);
        const double diameter = host::WtoF(part.materialSizeValue(sizes, column));
        if (!(diameter > 0))
            return std::nullopt;
        diameters.push_back(diameter);
    }
    return diameters;
}

// The centre height of the pipe piece joined at the connection; none when nothing is joined there
// or the neighbour is no pipe piece of a size the material table has.
std::optional<double> NeighbourCentreHeight(const Ckx2dparts& part,
                                            const Ckx2dparts::ConnectInfo& connection)
{
    if (connection.connectedHandle.empty())
        return std::nullopt;
    Ckx2dparts neighbour(part.database, connection.connectedHandle);
    auto reference = neighbour.openReference();
    if (!reference || !neighbour.read(*reference) || !neighbour.isPipePart() ||
        neighbour.isPipeRiser())
        return std::nullopt;
    const double outside =
        host::WtoF(neighbour.materialSizeValue(neighbour.attribute(Env().rParam), 0));
    if (!(outside > 0))
        return std::nullopt;
    return PipeCentreHeight(neighbour, outside);
}

}  // namespace

bool Ckx2dparts::convPipeFitting()
{
    const Cenv3d& env = Env();
    if (!isPipePart() || !parameters.empty() || connections.size() < 2 ||
        attribute(env.z).empty() || isPipeRiser())
        return false;
    if (connections.size() > kMostLegs) {
        host::LogLine(L"3D: part " + handleText() + L": a pipe fitting of " +
                      std::to_wstring(connections.size()) + L" connections; skipped");
        return false;
    }
    const std::optional<std::vector<double>> outside = OutsideDiameters(*this);
    if (!outside) {
        host::LogLine(L"3D: part " + handleText() + L": " +
                      materialSizeMissing(L"pipe fitting", attribute(env.rParam)) +
                      L"; the part is skipped");
        return false;
    }
    const double allowance = PipeInsulationAllowance(*this);
    InsulationAllowance() = allowance;
    std::vector<double> diameters = *outside;
    if (ModeState().insulationPass != 0)
        for (double& diameter : diameters)
            diameter += allowance;

    // Each end on the centre line of the pipe joined there, else on its own size's with the
    // route's height reference: a reducer drawn at its bottom or top is eccentric, a tee's
    // smaller branch lies off the run's centre.
    std::vector<host::Point3d> ends;
    for (std::size_t i = 0; i < connections.size(); ++i)
        ends.emplace_back(connections[i].worldPoint.x, connections[i].worldPoint.y,
                          NeighbourCentreHeight(*this, connections[i])
                              .value_or(PipeCentreHeight(*this, (*outside)[i])));
    const host::Point3d hub(position.x, position.y, ends[0].z);
    const double run = PlanDistance(ends[0], ends[1]);
    const bool inLine = ends.size() == 2 && run >= kShortestLeg &&
                        PlanDistanceFromSegment(hub, ends[0], ends[1]) <= kOnRun;
    for (const host::Point3d& end : ends)
        if (!inLine && PlanDistance(hub, end) < kShortestLeg) {
            host::LogLine(L"3D: part " + handleText() +
                          L": a pipe fitting's connection point lies on its insertion point; "
                          L"skipped");
            return false;
        }
    version = 1;
    tilt = 0.0;
    shapeParameters.clear();

    // An in-line part: its body along the run from one connection point to the other, the
    // larger end first for a reducer.
    if (inLine) {
        const bool narrowing = diameters[0] > diameters[1];
        const bool widening = diameters[1] > diameters[0];
        const std::size_t from = widening ? 1 : 0;
        const double rise = ends[1 - from].z - ends[from].z;
        position = ends[from];
        rotation = PlanDegrees(ends[from], ends[1 - from]) / kFittingDegreesPerRad;
        tilt = -std::atan2(rise, run);
        shapeParameters[L"D1"] = NumberText(diameters[from]);
        shapeParameters[L"L1"] = NumberText(std::hypot(run, rise));
        if (narrowing || widening) {
            shapeParameters[L"D2"] = NumberText(diameters[1 - from]);
            shapeName = L"pipe_reducer.kxx";
        } else {
            shapeName =
                attribute(env.ductName) == kValveKind ? L"pipe_valve.kxx" : L"pipe_inline.kxx";
        }
        return true;
    }

    // A legged part: a leg from the insertion point to every connection point, the first
    // along the part's x, each rising or falling to its end's centre height, with a ball of the
    // largest diameter filling the joint.
    double hubDiameter = 0.0;
    const double firstDegrees = PlanDegrees(hub, ends[0]);
    for (std::size_t i = 0; i < ends.size(); ++i) {
        const double length = PlanDistance(hub, ends[i]);
        const double rise = ends[i].z - hub.z;
        const std::wstring n = std::to_wstring(i + 1);
        shapeParameters[L"D" + n] = NumberText(diameters[i]);
        shapeParameters[L"L" + n] = NumberText(std::hypot(length, rise));
        shapeParameters[L"B" + n] = NumberText(std::atan2(rise, length) * kFittingDegreesPerRad);
        if (i > 0)
            shapeParameters[L"A" + n] =
                NumberText(NormalDegrees(PlanDegrees(hub, ends[i]) - firstDegrees));
        hubDiameter = std::max(hubDiameter, diameters[i]);
    }
    shapeParameters[L"DH"] = NumberText(hubDiameter);
    position = hub;
    rotation = firstDegrees / kFittingDegreesPerRad;
    shapeName = L"pipe_fitting_" + std::to_wstring(ends.size()) + L".kxx";
    return true;
}

}  // namespace kx3d
