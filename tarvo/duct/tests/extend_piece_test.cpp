// Extending a straight duct piece along a new segment: which candidate runs the segment's way
// (either way round, in whole degrees), where the new piece starts and is inserted, the records
// it takes over, and nothing changed when no candidate fits or no piece is built.
#include "tarvo/duct/drag/extend_piece.h"

#include "duct_run_fixture.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/db/entities/line.h"
#include "host/db/tests/annotation_test_support.h"
#include "host/db/open.h"
#include "host/geom/angles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using tarvo::testing::DuctRunTest;

// What the piece builder was handed, and whether it builds.
struct BuilderCall {
    host::ObjectId oldPiece;
    host::Point3d lineStart, lineEnd, startInsert, endInsert;
};
// The builder is passed as a plain function and has no object to keep state in, so the calls it
// saw and the refusal switch live at namespace scope and outlast each test.
std::vector<BuilderCall> builderCalls;
bool builderRefuses = false;

// Stands in for the real builder: it notes its arguments, then makes a block from the line alone
// and reports the line's length. The old piece and the two insertion points are only recorded, so
// whatever the new piece has in common with the old one was not put there by this function.
int RecordingBuilder(host::ObjectId oldPiece, host::Line* line, host::Point3d startInsert,
                     host::Point3d endInsert, host::ObjectId* newId, double* length)
{
    // Recording comes before the refusal, so a test can tell a builder that was asked and refused
    // from one that was never called.
    builderCalls.push_back({oldPiece, line->Start(), line->End(), startInsert, endInsert});
    if (builderRefuses)
        return -1;
    if (RuleComn_rootBlock(line, line->Start(), line->End(), newId, nullptr) != 0)
        return -1;
    *length = line->Length();
    return 0;
}

class ExtendPieceTest : public DuctRunTest {
protected:
    // Both globals are reset here, or a refusal or a recorded call from one test would leak into
    // the next.
    void SetUp() override
    {
        DuctRunTest::SetUp();
        builderCalls.clear();
        builderRefuses = false;
    }

    // A straight duct piece with a length item, in the test's own route group.
    host::ObjectId Piece(const std::wstring& name, host::Point3d a, host::Point3d b)
    {
        // S304 is written as 1000 whatever the distance from a to b, so a different value on a new
        // piece shows that the extension set it.
        const host::ObjectId id = duct->Piece(
            name, a, b, 2, {{L"S016", L"KAKU"}, {L"S121", L"400"}, {L"S304", L"1000"}});
        duct->SetLink(id, L"2|角ダクト|一般|x|x|01|ByLayer|-1|ByLayer|-1|0|");
        return id;
    }

    host::ObjectId Group(const host::ObjectIdList& members)
    {
        return duct->Group(L"RTGR00002", members);
    }

    // An id counts as erased once it can no longer be opened as an entity for reading.
    static bool IsErased(host::ObjectId id) { return !host::OpenForRead<host::Entity>(id); }
};

host::Point3d Polar(host::Point3d from, double angleDeg, double length)
{
    return host::PolarPoint(from, host::DegToRad(angleDeg), length);
}

TEST_F(ExtendPieceTest, TheCandidateRunningTheSegmentsWayIsReplacedByALongerPiece)
{
    // P lies along x and Q along y, so only P is parallel to a segment that runs along x.
    const host::ObjectId p = Piece(L"RT-P01", {0, 10000, 0}, {1000, 10000, 0});
    const host::ObjectId q = Piece(L"RT-Q01", {0, 12000, 0}, {0, 13000, 0});
    const host::ObjectId group = Group({p, q});
    host::ObjectId chosen;
    // The segment runs back along P (from (0,10000) to -x): 180 degrees off still extends P,
    // and with the far-end flag the new piece starts at P's end farther from T.
    const host::ObjectId built = DuctCore_ExtendPieceAlongSegment(
        &RecordingBuilder, p, q, chosen, {0, 10000, 0}, {-1000, 10000, 0}, true, 2);
    ASSERT_FALSE(built.IsNull());
    EXPECT_EQ(chosen, p);
    ASSERT_EQ(builderCalls.size(), 1u);
    EXPECT_EQ(builderCalls[0].oldPiece, p);
    // P's ends are 1000 and 2000 away from T at (-1000, 10000). The far-end flag picks the second,
    // (1000, 10000), not the segment's own start.
    host::test::ExpectPointNear(builderCalls[0].lineStart, {1000, 10000, 0});
    host::test::ExpectPointNear(builderCalls[0].lineEnd, {-1000, 10000, 0});
    // No fitting touches either end, so the insertion points are the line's ends unchanged.
    host::test::ExpectPointNear(builderCalls[0].startInsert, {1000, 10000, 0});
    host::test::ExpectPointNear(builderCalls[0].endInsert, {-1000, 10000, 0});

    // Only the chosen candidate is replaced; the other one must survive.
    EXPECT_TRUE(IsErased(p));
    EXPECT_FALSE(IsErased(q));
    host::ObjectIdList members;
    ASSERT_EQ(RootComn_GetGroupMember(group, members), 0);
    // The builder knows nothing of the group, so membership has to be passed on to the new piece
    // by the extension.
    EXPECT_NE(std::find(members.begin(), members.end(), built), members.end());
    host::StringList link;
    ASSERT_EQ(hostutil::ReadXDataStrings(built, kxcomn::kLinkApp, link),
              hostutil::XDataRead::Found);
    EXPECT_EQ(link, (host::StringList{L"2|角ダクト|一般|x|x|01|ByLayer|-1|ByLayer|-1|0|",
                                      L"link"}));
    CAttributeData attributes;
    // The length item is renewed from 1000 to 2000, the distance from x = 1000 to x = -1000, while
    // the other items are taken over as they were.
    EXPECT_EQ(attributes.GetValueAttID(built, L"S304"), L"2000");
    EXPECT_EQ(attributes.GetValueAttID(built, L"S121"), L"400");
}

TEST_F(ExtendPieceTest, DirectionsAreComparedInWholeDegrees)
{
    struct Case {
        const char* what;
        double segmentDeg;
        bool extends;
    };
    // P runs at 10 degrees. 10.4 rounds to 10 and matches, 10.6 rounds to 11 and does not, and
    // 190.4 rounds to 190, which is 10 plus half a turn.
    const Case cases[] = {
        {"10.4 degrees rounds to the piece's 10", 10.4, true},
        {"10.6 degrees rounds to 11", 10.6, false},
        {"190.4 degrees: the other way round", 190.4, true},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rows lie 3000 apart in y (20000, 23000, 26000), so pieces left by an earlier row do not
        // touch the ends of the next.
        const host::Point3d origin{0, 20000.0 + 3000.0 * row++, 0};
        const host::ObjectId p = Piece(L"RT-P10", origin, Polar(origin, 10.0, 1000));
        // Q runs at 90 degrees, which none of the rows' segments match, so a row that fails for P
        // has no second candidate to fall back on.
        const host::ObjectId q = Piece(L"RT-Q10", {50000, origin.y, 0}, {50000, origin.y + 500, 0});
        const host::Point3d start = Polar(origin, 10.0, 1000);
        const host::Point3d end = Polar(start, c.segmentDeg, 500);
        // Starting from q instead of a null id shows that a failed call clears the output, as the
        // check on chosen expects.
        host::ObjectId chosen = q;
        builderCalls.clear();
        const host::ObjectId built =
            DuctCore_ExtendPieceAlongSegment(&RecordingBuilder, p, q, chosen, start, end, false, 2);
        EXPECT_EQ(built.IsNull(), !c.extends);
        EXPECT_EQ(chosen, c.extends ? p : host::ObjectId());
        // When neither candidate fits, the builder is not even called, and P stays.
        EXPECT_EQ(builderCalls.size(), c.extends ? 1u : 0u);
        EXPECT_EQ(IsErased(p), c.extends);
        EXPECT_FALSE(IsErased(q));
    }
}

// The order of the candidates is no preference: P runs along y and is passed over, and Q, along x,
// is extended.
TEST_F(ExtendPieceTest, TheSecondCandidateIsTakenWhenOnlyItFitsAndTheLengthIsWhole)
{
    const host::ObjectId p = Piece(L"RT-P02", {0, 40000, 0}, {0, 41000, 0});
    const host::ObjectId q = Piece(L"RT-Q02", {0, 43000, 0}, {1000, 43000, 0});
    host::ObjectId chosen;
    // Without the far-end flag the new piece runs from S to T: 1234.7 long.
    const host::ObjectId built = DuctCore_ExtendPieceAlongSegment(
        &RecordingBuilder, p, q, chosen, {1000, 43000, 0}, {2234.7, 43000, 0}, false, 2);
    ASSERT_FALSE(built.IsNull());
    EXPECT_EQ(chosen, q);
    ASSERT_EQ(builderCalls.size(), 1u);
    // The line starts at S, where Q ends. Q's far end at x = 0 would give 2234.7 instead of
    // 1234.7.
    host::test::ExpectPointNear(builderCalls[0].lineStart, {1000, 43000, 0});
    CAttributeData attributes;
    // The fraction is cut off, not rounded: 1234.7 is stored as 1234, where rounding would give
    // 1235.
    EXPECT_EQ(attributes.GetValueAttID(built, L"S304"), L"1234");
    EXPECT_FALSE(IsErased(p));
    EXPECT_TRUE(IsErased(q));
}

TEST_F(ExtendPieceTest, AnEndTouchingAFittingIsInsertedAtTheFittingsPosition)
{
    const host::ObjectId p = Piece(L"RT-P03", {0, 50000, 0}, {1000, 50000, 0});
    const host::ObjectId q = Piece(L"RT-Q03", {0, 52000, 0}, {0, 53000, 0});
    // An elbow whose port is the segment's end, inserted 200 beyond it.
    const host::ObjectId elbow = duct->Fitting(L"RBL-E03", {2200, 50000, 0},
                                               {{2000, 50000, 0}, {2200, 50200, 0}},
                                               {L"角エルボ", L"VsNo:1"}, 400, 300, 2500);
    Group({p, q, elbow});
    host::ObjectId chosen;
    const host::ObjectId built = DuctCore_ExtendPieceAlongSegment(
        &RecordingBuilder, p, q, chosen, {1000, 50000, 0}, {2000, 50000, 0}, true, 2);
    ASSERT_FALSE(built.IsNull());
    ASSERT_EQ(builderCalls.size(), 1u);
    // With the far-end flag the line starts at P's end at x = 0, which is 2000 from T against 1000
    // for the other end.
    host::test::ExpectPointNear(builderCalls[0].lineStart, {0, 50000, 0});
    host::test::ExpectPointNear(builderCalls[0].lineEnd, {2000, 50000, 0});
    host::test::ExpectPointNear(builderCalls[0].startInsert, {0, 50000, 0});
    // The line still stops at the port, x = 2000. Only the insertion point moves on to the elbow's
    // own position at x = 2200, while the free start keeps its line end.
    host::test::ExpectPointNear(builderCalls[0].endInsert, {2200, 50000, 0});
}

TEST_F(ExtendPieceTest, ABuilderThatMakesNoPieceLeavesTheOldPiece)
{
    const host::ObjectId p = Piece(L"RT-P04", {0, 60000, 0}, {1000, 60000, 0});
    const host::ObjectId q = Piece(L"RT-Q04", {0, 62000, 0}, {0, 63000, 0});
    builderRefuses = true;
    host::ObjectId chosen;
    const host::ObjectId built = DuctCore_ExtendPieceAlongSegment(
        &RecordingBuilder, p, q, chosen, {1000, 60000, 0}, {2000, 60000, 0}, false, 2);
    EXPECT_TRUE(built.IsNull());
    // One recorded call proves that P was accepted as a candidate and that the failure came from
    // the builder.
    EXPECT_EQ(builderCalls.size(), 1u);
    EXPECT_FALSE(IsErased(p));
    CAttributeData attributes;
    // The old piece keeps its length item too, so nothing is written before the new piece exists.
    EXPECT_EQ(attributes.GetValueAttID(p, L"S304"), L"1000");
}

}  // namespace
