// Reads of one route piece from its own records.
#include "tarvo/duct/core/piece_record_reads.h"

#include "tarvo/common/section/plan_links.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/para_lists.h"

#include "hostutil/xdata_core.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

class PieceRecordReadsTest : public RouteDrawingTest {
protected:
    // The part's own position is also passed as its one-entry point list, so a part made here
    // carries no second point.
    host::ObjectId Part(const std::wstring& name, host::Point3d at)
    {
        return builder->PartAt(name, at, {at}, 2);
    }
};

TEST_F(PieceRecordReadsTest, HandleSideAndAngleOfThePlaneRecord)
{
    struct Case {
        const char* what;
        host::StringList record;  // empty: none
        const wchar_t* handle;
        const wchar_t* side;
        // -1 is the value the test puts in beforehand, so in this column it means the angle was
        // left untouched.
        double angleDeg;
    };
    const Case cases[] = {
        {"no record", {}, L"", L"kept", -1},
        {"the handle alone", {L"1F"}, L"1F", L"kept", -1},
        {"handle and side", {L"1F", L"B"}, L"1F", L"B", -1},
        {"handle, side and angle", {L"1F", L"F", L"30.5"}, L"1F", L"F", 30.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new part is placed for each case, so a record written for one case cannot be read back
        // in the next.
        const host::ObjectId id = Part(L"RT-001", {0, 0, 0});
        if (!c.record.empty()) {
            ASSERT_EQ(hostutil::WriteXDataStrings(id, kPlaneLinkApp, c.record),
                      hostutil::XDataWrite::Written);
        }
        EXPECT_EQ(DuctCore_GetPlaneHandleText(id), c.handle);
        // Both outputs are filled before the call, because a field missing from the record must
        // leave its output alone: {1F, B} replaces the side but keeps -1.
        std::wstring side = L"kept";
        double angle = -1;
        DuctCore_GetPlaneItemAngle(id, side, &angle);
        EXPECT_EQ(side, c.side);
        EXPECT_EQ(angle, c.angleDeg);
        DuctCore_GetPlaneItemAngle(id, side, nullptr);  // the angle is optional
    }
}

TEST_F(PieceRecordReadsTest, ConnectAndLengthSpans)
{
    kxcomn_test::PartSpec spec;
    spec.name = L"RT-001";
    // The first two points are a 300 by 400 step, so their distance is 500. Using the third point
    // instead would give 900 from the first or about 721 from the second.
    spec.connectMarks = {{0, 0, 0}, {300, 400, 0}, {900, 0, 0}};
    spec.lengthMarks = {{0, 0, 0}, {100, 0, 0}};
    double connect = -1, length = -1;
    DuctCore_GetConnectAndLengthSpans(builder->Place(spec), connect, length);
    EXPECT_DOUBLE_EQ(connect, 500.0) << "the first two points";
    EXPECT_DOUBLE_EQ(length, 100.0);
    kxcomn_test::PartSpec fitting;
    fitting.name = L"RBL-001";
    fitting.connectMarks = {{0, 0, 0}};
    // The variables still hold 500 and 100 from the first part, so the zeros below show that both
    // are written even without a pair of points.
    DuctCore_GetConnectAndLengthSpans(builder->Place(fitting), connect, length);
    EXPECT_EQ(connect, 0.0) << "fewer than two";
    EXPECT_EQ(length, 0.0);
}

TEST_F(PieceRecordReadsTest, GroupMembersCloserThanHalfAUnitAreCollectedOnce)
{
    const host::ObjectId part = Part(L"RT-001", {0, 0, 0});
    const host::ObjectId near = Part(L"RBL-001", {100.49, 0, 0});
    // Exactly 0.5 from the query point (100, 0, 0), so it must stay out, while the part above at
    // 0.49 gets in.
    const host::ObjectId away = Part(L"RBL-002", {100.5, 0, 0});
    const host::ObjectId excluded = Part(L"RBL-003", {100, 0.1, 0});
    const host::ObjectId listed = Part(L"RBL-004", {100, -0.1, 0});
    (void)builder->Group(L"*", {part, near, away, excluded, listed});
    // This member is only 0.1 from the point and would qualify, so having it in the list already
    // tests that it is not added twice.
    host::ObjectIdList ids{listed};
    const host::ObjectIdList exclusions{excluded};
    DuctCore_CollectGroupMembersAt(part, {100, 0, 0}, ids, &exclusions);
    EXPECT_EQ(ids, (host::ObjectIdList{listed, near}));
    // The list from the first call is passed in again. Without exclusions only the excluded part
    // is new, and it goes at the end; the comparison also checks the order.
    DuctCore_CollectGroupMembersAt(part, {100, 0, 0}, ids);
    EXPECT_EQ(ids, (host::ObjectIdList{listed, near, excluded}));
}

TEST_F(PieceRecordReadsTest, TheReverseFlagOfHopperAndTransitionSymbols)
{
    DuctCore_SetRouteAttrKind(3);
    DuctCore_GetRouteAttrArray() = {L"角ﾎｯﾊﾟｰ", L"REVE:1"};
    // Each kind keeps its own array, so the kind must be set before its array is filled. Kind 0
    // stays current, which makes the first read below switch to 3.
    DuctCore_SetRouteAttrKind(0);
    DuctCore_GetRouteAttrArray() = {L"角ﾎｯﾊﾟｰ"};
    const host::ObjectId hopper = Part(L"RBH-001", {0, 0, 0});
    const host::ObjectId transition = Part(L"RBM-001", {100, 0, 0});
    const host::ObjectId elbow = Part(L"RBL-001", {200, 0, 0});
    EXPECT_EQ(DuctCore_GetReverseFlag(hopper, 3), 1);
    EXPECT_EQ(DuctCore_GetRouteAttrKind(), 3) << "the kind asked for is made current";
    EXPECT_EQ(DuctCore_GetReverseFlag(transition, 0), 0) << "no REVE: item";
    EXPECT_EQ(DuctCore_GetReverseFlag(transition, 3), 1);
    DuctCore_SetRouteAttrKind(0);
    // Kind 3 does hold REVE:1, so the 0 here comes from the part and not from the attributes.
    EXPECT_EQ(DuctCore_GetReverseFlag(elbow, 3), 0);
    EXPECT_EQ(DuctCore_GetRouteAttrKind(), 0) << "other parts change nothing";
}

TEST_F(PieceRecordReadsTest, RiserSymbolsAreTheRbsFamiliesWithALetter)
{
    struct Case {
        const wchar_t* name;
        int expected;
    };
    // RBS-001 has the prefix but a hyphen where the letter would be, so it gives 0, while RBSX
    // shows that a single letter is enough.
    const Case cases[] = {{L"RBSLU-001", 1}, {L"RBSTD-001", 1}, {L"RBSX-001", 1},
                          {L"RBS-001", 0},   {L"RT-001", 0},    {L"RBL-001", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        EXPECT_EQ(DuctCore_IsRiserSymbol(Part(c.name, {0, 0, 0})), c.expected);
    }
    // A null id is accepted and counts as no riser.
    EXPECT_EQ(DuctCore_IsRiserSymbol(host::ObjectId()), 0);
}

}  // namespace
}  // namespace tarvo::testing
