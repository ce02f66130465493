// Ckx3ddisp: the 3D display window's view of one drawing's 3D model. It owns the display set
// and the graphics (view and model), keeps the camera, and navigates by mouse: real-time zoom and
// pan, window zoom, 3D orbit, the wheel and ten fixed view directions. It never changes the
// drawing. Main thread only.
#pragma once

#include "AddIn/kx3dview/display/display_set.h"
#include "AddIn/kx3dview/display/graphics_view.h"

#include "host/ui/view.h"

#include <functional>
#include <memory>

namespace kx3d {

// Mouse-button and key state of a mouse message.
namespace mouse_flags {
inline constexpr unsigned kLeft = 0x0001;
inline constexpr unsigned kMiddle = 0x0010;
}  // namespace mouse_flags

enum class MouseMode { None = 0, Zoom = 1, Pan = 2, WindowZoom = 3, Orbit = 4 };

// The smallest field width real-time and wheel zoom go below from, and the least a fit gives.
inline constexpr double kMinFieldWidth = 10.0;

// A host view: window messages reach the handlers below and its paint draws the picture of the
// model; it can also be driven by calling the handlers directly.
class Ckx3ddisp : public host::View {
public:
    Ckx3ddisp();
    ~Ckx3ddisp() override;
    Ckx3ddisp(const Ckx3ddisp&) = delete;
    Ckx3ddisp& operator=(const Ckx3ddisp&) = delete;

    // The framework's part: initial update creates the graphics; a size message resizes.
    void OnInitialUpdate();
    void OnSize(int width, int height);
    void OnDestroy() { ReleaseGraphics(); }

    void BindDatabase(host::Database* db);
    void SetMouseMode(int mode);
    void SetViewDirection(int n);
    void SetShadeMode(int mode);
    void ReloadModel();
    void RefreshModel();
    void ApplyLayerVisibility();
    void AddModelObject(host::ObjectId id) { m_scene.addPending(id); }
    void CreateGraphics();
    void ReleaseGraphics();
    void UpdateView();

    // Window messages (client pixels, y down).
    void OnLButtonDown(unsigned flags, int x, int y);
    void OnLButtonUp(unsigned flags, int x, int y);
    void OnMButtonDown(unsigned flags, int x, int y);
    void OnMButtonUp(unsigned flags, int x, int y);
    void OnRButtonDown(unsigned flags, int x, int y);
    void OnMouseMove(unsigned flags, int x, int y);
    void OnMouseWheel(unsigned flags, int delta, int x, int y);

    // What the frame window shows on a right click (its view menu).
    void SetViewMenuHandler(std::function<void(int x, int y)> handler)
    {
        m_viewMenu = std::move(handler);
    }

    host::LResult OnMessage(host::Message& m) override;
    void DrawContent(host::Canvas& canvas) override;

    // The picture of the window's client area. A solid whose body gives no triangles is drawn
    // without and named on the command line once.
    host::Bitmap Render();
    // Handles of the solids the last Render could not draw.
    std::vector<std::wstring> UndrawableSolids() const;

    const host::Camera3d& Camera() const { return m_camera; }
    void SetCamera(const host::Camera3d& camera) { m_camera = camera; }
    int ViewDirection() const { return m_viewDirection; }
    MouseMode GetMouseMode() const { return static_cast<MouseMode>(m_mouseMode); }
    int OrbitHandle() const { return m_orbitHandle; }
    bool ViewMoved() const { return m_viewMoved; }
    bool InitialUpdateDone() const { return m_initialUpdateDone; }
    // How often the view was drawn (UpdateView's redraws).
    int Redraws() const { return m_redraws; }
    // The cursor the mouse shows: 0 arrow, the resource number, or -1 none (the crosshair).
    int CursorShown() const { return m_cursor; }
    CdispEntity& Scene() { return m_scene; }
    GraphicsView* View() const { return m_view; }

private:
    void Pan(double a, double b);
    void Orbit(int x, int y);
    void OrbitHitTest(int x, int y);
    void TrackWindowZoom(int x, int y);
    void UpdateCursor(unsigned flags);
    void FitDirection(int n);
    // The orbit guide in orbit mode; the crosshair or rubber band of a window zoom.
    void DrawGuides(host::Canvas& canvas) const;
    double Aspect() const;

    host::Database* m_db = nullptr;
    GraphicsView* m_view = nullptr;
    GraphicsModel* m_model = nullptr;
    bool m_modelOwned = false;
    int m_mouseMode = 0;
    int m_orbitHandle = 0;
    int m_viewDirection = 7;
    bool m_initialUpdateDone = false;
    int m_lastX = 0, m_lastY = 0;
    bool m_buttonDrag = false;
    int m_cornerX = 0, m_cornerY = 0;
    int m_firstX = 0, m_firstY = 0;
    bool m_trackingShown = false;
    host::Camera3d m_camera;
    bool m_viewMoved = false;
    CdispEntity m_scene;
    int m_width = 640, m_height = 480;
    int m_redraws = 0;
    int m_cursor = 0;
    std::size_t m_reportedSolids = 0;
    std::function<void(int, int)> m_viewMenu;
};

}  // namespace kx3d
