// Attribute pairs and the height raise of a reworked piece.
#include "tarvo/duct/rework/piece_attr_pairs.h"

#include "hostutil/xdata.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/hide/hide_undo.h"
#include "tarvo/duct/core/level_texts.h"
#include "tarvo/duct/state/duct_route_height.h"

#include "host/base/numbers.h"
#include "host/base/text.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace {

// Route groups of kind 1 hold the parts whose hidden lines cross one another.
constexpr int kHiddenLineRouteKind = 1;

}  // namespace

host::StringList tarvo::duct::HeightAttrPairs(host::ObjectId source, const std::wstring& height)
{
    host::StringList pairs{L"S401", height};
    if (ElevationDisplayOn()) {
        // The floor level is read before S401 changes: it is SELV less the old height.
        std::wstring elevation;
        (void)DuctCore_GetFloorLevelText(0, source, height, elevation);
        pairs.push_back(L"SELV");
        pairs.push_back(elevation);
    }
    return pairs;
}

void tarvo::duct::RedoHiddenLines(host::ObjectId id)
{
    (void)KxceComn_UndoHide(id);
    host::ObjectIdList overlapping;
    (void)KxceComn_SelectOverlapping(id, overlapping);
    // Only overlapping parts are undone, so the touching ones are looked for among them: a part
    // outside a hidden-line group would otherwise have every linked entity of the drawing tried.
    const host::ObjectIdList connected =
        kxcomn::route::PartsTouchingAmong(id, overlapping, 0, kHiddenLineRouteKind);
    for (const host::ObjectId other : overlapping) {
        if (other != id && std::find(connected.begin(), connected.end(), other) != connected.end())
            (void)KxceComn_UndoHideKeepingJoints(other);
    }
    (void)KxceComn_AutoHideEntity(id);
}

int DuctCore_SetAttrPairs(host::ObjectId id, const host::StringList& pairs)
{
    CAttributeData attributes;
    kxcomn::StringListArray lists;
    (void)attributes.ReadData3(id, &lists);
    if (lists.empty() || lists.front() == nullptr || lists.front()->empty()) {
        attributes.FreeData3(lists);
        return -1;
    }
    host::StringList& record = *lists.front();
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
        // The bar keeps "S40" from matching S401; an absent attribute is left absent.
        (void)attributes.SetAtAtt(&record, pairs[i] + L"|", pairs[i + 1]);
    }
    const int result = ApiComn_appendAttributesArray(id, kxcomn::kAttributeApp, &record, true);
    attributes.FreeData3(lists);
    tarvo::duct::RedoHiddenLines(id);
    return result;
}

void DuctCore_RaisePieceHeight(host::ObjectId piece, double deltaMm)
{
    CAttributeData attributes;
    const double raised = host::WtoF(attributes.GetValueAttID(piece, L"S401")) + deltaMm;
    const std::wstring height = tarvo::duct::HeightText(raised, false);
    const host::StringList pairs = tarvo::duct::HeightAttrPairs(piece, height);
    (void)DuctCore_SetAttrPairs(piece, pairs);
    (void)KxceComn_AutoHideEntity(piece, height.c_str());
}
