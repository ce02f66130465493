/*
 * Builds the hatch that marks an entity for blinking and adds it to model space. For a block
 * reference, the outline comes from temporary copies of the block's hidden-line members; for other
 * entities, or when that outline gives no loop, the hatch fills the rectangle of the extents. The
 * copies are erased before returning, whether or not the hatch was made.
 */
#include "AddIn/KXPlant/link/blink_hatch.h"

#include "AddIn/KXPlant/link/blink_settings.h"
#include "hostutil/entities_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/hatch.h"
#include "host/db/open.h"

#include <memory>
#include <vector>

namespace kxplant {

namespace {

struct OutlineCopies {
    host::ObjectIdList hidden;     // from the hidden-line layer
    host::ObjectIdList secondary;  // from the secondary hidden-line layer
};

// Copies the block's members on the two hidden-line layers into model space, carried by the
// reference's transform.
OutlineCopies CopyOutlines(const host::BlockReference& reference)
{
    OutlineCopies copies;
    const auto definition = host::OpenForRead<host::BlockRecord>(reference.BlockRecordId());
    if (!definition)
        return copies;
    // Members are stored in the block's own coordinates; the transform puts the copies where this
    // reference stands in the drawing.
    const host::Matrix3d transform = reference.BlockTransform();
    for (const host::ObjectId member : definition->EntityIds()) {
        const auto entity = host::OpenForRead<host::Entity>(member);
        if (!entity)
            continue;
        host::ObjectIdList* list = nullptr;
        if (host::EqualCaseless(entity->Layer(), KXSUBHIDE_LAYER))
            list = &copies.secondary;
        else if (host::EqualCaseless(entity->Layer(), KXHIDE_LAYER))
            list = &copies.hidden;
        if (list == nullptr)
            continue;
        // The copy is changed, not the member: the definition is shared by every reference to the
        // block.
        std::unique_ptr<host::Entity> copy = hostutil::CopyOfEntity(*entity);
        if (!copy || copy->TransformBy(transform) != host::Status::Ok)
            continue;
        host::ObjectId id;
        // Only copies that reached the drawing are listed, so the list is exactly what has to be
        // erased later.
        if (hostutil::AddToModelSpace(copy, id) == hostutil::EntityAdding::Added)
            list->push_back(id);
    }
    return copies;
}

void EraseAll(const host::ObjectIdList& ids)
{
    for (const host::ObjectId id : ids)
        if (auto object = host::OpenForWrite(id))
            (void)object->Erase();
}

bool TakeRectangle(host::Hatch& hatch, const host::Extents3d& extents)
{
    const host::Point3d& lo = extents.Min();
    const host::Point3d& hi = extents.Max();
    // The first corner is repeated to close the loop. One bulge of 0 per point makes all sides
    // straight; the z values of the extents are dropped.
    const std::vector<host::Point2d> loop = {
        {lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}, {lo.x, lo.y}};
    return hatch.AppendLoop(host::hatch_loop::kExternal | host::hatch_loop::kPolyline, loop,
                            std::vector<double>(loop.size(), 0.0)) == host::Status::Ok;
}

}  // namespace

// Returns the id of the new hatch, or nullopt when the target cannot be opened, has no extents, or
// no hatch could be added. The early returns come before any copy is made, so they leave nothing
// to erase.
std::optional<host::ObjectId> MakeBlinkHatch(host::ObjectId target, int colorIndex, double pitch)
{
    OutlineCopies copies;
    host::Extents3d extents;
    {
        const auto entity = host::OpenForRead<host::Entity>(target);
        if (!entity)
            return std::nullopt;
        const auto bounds = entity->GeomExtents();
        if (!bounds)
            return std::nullopt;
        extents = *bounds;
        // The dynamic_cast gives null for anything but a block reference; both lists then stay
        // empty and the rectangle is used.
        if (const auto* reference = dynamic_cast<const host::BlockReference*>(&*entity))
            copies = CopyOutlines(*reference);
    }
    auto hatch = std::make_unique<host::Hatch>();
    (void)hatch->SetPattern(host::HatchPatternType::Predefined, L"ANSI31");
    (void)hatch->SetPatternScale(BlinkPatternScale(pitch, KxComn_GetGlobalScale()));
    (void)hatch->SetAssociative(false);
    (void)hatch->SetHatchStyle(0);
    (void)hatch->SetNormal({0, 0, 1});
    (void)hatch->SetElevation(0.0);
    // The two layers are never mixed: one member on the secondary layer is enough for the other
    // list to be ignored.
    const host::ObjectIdList& outline =
        !copies.secondary.empty() ? copies.secondary : copies.hidden;
    bool looped = !outline.empty() &&
                  hatch->AppendLoop(host::hatch_loop::kExternal, outline) == host::Status::Ok;
    if (!looped) {
        // A refused outline may still have left loops behind, which would be hatched together with
        // the rectangle.
        while (hatch->NumLoops() > 0)
            (void)hatch->RemoveLoopAt(0);
        looped = TakeRectangle(*hatch, extents);
    }
    hostutil::SetEntityLayer(*hatch, kBlinkLayer);
    hostutil::SetEntityColor(*hatch, colorIndex);
    hostutil::SetEntityLinetype(*hatch, L"ByLayer");
    std::optional<host::ObjectId> made;
    // AddToModelSpace takes a pointer to the base class by reference, so the hatch has to change
    // hands first; hatch is empty from here on.
    std::unique_ptr<host::Entity> entity = std::move(hatch);
    host::ObjectId id;
    // Without a loop the hatch is never added and is freed with its pointer.
    if (looped && hostutil::AddToModelSpace(entity, id) == hostutil::EntityAdding::Added)
        made = id;
    // The hatch is not associative, so it keeps its shape when its outline goes. Both lists are
    // erased, as the one not chosen was also added to the drawing.
    EraseAll(copies.secondary);
    EraseAll(copies.hidden);
    return made;
}

}  // namespace kxplant
