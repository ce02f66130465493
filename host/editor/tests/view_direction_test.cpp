// Views from the standard directions: -VIEW turns the current view, and a picture along a view
// direction shows the drawing turned so, framed on its solids and what is raised beside them.
#include "host/editor/drawing_render.h"
#include "host/editor/tests/host_commands_fixture.h"
#include "host/editor/view.h"
#include "host/editor/zoomed_view.h"

#include "host/db/entities/opaque_entity.h"
#include "host/solid/solid_model.h"

#include <cmath>

namespace host::testing {
namespace {

class ViewDirectionTest : public HostCommandFixture {};

TEST_F(ViewDirectionTest, ViewTurnsTheCurrentViewToEachStandardDirection)
{
    struct Case {
        const wchar_t* option;
        Vector3d direction;
    } const cases[] = {
        {L"_SWISO", {-1, -1, 1}}, {L"seiso", {1, -1, 1}}, {L"_NEiso", {1, 1, 1}},
        {L"_NWISO", {-1, 1, 1}},  {L"_FRONT", {0, -1, 0}}, {L"_RIGHT", {1, 0, 0}},
        {L"_TOP", {0, 0, 1}},
    };
    for (const Case& c : cases) {
        Type({L"-VIEW", c.option});
        RunQueued();
        const Vector3d shown = CurrentView().direction;
        EXPECT_TRUE(shown.IsEqualTo(c.direction)) << ToUtf8(c.option);
        EXPECT_FALSE(IsViewZoomed(Doc())) << ToUtf8(c.option);
    }
    Type({L"-VIEW", L"_SIDEWAYS"});
    RunQueued();
    EXPECT_TRUE(CurrentView().direction.IsEqualTo({0, 0, 1})) << "an unknown option changes nothing";
}

TEST(ViewTurn, TakesTheDirectionToZWithWorldZUpwards)
{
    EXPECT_TRUE(ViewTurn({0, 0, 1}).IsEqualTo(Matrix3d::Identity()));
    const Matrix3d sw = ViewTurn({-1, -1, 1});
    const Vector3d towards = sw * Vector3d(-1, -1, 1);
    EXPECT_NEAR(towards.x, 0, 1e-12);
    EXPECT_NEAR(towards.y, 0, 1e-12);
    EXPECT_NEAR(towards.z, std::sqrt(3.0), 1e-12);
    const Vector3d up = sw * Vector3d(0, 0, 1);
    EXPECT_NEAR(up.x, 0, 1e-12);
    EXPECT_GT(up.y, 0);
    // Seen from the south-west, world X runs to the right and up, world Y to the left and up.
    const Vector3d x = sw * Vector3d(1, 0, 0);
    const Vector3d y = sw * Vector3d(0, 1, 0);
    EXPECT_NEAR(x.x, std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(x.y, 1 / std::sqrt(6.0), 1e-12);
    EXPECT_NEAR(y.x, -std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(y.y, 1 / std::sqrt(6.0), 1e-12);
    // Looking straight down from below keeps world X across.
    const Vector3d across = ViewTurn({0, 0, -1}) * Vector3d(1, 0, 0);
    EXPECT_NEAR(across.x, 1, 1e-12);
}

TEST_F(ViewDirectionTest, APictureAlongAViewIsFramedOnTheSolidsTurnedSo)
{
    // A 100-cube whose corner is at the origin, and a long line far off that a plan picture
    // would be framed on too.
    auto cube = SolidModel::Box(100, 100, 100)->Transformed(
        Matrix3d::Translation(Vector3d(50, 50, 50)));
    Append(std::make_unique<Solid3d>(std::move(*cube)));
    AddLine({-50000, 0, 0}, {50000, 0, 0});
    DrawingPicture picture;
    picture.viewDirection = {-1, -1, 1};
    const Extents2d shown = ShownWindow(Db(), picture);
    ASSERT_TRUE(shown.IsValid());
    // The cube's corners turned: across from -100/sqrt2 to +100/sqrt2, the height of the view's
    // projection of the cube's diagonal; 5% margin each side.
    const double half = 100 / std::sqrt(2.0);
    const double width = 2 * half;
    EXPECT_NEAR(shown.Min().x, -half - 0.05 * width, 1e-6);
    EXPECT_NEAR(shown.Max().x, half + 0.05 * width, 1e-6);
    DrawingPicture plan;
    EXPECT_GT(ShownWindow(Db(), plan).Max().x, 50000);
}

TEST_F(ViewDirectionTest, APictureAlongAViewTakesInWhatIsRaisedOutOfThePlanBesideTheSolids)
{
    // A pipe drawn as a line at height 2500 beside a pump's body, and the plan's frame at Z 0.
    auto body = SolidModel::Box(100, 100, 100)->Transformed(
        Matrix3d::Translation(Vector3d(50, 50, 50)));
    Append(std::make_unique<Solid3d>(std::move(*body)));
    AddLine({0, 0, 2500}, {3000, 0, 2500});
    AddLine({-50000, 0, 0}, {50000, 0, 0});
    DrawingPicture picture;
    picture.viewDirection = {-1, -1, 1};
    const Extents2d shown = ShownWindow(Db(), picture);
    ASSERT_TRUE(shown.IsValid());
    // Along (-1, -1, 1) the line spans 3000/sqrt2 across, the body within it; the plan's frame
    // would make the window some 70,000 wide.
    const double across = 3000 / std::sqrt(2.0);
    const double width = shown.Max().x - shown.Min().x;
    EXPECT_GT(width, across);
    EXPECT_LT(width, 1.5 * across);
}

}  // namespace
}  // namespace host::testing
