// Read-only facts about drawn parts.
#include "tarvo/duct/core/part_fact_readers.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/link_kinds.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/duct/core/duct_port_records.h"
#include "tarvo/duct/core/list_rows.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/part_entity_readers.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

using kxcomn::route::kEquipmentKind;

// The host's standard line weights, in hundredths of a millimetre.
constexpr std::array<int, 23> kLineWeights = {5,  9,  13, 15, 18,  20,  25,  30,  35,  40,  50, 53,
                                              60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};

bool IsEquipment(host::ObjectId id)
{
    return DuctCore_GetPartKind(id) == kEquipmentKind;
}

}  // namespace

std::wstring DuctCore_GetValueAttID(host::ObjectId id, const std::wstring& attributeId)
{
    return CAttributeData().GetValueAttID(id, attributeId);
}

double DuctCore_GetS401Value(host::ObjectId id)
{
    return host::WtoF(DuctCore_GetValueAttID(id, kxcomn::kHeightId));
}

// Equipment has connection points at several heights, so only an equipment A beside a
// non-equipment B needs the port lookup. Every other pairing takes both S401 texts as they stand.
void DuctCore_GetPairHeights(host::ObjectId partA, std::wstring& heightA, host::ObjectId partB,
                             std::wstring& heightB)
{
    // B's text is written before A's cases are told apart, so the early returns below leave both
    // outputs filled.
    heightB = DuctCore_GetValueAttID(partB, kxcomn::kHeightId);
    const std::wstring ownA = DuctCore_GetValueAttID(partA, kxcomn::kHeightId);
    // Two equipment parts take this branch as well: the search for a near point runs only when B
    // is not equipment.
    if (!IsEquipment(partA) || IsEquipment(partB)) {
        heightA = ownA;
        return;
    }
    host::Point3d insertion = DuctCore_GetBlockPosition(partB);
    host::Point3d nearest;
    int unusedNumber = 0;
    if (KxComn_GetNearConnectPoint(partA, insertion, nearest, &unusedNumber) != 0) {
        heightA = ownA;  // equipment without connection points keeps its own height
        return;
    }
    int pointCount = 0;
    // The search above yields coordinates, while the size lookup wants an index, so the found
    // point is turned back into its index on A. A's own S401 goes in as the base of the height at
    // that point.
    const int index = RootComn_GetConnectPointNo(partA, nearest, pointCount);
    (void)DuctCore_GetConnectPointDuctSize(partA, index, ownA, heightA);
}

namespace tarvo::duct {

PlaneLinkSide ReadPlaneLinkSide(host::ObjectId id)
{
    PlaneLinkSide link;
    // A part that cannot be read becomes an empty list here, so it ends like a record that is too
    // short, with both members absent.
    const host::StringList record =
        hostutil::XDataStrings(id, tarvo::kPlaneLinkApp).value_or(host::StringList());
    // The two tests are separate because a record may stop after the side: {"x", "A"} gives side
    // "A" and no angle, {"x", "A", "90"} gives "A" and 90. Element 1 counts as present even when
    // its text is empty.
    if (record.size() >= 2)
        link.side = record[1];
    if (record.size() >= 3)
        link.angleDeg = host::WtoF(record[2]);
    return link;
}

}  // namespace tarvo::duct

// The result 0 stands both for a missing angle and for a real angle of 0, and side keeps the
// caller's text when the record has none. Callers that must tell these cases apart use
// ReadPlaneLinkSide.
double DuctCore_GetPlaneSideAndAngle(host::ObjectId id, std::wstring& side)
{
    const tarvo::duct::PlaneLinkSide link = tarvo::duct::ReadPlaneLinkSide(id);
    if (link.side)
        side = *link.side;
    return link.angleDeg.value_or(0.0);
}

int DuctCore_GetPlaneItemText(host::ObjectId id, std::wstring& side)
{
    const tarvo::duct::PlaneLinkSide link = tarvo::duct::ReadPlaneLinkSide(id);
    if (!link.side)
        return -1;
    side = *link.side;
    return 0;
}

int DuctCore_GetBlockLayerColor(host::ObjectId id, std::wstring& layer, int& colorIndex)
{
    auto reference = host::OpenForRead<host::BlockReference>(id);
    if (!reference)
        return -1;
    // The colour is written before the layer is tested, so a return of -1 for an empty layer name
    // still comes with a new colorIndex.
    colorIndex = reference->ColorIndex();
    if (reference->Layer().empty())
        return -1;
    layer = host::Format(L"%s", reference->Layer());
    return 0;
}

void DuctCore_GetHandleText(host::ObjectId id, std::wstring& text)
{
    text = KxceComn_GetHandleStringById(id);
}

std::wstring DuctCore_LineWeightToText(int lineWeight)
{
    switch (lineWeight) {
        case -1:
            return L"ByLayer";
        case -2:
            return L"ByBlock";
        case -3:
            return L"ByLwDefault";
        default:
            break;
    }
    // Only exact table values pass, with no rounding to the nearest weight: 53 gives "053" and 211
    // gives "211", while 54 and 0 both give "000".
    if (std::find(kLineWeights.begin(), kLineWeights.end(), lineWeight) == kLineWeights.end())
        return L"000";
    return host::Format(L"%03d", lineWeight);
}

// The lists patternNames and displayNames run in parallel and are matched by index, so they must
// be kept in the same order.
std::wstring DuctCore_GetHatchDisplayName(const std::wstring& pattern)
{
    const tarvo::duct::HatchNameLists& hatches = tarvo::duct::DuctEngine().hatchNames;
    for (std::size_t i = 0; i < hatches.patternNames.size(); ++i) {
        // The test is a prefix match in list order, so a short name hides longer ones after it:
        // with "AB" ahead of "ABC", the text "ABC1" takes the display name of "AB". The first
        // match ends the search even when displayNames is too short to hold its entry, and the
        // result is then empty.
        if (pattern.starts_with(hatches.patternNames[i]))
            return i < hatches.displayNames.size() ? hatches.displayNames[i] : std::wstring();
    }
    return {};
}

int DuctCore_FindListRow(int keep, const std::wstring& key, host::StringList& list,
                         std::wstring& first, std::wstring& second, std::wstring& row)
{
    host::StringList fields;
    const auto found = tarvo::duct::FindKeyedRow(list, key, fields);
    if (!found)
        return -1;
    first = fields[0];
    second = fields[1];
    // The row must be copied before the erase below, which moves the following rows up. After a
    // removal at index 2 the function returns 2, but list[2] is then the row that used to be at
    // index 3.
    row = list[*found];
    if (keep == 0)
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(*found));
    return static_cast<int>(*found);
}
