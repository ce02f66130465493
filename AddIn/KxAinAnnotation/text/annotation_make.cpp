/*
 * Replaces the annotation inside a route's block with a newly composed text. The shared state is
 * filled from the route first, then the anchor is found, and the text is composed and measured
 * against the route. The old texts are erased only once both the reference and its block are open
 * for write, so a refusal before that leaves the drawing's old note in place.
 */
#include "AddIn/KxAinAnnotation/text/annotation_make.h"

#include "AddIn/KxAinAnnotation/text/annotation_state.h"
#include "AddIn/KxAinAnnotation/text/block_coordinates.h"
#include "AddIn/KxAinAnnotation/text/palette_values.h"
#include "AddIn/KxAinAnnotation/text/route_geometry.h"
#include "AddIn/KxAinAnnotation/text/route_placement.h"
#include "AddIn/KxAinAnnotation/text/text_composition.h"
#include "hostutil/entities.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/points_angles.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/class_info.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"

#include <cmath>
#include <optional>

namespace kxannotation {

namespace {

// The width of the text as it would read unturned.
double UnturnedWidth(host::Entity& entity)
{
    // Extents are a box along the axes, so a text 100 wide and 5 high turned by 90 degrees would
    // measure 5. The rotation is set to zero for the measurement and then put back.
    auto* text = host::Cast<host::Text>(&entity);
    const double rotation = text != nullptr ? text->RotationRad() : 0.0;
    if (text != nullptr)
        (void)text->SetRotationRad(0.0);
    const auto extents = entity.GeomExtents();
    if (text != nullptr)
        (void)text->SetRotationRad(rotation);
    // Without extents the width counts as 0, which the length check in AnnotateRoute lets through.
    return extents ? extents->Max().x - extents->Min().x : 0.0;
}

struct OldPlace {
    host::Point3d position;
    host::Point3d alignment;
};

// Erases the definition's texts on the annotation layer; the last one's place when keep is set.
std::optional<OldPlace> EraseOldTexts(const host::BlockRecord& block, bool keep)
{
    // Anything on the layer is erased, but only a text can supply the place. It is copied before
    // the erase, and a later text overwrites an earlier one's.
    std::optional<OldPlace> old;
    for (const host::ObjectId id : block.EntityIds()) {
        auto entity = host::OpenForWrite<host::Entity>(id);
        if (!entity || !host::EqualCaseless(entity->Layer(), kAnnotationLayer))
            continue;
        if (const auto* text = host::Cast<host::Text>(entity.get()); keep && text != nullptr)
            old = OldPlace{text->Position(), text->AlignmentPoint()};
        (void)entity->Erase();
    }
    return old;
}

}  // namespace

bool AnnotateRoute(host::ObjectId route, bool keepPosition)
{
    AnnotationState& state = State();
    (void)KxComn_createLayer(kAnnotationLayer, nullptr);
    const PaletteValues values = CurrentPaletteValues();
    // A route whose geometry cannot be read keeps its texts: the previous route's geometry
    // would put the new one elsewhere.
    if (!PrepareRouteGeometry(state, route, values.settings.distance))
        return false;
    // Length in plan: z is left out.
    const double length = std::hypot(state.end.x - state.start.x, state.end.y - state.start.y);
    // Folded before the probe is built, because the probe's side depends on the reading direction:
    // a route at 180 degrees folds to 0.
    state.direction = FoldDirection(ApiComn_ConvToAngle(RootComn_Get2PointRadian(state.end, state.start)));

    // The probe takes the part of the user's pick in PlaceAlongRoute. It leaves the midpoint at
    // the reading direction plus 90 degrees, wrapped to stay below 360, so 300 gives 30.
    host::Point3d probe{(state.start.x + state.end.x) / 2.0, (state.start.y + state.end.y) / 2.0,
                        0.0};
    RootComn_PointRotation2(probe, 5000.0, std::fmod(state.direction + 90.0, 360.0), probe);
    // A route of no length has no anchor; the probe then stands in, and the length check below
    // turns away any text of measurable width.
    const host::Point3d anchor = PlaceAlongRoute(state, probe).value_or(probe);

    std::wstring composed;
    std::unique_ptr<host::Entity> entity = ComposeAnnotationText(values, composed);
    if (!entity || length < UnturnedWidth(*entity))
        return false;

    auto reference = host::OpenForWrite<host::BlockReference>(route);
    if (!reference)
        return false;
    auto block = host::OpenForWrite<host::BlockRecord>(reference->ReferencedBlockId());
    if (!block)
        return false;
    const std::optional<OldPlace> old = EraseOldTexts(*block, keepPosition);
    if (auto* text = host::Cast<host::Text>(entity.get())) {
        PlaceTextInBlock(*text, *reference, *block, anchor);
        // The old points are already in block coordinates and go in unconverted. PlaceTextInBlock
        // still has to run first, since it also corrects the rotation, which is not taken from the
        // old text.
        if (old) {
            (void)text->SetPosition(old->position);
            (void)text->SetAlignmentPoint(old->alignment);
        }
    }
    return static_cast<bool>(block->AppendEntity(std::move(entity)));
}

}  // namespace kxannotation
