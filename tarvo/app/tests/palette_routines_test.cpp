// Direction items of a palette's combo box: the item itself, the arrow for a direction letter,
// and a text with neither leaving the selection alone.
#include "tarvo/app/shared/palette_routines.h"

#include "tarvo_fixture.h"

#include "host/ui/combo_box.h"
#include "host/ui/message.h"
#include "host/ui/windows.h"

namespace tarvo::testing {
namespace {

constexpr int kComboId = 1201;

TEST_F(TarvoTest, DirectionItemsSelectTheTextOrItsArrow)
{
    host::WindowSpec dialogSpec;
    dialogSpec.className = L"Static";
    const host::WindowHandle dialog = host::NewWindow(dialogSpec);
    ASSERT_TRUE(dialog.Exists());
    host::WindowSpec comboSpec;
    comboSpec.className = L"ComboBox";
    comboSpec.style = host::style::kChild | host::style::kComboDropList;
    comboSpec.parent = dialog;
    comboSpec.id = kComboId;
    const host::WindowHandle combo = host::NewWindow(comboSpec);
    ASSERT_TRUE(combo.Exists());
    for (const wchar_t* item : {L"↑", L"←", L"↓", L"→", L"X"})
        host::Send(combo, host::msg::kComboAddString, 0, reinterpret_cast<host::LParam>(item));

    struct Case {
        const char* name;
        std::wstring text;
        bool selected;
        int selection;  // afterwards, starting from item 4
    };
    const Case cases[] = {
        {"an item equal to the text", L"←", true, 1},
        {"B selects its arrow", L"B", true, 1},
        {"D selects its arrow", L"D", true, 3},
        {"E is no direction: unchanged", L"E", false, 4},
        {"a lower-case letter is no direction", L"a", false, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::Send(combo, host::msg::kComboSetCurSel, 4, 0);
        EXPECT_EQ(KxceComn_SelectDirectionItem(dialog, kComboId, c.text), c.selected);
        EXPECT_EQ(static_cast<int>(host::Send(combo, host::msg::kComboGetCurSel)), c.selection);
    }
    EXPECT_FALSE(KxceComn_SelectDirectionItem(dialog, kComboId + 1, L"A"));
    dialog.Destroy();
}

}  // namespace
}  // namespace tarvo::testing
