// The entry command ends with its message, asking for nothing, when no item is chosen.
#include "AddIn/shared/tests/frame_fixture.h"

#include "host/base/profile.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;

// Runs the entry command in the loaded add-in with all five stored items blank, then looks only at
// the printed text: the message asking for an attribute must be there and the prompt for a route
// must not.
class EntryRefusal : public kxaddin_test::FrameFixture {};

TEST_F(EntryRefusal, EndsWithItsMessage)
{
    struct Case {
        const wchar_t* item1;
        const wchar_t* leader;
        const char* message;
    };
    const Case cases[] = {
        {L"BLANK", L"0", "表示する属性を1つ以上選択して下さい"},
    };
    const fs::path system = Folder() / "drive-c" / "kx" / "System";
    // Item 1 has a real attribute on offer, so the refusal comes from the stored blank choice and
    // not from an empty list.
    std::ofstream(system / fs::u8path("経路属性表記.csv"), std::ios::binary)
        << "%1\r\nS120|\xE7\xAE\xA1\xE5\xBE\x84\r\n";
    LoadTarvo();
    ASSERT_TRUE(LoadAddIn(kxaddin_test::AddInModule("KxAinAnnotation")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const fs::path config = system / "KxConfig.ini";
        // All five items are blanked for each case, so a value from an earlier case cannot count
        // as a choice; item 1 then takes the case's own value.
        for (const wchar_t* key : {L"項目1", L"項目2", L"項目3", L"項目4", L"項目5"})
            ASSERT_TRUE(host::WriteProfileString(config, L"経路属性表記", key, L"BLANK"));
        ASSERT_TRUE(host::WriteProfileString(config, L"経路属性表記", L"項目1", c.item1));
        ASSERT_TRUE(host::WriteProfileString(config, L"経路属性表記", L"引出注記", c.leader));
        const std::string printed = Run(L"KX_AIN_ANNOTATION_ENTRY");
        EXPECT_NE(printed.find(c.message), std::string::npos) << printed;
        // The message alone would not show that the command stopped there; the absent selection
        // prompt does.
        EXPECT_EQ(printed.find("配管経路かﾀﾞｸﾄ経路を選択"), std::string::npos) << printed;
    }
}

}  // namespace
