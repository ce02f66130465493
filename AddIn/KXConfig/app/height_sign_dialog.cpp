#include "AddIn/KXConfig/app/height_sign_dialog.h"

#include "AddIn/KXConfig/app/config_handover.h"
#include "AddIn/KXConfig/app/config_settings.h"

#include "host/ui/button.h"
#include "host/ui/controls.h"
#include "host/ui/data_exchange.h"
#include "host/ui/frame_window.h"

namespace kxconfig {

namespace {
namespace hids = height_sign_ids;
}  // namespace

host::DialogTemplate HeightSignTemplate()
{
    using namespace host::style;
    host::DialogTemplate t{.id = hids::kResource,
                           .caption = L"環境設定",
                           .fontFace = L"MS Shell Dlg",
                           .fontPt = 8,
                           .style = kPopup | kCaption | kSysMenu | kDialogFrame,
                           .rectDlu = {0, 0, 181, 60}};
    t.items.push_back(
        {hids::kReverse, L"Button", L"高さの±変更", {26, 18, 83, 28}, kButtonAutoCheckBox | kTabStop});
    t.items.push_back({host::kIdOk, L"Button", L"OK", {60, 41, 110, 55}, kButtonDefaultPush | kTabStop});
    t.items.push_back({host::kIdCancel, L"Button", L"キャンセル", {125, 41, 175, 55}, kTabStop});
    // The group box last, so that it lies beneath the box it frames.
    t.items.push_back({-1, L"Button", L"配管", {6, 5, 176, 36}, kButtonGroupBox});
    return t;
}

CConfigDlg::CConfigDlg()
    : host::Dialog(HeightSignTemplate(), &host::MainFrame()),
      m_reverse(ConfigValue(kEnvSection, value::kPlusMinus) == L"ON" ? 1 : 0)
{
}

CConfigDlg::~CConfigDlg() = default;

void CConfigDlg::ExchangeData(host::DataExchange& exchange)
{
    exchange.Check(hids::kReverse, m_reverse);
}

void CConfigDlg::OnAccept()
{
    if (!TransferData(true))
        return;
    // Nothing is written when the main plug-in would not take the mode.
    if (PlusMinusExported()) {
        (void)WriteConfigValue(kEnvSection, value::kPlusMinus, m_reverse != 0 ? L"ON" : L"OFF");
        (void)HandOverPlusMinus(m_reverse != 0 ? 1 : 0);
    }
    End(host::kIdOk);
}

}  // namespace kxconfig
