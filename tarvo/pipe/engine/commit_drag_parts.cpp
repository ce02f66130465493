// The commit of the pipe drag's preview set.
#include "tarvo/pipe/engine/commit_drag_parts.h"

#include "hostutil/blocks_core.h"
#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_texts.h"
#include "kxcomn/data/route_block_display.h"
#include "kxcomn/data/tables.h"
#include "tarvo/annotation/annotation_carry.h"
#include "tarvo/common/annotation_settings.h"
#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/pipe/common/piece_notes.h"
#include "tarvo/pipe/common/piece_refit.h"
#include "tarvo/pipe/common/piece_replace.h"
#include "tarvo/pipe/engine/bend_cover.h"
#include "tarvo/pipe/engine/carried_3d_records.h"
#include "tarvo/pipe/engine/commit_fittings.h"
#include "tarvo/pipe/engine/committed_part_records.h"
#include "tarvo/pipe/engine/drag_preview_set.h"
#include "tarvo/pipe/engine/finish_committed_part.h"
#include "tarvo/pipe/engine/fittings/fitting_tables.h"
#include "tarvo/pipe/engine/fittings/param_branch_parts.h"
#include "tarvo/pipe/engine/fittings/pipe_drag_state.h"
#include "tarvo/pipe/engine/fittings/three_d_parts.h"
#include "tarvo/pipe/engine/part_kinds.h"
#include "tarvo/pipe/engine/part_view_blocks.h"
#include "tarvo/pipe/engine/pipe_palette_reads.h"
#include "tarvo/pipe/engine/route_makers.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/color.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/db/undo_history.h"
#include "host/ui/dialogs.h"
#include "host/ui/key_state.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

bool& CommitSetsUndoMarks()
{
    static bool sets = true;
    return sets;
}

using tarvo::pipe::PartAttribute;

constexpr int kCommitRoutePiece = 1;
constexpr wchar_t kNoSizeInFirstChoice[] = L"第一候補の中に合致するサイズがありません。";
constexpr double kCommitTolerance = 0.5;

struct CommitRun {
    dragdata* drag = nullptr;
    host::ObjectIdList* placed = nullptr;
    CPipeView* palette = nullptr;
    host::Point3d* outPoint = nullptr;
    CommitFlags flags;
    bool ended = false;  // the line ran back: nothing more is committed
    int index = 0;       // the preview element being committed
    host::ObjectId* partner = nullptr;  // where a riser tee's partner copy is handed back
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

// The material drawing a route table names in its first "SDWG" row (fourth column); empty when
// the table cannot be read, has no such row or names none ("-").
std::wstring MaterialDrawingOf(const std::wstring& table)
{
    const auto rows = table.empty() ? nullptr : tarvo::pipe::ReadFittingTable(table);
    if (rows == nullptr)
        return {};
    for (const kxcomn::NumberedRow& row : *rows)
        if (row.fields.size() > 3 && host::ToUpperWide(row.fields[2]) == L"SDWG")
            return row.fields[3] == L"-" ? std::wstring() : row.fields[3];
    return {};
}

// Step 4: in a linked section the height is the drag point's Y; with the top or bottom as the
// height reference, the end of the last preview line's Y moved by half the outer size.
double SectionLockHeight(const dragdata& drag, CPipeView* palette)
{
    const auto* reads = tarvo::pipe::PaletteReads();
    CDrag& set = *drag.drag;
    if (palette == nullptr || reads == nullptr || set.Length() == 0)
        return drag.point.y;
    const int reference = reads->HeightReference(*palette);
    const auto* line = dynamic_cast<const host::Line*>(set.At(set.Length() - 1));
    if (line == nullptr || reference == 1)
        return drag.point.y;
    const double half = reads->SecondDiameter(*palette) / 2.0;
    return line->End().y + (reference == 0 ? half : -half);
}

// A parametric part the 3D part step left: its six view drawings are written for its path.
void WritePendingParametricPart(CPipeView* palette)
{
    PipeDragState& state = PipeDrag();
    std::vector<std::wstring> fields;
    for (std::size_t at = 0;;) {
        const std::size_t comma = state.m_pending3DText.find(L',', at);
        fields.push_back(state.m_pending3DText.substr(at, comma - at));
        if (comma == std::wstring::npos)
            break;
        at = comma + 1;
    }
    if (fields.size() > 3) {
        std::vector<double> dimensions;
        for (std::size_t i = 2; i < fields.size(); ++i)
            dimensions.push_back(host::WtoF(fields[i]));
        (void)MakeAllPartViewBlocks(host::WtoI(fields[0]), dimensions, fields[1]);
        const auto* reads = tarvo::pipe::PaletteReads();
        if (palette != nullptr && reads != nullptr && reads->RecordValues(*palette).detailSwitch)
            (void)PipeComn_ParamPartHook(fields[1]);
    }
    state.m_pending3DText.clear();
}

// The height of a piece's note: the palette's height text, given from the palette's reference
// when the automatic notes fix another one.
std::wstring NoteHeightText(CPipeView* palette)
{
    std::wstring height = HeightText(palette);
    const int fixed = tarvo::Contains(tarvo::ReadOption(L"TCB_FIXED"), L"ON")
                          ? AutoAnno_Settings().pipe.tcbNotation
                          : 0;
    const auto* reads = tarvo::pipe::PaletteReads();
    if (fixed == 0 || palette == nullptr || reads == nullptr)
        return height;
    const int reference = reads->HeightReference(*palette);
    const int from = reference == 0 ? 3 : reference == 2 ? 2 : 1;
    (void)PipeComn_ConvertHeightRef(from, fixed, reads->SecondDiameter(*palette), height);
    return height;
}

// Step 8: the start part's port may need parts before the route's first piece (a gasket and
// flange); the piece then starts where the last of them ends: its connection point farthest from
// the port, or its origin when it has none.
void InsertStartPort(CommitRun& run, host::Point3d& start, const host::Point3d& end, int lineFlag)
{
    const auto* reads = tarvo::pipe::PaletteReads();
    if (run.placed->size() != 1 || run.palette == nullptr || reads == nullptr)
        return;
    const host::Point3d port = start;
    if (!reads->InsertEndJoint(*run.palette, *run.placed, run.placed->front(), start, end,
                               lineFlag))
        return;
    host::Point3d far;
    if (KxComn_GetFarConnectPoint(run.placed->back(), port, far) == 0)
        start = host::Point3d(far.x, far.y, 0.0);
    else if (host::Point3d origin; RootComn_GetOriginPoint(run.placed->back(), origin) == 0)
        start = host::Point3d(origin.x, origin.y, 0.0);
}

bool BendCoverOn(CPipeView* palette)
{
    const auto* reads = tarvo::pipe::PaletteReads();
    return palette != nullptr && reads != nullptr &&
           reads->BendCover(*palette).option.find(L"ON") != std::wstring::npos;
}

// The left or right arrow key held: a bend the user asks for where the route runs on in line.
bool ArrowKeyHeld()
{
    return host::KeyState(host::kVirtualKeyLeft) < 0 || host::KeyState(host::kVirtualKeyRight) < 0;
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
    if (BendCoverOn(run.palette) && ArrowKeyHeld())
        return false;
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
    if (const auto* reads = tarvo::pipe::PaletteReads(); run.palette != nullptr && reads) {
        host::ObjectIdList& drawn = reads->DrawnPieces(*run.palette);
        std::replace(drawn.begin(), drawn.end(), previous, merged);
        if (reads->RouteStartState(*run.palette) == 1)
            reads->SetRouteStartState(*run.palette, 0);
    }
    if (run.outPoint != nullptr)
        *run.outPoint = end;
    return true;
}

// A new piece shows the route's line, the drawing's current linetype and line weight (those of
// the palette's use), as its records name them: a route started on it takes them over from it.
void TakeCurrentLine(host::ObjectId piece)
{
    auto reference = host::OpenForWrite<host::Entity>(piece);
    if (!reference)
        return;
    if (const std::wstring linetype = KxComn_GetCurCeltype(); !linetype.empty())
        (void)reference->SetLinetype(linetype);
    if (const int weight = host::WtoI(KxComn_GetCurLineWeight()); host::IsValidLineWeight(weight))
        (void)reference->SetLineWeight(static_cast<host::LineWeight>(weight));
}

// Steps 8 to 12 for a preview line: a straight route piece.
void CommitLine(CommitRun& run, const host::Line& line, const PreviewText& text)
{
    const host::Point3d end(line.End().x, line.End().y, 0.0);
    host::Point3d start = PipeComn_PieceStartAfterFitting(
        *run.placed, host::Point3d(line.Start().x, line.Start().y, 0.0), end);
    if (start.DistanceTo(end) <= kCommitTolerance)
        return;
    InsertStartPort(run, start, end, text.lineFlag);
    const host::Point3d lengthStart = PipeComn_PieceLengthStartAfterFitting(*run.placed, start);
    if (MergeIntoPrevious(run, start, end, text.lineFlag))
        return;
    if (!run.placed->empty() && PipeComn_GetPartKind(run.placed->back()) == kCommitRoutePiece)
        (void)PipeComn_DragPlaceBendCover(run.drag, run.index + 1,
                                          &line, run.palette);
    const std::wstring size = text.sizeWord.empty() ? SizeText(run.palette) : text.sizeWord;
    const std::wstring height = NoteHeightText(run.palette);
    host::ObjectId piece;
    double length = 0.0;
    if (const std::wstring drawing = MaterialDrawingOf(text.file); !drawing.empty()) {
        const auto* reads = tarvo::pipe::PaletteReads();
        const std::wstring material = run.palette != nullptr && reads != nullptr
                                          ? reads->MaterialBoxText(*run.palette)
                                          : std::wstring();
        if (PipeComn_InsertMaterialDwgPiece(start, end, lengthStart, end, &piece, &length, size,
                                            height, material, HeightCode(run.palette), drawing,
                                            nullptr) != 0 ||
            piece.IsNull())
            return;
    } else {
        host::Line axis(start, end);
        if (RuleComn_rootBlock(&axis, lengthStart, end, &piece, &length) != 0 || piece.IsNull())
            return;
        (void)CarryAnnotationToReplacedBlock(piece, piece, std::wstring(), host::Point3d(), 2,
                                             2.5, 1.0, false, 0);
        (void)PipeComn_MakeSizeHeightNote(piece, start, end, size.c_str(), height.c_str(),
                                          HeightCode(run.palette), nullptr, nullptr);
    }
    if (run.outPoint != nullptr)
        *run.outPoint = end;
    (void)PipeComn_Carry3DRecords(line, piece);
    (void)PipeComn_PutOnRouteLayer(piece);
    KxComn_ExChangeProperties(piece, 0);
    TakeCurrentLine(piece);
    // With bend covers the drag's angles follow the piece.
    if (BendCoverOn(run.palette))
        run.drag->drag->SetAngle(std::atan2(end.y - start.y, end.x - start.x) * 180.0 /
                                 std::numbers::pi);
    CommittedPart part;
    part.id = piece;
    part.tag = text.tag;
    part.file = text.file;
    part.sizeWord = text.sizeWord;
    part.lineFlag = text.lineFlag;
    part.flagText = text.flagText;
    part.start = start;
    part.lengthText = host::Format(L"%.*g", 15, std::round(length));
    PipeComn_WritePartRecords(part, *run.placed, run.palette);
    // A header the route starts from may turn to the piece, which is then rebuilt.
    PipeComn_FinishCommittedPart(run.drag, *run.placed, run.palette, piece);
    if (run.flags.annotate != 0)
        (void)KxceComn_AutoHideEntity(piece);
}

// A route-mark block with the geometry of the line after it: a route-mark piece.
void CommitRouteMark(CommitRun& run, host::BlockReference& mark, const host::Line& line,
                     const PreviewText& text)
{
    const host::Point3d end(line.End().x, line.End().y, 0.0);
    // After a fitting the piece starts at its port, its length counted from the fitting's centre,
    // as a straight piece's is.
    host::Point3d start = PipeComn_PieceStartAfterFitting(
        *run.placed, host::Point3d(line.Start().x, line.Start().y, 0.0), end);
    if (start.DistanceTo(end) <= kCommitTolerance)
        return;
    InsertStartPort(run, start, end, text.lineFlag);
    const host::Point3d lengthStart = PipeComn_PieceLengthStartAfterFitting(*run.placed, start);
    if (MergeIntoPrevious(run, start, end, text.lineFlag))
        return;
    auto reference = std::make_unique<host::BlockReference>(start, mark.BlockRecordId());
    host::ObjectId piece;
    if (RuleComn_addEntity(reference.get(), &piece) != 0 || piece.IsNull())
        return;
    (void)reference.release();
    const std::wstring size = text.sizeWord.empty() ? SizeText(run.palette) : text.sizeWord;
    const std::wstring height = NoteHeightText(run.palette);
    const auto* reads = tarvo::pipe::PaletteReads();
    const std::wstring material = run.palette != nullptr && reads != nullptr
                                      ? reads->MaterialBoxText(*run.palette)
                                      : std::wstring();
    if (auto open = host::OpenForWrite<host::BlockReference>(piece))
        (void)PipeComn_UpdateSizeHeightNotes({start, end, lengthStart, end}, *open, 0, size.c_str(),
                                             height.c_str(), material.c_str(),
                                             HeightCode(run.palette), nullptr);
    PipeComn_RemoveXData(piece, L"T_ATT");
    (void)PipeComn_Carry3DRecords(mark, piece);
    (void)PipeComn_PutOnRouteLayer(piece);
    KxComn_ExChangeProperties(piece, 0);
    TakeCurrentLine(piece);
    if (run.outPoint != nullptr)
        *run.outPoint = end;
    CommittedPart part;
    part.id = piece;
    part.tag = text.tag;
    part.file = text.file;
    part.sizeWord = text.sizeWord;
    part.lineFlag = text.lineFlag;
    part.flagText = text.flagText;
    part.start = start;
    part.lengthText = host::Format(L"%.*g", 15, std::round(lengthStart.DistanceTo(end)));
    PipeComn_WritePartRecords(part, *run.placed, run.palette);
    // A header the route starts from may turn to the piece, which is then rebuilt.
    PipeComn_FinishCommittedPart(run.drag, *run.placed, run.palette, piece);
    if (run.flags.annotate != 0)
        (void)KxceComn_AutoHideEntity(piece);
}

// The fitting step of the commit: a fitting block of the preview set (any block that is no route
// mark) becomes a fitting in the drawing, joined to the part before it.
void CommitFitting(CommitRun& run, host::BlockReference& fitting, int /*index*/,
                   const PreviewText& text)
{
    // A fitting placed at the start part's port (an elbow or riser there) comes after the
    // port's own parts, as the first piece would: it moves out past them.
    const host::Point3d port(fitting.Position().x, fitting.Position().y, 0.0);
    host::Point3d at = port;
    InsertStartPort(run, at, at, text.lineFlag);
    if (at.DistanceTo(port) > 0.0)
        (void)fitting.SetPosition(fitting.Position() + (at - port));
    CommittedPart part;
    part.tag = text.tag;
    part.file = text.file;
    part.sizeWord = text.sizeWord;
    part.lineFlag = text.lineFlag;
    part.partner = run.partner;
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
        parsed.flagText = rest.substr(bar + 1);
        parsed.lineFlag = host::WtoI(parsed.flagText);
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

PipeCommitMarksOff::PipeCommitMarksOff() : m_saved(CommitSetsUndoMarks())
{
    CommitSetsUndoMarks() = false;
}

PipeCommitMarksOff::~PipeCommitMarksOff()
{
    CommitSetsUndoMarks() = m_saved;
}

int PipeComn_CommitDragParts(dragdata* drag, host::ObjectIdList& placed, CPipeView* palette,
                             host::Point3d* outPoint, const CommitFlags& flags,
                             host::ObjectId* partner, const host::ObjectId* /*hideReference*/)
{
    if (drag == nullptr || drag->drag == nullptr)
        return 0;
    PipeDragState& state = PipeDrag();
    host::Database* db = host::WorkingDatabase();
    // The mark closes the undo groups of the running command; they are opened again so that the
    // command's own grouping holds on.
    const int undoGroups = db != nullptr ? host::UndoGroupDepth(*db) : 0;
    if (db != nullptr && CommitSetsUndoMarks()) {
        host::SetUndoMark(*db);
        for (int i = 0; i < undoGroups; ++i)
            host::BeginUndoGroup(*db);
    }
    PipeComn_Insert3DDrawingPart(drag, &placed, palette);
    WritePendingParametricPart(palette);
    state.m_committedCount = static_cast<int>(placed.size());
    if (flags.sectionLock != 0 && PipeComn_InLinkedSection())
        PipeComn_LockSectionHeight(SectionLockHeight(*drag, palette), palette);
    (void)PipeComn_TakeSizeMismatch();
    CommitRun run{drag, &placed, palette, outPoint, flags};
    run.partner = partner;
    CDrag& set = *drag->drag;
    const int savedDoubleLine = state.m_doubleLine;
    for (int i = 0; i < set.Length() && !run.ended; ++i) {
        int shown = 0;
        std::wstring text;
        host::Entity* entity = set.At(i, &shown, &text);
        if (entity == nullptr || shown == 0 || !entity->Id().IsNull())
            continue;
        run.index = i;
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
    if (flags.clearPreview != 0 || run.ended)
        set.RemoveAll(1);
    state.m_doubleLine = savedDoubleLine;
    if (PipeComn_TakeSizeMismatch()) {
        // Only this commit is taken back: the route's earlier parts and the user's other work
        // stay.
        (void)host::ShowMessageBox({}, kNoSizeInFirstChoice, tarvo::LoadText(tarvo::res::kCaption),
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Warning);
        if (db != nullptr) {
            (void)host::UndoBackToMark(*db);
            for (int i = 0; i < undoGroups; ++i)
                host::BeginUndoGroup(*db);
        }
        placed.resize(std::min(placed.size(), static_cast<std::size_t>(state.m_committedCount)));
    }
    return 0;
}
