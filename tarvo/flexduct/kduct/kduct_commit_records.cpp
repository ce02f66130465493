// The records of committed flexible-duct parts: the link record, the parameter record and the
// link memories; the attribute record is kduct_commit_records_attr.cpp's.
#include "tarvo/flexduct/kduct/kduct_commit_records.h"

#include "tarvo/common/resources.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/flexduct/kduct/detail/kduct_commit_record_steps.h"
#include "tarvo/flexduct/kduct/kduct_commit_memories.h"
#include "tarvo/flexduct/kduct/kduct_drag_setup_state.h"
#include "tarvo/flexduct/kduct/kduct_engine_values.h"
#include "tarvo/flexduct/kduct/kduct_paths.h"
#include "tarvo/flexduct/kduct/kduct_view.h"
#include "tarvo/flexduct/flex_drag_forms.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/current_properties.h"

#include "host/base/format.h"
#include "host/base/text.h"

namespace tarvo::duct::flex {

// Stores the link and parameter records of a committed part and keeps copies for the riser
// connection. KDuctCore_WriteCommittedPartRecords is the way in: it gathers the part, the palette,
// the pass and the preview's list into one KDuctRecordRun, settles the join target, then runs the
// link, attribute and parameter writers. The writers share two kinds of state: counters in the
// pass, which last for one commit, and the commit memories, which are module state and outlive it.
std::wstring KDuctDivisionText(const CKDuctView& palette)
{
    return palette.m_category.SelectedText();
}

std::wstring KDuctUseNameText(const CKDuctView& palette)
{
    return palette.UseFolder();
}

std::wstring KDuctTypeText(const CKDuctView& palette)
{
    return palette.m_type.SelectedText();
}

std::wstring KDuctMaterialText(const CKDuctView& palette)
{
    return palette.m_material.SelectedText();
}

namespace {

bool KDuctRiserEndName(const std::wstring& name)
{
    // Wider than the "RBS" test of the parameter memories: a "KK" block counts as a riser end for
    // the link, but its parameter list is not remembered.
    return host::StartsWithCaseless(name, L"RBS") || host::StartsWithCaseless(name, L"KK");
}

// KX_LINK: kind 2, the palette's division and use, then the line styles. A part made while an
// RBV is pending or an RBTD shows keeps the link text of the part before it.
std::wstring KDuctLinkRecord(const KDuctRecordRun& run)
{
    const CKDuctView& palette = *run.palette;
    const std::wstring weight = KxComn_GetCurLineWeight();
    const std::wstring linetype = KxComn_GetCurCeltype();
    const bool doubleLine = CKDuctView_IsToggleChecked(palette);
    const KDuctPreviewCensus* census = run.pass->census;
    const bool heldSymbol = census != nullptr && (census->rbvPending || census->rbtdVisible);
    const std::wstring& held = KDuctCommitMemoryState().heldLinkText;
    // Because of this return, a 1 in the held-symbol field of a new record appears only when no
    // text is held yet.
    if (heldSymbol && !held.empty())
        return held;
    // The current line style goes into the slot of the mode in use and the palette's stored style
    // into the other: with the toggle on, lt1 and lw1 are the palette's and lt2 and lw2 the
    // current ones.
    const std::wstring& lt1 = doubleLine ? palette.m_strSingleLinetype : linetype;
    const std::wstring& lw1 = doubleLine ? palette.m_strSingleLineweight : weight;
    const std::wstring& lt2 = doubleLine ? linetype : palette.m_strDoubleLinetype;
    const std::wstring& lw2 = doubleLine ? weight : palette.m_strDoubleLineweight;
    return host::Format(L"2|%s|%s|%s||%d|%s|%s|%s|%s|%d|", KDuctDivisionText(palette),
                        KDuctUseNameText(palette), palette.m_strUseCode, heldSymbol ? 1 : 0, lt1,
                        lw1, lt2, lw2, doubleLine ? 1 : 0);
}

void KDuctWriteLinkRecord(const KDuctRecordRun& run)
{
    const std::wstring record = KDuctLinkRecord(run);
    (void)hostutil::WriteXDataStrings(run.part->id, kxcomn::kLinkApp, {record}, true);
    KDuctCommitMemories& memories = KDuctCommitMemoryState();
    // Stored even when the text was itself the held one, so it passes unchanged through several
    // held symbols in a row.
    memories.heldLinkText = record;
    if (run.part->isPiece)
        memories.pieceLinkRecord = record;
    if (!run.riserCommit || !KDuctRiserEndName(run.blockName))
        return;
    // This count is kept in the commit memories, so a new pass does not restart it.
    if (memories.riserEndsSeen == 0) {
        memories.startRiserPart = run.part->id;
        memories.startRiserLink = record;
    } else if (memories.riserEndsSeen == 1 && !KDuctDragSetupState().drag.endRiser) {
        memories.endRiserPart = run.part->id;
        memories.endRiserLink = record;
    } else {
        // With endRiser set, the second end only raises the count from 1 to 2: the end memories,
        // the line mode and the connection state stay as they were.
        ++memories.riserEndsSeen;
        return;
    }
    ++memories.riserEndsSeen;
    memories.doubleLine = CKDuctView_IsToggleChecked(*run.palette);
    memories.riserConnectionState = 0;
}

// KX_DUCTPARA: the route core's list of the preview; a single-line or double-line piece block
// without one carries its material number.
void KDuctWriteParameterRecord(KDuctRecordRun& run)
{
    host::StringList list = run.paraList;
    bool fallBack = false;
    if (list.empty() && host::StartsWithCaseless(run.blockName, L"RT")) {
        const CKDuctView& palette = *run.palette;
        const int material =
            KDuctCore_ReadTypeFile(KDuctDivisionText(palette), KDuctUseNameText(palette),
                                   KDuctTypeText(palette), KDuctMaterialText(palette));
        list = {host::Format(tarvo::LoadText(tarvo::res::kMaterialFormat), material)};
        fallBack = true;
    }
    // An empty list writes no record, yet the memories below can still take it.
    if (!list.empty())
        (void)hostutil::WriteXDataStrings(run.part->id, tarvo::duct::kDuctParaRecordApp, list,
                                          true);
    KDuctCommitMemories& memories = KDuctCommitMemoryState();
    KDuctCommitPass& pass = *run.pass;
    if (run.part->isPiece) {
        // Until the pass has stored a symbol list, a later piece replaces an earlier one, so the
        // last piece before the first "RBS" symbol is kept. After that only a riser preview or a
        // fallback list in a riser commit replaces it.
        if (pass.riserSymbolLists == 0 || KDuctDragSetupState().drag.riserPreview ||
            (fallBack && run.riserCommit))
            memories.riserPieceParams = list;
        return;
    }
    if (!run.riserCommit || !host::StartsWithCaseless(run.blockName, L"RBS"))
        return;
    if (pass.riserSymbolLists == 0)
        memories.firstRiserSymbolParams = list;
    else if (pass.riserSymbolLists == 1)
        memories.secondRiserSymbolParams = list;
    else
        return;
    // Reached only for the first two symbols: a third returns above, so the count stops at 2.
    ++pass.riserSymbolLists;
}

// The route core's parameter list of the preview, the list kind the engine had left as it was.
host::StringList KDuctPreviewParaList(int previewIndex)
{
    const int kept = KDuctCore_GetRouteAttrKind();
    // The getter takes no index, so the kind must be set before it is called to select the
    // preview's list.
    KDuctCore_SetRouteAttrKind(previewIndex);
    host::StringList list;
    KDuctCore_GetRouteAttrArray(list);
    KDuctCore_SetRouteAttrKind(kept);
    return list;
}

}  // namespace
}  // namespace tarvo::duct::flex

void KDuctCore_WriteCommittedPartRecords(dragdata* drag, const host::ObjectIdList& routeParts,
                                         CKDuctView& palette, const KDuctCommittedPart& part,
                                         KDuctCommitPass& pass)
{
    using namespace tarvo::duct::flex;
    if (part.id.IsNull())
        return;
    KDuctRecordRun run;
    run.drag = drag;
    run.routeParts = &routeParts;
    run.palette = &palette;
    run.part = &part;
    run.pass = &pass;
    run.blockName = tarvo::duct::PartNameOf(part.id);
    run.paraList = KDuctPreviewParaList(part.previewIndex);
    run.riserCommit = KDuctCore_IsRiserCommit(pass);
    // The join clears its target before it commits the joint, with the target appended to the
    // route part list: the parts of that commit take their type from it all the same.
    const KDuctDragState& state = KDuctDragSetupState().drag;
    // Settled once: later parts of the pass keep the target found here. While it is still null,
    // the next part tries again.
    if (state.joinFlag && pass.joinTarget.IsNull())
        pass.joinTarget = !state.locatedTarget.IsNull() ? state.locatedTarget
                          : routeParts.empty()          ? host::ObjectId{}
                                                        : routeParts.back();
    KDuctWriteLinkRecord(run);
    // This writer and the next count riser symbols separately, so a symbol without a template
    // advances the list count but not the record count.
    KDuctWriteAttributeRecord(run);
    KDuctWriteParameterRecord(run);
}

bool KDuctCore_IsRiserCommit(const KDuctCommitPass& pass)
{
    // A count of 0 gives false whatever the riser flag says.
    return pass.initialOtherRisers > 1 ||
           (pass.initialOtherRisers == 1 &&
            tarvo::duct::flex::KDuctDragSetupState().drag.riserFlag != 0);
}
