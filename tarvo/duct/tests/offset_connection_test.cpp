// The angled and vertical offset connection of a round duct, drawn through the route engine's
// steps: the recorded commits carry the points, heights and diameters of each step.
#include "tarvo/duct/drag/offset_connection.h"

#include "route_preview_fixture.h"

#include "tarvo/app/plugin_settings.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/duct/core/duct_engine_state.h"
#include "tarvo/duct/drag/preview_redraw_seams.h"

#include "hostutil/drag/drag.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

// A 45-degree drop from 3000 to 2500 along x: straight run, fall, lengthening, turn, target.
std::vector<host::Point3d> DropPoints(bool withTarget)
{
    std::vector<host::Point3d> points{{0, 0, 3000},    {600, 0, 3000}, {1100, 0, 2500},
                                      {1700, 0, 2500}, {1700, 300, 2500}};
    if (withTarget)
        points.push_back({1700, 900, 2500});
    return points;
}

class OffsetConnectionTest : public RoutePreviewTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(RoutePreviewTest::SetUp());
        m_kept = Settings();
        part = duct->Equipment(L"KK-OFS", {0, 0, 0}, {{0, 0, 0}});
        oldPiece = RoundPiece(L"RT-OFA", {0, 0, 0}, {600, 0, 0}, 3000);
        roundTarget = RoundPiece(L"RT-OFB", {1700, 900, 0}, {1700, 2000, 0}, 2500);
        squareTarget = duct->DuctPiece(L"RT-OFC", {1700, 900, 0}, {1700, 2000, 0}, 400, 300, 2400);
        duct::ResetRecordedRedraws();
    }
    void TearDown() override
    {
        Settings() = m_kept;
        RoutePreviewTest::TearDown();
    }
    host::ObjectId RoundPiece(const std::wstring& name, host::Point3d a, host::Point3d b, int level)
    {
        return duct->Piece(name, a, b, 2,
                           {{L"S016", L"MARU"}, {L"S120", L"200"},
                            {L"S401", std::to_wstring(level)}});
    }
    DuctOffsetPath Path(host::ObjectId target, bool withTarget, double angleDeg = 45.0)
    {
        return {oldPiece, target, {0, 0, 0}, 3000, {1700, 900, 0}, 2500, angleDeg, {1},
                DropPoints(withTarget)};
    }
    int Draw(const DuctOffsetPath& path) { return DuctCore_DrawOffsetConnection(&drag->Data(), ids, path); }
    static std::vector<duct::RecordedRedraw> Commits() { return duct::RecordedRedrawsOf("CommitRoute"); }

    host::ObjectId part, oldPiece, roundTarget, squareTarget;
    host::ObjectIdList ids;
    PlugInSettings m_kept;
};

TEST_F(OffsetConnectionTest, AnAngledDropCommitsEachStepAtItsPoint)
{
    ids = {part, oldPiece};
    Settings().hideWidth1 = 2.0;
    ASSERT_EQ(Draw(Path(roundTarget, true)), 0);
    const auto commits = Commits();
    ASSERT_EQ(commits.size(), 6u);
    struct Step {
        const char* what;
        host::Point3d at;
        int join;
        int kind;
    };
    const Step steps[] = {
        {"first straight run", {600, 0, 0}, 0, 0},
        {"first riser step, drop kind", {1700, 0, 0}, 0, 13},
        {"second riser step", {1700, 300, 0}, 0, 13},
        {"corner at the lengthening point", {1700, 300, 0}, 0, 0},
        {"second corner toward the target", {1700, 900, 0}, 0, 0},
        {"join onto the target", {1700, 900, 0}, 1, 0},
    };
    for (std::size_t i = 0; i < commits.size(); ++i) {
        SCOPED_TRACE(steps[i].what);
        EXPECT_EQ(commits[i].points.at(0).x, steps[i].at.x);
        EXPECT_EQ(commits[i].points.at(0).y, steps[i].at.y);
        EXPECT_EQ(commits[i].points.at(0).z, 0.0);
        EXPECT_EQ(commits[i].flags.at(0), steps[i].join);
        if (i > 0) {
            EXPECT_EQ(commits[i].flags.at(6), steps[i].kind);
        }
    }
    // The first riser step commits from the start height, the second from the lengthening
    // point's whole height; after the corner the drag runs at that height.
    EXPECT_EQ(commits[0].flags.at(3), 3000);
    EXPECT_EQ(commits[2].flags.at(3), 2500);
    EXPECT_EQ(commits[0].values.at(0), 3000.0);
    EXPECT_EQ(commits[4].values.at(0), 2500.0);
    EXPECT_EQ(Palette().m_strFL, L"2500");
    // The old piece is gone from the drawing and the list; the offset markers are reset.
    EXPECT_TRUE(oldPiece.IsErased());
    EXPECT_EQ(ids, host::ObjectIdList{part});
    EXPECT_EQ(duct::DuctEngine().route.RiseMode, 0);
    EXPECT_EQ(duct::DuctEngine().route.RiseActive, 0);
    EXPECT_FALSE(duct::DuctEngine().reverseSideJoin);
    EXPECT_EQ(Settings().hideWidth1, 2.0);  // the hidden-line settings are back
    // No located part to meet: the join closes with a plain corner and keeps that kind.
    EXPECT_EQ(duct::DuctEngine().route.JoinedPreviewKind, 0);
}

TEST_F(OffsetConnectionTest, FivePointsDrawNoSecondCorner)
{
    ids = {part, oldPiece};
    ASSERT_EQ(Draw(Path(roundTarget, false)), 0);
    const auto commits = Commits();
    ASSERT_EQ(commits.size(), 5u);
    EXPECT_EQ(commits[3].points.at(0).y, 300.0);  // the corner
    EXPECT_EQ(commits[4].flags.at(0), 1);         // then straight to the join at P[4]
    EXPECT_EQ(commits[4].points.at(0).y, 300.0);
}

TEST_F(OffsetConnectionTest, TheLastPieceMaterialWidensOnlyTheCornerStep)
{
    struct Case {
        const char* what;
        const wchar_t* material;
        double cornerDiameter;
        int materialNo;
    };
    for (const Case c : {Case{"material 0 keeps the diameters", L"材質:0", 200, 0},
                         Case{"material 2 adds 50", L"材質:2", 250, 2}}) {
        SCOPED_TRACE(c.what);
        duct::ResetRecordedRedraws();
        oldPiece = RoundPiece(L"RT-OFA", {0, 0, 0}, {600, 0, 0}, 3000);
        const host::ObjectId last = RoundPiece(L"RT-OFL", {600, 0, 0}, {1100, 0, 0}, 3000);
        duct->SetDuctPara(last, {c.material});
        ids = {part, oldPiece, last};
        ASSERT_EQ(Draw(Path(roundTarget, true)), 0);
        const auto commits = Commits();
        ASSERT_EQ(commits.size(), 6u);
        EXPECT_EQ(commits[2].values.at(1), 200.0);  // the riser steps keep A's diameter
        EXPECT_EQ(commits[3].values.at(1), c.cornerDiameter);
        EXPECT_EQ(commits[3].values.at(2), c.cornerDiameter);
        EXPECT_EQ(commits[3].flags.at(5), c.materialNo);
        EXPECT_EQ(commits[4].values.at(1), 200.0);  // and return to it after the corner
    }
}

TEST_F(OffsetConnectionTest, ASquareTargetLeavesNoDuplicatePieceAtTheJoin)
{
    const host::ObjectId run1 = RoundPiece(L"RT-OF1", {600, 0, 0}, {1100, 0, 0}, 3000);
    const host::ObjectId run2 = RoundPiece(L"RT-OF2", {1100, 0, 0}, {1700, 0, 0}, 2500);
    ids = {part, oldPiece, run1, run2};
    ASSERT_EQ(Draw(Path(squareTarget, true)), 0);
    EXPECT_EQ(ids, (host::ObjectIdList{part, run2}));
    EXPECT_TRUE(run1.IsErased());
    EXPECT_FALSE(squareTarget.IsErased());

    // With the part and one piece only, the part is never taken for the repeated piece.
    oldPiece = RoundPiece(L"RT-OFA", {0, 0, 0}, {600, 0, 0}, 3000);
    ids = {part, oldPiece, run2};
    ASSERT_EQ(Draw(Path(squareTarget, true)), 0);
    EXPECT_EQ(ids, (host::ObjectIdList{part, run2}));
    EXPECT_FALSE(part.IsErased());
}

TEST_F(OffsetConnectionTest, AVerticalPathRisesWithTheTwoLegChangeFromAStraightPiece)
{
    const host::ObjectId last = RoundPiece(L"RT-OFV", {600, 0, 0}, {800, 0, 0}, 3000);
    ids = {part, oldPiece, last};
    ASSERT_EQ(Draw(Path(roundTarget, true, 90.0)), 0);
    const auto commits = Commits();
    // Straight run, the two-leg change at P[3], corner, second corner, join.
    ASSERT_EQ(commits.size(), 5u);
    EXPECT_EQ(commits[1].points.at(0).x, 1700.0);
    EXPECT_EQ(commits[1].flags.at(6), 4);
    EXPECT_EQ(commits[4].flags.at(0), 1);
    EXPECT_EQ(Palette().m_strFL, L"2500");
}

TEST_F(OffsetConnectionTest, ASquarePieceOrAShortPathIsRefused)
{
    const host::ObjectId square = duct->DuctPiece(L"RT-OFS", {0, 0, 0}, {600, 0, 0}, 400, 300, 3000);
    ids = {part, square};
    DuctOffsetPath path = Path(roundTarget, true);
    path.oldPiece = square;
    EXPECT_EQ(Draw(path), 254);
    path = Path(roundTarget, true);
    path.points.resize(4);
    ids = {part, oldPiece};
    EXPECT_EQ(Draw(path), -1);
    EXPECT_FALSE(square.IsErased());
    EXPECT_FALSE(oldPiece.IsErased());
    EXPECT_TRUE(Commits().empty());
}

class OffsetConnectionWithoutPaletteTest : public TarvoTest {};

TEST_F(OffsetConnectionWithoutPaletteTest, NothingIsDrawnWithoutTheDuctPalette)
{
    CDrag drag;
    host::ObjectIdList ids;
    const DuctOffsetPath path{};
    EXPECT_EQ(DuctCore_DrawOffsetConnection(&drag.Data(), ids, path), 255);
}

}  // namespace
}  // namespace tarvo::testing
