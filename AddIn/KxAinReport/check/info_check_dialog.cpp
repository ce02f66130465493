#include "AddIn/KxAinReport/check/info_check_dialog.h"

#include "AddIn/KxAinReport/app/addin_state.h"
#include "AddIn/KxAinReport/app/main_plugin.h"
#include "AddIn/KxAinReport/check/info_check_run.h"
#include "AddIn/KxAinReport/check/info_settings.h"
#include "AddIn/KxAinReport/check/parts_marks.h"

#include "host/base/resources.h"
#include "host/base/text.h"
#include "host/ui/aci_colors.h"
#include "host/ui/aci_match.h"
#include "host/ui/data_exchange.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/view.h"
#include "host/ui/windows.h"
#include "kxcomn/data/palette_handover.h"

#include <memory>

namespace kxreport {

namespace {

namespace infoIds = info_check_dialog;

std::unique_ptr<CAinInfoCheck>& InfoCheckSlot()
{
    static std::unique_ptr<CAinInfoCheck> dialog;
    return dialog;
}

void MoveUp(host::WindowHandle control, int pixels)
{
    host::RectPx rect = control.PlacedRect();
    rect.top -= pixels;
    rect.bottom -= pixels;
    (void)control.Place(rect);
}

}  // namespace

CAinInfoCheck::CAinInfoCheck(host::Window* parent)
    : host::Dialog(InfoCheckDialogTemplate(), parent)
{
}

CAinInfoCheck::~CAinInfoCheck() = default;

void CAinInfoCheck::ExchangeData(host::DataExchange& exchange)
{
    exchange.Control(infoIds::kColour, m_colourButton);
    exchange.Check(infoIds::kSize, m_size);
    exchange.Check(infoIds::kHeight, m_height);
    exchange.Check(infoIds::kQuantity, m_quantity);
    exchange.Text(infoIds::kTextSize, m_textSize);
    exchange.Check(infoIds::kSection, m_section);
    exchange.Check(infoIds::kWorkItem, m_workItem);
    exchange.Check(infoIds::kMaterial, m_material);
    exchange.Check(infoIds::kSwitch, m_switch);
    exchange.Check(infoIds::kAirVolume, m_airVolume);
}

bool CAinInfoCheck::OnInit()
{
    (void)host::Dialog::OnInit();
    const InfoSettings settings =
        ReadInfoSettings(TakeOffSettingsFile().value_or(std::wstring()));
    m_colourIndex = settings.markColour;
    const InfoChoices& c = settings.choices;
    m_size = c.size, m_height = c.height, m_quantity = c.quantity, m_section = c.section;
    m_workItem = c.workItem, m_material = c.material, m_switch = c.sw, m_airVolume = c.airVolume;
    m_textSize = settings.textSize;
    m_switchMode = host::CompareCaseless(
                       MainConfigValue(L"ｵﾌﾟｼｮﾝ", L"SW_REPORTCHECK").value_or(L""), L"ON") == 0;
    m_airVolumeMode = MainConfigValue(L"CUSTOM", L"CUSTOMNAME").value_or(L"") == L"RVM";
    (void)Item(infoIds::kSwitch).Show(m_switchMode ? host::ShowCommand::Normal
                                                   : host::ShowCommand::Hide);
    (void)Item(infoIds::kAirVolume).Show(m_airVolumeMode ? host::ShowCommand::Normal
                                                         : host::ShowCommand::Hide);
    m_colourButton.SetColor(host::AciToRgb(m_colourIndex));
    m_parameters = ReadAttributeParameters();
    if (host::View* view = host::MainFrame().ActiveView()) {
        const host::RectPx own = Handle().ScreenRect();
        const host::RectPx drawing = view->Handle().ScreenRect();
        (void)Handle().Place({drawing.left, drawing.top, drawing.left + own.Width(),
                              drawing.top + own.Height()});
    }
    if (!m_switchMode && !m_airVolumeMode)
        CloseHiddenRowGap();
    (void)TransferData(false);
    return true;
}

void CAinInfoCheck::CloseHiddenRowGap()
{
    const int gap = infoIds::kGapOfHiddenRow;
    for (int id : {infoIds::kTextSizeLabel, infoIds::kTextSize, infoIds::kMillimetreLabel, infoIds::kRunInfo,
                   infoIds::kRemoveInfo})
        MoveUp(Item(id), gap);
    host::RectPx group = Item(infoIds::kInfoGroup).PlacedRect();
    group.bottom -= gap;
    (void)Item(infoIds::kInfoGroup).Place(group);
    host::RectPx own = Handle().ScreenRect();
    own.bottom -= gap;
    (void)Handle().Place(own);
}

void CAinInfoCheck::StoreSettings()
{
    (void)TransferData(true);
    InfoSettings settings;
    settings.markColour = host::NearestColorIndex(m_colourButton.Color());
    settings.choices = {m_size != 0,    m_height != 0,   m_quantity != 0, m_section != 0,
                        m_workItem != 0, m_material != 0, m_switch != 0,   m_airVolume != 0};
    settings.textSize = m_textSize;
    if (const auto file = TakeOffSettingsFile())
        (void)WriteInfoSettings(*file, settings, m_switchMode, m_airVolumeMode);
}

void CAinInfoCheck::OnRunInfo()
{
    StoreSettings();
    const InfoChoices choices{m_size != 0,    m_height != 0,   m_quantity != 0, m_section != 0,
                              m_workItem != 0, m_material != 0, m_switch != 0,   m_airVolume != 0};
    (void)RunInfoCheck(
        PrepareInfoRun(choices, m_textSize, m_switchMode, m_airVolumeMode, m_parameters));
}

void CAinInfoCheck::OnChooseColour()
{
    if (const auto chosen = host::PickColorIndex(m_colourIndex, false)) {
        m_colourIndex = *chosen;
        m_colourButton.SetColor(host::AciToRgb(*chosen));
    }
    (void)Item(infoIds::kColour).TakeFocus();
}

host::LResult CAinInfoCheck::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kKeepFocus)
        return 1;
    if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == host::notify::kButtonClicked) {
        const int id = static_cast<int>(host::LowWord(m.wParam));
        host::ScopedResourceModule resources(ResourceModule());
        switch (id) {
            case infoIds::kRunInfo: OnRunInfo(); return 0;
            case infoIds::kRemoveInfo: (void)RemoveInfoTexts(true, m_switchMode); return 0;
            case infoIds::kRunParts:
                StoreSettings();
                (void)MarkParts({host::NearestColorIndex(m_colourButton.Color()), true, true});
                return 0;
            case infoIds::kRemoveParts: (void)RemovePartsMarks(true, true); return 0;
            case infoIds::kColour: OnChooseColour(); return 0;
            default: break;
        }
    }
    return host::Dialog::OnMessage(m);
}

CAinInfoCheck* ShowInfoCheckDialog()
{
    std::unique_ptr<CAinInfoCheck>& slot = InfoCheckSlot();
    if (!slot || !slot->Handle().Exists()) {
        host::ScopedResourceModule resources(ResourceModule());
        auto dialog = std::make_unique<CAinInfoCheck>(&host::MainFrame());
        if (!dialog->CreateModeless(&host::MainFrame()))
            return nullptr;
        slot = std::move(dialog);
    }
    KxComn_SetCurrentWindow(slot->Handle(), false, host::msg::kCommand,
                            static_cast<host::WParam>(host::kIdCancel), 0);
    (void)slot->Handle().Show(host::ShowCommand::Normal);
    return slot.get();
}

void DestroyInfoCheckDialog()
{
    InfoCheckSlot().reset();
}

}  // namespace kxreport
