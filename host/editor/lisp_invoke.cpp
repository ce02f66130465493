/*
 * Serves the host function by matching its name, checking the arguments and turning the dialog's
 * outcome into a LispValue.
 */
#include "host/editor/lisp_invoke.h"

#include "host/base/text.h"
#include "host/ui/dialogs.h"

namespace host {
namespace {

Result<LispValue> ColourDialog(const std::vector<LispValue>& arguments)
{
    if (arguments.empty() || arguments.size() > 2 || !std::holds_alternative<int>(arguments[0]))
        return Status::InvalidInput;
    // Anything but nil counts as set, so an integer 0 or an empty string also offers ByLayer and
    // ByBlock.
    const bool byLayerByBlock =
        arguments.size() == 2 && !std::holds_alternative<std::monostate>(arguments[1]);
    if (const auto index = PickColorIndex(std::get<int>(arguments[0]), byLayerByBlock))
        return LispValue(*index);
    // Cancelling is a successful call whose value is nil, not an error status.
    return LispValue();
}

}  // namespace

Result<LispValue> InvokeLispFunction(std::wstring_view name, const std::vector<LispValue>& arguments)
{
    if (EqualCaseless(name, L"acad_colordlg"))
        return ColourDialog(arguments);
    return Status::KeyNotFound;
}

}  // namespace host
