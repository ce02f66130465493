/*
 * Builds a temporary outline of four lines from the first four points and hands it to the
 * hidden-line cutting for one part. The outline is owned here and freed after the cut.
 */
#include "tarvo/routeedit/edit/gap_quad_hide.h"

#include "ductform/model/entity_model.h"
#include "tarvo/common/hide/hide_cutting.h"

#include <algorithm>
#include <iterator>
#include <memory>

namespace {

struct GroupFree {
    void operator()(KXGroup* group) const { KXFreeGroupAll(&group); }
};

// The closed outline a-b-c-d-a as an outline list of four lines; null when memory is short.
KXGroup* QuadOutline(const std::vector<host::Point3d>& points)
{
    KXEntity* item = KXAllocEntity();
    if (item == nullptr)
        return nullptr;
    item->kind = ductform::kKindLine;
    KXGroup* head = nullptr;
    bool complete = true;
    for (std::size_t i = 0; i < 4 && complete; ++i) {
        const host::Point3d& a = points[i];
        // The remainder closes the ring: at i = 3 the line runs from point 3 back to point 0.
        const host::Point3d& b = points[(i + 1) % 4];
        const double values[] = {a.x, a.y, 0.0, b.x, b.y, 0.0};
        std::copy(std::begin(values), std::end(values), item->value);
        KXGroup* node = KXGrpAppendEntity(head, item);
        complete = node != nullptr;
        // The first node stays the head that later appends and the final release go through, so it
        // must not be overwritten by later nodes.
        if (head == nullptr)
            head = node;
    }
    KXFreeEntity(&item);
    if (!complete)
        KXFreeGroupAll(&head);
    return head;
}

}  // namespace

void HideByGapQuad(host::ObjectId part, const std::vector<host::Point3d>& points)
{
    if (points.size() < 4)
        return;
    const std::unique_ptr<KXGroup, GroupFree> outline(QuadOutline(points));
    if (outline != nullptr)
        (void)KxceComn_MakeHideLines(outline.get(), part, host::ObjectId(), nullptr, 0.0);
}
