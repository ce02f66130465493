/*
 * Runs the name dialog modally and turns every answer but OK into nullopt, so an empty optional
 * means cancel while an empty string is a confirmed answer. The information box serves refusals;
 * its answer is dropped, since OK is the one button.
 */
#include "AddIn/KxXrefCommands/layerdialog/ask_name.h"

#include "AddIn/KxXrefCommands/ui/name_input_dialog.h"

#include "host/base/resources.h"
#include "host/ui/dialogs.h"
#include "host/ui/framework.h"
#include "host/ui/messages.h"

namespace kxxref {

std::optional<std::wstring> AskName(host::Window* owner, const std::wstring& caption,
                                    const std::wstring& initial, const host::StringList& taken)
{
    // Declared before the dialog, so it is still in force when the dialog is destroyed.
    const host::ScopedResourceModule ours(host::ThisModule());
    XrefInputDlg dialog(owner);
    dialog.SetCaption(caption);
    dialog.SetInitialText(initial);
    dialog.AddTakenNames(taken);
    if (dialog.RunModal() != host::kIdOk)
        return std::nullopt;
    return dialog.Result();
}

void Inform(host::Window* owner, std::wstring_view text)
{
    (void)host::ShowMessageBox(owner != nullptr ? owner->Handle() : host::WindowHandle{}, text,
                               L"KxXrefCommands", host::MessageBoxButtons::Ok,
                               host::MessageBoxIcon::Information);
}

}  // namespace kxxref
