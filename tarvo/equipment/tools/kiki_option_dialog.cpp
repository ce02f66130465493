// The equipment option dialog and its runner for the main dialog bar.
#include "tarvo/equipment/tools/kiki_option_dialog.h"

#include "tarvo/common/windows/option_dialog_registry.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_ids.h"
#include "tarvo/equipment/palette/kiki_palette_host.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <utility>

namespace tarvo::equipment::tools {
namespace {

namespace ctl = tarvo::duct::controls;
namespace palette_ids = tarvo::equipment::kiki;

}  // namespace

host::DialogTemplate KikiOptionTemplate()
{
    using namespace host::style;
    using namespace kiki_option;
    const unsigned push = kTabStop;
    host::DialogTemplate t;
    t.id = kTemplateId;
    t.caption = L"ｵﾌﾟｼｮﾝ";
    t.style = kPopup | kCaption | kSysMenu;
    t.rectDlu = {0, 0, 170, 100};
    t.items = {
        {kAngleLabel, L"Static", L"角度:", {12, 16, 32, 26}},
        {kAngle, L"Edit", L"", {34, 14, 70, 26}, kBorder | kTabStop},
        {kPickAngle, L"Button", L"角度取得", {74, 13, 114, 27}, push},
        {kPickedAngle, L"Edit", L"", {118, 14, 158, 26}, kBorder | kTabStop},
        {kFloorLabel, L"Static", L"階:", {12, 34, 32, 44}},
        {kFloor, L"ComboBox", L"", {34, 32, 114, 110}, kComboDropList | kVScroll | kTabStop},
        {kGrip, L"Button", L"掴み位置", {118, 31, 158, 45}, push},
        {kReplaceAll, L"Button", L"一括置換", {12, 52, 72, 66}, push},
        {kReplaceEach, L"Button", L"個別一括置換", {76, 52, 136, 66}, push},
        {kPartContact, L"Button", L"部品接触", {12, 54, 72, 64}, kButtonAutoCheckBox | kTabStop},
        {host::kIdOk, L"Button", L"OK", {110, 80, 160, 94}, kButtonDefaultPush | kTabStop},
        {host::kIdCancel, L"Button", L"キャンセル", {56, 80, 106, 94}, push},
        // The frame last: lowest in the order, so that the controls inside stay above it.
        {kFrame, L"Button", L"機器ｵﾌﾟｼｮﾝ", {5, 3, 165, 74}, kButtonGroupBox},
    };
    return t;
}

CKikiOption::CKikiOption(CKikiDlg* palette, int mode, host::Window* parent)
    : host::Dialog(KikiOptionTemplate(), parent), m_palette(palette), m_mode(mode)
{
}

bool CKikiOption::OnInit()
{
    using namespace kiki_option;
    const bool focus = host::Dialog::OnInit();
    ctl::Show(Item(host::kIdCancel), false);
    if (m_palette != nullptr) {
        const host::WindowHandle floors = m_palette->Item(palette_ids::kFloorCombo);
        for (int i = 0; i < ctl::Count(floors); ++i)
            (void)ctl::Add(Item(kFloor), ctl::ItemText(floors, i));
        m_floor = ctl::Selection(floors);
        ctl::Select(Item(kFloor), m_floor);
        Item(kAngle).SetText(m_palette->Item(palette_ids::kAngleEdit).Text());
        Item(kPickedAngle).SetText(m_palette->Item(palette_ids::kPickedAngleEdit).Text());
        m_contact = ctl::IsChecked(m_palette->Item(palette_ids::kPartContactCheck)) ? 1 : 0;
        ctl::SetCheck(Item(kPartContact), m_contact != 0);
    }
    ctl::Show(Item(kPartContact), m_mode == 1);
    for (const int replace : {kReplaceAll, kReplaceEach})
        ctl::Show(Item(replace), m_mode != 1 && m_mode != 2);
    return focus;
}

void CKikiOption::OnAccept()
{
    using namespace kiki_option;
    m_floor = ctl::Selection(Item(kFloor));
    m_angle = Item(kAngle).Text();
    m_pickedAngle = Item(kPickedAngle).Text();
    if (m_palette != nullptr) {
        m_palette->Item(palette_ids::kAngleEdit).SetText(m_angle);
        m_palette->Item(palette_ids::kPickedAngleEdit).SetText(m_pickedAngle);
    }
    m_contact = ctl::IsChecked(Item(kPartContact)) ? 1 : 0;
    End(host::kIdOk);
}

host::LResult CKikiOption::OnMessage(host::Message& m)
{
    using namespace kiki_option;
    if (m.id == host::msg::kCommand &&
        static_cast<int>(host::HighWord(m.wParam)) == host::notify::kButtonClicked) {
        constexpr std::pair<int, int> kActions[] = {
            {kPickAngle, 101}, {kGrip, 102}, {kReplaceAll, 103}, {kReplaceEach, 104}};
        const int id = static_cast<int>(host::LowWord(m.wParam));
        for (const auto& [button, result] : kActions)
            if (button == id) {
                End(result);
                return 0;
            }
    }
    return host::Dialog::OnMessage(m);
}

void InstallKikiOptionDialog()
{
    bar::RegisterOptionDialog<bar::KikiOptionValues>([](int mode, bar::KikiOptionValues& values) {
        CKikiOption dialog(KikiPalette(), mode, &host::MainFrame());
        const int result = dialog.RunModal();
        values.text2009 = dialog.m_angle;
        values.text2011 = dialog.m_pickedAngle;
        values.combo265 = dialog.m_floor;
        values.check2032 = dialog.m_contact;
        return result;
    });
}

}  // namespace tarvo::equipment::tools
