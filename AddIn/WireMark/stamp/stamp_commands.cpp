/*
 * Changes wire marks picked in the drawing: a command loops over picks until cancelled and hands
 * on the piece, a block reference, and the entity picked inside it. A mark is the set of entities
 * in the piece's block that share a number and have the mode kMarkMode. The text state in their
 * xdata links the functions: WriteMarkText stores the text with its offset and height,
 * DeleteMarkText overwrites that, and StepMark reads it to write the text again over the new
 * symbol.
 */
#include "AddIn/WireMark/stamp/stamp_commands.h"

#include "AddIn/WireMark/app/strings.h"
#include "AddIn/WireMark/commands/note_edit_commands.h"
#include "AddIn/WireMark/commands/placement_commands.h"
#include "AddIn/WireMark/placement/draw_josu.h"
#include "AddIn/WireMark/placement/route_pieces.h"
#include "AddIn/WireMark/stamp/stamp_palette.h"
#include "hostutil/entities_core.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/tables.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/prompts.h"
#include "host/editor/view.h"
#include "host/ui/dialogs.h"

#include <algorithm>

namespace wiremark {

namespace {

constexpr wchar_t kStampIndexApp[] = L"KX_JOSU_INDEX";
constexpr wchar_t kStampTextStateApp[] = L"KX_DELETE_DXFIN";
constexpr wchar_t kStampMarkingApp[] = L"KX_WIREJOSU";

// The piece's block and the members of the mark numbered number.
host::ObjectIdList MarkMembers(host::ObjectId piece, int number, host::ObjectId* block = nullptr)
{
    host::ObjectIdList members;
    host::ObjectId definition;
    if (auto reference = host::OpenForRead<host::BlockReference>(piece))
        definition = reference->BlockRecordId();
    if (block != nullptr)
        *block = definition;
    auto record = host::OpenForRead<host::BlockRecord>(definition);
    if (!record)
        return members;
    // The mode is tested as well as the number, and erased entities are left out, so a call after
    // an erase returns only what remains of the mark.
    for (const host::ObjectId member : record->EntityIds())
        if (const auto found = NumberOf(member); found && found->number == number &&
                                                 found->mode == kMarkMode)
            if (auto entity = host::OpenForRead<host::Entity>(member); entity && !entity->IsErased())
                members.push_back(member);
    return members;
}

std::optional<host::CodedList> IndexValues(host::ObjectId note)
{
    auto entity = host::OpenForRead<host::Entity>(note);
    return entity ? hostutil::XDataValues(*entity, kStampIndexApp) : std::nullopt;
}

bool IsText(host::ObjectId id)
{
    return static_cast<bool>(host::OpenForRead<host::Text>(id));
}

void WriteTextState(const host::ObjectIdList& members, const host::StringList& state)
{
    // Each member gets the same record, so the state can be read from whichever member is picked
    // later.
    for (const host::ObjectId member : members)
        (void)hostutil::WriteXDataStrings(member, kStampTextStateApp, state);
}

// The palette's fields, read first; null without the palette.
CMainDlg2* ReadPalette()
{
    CMainDlg2* palette = StampPalette();
    if (palette == nullptr || !palette->Handle().Exists() || !palette->ReadFields())
        return nullptr;
    return palette;
}

// Asks for marks with the prompt until the user cancels, handing each picked mark to act.
template <class Act>
void PickMarksUntilCancel(unsigned prompt, Act act)
{
    for (;;) {
        const host::Answer<host::NestedPick> pick = host::PickNested({.prompt = LoadText(prompt)});
        if (pick.status == host::Status::Cancel || pick.status == host::Status::Error)
            return;
        // A miss, a pick outside a block or an entity that is no mark asks again instead of ending
        // the command.
        if (pick.status != host::Status::Normal || pick.value.containers.empty())
            continue;
        const auto number = NumberOf(pick.value.entity);
        if (!number || number->mode != kMarkMode)
            continue;
        act(pick.value.containers.front(), pick.value.entity);
    }
}

void StepCommand(int step)
{
    CMainDlg2* palette = StampPalette();
    const host::StringList steps = palette != nullptr ? ReadStepList(palette->StepListFile())
                                                      : host::StringList{};
    PickMarksUntilCancel(res::kPickMarkPrompt, [&](host::ObjectId piece, host::ObjectId note) {
        // Only 0, no further name in the list, is reported; -1 passes without a message.
        if (StepMark(piece, note, steps, step) == 0)
            (void)host::ShowMessageBox({}, LoadText(step > 0 ? res::kNoLargerCount
                                                             : res::kNoSmallerCount),
                                       LoadText(res::kCaption));
    });
}

}  // namespace

host::StringList ReadStepList(const std::wstring& path)
{
    host::StringList fields;
    if (KxComn_ReadConfigFile(path.c_str(), fields, 0, nullptr, L"|", 0) != 0)
        return {};
    // Cut at the last dot only: "A.B.dxf" becomes "A.B", and a field without a dot stays as it is.
    for (std::wstring& field : fields)
        if (const std::size_t dot = field.rfind(L'.'); dot != std::wstring::npos)
            field.resize(dot);
    return fields;
}

std::optional<std::wstring> SteppedName(const host::StringList& steps, const std::wstring& current,
                                        int step)
{
    const auto at = std::find_if(steps.begin(), steps.end(), [&](const std::wstring& name) {
        return host::EqualCaseless(name, current);
    });
    if (at == steps.end())
        return std::nullopt;
    // Signed, so that stepping down from the first entry gives -1 and not a huge position. In a
    // list of three, stepping up from position 1 gives 2, and from position 2 gives 3, which is
    // past the end.
    const auto index = static_cast<long long>(at - steps.begin()) + step;
    if (index < 0 || index >= static_cast<long long>(steps.size()))
        return std::nullopt;
    return steps[static_cast<std::size_t>(index)];
}

// Works on the piece's block definition, so positions are in block coordinates. The note's index
// record is read before anything is erased, because the note may itself be one of the texts that
// go; the new text then receives that record.
bool WriteMarkText(host::ObjectId piece, host::ObjectId note, const std::wstring& text,
                   double textHeight, double offset)
{
    const auto number = NumberOf(note);
    if (!number || number->mode != kMarkMode)
        return false;
    const std::optional<host::CodedList> index = IndexValues(note);
    if (!index)
        return false;
    host::ObjectId block;
    host::ObjectIdList members = MarkMembers(piece, number->number, &block);
    // The mark's own texts (and a text written before) give way to the new one.
    host::Extents3d box;
    bool any = false;
    // Texts are erased and kept out of the box, which covers the other members alone; writing
    // twice with the same offset puts the second text where the first one stood instead of above
    // it.
    for (const host::ObjectId member : members) {
        if (IsText(member)) {
            if (auto entity = host::OpenForWrite<host::Entity>(member))
                (void)entity->Erase();
            continue;
        }
        if (auto entity = host::OpenForRead<host::Entity>(member))
            if (const auto extents = entity->GeomExtents()) {
                if (any)
                    box.AddExtents(*extents);
                else
                    box = *extents;
                any = true;
            }
    }
    if (!any)
        return false;
    const double scale = KxComn_GetGlobalScale();
    // The mark's scale, stored as text in the third index value, 1 when absent; it goes into the
    // text state and does not change the size of the new text.
    const double markScale =
        index->size() > 2 ? host::WtoF(host::TextOf((*index)[2].value).value_or(L"1")) : 1.0;
    // Centred over the box, offset above its top. With a box from (0, 0) to (200, 100), offset 1
    // and global scale 100 the point is (100, 200), and a text height of 2.5 becomes 250.
    const host::Point3d at((box.Min().x + box.Max().x) / 2, box.Max().y + offset * scale, 0);
    auto written = std::make_unique<host::Text>(at, text, textHeight * scale);
    (void)written->SetHorizontalMode(host::TextHorzMode::Center);
    (void)written->SetVerticalMode(host::TextVertMode::Bottom);
    (void)written->SetAlignmentPoint(at);
    hostutil::SetEntityLayer(*written, KXANNO_LAYER);
    host::ObjectId added;
    {
        auto definition = host::OpenForWrite<host::BlockRecord>(block);
        if (!definition)
            return false;
        const host::Result<host::ObjectId> appended = definition->AppendEntity(std::move(written));
        if (!appended)
            return false;
        added = *appended;
    }
    (void)hostutil::WriteXDataValues(added, kStampIndexApp, *index);
    members.erase(std::remove_if(members.begin(), members.end(), IsText), members.end());
    members.push_back(added);
    // StepMark relies on this order: "2" for a written text, then the text, the offset and the
    // height.
    WriteTextState(members, {L"2", text, host::Format(L"%g", offset), host::Format(L"%g", textHeight),
                             host::Format(L"%g", markScale), L"0"});
    (void)hostutil::RefreshGraphics(piece);
    host::UpdateDisplay();
    return true;
}

bool DeleteMarkText(host::ObjectId piece, host::ObjectId note)
{
    const auto number = NumberOf(note);
    if (!number || number->mode != kMarkMode || !IsText(note))
        return false;
    if (auto entity = host::OpenForWrite<host::Entity>(note); !entity || entity->Erase() != host::Status::Ok)
        return false;
    // The erased text is no longer among the members. Replacing the record with "1" also drops the
    // stored text, so a later StepMark does not write it again.
    WriteTextState(MarkMembers(piece, number->number), {L"1"});
    (void)hostutil::RefreshGraphics(piece);
    host::UpdateDisplay();
    return true;
}

int StepMark(host::ObjectId piece, host::ObjectId note, const host::StringList& steps, int step)
{
    const auto number = NumberOf(note);
    const std::optional<host::CodedList> index = IndexValues(note);
    const std::optional<host::StringList> marking = hostutil::XDataStrings(piece, kStampMarkingApp);
    // At least six index values are needed because the sixth holds the mark's point. These checks
    // and the search for the next name come before the first write, so leaving at either of them
    // changes nothing in the drawing.
    if (!number || number->mode != kMarkMode || !index || index->size() < 6 || !marking ||
        marking->empty())
        return -1;
    const std::optional<std::wstring> next = SteppedName(steps, marking->front(), step);
    if (!next)
        return 0;
    host::Point3d position;
    if (auto reference = host::OpenForRead<host::BlockReference>(piece))
        position = reference->Position();
    const host::Point3d local = host::PointOf((*index)[5].value).value_or(host::Point3d());
    // The run carries the marking's name; the mark is then placed again where it stood.
    host::ObjectIdList run;
    CollectRoutePieces(piece.GetHandle(), RouteKindOf(piece), run);
    // Only the first string changes and the rest of each record is kept; pieces of the run without
    // a record do not get one.
    for (const host::ObjectId member : run)
        if (auto record = hostutil::XDataStrings(member, kStampMarkingApp); record && !record->empty()) {
            (*record)[0] = *next;
            (void)hostutil::WriteXDataStrings(member, kStampMarkingApp, *record);
        }
    // The stored point is relative to the piece: (10, 5, 0) in a piece inserted at (100, 50, 0)
    // gives (110, 55, 0).
    const host::Point3d at(local.x + position.x, local.y + position.y, local.z + position.z);
    // Read before MoveNote places the mark again. Afterwards the members are looked up anew by
    // number, and the first one will do, since WriteMarkText takes only the number and the index
    // record from it. The height is the fourth string and the offset the third.
    const std::optional<host::StringList> written = hostutil::XDataStrings(note, kStampTextStateApp);
    if (MoveNote(piece, note, at, kMarkMode, false) != 0)
        return -1;
    // A text written above the mark is written again above the stepped one.
    if (written && written->size() >= 4 && written->front() == L"2")
        if (const host::ObjectIdList members = MarkMembers(piece, number->number); !members.empty())
            (void)WriteMarkText(piece, members.front(), (*written)[1], host::WtoF((*written)[3]),
                                host::WtoF((*written)[2]));
    return 1;
}

void WriteTextCommand()
{
    CMainDlg2* palette = ReadPalette();
    if (palette == nullptr)
        return;
    if (palette->Text().empty()) {
        (void)host::ShowMessageBox({}, LoadText(res::kStampNoText), LoadText(res::kCaption));
        return;
    }
    // Copied before the picking starts, so the marks of one run all get the same text and the
    // palette's fields are not read while the user picks.
    const std::wstring text = palette->Text();
    const double height = palette->TextHeight();
    const double offset = palette->Offset();
    PickMarksUntilCancel(res::kPickMarkPrompt, [&](host::ObjectId piece, host::ObjectId note) {
        (void)WriteMarkText(piece, note, text, height, offset);
    });
}

void DeleteTextCommand()
{
    PickMarksUntilCancel(res::kPickTextPrompt, [](host::ObjectId piece, host::ObjectId note) {
        (void)DeleteMarkText(piece, note);
    });
}

void DeleteMarkCommand()
{
    PickMarksUntilCancel(res::kPickMarkPrompt, [](host::ObjectId piece, host::ObjectId note) {
        (void)DeleteNote(piece, note);
    });
}

void StepUpCommand()
{
    // Up means towards the end of the list file, so the file must name the symbols from the
    // smallest wire count to the largest.
    StepCommand(1);
}

void StepDownCommand()
{
    StepCommand(-1);
}

}  // namespace wiremark
