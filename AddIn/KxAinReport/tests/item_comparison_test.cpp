// Take-off items merged on name and attribute texts, and the CI-NET look-ups of the code tables.
#include "AddIn/KxAinReport/takeoff/item_comparison.h"

#include "AddIn/KxAinReport/tests/takeoff_fixture.h"
#include "hostutil/xdata.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/db/database.h"

namespace kxreport {
namespace {

// Fills only the first five texts and suffixes; everything else keeps the defaults of TakeOffItem.
TakeOffItem Item(const wchar_t* name, std::array<std::wstring, 5> texts,
                 std::array<std::wstring, 5> suffixes)
{
    TakeOffItem item;
    item.name = name;
    for (std::size_t i = 0; i < 5; ++i) {
        item.attributeTexts[i] = texts[i];
        item.attributeSuffixes[i] = suffixes[i];
    }
    return item;
}

TEST(TakeOffItemsDiffer, OnNameAndTheFiveAttributeTextsWithTheirSuffixes)
{
    const TakeOffItem base =
        Item(L"電線", {L"IV", L"2.0", L"", L"", L"A"}, {L"", L"", L"", L"", L"m"});
    // Changes only fields that must not keep two items apart. Index 5 is the sixth text, just past
    // the compared ones.
    TakeOffItem otherQuantities = base;
    otherQuantities.count = 7;
    otherQuantities.length = 1234;
    otherQuantities.mark = TakeOffMark::ExtraLength;
    otherQuantities.unit = L"個";
    otherQuantities.installationHeight = 2500;
    otherQuantities.attributeTexts[5] = L"only the first five count";
    // Index 4 is the last one compared, so this catches a loop that stops one short.
    TakeOffItem fifthSuffix = base;
    fifthSuffix.attributeSuffixes[4] = L"本";
    TakeOffItem otherName = base;
    otherName.name = L"電線管";
    TakeOffItem shifted = base;  // "2.0" + "" is the same text as "2." + "0"
    shifted.attributeTexts[1] = L"2.";
    shifted.attributeSuffixes[1] = L"0";
    TakeOffItem firstText = base;
    firstText.attributeTexts[0] = L"IVF";

    // The rows hold references to the items above, which live until the end of the test. The
    // expected 0 means the two items can be merged.
    const struct {
        const char* what;
        const TakeOffItem& other;
        int differ;
    } cases[] = {{"quantities and marks", otherQuantities, 0},
                 {"fifth suffix", fifthSuffix, 1},
                 {"name", otherName, 1},
                 {"same joined text", shifted, 0},
                 {"first text", firstText, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ItemsDiffer(base, c.other), c.differ);
        // Asked both ways round, as the answer must not depend on which item comes first.
        EXPECT_EQ(ItemsDiffer(c.other, base), c.differ);
    }
}

class CiNetLookUpTest : public testing::TakeOffFixture {
protected:
    void SetUp() override
    {
        TakeOffFixture::SetUp();
        LoadTables();
    }
};

TEST_F(CiNetLookUpTest, ACodeIsAnIndexWhenTheTableHoldsIt)
{
    TakeOffWork().ciNetCodes = {{L" C123 ", L"配管"}, {L"&9"}};
    // The answer is 0 for found and -1 for not found, not a position: "&9" is in the second row
    // and gives 0 too. Blanks around the code in the table are ignored.
    EXPECT_EQ(IsCiNetIndex(L"C123"), 0);
    EXPECT_EQ(IsCiNetIndex(L"&9"), 0);
    EXPECT_EQ(IsCiNetIndex(L"c123"), -1);
    // Upper and lower case differ, and the start of a code is not enough.
    EXPECT_EQ(IsCiNetIndex(L"C12"), -1);
}

TEST_F(CiNetLookUpTest, TheZolmTextOfTheKeysRowWithParameterNames)
{
    kxcomn_test::RouteDrawingBuilder builder(*host::WorkingDatabase());
    const host::ObjectId entity = builder.PartAt(L"KK-1", {0, 0, 0}, {}, 0);
    const host::StringList record{
        L"5|KK-1|1|",         L"S501|E01|9|0|99|1|",  L"ST01|01|1|0|99|1|", L"S50A|B1|9|0|99|1|",
        L"ST02|11|9|0|99|1|", L"S966|一階|1|0|99|1|", L"S303|Q7|9|0|99|1|"};
    ASSERT_EQ(ApiComn_appendAttributesArray(entity, L"KX_ATTR", &record, false), 0);
    // A row is a key followed by attribute IDs. For C123 the blank ID is passed over without using
    // up a place, SZZZ is not on the entity and reads empty, and S50A is the fourth, so ST02 is
    // left out. E01 and B1 come out as names from the loaded tables, 01 and 一階 as they stand.
    TakeOffWork().zolmCiNetCodes = {
        {L"C123", L"S501", L" ST01 ", L"", L"SZZZ", L"S50A", L"ST02"},
        {L"&X", L"S966"},
        {L"C200", L"S303"},
    };
    const struct {
        const wchar_t* key;
        const wchar_t* text;
    } cases[] = {
        {L"C123&4", L"電灯,01,,幹線設備,"},  // four IDs at most; a missing one reads empty
        {L"C123", L"電灯,01,,幹線設備,"},
        {L"&X", L"一階,"},  // a key beginning with "&" is looked up whole
        {L"C200", L","},    // a parameter code the table does not name is empty
        {L"C999", L""},
    };
    for (const auto& c : cases) {
        // Starts with a text of its own, so the unknown key C999 shows that the result is emptied
        // even when no row is found. A comma follows each ID's text, so "," means one empty
        // attribute and "" means no row.
        std::wstring text = L"kept";
        EXPECT_EQ(CustomCiNetAttributeText(entity, c.key, text), 0);
        EXPECT_EQ(text, c.text) << host::ToUtf8(c.key);
    }
}

}  // namespace
}  // namespace kxreport
