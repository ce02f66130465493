// The attribute item setters of attribute lists: replace the value of an existing item keeping
// its fields, or append the item's own element, each with its value form.
#include "tarvo/duct/core/attr_setters.h"

#include "tarvo/app/tests/tarvo_fixture.h"

#include "kxcomn/data/settings.h"

#include "host/base/encoding.h"
#include "host/base/text.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using tarvo::testing::TarvoTest;

// A header row and three items. The IDs of the append test do not occur in it, while SELV and SVNO
// do and so take the replace path.
const host::StringList kRecord = {L"3|RT-001|1.00|", L"S401|2700|6|1|12|1|",
                                  L"SELV|3700|9|0|14|0|", L"SVNO|A|1|1|99|0|"};

// Each setter brings its own fields, such as 6|1|99|1 for SELD. Trimming drops outer blanks and
// trailing zeros but leaves one digit after the point, so " 2500.000 " becomes 2500.0. A STYP text
// without a point keeps even its leading blank.
TEST(AttrSetters, AppendEachItemsOwnElementWhenTheListLacksIt)
{
    struct Case {
        const char* name;
        std::function<void(host::StringList&)> set;
        const wchar_t* appended;
    };
    const Case cases[] = {
        {"SELD trimmed", [](auto& l) { DuctCore_SetAttrSELD(l, L" 2500.000 "); },
         L"SELD|2500.0|6|1|99|1|"},
        {"STYP", [](auto& l) { DuctCore_SetAttrSTYP(l, L"一般"); }, L"STYP|一般|1|1|99|1|"},
        {"SZAI trimmed", [](auto& l) { DuctCore_SetAttrSZAI(l, L"12.500"); },
         L"SZAI|12.5|1|1|99|1|"},
        {"P01", [](auto& l) { DuctCore_SetAttrP01(l, L"1.000"); }, L"$P01|1.0|6|0|99|0|"},
        {"S402 of a double", [](auto& l) { DuctCore_SetAttrS402(l, 1234.5); },
         L"S402|1234.5|6|1|99|1|"},
        {"S402 of a whole number", [](auto& l) { DuctCore_SetAttrS402(l, 0.0); },
         L"S402|0|6|1|99|1|"},
        {"BD1", [](auto& l) { DuctCore_SetAttrBD1(l, 3); }, L"$BD1|3|1|1|99|0|"},
        {"S008 trimmed", [](auto& l) { DuctCore_SetAttrS008(l, L"450.00"); },
         L"S008|450.0|9|1|99|1|"},
        {"SFLN keeps blanks and zeros", [](auto& l) { DuctCore_SetAttrSFLN(l, L" 01F.00"); },
         L"SFLN| 01F.00|2|1|99|1|"},
        {"STYP without a point stays as given", [](auto& l) { DuctCore_SetAttrSTYP(l, L" 2500"); },
         L"STYP| 2500|1|1|99|1|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh copy, so the items appended by earlier cases are not in
        // the list.
        host::StringList list = kRecord;
        c.set(list);
        // Ends the test if nothing was appended, since back() would then be the SVNO row.
        ASSERT_EQ(list.size(), kRecord.size() + 1);
        EXPECT_EQ(list.back(), c.appended);
        EXPECT_EQ(list[0], kRecord[0]);
    }
}

// Items keep their places and the fields behind the value: SELV still ends in 9|0|14|0 after its
// value has become 2500.0.
TEST(AttrSetters, ReplaceOnlyTheValueOfAnExistingItem)
{
    host::StringList list = kRecord;
    DuctCore_SetAttrSELV(list, L"2500.000");
    DuctCore_SetAttrSVNO(list, L" 0.50 ");  // the view number's text stays as given
    EXPECT_EQ(list, (host::StringList{L"3|RT-001|1.00|", L"S401|2700|6|1|12|1|",
                                      L"SELV|2500.0|9|0|14|0|", L"SVNO| 0.50 |1|1|99|0|"}));
}

// Zero neither appends $BD1 nor resets one that is already 1, so this setter can't be used to
// clear the flag.
TEST(AttrSetters, ABusDuctFlagOfZeroChangesNothing)
{
    host::StringList list = kRecord;
    DuctCore_SetAttrBD1(list, 0);
    EXPECT_EQ(list, kRecord);
    list.push_back(L"$BD1|1|1|1|99|0|");
    DuctCore_SetAttrBD1(list, 0);
    EXPECT_EQ(list.back(), L"$BD1|1|1|1|99|0|");
}

// Writes a parameter table with rows of ID, code and material, from which the S458 setter takes
// the code for a material name.
class MaterialCodeTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        UseSettingsText("");
        KxComn_SetIniFile(L"QZMEAEEEE2017.ini");  // the common library reads the same settings
        // The rows include one material listed twice, an empty code, and a row too short to name a
        // material.
        const auto bytes = host::Encode(L"S458|12.50|亜鉛鉄板\ns458|99|亜鉛鉄板\nS458||空コード\nS458|7\n"
                                        L"SZAI|GI|鋼板\n",
                                        host::TextEncoding::Cp932);
        tarvo::testing::WriteBytes(Installation() / "Parts" / "属性IDパラメータ.csv",
                                   *bytes);
    }
    void TearDown() override
    {
        // Undoes the call in SetUp, so the settings name does not stay set for later tests.
        KxComn_SetIniFile(nullptr);
        TarvoTest::TearDown();
    }
};

TEST_F(MaterialCodeTest, S458TakesTheCodeTheParameterTableGivesTheMaterial)
{
    std::wstring code = L"untouched";
    // IDs are compared without case: lower-case s458 takes 12.50 from the earlier S458 row, not 99
    // from the s458 row.
    EXPECT_TRUE(DuctCore_LookupAttrParameter(L"s458", L"亜鉛鉄板", code));
    EXPECT_EQ(code, L"12.50") << "the first row of the file wins";
    code = L"untouched";
    // A failed lookup returns false and leaves the output as it was, so the caller has to check
    // the result before using the code.
    EXPECT_FALSE(DuctCore_LookupAttrParameter(L"S458", L"鋼板", code));  // a row of SZAI
    EXPECT_FALSE(DuctCore_LookupAttrParameter(L"S458", L"7", code));     // a short row
    EXPECT_EQ(code, L"untouched");

    host::StringList list = kRecord;
    DuctCore_SetAttrS458(list, L"ステンレス");  // not listed
    DuctCore_SetAttrS458(list, L"空コード");    // listed with an empty code
    EXPECT_EQ(list, kRecord);
    // The code is trimmed on its way into the list, so 12.50 is stored as 12.5.
    DuctCore_SetAttrS458(list, L"亜鉛鉄板");
    EXPECT_EQ(list.back(), L"S458|12.5|9|1|99|1|");
}

}  // namespace
