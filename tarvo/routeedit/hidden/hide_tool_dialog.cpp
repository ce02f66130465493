// Dialog 1777: its template, the tool's creation and height, its mark-type buttons and the code
// buttons that run KX_HIDE_RTRB's body under a write lock of the drawing.
#include "tarvo/routeedit/hidden/hide_tool_dialog.h"

#include "tarvo/common/hide/hide_settings.h"
#include "tarvo/common/routines/document_focus.h"
#include "tarvo/routeedit/hidden/hide_detail_new_dialog.h"
#include "tarvo/routeedit/hidden/hide_mark_pictures.h"
#include "tarvo/routeedit/hidden/hide_marks.h"
#include "tarvo/routeedit/hidden/hide_settings_store.h"
#include "tarvo/routeedit/hidden/hide_tool_command.h"

#include "hostutil/commands_core.h"

#include "host/base/numbers.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/button.h"
#include "host/ui/dialog_template.h"
#include "host/ui/frame_window.h"
#include "host/ui/icon.h"
#include "host/ui/image.h"
#include "host/ui/label.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/view.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace {

namespace hide_modeless_ids = tarvo::hide_tool;

// Clicks on a modeless tool, held in one slot for the whole program, become hidden-line codes
// here. OnMessage maps a button to its code, and PressCode leaves that code in pendingCode for
// HideToolCommand, which takes no argument. Mark type, area and pick choices also live in the
// [HIDE] settings, so the buttons, the detail dialog and later sessions share them.
// CreateHideToolWindow fills the slot, HideToolWindow looks it up, and closing merely hides the
// window, so object and choices stay until DestroyHideToolWindow.
constexpr wchar_t kLowerPartHidden[] = L"↓";
constexpr wchar_t kLowerPartShown[] = L"↑";

// Returned by reference so that creation, lookup and destruction all work on the same pointer; it
// is empty until the first creation.
std::unique_ptr<CHideNewDlg>& HideToolSlot()
{
    static std::unique_ptr<CHideNewDlg> tool;  // main thread only
    return tool;
}

// The mark type [HIDE] MARK holds when it is one of 0 to 4.
int StoredToolMarkType()
{
    const std::optional<std::wstring> text = tarvo::ReadHideChoice(tarvo::kHideMarkChoice);
    if (!text)
        return 0;
    // Text "4" stays 4 although no radio exists for it, while "7" or "-1" becomes 0, the same as a
    // missing entry.
    const auto type = static_cast<int>(host::WtoI(*text));
    return type >= 0 && type <= 4 ? type : 0;
}

// 領域 draws the two-corner rectangle when [HIDE] AREA is "0", else the three-point one.
int AreaButtonCode()
{
    // Read at each press, so a change made in the detail dialog counts at once. A missing entry
    // gives the three-point code.
    const std::optional<std::wstring> area = tarvo::ReadHideChoice(tarvo::kHideAreaChoice);
    return area && *area == L"0" ? hide_modeless_ids::kRectangle : hide_modeless_ids::kAngledRectangle;
}

}  // namespace

namespace tarvo::hide_tool {

// The rectangles are left, top, right, bottom in dialog units. Everything below the separator
// forms the lower part, which SetExpanded cuts off by shortening the window, not by hiding
// controls.
host::DialogTemplate HideToolTemplate()
{
    using namespace host::style;
    host::DialogTemplate t;
    t.id = kTemplateId;
    t.caption = L"自動隠線";
    t.style = kPopup | kCaption | kSysMenu;
    t.rectDlu = {0, 0, 200, 68};
    const unsigned push = kTabStop;
    const unsigned picture = kButtonAutoRadio | kButtonPushLike | kButtonBitmap | kTabStop;
    constexpr int kStatic = -1;
    // The order matters: kGroup on なし opens the radio group and kGroup on 削除 ends it, so the four
    // mark types between them exclude one another.
    t.items = {
        {kTwoPointsButton, L"Button", L"二点", {4, 4, 30, 18}, push | kGroup},
        {kAreaButton, L"Button", L"領域", {32, 4, 58, 18}, push},
        {kUpDownButton, L"Button", L"上下", {60, 4, 86, 18}, push},
        {kHideNowButton, L"Button", L"現在", {88, 4, 114, 18}, push},
        {kSwapButton, L"Button", L"交替", {116, 4, 142, 18}, push},
        {kRevivalButton, L"Button", L"回復", {144, 4, 170, 18}, push},
        {kLowerPartToggle, L"Button", kLowerPartHidden, {176, 4, 196, 18}, push},
        {kSeparator, L"Static", L"", {4, 22, 196, 24}, kLabelSunken},
        {kDetailButton, L"Button", L"詳細設定", {4, 27, 60, 38}, push | kGroup},
        {kMarkRadios[0], L"Button", L"なし", {8, 50, 34, 61}, kButtonAutoRadio | kTabStop | kGroup},
        {kMarkRadios[1], L"Button", L"", {36, 49, 62, 61}, picture},
        {kMarkRadios[2], L"Button", L"", {64, 49, 90, 61}, picture},
        {kMarkRadios[3], L"Button", L"", {92, 49, 118, 61}, picture},
        {kDeleteMarksButton, L"Button", L"削除", {124, 49, 158, 61}, push | kGroup},
        {kWriteMarksButton, L"Button", L"記入", {160, 49, 194, 61}, push},
        {kStatic, L"Button", L"破断記号", {4, 40, 196, 64}, kButtonGroupBox | kGroup},
    };
    return t;
}

}  // namespace tarvo::hide_tool

CHideNewDlg::CHideNewDlg(host::Window* parent)
    : host::Dialog(tarvo::hide_tool::HideToolTemplate(), parent)
{
}

// The icons belong to this object, not to the buttons showing them, so they are released here and
// not when the window goes.
CHideNewDlg::~CHideNewDlg()
{
    for (host::IconHandle icon : m_pictures)
        (void)host::DestroyIcon(icon);
}

bool CHideNewDlg::OnInit()
{
    markType = StoredToolMarkType();
    selectTargets = 0;
    pendingCode = 0;
    expanded = false;
    // The tool asks for no picking and draws two-corner areas until its detail dialog says else.
    (void)tarvo::WriteHideChoice(tarvo::kHideSelectChoice, L"0");
    (void)tarvo::WriteHideChoice(tarvo::kHideAreaChoice, L"0");
    // Picture i belongs to mark type i + 1, because type 0 shows the text なし instead. A handle
    // that already has an image is reused, so a second initialisation would not leak icons.
    for (std::size_t i = 0; i < m_pictures.size(); ++i) {
        if (host::IconImage(m_pictures[i]) == nullptr)
            m_pictures[i] =
                host::CreateIconFromImage(tarvo::HideMarkPicture(static_cast<int>(i) + 1));
        (void)host::Send(Item(hide_modeless_ids::kMarkRadios[i + 1]), host::msg::kButtonSetImage, 0,
                         static_cast<host::LParam>(m_pictures[i]));
    }
    // Type 4 has no button of its own: なし shows for it, the type itself is kept.
    const int shown = markType >= 1 && markType <= 3 ? markType : 0;
    // Each of the four is set explicitly, since a check message sent to one radio button does not
    // clear its neighbours.
    for (int type = 0; type < 4; ++type)
        (void)host::Send(Item(hide_modeless_ids::kMarkRadios[type]), host::msg::kButtonSetCheck,
                         type == shown ? host::kChecked : host::kUnchecked, 0);
    // Moves the tool to the top left corner of the active view at its present size; without a view
    // it stays where it was created. SetExpanded afterwards keeps that corner.
    if (host::View* view = host::MainFrame().ActiveView()) {
        const host::RectPx viewRect = view->Handle().ScreenRect();
        const host::RectPx own = Handle().ScreenRect();
        (void)Handle().Place({viewRect.left, viewRect.top, viewRect.left + (own.right - own.left),
                              viewRect.top + (own.bottom - own.top)});
    }
    SetExpanded(false);
    return true;
}

// Sets the window height from the separator's real pixel position, so it follows the font scaling
// of dialog units. With a frame of 30 pixels and the separator ending at 40, the window is 75 high
// collapsed and 160 expanded.
void CHideNewDlg::SetExpanded(bool expand)
{
    expanded = expand;
    (void)Item(hide_modeless_ids::kLowerPartToggle)
        .SetText(expand ? kLowerPartShown : kLowerPartHidden);
    const host::RectPx separator = Item(hide_modeless_ids::kSeparator).PlacedRect();
    const host::RectPx window = Handle().ScreenRect();
    const host::RectPx client = Handle().ClientRect();
    // Caption and borders together: the separator is measured from the client area, but Place
    // takes the outer window.
    const int frame = (window.bottom - window.top) - (client.bottom - client.top);
    const int below =
        expand ? hide_modeless_ids::kExpandedBelowSeparator
               : hide_modeless_ids::kCollapsedBelowSeparator;
    (void)Handle().Place({window.left, window.top, window.right,
                          window.top + frame + separator.bottom + below});
}

void CHideNewDlg::OnDismiss()
{
    (void)Handle().Show(host::ShowCommand::Hide);
}

// Keeps three holders in step: the member, the stored setting for the next creation, and the
// current type that the mark drawing reads through GetHideMarkType. The radios pass 0 to 3, so
// pressing one replaces a kept type 4.
void CHideNewDlg::ChooseMarkType(int type)
{
    markType = type;
    (void)tarvo::WriteHideChoice(tarvo::kHideMarkChoice, std::to_wstring(type));
    tarvo::SetHideMarkType(type);
}

void CHideNewDlg::RunDetailDialog()
{
    (void)hostutil::SendCommandLine(L"CANCELCMD", true, false, false);
    (void)RunHideMngNewDlg();
    // Copies the pick choice back after the dialog; a missing entry leaves the old value. The area
    // choice needs no copy because AreaButtonCode reads the setting itself.
    if (const std::optional<std::wstring> select = tarvo::ReadHideChoice(tarvo::kHideSelectChoice))
        selectTargets = *select == L"1" ? 1 : 0;
}

void CHideNewDlg::PressCode(int code)
{
    // Must be set before HideToolCommand runs, as this member is how the code reaches it.
    pendingCode = code;
    host::Document* doc = host::DocumentManager::Get().Current();
    if (doc == nullptr) {
        // Clears the code so that a later KX_HIDE_RTRB does not carry out a press made without a
        // drawing.
        pendingCode = 0;
        return;
    }
    // A button press arrives as a window message and not inside a command, so the write lock is
    // taken by hand. The result is kept so that only a lock really obtained is released.
    const bool locked = host::DocumentManager::Get().Lock(*doc, host::LockMode::Write) ==
                        host::Status::Ok;
    HideToolCommand();
    tarvo::PostActivateToDocument();
    if (locked)
        (void)host::DocumentManager::Get().Unlock(*doc);
}

host::LResult CHideNewDlg::OnMessage(host::Message& m)
{
    if (m.id == hide_modeless_ids::kToolQueryMessage)
        return 1;
    // The high word of wParam holds the notification and the low word the control, so other
    // notifications of the same buttons pass to the base class.
    if (m.id == host::msg::kCommand &&
        host::HighWord(m.wParam) == static_cast<unsigned>(host::notify::kButtonClicked)) {
        const auto id = static_cast<int>(host::LowWord(m.wParam));
        // 領域 is left out because its code depends on a setting and cannot stand in a constant
        // table.
        constexpr std::pair<int, int> kCodeButtons[] = {
            {hide_modeless_ids::kTwoPointsButton, hide_modeless_ids::kTwoPoints},
            {hide_modeless_ids::kUpDownButton, hide_modeless_ids::kUpDown},
            {hide_modeless_ids::kHideNowButton, hide_modeless_ids::kHideNow},
            {hide_modeless_ids::kSwapButton, hide_modeless_ids::kSwap},
            {hide_modeless_ids::kRevivalButton, hide_modeless_ids::kAreaRevival},
            {hide_modeless_ids::kDeleteMarksButton, hide_modeless_ids::kDeleteMarks},
            {hide_modeless_ids::kWriteMarksButton, hide_modeless_ids::kWriteMarks},
        };
        for (const auto& [button, code] : kCodeButtons)
            if (id == button) {
                PressCode(code);
                return 0;
            }
        if (id == hide_modeless_ids::kAreaButton) {
            PressCode(AreaButtonCode());
            return 0;
        }
        // The position in kMarkRadios is the mark type itself, so reordering that array would
        // change the stored values.
        for (int type = 0; type < 4; ++type)
            if (id == hide_modeless_ids::kMarkRadios[type]) {
                ChooseMarkType(type);
                return 0;
            }
        if (id == hide_modeless_ids::kLowerPartToggle) {
            SetExpanded(!expanded);
            return 0;
        }
        if (id == hide_modeless_ids::kDetailButton) {
            RunDetailDialog();
            return 0;
        }
    }
    return host::Dialog::OnMessage(m);
}

namespace tarvo {

CHideNewDlg* HideToolWindow()
{
    CHideNewDlg* tool = HideToolSlot().get();
    // The object can outlast its window, for instance when the owning frame is destroyed, so the
    // window is checked as well as the pointer.
    return tool != nullptr && tool->Handle().Exists() ? tool : nullptr;
}

CHideNewDlg* CreateHideToolWindow()
{
    std::unique_ptr<CHideNewDlg>& slot = HideToolSlot();
    // Assigning deletes any earlier tool object, so callers look for a living one with
    // HideToolWindow first.
    slot = std::make_unique<CHideNewDlg>(&host::MainFrame());
    if (!slot->CreateModeless(&host::MainFrame())) {
        slot.reset();
        return nullptr;
    }
    (void)slot->Handle().Show(host::ShowCommand::Normal);
    return slot.get();
}

void DestroyHideToolWindow()
{
    std::unique_ptr<CHideNewDlg>& slot = HideToolSlot();
    // The window goes first, while the object that handles its messages still exists. With an
    // empty slot nothing happens, so a second call is harmless.
    if (slot && slot->Handle().Exists())
        (void)slot->Handle().Destroy();
    slot.reset();
}

}  // namespace tarvo
