// Slope elbows standing under a standpipe symbol at the same place are broken under it again
// after a drag, the list sorted by the rules of the route kind its first pipe or duct part sets.
#include "tarvo/routeedit/edit/rebuild/slope_elbow_rehide.h"

#include "tarvo/app/tests/hide_fixture.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

class SlopeElbowRehideTest : public HideDrawingTest {
protected:
    // A slope elbow at (x, 0): a short body line through it; link ends in its slope code.
    host::ObjectId SlopeElbow(double x, const wchar_t* link, const wchar_t* level = L"2500")
    {
        HidePartSpec spec;
        spec.name = L"RBSL-1";
        spec.at = {x, 0, 0};
        spec.lines = {{{x - 100, 0, 0}, {x + 100, 0, 0}}};
        spec.connects = {{x - 100, 0, 0}, {x + 100, 0, 0}};
        spec.link = link;
        spec.attributes = {{L"S401", level}, {L"PMSK", L"1"}};
        return Part(spec);
    }
    // A standpipe symbol at (x, 0) with a cover 100 square; S304 its run up or down.
    host::ObjectId Standpipe(double x, const wchar_t* run, const wchar_t* link = L"1|0|0|0|01|0",
                             const wchar_t* level = L"2500")
    {
        HidePartSpec spec;
        spec.name = L"RBS-1";
        spec.at = {x, 0, 0};
        spec.centre = {x, 0, 0};
        spec.hideHalf = 50;
        spec.connects = {{x, 0, 0}};
        spec.link = link;
        spec.attributes = {{L"S401", level}, {L"S304", run}};
        return Part(spec);
    }
    host::ObjectId Wire()
    {
        HidePartSpec spec;
        spec.name = L"RT-W";
        spec.lines = {{{0, 3000, 0}, {1000, 3000, 0}}};
        spec.connects = {{0, 3000, 0}, {1000, 3000, 0}};
        spec.link = L"3|0|0|0|01|0";
        return Part(spec);
    }
};

TEST_F(SlopeElbowRehideTest, ASlopeElbowUnderADownwardStandpipeIsBrokenAgain)
{
    struct Case {
        const char* says;
        const wchar_t* slopeLink;
        const wchar_t* run;
        const wchar_t* standpipeLevel;
        double standpipeX;
        bool cut;
    };
    const Case cases[] = {
        {"a pipe slope elbow under a standpipe going down", L"1|0|0|0|01|03", L"-500", L"2500", 0,
         true},
        {"a downward run written after a blank", L"1|0|0|0|01|03", L" -500", L"2500", 0, true},
        {"a standpipe going up", L"1|0|0|0|01|03", L"500", L"2500", 0, false},
        {"an elbow of another slope code", L"1|0|0|0|01|01", L"-500", L"2500", 0, false},
        {"a standpipe at another level", L"1|0|0|0|01|03", L"-500", L"2600", 0, false},
        {"a standpipe beside it", L"1|0|0|0|01|03", L"-500", L"2500", 40, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        const host::ObjectId slope = SlopeElbow(1000, c.slopeLink);
        const host::ObjectId standpipe = Standpipe(1000 + c.standpipeX, c.run, L"1|0|0|0|01|0",
                                                   c.standpipeLevel);
        RehideSlopeElbowsUnderStandpipes({slope, standpipe});
        EXPECT_EQ(IsCut(slope), c.cut);
        for (const host::ObjectId id : {slope, standpipe})
            ASSERT_EQ(host::OpenForWrite<host::Entity>(id)->Erase(), host::Status::Ok);
    }
}

TEST_F(SlopeElbowRehideTest, TheFirstPipeOrDuctPartSettlesTheRulesForTheWholeList)
{
    // Wiring first: passed over; the pipe slope elbow settles pipe rules.
    const host::ObjectId pipeSlope = SlopeElbow(1000, L"1|0|0|0|01|03");
    const host::ObjectId pipeStandpipe = Standpipe(1000, L"-500");
    // A duct elbow later in the list is sorted by the pipe rules too: its slope code counts.
    const host::ObjectId ductSlope = SlopeElbow(5000, L"2|0|0|0|01|03");
    const host::ObjectId ductStandpipe = Standpipe(5000, L"-500", L"2|0|0|0|01|0");
    const host::ObjectId unlinked = host::ObjectId();
    RehideSlopeElbowsUnderStandpipes(
        {unlinked, Wire(), pipeSlope, ductSlope, pipeStandpipe, ductStandpipe});
    EXPECT_TRUE(IsCut(pipeSlope));
    EXPECT_TRUE(IsCut(ductSlope));
}

TEST_F(SlopeElbowRehideTest, NothingIsBrokenWithoutAPipeOrDuctPartToSettleTheRules)
{
    const host::ObjectId slope = SlopeElbow(1000, L"0|0|0|0|01|03");
    const host::ObjectId standpipe = Standpipe(1000, L"-500", L"0|0|0|0|01|0");
    RehideSlopeElbowsUnderStandpipes({Wire(), slope, standpipe});
    EXPECT_FALSE(IsCut(slope));
    RehideSlopeElbowsUnderStandpipes({});
    EXPECT_FALSE(IsCut(slope));
}

}  // namespace
}  // namespace tarvo::testing
