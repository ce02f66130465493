// CIfcDlg, the IFC chooser (dialog 202 "IFC I/F"): "IFC Export" sends "Kx_Ifc_Out" and "IFC
// Import" sends "Kx_Ifc_In" to the current document, then the dialog closes with OK.
#pragma once

#include "host/ui/dialog.h"

namespace kxifc {

namespace ifc_dialog_ids {
inline constexpr int kDialog = 202;
inline constexpr int kExport = 241;
inline constexpr int kImport = 242;
}  // namespace ifc_dialog_ids

class CIfcDlg : public host::Dialog {
public:
    explicit CIfcDlg(host::Window* parent);
    host::LResult OnMessage(host::Message& m) override;

private:
    void SendAndClose(const wchar_t* command);
};

// KX_IFC: the dialog, modal over the main window, with the add-in's resources current.
void ShowIfcDialog();

}  // namespace kxifc
