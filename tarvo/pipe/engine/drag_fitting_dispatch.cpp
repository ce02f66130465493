// The fitting chain of the segment preview: offset, scale, then the placement for the kind of the
// part at the route end.
#include "tarvo/pipe/engine/drag_fitting_dispatch.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "tarvo/pipe/engine/fitting_placements.h"
#include "tarvo/pipe/engine/fittings/fitting_tables.h"
#include "tarvo/pipe/engine/fittings/pipe_drag_state.h"
#include "tarvo/pipe/engine/fittings/slope_class_end.h"
#include "tarvo/pipe/engine/part_kinds.h"
#include "tarvo/pipe/engine/pipe_palette_reads.h"
#include "tarvo/pipe/engine/preview_moves.h"
#include "tarvo/pipe/engine/section_offset.h"

#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"

#include <algorithm>

namespace {

using namespace tarvo::pipe;

constexpr int kEquipment = 0;
constexpr int kRoutePiece = 1;
constexpr int kElbow = 2;
constexpr int kTee = 3;
constexpr int kRiserSymbol = 7;

// The line-kind flag of a preview text ("tag rest |n"); nullopt when it has none after a blank.
std::optional<int> LineKindFlag(std::wstring text)
{
    // The text is a copy, so blanks can be masked in it without changing the caller's preview
    // text.
    const size_t firstBlank = text.find(L' ');
    if (firstBlank != std::wstring::npos &&
        text.find(L".dxf", firstBlank) != std::wstring::npos) {
        // Blanks inside the route parts folder are no separators.
        const std::wstring folder = RoutePartsFolder();
        const size_t at = folder.empty() ? std::wstring::npos : text.find(folder);
        if (at != std::wstring::npos && folder.find(L' ') != std::wstring::npos) {
            // Each blank is replaced one for one, so the length and the later positions hold.
            // Without this, "D:/my parts/a.dxf|1" would seem to have a separator blank before its
            // bar and give 1; masked, it has none and gives nullopt.
            std::wstring starred = folder;
            std::replace(starred.begin(), starred.end(), L' ', L'*');
            text.replace(at, folder.size(), starred);
        }
    }
    const size_t blank = text.find(L' ');
    const size_t bar = text.rfind(L'|');
    // The bar counts only after the first blank: "tag rest |1" gives 1, while "tag|1 rest" gives
    // nullopt.
    if (blank == std::wstring::npos || bar == std::wstring::npos || bar < blank)
        return std::nullopt;
    return host::WtoI(text.substr(bar + 1));
}

// The first route piece joined to the part.
host::ObjectId FirstRootPart(host::ObjectId part)
{
    // The result code is not used; an empty list gives a null id, which the callers pass on to the
    // placement.
    host::ObjectIdList roots;
    (void)RuleComn_getGroupRootIDs(part, roots, 0, kxcomn::route::kPipeRouteKind);
    return roots.empty() ? host::ObjectId{} : roots.front();
}

// Shows the preview for joints that need no fitting placement: FinishAndShow gets an empty
// placement and tag list, and the answer is 0 in every case.
int FinishOnly(dragdata* drag, CPipeView* palette, host::Line* band, host::ObjectId part)
{
    PlacedPreview placed;
    host::StringList tags;
    FinishAndShow(drag, palette, band, part, placed, tags);
    return 0;
}

}  // namespace

// Entry of the chain. The shift comes first because the later steps place the fitting on the line
// it may have moved; its result is ignored, so the chain goes on either way.
int PipeComn_DragOffsetPreview(dragdata* drag, CPipeView* palette, host::Line* rubberBand,
                               host::ObjectIdList* routeParts, const host::ObjectId* joinPart)
{
    // In a linked section drawing the drawn line stands for the pipe's top, centre or bottom.
    (void)PipeComn_ShiftForSectionReference(drag, palette, rubberBand, routeParts, joinPart);
    return PipeComn_DragFittingByScale(drag, palette, rubberBand, routeParts, joinPart);
}

int PipeComn_DragFittingByScale(dragdata* drag, CPipeView* palette, host::Line* rubberBand,
                                host::ObjectIdList* routeParts, const host::ObjectId* joinPart)
{
    if (drag == nullptr || drag->drag == nullptr)
        return -1;
    CDrag& set = *drag->drag;
    PipeDragState& state = PipeDrag();
    // The first shown entity that is a fitting and carries a line-kind flag decides the scale for
    // the whole preview. Hidden ones, kinds up to 1, riser symbols and texts without a flag are
    // passed over.
    for (int i = 0; i < set.Length(); ++i) {
        int shown = 0;
        std::wstring text;
        const host::Entity* entity = set.At(i, &shown, &text);
        const int kind = PipeComn_GetEntityPartKind(entity);
        if (shown == 0 || kind <= 1 || kind == kRiserSymbol)
            continue;
        const std::optional<int> lineKind = LineKindFlag(text);
        if (!lineKind)
            continue;
        // The display scale is shared drag state, so it is changed for this one dispatch and then
        // put back. Plant mode or a flag other than 0 gives full size, 1.0; otherwise the symbol
        // scale applies.
        const double saved = state.m_displayScale;
        PipeComn_SetDisplayScale(state.m_plantMode != 0 || *lineKind != 0 ? 1.0
                                                                           : state.m_symbolScale);
        const int result =
            PipeComn_DragFittingDispatch(drag, palette, rubberBand, routeParts, joinPart);
        PipeComn_SetDisplayScale(saved);
        return result;
    }
    // With no deciding fitting, the dispatch runs at the scale already set.
    return PipeComn_DragFittingDispatch(drag, palette, rubberBand, routeParts, joinPart);
}

int PipeComn_DragFittingDispatch(dragdata* drag, CPipeView* palette, host::Line* rubberBand,
                                 host::ObjectIdList* routeParts, const host::ObjectId* joinPart)
{
    if (drag == nullptr || drag->drag == nullptr || rubberBand == nullptr)
        return -1;
    CDrag& set = *drag->drag;
    // The given join part wins over the last part of the route. With neither there is nothing to
    // join to, and the answer is -1.
    host::ObjectId part;
    if (joinPart != nullptr && !joinPart->IsNull())
        part = *joinPart;
    else if (routeParts != nullptr && !routeParts->empty())
        part = routeParts->back();
    if (part.IsNull())
        return -1;
    const std::wstring first = PreviewPartName(set, 0);
    // The third letter of the first preview part's name selects the placement: a name starting
    // "RBL" gives L. A shorter name gives a null character, which matches none of the letters
    // below.
    const wchar_t c = first.size() > 2 ? first[2] : L'\0';
    switch (PipeComn_GetPartKind(part)) {
    case kEquipment:
        return PipeComn_DragPlaceSlopeSection(drag, palette, rubberBand, part);
    case kRoutePiece:
        // On a route piece, a preview whose first name does not start with RB is left alone with
        // 0. This test precedes the SP3D tag, so that tag does not get past it.
        if (first.rfind(L"RB", 0) != 0)
            return 0;
        if (PreviewTag(set, 0) == L"SP3D" || c == L'L')
            return PipeComn_DragPlaceElbow(drag, palette, rubberBand, part);
        if (c == L'4' || c == L'9')
            return PipeComn_DragPlaceRiseElbow(drag, palette, rubberBand, part);
        if (c == L'S')
            return PipeComn_DragPlaceSlopeSection(drag, palette, rubberBand, part);
        if (c == L'T')
            return PipeComn_DragPlaceTee(drag, palette, rubberBand, part);
        return 0;
    // At an elbow a T preview is placed as a branch; other previews are shown without placement.
    case kElbow:
        if (c == L'T')
            return PipeComn_DragPlaceBranchTee(drag, palette, rubberBand, part);
        return FinishOnly(drag, palette, rubberBand, part);
    // A cross is placed on the tee itself. A tee or elbow preview is placed against the first
    // route piece joined to the tee instead.
    case kTee:
        if (c == L'C')
            return PipeComn_DragPlaceCross(drag, palette, rubberBand, part);
        if (c == L'T')
            return PipeComn_DragPlaceTee(drag, palette, rubberBand, FirstRootPart(part));
        if (c == L'L')
            return PipeComn_DragPlaceElbow(drag, palette, rubberBand, FirstRootPart(part));
        return FinishOnly(drag, palette, rubberBand, part);
    case kRiserSymbol:
        return PipeComn_DragPlaceSlopeByChoice(drag, palette, rubberBand, part, 1);
    default:
        // Kinds without a case of their own are placed as a slope, except a slope class end, which
        // is refused with -1.
        if (PipeComn_IsSlopeClassEnd(part) != 0)
            return -1;
        return PipeComn_DragPlaceSlope(drag, palette, rubberBand, part);
    }
}

// The height offset for the palette's chosen reference; 0 without a palette or its reads. In
// section mode 2 the palette's offset is not set from the reference either, since the function
// returns before that call.
double PipeComn_GetRefOffset(CPipeView* palette)
{
    const PipePaletteReads* reads = PaletteReads();
    if (palette == nullptr || reads == nullptr)
        return 0.0;
    // A sloped segment of a linked section drawing is drawn at the pipe centre.
    if (reads->SectionMode(*palette) == 2)
        return 0.0;
    return reads->SetHeightOffsetByReference(*palette);
}
