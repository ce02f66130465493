// The shared record operations of flexible-duct rework: the KX_DUCTPARA item set and read, and
// the size and height texts rebuilt, with the duct rework's size text run on the same rows.
#include "tarvo/flexduct/rework/flex_piece_texts.h"

#include "hostutil/xdata_core.h"
#include "kduct_fixture.h"
#include "tarvo/duct/rework/piece_text_strings.h"
#include "tarvo/flexduct/core/flex_part_readers.h"
#include "tarvo/flexduct/flex_route_values.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

// Runs the text and item functions over small tables of old value and expected new value. The size
// rows go through both duct engines with the same arguments, so a difference between the two shows
// in a single row. The item functions work on a plain string list, and the last test repeats the
// read on a placed part, where two readers treat a missing key differently.
TEST(FlexPieceTexts, TheSizeTextKeepsItsLayoutInBothEngines)
{
    struct Case {
        int rectangular;
        const wchar_t* old;
        const wchar_t* flexible;
        const wchar_t* duct;
    };
    // Rectangular rows take 400 and 250, round ones 200. Text around the size is kept, as in
    // 300x200(A) to 400X250(A), while a small or full-width x becomes a capital X. For φ150 this
    // engine replaces the number behind the symbol; the other puts 200 in front and keeps the old
    // text.
    const Case cases[] = {
        {1, L"300X200", L"400X250", L"400X250"},
        {0, L" 150φ", L" 200φ", L" 200φ"},
        {1, L"300x200(A)", L"400X250(A)", L"400X250(A)"},
        {1, L"300ｘ200", L"400X250", L"400X250"},
        {0, L"φ150", L"φ200", L"200φ150"},  // the leading symbol stays a prefix here only
        {0, L"  φ 150 ", L"  φ200", L"  200φ 150"},
        {0, L"", L"200", L"200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.old));
        EXPECT_EQ(KDuctCore_FormatSizeText(c.rectangular, c.old, 400, 250, 200), c.flexible);
        EXPECT_EQ(DuctCore_RebuildSizeText(c.rectangular, c.old, 400, 250, 200), c.duct);
    }
}

// The sign is always written, zero as +0, and an old ± gives way to it. Leading blanks survive,
// but a blank inside the label does not: F L-100 with 50 becomes FL+50.
TEST(FlexPieceTexts, TheLevelTextKeepsItsLabelAndSignsTheLevel)
{
    struct Case {
        const wchar_t* old;
        int level;
        const wchar_t* text;
    };
    const Case cases[] = {
        {L"  FL+2500", 2300, L"  FL+2300"}, {L"  FL+2500", -150, L"  FL-150"},
        {L"  FL+2500", 0, L"  FL+0"},       {L"FL±0", 2300, L"FL+2300"},
        {L"F L-100", 50, L"FL+50"},         {L"", -1, L"-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.old));
        EXPECT_EQ(KDuctCore_FormatLevelText(c.old, c.level), c.text);
    }
}

// Keys are compared without regard to case, so vsno: finds VsNo:2. Setting swaps the value behind
// the key and returns -1 on a missing key, leaving the list as it was.
TEST(FlexPieceTexts, AnItemIsSetOnlyWhereItsKeyIs)
{
    host::StringList list{L"VsNo:2", L"複線角度:90.0"};
    std::wstring value = L"x";
    EXPECT_EQ(KDuctCore_GetParaValue(list, L"vsno:", value), 0);
    EXPECT_EQ(value, L"2");
    EXPECT_EQ(KDuctCore_SetParaValue(list, L"vsno:", L"3"), 0);
    EXPECT_EQ(list.front(), L"VsNo:3") << "the item's own key characters stay";
    const host::StringList before = list;
    EXPECT_EQ(KDuctCore_SetParaValue(list, L"UPDOWN:", L"1"), -1);
    EXPECT_EQ(list, before) << "a missing key adds nothing";
}

// Adds nothing to its base; it gives the part tests a suite name of their own.
class FlexPartParaValue : public KDuctTest {};

// Both readers return -1 for the missing Z2:, but one leaves the caller's text and the other
// clears it. Swapping one for the other would therefore change callers that preset a default.
TEST_F(FlexPartParaValue, TheReworkReaderKeepsTheValueTheCoreReaderEmptiesIt)
{
    const host::ObjectId part = FittingWithList({L"VsNo:2", L"D1:150"});
    struct Case {
        const wchar_t* key;
        int result;
        const wchar_t* kept;
        const wchar_t* emptied;
    };
    const Case cases[] = {{L"d1:", 0, L"150", L"150"}, {L"Z2:", -1, L"old", L""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.key));
        // Both strings are preset for each key, so a kept value can be told from an emptied one.
        std::wstring kept = L"old";
        std::wstring emptied = L"old";
        EXPECT_EQ(KDuctCore_GetPartParaValueKept(part, c.key, kept), c.result);
        EXPECT_EQ(KDuctCore_GetPartParaValue(part, c.key, emptied), c.result);
        EXPECT_EQ(kept, c.kept);
        EXPECT_EQ(emptied, c.emptied);
    }
    std::wstring kept = L"old";
    EXPECT_EQ(KDuctCore_GetPartParaValueKept(builder->Place({.name = L"RBL-9", .at = {0, 0, 0}}),
                                             L"D1:", kept),
              -1);
    EXPECT_EQ(kept, L"old") << "no list";
}

}  // namespace
}  // namespace tarvo::testing
