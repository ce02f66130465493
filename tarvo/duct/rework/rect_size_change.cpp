// The rectangular size change of a drawn duct piece and the fittings at its ends.
#include "tarvo/common/route_sign_switches.h"
#include "tarvo/duct/rework/rect_size_change.h"

#include "hostutil/drag/drag.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/common/section/leader_annotations.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/duct/core/duct_core.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/rework/adjoining_pieces.h"
#include "tarvo/duct/rework/attached_symbols.h"
#include "tarvo/duct/rework/connect_filters.h"
#include "tarvo/duct/rework/fitting_regen_values.h"
#include "tarvo/duct/rework/fitting_size_regen.h"
#include "tarvo/duct/rework/pending_color.h"
#include "tarvo/duct/rework/piece_attr_pairs.h"
#include "tarvo/duct/rework/piece_refit.h"
#include "tarvo/duct/rework/piece_texts.h"
#include "tarvo/duct/rework/rework_reads.h"
#include "tarvo/duct/rework/rework_session.h"
#include "tarvo/duct/rework/single_parts.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/duct/core/connect_blocks.h"
#include "tarvo/common/rebuild/rebuild_routines.h"
#include "tarvo/duct/core/part_symbol_code.h"
#include "tarvo/common/routines/part_reads.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/color.h"

#include <string>
#include <vector>

namespace {

// Changes a rectangular duct piece to a new width and height and carries the change into the parts
// around it. DuctCore_ChangeRectSize checks the call, reads the old sizes, writes the new ones to
// the piece and hands over to DuctCore_ResizePieceAndFittings. That worker packs its arguments
// into one SizeChange and visits the piece's connection points, regenerating fittings and, in
// per-part mode, connected group members. When nothing was regenerated, the piece itself is
// redrawn. Around a fitting the order is fixed: collect neighbours, regenerate, collect attached
// symbols, refit neighbours, then colours and 3D records.
constexpr int kSinglePartKind = 5;
constexpr double kDefaultSymbolLength = 200.0;
constexpr int kSizePrecision = 15;

// The g form drops trailing zeros, so 300.0 gives "300" and 262.5 gives "262.5". These strings go
// into the piece's attributes and on to the regeneration, so both see the same spelling.
std::wstring SizeText(double value)
{
    return host::Format(L"%.*g", kSizePrecision, value);
}

// A single part chosen alone changes size by itself when it is placed by itself; its display
// properties stay as they were.
void ResizeLoneSinglePart(host::ObjectId part, const host::ObjectIdList& candidates,
                          const std::wstring& width, const std::wstring& height)
{
    std::wstring placed;
    (void)DuctCore_GetPartParaValue(part, L"単独配置:", placed);
    // A part whose flag reads as 0 is left untouched, although the caller still reports success.
    if (host::WtoI(placed) == 0)
        return;
    std::wstring layer;
    std::wstring linetype;
    int colour = 0;
    host::LineWeight weight{};
    // The properties are read before the resize and put back only when that read succeeded;
    // otherwise the empty layer and zero colour set above would be written to the part.
    const bool haveProps = DuctCore_GetBlockProps(part, layer, colour, linetype, weight) == 0;
    DuctCore_WriteSinglePartSize({part}, candidates, width, height);
    if (haveProps)
        DuctCore_SetBlockProps(part, layer, colour, linetype, weight);
}

// The pending colours and the 3D records of a regenerated fitting and the pieces refitted to it
// (the list is consumed).
void FinishFitting(host::ObjectId fitting, const host::ObjectIdList& changeList,
                   host::ObjectIdList& neighbours)
{
    // Pending colours go on before the 3D records, for the fitting as well as for its neighbours.
    // The neighbours' colours also depend on the change list, while the fitting's are applied
    // without that test.
    DuctCore_ApplyPendingColor(fitting);
    DuctCore_ApplyPendingColorIfListed(changeList, neighbours);
    KxceComn_Draw3D(fitting, tarvo::duct::kChangedIn3D, 0);
    KxceComn_Draw3DList(neighbours, tarvo::duct::kChangedIn3D, 1);
}

// Either riser may be null and either list empty, since a fitting need not have anything at its
// centre; those are skipped. The rest get the same order as the fitting: colour first, then the 3D
// record.
void FinishAttached(host::ObjectId upRiser, host::ObjectId downRiser,
                    host::ObjectIdList& singleParts, host::ObjectIdList& symbols)
{
    for (const host::ObjectId riser : {upRiser, downRiser}) {
        if (riser.IsNull())
            continue;
        DuctCore_ApplyPendingColor(riser);
        KxceComn_Draw3D(riser, tarvo::duct::kChangedIn3D, 0);
    }
    for (host::ObjectIdList* list : {&singleParts, &symbols}) {
        if (list->empty())
            continue;
        DuctCore_ApplyPendingColorAll(*list);
        KxceComn_Draw3DList(*list, tarvo::duct::kChangedIn3D, 1);
    }
}

// The arguments of one piece's change, held together so that the steps below can share them. Group
// members found in per-part mode are added to changeList and candidates here, so the steps at
// later connection points see them too.
struct SizeChange {
    host::ObjectId piece;
    host::ObjectIdList changeList;
    host::ObjectIdList candidates;
    // The four strings are filled by position in DuctCore_ResizePieceAndFittings. Reordering them
    // here without changing the initialiser would swap old and new, or width and height, and still
    // compile.
    std::wstring oldWidth, oldHeight, newWidth, newHeight;
    double level = 0.0;
    int perPart = 0;

    void Regenerate(host::ObjectId fitting, const host::Point3d& point) const
    {
        DuctCore_RegenFittingForSize(piece, fitting, point, changeList, candidates, oldWidth,
                                     oldHeight, newWidth, newHeight, level, perPart);
    }
};

// The first fitting of the change list (other than the piece) at the point; regenerated with the
// pieces around it refitted and what stands at its centre recorded. Whether one was found.
bool RegenerateFittingAt(const SizeChange& c, const host::Point3d& point)
{
    // The search runs on a copy without the piece, so the piece can't be taken for its own fitting
    // and c.changeList keeps it for the calls that follow.
    host::ObjectIdList others = c.changeList;
    std::erase(others, c.piece);
    host::ObjectIdList found;
    (void)RootComn_GetConnectBlock7(others, c.piece, point, found, nullptr,
                                    tarvo::duct::kFittingClass, tarvo::duct::kDuctRouteKind);
    if (found.empty())
        return false;
    // Only the first hit is handled; further fittings found at the same point are not regenerated
    // here.
    const host::ObjectId fitting = found.front();
    host::ObjectIdList neighbours;
    // Collected before the regeneration, while the fitting still has its old shape and the
    // neighbours still adjoin it.
    DuctCore_CollectAdjoiningPieces({fitting}, c.changeList, c.candidates, neighbours);
    c.Regenerate(fitting, point);
    (void)RuleComn_blockRefresh(fitting);
    PipeComn_UpdateDisplay();
    host::ObjectId upRiser;
    host::ObjectId downRiser;
    host::ObjectIdList singleParts;
    host::ObjectIdList symbols;
    // Collected from the regenerated and refreshed fitting, but before its neighbours are moved to
    // fit it. The four results are kept until FinishAttached records them.
    DuctCore_CollectAttachedSymbols(fitting, c.candidates, upRiser, downRiser, singleParts,
                                    symbols);
    DuctCore_RefitAdjoiningPieces(neighbours, fitting);
    FinishFitting(fitting, c.changeList, neighbours);
    FinishAttached(upRiser, downRiser, singleParts, symbols);
    return true;
}

// Per-part mode: the members of the piece's route group that sit on it join the change and are
// regenerated with their pieces refitted. The number regenerated.
int RegenerateGroupMembers(SizeChange& c, const host::Point3d& point)
{
    host::ObjectIdList members;
    (void)RootComn_GetGroupMember(RuleComn_getGroupID(c.piece, tarvo::duct::kDuctRouteKind),
                                  members);
    // The search is given the piece and not the point; the point is only passed on to Regenerate.
    host::ObjectIdList connected;
    int count = 0;
    (void)RootComn_GetConnectBlock4EX(0, members, c.piece, connected, &count, nullptr);
    int regenerated = 0;
    for (const host::ObjectId member : connected) {
        // The member must be in the change list before its neighbours are collected and before
        // Regenerate, since both are given that list.
        IdArray_AddUnique(c.changeList, member);
        host::ObjectIdList adjoining;
        DuctCore_CollectAdjoiningPieces({member}, c.changeList, members, adjoining);
        // Neighbours found through the group become candidates too, so that later regenerations
        // can take them into account.
        IdArray_AppendUnique(c.candidates, adjoining);
        c.Regenerate(member, point);
        DuctCore_RefitAdjoiningPieces(adjoining, member);
        ++regenerated;
        FinishFitting(member, c.changeList, adjoining);
    }
    return regenerated;
}

// A piece with no fitting to regenerate is redrawn by itself with the new size, its texts kept
// and, when route symbols are kept, its run's symbols handed to the redraw between its joints.
void RedrawPieceAlone(const SizeChange& c)
{
    using tarvo::duct::LayerMarksOf;
    // The rebuild needs two joint marks and two length marks. A piece with fewer of either is left
    // as drawn.
    const std::vector<host::Point3d> joints = LayerMarksOf(c.piece, KXCONECT_LAYER);
    const std::vector<host::Point3d> lengths = LayerMarksOf(c.piece, KXLENGTH_LAYER);
    if (joints.size() < 2 || lengths.size() < 2)
        return;
    // The order is part of the call: both joints first, then both length points.
    const std::vector<host::Point3d> points{joints[0], joints[1], lengths[0], lengths[1]};
    // The texts must be captured before the rebuild replaces the block they stand in. The capture
    // goes into the engine's single record, so no other capture may come between this call and the
    // restore below.
    DuctCore_CapturePieceTexts(c.piece);
    const tarvo::duct::DuctOptionSwitches& options = tarvo::duct::DuctOptions();
    const bool keepSymbols =
        tarvo::annotation::RouteSigns().keepRouteSigns || options.routeSuccession;
    // The snapshot filters its gap points on the piece's axis itself (unless the no-manual-hide
    // option is on).
    tarvo::routeedit::RoutePieceSnapshot snapshot;
    // The run is collected from the old drawing, and only when symbols are to be kept. A failed
    // collection leaves snapshotTaken false, and the piece is then rebuilt without the symbol
    // redraw.
    const bool snapshotTaken = keepSymbols && tarvo::rebuild::CollectRouteRun(c.piece, snapshot, nullptr) == 0;
    (void)DuctCore_RebuildPiece(c.piece, points, c.newWidth.c_str(), nullptr, c.newHeight.c_str());
    if (snapshotTaken)
        tarvo::rebuild::RedrawRebuiltPartFromSnapshot(c.piece, snapshot);
    // The texts go back once the new block is complete; colour and 3D record follow, so they apply
    // to the finished piece.
    DuctCore_RestorePieceTexts(c.piece);
    DuctCore_ApplyPendingColor(c.piece);
    KxceComn_Draw3D(c.piece, tarvo::duct::kChangedIn3D, 1);
}

}  // namespace

void DuctCore_ResizePieceAndFittings(host::ObjectId piece, host::ObjectIdList changeList,
                                     host::ObjectIdList candidates, const std::wstring& oldWidth,
                                     const std::wstring& oldHeight, const std::wstring& newWidth,
                                     const std::wstring& newHeight, double level, int perPart)
{
    // In per-part mode a single part has its own resize, which replaces the whole walk over the
    // connection points.
    if (perPart == 1 && DuctCore_GetPartKindDetail(piece) == kSinglePartKind) {
        DuctCore_ResizeSinglePlacement(piece, changeList, candidates, oldWidth, oldHeight, newWidth,
                                       newHeight);
        return;
    }
    SizeChange c{piece,
                 std::move(changeList),
                 std::move(candidates),
                 oldWidth,
                 oldHeight,
                 newWidth,
                 newHeight,
                 level,
                 perPart};
    // Counts regenerated fittings and members over all connection points. One fitting at either
    // end of the piece is enough to make it non-zero, and then the piece is not redrawn alone.
    int regenerated = 0;
    for (const host::Point3d& point : tarvo::ConnectPointsOf(piece)) {
        if (RegenerateFittingAt(c, point))
            ++regenerated;
        // Runs whether or not a fitting was found at this point, so a piece without fittings can
        // still be covered by its group members.
        if (perPart == 1)
            regenerated += RegenerateGroupMembers(c, point);
    }
    if (regenerated == 0)
        RedrawPieceAlone(c);
}

int DuctCore_ChangeRectSize(double newWidth, double newHeight, host::ObjectIdList pieces,
                            std::vector<host::Point3d> /*points*/, host::ObjectIdList& changeList,
                            const host::ObjectIdList& candidates, int perPart)
{
    // The change shares the engine state with the route preview.
    if (CDrag::GetDragState() != 0)
        return -1;
    tarvo::duct::DuctEngineState& engine = tarvo::duct::DuctEngine();
    // The default is written into the shared engine state and stays there after the call. A length
    // of 1.0 or more is kept.
    if (engine.symbolLength < 1.0)
        engine.symbolLength = kDefaultSymbolLength;
    if (pieces.empty())
        return 1;
    const host::ObjectId piece = pieces.front();
    // A named local on purpose: it lives until the function returns, so it spans every step and
    // every return below.
    const tarvo::duct::ReworkSession session({piece});
    const std::wstring width = SizeText(newWidth);
    const std::wstring height = SizeText(newHeight);

    // When the change list is just one single part, that part is resized instead of the piece, and
    // the piece's attributes are not written.
    if (changeList.size() == 1 &&
        DuctCore_GetPartKindDetail(changeList.front()) == kSinglePartKind) {
        ResizeLoneSinglePart(changeList.front(), candidates, width, height);
        return 0;
    }

    namespace rework = tarvo::duct::rework;
    const double level = rework::ReadLevelNumber(rework::AttrText(piece, L"S401"));
    // The old sizes must be read before SetAttrPairs overwrites S121 and S122. With S121 at "300"
    // and a new width of 400.0, oldWidth stays "300" while the piece already holds "400"; the
    // regeneration needs both.
    const std::wstring oldWidth = rework::AttrText(piece, L"S121");
    const std::wstring oldHeight = rework::AttrText(piece, L"S122");
    (void)DuctCore_SetAttrPairs(piece, {L"S121", width, L"S122", height});
    DuctCore_ResizePieceAndFittings(piece, changeList, candidates, oldWidth, oldHeight, width,
                                    height, level, perPart);

    // This is the caller's list: the worker got a copy, so group members it added are not visited.
    // Annotations are remade after the resize, so that they follow the new geometry, and only for
    // straight pieces.
    for (const host::ObjectId id : changeList) {
        if (tarvo::duct::IsStraightPieceCode(GetPartSymbolCode(id)))
            (void)KxceComn_ReMakeLeaderAnnoInt(id, id);
    }
    // Must come after the loop above, which still needs the full list.
    if (perPart == 0)
        changeList.assign(1, piece);
    return 0;
}
