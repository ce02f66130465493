#include "AddIn/WireBundle/common/dialogs/menu_edit.h"

#include "host/ui/canvas.h"
#include "host/ui/clipboard_text.h"
#include "host/ui/controls.h"
#include "host/ui/edit_commands.h"
#include "host/ui/message.h"
#include "host/ui/system_colors.h"

namespace {

namespace menu_ids = wirebundle::menu_edit_ids;

CMenuEdit::ColorSet MakeColorSet(host::Rgb text, host::Rgb background)
{
    return {text, background, host::SolidBrush(background)};
}

}  // namespace

CMenuEdit::CMenuEdit()
    : m_highlightColors(MakeColorSet({0, 0, 0}, {255, 255, 0})),
      m_normalColors(MakeColorSet(host::SystemColor(host::sys_color::kWindowText),
                                  host::SystemColor(host::sys_color::kWindow))),
      m_disabledColors(MakeColorSet(host::SystemColor(host::sys_color::kGrayText),
                                    host::SystemColor(host::sys_color::kButtonFace)))
{
}

CMenuEdit::~CMenuEdit() = default;

void CMenuEdit::SetOwner(host::Window* owner, int row)
{
    m_owner = owner;
    m_row = row;
}

void CMenuEdit::ResetHighlight()
{
    m_highlight = false;
    Handle().Invalidate(nullptr, true);
    Handle().PaintNow();
}

const CMenuEdit::ColorSet& CMenuEdit::CurrentColors() const
{
    if (!Handle().IsEnabled())
        return m_disabledColors;
    return m_highlight ? m_highlightColors : m_normalColors;
}

bool CMenuEdit::ClipboardHasText() const
{
    if (!host::OpenClipboard(Handle()))
        return false;
    const auto text = host::ClipboardUnicodeText();
    host::CloseClipboard();
    return text && !text->empty();
}

host::Menu CMenuEdit::ContextMenu() const
{
    const bool readOnly = IsReadOnly();
    const host::TextSelection sel = Selection();
    const int length = static_cast<int>(Handle().Text().size());
    const bool cannotUndo = readOnly || host::Send(Handle(), host::msg::kEditCanUndo) == 0;
    const bool cannotPaste = readOnly || !ClipboardHasText();
    const auto grey = [](bool greyed) { return greyed ? host::kMenuGrayed : 0u; };
    host::Menu menu;
    (void)menu.AddItem(menu_ids::kSizeDetail, L"サイズ詳細(&S)", grey(readOnly));
    (void)menu.AddItem(0, L"", host::kMenuSeparator);
    (void)menu.AddItem(menu_ids::kUndo, L"元に戻す(&U)", grey(cannotUndo));
    (void)menu.AddItem(0, L"", host::kMenuSeparator);
    // Cut goes with undo and clear with paste, as the menu has always tied them.
    (void)menu.AddItem(menu_ids::kCut, L"切り取り(&T)", grey(cannotUndo));
    (void)menu.AddItem(menu_ids::kCopy, L"コピー(&C)", grey(sel.start == sel.end));
    (void)menu.AddItem(menu_ids::kPaste, L"貼り付け(&P)", grey(cannotPaste));
    (void)menu.AddItem(menu_ids::kClear, L"削除(&D)", grey(cannotPaste));
    (void)menu.AddItem(0, L"", host::kMenuSeparator);
    (void)menu.AddItem(menu_ids::kSelectAll, L"すべて選択(&A)",
                       grey(length == 0 || (sel.start == 0 && sel.end == length)));
    return menu;
}

void CMenuEdit::OnCommand(int id)
{
    switch (id) {
        case menu_ids::kUndo:
        case menu_ids::kCut:
        case menu_ids::kCopy:
        case menu_ids::kPaste:
        case menu_ids::kClear:
            (void)host::Send(Handle(), static_cast<host::MessageId>(id));
            return;
        case menu_ids::kSelectAll:
            SetSel(0, -1);
            return;
        case menu_ids::kSizeDetail:
            if (m_owner == nullptr)
                return;
            SetSel(0, -1);
            (void)host::Post(m_owner->Handle(), wirebundle::kSizeDetailAskedMessage,
                             static_cast<host::WParam>(m_row), 0);
            m_highlight = true;  // until the owner hears from the size dialog
            Handle().Invalidate();
            return;
        default:
            return;
    }
}

host::LResult CMenuEdit::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kContextMenu) {
        (void)Handle().TakeFocus();
        const int chosen = host::TrackPopup(
            ContextMenu(), host::PointFromLParam(m.lParam), Handle(),
            host::kTrackLeftAlign | host::kTrackRightButton | host::kTrackReturnCommand);
        if (chosen != 0)
            OnCommand(chosen);
        return 0;
    }
    return host::EditBox::OnMessage(m);
}

bool CMenuEdit::OnReflected(host::Message& m, host::LResult& result)
{
    if ((m.id == host::msg::kControlColorEdit || m.id == host::msg::kControlColorStatic) &&
        m.wParam != 0 && m.lParam != 0) {
        const ColorSet& colors = CurrentColors();
        auto* canvas = host::PointerFromParam<host::Canvas>(m.wParam);
        (void)canvas->SetTextRgb(colors.text);
        (void)canvas->SetBackRgb(colors.background);
        host::PointerFromParam<host::ControlColorRecord>(m.lParam)->brush = colors.brush;
        result = 1;
        return true;
    }
    return host::EditBox::OnReflected(m, result);
}
