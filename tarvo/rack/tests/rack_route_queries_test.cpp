// The route queries the cable-rack palette and the rack engine share: link fields, part types by
// name, port numbers, the riser slope and the level and size texts.
#include "tarvo/rack/rack_route_queries.h"

#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/app/tests/tarvo_fixture.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"

#include "host/base/numbers.h"
#include "host/db/open.h"

#include <array>
#include <cmath>

namespace tarvo::rack {
namespace {

using RackRouteQueriesTest = tarvo::testing::TarvoTest;

// The result has a fixed shape whatever the record holds: six fields, with missing ones empty. The
// split stops after the fifth bar, so the sixth field takes the rest with its bars:
// "4|12|4|A|B|C|D" ends in "C|D", while the closing bar of "4|1|2|3|4|" leaves an empty sixth.
TEST_F(RackRouteQueriesTest, SplitLinkFieldsGivesSixFields)
{
    struct Case {
        const wchar_t* link;
        host::StringList fields;
    } cases[] = {
        {L"4|12|4|A|B|C|D", {L"4", L"12", L"4", L"A", L"B", L"C|D"}},
        {L"0|A|B", {L"0", L"A", L"", L"", L"", L""}},
        {L"", {L"", L"", L"", L"", L"", L""}},
        {L"4|1|2|3|4|", {L"4", L"1", L"2", L"3", L"4", L""}},
    };
    // The list starts filled and is reused from case to case, so a split that appended to its
    // output instead of replacing it would fail here.
    host::StringList fields{L"left over"};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.link));
        SplitLinkFields(c.link, fields);
        EXPECT_EQ(fields, c.fields);
    }
}

// The type comes from the start of the name, and the longer match has to win: RBSL01 is 5 although
// it also begins with RBS, which gives 6. A bare RBS with nothing after it is no part name and
// gives -1, as unknown and empty names do.
TEST_F(RackRouteQueriesTest, PartTypeOfName)
{
    struct Case {
        const wchar_t* name;
        int type;
    } cases[] = {{L"RBSL01", 5}, {L"RBS01", 6}, {L"RBX01", -1}, {L"RTM12", 1}, {L"KK-1", 0},
                 {L"RBL1", 2},   {L"RBT1", 3},  {L"RBC1", 4},   {L"RB41", 8},  {L"RBH1", 10},
                 {L"RBS", -1},   {L"PIPE", -1}, {L"", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        EXPECT_EQ(RackPartTypeOfName(c.name), c.type);
    }
    // A placed block by its part name.
    kxcomn_test::RouteDrawingBuilder builder;
    kxcomn_test::PartSpec spec;
    spec.name = L"RBSL01";
    const host::ObjectId part = builder.Place(spec);
    auto entity = host::OpenForRead<host::Entity>(part);
    // Fatal, because the entity is dereferenced in the next check.
    ASSERT_TRUE(entity);
    EXPECT_EQ(GetRackPartTypeOfBlock(*entity), 5);
}

// The double space in "300  100 0 0" must not use up a position, or 100 would land in the third
// output. Numbers that are missing are written as 0, a fifth number is dropped, and a null output
// still consumes its position: in "1 2 3 4 5" b gets 2 and d gets 4.
TEST_F(RackRouteQueriesTest, ParseFourNumbersSkipsEmptyTokens)
{
    // Starting from -1 tells a written 0 from an output that was not touched.
    double a = -1, b = -1, c = -1, d = -1;
    ParseFourNumbers(L"300  100 0 0", &a, &b, &c, &d);
    EXPECT_EQ((std::vector<double>{a, b, c, d}), (std::vector<double>{300, 100, 0, 0}));
    a = b = c = d = -1;
    ParseFourNumbers(L"300", &a, &b, &c, &d);
    EXPECT_EQ((std::vector<double>{a, b, c, d}), (std::vector<double>{300, 0, 0, 0}));
    ParseFourNumbers(L"1 2 3 4 5", nullptr, &b, nullptr, &d);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(d, 4);
}

TEST_F(RackRouteQueriesTest, SlopeRatioOfAngle)
{
    EXPECT_NEAR(SlopeRatioOfAngle(45), 1.0, 1e-12);
    // Exact equality needs the angle folded before the trigonometry: 225 - 180 is exactly 45,
    // whereas tangents taken of 225 and 45 separately may differ in the last digits.
    EXPECT_EQ(SlopeRatioOfAngle(225), SlopeRatioOfAngle(45));
    EXPECT_EQ(SlopeRatioOfAngle(0), 0.0);
    EXPECT_NEAR(SlopeRatioOfAngle(-45), -1.0, 1e-12) << "folded into [0, 180)";
    // The cosine of 90 degrees is not exactly 0 in floating point: a large finite ratio.
    const double steep = SlopeRatioOfAngle(90);
    EXPECT_TRUE(std::isfinite(steep));
    EXPECT_GT(steep, 1e15);
}

// Returns the whole item, "S402|value|...", so callers split it at the bars and take index 1 for
// the value. The match is by prefix and the first hit wins; without attribute data or a match the
// text is empty.
std::wstring AttributeOf(host::ObjectId id, std::wstring_view name)
{
    for (const std::wstring& item :
         hostutil::XDataStrings(id, kxcomn::kAttributeApp).value_or(host::StringList{}))
        if (item.starts_with(name))
            return item;
    return {};
}

TEST_F(RackRouteQueriesTest, WriteRiserSlopeWritesS402OfRisersOnly)
{
    kxcomn_test::RouteDrawingBuilder builder;
    kxcomn_test::PartSpec riser;
    riser.name = L"RBSLU-1";
    // The seventh field is the angle in degrees and the eighth the direction: 2 falls and 1 rises.
    // So 45 with 2 gives a slope of -1, and 30 with 1 gives tan 30, about 0.577.
    riser.linkRecord = L"4|0|01|LJDF20|F4|1|45|2|";
    riser.attributes = {{L"S401", L"2500"}};
    const host::ObjectId falling = builder.Place(riser);
    riser.linkRecord = L"4|0|01|LJDF20|F4|1|30|1|";
    riser.attributes = {{L"S402", L"9"}};
    const host::ObjectId rising = builder.Place(riser);
    kxcomn_test::PartSpec equipment;
    equipment.name = L"KK-1";
    equipment.linkRecord = L"0|0|01|";
    const host::ObjectId other = builder.Place(equipment);

    EXPECT_EQ(GetRiserAngle(falling), 45.0);
    EXPECT_EQ(GetRiserAngle(other), -1.0);
    // The result counts the slopes written, 2 of 4: the equipment and the null id are passed over
    // without stopping the batch.
    EXPECT_EQ(WriteRiserSlopes({falling, rising, other, host::ObjectId{}}), 2);
    // Missing: appended with its fixed tail; present: set in place.
    const std::wstring appended = AttributeOf(falling, L"S402");
    EXPECT_TRUE(appended.ends_with(L"|1|1|99|1|")) << host::ToUtf8(appended);
    EXPECT_NEAR(host::WtoF(host::Split(appended, L"|")[1]), -1.0, 1e-12) << "falling";
    EXPECT_NEAR(host::WtoF(host::Split(AttributeOf(rising, L"S402"), L"|")[1]),
                std::tan(30 * 3.141592653589793 / 180), 1e-12);
    EXPECT_EQ(WriteRiserSlope(other), -1);
    EXPECT_TRUE(AttributeOf(other, L"S402").empty());
}

// The type passed by the caller decides where sizes are read, not the part's name: the same RBL-1
// is read first as type 2 from its SSP texts, then as type 1 from S121 and S122.
TEST_F(RackRouteQueriesTest, RouteDataByType)
{
    kxcomn_test::RouteDrawingBuilder builder;
    kxcomn_test::PartSpec spec;
    spec.name = L"RBL-1";
    spec.linkRecord = L"4|1|01|A|B|C|D";
    // The numbers are cut to whole ones, 300.7 to 300. SSP2 holds just two, so the last width and
    // the last height come out as 0.
    spec.attributes = {{L"SSP1", L"300.7 100 250 90"}, {L"SSP2", L"200  50"}, {L"S401", L"2500"},
                       {L"S121", L"400"},                {L"S122", L"150"},    {L"S402", L"0.5"}};
    const host::ObjectId bend = builder.Place(spec);
    int number = -7;
    std::array<int, 4> widths{-1, -1, -1, -1};
    std::array<int, 4> heights{-1, -1, -1, -1};
    double level = -1;
    double slope = -1;
    std::wstring field5, field6;
    RackRouteDataOut out;
    out.number = &number;
    out.widths = &widths;
    out.heights = &heights;
    out.level = &level;
    out.field5 = &field5;
    out.field6 = &field6;
    out.slope = &slope;
    EXPECT_EQ(GetRackRouteData(bend, 2, out), 0);
    EXPECT_EQ(number, 1);
    EXPECT_EQ(field5, L"B");
    EXPECT_EQ(field6, L"C|D");
    EXPECT_EQ(level, 2500.0);
    EXPECT_EQ(widths, (std::array<int, 4>{300, 250, 200, 0})) << "first and third of each port";
    EXPECT_EQ(heights, (std::array<int, 4>{100, 90, 50, 0})) << "second and fourth";
    EXPECT_EQ(slope, -1.0) << "a fitting's slope is not read";

    widths = {-1, -1, -1, -1};
    EXPECT_EQ(GetRackRouteData(bend, 1, out), 0);
    EXPECT_EQ(widths[0], 400) << "a straight piece's S121";
    EXPECT_EQ(heights[0], 150);
    EXPECT_EQ(widths[1], -1) << "the rest of the pair is left";
    EXPECT_EQ(slope, 0.5);

    kxcomn_test::PartSpec bare;
    bare.name = L"RTM-2";
    const host::ObjectId plain = builder.Place(bare);
    // Reset to values the call would not produce, so the checks below can tell an output left
    // alone from one overwritten with 0. The call still returns 0 for such a part.
    number = -7;
    level = -1;
    slope = -1;
    EXPECT_EQ(GetRackRouteData(plain, 1, out), 0);
    EXPECT_EQ(number, -7) << "no KX_LINK: left as it was";
    EXPECT_EQ(level, -1.0) << "no attributes: left as they were";
}

TEST_F(RackRouteQueriesTest, LevelAndSizeTexts)
{
    EXPECT_EQ(RackLevelText(L"FL", 0), L"FL±0");
    EXPECT_EQ(RackLevelText(L"FL", 2500), L"FL+2500");
    EXPECT_EQ(RackLevelText(L"FL", -300.5), L"FL-300.5");
    EXPECT_EQ(RackSizeText(400, 100), L"400X100");
}

}  // namespace
}  // namespace tarvo::rack
