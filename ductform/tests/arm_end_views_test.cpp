// The end-view builders: the direction codes and their band bounds, the hull outline of two end
// rectangles by the four comparisons, and a duct end's opening and flange.
#include "ductform/gen/arm_end_views.h"

#include "ductform/kernel/construction_items.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"
#include "ductform/tests/generator_check.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace {

namespace dt = ductform::test;
using EndPieces = std::vector<std::array<double, 4>>;

double Degrees(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

TEST(ArmEndViews, DirectionCodesBySectorAndBand)
{
    struct Case {
        const char* what;
        double angleRad;
        int code;
    };
    const Case cases[] = {
        {"0", 0.0, 5},
        {"5 degrees", Degrees(5), 5},
        {"2 pi", 2.0 * std::numbers::pi, 5},
        {"355 degrees", Degrees(355), 5},
        {"45 degrees", Degrees(45), 1},
        {"85 degrees", Degrees(85), 6},
        {"95 degrees", Degrees(95), 6},
        {"120 degrees", Degrees(120), 2},
        {"175 degrees", Degrees(175), 7},
        {"200 degrees", Degrees(200), 3},
        {"265 degrees", Degrees(265), 8},
        {"275 degrees", Degrees(275), 8},
        {"300 degrees", Degrees(300), 4},
        {"-0.1", -0.1, 0},
        {"7 radians", 7.0, 0},
        {"NaN", std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KXDirectionCode(c.angleRad), c.code) << c.what;
}

// The corners of a rectangle centred at (cx, cy): index 1 top-left, 2 bottom-left, 3
// bottom-right, 4 top-right.
struct EndCorners {
    std::array<KXEntity*, 5> at{};
    EndCorners(double cx, double cy, double w, double h)
    {
        const double xs[5] = {0, cx - w / 2, cx - w / 2, cx + w / 2, cx + w / 2};
        const double ys[5] = {0, cy + h / 2, cy - h / 2, cy - h / 2, cy + h / 2};
        for (int k = 1; k <= 4; ++k)
            at[k] = KXMakePoint(KXMakeLength(xs[k]), KXMakeLength(ys[k]), nullptr);
    }
    EndCorners(const EndCorners&) = delete;
    EndCorners& operator=(const EndCorners&) = delete;
    ~EndCorners()
    {
        for (KXEntity*& corner : at)
            KXFreeEntity(&corner);
    }
    std::array<double, 2> Xy(int k) const { return {at[k]->value[0], at[k]->value[1]}; }
};

TEST(ArmEndViews, HullOutlineFollowsTheFourComparisons)
{
    struct Case {
        const char* what;
        double qx, qy, qw, qh;      // the second end; the first is 100 x 60 at the origin
        std::vector<int> vertices;  // 1-4 the first end's corners, 5-8 the second's
    };
    const Case cases[] = {
        {"identical rectangles", 0, 0, 100, 60, {1, 4, 3, 7, 6, 5, 1}},
        {"the second inside the first", 0, 0, 50, 30, {1, 2, 3, 4, 1}},
        {"the first inside the second", 0, 0, 200, 120, {5, 6, 7, 8, 5}},
        {"the second higher and to the right", 40, 30, 100, 60, {5, 8, 7, 3, 2, 1, 5}},
        {"the second lower and to the left", -40, -30, 100, 60, {1, 4, 3, 7, 6, 5, 1}},
    };
    for (const Case& c : cases) {
        const EndCorners p(0, 0, 100, 60);
        const EndCorners q(c.qx, c.qy, c.qw, c.qh);
        KXGroup* hull = reinterpret_cast<KXGroup*>(&hull);
        EXPECT_EQ(KXMakeHullOutline(p.at.data(), q.at.data(), &hull), 0);
        EndPieces expected;
        for (std::size_t i = 0; i + 1 < c.vertices.size(); ++i) {
            const int a = c.vertices[i];
            const int b = c.vertices[i + 1];
            const auto from = a <= 4 ? p.Xy(a) : q.Xy(a - 4);
            const auto to = b <= 4 ? p.Xy(b) : q.Xy(b - 4);
            expected.push_back({from[0], from[1], to[0], to[1]});
        }
        EXPECT_EQ(dt::LinePieces(hull, L"NCLP", 0), expected) << c.what;
        KXFreeGroupAll(&hull);
    }
}

// Pieces equal within rounding: the sides come from parallels of the axes.
void ExpectEndPieces(const EndPieces& actual, const EndPieces& expected, const char* what)
{
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(actual[i][k], expected[i][k], 1e-9) << what << " piece " << i;
    }
}

EndPieces EndRectangle(double hw, double hh)
{
    return {{-hw, hh, hw, hh}, {hw, hh, hw, -hh}, {hw, -hh, -hw, -hh}, {-hw, -hh, -hw, hh}};
}

TEST(ArmEndViews, EndLinesAreTheOpeningTheFlangeAndItsClippingCopy)
{
    struct Case {
        double w, h, fl;
    };
    for (const Case c : {Case{400, 300, 0}, Case{400, 300, 25}}) {
        KXSetDrawStyle(L"D", L"N");
        KXGroup* lines = nullptr;
        KXGroup* clip = nullptr;
        EXPECT_EQ(KXMakeEndLines(c.w, c.h, c.fl, &lines, &clip), 0);
        const EndPieces opening = EndRectangle(c.w / 2, c.h / 2);
        const EndPieces flange = EndRectangle(c.w / 2 + c.fl, c.h / 2 + c.fl);
        ExpectEndPieces(dt::LinePieces(lines, L"2a", 0), opening, "2a");
        ExpectEndPieces(dt::LinePieces(lines, L"2b", 0), flange, "2b");
        ExpectEndPieces(dt::LinePieces(clip, L"Nc", 0), flange, "Nc");
        for (const dt::NodeView& n : dt::Nodes(lines))
            EXPECT_EQ(n.widthClass, ductform::WidthClassCode(L"W"));
        for (const dt::NodeView& n : dt::Nodes(clip))
            EXPECT_EQ(n.widthClass, ductform::WidthClassCode(L"M"));
        EXPECT_EQ(ductform::State().lineType, ductform::LineTypeCode(L"R", true));
        EXPECT_EQ(ductform::State().widthClass, ductform::WidthClassCode(L"M"));
        KXFreeGroupAll(&lines);
        KXFreeGroupAll(&clip);
    }
}

}  // namespace
