// CDragEntity: the one entity a drag hands the host as the thing being dragged. It is never
// added to a drawing; it carries the drag's record and, each time the host redraws the drag,
// draws the caller's preview entities, the guide lines and readout dimensions, and whatever the
// owner draws in answer to DRAGMSG_DRAW.
#pragma once

#include "hostutil/drag/drag_data.h"
#include "hostutil/export.h"

#include "host/db/entity.h"
#include "host/db/world_draw.h"

#include <memory>

class HOSTUTIL_API CDragEntity : public host::Entity {
public:
    CDragEntity();
    // Frees preview entities still in the list (a drag that never ran leaves them there).
    ~CDragEntity() override;

    // Reports the plain entity class: the preview entity has no class of its own.
    const host::ClassInfo& Class() const override { return host::Entity::Type(); }
    // A record-less copy: preview entities belong to one drag only.
    std::unique_ptr<host::DbObject> Clone() const override;

    dragdata& Data() { return m_data; }
    const dragdata& Data() const { return m_data; }

    // The host's drawing calls; the record is the entity's working state, so they may write it.
    unsigned SetTraits(host::DrawTraits& traits) const override;
    bool Draw(host::WorldDraw& draw) const override;
    void DrawInViewport(host::ViewportDraw& draw) const override;

    // Drawing of the preview. subWorldDraw answers false in viewport drawing mode, when
    // subViewportDraw does the work.
    unsigned subSetAttributes(host::SubEntityTraits* traits);
    bool subWorldDraw(host::WorldDraw* context);
    void subViewportDraw(host::ViewportDraw* context);

private:
    mutable dragdata m_data;
};

namespace hostutil::drag {
// Disposes of one preview entity as the list does: a null entry prints "\nERROR"; an entity
// that has since joined a drawing is left to it; otherwise it is deleted and, with eraseBlock,
// the block definition of a preview block reference is erased when nothing references it.
HOSTUTIL_API void DisposePreviewEntity(host::Entity* entity, int eraseBlock);
}  // namespace hostutil::drag
