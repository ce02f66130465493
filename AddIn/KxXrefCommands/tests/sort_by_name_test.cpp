// Sorting by name in code-unit order.
#include "AddIn/KxXrefCommands/layersets/sort_by_name.h"

#include <gtest/gtest.h>

namespace {

// Sets that differ only in name, so comparing two of these vectors compares the order of the
// names.
std::vector<XrefLayerSet> Sets(std::initializer_list<const wchar_t*> names)
{
    std::vector<XrefLayerSet> sets;
    for (const wchar_t* name : names)
        sets.push_back({.name = name});
    return sets;
}

TEST(SortByName, AscendingPutsA10BeforeA2AndUpperBeforeLowerCase)
{
    // Characters are compared one by one and digits are not read as numbers: "A10" comes before
    // "A2" because '1' is below '2'. 'B' (0x42) comes before 'a' (0x61).
    auto sets = Sets({L"a", L"A2", L"B", L"A10"});
    kxxref::SortByName(sets, 0);
    EXPECT_EQ(sets, Sets({L"A10", L"A2", L"B", L"a"}));
    kxxref::SortByName(sets, 1);
    EXPECT_EQ(sets, Sets({L"a", L"B", L"A2", L"A10"}));
    kxxref::SortByName(sets, 2);
    EXPECT_EQ(sets, Sets({L"A10", L"A2", L"B", L"a"})) << "any flag but 1 sorts ascending";
}

TEST(SortByName, GroupsByNameAndEntriesByLayerName)
{
    std::vector<XrefLayerGroup> groups = {{.name = L"壁"}, {.name = L"建具"}, {.name = L"A"}};
    kxxref::SortByName(groups, 0);
    EXPECT_EQ(groups[0].name, L"A");
    EXPECT_EQ(groups[1].name, L"壁");  // U+58C1 before U+5EFA
    // The group names are already in order and the layer names are not, so only a sort by layer
    // name brings DOOR to the front.
    std::vector<XrefLayerEntry> entries = {{.groupName = L"A", .layerName = L"WALL"},
                                           {.groupName = L"Z", .layerName = L"DOOR"}};
    kxxref::SortByName(entries, 0);
    EXPECT_EQ(entries[0].layerName, L"DOOR");
}

TEST(SortByName, CharactersPastTheBasicPlaneSortAsTheirSurrogates)
{
    // U+20BB7 is written D842 DFB7 in UTF-16, so before U+FF21 (Ａ).
    EXPECT_TRUE(kxxref::Utf16Less(L"\U00020BB7", L"\uFF21"));
    // By code point the order would be reversed, since 0x20BB7 is above 0xFF21. The first UTF-16
    // unit, 0xD842, is below 0xFF21 and decides.
    EXPECT_FALSE(kxxref::Utf16Less(L"\uFF21", L"\U00020BB7"));
    EXPECT_TRUE(kxxref::Utf16Less(L"A", L"AB"));
}

}  // namespace
