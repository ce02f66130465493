// The layer-name field in a test dialog: Enter reaches the dialog as its key-down, other keys
// do not, and the field still takes the keys.
#include "AddIn/KxXrefCommands/ui/layer_input_edit.h"

#include "host/ui/controls.h"
#include "host/ui/framework.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Keeps the virtual keys of the key-downs it receives.
class KeyDialog : public host::Window {
public:
    host::LResult OnMessage(host::Message& m) override
    {
        if (m.id == host::msg::kKeyDown)
            keys.push_back(static_cast<int>(m.wParam));
        return Default(m);
    }
    std::vector<int> keys;
};

TEST(LayerInputEdit, EnterIsSentToTheDialogAndOtherKeysAreNot)
{
    KeyDialog dialog;
    ASSERT_TRUE(
        dialog.Create({.text = L"グループ編集",
                       .style = host::style::kPopup | host::style::kVisible | host::style::kCaption,
                       .rect = {0, 0, 260, 80}}));
    cEdt_XrefLayerInput field;
    ASSERT_TRUE(field.Bind(host::NewWindow(
        {.className = std::wstring(host::kEditClass),
         .style = host::style::kChild | host::style::kVisible | host::style::kBorder,
         .rect = {10, 10, 200, 34},
         .parent = dialog.Handle(),
         .id = 218})));
    for (int key : {0x41, 0x0D, 0x25})
        (void)host::Send(field.Handle(), host::msg::kKeyDown, static_cast<host::WParam>(key), 0);
    EXPECT_EQ(dialog.keys, std::vector<int>{0x0D});
    // Enter is the field's key, so the dialog's default button does not take it; Escape is not.
    EXPECT_NE(host::Send(field.Handle(), host::msg::kGetDialogCode, 0x0D) &
                  host::dialog_code::kWantAllKeys,
              0);
    EXPECT_EQ(host::Send(field.Handle(), host::msg::kGetDialogCode, 0x1B) &
                  host::dialog_code::kWantAllKeys,
              0);
    (void)host::Send(field.Handle(), host::msg::kChar, static_cast<host::WParam>(L'W'), 0);
    EXPECT_EQ(field.Handle().Text(), L"W") << "the field still takes its keys";
    (void)dialog.Handle().Destroy();
    host::PumpUntilIdle();
}

}  // namespace
