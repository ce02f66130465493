// The joint code of a route join: open and closed targets, the rise forms by height, the customer
// variant's overlap rules, the level relation and when a joint is flagged.
#include "tarvo/duct/fitting/route_join_code.h"

#include "tarvo/app/tests/tarvo_fixture.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

using duct::DecideRouteJoin;
using duct::RouteJoinFacts;

class RouteJoinCode : public TarvoTest {};

// A rectangular duct of height 200 at level 1000 reaching a target rise apart.
RouteJoinFacts Rise(bool open, double rise)
{
    RouteJoinFacts f;
    f.open = open;
    f.heightDiffers = true;
    f.startLevel = 1000.0;
    f.targetLevel = 1000.0 + rise;
    f.h1 = 200.0;
    f.h2 = 200.0;
    return f;
}

TEST_F(RouteJoinCode, CodeTable)
{
    const auto with = [](RouteJoinFacts f, auto change) {
        change(f);
        return f;
    };
    const auto flat = [](bool open, bool shape, bool size) {
        RouteJoinFacts f;
        f.open = open;
        f.shapeChanged = shape;
        f.sizeChanged = size;
        return f;
    };
    const struct {
        const char* what;
        RouteJoinFacts facts;
        int code;
        bool levelRelation, joined;
    } cases[] = {
        {"open rise below the duct height", Rise(true, 150), 19, false, true},
        {"open rise too short for two elbows", Rise(true, 400), 20, false, true},
        {"open rise of 1500", Rise(true, 1500), 4, false, true},
        {"open drop sets the level relation", Rise(true, -1500), 4, true, true},
        {"open round rise", with(Rise(true, 150), [](auto& f) { f.rectangularDuct = false; }), 4,
         false, true},
        {"open in a section takes its flag",
         with(Rise(true, 1500), [](auto& f) { f.sectionDrawing = f.sectionLevelFlag = true; }), 4,
         true, true},
        {"open shape and size", flat(true, true, true), 6, false, true},
        {"open shape only", flat(true, true, false), 9, false, true},
        {"open size only", flat(true, false, true), 6, false, true},
        {"open no change", flat(true, false, false), 0, false, false},
        {"closed rise", Rise(false, 1500), 5, true, true},
        {"closed drop", Rise(false, -150), 5, false, true},
        {"closed rise with a change of shape",
         with(Rise(false, 1500), [](auto& f) { f.shapeChanged = true; }), 23, true, true},
        {"closed rise of the customer variant",
         with(Rise(false, 1500), [](auto& f) { f.customerRvm = true; }), 7, true, true},
        {"customer variant at the palette's second entry",
         with(Rise(false, 1500), [](auto& f) { f.customerRvm = true, f.paletteSecondIndex = 1; }),
         5, true, true},
        {"customer variant with a lower second bottom",
         with(Rise(false, 1500), [](auto& f) { f.customerRvm = true, f.bottomLevel2 = -1; }), 5,
         true, true},
        {"closed size", flat(false, false, true), 7, false, true},
        {"closed shape only", flat(false, true, false), 10, false, true},
        {"closed no change", flat(false, false, false), 1, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto d = DecideRouteJoin(c.facts);
        EXPECT_EQ(c.code, d.code);
        EXPECT_EQ(c.levelRelation, d.levelRelation);
        EXPECT_EQ(c.joined, d.joinedRoute);
    }
}

TEST_F(RouteJoinCode, CustomerVariantOverlapAndSpan)
{
    const struct {
        const char* what;
        double h1, h2, secondLevel, targetLevel;
        int code;
    } cases[] = {
        {"equal heights below the height", 200, 200, 0, 1150, 19},
        {"equal heights above the span", 200, 200, 0, 2000, 4},
        {"second level within the new duct", 200, 300, 1100, 2000, 19},
        {"start within the target", 300, 200, 900, 2000, 19},
        {"below the first height", 200, 300, 2000, 1200, 4},
        {"within the span", 200, 300, 2000, 1500, 20},
        {"beyond the span", 200, 300, 2000, 2000, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RouteJoinFacts f = Rise(true, 0);
        f.customerRvm = true;
        f.h1 = c.h1;
        f.h2 = c.h2;
        f.secondLevel = c.secondLevel;
        f.targetLevel = c.targetLevel;
        EXPECT_EQ(c.code, DecideRouteJoin(f).code);
    }
}

}  // namespace
}  // namespace tarvo::testing
