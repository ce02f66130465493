// Where nozzles go around their seat and how their ports read: side and vertical nozzles,
// parallel offsets, folded angles, a circle inside a turned and scaled block, the SPP1 port with
// and without a usable VERT_PIPE_H, and the codes of a section figure.
#include "AddIn/KxArgNozzle/records/nozzle_placement.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using kxnozzle::NozzleRow;

// The number, size and spec are the same for every case, and the defaults leave a projection of
// 100 and no sideways offset, so a case spells out only what it varies. The port texts expected
// further down were written for these fixed values. Angle, projection and offset stay text, as a
// row holds them, which lets cases pass "720" or an empty string.
NozzleRow Row(const wchar_t* angle, int viewCode, const wchar_t* projection = L"100",
              const wchar_t* offset = L"0")
{
    NozzleRow row;
    row.number = L"N1";
    row.size = L"50";
    row.spec = L"S";
    row.angle = angle;
    row.viewCode = viewCode;
    row.projection = projection;
    row.offset = offset;
    return row;
}

TEST(NozzlePosition, StandsOffTheRimOrTheCentreAlongItsAngle)
{
    struct Case {
        const char* name;
        NozzleRow row;
        double x, y;  // from the seat's centre
    };
    // Centre (1000, 2000, 30), radius 500, scale 1.
    const kxnozzle::Seat seat{{1000, 2000, 30}, 500, 1};
    // At angle 0 the side nozzle stands at radius 500 plus projection 100, so x is 600, while the
    // top one has the projection alone, 100. At 90 the direction is +y and its left is -x, so an
    // offset of 50 with no projection gives x = -50.
    const Case cases[] = {
        {"a side nozzle stands off the rim", Row(L"0", kxnozzle::kViewSide), 600, 0},
        {"a top nozzle is measured from the centre", Row(L"0", kxnozzle::kViewTop), 100, 0},
        {"an offset moves it to the left of its direction",
         Row(L"90", kxnozzle::kViewTop, L"0", L"50"), -50, 0},
        {"-90 places as 270", Row(L"-90", kxnozzle::kViewSide), 0, -600},
        {"720 places as 0", Row(L"720", kxnozzle::kViewSide), 600, 0},
        {"an empty offset is none", Row(L"180", kxnozzle::kViewBottom, L"100", L""), -100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const host::Point3d at =
            kxnozzle::NozzlePosition(seat, c.row, kxnozzle::PartCodeOf(c.row.viewCode));
        EXPECT_NEAR(at.x, 1000 + c.x, 1e-9);
        EXPECT_NEAR(at.y, 2000 + c.y, 1e-9);
        // The height is the seat's own, unchanged, so it is compared exactly; x and y come out of
        // the angle and need a tolerance.
        EXPECT_EQ(at.z, 30);
    }
}

// A block inserted at (1000, 0), turned 90 degrees and scaled uniformly.
host::Matrix3d BlockAt1000Turned90(double scale)
{
    // The rightmost matrix acts first: scale, turn, then move. In another order the 1000 would be
    // scaled or turned too. With scale 2 the point (200, 0) becomes (400, 0), then (0, 400), then
    // (1000, 400).
    return host::Matrix3d::Translation({1000, 0, 0}) *
           host::Matrix3d::Rotation(3.141592653589793 / 2, host::Vector3d::kZAxis) *
           host::Matrix3d::Scaling(scale);
}

TEST(SeatOfCircle, TheCentreAndRadiusGoThroughTheBlocksFullTransform)
{
    struct Case {
        const char* what;
        // Decides only the seat's scale: the same block at scale 2 gives 2 for equipment and 1
        // otherwise, while centre and radius are transformed in both cases.
        bool inEquipment;
        host::Matrix3d blockToWorld;
        double x, y, radius, scale;
    };
    const Case cases[] = {
        {"turned equipment", true, BlockAt1000Turned90(1), 1000, 200, 100, 1},
        {"scaled equipment: the centre offset scales too", true, BlockAt1000Turned90(2), 1000,
         400, 200, 2},
        {"a scaled block that is no equipment: parts unscaled", false, BlockAt1000Turned90(2),
         1000, 400, 200, 1},
        {"no block", false, host::Matrix3d(), 200, 0, 100, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const kxnozzle::Seat seat =
            kxnozzle::SeatOfCircle({200, 0, 0}, 100, c.inEquipment, c.blockToWorld);
        EXPECT_NEAR(seat.centre.x, c.x, 1e-9);
        EXPECT_NEAR(seat.centre.y, c.y, 1e-9);
        EXPECT_NEAR(seat.radius, c.radius, 1e-9);
        EXPECT_NEAR(seat.scale, c.scale, 1e-9);
    }
}

TEST(NozzlePort, TheVerticalOffsetFollowsTheViewAndAUsableHeight)
{
    struct Case {
        const wchar_t* setting;
        int viewCode;
        const wchar_t* port;
    };
    // A top row takes the height as it is and a bottom row negated. A negative or empty setting
    // counts as 0 and is not turned round, yet the direction stays E, since that follows the view.
    const Case cases[] = {
        {L"300", kxnozzle::kViewTop, L"P,S,,,50,300,E"},
        {L"300", kxnozzle::kViewBottom, L"P,S,,,50,-300,E"},
        {L"300", kxnozzle::kViewSide, L"P,S,,,50,0,D"},
        {L"-300", kxnozzle::kViewTop, L"P,S,,,50,0,E"},
        {L"", kxnozzle::kViewBottom, L"P,S,,,50,0,E"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.setting) + " view " + std::to_string(c.viewCode));
        const NozzleRow row = Row(L"0", c.viewCode);
        // The setting text is first reduced to a usable height; the last argument says that the
        // row is not in a section figure.
        const auto port = kxnozzle::PortOf(row, kxnozzle::UsableVerticalHeight(c.setting), false);
        EXPECT_EQ(kxnozzle::PortText(row, port), c.port);
    }
}

TEST(NozzlePort, InASectionFigureASideRowIsVerticalOnlyAtTheExactAngles)
{
    struct Case {
        const wchar_t* angle;
        int viewCode;
        const wchar_t* partCode;
        const wchar_t* direction;
        const wchar_t* offset;
    };
    // The angle is matched as text: "90" gives +300 and "270" gives -300, but "90.0" counts as any
    // other angle. A top row, E with an offset outside a figure, turns into D with 0 here. The
    // part code still follows the view, so a vertical side row keeps 05.
    const Case cases[] = {
        {L"90", kxnozzle::kViewSide, L"05", L"E", L"300"},
        {L"270", kxnozzle::kViewSide, L"05", L"E", L"-300"},
        {L"90.0", kxnozzle::kViewSide, L"05", L"D", L"0"},
        {L"0", kxnozzle::kViewSide, L"05", L"D", L"0"},
        {L"90", kxnozzle::kViewTop, L"03", L"D", L"0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.angle) + " view " + std::to_string(c.viewCode));
        const auto port = kxnozzle::PortOf(Row(c.angle, c.viewCode),
                                           kxnozzle::UsableVerticalHeight(L"300"), true);
        EXPECT_EQ(port.partCode, c.partCode);
        EXPECT_EQ(port.direction, c.direction);
        EXPECT_EQ(port.verticalOffset, c.offset);
    }
}

}  // namespace
