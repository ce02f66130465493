// Ckx3dfrmwnd: the small top-level window showDisp opens over a drawing's 3D model: a toolbar of
// navigation modes and views, and one splitter pane, the display window (Ckx3ddisp). At most one
// per drawing, kept in the 3D window registry that the model commands use to reach it. Its title
// reads "3d On -- <drawing>" or "3d Off -- ..." by the real-time switch. Main thread only.
#pragma once

#include "host/ui/control_bar.h"
#include "host/ui/frame_window.h"

#include "host/ui/icon.h"

#include <memory>
#include <string>
#include <vector>

namespace host {
class Database;
class Splitter;
}  // namespace host

namespace kx3d {

class Ckx3ddisp;

namespace frame_ids {
inline constexpr int kWindowZoom = 32761;
inline constexpr int kPan = 32762;
inline constexpr int kZoom = 32763;
inline constexpr int kExtents = 32764;
inline constexpr int kOrbit = 32765;
inline constexpr int kMenuWindowZoom = 32766;
inline constexpr int kMenuPan = 32767;
inline constexpr int kMenuZoom = 32768;
inline constexpr int kMenuExtents = 32769;
inline constexpr int kMenuOrbit = 32770;
inline constexpr int kFirstView = 32771;  // plan ... north-west isometric: 32771-32780
inline constexpr int kLastView = 32780;
inline constexpr int kLayers = 32781;
inline constexpr int kFirstShade = 32782;  // 32782-32788
inline constexpr int kLastShade = 32788;
inline constexpr int kEndMode = 2;         // "終了"
}  // namespace frame_ids

// "3d %s -- %s" with "On" or "Off" and the base title.
std::wstring FrameTitle(bool realTime, const std::wstring& baseTitle);

class Ckx3dfrmwnd : public host::FrameWindow {
public:
    explicit Ckx3dfrmwnd(host::Database& db);
    ~Ckx3dfrmwnd() override;

    // Creates the window (owned by the host's main frame), its toolbar and its pane, and binds the
    // pane to the drawing; false, with no window left, when any part cannot be made.
    bool Open(const std::wstring& title, const host::RectPx& rect);

    host::Database& Database() const { return m_db; }
    Ckx3ddisp* Display() const;
    const std::wstring& BaseTitle() const { return m_baseTitle; }
    // Sets the base title when given, then the window text.
    void SetBaseTitle(const std::wstring* title);
    // The context menu at the cursor: the one beginning "終了" while a mode button is down.
    void ShowViewMenu();
    bool IsDown(int id) const;
    void Command(int id);

    bool PreTranslate(host::Message& m) override;
    host::LResult OnMessage(host::Message& m) override;

private:
    void ReleaseButtonImages();
    void SetDown(int id, bool down);
    void Mode(int pressed, int mode);

    host::Database& m_db;
    std::unique_ptr<host::ControlBar> m_toolbar;
    std::unique_ptr<host::Splitter> m_splitter;
    std::vector<host::IconHandle> m_buttonImages;  // the toolbar's pictures, one per button
    std::wstring m_baseTitle;
};

// The registry: the drawing's live window, or null (an entry whose window is gone is dropped).
Ckx3dfrmwnd* Find3dWindow(const host::Database& db);
// Sets the drawing's refresh mark; false without a window.
bool Mark3dWindow(const host::Database& db);
// Whether the drawing's window has its refresh mark set; false without a window.
bool Is3dWindowMarked(const host::Database& db);
// Reloads the model of every window whose mark is set, and clears the marks.
void Refresh3dWindows();
// Retitles every window (the real-time switch flipped).
void Retitle3dWindows();
// The live windows.
std::size_t Open3dWindowCount();
// The drawing is closing: its tracked 3D blocks forgotten, its window released and destroyed
// (the editor reactor calls this and the two below).
void On3dDrawingClosing(const host::Database& db);
// The drawing was saved under a new name: its window takes it as base title.
void On3dDrawingSaved(const host::Database& db, const std::wstring& fileName);
// Before a save: the tracked blocks purged and the unreferenced "_KX_3D" definitions erased.
void OnDrawingSaving(host::Database& db);
// Destroys every window (the add-in's unload and process reset).
void Close3dWindows();

// The body of showDisp.
void ShowDispCommand();

}  // namespace kx3d
