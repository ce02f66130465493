// The attribute rows a new route starts with, read from the duct palette's route attribute
// table, and the rows of a route started from a picked part.
#include "tarvo/duct/piece/route_start_attrs.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "route_start_table_fixture.h"
#include "tarvo/duct/core/attr_setters.h"

#include "host/base/numbers.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

// Checks the attribute rows a route starts with: the header rebuilt with the route name, the fresh
// rows from the palette's table, and the merge of those rows with a picked part's own. Transfer,
// from the table fixture, turns the takeover on or off and has to run before a build. The engine's
// lists rtParts and rtClick decide which side gives an item in the merge. The output lists start
// with a marker row, which shows whether a call replaces them or leaves them alone.
constexpr int kDuct = 2;

class RouteStartAttrsTest : public RouteStartTableTest {};

// The second field is replaced by the route name and copying stops at the first empty field, so
// 3|給気||9| becomes 3|SA-1| and loses the 9. A missing closing bar is added, a header of one field
// gets no name, and an empty first field gives an empty text.
TEST(RouteStartHeader, FieldsUpToTheFirstEmptyOneWithTheRouteName)
{
    struct Case {
        const wchar_t* header;
        const wchar_t* rebuilt;
    };
    const Case cases[] = {
        {L"3|給気|1.00|", L"3|SA-1|1.00|"},
        {L"3|給気||9|", L"3|SA-1|"},
        {L"3|給気|1.00", L"3|SA-1|1.00|"},
        {L"3", L"3|"},
        {L"|給気|", L""},
        {L"", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.header));
        EXPECT_EQ(duct::RouteStartHeader(c.header, L"SA-1"), c.rebuilt);
    }
}

TEST_F(RouteStartAttrsTest, TheDuctPalettesTableGivesTheRowsAtItsLevelAndScale)
{
    Transfer(true, false);
    // This factor has to come back as the third field of the header.
    duct::DuctEngine().route.ScaleBandFactor = 1.25;
    host::StringList rows{L"stale"};
    DuctCore_BuildRouteStartAttrs(kDuct, rows);
    // The header and the three items S401, S120 and SELV make four, so the stale row is gone.
    ASSERT_EQ(rows.size(), 4u);
    const host::StringList header = host::Split(rows.front(), L"|");
    ASSERT_GE(header.size(), 3u);
    EXPECT_EQ(header[1], L"SA-1") << "the route name replaces the table's";
    EXPECT_DOUBLE_EQ(host::WtoF(header[2]), 1.25) << "read at the scale class factor";
    EXPECT_EQ(rows.front().back(), L'|');
    EXPECT_EQ(duct::AttrItemValue(rows, L"S401"), L"2500") << "the palette's centre height";
    EXPECT_EQ(duct::AttrItemValue(rows, L"S120"), L"300");
    EXPECT_EQ(duct::AttrItemValue(rows, L"SELV"), L"3500");
}

TEST_F(RouteStartAttrsTest, OtherPalettesAndInactiveTransferGiveNoRows)
{
    struct Case {
        const char* what;
        int kind;
        bool transfer;
    };
    const Case cases[] = {
        {"the pipe palette", 1, true},
        {"kind 3", 3, true},
        {"kind 4", 4, true},
        {"the duct palette without transfer", kDuct, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Transfer(c.transfer, false);
        // A build that gives no rows still empties the list, unlike the merge below, which leaves
        // it as it was.
        host::StringList rows{L"stale"};
        DuctCore_BuildRouteStartAttrs(c.kind, rows);
        EXPECT_TRUE(rows.empty());
    }
}

TEST_F(RouteStartAttrsTest, ARouteFromAPickedPartMergesItsRowsByThePartOrClickIds)
{
    Transfer(true, false);
    duct::RouteAttrLists& lists = duct::DuctEngine().routeAttrLists;
    // An item in the list in use takes the fresh value and the others keep the part's. With
    // rtParts, S401 is the fresh 2500 and S120 the part's 250; with rtClick, S401 is the part's
    // 100 and S120 the fresh 300.
    lists.rtParts = {L"S401"};
    lists.rtClick = {L"S120"};
    const host::ObjectId picked =
        builder->Piece(L"RT-009", {0, 0, 0}, {1000, 0, 0}, 2,
                       {{L"S401", L"100"}, {L"S120", L"250"}, {L"S303", L"SA"}});
    struct Case {
        const char* what;
        int parts;
        const wchar_t* s401;
        const wchar_t* s120;
    };
    const Case cases[] = {
        {"RTPARTS: the fresh level, the part's diameter", 1, L"2500", L"250"},
        {"RTCLICK: the part's level, the fresh diameter", 0, L"100", L"300"},
    };
    const CAttributeData data;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::StringList rows{L"stale"};
        DuctCore_BuildRouteRelocateAttrs(kDuct, c.parts, picked, rows);
        EXPECT_EQ(duct::AttrItemValue(rows, L"S401"), c.s401);
        EXPECT_EQ(duct::AttrItemValue(rows, L"S120"), c.s120);
        // Only items found on both sides come through the merge: SELV is in the fresh rows alone
        // and S303 on the part alone.
        EXPECT_EQ(data.FindAtt(&rows, L"SELV"), -1) << "the part has none";
        EXPECT_EQ(data.FindAtt(&rows, L"S303"), -1) << "the fresh list has none";
        EXPECT_EQ(rows.front().rfind(L"2|SA-1|", 0), 0u) << rows.front();
    }
}

TEST_F(RouteStartAttrsTest, WithoutAttributesOrTransferTheRowsStay)
{
    const host::ObjectId bare = builder->Piece(L"RT-010", {0, 0, 0}, {1000, 0, 0}, 2);
    // The builder's piece is stripped of its attribute record, so there is nothing to merge from.
    ASSERT_EQ(hostutil::RemoveXData(bare, kxcomn::kAttributeApp), hostutil::XDataWrite::Written);
    const host::ObjectId picked =
        builder->Piece(L"RT-011", {0, 0, 0}, {1000, 0, 0}, 2, {{L"S401", L"100"}});
    struct Case {
        const char* what;
        host::ObjectId entity;
        bool transfer;
    };
    const Case cases[] = {
        {"no attribute record", bare, true},
        {"transfer off", picked, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Transfer(c.transfer, false);
        host::StringList rows{L"kept"};
        // The piece or the transfer is missing, so the call returns before it touches the caller's
        // rows.
        DuctCore_BuildRouteRelocateAttrs(kDuct, 1, c.entity, rows);
        EXPECT_EQ(rows, host::StringList{L"kept"});
    }
}

}  // namespace
}  // namespace tarvo::testing
