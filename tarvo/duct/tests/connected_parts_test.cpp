// The connected-parts walk on the builder's sample run (fan, piece1, elbow, piece2, tee, branch)
// and on a closed square of pieces and elbows.
#include "tarvo/duct/parts/connected_parts.h"

#include "duct_run_fixture.h"
#include "tarvo/duct/core/attr_items.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using tarvo::testing::DuctRunTest;

// Runs the walk over connected duct parts and compares the list it gives, order included, because
// a part is listed after the parts reached through it. Most tests go through Collect, which passes
// a start part and the candidates and gets the result back in the same list. The single-step test
// calls DuctView_WalkConnectedParts itself, with the in-progress and finished lists that the
// recursion shares. Expected lists therefore read from the far end of the run back to the start.
class ConnectedPartsTest : public DuctRunTest {
protected:
    host::ObjectIdList All() const
    {
        return {run.fan, run.piece1, run.elbow, run.piece2, run.tee, run.branch};
    }
    // The list is taken by value because the call reads it as the candidates and then replaces it
    // with the result. The caller's list stays as it was, so All() or loop can be compared
    // afterwards.
    host::ObjectIdList Collect(host::ObjectId start, host::ObjectIdList ids)
    {
        DuctView_CollectConnectedParts(start, ids);
        return ids;
    }
};

TEST_F(ConnectedPartsTest, FollowsFittingsAndEndsAtEquipment)
{
    struct Case {
        const char* what;
        host::ObjectId start;
        host::ObjectIdList candidates;
        host::ObjectIdList expected;
    };
    // The whole-run row shows the order. From piece2 the walk goes through the elbow to piece1,
    // stops at the fan, and finishes piece1 and then the elbow. It then takes the tee, finishes
    // branch before tee, and ends with piece2. In the last row piece2 also touches the elbow but
    // is no candidate, so it is missing from the result.
    const Case cases[] = {
        {"an empty list gives nothing", run.piece2, {}, {}},
        {"an equipment start gives nothing", run.fan, All(), {}},
        // A = piece2, F = elbow, B = piece1, E = the fan at B's far end.
        {"A-F-B with E beyond B gives B, F, A",
         run.piece2,
         {run.piece2, run.elbow, run.piece1, run.fan},
         {run.piece1, run.elbow, run.piece2}},
        {"the whole run, the start last and each part after those reached through it",
         run.piece2,
         All(),
         {run.piece1, run.elbow, run.branch, run.tee, run.piece2}},
        {"a start outside the candidates still leads the walk",
         run.elbow,
         {run.piece1, run.fan},
         {run.piece1, run.elbow}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Collect(c.start, c.candidates), c.expected);
    }
}

TEST_F(ConnectedPartsTest, PiecesTouchingWithoutAFittingAreNotJoined)
{
    // This piece starts at (500, 2200), exactly where the branch ends, so the two share an end
    // point and the missing fitting is what keeps them apart.
    const host::ObjectId beyond = duct->DuctPiece(L"RT-D09", {500, 2200, 0}, {0, 2200, 0}, 400,
                                                  300, 2500);
    EXPECT_EQ(Collect(run.branch, {run.branch, beyond}), (host::ObjectIdList{run.branch}));
    // Through a fitting the same piece is reached.
    const host::ObjectId joint = duct->Fitting(L"RBH-J01", {250, 2200, 0},
                                               {{500, 2200, 0}, {0, 2200, 0}},
                                               {L"角ﾚｼﾞｭｰｻ", L"複線PG:LJD110"}, 400, 300, 2500);
    const host::ObjectIdList found = Collect(run.branch, {run.branch, beyond, joint});
    EXPECT_EQ(found, (host::ObjectIdList{beyond, joint, run.branch}));
}

TEST_F(ConnectedPartsTest, AClosedLoopEndsWithEveryPartOnce)
{
    // A square of four pieces joined by four elbows at its corners.
    const host::Point3d corner[] = {{10000, 0, 0}, {12000, 0, 0}, {12000, 2000, 0},
                                    {10000, 2000, 0}};
    host::ObjectIdList loop;
    // Corner 0 as an example: toward(next) moves 200 from (10000, 0) to (10200, 0), and the piece
    // ends 200 short of the next corner at (11800, 0), where elbow 1 has its port. Adding 3 before
    // the modulo gives the previous corner without a negative index.
    for (int i = 0; i < 4; ++i) {
        const host::Point3d& at = corner[i];
        const host::Point3d& next = corner[(i + 1) % 4];
        const host::Point3d& previous = corner[(i + 3) % 4];
        const auto toward = [&](const host::Point3d& to) {
            const double dx = to.x - at.x, dy = to.y - at.y;
            return host::Point3d(at.x + (dx > 0 ? 200 : dx < 0 ? -200 : 0),
                                 at.y + (dy > 0 ? 200 : dy < 0 ? -200 : 0), 0);
        };
        loop.push_back(duct->Fitting(L"RBL-Q0" + std::to_wstring(i), at,
                                     {toward(previous), toward(next)},
                                     {L"角ｴﾙﾎﾞｰ", L"複線PG:LJD120"}, 400, 300, 2500));
        const host::Point3d from = toward(next);
        const host::Point3d to(next.x - (from.x - at.x), next.y - (from.y - at.y), 0);
        loop.push_back(duct->DuctPiece(L"RT-Q0" + std::to_wstring(i), from, to, 400, 300, 2500));
    }
    // Elbows and pieces alternate in the list, so index 1 is the first piece. Both of its ends
    // lead round the square and back to it.
    const host::ObjectIdList found = Collect(loop[1], loop);
    ASSERT_EQ(found.size(), loop.size());
    // Equal sizes together with one occurrence of each id prove that nothing is missing or
    // doubled, without fixing the direction taken round the loop.
    for (const host::ObjectId id : loop) {
        EXPECT_EQ(std::count(found.begin(), found.end(), id), 1);
    }
    EXPECT_EQ(found.back(), loop[1]);
}

TEST_F(ConnectedPartsTest, OneStepAnswersWhyItDidNotWalk)
{
    host::ObjectIdList inProgress{run.tee};
    host::ObjectIdList finished{run.piece1};
    struct Case {
        const char* what;
        host::ObjectId part;
        int expected;
    };
    const Case cases[] = {
        {"equipment stops the walk", run.fan, -1},
        {"a finished part", run.piece1, -2},
        {"a part in progress", run.tee, -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DuctView_WalkConnectedParts(c.part, All(), inProgress, finished), c.expected);
        // A refused step must leave both lists untouched. The rows rely on this, since they share
        // the same two lists.
        EXPECT_EQ(inProgress, (host::ObjectIdList{run.tee}));
        EXPECT_EQ(finished, (host::ObjectIdList{run.piece1}));
    }
    // The elbow walks on to piece2, which stops at the tee in progress.
    EXPECT_EQ(DuctView_WalkConnectedParts(run.elbow, All(), inProgress, finished), 0);
    EXPECT_EQ(inProgress, (host::ObjectIdList{run.tee}));
    // piece1 was finished beforehand and is not added again. piece2 is finished before the elbow
    // that led to it, and the tee stays in progress because this walk did not put it there.
    EXPECT_EQ(finished, (host::ObjectIdList{run.piece1, run.piece2, run.elbow}));
}

TEST_F(ConnectedPartsTest, TheMorvanVariantStopsAtPartsMarkedSHDR)
{
    ASSERT_EQ(DuctCore_SetEntityAttr(run.elbow, L"SHDR", L"1"), 0);
    UseSettingsText("", "\n[CUSTOM]\nCUSTOMNAME=モルヴァン");
    // The marked elbow is left out itself, and piece1 behind it is no longer reached, while the
    // tee side is walked as usual.
    EXPECT_EQ(Collect(run.piece2, All()),
              (host::ObjectIdList{run.branch, run.tee, run.piece2}));
    // The mark is still on the elbow here, so the full result shows that the attribute has no
    // effect without the custom name in the settings.
    UseSettingsText("");
    EXPECT_EQ(Collect(run.piece2, All()),
              (host::ObjectIdList{run.piece1, run.elbow, run.branch, run.tee, run.piece2}));
}

}  // namespace
