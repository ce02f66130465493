// The placement transform of a part record: the side-angle and slope-angle matrices by
// version, "$VER" with its extra plan angle, the table matrix, the reducer correction, the
// fitting library's offsets, and the parts it gives no placement.
#include "AddIn/kx3dview/tests/part_fixture.h"

#include "host/base/result.h"

#include <numbers>

namespace kx3d {
namespace {

using testing_parts::PartFixture;

// Checks the matrix a part record builds from its version, angles, position and shape. Expected
// matrices are composed from small rotation and translation helpers, in the order position, plan
// rotation, tilt, version matrix, and compared entry by entry. The version matrix comes from a
// side or slope angle if the version handles it, otherwise from the shared version table, which
// one test overwrites for version 15. The reducer correction changes the position, and the fitting
// library's offsets wrap the result on both sides. Refused parts give an empty optional and a log
// line, which the fixture collects.
constexpr double kDeg = std::numbers::pi / 180.0;
const host::Vector3d kX(1, 0, 0), kY(0, 1, 0), kZ(0, 0, 1);

host::Matrix3d R(double degrees, const host::Vector3d& axis)
{
    // Takes degrees so that the tables read like the attribute texts, which are in degrees too.
    // Negating the axis is the same as negating the angle: R(20, -kY) equals R(-20, kY).
    return host::Matrix3d::Rotation(degrees * kDeg, axis);
}
host::Matrix3d T(double x, double y, double z)
{
    return host::Matrix3d::Translation(host::Vector3d(x, y, z));
}

// The tolerance is absolute and the same for rotation and translation entries. It absorbs rounding
// from chained rotations, while the first entry that is further off is named in the failure.
testing::AssertionResult Same(const std::optional<host::Matrix3d>& actual,
                              const host::Matrix3d& expected)
{
    // A part without a placement fails here with its own message, before the optional is
    // dereferenced.
    if (!actual)
        return testing::AssertionFailure() << "no transform";
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (std::abs((*actual)(r, c) - expected(r, c)) > 1e-9)
                return testing::AssertionFailure()
                       << "entry " << r << "," << c << ": " << (*actual)(r, c) << " is not "
                       << expected(r, c);
    return testing::AssertionSuccess();
}

// Kept at namespace scope because the log sink is installed as the address of a plain function,
// which can't carry a reference to the fixture.
std::vector<std::wstring> g_logLines;
void KeepLogLine(const std::wstring& line) { g_logLines.push_back(line); }

class PlacementTransformTest : public PartFixture {
public:
    // The list is emptied and the sink installed after the base set-up, so lines logged during
    // set-up don't enter the counts a test checks.
    void SetUp() override
    {
        PartFixture::SetUp();
        g_logLines.clear();
        host::SetLogSink(&KeepLogLine);
    }
    // The sink is removed before the base tear-down, so lines logged while the fixture is taken
    // apart no longer reach the list.
    void TearDown() override
    {
        host::SetLogSink(nullptr);
        PartFixture::TearDown();
    }
    // A duct part record at the origin, as the builders see it after a conversion.
    static Ckx2dparts Duct(int version)
    {
        Ckx2dparts part;
        part.linkFields = {L"2"};
        part.version = version;
        return part;
    }
};

// The side angle comes from the parameter "UA" or the attribute "$3UA", the slope angle from
// "$3SA". Some versions add a fixed half turn to the angle: with 20 degrees, version 8 gives 180 +
// 20 = 200 and version 12 gives 180 - 20 = 160. Version 21 handles a slope angle but not a side
// angle, so with "UA" it falls back to its table matrix, here the identity.
TEST_F(PlacementTransformTest, SideAndSlopeAnglesByVersion)
{
    struct Case {
        const char* what;
        int version;
        AttributeMap attributes;
        ParameterMap parameters;
        host::Matrix3d expected;
    } const cases[] = {
        {"13 with UA 30", 13, {}, {{L"UA", L"30"}}, R(30, kY)},
        {"13 with $3UA 30", 13, {{L"$3UA", L"30"}}, {}, R(30, kY)},
        {"UA wins over $3UA", 13, {{L"$3UA", L"10"}}, {{L"UA", L"30"}}, R(30, kY)},
        {"13 with $3SA 30", 13, {{L"$3SA", L"30"}}, {}, R(-30, kY)},
        {"7 with UA 20", 7, {}, {{L"UA", L"20"}}, R(-20, kX)},
        {"8 with UA 20", 8, {}, {{L"UA", L"20"}}, R(200, kX)},
        {"10 with UA 20", 10, {}, {{L"UA", L"20"}}, R(20, -kY) * R(135, kZ)},
        {"12 with UA 20", 12, {}, {{L"UA", L"20"}}, R(160, -kX) * R(180, kY)},
        {"14 with UA 20", 14, {}, {{L"UA", L"20"}}, R(20, kY) * R(180, kX)},
        {"16 with UA 20", 16, {}, {{L"UA", L"20"}}, R(20, -kX) * R(90, kZ)},
        {"16 with $3SA 20", 16, {{L"$3SA", L"20"}}, {}, R(90, kZ) * R(20, kY)},
        {"21 with $3SA 20", 21, {{L"$3SA", L"20"}}, {}, R(-20, kY) * R(-90, kX)},
        {"22 with $3SA 20", 22, {{L"$3SA", L"20"}}, {},
         R(-20, kY) * R(-90, kX) * R(180, kZ)},
        {"24 with $3SA 20", 24, {{L"$3SA", L"20"}}, {},
         R(20, kY) * R(-90, kX) * R(180, kZ)},
        {"21 with UA: the table matrix", 21, {}, {{L"UA", L"20"}}, host::Matrix3d()},
        {"no angle: the table matrix", 13, {}, {}, host::Matrix3d()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new part for each case, so that no angle from an earlier row can take precedence.
        Ckx2dparts part = Duct(c.version);
        part.attributes = c.attributes;
        part.parameters = c.parameters;
        EXPECT_TRUE(Same(part.placementTransform(), c.expected));
    }
}

// With a side angle, "$VER" overrides the record's version 3 and also alters the plan rotation.
// The 40 degrees of the part become 25, a turn back of 15, while the version matrix contributes
// -20 about y and 45 about z.
TEST_F(PlacementTransformTest, VerFieldsChooseTheVersionAndTurnThePlanRotationBack)
{
    Ckx2dparts part = Duct(3);
    part.rotation = 40 * kDeg;
    part.attributes = {{L"$3UA", L"20"}, {L"$VER", L"9,10,0,5"}};
    EXPECT_TRUE(Same(part.placementTransform(), R(25, kZ) * R(-20, kY) * R(45, kZ)));
    // "$VER" is read only with a side angle: with "$3SA" the record's version decides.
    part.attributes = {{L"$3SA", L"20"}, {L"$VER", L"9,10,0,5"}};
    // Version 13 turns a slope angle of 20 into -20 about y, and the plan rotation stays at its
    // full 40 degrees because "$VER" is not applied.
    part.version = 13;
    EXPECT_TRUE(Same(part.placementTransform(), R(40, kZ) * R(-20, kY)));
}

// In this version the angle is added to the table matrix instead of replacing it. The added turn
// about y is -(45 + 10) = -55 for a side angle of 10 and -(45 - 10) = -35 for a slope angle of 10.
// With neither angle the table matrix stands alone, without the 45 degrees.
TEST_F(PlacementTransformTest, VersionFifteenKeepsItsTableMatrixAndAddsTheSideRotation)
{
    // Combines a turn with a shift so that multiplying the side rotation on the wrong side would
    // give a different matrix.
    const host::Matrix3d table = R(90, kZ) * T(5, 0, 0);
    // The table stores its sixteen entries row by row, hence the index r * 4 + c.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            Env().versions[15].matrix[static_cast<std::size_t>(r * 4 + c)] = table(r, c);
    Ckx2dparts part = Duct(15);
    part.parameters = {{L"UA", L"10"}};
    EXPECT_TRUE(Same(part.placementTransform(), table * R(-55, kY)));
    // "UA" has to go before the slope angle is tried, or the part would carry both angles.
    part.parameters.clear();
    part.attributes = {{L"$3SA", L"10"}};
    EXPECT_TRUE(Same(part.placementTransform(), table * R(-35, kY)));
    part.attributes.clear();
    EXPECT_TRUE(Same(part.placementTransform(), table));
}

// Position is outermost, then plan rotation, tilt and the version matrix. Tilt and plan rotation
// are in radians, unlike the degrees in "UA".
TEST_F(PlacementTransformTest, TiltPlanRotationAndPositionFollowTheVersionMatrix)
{
    Ckx2dparts part = Duct(13);
    part.parameters = {{L"UA", L"30"}};
    part.tilt = -0.25;
    part.rotation = 1.0;
    part.position = {100, 200, 2500};
    // H1 and W1 differ so that the two halves, 150 and 200, can be told apart in the offsets
    // below.
    part.shapeParameters = {{L"H1", L"300"}, {L"W1", L"400"}};
    const host::Matrix3d expected = T(100, 200, 2500) * host::Matrix3d::Rotation(1.0, kZ) *
                                    host::Matrix3d::Rotation(-0.25, kY) * R(30, kY);
    // Without the library flag both offsets are zero.
    EXPECT_TRUE(Same(part.placementTransform(), expected));
    part.madeFromFittingLibrary = true;
    // The left factor is applied after the position and so lifts the part straight up by H1 / 2 =
    // 150, whatever its rotation. The right factor lowers it by the same amount in its own axes,
    // before it is turned. The two would cancel for an unturned part but not for this tilted one.
    EXPECT_TRUE(Same(part.placementTransform(), T(0, 0, 150) * expected * T(0, 0, -150)));
}

// The correction depends on version, sizes and Z2, and is added to the position. With n = H1 - D2
// = 100, version 1 moves up by n - Z2 = 80 for Z2 = 20, and down by n + Z2 = 80 for Z2 = -20. The
// code LJD111 is matched without regard to case. An AS of 0.002 switches the correction off, while
// 0.0005 or no AS leaves it on.
TEST_F(PlacementTransformTest, TheReducerCorrectionMovesTheLjd111Position)
{
    struct Case {
        const char* what;
        int version;
        ParameterMap shape;
        // The expected change of position, not the final position; zero means the part stays where
        // it was.
        host::Vector3d move;
    } const cases[] = {
        {"version 1 H1 300 D2 200 Z2 20: up 80", 1,
         {{L"複線PG", L"LJD111"}, {L"AS", L"0.0005"}, {L"H1", L"300"}, {L"D2", L"200"},
          {L"Z2", L"20"}},
         {0, 0, 80}},
        {"AS 0.002: none", 1,
         {{L"複線PG", L"LJD111"}, {L"AS", L"0.002"}, {L"H1", L"300"}, {L"D2", L"200"},
          {L"Z2", L"20"}},
         {0, 0, 0}},
        {"version 2, n/2 = |Z2|: down Z2/2", 2,
         {{L"複線PG", L"ljd111"}, {L"H1", L"300"}, {L"D2", L"200"}, {L"Z2", L"50"}},
         {0, 0, -25}},
        {"version 1 Z2 -20: down n + Z2", 1,
         {{L"複線PG", L"LJD111"}, {L"H1", L"300"}, {L"D2", L"200"}, {L"Z2", L"-20"}},
         {0, 0, -80}},
        {"version 4 |Z2| <= 0.01: down H1/2 - L2, y kept", 4,
         {{L"複線PG", L"LJD111"}, {L"H1", L"300"}, {L"D2", L"200"}, {L"L2", L"50"},
          {L"Z2", L"0.005"}},
         {0, 0, -100}},
        {"version 3, equal sizes: y by Z2/2", 3,
         {{L"複線PG", L"LJD111"}, {L"H1", L"300"}, {L"D2", L"300"}, {L"Z2", L"40"}},
         {0, 20, 0}},
        {"version 3, D2 larger, far off: y by 2e", 3,
         {{L"複線PG", L"LJD111"}, {L"H1", L"200"}, {L"D2", L"300"}, {L"Z2", L"20"}},
         {0, 200, 0}},
        {"version 5: none", 5,
         {{L"複線PG", L"LJD111"}, {L"H1", L"300"}, {L"D2", L"200"}, {L"Z2", L"20"}},
         {0, 0, 0}},
        {"another code: none", 1,
         {{L"複線PG", L"LJD110"}, {L"H1", L"300"}, {L"D2", L"200"}, {L"Z2", L"20"}},
         {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ckx2dparts part = Duct(c.version);
        // A position away from the origin shows that the correction is added to it and doesn't
        // replace it.
        part.position = {1000, 2000, 2500};
        part.shapeParameters = c.shape;
        EXPECT_TRUE(Same(part.placementTransform(),
                         T(1000 + c.move.x, 2000 + c.move.y, 2500 + c.move.z)));
    }
    // Only duct parts are corrected.
    Ckx2dparts pipe = Duct(1);
    pipe.linkFields = {L"1"};
    // Reuses the first row because that shape does move a duct. If the row were changed to one
    // with no move, this check would no longer tell a pipe from a duct.
    pipe.shapeParameters = cases[0].shape;
    EXPECT_TRUE(Same(pipe.placementTransform(), host::Matrix3d()));
}

// The base offset of the ducts here is -H1 / 2. The centre offset varies: H1 / 2 = 150 in version
// 1, W1 / 2 = 200 in version 5, and 0 when a size it needs is missing, even though the base offset
// remains. A version 7 rack has no base offset, and a pipe has neither.
TEST_F(PlacementTransformTest, TheFittingLibraryOffsetsByKindAndVersion)
{
    struct Case {
        const char* what;
        const wchar_t* kind;
        int version;
        ParameterMap shape;
        // Expected z values of the two offsets, in the order base, then section centre.
        double base, centre;
    } const cases[] = {
        {"duct version 1", L"2", 1, {{L"W1", L"400"}, {L"H1", L"300"}}, -150, 150},
        {"duct version 3", L"2", 3,
         {{L"W1", L"400"}, {L"H1", L"300"}, {L"W2", L"200"}, {L"H2", L"100"}}, -150, 100},
        {"duct version 3 without W2", L"2", 3, {{L"W1", L"400"}, {L"H1", L"300"}}, -150, 0},
        {"duct version 3 LJD110 without KX_ROTATE3D", L"2", 3,
         {{L"複線PG", L"LJD110"}, {L"W1", L"400"}, {L"H1", L"300"}, {L"W2", L"200"},
          {L"H2", L"100"}},
         -150, 0},
        {"duct version 5", L"2", 5, {{L"W1", L"400"}, {L"H1", L"300"}}, -150, 200},
        {"duct without W1", L"2", 1, {{L"H1", L"300"}}, -150, 0},
        {"rack version 2", L"4", 2, {{L"W1", L"400"}, {L"H1", L"300"}}, -150, 150},
        {"rack version 7", L"4", 7, {{L"W1", L"400"}, {L"H1", L"300"}}, 0, 200},
        {"pipe", L"1", 1, {{L"W1", L"400"}, {L"H1", L"300"}}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ckx2dparts part = Duct(c.version);
        part.linkFields = {c.kind};
        part.madeFromFittingLibrary = true;
        part.shapeParameters = c.shape;
        EXPECT_DOUBLE_EQ(part.baseOffset().z, c.base);
        EXPECT_DOUBLE_EQ(part.sectionCentreOffset().z, c.centre);
        // The same shape without the library flag must give zero for both, so the sizes alone
        // don't cause an offset.
        part.madeFromFittingLibrary = false;
        EXPECT_DOUBLE_EQ(part.baseOffset().z, 0.0);
        EXPECT_DOUBLE_EQ(part.sectionCentreOffset().z, 0.0);
    }
}

// Both refusals return an empty optional and add one log line: the first line names the part by
// its handle, the second names the attribute. The lines accumulate over the test, so the expected
// count goes from 1 to 2.
TEST_F(PlacementTransformTest, AnUnknownVersionOrAShortVerGivesNoTransformAndALogLine)
{
    // Built with a database and a handle, because the log line is checked for that handle.
    Ckx2dparts part(&Db(), L"2A3");
    part.linkFields = {L"2"};
    part.version = 25;  // the table holds 0 to 24
    EXPECT_FALSE(part.placementTransform());
    // Must stop the test if nothing was logged, since the next line indexes the list.
    ASSERT_EQ(g_logLines.size(), 1u);
    EXPECT_NE(g_logLines[0].find(L"2A3"), std::wstring::npos);
    part.version = 13;
    // The side angle is needed for "$VER" to be read at all. Three fields are refused even though
    // the record's own version 13 is valid, so there is no fallback to it.
    part.attributes = {{L"$3UA", L"20"}, {L"$VER", L"9,10,0"}};
    EXPECT_FALSE(part.placementTransform());
    ASSERT_EQ(g_logLines.size(), 2u);
    EXPECT_NE(g_logLines[1].find(L"$VER"), std::wstring::npos);
    // Adding the fourth field is the sole change, which shows that the missing field caused the
    // refusal.
    part.attributes[L"$VER"] = L"9,10,0,5";
    EXPECT_TRUE(part.placementTransform());
}

}  // namespace
}  // namespace kx3d
