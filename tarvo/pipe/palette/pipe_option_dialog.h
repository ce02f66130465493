// CPipeOption ("ｵﾌﾟｼｮﾝ", template 11104): the pipe palette's less frequent options and one-shot
// buttons in one dialog, opened by the main dialog bar's "OP" button on the pipe and conduit
// pages. It copies the pipe palette's controls when it opens and hands the edited states back in
// its values; the bar writes them into the palette after OK. An action button ends it with the
// action's code. Main thread only.
#pragma once

#include "tarvo/common/windows/option_dialog_registry.h"

#include "host/ui/dialog.h"

#include <string>
#include <vector>

namespace host {
struct DialogTemplate;
}

class CPipeOption : public host::Dialog {
public:
    explicit CPipeOption(host::Window* parent = nullptr);
    ~CPipeOption() override;

    // mode 0 for the pipe layout, 1 for the conduit layout. kIdOk, kIdCancel, 999 after the
    // insulation command was sent, or an action code (101-113). Without an open pipe palette
    // nothing is shown and the answer is kIdCancel.
    int DoModal(int mode);

    bool OnInit() override;
    void OnAccept() override;
    host::LResult OnMessage(host::Message& m) override;

    tarvo::bar::PipeOptionValues m_values;
    int m_mode = 0;

private:
    void CopyPaletteControls(host::WindowHandle palette);
    void SetUpConduitLayout();
    void FillInsulationThicknesses();
    void OnRadiusDrawingClicked();
    void OnDrawInsulation();
    bool OnControlCommand(int id, int code);

    host::Window* m_owner = nullptr;
};

namespace tarvo::pipe {

inline constexpr int kPipeOptionInsulationSent = 999;

// The action code of a dialog button; 0 for any other control.
int PipeOptionActionCode(int controlId);
// Template 11104, its controls in dialog units.
host::DialogTemplate PipeOptionTemplate();
// The insulation thicknesses of the sleeve-size table rows (at least two fields) whose first
// field, left-trimmed, is size: their fourth field, left-trimmed, each once in table order;
// "20" alone when none (or no table).
std::vector<std::wstring> PipeOptionThicknesses(const std::wstring& tablePath,
                                                const std::wstring& size);
// Registers the dialog as the bar's pipe option dialog.
void InstallPipeOptionDialog();

}  // namespace tarvo::pipe
