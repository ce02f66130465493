// The hidden-line linetype list of the detail dialogs and the dashes of its previews.
#include "tarvo/routeedit/hidden/hide_linetypes.h"

#include "tarvo/app/tests/tarvo_fixture.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

class HideLinetypesTest : public TarvoTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TarvoTest::SetUp());
        UseSettingsText("");
    }
};

TEST(HideLinetypeList, HeadersNeedTheirPatternLine)
{
    const auto types = ParseHideLinetypes(
        L";; comment\r\n*HIDDEN2,__ __ \r\nA,2.5,-1.25\r\n*ALONE\r\n*SKIPPED\r\nA,1,-1\r\n"
        L"*LAST\nA,0.1,-0.1");
    ASSERT_EQ(types.size(), 2u);
    EXPECT_EQ(types[0].name, L"HIDDEN2,__ __");
    EXPECT_EQ(types[0].pattern, L"A,2.5,-1.25");
    // "*ALONE" is dropped, and "*SKIPPED" after it is not read as a header.
    EXPECT_EQ(types[1].name, L"LAST");
    EXPECT_EQ(types[1].pattern, L"A,0.1,-0.1");
    EXPECT_TRUE(ParseHideLinetypes(L"*END_WITHOUT_PATTERN").empty());
}

TEST_F(HideLinetypesTest, TheSuitesFileComesFirstAndKxceLinStandsIn)
{
    fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "System" / "KxHide.lin",
                  SystemDir() / "KxHide.lin", fs::copy_options::overwrite_existing);
    WriteBytes(SystemDir() / "Kxce.lin", "*DOT(01),Dot\r\nA,0,-1.5\r\n");
    auto types = ReadHideLinetypes();
    ASSERT_EQ(types.size(), 2u);
    EXPECT_EQ(types[0].name, L"HIDDEN2,__ __");
    EXPECT_EQ(types[1].pattern, L"A,0.1,-0.1");

    fs::remove(SystemDir() / "KxHide.lin");
    types = ReadHideLinetypes();
    ASSERT_EQ(types.size(), 1u);
    EXPECT_EQ(types[0].name, L"DOT(01),Dot");

    fs::remove(SystemDir() / "Kxce.lin");
    EXPECT_TRUE(ReadHideLinetypes().empty());
}

TEST(HideLinetypePreview, DashesRepeatUpToTheRightLimit)
{
    // 2.5 draws 12 pixels, -1.25 skips 6; a 40-pixel picture runs from 3 to 37.
    const std::vector<std::pair<int, int>> expected{{3, 15}, {21, 33}};
    EXPECT_EQ(LinetypePreviewDashes(L"A,2.5,-1.25", 40), expected);
    // The last dash is clipped at the limit.
    EXPECT_EQ(LinetypePreviewDashes(L"A,2.5,-1.25", 30),
              (std::vector<std::pair<int, int>>{{3, 15}, {21, 27}}));
    EXPECT_TRUE(LinetypePreviewDashes(L"", 40).empty());
}

TEST(HideLinetypePreview, APatternOfZeroStepsEnds)
{
    EXPECT_TRUE(LinetypePreviewDashes(L"A,0.1,-0.1", 200).empty());
    EXPECT_TRUE(LinetypePreviewDashes(L"A,0", 200).empty());
    EXPECT_TRUE(LinetypePreviewDashes(L"A", 200).empty());
}

}  // namespace
}  // namespace tarvo::testing
