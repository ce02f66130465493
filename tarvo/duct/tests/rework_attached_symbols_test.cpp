// The symbols at a regenerated fitting's centre: single parts and other symbols, and the risers
// going up and down from the fitting's level.
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/rework/attached_symbols.h"
#include "tarvo/duct/rework/connect_filters.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/core/connect_blocks.h"

#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using tarvo::duct::kFittingClass;

// Places parts around one elbow and checks which of them the centre collectors and the riser
// search pick, and in which role. SetUp draws the elbow at level 2500; each test adds its own
// parts, passes them as a candidate list and compares the ids that come back. The level search
// setting sits in the engine state rather than in the fixture, so TearDown has to put it back.
class ReworkAttachedSymbols : public tarvo::testing::RouteDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(RouteDrawingTest::SetUp());
        // An elbow at the origin at level 2500 with a port west and a mark at its centre.
        elbow = builder->PartAt(L"RBL-001", {0, 0, 0}, {{-200, 0, 0}, {0, 0, 0}}, 2,
                                {{L"S401", L"2500"}});
    }
    void TearDown() override
    {
        // DuctCore_CollectAttachedSymbols leaves levelMode at 2; without this reset the next user
        // of the engine state would start from it.
        RouteEdit_SetConnectLevelSearch(0, 0.0, 0.0);
        RouteDrawingTest::TearDown();
    }

    // A single part standing at the elbow's centre at level with the extent S304.
    host::ObjectId Riser(const std::wstring& level, const std::wstring& extent)
    {
        // The running number gives each riser its own name, also when two of them share level and
        // extent.
        return builder->PartAt(L"RBS-" + std::to_wstring(++m_risers), {0, 0, 0}, {{0, 0, 0}}, 2,
                               {{L"S401", level}, {L"S304", extent}});
    }

    host::ObjectId elbow;

private:
    int m_risers = 0;
};

TEST_F(ReworkAttachedSymbols, CentreCollectorsSplitSinglePartsFromOtherSymbols)
{
    const host::ObjectId single = Riser(L"2500", L"300");
    const host::ObjectId tee = builder->PartAt(L"RBT-001", {0, 0, 0}, {{0, 0, 0}}, 2, {});
    // A single part as well, but on the elbow's west port, 200 away from the centre, so neither
    // collector may take it.
    const host::ObjectId atEnd = builder->PartAt(L"RBS-END", {-200, 0, 0}, {{-200, 0, 0}}, 2, {});
    const host::ObjectId piece = builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 2, {});
    const host::ObjectIdList candidates{piece, atEnd, tee, single};

    host::ObjectIdList singles;
    EXPECT_EQ(DuctCore_CollectCentreSingleParts(kFittingClass, elbow, candidates, singles), 1);
    EXPECT_EQ(singles, (host::ObjectIdList{single}));
    EXPECT_EQ(DuctCore_CollectCentreSingleParts(kFittingClass, elbow, candidates, singles), 1)
        << "no repeats";

    // The list starts with the piece, which is a candidate too: it stays there once, the tee joins
    // it, and 1 + 1 gives 2.
    host::ObjectIdList symbols{piece};
    EXPECT_EQ(DuctCore_CollectCentreSymbols(kFittingClass, elbow, candidates, symbols), 2)
        << "the result is the length of the list, ids already there included";
    EXPECT_EQ(symbols, (host::ObjectIdList{piece, tee}));

    // A fitting without connection points adds nothing.
    const host::ObjectId bare = builder->PartAt(L"RBL-002", {0, 0, 0}, {}, 2, {});
    host::ObjectIdList none;
    EXPECT_EQ(DuctCore_CollectCentreSymbols(kFittingClass, bare, candidates, none), 0);
    EXPECT_TRUE(none.empty());
}

TEST_F(ReworkAttachedSymbols, RisersAreFoundByTheirEndsAtTheFittingLevel)
{
    struct Part {
        const wchar_t* level;
        const wchar_t* extent;
    };
    struct Case {
        const char* why;
        std::vector<Part> parts;
        // The how values are 1 for a riser with an end at the level, 2 for one taken by its marker
        // and 0 when that direction has none.
        int up, upHow, down, downHow;  // index into parts, -1 none
    };
    // The extent is added to the level to get the other end. 2200 + 300 = 2500 puts the top end at
    // the elbow, so the riser goes down from it; 2800 - 300 = 2500 puts the bottom end there, so
    // it goes up. With an earlier marker, the part at 3000 is not chosen itself, but its "-" still
    // decides the direction of the part at 2500 that has none.
    const Case cases[] = {
        {"rising from the level", {{L"2500", L"300"}}, 0, 1, -1, 0},
        {"rising to the level", {{L"2200", L"300"}}, -1, 0, 0, 1},
        {"falling from the level", {{L"2500", L"-300"}}, -1, 0, 0, 1},
        {"falling to the level", {{L"2800", L"-300"}}, 0, 1, -1, 0},
        {"no extent, marked down", {{L"2500", L"-"}}, -1, 0, 0, 2},
        {"no extent, marked up", {{L"2500", L"+"}}, 0, 2, -1, 0},
        {"no extent and no marker", {{L"2500", L"00"}}, -1, 0, -1, 0},
        {"a one-character extent other than a minus marks up", {{L"2500", L"0"}}, 0, 2, -1, 0},
        {"away from the level", {{L"3000", L"300"}}, -1, 0, -1, 0},
        {"the marker of an earlier part holds", {{L"3000", L"-"}, {L"2500", L"00"}}, -1, 0, 1, 2},
        {"the last riser found wins", {{L"2500", L"300"}, {L"2500", L"600"}}, 1, 1, -1, 0},
        {"a marked part does not replace a riser found",
         {{L"2500", L"300"}, {L"2500", L"+"}},
         0,
         1,
         -1,
         0},
        {"a found riser replaces a marked part", {{L"2500", L"+"}, {L"2500", L"300"}}, 1, 1, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        host::ObjectIdList parts;
        for (const Part& part : c.parts)
            parts.push_back(Riser(part.level, part.extent));
        // Starting from the elbow and -1 shows that the search writes all four results, null and 0
        // included, when it finds nothing.
        host::ObjectId up = elbow;
        host::ObjectId down = elbow;
        int upHow = -1;
        int downHow = -1;
        DuctCore_FindRisersAtLevel(elbow, parts, up, upHow, down, downHow);
        EXPECT_EQ(up, c.up < 0 ? host::ObjectId() : parts[c.up]);
        EXPECT_EQ(down, c.down < 0 ? host::ObjectId() : parts[c.down]);
        EXPECT_EQ(upHow, c.upHow);
        EXPECT_EQ(downHow, c.downHow);
    }
}

TEST_F(ReworkAttachedSymbols, AttachedSymbolsAreCollectedAtTheSecondLevel)
{
    const host::ObjectId rising = Riser(L"2500", L"300");
    const host::ObjectId falling = Riser(L"2500", L"-400");
    const host::ObjectId tee = builder->PartAt(L"RBT-001", {0, 0, 0}, {{0, 0, 0}}, 2, {});
    // With mode 0 set beforehand, the 2 read at the end must come from the call.
    RouteEdit_SetConnectLevelSearch(0, 0.0, 0.0);

    host::ObjectId up;
    host::ObjectId down;
    // Each list starts with an id that belongs in the other, so a call that only appended would
    // fail below.
    host::ObjectIdList singles{tee};
    host::ObjectIdList symbols{rising};
    DuctCore_CollectAttachedSymbols(elbow, {tee, rising, falling}, up, down, singles, symbols);

    EXPECT_EQ(singles, (host::ObjectIdList{rising, falling})) << "the lists are filled afresh";
    EXPECT_EQ(symbols, (host::ObjectIdList{tee}));
    EXPECT_EQ(up, rising);
    EXPECT_EQ(down, falling);
    EXPECT_EQ(tarvo::duct::DuctEngine().connectLevelSearch.levelMode, 2);
}

}  // namespace
