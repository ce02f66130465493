// Support heights at connection points, and the duct core's port height.
#include "tarvo/duct/core/support_heights.h"

#include "tarvo/duct/core/duct_port_records.h"

#include "route_drawing_fixture.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

using host::Point3d;
using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

// Heights are worked out from a part's attribute records: the level in S401 plus an offset from
// the record of one connection point, SPP1 or SPP2, with SPPX standing in when that record is
// missing or empty. The fixture's drawing supplies the parts, and the tests ask for a height by
// position, through a neighbouring piece, or by port number. The last test needs no drawing, since
// it passes the attribute strings straight to the offset reader.
class SupportHeightsTest : public RouteDrawingTest {
protected:
    // A part with connection points 1 at (0, y) and 2 at (100, y).
    host::ObjectId Part(double y, Attributes attributes)
    {
        // The order of the two points gives them their numbers, so an asked x of 98 falls to point
        // 2 and reads SPP2.
        return builder->PartAt(L"KK-S", {0, y, 0}, {{0, y, 0}, {100, y, 0}}, 0,
                               std::move(attributes));
    }
};

TEST_F(SupportHeightsTest, ItemsOfTheNearestConnectionPointsList)
{
    struct Case {
        const char* what;
        Attributes attributes;
        double x;  // the asked point, near connection point 1 (0) or 2 (100)
        int index;
        int whole;
        double real;
    };
    // The index counts list items from 0, so index 5 is the sixth: 2500 + 400/2 = 2700. An
    // expression that cannot be worked out adds nothing at all: with S304 empty the result is
    // 2500, not 2400.
    const Case cases[] = {
        {"S122 / 2 at point 2", {{L"S401", L"2500"}, {L"S122", L"400"}, {L"SPP2", L"-,-,-,-,-,S122/2"}},
         98, 5, 2700, 2700},
        {"a dash is the level", {{L"S401", L"2500"}, {L"SPP2", L"-,-,-,-,-,-"}}, 100, 5, 2500, 2500},
        {"a number adds", {{L"S401", L"2500"}, {L"SPP1", L"-,-,-150"}}, 2, 2, 2350, 2350},
        {"S304 - 100 with S304 empty", {{L"S401", L"2500"}, {L"S304", L""}, {L"SPP1", L"S304-100"}},
         0, 0, 2500, 2500},
        {"ID x n", {{L"S401", L"1000"}, {L"S121", L"30"}, {L"SPP1", L"S121x3"}}, 0, 0, 1090, 1090},
        {"ID + n", {{L"S401", L"1000"}, {L"S121", L"30"}, {L"SPP1", L"S121+5"}}, 0, 0, 1035, 1035},
        {"no own list: SPPX", {{L"S401", L"2500"}, {L"SPP1", L""}, {L"SPPX", L"-,50"}}, 0, 1, 2550,
         2550},
        {"neither list: the level", {{L"S401", L"2500"}}, 0, 5, 2500, 2500},
        {"five items asked for item 5", {{L"S401", L"2500"}, {L"SPP1", L"1,2,3,4,5"}}, 0, 5, 2500,
         2500},
        {"a fraction in the level", {{L"S401", L"2500.6"}, {L"SPP1", L"100"}}, 0, 0, 2600, 2600.6},
        {"a division by 0 is the level", {{L"S401", L"2500"}, {L"S122", L"400"}, {L"SPP1", L"S122/0"}},
         0, 0, 2500, 2500},
    };
    double y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A row of its own for the part of each case, so that no two parts share a connection
        // point.
        y += 1000;
        const host::ObjectId part = Part(y, c.attributes);
        // The whole-number form drops the fraction and does not round: 2600.6 gives 2600.
        EXPECT_EQ(KxceComn_UpdateSupportPoint(part, {c.x, y, 0}, c.index), c.whole);
        EXPECT_DOUBLE_EQ(KxceComn_GetSupportHeight(part, {c.x, y, 0}, c.index), c.real);
    }
}

TEST_F(SupportHeightsTest, AtAPieceTheNeighbourIsAskedWhereTheyMeet)
{
    // Item 1 differs between the two lists, so the result shows which connection point was used.
    const Attributes attributes{{L"S401", L"2500.5"}, {L"SPP1", L"-,10"}, {L"SPP2", L"-,20"}};
    const host::ObjectId part = Part(0, attributes);
    // This piece starts at the part's point 2 and the next one ends at point 1, so the meeting
    // point has to be found at either end of a piece: 2500.5 + 20 = 2520.5 here, 2500.5 + 10 =
    // 2510.5 there.
    const host::ObjectId fromSecond = builder->Piece(L"RT-1", {100, 0, 0}, {300, 0, 0}, 1);
    const host::ObjectId toFirst = builder->Piece(L"RT-2", {-200, 0, 0}, {0, 0, 0}, 1);
    EXPECT_EQ(KxceComn_UpdateSupportAtEnd(fromSecond, part, 1), 2520);
    EXPECT_DOUBLE_EQ(KxceComn_GetSupportHeightAtEnd(fromSecond, part, 1), 2520.5);
    EXPECT_EQ(KxceComn_UpdateSupportAtEnd(toFirst, part, 1), 2510);
}

TEST_F(SupportHeightsTest, DuctPortHeightFromTheRecord)
{
    struct Case {
        const char* what;
        Attributes attributes;
        int index;
        int result;
        const wchar_t* text;
    };
    // Seven fields follow the leading D; the offset is the last but one, 500, giving 2000 + 500.
    // The shorter form keeps it in the same place from the end: 2000 * 0.5 = 1000, giving 3000.
    const wchar_t* record7 = L"D,角ダクト,一般,ﾀｲﾌﾟ,材質,400x300,500,D";
    const Case cases[] = {
        {"7 fields: level plus offset", {{L"S401", L"2000"}, {L"SPP1", record7}}, 0, 0, L"2500"},
        {"port 2 without its own record uses SPPX",
         {{L"S401", L"2000"}, {L"SPP2", L""}, {L"SPPX", record7}}, 1, 0, L"2500"},
        {"6 fields, an expression", {{L"S401", L"2000"}, {L"SPP1", L"D,丸ダクト,一般,一般,200,S401*0.5,E"}},
         0, 0, L"3000"},
        {"E record: none, even with SPPX",
         {{L"S401", L"2000"}, {L"SPP1", L"E,x"}, {L"SPPX", record7}}, 0, -1, L"default"},
        {"offset - alone is not given", {{L"S401", L"2000"}, {L"SPP1", L"D,a,b,c,d,e,-,D"}}, 0, 0,
         L"default"},
        {"another field count", {{L"S401", L"2000"}, {L"SPP1", L"D,a,b,c"}}, 0, 0, L"default"},
        {"too short for a kind", {{L"S401", L"2000"}, {L"SPP1", L"D,a"}}, 0, -1, L"default"},
    };
    double y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        y += 1000;
        const host::ObjectId part = Part(y, c.attributes);
        // A text that no case expects: it proves that the default is written even when the call
        // returns -1.
        std::wstring text = L"stale";
        EXPECT_EQ(DuctCore_GetConnectPointDuctSize(part, c.index, L"default", text), c.result);
        EXPECT_EQ(text, c.text);
    }
}

TEST(PortHeightOffset, ReadsNumbersAndExpressions)
{
    // The value is the second field, so S121 reads as 300 and S401 as 2000.
    const host::StringList attributes{L"2|KK|1|", L"S121|300|1|", L"S401|2000|1|"};
    struct Case {
        const wchar_t* text;
        double offset;
    };
    const Case cases[] = {
        {L"S121+100", 400}, {L"S401*0.5", 1000}, {L"abc", 0}, {L"-150", -150},
        {L"S121/0", 0},     {L"250", 250},
        {L"S121+2*3", 0},  // "*" wins wherever it is: "S121+2" names no attribute
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.text));
        EXPECT_DOUBLE_EQ(duct::PortHeightOffset(c.text, attributes), c.offset);
    }
}

}  // namespace
}  // namespace tarvo::testing
