// The connection geometry read from placed fitting blocks (arms, arc, connection points and
// their order), and the turned-elbow and square-elbow tests on an elbow's parameter list.
#include "tarvo/duct/fitting/fitting_connect_geometry.h"

#include "tarvo/flexduct/kduct/kduct_connect_geometry.h"

#include "duct_run_fixture.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

namespace tarvo::testing {
namespace {

// Holds the outputs of one read. The numbers start at -2 or -1, values that no test here expects
// in that member, so an output the reader failed to write shows up as a mismatch.
struct Read {
    int result = -2;
    double arm1 = -1, arm2 = -1, arm3 = -1, fourth = -1;
    int extra = -1;
    host::Point3d p1, p2, p3;
};

using ConnectReader = int (*)(host::ObjectId, double&, double&, double&, double&, int&,
                              host::Point3d&, host::Point3d&, host::Point3d&, int);

// The duct engine's reader and the flexible-duct engine's read placed fittings alike.
constexpr ConnectReader kReaders[] = {&DuctCore_ReadFittingConnectGeometry,
                                      &KDuctCore_ReadFittingConnectGeometry};

// Only the tee test passes a reader; the other tests read through the duct engine's.
Read ReadConnect(host::ObjectId id, ConnectReader reader = &DuctCore_ReadFittingConnectGeometry)
{
    Read r;
    r.result = reader(id, r.arm1, r.arm2, r.arm3, r.fourth, r.extra, r.p1, r.p2, r.p3, 0);
    return r;
}

class FittingConnectGeometry : public DuctRunTest {
protected:
    // The ports are listed in another order than the arms, starting with the one at (-200, 0, 0),
    // so a reader that merely copied the port order would fail the point checks.
    host::ObjectId Tee(std::optional<std::pair<double, double>> arc, double rotation = 0.0)
    {
        return duct->ArmFitting(L"RBT-X" + std::to_wstring(++count), {5000, 0, 0}, rotation,
                                {{200, 0, 0}, {0, 200, 0}, {-200, 0, 0}},
                                {{-200, 0, 0}, {200, 0, 0}, {0, 200, 0}}, arc);
    }
    // Numbers the block names, RBT-X1, RBT-X2 and so on, so that tees with and without an arc in
    // one test do not share a name.
    int count = 0;
};

TEST_F(FittingConnectGeometry, PlacedTeeWithAndWithoutItsArc)
{
    for (const ConnectReader reader : kReaders) {
        SCOPED_TRACE(reader == kReaders[0] ? "duct engine" : "flexible-duct engine");
        // The arc runs from 0 to 90 degrees, the angles of the first two arms. With it the read
        // gives 1; without it the same two angles come back but the result is 0.
        const Read with = ReadConnect(Tee(std::make_pair(0.0, 90.0)), reader);
        EXPECT_EQ(1, with.result);
        EXPECT_EQ(0.0, with.arm1);
        EXPECT_EQ(90.0, with.arm2);
        EXPECT_EQ(0, with.extra);
        // The ports come in the order of the arms they match: (200, 0), (0, 200), then (-200, 0).
        EXPECT_TRUE(SamePoint(with.p1, {200, 0, 0}));
        // The points are offsets from the block's own position: the tee stands at x = 5000, yet
        // this port reads (0, 200, 0).
        EXPECT_TRUE(SamePoint(with.p2, {0, 200, 0}));
        EXPECT_TRUE(SamePoint(with.p3, {-200, 0, 0}));

        const Read without = ReadConnect(Tee(std::nullopt), reader);
        EXPECT_EQ(0, without.result);
        EXPECT_EQ(0.0, without.arm1);
        EXPECT_EQ(90.0, without.arm2);
    }
}

TEST_F(FittingConnectGeometry, TwoArmsWithAnArcTakeTheThirdFromIt)
{
    // Arms 0 and 90, arc 180 to 270: s = 90, e = 0; the second rule wins.
    const host::ObjectId elbow = duct->ArmFitting(L"RBL-X1", {6000, 0, 0}, 0.0,
                                                  {{200, 0, 0}, {0, 200, 0}},
                                                  {{200, 0, 0}, {0, 200, 0}},
                                                  std::make_pair(180.0, 270.0));
    const Read r = ReadConnect(elbow);
    // The fourth angle, 0, equals arm 1 here and not arm 2, so the arms keep their order and the
    // result is 0.
    EXPECT_EQ(0, r.result);
    EXPECT_EQ(0.0, r.arm1);
    EXPECT_EQ(90.0, r.arm2);
    EXPECT_EQ(90.0, r.arm3);
    EXPECT_EQ(0.0, r.fourth);

    // Arms 0 and 180 with an arc from 270 to 0: s = 180 matches arm 2, the fourth angle then
    // equals arm 2 and arms and points 1 and 2 change places.
    const host::ObjectId swapped = duct->ArmFitting(L"RBL-X2", {7000, 0, 0}, 0.0,
                                                    {{200, 0, 0}, {-200, 0, 0}},
                                                    {{200, 0, 0}, {-200, 0, 0}},
                                                    std::make_pair(270.0, 0.0));
    const Read s = ReadConnect(swapped);
    // The arms were placed at 0 and 180; after the exchange they read 180 and 0, and the points
    // below must follow their arms.
    EXPECT_EQ(180.0, s.arm1);
    EXPECT_EQ(0.0, s.arm2);
    EXPECT_EQ(90.0, s.arm3);
    EXPECT_EQ(180.0, s.fourth);
    EXPECT_TRUE(SamePoint(s.p1, {-200, 0, 0}));
    EXPECT_TRUE(SamePoint(s.p2, {200, 0, 0}));
    EXPECT_EQ(1, s.result);
}

TEST_F(FittingConnectGeometry, ALineNearlyAtTheOriginIsAnExtraLine)
{
    const host::ObjectId tee = Tee(std::make_pair(0.0, 90.0));
    // The line starts 0.001 off the origin, so it does not count as a fourth arm: extra goes from
    // 0 to 1 while the result stays the 1 of a tee with its arc.
    duct->AddBlockLine(tee, {0.001, 0, 0}, {0, -200, 0});
    const Read r = ReadConnect(tee);
    EXPECT_EQ(1, r.extra);
    EXPECT_EQ(1, r.result);
}

TEST_F(FittingConnectGeometry, UnmatchedPortsAreTurnedByTheRotation)
{
    // Ports that match no arm: the arm values fall to 0 and the points turn with the block.
    const host::ObjectId odd = duct->ArmFitting(L"RBT-X9", {8000, 0, 0}, 90.0,
                                                {{200, 0, 0}, {0, 200, 0}, {-200, 0, 0}},
                                                {{100, 100, 0}}, std::nullopt);
    const Read r = ReadConnect(odd);
    EXPECT_EQ(0.0, r.arm1);
    EXPECT_EQ(0.0, r.arm2);
    // A quarter turn takes (100, 100) to (-100, 100), since x becomes -y and y becomes x. The
    // tolerance absorbs the rounding of the rotation.
    EXPECT_TRUE(SamePoint(r.p1, {-100, 100, 0}, 1e-6));
    EXPECT_EQ(0, r.result);
}

TEST_F(FittingConnectGeometry, NoReferenceAndOtherEntities)
{
    const Read none = ReadConnect(host::ObjectId());
    EXPECT_EQ(-1, none.result);
    // Even for a null id the reader writes its outputs: the start value -1 of the arm and of the
    // extra count must have become 0.
    EXPECT_EQ(0.0, none.arm1);
    EXPECT_EQ(0, none.extra);
    EXPECT_TRUE(SamePoint(none.p1, {0, 0, 0}));
}

// An elbow counts as turned when its second end has the sizes of the first exchanged, as 400 x 300
// against 300 x 400. Four equal sizes cannot tell, so side B or D then gives 1, and side A or no
// side gives 0. The square angle is the palette's 45 for equal sizes; otherwise the given 30 comes
// back. LJD140 gets neither treatment although its sizes are equal, and the lower-case code is
// accepted.
TEST_F(FittingConnectGeometry, TurnedAndSquareElbows)
{
    const struct {
        const char* what;
        const wchar_t* code;
        const wchar_t* w1;
        const wchar_t* h1;
        const wchar_t* w2;
        const wchar_t* h2;
        const wchar_t* side;  // null: none
        int turned;
        double square;  // given 30, palette 45
    } cases[] = {
        {"turned 400 x 300", L"LJD120", L"400", L"300", L"300", L"400", nullptr, 1, 30},
        {"all equal, no side", L"LJD120", L"300", L"300", L"300", L"300", nullptr, 0, 45},
        {"all equal, side B", L"ljd12bk", L"300", L"300", L"300", L"300", L"B", 1, 45},
        {"all equal, side D", L"LJD120T", L"300", L"300", L"300", L"300", L"D", 1, 45},
        {"all equal, side A", L"LJD120", L"300", L"300", L"300", L"300", L"A", 0, 45},
        {"not turned", L"LJD120", L"400", L"300", L"400", L"300", nullptr, 0, 30},
        {"outside the family", L"LJD140", L"300", L"300", L"300", L"300", L"B", 0, 30},
    };
    duct::DuctEngine().paletteElbowAngleDeg = 45.0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both functions take the code and the sizes from this list, and each case replaces the
        // list on the same elbow.
        duct->SetDuctPara(run.elbow, {L"角エルボ", std::wstring(L"複線PG:") + c.code,
                                      std::wstring(L"W1:") + c.w1, std::wstring(L"H1:") + c.h1,
                                      std::wstring(L"W2:") + c.w2, std::wstring(L"H2:") + c.h2});
        const std::wstring side = c.side != nullptr ? c.side : L"";
        // No side is passed as a null pointer, not as an empty string.
        EXPECT_EQ(c.turned, DuctCore_IsTurnedElbow(run.elbow, c.side != nullptr ? &side : nullptr));
        EXPECT_EQ(c.square, DuctCore_GetSquareElbowAngle(run.elbow, 30.0));
    }
}

}  // namespace
}  // namespace tarvo::testing
