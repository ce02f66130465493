/*
 * Runs the record commands as short steps that pass work on through the shared exchange list and
 * the host's command queue. Writing repeats by queueing itself while the trunk-list window is
 * open; reading fills the list and sends the window a message. Noting alternates between two
 * commands: one builds a fresh note object, the other picks a piece, turns its wires into note
 * rows, starts the note and queues the first again. A pick that does not end normally queues
 * nothing, which ends the chain.
 */
#include "AddIn/WireBundle/general/route_wire_commands.h"

#include "AddIn/WireBundle/common/bundle_run.h"
#include "AddIn/WireBundle/common/note/draw_note.h"
#include "AddIn/WireBundle/common/part_class.h"
#include "AddIn/WireBundle/common/piece_pick.h"
#include "AddIn/WireBundle/common/piece_records.h"
#include "AddIn/WireBundle/common/wire_texts.h"
#include "AddIn/WireBundle/common/wire_tool_settings.h"
#include "AddIn/WireBundle/general/shared_state.h"
#include "hostutil/commands.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/settings.h"

#include "host/editor/command_line.h"
#include "host/editor/prompts.h"
#include "host/editor/redraw.h"
#include "host/ui/framework.h"
#include "host/ui/message.h"

namespace wirebundle::general {

namespace {

constexpr BuildKind kBuild = BuildKind::General;

std::wstring Text(unsigned id)
{
    return WireText(kBuild, id);
}

void Queue(const wchar_t* command)
{
    (void)ApiComn_sendCommand(command, false, false, false);
}

PiecePick Pick()
{
    return PickWiringPiece(kBuild, Text(text::kPickPrompt));
}

// Route kind 3, or equipment (kind 0) whose ETAT is not 0, which counts as wiring.
bool IsEquipment(host::ObjectId piece)
{
    return RouteKindOf(piece) == kEquipmentRouteKind && EtatOf(AttributeItemsOf(piece)) != 0;
}

void Highlight(const host::ObjectIdList& pieces, bool on)
{
    for (host::ObjectId piece : pieces)
        (void)host::Redraw(piece, on ? 3 : 4);
}

std::wstring JoinWire(const Wire& wire)
{
    return wire.trunk + L"!" + wire.size + L"!" + wire.panel + L"!" + wire.workCode + L"!" +
           wire.lineKind;
}

}  // namespace

bool ReadWireRecords(host::ObjectId piece, host::StringList& exchange)
{
    // Emptied first, so a piece without wires leaves no texts from the previous read behind.
    exchange.clear();
    for (const Wire& wire : ReadWiresOfPiece(kBuild, piece))
        exchange.push_back(JoinWire(wire));
    return !exchange.empty();
}

void WriteWireRecords(const host::ObjectIdList& pieces, const host::StringList& exchange)
{
    // The elements must be in the window's item form, since each wire is parsed from the item's
    // value; the plain texts that ReadWireRecords leaves are a different form.
    std::vector<Wire> wires;
    for (const std::wstring& element : exchange)
        wires.push_back(WireOfValue(GetAttributeValue(element)));
    for (host::ObjectId piece : pieces)
        (void)WriteWiresToPiece(kBuild, piece, wires);
}

std::optional<std::wstring> NoteLineOf(const std::wstring& wireText, int noteMode)
{
    // For "12!5.5!P1!A!B" the separators at 2 and 6 give trunk "12" and size "5.5": mode 1 yields
    // "5.5", mode 2 "12" and any other mode "(12) 5.5".
    const std::size_t first = wireText.find(L'!');
    if (first == std::wstring::npos)
        return std::nullopt;
    const std::wstring trunk = wireText.substr(0, first);
    // Decided before the second separator is sought, so a text such as "12!" still serves a
    // trunk-only note while the other modes reject it.
    if (noteMode == kNoteTrunkOnly)
        return trunk;
    const std::size_t second = wireText.find(L'!', first + 1);
    if (second == std::wstring::npos)
        return std::nullopt;
    const std::wstring size = wireText.substr(first + 1, second - first - 1);
    return noteMode == kNoteSizeOnly ? size : L"(" + trunk + L") " + size;
}

void KxmwSetAtt()
{
    const PiecePick pick = Pick();
    if (pick.status != host::Status::Normal)
        return;
    const int kind = RouteKindOf(pick.piece);
    const bool equipment = IsEquipment(pick.piece);
    host::ObjectIdList pieces;
    if (kind == kWiringRouteKind || equipment) {
        // Equipment is written alone, while a wiring piece stands for its whole run. Other kinds
        // leave the list empty and fall through to the repeat.
        if (equipment)
            pieces = {pick.piece};
        else
            (void)CollectBundlePieces(pick.piece, pieces);
    }
    if (!pieces.empty()) {
        Highlight(pieces, true);
        const auto confirm =
            host::PromptString({.prompt = Text(text::kConfirmHighlighted), .allowSpaces = true});
        // Only a cancel stops the write; any other answer, typed text included, counts as consent.
        // Both paths must take the highlight off again.
        if (confirm.status == host::Status::Cancel) {
            Highlight(pieces, false);
            return;  // Esc: nothing written, no further pick
        }
        WriteWireRecords(pieces, Shared().exchange);
        Highlight(pieces, false);
    }
    if (Shared().mainWindow != nullptr)
        Queue(L"KXMW_SETATT");
}

void KxmwGetAtt()
{
    const PiecePick pick = Pick();
    if (pick.status != host::Status::Normal)
        return;
    // The repeat is queued before the read and only for a piece that is not wiring, whose records
    // are still read below.
    if (RouteKindOf(pick.piece) != kWiringRouteKind)
        Queue(L"KXMW_GETATT");
    if (ReadWireRecords(pick.piece, Shared().exchange)) {
        if (Shared().mainWindow != nullptr)
            (void)host::Send(Shared().mainWindow->Handle(), kWiresReadMessage);
        return;
    }
    host::Print(Text(text::kNoRecords));
}

void KxmwNote()
{
    SharedState& shared = Shared();
    shared.note.reset();
    shared.note = std::make_unique<CDrawNote>(kBuild, nullptr);
    // A note that could not be created is dropped, because KxmwWireLocate takes a non-null note as
    // ready to use.
    if (!shared.note->Create()) {
        shared.note.reset();
        return;
    }
    shared.note->scale = KxComn_GetGlobalScale();
    Queue(L"KXMW_WIRELOCATE");
}

void KxmwWireLocate()
{
    SharedState& shared = Shared();
    if (shared.note == nullptr || shared.mainWindow == nullptr)
        return;
    const PiecePick pick = Pick();
    if (pick.status != host::Status::Normal)
        return;
    if (RouteKindOf(pick.piece) != kWiringRouteKind && !IsEquipment(pick.piece))
        return;
    if (!ReadWireRecords(pick.piece, shared.exchange)) {
        host::Print(Text(text::kNoRecords));
        return;
    }
    CDrawNote& note = *shared.note;
    note.rows.clear();
    for (const std::wstring& wire : shared.exchange) {
        const auto line = NoteLineOf(wire, shared.noteMode);
        // One unusable wire abandons the whole note: the rows already added never reach Start, and
        // no further command is queued.
        if (!line) {
            host::Print(
                Text(shared.noteMode == kNoteTrunkOnly ? text::kNoTrunkNumber : text::kNoWireSize));
            return;
        }
        note.rows.push_back(*line);
    }
    note.target = pick.piece;
    note.pickPoint = pick.point;
    note.settingsFile = WireToolIniPath(KXCE_INIFILE);
    // Raised only around Start and lowered whatever status it returns, before the next note is
    // queued.
    shared.noting = true;
    (void)note.Start();
    shared.noting = false;
    Queue(L"KXMW_NOTE");
}

}  // namespace wirebundle::general
