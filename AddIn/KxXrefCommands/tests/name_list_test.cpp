// Name lists of layer sets and the names of copies.
#include "AddIn/KxXrefCommands/layersets/name_list.h"

#include <gtest/gtest.h>

namespace {

using kxxref::NameListAdd;
using kxxref::NameListContains;
using kxxref::NameListRemove;

// Both functions change the list in place and return true even when there was nothing to change,
// so the result does not tell whether the name was there. Adding never doubles a name, while
// removing takes out repeated ones too: "S1/S2/S1" without "S1" is "S2".
TEST(NameList, AddAndRemoveKeepEachNameOnceInOrder)
{
    struct Case {
        const char* what;
        const wchar_t* list;
        bool add;  // false: remove
        const wchar_t* name;
        const wchar_t* result;
    };
    const Case cases[] = {
        {"adding to an empty list gives the name", L"", true, L"S1", L"S1"},
        {"adding a second name joins with a slash", L"S1", true, L"S2", L"S1/S2"},
        {"adding a name already there changes nothing", L"S1/S2", true, L"S1", L"S1/S2"},
        {"removing takes every element of the name", L"S1/S2/S1", false, L"S1", L"S2"},
        {"removing a missing name keeps the order", L"S2/S1", false, L"S3", L"S2/S1"},
        {"removing the only name empties the list", L"S1", false, L"S1", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::wstring list = c.list;
        EXPECT_TRUE(c.add ? NameListAdd(list, c.name) : NameListRemove(list, c.name));
        EXPECT_EQ(list, c.result);
    }
}

TEST(NameList, ContainsComparesWholeNamesCaseSensitively)
{
    // "S" begins both elements, so a plain substring search would wrongly find it.
    EXPECT_FALSE(NameListContains(L"S1/S10", L"S"));
    EXPECT_TRUE(NameListContains(L"S1/S10", L"S10"));
    EXPECT_FALSE(NameListContains(L"S1/S10", L"s1"));
    EXPECT_TRUE(NameListContains(L" S1 /S2", L"S1")) << "names are trimmed";
    EXPECT_FALSE(NameListContains(L"", L"S1"));
}

// Even the first copy gets a prefix. Each step then adds the name just returned to the groups, so
// the next call for "G1" must go one prefix further until the name is free.
TEST(NameList, ACopyNameTakesThePrefixOnceMoreWhileItIsTaken)
{
    std::vector<XrefLayerGroup> groups(1);
    groups[0].name = L"G1";
    EXPECT_EQ(kxxref::CopyName(groups, L"G1"), L"コピー～G1");
    groups.push_back({.name = L"コピー～G1"});
    EXPECT_EQ(kxxref::CopyName(groups, L"G1"), L"コピー～コピー～G1");
    groups.push_back({.name = L"コピー～コピー～G1"});
    EXPECT_EQ(kxxref::CopyName(groups, L"G1"), L"コピー～コピー～コピー～G1");
}

}  // namespace
