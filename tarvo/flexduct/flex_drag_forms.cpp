// The flexible-duct route core's services for the route drag: preview census, last-piece
// comparison, rubber band, palette height, and the steps whose subsystems are still to come.
#include "tarvo/flexduct/linked/flex_model_updates.h"
#include "tarvo/flexduct/flex_drag_forms.h"
#include "tarvo/flexduct/route/kduct_drag_setup.h"
#include "tarvo/flexduct/flex_palette_fields.h"
#include "tarvo/flexduct/flex_part_services.h"
#include "tarvo/flexduct/flex_piece_reshape.h"
#include "tarvo/flexduct/flex_section_levels.h"

#include "tarvo/flexduct/core/flex_symbol_tally.h"

#include "hostutil/drag/drag.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/part_entity_readers.h"
#include "tarvo/flexduct/kduct/kduct_drag_setup_state.h"
#include "tarvo/flexduct/kduct/kduct_piece_block.h"
#include "tarvo/flexduct/kduct/kduct_piece_makers.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/kduct/kduct_view.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tarvo/flexduct/flex_route_values.h"
#include "tarvo/common/section/section_control.h"
#include "tarvo/duct/drag/piece_end_section.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/editor/document_manager.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace tarvo::flexduct {
namespace {

// Serves the route drag with symbol counts, comparisons and changes to placed pieces. The preview
// census is turned into a KDuctSymbolTally, handed to the counting or consuming routine and turned
// back, so the caller's census carries the state from one call to the next. The last piece is
// compared with the palette's sizes and the drag state's height, and a part's attributes can be
// written back into both palette and drag state. The remaining functions merge two pieces, rebuild
// a piece up to the last part, or pass the call on to the section and linked-part routines.
wchar_t UpperLetterAt(const std::wstring& name, std::size_t index)
{
    if (index >= name.size())
        return L'\0';
    const wchar_t c = name[index];
    return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - L'a' + L'A') : c;
}

// The text starts out empty, and callers here take an empty result as a missing item.
std::wstring AttrText(host::ObjectId id, const wchar_t* item)
{
    std::wstring text;
    DuctCore_GetAttrValue(id, item, text);
    return text;
}


}  // namespace

}  // namespace tarvo::flexduct

std::wstring KDuctCore_EntityBlockName(const host::Entity* entity)
{
    wchar_t name[260] = {};
    // A null entity and a non-zero status both end in an empty name, which matches no symbol
    // prefix and so is never counted.
    if (entity == nullptr || KxComn_GetEntityByBlockName(entity, name) != 0)
        return {};
    return name;
}

namespace {

// Translates the census flags into the tally's numbers. TakeTally is the mirror image: a member
// added to one needs its line in the other, or its value is lost on the round trip.
KDuctSymbolTally TallyOf(const KDuctPreviewCensus& census)
{
    KDuctSymbolTally tally;
    tally.hopperState = census.rbhpState;
    tally.rbvEnabled = census.rbvPending ? 1 : 0;
    tally.standCount = census.otherRisers;
    tally.rbvFirst = census.rbvFirst ? 1 : 0;
    // Two flags are folded into one number: 2 for used, 1 for visible only, 0 for neither. Used
    // wins when both are set.
    tally.rbtdEnabled = census.rbtdUsed ? 2 : (census.rbtdVisible ? 1 : 0);
    tally.rbtdPresent = census.rbtdPresent ? 1 : 0;
    tally.rbthEnabled = census.rbthVisible ? 1 : 0;
    tally.rb45Count = census.elbows45;
    tally.rbsthCount = census.rbsthCount;
    tally.hopperStandTees = census.hopperWithRiser ? 1 : 0;
    tally.rbstnCount = census.rbstnCount;
    tally.rbmsEnabled = census.rbmsPending ? 1 : 0;
    tally.rbstUpDown = census.rbstUpDownPresent ? 1 : 0;
    return tally;
}

void TakeTally(const KDuctSymbolTally& tally, KDuctPreviewCensus& census)
{
    census.rbhpState = tally.hopperState;
    census.rbvPending = tally.rbvEnabled != 0;
    census.otherRisers = tally.standCount;
    census.rbvFirst = tally.rbvFirst != 0;
    // Unfolds the number again, so at most one of the two flags is set afterwards: a census that
    // came in with both visible and used leaves with used alone.
    census.rbtdVisible = tally.rbtdEnabled == 1;
    census.rbtdUsed = tally.rbtdEnabled == 2;
    census.rbtdPresent = tally.rbtdPresent != 0;
    census.rbthVisible = tally.rbthEnabled != 0;
    census.elbows45 = tally.rb45Count;
    census.rbsthCount = tally.rbsthCount;
    census.hopperWithRiser = tally.hopperStandTees != 0;
    census.rbstnCount = tally.rbstnCount;
    census.rbmsPending = tally.rbmsEnabled != 0;
    census.rbstUpDownPresent = tally.rbstUpDown != 0;
}

}  // namespace

// Returns -1 for a missing drag and leaves the census as it was, else 0.
int KDuctCore_CountPreviewKinds(const CDrag* drag, KDuctPreviewCensus& census)
{
    if (drag == nullptr)
        return -1;
    // Starts from the census as handed in, not from zeros, so the counting routine sees the state
    // left by earlier calls.
    KDuctSymbolTally tally = TallyOf(census);
    KDuctCore_CountPreviewSymbols(drag, tally);
    TakeTally(tally, census);
    return 0;
}

void KDuctCore_ConsumePreviewKind(const std::wstring& blockName, int /*visible*/,
                                  KDuctPreviewCensus& census)
{
    // Takes the same round trip as the count, so both must be given the same census for a consumed
    // symbol to show in later calls.
    KDuctSymbolTally tally = TallyOf(census);
    KDuctCore_ConsumeSymbol(blockName, tally);
    TakeTally(tally, census);
}

// Adds one block name to the counters. A name raises at most one of them: the three four-letter
// prefixes have M or S as third letter, which the switch below does not handle.
void KDuctCore_CountPendingSymbol(const std::wstring& blockName, KDuctPendingSymbols& counts)
{
    using tarvo::flexduct::UpperLetterAt;
    if (!host::StartsWithCaseless(blockName, L"RB"))
        return;
    if (host::StartsWithCaseless(blockName, L"RBMS"))
        ++counts.rbms;
    if (host::StartsWithCaseless(blockName, L"RBSL"))
        ++counts.rbsl;
    if (host::StartsWithCaseless(blockName, L"RBST"))
        ++counts.rbst;
    // For the bare name "RB" the letter reads as the null character and falls to the default.
    // "RB45" goes to rb4, and "rbc" counts like "RBC".
    switch (UpperLetterAt(blockName, 2)) {
        case L'4':
            ++counts.rb4;
            break;
        case L'9':
            ++counts.rb9;
            break;
        case L'C':
            ++counts.rbc;
            break;
        case L'L':
            ++counts.rbl;
            break;
        case L'T':
            ++counts.rbt;
            break;
        case L'V':
            ++counts.rbv;
            break;
        case L'H': {
            // Fifth letters "R" and "W" mark reducers and whiskers, which no rule reads.
            const wchar_t fifth = UpperLetterAt(blockName, 4);
            // "RBH1H" counts as rbhh and "RBH1R" not at all; a four-letter name such as "RBHP" has
            // no fifth letter and counts as rbh.
            if (fifth == L'H')
                ++counts.rbhh;
            else if (fifth != L'R' && fifth != L'W')
                ++counts.rbh;
            break;
        }
        default:
            break;
    }
}

KDuctPendingSymbols KDuctCore_CountPendingSymbols(const CDrag* drag)
{
    KDuctPendingSymbols counts;
    if (drag == nullptr)
        return counts;
    for (int i = 0; i < drag->Length(); ++i) {
        const host::Entity* entity = drag->At(i);
        // Lines and other drag entities carry no symbol, so only block references are asked for
        // their name.
        if (dynamic_cast<const host::BlockReference*>(entity) != nullptr)
            KDuctCore_CountPendingSymbol(KDuctCore_EntityBlockName(entity), counts);
    }
    return counts;
}

namespace {

// A round part's diameter: S120, or the "D1:" item of its parameter list when S120 reads 0.
double FlexRoundDiameter(host::ObjectId piece)
{
    const double diameter = KDuctCore_AttrNumber(piece, L"S120");
    if (diameter != 0.0)
        return diameter;
    std::wstring d1;
    (void)KDuctCore_GetPartParaValue(piece, L"D1:", d1);
    return host::WtoF(d1.c_str());
}

}  // namespace

// Compares the newest route piece with the palette and the drag state. Returns -1 for an empty
// list or a piece without S016.
int KDuctCore_CompareLastPiece(const dragdata* /*drag*/, const host::ObjectIdList& routeParts,
                               const CKDuctView& palette, KDuctLastPieceChange& change)
{
    if (routeParts.empty())
        return -1;
    const host::ObjectId piece = routeParts.back();
    const std::wstring shape = tarvo::flexduct::AttrText(piece, L"S016");
    if (shape.empty())
        return -1;
    const tarvo::duct::flex::KDuctDragState& state = tarvo::duct::flex::KDuctDragSetupState().drag;
    // Collected in a local and copied out at the end, so a -1 return leaves the caller's change
    // untouched.
    KDuctLastPieceChange result;
    // Only the exact text KAKU counts as rectangular; any other non-empty shape takes the round
    // path.
    const bool rectangular = shape == L"KAKU";
    result.shapeChanged = (rectangular ? 1 : 0) != state.shapeKind;
    const double paletteW = host::WtoF(palette.m_strSizeW.c_str());
    const double paletteH = host::WtoF(palette.m_strSizeH.c_str());
    const double paletteD = host::WtoF(palette.m_strSizeD.c_str());
    const double width = KDuctCore_AttrNumber(piece, L"S121");
    const double depth = KDuctCore_AttrNumber(piece, L"S122");
    if (rectangular)
        result.sizeChanged =
            width != paletteW || depth != paletteH || width * depth != paletteW * paletteH;
    else
        result.sizeChanged = FlexRoundDiameter(piece) != paletteD;
    // A sloped piece reports only the sign of its slope. Its height difference stays 0, so
    // heightChanged and both step flags keep their defaults.
    const double slope = KDuctCore_AttrNumber(piece, L"S402");
    const double pieceHeight = KDuctCore_AttrNumber(piece, L"S401");
    const double currentHeight = state.currentHeight;
    double difference = 0.0;
    if (slope != 0.0) {
        result.slopeSign = slope > 0.0 ? 1 : -1;
    } else {
        // The palette's height reference decides what is compared. For height 2500 with palette H
        // 300 and a piece at 2400 with depth 400, the tops differ by 0, the centres by 50 and the
        // levels by 100.
        const int kind = CKDuctView_GetKindNumber(palette);
        if (rectangular && kind == 1)
            difference = (currentHeight + paletteH) - (pieceHeight + depth);
        else if (rectangular && kind == 2)
            difference = (currentHeight + paletteH / 2.0) - (pieceHeight + depth / 2.0);
        else
            difference = currentHeight - pieceHeight;
        result.heightChanged = difference != 0.0;
    }
    if (rectangular && result.heightChanged) {
        const double step = std::fabs(difference);
        result.smallStep = step < paletteH;
        // The two flags are not exclusive. With paletteH 300 the limit is 2 x (200 + 150) = 700: a
        // step of 250 sets both, 500 sets only offsetStep, and 700 sets neither.
        result.offsetStep = step < 2.0 * (std::max(200.0, paletteH / 2.0) + paletteH / 2.0);
    }
    change = result;
    return 0;
}

// The answer is in out, as 1 or 0; the return value is 0 in either case. The shared palette is
// used, and the extra flag the section routine fills is dropped.
int KDuctCore_IsOffAxis(host::ObjectId lastPart, host::ObjectId locatedPiece, int& out)
{
    int flag = 0;
    out = KDuctCore_GetSectionDirection(lastPart, locatedPiece, tarvo::duct::flex::KDuctPalette(),
                                        flag)
              ? 1
              : 0;
    return 0;
}

void KDuctCore_ReadRiserPlanData(host::ObjectId symbol, CKDuctView& palette)
{
    (void)KDuctCore_SetLevelFromSection(symbol, palette);
}

int KDuctCore_ReadRiserSectionData(host::ObjectId symbol, CKDuctView& palette)
{
    return KDuctCore_GetSectionEndMode(symbol, palette);
}

void KDuctCore_SyncPaletteHeight(const host::ObjectIdList& routeParts, CKDuctView& palette)
{
    KDuctCore_UpdateLevelFromLastPiece(routeParts, palette);
}

void KDuctCore_FillPaletteFromPart(host::ObjectId part, CKDuctView& palette, int /*flag*/,
                                   const host::Point3d& /*point*/)
{
    using tarvo::flexduct::AttrText;
    // Pairs each attribute with the palette text it fills. The pointers lead into the caller's
    // palette, so writing through a row changes the palette directly.
    const struct {
        const wchar_t* item;
        std::wstring* text;
    } rows[] = {{L"S120", &palette.m_strSizeD},
                {L"S121", &palette.m_strSizeW},
                {L"S122", &palette.m_strSizeH},
                {L"S401", &palette.m_strFL}};
    for (const auto& row : rows) {
        const std::wstring value = AttrText(part, row.item);
        // An empty attribute leaves the palette's text alone. Others are cut to whole numbers, so
        // "2750.8" becomes "2750".
        if (!value.empty())
            *row.text = host::Format(L"%d", static_cast<int>(host::WtoF(value.c_str())));
    }
    std::wstring shape = AttrText(part, L"S016");
    if (shape.empty())
        shape = AttrText(part, L"S041");
    // Changes the shared drag state as well as the palette: later comparisons see this part's
    // shape as the current one. Anything but KAKU, including no shape at all, sets 0.
    tarvo::duct::flex::KDuctDragSetupState().drag.shapeKind = shape == L"KAKU" ? 1 : 0;
}

// Replaces two matching route pieces by one that spans their outer ends. out is null on each -1
// return and names the merged piece on 0.
int KDuctCore_MergeCollinearPieces(host::ObjectId& out, host::ObjectId lastPiece,
                                   host::ObjectId target)
{
    out = {};
    // The null tests stand first, so the part kind is read only for real ids; the same piece given
    // twice is refused.
    if (lastPiece.IsNull() || target.IsNull() || lastPiece == target ||
        KDuctCore_GetPartKind(lastPiece) != 1 || KDuctCore_GetPartKind(target) != 1)
        return -1;
    if (!host::EqualCaseless(tarvo::flexduct::AttrText(lastPiece, L"S016"),
                             tarvo::flexduct::AttrText(target, L"S016")))
        return -1;
    // Sizes and level must agree exactly, because the merged piece is made from lastPiece alone
    // and could not show a difference.
    for (const wchar_t* item : {L"S120", L"S121", L"S122", L"S401"})
        if (::KDuctCore_AttrNumber(lastPiece, item) != ::KDuctCore_AttrNumber(target, item))
            return -1;
    const std::vector<host::Point3d> last = tarvo::duct::ConnectPointsOf(lastPiece);
    const std::vector<host::Point3d> located = tarvo::duct::ConnectPointsOf(target);
    if (last.size() < 2 || located.size() < 2)
        return -1;
    // Distance from a point to the nearer of the other piece's first two connection points; the
    // size test above makes both indexes valid.
    const auto distanceTo = [](const host::Point3d& p, const std::vector<host::Point3d>& ends) {
        return std::min(p.DistanceTo(ends[0]), p.DistanceTo(ends[1]));
    };
    // Picks the end farther from the other piece. With last from 0 to 1000 and target from 1000 to
    // 3000 on one axis, the distances 1000 and 0 choose 0 here, and 0 and 2000 choose 3000 below.
    const host::Point3d from =
        distanceTo(last[0], located) >= distanceTo(last[1], located) ? last[0] : last[1];
    const host::Point3d to =
        distanceTo(located[0], last) >= distanceTo(located[1], last) ? located[0] : located[1];
    const host::ObjectId merged =
        RuleComn_rootMerge(&KDuctCore_MakePieceAlongLine, lastPiece, from, to, 0, 2);
    // The target is erased only once a merged piece exists, so a failed merge leaves it in the
    // drawing. After success the caller must drop the target's id.
    if (merged.IsNull())
        return -1;
    (void)RuleComn_eraseAll(target);
    out = merged;
    return 0;
}

void KDuctCore_EraseSectionCounterpart(host::ObjectId part)
{
    KDuctCore_EraseLinkedCounterpart(part);
}

namespace {

std::vector<host::Point3d> FlexFormsConnectPoints(host::ObjectId part)
{
    // The reading's status is not passed on; callers judge by the number of points.
    std::vector<host::Point3d> points;
    (void)KxComn_GetConnectPoint(part, points, KXCONECT_LAYER.c_str(), nullptr);
    return points;
}

}  // namespace

// Stretches or shortens the piece at index so that it ends at the last part, and puts the new id
// into the list. When a precondition fails, list and drawing stay as they are.
void KDuctCore_RebuildFirstPartTo(int index, host::ObjectIdList& routeParts)
{
    // Passing this test also proves that the list is not empty, which back() below needs.
    if (index < 0 || static_cast<std::size_t>(index) >= routeParts.size())
        return;
    const host::ObjectId piece = routeParts[static_cast<std::size_t>(index)];
    const host::ObjectId last = routeParts.back();
    const std::vector<host::Point3d> pieceEnds = FlexFormsConnectPoints(piece);
    const std::vector<host::Point3d> lastEnds = FlexFormsConnectPoints(last);
    host::Point3d origin;
    // Both parts need two ends for the choices below, and a piece cannot be run up to itself. The
    // position is read last, and a non-zero status stops the rebuild.
    if (piece == last || pieceEnds.size() < 2 || lastEnds.size() < 2 ||
        DuctCore_GetIdPosition(last, origin) != 0)
        return;
    // The piece keeps its end away from the last part and runs to the last part's connection
    // point facing its first end.
    const host::Point3d& facing =
        pieceEnds[0].DistanceTo(lastEnds[0]) <= pieceEnds[0].DistanceTo(lastEnds[1]) ? lastEnds[0]
                                                                                    : lastEnds[1];
    // For a piece from 0 to 1000 and a last part from 1500 to 1800 with its position at 1500, end
    // 0 is kept and 1500 is the facing point, so the new piece runs from 0 to 1500. On equal
    // distances the second end is kept.
    const host::Point3d& kept =
        pieceEnds[0].DistanceTo(origin) > pieceEnds[1].DistanceTo(origin) ? pieceEnds[0]
                                                                         : pieceEnds[1];
    host::ObjectId made;
    host::ObjectId chosen;
    constexpr int kRouteGroupKind = 2;
    (void)KDuctCore_ReshapeRoutePiece(made, &KDuctCore_RebuildPieceAlongLine, piece, piece, chosen,
                                      kept, facing, true, kRouteGroupKind);
    // Without a new piece the list keeps its old entry and no model is made.
    if (made.IsNull())
        return;
    // The entry is replaced in place, so the piece keeps its position in the route order and later
    // readers of the list find the new id.
    routeParts[static_cast<std::size_t>(index)] = made;
    KDuctCore_Make3DModel(made, 0, 1);
}
