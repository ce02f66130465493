#include "AddIn/KxXrefCommands/ui/layer_input_edit.h"

#include "host/ui/messages.h"

namespace {
constexpr host::WParam kKeyEnter = 0x0D;
}  // namespace

cEdt_XrefLayerInput::~cEdt_XrefLayerInput() = default;

host::LResult cEdt_XrefLayerInput::OnMessage(host::Message& m)
{
    // Enter is the field's own key (it adds the name), not the dialog's default button.
    if (m.id == host::msg::kGetDialogCode && m.wParam == kKeyEnter)
        return Default(m) | host::dialog_code::kWantAllKeys;
    if (m.id == host::msg::kKeyDown && m.wParam == kKeyEnter) {
        const host::WindowHandle parent = Handle().Parent();
        if (!parent.IsNull())
            (void)host::Send(parent, host::msg::kKeyDown, m.wParam, m.lParam);
    }
    return Default(m);
}
