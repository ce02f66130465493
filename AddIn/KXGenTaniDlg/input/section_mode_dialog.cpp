#include "AddIn/KXGenTaniDlg/input/section_mode_dialog.h"

#include "host/ui/button.h"
#include "host/ui/frame_window.h"
#include "host/ui/controls.h"
#include "host/ui/messages.h"
#include "host/ui/windows.h"

namespace gentani {

namespace {

host::DialogItem ModeItem(int id, std::wstring text, host::RectPx rect, unsigned style)
{
    return {.id = id, .className = std::wstring(host::kButtonClass), .text = std::move(text),
            .rectDlu = rect, .style = style};
}

}  // namespace

host::DialogTemplate SectionModeTemplate()
{
    using namespace host::style;
    host::DialogTemplate t{.id = mode_id::kTemplate,
                           .caption = L"区画作成",
                           .fontFace = L"MS Shell Dlg",
                           .fontPt = 8,
                           .style = kPopup | kCaption | kSysMenu | kDialogFrame,
                           .rectDlu = {0, 0, 127, 49}};
    // Rectangles as left, top, right, bottom. The group box comes last so that it lies beneath
    // the buttons.
    t.items = {
        ModeItem(mode_id::kRectangle, L"矩形ﾓｰﾄﾞ", {12, 18, 62, 32}, kVisible | kTabStop),
        ModeItem(mode_id::kSegments, L"線分ﾓｰﾄﾞ", {66, 18, 116, 32}, kVisible | kTabStop),
        ModeItem(host::kIdOk, L"OK", {7, 28, 57, 42}, kTabStop | host::style::kButtonDefaultPush),
        ModeItem(host::kIdCancel, L"キャンセル", {70, 28, 120, 42}, kTabStop),
        ModeItem(-1, L"作図ﾓｰﾄﾞ", {7, 7, 120, 42}, kVisible | host::style::kButtonGroupBox),
    };
    return t;
}

host::RectPx CentredOnFrame(const host::RectPx& frame, const host::RectPx& own)
{
    const int left = (frame.left + frame.right) / 2 - own.Width() / 2;
    const int top = (frame.top + frame.bottom) / 2 - own.Height() / 2;
    return {left, top, left + own.Width(), top + own.Height()};
}

CSYSLINE_DLG::CSYSLINE_DLG(host::Window* parent) : host::Dialog(SectionModeTemplate(), parent) {}

bool CSYSLINE_DLG::OnInit()
{
    (void)host::Dialog::OnInit();
    m_mode = 0;
    // OK and Cancel are not shown: Enter and Escape still reach them.
    for (const int id : {host::kIdOk, host::kIdCancel})
        (void)Item(id).Show(host::ShowCommand::Hide);
    (void)Handle().Place(CentredOnFrame(host::MainFrame().Handle().ScreenRect(),
                                        Handle().ScreenRect()));
    return true;
}

host::LResult CSYSLINE_DLG::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kCommand &&
        static_cast<int>(host::HighWord(m.wParam)) == host::notify::kButtonClicked) {
        const int id = static_cast<int>(host::LowWord(m.wParam));
        if (id == mode_id::kRectangle || id == mode_id::kSegments) {
            m_mode = id == mode_id::kRectangle ? kRectangleMode : kSegmentMode;
            End(m_mode);
            return 0;
        }
    }
    return host::Dialog::OnMessage(m);
}

}  // namespace gentani
