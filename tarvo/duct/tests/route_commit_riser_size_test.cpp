// The riser symbol the commit places after its walk while the riser-size flag is set: sized from
// the palette, the engine's size texts kept as they were.
#include "route_commit_fixture.h"

#include "tarvo/duct/route/route_commit_steps.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/route_commit_state.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarvo::testing {
namespace {

// Clears the riser-size flag after each test, because it sits in the engine state that later
// commits read as well.
class RouteCommitRiserSizeTest : public RouteCommitTest {
protected:
    void TearDown() override
    {
        duct::DuctEngine().route.SizeDiffers = 0;
        RouteCommitTest::TearDown();
    }
};

// The engine's texts say 610 by 220 and the palette says 450 by 250, so the size found on the
// symbol shows which source was used.
TEST_F(RouteCommitRiserSizeTest, WithTheFlagThePaletteSizesTheSymbolAndTheTextsStay)
{
    struct Case {
        const char* what;
        int flag;
        const wchar_t* symbolWidth;
        const wchar_t* symbolHeight;
    };
    const Case cases[] = {{"flag clear: the engine's texts", 0, L"610", L"220"},
                          {"flag set: the palette's sizes", 1, L"450", L"250"}};
    double y = 140000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        y += 3000;
        duct::ResetRouteCommitState();
        duct::DuctEngineState& engine = duct::DuctEngine();
        engine.route.SizeDiffers = c.flag;
        // The order is width, height, diameter. They are filled in again for each row because a
        // commit with the flag clear overwrites them.
        engine.sizeTexts = {L"610", L"220", L"330"};
        Palette().m_strSizeW = L"450";
        Palette().m_strSizeH = L"250";
        engine.ductParaLists[0] = {L"角立ﾀﾞｸﾄ", L"単線角度:0.000000", L"材質:2"};
        const host::ObjectId first =
            duct->Fitting(L"RBS-UP", {0, y, 0}, {{0, y, 0}}, {}, 400, 300, 2500);
        const host::ObjectId second =
            duct->Fitting(L"RBS-DN", {2000, y, 0}, {{2000, y, 0}}, {}, 400, 300, 2500);
        // The preview runs symbol, line, symbol, with each riser symbol standing on one end of the
        // line from 0 to 2000.
        ASSERT_NO_FATAL_FAILURE(PreviewBlock(first));
        ASSERT_NO_FATAL_FAILURE(PreviewLine({0, y, 0}, {2000, y, 0}));
        ASSERT_NO_FATAL_FAILURE(PreviewBlock(second));
        host::ObjectIdList route;
        host::ObjectIdList& committed = duct::CommittedParts(Palette());
        committed.clear();
        Commit(route);
        // The riser symbol is not part of the route, so it is found as the id that the committed
        // list has and the route lacks.
        host::ObjectId symbol;
        for (const host::ObjectId id : committed)
            if (std::find(route.begin(), route.end(), id) == route.end())
                symbol = id;
        ASSERT_FALSE(symbol.IsNull()) << "the riser symbol is placed";
        EXPECT_EQ(Attr(symbol, L"S121"), c.symbolWidth);
        EXPECT_EQ(Attr(symbol, L"S122"), c.symbolHeight);
        const duct::LastStraightPiece& last = engine.lastStraightPiece;
        // With the flag set the palette's sizes apply to the symbol alone, and afterwards all
        // three texts read as they did before the commit.
        if (c.flag != 0) {
            EXPECT_EQ(engine.sizeTexts.width, L"610") << "put back after the symbol step";
            EXPECT_EQ(engine.sizeTexts.height, L"220");
            EXPECT_EQ(engine.sizeTexts.diameter, L"330");
        } else {
            // With the flag clear the texts end up as those of the last straight piece. That array
            // has another order: diameter at 0, width at 1, height at 2.
            EXPECT_EQ(engine.sizeTexts.width, last.sizeTexts[1]) << "the last piece's sizes";
            EXPECT_EQ(engine.sizeTexts.height, last.sizeTexts[2]);
            EXPECT_EQ(engine.sizeTexts.diameter, last.sizeTexts[0]);
        }
    }
}

}  // namespace
}  // namespace tarvo::testing
