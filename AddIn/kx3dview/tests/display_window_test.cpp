// The 3D display window over the fixture model: real-time zoom steps and their limit, drags that
// do nothing, a window zoom without movement, when a refresh keeps or re-fits the camera, re-fits
// of the current direction, no navigation without entities, a solid with no surface, and a
// picture per fixed view compared with its golden picture.
#include "AddIn/kx3dview/app/startup.h"
#include "AddIn/kx3dview/display/display_window.h"
#include "AddIn/kx3dview/settings/env3d.h"
#include "AddIn/kx3dview/tests/display_fixture.h"

#include "host/base/paths.h"
#include "host/ui/png_compare.h"
#include "host/ui/transcript.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/window_render.h"
#include "host/ui/windows.h"
#include "host/ui/canvas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace kx3d {
namespace {

namespace fs = std::filesystem;
using namespace display_fixture;
constexpr unsigned kLeft = mouse_flags::kLeft;
constexpr unsigned kMiddle = mouse_flags::kMiddle;

void ExpectSameCamera(const host::Camera3d& a, const host::Camera3d& b)
{
    EXPECT_NEAR((a.eye - b.eye).Length(), 0, 1e-9);
    EXPECT_NEAR((a.target - b.target).Length(), 0, 1e-9);
    EXPECT_NEAR((a.up - b.up).Length(), 0, 1e-9);
    EXPECT_NEAR(a.fieldWidth, b.fieldWidth, 1e-9);
}

class DisplayWindowTest : public ::testing::Test {
public:
    void SetUp() override
    {
        ResetProcessState();
        Env().layers3d = {L"_KX_3D"};
        BuildDisplayModel(m_db);
        m_window.OnInitialUpdate();
        m_window.OnSize(320, 240);
        m_window.BindDatabase(&m_db);
    }
    void TearDown() override { ResetProcessState(); }

    // A left-button drag from (x, y) by (dx, dy) in one move after the first.
    void Drag(int x, int y, int dx, int dy, unsigned buttons = kLeft)
    {
        m_window.OnMouseMove(buttons, x, y);
        m_window.OnMouseMove(buttons, x + dx, y + dy);
        m_window.OnLButtonUp(0, x + dx, y + dy);
    }
    void ZoomDragFrom(double width, int dx, int dy)
    {
        host::Camera3d camera = m_window.Camera();
        camera.fieldWidth = width;
        m_window.SetCamera(camera);
        m_window.SetMouseMode(1);
        Drag(100, 100, dx, dy);
    }

protected:
    host::Database m_db = host::Database::CreateDefault();
    Ckx3ddisp m_window;
};

TEST_F(DisplayWindowTest, RealTimeZoomStepsByATenthAndStopsAtTheLimit)
{
    struct Case {
        const char* what;
        double width;
        int dx, dy;  // screen pixels, y down
        double expected;
    };
    const Case cases[] = {
        {"up from 11", 11, 0, -20, 9.9},  {"up at 10", 10, 0, -20, 10},
        {"down from 10", 10, 0, 20, 11},  {"up and right, octant 1", 11, 10, -20, 9.9},
        {"horizontal", 50, 30, 0, 50},    {"down and left, octant 6", 10, -10, 20, 11},
        {"steeply down and right, octant 7", 50, 10, 20, 50},
        {"shallowly down and left, octant 5", 10, -20, 10, 11},
        {"up and left, octant 2", 11, -10, -20, 9.9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ZoomDragFrom(c.width, c.dx, c.dy);
        EXPECT_NEAR(m_window.Camera().fieldWidth, c.expected, 1e-9);
        EXPECT_EQ(m_window.CursorShown(), 213);
    }
}

TEST_F(DisplayWindowTest, TheWheelZoomsByATenthAndNeverBelowTheLimit)
{
    host::Camera3d camera = m_window.Camera();
    camera.fieldWidth = 10;
    m_window.SetCamera(camera);
    m_window.OnMouseWheel(0, 120, 0, 0);
    EXPECT_DOUBLE_EQ(m_window.Camera().fieldWidth, 10);
    m_window.OnMouseWheel(0, -120, 0, 0);
    EXPECT_DOUBLE_EQ(m_window.Camera().fieldWidth, 11);
    m_window.OnMouseWheel(0, 120, 0, 0);
    EXPECT_DOUBLE_EQ(m_window.Camera().fieldWidth, 9.9);
}

TEST_F(DisplayWindowTest, ASecondWindowZoomClickWithoutMovementChangesNothing)
{
    m_window.SetMouseMode(3);
    m_window.OnLButtonDown(kLeft, 100, 80);
    const host::Camera3d before = m_window.Camera();
    const int redraws = m_window.Redraws();
    m_window.OnLButtonDown(kLeft, 100, 80);
    EXPECT_EQ(m_window.Redraws(), redraws);
    ExpectSameCamera(m_window.Camera(), before);
    EXPECT_FALSE(m_window.ViewMoved());
}

TEST_F(DisplayWindowTest, AWindowZoomCentresAndFitsTheRectangle)
{
    m_window.SetMouseMode(3);
    const host::Camera3d before = m_window.Camera();
    m_window.OnLButtonDown(kLeft, 200, 60);
    m_window.OnMouseMove(0, 280, 100);  // a rectangle 80 x 40 about (240, 80)
    m_window.OnLButtonDown(kLeft, 0, 0);
    // 80 pixels of the 320 wide window: a quarter of the width.
    EXPECT_NEAR(m_window.Camera().fieldWidth, before.fieldWidth / 4, 1e-9);
    double x = 0, y = 0, depth = 0;
    host::Camera3d fitted = m_window.Camera();
    fitted.fieldHeight = fitted.fieldWidth * 240 / 320;
    // The old picture's point at the rectangle's centre is now in the middle of the window.
    host::Camera3d old = before;
    old.fieldHeight = old.fieldWidth * 240 / 320;
    host::Vector3d right, up, forward;
    ASSERT_TRUE(host::CameraAxes(old, right, up, forward));
    const double s = old.fieldWidth / 320;
    const host::Point3d atCentre = old.target + right * ((240 - 160) * s) + up * ((120 - 80) * s);
    ASSERT_TRUE(host::ProjectToPixel(fitted, 320, 240, atCentre, x, y, depth));
    EXPECT_NEAR(x, 160, 1e-6);
    EXPECT_NEAR(y, 120, 1e-6);
    EXPECT_TRUE(m_window.ViewMoved());
}

TEST_F(DisplayWindowTest, ARefreshKeepsAMovedCameraAndReFitsAFreshOne)
{
    const host::Camera3d fitted = m_window.Camera();
    m_window.SetMouseMode(2);
    Drag(100, 100, 30, 10);
    const host::Camera3d panned = m_window.Camera();
    EXPECT_GT((panned.target - fitted.target).Length(), 1);
    m_window.RefreshModel();
    ExpectSameCamera(m_window.Camera(), panned);

    m_window.BindDatabase(&m_db);
    host::Camera3d moved = m_window.Camera();
    moved.target += host::Vector3d{500, 0, 0};
    m_window.SetCamera(moved);  // not a navigation: the view counts as not moved
    m_window.RefreshModel();
    ExpectSameCamera(m_window.Camera(), fitted);
}

TEST_F(DisplayWindowTest, ThePanFollowsTheMouseWithEitherButton)
{
    for (unsigned buttons : {kLeft, kMiddle}) {
        m_window.BindDatabase(&m_db);
        m_window.SetMouseMode(buttons == kLeft ? 2 : 0);
        const host::Camera3d before = m_window.Camera();
        host::Point3d probe = before.target;
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0, depth = 0;
        host::Camera3d c = before;
        c.fieldHeight = c.fieldWidth * 240 / 320;
        ASSERT_TRUE(host::ProjectToPixel(c, 320, 240, probe, x0, y0, depth));
        Drag(100, 100, 30, 10, buttons);
        c = m_window.Camera();
        c.fieldHeight = c.fieldWidth * 240 / 320;
        ASSERT_TRUE(host::ProjectToPixel(c, 320, 240, probe, x1, y1, depth));
        EXPECT_NEAR(x1 - x0, 30, 1e-6);
        EXPECT_NEAR(y1 - y0, 10, 1e-6);
        EXPECT_EQ(m_window.CursorShown(), 212);
    }
}

TEST_F(DisplayWindowTest, ViewZeroReFitsTheCurrentDirection)
{
    m_window.SetViewDirection(3);
    const host::Camera3d left = m_window.Camera();
    // Left view: looking along +x, z up, the width from the y and z sizes (1300 and 1200).
    EXPECT_NEAR(left.up.z, 1, 1e-12);
    EXPECT_NEAR((left.target - left.eye).x, 1, 1e-12);
    // A tenth of the field is left round the model on the window's longer side.
    EXPECT_NEAR(left.fieldWidth, 1.25 * std::max(1300.0, 320.0 / 240.0 * 1200.0), 1e-6);
    m_window.SetMouseMode(2);
    Drag(100, 100, 40, 0);
    m_window.SetViewDirection(0);
    ExpectSameCamera(m_window.Camera(), left);
    EXPECT_EQ(m_window.ViewDirection(), 3);
    // Out of range: the camera stays.
    m_window.SetViewDirection(11);
    ExpectSameCamera(m_window.Camera(), left);
    EXPECT_EQ(m_window.ViewDirection(), 3);
}

TEST_F(DisplayWindowTest, ShadeModesAreAcceptedAndIgnored)
{
    const host::Camera3d before = m_window.Camera();
    const host::Bitmap picture = m_window.Render();
    for (int mode = 0; mode <= 6; ++mode)
        m_window.SetShadeMode(mode);
    ExpectSameCamera(m_window.Camera(), before);
    EXPECT_EQ(m_window.Render(), picture);
}

TEST(DisplayWindowEmpty, WithoutEntitiesTheMouseDoesNotNavigateButTheCursorFollows)
{
    ResetProcessState();
    Env().layers3d = {L"_KX_3D"};
    host::Database empty = host::Database::CreateDefault();
    Ckx3ddisp window;
    window.OnInitialUpdate();
    window.OnSize(320, 240);
    window.BindDatabase(&empty);
    EXPECT_DOUBLE_EQ(window.Camera().fieldWidth, kMinFieldWidth);
    const host::Camera3d before = window.Camera();
    for (int mode : {1, 2, 4}) {
        window.SetMouseMode(mode);
        window.OnMouseMove(kLeft, 10, 10);
        window.OnMouseMove(kLeft, 10, 50);
        ExpectSameCamera(window.Camera(), before);
        EXPECT_NE(window.CursorShown(), 0);
    }
    EXPECT_FALSE(window.ViewMoved());
    // A fit of a model of no size keeps a field to divide by.
    for (int n = 1; n <= 10; ++n) {
        window.SetViewDirection(n);
        EXPECT_GT(window.Camera().fieldWidth, 0) << n;
    }
    ResetProcessState();
}

TEST_F(DisplayWindowTest, ARightClickAsksTheFrameForItsViewMenu)
{
    int shownAtX = -1, shownAtY = -1;
    m_window.SetViewMenuHandler([&](int x, int y) {
        shownAtX = x;
        shownAtY = y;
    });
    m_window.OnRButtonDown(0, 12, 34);
    EXPECT_EQ(shownAtX, 12);
    EXPECT_EQ(shownAtY, 34);
}

TEST_F(DisplayWindowTest, ASolidWithoutSurfaceIsLeftOutAndNamed)
{
    const host::ObjectId block = AddBlock(m_db, L"_KX_3D9Z");
    AddToBlock(block, std::make_unique<host::Solid3d>());  // no body at all
    Reference(m_db, block, L"_KX_3D_DUCT");
    host::Transcript::Get().Clear();
    m_window.ReloadModel();
    const host::Bitmap picture = m_window.Render();
    EXPECT_EQ(picture.Width(), 320);
    ASSERT_EQ(m_window.UndrawableSolids().size(), 1u);
    const std::wstring text = host::Transcript::Get().Text();
    EXPECT_NE(text.find(L"solid " + m_window.UndrawableSolids().front()), std::wstring::npos)
        << testing::PrintToString(text);
    // Named once, not at every frame.
    (void)m_window.Render();
    EXPECT_EQ(host::Transcript::Get().Text(), text);
}

// Pixels of the body colours of the fixture (shaded red, blue, green and yellow).
struct BodyPixels {
    int red = 0, blue = 0, green = 0, yellow = 0;
};

BodyPixels CountBodyPixels(const host::Bitmap& picture)
{
    BodyPixels n;
    for (const host::Rgba& p : picture.Pixels()) {
        if (p.r > 40 && p.g < 20 && p.b < 20)
            ++n.red;
        else if (p.b > 40 && p.r < 20 && p.g < 20)
            ++n.blue;
        else if (p.g > 40 && p.r < 20 && p.b < 20)
            ++n.green;
        else if (p.r > 40 && p.g > 40 && p.b < 20)
            ++n.yellow;
    }
    return n;
}

TEST_F(DisplayWindowTest, EveryFixedViewPicturesEveryBodyAsItsGoldenPicture)
{
    const fs::path out = fs::path(KX_TEST_OUTPUT_DIR) / "display-views";
    fs::create_directories(out);
    const fs::path goldens = fs::path(KX_TEST_DATA_DIR) / "display";
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        m_window.SetViewDirection(n);
        const host::Bitmap picture = m_window.Render();
        const BodyPixels bodies = CountBodyPixels(picture);
        EXPECT_GT(bodies.red, 30);
        EXPECT_GT(bodies.blue, 30);
        EXPECT_GT(bodies.green, 30);
        EXPECT_GT(bodies.yellow, 30);
        // Framed: the bodies centred, a tenth of the picture left round them on the side they
        // fill, and at least that on the other.
        int left = picture.Width(), top = picture.Height(), right = -1, bottom = -1;
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x)
                if (picture.At(x, y) != host::Rgba{0, 0, 0, 255}) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        ASSERT_GE(right, 0);
        const int marginX = std::min(left, picture.Width() - 1 - right);
        const int marginY = std::min(top, picture.Height() - 1 - bottom);
        EXPECT_NEAR(left, picture.Width() - 1 - right, 3);
        EXPECT_NEAR(top, picture.Height() - 1 - bottom, 3);
        EXPECT_GE(marginX, picture.Width() / 10 - 3);
        EXPECT_GE(marginY, picture.Height() / 10 - 3);
        EXPECT_TRUE(marginX <= picture.Width() / 10 + 3 || marginY <= picture.Height() / 10 + 3);
        const std::string name = "view-" + std::to_string(n) + ".png";
        (void)host::WritePngFile(picture, host::PathToText(out / name));
        const host::PngCompareResult compared = host::ComparePng(
            picture, host::PathToText(goldens / name), 8, 40, host::PathToText(out));
        EXPECT_TRUE(compared.matches) << testing::PrintToString(compared.message);
    }
}

}  // namespace
}  // namespace kx3d

namespace kx3d {
namespace {

// The window as the host runs it: its messages drive the camera and its paint is the picture.
TEST(DisplayWindowHosted, WindowMessagesNavigateAndThePaintIsTheModelsPicture)
{
    ResetProcessState();
    Env().layers3d = {L"_KX_3D"};
    host::Database db = host::Database::CreateDefault();
    display_fixture::BuildDisplayModel(db);
    Ckx3ddisp window;
    host::WindowSpec spec;
    spec.text = L"3D";
    spec.style = host::style::kPopup | host::style::kVisible;
    spec.rect = {0, 0, 320, 240};
    ASSERT_TRUE(window.Create(spec));
    window.OnInitialUpdate();
    window.BindDatabase(&db);
    const double fitted = window.Camera().fieldWidth;

    (void)host::Send(window.Handle(), host::msg::kMouseWheel,
                     host::MakeWParam(0, static_cast<unsigned>(-120)), host::MakeLParam(10, 10));
    EXPECT_NEAR(window.Camera().fieldWidth, fitted * 1.1, 1e-9);
    window.SetMouseMode(2);
    const host::Point3d target = window.Camera().target;
    (void)host::Send(window.Handle(), host::msg::kMouseMove, mouse_flags::kLeft,
                     host::MakeLParam(100, 100));
    (void)host::Send(window.Handle(), host::msg::kMouseMove, mouse_flags::kLeft,
                     host::MakeLParam(130, 100));
    EXPECT_GT((window.Camera().target - target).Length(), 1);
    EXPECT_TRUE(window.ViewMoved());

    auto canvas = host::RenderWindow(window.Handle());
    ASSERT_TRUE(canvas);
    const host::Bitmap painted = canvas->RenderToBitmap();
    const host::Bitmap picture = window.Render();
    ASSERT_EQ(painted.Width(), picture.Width());
    ASSERT_EQ(painted.Height(), picture.Height());
    EXPECT_TRUE(host::CompareBitmaps(painted, picture, 0, 0).matches);
    ResetProcessState();
}

}  // namespace
}  // namespace kx3d

namespace kx3d {
namespace {

class DisplayOrbitTest : public DisplayWindowTest {};

TEST_F(DisplayOrbitTest, TheHitTestPicksTheHandleUnderTheMouse)
{
    // 320 x 240: centre (160, 120), guide radius 60; the test point is 16 right and 16 down.
    struct Case {
        const char* what;
        int x, y;
        int handle;
        int cursor;
    };
    const Case cases[] = {
        {"top handle", 144, 44, 1, 214},     {"bottom handle", 144, 164, 1, 214},
        {"right handle", 204, 104, 2, 215},  {"left handle", 84, 104, 2, 215},
        {"outside the circle", 0, 0, 3, 216}, {"inside the circle", 144, 104, 0, 217},
    };
    m_window.SetMouseMode(4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_window.OnMouseMove(0, c.x, c.y);
        EXPECT_EQ(m_window.OrbitHandle(), c.handle);
        EXPECT_EQ(m_window.CursorShown(), c.cursor);
    }
}

TEST_F(DisplayOrbitTest, AHorizontalOrbitTurnsTheEyeAboutTheUpVector)
{
    m_window.SetViewDirection(5);  // front: eye at -y, z up
    const host::Camera3d before = m_window.Camera();
    m_window.SetMouseMode(4);
    m_window.OnMouseMove(0, 204, 104);  // the right handle
    ASSERT_EQ(m_window.OrbitHandle(), 2);
    // R = 120: a drag of 60 pixels to the right turns by -pi/2 about z.
    Drag(100, 100, 60, 0);
    const host::Camera3d& after = m_window.Camera();
    const host::Vector3d eyeOffset = after.eye - after.target;
    EXPECT_NEAR(eyeOffset.x, -1, 1e-9);  // from -y round to -x: the model turns with the mouse
    EXPECT_NEAR(eyeOffset.y, 0, 1e-9);
    EXPECT_NEAR((after.up - before.up).Length(), 0, 1e-9);
    EXPECT_NEAR((after.target - before.target).Length(), 0, 1e-9);
    EXPECT_TRUE(m_window.ViewMoved());
}

TEST_F(DisplayOrbitTest, ARollTurnsTheUpVectorAboutTheViewDirection)
{
    m_window.SetViewDirection(1);  // plan: looking down, y up
    const host::Camera3d before = m_window.Camera();
    m_window.SetMouseMode(4);
    m_window.OnMouseMove(0, 0, 0);
    ASSERT_EQ(m_window.OrbitHandle(), 3);
    // From straight right of the centre to straight above it: a quarter turn.
    m_window.OnMouseMove(mouse_flags::kLeft, 260, 120);
    m_window.OnMouseMove(mouse_flags::kLeft, 160, 20);
    const host::Camera3d& after = m_window.Camera();
    EXPECT_NEAR((after.eye - before.eye).Length(), 0, 1e-9);
    EXPECT_NEAR(after.up.DotProduct(before.up), 0, 1e-9);
    EXPECT_NEAR(after.up.Length(), 1, 1e-9);
}

TEST_F(DisplayOrbitTest, TheGuideIsPaintedInOrbitModeOnly)
{
    const auto whiteAt = [this](int x, int y) {
        auto canvas = host::Canvas(320, 240, {0, 0, 0});
        m_window.DrawContent(canvas);
        return canvas.RenderToBitmap().At(x, y) == host::Rgba{255, 255, 255, 255};
    };
    // The guide circle's leftmost point (100, 120) and the top handle's top (160, 45).
    EXPECT_FALSE(whiteAt(100, 120));
    m_window.SetMouseMode(4);
    EXPECT_TRUE(whiteAt(100, 120));
    EXPECT_TRUE(whiteAt(160, 45));
    m_window.SetMouseMode(0);
    EXPECT_FALSE(whiteAt(160, 45));
}

}  // namespace
}  // namespace kx3d

namespace kx3d {
namespace {

TEST_F(DisplayWindowTest, NoSizeOrZoomLeavesTheCameraWithoutAField)
{
    // A size of nothing is not taken: the field height stays width x 240 / 320.
    m_window.OnSize(0, 0);
    m_window.UpdateView();
    EXPECT_NEAR(m_window.Camera().fieldHeight, m_window.Camera().fieldWidth * 0.75, 1e-9);
    // A window zoom on a rectangle one pixel high and no pixel wide.
    m_window.SetMouseMode(3);
    m_window.OnLButtonDown(kLeft, 100, 100);
    m_window.OnMouseMove(0, 100, 101);
    m_window.OnLButtonDown(kLeft, 0, 0);
    EXPECT_GT(m_window.Camera().fieldWidth, 0);
    EXPECT_GT(m_window.Camera().fieldHeight, 0);
    // Wheel turns away from the user stop once the width is not above the limit.
    for (int i = 0; i < 100; ++i)
        m_window.OnMouseWheel(0, 120, 0, 0);
    EXPECT_GT(m_window.Camera().fieldWidth, kMinFieldWidth * 0.9 - 1e-9);
}

TEST_F(DisplayWindowTest, ApplyingLayerVisibilityShowsOnlyTheShownLayers)
{
    m_window.Scene().hiddenLayers() = {L"_KX_3D_PIPE"};
    m_window.ApplyLayerVisibility();
    int shown = 0, hidden = 0;
    for (const auto& entry : m_window.Scene().entries()) {
        auto source = host::OpenForRead<host::Entity>(entry.source);
        ASSERT_TRUE(source);
        for (const auto& copy : entry.copies)
            (m_window.View()->Holds(copy.get()) ? shown : hidden) += 1;
        for (const auto& copy : entry.copies)
            EXPECT_EQ(m_window.View()->Holds(copy.get()), source->Layer() != L"_KX_3D_PIPE");
    }
    EXPECT_EQ(hidden, 1);  // the cylinder
    EXPECT_EQ(shown, 3);   // two boxes and the mesh
    const BodyPixels bodies = CountBodyPixels(m_window.Render());
    EXPECT_EQ(bodies.green, 0);
    EXPECT_GT(bodies.red, 30);
}

}  // namespace
}  // namespace kx3d

namespace kx3d {
namespace {

TEST_F(DisplayWindowTest, RefreshTakesTheObjectsAddedAndReloadCollectsNewReferences)
{
    const host::ObjectId block = AddBlock(m_db, L"_KX_3D7F");
    AddToBlock(block, BoxAt(0, 0, 0, 100, 100, 100), L"0", 1);
    const host::ObjectId added = Reference(m_db, block, L"_KX_3D_DUCT", {0, 2000, 0});
    const host::ObjectId collected = Reference(m_db, block, L"_KX_3D_DUCT", {0, 3000, 0});

    // A refresh takes only what it was given.
    m_window.AddModelObject(added);
    m_window.RefreshModel();
    ASSERT_GE(m_window.Scene().indexOf(added), 0);
    EXPECT_TRUE(m_window.View()->Holds(
        m_window.Scene().entries()[m_window.Scene().indexOf(added)].copies.front().get()));
    EXPECT_EQ(m_window.Scene().indexOf(collected), -1);

    // A reload walks the drawing again; the view shows every entry's copies once.
    m_window.ReloadModel();
    ASSERT_GE(m_window.Scene().indexOf(collected), 0);
    std::size_t copies = 0;
    for (const auto& entry : m_window.Scene().entries())
        copies += entry.copies.size();
    EXPECT_EQ(m_window.View()->DrawableCount(), copies);
}

}  // namespace
}  // namespace kx3d
