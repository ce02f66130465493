#include "AddIn/kx3dview/convert/transition_ends.h"

#include "AddIn/kx3dview/convert/conversion_support.h"
#include "AddIn/kx3dview/parts/part_record.h"
#include "AddIn/kx3dview/settings/env3d.h"

#include "host/base/numbers.h"
#include "host/base/text.h"

#include <numbers>
#include <optional>

namespace kx3d {

namespace {

constexpr wchar_t kTransitionShape[] = L"duct_transition.kxx";

// A neighbour's route height and whether it is round (S016 MARU: its height is its centre).
struct NeighbourEnd {
    double height = 0;
    bool round = false;
    double blockX = 0;  // where the fitting's own connection point lies along its length
};

std::optional<NeighbourEnd> NeighbourAt(const Ckx2dparts& part, std::size_t index)
{
    if (index >= part.connections.size() || part.connections[index].connectedHandle.empty())
        return std::nullopt;
    Ckx2dparts neighbour(part.database, part.connections[index].connectedHandle);
    if (!neighbour.load())
        return std::nullopt;
    return NeighbourEnd{neighbour.attributeNumber(Env().z),
                        neighbour.attribute(Env().ductKakuMaru) == L"MARU",
                        part.connections[index].blockPoint.x};
}

}  // namespace

bool FitTransitionEnds(Ckx2dparts& part)
{
    const Cenv3d& env = Env();
    const std::wstring code = part.parameter(L"複線PG");
    const bool fromRectangle = host::EqualCaseless(code, L"LJD111");
    if (!part.isDuctPart() || (!fromRectangle && !host::EqualCaseless(code, L"LJD411")) ||
        host::WtoF(part.parameter(L"AS")) != 0 || part.hasRotate3d())
        return false;
    // LJD111 carries its rectangle as its own size; LJD411 (round to rectangular) as W2 x H2
    // from the circle D1.
    double width = host::WtoF(part.parameter(L"W2")), height = host::WtoF(part.parameter(L"H2"));
    const double diameter = host::WtoF(part.parameter(fromRectangle ? L"D2" : L"D1"));
    if (fromRectangle &&
        (!part.getAttrNumber(env.ductWidth, width) || !part.getAttrNumber(env.ductHeight, height)))
        return false;
    if (!(width > 0) || !(height > 0) || !(diameter > 0))
        return false;
    const double own = part.attributeNumber(env.z);
    double rectangleCentre = own + height / 2, circleCentre = own;
    bool circleFirst = false;
    for (std::size_t i = 0; i < 2; ++i) {
        const auto end = NeighbourAt(part, i);
        if (!end)
            continue;
        if (end->round) {
            circleCentre = end->height;
            circleFirst = end->blockX < 0;
        } else {
            rectangleCentre = end->height + height / 2;
        }
    }
    part.shapeName = kTransitionShape;
    part.shapeParameters[L"W1"] = NumberText(width);
    part.shapeParameters[L"H1"] = NumberText(height);
    part.shapeParameters[L"D2"] = NumberText(diameter);
    part.shapeParameters[L"Z2"] = NumberText(circleCentre - rectangleCentre);
    // The route's own offset corrections of this code assume its old shape.
    part.shapeParameters.erase(L"複線PG");
    part.position.z = rectangleCentre;
    if (circleFirst)
        part.rotation += std::numbers::pi;
    return true;
}

}  // namespace kx3d
