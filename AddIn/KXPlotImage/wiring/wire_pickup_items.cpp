#include "AddIn/KXPlotImage/wiring/wire_pickup_items.h"

#include "AddIn/KXPlotImage/legend/legend_state.h"
#include "AddIn/KXPlotImage/pickup/pickup_geometry.h"
#include "AddIn/KXPlotImage/pickup/pickup_records.h"
#include "AddIn/KXPlotImage/util/library_calls.h"
#include "AddIn/KXPlotImage/wiring/wiring_walk.h"

#include "kxcomn/data/layer_names.h"

#include "host/base/text.h"

#include <map>

namespace kxplot {

namespace wire_pickup_items_local {

bool TouchesEither(const WirePickupItem& item, const host::Point3d& point, int& startTouched)
{
    if (SamePlanPoint(item.start, point)) {
        startTouched = 1;
        return true;
    }
    if (SamePlanPoint(item.end, point)) {
        startTouched = 0;
        return true;
    }
    return false;
}

bool Listed(const std::vector<WireNeighbour>& found, int item)
{
    for (const WireNeighbour& n : found)
        if (n.item == item)
            return true;
    return false;
}

}  // namespace wire_pickup_items_local
using namespace wire_pickup_items_local;

const std::wstring& WirePickupItem::FirstSpec() const
{
    static const std::wstring none;
    return specs.empty() ? none : specs.front();
}

void WirePickupItem::SetSpec(const std::wstring& spec)
{
    specs.assign(1, spec);
    specSystems.assign(1, system);
    visited = 1;
}

WirePickupState& WirePickup()  // main thread only
{
    static WirePickupState state;
    return state;
}

std::wstring LookupLegendSpec(const std::wstring& wireCountName, const std::wstring& linetype)
{
    for (const LegendElement& element : LegendState().legendElements)
        if (host::EqualCaseless(element.kindText, wireCountName) &&
            host::EqualCaseless(element.wireName, linetype))
            return element.legendName;
    return {};
}

int CollectWiringItems(const host::ObjectIdList& blockIds)
{
    WirePickupState& state = WirePickup();
    state.items.clear();
    state.equipment.clear();
    PickupState& pickup = Pickup();
    pickup.drawingNumber.clear();
    pickup.comment.clear();
    pickup.multiple = L"1";
    if (pickup.settings.offsetX < 0.01)
        pickup.settings.offsetX = 20.0;
    if (pickup.settings.offsetYStored < 0.01)
        pickup.settings.offsetYStored = 24.0;

    host::ObjectIdList ids = blockIds;
    (void)BuildWiringRecords(ids);
    const WiringRecordLists& records = WiringRecords();
    std::map<host::ObjectId, std::vector<host::Point3d>> lengthPoints;
    for (const WiringWalkRecord& record : records.pieces) {
        WirePickupItem item;
        item.kind = record.shape == 2 ? kWireRiserSymbol
                    : record.shape == 3 ? kWireRiserLeg
                                        : kWireRoutePiece;
        item.number = static_cast<int>(state.items.size());
        item.racewayKind = record.racewayKind;
        item.start = record.start;
        item.end = record.end;
        item.block = record.object;
        auto marks = lengthPoints.find(record.object);
        if (marks == lengthPoints.end())
            marks = lengthPoints.emplace(record.object, MarksOnLayer(record.object, KXLENGTH_LAYER))
                        .first;
        item.lengthPoints = marks->second;
        item.wireCountName = record.wireCountText;
        item.linetypeName = record.linetype;
        item.embedded = record.wireCountText.starts_with(L"U-") ? 1 : 0;
        const std::wstring spec = LookupLegendSpec(item.wireCountName, item.linetypeName);
        if (!spec.empty()) {
            item.specs.assign(1, spec);
            item.specSystems.assign(1, -1);
        }
        item.columns5To8[3] = record.constructionCategory;
        state.items.push_back(std::move(item));
    }
    for (const WiringWalkRecord& part : records.parts) {
        WireEquipment equipment;
        equipment.origin = part.start;
        equipment.connectPoints.assign(part.extraPoints.begin(),
                                       part.extraPoints.begin() + part.connectPointCount);
        state.equipment.push_back(std::move(equipment));
    }
    return 0;
}

bool IsEquipmentOrigin(const host::Point3d& point)
{
    for (const WireEquipment& equipment : WirePickup().equipment)
        if (SamePlanPoint(equipment.origin, point))
            return true;
    return false;
}

int FindItemNeighbours(int item, int end, std::vector<WireNeighbour>& found, bool& atEquipment)
{
    found.clear();
    atEquipment = false;
    const std::vector<WirePickupItem>& items = WirePickup().items;
    if (item < 0 || static_cast<std::size_t>(item) >= items.size() || (end != 0 && end != 1))
        return -1;
    const WirePickupItem& self = items[static_cast<std::size_t>(item)];
    const host::Point3d& point = end == 0 ? self.start : self.end;
    atEquipment = IsEquipmentOrigin(point);
    for (const WirePickupItem& other : items) {
        if (other.number == item || other.active != 1 || other.visited != 0 || other.skipped != 0)
            continue;
        int startTouched = 0;
        if (TouchesEither(other, point, startTouched))
            found.push_back({other.number, startTouched});
    }
    return static_cast<int>(found.size());
}

int FindItemsAtPoint(const host::Point3d& point, std::vector<WireNeighbour>& found)
{
    found.clear();
    const WirePickupState& state = WirePickup();
    for (const WirePickupItem& item : state.items) {
        if (item.visited != 0 || item.skipped != 0)
            continue;
        int startTouched = 0;
        if (!TouchesEither(item, point, startTouched))
            continue;
        found.push_back({item.number, startTouched});
        if (item.kind == kWireRiserSymbol)
            break;
    }
    if (!found.empty())
        return static_cast<int>(found.size());
    for (const WireEquipment& equipment : state.equipment) {
        bool through = SamePlanPoint(equipment.origin, point);
        for (const host::Point3d& c : equipment.connectPoints)
            through = through || OnSegment(point, equipment.origin, c);
        if (!through)
            continue;
        for (const host::Point3d& c : equipment.connectPoints)
            for (const WirePickupItem& item : state.items) {
                int startTouched = 0;
                if (item.visited == 0 && item.skipped == 0 && !Listed(found, item.number) &&
                    TouchesEither(item, c, startTouched))
                    found.push_back({item.number, startTouched});
            }
        break;
    }
    return static_cast<int>(found.size());
}

}  // namespace kxplot
