// The items a pipe-side part takes with its route palette's table, the $P03 of parts other than
// riser symbols, the table a wiring-side part reads and the items it takes.
#include "tarvo/equipment/palette/kiki_route_side_records.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using tarvo::equipment::PipeSideRecordSource;

// Passes lists of attribute items through the writers for pipe-side, wiring-side and
// located-entity records and compares the values that come out; no drawing is needed. An item is
// one text whose first field is its id and whose second is its value. The writers edit the list in
// place, filling items it already has and appending some with a "$" id, so each case starts from a
// fresh copy of a base list. SideValue then reads one value back.
const host::StringList kSideList = {L"1|弁|1.00|", L"S120||6|1|99|1|", L"S501||1|1|99|1|",
                                    L"SSP1||1|1|99|1|", L"S401|1500.000000|6|1|99|1|"};

// Returns the second field of the first item with this id. An item with an empty value gives an
// empty text and a missing item gives nullopt; the tests depend on that difference.
std::optional<std::wstring> SideValue(const host::StringList& list, const wchar_t* id)
{
    // The bar belongs to the prefix so that an id can't match a longer one that starts the same
    // way, as S50 would match S501.
    const std::wstring prefix = std::wstring(id) + L"|";
    for (const std::wstring& item : list)
        if (item.starts_with(prefix))
            return host::Split(item, L"|")[1];
    return std::nullopt;
}

TEST(KikiRouteSideRecordsTest, APipeSidePartTakesThePipePalettesValuesWithItsOwnTable)
{
    struct Case {
        const char* what;
        bool ownTable;
        const wchar_t* family;
        std::vector<std::pair<const wchar_t*, std::optional<std::wstring>>> expected;
    };
    // Three outcomes are told apart: a filled value, an item left empty (L"") and an item that
    // must not exist (nullopt).
    const Case cases[] = {
        {"a valve with the route palette's table",
         true,
         L"RBV",
         {{L"S120", L"50"}, {L"S501", L"給水"}, {L"SSP1", L"50x50"}, {L"$P03", L"仕切弁"}}},
        {"a valve with its own table: only $P03",
         false,
         L"RBV",
         {{L"S120", L""}, {L"S501", L""}, {L"SSP1", L""}, {L"$P03", L"仕切弁"}}},
        {"a riser symbol: no $P03",
         true,
         L"RBS",
         {{L"S120", L"50"}, {L"$P03", std::nullopt}, {L"$P02", L"1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PipeSideRecordSource source;
        // True is the case in which the part uses the route palette's table. With false, the size
        // and S501 texts set below must not reach the list.
        source.ownTable = c.ownTable;
        source.pipeSizeText = L"50";
        source.s501 = L"給水";
        source.sizeText = L"50x50";
        source.family = c.family;
        // $P03 is this file name without folder and extension: 仕切弁. The path is set for the riser
        // symbol as well, which must still get no $P03.
        source.attributeTable = L"C:\\kx\\標準部品\\経路\\配管\\弁\\仕切弁.csv";
        host::StringList list = kSideList;
        tarvo::equipment::WritePipeSideRecords(source, list);
        for (const auto& [id, value] : c.expected)
            EXPECT_EQ(SideValue(list, id), value) << host::ToUtf8(id);
    }
    // Placed on a route piece without its own table (the pipe-parts pane's picker): the piece's
    // size where the table leaves it empty, a riser symbol none.
    for (const wchar_t* family : {L"RBV", L"RBS"}) {
        PipeSideRecordSource onRoute;
        onRoute.family = family;
        // A single route size fills both S120 and SSP1 of a valve, because both are empty in the
        // list. For RBS the same input leaves both empty.
        onRoute.routeSize = L"50";
        host::StringList list = kSideList;
        tarvo::equipment::WritePipeSideRecords(onRoute, list);
        const std::wstring expected = std::wstring(family) == L"RBV" ? L"50" : L"";
        EXPECT_EQ(SideValue(list, L"S120"), expected) << host::ToUtf8(family);
        EXPECT_EQ(SideValue(list, L"SSP1"), expected) << host::ToUtf8(family);
    }
    // No family and no texts: S501 keeps its empty value, but $P03 is still appended, with nothing
    // in its value field.
    PipeSideRecordSource empty;
    empty.ownTable = true;
    host::StringList list = kSideList;
    tarvo::equipment::WritePipeSideRecords(empty, list);
    EXPECT_EQ(SideValue(list, L"S501"), L"") << "empty palette texts change nothing";
    EXPECT_EQ(list.back(), L"$P03||6|0|99|0|");
}

TEST(KikiRouteSideRecordsTest, ARiserSymbolTakesTheRoutesLevelsTheMaterialAndItsKindOfRoute)
{
    struct Case {
        const wchar_t* caption;
        const wchar_t* kind;
        const wchar_t* expected;  // its $P02
    };
    // The caption outweighs the kind: 電線管 gives 4 under the pipe command but 2 under the flexible
    // pipe command. With neither text known the result is 1.
    const Case cases[] = {{L"配管経路作図", L"配管", L"1"},
                          {L"配管経路作図", L"電線管", L"4"},
                          {L"可とう配管経路作図", L"電線管", L"2"},
                          {L"", L"", L"1"}};
    // kSideList has no items for the levels and the material, so they are added here with empty
    // values for the writer to fill.
    host::StringList base = kSideList;
    for (const wchar_t* item : {L"SELV||6|1|99|1|", L"SFLN||2|1|99|1|", L"SELD||6|1|99|1|",
                                L"S040||1|1|99|1|"})
        base.push_back(item);
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(std::wstring(c.caption) + L" " + c.kind));
        PipeSideRecordSource source;
        source.family = L"RBS";
        source.routeElevation = L"5800";
        source.routeFloor = L"2F";
        source.routeFloorLevel = L"3000";
        source.pipeMaterial = L"SGP";
        source.pipeCaption = c.caption;
        source.pipeKind = c.kind;
        host::StringList list = base;
        tarvo::equipment::WritePipeSideRecords(source, list);
        EXPECT_EQ(SideValue(list, L"SELV"), L"5800");
        EXPECT_EQ(SideValue(list, L"SFLN"), L"2F");
        EXPECT_EQ(SideValue(list, L"SELD"), L"3000");
        EXPECT_EQ(SideValue(list, L"S040"), L"SGP");
        EXPECT_EQ(SideValue(list, L"$P02"), c.expected);
    }
}

TEST(KikiRouteSideRecordsTest, ARiserSymbolOfThePipeRouteCommandTakesThePipesOuterDiameter)
{
    struct Case {
        const char* what;
        const wchar_t* caption;
        const wchar_t* family;
        // An empty optional stands for "no pipe palette", which differs from a diameter of 0.
        std::optional<double> outer;
        std::optional<std::wstring> expected;  // its $P40
    };
    // $P40 needs three things together: the exact caption of the pipe route command, the family
    // RBS and a known diameter. Each "none" row takes one of them away. The text has one decimal:
    // 114.34 becomes 114.3, and 89 is written as 89.0.
    const Case cases[] = {
        {"a riser of the pipe route command", L"配管経路作図", L"RBS", 60.5, L"60.5"},
        {"one decimal", L"配管経路作図", L"RBS", 114.3 + 0.04, L"114.3"},
        {"a whole diameter", L"配管経路作図", L"RBS", 89.0, L"89.0"},
        {"from the flexible pipe command: none", L"可とう配管経路作図", L"RBS", 60.5,
         std::nullopt},
        {"another caption: none", L"", L"RBS", 60.5, std::nullopt},
        {"not a riser symbol: none", L"配管経路作図", L"RBV", 60.5, std::nullopt},
        {"no pipe palette: none", L"配管経路作図", L"RBS", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PipeSideRecordSource source;
        source.family = c.family;
        source.pipeCaption = c.caption;
        source.pipeKind = L"配管";
        source.pipeOuterDiameter = c.outer;
        host::StringList list = kSideList;
        tarvo::equipment::WritePipeSideRecords(source, list);
        // Where nothing is expected the item has to be absent; an empty $P40 would fail here.
        EXPECT_EQ(SideValue(list, L"$P40"), c.expected);
        if (c.expected)
            EXPECT_EQ(list.back(), L"$P40|" + *c.expected + L"|6|0|99|0|");
    }
}

TEST(KikiRouteSideRecordsTest, TheCustomerVariantsPipeSidePartTakesSi02OnAnMvRoute)
{
    struct Case {
        const char* what;
        bool customer;
        const wchar_t* routeCode;
        const wchar_t* located;  // the located entity's SI02
        const wchar_t* expected;
    };
    // Customer variant and route code MV are both required before SI02 is touched. The located
    // entity's text then wins, unless it is empty or "-", in which case the palette's 3F is used.
    const Case cases[] = {
        {"the pipe palette's text", true, L"MV", L"", L"3F"},
        {"the located entity's SI02 first", true, L"MV", L"2F", L"2F"},
        {"a located \"-\" gives the palette's text", true, L"MV", L"-", L"3F"},
        {"another route code: unchanged", true, L"", L"2F", L"-"},
        {"not the customer: unchanged", false, L"MV", L"2F", L"-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PipeSideRecordSource source;
        source.family = L"RBV";
        source.specCustomer = c.customer;
        source.pipeRouteCode = c.routeCode;
        source.pipeSi02 = L"3F";
        source.locatedSi02 = c.located;
        host::StringList list = kSideList;
        // The item starts as "-", so an unchanged list can be told from one that was given a text
        // or emptied.
        list.push_back(L"SI02|-|6|1|99|1|");
        tarvo::equipment::WritePipeSideRecords(source, list);
        EXPECT_EQ(SideValue(list, L"SI02"), std::wstring(c.expected));
    }
    // Both conditions for SI02 hold here, but neither the palette nor the located entity has a
    // text, so the "-" must survive.
    PipeSideRecordSource empty;
    empty.specCustomer = true;
    empty.pipeRouteCode = L"MV";
    empty.family = L"RBS";
    host::StringList list = kSideList;
    list.push_back(L"SI02|-|6|1|99|1|");
    tarvo::equipment::WritePipeSideRecords(empty, list);
    EXPECT_EQ(SideValue(list, L"SI02"), L"-") << "no text anywhere changes nothing";
    // SI02 is filled only where the list already has it; unlike $P03, it isn't appended.
    host::StringList without = kSideList;
    tarvo::equipment::WritePipeSideRecords(empty, without);
    EXPECT_EQ(SideValue(without, L"SI02"), std::nullopt) << "a list without SI02 gets none";
}

TEST(KikiRouteSideRecordsTest, APipeSidePartOfAPlantRouteIsMarked)
{
    struct Case {
        bool palette, plantSwitch;
        const wchar_t* kind;
        bool pp1, pp2;
    };
    // The two marks are independent: $PP1 follows the plant switch and $PP2 the kind プラント, so the
    // third row gets both. The last row meets both conditions but has no pipe palette and gets
    // neither.
    const Case cases[] = {{true, true, L"配管", true, false},
                          {true, false, L"プラント", false, true},
                          {true, true, L"プラント", true, true},
                          {false, true, L"プラント", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.kind));
        PipeSideRecordSource source;
        source.family = L"RBV";
        source.pipePalette = c.palette;
        source.plantSwitch = c.plantSwitch;
        source.pipeKind = c.kind;
        host::StringList list = kSideList;
        tarvo::equipment::WritePipeSideRecords(source, list);
        // Just the presence of the marks is compared; their values are left open.
        EXPECT_EQ(SideValue(list, L"$PP1").has_value(), c.pp1);
        EXPECT_EQ(SideValue(list, L"$PP2").has_value(), c.pp2);
    }
}

TEST(KikiRouteSideRecordsTest, AWiringSidePartReadsTheTableOfItsRoutesCategories)
{
    using tarvo::equipment::WiringSideTable;
    // The last category is used twice, as the innermost folder and as the file name. The backslash
    // that ends the root isn't doubled in the result.
    EXPECT_EQ(WiringSideTable(L"C:\\kx\\標準部品\\", L"電灯", L"照明", L"器具"),
              L"C:\\kx\\標準部品\\経路\\配線\\電灯\\照明\\器具\\器具.csv");
    // A missing category gives an empty path, not a path with one level left out.
    EXPECT_EQ(WiringSideTable(L"C:\\kx\\標準部品", L"", L"照明", L"器具"), L"");
    // A category has to be a single plain folder name. Parent steps, a drive prefix, a separator
    // inside the name and a server path would each lead out of the expected folder level, so they
    // give no table.
    for (const wchar_t* unsafe : {L"..", L"..\\x", L"C:x", L"a\\b", L"\\\\server"})
        EXPECT_EQ(WiringSideTable(L"C:\\kx\\標準部品", L"電灯", unsafe, L"器具"), L"")
            << host::ToUtf8(unsafe);
    EXPECT_EQ(WiringSideTable(L"", L"電灯", L"照明", L"器具"), L"");
}

TEST(KikiRouteSideRecordsTest, AWiringSidePartTakesTheS501AndARiserSymbolNoHeight)
{
    host::StringList list = kSideList;
    // RBC isn't a riser symbol: it takes the S501 text and keeps the height 1500 it came with.
    tarvo::equipment::WriteWiringSideRecords(L"動力", L"RBC", list);
    EXPECT_EQ(SideValue(list, L"S501"), L"動力");
    EXPECT_EQ(SideValue(list, L"S401"), L"1500.000000");
    // The list is reset because the first call has already written 動力 into it, which would hide
    // whether an empty text leaves S501 empty.
    list = kSideList;
    tarvo::equipment::WriteWiringSideRecords(L"", L"RBS", list);
    EXPECT_EQ(SideValue(list, L"S501"), L"");
    EXPECT_EQ(SideValue(list, L"S401"), L"") << "a riser symbol has no height";
}

}  // namespace

namespace {

TEST(KikiRouteSideRecordsTest, APartOnALocatedEntityTakesItsSymbolScaleWhenItHasNone)
{
    const host::StringList located = {L"1|RB|1.00|", L"$P02|4|6|0|99|0|"};
    host::StringList list = kSideList;
    // The located entity's item is taken over whole, trailing fields included, and goes to the end
    // of the list.
    tarvo::equipment::WriteLocatedSymbolScale(located, list);
    EXPECT_EQ(list.back(), L"$P02|4|6|0|99|0|");
    host::StringList own = kSideList;
    own.push_back(L"$P02|1|6|0|99|0|");
    tarvo::equipment::WriteLocatedSymbolScale(located, own);
    EXPECT_EQ(SideValue(own, L"$P02"), L"1") << "the list's own item stays";
    // One more item than the base list is the one pushed above, so no second $P02 was appended
    // beside it.
    EXPECT_EQ(own.size(), kSideList.size() + 1);
    list = kSideList;
    tarvo::equipment::WriteLocatedSymbolScale({L"1|RB|1.00|", L"$P02||6|0|99|0|"}, list);
    // The whole list is compared, so neither an empty $P02 nor any other change gets through.
    EXPECT_EQ(list, kSideList) << "an empty $P02 is not taken";
}

TEST(KikiRouteSideRecordsTest, APipeSidePartOnARouteTakesItsCodesAndOnASymbolInAPlanItsSlopeItems)
{
    // The source values: S004 is empty on purpose, and $3UA and $3SA are the slope items, which
    // the receiving list doesn't have.
    const host::StringList located = {L"1|RB|1.00|",        L"S330|K1|1|1|99|1|",
                                      L"S004||1|1|99|1|",   L"S015|W|1|1|99|1|",
                                      L"SC01|A|1|1|99|1|",  L"SC06|F|1|1|99|1|",
                                      L"$3UA|12|6|1|99|1|", L"$3SA|0.5|6|1|99|1|"};
    host::StringList base = kSideList;
    // These are the receiving items. S004 alone starts with a value, so that copying the located
    // entity's empty S004 over it would show.
    for (const wchar_t* item : {L"S330||1|1|99|1|", L"S004|old|1|1|99|1|", L"S015||1|1|99|1|",
                                L"SC01||1|1|99|1|", L"SC06||1|1|99|1|"})
        base.push_back(item);
    struct Case {
        const char* what;
        bool onSymbol, partContact, plan;
        bool slopeItems;
    };
    // The slope items need a symbol, no part contact and a plan at once. Each later row breaks
    // just one of these, and the slope items vanish while the codes are still taken.
    const Case cases[] = {{"on a symbol in a plan", true, false, true, true},
                          {"on a piece", false, false, true, false},
                          {"with part contact", true, true, true, false},
                          {"in a section drawing", true, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::StringList list = base;
        tarvo::equipment::WritePipeSideLocatedRecords(located, c.onSymbol, c.partContact, c.plan,
                                                      list);
        EXPECT_EQ(SideValue(list, L"S330"), L"K1");
        EXPECT_EQ(SideValue(list, L"S004"), L"old") << "an empty value is not taken";
        EXPECT_EQ(SideValue(list, L"S015"), L"W");
        EXPECT_EQ(SideValue(list, L"SC01"), L"A");
        EXPECT_EQ(SideValue(list, L"SC06"), L"F");
        // The slope items are missing from the base list, so finding 12 and 0.5 means they were
        // added, and nullopt means they were held back.
        EXPECT_EQ(SideValue(list, L"$3UA"),
                  c.slopeItems ? std::optional<std::wstring>(L"12") : std::nullopt);
        EXPECT_EQ(SideValue(list, L"$3SA"),
                  c.slopeItems ? std::optional<std::wstring>(L"0.5") : std::nullopt);
        EXPECT_EQ(SideValue(list, L"$VER"), std::nullopt) << "the symbol has none";
    }
}

}  // namespace
