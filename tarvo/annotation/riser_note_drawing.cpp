// The layout of a riser note: the side from the leader, the size text, riser marks, notation
// lines (route pieces in the final note), the leader polyline with its underline, and the arrow
// lines and shapes with their links.
#include "tarvo/annotation/riser_note_drawing.h"

#include "tarvo/annotation/anno_geometry.h"
#include "tarvo/annotation/riser_note_state.h"
#include "tarvo/annotation/size_leader.h"
#include "tarvo/annotation/text_entities.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"

#include "hostutil/entities_core.h"
#include "hostutil/xdata_core.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace {

// Height difference, in drawing units, up to which the last leader leg still counts as level and
// serves as the tail itself.
constexpr double kLevelTolerance = 0.1;
constexpr wchar_t kArrowLinkApp[] = L"KX_ARROWLINK";

// x / tan 60°: the horizontal run of a 60-degree line rising x.
double Run60(double rise)
{
    // A rise of 18 gives a run of about 10.39. Notation lines and arrow lines both use it, so they
    // share one slope.
    return LengthOverTangent(rise, std::numbers::pi / 3.0);
}

host::Point3d Offset(const host::Point3d& p, double dx, double dy)
{
    return {p.x + dx, p.y + dy, p.z};
}

// Where the note's entities go: the preview block (positions relative to its reference) or
// model space, each id of the final note added to createdIds.
class NoteSink {
public:
    // preview may be null for a final note, as it is read only when final is false.
    NoteSink(host::BlockReference* preview, bool final) : m_preview(preview), m_final(final) {}

    // Must succeed before Add is called for a preview, because Add appends to the block opened
    // here. A final note needs no block and succeeds at once.
    bool Open()
    {
        if (m_final)
            return true;
        if (m_preview == nullptr)
            return false;
        m_block = host::OpenForWrite<host::BlockRecord>(m_preview->ReferencedBlockId());
        if (!m_block)
            return false;
        // The block is emptied first, so each preview replaces the one before it instead of piling
        // up on it. Members that cannot be opened are passed over.
        for (const host::ObjectId id : m_block->EntityIds())
            if (auto member = host::OpenForWrite<host::Entity>(id))
                (void)member->Erase();
        return true;
    }

    bool Final() const { return m_final; }

    // The entity on layer with linetype, line weight and colour by layer; its id in the final
    // note, null in the preview or when it could not be added.
    host::ObjectId Add(std::unique_ptr<host::Entity> entity, const std::wstring& layer)
    {
        // ArrowShape returns null when a quadrant has no prototype. That ends here, and the rest
        // of the note is still drawn.
        if (entity == nullptr)
            return {};
        SetEntityLayerCreating(*entity, layer);
        (void)entity->SetColorIndex(256);
        (void)entity->SetLinetype(L"ByLayer");
        (void)entity->SetLineWeight(host::LineWeight::ByLayer);
        if (!m_final) {
            // The layout works in drawing coordinates, while the reference adds its own position
            // to whatever its block holds. With the reference at (100, 50), a point at (110, 50)
            // is stored as (10, 0). Only the position is taken out, so the reference is assumed to
            // be neither scaled nor turned.
            const host::Point3d& at = m_preview->Position();
            (void)entity->TransformBy(
                host::Matrix3d::Translation(host::Vector3d(-at.x, -at.y, -at.z)));
            (void)m_block->AppendEntity(std::move(entity));
            return {};
        }
        host::ObjectId id;
        const hostutil::EntityAdding added = hostutil::AddToModelSpace(entity, id);
        // NotRedrawn is accepted like Added: the entity's id is still recorded in createdIds and
        // returned, so arrow links can use it.
        if (added != hostutil::EntityAdding::Added && added != hostutil::EntityAdding::NotRedrawn)
            return {};
        RiserNote_State().createdIds.push_back(id);
        return id;
    }

private:
    host::BlockReference* m_preview;
    bool m_final;
    host::Opened<host::BlockRecord> m_block;
};

std::unique_ptr<host::Entity> Segment(const host::Point3d& a, const host::Point3d& b)
{
    return std::make_unique<host::Line>(a, b);
}

std::unique_ptr<host::Entity> PolylineThrough(const std::vector<host::Point3d>& points)
{
    auto polyline = std::make_unique<host::Polyline>();
    // Only x and y are kept; the z of the leader points is dropped.
    for (const host::Point3d& p : points)
        (void)polyline->AddVertexAt(polyline->NumVerts(), host::Point2d(p.x, p.y));
    return polyline;
}

// The size text of the note, the risers' sizes joined in note order.
std::wstring NoteText(const RiserNoteState& state)
{
    std::wstring text;
    // Round risers 50 and 80 with the extra text "A" give "50A,80A". A 300 by 200 duct without
    // extra text gives "300X200". A list shorter than riserCount counts as empty text, and the
    // comma still stands for that riser.
    for (int i = 0; i < state.riserCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const std::wstring& extra = at < state.extraTexts.size() ? state.extraTexts[at] : L"";
        if (i > 0)
            text += L",";
        if (state.kind == kRiserRectDuct)
            text += (at < state.widths.size() ? state.widths[at] : L"") + extra + L"X" +
                    (at < state.heights.size() ? state.heights[at] : L"") + extra;
        else
            text += (at < state.sizes.size() ? state.sizes[at] : L"") + extra;
    }
    return text;
}

// Reverses the first n entries of the risers and their texts.
void ReverseRiserOrder(RiserNoteState& state)
{
    // Lists shorter than the riser count are left as they are, and entries beyond the count keep
    // their place.
    const auto n = static_cast<std::ptrdiff_t>(state.riserCount);
    const auto reverse = [n](auto& values) {
        if (static_cast<std::ptrdiff_t>(values.size()) >= n)
            std::reverse(values.begin(), values.begin() + n);
    };
    reverse(state.risers);
    reverse(state.sizes);
    reverse(state.widths);
    reverse(state.heights);
    reverse(state.reversedArrows);
    reverse(state.extraTexts);
    // Keeps the leader on the same riser after the turn: with three risers, base 0 becomes 2, and
    // the middle one stays 1.
    state.baseIndex = state.riserCount - 1 - state.baseIndex;
    // The state is shared by successive layouts. Clearing the flag keeps the next preview, or the
    // final note, from turning the order back.
    state.verticalArrangement = 0;
    state.orderReversed = 1;
}

// The arrow prototype of the quadrant, copied and made ready: mirrored or turned in the VIZA form,
// scaled by the drawing scale / 100, turned when reversed and moved to at.
std::unique_ptr<host::Entity> ArrowShape(const RiserNoteState& state, double side, bool up,
                                         bool reversed, const host::Point3d& at)
{
    const RiserArrowSlot slot = side < 0 ? (up ? RiserArrowSlot::UpperLeft : RiserArrowSlot::LowerLeft)
                                         : (up ? RiserArrowSlot::UpperRight : RiserArrowSlot::LowerRight);
    const std::unique_ptr<host::Entity>& prototype = state.arrowShapes[static_cast<std::size_t>(slot)];
    if (prototype == nullptr)
        return nullptr;
    // A copy is transformed, so the prototype in the state stays unchanged for the other risers
    // and for later layouts.
    std::unique_ptr<host::Entity> shape(static_cast<host::Entity*>(prototype->Clone().release()));
    const host::Point3d origin(0, 0, 0);
    const host::Vector3d zAxis(0, 0, 1);
    // The turns are relative to the upper-right case, which is left as it is: upper left is
    // mirrored about the Y axis, lower left turned by 180 degrees, lower right mirrored about the
    // X axis.
    if (state.vizaMode) {
        if (side < 0 && up)
            (void)shape->TransformBy(host::Matrix3d::Mirroring(origin, host::Point3d(0, 1, 0)));
        else if (side < 0)
            (void)shape->TransformBy(host::Matrix3d::Rotation(std::numbers::pi, zAxis, origin));
        else if (!up)
            (void)shape->TransformBy(host::Matrix3d::Mirroring(origin, host::Point3d(1, 0, 0)));
    }
    // Scaling and turning are done about the origin and the move comes last; after the move they
    // would carry the shape away from its point. A scale that is not positive falls back to 100,
    // which gives the factor 1.
    double drawingScale = KxComn_GetGlobalScale();
    if (!(drawingScale > 0.0))
        drawingScale = 100.0;
    (void)shape->TransformBy(host::Matrix3d::Scaling(drawingScale / 100.0, origin));
    if (reversed)
        (void)shape->TransformBy(host::Matrix3d::Rotation(std::numbers::pi, zAxis, origin));
    (void)shape->TransformBy(host::Matrix3d::Translation(host::Vector3d(at.x, at.y, at.z)));
    return shape;
}

// One side's layout; side -1 left, +1 right.
int Layout(host::BlockReference* noteReference, bool up, bool final, double side)
{
    // The state is changed here as well as read: the riser order, the first-line points, the link
    // targets and, in a final note, the last leader point. It needs at least two leader points,
    // which RiserNote_BuildNote checks before it comes here.
    RiserNoteState& state = RiserNote_State();
    NoteSink sink(noteReference, final);
    if (!sink.Open())
        return -1;
    const int n = state.riserCount;
    const bool left = side < 0;
    if (state.verticalArrangement != 0 && n >= 2 && (left ? up : !up))
        ReverseRiserOrder(state);
    const RiserNoteSettings& settings = state.settings;
    const double S = state.scale;
    const double H = settings.textSize;
    const double G = settings.textGap;
    const double Wf = state.widthFactor;
    const double L = settings.notationLength;
    const double P = settings.routePitch;
    const double v = up ? 1.0 : -1.0;
    const int k = state.baseIndex;
    std::vector<host::Point3d>& points = state.leaderPoints;
    const std::size_t m = points.size();
    const host::Point3d elbow = points[m - 2];  // E
    // Places riser k on the elbow, where the sloped part of the leader meets its tail. With k = 1,
    // P = 5 and S = 100, riser 0 lies 500 to the left of the elbow.
    host::Point3d base = Offset(elbow, -k * P * S, 0.0);  // B
    // In this case the row of risers moves to the far end of the notation lines. lineStart takes
    // the same distance off again, so the line of riser k starts exactly on the elbow.
    if (state.style == 3 && state.menuMode)
        base = Offset(base, side * Run60(L * S), v * L * S);
    const auto riserAt = [&](int i) { return Offset(base, i * P * S, 0.0); };  // R_i
    const std::wstring noteLayer = state.noteLayer;

    // The size text: its side, and the width TW it takes.
    const std::wstring text = NoteText(state);
    // Here the tail's direction gives the side of the text. It is read before the final note
    // overwrites the last point further down.
    bool textLeft = points[m - 2].x > points[m - 1].x;
    double textWidth = 0.0;
    // The text stands two character widths outside the outermost riser on its side and G above the
    // row. With n = 3, P = 5, H = 2.5, Wf = 1 and S = 1, right-hand text is placed 15 right of
    // base and left-hand text 5 left of it.
    const auto addText = [&] {
        const host::Point3d at =
            textLeft ? Offset(base, -2 * H * Wf * S, G * S)
                     : Offset(base, (n - 1) * P * S + 2 * H * Wf * S, G * S);
        std::unique_ptr<host::Entity> made;
        CreateTextEntity(made, at, text, 0.0, textLeft ? 9 : 7, H * S, Wf, true);
        if (made == nullptr)
            return;
        // The measured width feeds the underline length. Without extents it stays 0 and the
        // underline has only its fixed part.
        if (const auto extents = made->GeomExtents())
            textWidth = extents->Max().x - extents->Min().x;
        (void)sink.Add(std::move(made), KXANNOSIZE_LAYER);
    };
    // In the VIZA form the side depends on the first notation line, which is not known yet, so the
    // text has to wait.
    if (!state.vizaMode)
        addText();

    if (final && settings.drawSize == 1)
        for (int i = 0; i < n; ++i)
            for (const double radius : {0.5 * S, 0.3 * S, 0.15 * S})
                (void)sink.Add(std::make_unique<host::Circle>(riserAt(i), host::Vector3d(0, 0, 1),
                                                              radius),
                               noteLayer);

    // Notation lines C_i to D_i.
    const double notationRun = Run60(L * S);
    // In style 3 the riser is the far end of its notation line; in the other styles it is the near
    // end.
    const auto lineStart = [&](int i) {
        const host::Point3d r = riserAt(i);
        return state.style == 3 ? Offset(r, -side * notationRun, -v * L * S) : r;
    };
    const auto lineEnd = [&](int i) { return Offset(lineStart(i), side * notationRun, v * L * S); };
    const host::Point3d leaderEnd = state.style == 3 ? lineStart(0) : elbow;
    // Must come before the route pieces are made: in style 2 they add themselves as targets, while
    // the other styles add their arrow lines further down. Old targets would shift the indices.
    if (final)
        state.arrowLinkTargets.clear();
    for (int i = 0; i < n; ++i) {
        if (final) {
            (void)RiserNote_CreateRoutePiece(lineStart(i), lineEnd(i), i);
            (void)RiserNote_WriteRiserSize(i);
        } else {
            (void)sink.Add(Segment(lineStart(i), lineEnd(i)), noteLayer);
        }
    }
    if (!final || state.vizaMode) {
        // Slot 0 is the left side and slot 1 the right, so a layout of one side leaves the other
        // side's line alone.
        const std::size_t slot = left ? 0 : 1;
        state.firstLineStart[slot] = lineStart(0);
        state.firstLineEnd[slot] = lineEnd(0);
    }
    if (state.vizaMode && settings.drawSize == 1) {
        const host::Point3d c0 = lineStart(0);
        const host::Point3d d0 = lineEnd(0);
        // A notation length of 0 leaves no slope to follow: its start stands for the line.
        const double rise = d0.y - c0.y;
        // The x of the first notation line at the cursor's height, extended past its ends if need
        // be. For a line from (0, 0) to (10.39, 18) and a cursor at y = 9 it is about 5.2, so a
        // cursor at x = 3 puts the text on the left.
        const double lineX = std::abs(rise) < 1e-9
                                 ? c0.x
                                 : c0.x + (state.cursorPoint.y - c0.y) * (d0.x - c0.x) / rise;
        textLeft = state.cursorPoint.x < lineX;
        addText();
    }

    if (final) {
        std::vector<host::Point3d> leader;
        if (settings.drawSize == 1) {
            const double t = textLeft ? -1.0 : 1.0;
            // Reaches from the riser farthest from the text to one character width past the text.
            // With n = 2, P = 5, H = 2.5, Wf = 1, S = 1 and a text width of 12 it is 5 + 7.5 + 12
            // = 24.5.
            const double underline = ((n - 1) * P + 3 * H * Wf) * S + textWidth;  // U
            points[m - 1] = Offset(elbow, t * underline, 0.0);
            // The tail can serve as the underline only if the elbow is at the riser farthest from
            // the text. With three risers and k = 1 it would miss one of them, so the underline
            // becomes a line of its own.
            bool onePolyline = textLeft ? k == n - 1 : k == 0;
            // Style 3: the right side always splits; the left one when the first notation line
            // lies beside the last sloped leg.
            if (state.style == 3 &&
                (!left ||
                 (m >= 3 && PerpendicularHitCount(points[m - 3], elbow, lineStart(0)) != 0)))
                onePolyline = false;
            if (onePolyline) {
                (void)sink.Add(PolylineThrough(points), noteLayer);
            } else {
                // Both the elbow and the tail are left off, and leaderEnd closes the leader in
                // their place.
                leader.assign(points.begin(), points.end() - 2);
                leader.push_back(leaderEnd);
                (void)sink.Add(PolylineThrough(leader), noteLayer);
                const host::Point3d from = textLeft ? riserAt(n - 1) : base;
                (void)sink.Add(Segment(from, Offset(from, t * underline, 0.0)), noteLayer);
            }
        } else {
            // Without the size there is nothing to underline, so the tail is dropped and the
            // leader ends at the elbow or, in style 3, at the first notation line.
            leader.assign(points.begin(), points.end() - 1);
            if (state.style == 3)
                leader.back() = lineStart(0);
            (void)sink.Add(PolylineThrough(leader), noteLayer);
        }
    }

    // Arrow lines and shapes.
    const double arrowHeight = settings.arrowLineOn != 0 && settings.arrowLineLength > 0
                                   ? settings.arrowLineLength * S
                                   : 4 * S;
    for (int i = 0; i < n; ++i) {
        const bool reversed = static_cast<std::size_t>(i) < state.reversedArrows.size() &&
                              state.reversedArrows[static_cast<std::size_t>(i)] != 0;
        // In style 1 the arrow line continues the notation line's slope after a gap: with L = 18
        // the notation line ends at height 18 * S and the arrow line starts at 19 * S.
        const host::Point3d start =
            state.style == 1 ? Offset(riserAt(i), side * Run60((L + 1) * S), v * (L + 1) * S)
                             : riserAt(i);
        const host::Point3d outer = Offset(start, side * Run60(arrowHeight), v * arrowHeight);
        host::Point3d shapeAt;
        // Style 2 has no arrow line of its own. The shape sits on an end of the notation line, and
        // its link target is the route piece made above.
        if (state.style == 2) {
            shapeAt = reversed ? riserAt(i) : lineEnd(i);
        } else {
            // Swapping the end points makes a reversed line run towards the riser, and the shape
            // goes to that inner end.
            const host::ObjectId line =
                sink.Add(reversed ? Segment(outer, start) : Segment(start, outer), noteLayer);
            // A line that could not be added is pushed as a null id all the same, so target i
            // keeps belonging to riser i. WriteArrowLink then skips it.
            if (final)
                state.arrowLinkTargets.push_back(line);
            shapeAt = reversed ? start : outer;
        }
        const host::ObjectId shape =
            sink.Add(ArrowShape(state, side, up, reversed, shapeAt), noteLayer);
        if (final && !shape.IsNull() &&
            static_cast<std::size_t>(i) < state.arrowLinkTargets.size())
            WriteArrowLink(shape, state.arrowLinkTargets[static_cast<std::size_t>(i)]);
    }
    return 0;
}

}  // namespace

int RiserNote_BuildNote(host::BlockReference* noteReference, const host::Point3d& /*point*/,
                        bool final)
{
    // Preview and final note take the same way through here, so both get the same side and
    // direction from the same points.
    RiserNoteState& state = RiserNote_State();
    state.noteLayer = tarvo::LoadText(tarvo::res::kRiserNoteLayer);
    std::vector<host::Point3d>& points = state.leaderPoints;
    if (points.size() < 2 || state.riserCount <= 0)
        return 0;
    const host::Point3d last = points.back();
    const host::Point3d beforeLast = points[points.size() - 2];
    // A sloped last leg gets a short level tail, one text size long, in the direction it was
    // heading: from (0, 0) to (10, 10) with text size 2.5, the point (12.5, 10) is added. The
    // point stays in the shared list, and as the last leg is then level, another call adds none.
    if (std::abs(last.y - beforeLast.y) > kLevelTolerance) {
        const double towards = last.x > beforeLast.x ? 1.0 : -1.0;
        points.push_back(Offset(last, towards * state.settings.textSize, 0.0));
    }
    state.leaderLength = static_cast<int>(points.size());
    const std::size_t m = points.size();
    bool left = false;
    bool up = true;
    // The leg before the tail decides. A vertical leg counts as right and a level one as up.
    if (m >= 3) {
        left = points[m - 2].x < points[m - 3].x;
        up = points[m - 2].y >= points[m - 3].y;
    } else {
        // A single level leg has no leg before its tail: the tail's direction gives the side.
        left = points[1].x < points[0].x;
    }
    return left ? RiserNote_LayoutLeft(noteReference, up, final)
                : RiserNote_LayoutRight(noteReference, up, final);
}

int RiserNote_LayoutLeft(host::BlockReference* noteReference, bool up, bool final)
{
    return Layout(noteReference, up, final, -1.0);
}

int RiserNote_LayoutRight(host::BlockReference* noteReference, bool up, bool final)
{
    return Layout(noteReference, up, final, 1.0);
}

void WriteArrowLink(host::ObjectId arrow, host::ObjectId target)
{
    if (target.IsNull())
        return;
    (void)hostutil::WriteXDataStrings(arrow, kArrowLinkApp,
                                      {host::Format(L"0,%s", target.GetHandle().ToText().c_str())});
    // An empty option leaves the line weight the arrow already has. The target's weight is not
    // touched.
    const std::wstring weight = tarvo::ReadOption(L"ANNOTATION_ARROW_WEIGHT");
    if (!weight.empty())
        if (auto shape = host::OpenForWrite<host::Entity>(arrow))
            (void)shape->SetLineWeight(static_cast<host::LineWeight>(host::WtoI(weight)));
    (void)hostutil::WriteXDataStrings(target, kArrowLinkApp,
                                      {host::Format(L"1,%s", arrow.GetHandle().ToText().c_str())});
}
