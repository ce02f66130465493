// The hidden-line breaks under the wiring around a part.
#include "tarvo/routeedit/edit/wiring_rehide.h"

#include "tarvo/app/hide/hide_cutting.h"
#include "tarvo/duct/core/part_fact_readers.h"
#include "tarvo/routeedit/edit/part_classes.h"
#include "tarvo/routeedit/edit/route_kind_lookups.h"
#include "tarvo/standin/owners.h"
#include "tarvo/standin/stand_ins.h"

#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_groups.h"

#include "host/base/text.h"

#include <cmath>
#include <vector>

namespace tarvo::routeedit {
namespace {

SlopeSymbolRehide& RegisteredSlopeRehide()
{
    static SlopeSymbolRehide rehide = nullptr;
    return rehide;
}

}  // namespace

void RegisterSlopeSymbolRehide(SlopeSymbolRehide rehide)
{
    RegisteredSlopeRehide() = rehide;
}

}  // namespace tarvo::routeedit

namespace {

constexpr int kWiringKind = 3;
constexpr int kRehidePieceClass = 1;
constexpr int kRehideFittingClass = 2;
constexpr int kRehideEquipmentClass = 5;

// The breaks at slope symbols belong to the route-piece redraw services; until they register,
// none are redrawn there.
const tarvo::StandInDeclaration kSlopeSymbolRehideRegistry{
    tarvo::StandInKind::Registry, "RehideAtSlopeSymbols", tarvo::owner::kRouteIdentity,
    [] { return tarvo::routeedit::RegisteredSlopeRehide() != nullptr; }};

void Hide(host::ObjectId cover, host::ObjectId wire)
{
    (void)KxceComn_HideUnderObject(cover, wire, nullptr, false);
}

bool LiesAtLeastAsHigh(host::ObjectId wire, host::ObjectId equipment)
{
    return std::trunc(GetPartSizeValue(wire)) >= std::trunc(DuctCore_GetS401Value(equipment));
}

void RehideUnderWire(host::ObjectId group, host::ObjectId equipment, host::ObjectId wire)
{
    if (LiesAtLeastAsHigh(wire, equipment))
        Hide(equipment, wire);
    host::ObjectIdList touched;
    (void)RootComn_GetConnectBlock3(group, wire, touched, nullptr, kRehideEquipmentClass, 0);
    if (touched.size() > 1)
        for (const host::ObjectId other : touched)
            if (other != equipment && LiesAtLeastAsHigh(wire, other))
                Hide(other, wire);
    host::ObjectIdList fittings;
    (void)RootComn_GetConnectBlock3(group, wire, fittings, nullptr, kRehideFittingClass,
                                    kWiringKind);
    if (!fittings.empty() &&
        host::StartsWithCaseless(tarvo::routeedit::PartNameOf(fittings.front()), L"RBS"))
        Hide(fittings.front(), wire);
}

}  // namespace

double GetPartSizeValue(host::ObjectId part)
{
    return DuctCore_GetS401Value(part);
}

void RehideWiringAroundPart(host::ObjectId group, host::ObjectId part)
{
    host::ObjectIdList equipment;
    (void)RootComn_GetConnectBlock3(group, part, equipment, nullptr, kRehideEquipmentClass, 0);
    host::ObjectIdList wiringFittings;
    (void)RootComn_GetConnectBlock3(group, part, wiringFittings, nullptr, kRehideFittingClass,
                                    kWiringKind);
    if (!equipment.empty()) {
        const host::ObjectId first = equipment.front();
        int count = 0;
        host::ObjectIdList groups;
        host::StringList names;
        std::vector<int> kinds;
        (void)RootComn_GetRootGroups5(first, count, groups, names, kinds, kWiringKind, 0);
        for (const host::ObjectId wiringGroup : groups) {
            host::ObjectIdList wires;
            (void)RootComn_GetConnectBlock3(wiringGroup, first, wires, nullptr, kRehidePieceClass,
                                            0);
            for (const host::ObjectId wire : wires)
                if (GetLinkRouteKind(wire) == kWiringKind)
                    RehideUnderWire(wiringGroup, first, wire);
        }
    }
    if (!wiringFittings.empty())
        if (const auto rehide = tarvo::routeedit::RegisteredSlopeRehide())
            rehide(group, static_cast<int>(wiringFittings.size()), wiringFittings);
}
