// CDuctOption ("ｵﾌﾟｼｮﾝ"): the duct palette's route options and action buttons in a larger form,
// opened by the main dialog bar's "OP" button on the duct and bus-duct pages. It copies the open
// duct palette's control states when it opens and hands the edited states back in its values;
// the bar writes them into the palette after OK. An action button ends it with the action's code.
// It keeps no setting of its own. Main thread only.
#pragma once

#include "tarvo/common/windows/option_dialog_registry.h"

#include "host/ui/dialog.h"

class CDuctOption : public host::Dialog {
public:
    explicit CDuctOption(host::Window* parent = nullptr);
    ~CDuctOption() override;

    // mode 1 for the bus-duct page, 0 for the duct page. kIdOk, kIdCancel or an action code
    // (101-114). Without an open duct palette nothing is shown and the answer is kIdCancel.
    int DoModal(int mode);

    bool OnInit() override;
    void OnAccept() override;
    host::LResult OnMessage(host::Message& m) override;

    // The states the dialog shows and, after OK, the ones the user left; named by the palette
    // control they go back into.
    tarvo::bar::DuctOptionValues m_values;
    int m_busDuctMode = 0;

private:
    // Floors, equal connection, riser, connection shape, single-line elbow and single/double.
    void CopyRouteOptions(host::WindowHandle palette);
    void CopyConnectShapes(host::WindowHandle paletteList);
    void SetUpRvmSection(host::WindowHandle palette);
    // Without the RVM variant the dialog ends at the separator.
    void CutAtSeparator();
    bool OnControlCommand(int id, int code);
    void OnRiserChanged();
    void ShowElbowShapeCaption();

    host::Window* m_owner = nullptr;
};

namespace tarvo::duct {

// The action code of a dialog button; 0 for any other control.
int DuctOptionActionCode(int controlId);
// Registers the dialog as the bar's duct option dialog.
void InstallDuctOptionDialog();

}  // namespace tarvo::duct
