// The commit of the pipe drag's preview set.
#include "tarvo/pipe/engine/commit_drag_parts.h"

#include "hostutil/blocks_core.h"
#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_texts.h"
#include "tarvo/app/hide/auto_hide.h"
#include "tarvo/app/settings_access.h"
#include "tarvo/pipe/common/piece_notes.h"
#include "tarvo/pipe/common/piece_refit.h"
#include "tarvo/pipe/common/pipe_common.h"
#include "tarvo/pipe/engine/commit_fittings.h"
#include "tarvo/pipe/engine/committed_part_records.h"
#include "tarvo/pipe/engine/drag_preview_set.h"
#include "tarvo/pipe/engine/fittings/pipe_drag_state.h"
#include "tarvo/pipe/engine/part_kinds.h"
#include "tarvo/pipe/engine/pipe_palette_reads.h"
#include "tarvo/pipe/engine/route_makers.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using tarvo::pipe::PartAttribute;

constexpr int kCommitRoutePiece = 1;
constexpr double kCommitTolerance = 0.5;

struct CommitRun {
    dragdata* drag = nullptr;
    host::ObjectIdList* placed = nullptr;
    CPipeView* palette = nullptr;
    host::Point3d* outPoint = nullptr;
    CommitFlags flags;
    bool ended = false;  // the line ran back: nothing more is committed
};

std::wstring SizeText(CPipeView* palette)
{
    const auto* reads = tarvo::pipe::PaletteReads();
    return palette != nullptr && reads != nullptr ? reads->SizeText(*palette) : std::wstring();
}

std::wstring HeightText(CPipeView* palette)
{
    const auto* access = tarvo::pipe::PaletteReads();
    return palette != nullptr && access != nullptr ? access->HeightText(*palette)
                                                  : std::wstring();
}

int HeightCode(CPipeView* palette)
{
    const auto* reads = tarvo::pipe::PaletteReads();
    return palette != nullptr && reads != nullptr ? reads->HeightReference(*palette) : 1;
}

// Step 9: the line merges into the straight piece before it. True when the element is done.
bool MergeIntoPrevious(CommitRun& run, const host::Point3d& start, const host::Point3d& end,
                       int lineFlag)
{
    host::ObjectIdList& placed = *run.placed;
    if (placed.empty() || PipeComn_GetPartKind(placed.back()) != kCommitRoutePiece)
        return false;
    const host::ObjectId previous = placed.back();
    const PipeDragState& state = PipeDrag();
    const bool reducerOff = tarvo::ReadOption(L"REDUCER") == L"OFF";
    if (lineFlag == 0 && reducerOff &&
        host::WtoI(PartAttribute(previous, L"S120")) != state.m_sizeNo)
        return false;
    std::vector<host::Point3d> ends;
    host::ObjectId read = previous;
    if (KxComn_GetConnectPoint(read, ends, KXCONECT_LAYER.c_str(), nullptr) != 0 ||
        ends.size() < 2 || !RuleComn_isDirection(ends[0], ends[1], start, end, true))
        return false;
    host::Point3d far = start;
    (void)KxComn_GetFarConnectPoint(previous, start, far);
    if (far.DistanceTo(end) <= kCommitTolerance) {
        // The line runs back over the whole piece: drawing goes on from the line's start.
        if (run.outPoint != nullptr)
            *run.outPoint = start;
        run.ended = true;
        return true;
    }
    const host::ObjectId merged =
        RuleComn_rootMerge(&PipeComn_MergeMaker, previous, start, end, 1, 0);
    if (merged.IsNull())
        return false;
    PipeComn_Draw3DOne(merged, 2, 1);
    std::replace(placed.begin(), placed.end(), previous, merged);
    if (run.outPoint != nullptr)
        *run.outPoint = end;
    return true;
}

// Steps 8 to 12 for a preview line: a straight route piece.
void CommitLine(CommitRun& run, const host::Line& line, const PreviewText& text)
{
    const host::Point3d end(line.End().x, line.End().y, 0.0);
    const host::Point3d start = PipeComn_PieceStartAfterFitting(
        *run.placed, host::Point3d(line.Start().x, line.Start().y, 0.0), end);
    if (start.DistanceTo(end) <= kCommitTolerance)
        return;
    if (MergeIntoPrevious(run, start, end, text.lineFlag))
        return;
    host::Line axis(start, end);
    host::ObjectId piece;
    double length = 0.0;
    if (RuleComn_rootBlock(&axis, start, end, &piece, &length) != 0 || piece.IsNull())
        return;
    if (run.outPoint != nullptr)
        *run.outPoint = end;
    const std::wstring size = text.sizeWord.empty() ? SizeText(run.palette) : text.sizeWord;
    const std::wstring height = HeightText(run.palette);
    (void)PipeComn_MakeSizeHeightNote(piece, start, end, size.c_str(), height.c_str(),
                                      HeightCode(run.palette), nullptr, nullptr);
    CommittedPart part;
    part.id = piece;
    part.tag = text.tag;
    part.file = text.file;
    part.sizeWord = text.sizeWord;
    part.lineFlag = text.lineFlag;
    part.lengthText = host::Format(L"%.*g", 15, std::round(length));
    PipeComn_WritePartRecords(part, *run.placed, run.palette);
    if (run.flags.annotate != 0)
        (void)KxceComn_AutoHideEntity(piece);
}

// A route-mark block with the geometry of the line after it: a route-mark piece.
void CommitRouteMark(CommitRun& run, host::BlockReference& mark, const host::Line& line,
                     const PreviewText& text)
{
    const host::Point3d start(line.Start().x, line.Start().y, 0.0);
    const host::Point3d end(line.End().x, line.End().y, 0.0);
    if (start.DistanceTo(end) <= kCommitTolerance)
        return;
    if (MergeIntoPrevious(run, start, end, text.lineFlag))
        return;
    auto reference = std::make_unique<host::BlockReference>(start, mark.BlockRecordId());
    host::ObjectId piece;
    if (RuleComn_addEntity(reference.get(), &piece) != 0 || piece.IsNull())
        return;
    (void)reference.release();
    const std::wstring size = text.sizeWord.empty() ? SizeText(run.palette) : text.sizeWord;
    const std::wstring height = HeightText(run.palette);
    const auto* reads = tarvo::pipe::PaletteReads();
    const std::wstring material = run.palette != nullptr && reads != nullptr
                                      ? reads->MaterialBoxText(*run.palette)
                                      : std::wstring();
    if (auto open = host::OpenForWrite<host::BlockReference>(piece))
        (void)PipeComn_UpdateSizeHeightNotes({start, end, start, end}, *open, 0, size.c_str(),
                                             height.c_str(), material.c_str(),
                                             HeightCode(run.palette), nullptr);
    if (run.outPoint != nullptr)
        *run.outPoint = end;
    CommittedPart part;
    part.id = piece;
    part.tag = text.tag;
    part.file = text.file;
    part.sizeWord = text.sizeWord;
    part.lineFlag = text.lineFlag;
    part.lengthText = host::Format(L"%.*g", 15, std::round(start.DistanceTo(end)));
    PipeComn_WritePartRecords(part, *run.placed, run.palette);
    if (run.flags.annotate != 0)
        (void)KxceComn_AutoHideEntity(piece);
}

// The fitting step of the commit: a fitting block of the preview set (any block that is no route
// mark) becomes a fitting in the drawing, joined to the part before it.
void CommitFitting(CommitRun& run, host::BlockReference& fitting, int /*index*/,
                   const PreviewText& text)
{
    CommittedPart part;
    part.tag = text.tag;
    part.file = text.file;
    part.sizeWord = text.sizeWord;
    part.lineFlag = text.lineFlag;
    const host::ObjectId made = PipeComn_CommitPreviewFitting(fitting, part, *run.placed, run.palette);
    if (!made.IsNull() && run.flags.annotate != 0)
        (void)KxceComn_AutoHideEntity(made);
}

}  // namespace

PreviewText PipeComn_ParsePreviewText(const std::wstring& text)
{
    PreviewText parsed;
    const auto blank = text.find(L' ');
    parsed.tag = text.substr(0, blank);
    if (blank == std::wstring::npos)
        return parsed;
    std::wstring rest = text.substr(blank + 1);
    if (const auto bar = rest.rfind(L'|'); bar != std::wstring::npos) {
        parsed.lineFlag = host::WtoI(rest.substr(bar + 1));
        rest = rest.substr(0, bar);
        while (!rest.empty() && rest.back() == L' ')
            rest.pop_back();
    }
    // A route table's path may hold blanks: it ends at the blank after its ".csv".
    std::size_t fileEnd = rest.find(L' ');
    if (const auto csv = rest.find(L".csv"); csv != std::wstring::npos)
        fileEnd = rest.find(L' ', csv);
    parsed.file = rest.substr(0, fileEnd);
    if (fileEnd != std::wstring::npos) {
        std::wstring word = rest.substr(fileEnd + 1);
        word = word.substr(0, word.find(L' '));
        if (const auto dash = word.rfind(L'-'); dash != std::wstring::npos)
            word = word.substr(0, dash);
        parsed.sizeWord = word;
    }
    return parsed;
}

int PipeComn_CommitDragParts(dragdata* drag, host::ObjectIdList& placed, CPipeView* palette,
                             host::Point3d* outPoint, const CommitFlags& flags,
                             host::ObjectId* /*partner*/, const host::ObjectId* /*hideReference*/)
{
    if (drag == nullptr || drag->drag == nullptr)
        return 0;
    PipeDragState& state = PipeDrag();
    state.m_committedCount = static_cast<int>(placed.size());
    if (flags.sectionLock != 0 && PipeComn_InLinkedSection())
        PipeComn_LockSectionHeight(drag->point.y, palette);
    CommitRun run{drag, &placed, palette, outPoint, flags};
    CDrag& set = *drag->drag;
    const int savedDoubleLine = state.m_doubleLine;
    for (int i = 0; i < set.Length() && !run.ended; ++i) {
        int shown = 0;
        std::wstring text;
        host::Entity* entity = set.At(i, &shown, &text);
        if (entity == nullptr || shown == 0 || !entity->Id().IsNull())
            continue;
        PreviewText parsed = PipeComn_ParsePreviewText(text);
        // The segment's own pair is made after the fitting step and carries no line kind: it is
        // the route's.
        if (text.find(L'|') == std::wstring::npos)
            parsed.lineFlag = savedDoubleLine;
        state.m_doubleLine = parsed.lineFlag;
        if (auto* line = dynamic_cast<host::Line*>(entity)) {
            CommitLine(run, *line, parsed);
            continue;
        }
        auto* mark = dynamic_cast<host::BlockReference*>(entity);
        if (mark == nullptr)
            continue;
        // A route-mark block (its element name "RTM...") takes the geometry of the line after it.
        if (PipeComn_GetEntityPartKind(mark) == kCommitRoutePiece) {
            if (i + 1 < set.Length())
                if (auto* next = dynamic_cast<host::Line*>(set.At(i + 1)))
                    CommitRouteMark(run, *mark, *next, parsed);
            continue;
        }
        CommitFitting(run, *mark, i, parsed);
    }
    state.m_doubleLine = savedDoubleLine;
    if (flags.clearPreview != 0 || run.ended)
        set.RemoveAll(1);
    return 0;
}
