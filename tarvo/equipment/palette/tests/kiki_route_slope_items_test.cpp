// The items that record how an air terminal sits on its duct route, and the customer variant's
// record of its two points along the sloped route.
#include "tarvo/equipment/palette/kiki_route_slope_items.h"

#include "host/base/format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using tarvo::equipment::KikiSlopeItemSource;

// Checks the items WriteSlopeItems puts into a terminal's list and the two-point record built by
// SlopeRecordOf. OnRoute supplies one fixed route and terminal, and the tests vary slope, face,
// side placement and location code on top of it. WriteSlopeItems edits the list in place: it fills
// the height and level items already there, appends the placement items and returns false for a
// list without a height. Expected heights are worked out in the tests from the route's geometry.
const host::StringList kTerminalList = {L"1|制気口|1.00|", L"S401|2500.000000|6|1|99|1|",
                                        L"SELV||6|1|99|1|", L"SFLN||2|1|99|1|",
                                        L"SELD||6|1|99|1|"};

// Returns the whole item, unlike ValueOf, so that a test can compare the fields behind the value
// as well.
std::optional<std::wstring> Item(const host::StringList& list, const wchar_t* id)
{
    const std::wstring prefix = std::wstring(id) + L"|";
    for (const std::wstring& item : list)
        if (item.starts_with(prefix))
            return item;
    return std::nullopt;
}

std::wstring ValueOf(const host::StringList& list, const wchar_t* id)
{
    const std::optional<std::wstring> item = Item(list, id);
    return item ? host::Split(*item, L"|")[1] : L"<none>";
}

KikiSlopeItemSource OnRoute(double slope, int arrowBottom, bool side)
{
    KikiSlopeItemSource source;
    // Code 1 is the case on a route; tests change it to 2 for a route symbol and to 0 for a
    // terminal off any route.
    source.locationCode = 1;
    source.sidePlacement = side;
    source.arrowBottom = arrowBottom;
    source.paletteHeight = 2700;
    source.terminalHeight = 150;
    source.decimals = 2;
    // Filled by position: slope, plan angle 30, base height 2000, depth 400, the 3 that comes back
    // as PMSD, the floor name and the floor level.
    source.route = {slope, 30, 2000, 400, 3, L"2F", L"3000"};
    return source;
}

TEST(KikiRouteSlopeItemsTest, ATerminalOnARouteSitsOnTheFaceItIsSetTo)
{
    // On a sloped route the depth is measured square to the slope, so its vertical share is 400 /
    // cos 10°, about 406.17, and the top face lies at 2406.17.
    const double cos10 = std::cos(10.0 * 3.14159265358979323846 / 180.0);
    struct Case {
        const char* what;
        KikiSlopeItemSource source;
        double height;
        std::vector<std::pair<const wchar_t*, std::wstring>> items;
        std::vector<const wchar_t*> absent;
    };
    KikiSlopeItemSource symbol = OnRoute(0, 0, false);
    symbol.locationCode = 2;
    // Grip point 1 takes the route's base, 2000; a level side placement without it takes the
    // middle, 2000 + 400 / 2 = 2200.
    KikiSlopeItemSource grip = OnRoute(10, 0, true);
    grip.gripNo = 1;
    KikiSlopeItemSource sideCustomer = OnRoute(0.05, 0, true);
    sideCustomer.customerVariant = true;
    // PMSK tells the face: 1 top, 0 bottom, -1 side. A slope of 0.05 counts as level for the
    // height, yet PMSS still records it. At the bottom face the terminal's own 150 is subtracted:
    // 1850 when level, about 1852.28 at slope 10. PMSD and PMST must be absent in the first two
    // rows, as they belong to side placement.
    const Case cases[] = {
        {"top face, slope 0.05 taken as level", OnRoute(0.05, 0, false), 2000 + 400,
         {{L"DLOC", L"1"}, {L"PMSS", L"0.05"}, {L"PMSA", L"30.00"}, {L"PMSK", L"1"}},
         {L"PMSD", L"PMST"}},
        {"bottom face, slope 0.05 taken as level", OnRoute(-0.05, 1, false), 2000 - 150,
         {{L"DLOC", L"1"}, {L"PMSS", L"-0.05"}, {L"PMSK", L"0"}},
         {L"PMSD", L"PMST"}},
        {"top face, slope 10", OnRoute(10, 0, false), 2000 + 400 / cos10,
         {{L"PMSS", L"10.00"}, {L"PMSK", L"1"}},
         {}},
        {"bottom face, slope 10", OnRoute(10, 1, false), 2000 - cos10 * 150,
         {{L"PMSK", L"0"}},
         {}},
        {"on a route symbol", symbol, 2400, {{L"DLOC", L"2"}, {L"PMSK", L"1"}}, {}},
        {"side, level: the route's middle", OnRoute(0, 0, true), 2000 + 200,
         {{L"DLOC", L"1"}, {L"PMSK", L"-1"}, {L"PMSD", L"3"}, {L"PMST", L"0"}},
         {}},
        {"side, level, customer variant: the palette height", sideCustomer, 2700,
         {{L"PMSK", L"-1"}},
         {}},
        {"side, sloped, grip point 1: the route's base", grip, 2000,
         {{L"PMSK", L"-1"}, {L"PMSD", L"3"}, {L"PMST", L"1"}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::StringList list = kTerminalList;
        ASSERT_TRUE(tarvo::equipment::WriteSlopeItems(c.source, list));
        const std::wstring height = host::Format(L"%.2f", c.height);
        EXPECT_EQ(ValueOf(list, L"S401"), height);
        // SELV is the height above the floor plus the floor level: 2400 on the level top face
        // gives 5400.00.
        EXPECT_EQ(ValueOf(list, L"SELV"), host::Format(L"%.2f", c.height + 3000));
        EXPECT_EQ(ValueOf(list, L"SFLN"), L"2F");
        EXPECT_EQ(ValueOf(list, L"SELD"), L"3000");
        for (const auto& [id, value] : c.items) {
            SCOPED_TRACE(std::wstring(id));
            // The full item is compared, so a placement item with the right value but other
            // trailing fields fails.
            EXPECT_EQ(Item(list, id), std::wstring(id) + L"|" + value + L"|1|0|99|0|");
        }
        for (const wchar_t* id : c.absent)
            EXPECT_FALSE(Item(list, id).has_value());
    }
}

TEST(KikiRouteSlopeItemsTest, ATerminalOffARouteTakesThePaletteHeight)
{
    struct Case {
        const char* what;
        bool side;
        int arrowBottom;
        host::StringList appended;
    };
    // The order of the items counts here. Side placement writes neutral route values, PMSD -1 and
    // PMSS 0, although the source has a slope of 10.
    const Case cases[] = {
        {"top face", false, 0, {L"DLOC|0|1|0|99|0|", L"PMSK|1|1|0|99|0|"}},
        {"bottom face", false, 1, {L"DLOC|0|1|0|99|0|", L"PMSK|0|1|0|99|0|"}},
        {"another face setting", false, 2, {L"DLOC|0|1|0|99|0|", L"PMSK|-1|1|0|99|0|"}},
        {"side placement: no DLOC", true, 0,
         {L"PMSK|-1|1|0|99|0|", L"PMSD|-1|1|0|99|0|", L"PMST|0|1|0|99|0|",
          L"PMSS|0|1|0|99|0|"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KikiSlopeItemSource source = OnRoute(10, c.arrowBottom, c.side);
        source.locationCode = 0;
        host::StringList list = kTerminalList;
        ASSERT_TRUE(tarvo::equipment::WriteSlopeItems(source, list));
        // Takes what was appended behind the original items; comparing it as a whole also catches
        // an extra item.
        const host::StringList tail(list.begin() + static_cast<long>(kTerminalList.size()),
                                    list.end());
        EXPECT_EQ(tail, c.appended);
        // Off a route the palette height is taken for each face, without the depth or the terminal
        // height, and it has six decimals instead of the two used on a route.
        EXPECT_EQ(ValueOf(list, L"S401"), L"2700.000000");
        EXPECT_EQ(ValueOf(list, L"SFLN"), L"");
    }
}

TEST(KikiRouteSlopeItemsTest, AListWithoutAHeightIsLeftAlone)
{
    host::StringList list = {L"1|制気口|1.00|", L"SFLN||2|1|99|1|"};
    const host::StringList before = list;
    // The route data is complete, so the missing height item is the reason for the refusal. SFLN
    // must stay empty too: nothing may be written before the refusal.
    EXPECT_FALSE(tarvo::equipment::WriteSlopeItems(OnRoute(10, 0, false), list));
    EXPECT_EQ(list, before);
}

TEST(KikiRouteSlopeItemsTest, TheSlopeRecordGivesTheSecondPointAlongTheSlopedRoute)
{
    const double plan = 30.0 * 3.14159265358979323846 / 180.0;
    const double slope = 10.0 * 3.14159265358979323846 / 180.0;
    // Seven texts: the name, the first point and the second point, the coordinates with eight
    // decimals. The width 500 runs along the slope, so its level share is 500 · cos 10°, about
    // 492.40, which the plan angle splits into x and y. The second point comes to about 526.43,
    // 446.20, 2486.82.
    const host::StringList record =
        tarvo::equipment::SlopeRecordOf(L"2A4F", {100, 200, 2400}, 30, 10, 500);
    // Has to stop the test on a wrong size, because the checks below index up to 6.
    ASSERT_EQ(record.size(), 7u);
    EXPECT_EQ(record[0], L"2A4F");
    EXPECT_EQ(record[1], L"100.00000000");
    EXPECT_EQ(record[2], L"200.00000000");
    EXPECT_EQ(record[3], L"2400.00000000");
    EXPECT_EQ(record[4], host::Format(L"%.8lf", 100 + std::cos(plan) * std::cos(slope) * 500));
    EXPECT_EQ(record[5], host::Format(L"%.8lf", 200 + std::sin(plan) * std::cos(slope) * 500));
    EXPECT_EQ(record[6], host::Format(L"%.8lf", 2400 + std::sin(slope) * 500));
    // A level route along x: the second point is the width further on x at the same height.
    const host::StringList level = tarvo::equipment::SlopeRecordOf(L"1F", {0, 0, 0}, 0, 0, 250);
    EXPECT_EQ(level[4], L"250.00000000");
    EXPECT_EQ(level[5], L"0.00000000");
    EXPECT_EQ(level[6], L"0.00000000");
}

}  // namespace
