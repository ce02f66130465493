/*
 * Runs a one-field name box from a template built in memory. The caption, the initial text and the
 * taken names have to be set before the box opens, because OnInit copies the first two into the
 * controls. A click on OK and the dialog's own accept both end in Confirm, which either stores the
 * text and closes the box or shows a message and leaves it open.
 */
#include "AddIn/KxXrefCommands/ui/name_input_dialog.h"

#include "AddIn/KxXrefCommands/layersets/layer_rows.h"

#include "host/ui/button.h"
#include "host/ui/dialogs.h"
#include "host/ui/edit_box.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <algorithm>

namespace name_ids = kxxref::input_ids;

namespace {

constexpr wchar_t kInputCaption[] = L"KxXrefCommands";

host::DialogTemplate InputTemplate()
{
    using namespace host::style;
    host::DialogTemplate t{.id = name_ids::kResource,
                           .caption = L"名称入力",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 180, 48}};
    t.items.push_back(
        {name_ids::kName, L"Edit", L"", {6, 6, 174, 20}, kBorder | kTabStop | kEditAutoHScroll});
    t.items.push_back(
        {name_ids::kOk, L"Button", L"OK", {66, 28, 116, 42}, kButtonDefaultPush | kTabStop});
    t.items.push_back(
        {name_ids::kCancel, L"Button", L"キャンセル", {122, 28, 174, 42}, kButtonPush | kTabStop});
    return t;
}

}  // namespace

XrefInputDlg::XrefInputDlg(host::Window* parent) : host::Dialog(InputTemplate(), parent) {}

XrefInputDlg::~XrefInputDlg() = default;

void XrefInputDlg::AddTakenNames(const host::StringList& names)
{
    // Repeated calls add up, so a caller can pass several lists; a name that occurs twice does no
    // harm to the search in Confirm.
    m_takenNames.insert(m_takenNames.end(), names.begin(), names.end());
}

bool XrefInputDlg::OnInit()
{
    const bool result = host::Dialog::OnInit();
    // Without a caption from the caller the template's own, 名称入力, stays.
    if (!m_caption.empty())
        (void)Handle().SetText(m_caption);
    (void)Item(name_ids::kName).SetText(m_initialText);
    return result;
}

void XrefInputDlg::OnAccept()
{
    Confirm();
}

host::LResult XrefInputDlg::OnMessage(host::Message& m)
{
    // The high word holds the notification code; other notifications, such as those of the edit
    // field, go on to the base class.
    if (m.id == host::msg::kCommand &&
        host::HighWord(m.wParam) == static_cast<unsigned>(host::notify::kButtonClicked)) {
        // The buttons carry the ids 233 and 234 instead of the standard OK and cancel ids, so
        // their clicks are translated here into a confirmation or a cancelled end.
        switch (host::LowWord(m.wParam)) {
            case name_ids::kOk:
                Confirm();
                return 0;
            case name_ids::kCancel:
                End(host::kIdCancel);
                return 0;
            default:
                break;
        }
    }
    return host::Dialog::OnMessage(m);
}

void XrefInputDlg::Confirm()
{
    const std::wstring text = Item(name_ids::kName).Text();
    // Being taken is tested first and decides the message when a name is both taken and unusable.
    const bool taken =
        std::find(m_takenNames.begin(), m_takenNames.end(), text) != m_takenNames.end();
    // A name with a separator, a tab, a leading quote or blanks at its edges would be read
    // back from the layer-set file as other data.
    const wchar_t* refusal = taken                           ? kxxref::kNameTakenMessage
                             : !kxxref::IsStorableName(text) ? kxxref::kNameUnusableMessage
                                                             : nullptr;
    if (refusal != nullptr) {
        (void)host::ShowMessageBox(Handle(), refusal, kInputCaption, host::MessageBoxButtons::Ok,
                                   host::MessageBoxIcon::Information);
        return;
    }
    // Refusals have returned by now, so the result changes only for an accepted name.
    m_result = text;
    End(host::kIdOk);
}
