// The crossing search around a rebuilt route piece: the pieces it crosses inside one of their
// hidden-line gaps are broken again there, unless the hidden-line condition keeps a lower piece
// whole or a break mark is already there.
#include "tarvo/routeedit/edit/rebuild/crossing_hide.h"

#include "tarvo/common/hide/hide_cutting.h"
#include "tarvo/common/scale_change_flags.h"
#include "tarvo/app/tests/hide_fixture.h"
#include "tarvo/pipe/common/piece_replace.h"
#include "tarvo/routeedit/edit/rebuild/part_redraw.h"
#include "tarvo/common/rebuild/rebuild_switches.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

// Given to every piece that is meant to be crossed. Entry 1 of the hide conditions, which the
// tests switch, is the one that governs these pieces.
constexpr const wchar_t* kDuctLink = L"2|0|0|0|01|0";

// The base fixture supplies the drawing and the part builders. This class adds a cut duct with a
// probe in its gap, since a gap cut a second time looks the same as before.
class CrossingHideTest : public HideDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(HideDrawingTest::SetUp());
        // The layer must exist before a test puts a break mark on it through Member().
        ASSERT_TRUE(host::FindOrAddLayer(Db(), L"_KX_HIDEMARK"));
        Settings().autoHide = true;
        // Taken before any test changes a condition. The settings are shared, so TearDown has to
        // put them back.
        saved_ = Settings().hideConditions;
    }
    void TearDown() override
    {
        Settings().hideConditions = saved_;
        HideDrawingTest::TearDown();
    }
    // Adds to the part's block definition and not to model space, so the entity belongs to the
    // part and its coordinates are those of the block. The reference is closed again before the
    // definition is opened for writing.
    host::ObjectId Member(host::ObjectId part, std::unique_ptr<host::Entity> entity,
                          const wchar_t* layer)
    {
        (void)entity->SetLayer(layer);
        host::ObjectId block;
        if (auto reference = host::OpenForRead<host::BlockReference>(part))
            block = reference->BlockRecordId();
        auto record = host::OpenForWrite<host::BlockRecord>(block);
        return *record->AppendEntity(std::move(entity));
    }
    // A duct 0..1000 along x at level, cut under the upper piece at x 500 (gap 450..550), with a
    // polyline of its own layer lying in the gap: the gap reading does not count it, so the gap
    // stays, and a break redone there cuts it away.
    struct CutDuct {
        host::ObjectId duct, inGap;
    };
    CutDuct CutUnder(host::ObjectId upper, const wchar_t* level)
    {
        const host::ObjectId duct = Piece({0, 0, 0}, {1000, 0, 0}, level, L"1", kDuctLink);
        // The upper piece has to be in the drawing already, as the gap is cut where it passes
        // over. The polyline is added only after this, or this first cut would take it away.
        EXPECT_EQ(KxceComn_HideUnderObject(upper, duct, nullptr, false), 0);
        // It spans x 470 to 530, well within the gap from 450 to 550, so a second cut removes it
        // completely.
        auto polyline = std::make_unique<host::Polyline>();
        (void)polyline->AddVertexAt(0, {470, -5});
        (void)polyline->AddVertexAt(1, {530, -5});
        (void)polyline->AddVertexAt(2, {530, 5});
        return {duct, Member(duct, std::move(polyline), L"PIPE")};
    }
    host::ObjectId Upper() { return Piece({500, -500, 0}, {500, 500, 0}, L"2800"); }
    // An erased entity can no longer be opened, which is how the tests learn that a break was made
    // again.
    bool Alive(host::ObjectId id) { return static_cast<bool>(host::OpenForRead<host::Entity>(id)); }
    // The cases of a loop all draw in the same place, so each has to remove its parts. Pieces left
    // behind would be crossed in the next case too.
    void Erase(std::initializer_list<host::ObjectId> ids)
    {
        for (const host::ObjectId id : ids)
            ASSERT_EQ(host::OpenForWrite<host::Entity>(id)->Erase(), host::Status::Ok);
    }

private:
    std::array<int, 5> saved_{};
};

TEST_F(CrossingHideTest, ALowerDuctIsBrokenAgainUnlessItsConditionIsZero)
{
    struct Case {
        const char* says;
        int ductCondition;
        const wchar_t* ductLevel;
        const wchar_t* height;
        int heightTest;
        bool redone;
    };
    // A duct is kept only if four things hold together: condition 0, the height test on, a height
    // given, and a level strictly below it. 2500 against 2800 is kept, while 2800 against 2800 is
    // not lower and is cut again. Each row after the first changes just one of the four.
    const Case cases[] = {
        {"condition 0 keeps the lower duct as it is", 0, L"2500", L"2800", 1, false},
        {"condition 1 breaks the lower duct again", 1, L"2500", L"2800", 1, true},
        {"without the height test the condition is not asked", 0, L"2500", L"2800", 0, true},
        {"without a height the condition is not asked", 0, L"2500", nullptr, 1, true},
        {"a duct higher than the height is broken again", 0, L"3000", L"2800", 1, true},
        {"the same height is not lower", 0, L"2800", L"2800", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        Settings().hideConditions[1] = c.ductCondition;
        const host::ObjectId upper = Upper();
        const CutDuct cut = CutUnder(upper, c.ductLevel);
        EXPECT_EQ(FindCrossingRoutesForHide(upper, c.height, c.heightTest), 0);
        // The probe is the only sign of a second break, as the drawn stretches checked next are
        // the same in both outcomes.
        EXPECT_EQ(Alive(cut.inGap), !c.redone);
        // Broken again under its own gap: the duct's drawn stretches are the same either way.
        ExpectRanges(On(Lines(cut.duct), L"PIPE"), {{0, 450}, {550, 1000}});
        Erase({upper, cut.duct});
    }
}

TEST_F(CrossingHideTest, ABreakMarkWithin4OfTheGapMeansNoSecondBreak)
{
    Settings().hideConditions[1] = 1;
    struct Case {
        const char* says;
        host::Point3d mark;
        bool redone;
    };
    // The gap's boundaries are at x 450 and 550. The marks lie 40 to the side of the axis and
    // still count, so it is the distance along the duct that is compared: 3 and 3.9 are within 4,
    // and 10 is not.
    const Case cases[] = {
        {"a mark 3 inside the gap's first boundary", {453, 40, 0}, false},
        {"a mark 3.9 beyond the second boundary", {553.9, -40, 0}, false},
        {"a mark 10 from the gap", {440, 40, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        const host::ObjectId upper = Upper();
        // The mark is added after this cut and before the search, so it can only affect the second
        // break.
        const CutDuct cut = CutUnder(upper, L"2500");
        (void)Member(cut.duct, std::make_unique<host::PointEntity>(c.mark), L"_KX_HIDEMARK");
        EXPECT_EQ(FindCrossingRoutesForHide(upper, L"2800", 1), 0);
        EXPECT_EQ(Alive(cut.inGap), !c.redone);
        Erase({upper, cut.duct});
    }
}

TEST_F(CrossingHideTest, PiecesCrossedOutsideAGapOrNotAtAllStayAsTheyAre)
{
    Settings().hideConditions[1] = 1;
    const host::ObjectId upper = Upper();
    // Crosses the upper piece at (500, 200) but has no gap there. The search only renews gaps that
    // exist and does not open new ones.
    const host::ObjectId whole = Piece({0, 200, 0}, {1000, 200, 0}, L"2500", L"1", kDuctLink);
    // Runs 20 beside the upper piece, so the two never cross.
    const host::ObjectId parallel = Piece({520, -400, 0}, {520, 400, 0}, L"2500", L"1", kDuctLink);
    const auto wholeBefore = Lines(whole);
    EXPECT_EQ(FindCrossingRoutesForHide(upper, L"2800", 1), 0);
    EXPECT_FALSE(IsCut(whole));
    EXPECT_EQ(Lines(whole).size(), wholeBefore.size());
    EXPECT_FALSE(IsCut(parallel));
}

TEST_F(CrossingHideTest, OnlyARoutePieceIsSearchedAround)
{
    EXPECT_EQ(FindCrossingRoutesForHide(Equipment(), L"2800", 1), -1);
    // An elbow crossing a cut duct is no route line piece either.
    Settings().hideConditions[1] = 1;
    // Has the same line and height as an upper piece, so only its kind can be the reason for the
    // refusal.
    HidePartSpec elbow;
    elbow.name = L"RBL-1";
    elbow.lines = {{{500, -500, 0}, {500, 500, 0}}};
    elbow.connects = {{500, -500, 0}, {500, 500, 0}};
    elbow.attributes = {{L"S401", L"2800"}};
    const host::ObjectId fitting = Part(elbow);
    // The upper piece made here serves to cut the gap. The search is then started from the elbow
    // on the same line, and the intact probe shows that it stops before changing anything.
    const CutDuct cut = CutUnder(Upper(), L"2500");
    EXPECT_EQ(FindCrossingRoutesForHide(fitting, L"2800", 1), -1);
    EXPECT_TRUE(Alive(cut.inGap));
    EXPECT_EQ(FindCrossingRoutesForHide(host::ObjectId(), L"2800", 1), -1);
    // Alone in the drawing: the search finds nothing but the piece.
    const host::ObjectId alone = Piece({5000, 5000, 0}, {6000, 5000, 0}, L"2800");
    EXPECT_EQ(FindCrossingRoutesForHide(alone, nullptr, 0), 0);
}

TEST_F(CrossingHideTest, ARedrawnPieceBreaksWhatItCrossesUnlessAScaleChangeCarriesNotes)
{
    Settings().hideConditions[1] = 1;
    struct Case {
        const char* says;
        int scaleChange, carrying;
        bool redone;
    };
    // Only the two flags together stop the search. A scale change alone still breaks the ducts
    // again.
    const Case cases[] = {
        {"an ordinary redraw", 0, 0, true},
        {"a scale change alone", 1, 0, true},
        {"a scale change carrying notes runs no crossing search", 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        const host::ObjectId upper = Upper();
        const CutDuct cut = CutUnder(upper, L"2500");
        // Both flags are globals, so they are put back right after the redraw and before the
        // checks.
        const int savedScale = tarvo::scaleChangeRunning, savedCarry = routeedit::CarryingNotes;
        tarvo::scaleChangeRunning = c.scaleChange;
        routeedit::CarryingNotes = c.carrying;
        routeedit::EntityCopies copies;
        std::vector<host::Point3d> linePoints, gaps;
        // The ends given are those the piece already has, so it is redrawn in place and still
        // crosses the duct at x 500.
        RedrawRoutePartBetween(upper, {500, -500, 0}, {500, 500, 0}, {0, 0, 0}, copies, linePoints,
                               gaps, nullptr, nullptr, nullptr, nullptr);
        tarvo::scaleChangeRunning = savedScale;
        routeedit::CarryingNotes = savedCarry;
        EXPECT_EQ(Alive(cut.inGap), !c.redone);
        Erase({upper, cut.duct});
    }
}

TEST_F(CrossingHideTest, APipePieceReplacedAlongItsLineBreaksTheDuctsItCrossesAgain)
{
    Settings().autoHide = false;  // the break comes from the crossing search alone
    for (const int condition : {1, 0}) {
        SCOPED_TRACE(condition);
        Settings().hideConditions[1] = condition;
        // Its level of 2800 is what the duct's 2500 is measured against after the replacement,
        // which is why condition 0 still protects the duct.
        const host::ObjectId upper = Upper();
        const CutDuct cut = CutUnder(upper, L"2500");
        host::ObjectId made;
        double length = 0.0;
        // The new piece is shorter, from y -400 to 400, but still passes over the duct at y 0 and
        // its gap.
        ASSERT_EQ(PipeComn_rootReplaceBlockEx(upper, {500, -400, 0}, {500, 400, 0}, {500, -400, 0},
                                              {500, 400, 0}, &made, &length),
                  0);
        ASSERT_FALSE(made.IsNull());
        // The old level (2800) is above the duct: condition 0 keeps the duct as it is.
        EXPECT_EQ(Alive(cut.inGap), condition == 0);
        // The replaced piece is still in the drawing next to the new one, so both are removed
        // before the next round.
        Erase({upper, made, cut.duct});
    }
}

}  // namespace
}  // namespace tarvo::testing
