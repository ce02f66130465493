#include "AddIn/KXToolAddIn/statusbar/me_status_bar.h"

#include "AddIn/KXToolAddIn/selection/quick_select.h"
#include "AddIn/shared/main_plugin_binder.h"
#include "AddIn/shared/main_plugin_exports.h"
#include "hostutil/commands.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/ui/bar_menu_ctrl.h"

#include "host/base/modules.h"
#include "host/base/profile.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/button.h"
#include "host/ui/controls.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/windows.h"

namespace {

using kxtool::BarControl;
using kxtool::BarControlKind;
namespace bar_id = kxtool::bar_id;

// The menu button's state lives in KxConfig.ini; a missing key is written "ON".
bool MenuShown()
{
    std::wstring value;
    if (KxComn_readConfig(value, nullptr, L"環境設定", L"MENU") != 0) {
        if (!kxcomn::ConfigFilePath().empty())  // without a system folder there is no file
            (void)KxComn_writeConfig(L"環境設定", L"MENU", L"ON", nullptr);
        return true;
    }
    return value != L"OFF";
}

bool PickFirstHoldsProgramBlocks()
{
    const host::Document* document = host::DocumentManager::Get().Current();
    if (document == nullptr)
        return false;
    for (const host::ObjectId id : document->PickFirst())
        if (auto reference = host::OpenForRead<host::BlockReference>(id);
            reference && !reference->XData(L"KX_LINK").empty() &&
            !reference->XData(L"KX_ATTR").empty())
            return true;
    return false;
}

void ActivateDrawing()
{
    const host::Document* document = host::DocumentManager::Get().Current();
    if (document != nullptr && !document->ViewHandle().IsNull())
        (void)host::Post(document->ViewHandle(), host::msg::kActivate, 1, 0);
}

void SendCancelling(const wchar_t* command)
{
    (void)ApiComn_sendCommand(command, true, false, true);
}

std::unique_ptr<CMacButton> MakeControl(BarControlKind kind)
{
    if (kind == BarControlKind::Button)
        return std::make_unique<CMacButton>(CMacButton::kPush);
    auto box = std::make_unique<CMacCheckBox>();
    box->SetCheckStyle(CMacButton::kCross);
    return box;
}

}  // namespace

CMeStatusBar::~CMeStatusBar() = default;

bool CMeStatusBar::CreateOn(host::FrameWindow& frame, const std::wstring& settingsFile)
{
    if (Handle().Exists())
        return true;
    m_settingsFile = settingsFile;
    const host::RectPx client = frame.Handle().ClientRect();
    if (!CreateBar(frame, L"", 0, {0, 0, client.right, kHeightPx}, kBarId))
        return false;
    if (!CreateControls()) {
        (void)Handle().Destroy();
        m_clickBox = m_tipsBox = nullptr;
        m_controls.clear();
        return false;
    }
    SetDockSides(host::dock_side::kBottom);
    (void)host::Post(Handle(), kShowMessage, 0);  // starts hidden
    return true;
}

bool CMeStatusBar::CreateControls()
{
    if (const host::FontSpec* gui = host::FontObjectSpec(host::DefaultGuiFont())) {
        host::FontSpec spec = *gui;
        spec.height += 2;
        m_font.Create(spec);
    }
    const int year = kxtool::HostReleaseYear(m_settingsFile);
    const bool blockInErase =
        !m_settingsFile.empty() &&
        host::ReadProfileString(m_settingsFile, L"ｵﾌﾟｼｮﾝ", L"BLOCK_IN_ERASE", L"") == L"ON";
    for (const BarControl& row : kxtool::BarLayout(year, blockInErase)) {
        auto control = MakeControl(row.kind);
        const unsigned pushLike =
            row.kind == BarControlKind::ToggleButton ? host::style::kButtonPushLike : 0u;
        if (!control->Create({.className = std::wstring(host::kButtonClass),
                              .text = row.caption,
                              .style = host::style::kChild | host::style::kVisible |
                                       host::style::kButtonOwnerDraw | pushLike,
                              .rect = row.rect,
                              .parent = Handle(),
                              .id = row.id}))
            return false;
        host::SetWindowFont(control->Handle(), m_font.Handle());
        if (row.id == bar_id::kMenu)
            control->SetCheck(MenuShown() ? host::kChecked : host::kUnchecked);
        if (row.id == bar_id::kClickMode)
            m_clickBox = control.get();
        if (row.id == bar_id::kDynamicTips)
            m_tipsBox = control.get();
        m_controls.push_back(std::move(control));
    }
    return true;
}

CMacButton* CMeStatusBar::Control(int id) const
{
    for (const auto& control : m_controls)
        if (control->Handle().Id() == id)
            return control.get();
    return nullptr;
}

int CMeStatusBar::ClickMode() const
{
    return m_clickBox != nullptr ? m_clickBox->GetCheck() : -1;
}

void CMeStatusBar::SetClickMode(int state)
{
    if (m_clickBox != nullptr)
        m_clickBox->SetCheck(state);
}

bool CMeStatusBar::DynamicTips() const
{
    return m_tipsBox != nullptr && m_tipsBox->GetCheck() == host::kChecked;
}

void CMeStatusBar::SetDynamicTips(bool on)
{
    if (m_tipsBox != nullptr)
        m_tipsBox->SetCheck(on ? host::kChecked : host::kUnchecked);
}

void CMeStatusBar::OnControlCommand(int id)
{
    switch (id) {
        case bar_id::kAttrEdit:
            ActivateDrawing();
            (void)ApiComn_sendCommand(
                PickFirstHoldsProgramBlocks() ? L"KX_ATTR_EDIT" : L"TOOL_ATTR_EDIT", false, false,
                true);
            break;
        case bar_id::kPlaceAttr:
            SendCancelling(L"TOOL_PLACE_ATT");
            break;
        case bar_id::kQuickSelect:
            (void)kxtool::StartQuickSelect();
            break;
        case bar_id::kGuideLine:
            SendCancelling(host::FindLoadedModule(L"GuideLineO.arx") ? L"KX_PLOT_GUIDELINEO"
                                                                     : L"KX_PLOT_GUIDELINE");
            break;
        case bar_id::kLumpMove:
            SendCancelling(L"KX_LUMP_MOVE");
            break;
        case bar_id::kRotate:
            SendCancelling(L"TOOL_KK_ROTATE");
            break;
        case bar_id::kBlockErase:
            SendCancelling(L"KX_BLOCKIN_ERASE");
            break;
        case bar_id::kMenu: {
            const CMacButton* menu = Control(bar_id::kMenu);
            SendCancelling(menu != nullptr && menu->GetCheck() == host::kChecked
                               ? L"KX_MANAGER_ON"
                               : L"KX_MANAGER_OFF");
            break;
        }
        case bar_id::kClickMode:
            if (CMacButton* box = Control(bar_id::kClickMode))
                (void)box->Handle().SetText(box->GetCheck() == host::kChecked
                                                ? kxtool::kSingleClickCaption
                                                : kxtool::kDoubleClickCaption);
            break;
        default:
            break;
    }
}

void CMeStatusBar::OnRightClick(host::PointPx client) const
{
    if (m_settingsFile.empty())
        return;
    const std::wstring menu = host::ReadProfileString(m_settingsFile, L"ｵﾌﾟｼｮﾝ", L"ﾒﾆｭｰ", L"");
    if (menu != L"CLOSE" && menu != L"OPEN")
        return;
    const auto getMenuCtrl =
        kxaddin::MainExportAs<kxaddin::exports::GetMenuCtrlFn>(L"KXAddinGetMenuCtrl");
    if (getMenuCtrl == nullptr)
        return;
    if (CBarMenuCtrl* control = getMenuCtrl())
        control->OnOtherContextMenu(Handle(), Handle().ToScreen(client));
}

host::LResult CMeStatusBar::OnMessage(host::Message& m)
{
    switch (m.id) {
        case kShowMessage:
            if (m.wParam != 0 && !IsDocked())
                if (host::FrameWindow* frame = DockFrame()) {
                    frame->AllowDocking(frame->DockingSides() | host::dock_side::kBottom);
                    (void)frame->DockBar(*this, host::DockSide::Bottom);
                }
            ShowBar(m.wParam != 0);
            return 0;
        case host::msg::kCommand: {
            const int id = static_cast<int>(host::LowWord(m.wParam));
            const host::WindowHandle from =
                host::WindowHandle::FromValue(static_cast<std::uintptr_t>(m.lParam));
            if (!from.IsNull() && from.Parent() == Handle()) {
                OnControlCommand(id);
                return 0;
            }
            // From a menu or an accelerator: the two switches toggle.
            if (id == bar_id::kClickMode || id == bar_id::kDynamicTips)
                if (CMacButton* box = Control(id))
                    box->SetCheck(box->GetCheck() == host::kChecked ? host::kUnchecked
                                                                    : host::kChecked);
            return 0;
        }
        case host::msg::kRightButtonUp:
            OnRightClick(host::PointFromLParam(m.lParam));
            return 0;
        default:
            return ControlBar::OnMessage(m);
    }
}

namespace kxtool {

namespace {

// Main thread only: the one bar while the add-in is loaded.
std::unique_ptr<CMeStatusBar>& Bar()
{
    static std::unique_ptr<CMeStatusBar> bar;
    return bar;
}

}  // namespace

CMeStatusBar* StatusBar()
{
    return Bar().get();
}

bool StartStatusBar(const std::wstring& settingsFile)
{
    if (Bar())
        return true;
    auto bar = std::make_unique<CMeStatusBar>();
    if (!bar->CreateOn(host::MainFrame(), settingsFile))
        return false;
    Bar() = std::move(bar);
    return true;
}

void StopStatusBar()
{
    Bar().reset();
}

void ResetStatusBarSwitches()
{
    if (CMeStatusBar* bar = StatusBar()) {
        bar->SetClickMode(host::kUnchecked);
        bar->SetDynamicTips(false);
    }
}

}  // namespace kxtool
