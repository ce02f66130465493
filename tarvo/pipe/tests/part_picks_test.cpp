// The solid or block picked at a point (mode ":E", the filter of the three entity types), and the
// run of a grouped pipe route the route network search finds from a part and a point.
#include "tarvo/pipe/engine/fittings/part_picks.h"

#include "hostutil/commands.h"
#include "tarvo/pipe/tests/pipe_route_builder.h"

#include "host/db/coded_value.h"
#include "host/editor/selection.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::pipe::testing {
namespace {

// Checks picking a part at a point and collecting the run of parts connected to it. For the pick,
// a substitute selection function stores its arguments in a shared record and answers with an id
// the test chose, so no user input is needed. For the run, five parts are built end to end in one
// group, and the order of the result is compared for different starting parts and points. Output
// arguments often start out filled, to show that old contents do not survive.
struct SelectionCall {
    std::wstring mode;
    std::wstring types;
    host::Point3d point;
    host::ObjectId answer;
    bool answers = true;
};
// Global because the selection hook is a plain function without a context argument; a test has to
// reset it before use.
SelectionCall g_call;

int RecordSelection(const wchar_t* mode, const double* p1, const double*,
                    const host::CodedList* filter, host::SelectionSetName& set, int)
{
    g_call.mode = mode;
    // The type list is expected as wide text in the first filter entry; std::get throws if that
    // entry holds another type. Without a filter the recorded types stay as they were.
    if (filter != nullptr && !filter->empty())
        g_call.types = std::get<std::wstring>(filter->front().value);
    g_call.point = {p1[0], p1[1], p1[2]};
    // The refusal comes after the recording, so the arguments of a refused call can still be read.
    if (!g_call.answers)
        return -5001;
    return host::SelectionAdd(g_call.answer, set) == host::Status::Normal ? 5100 : -5001;
}

TEST(PartPicksTest, TheSolidUnderThePointIsTheFirstSelected)
{
    PipeRouteBuilder builder;
    const host::ObjectId block = builder.NamedBlock(L"RB", {10, 10, 0});
    ApiComn_ssgetFunc(&RecordSelection);
    // Resetting clears what an earlier call recorded and turns answers back on; the answer must
    // therefore be set after this line.
    g_call = {};
    g_call.answer = block;
    host::ObjectId picked;
    PipeComn_PickSolidAtPoint(picked, {10, 10, 0});
    EXPECT_EQ(picked, block);
    EXPECT_EQ(g_call.mode, L":E");
    EXPECT_EQ(g_call.types, L"INSERT,3DSOLID,SURFACE");
    EXPECT_TRUE(g_call.point.IsEqualTo({10, 10, 0}));

    // The id still holds the block from the first pick, so a null result below shows that a failed
    // pick clears it.
    g_call.answers = false;
    PipeComn_PickSolidAtPoint(picked, {10, 10, 0});
    EXPECT_TRUE(picked.IsNull());
    // The hook outlives the test body, so it is unset here. The checks above are EXPECT, which
    // carry on after a failure, so this line is still reached.
    ApiComn_ssgetFunc(nullptr);
}

// A grouped pipe run: P1 from 0,0 to 950,0, the elbow E1 at 1000,0, P2 up to 1000,950, the
// elbow E2 at 1000,1000 and P3 on to 1950,1000, all at one height in one route group.
struct GroupedPipeRun {
    host::ObjectId p1, e1, p2, e2, p3;
};
GroupedPipeRun BuildGroupedPipeRun(PipeRouteBuilder& builder)
{
    GroupedPipeRun r;
    r.p1 = builder.Pipe({0, 0, 0}, {950, 0, 0}, L"1000");
    // Neighbours share exact end points: the elbow's marks lie 50 from its corner, at 950,0 where
    // P1 ends and at 1000,50 where P2 starts. Moving one end means moving its partner too.
    r.e1 = builder.Elbow({1000, 0, 0}, {{950, 0, 0}, {1000, 50, 0}}, {{L"S401", L"1000"}});
    r.p2 = builder.Pipe({1000, 50, 0}, {1000, 950, 0}, L"1000");
    r.e2 = builder.Elbow({1000, 1000, 0}, {{1000, 950, 0}, {1050, 1000, 0}},
                         {{L"S401", L"1000"}});
    r.p3 = builder.Pipe({1050, 1000, 0}, {1950, 1000, 0}, L"1000");
    (void)builder.Group(L"*", {r.p1, r.e1, r.p2, r.e2, r.p3});
    return r;
}

TEST(PartPicksTest, TheConnectedPartsAreTheRunFromItsEndBeyondThePoint)
{
    PipeRouteBuilder builder;
    const GroupedPipeRun r = BuildGroupedPipeRun(builder);
    struct Case {
        const char* what;
        host::ObjectId part;
        host::Point3d point;
        host::ObjectIdList run;
    };
    // The list starts at the far end on the side of the point and runs back through the part to
    // the other end. From P2, the point 1000,950 faces E2, so P3 comes first; 1000,50 faces E1, so
    // P1 comes first. At 0,0 nothing lies beyond P1, so P1 itself leads.
    const Case cases[] = {
        {"the first piece towards the elbows", r.p1, {950, 0, 0},
         {r.p3, r.e2, r.p2, r.e1, r.p1}},
        {"the first piece at its open end", r.p1, {0, 0, 0}, {r.p1, r.e1, r.p2, r.e2, r.p3}},
        {"the middle piece towards the last", r.p2, {1000, 950, 0},
         {r.p3, r.e2, r.p2, r.e1, r.p1}},
        {"the middle piece towards the first", r.p2, {1000, 50, 0},
         {r.p1, r.e1, r.p2, r.e2, r.p3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Filled beforehand, so equality with the run proves that the list is replaced and not
        // added to.
        host::ObjectIdList found{r.p3};
        EXPECT_EQ(PipeComn_ConnectPartAtPoint(c.part, c.point, found), 0);
        EXPECT_EQ(found, c.run);
        host::ObjectIdList same;
        EXPECT_EQ(PipeComn_CollectConnectedAt(c.part, c.point, same), 0);
        EXPECT_EQ(same, c.run);
    }
}

TEST(PartPicksTest, APartOutsideAnyPipeRouteFindsNothing)
{
    PipeRouteBuilder builder;
    const PipeSample sample = BuildPipeSample(builder);
    // One is a block and the other a plain line, so the failure does not hang on the entity type.
    // The result is negative, against 0 for a found run, and the list that held P2 comes back
    // empty.
    for (const host::ObjectId part : {sample.named, sample.line}) {
        host::ObjectIdList found{sample.p2};
        EXPECT_LT(PipeComn_ConnectPartAtPoint(part, {3000, 0, 0}, found), 0);
        EXPECT_TRUE(found.empty());
    }
}

}  // namespace
}  // namespace tarvo::pipe::testing
