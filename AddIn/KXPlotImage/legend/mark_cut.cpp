/*
 * Cuts the lines of a wiring route with the hidden outline of a mark and hands back the resulting
 * pieces as new host entities. ToShapeItem brings outline and route into the shape library's form,
 * KXCLPC does the cutting on the two lists, and FromShapeItem turns each result item back. Angles
 * are degrees in the shape items and radians in the host entities, so both conversions have to
 * agree on the meaning of every value slot.
 */
#include "AddIn/KXPlotImage/legend/mark_cut.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/shape_records.h"

#include "ductform/geom/outline_clipping.h"
#include "ductform/model/entity_model.h"

#include "host/db/entities/arc.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/ellipse.h"
#include "host/db/entities/line.h"
#include "host/db/entity.h"

#include <cmath>
#include <numbers>
#include <string>

namespace kxplot {

namespace {

// Multiplied by on the way into shape items, divided by on the way back.
constexpr double kCutDegPerRad = 180.0 / std::numbers::pi;

// Owns a shape-library list for the time of the cut.
struct ShapeList {
    // The first node of the list, null while it is empty. The destructor frees from here, so the
    // struct must not be copied: two owners would free the same nodes.
    KXGroup* head = nullptr;
    ~ShapeList() { KXFreeGroupAll(&head); }
    void Append(const KXEntity& item)
    {
        KXGroup* added = KXGrpAppendEntity(head, &item);
        // The first append creates the list, and its node becomes the head; later appends must
        // leave the head alone or the front of the list would be lost.
        if (head == nullptr)
            head = added;
    }
};

// Takes off one turn at most: 360 gives 0 and 370 gives 10. Negative angles pass unchanged.
double BelowFullTurn(double degrees)
{
    return degrees >= 360.0 ? degrees - 360.0 : degrees;
}

// Lines, circles, arcs and ellipses as shape items (points and other entities are left out).
bool ToShapeItem(const host::Entity& entity, KXEntity& item)
{
    // Callers reuse one item for many entities, so values of the previous one are wiped first.
    item = KXEntity{};
    if (kxcomn::LineToShapeItem(entity, item) || kxcomn::CircleToShapeItem(entity, item))
        return true;
    if (const auto* arc = dynamic_cast<const host::Arc*>(&entity)) {
        double start = BelowFullTurn(arc->StartAngleRad() * kCutDegPerRad);
        double end = BelowFullTurn(arc->EndAngleRad() * kCutDegPerRad);
        // With the normal pointing down the x axis is mirrored, so an angle a becomes 180 - a, and
        // start and end change places to keep the sweep counter-clockwise. An arc from 0 to 90
        // becomes one from 90 to 180.
        if (arc->Normal().z == -1.0) {  // a flipped arc runs the other way round
            const double flippedStart = 180.0 - end;
            end = 180.0 - start;
            start = flippedStart;
        }
        item.kind = ductform::kKindArc;
        item.value[0] = arc->Center().x;
        item.value[1] = arc->Center().y;
        item.value[2] = arc->Center().z;
        item.value[3] = arc->Radius();
        item.value[4] = start;
        // The shape item holds a sweep, not an end angle. From 350 to 10 the arc passes zero and
        // gives 10 + (360 - 350) = 20; equal angles give a full turn of 360.
        item.value[5] = end > start ? end - start : end + (360.0 - start);
        return true;
    }
    if (const auto* ellipse = dynamic_cast<const host::Ellipse*>(&entity)) {
        const host::Vector3d& major = ellipse->MajorAxis();
        const double majorRadius = std::hypot(major.x, major.y);
        double start = BelowFullTurn(ellipse->StartParamRad() * kCutDegPerRad);
        double end = BelowFullTurn(ellipse->EndParamRad() * kCutDegPerRad);
        if (ellipse->Normal().z == -1.0) {
            const double flippedStart = 180.0 - end;
            end = 180.0 - start;
            start = flippedStart;
        }
        // atan2 gives -180 to 180, and the lower half is moved up so that the direction lies
        // between 0 and 360.
        double direction = std::atan2(major.y, major.x) * kCutDegPerRad;
        if (direction < 0.0)
            direction += 360.0;
        item.kind = ductform::kKindEllipse;
        item.value[0] = ellipse->Center().x;
        item.value[1] = ellipse->Center().y;
        item.value[2] = ellipse->Center().z;
        item.value[3] = majorRadius;
        // The minor radius is stored as a length; FromShapeItem divides by the major radius to get
        // the ratio back.
        item.value[4] = ellipse->RadiusRatio() * majorRadius;
        item.value[5] = BelowFullTurn(direction);
        // Unlike for an arc, the last two values are the start and the end parameter, not a start
        // and a sweep.
        item.value[6] = start;
        item.value[7] = end;
        return true;
    }
    return false;
}

// The host entity of a cut piece; null for kinds a route line does not cut into.
std::unique_ptr<host::Entity> FromShapeItem(const KXEntity& item)
{
    // The line is laid flat at z 0; only the x and y values of its two ends are used.
    if (item.kind == ductform::kKindLine)
        return std::make_unique<host::Line>(host::Point3d(item.value[0], item.value[1], 0.0),
                                            host::Point3d(item.value[3], item.value[4], 0.0));
    if (item.kind == ductform::kKindArc) {
        const double start = BelowFullTurn(item.value[4]);
        // Start plus sweep can pass a full turn: 350 and 20 give 370, brought back to 10.
        double end = start + item.value[5];
        for (int turn = 0; turn < 2 && end >= 360.0; ++turn)
            end -= 360.0;
        return std::make_unique<host::Arc>(host::Point3d(item.value[0], item.value[1], item.value[2]),
                                           host::Vector3d(0, 0, 1), item.value[3],
                                           start / kCutDegPerRad, end / kCutDegPerRad);
    }
    // The radius test also protects the division that yields the axis ratio below.
    if (item.kind == ductform::kKindEllipse && item.value[3] > 0.0) {
        const double start = BelowFullTurn(item.value[6]);
        double end = item.value[7];
        for (int turn = 0; turn < 2 && end >= 360.0; ++turn)
            end -= 360.0;
        const double direction = item.value[5] / kCutDegPerRad;
        const host::Vector3d major(item.value[3] * std::cos(direction),
                                   item.value[3] * std::sin(direction), 0.0);
        return std::make_unique<host::Ellipse>(
            host::Point3d(item.value[0], item.value[1], item.value[2]), host::Vector3d(0, 0, 1),
            major, item.value[4] / item.value[3], start / kCutDegPerRad, end / kCutDegPerRad);
    }
    return nullptr;
}

}  // namespace

// True when at least one piece was added. Pieces are appended to what the vector already holds,
// and when the result is false the vector is unchanged.
bool CutRouteUnderMark(const std::vector<std::unique_ptr<host::Entity>>& mark,
                       const std::vector<std::unique_ptr<host::Entity>>& route,
                       std::vector<std::unique_ptr<host::Entity>>& pieces)
{
    ShapeList outline, subject;
    KXEntity item{};
    // Only the mark's entities on the hidden layer form the outline; its visible parts do not take
    // part in the cut.
    for (const auto& entity : mark)
        if (entity->Layer() == KXHIDE_LAYER && ToShapeItem(*entity, item))
            outline.Append(item);
    if (outline.head == nullptr)
        return false;
    std::wstring layer;
    // Only straight lines of the route are cut. The layer of the last one taken is given to all
    // the pieces, whichever line they come from.
    for (const auto& entity : route)
        if (dynamic_cast<const host::Line*>(entity.get()) != nullptr && ToShapeItem(*entity, item)) {
            subject.Append(item);
            layer = entity->Layer();
        }
    if (subject.head == nullptr)
        return false;
    // Declared before the call so that whatever the cut puts in the list is freed on every way
    // out, the failed one included.
    ShapeList result;
    const int cut = KXCLPC(0.0, 1, 0, 0, outline.head, subject.head, &result.head, nullptr);
    if (cut != 0 || result.head == nullptr)
        return false;
    std::size_t made = 0;
    for (const KXGroup* node = result.head; node != nullptr; node = node->next) {
        if (node->item == nullptr)
            continue;
        // The piece is a new entity built from the item's values, so it stays valid after the
        // result list is freed. Empty nodes and kinds that cannot be turned back are passed over
        // and not counted.
        std::unique_ptr<host::Entity> piece = FromShapeItem(*node->item);
        if (!piece)
            continue;
        (void)piece->SetLayer(layer);
        (void)piece->SetLinetype(L"CONTINUOUS");
        (void)piece->SetLineWeight(host::LineWeight::ByLayer);
        (void)piece->SetColorIndex(256);
        pieces.push_back(std::move(piece));
        ++made;
    }
    return made > 0;
}

}  // namespace kxplot
