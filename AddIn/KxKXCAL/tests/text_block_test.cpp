// The anonymous block of text lines: heights scaled by the drawing scale the main plug-in gives,
// the last line lowest, the origin at the top of the first; an unknown style makes nothing.
#include "AddIn/KxKXCAL/toolbox/text_block.h"

#include "AddIn/KxKXCAL/tests/cal_fixture.h"
#include "AddIn/KxKXCAL/tests/probe_main_plugin.h"

namespace {

// Fixture that loads a probe in place of the main plug-in and has it report a drawing scale of
// 100, so every length in the tests comes out a hundredfold.
class CalTextBlockTest : public kxcal_test::CalDrawingFixture {
protected:
    void SetUp() override
    {
        CalDrawingFixture::SetUp();
        // If the probe does not load, SetUp ends here and the test body is not run, though
        // TearDown still is.
        ASSERT_TRUE(m_probe.Load());
        m_probe.SetScale(100.0);
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the probe goes first, the drawing after it.
        m_probe.Unload();
        CalDrawingFixture::TearDown();
    }
    kxcal_test::ProbeMainPlugIn m_probe;
};

TEST_F(CalTextBlockTest, ThreeLinesAtScale100StandFromTheLastAtZeroUpToTheOriginAt700)
{
    host::ObjectId block;
    // At scale 100 the height 2.0 becomes 200, and the width 1.6 over the height 2.0 gives the
    // factor 0.8. Lines stand 250 apart, so the first is at 500 and its top, the origin, at 500 +
    // 200 = 700.
    ASSERT_TRUE(CalComn_MakeTextBlock({L"first", L"second", L"third"}, 2.0, 1.6, L"_KX_作表文字",
                                      L"", block));
    auto record = host::OpenForRead<host::BlockRecord>(block);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->Name().substr(0, 2), L"*U");
    EXPECT_DOUBLE_EQ(record->Origin().y, 700.0);
    std::vector<std::pair<std::wstring, double>> lines;
    for (const host::ObjectId id : record->EntityIds()) {
        auto text = host::OpenForRead<host::Text>(id);
        ASSERT_TRUE(text);
        lines.emplace_back(text->TextString(), text->Position().y);
        EXPECT_DOUBLE_EQ(text->Height(), 200.0);
        EXPECT_DOUBLE_EQ(text->WidthFactor(), 0.8);
        EXPECT_EQ(text->Layer(), L"_KX_作表文字");
        EXPECT_EQ(text->TextStyleId(), Db().CurrentTextStyle());
    }
    // The order counts as well: the last line is appended first, at 0, and the first line comes
    // last.
    const std::vector<std::pair<std::wstring, double>> expected = {
        {L"third", 0.0}, {L"second", 250.0}, {L"first", 500.0}};
    EXPECT_EQ(lines, expected);
}

TEST_F(CalTextBlockTest, NoLinesOrAnUnknownStyleMakeNoBlock)
{
    // The same id goes through both failing calls, so the null check after them covers both.
    host::ObjectId block;
    EXPECT_FALSE(CalComn_MakeTextBlock({}, 2.0, 0.0, L"", L"", block));
    EXPECT_FALSE(CalComn_MakeTextBlock({L"a"}, 2.0, 0.0, L"", L"NO-SUCH-STYLE", block));
    EXPECT_TRUE(block.IsNull());
    EXPECT_TRUE(CalComn_MakeTextBlock({L"a"}, 2.0, 0.0, L"", L"standard", block))
        << "the style name's case is ignored";
}

}  // namespace
