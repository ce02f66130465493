// Menu command look-up in the plug-in's menu table: caption, text, icon path and icon size.
#include "tarvo/app/shared/menu_routines.h"

#include "tarvo_fixture.h"

namespace tarvo::testing {
namespace {

// Each test looks a command up through KxceComn_FindMenuItem and checks the icon size it returns,
// or -1, along with the three strings it fills. The table is written only by the test that needs
// it, so the other one runs without it.
class MenuRoutinesTest : public TarvoTest {
protected:
    void WriteMenuTable()
    {
        fs::create_directories(SystemDir() / "メニュー");
        // Fields run command, caption, text, icon file. KX_SHORT has two of the four, and the last
        // row repeats KX_PIPE in lower case, so a wrong match would show as second.bmp.
        WriteBytes(SystemDir() / "メニュー" / "Kxce.mni",
                   "KX_SHORT|短い\n"
                   "KX_PIPE|配管|配管を作図|pipe.bmp\n"
                   "kx_pipe|二番目|使われない|second.bmp\n");
    }
};

TEST_F(MenuRoutinesTest, FindsTheFirstRowOfTheCommand)
{
    struct Case {
        const char* name;
        const char* options;
        std::wstring command;
        int result;
        std::wstring caption, text, icon;
    };
    const Case cases[] = {
        {"case ignored, first row wins, size 32 by default", "", L"kx_PIPE", 32, L"配管",
         L"配管を作図", L"C:\\kx\\System\\メニュー\\pipe.bmp"},
        {"the icon size option", "ｱｲｺﾝ=16", L"KX_PIPE", 16, L"配管", L"配管を作図",
         L"C:\\kx\\System\\メニュー\\pipe.bmp"},
        {"a row short of its fields is skipped", "", L"KX_SHORT", -1, L"-", L"-", L"-"},
        {"no such command", "", L"KX_NONE", -1, L"-", L"-", L"-"},
    };
    WriteMenuTable();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseSettingsText("", c.options);
        // The dashes are markers: a failed look-up must leave all three strings as they were, so
        // the -1 cases expect "-" back.
        std::wstring caption = L"-";
        std::wstring icon = L"-";
        std::wstring text = L"-";
        EXPECT_EQ(KxceComn_FindMenuItem(c.command, caption, icon, text), c.result);
        EXPECT_EQ(caption, c.caption);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(icon, c.icon);
    }
}

TEST_F(MenuRoutinesTest, AMissingTableIsMinusOne)
{
    // WriteMenuTable is not called here.
    UseSettingsText("");
    std::wstring caption, icon, text;
    EXPECT_EQ(KxceComn_FindMenuItem(L"KX_PIPE", caption, icon, text), -1);
    EXPECT_TRUE(caption.empty());
}

}  // namespace
}  // namespace tarvo::testing
