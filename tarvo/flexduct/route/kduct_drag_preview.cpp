// The rubber band and the fitting preview of the flexible-duct drag.
#include "tarvo/flexduct/route/kduct_drag_preview.h"

#include "hostutil/drag/drag.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/part_lookups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "tarvo/common/resources.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/entity_colours.h"
#include "tarvo/flexduct/route/kduct_drag_setup.h"
#include "tarvo/flexduct/kduct/kduct_params.h"
#include "tarvo/flexduct/kduct/kduct_paths.h"
#include "tarvo/flexduct/kduct/kduct_piece_block.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/kduct/kduct_view.h"
#include "tarvo/flexduct/flex_drag_forms.h"
#include "tarvo/flexduct/flex_preview_builders.h"
#include "tarvo/flexduct/flex_route_values.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/geom/angles.h"
#include "host/geom/lines.h"

#include <cmath>
#include <vector>

namespace tarvo::duct::flex::rubber_band {
namespace {

using Pick = KDuctFittingPreview;

using kxcomn::route::kEquipmentKind;
// The part kinds here and below are compared with the result of KDuctCore_GetPartKind.
constexpr int kRoutePieceKind = 1;
constexpr int kElbowSymbolKind = 2;
constexpr int kTeeSymbolKind = 3;
constexpr int kRiserSymbolKind = 5;
// This and the next are values of pendingPreviewKind, not part kinds.
constexpr int kRiserPreviewKind = 16;
constexpr int kStretchedRiserPreviewKind = 17;
// The probe lengths set the second point of a line for IntersectLines2d; they give it a direction
// and must not be 0.
constexpr double kReducerProbeLength = 10.0;
constexpr double kAlignProbeLength = 100.0;

struct BuilderRow {
    Pick pick;
    KDuctPreviewBuilder builder;
};

// Maps each pick to the function that draws it. A pick without a row, such as kNone, gets a null
// builder, and KDuctCore_ChooseFittingPreviewIn then draws no fitting yet still returns 0. A new
// pick therefore needs a row here as well as a branch that chooses it.
constexpr BuilderRow kBuilders[] = {
    {Pick::kEquipmentRiser, &KDuctCore_PreviewEquipmentRiser},
    {Pick::kEquipmentRiserStretch, &KDuctCore_PreviewEquipmentRiserStretch},
    {Pick::k45Symbol, &KDuctCore_Preview45Symbol},
    {Pick::k90Symbol, &KDuctCore_Preview90Symbol},
    {Pick::kSlopeTee, &KDuctCore_PreviewSlopeTee},
    {Pick::kStand, &KDuctCore_PreviewStand},
    {Pick::kSlope, &KDuctCore_PreviewSlope},
    {Pick::kHopperElbow, &KDuctCore_PreviewHopperElbow},
    {Pick::kHopperStep, &KDuctCore_PreviewHopperStep},
    {Pick::kOffset, &KDuctCore_PreviewOffset},
    {Pick::kHopperTee, &KDuctCore_PreviewHopperTee},
    {Pick::kHopperHiTee, &KDuctCore_PreviewHopperHiTee},
    {Pick::kSquareRoundElbow, &KDuctCore_PreviewSquareRoundElbow},
    {Pick::kSquareRoundTee, &KDuctCore_PreviewSquareRoundTee},
    {Pick::kRouteElbow, &KDuctCore_PreviewRouteElbow},
    {Pick::kRouteTee, &KDuctCore_PreviewRouteTee},
    {Pick::kSymbolHopperTee, &KDuctCore_PreviewSymbolHopperTee},
    {Pick::kSymbolHiTee, &KDuctCore_PreviewSymbolHiTee},
    {Pick::kSymbolElbowL, &KDuctCore_PreviewSymbolElbowL},
    {Pick::kSymbolElbow, &KDuctCore_PreviewSymbolElbow},
    {Pick::kSymbolHopperCross, &KDuctCore_PreviewSymbolHopperCross},
    {Pick::kSymbolHiCross, &KDuctCore_PreviewSymbolHiCross},
    {Pick::kSymbolTee, &KDuctCore_PreviewSymbolTee},
    {Pick::kSymbolCross, &KDuctCore_PreviewSymbolCross},
    {Pick::kRiserInclineElbow, &KDuctCore_PreviewRiserInclineElbow},
    {Pick::kRiserTee, &KDuctCore_PreviewRiserTee},
};

KDuctPreviewBuilder BuilderOf(Pick pick)
{
    for (const BuilderRow& row : kBuilders)
        if (row.pick == pick)
            return row.builder;
    return nullptr;
}

// Chooses the fitting for a route piece from the counts of pending symbols. The first match wins,
// so combinations must stay above the single counts they contain: rbsl = 1 with rbt = 1 gives
// kSlopeTee, but would give kSlope if the plain rbsl test came first.
Pick PickForPiece(const KDuctPendingSymbols& c)
{
    if (c.rb4 > 0)
        return Pick::k45Symbol;
    if (c.rb9 > 0)
        return Pick::k90Symbol;
    if (c.rbsl > 0 && c.rbt > 0)
        return Pick::kSlopeTee;
    if (c.rbsl > 0 && c.rbst > 0)
        return Pick::kStand;
    if (c.rbsl > 0)
        return Pick::kSlope;
    if (c.rbst > 0)
        return Pick::kStand;
    if (c.rbh > 0 && c.rbl > 0)
        return Pick::kHopperElbow;
    if (c.rbhh > 0 && c.rbl > 0)
        return Pick::kHopperStep;
    if (c.rbms > 0 && c.rbl > 0)
        return Pick::kOffset;
    if (c.rbh > 0 && c.rbt > 0)
        return Pick::kHopperTee;
    if (c.rbhh > 0 && c.rbt > 0)
        return Pick::kHopperHiTee;
    // With rbv, rbms and rbt all set the block is skipped, and since rbv also counts in the sum
    // below, the result is kNone. The same holds for rbv with neither rbl nor rbt.
    if (c.rbv > 0 && !(c.rbms > 0 && c.rbt > 0)) {
        if (c.rbl > 0)
            return Pick::kSquareRoundElbow;
        if (c.rbt > 0)
            return Pick::kSquareRoundTee;
    }
    const bool plain = c.rb4 + c.rb9 + c.rbsl + c.rbst + c.rbh + c.rbv + c.rbhh + c.rbms == 0;
    if (plain && c.rbl > 0)
        return Pick::kRouteElbow;
    if (plain && c.rbt > 0)
        return Pick::kRouteTee;
    return Pick::kNone;
}

// The first match wins here too, but the fallback is the elbow symbol rather than kNone.
Pick PickForElbowSymbol(const KDuctPendingSymbols& c)
{
    if (c.rbh > 0 && c.rbt > 0)
        return Pick::kSymbolHopperTee;
    if (c.rbhh > 0 && c.rbt > 0)
        return Pick::kSymbolHiTee;
    // Must stay above the tests below: rbms with rbt would otherwise end as kSymbolElbow, or as
    // kSquareRoundTee if rbv is set too.
    if (c.rbms > 0 && c.rbt > 0)
        return Pick::kNone;
    if (c.rbsl + c.rbst + c.rbh + c.rbv + c.rb4 + c.rb9 + c.rbhh + c.rbms == 0)
        return c.rbl > 0 ? Pick::kSymbolElbowL : Pick::kSymbolElbow;
    if (c.rbv > 0 && c.rbl > 0)
        return Pick::kSquareRoundElbow;
    if (c.rbv > 0 && c.rbt > 0)
        return Pick::kSquareRoundTee;
    return Pick::kSymbolElbow;
}

Pick PickForTeeSymbol(const KDuctPendingSymbols& c)
{
    if (c.rbh > 0 && c.rbc > 0)
        return Pick::kSymbolHopperCross;
    if (c.rbhh > 0 && c.rbc > 0)
        return Pick::kSymbolHiCross;
    // rbms is left out of this sum and tested inside: rbl = 1 alone gives kSymbolElbowL, but with
    // rbms = 1 it gives kSymbolCross.
    if (c.rbsl + c.rbst + c.rbh + c.rbv + c.rb4 + c.rb9 + c.rbhh == 0) {
        if (c.rbms == 0 && c.rbl > 0)
            return Pick::kSymbolElbowL;
        if (c.rbms == 0 && c.rbt > 0)
            return Pick::kSymbolTee;
        return Pick::kSymbolCross;
    }
    // rbv alone is not enough and falls through to the cross; rbv = 1 with rbc = 1 gives
    // kSquareRoundTee.
    if (c.rbv > 0 && (c.rbms > 0 || c.rbc > 0))
        return Pick::kSquareRoundTee;
    return Pick::kSymbolCross;
}

// The status of the read is ignored; ReadLastPart takes a result of 0 as no size.
double AttrNumberOf(host::ObjectId id, const wchar_t* item)
{
    std::wstring text;
    DuctCore_GetAttrValue(id, item, text);
    return host::WtoF(text.c_str());
}

bool IsRectangularPart(host::ObjectId id)
{
    std::wstring shape;
    DuctCore_GetAttrValue(id, L"S016", shape);
    // An exact match, case included; any other text, or none, counts as not rectangular.
    return shape == L"KAKU";
}

std::vector<host::Point3d> LengthPointsOf(host::ObjectId id)
{
    std::vector<host::Point3d> points;
    host::ObjectId part = id;
    // Cleared on failure, so that a partly filled list cannot pass the later tests for exactly two
    // points.
    if (KxComn_GetConnectPoint(part, points, KXLENGTH_LAYER.c_str(), nullptr) != 0)
        points.clear();
    return points;
}

// The direction of a piece from its second end point to its first (radians); 0 when unreadable.
double PieceDirectionRad(host::ObjectId piece)
{
    host::Point3d start;
    host::Point3d end;
    if (RuleComn_rootPoint(piece, start, end, false) != 0)
        return 0.0;
    // Points backwards along the piece; KDuctCore_UpdateRubberBandPieceIn adds pi to get the
    // direction of travel.
    return host::AngleOf(end, start);
}

double WholeDeg(double angleRad)
{
    return std::fmod(std::round(host::RadToDeg(host::NormalizeAngle(angleRad))), 360.0);
}

// fmod keeps the sign of its argument, so -450 gives -90 and the addition makes it 270. Unlike
// WholeDeg this takes degrees and does not round.
double NormalDeg(double angleDeg)
{
    const double a = std::fmod(angleDeg, 360.0);
    return a < 0.0 ? a + 360.0 : a;
}

// An empty name stands for no entity or no block name and matches none of the prefixes the caller
// tests.
std::wstring PreviewNameAt(const CDrag& drag, int index, int* enabled)
{
    wchar_t name[260] = {};
    const host::Entity* entity = drag.At(index, enabled);
    if (entity == nullptr || KxComn_GetEntityByBlockName(entity, name) != 0)
        return {};
    return name;
}

// The offset of an eccentric reducer two previews before the rubber band.
void SettleReducerOffset(const CDrag& drag, const host::Line& band, const CKDuctView& palette,
                         KDuctDragState& state)
{
    // Reset first, so that an early return leaves no offset from the previous update for the piece
    // that is drawn next.
    state.reducerOffset = 0.0;
    // The piece being drawn is at Length() - 2, so this is the preview just before it; with fewer
    // than three previews there is none.
    const int index = drag.Length() - 3;
    if (index < 0)
        return;
    int enabled = 0;
    const std::wstring name = PreviewNameAt(drag, index, &enabled);
    if (enabled == 0)
        return;
    // This name affects the preview mode alone: it replaces the 2 that the update has just set,
    // and the offset stays 0.
    if (host::StartsWithCaseless(name, L"RBHPRR-")) {
        state.fittingPreviewMode = palette.m_sideAlignMode;
        return;
    }
    // The remainder 0 means no offset; 1 and 2 choose opposite signs below.
    const int variant = palette.m_sideAlignCounter % 3;
    if (!host::StartsWithCaseless(name, L"RBHP") || host::StartsWithCaseless(name, L"RBHPRR") || variant == 0)
        return;
    std::vector<host::Point3d> points;
    if (KxComn_GetConnectPoint(const_cast<host::Entity*>(drag.At(index)), points,
                               KXCONECT_LAYER.c_str(), nullptr) != 0 ||
        points.size() < 2)
        return;
    // The band has not yet been moved in this update, so this is the direction it had before.
    const double a = host::AngleOf(band.Start(), band.End());
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        if (points[i].DistanceTo(band.End()) < points[nearest].DistanceTo(band.End()))
            nearest = i;
    const host::Point3d t = points[nearest];
    const host::Point3d o = points[nearest == 0 ? 1 : 0];
    // Crosses a line through o along the band with a line through t square to it, which gives the
    // foot of t on the axis through o. With the band along x, o = (0, 0) and t = (100, 25), the
    // crossing is (100, 0) and the offset 25.
    const auto crossing =
        host::IntersectLines2d(o, host::PolarPoint(o, a, kReducerProbeLength), t,
                               host::PolarPoint(t, a + host::kHalfPi, kReducerProbeLength), true);
    const bool narrows = state.currentWidth < state.previousWidth;
    // Stored before the crossing test, so it is current even when no offset can be found.
    state.reducerNarrows = narrows;
    if (!crossing)
        return;
    double offset = t.DistanceTo(*crossing);
    // For an offset of 25 and a width going from 200 to 300, variant 1 gives -25 and variant 2
    // gives 25; when the width shrinks, the signs swap.
    if ((variant == 1 && !narrows) || (variant == 2 && narrows))
        offset = -offset;
    state.reducerOffset = offset;
}

// Any mode other than 1 and 3 means the centre.
host::Point3d SidePointOf(const KDuctDragState& state, int mode)
{
    return mode == 1 ? state.sideLeft : mode == 3 ? state.sideRight : state.sideCentre;
}

// Keeps the palette's base point and the drag's own in step; the update reads its base from the
// palette.
void SetBasePoint(dragdata& data, CKDuctView& palette, const host::Point3d& point)
{
    palette.m_dragBasePoint = point;
    if (data.drag != nullptr)
        data.drag->SetBasePoint(point);
}

// What the rubber band's update reads of the route's last part.
struct LastPartView {
    host::ObjectId part;
    bool rectangular = false;
    bool routePiece = false;
    double size = 0.0;
    double directionRad = 0.0;
    // Filled only for a route piece; empty as well when the points cannot be read.
    std::vector<host::Point3d> lengthPoints;
};

// Starts from the palette's size, which stays in force for an empty route and when the part's own
// size reads as 0.
LastPartView ReadLastPart(const host::ObjectIdList& routeParts, const CKDuctView& palette,
                          const KDuctDragState& state)
{
    LastPartView view;
    const double paletteD = host::WtoF(palette.m_strSizeD.c_str());
    view.size = paletteD;
    if (routeParts.empty())
        return view;
    view.part = routeParts.back();
    // In a follow-up the direction comes from the part before the last, while shape, size and
    // length points still come from the last.
    const host::ObjectId directionPart = state.rbhprrFollowUp && routeParts.size() >= 2
                                             ? routeParts[routeParts.size() - 2]
                                             : view.part;
    view.directionRad = PieceDirectionRad(directionPart);
    view.rectangular = IsRectangularPart(view.part);
    const wchar_t* across = !view.rectangular                         ? L"S120"
                            : state.sectionMode && !state.sectionPart ? L"S122"
                                                                      : L"S121";
    view.size = AttrNumberOf(view.part, across);
    if (view.size == 0.0)
        view.size = paletteD;
    view.routePiece = KDuctCore_GetPartKind(view.part) == kRoutePieceKind;
    if (view.routePiece)
        view.lengthPoints = LengthPointsOf(view.part);
    return view;
}

// Modes 1 (left) and 3 (right) move the band beside the route axis.
void AlignBeside(int mode, const LastPartView& last, const CKDuctView& palette,
                 KDuctDragState& state, host::Point3d& base, host::Point3d& point,
                 host::Point3d& bandStart, host::Point3d& bandEnd)
{
    const double s = last.size / 2.0;
    // Mode 1 shifts to the right of the band's direction: with size 200 and the band along x, -100
    // at +90 degrees is 100 below the line.
    const double sign = mode == 1 ? -1.0 : 1.0;
    const host::Point3d from =
        last.part.IsNull() ? base : (mode == 1 ? state.sideLeft : state.sideRight);
    const double k = WholeDeg(host::AngleOf(from, state.rbhprrFollowUp ? base : point));
    state.fittingAngleDeg = k;
    const double direction = host::AngleOf(base, point);
    if (last.lengthPoints.size() == 2) {
        // Only base is replaced in this branch; point stays where it is. It moves to where the
        // shifted band meets the line through the piece's length points. With base (0, 0), point
        // (1000, 0), s = 100 and mode 1, moved is (1000, -100), and a length line at x = 0 gives
        // base (0, -100).
        const host::Point3d moved = host::PolarPoint(point, direction + host::kHalfPi, sign * s);
        const auto crossing =
            host::IntersectLines2d(moved, host::PolarPoint(moved, direction, kAlignProbeLength),
                                   last.lengthPoints[0], last.lengthPoints[1], true);
        base = crossing ? *crossing : state.sideCentre;
    } else {
        // Both ends get the same shift, so the band keeps its direction. A follow-up shifts 15
        // degrees off square: for k = 90 and a last direction of 180, 90 - 180 + 180 = 90 is at
        // most 180, so the turn is 75.
        double turnDeg = 90.0;
        if (state.rbhprrFollowUp)
            turnDeg = NormalDeg(k - WholeDeg(last.directionRad) + 180.0) <= 180.0 ? 75.0 : 105.0;
        base = host::PolarPoint(base, direction + host::DegToRad(turnDeg), sign * s);
        point = host::PolarPoint(point, direction + host::DegToRad(turnDeg), sign * s);
    }
    bandStart = base;
    bandEnd = point;
    const double b = host::WtoF(palette.m_strSizeD.c_str());
    const double d = last.size;
    // Applies when the size changes and the angle equals the last part's direction, both in whole
    // degrees. For b = 200, d = 300 and mode 1, the start lies 100 from sideLeft at k - 90 degrees
    // and the end 50 from point at k + 90. A larger b makes m negative and reverses both moves.
    if (b != d && NormalDeg(k) == WholeDeg(last.directionRad)) {
        const double m = b < d ? 1.0 : -1.0;
        const double kRad = host::DegToRad(k);
        const double startTurn = mode == 1 ? -host::kHalfPi : host::kHalfPi;
        bandStart = host::PolarPoint(SidePointOf(state, mode), kRad + startTurn, b * 0.5 * m);
        bandEnd = host::PolarPoint(point, kRad - startTurn, std::fabs(d - b) * 0.5 * m);
    }
}

}  // namespace

// kNone stands for a known kind with nothing to preview, kNoRule for a kind not handled here; the
// caller goes on after the first and returns -1 for the second.
KDuctFittingPreview KDuctCore_PickFittingPreviewIn(int partKind, const KDuctPendingSymbols& counts,
                                                   int riserSelection, int pendingPreviewKind)
{
    switch (partKind) {
        case kEquipmentKind:
            if (counts.rbsl > 0 && riserSelection != 0 && pendingPreviewKind == kRiserPreviewKind)
                return Pick::kEquipmentRiser;
            if (counts.rbsl > 0 && riserSelection != 0 &&
                pendingPreviewKind == kStretchedRiserPreviewKind)
                return Pick::kEquipmentRiserStretch;
            return Pick::kNone;
        case kRoutePieceKind:
            return PickForPiece(counts);
        case kElbowSymbolKind:
            return PickForElbowSymbol(counts);
        case kTeeSymbolKind:
            return PickForTeeSymbol(counts);
        case kRiserSymbolKind:
            if (counts.rbsl > 0)
                return Pick::kRiserInclineElbow;
            return counts.rbst > 0 ? Pick::kRiserTee : Pick::kNone;
        default:
            return Pick::kNoRule;
    }
}

// Draws the fitting for the route's last part: its kind and the pending counts give a pick, and
// the pick gives a builder, whose result is ignored. Returns -1 without a drag, without route
// parts or for a kind without a rule, in each case before the drag is recoloured.
int KDuctCore_ChooseFittingPreviewIn(dragdata* drag, CKDuctView& palette, host::Line* band,
                                     const host::ObjectIdList& routeParts)
{
    if (drag == nullptr || drag->drag == nullptr || routeParts.empty())
        return -1;
    KDuctDragState& state = KDuctDragSetupState().drag;
    KDuctCore_ClearPartTables();
    const KDuctPendingSymbols counts = KDuctCore_CountPendingSymbols(drag->drag);
    const host::ObjectId last = routeParts.back();
    const int kind = KDuctCore_GetPartKind(last);
    // Both angles are set before the builder runs. Where KDuctCore_IsSinglePlaced gives 0, 90 is
    // taken off: rotation 0 becomes -90 and then 270. A symbol that cannot be opened counts as
    // rotation 0.
    if (kind == kRiserSymbolKind) {
        double angle = 0.0;
        if (auto symbol = host::OpenForRead<host::BlockReference>(last))
            angle = WholeDeg(symbol->RotationRad());
        if (KDuctCore_IsSinglePlaced(last) == 0)
            angle = NormalDeg(angle - 90.0);
        state.symbolAngleDeg = state.fittingAngleDeg = angle;
    }
    const Pick pick =
        KDuctCore_PickFittingPreview(kind, counts, state.riserSelection, state.pendingPreviewKind);
    if (pick == Pick::kNoRule)
        return -1;
    if (const KDuctPreviewBuilder builder = BuilderOf(pick); builder != nullptr)
        (void)builder(drag, palette, band, last);
    DuctCore_SetDragColor(*drag->drag, state.colourIndex);
    return 0;
}

// Brings the preview into line with the drag's point: it settles the alignment mode, moves the
// band, redraws the piece and then chooses the fitting. The steps share KDuctDragState, so their
// order matters: the reducer offset must be known before the piece is drawn, and the side points
// before AlignBeside.
int KDuctCore_UpdateRubberBandPieceIn(dragdata* drag, CKDuctView& palette, host::Line* band,
                                      const host::ObjectIdList& routeParts)
{
    if (drag == nullptr || drag->drag == nullptr)
        return -1;
    KDuctDragState& state = KDuctDragSetupState().drag;
    // Must come before SettleReducerOffset, which may replace it with the palette's side mode.
    state.fittingPreviewMode = 2;
    CDrag& dragObject = *drag->drag;
    // When terminate is set or there is no band, the band and piece stay as they are, but the
    // fitting is still chosen below.
    if (drag->terminate == 0 && band != nullptr) {
        const LastPartView last = ReadLastPart(routeParts, palette, state);
        const int material = KDuctCore_ReadTypeFile(
            palette.m_category.SelectedText(), palette.UseFolder(), palette.m_type.SelectedText(),
            palette.m_material.SelectedText());
        SettleReducerOffset(dragObject, *band, palette, state);
        // A local copy, so that the change to 2 further down does not reach the palette.
        int mode = palette.m_sideAlignMode;
        if (dragObject.Length() >= 2 && palette.m_sideAlignMode != state.rememberedSideMode) {
            const bool rectangularKind = host::EqualCaseless(
                palette.m_category.SelectedText(), tarvo::LoadText(tarvo::res::kRectangularDuct));
            // The palette differs from the remembered mode. If both the category and the last part
            // are rectangular, the remembered mode wins and is written back to the palette;
            // otherwise the palette's mode is remembered and the base goes to the centre.
            if (rectangularKind && last.rectangular) {
                SetBasePoint(*drag, palette, SidePointOf(state, state.rememberedSideMode));
                palette.m_sideAlignMode = state.rememberedSideMode;
            } else {
                SetBasePoint(*drag, palette, state.sideCentre);
                state.rememberedSideMode = palette.m_sideAlignMode;
            }
            mode = palette.m_sideAlignMode;
        }
        // A route of one part that is not a route piece is followed on its centre, whatever the
        // palette says.
        if (routeParts.size() == 1 && !last.routePiece)
            mode = 2;
        host::Point3d base = palette.m_dragBasePoint;
        host::Point3d point = drag->point;
        const double s = last.size / 2.0;
        // AlignBeside reads these side points. With travel along x, size 200 and the centre at (0,
        // 0), left is (0, 100) and right is (0, -100).
        if (last.routePiece && last.lengthPoints.size() == 2) {
            const double travel = last.directionRad + host::kPi;
            state.sideLeft = host::PolarPoint(state.sideCentre, travel + host::kHalfPi, s);
            state.sideRight = host::PolarPoint(state.sideCentre, travel - host::kHalfPi, s);
        }
        host::Point3d bandStart = base;
        host::Point3d bandEnd = point;
        if (mode == 1 || mode == 3)
            AlignBeside(mode, last, palette, state, base, point, bandStart, bandEnd);
        // The piece is the last entity but one; block references before it with a root type above
        // 1 follow the base. With a single entity the index is -1, so the loop does not run and no
        // piece is drawn.
        const int pieceIndex = dragObject.Length() - 2;
        for (int i = 0; i < pieceIndex; ++i) {
            auto* symbol = dynamic_cast<host::BlockReference*>(dragObject.At(i));
            if (symbol != nullptr && KxComn_GetRootType({}, symbol) > 1)
                (void)symbol->SetPosition(base);
        }
        (void)band->SetStart(bandStart);
        (void)band->SetEnd(bandEnd);
        host::Entity* piece = pieceIndex >= 0 ? dragObject.At(pieceIndex) : nullptr;
        if (piece != nullptr) {
            host::Point3d lengthA = bandStart;
            host::Point3d lengthB = bandEnd;
            (void)KDuctCore_DrawPieceBlock(
                band, lengthA, lengthB, piece, host::WtoF(palette.m_strSizeD.c_str()), true, false,
                material, false, nullptr, state.colourIndex, state.reducerOffset, nullptr, nullptr,
                nullptr, nullptr, nullptr, nullptr, nullptr, 0, L"ANSI31", nullptr);
            DuctCore_SetEntityColor(*piece, state.colourIndex);
        }
        DuctCore_SetEntityColor(*band, state.colourIndex);
    }
    // Runs after the band has its new ends. Its result is that of the whole update, so an empty
    // route returns -1 even though the band was moved.
    return KDuctCore_ChooseFittingPreview(drag, palette, band, routeParts);
}

}  // namespace tarvo::duct::flex::rubber_band

// This function and the two below forward into the namespace. The code there calls this one and
// KDuctCore_ChooseFittingPreview by these outer names, so a change here also affects the update.
KDuctFittingPreview KDuctCore_PickFittingPreview(int partKind, const KDuctPendingSymbols& counts,
                                                 int riserSelection, int pendingPreviewKind)
{
    return tarvo::duct::flex::rubber_band::KDuctCore_PickFittingPreviewIn(
        partKind, counts, riserSelection, pendingPreviewKind);
}

int KDuctCore_ChooseFittingPreview(dragdata* drag, CKDuctView& palette, host::Line* band,
                                   const host::ObjectIdList& routeParts)
{
    return tarvo::duct::flex::rubber_band::KDuctCore_ChooseFittingPreviewIn(drag, palette, band,
                                                                            routeParts);
}

int KDuctCore_UpdateRubberBandPiece(dragdata* drag, CKDuctView& palette, host::Line* band,
                                    const host::ObjectIdList& routeParts)
{
    return tarvo::duct::flex::rubber_band::KDuctCore_UpdateRubberBandPieceIn(drag, palette, band,
                                                                             routeParts);
}
