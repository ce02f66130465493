// The quick-find dialog's candidate rows for a sample and the condition records of its rows: the
// area and colour first, shown attributes once each, coded attributes shown by their display text
// and compared by their stored code.
#include "AddIn/KXToolAddIn/quickfind/find_rows.h"

#include <gtest/gtest.h>

namespace {

using kxtool::FindCondition;
using kxtool::FindRow;
using kxtool::TableRows;

const TableRows kSampleTitles = {{L"S120", L"口径"}, {L"S200", L"用途"}, {L"S300", L"メーカー"}};
const TableRows kSampleParameters = {
    {L"S200", L"1", L"給水"}, {L"S200", L"2", L"排水"}, {L"S999", L"1", L"他"}};

TEST(FindRows, AreaAndColourFirstThenShownAttributesOnce)
{
    const std::vector<std::wstring> elements = {
        L"KX_ATTR|1",        // header element: too few fields
        L"S120|40A|0|||1",   // shown
        L"s120|50A|0|||1",   // the same ID again: listed once
        L"S200|2|9|||1",     // coded: shown by its display text
        L"S300|荏原|0|||0",  // display flag 0
        L"S400|x|0|||1",     // no title
    };
    const std::vector<FindRow> rows =
        kxtool::FindRows(123.9, 3, elements, kSampleTitles, kSampleParameters);
    const std::vector<FindRow> expected = {
        {L"領域、面積", L"123", L"＝", L"$999", L"0"},
        {L"■ 色番号", L"3", L"＝", L"$998", L"0"},
        {L"口径", L"40A", L"＝", L"S120", L"0"},
        {L"用途", L"排水", L"＝", L"S200", L"9"},
    };
    EXPECT_EQ(rows, expected);
}

TEST(FindRows, SampleWithoutAttributesOrAreaListsAreaZeroAndColour)
{
    const std::vector<FindRow> rows =
        kxtool::FindRows(0.0, 256, {}, kSampleTitles, kSampleParameters);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].value, L"0");
    EXPECT_EQ(rows[1].value, L"256");
    // A coded value the parameter table does not know is shown empty.
    const std::vector<FindRow> unknown =
        kxtool::FindRows(0.0, 1, {L"S200|7|9|||1"}, kSampleTitles, kSampleParameters);
    ASSERT_EQ(unknown.size(), 3u);
    EXPECT_EQ(unknown[2].value, L"");
}

TEST(FindRows, CodedRowComparesItsStoredCode)
{
    struct Case {
        FindRow row;
        FindCondition condition;
    };
    const Case cases[] = {
        // A coded row: the display text chosen gives the code stored in KX_ATTR.
        {{L"用途", L"給水", L"≠", L"S200", L"9"}, {L"S200", L"1", L"≠", L"給水"}},
        // A display text no parameter row names stays as typed.
        {{L"用途", L"3", L"＝", L"S200", L"9"}, {L"S200", L"3", L"＝", L"3"}},
        // Plain rows compare the text shown, whatever the parameter table holds.
        {{L"口径", L"給水", L"＝", L"S120", L"0"}, {L"S120", L"給水", L"＝", L"給水"}},
        {{L"領域、面積", L"100", L"＞", L"$999", L"0"}, {L"$999", L"100", L"＞", L"100"}},
    };
    for (const Case& c : cases) {
        const FindCondition got = kxtool::ConditionOf(c.row, kSampleParameters);
        EXPECT_EQ(got.id, c.condition.id) << c.row.value;
        EXPECT_EQ(got.value, c.condition.value) << c.row.value;
        EXPECT_EQ(got.op, c.condition.op) << c.row.value;
        EXPECT_EQ(got.shown, c.condition.shown) << c.row.value;
    }
}

TEST(FindRows, ChoiceTextsOfACodedAttributeInTableOrder)
{
    EXPECT_EQ(kxtool::ChoiceTexts(kSampleParameters, L"s200"),
              (std::vector<std::wstring>{L"給水", L"排水"}));
    EXPECT_TRUE(kxtool::ChoiceTexts(kSampleParameters, L"S120").empty());
}

TEST(FindRows, WiringConditionsOnlyForTickedAndFilledChoices)
{
    kxtool::WiringChoice choice{true,    L"3本", L"＝",     true, L"2.0sq",
                                L"含む", true,   L"HIDDEN", L"≠"};
    std::vector<FindCondition> got = kxtool::WiringConditions(choice);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].id, L"$997");
    EXPECT_EQ(got[0].value, L"3本");
    EXPECT_EQ(got[1].id, L"$996");
    EXPECT_EQ(got[1].value, L"2.0SQ");
    EXPECT_EQ(got[1].shown, L"2.0sq");
    EXPECT_EQ(got[1].op, L"含む");
    EXPECT_EQ(got[2].id, L"$995");
    EXPECT_EQ(got[2].op, L"≠");

    // An empty text or no line type gives no condition even when ticked; unticked gives none.
    choice.text.clear();
    choice.lineType.clear();
    got = kxtool::WiringConditions(choice);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].id, L"$997");
    choice.useSymbol = false;
    EXPECT_TRUE(kxtool::WiringConditions(choice).empty());
}

}  // namespace
