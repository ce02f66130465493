// The frame settings dialog's handlers and its one instance.
#include "AddIn/KXWater/ui/frame_dialog.h"

#include "AddIn/KXWater/app/water_state.h"
#include "hostutil/commands.h"
#include "kxcomn/data/water_viewport_record.h"

#include "host/editor/sysvars.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <memory>

namespace kxwater {

namespace {

namespace ids = frame_ids;

std::unique_ptr<CSettingDlg>& Instance()
{
    static std::unique_ptr<CSettingDlg> dialog;
    return dialog;
}

bool DialogSeesModelTab()
{
    return host::GetVarInt(L"TILEMODE") != 0;
}

void QueueStep(const wchar_t* command)
{
    (void)ApiComn_sendCommand(command, true, false, false);
}

}  // namespace

CSettingDlg::CSettingDlg(host::Window* parent) : host::Dialog(FrameDialogTemplate(), parent) {}

bool CSettingDlg::Checked(int id) const
{
    return host::Send(Item(id), host::msg::kButtonGetCheck, 0, 0) == host::kChecked;
}

void CSettingDlg::Check(int id, bool checked)
{
    (void)host::Send(Item(id), host::msg::kButtonSetCheck,
                     checked ? host::kChecked : host::kUnchecked, 0);
}

void CSettingDlg::EnableItem(int id, bool enable)
{
    (void)Item(id).Enable(enable);
}

bool CSettingDlg::OnInit()
{
    host::Dialog::OnInit();
    WaterState& state = State();
    if (auto* scale = dynamic_cast<host::ComboBox*>(host::Window::FromHandle(Item(ids::kScale))))
        for (const wchar_t* item : {L"1", L"200", L"500"})
            (void)scale->AddString(item);
    (void)Item(ids::kScale).SetText(state.scaleText);
    (void)Item(ids::kRotation).SetText(state.rotationText);
    Check(ids::kApplyScale, state.applyScale != 0);
    Check(ids::kTwoPointAngle, state.twoPointAngle != 0);
    Check(ids::kOriginAlignment, state.originAlignment != 0);
    Check(ids::kHorizontal + static_cast<int>(state.direction), true);
    Water_RefreshFrameSettings(*this);
    return true;
}

void CSettingDlg::OnAccept()
{
    WaterState& state = State();
    // A change between the model tab and a layout since Kx_Water: the click is ignored.
    if (DialogSeesModelTab() != state.openedInModel)
        return;
    (void)Handle().Show(host::ShowCommand::Hide);
    state.scaleText = Item(ids::kScale).Text();
    state.rotationText = Item(ids::kRotation).Text();
    state.applyScale = Checked(ids::kApplyScale) ? 1 : 0;
    state.twoPointAngle = Checked(ids::kTwoPointAngle) ? 1 : 0;
    state.originAlignment = Checked(ids::kOriginAlignment) ? 1 : 0;
    for (int i = 0; i < 3; ++i)
        if (Checked(ids::kHorizontal + i))
            state.direction = static_cast<Direction>(i);
    QueueStep(state.openedInModel ? L"Kx_Water_Setting" : L"Kx_Water_Layout");
}

void CSettingDlg::OnDismiss()
{
    (void)Handle().Show(host::ShowCommand::Hide);
}

host::LResult CSettingDlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kKeepFocus)
        return 1;
    if (m.id == host::msg::kCommand &&
        static_cast<int>(host::HighWord(m.wParam)) == host::notify::kButtonClicked) {
        const int id = static_cast<int>(host::LowWord(m.wParam));
        if (id == ids::kPickAngle || id == ids::kPickPoint) {
            QueueStep(id == ids::kPickAngle ? L"Kx_Water_Angle" : L"Kx_Water_Point");
            return 0;
        }
    }
    return host::Dialog::OnMessage(m);
}

CSettingDlg* FrameDialog()
{
    return Instance().get();
}

void ShowFrameDialog()
{
    std::unique_ptr<CSettingDlg>& dialog = Instance();
    if (!dialog) {
        dialog = std::make_unique<CSettingDlg>();
        if (!dialog->CreateModeless(&host::MainFrame())) {
            dialog.reset();
            return;
        }
        (void)dialog->Handle().Show(host::ShowCommand::Normal);
        return;
    }
    if (dialog->Handle().IsVisible())
        return;
    (void)dialog->Handle().Show(host::ShowCommand::Normal);
    Water_RefreshFrameSettings(*dialog);
}

void Water_RefreshFrameSettings(CSettingDlg& dialog)
{
    WaterState& state = State();
    for (int id : {ids::kApplyScale, ids::kTwoPointAngle, ids::kOriginAlignment, ids::kHorizontal,
                   ids::kVertical, ids::kTwoPoints, ids::kPickAngle, ids::kPickPoint})
        dialog.EnableItem(id, state.openedInModel);
    state.applyScale = state.twoPointAngle = state.originAlignment = 0;
    for (int id : {ids::kApplyScale, ids::kTwoPointAngle, ids::kOriginAlignment})
        dialog.Check(id, false);
    // Enabled again by the picks.
    for (int id : {ids::kHorizontal, ids::kVertical, ids::kTwoPoints, ids::kTwoPointAngle,
                   ids::kOriginAlignment})
        dialog.EnableItem(id, false);
    if (state.chosenViewport.IsNull())
        return;
    const host::StringList record = kxcomn::WaterViewportRecord(state.chosenViewport);
    if (record.size() > 1) {
        (void)dialog.Item(ids::kRotation).SetText(record[0]);
        (void)dialog.Item(ids::kScale).SetText(record[1]);
    }
}

void DestroyFrameDialog()
{
    if (Instance())
        Instance()->End(host::kIdCancel);
    Instance().reset();
}

}  // namespace kxwater
