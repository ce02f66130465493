// Rows of the layer-set file read into records and written back, and the names that read back.
#include "AddIn/KxXrefCommands/layersets/layer_rows.h"

#include <gtest/gtest.h>

namespace {

using namespace kxxref;

TEST(LayerRows, AGroupRowGivesNameSetsPlotStyleColourAndTrueColour)
{
    XrefLayerGroup group;
    ASSERT_TRUE(ReadGroupRow(L"G1|S1/S2|Style1|red|255|0|0|extra", group));
    const XrefLayerGroup expected{.setList = L"S1/S2",
                                  .name = L"G1",
                                  .colorName = L"red",
                                  .red = 255,
                                  .green = 0,
                                  .blue = 0,
                                  .plotStyleName = L"Style1"};
    EXPECT_EQ(group, expected);
    std::wstring row;
    ASSERT_TRUE(WriteGroupRow(group, row));
    EXPECT_EQ(row, L"G1|S1/S2|Style1|red|255|0|0");
}

TEST(LayerRows, MissingTrailingFieldsLeaveTheirMembersAndAnEmptyKeyIsRefused)
{
    XrefLayerGroup group{.colorName = L"blue", .red = 9, .plotStyleName = L"Old"};
    ASSERT_TRUE(ReadGroupRow(L"G2|S1", group));
    EXPECT_EQ(group.name, L"G2");
    EXPECT_EQ(group.plotStyleName, L"Old");
    EXPECT_EQ(group.colorName, L"blue");
    EXPECT_EQ(group.red, 9);
    EXPECT_FALSE(ReadGroupRow(L"|S1|x", group));
    EXPECT_EQ(group.name, L"") << "the name is cleared first";
}

TEST(LayerRows, AnEntryRowGivesLayerGroupAndFlag)
{
    XrefLayerEntry entry{.deleted = 1};
    ASSERT_TRUE(ReadEntryRow(L"WALL|G1|0", entry));
    EXPECT_EQ(entry, (XrefLayerEntry{.groupName = L"G1", .layerName = L"WALL", .displayFlag = 0}));
    EXPECT_FALSE(ReadEntryRow(L"|G1|1", entry));
    std::wstring row;
    ASSERT_TRUE(WriteEntryRow({.groupName = L"壁", .layerName = L"WALL", .displayFlag = 1}, row));
    EXPECT_EQ(row, L"WALL|壁|1");
}

TEST(LayerRows, ASetRowIsItsFirstFieldTrimmed)
{
    XrefLayerSet set;
    ASSERT_TRUE(ReadSetRow(L"  A  |x", set));
    EXPECT_EQ(set.name, L"A");
    EXPECT_FALSE(ReadSetRow(L"", set));
    std::wstring row;
    EXPECT_FALSE(WriteSetRow({}, row));
}

TEST(LayerRows, OnlyNamesThatReadBackAsWrittenAreStorable)
{
    struct Case {
        const wchar_t* name;
        bool storable;
    };
    const Case cases[] = {{L"a", true},      {L"壁 A", true}, {L"", true},     {L"a|b", false},
                          {L"x\ty", false},  {L"\"q", false}, {L" e ", false}, {L"e ", false},
                          {L"S1/S2", false}, {L"q\"", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.name)));
        EXPECT_EQ(IsStorableName(c.name), c.storable);
    }
}

}  // namespace
