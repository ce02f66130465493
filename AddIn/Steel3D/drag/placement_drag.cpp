/*
 * Drags a plan outline with the cursor. Steel3D_StartPlacementDrag appends the preview entities in
 * a fixed order, the polyline at index 0 and then the two arcs if the outline has them, and
 * Steel3D_UpdatePlacementPreview finds them again by those indices. The update and
 * Steel3D_PlacementOrigin both take their offsets from OffsetsOf and their turn from TurnAbout, so
 * the origin returned for a point coincides with corner 0 of the preview drawn there.
 */
#include "AddIn/Steel3D/drag/placement_drag.h"

#include "hostutil/drag/drag.h"

#include "host/db/entities/arc.h"
#include "host/db/entities/polyline.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/geom/matrix.h"
#include "host/ui/key_state.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace {

constexpr double kPlacementPi = 3.141592653589793;
constexpr double kTowardsLadder = 4.71238898038469;  // 3π/2: the -y direction
constexpr int kPreviewColor = 255;

// The corner table: where the point lies on the outline, as offsets of corners 1 to 3, the arcs'
// centre and the origin from the point before turning.
struct CornerOffsets {
    host::Point3d vertices[3];
    host::Point3d arcCentre;
    host::Point3d origin;
};

// A footprint's corner; the origin for a corner it lacks.
host::Point3d FootprintCorner(const PlacementOutline& o, int corner)
{
    if (corner < 0 || static_cast<std::size_t>(corner) >= o.corners.size())
        return {0, 0, 0};
    return {o.corners[corner].x, o.corners[corner].y, 0};
}

CornerOffsets OffsetsOf(int corner, const PlacementOutline& o)
{
    if (!o.corners.empty()) {
        // Only the origin is read from the table for a footprint: the point less the corner.
        const host::Point3d at = FootprintCorner(o, corner);
        return {{}, {}, {-at.x, -at.y, 0}};
    }
    const double w = o.width, d = o.depth, r = o.innerRadius;
    // The base corners run clockwise, 0 at (0, 0), 1 at (0, D), 2 at (W, D) and 3 at (W, 0), while
    // the three vertices run counterclockwise from the point. Each entry is a position in the
    // structure less the base corner's: with W = 4, D = 3, R = 1 and corner 2, the origin is (-4,
    // -3) and the arc centre (2, 1) - (4, 3) = (-2, -2).
    switch (corner) {
        case 1:
            return {{{0, -d, 0}, {w, -d, 0}, {w, 0, 0}}, {w / 2, r - d, 0}, {0, -d, 0}};
        case 2:
            return {{{-w, 0, 0}, {-w, -d, 0}, {0, -d, 0}}, {-w / 2, r - d, 0}, {-w, -d, 0}};
        case 3:
            return {{{0, d, 0}, {-w, d, 0}, {-w, 0, 0}}, {-w / 2, r, 0}, {-w, 0, 0}};
        default:
            return {{{w, 0, 0}, {w, d, 0}, {0, d, 0}}, {w / 2, r, 0}, {0, 0, 0}};
    }
}

host::Point3d Shifted(const host::Point3d& p, const host::Point3d& by)
{
    // The height is dropped so that the preview stays in plan whatever z the picked point has.
    return {p.x + by.x, p.y + by.y, 0};
}

host::Matrix3d TurnAbout(const host::Point3d& point, double angleDeg)
{
    return host::Matrix3d::Rotation(angleDeg * kPlacementPi / 180.0, host::Vector3d(0, 0, 1),
                                    point);
}

// The start angle lies past the end angle, so the counterclockwise arc goes round the far side and
// leaves a gap of trimRad centred on -y: a trim of 1.0 starts at about 5.21 and ends at about
// 4.21. Setting both angles afresh also discards the turn of the previous update, which would
// otherwise add up.
void SetArc(host::Arc& arc, const host::Point3d& centre, double radius, double trimRad)
{
    (void)arc.SetCenter(centre);
    (void)arc.SetRadius(radius);
    (void)arc.SetStartAngleRad(kTowardsLadder + trimRad / 2);
    (void)arc.SetEndAngleRad(kTowardsLadder - trimRad / 2);
}

void StylePreview(host::Entity& entity)
{
    (void)entity.SetColorIndex(kPreviewColor);
    (void)entity.SetLinetype(L"CONTINUOUS");
    (void)entity.SetLineWeight(host::LineWeight::ByLayer);
}

}  // namespace

int Steel3D_NextBaseCorner(int baseCorner)
{
    // Anything outside 0 to 2 restarts the cycle, so 3, -1 and 7 all give 0.
    return baseCorner >= 3 || baseCorner < 0 ? 0 : baseCorner + 1;
}

bool Steel3D_IsControlDown()
{
    // A state of 1, toggled but not held, must give false.
    return (host::KeyState(host::kVirtualKeyControl) & ~1) != 0;
}

int Steel3D_NextBaseCorner(int baseCorner, const PlacementOutline& outline)
{
    const std::vector<int>& order = outline.baseOrder;
    if (order.empty())
        return Steel3D_NextBaseCorner(baseCorner);
    const auto at = std::find(order.begin(), order.end(), baseCorner);
    // With the order {0, 3}, 0 leads to 3, 3 back to 0, and 1, which is not listed, to 0. The
    // search stops at the first match, so the order should name a corner once only.
    return at == order.end() || at + 1 == order.end() ? 0 : *(at + 1);
}

host::Point3d Steel3D_PlacementOrigin(const host::Point3d& point, int baseCorner, double angleDeg,
                                      const PlacementOutline& outline)
{
    // Shift first, then turn about the point. For the point (10, 5), corner 2, W = 4, D = 3 and 90
    // degrees, the shift gives (6, 2) and the turn moves it to (13, 1).
    host::Point3d turned = Shifted(point, OffsetsOf(baseCorner, outline).origin);
    turned.TransformBy(TurnAbout(point, angleDeg));
    turned.z = 0;
    return turned;
}

int Steel3D_UpdatePlacementPreview(dragdata& drag, int baseCorner, double angleDeg,
                                   const PlacementOutline& outline)
{
    if (drag.entities.empty())
        return 1;
    const host::Point3d p = drag.point;
    const host::Point3d flat(p.x, p.y, 0);
    const host::Matrix3d turn = TurnAbout(p, angleDeg);
    const CornerOffsets offsets = OffsetsOf(baseCorner, outline);
    if (!outline.corners.empty()) {
        // The footprint's corners about the base corner on the point, then turned.
        auto* polyline = host::Cast<host::Polyline>(drag.entities[0]);
        // A polyline with another number of vertices keeps its shape, though the entity is still
        // enabled below.
        if (polyline != nullptr &&
            polyline->NumVerts() == static_cast<int>(outline.corners.size())) {
            // The vertices are written from the unturned outline on each call and the turn is
            // applied once afterwards, so angles do not accumulate from one update to the next.
            for (std::size_t i = 0; i < outline.corners.size(); ++i) {
                const host::Point3d v = Shifted(Shifted(flat, offsets.origin),
                                                FootprintCorner(outline, static_cast<int>(i)));
                (void)polyline->SetPointAt(static_cast<int>(i), {v.x, v.y});
            }
            (void)polyline->TransformBy(turn);
        }
        // The live drag switches the entity on itself; a record without one has only its flag to
        // set.
        if (drag.drag != nullptr)
            drag.drag->SetEntEnable(0, 1);
        else if (!drag.entityEnabled.empty())
            drag.entityEnabled[0] = 1;
        return 1;
    }
    // The rectangle is an open polyline of five vertices whose last repeats the first, so both
    // ends are put on the point.
    if (auto* polyline = host::Cast<host::Polyline>(drag.entities[0]);
        polyline != nullptr && polyline->NumVerts() == 5) {
        (void)polyline->SetPointAt(0, {p.x, p.y});
        for (int i = 0; i < 3; ++i) {
            const host::Point3d v = Shifted(flat, offsets.vertices[i]);
            (void)polyline->SetPointAt(i + 1, {v.x, v.y});
        }
        (void)polyline->SetPointAt(4, {p.x, p.y});
        (void)polyline->TransformBy(turn);
    }
    if (drag.drag != nullptr)
        drag.drag->SetEntEnable(0, 1);
    else if (!drag.entityEnabled.empty())
        drag.entityEnabled[0] = 1;
    // Without both arcs behind the polyline, as for an outline with stageArcs off, the work ends
    // here.
    if (drag.entities.size() < 3)
        return 1;
    const host::Point3d centre = Shifted(flat, offsets.arcCentre);
    const double radii[2] = {outline.innerRadius, outline.outerRadius};
    const double trims[2] = {outline.innerTrimRad, outline.outerTrimRad};
    for (int k = 0; k < 2; ++k) {
        if (auto* arc = host::Cast<host::Arc>(drag.entities[k + 1])) {
            SetArc(*arc, centre, radii[k], trims[k]);
            (void)arc->TransformBy(turn);
        }
    }
    return 1;
}

int Steel3D_StartPlacementDrag(host::Window* owner, const PlacementOutline& outline)
{
    std::optional<host::DocumentLock> lock;
    // Without a current document the drag still runs, only with no lock held.
    if (host::Document* doc = host::DocumentManager::Get().Current())
        lock.emplace(*doc, host::LockMode::Write);
    {
        // The inner scope destroys the drag before the document lock is released.
        CDrag drag(0);
        // The record points back at its own drag so that the preview update can enable entities
        // through it; the pointer holds only within this scope.
        drag.Data().drag = &drag;
        const double w = outline.width, d = outline.depth;
        // The preview is built around the world origin; updates move it to the cursor later.
        const host::Point3d corners[5] = {{0, 0, 0}, {w, 0, 0}, {w, d, 0}, {0, d, 0}, {0, 0, 0}};
        auto polyline = std::make_unique<host::Polyline>();
        if (outline.corners.empty()) {
            for (int i = 0; i < 5; ++i)
                (void)polyline->AddVertexAt(i, {corners[i].x, corners[i].y});
        } else {
            for (std::size_t i = 0; i < outline.corners.size(); ++i)
                (void)polyline->AddVertexAt(static_cast<int>(i), outline.corners[i]);
        }
        StylePreview(*polyline);
        (void)drag.Append(polyline.release(), nullptr, 1);
        const double radii[2] = {outline.innerRadius, outline.outerRadius};
        const double trims[2] = {outline.innerTrimRad, outline.outerTrimRad};
        // An outline with its own corners gets no arcs, even when stageArcs is left at its default
        // of true.
        for (int k = 0; outline.stageArcs && outline.corners.empty() && k < 2; ++k) {
            auto arc = std::make_unique<host::Arc>();
            SetArc(*arc, {w / 2, outline.innerRadius, 0}, radii[k], trims[k]);
            StylePreview(*arc);
            (void)drag.Append(arc.release(), nullptr, 1);
        }
        drag.DistEnabled(0, 0.0, 0, 0.0, 0.0, 0, nullptr, 0);
        drag.SetUserPrompt(1);
        (void)drag.Dynamic(owner, kPlacementDragPrompt, true, nullptr, 0.0, 1.0, 1.0, 1.0);
    }
    lock.reset();
    return 1;
}
