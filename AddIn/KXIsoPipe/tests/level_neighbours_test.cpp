// The attribute look-up by ID prefix, the pieces meeting a sloped, level or vertical pipe piece
// by height, and the side of a point against a direction.
#include "AddIn/KXIsoPipe/shared/attribute_value.h"
#include "AddIn/KXIsoPipe/shared/dim_side.h"
#include "AddIn/KXIsoPipe/shared/level_neighbours.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kxisopipe::AttributeRecord;

// Builds a record as the look-up expects it: a first element that is skipped, then fields of the
// form ID|value|. S401 carries the start height and S304 the change of height. Without a change
// the S304 field is left out, as for all the candidates below, which are placed by their start
// height alone.
AttributeRecord Part(const std::wstring& startHeight, const std::wstring& change = L"")
{
    std::vector<std::wstring> record = {L"KX_ATTR", L"S200|RT100|", L"S401|" + startHeight + L"|"};
    if (!change.empty())
        record.push_back(L"S304|" + change + L"|");
    return record;
}

TEST(IsoAttributeValue, TheIdIsMatchedAsAPrefixAfterLeadingBlanks)
{
    // The first element carries S401 too, to show that it is passed over. The value ends at the
    // next bar, so "1200|mm" gives 1200, and "S402|7" gives 7 without a closing bar. The shorter
    // ID S40 takes the first element that begins with it.
    const std::vector<std::wstring> record = {L"S401|header|", L"  S401|1200|mm", L"S402|7",
                                              L"S500"};
    EXPECT_EQ(kxisopipe::AttributeValue(record, L"S401"), L"1200") << "the first element is skipped";
    EXPECT_EQ(kxisopipe::AttributeValue(record, L"S40"), L"1200");
    EXPECT_EQ(kxisopipe::AttributeValue(record, L"S402"), L"7");
    EXPECT_EQ(kxisopipe::AttributeValue(record, L"S500"), L"") << "no field";
    EXPECT_EQ(kxisopipe::AttributeValue(record, L"S999"), L"");
    EXPECT_EQ(kxisopipe::AttributeValue({}, L"S401"), L"");
}

// The four numbers are positions in the candidates list, and -1 stands for no neighbour.
struct NeighbourCase {
    const char* what;
    AttributeRecord piece;
    std::vector<AttributeRecord> candidates;
    int a, b, c, d;
};

TEST(IsoLevelNeighbours, EndsAndMiddlesAreToldByHeight)
{
    // Worked example: a piece from 1000 with change 1000 ends at 2000. A candidate at 2000 is A
    // and one at 1000 is C. One in between goes to the nearer end: 1800 gives B, 1100 gives D.
    // Heights 2 off an end still match, as 1502 does for 1500. A riser has a bare + or - as its
    // change, and one candidate can fill two places, as 1002 does for C and D.
    const NeighbourCase cases[] = {
        {"level piece: both neighbours at both ends, the last decides C",
         Part(L"1000", L"0"), {Part(L"1001"), Part(L"999")}, -1, -1, 1, -1},
        {"sloped up: start is the lower end, end the upper",
         Part(L"1000", L"500"), {Part(L"1500"), Part(L"1000")}, 0, -1, 1, -1},
        {"sloped down: start is the upper end",
         Part(L"1500", L"-500"), {Part(L"1502"), Part(L"998")}, 0, -1, 1, -1},
        {"two between: B the higher, D the lower",
         Part(L"1000", L"1000"), {Part(L"1200"), Part(L"1800"), Part(L"1500")}, -1, 1, -1, 0},
        {"one between, nearer the upper end", Part(L"1000", L"1000"),
         {Part(L"2000"), Part(L"1000"), Part(L"1800")}, 0, 2, 1, -1},
        {"one between, nearer the lower end", Part(L"1000", L"1000"),
         {Part(L"2000"), Part(L"1000"), Part(L"1100")}, 0, -1, 1, 2},
        {"riser up: at the start C, above it D", Part(L"1000", L"+"), {Part(L"1002")}, -1, -1, 0,
         0},
        {"riser down: at the start A, below it B", Part(L"1000", L"-"),
         {Part(L"998"), Part(L"500")}, 0, 1, -1, -1},
        {"candidates without a record are passed over", Part(L"1000", L"0"),
         {std::nullopt, Part(L"1000")}, -1, -1, 1, -1},
        {"a piece without a record finds nothing", std::nullopt, {Part(L"1000")}, -1, -1, -1, -1},
    };
    for (const NeighbourCase& c : cases) {
        SCOPED_TRACE(c.what);
        const kxisopipe::LevelNeighbours found =
            kxisopipe::FindLevelNeighbours(c.piece, c.candidates);
        EXPECT_EQ(found.a, c.a);
        EXPECT_EQ(found.b, c.b);
        EXPECT_EQ(found.c, c.c);
        EXPECT_EQ(found.d, c.d);
    }
}

TEST(IsoDimSide, ThePointsSideOfTheDirectionInWholeDegrees)
{
    const host::Point3d p0{0, 0, 0};
    const host::Point3d p1{100, 0, 0};
    // The angle is taken at p0 between the direction to p1 and the direction to p2, and rounded to
    // whole degrees. For (100, 0.5) it is about 0.29 degrees, which becomes 0 and means no side.
    // (-100, -10) lies about 174 degrees clockwise and gives 1. Exactly 180 degrees counts as no
    // side, like 0.
    const std::pair<host::Point3d, int> cases[] = {
        {{50, -50, 0}, 1},    // clockwise
        {{50, 50, 0}, 2},     // counter-clockwise
        {{-100, 0, 0}, 0},    // straight behind
        {{200, 0, 0}, 0},     // ahead
        {{100, 0.5, 0}, 0},   // within half a degree of the line
        {{-100, -10, 0}, 1},  // behind, clockwise side
    };
    for (const auto& [p2, side] : cases)
        EXPECT_EQ(kxisopipe::DimSide(p0, p1, p2), side) << p2.x << "," << p2.y;
}

}  // namespace
