/*
 * Places new wire-count notes and moves existing ones, both through CDrawJosu. For a new note a
 * start command fills the one kept placement from the hand-over block and sends KXWT_JOSULOCATE,
 * which handles one pick and sends itself again until a pick fails. MoveNote instead builds a
 * placement of its own from the records of the note and its route, so it does not depend on the
 * hand-over block.
 */
#include "AddIn/WireMark/commands/placement_commands.h"

#include "AddIn/WireMark/app/strings.h"
#include "AddIn/WireMark/commands/wire_count_handover.h"
#include "AddIn/WireMark/placement/draw_josu.h"
#include "AddIn/WireMark/placement/route_pieces.h"
#include "hostutil/commands.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/settings.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/prompts.h"
#include "host/ui/message.h"

#include <memory>

namespace wiremark {

namespace {

constexpr wchar_t kRacewayLinetype[] = L"Raceway";

// The one placement that lives on between commands. It is owned here, and the pointers handed out
// by CurrentPlacement and StartPlacement end with the next EndPlacement or StartPlacement.
std::unique_ptr<CDrawJosu>& Context()
{
    static std::unique_ptr<CDrawJosu> context;
    return context;
}

double DrawingScaleFactor()
{
    double scale = 0.0;
    // A scale of 50 gives the factor 0.5; an unreadable or non-positive one counts as 100 and
    // gives 1.
    if (KxComn_GetScale(&scale) != 0 || scale <= 0.0)
        scale = 100.0;
    return scale / 100.0;
}

// Looks at every numbered member of the piece's block, size texts included, since marks and texts
// share the record. Without any it returns 0, so the first note gets number 1; with numbers 1 and
// 4 the next is 5.
int HighestMarkNumber(host::ObjectId piece)
{
    // Only the id is carried out of the inner block, so the reference is closed before its block
    // definition is opened.
    host::ObjectId block;
    {
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        if (!reference)
            return 0;
        block = reference->BlockRecordId();
    }
    auto definition = host::OpenForRead<host::BlockRecord>(block);
    if (!definition)
        return 0;
    int highest = 0;
    for (const host::ObjectId member : definition->EntityIds())
        if (const auto index = hostutil::XDataStrings(member, L"KX_JOSU_INDEX");
            index && !index->empty())
            highest = std::max(highest, host::WtoI(index->front()));
    return highest;
}

// Covers records too short to hold the element: the caller's default applies then.
double RealOf(const host::StringList& list, std::size_t i, double otherwise)
{
    return i < list.size() ? host::WtoF(list[i]) : otherwise;
}

}  // namespace

CDrawJosu* CurrentPlacement()
{
    return Context().get();
}

void EndPlacement()
{
    Context().reset();
}

CDrawJosu* StartPlacement(int mode)
{
    // The earlier placement ends first, so when Create fails there is no current placement at all.
    EndPlacement();
    auto placement = std::make_unique<CDrawJosu>(mode, nullptr);
    if (!placement->Create())
        return nullptr;
    const WireCountHandover& handover = Handover();
    placement->symbolPath = handover.symbolPath;
    placement->sizeText = handover.sizeText;
    placement->linetypeName = handover.linetypeName;
    placement->linetypeIndex = handover.linetypeIndex;
    placement->josuScale = handover.markScale;
    placement->textHeight = handover.textHeight;
    placement->clearance = handover.clearance;
    placement->drawingScaleFactor = DrawingScaleFactor();
    placement->globalScale = KxComn_GetGlobalScale();
    // With the palette closed these three members keep the values the placement was constructed
    // with.
    if (handover.paletteOpen) {
        placement->paletteMarkScale = handover.markScale;
        placement->paletteTextHeight = handover.textHeight;
        placement->stampPaletteActive = handover.stampPalette;
    }
    Context() = std::move(placement);
    return Context().get();
}

// Checks everything before it changes the placement, so a refused piece leaves the placement as it
// was, ready for the next pick.
bool TakeRoutePiece(CDrawJosu& placement, host::ObjectId piece)
{
    const int kind = RouteKindOf(piece);
    const bool raceway = kind == kPipeRoute && (IsRaceway(piece) || IsFloorDuct(piece));
    if (kind != kWiringRoute && !raceway)
        return false;
    const bool racewayLinetype = host::EqualCaseless(placement.linetypeName, kRacewayLinetype);
    // The raceway linetype and the raceway pieces belong together: wiring refuses that linetype,
    // and a raceway refuses any other. An empty linetype name is accepted on both.
    if (kind == kWiringRoute && racewayLinetype) {
        host::Print(LoadText(res::kRacewayLinetypeOnWiring));
        return false;
    }
    if (raceway && !placement.linetypeName.empty() && !racewayLinetype) {
        host::Print(LoadText(res::kWiringLinetypeOnRaceway));
        return false;
    }
    placement.routeHandle = piece.GetHandle();
    placement.sourceHandle = piece.GetHandle();
    placement.routeKind = kind;
    placement.markIndex = HighestMarkNumber(piece) + 1;
    // A piece that already has a mark record imposes its own scale over the one from the hand-over
    // block, so marks on it stay equal in size. A record without a scale element counts as 1.
    if (const auto record = hostutil::XDataStrings(piece, L"KX_WIREJOSU"))
        placement.josuScale = RealOf(*record, 1, 1.0);
    return true;
}

void DrawJosuCommand()
{
    if (StartPlacement(kMarkMode) != nullptr)
        (void)ApiComn_sendCommand(L"KXWT_JOSULOCATE", false, false, false);
}

void DrawSizeCommand()
{
    if (StartPlacement(kSizeTextMode) != nullptr)
        (void)ApiComn_sendCommand(L"KXWT_JOSULOCATE", false, false, false);
}

void JosuLocateCommand()
{
    // Without a placement the command ends without sending itself again, which stops the chain.
    CDrawJosu* placement = CurrentPlacement();
    if (placement == nullptr)
        return;
    const host::Answer<host::Pick> pick =
        host::PickEntity({.prompt = LoadText(res::kPickRoutePrompt)});
    // Every pick that is not a normal one ends the placement, not just a cancel, and an open
    // palette is told so.
    if (pick.status != host::Status::Normal) {
        EndPlacement();
        if (const host::WindowHandle palette = Handover().patternPalette; palette.Exists())
            (void)host::Send(palette, kPlacementCancelledMessage, 0, 0);
        return;
    }
    // After a refused piece the placement survives, and the command sent below asks for another
    // one.
    if (TakeRoutePiece(*placement, pick.value.entity)) {
        placement->placeKind = 0;
        placement->interactive = 0;
        placement->fixedPoint = pick.value.point;
        // Cleared for each pick because the same placement object is used again, and an old
        // failure would otherwise be reported once more.
        placement->symbolLoadFailed = false;
        (void)placement->Place();
        if (placement->symbolLoadFailed)
            host::Print(L"\n" + LoadText(res::kSymbolNotFound));
    }
    (void)ApiComn_sendCommand(L"KXWT_JOSULOCATE", false, false, false);
}

// The move without a drag: the note goes straight to the given point.
int AutoMoveJosuNote(host::ObjectId route, host::ObjectId note, const host::Point3d& point,
                     int mode)
{
    return MoveNote(route, note, point, mode, false);
}

// Returns -1 when the note cannot be moved, 0 when Place reports 0 and 1 for any other result of
// Place.
int MoveNote(host::ObjectId route, host::ObjectId note, const host::Point3d& point, int mode,
             bool interactive)
{
    if (mode != kMarkMode && mode != kSizeTextMode)
        return -1;
    const std::optional<host::StringList> index = hostutil::XDataStrings(note, L"KX_JOSU_INDEX");
    // Elements up to index 4 are read below, so a shorter record is refused.
    if (!index || index->size() < 5)
        return -1;
    // A local object, so a placement that is waiting for its next pick is not disturbed.
    CDrawJosu placement(mode, nullptr);
    // Create is needed only for the drag; a move to a fixed point does without it.
    if (interactive && !placement.Create())
        return -1;
    placement.routeKind = RouteKindOf(route);
    placement.routeHandle = route.GetHandle();
    placement.sourceHandle = route.GetHandle();
    placement.placeKind = kMovePlacement;
    placement.interactive = interactive ? 1 : 0;
    placement.fixedPoint = point;
    // The note keeps its number, so entities that belong together by number stay together.
    placement.markIndex = host::WtoI((*index)[0]);
    placement.globalScale = KxComn_GetGlobalScale();
    placement.drawingScaleFactor = DrawingScaleFactor();
    placement.linetypeIndex = -1;
    if (auto entity = host::OpenForRead<host::Entity>(route))
        placement.linetypeName = entity->Linetype();
    CAttributeData attributes;
    placement.sizeText = attributes.GetValueAttID(route, L"S002");
    if (mode == kMarkMode) {
        const auto record = hostutil::XDataStrings(route, L"KX_WIREJOSU");
        if (!record || record->empty())
            return -1;
        // The record names the symbol without folder or extension: "A" leads to A.dxf in the
        // symbol folder below the system folder.
        placement.symbolPath = kxcomn::ReadSystemFolder() + L"\\" + LoadText(res::kSymbolFolder) +
                               L"\\" + record->front() + L".dxf";
        placement.josuScale = RealOf(*index, 2, 1.0);
        placement.markBlockScale = RealOf(*index, 3, 1.0);
    } else {
        // The moved text says what it said; the piece's S002 may have changed since.
        if (auto text = host::OpenForRead<host::Text>(note))
            placement.sizeText = text->TextString();
        // A lone "-" counts as no text, like an empty one, and there is nothing to move.
        if (placement.sizeText.empty() || placement.sizeText == L"-")
            return -1;
        // The text keeps the height it was written with: its height and scale of then.
        placement.textHeight = RealOf(*index, 2, 0.0);
        // The drawing's current global scale, set above, serves only when the record lacks this
        // element.
        placement.globalScale = RealOf(*index, 3, placement.globalScale);
        placement.clearance = RealOf(*index, 4, 0.0);
    }
    // The move keeps what the mark had: no palette scale, no new attributes beyond the run's.
    const int status = placement.Place();
    // A symbol that could not be loaded outranks the status Place returned.
    if (placement.symbolLoadFailed)
        return -1;
    return status == 0 ? 0 : 1;
}

}  // namespace wiremark
