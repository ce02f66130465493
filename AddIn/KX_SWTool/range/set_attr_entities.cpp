/*
 * Writes the code and value entered in the dialog into the attribute data of the picked blocks.
 * The command reads the dialog once, lets the user pick either a stretch of route or single
 * blocks, and then changes each entity on its own. A stretch needs two pieces with the same group
 * name and a walk that joins them, and the user confirms it while it is highlighted. Writing
 * rewrites the entity's list of attribute strings, and only when one of them matched the code.
 */
#include "AddIn/KX_SWTool/range/set_attr_entities.h"

#include "AddIn/KX_SWTool/app/swtool_services.h"
#include "AddIn/KX_SWTool/range/range_walk.h"
#include "AddIn/KX_SWTool/ui/set_attr_command.h"
#include "AddIn/KX_SWTool/ui/set_attr_dialog.h"
#include "AddIn/shared/xdata_strings.h"

#include "host/db/group.h"
#include "host/db/object.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/prompts.h"
#include "host/editor/redraw.h"
#include "host/editor/selection.h"

namespace kxswtool {

namespace {

constexpr wchar_t kAttributeApp[] = L"KX_ATTR";

// The dialog's input copied at the start of the command, so the picks and the writing all work
// with the same values.
struct DialogState {
    std::wstring code;
    std::wstring value;
    bool range = true;
};

DialogState ReadDialog(const cKX_SW_SetAttrDlg& dialog)
{
    DialogState state;
    host::StringList fields;
    // "S401:x" gives the code S401. A text that does not split into two fields leaves the code
    // empty.
    if (SWTool_SplitFields(dialog.CodeText(), L":", fields) >= 2)
        state.code = host::Trim(fields[0]);
    state.value = dialog.ValueText();
    state.range = dialog.RangeMode();
    return state;
}

// One entity: Esc ends (nullopt), a miss asks again.
std::optional<host::ObjectId> PickOne(const wchar_t* prompt)
{
    for (;;) {
        const host::Answer<host::Pick> answer = host::PickEntity({.prompt = prompt});
        if (answer.status == host::Status::Normal)
            return answer.value.entity;
        if (answer.status == host::Status::Cancel)
            return std::nullopt;
    }
}

void HighlightAll(const host::ObjectIdList& ids, bool on)
{
    for (host::ObjectId id : ids)
        (void)host::Redraw(
            id, static_cast<int>(on ? host::RedrawMode::Highlight : host::RedrawMode::Unhighlight));
}

// The stretch between two picked pieces, confirmed by the user; false on a cancel.
bool PickRange(host::ObjectIdList& list)
{
    for (;;) {
        list.clear();
        const auto start = PickOne(L"\n開始経路を指示：");
        if (!start)
            return false;
        std::optional<host::ObjectId> end;
        for (;;) {
            end = PickOne(L"\n終了経路を指示：");
            if (!end)
                return false;
            // A wrong end asks only for the end again and keeps the start. Two pieces that belong
            // to no group both have an empty name and pass this test, leaving it to the walk to
            // tell whether they are joined.
            if (RouteGroupName(*start) == RouteGroupName(*end))
                break;
            host::PrintF(L"\n異なる経路が指示されました");
        }
        list = WalkStretch(*start, *end, MainPlugInAnswers());
        // No stretch was found, so both picks start over; the highlighting below never sees an
        // empty list.
        if (list.empty()) {
            host::PrintF(L"\n処理の行えない経路が指示されました");
            continue;
        }
        HighlightAll(list, true);
        const host::Answer<std::wstring> answer = host::PromptKeyword(
            {.prompt = L"\n属性設定処理を行います。宜しいですか[Yes(Y)/No(N)]<Y>:",
             .keywords = L"Yes No"});
        // Taken off before the answer is looked at, so that no way out leaves the pieces
        // highlighted.
        HighlightAll(list, false);
        // An answer without input counts as the <Y> shown in the prompt. The keyword No falls
        // through to the loop and starts a new pick, while any other status ends the command.
        if (answer.status == host::Status::None)
            return true;
        if (answer.status != host::Status::Normal)
            return false;
        if (answer.value == L"Yes")
            return true;
    }
}

// The program blocks the user selects, written at once.
bool PickSingles(host::ObjectIdList& list)
{
    list.clear();
    const host::CodedList filter{{-4, std::wstring(L"<AND")},
                                 {-3, host::Value{}},
                                 {1001, std::wstring(L"KX_LINK")},
                                 {0, std::wstring(L"INSERT")},
                                 {-4, std::wstring(L"AND>")}};
    auto selected = host::SelectionSet::Select(L"", &filter);
    if (!selected)
        return false;
    const host::SelectionSet set = std::move(*selected);
    list = set.Ids();
    // An empty selection counts as a cancel, as PickRange's false does, so the command has one
    // test for both modes.
    return !list.empty();
}

// Enables the dialog's boxes again on every way out of the command.
class BoxesDisabled {
public:
    explicit BoxesDisabled(cKX_SW_SetAttrDlg& dialog) : m_dialog(dialog)
    {
        m_dialog.EnableBoxes(false);
    }
    ~BoxesDisabled() { m_dialog.EnableBoxes(true); }
    // A copy would enable the boxes when it is destroyed, while the command is still running.
    BoxesDisabled(const BoxesDisabled&) = delete;
    BoxesDisabled& operator=(const BoxesDisabled&) = delete;

private:
    cKX_SW_SetAttrDlg& m_dialog;
};

}  // namespace

void SetAttrEnt_Command()
{
    cKX_SW_SetAttrDlg* dialog = SetAttrDialog();
    if (dialog == nullptr) {
        SWTool_ErrorBox(L"ダイアログの取得に失敗しました");
        return;
    }
    // Lives until the command returns, so the boxes stay disabled through the picks and the
    // writing.
    const BoxesDisabled disabled(*dialog);
    const DialogState state = ReadDialog(*dialog);
    host::ObjectIdList list;
    if (!(state.range ? PickRange(list) : PickSingles(list)))
        return;
    // The result is ignored on purpose of the loop: an entity without a matching item is passed
    // over and the rest are still written.
    for (host::ObjectId id : list)
        (void)SetAttributeValue(id, state.code, state.value);
}

bool SetAttributeValue(host::ObjectId entity, std::wstring_view code, const std::wstring& value)
{
    host::StringList items;
    if (!kxaddin::ReadXDataStrings(entity, kAttributeApp, items))
        return false;
    const std::wstring trimmedCode = host::Trim(code);
    const std::wstring separator = SWTool_Delimiter();
    bool changed = false;
    // Every item with the code is changed, not just the first. With the separator "|", the code
    // S401 and the value 3F, the item "S401|2F|x" becomes "S401|3F|x"; items with fewer than two
    // fields or another code stay as read.
    for (std::wstring& item : items) {
        host::StringList fields;
        if (SWTool_SplitFields(item, separator, fields) < 2 || fields[0] != trimmedCode)
            continue;
        fields[1] = value;
        item = SWTool_JoinFields(fields, separator);
        changed = true;
    }
    // The whole list goes back, changed items and others alike, in its old order. False means that
    // nothing matched or that the write failed.
    return changed && kxaddin::WriteXDataStrings(entity, items, kAttributeApp);
}

std::wstring RouteGroupName(host::ObjectId entity)
{
    auto object = host::OpenForRead<host::DbObject>(entity);
    if (!object)
        return {};
    std::wstring name;
    // An entity may have several reactors, and those that do not open as a group are skipped. When
    // more than one group is found, the last one gives the name.
    for (host::ObjectId reactor : object->PersistentReactors())
        if (auto group = host::OpenForRead<host::Group>(reactor))
            name = group->Name();
    return name;
}

}  // namespace kxswtool
