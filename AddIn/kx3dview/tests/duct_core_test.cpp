// The duct route conversion core: a plain rectangular piece between its plan points, the ends
// that meet in plan, refusals, the insulation allowance in the modes and passes, a transition's
// slope deciding whether the end moves, a free end mirrored about the piece's height, and a round
// end close enough in height to need no plan move.
#include "AddIn/kx3dview/tests/part_fixture.h"

#include "AddIn/kx3dview/app/mode_state.h"
#include "AddIn/kx3dview/convert/conversion_state.h"

namespace kx3d {
namespace {

using testing_parts::PartFixture;
using testing_parts::PartSpec;

// Each test builds a PartSpec, stores it with AddPart, reads it back with Loaded and runs the
// conversion on that loaded part. Connections to neighbours are written on the loaded part, not in
// the spec.
class DuctCoreTest : public PartFixture {
public:
    // The order of the attributes matters: tests change SHAPE as attributes[0] and S122 as
    // attributes[2], and append further ones at the end. The two connections lie 1000 apart along
    // x, which is where the expected L1 comes from.
    static PartSpec Rectangular()
    {
        PartSpec spec;
        spec.link = {L"2", L"a", L"1"};
        spec.attributes = {{L"SHAPE", L"KAKU"}, {L"S121", L"400"}, {L"S122", L"200"},
                           {L"S401", L"2500"}};
        spec.connections = {{0, 0, 0}, {1000, 0, 0}};
        return spec;
    }
    // Returns the stored fitting's handle, which ConnectEnd then writes into the piece under test.
    // The list holds the fitting's name first, then its values as KEY:value texts.
    std::wstring Fitting(host::StringList para, const wchar_t* shape = L"ELB")
    {
        PartSpec spec;
        spec.link = {L"2"};
        spec.attributes = {{L"SHAPE", shape}};
        spec.ductPara = std::move(para);
        spec.connections = {{0, 0, 0}, {0, 500, 0}};
        return AddPart(spec);
    }
    // Joins one end, 0 or 1, to a fitting at height z. Both world points get the same coordinates,
    // so the joint has no gap. It edits the part in memory, so it must come after Loaded and
    // before the conversion.
    static void ConnectEnd(Ckx2dparts& part, int end, const std::wstring& handle, double z)
    {
        Ckx2dparts::ConnectInfo& c = part.connections[static_cast<std::size_t>(end)];
        c.connectedHandle = handle;
        c.worldPoint.z = z;
        c.connectedWorldPoint = host::Point3d(c.worldPoint.x, c.worldPoint.y, z);
    }
};

TEST_F(DuctCoreTest, APlainPieceLiesAlongItsPlanPointsAtItsHeight)
{
    PartSpec spec = Rectangular();
    spec.at = {100, 200, 0};
    Ckx2dparts part = Loaded(AddPart(spec));
    ASSERT_TRUE(part.convKakuDuct());
    EXPECT_EQ(part.shapeName, L"直管/duct_01.kxx");
    // The sizes are the attribute texts unchanged, while L1 is computed from the points and so
    // carries six decimals.
    EXPECT_EQ(part.shapeParameters[L"W1"], L"400");
    EXPECT_EQ(part.shapeParameters[L"H1"], L"200");
    EXPECT_EQ(part.shapeParameters[L"L1"], L"1000.000000");
    EXPECT_DOUBLE_EQ(part.position.x, 100);
    EXPECT_DOUBLE_EQ(part.position.y, 200);
    EXPECT_DOUBLE_EQ(part.position.z, 2500);
    EXPECT_DOUBLE_EQ(part.tilt, 0);
    EXPECT_DOUBLE_EQ(part.rotation, 0);
}

TEST_F(DuctCoreTest, EndsThatMeetInPlanGiveTheSizesOnly)
{
    PartSpec spec = Rectangular();
    // The points differ only in z, so the length in plan is 0 although they are 300 apart in
    // space.
    spec.connections = {{0, 0, 0}, {0, 0, 300}};
    Ckx2dparts part = Loaded(AddPart(spec));
    // A value other than 0 shows that the conversion leaves the rotation alone instead of
    // resetting it.
    part.rotation = 0.5;
    ASSERT_TRUE(part.convKakuDuct());
    EXPECT_EQ(part.shapeParameters, (ParameterMap{{L"W1", L"400"}, {L"H1", L"200"}}));
    EXPECT_EQ(part.rotation, 0.5);
}

TEST_F(DuctCoreTest, RefusalsLeaveWhatWasWrittenBefore)
{
    PartSpec noHeight = Rectangular();
    // Index 2 is S122. W1 is written before the empty height is refused, so a false result does
    // not mean an unchanged part.
    noHeight.attributes[2].second = L"";
    Ckx2dparts part = Loaded(AddPart(noHeight));
    EXPECT_FALSE(part.convKakuDuct());
    EXPECT_EQ(part.shapeParameters[L"W1"], L"400");
    // count is used because operator[] would itself insert an empty H1.
    EXPECT_EQ(part.shapeParameters.count(L"H1"), 0u);

    PartSpec round = Rectangular();
    round.attributes[0].second = L"MARU";
    EXPECT_FALSE(Loaded(AddPart(round)).convKakuDuct());
    PartSpec noPoints = Rectangular();
    noPoints.connections.clear();
    EXPECT_FALSE(Loaded(AddPart(noPoints)).convKakuDuct());
}

TEST_F(DuctCoreTest, TheInsulationAllowanceByModeAndPass)
{
    // The width's text shows the path taken: "400" is the attribute copied as it is, "450.000000"
    // is 400 + 50 computed, and "400.000000" is 400 + 0, computed although nothing is added. An
    // empty s458 leaves the attribute off the part.
    struct Case {
        const char* what;
        int mode, pass;
        const wchar_t* s458;
        double allowance;
        const wchar_t* width;
    } const cases[] = {
        {"mode 0 reads nothing", 0, 1, L"", 0, L"400.000000"},
        {"mode 1 outside the pass", 1, 0, L"", 50, L"400"},
        {"insulation pass", 1, 1, L"", 50, L"450.000000"},
        {"S458 a hyphen", 2, 1, L"\u2010", 50, L"450.000000"},
        {"S458 a bar", 2, 1, L"\u2015", 50, L"450.000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both settings are shared state, so each case sets the pair and inherits nothing from the
        // case before.
        ModeState().conversionMode = c.mode;
        ModeState().insulationPass = c.pass;
        PartSpec spec = Rectangular();
        spec.attributes.push_back({L"S475", L"50"});
        if (*c.s458)
            spec.attributes.push_back({L"S458", c.s458});
        Ckx2dparts part = Loaded(AddPart(spec));
        // No case expects -1, so even the 0 of mode 0 proves that the conversion wrote the
        // allowance.
        InsulationAllowance() = -1;
        ASSERT_TRUE(part.convKakuDuct());
        EXPECT_EQ(InsulationAllowance(), c.allowance);
        EXPECT_EQ(part.shapeParameters[L"W1"], c.width);
    }
}

TEST_F(DuctCoreTest, TheSleeveTableGivesTheAllowanceOfAnInsulatedDuct)
{
    UseMainPlugIn();
    ModeState().conversionMode = 1;
    ModeState().insulationPass = 1;
    PartSpec spec = Rectangular();
    spec.attributes.push_back({L"SBNM", L"SA"});
    spec.attributes.push_back({L"SC03", L"亜鉛鉄板"});
    spec.attributes.push_back({L"S016", L"KAKU"});
    spec.attributes.push_back({L"S458", L"グラスウール25"});
    // S475 differs from the expected allowance on purpose: taking it would give H1 = 200 + 10 =
    // 210, not the 250 expected below.
    spec.attributes.push_back({L"S475", L"10"});
    Ckx2dparts part = Loaded(AddPart(spec));
    ASSERT_TRUE(part.convKakuDuct());
    EXPECT_EQ(InsulationAllowance(), 50.0);
    EXPECT_EQ(part.shapeParameters[L"H1"], L"250.000000");
}

TEST_F(DuctCoreTest, ATransitionsSlopeDecidesWhetherTheEndMoves)
{
    // One value lies on each side of the 0.5 used in the expectation below; the test pins no exact
    // limit between them.
    for (const double as : {0.3, 15.0}) {
        SCOPED_TRACE(as);
        const std::wstring transition =
            Fitting({L"複線PG:LJD111", L"AS:" + std::to_wstring(as), L"H1:200", L"H2:200",
                     L"D2:150", L"L2:300", L"Z2:0"});
        Ckx2dparts part = Loaded(AddPart(Rectangular()));
        ConnectEnd(part, 0, transition, 2500);
        ASSERT_TRUE(part.convKakuDuct());
        const host::Point3d& end0 = part.connections[0].worldPoint;
        // End 0 starts at x = 0 and z = 2500, so a change in either counts as a move. The position
        // must follow end 0 in both cases.
        const bool moved = std::abs(end0.x) > 1e-6 || std::abs(end0.z - 2500) > 1e-6;
        EXPECT_EQ(moved, as > 0.5);
        EXPECT_DOUBLE_EQ(part.position.x, end0.x);
    }
}

TEST_F(DuctCoreTest, AFreeEndMirrorsTheConnectedOneAboutThePiecesHeight)
{
    const std::wstring lower = Fitting({L"複線PG:LJD120"});
    Ckx2dparts part = Loaded(AddPart(Rectangular()));
    // End 1 lies 100 below the piece's 2500, so the free end 0 goes 100 above it: 2 * 2500 - 2400
    // = 2600.
    ConnectEnd(part, 1, lower, 2400);
    ASSERT_TRUE(part.convKakuDuct());
    EXPECT_DOUBLE_EQ(part.connections[0].worldPoint.z, 2600);
    EXPECT_DOUBLE_EQ(part.position.z, 2600);
    EXPECT_GT(part.tilt, 0);  // falling along the piece: minus a negative rise angle
}

TEST_F(DuctCoreTest, ARoundEndCloseInHeightToTheOtherEndGetsNoPlanMove)
{
    for (const double otherEnd : {2500.0, 2600.0}) {
        SCOPED_TRACE(otherEnd);
        const std::wstring reducer = Fitting({L"複線PG:LJD410", L"AS:0", L"H1:200",
                                              L"D2:150", L"L2:300", L"Z2:0", L"S2:0"});
        const std::wstring beyond = Fitting({L"複線PG:LJD420"});
        PartSpec spec = Rectangular();
        // The whole list is replaced, since a round piece has the single size S120 in place of
        // S121 and S122.
        spec.attributes = {{L"SHAPE", L"MARU"}, {L"S120", L"200"}, {L"S401", L"2500"}};
        Ckx2dparts part = Loaded(AddPart(spec));
        ConnectEnd(part, 0, reducer, 2400);
        if (otherEnd != 2500.0)
            ConnectEnd(part, 1, beyond, otherEnd);
        ASSERT_TRUE(part.convMaruDuctSlope());
        // End 0 rises by H1/2 to 2500; at 2500 it is where end 1 is: no plan move.
        EXPECT_DOUBLE_EQ(part.connections[0].worldPoint.z, 2500);
        // With end 1 at 2600 the ends are still 100 apart in height and end 0 moves 150 along x;
        // with no difference it stays at 0.
        EXPECT_DOUBLE_EQ(part.connections[0].worldPoint.x, otherEnd == 2500.0 ? 0.0 : 150.0);
    }
}

}  // namespace
}  // namespace kx3d
