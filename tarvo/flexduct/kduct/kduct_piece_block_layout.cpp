// The layout of a flexible-duct piece block between the ends of its route line: the fixed
// content moved into place (also in preview) and, when drawn for good, the end caps of
// rectangular pieces, the ribs of round ones, the hidden outline and the hatching by material.
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/settings.h"
#include "tarvo/flexduct/kduct/detail/kduct_piece_layout_steps.h"
#include "tarvo/flexduct/kduct/kduct_entities.h"
#include "tarvo/flexduct/kduct/kduct_piece_block.h"
#include "tarvo/duct/symbols/hatch_writer.h"
#include "tarvo/duct/symbols/line_list_clipping.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/hatch.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/geom/angles.h"

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace tarvo::duct::flex {

namespace kpb_layout {

// End caps stand this far outside the sides; the fine line inside the cap by the same.
constexpr double kCapOverhang = 25.0;
// Round pieces of material 2 are drawn wider by this; ribs stand at most this far apart.
constexpr double kRibbedWidening = 50.0;
constexpr double kRibPitch = 100.0;
constexpr int kRibbedMaterial = 1;
constexpr int kWidenedMaterial = 2;
// Compared with "at least", so material 3 and higher numbers are hatched, while 1 and 2 are
// matched exactly. Hatching does not depend on the piece being round or rectangular.
constexpr int kHatchedMaterial = 3;
constexpr double kHatchScaleFactor = 0.5;
constexpr int kByBlockColour = 0;
constexpr int kByLayerColour = 256;

// Takes points in block coordinates, whose origin is the start of the route, as AtStart and AtEnd
// deliver them. The line belongs to the block once appended, so the style has to be set before the
// move.
void AppendLine(host::BlockRecord& block, const host::Point3d& a, const host::Point3d& b,
                const LineStyle& style)
{
    auto line = std::make_unique<host::Line>(a, b);
    ApplyLineStyle(*line, style);
    (void)block.AppendEntity(std::move(line));
}

// What only a final layout draws: end caps, ribs, the hidden outline and the hatch.
void DrawEndCaps(host::BlockRecord& block, const PieceFrameGeometry& frame,
                 const KDuctPieceLayout& layout, const PieceStyleSet& styles)
{
    // A reference into shared state that outlives this call, so the steps at the end carry over to
    // the next rectangular piece. With 1 this piece gets its start cap alone, the next one (2) its
    // end cap alone, and after that 0 gives both caps again.
    int& sequence = KDuctPieceState().endCapSequence;
    // A null pointer counts as level, the same as a second height of 0. Any other second height
    // leaves the caps out.
    const bool sloped = layout.secondHeight != nullptr && *layout.secondHeight != 0.0;
    if (!sloped) {
        const double c = frame.half + kCapOverhang;
        if (sequence != 2) {
            AppendLine(block, frame.AtStart(0.0, -c), frame.AtStart(0.0, c), styles.piece);
            AppendLine(block, frame.AtStart(kCapOverhang, c - kCapOverhang),
                       frame.AtStart(kCapOverhang, -c + kCapOverhang), styles.fine);
        }
        if (sequence != 1) {
            AppendLine(block, frame.AtEnd(0.0, -c), frame.AtEnd(0.0, c), styles.piece);
            // AtEnd keeps the axis pointing from start to end, so a negative x is what leads back
            // into the piece here.
            AppendLine(block, frame.AtEnd(-kCapOverhang, c - kCapOverhang),
                       frame.AtEnd(-kCapOverhang, -c + kCapOverhang), styles.fine);
        }
    }
    // Stepped on even when a sloped piece drew no caps, so that the piece after it still gets the
    // right end.
    if (sequence == 1)
        sequence = 2;
    else if (sequence == 2)
        sequence = 0;
}

void DrawRibs(host::BlockRecord& block, const PieceFrameGeometry& frame,
              const PieceStyleSet& styles)
{
    // A zero length would make the count 0 and the spacing a division by zero. Written as a
    // negated comparison, the test also turns away a length that is not a number.
    if (!(frame.length > 0.0))
        return;
    const int count = static_cast<int>(std::ceil(frame.length / kRibPitch));
    const double spacing = frame.length / count;
    for (int k = 1; k < count; ++k) {
        const double x = spacing * k;
        AppendLine(block, frame.AtStart(x, frame.half), frame.AtStart(x, -frame.half), styles.fine);
    }
}

// Two lines across the ends and two along the sides, at the plain half width. The side offset
// plays no part here, because it applies to previews and this runs for final layouts.
void DrawOutline(host::BlockRecord& block, const PieceFrameGeometry& frame,
                 const PieceStyleSet& styles)
{
    const double w = frame.half;
    AppendLine(block, frame.AtStart(0.0, -w), frame.AtStart(0.0, w), styles.hide);
    AppendLine(block, frame.AtEnd(0.0, -w), frame.AtEnd(0.0, w), styles.hide);
    AppendLine(block, frame.AtStart(0.0, -w), frame.AtEnd(0.0, -w), styles.hide);
    AppendLine(block, frame.AtStart(0.0, w), frame.AtEnd(0.0, w), styles.hide);
}

// Builds a hatch over the piece's rectangle and appends the entities it explodes into, not the
// hatch itself. If the hatch cannot be made or exploded, the piece simply stays without hatching.
void DrawHatch(host::BlockRecord& block, const PieceFrameGeometry& frame,
               const KDuctPieceLayout& layout, const PieceStyleSet& styles)
{
    const double w = frame.half;
    // The first corner is repeated at the end to close the loop, so four corners give five
    // vertices. The order goes round the rectangle; swapping two corners would make the boundary
    // cross itself.
    tarvo::duct::HatchLoopPoints loop;
    for (const host::Point3d& corner :
         {frame.AtStart(0.0, -w), frame.AtStart(0.0, w), frame.AtEnd(0.0, w), frame.AtEnd(0.0, -w),
          frame.AtStart(0.0, -w)})
        loop.vertices.emplace_back(corner.x, corner.y);
    // One bulge per vertex, and a bulge of 0 means a straight edge.
    loop.bulges.assign(loop.vertices.size(), 0.0);
    const auto hatch = tarvo::duct::MakeDuctHatch(loop, {}, layout.hatchPattern,
                                                  KxComn_GetGlobalScale() * kHatchScaleFactor, 0.0);
    if (hatch == nullptr)
        return;
    std::vector<std::unique_ptr<host::Entity>> parts;
    if (hatch->Explode(parts) != host::Status::Ok)
        return;
    for (auto& part : parts) {
        ApplyLineStyle(*part, styles.piece);
        (void)block.AppendEntity(std::move(part));
    }
}

// A rectangular piece gets caps whatever its material, a round one ribs for materials 1 and 2 and
// neither for the rest. The outline follows in each case, and the hatch comes on top of that
// choice.
void DrawFinalContent(host::BlockRecord& block, const PieceFrameGeometry& frame,
                      const KDuctPieceLayout& layout, const PieceStyleSet& styles)
{
    if (layout.rectangular)
        DrawEndCaps(block, frame, layout, styles);
    else if (layout.material == kRibbedMaterial || layout.material == kWidenedMaterial)
        DrawRibs(block, frame, styles);
    DrawOutline(block, frame, styles);
    if (layout.material >= kHatchedMaterial)
        DrawHatch(block, frame, layout, styles);
}

// Opens one mark, lets the caller change its geometry and then applies the style. A null style
// leaves the look of the mark as it is, which is how the points are moved.
template <class T>
void MoveMark(host::ObjectId id, const LineStyle* style, T&& move)
{
    auto entity = host::OpenForWrite<host::Entity>(id);
    if (!entity)
        return;  // a mark that cannot be opened is skipped
    move(*entity);
    if (style != nullptr)
        ApplyLineStyle(*entity, *style);
}

void SetLine(host::ObjectId id, const host::Point3d& a, const host::Point3d& b,
             const LineStyle& style)
{
    MoveMark(id, &style, [&](host::Entity& entity) {
        // A mark of another type keeps its geometry, yet still receives the style.
        if (auto* line = host::Cast<host::Line>(&entity)) {
            (void)line->SetStart(a);
            (void)line->SetEnd(b);
        }
    });
}

void SetPoint(host::ObjectId id, const host::Point3d& at)
{
    MoveMark(id, nullptr, [&](host::Entity& entity) {
        if (auto* point = host::Cast<host::PointEntity>(&entity))
            (void)point->SetPosition(at);
    });
}

// The two side distances: ±w, moved by the side offset of a rectangular preview to the left of
// the drawing direction measured along the folded side.
std::pair<double, double> SideDistances(const PieceFrameGeometry& frame,
                                        const KDuctPieceLayout& layout)
{
    // With half 100 and an offset of 20, a route angle of 90 gives 120 and -80, while 270 gives 80
    // and -120. Both sides shift by the same amount, so the drawn width stays at twice the half
    // width.
    double o = 0.0;
    if (layout.rectangular && layout.preview && layout.sideOffset != 0.0)
        o = RuleComn_getIntAngle(layout.start, layout.end) < 180 ? layout.sideOffset
                                                                 : -layout.sideOffset;
    return {frame.half + o, -frame.half + o};
}

// The side lines, the centre line and the points moved into place, in preview as well.
void PlaceMarks(const PieceMarkers& marks, const PieceFrameGeometry& frame,
                const KDuctPieceLayout& layout, const PieceStyleSet& styles)
{
    const auto [plus, minus] = SideDistances(frame, layout);
    // Left at their default when just the centre line is wanted, so both side lines shrink to a
    // point instead of being erased. The marks have to stay in the block for a later layout to
    // find them.
    host::Point3d a1, b1, a2, b2;
    if (!layout.centreLineOnly) {
        KDuctCore_OffsetSegment(layout.start, layout.end, plus, 90.0, a1, b1, nullptr);
        KDuctCore_OffsetSegment(layout.start, layout.end, minus, 90.0, a2, b2, nullptr);
    }
    SetLine(marks.lines[0], a1, b1, styles.piece);
    SetLine(marks.lines[1], a2, b2, styles.piece);
    // Subtracting the start turns drawing coordinates into block coordinates, because the
    // reference is finally positioned at the start. A start at x 1000 and a length point at x 1050
    // give x 50.
    const host::Point3d fromA = host::Point3d() + (layout.lengthA - layout.start);
    const host::Point3d fromB = host::Point3d() + (layout.lengthB - layout.start);
    // A rectangular piece shows no centre line: the third line collapses at the origin on the
    // shelter layer. Round pieces and centre-line layouts get it between the two length points.
    if (layout.rectangular && !layout.centreLineOnly)
        SetLine(marks.lines[2], host::Point3d(), host::Point3d(), styles.shelter);
    else
        SetLine(marks.lines[2], fromA, fromB, styles.centre);
    SetPoint(marks.connectPoints[0], host::Point3d());
    SetPoint(marks.connectPoints[1], frame.endPoint);
    SetPoint(marks.lengthPoints[0], fromA);
    SetPoint(marks.lengthPoints[1], fromB);
}

}  // namespace kpb_layout

// Turns a point given along and across the piece into block coordinates. No shift is needed since
// the start is the block's origin: for a piece running at 90 degrees, (25, 0) becomes (0, 25).
host::Point3d PieceFrameGeometry::AtStart(double x, double y) const
{
    return host::Point3d(x * cosine - y * sine, x * sine + y * cosine, 0.0);
}

host::Point3d PieceFrameGeometry::AtEnd(double x, double y) const
{
    return host::Point3d(endPoint.x + x * cosine - y * sine, endPoint.y + x * sine + y * cosine,
                         endPoint.z);
}

// A round piece of material 2 and size 200 becomes 250 wide, so half is 125; a rectangular piece
// of the same material keeps its size. Ribs, outline, hatch and side lines all take their width
// from this half.
PieceFrameGeometry MakePieceFrameGeometry(const KDuctPieceLayout& layout)
{
    PieceFrameGeometry frame;
    double width = layout.size;
    if (!layout.rectangular && layout.material == kpb_layout::kWidenedMaterial)
        width += kpb_layout::kRibbedWidening;
    frame.half = width / 2.0;
    const double dx = layout.end.x - layout.start.x;
    const double dy = layout.end.y - layout.start.y;
    const double angleRad = std::atan2(dy, dx);
    frame.cosine = std::cos(angleRad);
    frame.sine = std::sin(angleRad);
    frame.length = layout.start.DistanceTo(layout.end);
    frame.endPoint = host::Point3d(dx, dy, layout.end.z);
    return frame;
}

PieceStyleSet MakePieceStyleSet(const KDuctPieceLayout& layout)
{
    using kpb_layout::kByBlockColour;
    using kpb_layout::kByLayerColour;
    PieceStyleSet styles;
    const std::wstring layer =
        tarvo::duct::PieceLayer(layout.ownLayer ? 1 : 0, layout.layer.c_str());
    // Block colour, weight and linetype let the piece's main lines follow the block reference, so
    // a colour set on the reference later shows in them.
    styles.piece = {layer, host::LineWeight::ByBlock, kByBlockColour, L"ByBlock"};
    styles.fine = {KXSLENDER_LAYER, gblComn_SlenderLineWeight, kByBlockColour, L"CONTINUOUS"};
    styles.hide = {KXHIDE_LAYER, host::LineWeight::W000, -1, L"CONTINUOUS"};
    styles.centre = {KXCENTERLINE_LAYER, host::LineWeight::ByLayer, kByLayerColour, L"ByLayer"};
    styles.shelter = {KXSHELTER_LAYER, host::LineWeight::W000, kByBlockColour, L"ByBlock"};
    return styles;
}

// Returns -1 before anything is changed when the block cannot be read or its marks are not found,
// otherwise 0. The layout is also an output: its two length points come back projected onto the
// route line, and the caller measures the piece's length from them.
int LayoutPieceBlock(host::BlockReference& reference, KDuctPieceLayout& layout)
{
    PieceMarkers marks;
    {
        // Opened in its own scope so that the read access ends before the same block is opened for
        // writing below.
        auto block = host::OpenForRead<host::BlockRecord>(reference.BlockRecordId());
        if (!block || !FindPieceMarkers(*block, marks))
            return -1;
    }
    const host::Line routeLine(layout.start, layout.end);
    (void)KDuctCore_ProjectPointsOnLine(routeLine, layout.lengthA, layout.lengthB);

    const PieceFrameGeometry frame = MakePieceFrameGeometry(layout);
    const PieceStyleSet styles = MakePieceStyleSet(layout);
    // Previews and centre-line layouts just move the existing marks. Caps, ribs, outline, hatch
    // and texts are appended as new entities, so drawing them on each preview would pile them up
    // in the block.
    const bool drawn = !layout.preview && !layout.centreLineOnly;
    if (drawn) {
        if (auto block = host::OpenForWrite<host::BlockRecord>(reference.BlockRecordId()))
            kpb_layout::DrawFinalContent(*block, frame, layout, styles);
    }
    kpb_layout::PlaceMarks(marks, frame, layout, styles);
    if (drawn) {
        if (auto block = host::OpenForWrite<host::BlockRecord>(reference.BlockRecordId()))
            AppendPieceTexts(*block, frame, layout);
    }
    (void)reference.SetPosition(layout.start);
    return 0;
}

}  // namespace tarvo::duct::flex
