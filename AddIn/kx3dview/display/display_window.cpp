/*
 * Turns window messages and calls from the frame into changes of one camera, then redraws through
 * UpdateView. Mouse moves do most of the work: the mode and the buttons held pick zoom, pan, orbit
 * or window zoom, and the last position is kept so that a drag is applied in small steps. The
 * display set reads the view, model and drawing pointers through references to this object's
 * members, so the order in which those are set, cleared and freed matters. An automatic fit
 * follows a reload only until a drag or window zoom sets m_viewMoved.
 */
#include "AddIn/kx3dview/display/display_window.h"

#include "host/editor/command_line.h"
#include "host/ui/canvas.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kx3d {
namespace {

// Cursor resources of the mouse modes and orbit handles.
constexpr int kZoomCursor = 213;
constexpr int kPanCursor = 212;
constexpr int kOrbitCursors[] = {217, 214, 215, 216};  // free, vertical, horizontal, roll
// Shared by the hit test and the drawing of the guides, so that a handle reacts over the area it
// is drawn on.
constexpr int kOrbitHandleRadius = 15;
// The field of a fitted view over what it shows: a tenth of the window's side round the model.
constexpr double kFitMargin = 1.25;

// A zero vector comes back unchanged, which avoids a division by zero.
host::Vector3d UnitOf(const host::Vector3d& v)
{
    const double length = v.Length();
    return length > 0 ? v / length : v;
}

// v turned about the unit axis by angle (right-handed).
host::Vector3d TurnedAbout(const host::Vector3d& v, const host::Vector3d& axis, double angle)
{
    // Rodrigues' rotation formula, which needs a unit axis; callers may pass one of another
    // length. With v = (1, 0, 0), the z axis and a quarter turn, c is 0 and s is 1, which gives
    // (0, 1, 0).
    const host::Vector3d k = UnitOf(axis);
    const double c = std::cos(angle), s = std::sin(angle);
    return v * c + k.CrossProduct(v) * s + k * (k.DotProduct(v) * (1 - c));
}

// The eye is a direction from the target, not a position, and neither vector needs unit length
// because FitDirection scales both. In the isometric views the up vector is not square to the eye:
// (-1, -1, 1) and (1, 1, 1) have a dot product of -1.
struct FixedView {
    host::Vector3d eye;
    host::Vector3d up;
};

// Directions 1 to 10: plan, bottom, left, right, front, back, then the four isometric views.
const FixedView kFixedViews[] = {
    {{0, 0, 1}, {0, 1, 0}},   {{0, 0, -1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, 1}},
    {{1, 0, 0}, {0, 0, 1}},   {{0, -1, 0}, {0, 0, 1}},  {{0, 1, 0}, {0, 0, 1}},
    {{-1, -1, 1}, {1, 1, 1}}, {{1, -1, 1}, {-1, 1, 1}}, {{1, 1, 1}, {-1, -1, 1}},
    {{-1, 1, 1}, {1, -1, 1}},
};

}  // namespace

// The set keeps references to these three pointers, so it sees later assignments without being
// told. They are declared before m_scene and are therefore already null when it is built.
Ckx3ddisp::Ckx3ddisp() : m_scene(m_view, m_model, m_db) {}

// Runs before the members are destroyed, so m_scene's destructor finds null pointers rather than
// freed graphics.
Ckx3ddisp::~Ckx3ddisp() { ReleaseGraphics(); }

void Ckx3ddisp::OnInitialUpdate()
{
    // CreateGraphics overwrites the pointers without freeing what they hold, hence the test first.
    if (m_view == nullptr)
        CreateGraphics();
}

void Ckx3ddisp::CreateGraphics()
{
    m_view = new GraphicsView();
    m_model = new GraphicsModel();
    m_modelOwned = true;
    m_initialUpdateDone = true;
}

// May run more than once, from a destroy message and again from the destructor: the pointers are
// nulled, and deleting null does nothing. The view goes first because its list refers to the
// model. The count of reported solids restarts since a new model begins with an empty list.
void Ckx3ddisp::ReleaseGraphics()
{
    if (m_view != nullptr)
        m_view->EraseAll();
    delete m_view;
    m_view = nullptr;
    if (m_modelOwned)
        delete m_model;
    m_model = nullptr;
    m_reportedSolids = 0;
}

void Ckx3ddisp::OnSize(int width, int height)
{
    // Sizes of zero are dropped so that m_width and m_height stay positive; Aspect, Pan and
    // UpdateView divide by them.
    if (width <= 0 || height <= 0)
        return;
    m_width = width;
    m_height = height;
    if (m_view != nullptr)
        UpdateView();
}

double Ckx3ddisp::Aspect() const { return static_cast<double>(m_width) / m_height; }

void Ckx3ddisp::UpdateView()
{
    // The height of the field is derived here from its width, so other code changes only
    // fieldWidth. A field 100 wide in a 640 by 480 window becomes 75 high.
    m_camera.fieldHeight = m_camera.fieldWidth * m_height / m_width;
    if (m_view != nullptr) {
        m_view->SetLayerDatabase(&m_scene.sideDatabase());
        m_view->SetCamera(m_camera);
        m_view->Invalidate();
        m_view->Update();
    }
    // Counted even while there is no view. The crosshair or rubber band then stays hidden until
    // the next tracked mouse move.
    ++m_redraws;
    m_trackingShown = false;
}

// The view and model hold plain pointers to the set's copies, so both are emptied before dropAll
// lets the copies go. m_db changes only afterwards, and must be set before resetAndBuild, which
// reads it through the set's reference.
void Ckx3ddisp::BindDatabase(host::Database* db)
{
    if (db != m_db) {
        if (m_view != nullptr)
            m_view->EraseAll();
        if (m_model != nullptr)
            m_model->Clear();
        m_scene.dropAll();
    }
    m_db = db;
    m_scene.resetAndBuild();
    // The extents of entries shown before (the same drawing bound again) count too.
    m_scene.recomputeExtents();
    // The model from the south-west, fitted to what it shows.
    m_viewDirection = 7;
    FitDirection(m_viewDirection);
    // From here reloads fit the view again, until the user moves it.
    m_viewMoved = false;
    UpdateView();
    UpdateView();
}

// Expects n from 1 to 10. Works in two passes: the camera is first aimed at the middle of the
// extents to obtain its screen axes, then what is seen along those axes is measured and the camera
// is centred on it. Invalid extents count as a single point at the origin.
void Ckx3ddisp::FitDirection(int n)
{
    const host::Extents3d& box = m_scene.extents();
    const host::Point3d lo = box.IsValid() ? box.Min() : host::Point3d{};
    const host::Point3d hi = box.IsValid() ? box.Max() : host::Point3d{};
    const FixedView& view = kFixedViews[n - 1];
    m_camera.target = {(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, (lo.z + hi.z) / 2};
    m_camera.eye = m_camera.target + UnitOf(view.eye);
    m_camera.up = UnitOf(view.up);
    host::Vector3d right, up, forward;
    if (!host::CameraAxes(m_camera, right, up, forward))
        return;
    // What is drawn, seen along the view: the shown solids' corners, else the extents' corners.
    double seen[4] = {0, 0, 0, 0};
    if (m_view == nullptr || !m_view->ScreenBox(right, up, seen)) {
        bool first = true;
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of corner choose the high or low side per axis: corner 5 (binary 101)
            // is hi.x, lo.y, hi.z.
            const host::Vector3d p{corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y,
                                   corner & 4 ? hi.z : lo.z};
            const double x = p.DotProduct(right), y = p.DotProduct(up);
            seen[0] = first ? x : std::min(seen[0], x);
            seen[1] = first ? y : std::min(seen[1], y);
            seen[2] = first ? x : std::max(seen[2], x);
            seen[3] = first ? y : std::max(seen[3], y);
            first = false;
        }
    }
    // Centred on what is seen, with a margin round it on the window's longer side.
    const host::Vector3d centre = m_camera.target - host::Point3d{};
    // Both terms are distances along the screen axes, so depth does not change. If the model spans
    // 10 to 30 along right and the target lies at 15, the target moves by 5.
    m_camera.target += right * ((seen[0] + seen[2]) / 2 - centre.DotProduct(right)) +
                       up * ((seen[1] + seen[3]) / 2 - centre.DotProduct(up));
    m_camera.eye = m_camera.target + UnitOf(view.eye);
    // The height is converted to the width it would need. A model 100 wide and 90 high at 640 by
    // 480 needs max(100, 120) = 120, and 150 with the margin.
    const double width = kFitMargin * std::max(seen[2] - seen[0], Aspect() * (seen[3] - seen[1]));
    // A flat or empty model would give no field at all; the camera then keeps a usable one.
    m_camera.fieldWidth = width > 0 ? width : kMinFieldWidth;
}

// Zero measures the extents again and fits the current direction; 1 to 10 choose a new one. Other
// numbers leave the camera's position alone and only redraw. m_viewMoved is not reset here.
void Ckx3ddisp::SetViewDirection(int n)
{
    if (n == 0)
        m_scene.recomputeExtents();
    else if (n >= 1 && n <= 10)
        m_viewDirection = n;
    if (n >= 0 && n <= 10 && m_viewDirection >= 1 && m_viewDirection <= 10)
        FitDirection(m_viewDirection);
    UpdateView();
}

void Ckx3ddisp::SetShadeMode(int) {}

// The view is emptied before the rebuild because copies it points to may be dropped there. Each
// surviving or new copy is then added; the view ignores one it already holds.
void Ckx3ddisp::ReloadModel()
{
    // The model keeps the triangles of the copies that stay.
    if (m_view != nullptr)
        m_view->EraseAll();
    m_scene.rebuild();
    if (m_view != nullptr)
        for (const auto& entry : m_scene.entries())
            for (const auto& copy : entry.copies)
                m_view->Add(copy.get(), m_model);
    if (!m_viewMoved)
        SetViewDirection(m_viewDirection);
    // Needed for a view the user has moved, which skips the fit and its redraw.
    UpdateView();
}

void Ckx3ddisp::RefreshModel()
{
    m_scene.refreshShown();
    if (!m_viewMoved)
        SetViewDirection(m_viewDirection);
    UpdateView();
}

void Ckx3ddisp::ApplyLayerVisibility()
{
    // A fresh view; the model keeps the triangles of the copies, which are not made again.
    if (m_view == nullptr)
        CreateGraphics();
    m_view->EraseAll();
    m_scene.applyLayerVisibility();
    if (!m_viewMoved)
        SetViewDirection(m_viewDirection);
    UpdateView();
}

// Gives up any drag in progress. Window zoom and orbit are the modes with guides, so leaving
// either redraws, after the new mode is stored so that DrawGuides no longer draws the old ones.
void Ckx3ddisp::SetMouseMode(int mode)
{
    m_buttonDrag = false;
    const int old = m_mouseMode;
    m_mouseMode = mode;
    if (old == 3 || old == 4)
        UpdateView();
    m_firstX = m_firstY = m_cornerX = m_cornerY = 0;
}

// a and b are pixels, b counted upward. The camera moves against the drag, eye and target
// together, so the view direction stays. With a field 100 wide on 640 pixels, a drag of 64 to the
// right moves the camera 10 to the left.
void Ckx3ddisp::Pan(double a, double b)
{
    // Along the screen's own axes, so that the drawing follows the mouse exactly even where the
    // stored up vector leans toward the view direction (the isometric views).
    const double s = m_camera.fieldWidth / m_width;
    host::Vector3d side, up, forward;
    if (!host::CameraAxes(m_camera, side, up, forward))
        return;
    const host::Vector3d move = -(side * (a * s)) - (up * (b * s));
    m_camera.eye += move;
    m_camera.target += move;
}

void Ckx3ddisp::Orbit(int x, int y)
{
    // A drag over half the window's smaller side is half a turn. At 640 by 480 r is 240, so 24
    // pixels to the right give h = -18 degrees.
    const double r = std::min(m_width, m_height) / 2.0;
    const double h = (x - m_lastX) * -std::numbers::pi / r;
    const double v = (m_lastY - y) * std::numbers::pi / r;
    host::Camera3d& c = m_camera;
    // Reads the camera at every call, so in a free orbit the tilt uses the side axis as it stands
    // after the horizontal turn.
    const auto side = [&c] { return (c.target - c.eye).CrossProduct(c.up); };
    const auto turnEye = [&c](const host::Vector3d& axis, double angle) {
        c.eye = c.target + TurnedAbout(c.eye - c.target, axis, angle);
    };
    switch (m_orbitHandle) {
    case 0:
        turnEye(c.up, h);
        c.up = TurnedAbout(c.up, side(), v);
        turnEye(side(), v);
        break;
    case 1:
        c.up = TurnedAbout(c.up, side(), v);
        turnEye(side(), v);
        break;
    case 2:
        turnEye(c.up, h);
        break;
    default: {
        const double cx = m_width / 2.0, cy = m_height / 2.0;
        // Roll is the change of the mouse's angle about the window centre, with y flipped because
        // client y points down. Moving from the right of the centre to above it gives a quarter
        // turn: the camera's up swings to the right and the picture follows the mouse
        // anticlockwise.
        const double turn =
            std::atan2(cy - y, x - cx) - std::atan2(cy - m_lastY, m_lastX - cx);
        c.up = TurnedAbout(c.up, c.target - c.eye, turn);
    }
    }
}

// Handles are tested before the ring because they straddle it; the outer half of one would
// otherwise count as roll. The point tested lies 16 pixels right of and below the position given:
// in a 640 by 480 window, (304, 104) hits the top handle at (320, 120).
void Ckx3ddisp::OrbitHitTest(int x, int y)
{
    const double cx = m_width / 2.0, cy = m_height / 2.0;
    const double r = std::min(m_width, m_height) / 4.0;
    const double px = x + 16, py = y + 16;
    const auto near = [px, py](double ox, double oy) {
        return std::hypot(px - ox, py - oy) <= kOrbitHandleRadius;
    };
    if (near(cx, cy - r) || near(cx, cy + r))
        m_orbitHandle = 1;
    else if (near(cx + r, cy) || near(cx - r, cy))
        m_orbitHandle = 2;
    else if (std::hypot(px - cx, py - cy) > r)
        m_orbitHandle = 3;
    else
        m_orbitHandle = 0;
}

// Only records positions, which DrawGuides reads. Before the first click it follows the crosshair,
// and after it the corner opposite the anchor.
void Ckx3ddisp::TrackWindowZoom(int x, int y)
{
    if (!m_buttonDrag) {
        if (x == m_lastX && y == m_lastY)
            return;
        m_lastX = x;
        m_lastY = y;
        m_trackingShown = true;  // the crosshair
        return;
    }
    if (x == m_firstX && y == m_firstY)
        return;
    m_cornerX = x;
    m_cornerY = y;
    m_trackingShown = true;  // the rubber band
}

void Ckx3ddisp::UpdateCursor(unsigned flags)
{
    if ((flags & mouse_flags::kMiddle) != 0 || m_mouseMode == 2)
        m_cursor = kPanCursor;
    else if (m_mouseMode == 0)
        m_cursor = 0;
    else if (m_mouseMode == 1)
        m_cursor = kZoomCursor;
    else if (m_mouseMode == 3)
        m_cursor = -1;
    else
        m_cursor = kOrbitCursors[std::clamp(m_orbitHandle, 0, 3)];
}

void Ckx3ddisp::OnMouseMove(unsigned flags, int x, int y)
{
    // With nothing shown the camera cannot be dragged; only the cursor is updated.
    const bool navigable = !m_scene.entries().empty();
    const bool middle = (flags & mouse_flags::kMiddle) != 0;
    const bool left = (flags & mouse_flags::kLeft) != 0;
    if (navigable && m_mouseMode == 3 && !middle) {
        TrackWindowZoom(x, y);
    } else if (navigable && (left || middle)) {
        // The middle button pans whatever the mode.
        const int mode = middle ? 2 : m_mouseMode;
        if (mode != 0) {
            // The first move with a button held only anchors the drag, so the camera does not jump
            // from an older position.
            if (!m_buttonDrag) {
                m_lastX = m_cornerX = x;
                m_lastY = m_cornerY = y;
                m_buttonDrag = true;
            } else {
                const int dx = x - m_lastX, dy = m_lastY - y;
                if (mode == 1 && (dx != 0 || dy != 0)) {
                    // The angle in eighths of a half turn, truncated toward zero, then taken
                    // modulo 8: a steep drag down to the right (-1) counts as octant 7.
                    const int eighths =
                        static_cast<int>(std::atan2(dy, dx) / std::numbers::pi * 4);
                    // Straight up gives 2 and zooms in; straight down gives -2, taken to 6, and
                    // zooms out. Octants 0, 3, 4 and 7 leave the field alone.
                    const int octant = ((eighths % 8) + 8) % 8;
                    const double w = m_camera.fieldWidth;
                    if ((octant == 1 || octant == 2) && w > kMinFieldWidth)
                        m_camera.fieldWidth = w - w / 10;
                    else if (octant == 5 || octant == 6)
                        m_camera.fieldWidth = w + w / 10;
                } else if (mode == 2) {
                    Pan(dx, dy);
                } else if (mode == 4) {
                    Orbit(x, y);
                }
                // Stored after the step is applied, since Orbit measures from the previous
                // position.
                m_lastX = x;
                m_lastY = y;
                m_viewMoved = true;
                UpdateView();
            }
        }
    } else if (navigable && m_mouseMode == 4) {
        // Reached only with no button held, so the handle chosen stays fixed during a drag.
        OrbitHitTest(x, y);
    }
    UpdateCursor(flags);
}

// Window zoom takes two clicks: the first anchors a corner, the second applies the rectangle to
// the corner last tracked by mouse moves. An empty rectangle ends the zoom without changing the
// camera.
void Ckx3ddisp::OnLButtonDown(unsigned, int x, int y)
{
    if (m_mouseMode != 3)
        return;
    if (!m_buttonDrag) {
        m_firstX = m_cornerX = x;
        m_firstY = m_cornerY = y;
        m_buttonDrag = true;
        UpdateView();
        return;
    }
    m_buttonDrag = false;
    if (m_cornerX == m_firstX && m_cornerY == m_firstY)
        return;
    const int left = std::min(m_firstX, m_cornerX), right = std::max(m_firstX, m_cornerX);
    const int top = std::min(m_firstY, m_cornerY), bottom = std::max(m_firstY, m_cornerY);
    // Brings the rectangle's centre to the window's, and must precede the field change because Pan
    // converts pixels at the old scale. At 640 by 480, a rectangle from (400, 100) to (480, 160)
    // pans by (-120, -110), and the field becomes 80/640, an eighth.
    Pan(m_width / 2.0 - (left + right) / 2.0, (top + bottom) / 2.0 - m_height / 2.0);
    const double rectWidth = right - left, rectHeight = bottom - top;
    m_camera.fieldWidth =
        m_camera.fieldWidth / m_width * std::max(rectWidth, Aspect() * rectHeight);
    m_viewMoved = true;
    UpdateView();
}

void Ckx3ddisp::OnLButtonUp(unsigned, int, int)
{
    // In window zoom the flag must outlast the release of the first click.
    if (m_mouseMode != 3)
        m_buttonDrag = false;
}

// Clearing the flag on press and release makes the next move anchor afresh. In window zoom it also
// gives up a corner already set.
void Ckx3ddisp::OnMButtonDown(unsigned, int, int) { m_buttonDrag = false; }
void Ckx3ddisp::OnMButtonUp(unsigned, int, int) { m_buttonDrag = false; }

void Ckx3ddisp::OnRButtonDown(unsigned, int x, int y)
{
    if (m_viewMenu)
        m_viewMenu(x, y);
}

// One step per message, whatever the size of delta. The limit is tested before shrinking, so a
// field of 10.5 still goes to 9.45 and then stops. The wheel does not set m_viewMoved, so a later
// reload may fit again.
void Ckx3ddisp::OnMouseWheel(unsigned, int delta, int, int)
{
    const double w = m_camera.fieldWidth;
    if (delta < 0)
        m_camera.fieldWidth = w + w / 10;
    else if (delta > 0 && w > kMinFieldWidth)
        m_camera.fieldWidth = w - w / 10;
    UpdateView();
}

host::LResult Ckx3ddisp::OnMessage(host::Message& m)
{
    namespace msg = host::msg;
    const unsigned flags = host::LowWord(m.wParam);
    const host::PointPx at = host::PointFromLParam(m.lParam);
    switch (m.id) {
    case msg::kSize:
        OnSize(static_cast<int>(host::LowWord(m.lParam)), static_cast<int>(host::HighWord(m.lParam)));
        break;
    case msg::kLeftButtonDown:
        OnLButtonDown(flags, at.x, at.y);
        return 0;
    case msg::kLeftButtonUp:
        OnLButtonUp(flags, at.x, at.y);
        return 0;
    case msg::kMiddleButtonDown:
        OnMButtonDown(flags, at.x, at.y);
        return 0;
    case msg::kMiddleButtonUp:
        OnMButtonUp(flags, at.x, at.y);
        return 0;
    case msg::kRightButtonDown:
        OnRButtonDown(flags, at.x, at.y);
        return 0;
    case msg::kMouseMove:
        OnMouseMove(flags, at.x, at.y);
        break;
    case msg::kMouseWheel:
        // The high word is signed: 0xFF88 must arrive as -120, not 65416.
        OnMouseWheel(flags, static_cast<std::int16_t>(host::HighWord(m.wParam)), at.x, at.y);
        break;
    case msg::kDestroy: {
        // The base class handles the message while the graphics still exist; they are released
        // afterwards.
        const host::LResult result = host::View::OnMessage(m);
        ReleaseGraphics();
        return result;
    }
    default:
        break;
    }
    return host::View::OnMessage(m);
}

void Ckx3ddisp::DrawContent(host::Canvas& canvas)
{
    canvas.DrawBitmap(host::PointPx{0, 0}, Render());
    DrawGuides(canvas);
}

void Ckx3ddisp::DrawGuides(host::Canvas& canvas) const
{
    const host::Pen oldPen = canvas.Use(host::Pen{host::kPenSolid, 1, {255, 255, 255}});
    const host::Brush oldBrush = canvas.Use(host::NullBrush());
    if (m_mouseMode == 4) {
        // A circle of a quarter of the smaller side about the centre, and its four handles.
        const int cx = m_width / 2, cy = m_height / 2;
        const int r = std::min(m_width, m_height) / 4;
        const auto circle = [&canvas](int x, int y, int radius) {
            canvas.DrawOval({x - radius, y - radius, x + radius + 1, y + radius + 1});
        };
        circle(cx, cy, r);
        for (const host::PointPx& at : {host::PointPx{cx + r, cy}, host::PointPx{cx - r, cy},
                                        host::PointPx{cx, cy - r}, host::PointPx{cx, cy + r}})
            circle(at.x, at.y, kOrbitHandleRadius);
    } else if (m_mouseMode == 3 && m_trackingShown) {
        if (m_buttonDrag) {
            canvas.DrawRect({std::min(m_firstX, m_cornerX), std::min(m_firstY, m_cornerY),
                             std::max(m_firstX, m_cornerX) + 1, std::max(m_firstY, m_cornerY) + 1});
        } else {
            canvas.DrawLine({m_lastX, m_lastY - 16}, {m_lastX, m_lastY + 17});
            canvas.DrawLine({m_lastX - 16, m_lastY}, {m_lastX + 17, m_lastY});
        }
    }
    (void)canvas.Use(oldBrush);
    (void)canvas.Use(oldPen);
}

host::Bitmap Ckx3ddisp::Render()
{
    if (m_view == nullptr)
        return host::Bitmap(m_width, m_height, {0, 0, 0, 255});
    // Must come before the list is read, because drawing is what triangulates solids and notes the
    // failures.
    host::Bitmap picture = m_view->Render(m_width, m_height);
    const std::vector<std::wstring>& undrawable = m_model->Untriangulated();
    // A list shorter than the count means that the model was cleared, so reporting starts over.
    if (m_reportedSolids > undrawable.size())
        m_reportedSolids = 0;
    for (; m_reportedSolids < undrawable.size(); ++m_reportedSolids)
        host::PrintF(L"\n3D display: solid %s has no surface to draw; it is left out.",
                     undrawable[m_reportedSolids]);
    return picture;
}

std::vector<std::wstring> Ckx3ddisp::UndrawableSolids() const
{
    return m_model != nullptr ? m_model->Untriangulated() : std::vector<std::wstring>{};
}

}  // namespace kx3d
