/*
 * Describes the progress window in memory and runs it modeless, so that the reading loop goes on
 * while it is shown. Open creates it, hides its button, centres it and only then shows it; ShowRow
 * rewrites one label for each row read. The window holds no state of its own beyond its controls.
 */
#include "AddIn/KXPid/equipment/progress_window.h"

#include "host/base/format.h"
#include "host/ui/button.h"
#include "host/ui/label.h"
#include "host/ui/messages.h"
#include "host/ui/window_centring.h"

namespace kxpid {

host::DialogTemplate ProgressTemplate()
{
    using namespace host::style;
    host::DialogTemplate t{.id = progress_ids::kResource,
                           .caption = L"ＰＩＤ作図ツール",
                           .fontFace = L"MS UI Gothic",
                           .fontPt = 18,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 234, 63}};
    // Item rectangles are left, top, right, bottom: the texts run from 4 to 230 in a width of 234,
    // which leaves 4 on both sides.
    t.items.push_back({host::kIdCancel, L"Button", L"キャンセル", {190, 2, 232, 14}, kTabStop});
    t.items.push_back(
        {-1, L"Static", L"Ｅｘｃｅｌデータ読み込み中．．．", {4, 6, 230, 18}, kLabelCenter});
    // This label has an id of its own because ShowRow looks it up; the fixed texts share -1.
    t.items.push_back(
        {progress_ids::kProgressLine, L"Static", L"行数", {4, 20, 230, 32}, kLabelCenter});
    t.items.push_back({-1,
                       L"Static",
                       L"※Ｅｘｃｅｌファイルが開く場合がありますが、本処理が終了するまでは、\n"
                       L"Ｅｘｃｅｌファイルを閉じないで下さい。",
                       {4, 36, 230, 60},
                       kLabelCenter});
    return t;
}

CPIDProcessigDlg::CPIDProcessigDlg(host::Window* owner) : host::Dialog(ProgressTemplate(), owner) {}

CPIDProcessigDlg::~CPIDProcessigDlg() = default;

bool CPIDProcessigDlg::Open()
{
    if (!CreateModeless())
        return false;
    // The cancel button is kept but not shown: the reading is stopped with Esc.
    (void)Item(host::kIdCancel).Show(host::ShowCommand::Hide);
    (void)host::CentreWindowOver(Handle(), Handle().Owner());
    (void)Handle().Show(host::ShowCommand::Show);
    return true;
}

void CPIDProcessigDlg::ShowRow(const std::wstring& sheet, int row, const std::wstring& total)
{
    const host::WindowHandle line = Item(progress_ids::kProgressLine);
    (void)line.SetText(host::Format(L"シート名：%s　%d/%s 行目", sheet, row, total));
    // Painted here, as the caller's loop goes straight on to the next row and a queued repaint
    // could wait.
    line.PaintNow();
}

host::LResult CPIDProcessigDlg::OnMessage(host::Message& m)
{
    // Answered before the base class sees it: the 1 tells the host to leave the keyboard focus in
    // this window.
    if (m.id == host::msg::kKeepFocus)
        return 1;
    return host::Dialog::OnMessage(m);
}

}  // namespace kxpid
