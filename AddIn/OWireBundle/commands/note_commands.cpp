/*
 * Runs the note loop and the list drag. One note object outlives the single command: the draw
 * command makes it, each locate run uses it for one pick and then queues the same command again,
 * and the list command drops it and works with an object of its own. Work names, switches and
 * records come from the registered editor, which each locate or list run looks up anew.
 */
#include "AddIn/OWireBundle/commands/note_commands.h"

#include "AddIn/OWireBundle/commands/editor_link.h"
#include "AddIn/OWireBundle/commands/note_lines.h"
#include "AddIn/WireBundle/common/document_lock.h"
#include "AddIn/WireBundle/common/note/draw_note.h"
#include "AddIn/WireBundle/common/part_class.h"
#include "AddIn/WireBundle/common/piece_pick.h"
#include "hostutil/commands.h"
#include "kxcomn/data/part_blocks.h"

#include "host/editor/command_line.h"

#include <memory>

namespace owirebundle {

namespace {

constexpr auto kNoteBuild = wirebundle::BuildKind::Customer;
constexpr wchar_t kNoWindow[] = L"\n設定画面が表示されていません。\n";
constexpr wchar_t kNoRecords[] = L"\n複数配線情報が設定されていません。\n";
constexpr wchar_t kNoListData[] = L"\nERROR:設定ﾃﾞｰﾀが取得出来ません。";

std::unique_ptr<CDrawNote>& Note()
{
    static std::unique_ptr<CDrawNote> note;
    return note;
}

std::unique_ptr<CDrawNote> MakeNote(wirebundle::note::NoteMode mode)
{
    auto note = std::make_unique<CDrawNote>(kNoteBuild, nullptr);
    // Callers must expect null here: after it LocateCommand prints the no-window message and
    // ListCommand the no-data one.
    if (!note->Create())
        return nullptr;
    note->mode = mode;
    note->scale = KxComn_GetGlobalScale();
    return note;
}

// Equipment or a route piece that carries wiring takes a note; fittings and symbols do not.
bool TakesNote(host::ObjectId piece)
{
    const int partClass = wirebundle::GetPartClass(kNoteBuild, piece);
    if (partClass != wirebundle::kEquipmentClass && partClass != wirebundle::kRoutePieceClass)
        return false;
    return wirebundle::IsWiringPiece(kNoteBuild, wirebundle::RouteKindOf(piece),
                                     wirebundle::AttributeItemsOf(piece));
}

// Notes the piece with one line per wire; false when it carries no wires.
bool NotePiece(CDrawNote& note, const EditorLink& editor, const wirebundle::PiecePick& pick)
{
    const host::StringList items = wirebundle::AttributeItemsOf(pick.piece);
    if (items.empty())
        return false;
    const host::StringList records =
        ReadNoteRecords(items, [&](const std::wstring& code) { return editor.WorkName(code); });
    if (records.empty())
        return false;
    const NoteSwitches switches = editor.Switches();
    // The same object serves each pick of the loop, so the lines of the piece before must go
    // first.
    note.rows.clear();
    for (const std::wstring& record : records)
        note.rows.push_back(NoteLine(record, switches));
    note.target = pick.piece;
    note.pickPoint = pick.point;
    (void)note.Start();
    return true;
}

}  // namespace

CDrawNote* LoopNote()
{
    return Note().get();
}

void ReleaseNote()
{
    Note().reset();
}

void DrawNoteCommand()
{
    // The old note is destroyed before the new one is made, so the two never exist side by side.
    Note().reset();
    Note() = MakeNote(wirebundle::note::NoteMode::Note);
    (void)ApiComn_sendCommand(kLocateCommand, false, false, false);
}

void LocateCommand()
{
    const EditorLink* editor = OpenEditor();
    if (Note() == nullptr || editor == nullptr) {
        host::Print(kNoWindow);
        return;
    }
    {
        // The inner scope gives up the lock before the command is queued again below it.
        const wirebundle::ScopedDocumentLock lock(true);
        if (!lock.Locked())
            return;
        const wirebundle::PiecePick pick = wirebundle::PickWiringPiece(kNoteBuild);
        if (pick.status != host::Status::Normal)
            return;  // Enter or Esc ends the loop; the lock goes with the scope
        // A piece of a class that takes no note is passed over silently; the message is for one
        // that could take a note but has no wires. The loop goes on in both cases.
        if (TakesNote(pick.piece) && !NotePiece(*Note(), *editor, pick))
            host::Print(kNoRecords);
    }
    (void)ApiComn_sendCommand(kLocateCommand, false, false, false);
}

void ListCommand()
{
    const EditorLink* editor = OpenEditor();
    if (editor == nullptr) {
        host::Print(kNoListData);
        Note().reset();
        return;
    }
    // With the loop's note gone, a locate run that follows stops with the no-window message.
    Note().reset();
    std::unique_ptr<CDrawNote> note =
        MakeNote(editor->TrunkList() ? wirebundle::note::NoteMode::TrunkList
                                     : wirebundle::note::NoteMode::GeneralList);
    std::optional<std::vector<host::StringList>> records = editor->ListRecords();
    if (note == nullptr || !records) {
        host::Print(kNoListData);
        return;
    }
    note->records = std::move(*records);
    // Asked at every move of the drag; an editor closed meanwhile leaves the last values.
    note->listValues = [last = editor->ListValues()]() mutable {
        if (const EditorLink* open = OpenEditor())
            last = open->ListValues();
        return last;
    };
    // Declared after note, so the lock is released before the note object is destroyed.
    const wirebundle::ScopedDocumentLock lock(true);
    if (lock.Locked())
        (void)note->Start();
}

}  // namespace owirebundle
