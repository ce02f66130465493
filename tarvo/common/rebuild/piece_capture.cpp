// The capture of a route piece's notes and single-line points before a redraw.
#include "tarvo/common/rebuild/piece_capture.h"

#include "ductform/geom/point_in_outline.h"
#include "tarvo/common/rebuild/polyline_line_group.h"

#include "kxcomn/data/layer_names.h"
#include "tarvo/common/routines/pipe_root.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/text.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace tarvo::routeedit {

// Copies a route piece's notes out of its block, collects the line points around its symbols, and
// erases the notes. Both capture functions go through CapturePieceMembers, which walks the block
// once and sorts its members into connection points, copied notes and line ends.
// CaptureKeepSymbolGaps then thins the line ends, asking HasNotesInBand, which reads the block
// again for each pair. The capture has to run before EraseAnnotationsInBlock, since erased notes
// can neither be copied nor mark a gap.
const wchar_t kRouteNoteLayer[] = L"_KX_経路注記";
// Non-zero makes EraseAnnotationsInBlock leave the entities on KXRTSIGN_LAYER. Nothing here sets
// it back, so the code that sets it must do so.
int KeepRouteSymbolsOnErase = 0;

namespace {

bool CaptureLayerIsOneOf(std::wstring_view layer, std::initializer_list<std::wstring_view> layers)
{
    return std::any_of(layers.begin(), layers.end(),
                       [&](std::wstring_view name) { return host::EqualCaseless(layer, name); });
}

bool CaptureNeverDrawnLayer(std::wstring_view layer)
{
    return CaptureLayerIsOneOf(layer, {KXPRIMARY_LAYER, KXCENTERLINE_LAYER, KXHIDE_LAYER, KXSHELTER_LAYER});
}

// Gives a null id when the part cannot be opened as a block reference; the callers then open no
// block and treat the piece as having no members.
host::ObjectId CapturedBlockOf(host::ObjectId part)
{
    auto reference = host::OpenForRead<host::BlockReference>(part);
    return reference ? reference->BlockRecordId() : host::ObjectId();
}

// Which members a capture copies and which lines give points.
enum class PieceCaptureKind { AllNotes, SymbolsOnly, HideMarksOnly, Nothing };

std::unique_ptr<host::Entity> CaptureCopyOf(const host::Entity& entity)
{
    // The clone comes back as an owner of a more general type; release and cast pass that
    // ownership to the returned pointer, so the copy lives on independently of the block.
    return std::unique_ptr<host::Entity>(static_cast<host::Entity*>(entity.Clone().release()));
}

// The first point, each following pair whose band holds notes, the last point; framed by the
// connection points. Fewer than three kept points leave only the frame.
void CaptureKeepSymbolGaps(host::ObjectId part, std::vector<host::Point3d>& points,
                    const std::vector<host::Point3d>& connections)
{
    std::vector<host::Point3d> kept;
    if (points.size() > 2) {
        // The pairing below relies on neighbours in the list being neighbours along the piece,
        // which distance from the block origin gives for a straight piece running outward from
        // there.
        SortPointsByDistance(host::Point3d(0, 0, 0), points);
        kept.push_back(points.front());
        for (std::size_t i = 1; i + 1 < points.size() - 1; i += 2)
            if (HasNotesInBand(part, points[i], points[i + 1])) {
                kept.push_back(points[i]);
                kept.push_back(points[i + 1]);
            }
        kept.push_back(points.back());
        if (kept.size() <= 2)
            kept.clear();
    }
    points = std::move(kept);
    // A missing connection point is replaced by a default one, so the result has at least two
    // points, even for a block that could not be opened.
    const host::Point3d first = connections.size() > 0 ? connections[0] : host::Point3d();
    const host::Point3d second = connections.size() > 1 ? connections[1] : host::Point3d();
    points.insert(points.begin(), first);
    points.push_back(second);
}

int CapturePieceMembers(host::ObjectId part, EntityCopies& notes, std::vector<host::Point3d>& points,
            PieceCaptureKind kind)
{
    notes.clear();
    points.clear();
    // Only single-line pieces collect line ends; for the others the points are just the two
    // connection points.
    const bool singleLine = CPipeRoot().IsRootSD(part) == 0;
    std::vector<host::Point3d> connections, linePoints;
    auto block = host::OpenForRead<host::BlockRecord>(CapturedBlockOf(part));
    if (block) {
        for (const host::ObjectId id : block->EntityIds()) {
            auto entity = host::OpenForRead<host::Entity>(id);
            if (!entity)
                continue;
            const std::wstring& layer = entity->Layer();
            if (const auto* mark = host::Cast<host::PointEntity>(entity.get());
                mark != nullptr && host::EqualCaseless(layer, KXCONECT_LAYER)) {
                // The first two marks in block order are the ends; further ones are skipped and
                // are not copied as notes either.
                if (connections.size() < 2)
                    connections.push_back(mark->Position());
                continue;
            }
            // Tested after the connection marks, so that this kind still delivers the frame
            // points.
            if (kind == PieceCaptureKind::Nothing)
                continue;
            bool copied = false;
            bool lineCounts = !CaptureNeverDrawnLayer(layer);
            switch (kind) {
            case PieceCaptureKind::AllNotes:
                copied = IsPieceNoteLayer(layer);
                lineCounts = lineCounts && !host::EqualCaseless(layer, KXRTSIGN_LAYER);
                break;
            case PieceCaptureKind::SymbolsOnly:
                copied = host::EqualCaseless(layer, KXRTSIGN_LAYER);
                break;
            case PieceCaptureKind::HideMarksOnly:
                copied = host::EqualCaseless(layer, KXHIDEMARK_LAYER);
                // Lines on the other note layers are not copied in this kind, and they must not
                // count as route lines either, or their ends would upset the pairing into gaps.
                lineCounts = lineCounts && (copied || !IsPieceNoteLayer(layer));
                break;
            case PieceCaptureKind::Nothing:
                break;
            }
            if (copied) {
                notes.push_back(CaptureCopyOf(*entity));
                // A copied member gives no points, even when it is a line on a layer that counts.
                continue;
            }
            const auto* line = host::Cast<host::Line>(entity.get());
            if (singleLine && line != nullptr && lineCounts) {
                linePoints.push_back(line->Start());
                linePoints.push_back(line->End());
            }
        }
    }
    CaptureKeepSymbolGaps(part, linePoints, connections);
    points = std::move(linePoints);
    // The result is 0 on every path, also when the block could not be opened, so it tells the
    // caller nothing about success.
    return 0;
}

// The note geometry HasNotesInBand looks at, block coordinates.
std::vector<host::Point3d> CaptureSymbolNotePoints(host::ObjectId part)
{
    std::vector<host::Point3d> found;
    auto block = host::OpenForRead<host::BlockRecord>(CapturedBlockOf(part));
    if (!block)
        return found;
    // Each entity is reduced to single points: a text to its position, lines and polylines to
    // their vertices, circles and arcs to their centres. A line that runs through a band with both
    // ends outside it is therefore not noticed.
    for (const host::ObjectId id : block->EntityIds()) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity || !CaptureLayerIsOneOf(entity->Layer(), {KXRTSIGN_LAYER, KXANNO_LAYER}))
            continue;
        if (const auto* text = host::Cast<host::Text>(entity.get()))
            found.push_back(text->Position());
        else if (const auto* line = host::Cast<host::Line>(entity.get())) {
            found.push_back(line->Start());
            found.push_back(line->End());
        } else if (const auto* polyline = host::Cast<host::Polyline>(entity.get())) {
            for (int i = 0; i < polyline->NumVerts(); ++i)
                if (auto vertex = polyline->PointAt(i))
                    found.push_back(*vertex);
        } else if (const auto* circle = host::Cast<host::Circle>(entity.get()))
            found.push_back(circle->Center());
        else if (const auto* arc = host::Cast<host::Arc>(entity.get()))
            found.push_back(arc->Center());
    }
    return found;
}

host::Point3d CaptureBandCorner(const host::Point3d& from, double degrees, double distance)
{
    // The direction is rounded to whole degrees, so 134.6 is drawn as 135 and the corners of a
    // slanting band are slightly off the exact ones.
    const double radians = std::round(degrees) * std::numbers::pi / 180.0;
    return {from.x + distance * std::cos(radians), from.y + distance * std::sin(radians), 0.0};
}

}  // namespace

// The capture of all notes and EraseAnnotationsInBlock share this list, which keeps them in step:
// a layer missing here is neither copied nor erased.
bool IsPieceNoteLayer(std::wstring_view layer)
{
    return CaptureLayerIsOneOf(layer, {KXANNOSIZE_LAYER, kRouteNoteLayer, KXANNOFL_LAYER, KXANNOVARIOUS_LAYER,
                           KXRTSIGN_LAYER, KXANNO_LAYER, KXHIDEMARK_LAYER});
}

void SortPointsByDistance(const host::Point3d& reference, std::vector<host::Point3d>& points)
{
    // The stable sort leaves points at equal distance in the order they were collected.
    std::stable_sort(points.begin(), points.end(),
                     [&](const host::Point3d& a, const host::Point3d& b) {
                         return a.DistanceTo(reference) < b.DistanceTo(reference);
                     });
}

bool HasNotesInBand(host::ObjectId part, const host::Point3d& a, const host::Point3d& b)
{
    const std::vector<host::Point3d> notes = CaptureSymbolNotePoints(part);
    if (notes.empty())
        return false;
    const double length = host::Point3d(a.x, a.y, 0).DistanceTo(host::Point3d(b.x, b.y, 0));
    const double angle = std::atan2(b.y - a.y, b.x - a.x) * 180.0 / std::numbers::pi;
    // The band reaches half the pair's length to each side, which makes it a square. For a = (0,0)
    // and b = (20,0) the corners are (0,10), (20,10), (20,-10) and (0,-10): a note at (10,4) is
    // inside, one at (10,12) is not.
    const std::array<host::Point3d, 4> band{
        CaptureBandCorner(a, angle + 90, length / 2), CaptureBandCorner(b, angle + 90, length / 2),
        CaptureBandCorner(b, angle - 90, length / 2), CaptureBandCorner(a, angle - 90, length / 2)};
    host::Polyline outline;
    // Five vertices for four corners: the last repeats the first, besides the closed flag.
    for (int i = 0; i <= 4; ++i) {
        const host::Point3d& corner = band[static_cast<std::size_t>(i % 4)];
        (void)outline.AddVertexAt(i, host::Point2d(corner.x, corner.y));
    }
    (void)outline.SetClosed(true);
    // The group belongs to this function and has to be freed before it returns. Without a group
    // the band counts as empty.
    KXGroup* group = PolylineToLineGroup(outline);
    if (group == nullptr)
        return false;
    // A note on the band's edge counts as inside.
    constexpr int kOnEdgeInside = 1, kRayDirection = 1;
    const bool inside = std::any_of(notes.begin(), notes.end(), [&](const host::Point3d& p) {
        // KXInsidePnt answers 0 for a point inside.
        return KXInsidePnt(kOnEdgeInside, kRayDirection, group, p.x, p.y) == 0;
    });
    KXFreeGroupAll(&group);
    return inside;
}

}  // namespace tarvo::routeedit

void EraseAnnotationsInBlock(host::ObjectId part)
{
    using tarvo::routeedit::KeepRouteSymbolsOnErase;
    auto block = host::OpenForRead<host::BlockRecord>(tarvo::routeedit::CapturedBlockOf(part));
    if (!block)
        return;
    for (const host::ObjectId id : block->EntityIds()) {
        // Members that cannot be opened for writing are skipped, so their notes stay in the block.
        auto entity = host::OpenForWrite<host::Entity>(id);
        if (!entity || !tarvo::routeedit::IsPieceNoteLayer(entity->Layer()))
            continue;
        if (KeepRouteSymbolsOnErase != 0 && host::EqualCaseless(entity->Layer(), KXRTSIGN_LAYER))
            continue;
        (void)entity->Erase();
    }
}

int CaptureNotesAndOutline(host::ObjectId part, tarvo::routeedit::EntityCopies& notes,
                           std::vector<host::Point3d>& points, const int* mode)
{
    using Kind = tarvo::routeedit::PieceCaptureKind;
    // A null mode counts as 0, which copies all notes. Any value other than 0, 1 and 2 copies
    // nothing and gives only the two connection points.
    const int value = mode != nullptr ? *mode : 0;
    const Kind kind = value == 0 || value == 2 ? Kind::AllNotes
                      : value == 1             ? Kind::SymbolsOnly
                                               : Kind::Nothing;
    return tarvo::routeedit::CapturePieceMembers(part, notes, points, kind);
}

int CaptureHideMarksAndOutline(host::ObjectId part, tarvo::routeedit::EntityCopies& notes,
                               std::vector<host::Point3d>& points)
{
    return tarvo::routeedit::CapturePieceMembers(part, notes, points, tarvo::routeedit::PieceCaptureKind::HideMarksOnly);
}
