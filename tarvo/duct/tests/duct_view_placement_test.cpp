// The incline's placement geometry: the hopper's offsets along and across the run for each
// hopper kind, the end points of a part, and the duct pick's acceptance and its two endings.
#include "tarvo/duct/palette/duct_view_placement.h"

#include "duct_palette_drawing_fixture.h"
#include "kxcomn/data/layer_names.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/ui/input_queue.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarvo::testing {
namespace {

using host::Point3d;

// Compares exactly, without a tolerance, so it suits values that were copied or left alone, such
// as a sentinel. Computed coordinates need EXPECT_NEAR instead.
bool SamePlacementPoint(const Point3d& a, const Point3d& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

class DuctViewPlacementTest : public DuctPaletteDrawingTest {
protected:
    void TearDown() override
    {
        // The input queue is reached through a global accessor, so events that a failed pick left
        // unread would otherwise be waiting for the next test.
        host::InputQueue::Get().Clear();
        DuctPaletteDrawingTest::TearDown();
    }
};

TEST_F(DuctViewPlacementTest, InclineOffsetsFollowTheHopperKindAndTheAlignment)
{
    // Serves as marker and as real input: a row that expects it also starts its four offset and
    // angle values from it. With Q = -7 at -7 degrees the centred point (200, 0) moves to 200 - 7
    // cos 7° and +7 sin 7°.
    constexpr double kUntouched = -7.0;
    const double kDegree = std::acos(-1.0) / 180.0;
    struct Case {
        const char* what;
        int kind;
        int side;
        double directionDeg;
        double s0, s1, s2;
        Point3d point;
        double offsetQ, angleQ, offsetR, angleR;  // kUntouched: as the caller left them
    };
    // For kind 2 the expected point follows from k and the length 400: (400 - k) / 2 from the
    // start when the second end is larger, and that much back from the far end otherwise. With k
    // 115 this is 142.5; with k 95 it is 400 - 152.5 = 247.5. The other kinds offset by half a
    // size difference: (400 - 300) / 2 = 50, or (350 - 300) / 2 = 25 for kind 3, where s0 = 999
    // plays no part. The angle is the direction plus 90 or 270, so 90 + 270 is expected as 0.
    const Case cases[] = {
        {"round, larger end first: k 95, h = 400 - 152.5",
         2,
         0,
         0,
         0,
         250,
         200,
         {247.5, 0, 0},
         kUntouched,
         kUntouched,
         kUntouched,
         kUntouched},
        {"round, larger end second: k 115, h = 142.5",
         2,
         0,
         0,
         0,
         100,
         350,
         {142.5, 0, 0},
         kUntouched,
         kUntouched,
         kUntouched,
         kUntouched},
        {"round, 125 at the limit: k 75",
         2,
         0,
         0,
         0,
         125,
         100,
         {400 - 162.5, 0, 0},
         kUntouched,
         kUntouched,
         kUntouched,
         kUntouched},
        {"rectangular, centred: half the length", 0, 0, 90, 400, 0, 300, {0, 200, 0}, 0, 0, 0, 0},
        {"rectangular keeps the caller's Q and moves by it",
         0,
         0,
         0,
         400,
         0,
         300,
         {200 - 7 * std::cos(7 * kDegree), 7 * std::sin(7 * kDegree), 0},
         kUntouched,
         kUntouched,
         kUntouched,
         kUntouched},
        {"rectangular, side 1, elbow higher: Q to the right, point moved",
         0,
         1,
         0,
         400,
         0,
         300,
         {200, -50, 0},
         50,
         270,
         0,
         0},
        {"rectangular, side 2, elbow higher: Q to the left",
         0,
         2,
         0,
         400,
         0,
         300,
         {200, 50, 0},
         50,
         90,
         0,
         0},
        {"rectangular, side 1, duct wider: R to the left, point not moved",
         0,
         1,
         0,
         200,
         0,
         300,
         {200, 0, 0},
         0,
         0,
         50,
         90},
        {"rectangular, side 2, duct wider: R to the right",
         0,
         2,
         0,
         200,
         0,
         300,
         {200, 0, 0},
         0,
         0,
         50,
         270},
        {"rectangular to round compares H2: Q set, point not moved",
         1,
         1,
         90,
         400,
         0,
         300,
         {0, 200, 0},
         50,
         0,
         0,
         0},
        {"round to rectangular compares D2", 3, 1, 0, 999, 350, 300, {200, 0, 0}, 25, 270, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The hopper kind is no parameter of the call; the function takes it from the palette
        // globals, so it has to be set before each row runs.
        duct::DuctPaletteGlobals().hopperKind = static_cast<duct::HopperKind>(c.kind);
        // The expected offsetQ decides the start value for all four outputs, so a row must expect
        // kUntouched in all of them or in none.
        const double start = c.offsetQ == kUntouched ? kUntouched : 0.0;
        double halfB = 0, offsetQ = start, angleQ = start, offsetR = start, angleR = start;
        // The two points start different from each other and from the expected results, so their
        // equality below shows that both were written.
        Point3d point{-1, -1, 0}, copy{-2, -2, 0};
        DuctView_CalcInclineOffsets(c.side, 400, 300, c.directionDeg, c.s0, c.s1, c.s2, {0, 0, 0},
                                    halfB, offsetQ, angleQ, offsetR, angleR, point, copy);
        EXPECT_DOUBLE_EQ(halfB, 150);
        // The points come from sine and cosine, which are not exact: at 90 degrees the x of a 200
        // long step is a tiny remainder instead of 0.
        EXPECT_NEAR(point.x, c.point.x, 1e-9);
        EXPECT_NEAR(point.y, c.point.y, 1e-9);
        EXPECT_TRUE(SamePlacementPoint(copy, point));
        EXPECT_DOUBLE_EQ(offsetQ, c.offsetQ);
        EXPECT_DOUBLE_EQ(angleQ, c.angleQ);
        EXPECT_DOUBLE_EQ(offsetR, c.offsetR);
        EXPECT_DOUBLE_EQ(angleR, c.angleR);
    }
}

TEST_F(DuctViewPlacementTest, EndPointsCountNoneOneOrTwoAndLeaveTheRestAlone)
{
    struct Case {
        const char* what;
        // Offsets from the part's own position, which the loop turns into drawing coordinates.
        std::vector<Point3d> connections;
        int result;
    };
    const Case cases[] = {
        {"two points", {{-200, 0, 0}, {200, 0, 0}}, 3},
        {"three points: the first two", {{-200, 0, 0}, {200, 0, 0}, {0, 200, 0}}, 3},
        {"one point", {{-200, 0, 0}}, 1},
    };
    double y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Moves each part to its own place, so that points read from an earlier row's part could
        // not match.
        y += 1000;
        std::vector<Point3d> at;
        for (const Point3d& p : c.connections)
            at.push_back({p.x, p.y + y, 0});
        const host::ObjectId part = duct->Fitting(L"RBL-P01", {0, y, 0}, at, {}, 400, 300, 2500);
        // A point no part has. If it is still there after the call, the function did not write
        // that output.
        const Point3d sentinel{9, 9, 9};
        Point3d first = sentinel, second = sentinel;
        // The result tells which outputs are valid: 3 for both, 1 for the first alone, 0 for
        // neither. A third connection point does not change the 3.
        EXPECT_EQ(DuctView_GetEndPoints(part, false, first, second), c.result);
        EXPECT_TRUE(SamePlacementPoint(first, at[0]));
        EXPECT_TRUE(SamePlacementPoint(second, c.result == 3 ? at[1] : sentinel));
    }
    Point3d first{9, 9, 9}, second{9, 9, 9};
    // A null part id is an accepted input: it gives 0 and the caller's point keeps its value.
    EXPECT_EQ(DuctView_GetEndPoints(host::ObjectId(), true, first, second), 0);
    EXPECT_TRUE(SamePlacementPoint(first, {9, 9, 9}));
}

TEST_F(DuctViewPlacementTest, TheDuctPickTakesDuctsAndLinesAndEndsOnEnterOrEscape)
{
    // Round parts by their block names: a route piece "RT-..." and an equipment block.
    const auto roundPart = [&](const wchar_t* blockName, Point3d at) {
        // Starts as an ordinary rectangular piece; the S016 value and the block name set below are
        // what turn it into the case wanted.
        const host::ObjectId id =
            duct->DuctPiece(L"RT-D01", at, {at.x + 4000, at.y, 0}, 400, 300, 2500);
        EXPECT_EQ(DuctCore_SetEntityAttr(id, L"S016", L"MARU"), 0);
        host::ObjectId block;
        // The read handle lives just for this statement and hands out the block id, so the
        // reference is closed again before the block record is opened for writing.
        if (const auto reference = host::OpenForRead<host::BlockReference>(id))
            block = reference->BlockRecordId();
        if (auto record = host::OpenForWrite<host::BlockRecord>(block)) {
            EXPECT_EQ(record->SetName(blockName), host::Status::Ok);
        }
        return id;
    };
    const host::ObjectId roundPiece = roundPart(L"RT-MARU1", {0, 0, 0});
    const host::ObjectId roundEquipment = roundPart(L"FCU-MARU1", {0, 3000, 0});
    const host::ObjectId squarePiece =
        duct->DuctPiece(L"RT-D02", {0, 6000, 0}, {4000, 6000, 0}, 400, 300, 2500);
    struct Case {
        const char* what;
        // Events are consumed in order. A pick that is passed over does not end the prompt, so
        // that row needs an Enter after it.
        std::vector<host::InputEvent> input;
        int result;
        host::ObjectId part;
    };
    const auto pick = [](host::ObjectId id) -> host::InputEvent {
        return host::PickByHandle{{id.GetHandle().ToText()}};
    };
    const Case cases[] = {
        {"a round route piece named RT- is taken", {pick(roundPiece)}, 5100, roundPiece},
        {"a rectangular part whatever its name", {pick(squarePiece)}, 5100, squarePiece},
        {"a round equipment block is passed over, then Enter",
         {pick(roundEquipment), host::EnterKey{}},
         -5001,
         {}},
        {"Enter without a pick", {host::EnterKey{}}, -5001, {}},
        {"Escape", {host::EscapeKey{}}, -5002, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops what the previous row left unread, which would otherwise answer this row's prompt
        // first.
        host::InputQueue::Get().Clear();
        for (const host::InputEvent& e : c.input)
            host::InputQueue::Get().Push(e);
        host::ObjectId part;
        // Starts with z = 3, so the z of 0 expected after an accepted pick must have been written
        // by the call.
        Point3d at{1, 2, 3};
        EXPECT_EQ(DuctView_PickDuct(part, 2, at), c.result);
        // After Enter or Escape the part is expected to be null still, including the row where a
        // part was picked and passed over.
        EXPECT_EQ(part, c.part);
        if (c.result == 5100) {
            EXPECT_DOUBLE_EQ(at.z, 0.0);
        }
    }
}

}  // namespace
}  // namespace tarvo::testing
