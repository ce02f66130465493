// The route move as a user runs it in hostcad with the suite loaded (no test registration): on the
// duct run (0,0)-(6000,0)-(6000,4000) of data/route_move_run.dxf, KX_REJOB1, a pick on the second
// piece and a drag across to x = 6500 (by its axis or by a side line). Cancelled with Esc, the
// drawing is saved as it was opened; accepted at (6500,2000), the elbow and the second piece stand
// at x = 6500 and the first piece reaches them, each part keeping its handle, records and group.
// KX_REJOB6 and KX_ROOT_MOVEKIKISETTLE run their own edits on the same run. An independent reader
// checks the saved drawings (route_move_job_check.py).
#include "tarvo/routeedit/tests/route_move_run_job.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

using RouteMoveJobTest = RouteMoveRunJobTest;

// The drawing window takes its first key (the new document's start-up), then the route move with
// a pick on the second piece's axis, where a hatch line of the double-line duct crosses it, and one
// drag sample across.
constexpr char kMoveStart[] = "@key ESC\nKX_REJOB1\n@pick 6000,2196.0512\n@move 6500,2000\n";

TEST_F(RouteMoveJobTest, CancelledMoveSavesTheDrawingAsItWasOpened)
{
    const auto base = Run("", "base.dxf");
    ASSERT_EQ(base.exitCode, 0) << base.out << base.err;
    const auto run = Run(std::string(kMoveStart) + "@esc\n", "cancelled.dxf");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // The real edit ran: its drag prompted and took the cancel.
    EXPECT_NE(run.out.find("経路編集"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("is not available yet"), std::string::npos) << run.out;
    ExpectCheck("same", Root() / "out" / "base.dxf", Root() / "out" / "cancelled.dxf");
}

TEST_F(RouteMoveJobTest, AcceptedMoveTakesTheElbowAndSecondPieceAcross)
{
    const auto run = Run(std::string(kMoveStart) + "6500,2000\n", "moved.dxf");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("is not available yet"), std::string::npos) << run.out;
    ExpectCheck("moved", Fixture(), Root() / "out" / "moved.dxf");
}

// Picked on its left side line, the rectangular duct is dragged by that side: the side going to
// x = 6300 puts the axis at 6500, as above.
TEST_F(RouteMoveJobTest, APieceDraggedByItsSideLineTakesItsAxisAlong)
{
    const auto run =
        Run("@key ESC\nKX_REJOB1\n@pick 5800,2000\n@move 6300,2000\n6300,2000\n", "moved.dxf");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ExpectCheck("moved", Fixture(), Root() / "out" / "moved.dxf");
}

// The flange move finds no end flange at this run's piece and says so; the connection-point move
// asks for a piece with its own prompt and drags it; cancelled, the drawing is as it was opened.
TEST_F(RouteMoveJobTest, TheFlangeAndConnectionPointMovesRunTheirOwnEdits)
{
    const auto base = Run("", "base.dxf");
    ASSERT_EQ(base.exitCode, 0) << base.out << base.err;
    const auto run =
        Run("@key ESC\nKX_REJOB6\n@pick 5800,2000\nKX_ROOT_MOVEKIKISETTLE\n"
            "@pick 5800,2000\n@move 6300,2000\n@esc\n",
            "cancelled.dxf");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::size_t noFlange = run.out.find("対応するフランジが見つかりません。");
    const std::size_t settlePick = run.out.find("経路を選択: 5800,2000");
    EXPECT_NE(noFlange, std::string::npos) << run.out;
    EXPECT_NE(settlePick, std::string::npos) << run.out;
    EXPECT_LT(noFlange, settlePick) << run.out;
    EXPECT_NE(run.out.find("経路編集", settlePick), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("is not available yet"), std::string::npos) << run.out;
    ExpectCheck("same", Root() / "out" / "base.dxf", Root() / "out" / "cancelled.dxf");
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

// A rotated dimension under the first piece, the two naming each other in KX_DIMENSION
// (data/route_move_dimension.dxf): the accepted move stretches the piece to the elbow at 6500 and
// the dimension's far extension line and line point follow its end by 500.
TEST_F(RouteMoveJobTest, ADimensionOfTheStretchedPieceFollowsItsEnd)
{
    const fs::path fixture = fs::path(KX_SOURCE_ROOT) / "tarvo" / "routeedit" / "tests" /
                             "data" / "route_move_dimension.dxf";
    fs::copy_file(fixture, Root() / "in.dxf", fs::copy_options::overwrite_existing);
    const auto run = Run(std::string(kMoveStart) + "6500,2000\n", "moved.dxf");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("DD"), std::string::npos) << "the drag offers the dimensions";
    const fs::path checker = fs::path(KX_SOURCE_ROOT) / "tarvo" / "routeedit" / "tests" /
                             "route_move_dimension_check.py";
    const fs::path report = Root() / "dimension-check.txt";
    const fs::path moved = Root() / "out" / "moved.dxf";
    EXPECT_EQ(host::test::RunReaderScript(checker, {fixture.string(), moved.string()}, report), 0)
        << ReadBytes(report);
}

}  // namespace
}  // namespace tarvo::testing
