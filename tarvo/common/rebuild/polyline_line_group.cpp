// A light-weight polyline as a list of line items.
#include "tarvo/common/rebuild/polyline_line_group.h"

#include "host/db/entities/polyline.h"

// Builds one line item for each pair of neighbouring vertices, appends it to the list and returns
// the first node as the list's head.
KXGroup* PolylineToLineGroup(const host::Polyline& polyline)
{
    KXGroup* group = nullptr;
    for (int i = 1; i < polyline.NumVerts(); ++i) {
        const host::Point3d a = polyline.PointAt(i - 1).ValueOr(host::Point3d{});
        const host::Point3d b = polyline.PointAt(i).ValueOr(host::Point3d{});
        KXEntity* item = KXAllocEntity();
        KXGroup* node = nullptr;
        if (item != nullptr) {
            item->kind = ductform::kKindLine;
            item->value[0] = a.x;
            item->value[1] = a.y;
            item->value[3] = b.x;
            item->value[4] = b.y;
            node = KXGrpAppendEntity(group, item);
            KXFreeEntity(&item);
        }
        // Reached when either the item or its append gave nothing; the partial list is freed, so
        // the caller gets a complete outline or none.
        if (node == nullptr) {
            KXFreeGroupAll(&group);
            return nullptr;
        }
        if (group == nullptr)
            group = node;
    }
    return group;
}
