// Merging two route pieces into one.
#include "tarvo/common/routines/route_merge.h"

#include "tarvo/common/records/attribute_values.h"

#include "route_drawing_fixture.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/db/object.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarvo::testing {
namespace {

using host::Point3d;
using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

bool IsErased(host::ObjectId id)
{
    // The second argument asks for erased objects too, so that the flag can be read from them. An
    // object that cannot be opened even so counts as erased.
    auto opened = host::OpenForRead<host::DbObject>(id, true);
    return !opened || opened->IsErased();
}

// Pieces here differ in three things the merge looks at: the link record, the attributes and the
// end points. KxceComn_MergeRoutePieces takes both ids by reference and changes them on success,
// so the tests keep copies of the ids before they call it.
class RouteMergeTest : public RouteDrawingTest {
protected:
    host::ObjectId Wire(Point3d a, Point3d b, const std::wstring& link, Attributes attributes)
    {
        const host::ObjectId piece = builder->Piece(L"RT-W", a, b, 3, std::move(attributes));
        // The link record is written after the piece exists, as extended data separate from the
        // attributes. It is checked at once, because a record that was not written would make a
        // merge result meaningless.
        EXPECT_EQ(hostutil::WriteXDataStrings(piece, kxcomn::kLinkApp, {link, L"link"}),
                  hostutil::XDataWrite::Written);
        return piece;
    }
    static std::pair<Point3d, Point3d> Span(host::ObjectId piece)
    {
        Point3d s, e;
        EXPECT_EQ(RuleComn_rootPoint(piece, s, e, false), 0);
        // Orders the ends by x, so a test need not know in which direction the surviving piece is
        // drawn. This is enough because the pieces here run along X.
        if (s.x > e.x)
            std::swap(s, e);
        return {s, e};
    }
    static std::wstring Value(host::ObjectId id, const wchar_t* attribute)
    {
        host::StringList record;
        (void)hostutil::ReadXDataStrings(id, kxcomn::kAttributeApp, record);
        // A missing attribute comes back as "(none)", which cannot be confused with an attribute
        // that is there but empty.
        return AttributeValue(record, attribute).value_or(L"(none)");
    }
};

TEST_F(RouteMergeTest, RecordsAndLevelsDecideWhetherPiecesMerge)
{
    struct Case {
        const char* what;
        const wchar_t* firstLink;
        const wchar_t* secondLink;
        const wchar_t* firstLevel;
        const wchar_t* secondLevel;
        bool merged;
    };
    // Fields are counted from 0 between the bars: in "3|SYS|KIND|CON|" field 1 is SYS and field 3
    // is CON. Fields 1 to 3 must agree, while field 0 and those after 3 may differ. The level in
    // S401 is compared as a number, so the texts 2500 and 2500.0 match.
    const Case cases[] = {
        {"field 0 differs only", L"3|SYS|KIND|CON|", L"1|SYS|KIND|CON|", L"2500", L"2500", true},
        {"beyond field 3 differs", L"3|SYS|KIND|CON|A", L"3|SYS|KIND|CON|B", L"2500", L"2500", true},
        {"field 1 differs", L"3|SYS|KIND|CON|", L"3|SYS2|KIND|CON|", L"2500", L"2500", false},
        {"field 2 differs", L"3|SYS|KIND|CON|", L"3|SYS|KIND2|CON|", L"2500", L"2500", false},
        {"field 3 differs", L"3|SYS|KIND|CON|", L"3|SYS|KIND|CON2|", L"2500", L"2500", false},
        {"2500 and 2500.0 are one level", L"3|S|K|C|", L"3|S|K|C|", L"2500", L"2500.0", true},
        {"2500 and 2501 are not", L"3|S|K|C|", L"3|S|K|C|", L"2500", L"2501", false},
    };
    double y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        y += 100;
        host::ObjectId a = Wire({0, y, 0}, {100, y, 0}, c.firstLink, {{L"S401", c.firstLevel}});
        host::ObjectId b = Wire({100, y, 0}, {250, y, 0}, c.secondLink, {{L"S401", c.secondLevel}});
        // On success b becomes null, so the object it stood for can be checked only through this
        // copy.
        const host::ObjectId firstId = a, secondId = b;
        EXPECT_EQ(KxceComn_MergeRoutePieces(a, b), c.merged ? 0 : -1);
        if (c.merged) {
            EXPECT_EQ(a, firstId) << "on a tie the first survives";
            EXPECT_TRUE(b.IsNull());
            EXPECT_TRUE(IsErased(secondId));
            const auto [s, e] = Span(firstId);
            EXPECT_NEAR(s.x, 0, 1e-9);
            EXPECT_NEAR(e.x, 250, 1e-9);
        } else {
            EXPECT_EQ(a, firstId);
            EXPECT_EQ(b, secondId);
            EXPECT_FALSE(IsErased(firstId));
            EXPECT_FALSE(IsErased(secondId));
        }
    }
    // The same piece given twice is refused. Treated as a pair, it would be both the survivor and
    // the piece to erase.
    host::ObjectId same = Wire({0, -100, 0}, {100, -100, 0}, L"3|S|K|C|", {});
    host::ObjectId again = same;
    EXPECT_EQ(KxceComn_MergeRoutePieces(same, again), -1);
    EXPECT_FALSE(IsErased(same));
}

// All four cases cover x 0 to 250 with a common point at 100. The merged piece takes the two ends
// farthest apart, one from each piece, so neither the drawing direction nor the order of the
// arguments may matter.
TEST_F(RouteMergeTest, FarEndsMakeTheSpanWhateverTheDrawingOrder)
{
    struct Case {
        const char* what;
        Point3d a1, a2, b1, b2;
    };
    const Case cases[] = {
        {"drawn one after the other", {0, 0, 0}, {100, 0, 0}, {100, 0, 0}, {250, 0, 0}},
        {"second drawn backwards", {0, 0, 0}, {100, 0, 0}, {250, 0, 0}, {100, 0, 0}},
        {"first drawn backwards", {100, 0, 0}, {0, 0, 0}, {100, 0, 0}, {250, 0, 0}},
        {"second lies before the first", {100, 0, 0}, {250, 0, 0}, {0, 0, 0}, {100, 0, 0}},
    };
    double y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        y += 100;
        const host::Vector3d up(0, y, 0);
        host::ObjectId a = Wire(c.a1 + up, c.a2 + up, L"3|S|K|C|", {});
        host::ObjectId b = Wire(c.b1 + up, c.b2 + up, L"3|S|K|C|", {});
        ASSERT_EQ(KxceComn_MergeRoutePieces(a, b), 0);
        const auto [s, e] = Span(a);
        EXPECT_NEAR(s.x, 0, 1e-9);
        EXPECT_NEAR(e.x, 250, 1e-9);
        // The y check makes sure that the piece was stretched along its own line.
        EXPECT_NEAR(s.y, y, 1e-9);
    }
}

// The first piece counts one item and the second two, so the second survives and its id is moved
// into a, while b becomes null. The joined length of 1000 + 234.5 = 1234.5 is written to S304 as
// 1235, so a half is rounded up.
TEST_F(RouteMergeTest, MoreWiringItemsSurviveAndTheLengthIsRounded)
{
    // MW02 and MW04 count one item (MW03 is missing); MW02 and MW03 count two.
    host::ObjectId a = Wire({0, 0, 0}, {1000, 0, 0}, L"3|S|K|C|",
                            {{L"MW02", L"A"}, {L"MW04", L"B"}, {L"S304", L"0"}});
    host::ObjectId b = Wire({1000, 0, 0}, {1234.5, 0, 0}, L"3|S|K|C|",
                            {{L"MW02", L"X"}, {L"MW03", L"Y"}, {L"S304", L"0"}});
    const host::ObjectId firstId = a, secondId = b;
    ASSERT_EQ(KxceComn_MergeRoutePieces(a, b), 0);
    EXPECT_EQ(a, secondId);
    EXPECT_TRUE(b.IsNull());
    EXPECT_TRUE(IsErased(firstId));
    EXPECT_EQ(Value(secondId, L"S304"), L"1235");
    EXPECT_EQ(Value(secondId, L"MW03"), L"Y");
}

TEST(FarthestPair, PrefersTheEarlierPairOnEqualDistances)
{
    const Point3d o(0, 0, 0), x(10, 0, 0), y(0, 10, 0), far(20, 0, 0);
    struct Case {
        const char* what;
        Point3d p1, p2, q1, q2;
        Point3d first, second;
    };
    // In the first case p2-q2 measures 20 and the other pairs 10 or less. In the last, p1-q2 is
    // the root of 10² + 20², about 22.4, against 20 for p2-q2 and about 14.1 for p1-q1. The result
    // always takes one point from each piece, never p1 with p2.
    const Case cases[] = {
        {"p2-q2 alone farthest", x, o, x, far, o, far},
        {"p1-q2 farthest", o, x, o, far, o, far},
        // p2-q2 equals p1-q1, so it is not strictly the largest; neither p2-q1 nor p1-q2 beats
        // p1-q1, which wins at last.
        {"a tie falls to p1-q1", o, x, x, o, o, x},
        {"p1-q2 beats p1-q1", y, o, x, far, y, far},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto [first, second] = tarvo::FarthestPair(c.p1, c.p2, c.q1, c.q2);
        EXPECT_TRUE(first.IsEqualTo(c.first) && second.IsEqualTo(c.second));
    }
}

}  // namespace
}  // namespace tarvo::testing
