/*
 * Runs the four numbering commands on top of the pick loop, the number dialog and the mark
 * drawing. Three of them pick first, ask for a start number and frame with AskNumber, and pass
 * each pit to NumberPart, which stores the values and redraws the mark; KxBox_NextNumber then
 * moves the number on. The clearing command uses a selection set instead and shows no dialog.
 * Every pick that succeeds leaves a highlight which the command itself must remove, also when a
 * later pick is given up.
 */
#include "AddIn/KxBox/numbering/numbering_commands.h"

#include "AddIn/KxBox/numbering/next_number.h"
#include "AddIn/KxBox/numbering/number_dialog.h"
#include "AddIn/KxBox/numbering/number_marks.h"
#include "AddIn/KxBox/numbering/part_picks.h"
#include "AddIn/shared/fields.h"
#include "AddIn/shared/xdata_strings.h"
#include "hostutil/commands.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/route_search.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/coded_value.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/selection.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace kxbox {

namespace {

// KxBox_PickParts takes a pointer to this list. It also passes link kind "1" to the filter
// whatever the list says, so it is KxBox_IsPit that keeps pipes out.
const std::vector<int> kPitLinkKinds = {0};

// The values of a confirmed dialog, copied out because the dialog ends with AskNumber.
struct NumberChoice {
    std::wstring number;
    // Circle 0 gives "1", diamond 1 gives "2" and no choice, -1, gives "0", which is drawn as a
    // diamond.
    std::wstring frameCode;  // "%d" of the frame index plus 1
    double heightMm = 0;
    double widthFactor = 0;
};

// Returns nothing, so the commands can leave with "return SendTool();".
void SendTool()
{
    (void)ApiComn_sendCommand(L"KX_BOX_TOOL", true, false, true);
}

std::wstring Value(host::ObjectId part, const wchar_t* id)
{
    return CAttributeData().GetValueAttID(part, id);
}

// The number dialog with the proposal; nothing after Cancel.
std::optional<NumberChoice> AskNumber(const std::wstring& number, const std::wstring& frameKind)
{
    // The stored code goes in as it is: "1" preselects the circle and "2" the diamond.
    CBoxNumber dialog(number, host::WtoI(frameKind), &host::MainFrame());
    if (dialog.RunModal() != host::kIdOk)
        return std::nullopt;
    return NumberChoice{dialog.m_number, host::Format(L"%d", dialog.m_frameIndex + 1),
                        dialog.m_textHeight, dialog.m_widthFactor};
}

// Writes the number and frame into the items the record has (none is added) and draws the mark.
void NumberPart(host::ObjectId part, const std::wstring& number, const std::wstring& frameCode,
                double heightMm, double widthFactor)
{
    // The whole record is read, changed in memory and written back, so its other items are kept.
    // This comes before the drawing because KxBox_DrawNumberMark reads S001 and SM10 from the part
    // again. Without a record nothing is written, yet the mark is still drawn from what the part
    // holds.
    host::StringList record;
    if (kxaddin::ReadXDataStrings(part, kxcomn::kAttributeApp, record) && !record.empty()) {
        const CAttributeData attributes;
        (void)attributes.SetAtAtt(&record, L"S001", number);
        (void)attributes.SetAtAtt(&record, L"SM10", frameCode);
        (void)kxaddin::WriteXDataStrings(part, record, kxcomn::kAttributeApp);
    }
    KxBox_DrawNumberMark(part, heightMm, widthFactor);
}

// The part gets the number as it comes in; on return number already holds the one for the next
// pit.
void NumberAndCountOn(host::ObjectId part, std::wstring& number, const NumberChoice& choice)
{
    NumberPart(part, number, choice.frameCode, choice.heightMm, choice.widthFactor);
    KxBox_NextNumber(number);
}

// Picks one pit; the status of the pick (Normal leaves it highlighted in picked).
host::Status PickPit(const wchar_t* prompt, host::ObjectIdList& picked)
{
    // KxBox_IsPit ignores its user data, hence the null pointer.
    return KxBox_PickParts(prompt, picked, &kPitLinkKinds, &KxBox_IsPit, nullptr);
}

bool Contains(const host::ObjectIdList& ids, host::ObjectId id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

void KxBox_CmdOrderI()
{
    // Two lists, because KxBox_PickParts empties the list it was given on Esc or Enter; the start
    // pit must outlive the second pick.
    host::ObjectIdList start, end;
    host::Status status = PickPit(L"\n開始桝を選択:", start);
    if (status == host::Status::Cancel)
        return;
    if (status != host::Status::Normal)
        return SendTool();
    status = PickPit(L"\n終了桝を選択:", end);
    // The start pit stays lit while the end pit is asked for. It is unlit before the status is
    // looked at, so that no way out leaves it highlighted.
    KxBox_Unhighlight(start.front());
    if (status == host::Status::Cancel)
        return;
    if (status != host::Status::Normal)
        return SendTool();
    KxBox_Unhighlight(end.front());
    host::ObjectIdList chain, branches;
    (void)KxComn_SearchRootOidBox(0, 0, start.front(), end.front(), {}, chain, branches);
    // No route joins the two pits; the tool comes back without a dialog.
    if (chain.empty())
        return SendTool();
    if (const auto choice =
            AskNumber(Value(chain.front(), L"S001"), Value(chain.front(), L"SM10"))) {
        std::wstring number = choice->number;
        // The chain holds route pieces too. They are skipped without using up a number, so the
        // pits are counted without gaps in chain order.
        for (const host::ObjectId part : chain)
            if (KxBox_GetPartKind(part) == 0)
                NumberAndCountOn(part, number, *choice);
    }
    SendTool();
}

void KxBox_CmdOrderL()
{
    host::ObjectIdList pit, route;
    host::Status status = PickPit(L"\n桝を選択:", pit);
    if (status == host::Status::Cancel)
        return;
    if (status != host::Status::Normal)
        return SendTool();
    // Without a list of kinds only link kind "1" reaches the filter, and the picked pit goes along
    // as user data so that the filter can demand a pipe touching it.
    status = KxBox_PickParts(L"\n接続されてる配管経路を選択:", route, nullptr, &KxBox_IsRouteOfPit,
                             &pit);
    KxBox_Unhighlight(pit.front());
    if (status == host::Status::Cancel)
        return;
    if (status != host::Status::Normal)
        return SendTool();
    KxBox_Unhighlight(route.front());
    if (const auto choice = AskNumber(Value(pit.front(), L"S001"), Value(pit.front(), L"SM10"))) {
        // Starts empty and is shared by the whole recursion, as is number; the frame and sizes
        // stay the same throughout.
        host::ObjectIdList visited;
        std::wstring number = choice->number;
        KxBox_NumberAlongRoute(choice->heightMm, choice->widthFactor, visited, pit.front(),
                               route.front(), number, choice->frameCode);
    }
    SendTool();
}

// Numbers one walk, then calls itself for each branch at the walk's last part. Since number and
// visited are references, a branch goes on counting where the one before it stopped, and a part
// reached again is not numbered again.
void KxBox_NumberAlongRoute(double textHeightMm, double widthFactor, host::ObjectIdList& visited,
                            host::ObjectId startPit, host::ObjectId routePiece,
                            std::wstring& number, std::wstring frameCode)
{
    host::ObjectIdList walk, branches;
    (void)KxComn_SearchRootOidBox(0, 1, startPit, routePiece, {}, walk, branches);
    if (walk.empty())
        return;
    // A branch walk starts from a pit its caller has already numbered; the test against visited
    // keeps that pit from getting a second number.
    for (const host::ObjectId part : walk)
        if (KxBox_GetPartKind(part) == 0 && !Contains(visited, part)) {
            NumberPart(part, number, frameCode, textHeightMm, widthFactor);
            KxBox_NextNumber(number);
        }
    // Entered before the branches are followed, so that a loop leading back into this walk finds
    // its parts taken and the recursion ends.
    visited.insert(visited.end(), walk.begin(), walk.end());
    // A walk that stops at a route piece (a branching fitting, an open end) follows no branch.
    if (KxBox_GetPartKind(walk.back()) != 0)
        return;
    // Tested for each branch in turn, not once beforehand, because following an earlier branch may
    // have walked this one from its other end.
    for (const host::ObjectId branch : branches)
        if (!Contains(visited, branch))
            KxBox_NumberAlongRoute(textHeightMm, widthFactor, visited, walk.back(), branch, number,
                                   frameCode);
}

void KxBox_CmdOrderM()
{
    host::ObjectIdList picked;
    host::Status status = PickPit(L"\n桝を選択:", picked);
    if (status == host::Status::Cancel)
        return;
    if (status != host::Status::Normal)
        return SendTool();
    host::ObjectId current = picked.front();
    // Only the first pit's own number is proposed; later proposals count on from the last
    // confirmed one.
    std::wstring proposed = Value(current, L"S001");
    std::wstring frameKind = Value(current, L"SM10");
    KxBox_Unhighlight(current);
    // Left only through a pick: Esc ends the command and Enter brings the tool back. Cancel in the
    // dialog just leaves the current pit unchanged.
    for (;;) {
        const auto choice = AskNumber(proposed, frameKind);
        if (choice) {
            proposed = choice->number;
            NumberPart(current, proposed, choice->frameCode, choice->heightMm, choice->widthFactor);
        }
        // A pick is appended to the list, so without this front() would still be the former pit.
        picked.clear();
        status = PickPit(L"\n桝を選択:", picked);
        if (status == host::Status::Cancel)
            return;
        if (status != host::Status::Normal)
            return SendTool();
        current = picked.front();
        // The frame, unlike the number, is proposed from the newly picked pit.
        frameKind = Value(current, L"SM10");
        KxBox_Unhighlight(current);
        // The number moves on only if the last dialog was confirmed; after a Cancel the next pit
        // is offered the same one.
        if (choice)
            KxBox_NextNumber(proposed);
    }
}

void KxBox_CmdOrderD()
{
    // Brings the drawing's view to the front so that it takes the selection.
    if (host::Document* doc = host::DocumentManager::Get().Current())
        (void)host::Post(doc->ViewHandle(), host::msg::kActivate, 1, 0);
    // Code -3 opens the extended data and 1001 names its application. This is only a coarse sieve,
    // so the loop below checks each entity's records itself.
    const host::CodedList filter{{-3, host::Value{}}, {1001, std::wstring(L"KX_LINK,KX_ATTR")}};
    auto selected = host::SelectionSet::Select(L"", &filter);
    if (!selected) {
        // Esc ends the command quietly; any other failed selection brings the tool back, as an
        // empty one does.
        if (selected.error().status != host::Status::Cancel)
            SendTool();
        return;
    }
    const host::ObjectIdList ids = selected->Ids();
    if (ids.empty())
        return SendTool();
    // Collects the pits whose record was rewritten, since each erasure makes a selection set of
    // its own and has to wait until this one is freed.
    host::ObjectIdList cleared;
    for (const host::ObjectId id : ids) {
        host::StringList link;
        if (!kxaddin::ReadXDataStrings(id, kxcomn::kLinkApp, link) || link.empty())
            continue;
        host::StringList fields;
        (void)kxaddin::SplitFields(link.front(), L"|", fields);
        // The same rule as for a pick, read from the records: link kind "0" and a filled SM01.
        // Pipes and other linked parts in the selection are left alone.
        if (fields.empty() || fields.front() != L"0" || Value(id, L"SM01").empty())
            continue;
        host::StringList record;
        if (!kxaddin::ReadXDataStrings(id, kxcomn::kAttributeApp, record))
            continue;
        (void)CAttributeData().SetAtAtt(&record, L"S001", L"-");
        (void)kxaddin::WriteXDataStrings(id, record, kxcomn::kAttributeApp);
        cleared.push_back(id);
    }
    *selected = host::SelectionSet();  // freed before the marks are looked for
    for (const host::ObjectId pit : cleared)
        KxBox_EraseNumberMarks(pit);
    SendTool();
}

}  // namespace kxbox
