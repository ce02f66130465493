// The flexible-duct route commit: its entry, the preparation, the walk over the drag's previews
// and the finish (previews removed, the riser connection, the plan-side redraw).
#include "tarvo/flexduct/linked/flex_linked_update.h"
#include "tarvo/flexduct/linked/flex_model_updates.h"
#include "tarvo/flexduct/route/kduct_route_commit.h"

#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/flexduct/kduct/kduct_commit_memories.h"
#include "tarvo/flexduct/kduct/kduct_commit_records.h"
#include "tarvo/flexduct/kduct/kduct_drag_setup_state.h"
#include "tarvo/flexduct/kduct/kduct_paths.h"
#include "tarvo/flexduct/kduct/kduct_records.h"
#include "tarvo/flexduct/kduct/kduct_route_commit_run.h"
#include "tarvo/flexduct/kduct/kduct_view.h"
#include "tarvo/flexduct/flex_drag_forms.h"
#include "tarvo/flexduct/kduct/flex_route_forms.h"
#include "tarvo/flexduct/flex_route_values.h"
#include "tarvo/flexduct/flex_start_forms.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/text.h"
#include "host/db/entities/line.h"
#include "host/editor/document_manager.h"

#include <algorithm>
#include <cwchar>
#include <utility>
#include <vector>

namespace tarvo::duct::flex {

namespace {

// The detail number RememberCommitEquipment looks for, at a lone part and at the last part of a
// longer list.
constexpr int kCommitEquipmentDetail = 0;

// Asks for the current document at every call, so the answer follows whichever drawing is current
// at that moment.
bool CommitInSectionDrawing()
{
    return CSecCtrl::GetDocumentRole(host::DocumentManager::Get().Current()) ==
           CSecCtrl::kSectionDrawingRole;
}

// A section route drawn from a part placed alone takes the part's 単独配置: value and keeps its
// KX_DUCTPARA items for the pieces that replace it.
void ReadCommitSinglePlacement(KDuctCommitRun& run)
{
    // Exactly one part is required: an empty list, a list of two or a drawing with another role
    // leaves the run's single-placement members untouched.
    const host::ObjectIdList& parts = *run.routeParts;
    if (!CommitInSectionDrawing() || parts.size() != 1)
        return;
    const std::optional<host::StringList> para = hostutil::XDataStrings(parts[0], L"KX_DUCTPARA");
    if (!para)
        return;
    // The whole item list is kept before the value is looked up, so it stays with the run even
    // when the key is not found in it.
    run.singlePlacementPara = *para;
    std::wstring value;
    // Zero means the key was found. Text that does not begin with a number, the empty text
    // included, converts to 0.
    if (KDuctCore_GetParaValue(*para, tarvo::LoadText(tarvo::res::kSinglePlacedKey), value) == 0)
        run.singlePlacement = static_cast<int>(std::wcstol(value.c_str(), nullptr, 10));
}

// Equipment alone in the list starts the route; with the end-riser flag the equipment the route
// ends at is its end.
void RememberCommitEquipment(const KDuctCommitRun& run)
{
    const host::ObjectIdList& parts = *run.routeParts;
    const KDuctDragState& state = KDuctDragSetupState().drag;
    // The size tests keep the two cases apart: a lone equipment is remembered as the start even
    // with endRiser set, and the last part counts as the end only behind at least one other part.
    // The false and true arguments tell start from end.
    if (parts.size() == 1 && KDuctCore_GetPartKindDetail(parts[0]) == kCommitEquipmentDetail) {
        KDuctCore_RememberRouteEquipment(parts[0], false, *run.palette);
        KDuctCore_Make3DModel(parts[0], 2, 1);
    } else if (state.endRiser && parts.size() > 1 &&
               KDuctCore_GetPartKindDetail(parts.back()) == kCommitEquipmentDetail) {
        KDuctCore_RememberRouteEquipment(parts.back(), true, *run.palette);
        KDuctCore_Make3DModel(parts.back(), 2, 1);
    }
}

// Runs before any preview is committed, because the walk and the finish both work from the run
// filled here. The 3D suspension begun here is ended in FinishCommit, so a return added between
// the two would leave it on.
void PrepareCommit(KDuctCommitRun& run)
{
    ReadCommitSinglePlacement(run);
    KxceComn_Suspend3D(1, false);
    const CKDuctView& palette = *run.palette;
    run.materialNumber =
        KDuctCore_ReadTypeFile(palette.m_category.SelectedText(), palette.UseFolder(),
                               palette.m_type.SelectedText(), palette.m_material.SelectedText());
    run.pass.slopeSign = 0;
    (void)KDuctCore_CountPreviewKinds(run.drag, run.census);
    // The pass holds a pointer into the run itself. The run therefore has to stay where it is
    // while the pass is in use; a copy of it would still point at the first run's census.
    run.pass.census = &run.census;
    // Copied right after the count, because the walk hands the census to
    // KDuctCore_ConsumePreviewKind preview by preview and this number is meant to be the one from
    // before.
    run.pass.initialOtherRisers = run.census.otherRisers;
    // Needs both conditions: rbhpState 1 with rbsthCount 2 gives true, while rbhpState 1 with
    // rbsthCount 0 gives false.
    run.pass.hopperWithRiser = run.census.rbhpState == 1 && run.census.rbsthCount != 0;
    RememberCommitEquipment(run);
}

// The template a preview's attribute text names: the text after its tag, cut at a blank whose
// left part ends in ".csv".
std::wstring CommitTemplateName(CDrag* drag, int index)
{
    std::wstring tag;
    std::wstring rest;
    if (!RuleComn_getDragAtt(drag, index, &tag, &rest))
        return {};
    // Here a result of 0 from the split means no name, the reverse of KDuctCore_GetParaValue,
    // where 0 means found.
    std::wstring first;
    std::wstring ignored;
    return KDuctCore_SplitTemplateText(rest, first, ignored) == 0 ? std::wstring() : first;
}

// Whether the preview is the line an "RTM" piece block before it is laid out along.
bool IsLineOfPieceBlock(const CDrag& drag, int index)
{
    // Index 0 is refused first, since the look at the preview before it would otherwise ask for
    // index -1.
    if (index == 0 || host::Cast<host::Line>(drag.At(index)) == nullptr)
        return false;
    // A disabled block does not claim its line: the walk passes over such a block, and the line is
    // then committed as a segment of its own.
    int enabled = 0;
    const host::Entity* before = drag.At(index - 1, &enabled);
    return enabled != 0 && KDuctCommitNameBegins(KDuctCore_EntityBlockName(before), L"RTM");
}

// Takes the previews in drag order, which IsLineOfPieceBlock relies on when it looks one back.
// Each preview is consumed from the census exactly once, whether it is committed or not.
void WalkCommitPreviews(KDuctCommitRun& run)
{
    KDuctDragState& state = KDuctDragSetupState().drag;
    for (int i = 0; i < run.drag->Length(); ++i) {
        int enabled = 0;
        host::Entity* entity = run.drag->At(i, &enabled);
        const std::wstring name = KDuctCore_EntityBlockName(entity);
        // While rbhprrPreview is set, only blocks whose names begin with RBHPRR are committed;
        // plain lines and other symbols are passed over.
        const bool skipped = entity == nullptr || enabled == 0 ||
                             (state.rbhprrPreview && !KDuctCommitNameBegins(name, L"RBHPRR"));
        if (skipped) {
            KDuctCore_ConsumePreviewKind(name, enabled, run.census);
            continue;
        }
        const std::wstring templateName = CommitTemplateName(run.drag, i);
        // The shared state keeps the last name that was not empty, while the part further down
        // gets this preview's own name, which may be empty.
        if (!templateName.empty())
            state.commitTemplateName = templateName;
        // Done before the commit, so the segment and symbol functions see a census from which the
        // current preview has already been consumed.
        KDuctCore_ConsumePreviewKind(name, enabled, run.census);
        // The line of a double-line piece block was committed with the block.
        if (IsLineOfPieceBlock(*run.drag, i))
            continue;
        // "RTM" also begins with "RT", so a piece block goes to KDuctCommitSegment. With an
        // enabled RTM block at index 0 and its line at index 1, index 0 is committed here and
        // index 1 is dropped by the check above.
        const bool segment =
            host::Cast<host::Line>(entity) != nullptr || KDuctCommitNameBegins(name, L"RT");
        const KDuctCommitOutcome outcome = segment ? KDuctCommitSegment(run, i, entity, name)
                                                   : KDuctCommitSymbol(run, i, entity, name);
        // A preview that yields no part does not end the walk; the next one is still tried.
        if (outcome.part.IsNull()) {
            KDuctCore_RememberLastPiece(*run.routeParts);
            continue;
        }
        KDuctCommittedPart part;
        part.id = outcome.part;
        part.previewIndex = i;
        part.templateName = templateName;
        part.isPiece = outcome.isPiece;
        part.lengthText = outcome.lengthText;
        KDuctCommitFinishPart(run, part);
    }
}

// The connecting riser symbol of a riser commit, between the route's start part and its end
// equipment; null when none was made.
host::ObjectId MakeCommitRiserConnection(KDuctCommitRun& run)
{
    if (!KDuctCore_IsRiserCommit(run.pass))
        return {};
    const host::ObjectIdList& parts = *run.routeParts;
    const KDuctDragState& state = KDuctDragSetupState().drag;
    const KDuctCommitMemories& memories = KDuctCommitMemoryState();
    // A remembered riser part takes precedence over the list's first part, and likewise for the
    // end with the last part. An empty list without memories leaves both null, and no symbol is
    // made.
    const host::ObjectId start = !memories.startRiserPart.IsNull() ? memories.startRiserPart
                                 : parts.empty()                   ? host::ObjectId()
                                                                   : parts.front();
    const host::ObjectId end = !memories.endRiserPart.IsNull() ? memories.endRiserPart
                               : parts.empty()                 ? host::ObjectId()
                                                               : parts.back();
    // The sizes are completed for the making of the connection only; both ways out below reset
    // them from the last piece.
    KDuctCore_CompleteRiserSizes(run.pass, *run.palette);
    host::ObjectId symbol;
    const bool made = !start.IsNull() && !end.IsNull() &&
                      KDuctCore_MakeRiserConnection(symbol, state.routeGroup, start, end) == 0 &&
                      !symbol.IsNull();
    if (!made) {
        KDuctCore_ResetRiserSizesFromLastPiece();
        return {};
    }
    // The symbol goes in before the last entry, so {a, b} becomes {a, symbol, b} and b stays last.
    // An empty list has no last entry and simply receives it, and a symbol already listed is not
    // added again.
    host::ObjectIdList& undo = run.palette->m_undoIds;
    if (std::find(undo.begin(), undo.end(), symbol) == undo.end())
        undo.insert(undo.empty() ? undo.end() : undo.end() - 1, symbol);
    KDuctCore_Make3DModel(symbol, 0, 1);
    KDuctCore_ResetRiserSizesFromLastPiece();
    return symbol;
}

// The route group's parts in route order redrawn for the linked documents, with the hidden
// lines at the riser symbols.
void RedrawCommitPlanParts(KDuctCommitRun& run, host::ObjectId riserSymbol)
{
    KDuctDragState& state = KDuctDragSetupState().drag;
    const host::ObjectIdList& parts = *run.routeParts;
    host::ObjectIdList collected;
    std::vector<host::Point3d> points;
    int found = 0;
    if (parts.size() >= 2) {
        found = KDuctCore_CollectPlanParts(state.routeGroup, parts, collected, points);
        // A second try with the riser symbol put in front of the parts, made only when the first
        // collected nothing. With fewer than two parts neither try is made.
        if (found == 0 && !riserSymbol.IsNull()) {
            host::ObjectIdList fromSymbol{riserSymbol};
            fromSymbol.insert(fromSymbol.end(), parts.begin(), parts.end());
            found = KDuctCore_CollectPlanParts(state.routeGroup, fromSymbol, collected, points);
        }
    }
    const int riserPreview = state.riserPreview ? 1 : 0;
    const int count = static_cast<int>(parts.size());
    // With nothing collected and no symbol there is nothing to redraw, so only the hidden lines of
    // a riser preview are handled.
    if (found == 0 && riserSymbol.IsNull()) {
        if (riserPreview != 0)
            KDuctCore_HideAtRiserSymbols(riserPreview, count, parts);
        return;
    }
    KDuctCore_HideAtRiserSymbols(riserPreview, count, parts);
    host::ObjectIdList redrawn;
    // The symbol comes ahead of the collected parts in the list to redraw.
    if (!riserSymbol.IsNull())
        redrawn.push_back(riserSymbol);
    redrawn.insert(redrawn.end(), collected.begin(), collected.end());
    {
        // The whole route list goes to the linked drawing: its kept end stays.
        const tarvo::flexduct::FlexLinkedFlagScope whole(
            &tarvo::flexduct::FlexLinkedFlags::wholeRouteUpdate, true);
        KDuctCore_DragPart(nullptr, redrawn, *run.palette, nullptr, 0, 0, nullptr);
    }
    // Holds the symbol only for a riser preview in a section drawing; in the other cases that
    // reach this point it is set to null.
    state.riserConnection =
        state.riserPreview && CommitInSectionDrawing() ? riserSymbol : host::ObjectId();
}

// The riser connection comes before the redraw because the redraw takes its symbol. It reads the
// pass and the part list, not the drag, so the previews can go first.
void FinishCommit(KDuctCommitRun& run)
{
    run.drag->RemoveAll(1);
    const host::ObjectId riserSymbol = MakeCommitRiserConnection(run);
    RedrawCommitPlanParts(run, riserSymbol);
    run.drag->EnableUndo(1);
    // The role of the current drawing chooses which call ends the suspension.
    if (CommitInSectionDrawing())
        KDuctCore_Suspend3DLinked(0);
    else
        KxceComn_Suspend3D(0, false);
}

}  // namespace

bool KDuctCommitNameBegins(const std::wstring& name, const wchar_t* prefix)
{
    // Case is ignored, so "rtm1" begins with "RTM".
    return host::StartsWithCaseless(name, prefix);
}

std::wstring KDuctCommitPartName(host::ObjectId part)
{
    return tarvo::duct::PartNameOf(part);
}

// Removes every occurrence but returns the index of the first, or -1 when there is none: taking a
// out of {a, b, a, c} returns 0 and leaves {b, c}.
int KDuctCommitRemoveId(host::ObjectIdList& list, host::ObjectId id)
{
    const auto first = std::find(list.begin(), list.end(), id);
    if (first == list.end())
        return -1;
    // Worked out before the erase, which invalidates the iterator it is taken from.
    const int index = static_cast<int>(first - list.begin());
    list.erase(std::remove(list.begin(), list.end(), id), list.end());
    return index;
}

}  // namespace tarvo::duct::flex

// Returns 0 on both ways out, so the result does not tell a refused call from a finished commit.
int KDuctCore_CommitRoute(dragdata* drag, host::ObjectIdList& routeParts, CKDuctView* palette,
                          int /*mode*/, host::Point3d* endPoint, int flag)
{
    using namespace tarvo::duct::flex;
    if (drag == nullptr || drag->drag == nullptr || palette == nullptr)
        return 0;
    // The run borrows the caller's drag, part list, palette and end point by pointer and lives
    // only for this call.
    KDuctCommitRun run;
    run.record = drag;
    run.drag = drag->drag;
    run.routeParts = &routeParts;
    run.palette = palette;
    run.endPoint = endPoint;
    run.flag = flag;
    PrepareCommit(run);
    WalkCommitPreviews(run);
    FinishCommit(run);
    return 0;
}
