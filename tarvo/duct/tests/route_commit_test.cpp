// The duct route commit on the sample run: a fitting cutting a piece, a tee taking an elbow's
// place, collinear pieces merging, a preview with nothing enabled, and the 3D updates resumed.
#include "route_commit_fixture.h"

#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/route/route_commit_steps.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "kxcomn/data/route/part_groups.h"

#include "host/db/open.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace tarvo::testing {
namespace {

using host::Point3d;

// Compares ids, not what they point to, so the id of an erased part is still found if a list kept
// it; the tests rely on that to see whether a replaced part was really taken out.
bool Listed(const host::ObjectIdList& list, host::ObjectId id)
{
    return std::find(list.begin(), list.end(), id) != list.end();
}

// The tee's two arms on the axis, at x 1000 and 1400, both fall inside piece1, which runs from 500
// to 2000. The commit has to leave 500-1000 and 1400-2000 as new pieces and drop the 400 between
// them.
TEST_F(RouteCommitTest, AFittingOnTheMiddleOfAPieceCutsItInPlaceInBothLists)
{
    struct Case {
        const char* what;
        int joinedPreviewKind;
        int joinCommit;
    };
    // A mode-4 join counts back three parts from the end; with two parts that would fall before
    // the first one, and the last part is taken instead.
    const Case cases[] = {{"a plain commit", 0, 0}, {"a mode-4 join on a short route", 4, 1}};
    // Each case builds its own run where the fixture's stood.
    const auto erase = [](const host::ObjectIdList& ids) {
        // An id that can't be opened for writing is passed over, so one failed open doesn't stop
        // the rest from being erased.
        for (const host::ObjectId id : ids)
            if (auto open = host::OpenForWrite<host::Entity>(id))
                (void)open->Erase();
    };
    erase({run.fan, run.piece1, run.elbow, run.piece2, run.tee, run.branch});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const tarvo_test::SampleDuctRun sample = tarvo_test::BuildSampleDuctRun(*duct);
        const host::ObjectId tee =
            duct->Fitting(L"RBT-NEW", {1200, 0, 0}, {{1000, 0, 0}, {1400, 0, 0}, {1200, 200, 0}},
                          {L"角T管", L"VsNo:1"}, 400, 300, 2500);
        ASSERT_NO_FATAL_FAILURE(PreviewBlock(tee));
        // These settings live in the engine's shared state, not in the call, so they have to be
        // set before Commit, and the reset at the end of the case clears up before the next one.
        duct::DuctEngine().route.JoinedPreviewKind = c.joinedPreviewKind;
        duct::DuctEngine().route.JoinCommit = c.joinCommit;
        // Two parts on purpose: three back from the end would be index 2 - 3 = -1 in the mode-4
        // case.
        host::ObjectIdList route{sample.fan, sample.piece1};
        // A reference, so the comparison after Commit sees the palette's own list. The branch
        // stands after piece1 here, which tells replacing in place from appending: the halves must
        // come before it and the tee after it.
        host::ObjectIdList& committed = duct::CommittedParts(Palette());
        committed = {sample.fan, sample.piece1, sample.branch};
        Commit(route);

        EXPECT_TRUE(sample.piece1.IsErased());
        ASSERT_EQ(route.size(), 4u);
        EXPECT_EQ(route[0], sample.fan);
        EXPECT_TRUE(RunsFromTo(route[1], {500, 0, 0}, {1000, 0, 0}));
        EXPECT_TRUE(RunsFromTo(route[2], {1400, 0, 0}, {2000, 0, 0}));
        EXPECT_EQ(duct::PartNameOf(route[3]), L"RBT-NEW");
        EXPECT_EQ(committed,
                  (host::ObjectIdList{sample.fan, route[1], route[2], sample.branch, route[3]}))
            << "the two lines take the piece's place; the tee follows at the end";
        EXPECT_EQ(RootComn_GetRootGroups2(route[3], 2), sample.group);
        EXPECT_EQ(drag->Length(), 0);
        // piece1 is missing because the commit has already erased it. The rest must go, as the
        // next case builds its run at the same coordinates.
        erase({sample.fan, sample.elbow, sample.piece2, sample.tee, sample.branch, route[1],
               route[2], route[3]});
        duct::ResetRouteCommitState();
    }
}

TEST_F(RouteCommitTest, ATeeInPlaceOfACommittedElbowErasesItAndRebuildsItsPieces)
{
    // Two of the arms, (2000,0) and (2200,200), are the points where the elbow met its pieces; the
    // third, (2400,0), is new and meets nothing yet.
    const host::ObjectId tee =
        duct->Fitting(L"RBT-NEW", {2200, 0, 0}, {{2000, 0, 0}, {2200, 200, 0}, {2400, 0, 0}},
                      {L"角T管", L"VsNo:1"}, 400, 300, 2500);
    ASSERT_NO_FATAL_FAILURE(PreviewBlock(tee));
    // piece2 is not in the route, yet the commit rebuilds it as well, because it met the elbow.
    // The four parts expected are therefore the fan, two rebuilt pieces and the tee.
    host::ObjectIdList route{run.fan, run.piece1, run.elbow};
    Commit(route);

    EXPECT_TRUE(run.elbow.IsErased());
    EXPECT_FALSE(Listed(route, run.elbow));
    EXPECT_FALSE(Listed(route, run.piece1)) << "a rebuilt piece leaves the list";
    ASSERT_EQ(route.size(), 4u);
    EXPECT_EQ(route[0], run.fan);
    EXPECT_EQ(duct::PartNameOf(route.back()), L"RBT-NEW");
    int rebuilt = 0;
    // Skips the fan at the front and the tee at the back. The two pieces between may come in
    // either order, so matches are counted instead of tied to an index.
    for (std::size_t i = 1; i + 1 < route.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(DuctCore_GetPartKind(route[i]), 1);
        rebuilt += RunsFromTo(route[i], {500, 0, 0}, {2000, 0, 0}) ||
                           RunsFromTo(route[i], {2200, 200, 0}, {2200, 2000, 0})
                       ? 1
                       : 0;
    }
    EXPECT_EQ(rebuilt, 2) << "both pieces that met the elbow now meet the tee";
    EXPECT_TRUE(Listed(Palette().m_routeGroupIds, run.group));
}

TEST_F(RouteCommitTest, CollinearPiecesMergeUnlessReducerOffFindsAnotherShapeOrSize)
{
    struct Case {
        const char* what;
        bool reducerOff;
        bool roundLast;   // the last piece is round, S120 200
        bool roundPalette;
        const wchar_t* paletteD;
        bool merged;
        double aside = 0;  // how far the new segment runs beside the last piece's line
    };
    // In the fifth case the palette still says 200, the size of the round piece, so the shape
    // alone has to prevent the merge. The second and fourth differ only in reducerOff and show
    // that the size counts only when it is set.
    const Case cases[] = {
        {"rectangular after rectangular", false, false, false, L"200", true},
        {"REDUCER on: round of another size still merges", false, true, true, L"250", true},
        {"REDUCER OFF: round of the same size", true, true, true, L"200", true},
        {"REDUCER OFF: round of another size", true, true, true, L"250", false},
        {"REDUCER OFF: rectangular after round", true, true, false, L"200", false},
        {"a parallel segment 3000 aside", false, false, false, L"200", false, 3000},
    };
    // Each case gets its own row, 11000 to 16000, so pieces left by earlier cases don't touch it.
    // The aside case is last and its segment lies at 16000 + 3000 = 19000, beyond all the rows.
    double y = 10000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        y += 1000;
        // The shared settings and the palette keep their values from one case to the next, so each
        // case sets all three again.
        duct::DuctPaletteGlobals().reducerOff = c.reducerOff;
        UseRound(c.roundPalette);
        Palette().m_strSizeD = c.paletteD;
        const host::ObjectId last =
            c.roundLast ? duct->Piece(L"RT-R", {0, y, 0}, {1000, y, 0}, 2,
                                      {{L"S016", L"MARU"}, {L"S120", L"200"}, {L"S401", L"2500"}})
                        : duct->DuctPiece(L"RT-K", {0, y, 0}, {1000, y, 0}, 400, 300, 2500);
        const double yNew = y + c.aside;
        ASSERT_NO_FATAL_FAILURE(PreviewLine({1000, yNew, 0}, {2500, yNew, 0}));
        host::ObjectIdList route{last};
        Commit(route);
        // A merge doesn't stretch the old piece: it is erased, and one new piece from 0 to 2500
        // takes its place in the route.
        if (c.merged) {
            ASSERT_EQ(route.size(), 1u);
            EXPECT_TRUE(last.IsErased());
            EXPECT_TRUE(RunsFromTo(route[0], {0, y, 0}, {2500, y, 0}));
        } else {
            ASSERT_EQ(route.size(), 2u);
            EXPECT_EQ(route[0], last);
            EXPECT_FALSE(last.IsErased());
            EXPECT_TRUE(RunsFromTo(route[0], {0, y, 0}, {1000, y, 0}));
            EXPECT_TRUE(RunsFromTo(route[1], {1000, yNew, 0}, {2500, yNew, 0}));
        }
        EXPECT_EQ(drag->Length(), 0);
    }
}

TEST_F(RouteCommitTest, APreviewWithNothingEnabledAddsNothing)
{
    const host::ObjectId elbow =
        duct->Fitting(L"RBL-NEW", {4000, 0, 0}, {{3800, 0, 0}, {4000, 200, 0}}, {L"角エルボ"},
                      400, 300, 2500);
    // The trailing 0 leaves the preview disabled; the calls without it are the enabled ones.
    ASSERT_NO_FATAL_FAILURE(PreviewBlock(elbow, 0));
    ASSERT_NO_FATAL_FAILURE(PreviewLine({2000, 0, 0}, {3800, 0, 0}, 0));
    // Counted after the previews are set up, so the definition behind the disabled fitting is
    // included and the commit has to bring the count down by exactly one.
    const std::size_t blocks = BlockCount();
    host::ObjectIdList route{run.fan, run.piece1};
    Commit(route);
    EXPECT_EQ(route, (host::ObjectIdList{run.fan, run.piece1}));
    EXPECT_TRUE(duct::CommittedParts(Palette()).empty());
    EXPECT_EQ(drag->Length(), 0);
    EXPECT_EQ(BlockCount(), blocks - 1) << "the disabled fitting's definition goes with it";
    EXPECT_FALSE(run.piece1.IsErased());
}

TEST_F(RouteCommitTest, APreviewTheDrawingRefusesIsLeftOutAndFreedOnce)
{
    // A linetype the drawing lacks makes the drawing refuse the part; the preview list still
    // holds it and frees it at the end of the walk, once (the address sanitizer checks).
    struct Case {
        const char* what;
        const wchar_t* name;  // RT: a straight piece block; otherwise a fitting
    };
    const Case cases[] = {{"a fitting", L"RBL-NEW"}, {"a piece block", L"RT-NEW"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both cases use the same geometry and attributes, so only the name decides whether the
        // part is handled as a fitting or as a piece block.
        const host::ObjectId placed = duct->Fitting(c.name, {4000, 0, 0},
                                                    {{3800, 0, 0}, {4000, 200, 0}},
                                                    {L"角エルボ"}, 400, 300, 2500);
        ASSERT_NO_FATAL_FAILURE(PreviewBlock(placed));
        ASSERT_EQ(drag->Length(), 1);
        // Setting the unknown name succeeds on the preview entity itself; the refusal comes only
        // when the commit tries to add it to the drawing.
        ASSERT_EQ(drag->At(0)->SetLinetype(L"NO_SUCH_LINETYPE"), host::Status::Ok);
        host::ObjectIdList route{run.fan, run.piece1};
        Commit(route);
        EXPECT_EQ(route, (host::ObjectIdList{run.fan, run.piece1}));
        EXPECT_EQ(drag->Length(), 0);
        EXPECT_FALSE(run.piece1.IsErased());
        duct::ResetRouteCommitState();
    }
}

TEST_F(RouteCommitTest, ThreeDUpdatesResumeOnEveryRoad)
{
    enum class Road { NothingEnabled, Merged, AfterEquipment, AfterUnclassified };
    const std::pair<Road, const char*> roads[] = {
        {Road::NothingEnabled, "nothing enabled"},
        {Road::Merged, "a merged piece"},
        {Road::AfterEquipment, "a new piece after equipment"},
        {Road::AfterUnclassified, "a piece after an unclassified part"},
    };
    // The roads share the fixture's run, so their order matters: the merge uses up run.branch, and
    // no later road needs it. The fan is queued in every pass and has to survive them all.
    for (const auto& [road, what] : roads) {
        SCOPED_TRACE(what);
        host::ObjectIdList route;
        switch (road) {
            case Road::NothingEnabled:
                route = {run.fan, run.piece1};
                ASSERT_NO_FATAL_FAILURE(PreviewLine({2000, 0, 0}, {3000, 0, 0}, 0));
                break;
            case Road::Merged:
                route = {run.branch};
                ASSERT_NO_FATAL_FAILURE(PreviewLine({500, 2200, 0}, {0, 2200, 0}));
                break;
            case Road::AfterEquipment:
                route = {run.fan};
                ASSERT_NO_FATAL_FAILURE(PreviewLine({0, 300, 0}, {0, 1300, 0}));
                break;
            case Road::AfterUnclassified:
                // A part whose name has none of the prefixes used for pieces and fittings here;
                // the new piece starts at its single connection point.
                route = {duct->PartAt(L"XX-1", {0, -3000, 0}, {{0, -3000, 0}}, 2)};
                ASSERT_NO_FATAL_FAILURE(PreviewLine({0, -3000, 0}, {1000, -3000, 0}));
                break;
        }
        // Something waits in the queue under a suspension the commit has to end.
        KxceComn_Suspend3D(1, false);
        // Has to follow the suspension, so that the update is queued instead of carried out.
        KxceComn_Draw3D(run.fan, 2, 0);
        // Without this check an empty queue after Commit would prove nothing, as it could have
        // been empty all along.
        ASSERT_FALSE(Queue3D().gbl3DParamList.empty());
        Commit(route);
        EXPECT_EQ(Queue3D().gbl3DSuspend, 0);
        EXPECT_TRUE(Queue3D().gbl3DParamList.empty()) << "the queue was handed over";
        EXPECT_EQ(drag->Length(), 0);
    }
}

TEST_F(RouteCommitTest, NoDragRecordLeavesTheRouteAlone)
{
    host::ObjectIdList route{run.fan};
    // Calls the commit directly to pass a null drag record: it returns 0 and leaves the route as
    // it was.
    EXPECT_EQ(DuctCore_CommitRoute(nullptr, route, &Palette(), 1, nullptr, 1, 1), 0);
    EXPECT_EQ(route, (host::ObjectIdList{run.fan}));
}

}  // namespace
}  // namespace tarvo::testing
