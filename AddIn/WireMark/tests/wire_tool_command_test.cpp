// KX_WIRETOOL: the pattern palette made once in its palette set and shown again by a later call;
// without a linetype table it says so and makes nothing.
#include "AddIn/WireMark/palette/main_dialog.h"
#include "AddIn/WireMark/tests/wire_mark_fixture.h"

#include "host/ui/transcript.h"

namespace {

class WireToolCommandTest : public wiremark_test::WireMarkFixture {
protected:
    void TearDown() override
    {
        wiremark::DestroyPatternPalette();
        WireMarkFixture::TearDown();
    }
};

TEST_F(WireToolCommandTest, MakesThePaletteOnceAndShowsItAgain)
{
    CopySample("WireTool.lin");
    wiremark::WireToolCommand();
    CMainDlg* first = wiremark::PatternPalette();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->Handle().Exists());
    wiremark::WireToolCommand();
    EXPECT_EQ(wiremark::PatternPalette(), first);
    wiremark::DestroyPatternPalette();
    EXPECT_EQ(wiremark::PatternPalette(), nullptr);
}

TEST_F(WireToolCommandTest, WithoutTheLinetypeFileItSaysSoAndMakesNothing)
{
    host::Transcript::Get().Clear();
    wiremark::WireToolCommand();
    ASSERT_FALSE(host::Transcript::Get().MessageBoxes().empty());
    EXPECT_EQ(host::Transcript::Get().MessageBoxes()[0].text,
              L"線種定義ファイルが見つかりません。");
    EXPECT_EQ(wiremark::PatternPalette(), nullptr);
}

}  // namespace
