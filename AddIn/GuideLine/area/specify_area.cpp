// The specified construction area and its outline.
#include "AddIn/GuideLine/area/specify_area.h"

#include "AddIn/GuideLine/area/draw_order.h"
#include "AddIn/GuideLine/area/guide_layers.h"
#include "AddIn/GuideLine/area/guide_output.h"
#include "hostutil/commands_core.h"
#include "hostutil/entities.h"

#include "host/db/coded_value.h"
#include "host/db/color.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/editor/prompts.h"
#include "host/editor/selection.h"

#include <memory>

namespace guideline {

namespace {

// Finds the outlines by a filtered selection instead of a remembered id, so those from an earlier
// session or drawn by hand on the area layer are replaced as well.
void EraseOldOutlines()
{
    // Group code 0 is the entity type, with the comma separating alternatives, and 8 is the layer
    // name.
    const host::CodedList filter{{0, std::wstring(L"LINE,LWPOLYLINE")},
                                 {8, std::wstring(kAreaLayer)}};
    host::SelectionSetName name{};
    if (hostutil::SelectObjects(L"A", nullptr, nullptr, &filter, name) !=
        static_cast<int>(host::Status::Normal))
        return;
    host::Database* db = host::WorkingDatabase();
    for (host::ObjectId id : host::SelectionSet(name).Ids()) {
        // Skips entities on a locked layer (1) and those whose layer cannot be read (-1).
        if (IsEntityOnLockedLayer(id) != 0)
            continue;
        auto entity = db->OpenForWrite<host::Entity>(id);
        if (entity &&
            (entity->IsKindOf(host::Line::Type()) || entity->IsKindOf(host::Polyline::Type())))
            (void)entity->Erase();
    }
}

}  // namespace

void ReplaceAreaOutline(const AreaRect& area)
{
    // Stored before the drawing is touched, so the new area applies even if the outline cannot be
    // added.
    SpecifiedArea() = area;
    // The first call only asks; the second inverts and runs only when the layer is off. A single
    // unconditional toggle would hide a visible layer.
    if (ToggleLayerOff(kAreaLayer, false))
        (void)ToggleLayerOff(kAreaLayer, true);
    // Must come before the new polyline is added: that polyline matches the same filter and would
    // be erased with the old ones.
    EraseOldOutlines();
    auto outline = std::make_unique<host::Polyline>();
    for (int i = 0; i < 4; ++i)
        (void)outline->AddVertexAt(i, host::Point2d(area[i].x, area[i].y));
    (void)outline->SetClosed(true);
    (void)AssignLayer(*outline, kAreaLayer, 0);
    (void)outline->SetColor(host::Color::ByLayer());
    (void)outline->SetLinetype(L"ByLayer");
    (void)outline->SetLineWeight(host::LineWeight::ByLayer);
    host::ObjectId id;
    host::Entity* entity = outline.get();
    const int added = ApiComn_AddEntity(entity, &id);
    // The ownership rule is that of PlaceGuideLine: an id or code 3 means the polyline belongs to
    // the drawing, otherwise outline deletes it on return.
    if (!id.IsNull() || added == 3)
        (void)outline.release();
    if (!id.IsNull())
        MoveToBottom({id});
}

void RunSpecifyArea()
{
    const auto first = host::PromptPoint({L"\n矩形指定1点目:"});
    if (first.status != host::Status::Normal)
        return;
    host::PromptOptions options{L"\n矩形指定2点目"};
    // Anchors the second prompt at the first corner.
    options.basePoint = first.value;
    const auto second = host::PromptCorner(options);
    if (second.status != host::Status::Normal)
        return;
    ReplaceAreaOutline(AreaFromCorners(first.value, second.value));
}

}  // namespace guideline
