// The pipe calculator's command: the dialog loop inside its undo group.
#include "AddIn/KxKXCAL/commands/pipe_calculator.h"

#include "AddIn/KxKXCAL/calc/cal_com_func.h"
#include "AddIn/KxKXCAL/dialogs/pipe_calc_dialog.h"
#include "AddIn/shared/language_texts.h"

#include "host/base/resources.h"
#include "host/editor/command_loop.h"
#include "host/ui/frame_window.h"
#include "host/ui/messages.h"

#include <string>
#include <vector>

namespace kxcal {

void RunPipeCalculator()
{
    cKXCAL_ComFunc calc(4);
    (void)calc.BeginUndoGroup();
    // What the user chose last, for the next dialog; the next start of the command begins empty.
    PipeCalcTexts texts;
    double lastSize = 0.0;
    for (;;) {
        double size = 0.0;
        {
            const host::ScopedResourceModule resources(kxaddin::SelectedResourceModule());
            cKCcl_Cal dialog(&host::MainFrame());
            dialog.SetCalc(&calc);
            dialog.SetSize(lastSize);
            dialog.SetTexts(texts);
            if (dialog.RunModal() != host::kIdOk)
                break;
            size = dialog.GetSize();
            texts = dialog.Texts();
        }
        lastSize = size;
        if (ApplyPipeSize(calc, size))
            (void)host::RunCommandTokens(std::vector<std::wstring>{L".REDRAW"});
    }
    (void)calc.EndUndoGroup();
}

}  // namespace kxcal
