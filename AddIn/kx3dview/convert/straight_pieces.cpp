// Straight route pieces (pipes and round ducts) for the 3D builder: size with the insulation
// allowance, shape, plan direction, length, the heights of the two ends and the tilt between
// them; vertical pieces from their length value or the floor height.
#include "AddIn/kx3dview/parts/part_record.h"

#include "AddIn/kx3dview/app/mode_state.h"
#include "AddIn/kx3dview/convert/conversion_state.h"
#include "AddIn/kx3dview/convert/conversion_support.h"
#include "AddIn/kx3dview/convert/duct_core_steps.h"
#include "AddIn/kx3dview/records/placement_records.h"
#include "AddIn/kx3dview/settings/env3d.h"

#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/geom/tolerance.h"
#include "hostutil/xdata_core.h"

#include <cmath>

namespace kx3d {

namespace {

constexpr double kNeighbourHeightGap = 2.0;  // a neighbour further off in height is not joined
constexpr double kSameHeight = 1e-6;

bool IsTransitionNeighbour(const Ckx2dparts& neighbour)
{
    const std::wstring code = neighbour.parameter(L"複線PG");
    return host::EqualCaseless(code, L"LJD111") || host::EqualCaseless(code, L"LJD411") ||
           (host::EqualCaseless(code, L"LJD410") && neighbour.hasParameter(L"AS"));
}

}  // namespace

bool Ckx2dparts::convStraightPiece()
{
    const Cenv3d& env = Env();
    if (!isRoundPart() || connections.empty())
        return false;
    if (attribute(env.rParam).empty())
        return false;

    // 2. Round duct pieces beside a transition go to the duct route core.
    if (isDuctPart() && !hasRotate3d()) {
        for (std::size_t i = 0; i < 2 && i < connections.size(); ++i) {
            if (connections[i].connectedHandle.empty())
                continue;
            Ckx2dparts neighbour(database, connections[i].connectedHandle);
            if (neighbour.load() && !neighbour.isRoundPart() && IsTransitionNeighbour(neighbour))
                return convMaruDuctSlope();
        }
    }

    // 3. A level round or rectangular duct piece is not joined to a neighbour far off in height.
    const std::wstring shape = attribute(env.ductKakuMaru);
    if ((shape == L"MARU" || shape == L"KAKU") && parameter(L"複線PG") != L"立ﾀﾞｸﾄ" &&
        attributeNumber(env.angle) == 0) {
        const double z = attributeNumber(env.z);
        for (ConnectInfo& c : connections) {
            if (c.connectedHandle.empty())
                continue;
            Ckx2dparts neighbour(database, c.connectedHandle);
            auto reference = neighbour.openReference();
            if (reference && neighbour.read(*reference) &&
                std::abs(neighbour.attributeNumber(env.z) - z) > kNeighbourHeightGap)
                c.connectedHandle.clear();
        }
    }

    // 4. Neighbours that do not load, or are straight pieces themselves, are not joined; a
    // slope end tells the direction.
    for (std::size_t i = 0; i < 2 && i < connections.size(); ++i) {
        ConnectInfo& c = connections[i];
        if (c.connectedHandle.empty())
            continue;
        Ckx2dparts neighbour(database, c.connectedHandle);
        if (!neighbour.load() || neighbour.isRoundPart()) {
            c.connectedHandle.clear();
            continue;
        }
        if (neighbour.attribute(L"$P03") == L"SE") {
            const double fall = neighbour.attributeNumber(L"$P04");
            slopeDirection = fall == 0 ? 0 : (fall < 0 ? 1 : 2);
        }
    }

    // 5. Size and insulation allowance.
    std::wstring size;
    double allowance = 0.0;
    double outsideDiameter = 0.0;
    if (isPipePart()) {
        size = materialSizeValue(attribute(env.rParam), 0);
        if (size.empty())
            return false;
        outsideDiameter = host::WtoF(size);
        allowance = PipeInsulationAllowance(*this);
    } else if (isDuctPart()) {
        size = attribute(env.rParam);
        if (!SizeIsNumber(*this, env.rParam, size))
            return false;
        if (!env.ductMatProp.empty() && parameter(env.ductMatProp) == env.silenceDuct)
            size = NumberText(host::WtoF(size) + host::WtoF(env.silenceDuctR));
        allowance = DuctInsulationAllowance(*this);
    }
    InsulationAllowance() = allowance;
    if (ModeState().insulationPass != 0)
        size = NumberText(host::WtoF(size) + allowance);
    shapeParameters[L"W1"] = size;

    // 7. A sloped piece's ends turned by the neighbours' 3D rotation.
    host::Point3d ends[2] = {connections[0].worldPoint,
                             connections.size() > 1 ? connections[1].worldPoint
                                                    : connections[0].worldPoint};
    bool slopeStart = false;
    if (!ReadPlacementRecord(objectId(), kSlope3dApp).empty()) {
        for (int i = 0; i < 2; ++i) {
            host::Point3d turned;
            if (rotatedEndPoint(i, turned)) {
                ends[i] = turned;
                slopeStart = slopeStart || i == 0;
            }
        }
    }

    // 8. The shape the round-part rules name.
    const std::wstring* rule = env.circular.matchName(attributes);
    if (rule == nullptr || rule->empty())
        return false;
    shapeName = *rule;

    // 9. Plan direction and length.
    if (duct_core::PlanDistance(ends[0], ends[1]) <= host::GetTolerance().equalPoint)
        return convVerticalPiece();
    rotation = std::atan2(ends[1].y - ends[0].y, ends[1].x - ends[0].x);
    double length = duct_core::PlanDistance(ends[0], ends[1]);

    // 10. Heights and tilt.
    if (connections.size() < 2)
        connections.push_back(connections.front());
    ConnectInfo& end0 = connections[0];
    ConnectInfo& end1 = connections[1];
    const double z = position.z;
    const bool connected0 = !end0.connectedHandle.empty(), connected1 = !end1.connectedHandle.empty();
    const bool connectedAtHeight = (!connected0 || std::abs(end0.worldPoint.z - z) < kSameHeight) &&
                                   (!connected1 || std::abs(end1.worldPoint.z - z) < kSameHeight);
    const bool commonHeight = connected0 && connected1 &&
                              std::abs(end0.worldPoint.z - end1.worldPoint.z) < kSameHeight;
    if (neighbourIsOtherDuctPiece(0) || neighbourIsOtherDuctPiece(1) || connectedAtHeight ||
        commonHeight || slopeDirection != 0) {
        end0.worldPoint.z = z;
        end1.worldPoint.z = z;
        // The body runs from end 0 along the rotation: a piece whose insertion point lies
        // elsewhere (a short pipe fitting drawn about its middle) starts at its end, not there.
        position.x = ends[0].x;
        position.y = ends[0].y;
    } else {
        const double rise = attributeNumber(env.angle) * length;
        if (!connected1)
            end1.worldPoint.z = end0.worldPoint.z + rise;
        else if (!connected0)
            end0.worldPoint.z = end1.worldPoint.z - rise;
        const double c = end1.worldPoint.z - end0.worldPoint.z;
        const host::Point3d c0 = centrePoints.size() >= 2 ? centrePoints[0] : end0.worldPoint;
        const host::Point3d c1 = centrePoints.size() >= 2 ? centrePoints[1] : end1.worldPoint;
        const double t = duct_core::PlanDistance(c0, c1);
        position.z -= c / 2;
        tilt = -std::atan2(c, t);
        length /= std::cos(tilt);
        if (t > 0)
            position.z += c / t * duct_core::PlanDistance(c0, end0.worldPoint);
        if (slopeStart)
            position = ends[0];
    }

    // A pipe drawn at its top or bottom lies with its centre line off its height.
    if (isPipePart())
        position.z += PipeCentreHeight(*this, outsideDiameter) - attributeNumber(env.z);

    // 11. The length along the slope plane.
    trimLength(length);
    shapeParameters[L"L1"] = NumberText(length);
    return true;
}

bool Ckx2dparts::convVerticalPiece()
{
    const Cenv3d& env = Env();
    double length = 0.0;
    if (attributeNumber(env.length) != 0 && connections.size() >= 2) {
        position.z = connections[0].worldPoint.z;
        length = connections[1].worldPoint.z - connections[0].worldPoint.z;
    } else {
        position.z = env.vertPipeBottomHeight;
        length = floorHeight() - env.vertPipeBottomHeight;
    }
    rotation = 0.0;
    tilt = -1.5707963267948966;
    version = 1;
    shapeParameters[L"L1"] = NumberText(length);
    return true;
}

}  // namespace kx3d
