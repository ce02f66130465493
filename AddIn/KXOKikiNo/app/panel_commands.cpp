#include "AddIn/KXOKikiNo/app/panel_commands.h"

#include "AddIn/KXOKikiNo/ui/main_dialog.h"
#include "AddIn/KXOKikiNo/ui/panel_dialog_state.h"
#include "hostutil/commands.h"
#include "hostutil/xdata.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/picking.h"

#include "host/base/status.h"

#include <optional>

namespace okikino {

namespace {

constexpr int kEquipmentKind = 0;

void SendCommand(const wchar_t* name)
{
    (void)ApiComn_sendCommand(name, true, false, true);
}

// One equipment part picked; none when the pick ended otherwise than normally. An empty id when
// the pick ended normally with nothing picked.
std::optional<host::ObjectId> PickEquipment()
{
    host::ObjectIdList ids;
    const int status = KxComn_locate(L"\n機器を選択:", ids, {kEquipmentKind}, 0, 1, 1, nullptr,
                                     nullptr, nullptr);
    if (status != static_cast<int>(host::Status::Normal))
        return std::nullopt;
    return ids.empty() ? host::ObjectId() : ids.front();
}

}  // namespace

void OKikiNo_CmdDialog()
{
    ShowMainDialog();
}

void OKikiNo_CmdWrite()
{
    CMainDlg* dialog = MainDialog();
    if (dialog == nullptr)
        return;
    if (dialog->PlaceSymbol() == 0)
        SendCommand(L"KX_OKIKINO_SETATT");
}

void OKikiNo_CmdGet()
{
    if (MainDialog() == nullptr)
        return;
    const std::optional<host::ObjectId> part = PickEquipment();
    if (!part)
        return;
    if (part->IsNull()) {
        SendCommand(L"KX_OKIKINO_GET");
        return;
    }
    CAttributeData attributes;
    const std::wstring code = attributes.GetValueAttID(*part, kItemCodeId);
    const std::wstring number = attributes.GetValueAttID(*part, kPanelNumberId);
    if (CMainDlg* dialog = MainDialog())
        dialog->SetFromEquipment(code, number);
}

void OKikiNo_CmdSetAtt()
{
    CMainDlg* dialog = MainDialog();
    if (dialog == nullptr)
        return;
    const std::wstring number = dialog->m_number;
    const std::optional<host::ObjectId> part = PickEquipment();
    if (!part)
        return;
    if (part->IsNull()) {
        SendCommand(L"KX_OKIKINO_SETATT");
        return;
    }
    host::StringList record;
    (void)ApiComn_extractAttributesArrayID(*part, kAttributeApp, &record, false);
    std::wstring code;
    if (CMainDlg* still = MainDialog())
        (void)still->GetItemCode(code);
    const CAttributeData attributes;
    // An item the record lacks is not added.
    (void)attributes.SetAtAtt(&record, kItemCodeId, code);
    (void)attributes.SetAtAtt(&record, kPanelNumberId, number);
    (void)ApiComn_appendAttributesArray(*part, kAttributeApp, &record, true);
    switch (FollowUp()) {
        case 1:
            SendCommand(L"KX_OKIKINO_WRITE");
            break;
        case 2:
            if (CMainDlg* still = MainDialog())
                still->CountUp();
            SendCommand(L"KX_OKIKINO_SETATT");
            break;
        default:
            break;
    }
}

void OKikiNo_Unload()
{
    CloseMainDialog();
    FollowUp() = 0;
}

}  // namespace okikino
