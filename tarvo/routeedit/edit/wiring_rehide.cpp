// The hidden-line breaks under the wiring around a part.
#include "tarvo/routeedit/edit/wiring_rehide.h"

#include "tarvo/common/hide/hide_cutting.h"
#include "tarvo/duct/core/part_fact_readers.h"
#include "tarvo/duct/core/part_classes.h"
#include "tarvo/duct/core/route_kind_lookups.h"

#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_groups.h"

#include "host/base/text.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kWiringKind = 3;
constexpr int kRehidePieceClass = 1;
constexpr int kRehideFittingClass = 2;
constexpr int kRehideEquipmentClass = 5;

bool RehideIsSlopeSymbol(host::ObjectId part)
{
    return host::StartsWithCaseless(tarvo::routeedit::PartNameOf(part), L"RBS");
}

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
        RehideAtSlopeSymbols(group, static_cast<int>(wiringFittings.size()), wiringFittings);
}

void RehideAtSlopeSymbols(host::ObjectId group, int count, const host::ObjectIdList& parts)
{
    const std::size_t listed = std::min(parts.size(), static_cast<std::size_t>(std::max(count, 0)));
    for (std::size_t i = 0; i < listed; ++i) {
        if (!RehideIsSlopeSymbol(parts[i]))
            continue;
        host::ObjectIdList wires;
        (void)RootComn_GetConnectBlock3(group, parts[i], wires, nullptr, kRehidePieceClass,
                                        kWiringKind);
        for (const host::ObjectId wire : wires) {
            host::ObjectIdList fittings, equipment;
            (void)RootComn_GetConnectBlock3(group, wire, fittings, nullptr, kRehideFittingClass,
                                            kWiringKind);
            (void)RootComn_GetConnectBlock3(group, wire, equipment, nullptr,
                                            kRehideEquipmentClass, kWiringKind);
            for (const host::ObjectId fitting : fittings)
                if (RehideIsSlopeSymbol(fitting))
                    Hide(fitting, wire);
            for (const host::ObjectId unit : equipment)
                Hide(unit, wire);
        }
    }
}
