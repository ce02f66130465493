// How the preview entity draws: the caller's entities last to first, plain entities before the
// guide lines and block references after them, and what the owner draws itself.
#include "hostutil/drag/drag_entity.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_shared.h"

#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/ellipse.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"
#include "host/editor/sysvars.h"

#include <vector>

using hostutil::drag::SendNotify;
using hostutil::drag::SendOwner;

namespace {

// The cast of a null entry is not tested here; DrawSharedPart checks for null before it asks.
bool IsBlockReference(const host::Entity* entity)
{
    return host::Cast<host::BlockReference>(entity) != nullptr;
}

// The traits are set before any geometry goes out, because DrawPlain sends lines and polylines as
// bare points, which carry no lineweight, linetype or colour of their own.
void SetLook(host::SubEntityTraits& traits, const host::Entity& entity)
{
    traits.SetLineWeight(entity.GetLineWeight());
    traits.SetLinetype(entity.Linetype());
    traits.SetColor(entity.ColorIndex());
}

// Takes one of three routes: polylines and lines go out as point lists, the simple kinds draw
// themselves when ownDrawing is set, and whatever is left is cloned and the copy handed to the
// geometry.
void DrawPlain(host::WorldDraw& context, const host::Entity& entity, bool ownDrawing)
{
    SetLook(context.Traits(), entity);
    if (auto* pline = host::Cast<host::Polyline>(&entity)) {
        std::vector<host::Point3d> points;
        for (int i = 0; i < pline->NumVerts(); ++i)
            if (auto p = pline->PointAt(i))
                points.push_back(*p);
        // The point list does not close itself, so the first point is repeated: a closed square
        // with 4 vertices goes out as 5 points. The empty test keeps front() off an empty vector.
        if (pline->Closed() && !points.empty())
            points.push_back(points.front());
        context.Geometry().Polyline(points);
        return;
    }
    if (auto* line = host::Cast<host::Line>(&entity)) {
        const host::Point3d points[2] = {line->Start(), line->End()};
        context.Geometry().Polyline(points);
        return;
    }
    const bool simple = host::Cast<host::Arc>(&entity) != nullptr ||
                        host::Cast<host::PointEntity>(&entity) != nullptr ||
                        host::Cast<host::Circle>(&entity) != nullptr ||
                        host::Cast<host::Ellipse>(&entity) != nullptr;
    if (ownDrawing && simple) {
        entity.Draw(context);
        return;
    }
    // The clone is owned here and is destroyed on return; it is drawn only if it casts to an
    // entity.
    std::unique_ptr<host::DbObject> clone = entity.Clone();
    if (auto* copy = host::Cast<host::Entity>(clone.get()))
        context.Geometry().Draw(*copy);
}

// Draws a block reference with the ByBlock entities of its definition shown in colour 7, as the
// preview has no block colour of its own to give them.
void DrawWithByBlockFix(host::WorldDraw& context, const host::BlockReference& reference)
{
    // The definition's own entities are recoloured for the length of one draw, so the ids changed
    // are noted for putting back. Only those that had colour 0 and took colour 7 get in; an entity
    // with colour 3 is neither touched nor reset.
    host::ObjectIdList changed;
    if (auto record = host::OpenForRead<host::BlockRecord>(reference.BlockRecordId())) {
        for (host::ObjectId id : record->EntityIds())
            if (auto entity = host::OpenForWrite<host::Entity>(id))
                if (entity->ColorIndex() == 0 && entity->SetColorIndex(7) == host::Status::Ok)
                    changed.push_back(id);
    }
    // The draw has to stand between the two loops: earlier it would show the old colours, later
    // the restored ones.
    context.Geometry().Draw(reference);
    for (host::ObjectId id : changed)
        if (auto entity = host::OpenForWrite<host::Entity>(id))
            (void)entity->SetColorIndex(0);
}

// What a frame draws alike in both contexts: DRAGMSG_DRAW to the notify window (a nonzero reply
// means nothing more this time: false) and to the owner, the preview-draw callback, then the
// plain entities last to first (ownDrawing: the simple kinds through their own drawing).
bool DrawSharedPart(dragdata& data, CDrag& drag, host::WorldDraw& context, bool ownDrawing)
{
    if (SendNotify(DRAGMSG_DRAW, 0, data) != 0)
        return false;
    // The owner's reply is dropped, so unlike the notify window it cannot stop the frame.
    SendOwner(drag, DRAGMSG_DRAW, 0, data);
    if (drag.m_worldDrawFunc != nullptr)
        drag.m_worldDrawFunc(&data);
    // The test comes before the decrement, so three entries are visited as 2, 1, 0 and an empty
    // list never enters the body. The same index reads entityEnabled, which relies on the arrays
    // having equal length.
    for (std::size_t i = data.entities.size(); i-- > 0;) {
        const host::Entity* entity = data.entities[i];
        if (entity != nullptr && data.entityEnabled[i] != 0 && !IsBlockReference(entity))
            DrawPlain(context, *entity, ownDrawing);
    }
    return true;
}

}  // namespace

CDragEntity::CDragEntity() = default;

// The list holds raw pointers that it owns, except for entities that have joined a database, which
// belong to that database and must not be deleted here. Block definitions are left alone, unlike
// in DisposePreviewEntity.
CDragEntity::~CDragEntity()
{
    for (host::Entity* entity : m_data.entities)
        if (entity != nullptr && !entity->IsDatabaseResident())
            delete entity;
}

// Copying the list as well would leave two destructors deleting the same entities.
std::unique_ptr<host::DbObject> CDragEntity::Clone() const
{
    return std::make_unique<CDragEntity>();
}

unsigned CDragEntity::SetTraits(host::DrawTraits& traits) const
{
    return const_cast<CDragEntity*>(this)->subSetAttributes(&traits);
}

bool CDragEntity::Draw(host::WorldDraw& draw) const
{
    return const_cast<CDragEntity*>(this)->subWorldDraw(&draw);
}

void CDragEntity::DrawInViewport(host::ViewportDraw& draw) const
{
    const_cast<CDragEntity*>(this)->subViewportDraw(&draw);
}

unsigned CDragEntity::subSetAttributes(host::SubEntityTraits* traits)
{
    // The entity's own traits are set first, so the callback can override them. With null traits
    // the result is 0, yet the callback still runs and receives the null pointer; its own result
    // is ignored.
    const unsigned result = traits != nullptr ? host::Entity::SetTraits(*traits) : 0u;
    if (m_data.drag != nullptr && m_data.drag->m_attributesFunc != nullptr)
        (void)m_data.drag->m_attributesFunc(&m_data, traits);
    return result;
}

bool CDragEntity::subWorldDraw(host::WorldDraw* context)
{
    CDrag* drag = m_data.drag;
    if (context == nullptr || drag == nullptr)
        return true;
    // With bit 0x8 set the input point filter draws the preview instead, testing the same bit;
    // drawing here too would show it twice.
    if (m_data.locateMode == 3 || (drag->m_dragMode & 0x8) != 0)
        return true;
    // Answered before any message goes out, so in this mode DRAGMSG_DRAW is not sent from the
    // world pass.
    if (m_data.drawMode == 1)
        return false;
    // One context is set and the other cleared, so whoever receives the record can tell which pass
    // is running and does not pick up a pointer from an earlier frame.
    m_data.worldDraw = context;
    m_data.viewportDraw = nullptr;
    if (!DrawSharedPart(m_data, *drag, *context, true))
        return true;
    drag->OptionDrag(context, nullptr);
    for (std::size_t i = m_data.entities.size(); i-- > 0;) {
        const auto* reference = host::Cast<host::BlockReference>(m_data.entities[i]);
        if (reference == nullptr || m_data.entityEnabled[i] == 0)
            continue;
        if (m_data.drawMode == 2) {
            DrawWithByBlockFix(*context, *reference);
        } else {
            // Through the context, so that ByBlock entities take the reference's colour.
            context->Geometry().Draw(*reference);
        }
    }
    return true;
}

void CDragEntity::subViewportDraw(host::ViewportDraw* context)
{
    CDrag* drag = m_data.drag;
    if (context == nullptr || drag == nullptr)
        return;
    if ((host::GetVarInt(L"CMDACTIVE") & 2) != 0)
        return;  // a transparent command is active
    m_data.viewportDraw = context;
    m_data.worldDraw = nullptr;
    if (!DrawSharedPart(m_data, *drag, *context, false))
        return;
    drag->OptionDrag(nullptr, context);
    // Block references use their own viewport drawing here, so the colour 7 treatment of draw mode
    // 2 belongs to the world pass alone.
    for (std::size_t i = m_data.entities.size(); i-- > 0;) {
        const auto* reference = host::Cast<host::BlockReference>(m_data.entities[i]);
        if (reference != nullptr && m_data.entityEnabled[i] != 0)
            reference->DrawInViewport(*context);
    }
}
