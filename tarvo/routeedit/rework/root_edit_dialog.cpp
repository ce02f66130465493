// Dialog 10000: its template, the result of each menu button, the buttons the settings hide or
// disable and the SP pipe button added at run time.
#include "tarvo/routeedit/rework/root_edit_dialog.h"

#include "hostutil/commands_core.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/settings_access.h"

#include "host/ui/controls.h"
#include "host/ui/dialog_template.h"
#include "host/ui/font_object.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/windows.h"

#include <array>

namespace {

namespace menu_ids = tarvo::routeedit::root_edit;

// One row feeds three places: RootEditTemplate turns it into a control, RootEditResultOf looks its
// result up by id, and OnInit shows and enables it again. The rectangle is in dialog units, so it
// must be converted before it is used to place a live window.
struct MenuButton {
    int id;
    int result;
    const wchar_t* caption;
    host::RectPx rectDlu;
};

// Two columns of the 編集 group, one of the 勾配 group; rows 16 units apart.
constexpr int kMenuLeftColumn = 10, kMenuRightColumn = 72, kMenuSlopeColumn = 146, kMenuButtonWidth = 58;
// A cell is 14 units high with a gap of 2 below it: row 0 runs from 14 to 28 and row 6 from 110 to
// 124, which is also where the group frames end.
constexpr host::RectPx MenuCell(int column, int row, int width = kMenuButtonWidth)
{
    return {column, 14 + row * 16, column + width, 28 + row * 16};
}

// The result is stored with each button and does not follow from its position or id: フランジ移動 stands
// sixth but answers 17. Rows can therefore be moved freely, while changing a result changes the
// command the caller sends. Keep the array size equal to the number of rows, because a spare row
// would be zero-filled and give id 0 the valid result 0.
constexpr std::array<MenuButton, 18> kMenuButtons = {{
    {menu_ids::kRouteMove, 0, L"経路移動", MenuCell(kMenuLeftColumn, 0)},
    {menu_ids::kIndividualEdit, 1, L"個別編集", MenuCell(kMenuLeftColumn, 1)},
    {menu_ids::kHeightChange, 2, L"高さ変更", MenuCell(kMenuLeftColumn, 2)},
    {menu_ids::kSizeChange, 3, L"ｻｲｽﾞ変更", MenuCell(kMenuLeftColumn, 3)},
    {menu_ids::kShift45, 4, L"45°振り", MenuCell(kMenuLeftColumn, 4)},
    {menu_ids::kFlangeMove, 17, L"フランジ移動", MenuCell(kMenuLeftColumn, 5)},
    {menu_ids::kEquipmentMove, 10, L"機器移動", MenuCell(kMenuRightColumn, 0)},
    {menu_ids::kConnectPointMove, 11, L"接続点移動", MenuCell(kMenuRightColumn, 1)},
    {menu_ids::kEquipmentEquality, 12, L"均等接続", MenuCell(kMenuRightColumn, 2)},
    {menu_ids::kRouteEquality, 13, L"経路均等", MenuCell(kMenuRightColumn, 3)},
    {menu_ids::kWireGroupMove, 14, L"配線一括移動", MenuCell(kMenuRightColumn, 4)},
    {menu_ids::kLineScale, 15, L"線種ﾋﾟｯﾁ変更",
     MenuCell(kMenuLeftColumn, 6, kMenuRightColumn + kMenuButtonWidth - kMenuLeftColumn)},
    {menu_ids::kRadiusEdit, 16, L"R個別編集", MenuCell(kMenuRightColumn, 6)},
    {menu_ids::kSlopeIndividual, 5, L"勾配個別", MenuCell(kMenuSlopeColumn, 0)},
    {menu_ids::kSlopeLump, 6, L"勾配一括", MenuCell(kMenuSlopeColumn, 1)},
    {menu_ids::kSlopeHeight, 7, L"勾配参照", MenuCell(kMenuSlopeColumn, 2)},
    {menu_ids::kSlopeTextClear, 8, L"文字ｸﾘｱ", MenuCell(kMenuSlopeColumn, 3)},
    {menu_ids::kBoxSlope, 9, L"桝勾配設定", MenuCell(kMenuSlopeColumn, 4)},
}};

constexpr wchar_t kSpPipeCaption[] = L"ＳＰ配管接続";
constexpr wchar_t kSpPipeCommand[] = L"KX_SPPIPE_CONNECT";

void ShowMenuItem(const host::WindowHandle& item, bool shown)
{
    (void)item.Show(shown ? host::ShowCommand::Normal : host::ShowCommand::Hide);
}

}  // namespace

namespace tarvo::routeedit {

// The SP pipe button is absent here because it depends on a setting read when the dialog opens.
host::DialogTemplate RootEditTemplate()
{
    using namespace host::style;
    host::DialogTemplate t;
    t.id = root_edit::kTemplateId;
    t.caption = L"経路編集";
    t.style = kPopup | kCaption | kSysMenu;
    t.rectDlu = {0, 0, 212, 128};
    for (const MenuButton& button : kMenuButtons)
        t.items.push_back({button.id, L"Button", button.caption, button.rectDlu,
                           kButtonPush | kTabStop});
    // The frames last: later controls lie below the earlier ones.
    t.items.push_back({root_edit::kEditFrame, L"Button", L"編集", {4, 2, 136, 124},
                       kButtonGroupBox});
    t.items.push_back({root_edit::kSlopeFrame, L"Button", L"勾配", {140, 2, 208, 124},
                       kButtonGroupBox});
    return t;
}

// Tells menu buttons from every other control: 10020 gives 17, 235 gives 100, and the frame 10015
// gives -1. Zero is a real result (経路移動), so callers must test for a negative number, not for
// zero.
int RootEditResultOf(int buttonId)
{
    for (const MenuButton& button : kMenuButtons)
        if (button.id == buttonId)
            return button.result;
    return buttonId == root_edit::kSpPipeButton ? root_edit::kSpPipeResult : -1;
}

}  // namespace tarvo::routeedit

CRootEditDlg::CRootEditDlg(host::Window* parent)
    : host::Dialog(tarvo::routeedit::RootEditTemplate(), parent)
{
}

CRootEditDlg::~CRootEditDlg() = default;

int CRootEditDlg::DoModal()
{
    // Cleared before each run, so a choice made in an earlier run of the same object cannot pass
    // for one in this run.
    m_chosen = false;
    const int result = RunModal();
    // Ended by anything but a button (the window closed, no input left): nothing was chosen,
    // whatever number the host's cancel code would stand for.
    if (!m_chosen)
        cancelled = 1;
    return result;
}

bool CRootEditDlg::OnInit()
{
    // Everything starts shown and enabled, and the settings below then take buttons away. The loop
    // has to come first, since it would otherwise bring back 配線一括移動 and the other buttons hidden
    // or disabled below.
    for (const MenuButton& button : kMenuButtons) {
        ShowMenuItem(Item(button.id), true);
        (void)Item(button.id).Enable(true);
    }
    // The system mode keeps route heights as the system drew them.
    const bool systemMode = tarvo::Settings().keitouMode;
    (void)Item(menu_ids::kHeightChange).Enable(!systemMode);
    (void)Item(menu_ids::kShift45).Enable(!systemMode);
    // Hidden but still created, because MakeSpPipeButton takes its position from this control.
    ShowMenuItem(Item(menu_ids::kWireGroupMove), false);
    const bool radiusEdit = tarvo::ReadOption(L"RSIZE_MODIFY") == L"ON";
    ShowMenuItem(Item(menu_ids::kRadiusEdit), radiusEdit);
    // The template gives 線種ﾋﾟｯﾁ変更 both columns, 10 to 130. With R個別編集 visible at 72 to 130 it is
    // cut back to 10 to 68, so the two do not overlap.
    if (radiusEdit) {
        // R個別編集 shares the row: 線種ﾋﾟｯﾁ変更 keeps the left half of it.
        const host::RectPx half = host::DialogUnitsToPixels(MenuCell(kMenuLeftColumn, 6),
                                                            host::DialogBaseUnits(Template()));
        (void)Item(menu_ids::kLineScale).Place(half);
    }
    cancelled = 0;
    if (tarvo::BeginsWith(tarvo::ReadOption(L"SPPIPE_CONNECT"), L"ON"))
        MakeSpPipeButton();
    return true;
}

void CRootEditDlg::MakeSpPipeButton()
{
    host::WindowSpec spec;
    spec.className = std::wstring(host::kButtonClass);
    spec.text = kSpPipeCaption;
    spec.style = host::style::kChild | host::style::kVisible | host::style::kTabStop |
                 host::style::kButtonPush;
    // This is the cell of row 4 in the right column, 72 to 130 across and 78 to 92 down in dialog
    // units.
    spec.rect = Item(menu_ids::kWireGroupMove).PlacedRect();
    spec.parent = Handle();
    // With this id and the dialog as parent, a click arrives in OnMessage like that of a template
    // button and needs no handler of its own.
    spec.id = menu_ids::kSpPipeButton;
    // If the button cannot be created, the menu simply opens without it.
    if (!m_spPipeButton.Create(spec))
        return;
    // A control made at run time is not given the dialog's font, so it has to be set here.
    host::SetWindowFont(m_spPipeButton.Handle(), host::DefaultGuiFont());
    // Above the group frame it was made below.
    (void)m_spPipeButton.Handle().PlaceEx(host::PlaceAtTop(), spec.rect,
                                          host::place::kNoMove | host::place::kNoSize);
}

void CRootEditDlg::OnAccept() {}

void CRootEditDlg::OnDismiss()
{
    cancelled = 1;
    host::Dialog::OnDismiss();
}

// Handles clicks on menu buttons only; other messages, and clicks on ids without a result, go on
// to the host dialog.
host::LResult CRootEditDlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kCommand &&
        host::HighWord(m.wParam) == static_cast<unsigned>(host::notify::kButtonClicked)) {
        const auto id = static_cast<int>(host::LowWord(m.wParam));
        const int result = tarvo::routeedit::RootEditResultOf(id);
        if (result >= 0) {
            // Marks the end as a real choice; without it DoModal would report the run as
            // cancelled.
            m_chosen = true;
            End(result);
            // The command goes out after End has been called. The caller still receives 100 and
            // must not send the command a second time.
            if (id == menu_ids::kSpPipeButton)
                (void)hostutil::SendCommandLine(kSpPipeCommand, false, true, false);
            return 0;
        }
    }
    return host::Dialog::OnMessage(m);
}
