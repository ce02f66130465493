// The piece routines the engine's core hands drawn pieces to: nothing answers -1 until a layer
// registers, a registered routine gets the arguments and gives its answer, and the process reset
// registers the piece makers' and the reworks' routines again.
#include "tarvo/duct/core/piece_seams.h"

#include "tarvo/app/process_state.h"
#include "tarvo/app/tests/route_drawing_fixture.h"

#include "host/db/entities/line.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvo::testing {
namespace {

struct Seen {
    int calls = 0;
    host::ObjectId piece;
    host::Point3d a;
    host::Point3d b;
    int flexibleArgument = 0;
    std::vector<host::Point3d> points;
    const wchar_t* height = nullptr;
};

Seen& Recorded()
{
    static Seen seen;
    return seen;
}

int RecordRedraw(host::ObjectId piece, host::Line*, host::Point3d a, host::Point3d b,
                 int flexibleArgument, double*)
{
    Seen& seen = Recorded();
    ++seen.calls;
    seen.piece = piece;
    seen.a = a;
    seen.b = b;
    seen.flexibleArgument = flexibleArgument;
    return 7;
}

int RecordRebuild(host::ObjectId piece, const std::vector<host::Point3d>& points, const wchar_t*,
                  const wchar_t* height, const wchar_t*)
{
    Seen& seen = Recorded();
    ++seen.calls;
    seen.piece = piece;
    seen.points = points;
    seen.height = height;
    return 5;
}

class CorePieceSeamsTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        Recorded() = Seen{};
    }
};

TEST_F(CorePieceSeamsTest, NothingRegisteredAnswersMinusOne)
{
    duct::SetRouteMarkRedrawRoutine(nullptr);
    duct::SetPieceRebuildRoutine(nullptr);
    host::Line axis({0, 0, 0}, {1000, 0, 0});
    EXPECT_EQ(duct::RedrawRouteMarkPiece(host::ObjectId(), &axis, {}, {}, 0, nullptr), -1);
    EXPECT_EQ(duct::RebuildDrawnPiece(host::ObjectId(), {}, nullptr, nullptr, nullptr), -1);
}

TEST_F(CorePieceSeamsTest, ARegisteredRoutineGetsTheArgumentsAndGivesItsAnswer)
{
    duct::SetRouteMarkRedrawRoutine(&RecordRedraw);
    duct::SetPieceRebuildRoutine(&RecordRebuild);
    host::Line axis({0, 0, 0}, {1000, 0, 0});
    EXPECT_EQ(duct::RedrawRouteMarkPiece(host::ObjectId(), &axis, {10, 0, 0}, {990, 0, 0}, 1,
                                         nullptr),
              7);
    EXPECT_DOUBLE_EQ(Recorded().a.x, 10.0);
    EXPECT_DOUBLE_EQ(Recorded().b.x, 990.0);
    EXPECT_EQ(Recorded().flexibleArgument, 1);

    const std::vector<host::Point3d> points{{0, 0, 0}, {500, 0, 0}};
    EXPECT_EQ(duct::RebuildDrawnPiece(host::ObjectId(), points, nullptr, L"2500", nullptr), 5);
    ASSERT_EQ(Recorded().points.size(), 2u);
    EXPECT_DOUBLE_EQ(Recorded().points[1].x, 500.0);
    EXPECT_STREQ(Recorded().height, L"2500");
    EXPECT_EQ(Recorded().calls, 2);
}

TEST_F(CorePieceSeamsTest, TheProcessResetRegistersTheEnginesRoutinesAgain)
{
    duct::SetRouteMarkRedrawRoutine(&RecordRedraw);
    duct::SetPieceRebuildRoutine(nullptr);
    ResetProcessState();
    // The reworks' rebuild answers 0 where the empty registry answers -1; the redraw is the piece
    // makers' again, which refuses a missing axis with -1 instead of reaching the recorder.
    EXPECT_EQ(duct::RebuildDrawnPiece(host::ObjectId(), {}, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(duct::RedrawRouteMarkPiece(host::ObjectId(), nullptr, {}, {}, 0, nullptr), -1);
    EXPECT_EQ(Recorded().calls, 0);
}

}  // namespace
}  // namespace tarvo::testing
