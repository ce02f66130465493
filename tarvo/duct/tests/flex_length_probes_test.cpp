// The flexible-duct tee and reducer length probes: the shape each asks for the engine's sizes,
// what it measures on the drawn shape and its fall-backs.
#include "tarvo/flexduct/symbols/flex_length_probes.h"

#include "shape_group_ports.h"
#include "tarvo/flexduct/kduct/kduct_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// What the recording drawer was asked and what it answers.
struct DrawerScript {
    bool draws = true;
    std::vector<host::Point3d> ports;
    int calls = 0;
    std::wstring code;
    int representation = -1;
    duct::FittingSizeRecord record{};
} g_drawer;

// Notes the request before it decides on success, so a test can read what was asked even when the
// answer is -1. On failure groups is left as it came in.
int RecordingDrawer(const std::wstring& code, int representation, duct::FittingSizeRecord& record,
                    KXGroup*& groups)
{
    ++g_drawer.calls;
    g_drawer.code = code;
    g_drawer.representation = representation;
    g_drawer.record = record;
    if (!g_drawer.draws)
        return -1;
    groups = OutlineWithPorts(g_drawer.ports);
    return 0;
}

// The drawer is a plain function without a context argument, so it shares g_drawer with the tests;
// SetUp renews that record and the engine state for each of them.
class FlexLengthProbes : public ::testing::Test {
protected:
    void SetUp() override
    {
        duct::flex::ResetKDuctEngineState();
        // A scale other than 1 makes the fall-back lengths show that they are scaled.
        duct::flex::KDuctEngine().symbolScale = 2.0;
        g_drawer = {};
        // The two ports are 235 apart while the second lies 135 from the origin, so the tests can
        // tell the reducer's measure, port to port, from the tee's, origin to second port.
        g_drawer.ports = {host::Point3d(-100, 0, 0), host::Point3d(135, 0, 0)};
        KDuctCore_SetProbeShapeDrawer(RecordingDrawer);
    }
    void TearDown() override
    {
        // The drawer stays registered beyond a test, so it has to be taken out again.
        KDuctCore_SetProbeShapeDrawer(nullptr);
        duct::flex::ResetKDuctEngineState();
    }
    // End 1 of the reducer is read from shown and end 2 from current.
    static void Round(int d1, int d2)
    {
        duct::flex::KDuctEngine().shown.diameter = d1;
        duct::flex::KDuctEngine().current.diameter = d2;
    }
};

TEST_F(FlexLengthProbes, RoundReducerCollarAndLengthByTheLargerDiameter)
{
    struct Row {
        int d1, d2;
        double collar, position7;
    };
    // Position 7 is the collar plus 1.4 times the difference in diameter: 300 to 200 gives 95 +
    // 140 = 235, 126 to 100 gives 95 + 36.4 = 131.4. The rows for 125 and 126 stand on either side
    // of the step from collar 75 to 95. The first two rows differ only in which end is larger.
    for (const Row row : {Row{300, 200, 95, 235}, Row{200, 300, 95, 235}, Row{126, 100, 95, 131.4},
                          Row{125, 100, 75, 110}, Row{400, 300, 115, 255}}) {
        SCOPED_TRACE(row.d1);
        Round(row.d1, row.d2);
        double length = 0.0;
        EXPECT_EQ(KDuctCore_ProbeReducerLength(0, 0, length), 0);
        EXPECT_EQ(g_drawer.code, L"LJD410");
        EXPECT_EQ(g_drawer.representation, 1);
        EXPECT_EQ(g_drawer.record[0], std::max(row.d1, row.d2));
        EXPECT_EQ(g_drawer.record[1], std::min(row.d1, row.d2));
        EXPECT_EQ(g_drawer.record[2], row.collar);
        EXPECT_NEAR(g_drawer.record[7], row.position7, 1e-9);
        EXPECT_NEAR(length, 235.0, 1e-9);  // between the two ports
    }
}

TEST_F(FlexLengthProbes, EqualDiametersFallBackWithoutDrawing)
{
    Round(250, 250);
    double length = 0.0;
    EXPECT_EQ(KDuctCore_ProbeReducerLength(0, 0, length), 0);
    EXPECT_EQ(g_drawer.calls, 0);
    // The engine's symbol scale of 2 times the fixed fall-back length.
    EXPECT_NEAR(length, 2.0 * 138.564064606, 1e-9);
}

TEST_F(FlexLengthProbes, RectangularReducerNarrowerEndFirst)
{
    auto& state = duct::flex::KDuctEngine();
    state.shown = {400, 300, 0};
    // 400 is narrower than 500, so the shown end fills positions 0 and 1 and the current end
    // positions 2 and 3.
    state.current = {500, 200, 0};
    double length = 0.0;
    EXPECT_EQ(KDuctCore_ProbeReducerLength(1, 3, length), 0);
    EXPECT_EQ(g_drawer.code, L"LJD110");
    const double expected[] = {400, 300, 500, 200, 0, 450, 25, 25, 0, 25, 25};
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(g_drawer.record[i], expected[i]) << i;
    // Equal widths: end 2 first.
    state.current = {400, 200, 0};
    EXPECT_EQ(KDuctCore_ProbeReducerLength(1, 0, length), 0);
    EXPECT_EQ(g_drawer.record[1], 200);
    EXPECT_EQ(g_drawer.record[3], 300);
}

// The probe reports 0 in each of these cases, so a caller learns of a failure from the length
// alone: the scaled fall-back when nothing could be drawn, 0 for a shape with one port, -1 for
// mode 1.
TEST_F(FlexLengthProbes, ReducerFailureOtherModesAndTheReworkName)
{
    Round(300, 200);
    double length = 0.0;
    g_drawer.draws = false;
    EXPECT_EQ(KDuctCore_ProbeReducerLength(0, 0, length), 0);
    EXPECT_NEAR(length, 2.0 * 138.564064606, 1e-9);
    g_drawer.draws = true;
    g_drawer.ports = {host::Point3d(1, 1, 0)};
    EXPECT_EQ(KDuctCore_ProbeReducerLength(0, 3, length), 0);
    EXPECT_EQ(length, 0.0);  // a single port measures nothing
    // The count is kept to show that mode 1 answers without asking the drawer.
    const int calls = g_drawer.calls;
    EXPECT_EQ(KDuctCore_ProbeReducerLength(0, 1, length), 0);
    EXPECT_EQ(length, -1.0);
    EXPECT_EQ(g_drawer.calls, calls);

    // Ports one above the other: the length is a true distance, not a difference in x.
    g_drawer.ports = {host::Point3d(0, 0, 0), host::Point3d(0, 180, 0)};
    double probe = 0.0, rework = 0.0;
    EXPECT_EQ(KDuctCore_ProbeReducerLength(0, 0, probe), 0);
    EXPECT_EQ(KDuctCore_CalcReducerLength(0, 0, rework), 0);
    EXPECT_EQ(probe, 180.0);
    EXPECT_EQ(rework, probe);
}

TEST_F(FlexLengthProbes, TeeCodesAndRecords)
{
    auto& state = duct::flex::KDuctEngine();
    state.shown = {400, 300, 250};
    state.current = {300, 200, 200};
    double length = 0.0;
    EXPECT_EQ(KDuctCore_ProbeTeeLength(0, 0, 0, length), 0);
    EXPECT_EQ(g_drawer.code, L"LJD440");
    EXPECT_EQ(g_drawer.representation, 3);
    // For the round tee the current diameter, 200, comes before the shown one, 250.
    EXPECT_EQ(g_drawer.record[0], 200);
    EXPECT_EQ(g_drawer.record[1], 250);
    EXPECT_EQ(g_drawer.record[7], 90);
    EXPECT_NEAR(length, 135.0, 1e-9);  // to the second port

    EXPECT_EQ(KDuctCore_ProbeTeeLength(1, 0, 3, length), 0);
    EXPECT_EQ(g_drawer.code, L"LJD141");
    EXPECT_EQ(g_drawer.record[7], 550);
    EXPECT_EQ(g_drawer.record[11], 150);

    EXPECT_EQ(KDuctCore_ProbeTeeLength(1, 1, 0, length), 0);
    EXPECT_EQ(g_drawer.code, L"LJD140");
    // B = max(200, 300*300*400 / (300*200 + 300*400)) = 200; P: 200 + 300 + 50 = 550 -> 600.
    EXPECT_EQ(g_drawer.record[6], -99999);
    EXPECT_EQ(g_drawer.record[8], 600);
    EXPECT_EQ(g_drawer.record[12], 175);
    EXPECT_EQ(g_drawer.record[18], 25);

    // Without a drawing mode 0 falls back to 400, while mode 2 gives -1.
    g_drawer.draws = false;
    EXPECT_EQ(KDuctCore_ProbeTeeLength(1, 0, 0, length), 0);
    EXPECT_EQ(length, 400.0);
    EXPECT_EQ(KDuctCore_ProbeTeeLength(1, 0, 2, length), 0);
    EXPECT_EQ(length, -1.0);
}

}  // namespace
}  // namespace tarvo::testing
