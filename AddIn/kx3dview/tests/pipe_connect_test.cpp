// The straight-piece connector over neighbours built in code: round pieces between elbows with
// stored end offsets and programmed elbows, level changes at the 0.5 limit, riser symbols,
// vertical pieces without neighbours, ends made exactly vertical, LJD440 risers and the case no
// rule covers, and neighbours left closed.
#include "AddIn/kx3dview/app/mode_state.h"
#include "AddIn/kx3dview/app/strings.h"
#include "AddIn/kx3dview/blocks/part_blocks.h"
#include "AddIn/kx3dview/build/part_builder.h"
#include "AddIn/kx3dview/parts/connect_points.h"
#include "AddIn/kx3dview/records/placement_records.h"
#include "AddIn/kx3dview/tests/part_fixture.h"

#include "host/base/paths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace kx3d {
namespace {

namespace fs = std::filesystem;
using testing_parts::PartFixture;
using testing_parts::PartSpec;

constexpr double kConnectTestPi = std::numbers::pi;

class PipeConnectTest : public PartFixture {
public:
    // Each test gets a folder of its own, emptied first so that nothing from an earlier run is
    // found there. elbow.dxf holds just the end mark of a DXF file; it is the drawing the fittings
    // name in S3DP.
    void SetUp() override
    {
        PartFixture::SetUp();
        m_folder = fs::path(KX_TEST_OUTPUT_DIR) / "pipe_connect" /
                   ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        std::ofstream(m_folder / "elbow.dxf") << "0\nEOF\n";
        Env().dwgdir = host::PathToText(m_folder) + L"/";
    }
    // A fitting at `at` that converts through its part drawing, with a 3D block whose extents
    // are the box of half size `half` around it.
    std::wstring AddFitting(const host::Point3d& at, double rotation, host::StringList params,
                            host::StringList rconnect = {}, double half = 50)
    {
        // S401 repeats the height because a part's z is taken from it. The text has six decimals,
        // enough for a height such as 1000.5001 to arrive unchanged in the test of the level
        // limit.
        PartSpec spec = testing_parts::SpecOf(
            {L"1", L"", L"1"}, {{L"S401", std::to_wstring(at.z)}, {L"S3DP", L"elbow.dxf"}},
            std::move(params));
        spec.at = at;
        spec.rotation = rotation;
        // An empty list writes no record at all, which is different from stored offsets of zero.
        if (!rconnect.empty()) {
            rconnect.insert(rconnect.begin(), L"KX_RCONNECT3D");
            spec.extraRecords.push_back(rconnect);
        }
        const std::wstring handle = AddPart(spec);
        // The block is named after the handle, so the part must exist first.
        Make3dBlock(handle, at, half);
        return handle;
    }
    // The block's name depends on the current mode state as well as on the handle, so a test has
    // to set the modes before it adds a fitting.
    void Make3dBlock(const std::wstring& handle, const host::Point3d& at, double half)
    {
        host::ObjectId block;
        {
            auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
            block = *table->Add(std::make_unique<host::BlockRecord>(Part3dNamesOf(handle, {}).block));
        }
        {
            // One diagonal line is enough to give the block its extents: half 50 at z 900 spans
            // 850 to 950.
            auto record = host::OpenForWrite<host::BlockRecord>(block);
            (void)record->AppendEntity(std::make_unique<host::Line>(
                host::Point3d(-half, -half, -half), host::Point3d(half, half, half)));
        }
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        m_blocks3d.push_back(*space->AppendEntity(std::make_unique<host::BlockReference>(at, block)));
    }
    // A round pipe piece between the two points, connected to the handles given.
    Ckx2dparts RoundPiece(const host::Point3d& c0, const std::wstring& h0, const host::Point3d& c1,
                          const std::wstring& h1)
    {
        // The piece has no handle and no entity behind it. The connector works on these fields and
        // writes its results back into the same object, which must outlive the connector.
        Ckx2dparts piece(&Db(), L"");
        piece.linkFields = {L"1", L"", L"1"};
        piece.attributes = {{L"SHAPE", L"MARU"}};
        piece.connections.resize(2);
        piece.connections[0].worldPoint = c0;
        piece.connections[0].connectedHandle = h0;
        piece.connections[1].worldPoint = c1;
        piece.connections[1].connectedHandle = h1;
        piece.position = c0;
        return piece;
    }
    // The length is stored as text. A text that is no number gives -1, which fails the comparison,
    // and a missing L1 throws.
    static double L1Of(const Ckx2dparts& piece)
    {
        return RecordNumber(piece.shapeParameters.at(L"L1")).value_or(-1);
    }
    fs::path m_folder;
    host::ObjectIdList m_blocks3d;
};

TEST_F(PipeConnectTest, ALevelChangeBetweenElbowsEndsAtTheirStoredOffsets)
{
    // Elbows with R2 150 and A2 90: tangent lengths 150.
    const host::StringList elbow{L"R2:150", L"A2:90"};
    // The record has two offsets of three numbers. With a rise between the elbows the second one,
    // (100, 20, 0), is used and the first is ignored.
    const std::wstring n0 = AddFitting({-100, 0, 1000}, 0, elbow, {L"1", L"2", L"3", L"100", L"20", L"0"});
    const std::wstring n1 =
        AddFitting({1100, 0, 1200}, kConnectTestPi, elbow, {L"1", L"2", L"3", L"100", L"20", L"0"});
    Ckx2dparts piece = RoundPiece({0, 0, 1000}, n0, {1000, 0, 1200}, n1);
    CpipeConnect connector(&Db(), &piece);
    ASSERT_TRUE(connector.connect());
    // The slope is measured between the elbows' insertion points, not between the piece's ends:
    // the distance is about 1216.55, so the tangent length of 150 over a rise of 200 moves each
    // end by about 24.66 in z.
    const double l = host::Point3d(-100, 0, 1000).DistanceTo(host::Point3d(1100, 0, 1200));
    const double dz = 200;
    const host::Point3d p0(-100 + 100, 20, 1000 + 150 * dz / l);
    const host::Point3d p1(1100 - 100, -20, 1200 - 150 * dz / l);  // the offset turned by pi
    EXPECT_NEAR(connector.start().DistanceTo(p0), 0, 1e-9);
    EXPECT_NEAR(connector.end().DistanceTo(p1), 0, 1e-9);
    EXPECT_NEAR(piece.position.DistanceTo(p0), 0, 1e-9);
    EXPECT_NEAR(L1Of(piece), p0.DistanceTo(p1), 1e-5);
    // In plan the ends are 1000 apart in x and -40 in y, since the two side offsets point opposite
    // ways, so the rotation is slightly negative.
    EXPECT_NEAR(piece.rotation, std::atan2(p1.y - p0.y, p1.x - p0.x), 1e-9);
}

TEST_F(PipeConnectTest, NeighboursAreFoundUnderTheNamesTheBuilderGivesThemInEveryRun)
{
    struct {
        int mode, second, insulation;
        const wchar_t* suffix;
    } const runs[] = {{0, 0, 0, L""}, {1, 0, 0, L""}, {1, 1, 1, L"_H"}, {2, 0, 0, L"_IO"},
                      {2, 1, 1, L"_IH"}};
    const host::StringList elbow{L"R2:150", L"A2:90"};
    for (const auto& run : runs) {
        SCOPED_TRACE(run.mode * 100 + run.second * 10 + run.insulation);
        // Set before the fittings are added, because both their block names and the connector's
        // lookup follow these values.
        ModeState().conversionMode = run.mode;
        ModeState().secondPass = run.second;
        ModeState().insulationPass = run.insulation;
        const std::wstring n0 = AddFitting({-100, 0, 1000}, 0, elbow, {L"1", L"2", L"3", L"100", L"20", L"0"});
        const std::wstring n1 =
            AddFitting({1100, 0, 1000}, kConnectTestPi, elbow, {L"1", L"2", L"3", L"100", L"20", L"0"});
        EXPECT_TRUE(blockRecordByName(Db(), L"_KX_3D" + n0 + run.suffix, host::OpenMode::Read));
        Ckx2dparts piece = RoundPiece({0, 0, 1000}, n0, {1000, 0, 1000}, n1);
        CpipeConnect connector(&Db(), &piece);
        EXPECT_TRUE(connector.connect());
    }
    // The mode state is global and would carry the last row into the next test.
    ModeState().conversionMode = ModeState().secondPass = ModeState().insulationPass = 0;
}

// A rise of 0.5 uses the first stored offset and 0.5001 the second. They differ in x, 30 against
// 100, so the ends tell which was taken: 1130 or 1200 at the far elbow, which is not turned here.
TEST_F(PipeConnectTest, HalfAUnitOfRiseIsStillLevel)
{
    const struct {
        double dz, offset;
    } cases[] = {{0.5, 30}, {0.5001, 100}};
    for (const auto& c : cases) {
        const host::StringList elbow{L"R2:150", L"A2:90"};
        const host::StringList stored{L"30", L"0", L"0", L"100", L"0", L"0"};
        const std::wstring n0 = AddFitting({-100, 0, 1000}, 0, elbow, stored);
        const std::wstring n1 = AddFitting({1100, 0, 1000 + c.dz}, 0, elbow, stored);
        Ckx2dparts piece = RoundPiece({0, 0, 1000}, n0, {1000, 0, 1000 + c.dz}, n1);
        CpipeConnect connector(&Db(), &piece);
        ASSERT_TRUE(connector.connect());
        EXPECT_NEAR(connector.start().x, -100 + c.offset, 1e-9) << c.dz;
        EXPECT_NEAR(connector.end().x, 1100 + c.offset, 1e-9) << c.dz;
    }
}

TEST_F(PipeConnectTest, AProgrammedElbowIsKnownByItsProgramPrefix)
{
    // VsNo 5: the outlet at t cos ar along the elbow, t = R2 tan(ar / 2); eleven parameters, so
    // the bend angle in space is A2.
    const struct {
        const wchar_t* program;
        bool adjusted;
    } cases[] = {{L"LJD420Y", true}, {L"LJD420", true}, {L"LJD421X", false}};
    for (const auto& c : cases) {
        const host::StringList elbow{std::wstring(L"複線PG:") + c.program, L"VsNo:5", L"R2:100",
                                     L"A2:60", L"UA:0", L"A2R:60", L"D2:50", L"L1:0", L"X1:0",
                                     L"X2:0", L"X3:0"};
        // This fitting has no stored offsets, so its end comes from the program's rule or from the
        // insertion point. With R2 100 and A2 60, t is about 57.735, and half of it, 28.868, is
        // the expected x.
        const std::wstring n0 = AddFitting({0, 0, 1000}, 0, elbow);
        // Stored offsets of zero hold the other end at its insertion point and keep it out of the
        // comparison.
        const std::wstring n1 = AddFitting({2000, 0, 1500}, 0, {L"R2:100", L"A2:90"},
                                           {L"0", L"0", L"0", L"0", L"0", L"0"});
        Ckx2dparts piece = RoundPiece({10, 0, 1000}, n0, {1990, 0, 1500}, n1);
        CpipeConnect connector(&Db(), &piece);
        ASSERT_TRUE(connector.connect()) << c.program;
        const double t = 100 * std::tan(kConnectTestPi / 6);
        // Not adjusted, the end goes onto the elbow's insertion point (it has no points).
        EXPECT_NEAR(connector.start().x, c.adjusted ? t * std::cos(kConnectTestPi / 3) : 0.0, 1e-9)
            << c.program;
    }
}

TEST_F(PipeConnectTest, AStandaloneRiserSymbolSwapsItsSizesAfterTheShift)
{
    for (const bool standalone : {true, false}) {
        PartSpec spec = testing_parts::SpecOf({L"2", L"", L"1"}, {});
        spec.partName = L"RBS-V";
        if (standalone)
            spec.ductPara = {L"単独配置:1"};
        Ckx2dparts piece = Loaded(AddPart(spec));
        piece.connections.resize(2);
        piece.connections[0] = {};
        piece.connections[1] = {};
        piece.connections[1].worldPoint = {0, 0, 2000};
        piece.rotation = 0;
        piece.shapeParameters = {{L"W1", L"300"}, {L"H1", L"200"}};
        CpipeConnect connector(&Db(), &piece);
        ASSERT_TRUE(connector.connect());
        // The standalone symbol is moved by half of 300 and the other by half of 200.
        EXPECT_NEAR(piece.position.x, standalone ? 150 : 100, 1e-9);
        // Swapped sizes are written anew as numbers with six decimals, while sizes that stay keep
        // their text as given.
        EXPECT_EQ(piece.shapeParameters[L"W1"], standalone ? L"200.000000" : L"300");
        EXPECT_EQ(piece.shapeParameters[L"H1"], standalone ? L"300.000000" : L"200");
        EXPECT_NEAR(piece.tilt, -kConnectTestPi / 2, 1e-12);
    }
}

// The heights run from 100 at the bottom to 3000 at the floor. Without S401 the piece fills that
// range. With S401 500, a plus runs up to 3000 (2500 long), a minus down to 100 (400 long), and a
// number is the length itself, so 700 ends at 1200. The piece's own z values of 0 and 1000 play no
// part.
TEST_F(PipeConnectTest, AVerticalPieceWithoutNeighboursRunsBetweenTheSettingsHeights)
{
    const struct {
        const wchar_t *z, *length;
        double from, length_;
    } cases[] = {
        {L"", L"+", 100, 2900},     // bottom height to the floor height, whatever the length
        {L"", L"500", 100, 2900},
        {L"500", L"-", 100, 400},   // from z down to the bottom height: starts at the lower end
        {L"500", L"+", 500, 2500},
        {L"500", L"700", 500, 700},
    };
    for (const auto& c : cases) {
        Ckx2dparts piece = RoundPiece({10, 20, 0}, L"", {10, 20, 1000}, L"");
        if (*c.z)
            piece.attributes[L"S401"] = c.z;
        piece.attributes[L"S304"] = c.length;
        CpipeConnect connector(&Db(), &piece);
        ASSERT_TRUE(connector.connect());
        EXPECT_NEAR(piece.position.z, c.from, 1e-9) << c.z << " " << c.length;
        EXPECT_NEAR(L1Of(piece), c.length_, 1e-5) << c.z << " " << c.length;
        EXPECT_NEAR(piece.tilt, -kConnectTestPi / 2, 1e-12);
        EXPECT_DOUBLE_EQ(piece.rotation, 0.0);
    }
}

// Left as they are, ends 0.03 and 0.02 apart would give a rotation of about 0.59 radians and a
// tilt just short of vertical. Snapping makes both exact, so the first comparison allows nothing
// beyond rounding.
TEST_F(PipeConnectTest, EndsWithinFiveHundredthsInPlanStandExactlyUpright)
{
    // One end on equipment, the other free: the ends agree in plan within 0.05.
    PartSpec equipment = testing_parts::SpecOf({L"0"}, {{L"S401", L"0"}});
    equipment.at = {0, 0, 0};
    const std::wstring pump = AddPart(equipment);
    Ckx2dparts piece = RoundPiece({0, 0, 0}, pump, {0.03, 0.02, 1000}, L"");
    CpipeConnect connector(&Db(), &piece);
    ASSERT_TRUE(connector.connect());
    EXPECT_DOUBLE_EQ(piece.rotation, 0.0);
    EXPECT_DOUBLE_EQ(piece.tilt, -kConnectTestPi / 2);

    // Both ends from elbows are taken as they are.
    const std::wstring n0 = AddFitting({0, 0, 0}, 0, {L"R2:0", L"A2:0"},
                                       {L"0", L"0", L"0", L"0", L"0", L"0"});
    const std::wstring n1 = AddFitting({0.03, 0, 1000}, 0, {L"R2:0", L"A2:0"},
                                       {L"0", L"0", L"0", L"0", L"0", L"0"});
    Ckx2dparts between = RoundPiece({0, 0, 0}, n0, {0.03, 0, 1000}, n1);
    CpipeConnect elbows(&Db(), &between);
    ASSERT_TRUE(elbows.connect());
    EXPECT_NEAR(elbows.end().x, 0.03, 1e-12);
    // Strictly greater: 0.03 over a height of 1000 leaves the piece leaning by about 0.00003
    // radians, which snapping would have removed.
    EXPECT_GT(between.tilt, -kConnectTestPi / 2);
}

TEST_F(PipeConnectTest, AnLjd440RiserEndIsSetByItsBendOrByTheBlocksExtents)
{
    const struct {
        const wchar_t *a2, *vsNo;
        bool connects;
        // 0 marks the rows whose height is worked out in the loop or that do not connect.
        double bottom;  // the riser's start height
    } cases[] = {
        {L"A2:45.1", L"VsNo:3", true, 900 + 50},  // no bend rule: the top of the elbow's block
        {L"A2:45", L"VsNo:3", true, 0},           // h4 above the elbow's height
        {L"A2:45", L"VsNo:1", false, 0},          // no rule for the variant: not connected
    };
    for (const auto& c : cases) {
        const host::StringList elbow{L"複線PG:ljd440", c.vsNo, L"D2:100", c.a2, L"L1:50",
                                     L"R2:0", L"UA:0", L"X1:0", L"X2:0", L"X3:0", L"X4:0"};
        const std::wstring n0 = AddFitting({0, 0, 900}, 0, elbow);
        PartSpec spec = testing_parts::SpecOf({L"2", L"", L"1"}, {});
        spec.partName = L"RBS-R";
        Ckx2dparts piece = Loaded(AddPart(spec));
        piece.connections.resize(2);
        piece.connections[0] = {};
        piece.connections[0].connectedHandle = n0;
        piece.connections[1] = {};
        piece.connections[1].worldPoint = {0, 0, 3000};
        piece.shapeParameters = {{L"W1", L"100"}, {L"H1", L"100"}};
        const host::Point3d before = piece.position;
        bool connected = false;
        {
            // The braces destroy the connector before the checks below, which open the same
            // objects for writing and would fail if a neighbour were still open.
            CpipeConnect connector(&Db(), &piece);
            connected = connector.connect();
            if (connected && c.bottom > 0)
                EXPECT_NEAR(connector.start().z, c.bottom, 1e-9) << c.a2;
            if (connected && c.bottom == 0) {
                // For 45 degrees h is about 120.71 and h3 about 70.71, so the riser starts 170.71
                // above the elbow, at 1070.71.
                const double a2 = 45 * kConnectTestPi / 180;
                const double h = 100 * std::sin(a2) + 50;
                const double h3 = 50 * std::tan(a2 / 2) + 50;
                EXPECT_NEAR(connector.start().z, 900 + (2 * h - h3), 1e-9);
            }
        }
        EXPECT_EQ(connected, c.connects) << c.a2 << " " << c.vsNo;
        // A tolerance of 0 asks for the very same position: a refused connection must not leave
        // the piece half moved.
        if (!connected)
            EXPECT_NEAR(piece.position.DistanceTo(before), 0, 0);
        // Nothing the connector opened is left open.
        for (host::ObjectId id : m_blocks3d)
            EXPECT_TRUE(host::OpenForWrite<host::Entity>(id));
        EXPECT_TRUE(host::OpenForWrite<host::Entity>(IdOf(n0)));
    }
}

// A minus may come before the first digit but a decimal point may not, so -3 passes and .5 is
// refused.
TEST(PipeConnectNumbers, ParseNumberWantsADigitFirst)
{
    double out = -1;
    EXPECT_TRUE(CpipeConnect::parseNumber(L"12.5", out));
    EXPECT_DOUBLE_EQ(out, 12.5);
    EXPECT_TRUE(CpipeConnect::parseNumber(L"-3", out));
    EXPECT_DOUBLE_EQ(out, -3);
    for (const wchar_t* refused : {L"", L"-", L".5", L"x1", L"-x"})
        EXPECT_FALSE(CpipeConnect::parseNumber(refused, out)) << refused;
    // Height is ignored, so 500 apart in z still matches. In plan 0.9 counts as the same place and
    // 1 does not.
    EXPECT_TRUE(CpipeConnect::samePlanPosition({0, 0, 0}, {0.9, 0, 500}));
    EXPECT_FALSE(CpipeConnect::samePlanPosition({0, 0, 0}, {1, 0, 0}));
}

}  // namespace
}  // namespace kx3d
