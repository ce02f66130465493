/*
 * Gives each viewport of the pair one of two layers by freezing the other one there.
 */
#include "AddIn/KXDrag3D/display/layer_split.h"

#include "AddIn/KXDrag3D/companion/companion.h"

#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/editor/model_viewports.h"
#include "host/editor/view.h"

namespace kxdrag3d {

bool SplitLayersBetweenViewports(const CKxDrag3D& companion, const host::ObjectIdList& entities)
{
    const int plan = companion.viewport2d, model = companion.viewport3d;
    // Viewport number 0 stands for no viewport, so half a pair is refused; entities after the
    // second are ignored.
    if (plan == 0 || model == 0 || entities.size() < 2 || !host::ViewportHas3dView(plan) ||
        !host::ViewportHas3dView(model))
        return false;
    // The inner block closes both entities before a layer is opened for write; only the layer ids
    // are needed after it.
    host::ObjectId first, second;
    {
        auto a = host::OpenForRead<host::Entity>(entities[0]);
        auto b = host::OpenForRead<host::Entity>(entities[1]);
        if (!a || !b)
            return false;
        first = a->LayerId();
        second = b->LayerId();
    }
    // Thawing does not show a layer that is switched off, so the second layer is turned on first.
    if (auto layer = host::OpenForWrite<host::LayerRecord>(second))
        (void)layer->SetOff(false);
    (void)host::SetLayerFrozenInViewport(model, second, false);
    (void)host::SetLayerFrozenInViewport(model, first, true);
    (void)host::SetLayerFrozenInViewport(plan, first, false);
    (void)host::SetLayerFrozenInViewport(plan, second, true);
    host::Regen();
    return true;
}

}  // namespace kxdrag3d
