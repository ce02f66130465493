// The 3D view's camera and its hidden-surface drawing of triangles.
#include "host/ui/view3d.h"

#include <gtest/gtest.h>

#include <cmath>

namespace host {
namespace {

Camera3d PlanCamera(double width, double height)
{
    Camera3d camera;
    camera.target = {0, 0, 0};
    camera.eye = {0, 0, 10};
    camera.up = {0, 1, 0};
    camera.fieldWidth = width;
    camera.fieldHeight = height;
    return camera;
}

// A square of side 2 x size about (cx, cy) at height z, as two triangles.
void AddSquare(std::vector<Triangle3d>& out, double cx, double cy, double z, double size, Rgba c)
{
    const Point3d p0{cx - size, cy - size, z}, p1{cx + size, cy - size, z},
        p2{cx + size, cy + size, z}, p3{cx - size, cy + size, z};
    out.push_back({p0, p1, p2, c});
    out.push_back({p0, p2, p3, c});
}

TEST(View3dTest, ProjectsThePlanViewWithYUpTheScreen)
{
    double x = 0, y = 0, depth = 0;
    ASSERT_TRUE(ProjectToPixel(PlanCamera(20, 10), 200, 100, {5, 2.5, 0}, x, y, depth));
    EXPECT_DOUBLE_EQ(x, 150);
    EXPECT_DOUBLE_EQ(y, 25);
    EXPECT_DOUBLE_EQ(depth, 0);
}

TEST(View3dTest, DegenerateCamerasProjectNothingAndDrawOnlyTheBackground)
{
    std::vector<Triangle3d> scene;
    AddSquare(scene, 0, 0, 0, 4, {255, 0, 0, 255});
    struct Case {
        const char* what;
        Camera3d camera;
    };
    Camera3d eyeOnTarget = PlanCamera(20, 20);
    eyeOnTarget.eye = eyeOnTarget.target;
    Camera3d upAlongView = PlanCamera(20, 20);
    upAlongView.up = {0, 0, 1};
    const Case cases[] = {{"eye on target", eyeOnTarget},
                          {"up along the view", upAlongView},
                          {"zero width", PlanCamera(0, 20)},
                          {"negative height", PlanCamera(20, -1)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        double x = 0, y = 0, depth = 0;
        EXPECT_FALSE(ProjectToPixel(c.camera, 40, 40, {0, 0, 0}, x, y, depth));
        const Bitmap picture = RenderTriangles(c.camera, scene, 40, 40, {1, 2, 3, 255});
        EXPECT_EQ(picture.At(20, 20), (Rgba{1, 2, 3, 255}));
    }
}

TEST(View3dTest, NearerSurfacesHideFartherOnesWhateverTheOrder)
{
    const Rgba red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    for (bool nearFirst : {true, false}) {
        SCOPED_TRACE(nearFirst ? "near drawn first" : "near drawn last");
        std::vector<Triangle3d> scene;
        if (nearFirst)
            AddSquare(scene, 0, 0, 5, 2, red);
        AddSquare(scene, 0, 0, -5, 8, blue);
        if (!nearFirst)
            AddSquare(scene, 0, 0, 5, 2, red);
        const Bitmap picture = RenderTriangles(PlanCamera(20, 20), scene, 100, 100);
        EXPECT_EQ(picture.At(50, 50), red);                         // the near square
        EXPECT_EQ(picture.At(20, 50), blue);                        // only the far one there
        EXPECT_EQ(picture.At(2, 2), (Rgba{0, 0, 0, 255}));          // outside both
    }
}

TEST(View3dTest, SurfacesSeenObliquelyAreDarkerButNeverBelowTheFloor)
{
    std::vector<Triangle3d> facing, edgeOn;
    AddSquare(facing, 0, 0, 0, 5, {200, 200, 200, 255});
    // A slope of 60 degrees to the view direction: cosine 0.5.
    const double s = std::sqrt(3.0);
    edgeOn.push_back({{-5, -5, -5 * s}, {5, -5, -5 * s}, {5, 5, 5 * s}, {200, 200, 200, 255}});
    edgeOn.push_back({{-5, -5, -5 * s}, {5, 5, 5 * s}, {-5, 5, 5 * s}, {200, 200, 200, 255}});
    const Bitmap a = RenderTriangles(PlanCamera(20, 20), facing, 40, 40);
    const Bitmap b = RenderTriangles(PlanCamera(40, 40), edgeOn, 40, 40);
    EXPECT_EQ(a.At(20, 20).r, 200);
    EXPECT_NEAR(b.At(20, 20).r, 200 * (0.4 + 0.6 * 0.5), 1.0);
}

}  // namespace
}  // namespace host
