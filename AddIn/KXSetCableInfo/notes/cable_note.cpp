/*
 * Runs the command that writes cable notes beside wiring pieces. KX_DrawCableInfo needs the main
 * dialog open and a window made by OpenNoteWindow; it picks a piece, has NoteLines build the text
 * from the piece's items and passes both to the note window, which does the placing.
 */
#include "AddIn/KXSetCableInfo/notes/cable_note.h"

#include "AddIn/KXSetCableInfo/app/cable_session.h"
#include "AddIn/KXSetCableInfo/app/cable_texts.h"
#include "AddIn/KXSetCableInfo/notes/note_lines.h"
#include "AddIn/KXSetCableInfo/routes/cable_items.h"
#include "AddIn/WireBundle/common/note/draw_note.h"
#include "AddIn/WireBundle/common/piece_pick.h"
#include "hostutil/commands.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/link_kinds.h"

#include "host/base/numbers.h"
#include "host/editor/command_line.h"
#include "host/ui/frame_window.h"

#include <memory>

namespace cableinfo {

namespace {

std::unique_ptr<CDrawNote>& NoteWindowSlot()
{
    static std::unique_ptr<CDrawNote> slot;
    return slot;
}

// The cable settings as the multi-wire note's sizes.
wirebundle::note::NoteSizes NoteSizesOf(const CableInfoSettings& s)
{
    wirebundle::note::NoteSizes sizes;
    sizes.textHeight = s.noteTextHeight;
    // A height of 3 and a width of 2.4 give the factor 0.8; a zero height would divide by zero, so
    // it takes 0.8 directly.
    sizes.widthFactor = s.noteTextHeight != 0.0 ? s.noteTextWidth / s.noteTextHeight : 0.8;
    sizes.lineSpacing = s.noteRowInterval;
    sizes.offset = s.noteStartOffset;
    sizes.angleCorrection = s.leaderAngleCorrection;
    sizes.correctionAngleDeg = s.leaderAngleStepDeg;
    sizes.majorRadius = s.noteArcMajorRadius;
    sizes.minorRadius = s.noteArcMinorRadius;
    return sizes;
}

}  // namespace

CDrawNote* OpenNoteWindow()
{
    // The old window goes first, so after a failed creation there is none and KX_DrawCableInfo
    // returns at once.
    CloseNoteWindow();
    auto note = std::make_unique<CDrawNote>(wirebundle::BuildKind::General, &host::MainFrame());
    if (!note->Create())
        return nullptr;
    note->scale = KxComn_GetGlobalScale();
    NoteWindowSlot() = std::move(note);
    return NoteWindowSlot().get();
}

CDrawNote* CurrentNoteWindow()
{
    return NoteWindowSlot().get();
}

void CloseNoteWindow()
{
    NoteWindowSlot().reset();
}

bool TakesCableNote(host::ObjectId piece)
{
    int kind = -1;
    (void)RootComn_GetBlockRootKind(piece, kind);
    if (kind == 3)
        return true;
    // A missing ETAT becomes empty text, which counts as 0, so such a piece of kind 0 is refused.
    return kind == 0 &&
           host::WtoI(CableItemValue(ReadAttributeList(piece), L"ETAT").value_or(L"")) != 0;
}

void KX_DrawCableInfo()
{
    const CableSession& session = Session();
    CDrawNote* note = CurrentNoteWindow();
    if (!session.mainDialogOpen || note == nullptr)
        return;
    // Misses ask again; a locked layer is refused with its name and asks again.
    const wirebundle::PiecePick pick =
        wirebundle::PickWiringPiece(wirebundle::BuildKind::General, CableText(text::kPickPiece));
    // Returning here skips the restart below, so a cancelled pick or an unsuitable piece ends the
    // series.
    if (pick.status != host::Status::Normal || !TakesCableNote(pick.piece))
        return;
    const CableInfoSettings& settings = session.settings;
    const NoteFormat format{settings.noteTextFormat, session.noteCableNo, session.noteFromTo,
                            settings.subNumberInNotes, settings.subNumberSeparator};
    const auto lines = NoteLines(ReadAttributeList(pick.piece), format);
    if (!lines) {
        host::Print(CableText(text::kInconsistentItems));
        return;
    }
    // Target, point, rows, sizes and prompt from the previous piece are still in the reused
    // window, so all are replaced before Start.
    note->target = pick.piece;
    note->pickPoint = pick.point;
    note->rows = *lines;
    note->sizes = NoteSizesOf(settings);
    note->prompt = CableText(text::kNotePrompt);
    (void)note->Start();
    (void)ApiComn_sendCommand(L"KX_DrawCableInfo", true, true, false);
}

}  // namespace cableinfo
