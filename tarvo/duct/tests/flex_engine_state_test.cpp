// The flexible-duct engine's parameter lists, part-table use codes, comma lists and the spread
// of a size entry.
#include "tarvo/flexduct/core/flex_engine_state.h"

#include "kduct_fixture.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

TEST(KDuctCommaList, DropsTheTextBeforeTheFirstComma)
{
    struct Case {
        const wchar_t* text;
        host::StringList items;
    };
    const Case cases[] = {
        {L"A,B,C", {L"B", L"C"}}, {L"ABC", {L"ABC"}}, {L"", {}}, {L"A,", {L""}}, {L",B", {L"B"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.text));
        host::StringList items{L"stale"};
        EXPECT_EQ(KDuctCore_SplitCommaList(c.text, items), 0);
        EXPECT_EQ(items, c.items);
    }
}

class FlexEngineState : public KDuctTest {
protected:
    void WriteDivisions()
    {
        WriteTable("vez配管.odr", L"# order\r\n角ダクト|1\r\n丸ダクト|2\r\n第三|3\r\n");
        WriteTable("角ダクト/角ダクト.odr", L"# order\r\nX|1\r\n無題|2\r\n");
        WriteTable("角ダクト/X/X.csv", L"X|角ダクト|S016|KAKU|s303|SA|\r\n");
        WriteTable("角ダクト/無題/無題.csv", L"無題|角ダクト|S016|KAKU|\r\n");
        WriteTable("第三/第三.odr", L"# order\r\nZ|1\r\n");
        WriteTable("第三/Z/Z.csv", L"Z|第三|S303|ZZ|\r\n");
    }
};

TEST_F(FlexEngineState, UseCodesOfTheFirstTwoDivisions)
{
    WriteDivisions();
    struct Case {
        int firstDivision;
        const wchar_t* name;
        int found;
        const wchar_t* code;
    };
    const Case cases[] = {
        {1, L"X", 1, L"SA"},      {1, L"x", 1, L"SA"},    {1, L"無題", 1, L"  "},
        {0, L"フレキ", 1, L"一般"}, {0, L"X", 0, L"kept"}, {0, L"Z", 0, L"kept"},
        {1, L"Z", 0, L"kept"},  // the third division is not read
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        std::wstring code = L"kept";
        EXPECT_EQ(KDuctCore_FindTableUseCode(c.firstDivision, c.name, code), c.found);
        EXPECT_EQ(code, c.code);
    }
}

TEST_F(FlexEngineState, ClearingTheListsKeepsThePartTables)
{
    WriteDivisions();
    std::wstring code;
    ASSERT_EQ(KDuctCore_FindTableUseCode(1, L"X", code), 1);
    auto& engine = duct::flex::KDuctEngine();
    engine.paraLists[0] = {L"W1:300"};
    engine.paraLists[5] = {L"D1:150"};
    engine.routeAttrKind = 5;
    KDuctCore_ClearCurrentParaList();
    EXPECT_TRUE(engine.paraLists[5].empty());
    EXPECT_EQ(engine.paraLists[0].size(), 1u) << "only the list of the kind";
    engine.routeAttrKind = 9;
    KDuctCore_ClearCurrentParaList();
    EXPECT_EQ(engine.paraLists[0].size(), 1u) << "a kind outside 0-5 clears nothing";
    KDuctCore_ClearPartTables();
    for (const host::StringList& list : engine.paraLists)
        EXPECT_TRUE(list.empty());
    EXPECT_EQ(engine.routeAttrKind, 0);
    EXPECT_EQ(engine.partTable.kindsOfDivision0, (host::StringList{L"X", L"無題"}));
}

TEST_F(FlexEngineState, TheDuctEnginesStateIsLeftAlone)
{
    const auto ductBefore = duct::DuctEngine().kindUses.kindsOfDivision0;
    WriteDivisions();
    std::wstring code;
    (void)KDuctCore_FindTableUseCode(1, L"X", code);
    KDuctCore_SetEnd1Sizes(400, 300, 0);
    KDuctCore_ClearParaLists();
    EXPECT_EQ(duct::DuctEngine().kindUses.kindsOfDivision0, ductBefore);
}

TEST_F(FlexEngineState, ASizeEntrySpreadsByTheFittingType)
{
    auto& engine = duct::flex::KDuctEngine();
    struct Case {
        int fittingType;
        int alternative;
        int width;
        int height;
    };
    // Entry: width 400, height 300, alternative 500 x 250.
    const Case cases[] = {{1, 0, 400, 300}, {2, 1, 500, 250}, {3, 1, 250, 500},
                          {4, 0, 400, 300}, {5, 0, 300, 400}, {6, 1, 500, 250}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fittingType);
        engine.fittingType = c.fittingType;
        std::wstring width, height;
        KDuctCore_SetSizesFromEntry(width, height, c.alternative, 400, 300, 500, 250);
        EXPECT_EQ(engine.shown.width, c.width);
        EXPECT_EQ(engine.current.height, c.height);
        EXPECT_EQ(engine.runA.width, c.width);
        EXPECT_EQ(width, std::to_wstring(c.width));
        EXPECT_EQ(height, std::to_wstring(c.height));
        EXPECT_EQ(engine.runB.width, 500);
        EXPECT_EQ(engine.runB.height, 250);
    }
    engine.fittingType = 9;
    std::wstring width, height = L"kept";
    KDuctCore_SetSizesFromEntry(width, height, 0, 700, -1, -1, -1);
    EXPECT_EQ(engine.shown.width, 500) << "a type outside 1-6 stores nothing";
    EXPECT_EQ(width, L"500");
    EXPECT_EQ(height, L"kept") << "a negative height is not spread";
}

TEST_F(FlexEngineState, SavedSizesComeBack)
{
    auto& engine = duct::flex::KDuctEngine();
    KDuctCore_SetEnd1Sizes(400, 300, 0);
    KDuctCore_SetSecondLegSize(200, 150, 0);
    engine.fittingValue = 3;
    KDuctCore_SaveFittingParams();
    KDuctCore_SetFirstLegSize(1, 2, 3);
    engine.fittingValue = 0;
    KDuctCore_RestoreFittingParams();
    EXPECT_EQ(engine.shown, (duct::flex::FlexSize{400, 300, 0}));
    EXPECT_EQ(engine.current, (duct::flex::FlexSize{200, 150, 0}));
    EXPECT_EQ(engine.fittingValue, 3);
}

TEST_F(FlexEngineState, StandPatternsOfUseCodesAndOfTables)
{
    WriteDivisions();
    WriteTable("用途立管模様.sus", L"一般|1|SA|2|EA\r\n");
    struct Case {
        const wchar_t* use;
        int pattern;
    };
    const Case cases[] = {{L"SA", 2}, {L"一般", 1}, {L"EA", 0} /* the last field */, {L"XX", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.use));
        EXPECT_EQ(KDuctCore_GetStandPattern(c.use), c.pattern);
    }
    EXPECT_EQ(KDuctCore_GetTableStandPattern(1, L"x"), 2) << "table X has the use SA";
    EXPECT_EQ(KDuctCore_GetTableStandPattern(1, L"nowhere"), 0);
}

TEST_F(FlexEngineState, WithoutAStandPatternTableEveryUseIsZero)
{
    const fs::path table = FlexFolder() / "用途立管模様.sus";
    ASSERT_TRUE(fs::remove(table)) << "the sample library has one";
    host::ForgetCachedFile(table);
    EXPECT_EQ(KDuctCore_GetStandPattern(L"一般"), 0);
}

TEST_F(FlexEngineState, CurrentSizesAndFittingParams)
{
    auto& engine = duct::flex::KDuctEngine();
    KDuctCore_SetFittingParams(100, 200, 300, 400, 250, 150, 9);
    EXPECT_EQ(engine.shown, (duct::flex::FlexSize{100, 300, 150}));
    EXPECT_EQ(engine.current, (duct::flex::FlexSize{200, 400, 250}));
    EXPECT_EQ(engine.fittingValue, 9);
    EXPECT_EQ(KDuctCore_SetCurrentSizes(2, -1, 500, -1, -1, 175, -1), -1);
    EXPECT_EQ(engine.routeAttrKind, 2);
    EXPECT_EQ(engine.shown, (duct::flex::FlexSize{100, 300, 175})) << "negatives leave the field";
    EXPECT_EQ(engine.current, (duct::flex::FlexSize{500, 400, 250}));
    engine.symbolScale = 1.5;
    engine.symbolLength = 200.0;
    double scale = 0.0;
    KDuctCore_GetSymbolScale(scale);
    EXPECT_DOUBLE_EQ(scale, 1.5);
    EXPECT_DOUBLE_EQ(KDuctCore_GetSymbolLength(), 200.0);
}

}  // namespace
}  // namespace tarvo::testing
