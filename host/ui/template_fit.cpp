// A template made into a throw-away captioned dialog, its lists filled, its controls checked.
#include "host/ui/template_fit.h"

#include "host/ui/combo_box.h"
#include "host/ui/dialog.h"
#include "host/ui/messages.h"
#include "host/ui/windows.h"

namespace host {

std::vector<ControlFitProblem> FindTemplateFitProblems(const DialogTemplate& dialogTemplate,
                                                       const std::vector<ListSample>& lists)
{
    // The caller's template stays as it is; the copy loses the child style, so it can stand as a
    // window without a parent.
    DialogTemplate shown = dialogTemplate;
    shown.style = (shown.style & ~style::kChild) | style::kPopup | style::kCaption;
    Dialog dialog(shown);
    // A failed creation is reported as a problem itself, so it can't be mistaken for an empty,
    // faultless result.
    if (!dialog.CreateModeless())
        return {{dialogTemplate.id, {}, L"the dialog could not be made"}};
    // The lists are filled before the check, which otherwise would have no item texts to measure.
    for (const ListSample& list : lists) {
        const WindowHandle control = dialog.Item(list.controlId);
        for (const std::wstring& item : list.items)
            (void)Send(control, msg::kComboAddString, 0, LParamFromPointer(item.c_str()));
    }
    std::vector<ControlFitProblem> problems = FindControlFitProblems(dialog.Handle());
    // Ended after the check, which works on the live window.
    dialog.End(kIdCancel);
    return problems;
}

std::wstring DescribeFitProblems(const DialogTemplate& dialogTemplate,
                                 const std::vector<ControlFitProblem>& problems)
{
    // Every problem ends with a line break; no problems give an empty string.
    std::wstring lines;
    for (const ControlFitProblem& p : problems)
        lines += L"template " + std::to_wstring(dialogTemplate.id) + L" control " +
                 std::to_wstring(p.controlId) + L" \"" + p.text + L"\": " + p.why + L"\n";
    return lines;
}

}  // namespace host
