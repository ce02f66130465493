#include "AddIn/kx3dview/convert/rise_elbows.h"

#include "AddIn/kx3dview/convert/conversion_support.h"
#include "AddIn/kx3dview/parts/part_record.h"
#include "AddIn/kx3dview/settings/env3d.h"

#include "host/base/numbers.h"
#include "host/base/text.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace kx3d {

namespace {

double ShapeNumber(const Ckx2dparts& part, const wchar_t* key)
{
    const auto found = part.shapeParameters.find(key);
    return found == part.shapeParameters.end() ? 0.0 : host::WtoF(found->second);
}

// The centre of the converted rise elbow's end of the leg on its plan's first side (level), else
// of its other (sloped) leg, in the drawing, as its part definition builds it: the corner on the
// origin, each leg reaching T = (R2 + W1/2) tan A2/2 from it.
std::optional<host::Point3d> LegEnd(const Ckx2dparts& elbow, bool level)
{
    const double a = ShapeNumber(elbow, L"A2") * std::numbers::pi / 180;
    const double reach =
        (ShapeNumber(elbow, L"R2") + ShapeNumber(elbow, L"W1") / 2) * std::tan(a / 2);
    const bool falling = host::WtoI(elbow.parameter(Env().ductVersion)) == 6;
    host::Point3d local(-reach, 0, 0);
    if (!level)
        local = {reach * std::cos(a), 0, (falling ? -1 : 1) * reach * std::sin(a)};
    const auto placement = elbow.placementTransform();
    if (!placement)
        return std::nullopt;
    return local.TransformBy(*placement);
}

// Whether the elbow's connection nearest in plan to the point is on its plan's first side.
bool MeetsLevelLeg(const Ckx2dparts& elbow, const host::Point3d& at)
{
    double nearest = -1;
    bool level = false;
    for (const Ckx2dparts::ConnectInfo& end : elbow.connections) {
        const double d = std::hypot(end.worldPoint.x - at.x, end.worldPoint.y - at.y);
        if (nearest < 0 || d < nearest) {
            nearest = d;
            level = end.blockPoint.x < 0;
        }
    }
    return level;
}

}  // namespace

bool IsRiseElbow(const Ckx2dparts& part)
{
    if (!part.isDuctPart() || !host::EqualCaseless(part.parameter(L"複線PG"), L"LJD120"))
        return false;
    const int view = host::WtoI(part.parameter(Env().ductVersion));
    return (view == 5 || view == 6) && !part.hasRotate3d();
}

bool PlaceRiseElbowCorner(Ckx2dparts& part)
{
    if (!IsRiseElbow(part))
        return false;
    const Cenv3d& env = Env();
    double bottom = part.attributeNumber(env.z), height = part.attributeNumber(env.ductHeight);
    for (const Ckx2dparts::ConnectInfo& end : part.connections) {
        if (end.blockPoint.x >= 0 || end.connectedHandle.empty())
            continue;
        Ckx2dparts level(part.database, end.connectedHandle);
        if (!level.load())
            continue;
        bottom = level.attributeNumber(env.z);
        if (const double h = level.attributeNumber(env.ductHeight); h > 0)
            height = h;
        break;
    }
    part.position.z = bottom + height / 2;
    return true;
}

bool FitBetweenRiseElbows(Ckx2dparts& piece)
{
    // The plan's connection points, as the conversion found them before it moved the ends.
    Ckx2dparts plan(piece.database, piece.handleText());
    if (piece.connections.size() < 2 || !plan.load() || plan.connections.size() < 2)
        return false;
    std::optional<host::Point3d> ends[2];
    bool sloped = false;
    for (std::size_t i = 0; i < 2; ++i) {
        const Ckx2dparts::ConnectInfo& own = plan.connections[i];
        if (own.connectedHandle.empty())
            continue;
        Ckx2dparts elbow(piece.database, own.connectedHandle);
        if (!elbow.load() || !IsRiseElbow(elbow))
            continue;
        const bool level = MeetsLevelLeg(elbow, own.worldPoint);
        if (!elbow.dispatch())
            continue;
        ends[i] = LegEnd(elbow, level);
        sloped = sloped || !level;
    }
    if (!ends[0] && !ends[1])
        return false;
    // A level piece keeps its other end in plan at its own section centre; a sloped one needs
    // both elbows.
    for (std::size_t i = 0; i < 2; ++i) {
        if (ends[i])
            continue;
        if (sloped)
            return false;
        const host::Point3d at = plan.connections[i].worldPoint;
        ends[i] = host::Point3d(at.x, at.y, ends[1 - i]->z);
    }
    const host::Vector3d along = *ends[1] - *ends[0];
    piece.position = *ends[0];
    piece.rotation = std::atan2(along.y, along.x);
    piece.tilt = -std::atan2(along.z, std::hypot(along.x, along.y));
    piece.shapeParameters[L"L1"] = NumberText(along.Length());
    piece.sectionCentred = true;
    return true;
}

}  // namespace kx3d
