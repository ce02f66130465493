/*
 * Builds the confirmation's template in code, fills it from the settings when it starts, and
 * stores the answers on OK. ConfirmTemplate lays out the controls, OnInit puts in the drawing's
 * name and the remembered close choice, and OnAccept reads both boxes back. The settings are
 * written in OnAccept alone, so CloseChoice stays false until then.
 */
#include "AddIn/KxLinkFile/open/open_confirm_dialog.h"

#include "AddIn/KxLinkFile/links/link_record.h"
#include "AddIn/KxLinkFile/open/link_open.h"

#include "host/base/format.h"
#include "host/ui/button.h"
#include "host/ui/label.h"
#include "host/ui/messages.h"

namespace kxlinkfile {

namespace {

namespace confirmIds = confirm_ids;

host::DialogTemplate ConfirmTemplate()
{
    using namespace host::style;
    host::DialogTemplate t{.id = confirmIds::kResource,
                           .caption = L"図面参照",
                           .fontFace = L"MS Shell Dlg",
                           .fontPt = 8,
                           .style = kPopup | kCaption | kSysMenu | kDialogFrame,
                           .rectDlu = {0, 0, 198, 78}};
    // Takes a position and a size and stores corners: 13, 10, 172, 11 becomes {13, 10, 185, 21}.
    auto add = [&t](int id, const wchar_t* cls, const wchar_t* text, int x, int y, int w, int h,
                    unsigned style) {
        t.items.push_back({id, cls, text, {x, y, x + w, y + h}, style});
    };
    add(confirmIds::kMessage, L"Static", L"図面をオープンします。", 13, 10, 172, 11, kLabelLeft);
    add(confirmIds::kCloseDrawing, L"Button", L"現在の図面を閉じる", 13, 23, 140, 10,
        kButtonAutoCheckBox | kTabStop);
    // Wider than 127 units, so that the whole text shows in this host's font.
    add(confirmIds::kNotAgain, L"Button", L"次回からこのダイアログを表示しない", 7, 45, 184, 10,
        kButtonAutoCheckBox | kTabStop);
    add(host::kIdOk, L"Button", L"OK", 34, 60, 53, 14, kButtonDefaultPush | kTabStop);
    add(host::kIdCancel, L"Button", L"キャンセル", 109, 60, 53, 14, kTabStop);
    add(-1, L"Button", L"", 7, 3, 184, 33, kButtonGroupBox);  // last: behind the two it frames
    return t;
}

bool Checked(host::WindowHandle box)
{
    return host::Send(box, host::msg::kButtonGetCheck) != 0;
}

}  // namespace

CZOpenDlg::CZOpenDlg(std::wstring path) : host::Dialog(ConfirmTemplate()), m_path(std::move(path))
{
}

bool CZOpenDlg::OnInit()
{
    (void)host::Dialog::OnInit();
    // From here on m_path holds the bare file name, as the message needs no folder.
    m_path = FileNameOf(m_path);
    (void)Item(confirmIds::kMessage).SetText(host::Format(L"図面（%s）をオープンします。", m_path));
    (void)host::Send(Item(confirmIds::kCloseDrawing), host::msg::kButtonSetCheck,
                     ConfigOn(kClosingKey) ? 1 : 0);
    return true;
}

void CZOpenDlg::OnAccept()
{
    // Both boxes are read before End, while the controls still exist. An unchecked box is written
    // too, so an earlier "ON" does not survive.
    m_closeChoice = Checked(Item(confirmIds::kCloseDrawing));
    WriteConfigOn(kClosingKey, m_closeChoice);
    WriteConfigOn(kNotIndicationKey, Checked(Item(confirmIds::kNotAgain)));
    End(host::kIdOk);
}

host::LResult CZOpenDlg::OnMessage(host::Message& m)
{
    // Answered here with 1 and not passed to the base dialog.
    if (m.id == host::msg::kKeepFocus)
        return 1;
    return host::Dialog::OnMessage(m);
}

}  // namespace kxlinkfile
