// The flexible-duct engine's connection points and port levels, and its geometry, drag and view
// operations.
#include "tarvo/flexduct/core/flex_connect_points.h"
#include "tarvo/flexduct/core/flex_drag_geometry.h"

#include "duct_run_fixture.h"
#include "fitting_ports.h"
#include "tarvo/duct/core/port_level_size.h"
#include "tarvo/flexduct/kduct/kduct_state.h"

#include "hostutil/drag/drag.h"
#include "kxcomn/data/layer_names.h"

#include "host/base/format.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarvo::testing {
namespace {

using duct::flex::KDuctEngine;

// The tests work on the fixture's ready-made run or on single fittings at the origin. Several of
// them change the engine's shared state, which is why it is reset after each one.
class FlexPorts : public DuctRunTest {
protected:
    void TearDown() override
    {
        // Done before the base class takes its own things down, so that no setting of one test
        // reaches the next.
        duct::flex::ResetKDuctEngineState();
        DuctRunTest::TearDown();
    }
    host::ObjectId Make(const wchar_t* name, const host::StringList& para, bool four = false)
    {
        // Position, sizes and level are the same for each fitting, so results differ by name,
        // parameters and picked port alone. The 2000 here agrees with the level text most callers
        // pass in.
        return duct->Fitting(name, {0, 0, 0}, four ? kFourPorts : kTwoPorts, para, 400, 300, 2000);
    }
};

TEST_F(FlexPorts, AFreeConnectPointOrTheNearest)
{
    struct Case {
        const char* what;
        host::ObjectId part;
        host::Point3d picked;
        int result;
        int count;
        int freeCount;
        host::Point3d nearest;
    };
    // An elbow by name but without ports, to separate a part that has nothing to connect from an
    // id that is null.
    const host::ObjectId bare = duct->Fitting(L"RBL-X02", {7000, 7000, 0}, {}, {}, 400, 300, 0);
    // A free port wins over distance: the tee's lies about 212 from the pick and is still chosen.
    // With both elbow ports taken, the nearest of all is used, here about 51 away.
    const Case cases[] = {
        {"the tee's only free port, though the branch is nearer", run.tee, {2050, 2250, 0}, 0, 3, 1,
         {2200, 2400, 0}},
        {"every port occupied: the nearest", run.elbow, {2190, 150, 0}, 0, 2, 0, {2200, 200, 0}},
        {"no connection points: a miss, nearest untouched", bare, {7000, 7000, 0}, -1, 0, 0,
         {-1, -1, -1}},
        {"no part", host::ObjectId(), {0, 0, 0}, -1, 0, 0, {-1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The counts start at a value no call returns. On a miss they must come back as 0, while
        // the nearest point keeps what the caller had in it.
        int count = -9;
        int freeCount = -9;
        std::vector<host::Point3d> points;
        host::Point3d nearest(-1, -1, -1);
        EXPECT_EQ(KDuctCore_FindFreeConnectPoint(c.part, c.picked, count, points, freeCount,
                                                 nearest),
                  c.result);
        EXPECT_EQ(count, c.count);
        EXPECT_EQ(freeCount, c.freeCount);
        EXPECT_TRUE(SamePoint(nearest, c.nearest));
    }
}

struct PortText {
    std::wstring level, w, h, d;
};

// "%f" of value, or empty for -1.
std::wstring Text(double value)
{
    // Any negative value gives the empty text, not just -1. Otherwise the text has six decimals,
    // as in 2050.000000, and the comparisons below are on text, so the format counts.
    return value < 0 ? std::wstring() : host::Format(L"%f", value);
}

TEST_F(FlexPorts, PortLevelsByFamilyVsNoAndPort)
{
    // A row's port is an index into the points of kAtPort; the call is given the point and has to
    // find the port from it.
    struct Case {
        const char* what;
        const wchar_t* name;
        host::StringList para;
        int shape;
        int port;
        double level, w, h, d;  // -1: empty
    };
    // The level is the base plus half the main height, less the offset, less half the port's
    // height. The cross in VsNo 5 shows widths standing in for heights: W1 / 2 = 200, S3 = 30 and
    // W3 / 2 = 100 give 2070, and W3 and H3 come back exchanged. The round tee keeps the base
    // level and gives 0 for width and height, not an empty text.
    const Case cases[] = {
        {"tee VsNo 1 port 2: 2000 + 200 + 0 - 150",
         L"RBT-1",
         {L"T", L"VsNo:1", L"複線PG:LJD140", L"W1:500", L"H1:400", L"W3:250", L"H3:300", L"Z3:0"},
         1, 2, 2050, 250, 300, 0},
        {"tee variant 2 VsNo 1 port 0: none",
         L"RBT-2",
         {L"T", L"VsNo:1", L"複線PG:ljd461", L"W1:500", L"H1:400"},
         1, 0, -1, -1, -1, -1},
        {"round tee VsNo 5 port 2: D3",
         L"RBT-3",
         {L"T", L"VsNo:5", L"D1:300", L"D3:200"},
         0, 2, 2000, 0, 0, 200},
        {"elbow VsNo 2 second port: 2000 + 200 - 50 - 150",
         L"RBL-1",
         {L"E", L"VsNo:2", L"W1:500", L"H1:400", L"W2:350", L"H2:300", L"Z2:50"},
         1, 1, 2000, 350, 300, 0},
        {"cross VsNo 5 port 2: 2000 + 200 - 30 - 100",
         L"RBC-1",
         {L"C", L"VsNo:5", L"W1:400", L"W3:200", L"H3:150", L"S3:30"},
         1, 2, 2070, 150, 200, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId fitting = Make(c.name, c.para, true);
        // Each text starts as its own letter, so one that was emptied can be told from one that
        // was not touched.
        PortText t{L"", L"w", L"h", L"d"};
        t.level = KDuctCore_GetPortLevel(fitting, c.shape, L"2000", t.w, t.h, t.d, &kAtPort[c.port]);
        EXPECT_EQ(t.level, Text(c.level));
        EXPECT_EQ(t.w, Text(c.w));
        EXPECT_EQ(t.h, Text(c.h));
        // The D column of the cross row is therefore not used.
        if (std::wstring(c.name).starts_with(L"RBC"))
            EXPECT_EQ(t.d, L"d") << "a cross leaves D as it was";
        else
            EXPECT_EQ(t.d, Text(c.d));
    }
}

TEST_F(FlexPorts, PortLevelWithoutPointOrFamilyAndTheReducerRow)
{
    const host::ObjectId elbow = Make(L"RBL-E", {L"E", L"VsNo:1"});
    PortText t{L"", L"w", L"h", L"d"};
    // Without a point no port can be chosen, and the level text comes back exactly as passed,
    // without the six decimals of a computed one.
    EXPECT_EQ(KDuctCore_GetPortLevel(elbow, 1, L"2000", t.w, t.h, t.d, nullptr), L"2000");
    // The same parameters as the elbow under a name outside the fitting families, so the name
    // alone decides that nothing is worked out.
    const host::ObjectId other = Make(L"KK-1", {L"E", L"VsNo:1"});
    EXPECT_EQ(KDuctCore_GetPortLevel(other, 1, L"1500", t.w, t.h, t.d, &kAtPort[1]), L"1500");
    // The texts were not reset between the two calls, so this covers the elbow without a point as
    // well.
    EXPECT_EQ(t.w + t.h + t.d, L"whd") << "texts untouched";

    // A reducer connected on both ports: the duct engine gives its smaller end, this engine the
    // picked port's own size.
    const host::StringList para = {L"R", L"VsNo:1", L"複線PG:LJD410", L"D1:300", L"D2:250"};
    const host::ObjectId reducer = Make(L"RBRD-1", para);
    // The ducts stop 200 short of the reducer's centre on either side, and the group below joins
    // all three into one route.
    const host::ObjectId left = duct->DuctPiece(L"RT-L", {-1000, 0, 0}, {-200, 0, 0}, 400, 300, 2000);
    const host::ObjectId right = duct->DuctPiece(L"RT-R", {200, 0, 0}, {1000, 0, 0}, 400, 300, 2000);
    (void)duct->Group(L"RTGR00009", {left, reducer, right});
    std::wstring w, h, d;
    // Port 0 has the size D1, so 300 is expected although D2 is smaller.
    EXPECT_EQ(KDuctCore_GetPortLevel(reducer, 0, L"2000", w, h, d, &kAtPort[0]),
              host::Format(L"%f", 2000.0));
    EXPECT_EQ(d, host::Format(L"%f", 300.0));
    (void)DuctCore_GetPortLevelAndSize(reducer, 0, L"2000", w, h, d, &kAtPort[0]);
    // The same reducer and the same point, but min(300, 250) = 250. The two functions cannot stand
    // in for each other at a reducer.
    EXPECT_EQ(d, host::Format(L"%f", 250.0)) << "the duct engine's smaller end";
}

TEST_F(FlexPorts, ThePortLevelOfEquipmentFromItsPortItem)
{
    // The item SPP2 belongs to the second port, at x -500. Its expression S122/2 is 400 / 2 = 200
    // and is added to S401: 2500 + 200 = 2700.
    const host::ObjectId unit = duct->Equipment(
        L"KK-9", {0, 0, 0}, {{500, 0, 0}, {-500, 0, 0}},
        {{L"S401", L"2500"}, {L"S122", L"400"}, {L"SPP2", L"D,a,b,一般,x,S122/2,y"}});
    std::wstring text;
    EXPECT_DOUBLE_EQ(KDuctCore_GetPortLevelAttr(unit, {-450, 0, 0}, &text), 2700.0);
    EXPECT_EQ(text, L"2700");
    // The text output may be null when the caller wants just the number.
    EXPECT_DOUBLE_EQ(KDuctCore_GetPortLevelAttr(unit, {450, 0, 0}, nullptr), 2500.0)
        << "port 1 has no item: S401";
}

TEST_F(FlexPorts, BlockPointsAndPositions)
{
    std::vector<host::Point3d> world, block;
    // A null pointer in place of the id is answered with -1, and so is the nearest-point call
    // below.
    EXPECT_EQ(KDuctCore_GetBlockConnectPoints(nullptr, world, block, KXCONECT_LAYER, nullptr), -1);
    std::wstring name;
    ASSERT_EQ(KDuctCore_GetBlockConnectPoints(&run.elbow, world, block, L"_kx_connect", &name), 0)
        << "the layer compared ignoring case";
    EXPECT_EQ(world.size(), 2U);
    EXPECT_FALSE(name.empty());

    host::Point3d nearWorld, nearBlock;
    double distance = -1;
    int index = -1;
    EXPECT_EQ(KDuctCore_GetNearestBlockConnect(nullptr, {}, nearWorld, nearBlock, distance, index), -1);
    ASSERT_EQ(KDuctCore_GetNearestBlockConnect(&run.elbow, {2190, 150, 0}, nearWorld, nearBlock,
                                               distance, index),
              0);
    EXPECT_TRUE(SamePoint(nearWorld, {2200, 200, 0}));
    // The index counts in the order of the list from the first call, so a caller may use it on
    // that list. A change to the order in one function has to be made in both.
    EXPECT_TRUE(SamePoint(nearWorld, world[static_cast<std::size_t>(index)]));

    host::Point3d at(-1, -1, -1);
    EXPECT_EQ(KDuctCore_GetBlockPositionById(&run.elbow, at), 0);
    auto reference = host::OpenForRead<host::BlockReference>(run.elbow);
    ASSERT_TRUE(reference);
    EXPECT_TRUE(SamePoint(at, reference->Position()));
    host::Point3d untouched(-1, -1, -1);
    const host::ObjectId none;
    // A null id is not the same as a null pointer: the result is 0 and the point is not written. A
    // caller that needs the position has to check the id first.
    EXPECT_EQ(KDuctCore_GetBlockPositionById(&none, untouched), 0);
    EXPECT_TRUE(SamePoint(untouched, {-1, -1, -1}));
    // An entity that is not a block reference gives -1, and the point is again left alone.
    const host::Line line({0, 0, 0}, {1, 0, 0});
    EXPECT_EQ(KDuctCore_GetBlockPosition(line, untouched), -1);
}

TEST_F(FlexPorts, OffsetPointsByKind)
{
    auto& engine = KDuctEngine();
    // Each stored point has its own number as x, so the x that comes back names the point that was
    // used.
    engine.offsetPoint1 = {1, 0, 0};
    engine.offsetPoint2 = {2, 0, 0};
    engine.offsetPoint3 = {3, 0, 0};
    const host::Point3d given(9, 9, 0);
    // Runs one past either end of 1 to 3: kinds 0 and 4 have no stored point and return the given
    // one.
    for (int kind = 0; kind <= 4; ++kind) {
        SCOPED_TRACE(kind);
        host::Point3d out;
        KDuctCore_GetOffsetPoint(out, kind, given);
        const double x = kind >= 1 && kind <= 3 ? kind : 9.0;
        EXPECT_DOUBLE_EQ(out.x, x);
    }
}

TEST(KDuctQuadCrossing, TheCrossingNearerTheReferenceOrTheOrigin)
{
    // The square 0..100: c1 (0,0), c2 (100,0), c3 (0,100), c4 (100,100).
    const host::Point3d c1(0, 0, 0), c2(100, 0, 0), c3(0, 100, 0), c4(100, 100, 0);
    struct Case {
        const char* what;
        host::Point3d reference, start, end, expected;
    };
    // From y -50 the bottom edge is 50 away and the top 150; from y 150 it is the reverse. The
    // inner line is not extended, or it would meet the corners. Its answer is the origin, which a
    // caller cannot tell from a true crossing there.
    const Case cases[] = {
        {"crosses bottom and top: the bottom is nearer", {50, -50, 0}, {50, -10, 0}, {50, 110, 0},
         {50, 0, 0}},
        {"crosses bottom and top: the top is nearer", {50, 150, 0}, {50, -10, 0}, {50, 110, 0},
         {50, 100, 0}},
        {"a line inside meets no edge", {50, -50, 0}, {20, 20, 0}, {80, 80, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts away from any expected point, since the result must be overwritten even when no
        // edge is met. The same point is both returned and stored.
        host::Point3d result(9, 9, 9);
        EXPECT_TRUE(SamePoint(KDuctCore_IntersectLineWithQuad(result, c.reference, c1, c2, c3, c4,
                                                              c.start, c.end),
                              c.expected));
        EXPECT_TRUE(SamePoint(result, c.expected));
    }
}

TEST_F(FlexPorts, BlockRotationOfAReferenceAndOfALine)
{
    EXPECT_DOUBLE_EQ(KDuctCore_GetBlockRotation(host::ObjectId()), 0.0);
    const host::ObjectId turned = duct->ArmFitting(L"RBL-R", {0, 0, 0}, 90.0, {{100, 0, 0}},
                                                   {{100, 0, 0}}, std::nullopt);
    // The function answers in degrees, while the reference holds radians; the tolerance allows for
    // the conversion.
    EXPECT_NEAR(KDuctCore_GetBlockRotation(turned), 90.0, 1e-9);
    host::ObjectId lineId;
    {
        // Model space is open for writing in this block alone, so it is closed again before the
        // line is read.
        auto space = Db().OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        lineId = *space->AppendEntity(
            std::make_unique<host::Line>(host::Point3d{}, host::Point3d{10, 0, 0}));
    }
    // A line gives 0, as does a null id, so 0 does not prove that the entity is a block that is
    // not turned.
    EXPECT_DOUBLE_EQ(KDuctCore_GetBlockRotation(lineId), 0.0);
}

TEST(KDuctArmLine, UpdatesRunAlongTheAngle)
{
    // These are plain tests without the fixture's clean-up, so the state is reset by hand here and
    // again at the end.
    duct::flex::ResetKDuctEngineState();
    KDuctEngine().symbolLength = 200.0;
    struct Case {
        const char* what;
        bool fixed;
        int flag;
        double angleDeg;
        host::Point3d start, end, lineEnd, far;
    };
    // The length is the distance from the start to the old end, 100 in the first three rows, and
    // 450 - 360 = 90. In the collapsed row that length is laid off from the origin and not from
    // the start, so the far point is 100 and not 110. The fixed row ignores the distance of 5 and
    // uses the symbol length 200.
    const Case cases[] = {
        {"measured length 100 at 90, the start put at z 0", false, 0, 90, {10, 10, 5}, {110, 10, 5},
         {10, 110, 0},
         {10, 110, 0}},
        {"450 is taken as 90", false, 0, 450, {0, 0, 0}, {100, 0, 0}, {0, 100, 0}, {0, 100, 0}},
        {"collapsed: the line at the origin", false, 1, 0, {10, 0, 0}, {110, 0, 0}, {0, 0, 0},
         {100, 0, 0}},
        {"fixed: the symbol length", true, 0, 0, {0, 0, 0}, {5, 0, 0}, {200, 0, 0}, {200, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::Line line(host::Point3d(1, 1, 1), host::Point3d(2, 2, 2));
        host::Point3d p2;
        // Goes in as the old end, from which the length is measured, and comes out as the new one.
        // Passing it on to the next update keeps the length.
        host::Point3d p3 = c.end;
        if (c.fixed)
            KDuctCore_UpdateArmLineFixed(line, c.angleDeg, c.start, p2, p3, c.flag);
        else
            KDuctCore_UpdateArmLine(line, c.angleDeg, c.start, p2, p3, c.flag);
        EXPECT_TRUE(SamePoint(line.End(), c.lineEnd, 1e-9));
        EXPECT_DOUBLE_EQ(line.Start().z, 0.0);
        EXPECT_TRUE(SamePoint(p2, c.far, 1e-9));
        EXPECT_TRUE(SamePoint(p3, c.far, 1e-9));
    }
    duct::flex::ResetKDuctEngineState();
}

TEST(KDuctDragPieces, TheLastTwoSwitchAndTheDragModeFollowsTheStartShape)
{
    // The switch works on the last two previews, so the list is first tried with one and then
    // filled up to three.
    CDrag drag;
    (void)drag.Append(new host::Line(host::Point3d(0, 0, 0), host::Point3d(1, 0, 0)), L"a");
    KDuctCore_SwitchLastDragPiece(drag, 1);  // one preview: nothing to switch
    int enabled = -1;
    (void)drag.At(0, &enabled);
    EXPECT_NE(enabled, 0);
    (void)drag.Append(new host::Line(host::Point3d(0, 0, 0), host::Point3d(2, 0, 0)), L"b");
    (void)drag.Append(new host::Line(host::Point3d(0, 0, 0), host::Point3d(3, 0, 0)), L"c");
    // Exactly one of the two is shown each time: flag 1 hides the last and shows the one before
    // it, flag 0 the reverse. Running both in turn shows that the switch can be undone.
    for (const int flag : {1, 0}) {
        SCOPED_TRACE(flag);
        KDuctCore_SwitchLastDragPiece(drag, flag);
        int last = -1;
        int before = -1;
        (void)drag.At(2, &last);
        (void)drag.At(1, &before);
        EXPECT_EQ(last != 0, flag == 0);
        EXPECT_EQ(before != 0, flag != 0);
    }

    duct::flex::ResetKDuctEngineState();
    int single = -1;
    int second = -1;
    // The mode is asked for without a drag object. It follows from the engine's state, where the
    // reset start shape gives 0 and start shape 3 turns the first mode to 1.
    KDuctCore_GetDragMode(nullptr, single, second);
    EXPECT_EQ(single, 0);
    EXPECT_EQ(second, 0);
    KDuctEngine().startShapeSel = 3;
    KDuctCore_GetDragMode(nullptr, single, second);
    EXPECT_EQ(single, 1);
    duct::flex::ResetKDuctEngineState();
}

}  // namespace
}  // namespace tarvo::testing
