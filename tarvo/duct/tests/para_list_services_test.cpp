// Parameter-list insert and replace, and comma lists.
#include "tarvo/duct/core/para_list_services.h"

#include <gtest/gtest.h>

namespace {

const host::StringList kRecord{L"エルボ", L"VsNo:1", L"ARM1:90", L"ARML:200", L"Z2:0"};

TEST(ParaListServices, ReplaceTakesTheFirstItemWithTheKey)
{
    struct Case {
        const char* what;
        std::wstring key, value;
        int result;
        host::StringList expected;
    };
    // A replaced item becomes key plus value, and the rest of the old item is lost. The key "ARM"
    // has no colon, so "ARM1:90" turns into "ARM5" and no longer answers to "ARM1:".
    const Case cases[] = {
        {"VsNo 1 becomes 3",
         L"VsNo:",
         L"3",
         0,
         {L"エルボ", L"VsNo:3", L"ARM1:90", L"ARML:200", L"Z2:0"}},
        {"ARM never finds ARML first: ARM1 comes before",
         L"ARM",
         L"5",
         0,
         {L"エルボ", L"VsNo:1", L"ARM5", L"ARML:200", L"Z2:0"}},
        {"case counts", L"z2:", L"9", -1, kRecord},
        {"missing key: nothing appended", L"L2:", L"9", -1, kRecord},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case edits its own copy, so an earlier replacement cannot change what a later key
        // finds.
        host::StringList list = kRecord;
        EXPECT_EQ(DuctCore_ReplaceParaItem(list, c.key, c.value), c.result);
        EXPECT_EQ(list, c.expected);
    }
}

TEST(ParaListServices, InsertGoesRightAfterTheFirstItemWithTheKey)
{
    host::StringList list = kRecord;
    EXPECT_EQ(DuctCore_InsertParaItemAfter(list, L"ARM1:", L"ARM2:", L"45"), 0);
    EXPECT_EQ(list, (host::StringList{L"エルボ", L"VsNo:1", L"ARM1:90", L"ARM2:45", L"ARML:200",
                                      L"Z2:0"}));
    // An empty value leaves the key alone as the new item, and an anchor in last place puts it at
    // the end of the list.
    EXPECT_EQ(DuctCore_InsertParaItemAfter(list, L"Z2:", L"END:", L""), 0);
    EXPECT_EQ(list.back(), L"END:");
    host::StringList unchanged = kRecord;
    EXPECT_EQ(DuctCore_InsertParaItemAfter(unchanged, L"X:", L"Y:", L"1"), -1);
    EXPECT_EQ(unchanged, kRecord);
}

TEST(ParaListServices, CommaListsSkipTheirHeading)
{
    struct Case {
        const wchar_t* text;
        host::StringList fields;
    };
    // The text before the first comma is the heading and is dropped, but a text without a comma is
    // kept whole. Empty fields count, so "a,,c," gives three fields, while an empty text gives
    // none.
    const Case cases[] = {
        {L"a,b,c", {L"b", L"c"}},     {L"abc", {L"abc"}}, {L"a,", {L""}}, {L"", {}},
        {L"a,,c,", {L"", L"c", L""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "text size " << std::wstring(c.text).size());
        // The old entry shows that the output is replaced, even when the text yields no fields.
        host::StringList fields{L"old"};
        EXPECT_EQ(DuctCore_SplitCommaList(c.text, fields), static_cast<int>(c.fields.size()));
        EXPECT_EQ(fields, c.fields);
    }
}

}  // namespace
