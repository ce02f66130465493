// The end of a slope class: joint number 1 in SSCL on a part drawn in a riser view.
#include "tarvo/pipe/engine/fittings/slope_class_end.h"

#include "tarvo/pipe/engine/part_kinds.h"
#include "tarvo/pipe/tests/pipe_route_builder.h"

#include <gtest/gtest.h>

namespace tarvo::pipe::testing {
namespace {

TEST(SlopeClassEndTest, JointOneInARiserViewEndsTheSlopeClass)
{
    struct Case {
        const char* name;
        const wchar_t* sscl;
        const wchar_t* view;  // null: no KX_LINK record
        int result;
    };
    // The joint number is the text after the last slash, so 排水/汚水/1 gives 1, while a bare 1
    // without a slash does not count. The view must be 03 or 04 as well. The result 0 means yes
    // and -1 means no.
    const Case cases[] = {
        {"joint 1 in view 03", L"排水/汚水/1", L"03", 0},
        {"joint 1 in view 04", L"排水/1", L"04", 0},
        {"joint 1 in a level view", L"排水/1", L"01", -1},
        {"joint 2 in view 03", L"排水/2", L"03", -1},
        {"no slash", L"1", L"03", -1},
        {"no SSCL", L"", L"03", -1},
        {"no KX_LINK", L"排水/1", nullptr, -1},
    };
    PipeRouteBuilder builder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A null view makes a fitting without a KX_LINK record, which leaves the check no view to
        // read.
        const host::ObjectId part =
            builder.Fitting(L"RBL9", {0, 0, 0}, {{-25, 0, 0}, {0, 25, 0}}, c.view,
                            {{L"SSCL", c.sscl}});
        EXPECT_EQ(PipeComn_IsSlopeClassEnd(part), c.result);
    }
}

TEST(SlopeClassEndTest, AHeaderOrAProgrammedElbowIsNoSlopeClassEnd)
{
    PipeRouteBuilder builder;
    const host::ObjectId header =
        builder.Header({0, 0, 0}, {{-25, 0, 0}, {25, 0, 0}}, {{L"SSCL", L"排水/1"}});
    // The header carries joint number 1, so SSCL is not what refuses it; its kind is pinned here
    // to show that a header really was made.
    EXPECT_EQ(PipeComn_GetPartKind(header), 12);
    EXPECT_EQ(PipeComn_IsSlopeClassEnd(header), -1) << "drawn in view 01";
    // The elbow is built without attributes, so there is no joint number to find.
    const host::ObjectId elbow = builder.ProgrammedElbow({0, 0, 0}, {{-25, 0, 0}, {0, 25, 0}});
    EXPECT_EQ(PipeComn_IsSlopeClassEnd(elbow), -1) << "no SSCL";
}

}  // namespace
}  // namespace tarvo::pipe::testing
