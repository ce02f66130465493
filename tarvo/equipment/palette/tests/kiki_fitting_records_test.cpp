// The items a duct fitting placed from the duct palette's fitting choice takes: from the duct
// route it is placed on (its use, code, height, levels and, for a damper, its sizes), or on no
// route from the route being drawn; then the duct palette's type, material, bus-duct mark and
// the RVM system text, and the half-height rise on a rectangular LJD461 route.
#include "tarvo/equipment/palette/kiki_fitting_records.h"

#include "tarvo/app/tests/tarvo_fixture.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/settings.h"
#include "tarvo/duct/state/duct_palette_model.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/encoding.h"
#include "host/base/text.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

using equipment::FittingRecordSource;

// A fitting table's list: the header, then the items the rules write, mostly empty.
const host::StringList kFittingList = {
    L"1|ダンパ|1.00|",        L"S501||1|1|99|1|",  L"S303||1|1|99|1|",
    L"S401|1500.000000|6|1|99|1|", L"SELV||6|1|99|1|", L"SFLN||2|1|99|1|",
    L"SELD||6|1|99|1|",       L"S120||6|1|99|1|",  L"S121||6|1|99|1|",
    L"S122|300|6|1|99|1|",    L"SSP1||1|1|99|1|",  L"STYP||1|1|99|1|"};

// A rectangular duct route piece 400x300 at 2800 on the second floor.
FittingRecordSource OnRectangularRoute()
{
    FittingRecordSource source;
    source.onRoute = true;
    // The level 5800 is the height 2800 plus the floor level 3000. The cases change entries by
    // position: [1] is the shape S016, [2] the use S501 and back() the height S122, so a new item
    // must not shift these.
    source.route = {L"1|RT|1.00|",           L"S016|KAKU|1|1|99|1|", L"S501|SA|1|1|99|1|",
                    L"S303|03|1|1|99|1|",    L"S401|2800|6|1|99|1|", L"SELV|5800|6|1|99|1|",
                    L"SFLN|2F|2|1|99|1|",    L"SELD|3000|6|1|99|1|", L"S121|400|6|1|99|1|",
                    L"S122|300|6|1|99|1|"};
    // W1 and H1 repeat the 400 and 300 of S121 and S122, so a case that has to tell the two
    // sources apart gives them other numbers.
    source.routeParameters = {L"複線PG:LJD120", L"W1:400.000000", L"H1:300.000000"};
    // Differs from the route's 2800, so S401 shows which of the two heights was taken.
    source.heightText = L"1500";
    // Not a damper code: with it S121 and SSP1 stay empty although the route has sizes.
    source.partCode = L"LJF100";
    return source;
}

FittingRecordSource OnNothing()
{
    // onRoute, route and routeParameters keep their defaults; a case adds only what it needs.
    FittingRecordSource source;
    source.heightText = L"1200.5";
    source.partCode = L"LJF100";
    // Expected in S303, not in the use item S501, which stays empty when there is no route.
    source.useCode = L"05";
    return source;
}

// Sets up an empty settings text, an ini file name and an attribute table with a single material
// row, which the S458 case depends on.
class KikiFittingRecordsTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        UseSettingsText("");
        KxComn_SetIniFile(L"QZMEAEEEE2017.ini");
        // One row: item id, value, material. The value 12.50 is expected back as 12.5, and the
        // text is encoded in CP932 before it is written.
        const auto bytes = host::Encode(L"S458|12.50|亜鉛鉄板\n", host::TextEncoding::Cp932);
        WriteBytes(Installation() / "Parts" / "属性IDパラメータ.csv", *bytes);
    }
    void TearDown() override
    {
        // Undoes the name given in SetUp so that it does not reach the next test.
        KxComn_SetIniFile(nullptr);
        TarvoTest::TearDown();
    }
};

// The value of an item; none when the list lacks it.
std::optional<std::wstring> ValueOf(const host::StringList& list, const wchar_t* id)
{
    // The separator belongs to the prefix: without it a search for S12 would also hit S120.
    const std::wstring prefix = std::wstring(id) + L"|";
    // The first match wins. Splitting S401|2800|6|1|99|1| gives 2800 at index 1; S501||1|1|99|1|
    // gives an empty text there, which still counts as found.
    for (const std::wstring& item : list)
        if (item.starts_with(prefix))
            return host::Split(item, L"|")[1];
    // Kept apart from an empty text, so a test can tell an item that was not added from one left
    // blank.
    return std::nullopt;
}

TEST_F(KikiFittingRecordsTest, TheFittingTakesTheRouteOrTheDuctRouteBeingDrawn)
{
    // In expected, nullopt means the item must be absent and an empty text that it must be there
    // without a value. Items a case does not name are not checked.
    struct Case {
        const char* what;
        // A function rather than a value, so a case can start from a shared source and change its
        // own copy.
        std::function<FittingRecordSource()> source;
        std::vector<std::pair<const wchar_t*, std::optional<std::wstring>>> expected;
    };
    const Case cases[] = {
        {"on a route: its use, code, height and levels",
         [] { return OnRectangularRoute(); },
         {{L"S501", L"SA"},
          {L"S303", L"03"},
          {L"S401", L"2800"},
          {L"SELV", L"5800"},
          {L"SFLN", L"2F"},
          {L"SELD", L"3000"},
          {L"S121", L""},
          {L"SSP1", L""}}},
        {"on a route with part contact: the palette's height",
         [] {
             // Only the height switches to the palette's 1500; the use SA still comes from the
             // route.
             FittingRecordSource s = OnRectangularRoute();
             s.partContact = true;
             return s;
         },
         {{L"S401", L"1500"}, {L"S501", L"SA"}}},
        {"on a route without a use: the table's stays",
         [] {
             // The blank use must not stop the items after it: S303 is still copied.
             FittingRecordSource s = OnRectangularRoute();
             s.route[2] = L"S501||1|1|99|1|";
             return s;
         },
         {{L"S501", L""}, {L"S303", L"03"}}},
        {"a damper on a rectangular route: its sizes",
         [] {
             // The damper code alone makes the difference to the first case, where S121 and SSP1
             // stay empty on the same route.
             FittingRecordSource s = OnRectangularRoute();
             s.partCode = L"LMDP001";
             return s;
         },
         {{L"S121", L"400"}, {L"S122", L"300"}, {L"SSP1", L"400x300"}}},
        {"a damper on a rectangular route without its height: the route's parameters",
         [] {
             // Only S122 is blanked and S121 still says 400, yet 450 is expected: when one
             // dimension is missing, both come from W1 and H1. The decimals go, so 450.000000 is
             // written as 450.
             FittingRecordSource s = OnRectangularRoute();
             s.partCode = L"LMDP001";
             s.route.back() = L"S122||6|1|99|1|";
             s.routeParameters = {L"W1:450.000000", L"H1:250.000000"};
             return s;
         },
         {{L"S121", L"450"}, {L"S122", L"250"}, {L"SSP1", L"450x250"}}},
        {"a round damper on a round route without S120: the D1 parameter",
         [] {
             // The round size reaches SSP1 only. S120 stays blank, and the 400 still in the
             // route's S121 is not copied for a round shape.
             FittingRecordSource s = OnRectangularRoute();
             s.partCode = L"LMDP001SS";
             s.route[1] = L"S016|MARU|1|1|99|1|";
             s.routeParameters = {L"D1:200.000000"};
             return s;
         },
         {{L"S120", L""}, {L"SSP1", L"200"}, {L"S121", L""}}},
        {"on nothing: the route's use code and the palette's height",
         [] { return OnNothing(); },
         {{L"S303", L"05"}, {L"S401", L"1200.5"}, {L"S501", L""}, {L"SELV", L""}}},
        {"on nothing without a use code: the table's stays",
         [] {
             FittingRecordSource s = OnNothing();
             s.useCode.clear();
             return s;
         },
         {{L"S303", L""}}},
        {"a damper on nothing: the fitting choice's sizes",
         [] {
             // The sizes come from fittingRows below; its H1 of 250.4 is written as 250.
             FittingRecordSource s = OnNothing();
             s.partCode = L"LMDP001";
             return s;
         },
         {{L"S121", L"500"}, {L"S122", L"250"}, {L"SSP1", L"500x250"}}},
        {"the duct palette's type and material, the bus-duct mark",
         [] {
             // The material is also the key into the table written in SetUp, which gives S458.
             // SZAI, S458 and $BD1 are not in kFittingList, so they have to be appended.
             FittingRecordSource s = OnNothing();
             s.type = L"一般";
             s.material = L"亜鉛鉄板";
             s.busDuct = 1;
             return s;
         },
         {{L"STYP", L"一般"}, {L"SZAI", L"亜鉛鉄板"}, {L"S458", L"12.5"}, {L"$BD1", L"1"}}},
        {"no palette texts and no bus duct: nothing added",
         [] { return OnNothing(); },
         {{L"STYP", L""}, {L"SZAI", std::nullopt}, {L"S458", std::nullopt},
          {L"$BD1", std::nullopt}, {L"S008", std::nullopt}}},
        {"the RVM variant: the system text as S008",
         [] {
             // The number within the system text loses its trailing zeros: SA-1.500 becomes
             // SA-1.5.
             FittingRecordSource s = OnNothing();
             s.rvm = true;
             s.system = L"SA-1.500";
             return s;
         },
         {{L"S008", L"SA-1.5"}}},
        {"the system text outside the RVM variant: no S008",
         [] {
             FittingRecordSource s = OnNothing();
             s.system = L"SA-1";
             return s;
         },
         {{L"S008", std::nullopt}}},
        {"on a rectangular LJD461 route: half the duct height higher",
         [] {
             // 2800 + 300 / 2 = 2950. The new parameter list has no H1, so the 300 comes from the
             // route's S122.
             FittingRecordSource s = OnRectangularRoute();
             s.routeParameters = {L"複線PG:LJD461"};
             return s;
         },
         {{L"S401", L"2950"}}},
        {"on a round LJD461 route: no rise",
         [] {
             // S122 still says 300 here; the shape MARU alone prevents the rise.
             FittingRecordSource s = OnRectangularRoute();
             s.route[1] = L"S016|MARU|1|1|99|1|";
             s.routeParameters = {L"複線PG:LJD461"};
             return s;
         },
         {{L"S401", L"2800"}}},
    };
    // The fitting choice: its header and the width and height of a damper.
    const std::vector<host::StringList> fittingRows = {
        {L"1", L"LMDP001"}, {L"W1", L"500"}, {L"H1", L"250.4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The call changes the list in place, so a case must start from a new copy or it would see
        // the values of the one before.
        host::StringList list = kFittingList;
        equipment::WriteFittingRecords(c.source(), fittingRows, list);
        for (const auto& [id, value] : c.expected)
            EXPECT_EQ(ValueOf(list, id), value) << host::ToUtf8(id);
    }
}

TEST_F(KikiFittingRecordsTest, OnNothingWithElevationsKeptTheyFollowThePalettesHeight)
{
    // A duct palette with the third floor chosen.
    duct::DuctPaletteModel model;
    // Index 1 of the two floors is 3F. Its level is set by hand below, since no project supplies
    // one here.
    model.m_floorList.Fill({L"1F", L"3F"});
    model.m_floorList.Choose(1);
    model.m_dFloorLevel = 3000;
    // Binds a pointer to a local object, so the binding has to be taken back before model goes out
    // of scope.
    duct::BindCurrentDuctPalette(&model);
    for (const bool kept : {true, false}) {
        SCOPED_TRACE(kept ? "EL_ROUTE on" : "EL_ROUTE off");
        // Decides whether SELV, SFLN and SELD are filled. When it is off they stay blank even
        // though a palette with a floor is bound.
        duct::DuctOptions().elRoute = kept;
        host::StringList list = kFittingList;
        FittingRecordSource source = OnNothing();
        source.heightText = L"1200";
        equipment::WriteFittingRecords(source, {}, list);
        // The palette's height plus the chosen floor's level: 1200 + 3000 = 4200.
        EXPECT_EQ(ValueOf(list, L"SELV"), kept ? L"4200" : L"");
        EXPECT_EQ(ValueOf(list, L"SFLN"), kept ? L"3F" : L"");
        EXPECT_EQ(ValueOf(list, L"SELD"), kept ? L"3000" : L"");
    }
    // The options and the bound palette are shared state; both are put back for the tests that
    // follow.
    duct::DuctOptions().elRoute = false;
    duct::BindCurrentDuctPalette(nullptr);
}

TEST_F(KikiFittingRecordsTest, AnEmptyListStaysEmpty)
{
    host::StringList list;
    FittingRecordSource source = OnNothing();
    // With a filled list this type would go into STYP and the mark below would append $BD1, so the
    // test shows that neither happens on an empty one.
    source.type = L"一般";
    source.busDuct = 1;
    equipment::WriteFittingRecords(source, {}, list);
    EXPECT_TRUE(list.empty()) << "a table that gave nothing gets no items";
}

}  // namespace
}  // namespace tarvo::testing
