/*
 * Sets the shape and height of a rectangular offset duct from the pieces joined to it.
 * FitOffsetRise checks the part first, then asks NeighbourCentre for the height at each end, falls
 * back on the part's own values, and only then writes to the part.
 */
#include "AddIn/kx3dview/convert/offset_rise.h"

#include "AddIn/kx3dview/convert/conversion_support.h"
#include "AddIn/kx3dview/parts/part_record.h"
#include "AddIn/kx3dview/settings/env3d.h"

#include "host/base/numbers.h"
#include "host/base/text.h"

#include <optional>

namespace kx3d {

namespace {

constexpr wchar_t kOffsetShape[] = L"duct_offset.kxx";

// The section centre of the rectangular piece connected at the end whose block point lies on
// the side of x the sign gives; none without one.
std::optional<double> NeighbourCentre(const Ckx2dparts& part, bool outlet)
{
    const Cenv3d& env = Env();
    for (const Ckx2dparts::ConnectInfo& end : part.connections) {
        // A block point at exactly x = 0 counts as the inlet side.
        if (end.connectedHandle.empty() || (end.blockPoint.x > 0) != outlet)
            continue;
        Ckx2dparts neighbour(part.database, end.connectedHandle);
        if (!neighbour.load() || neighbour.attribute(env.ductKakuMaru) != L"KAKU")
            continue;
        return neighbour.attributeNumber(env.z) + neighbour.attributeNumber(env.ductHeight) / 2;
    }
    return std::nullopt;
}

}  // namespace

bool FitOffsetRise(Ckx2dparts& part)
{
    const Cenv3d& env = Env();
    if (!part.isDuctPart() || !host::EqualCaseless(part.parameter(L"複線PG"), L"LJD11E") ||
        part.hasRotate3d())
        return false;
    const double h1 = host::WtoF(part.parameter(L"H1")),
                 length = host::WtoF(part.parameter(L"LL2"));
    // Written as !(x > 0) so that NaN is refused along with zero and negative sizes.
    if (!(h1 > 0) || !(host::WtoF(part.parameter(L"W1")) > 0) || !(length > 0))
        return false;
    const double own = part.attributeNumber(env.z) + h1 / 2;
    const double inlet = NeighbourCentre(part, false).value_or(own);
    // Without an outlet neighbour the rise is Z2 whatever the inlet height: inlet 2850 and Z2 200
    // give outlet 3050, RISE 200.
    const double outlet =
        NeighbourCentre(part, true).value_or(inlet + host::WtoF(part.parameter(L"Z2")));
    part.shapeName = kOffsetShape;
    part.shapeParameters[L"RISE"] = NumberText(outlet - inlet);
    // Equality counts too, since collars filling the whole length leave the bend none.
    if (host::WtoF(part.parameter(L"SL1")) + host::WtoF(part.parameter(L"SL2")) >= length) {
        part.shapeParameters[L"SL1"] = L"0";
        part.shapeParameters[L"SL2"] = L"0";
    }
    part.position.z = inlet;
    part.sectionCentred = true;
    return true;
}

}  // namespace kx3d
