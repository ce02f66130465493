// Drag-time updates of a route started on a rack part other than a straight piece: the rise
// from equipment, the continuation of a riser and the 3-way branch at a tee.
#include "tarvo/rack/rack_drag_updates.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "tarvo/duct/core/block_insert_point.h"
#include "tarvo/rack/palette/rack_palette_reads.h"
#include "tarvo/rack/rack_fitting_state.h"
#include "tarvo/rack/rack_fitting_updaters.h"
#include "tarvo/rack/rack_palette_view.h"
#include "tarvo/rack/rack_part_queries.h"
#include "tarvo/rack/rack_route_kinds.h"
#include "tarvo/rack/rack_route_queries.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <cmath>
#include <cwchar>
#include <string>
#include <vector>

namespace tarvo::rack {

namespace {

// Only the generator record, code, level and extent: the preview text stays.
void StoreSlotOnly(int slot, double level, double extent)
{
    RackPieceSlot& record = RackPieceTable[static_cast<std::size_t>(slot)];
    record.params = RackFittingParams;
    record.code = RackFittingCode;
    record.level = level;
    record.count = extent;
}

host::Point3d PreviewPosition(const host::Entity* entity)
{
    const auto* reference = dynamic_cast<const host::BlockReference*>(entity);
    return reference != nullptr ? reference->Position() : host::Point3d{};
}

double AttributeNumber(host::ObjectId part, const wchar_t* id)
{
    CAttributeData attributes;
    return std::wcstod(attributes.GetValueAttID(part, id).c_str(), nullptr);
}

}  // namespace

int RackCore_DragRiseFromEquipment(dragdata& data, CCRackView& palette,
                                   const host::Line& dragLine, host::ObjectId /*equipment*/)
{
    CDrag* drag = data.drag;
    if (drag == nullptr || drag->Length() < 2)
        return -1;
    int beam = 0;
    GetRackPanelValues(palette, {&beam});
    const double c = RuleComn_getIntAngle(dragLine.Start(), dragLine.End());
    const int representation = RackRouteLevel >= RackBranchLevel ? 6 : 4;
    (void)RackCore_UpdateFreeElbowSymbol(drag->At(1), PreviewPosition(drag->At(1)), c,
                                         representation);
    StoreSlotOnly(1, RackRouteLevel, 1.0);
    (void)RackCore_UpdateRiserSection(drag->At(0), beam, true, c, PreviewPosition(drag->At(0)), 2,
                                      {}, 0);
    StoreSlotOnly(0, RackBranchLevel, RackRouteLevel - RackBranchLevel);
    const int shown = IsEquipmentRiserOn(palette) ? 1 : 0;
    drag->SetEntEnable(0, shown);
    drag->SetEntEnable(1, shown);
    return 0;
}

int RackCore_DragFromRiser(dragdata& data, CCRackView& palette, const host::Line& dragLine,
                           host::ObjectId riser)
{
    CDrag* drag = data.drag;
    if (drag == nullptr || drag->Length() < 2)
        return -1;
    int beam = 0;
    GetRackPanelValues(palette, {&beam});
    host::Point3d p;
    DuctCore_GetInsertPoint(riser, p);
    const host::Point3d current = dragLine.End();
    const double c = RuleComn_getIntAngle(current, dragLine.Start());
    const bool down = palette.riseDropState != 0;
    std::vector<host::Point3d> points;
    if (down)
        (void)RackCore_UpdateInsideElbowPreview(drag->At(1), beam, current, p, current, true,
                                                points);
    else
        (void)RackCore_UpdateOutsideElbowPreview(drag->At(1), beam, current, p, current, true,
                                                 points);
    RackCore_RecordSlot(*drag, 1, RackRouteLevel, 1.0);

    const host::ObjectId first =
        data.locate.ids.empty() ? host::ObjectId{} : data.locate.ids.front();
    if (!first.IsNull() && GetRackPartType(first) == kRiserType) {
        std::wstring layer;
        int colour = 0;
        if (auto entity = host::OpenForRead<host::Entity>(first)) {
            layer = entity->Layer();
            colour = entity->ColorIndex();
        }
        (void)RackCore_UpdateRiserSection(drag->At(0), beam, down, c, p, 1, layer, colour);
        const double f = AttributeNumber(first, L"S401");
        const double g = AttributeNumber(first, L"S304");
        const double level = g < 0.0 ? f - std::fabs(g) : f;
        RackCore_RecordSlot(*drag, 0, level, std::fabs(g));
    } else {
        (void)RackCore_UpdateRiserSection(drag->At(0), beam, down, c, p, 0, {}, 0);
        RackCore_RecordSlot(*drag, 0, RackBranchLevel, 0.0);
    }
    return 0;
}

int RackCore_DragCrossFromTee(dragdata& data, CCRackView& palette, const host::Line& /*line*/,
                              host::ObjectId tee)
{
    CDrag* drag = data.drag;
    if (drag == nullptr || drag->Length() < 1)
        return -1;
    std::vector<host::Point3d> connects;
    host::ObjectId id = tee;
    KxComn_GetConnectPoint(id, connects, KXCONECT_LAYER.c_str(), nullptr);
    if (connects.size() < 3)
        return -1;
    int beam = 0;
    GetRackPanelValues(palette, {&beam});
    host::Point3d insertion;
    DuctCore_GetInsertPoint(tee, insertion);
    const host::Point3d ends[4] = {connects[0], connects[1], connects[2], drag->m_basePoint};
    std::vector<host::Point3d> points;
    (void)RackCore_UpdateCrossPreview(drag->At(0), beam, insertion, ends, palette.teeCrossToggle,
                                      points);
    RackCore_RecordSlot(*drag, 0, RackRouteLevel, 1.0);
    return 0;
}

}  // namespace tarvo::rack
