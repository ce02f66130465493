// The preview set of the pipe drag: start set, fitting candidates, line kind, section height.
#include "tarvo/pipe/engine/drag_preview_set.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/pipe/engine/fittings/fitting_candidates.h"
#include "tarvo/pipe/engine/fittings/pipe_drag_state.h"
#include "tarvo/pipe/engine/fittings/spec_folders.h"
#include "tarvo/pipe/engine/pipe_palette_reads.h"
#include "tarvo/pipe/engine/route_mark_block.h"
#include "tarvo/pipe/engine/route_texts.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/document_manager.h"

#include <cmath>

namespace {

// Builds and switches the entries of the CDrag set that a pipe drag shows under the cursor. The
// drag's segment step first has the fitting candidates prepared and their texts tagged, then
// appends the start set, so the hidden mark and the line end up as the last two entries. The
// toggle relies on that order, as it finds the pair by position alone. Line kind and height live
// in the shared PipeDrag() state, which the segment step compares with the palette to decide on a
// rebuild.
constexpr int kLinkedSectionRole = 2;

std::wstring RouteText(CPipeView* palette)
{
    // Without a palette or its reads the text is just "RT " with nothing after it.
    const auto* access = tarvo::pipe::PaletteReads();
    return L"RT " + (palette != nullptr && access != nullptr ? access->RouteTable(*palette)
                                                            : std::wstring());
}

// A preview reference of a generated route-mark block at point: the block made for the outer
// size, its drawing reference taken out again (the preview holds its own).
host::BlockReference* GeneratedRouteMark(const host::Point3d& point, CPipeView* palette)
{
    const auto* reads = tarvo::pipe::PaletteReads();
    const double width =
        palette != nullptr && reads != nullptr ? reads->SecondDiameter(*palette) : 0.0;
    host::ObjectId made;
    if (PipeComn_MakeRouteMarkBlock(&made, width) != 0 || made.IsNull())
        return nullptr;
    // The block id has to be read before the reference is erased; the block definition itself
    // stays and serves the new preview reference. If the reference can't be opened, the id stays
    // null and no mark is made.
    host::ObjectId block;
    if (auto reference = host::OpenForWrite<host::BlockReference>(made)) {
        block = reference->BlockRecordId();
        (void)reference->Erase();
    }
    return block.IsNull() ? nullptr : new host::BlockReference(point, block);
}

}  // namespace

bool PipeComn_InLinkedSection()
{
    return CSecCtrl::GetDocumentRole(host::DocumentManager::Get().Current()) ==
           kLinkedSectionRole;
}

host::Line* PipeComn_DragStartSet(const host::Point3d& first, const host::Point3d& second,
                                  dragdata* drag, CPipeView* palette, int /*levelMark*/)
{
    // The palette keeps no part list of route-mark drawings by size, so the mark is the one
    // generated for the outer size; the "UP"/"DN" variants of a listed drawing do not arise.
    if (drag == nullptr || drag->drag == nullptr)
        return nullptr;
    CDrag& set = *drag->drag;
    const std::wstring text = RouteText(palette);
    // The mark goes in before the line, because the segment step takes the last entry as its
    // rubber band. Without a mark the line is still appended.
    if (host::BlockReference* mark = GeneratedRouteMark(first, palette)) {
        const int index = set.Append(mark, text.c_str(), 0);
        set.SetEntEnable(index, 0);
    }
    auto* line = new host::Line(first, second);
    line->SetDatabaseDefaults();
    (void)set.Append(line, text.c_str(), 1);
    // The set owns this line, so the pointer must not be kept across a RemoveAll; the segment step
    // fetches the last entry again after a rebuild.
    return line;
}

int PipeComn_DragFittings(int /*shapeIndex*/, int mode, int flag, dragdata* drag,
                          const host::Point3d& point, CPipeView* palette, host::ObjectId routePart,
                          int continueFlag, const host::ObjectId* alternative)
{
    if (drag == nullptr || drag->drag == nullptr)
        return 0;
    PipeDragState& state = PipeDrag();
    // Only the pointer is tested: an alternative that points to a null id still replaces the route
    // part.
    const host::ObjectId part = alternative != nullptr ? *alternative : routePart;
    // The candidates are prepared and tagged under the part's line kind, held in this shared
    // field; the route's own value is put back once the texts are written.
    const int savedDoubleLine = state.m_doubleLine;
    PipeComn_DragPrepareFittings(mode, flag, *drag->drag, point, palette, part,
                                 static_cast<unsigned char>(continueFlag));
    CDrag& set = *drag->drag;
    for (int i = 0; i < set.Length(); ++i) {
        std::wstring text;
        (void)set.At(i, nullptr, &text);
        // With line kind 1, a text "RT a" becomes "RT a |1". The start set is appended later and
        // keeps its plain text.
        text = host::Format(L"%s |%d", text, state.m_doubleLine);
        PipeComn_SpecDragText(drag, text, palette);
        set.SetEntAttributes(i, text.c_str());
    }
    state.m_doubleLine = savedDoubleLine;
    return 0;
}

bool PipeComn_EffectiveDoubleLine(CPipeView* palette)
{
    const auto* reads = tarvo::pipe::PaletteReads();
    const auto* access = tarvo::pipe::PaletteReads();
    if (palette == nullptr || reads == nullptr || !reads->DoubleLine(*palette))
        return false;
    // The limit itself counts as small: with a limit of 50, size 50 is drawn single-line and 65
    // double-line.
    if (access != nullptr && access->SmallSizeSingleLine(*palette) &&
        host::WtoI(reads->SizeText(*palette)) <= host::WtoI(access->SingleLineSizeLimit(*palette)))
        return false;
    return true;
}

void PipeComn_ToggleLastPair(dragdata* drag, CPipeView* palette)
{
    if (drag == nullptr || drag->drag == nullptr)
        return;
    CDrag& set = *drag->drag;
    const int last = set.Length() - 1;
    if (last < 0)
        return;
    const bool doubleLine = PipeComn_EffectiveDoubleLine(palette);
    // With five entries and double-line, entry 4 (the line) is hidden and entry 3 (the mark)
    // shown. A single entry is switched alone.
    set.SetEntEnable(last, doubleLine ? 0 : 1);
    if (last > 0)
        set.SetEntEnable(last - 1, doubleLine ? 1 : 0);
}

void PipeComn_LockSectionHeight(double height, CPipeView* palette)
{
    // The drag's height is set even when there is no palette to update.
    PipeDragState& state = PipeDrag();
    state.m_height = std::round(height);  // halves away from zero
    const auto* access = tarvo::pipe::PaletteReads();
    if (palette == nullptr || access == nullptr)
        return;
    // Whole numbers are compared, so a text that already gives the rounded height is left as
    // typed.
    if (host::WtoI(access->HeightText(*palette)) != static_cast<int>(state.m_height)) {
        std::wstring text = host::Format(L"%.1f", state.m_height);
        TrimDecimalZeros(text, 1);
        access->SetHeightText(*palette, text);
    }
    access->LockHeightControls(*palette);
}

void PipeComn_Draw3DIds(host::ObjectIdList& ids, int kind, int refresh)
{
    if (!PipeComn_InLinkedSection()) {
        host::ObjectIdList copy = ids;
        KxceComn_Draw3DList(copy, kind, refresh);
    }
    // Cleared inside a linked section too, so ids skipped there are not queued by a later call.
    ids.clear();
}

void PipeComn_Draw3DOne(host::ObjectId id, int kind, int refresh)
{
    if (!PipeComn_InLinkedSection())
        KxceComn_Draw3D(id, kind, refresh);
}
