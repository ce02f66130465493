// The solid or block picked at a point (mode ":E", the filter of the three entity types), and the
// connected parts of the route search at a point.
#include "tarvo/pipe/engine/fittings/part_picks.h"

#include "hostutil/commands.h"
#include "tarvo/pipe/tests/pipe_route_builder.h"
#include "tarvo/routeedit/route_search.h"

#include "host/db/coded_value.h"
#include "host/editor/selection.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::pipe::testing {
namespace {

struct SelectionCall {
    std::wstring mode;
    std::wstring types;
    host::Point3d point;
    host::ObjectId answer;
    bool answers = true;
};
SelectionCall g_call;

int RecordSelection(const wchar_t* mode, const double* p1, const double*,
                    const host::CodedList* filter, host::SelectionSetName& set, int)
{
    g_call.mode = mode;
    if (filter != nullptr && !filter->empty())
        g_call.types = std::get<std::wstring>(filter->front().value);
    g_call.point = {p1[0], p1[1], p1[2]};
    if (!g_call.answers)
        return -5001;
    return host::SelectionAdd(g_call.answer, set) == host::Status::Normal ? 5100 : -5001;
}

TEST(PartPicksTest, TheSolidUnderThePointIsTheFirstSelected)
{
    PipeRouteBuilder builder;
    const host::ObjectId block = builder.NamedBlock(L"RB", {10, 10, 0});
    ApiComn_ssgetFunc(&RecordSelection);
    g_call = {};
    g_call.answer = block;
    host::ObjectId picked;
    PipeComn_PickSolidAtPoint(picked, {10, 10, 0});
    EXPECT_EQ(picked, block);
    EXPECT_EQ(g_call.mode, L":E");
    EXPECT_EQ(g_call.types, L"INSERT,3DSOLID,SURFACE");
    EXPECT_TRUE(g_call.point.IsEqualTo({10, 10, 0}));

    g_call.answers = false;
    PipeComn_PickSolidAtPoint(picked, {10, 10, 0});
    EXPECT_TRUE(picked.IsNull());
    ApiComn_ssgetFunc(nullptr);
}

TEST(PartPicksTest, TheConnectedPartsAreTheRouteSearchsPath)
{
    PipeRouteBuilder builder;
    const PipeSample sample = BuildPipeSample(builder);
    host::ObjectIdList expected, others, found;
    const int searched = RouteEdit_SearchPathBetween(1, 1, 1, sample.p1, host::ObjectId{}, {950, 0, 0},
                                               0, expected, others, 0, 0);
    EXPECT_EQ(PipeComn_ConnectPartAtPoint(sample.p1, {950, 0, 0}, found), searched);
    EXPECT_EQ(found, expected);
}

}  // namespace
}  // namespace tarvo::pipe::testing
