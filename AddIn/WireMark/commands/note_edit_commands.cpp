/*
 * Edits notes that already stand in the drawing. A note is an entity inside the block of a route
 * piece, recognised by its KX_JOSU_INDEX record, while the run's pieces carry summary records of
 * their own; deleting and rescaling therefore have to update both levels. The commands pick notes
 * or gather pieces and pass them to DeleteNote, SetMarkScale, MoveNote or the rescale functions.
 */
#include "AddIn/WireMark/commands/note_edit_commands.h"

#include "AddIn/WireMark/app/strings.h"
#include "AddIn/WireMark/commands/placement_commands.h"
#include "AddIn/WireMark/commands/wire_count_handover.h"
#include "AddIn/WireMark/placement/draw_josu.h"
#include "AddIn/WireMark/placement/note_rescale.h"
#include "AddIn/WireMark/placement/route_break.h"
#include "AddIn/WireMark/placement/route_pieces.h"
#include "hostutil/commands.h"
#include "hostutil/entities_core.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/part_blocks.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/prompts.h"
#include "host/editor/view.h"
#include "host/geom/matrix.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace wiremark {

namespace {

// Elements 0 and 1 hold the number and mode of a note. For a mark, 2 is the wire-count scale, 3
// the block scale and 5 the point it is scaled about; a size text uses 2 to 4 for its height,
// scale and clearance.
constexpr wchar_t kNoteIndexApp[] = L"KX_JOSU_INDEX";

// Hands out the ids only, so the block is closed again before a caller opens its members for
// writing. A piece that is no block reference has no members.
host::ObjectIdList MembersOf(host::ObjectId piece)
{
    auto reference = host::OpenForRead<host::BlockReference>(piece);
    if (!reference)
        return {};
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    return block ? block->EntityIds() : host::ObjectIdList{};
}

bool RunShowsMode(const host::ObjectIdList& run, int mode)
{
    for (const host::ObjectId piece : run)
        for (const host::ObjectId member : MembersOf(piece))
            if (const auto number = NumberOf(member); number && number->mode == mode)
                if (auto entity = host::OpenForRead<host::Entity>(member);
                    entity && !entity->IsErased())
                    return true;
    return false;
}

void SendDoneToPalette()
{
    const host::WindowHandle palette = Handover().patternPalette;
    if (palette.Exists())
        (void)host::Send(palette, host::msg::kCommand, kLegendDoneCommand, 0);
}

// The piece and note a nested pick names: the innermost reference holding the picked entity.
bool PickedNote(const host::NestedPick& pick, host::ObjectId& piece, host::ObjectId& note)
{
    // A pick outside any block reference, or on an entity without a note number, is refused and
    // leaves both outputs untouched.
    if (pick.containers.empty() || !NumberOf(pick.entity))
        return false;
    piece = pick.containers.front();
    note = pick.entity;
    return true;
}

host::ObjectIdList AllWiringPieces()
{
    host::ObjectIdList pieces;
    const host::Database* drawing = host::WorkingDatabase();
    if (drawing == nullptr)
        return pieces;
    auto space = host::OpenForRead<host::BlockRecord>(drawing->ModelSpaceId());
    if (!space)
        return pieces;
    for (const host::ObjectId id : space->EntityIds()) {
        const int kind = RouteKindOf(id);
        // Pipe routes count only as raceway or floor duct, the same pieces TakeRoutePiece accepts
        // for a new note.
        if (kind == kWiringRoute || (kind == kPipeRoute && (IsRaceway(id) || IsFloorDuct(id))))
            pieces.push_back(id);
    }
    return pieces;
}

}  // namespace

std::optional<NoteNumber> NumberOf(host::ObjectId entity)
{
    const std::optional<host::StringList> index = hostutil::XDataStrings(entity, kNoteIndexApp);
    // Both the number and the mode are needed; a shorter record does not make the entity a note.
    if (!index || index->size() < 2)
        return std::nullopt;
    return NoteNumber{host::WtoI((*index)[0]), host::WtoI((*index)[1])};
}

bool DeleteNote(host::ObjectId piece, host::ObjectId note)
{
    const std::optional<NoteNumber> picked = NumberOf(note);
    // Notes of other modes stay, even though NumberOf recognises them.
    if (!picked || (picked->mode != kMarkMode && picked->mode != kSizeTextMode))
        return false;
    bool erased = false;
    for (const host::ObjectId member : MembersOf(piece)) {
        const std::optional<NoteNumber> number = NumberOf(member);
        // One note can consist of several entities that share number and mode. Deleting number 3
        // of mode 1 takes all of those and leaves a size text with number 3 and mode 2 in place.
        if (!number || number->number != picked->number || number->mode != picked->mode)
            continue;
        if (auto entity = host::OpenForWrite<host::Entity>(member);
            entity && entity->Erase() == host::Status::Ok)
            erased = true;
    }
    if (!erased)
        return false;
    // Only a mark gives the line back; deleting a size text leaves the line as it is.
    if (picked->mode == kMarkMode)
        (void)RestoreBrokenRoute(piece);
    (void)hostutil::RefreshGraphics(piece);
    // The records KX_WIREJOSU and KX_WIRESIZE speak for the whole run, so every piece of it is
    // searched for a remaining note of this mode before they are removed from all of them.
    host::ObjectIdList run;
    const int routeKind = RouteKindOf(piece);
    CollectRoutePieces(piece.GetHandle(), routeKind, run);
    if (!RunShowsMode(run, picked->mode))
        for (const host::ObjectId member : run)
            (void)hostutil::RemoveXData(
                member, picked->mode == kMarkMode ? L"KX_WIREJOSU" : L"KX_WIRESIZE");
    host::UpdateDisplay();
    return true;
}

int SetMarkScale(const host::ObjectIdList& pieces, double scale)
{
    double drawingScale = 0;
    // A drawing scale that cannot be read or is not positive counts as 100, which makes the block
    // scale equal to the wire-count scale.
    if (KxComn_GetScale(&drawingScale) != 0 || drawingScale <= 0)
        drawingScale = 100.0;
    int changed = 0;
    for (const host::ObjectId piece : pieces) {
        bool any = false;
        for (const host::ObjectId member : MembersOf(piece)) {
            auto entity = host::OpenForWrite<host::Entity>(member);
            if (!entity)
                continue;
            std::optional<host::CodedList> values = hostutil::XDataValues(*entity, kNoteIndexApp);
            // Size texts and records too short to hold the scaling point are passed over.
            if (!values || values->size() < 6 ||
                host::WtoI(host::TextOf((*values)[1].value).value_or(L"")) != kMarkMode)
                continue;
            const double oldBlock = host::WtoF(host::TextOf((*values)[3].value).value_or(L""));
            // With scale 2 and drawing scale 50 the new block scale is 2 x 50 / 100 = 1. A mark
            // that stood at 0.5 is then enlarged by 1 / 0.5 = 2 about its stored point.
            const double newBlock = scale * drawingScale / 100.0;
            const host::Point3d at = host::PointOf((*values)[5].value).value_or(host::Point3d());
            // The mark is changed by the ratio of new to old, because its geometry already carries
            // the old scale. An old scale that is not above 0 gives no usable ratio.
            if (oldBlock > 0)
                (void)entity->TransformBy(host::Matrix3d::Scaling(newBlock / oldBlock, at));
            (*values)[2].value = host::Format(L"%g", scale);
            (*values)[3].value = host::Format(L"%g", newBlock);
            // Closed here because the record is written through the id, which needs the entity
            // free.
            entity.Close();
            (void)hostutil::WriteXDataValues(member, kNoteIndexApp, *values);
            any = true;
            ++changed;
        }
        // Pieces without a changed mark keep their record and are not redrawn.
        if (!any)
            continue;
        // Element 0, the symbol name, is kept and only the scale is replaced; a piece without a
        // record is not given one.
        if (const auto record = hostutil::XDataStrings(piece, L"KX_WIREJOSU");
            record && !record->empty())
            (void)hostutil::WriteXDataStrings(piece, L"KX_WIREJOSU",
                                              {record->front(), host::Format(L"%.1f", scale)});
        (void)hostutil::RefreshGraphics(piece);
    }
    if (changed > 0)
        host::UpdateDisplay();
    return changed;
}

void DeleteJosuCommand()
{
    // Asks for the next note until the user cancels; a miss or an entity that is no note simply
    // leads to the next prompt.
    for (;;) {
        const host::Answer<host::NestedPick> pick =
            host::PickNested({.prompt = LoadText(res::kPickNotePrompt)});
        if (pick.status == host::Status::Cancel) {
            SendDoneToPalette();
            return;
        }
        host::ObjectId piece, note;
        if (pick.status == host::Status::Normal && PickedNote(pick.value, piece, note))
            (void)DeleteNote(piece, note);
    }
}

void JosuMoveCommand()
{
    const host::Answer<host::NestedPick> pick =
        host::PickNested({.prompt = LoadText(res::kPickNotePrompt)});
    host::ObjectId piece, note;
    // Unlike deleting, any failed or unsuitable pick ends the command, and with it the repetition.
    if (pick.status != host::Status::Normal || !PickedNote(pick.value, piece, note)) {
        EndPlacement();
        return;
    }
    // The number is certain to exist, since PickedNote has already checked it.
    const int mode = NumberOf(note)->mode;
    // The drag starts where the note stands; the user slides it along the run from there.
    (void)MoveNote(piece, note, pick.value.point, mode, true);
    (void)ApiComn_sendCommand(L"KXWT_JOSUMOVE", false, false, false);
}

void ChangeScaleCommand()
{
    const host::Answer<host::Pick> pick =
        host::PickEntity({.prompt = LoadText(res::kPickRoutePrompt)});
    host::ObjectIdList pieces;
    // A picked piece stands for its whole run, so all marks along the run get the same scale.
    if (pick.status == host::Status::Normal)
        CollectRoutePieces(pick.value.entity.GetHandle(), RouteKindOf(pick.value.entity), pieces);
    else if (pick.status == host::Status::Error)  // Enter: every run of the drawing
        pieces = AllWiringPieces();
    else
        return;
    (void)SetMarkScale(pieces, Handover().markScale);
}

void ChangeScale2Command()
{
    // Marks and size texts are rescaled separately, over the same list of pieces.
    const host::ObjectIdList pieces = AllWiringPieces();
    (void)RescaleMarks(pieces);
    (void)RescaleSizeTexts(pieces);
}

}  // namespace wiremark
