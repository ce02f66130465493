// The pipe palette's riser symbol in 3D: a vertical pipe at the symbol's insertion point from the
// riser's lower to its upper height, with a level stub out to each linked pipe piece that ends at
// one of the symbol's points, so that the route runs on into the riser without a gap. The
// symbol's two points lie apart in plan (they are where the routes meet it), so the riser is told
// by its part name, not its points.
#include "AddIn/kx3dview/parts/part_record.h"

#include "AddIn/kx3dview/app/main_plugin.h"
#include "AddIn/kx3dview/app/mode_state.h"
#include "AddIn/kx3dview/convert/conversion_state.h"
#include "AddIn/kx3dview/convert/conversion_support.h"
#include "AddIn/kx3dview/settings/env3d.h"
#include "kxcomn/data/part_blocks.h"

#include "host/base/numbers.h"
#include "host/base/result.h"
#include "host/db/entities/block_reference.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

namespace kx3d {

namespace {

// The riser's part name; the level-change elbows and tees of the pipe route are "RBSL..." and
// "RBST...", which are no risers.
constexpr std::wstring_view kRiserPartPrefix = L"RBS-";
constexpr std::size_t kPartNameLength = 260;  // what KxComn_GetEntityByBlockName may write
constexpr double kRiserDegreesPerRad = 180.0 / 3.141592653589793;
constexpr double kShortestStub = 1.0;  // a route end nearer the riser's axis gets no stub
constexpr int kMostStubs = 2;          // stubs a riser symbol has room for
constexpr double kShortestRise = 1.0;
constexpr double kDefaultRise = 100.0;  // "+" or "-" with the floor or bottom on the wrong side

struct RiserSpan {
    double lower = 0.0;
    double upper = 0.0;
};

// The heights the riser runs between, from its height z and its length value (as the riser's
// connection matching reads it): a number d runs from z to z + d; "+" up to the floor height,
// "-" down to the vertical pieces' bottom setting; no length, the vertical pieces' bottom to
// the floor height, as a riser through the floor.
RiserSpan RiserHeights(const Ckx2dparts& riser)
{
    const Cenv3d& env = Env();
    const double z = riser.attributeNumber(env.z);
    const std::wstring length = host::Trim(riser.attribute(env.length));
    const double bottom = env.vertPipeBottomHeight;
    if (length == L"+") {
        const double floor = riser.floorHeight();
        return {z, floor > z ? floor : z + kDefaultRise};
    }
    if (length == L"-")
        return {bottom < z ? bottom : z - kDefaultRise, z};
    if (const double d = host::WtoF(length); d != 0)
        return {std::min(z, z + d), std::max(z, z + d)};
    return {std::min(bottom, z), std::max<double>(riser.floorHeight(), z)};
}

struct RouteEnd {
    host::Point3d point;  // in plan
    double height = 0.0;
};

// Where the pipe pieces linked to the riser end at it, each its end nearest the riser's axis
// that lies within the riser symbol's reach, at the piece's centre height. The riser's own
// connection matching joins no pipe piece (it stands, they run level), so the main plug-in's links
// tell.
// Only the first `wanted` ends away from the riser's point are taken: in a drawing of stacked
// copies a riser is linked to every copy of its pipes, and reading them all for each riser took
// minutes.
std::vector<RouteEnd> LinkedRouteEnds(const Ckx2dparts& riser, int wanted)
{
    double reach = 0.0;
    for (const Ckx2dparts::ConnectInfo& c : riser.connections)
        reach = std::max(reach, std::hypot(c.worldPoint.x - riser.position.x,
                                           c.worldPoint.y - riser.position.y));
    host::ObjectIdList linked;
    GetLinkRoot(riser.objectId(), linked);
    std::vector<RouteEnd> ends;
    int away = 0;
    for (const host::ObjectId id : linked) {
        Ckx2dparts route(riser.database, HandleTextOf(id));
        auto reference = route.openReference();
        if (!reference || route.handleText() == riser.handleText() || !route.read(*reference) ||
            !route.isPipePart() || !route.readConnections(*reference))
            continue;
        const Ckx2dparts::ConnectInfo* nearest = nullptr;
        double best = 0.0;
        for (const Ckx2dparts::ConnectInfo& c : route.connections) {
            const double d =
                std::hypot(c.worldPoint.x - riser.position.x, c.worldPoint.y - riser.position.y);
            if (nearest == nullptr || d < best) {
                nearest = &c;
                best = d;
            }
        }
        if (nearest == nullptr || best > reach + kShortestStub)
            continue;
        const double outside =
            host::WtoF(route.materialSizeValue(route.attribute(Env().rParam), 0));
        ends.push_back(RouteEnd{nearest->worldPoint, PipeCentreHeight(route, outside)});
        if (best >= kShortestStub && ++away == wanted)
            break;
    }
    return ends;
}

}  // namespace

bool Ckx2dparts::isPipeRiser() const
{
    if (!isPipePart())
        return false;
    auto reference = openReference();
    if (!reference)
        return false;
    wchar_t name[kPartNameLength] = {};
    if (KxComn_GetEntityByBlockName(reference.get(), name) != 0)
        return false;
    return std::wstring_view(name).starts_with(kRiserPartPrefix);
}

bool Ckx2dparts::convPipeRiser()
{
    if (!isPipeRiser())
        return false;
    const Cenv3d& env = Env();
    const std::wstring size = attribute(env.rParam);
    double diameter = host::WtoF(materialSizeValue(size, 0));
    if (!(diameter > 0)) {
        host::LogLine(L"3D: part " + handleText() + L": " + materialSizeMissing(L"riser", size) +
                      L"; the part is skipped");
        return false;
    }
    const RiserSpan span = RiserHeights(*this);
    if (span.upper - span.lower < kShortestRise) {
        host::LogLine(L"3D: part " + handleText() + L": the riser does not rise; skipped");
        return false;
    }
    const double allowance = PipeInsulationAllowance(*this);
    InsulationAllowance() = allowance;
    if (ModeState().insulationPass != 0)
        diameter += allowance;

    position.z = span.lower;
    rotation = 0.0;
    tilt = 0.0;
    version = 1;
    shapeParameters[L"D1"] = NumberText(diameter);
    shapeParameters[L"L1"] = NumberText(span.upper - span.lower);
    int stubs = 0;
    for (const RouteEnd& end : LinkedRouteEnds(*this, kMostStubs)) {
        const double dx = end.point.x - position.x, dy = end.point.y - position.y;
        const double reach = std::hypot(dx, dy);
        if (reach < kShortestStub || stubs == kMostStubs)
            continue;
        const double height = std::clamp(end.height, span.lower, span.upper);
        const std::wstring n = std::to_wstring(stubs + 2);
        shapeParameters[L"L" + n] = NumberText(reach);
        shapeParameters[L"A" + n] = NumberText(std::atan2(dy, dx) * kRiserDegreesPerRad);
        shapeParameters[L"Z" + n] = NumberText(height - span.lower);
        ++stubs;
    }
    shapeName = stubs == 0 ? L"pipe_riser.kxx" : L"pipe_riser_" + std::to_wstring(stubs) + L".kxx";
    return true;
}

}  // namespace kx3d
