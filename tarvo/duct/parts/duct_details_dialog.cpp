// The details dialog: one scale moved by the framework's ranged data exchange.
#include "tarvo/duct/parts/duct_details_dialog.h"

#include "host/ui/button.h"
#include "host/ui/data_exchange.h"
#include "host/ui/dialog_template.h"
#include "host/ui/edit_box.h"
#include "host/ui/messages.h"

namespace {

namespace details_ids = tarvo::duct::duct_details;

}  // namespace

namespace tarvo::duct::duct_details {

host::DialogTemplate DuctDetailsTemplate()
{
    using namespace host::style;
    host::DialogTemplate t;
    t.id = details_ids::kTemplateId;
    t.caption = L"詳細設定";
    t.style = kPopup | kCaption | kSysMenu;
    t.rectDlu = {0, 0, 130, 52};
    // The label has id 0 because no code addresses it; the edit needs its own id for ExchangeData.
    t.items = {
        {0, L"Static", L"縮  尺", {8, 10, 40, 20}},
        {details_ids::kScaleEdit,
         L"Edit",
         L"",
         {42, 8, 122, 20},
         kBorder | kEditAutoHScroll | kTabStop},
        {host::kIdOk, L"Button", L"OK", {16, 30, 66, 44}, kButtonDefaultPush | kTabStop},
        {host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", {72, 30, 122, 44}, kTabStop},
    };
    return t;
}

}  // namespace tarvo::duct::duct_details

CDuctDetailsDlg::CDuctDetailsDlg(host::Window* parent) : host::Dialog(tarvo::duct::duct_details::DuctDetailsTemplate(), parent)
{
}

CDuctDetailsDlg::~CDuctDetailsDlg() = default;

int CDuctDetailsDlg::DoModal(double value)
{
    // Must be set before RunModal, since the edit is filled from m_scale through ExchangeData.
    m_scale = value;
    return RunModal();
}

void CDuctDetailsDlg::ExchangeData(host::DataExchange& exchange)
{
    // The edit is tied to m_scale together with its limits, so the range check lives here and
    // neither DoModal nor AskDetailScale repeats it.
    exchange.RealRange(details_ids::kScaleEdit, m_scale, details_ids::kMinScale,
                       details_ids::kMaxScale);
}

namespace tarvo::duct {

bool AskDetailScale(double& scale, host::Window* parent)
{
    CDuctDetailsDlg dialog(parent);
    // 0 lies below kMinScale and could not be accepted unchanged, so 1 is offered instead. Just an
    // exact 0 is replaced; 0.05, for example, is handed on as it is.
    if (dialog.DoModal(scale == 0.0 ? 1.0 : scale) != host::kIdOk)
        return false;
    // Written after OK alone: a palette scale of 0 is still 0 after Cancel, and the next call
    // offers 1 again.
    scale = dialog.m_scale;
    return true;
}

}  // namespace tarvo::duct
