// CGsPreView: the drawing preview of the design manager's drawing tabs and of the
// composite-drawing palette. It shows the model space of a drawing file fitted into the pane
// below a caption strip (or, with option THUMBNAIL "ON", the drawing's stored thumbnail), offers
// a background menu with option PVDWG_BKCOLOR, carries the registration button in the design
// manager and places the shown drawing on a double click. Main thread only.
#pragma once

#include "host/db/database.h"
#include "host/geom/extents.h"
#include "host/ui/painting.h"
#include "host/ui/view.h"

#include <memory>
#include <optional>
#include <string>

namespace host {
class Button;
class Document;
}  // namespace host

class CGsPreView : public host::View {
public:
    static constexpr int kCaptionPx = 21;
    static constexpr int kRegisterButtonId = 235;
    // Posted to itself by a resize: the drawing is shown again, fitted to the new size.
    static constexpr host::MessageId kReloadMessage = 0x2400;
    // The entries of the background menu.
    enum BackgroundChoice { kWhite = 1, kBlack = 2, kCurrent = 3, kOther = 4 };

    CGsPreView();
    ~CGsPreView() override;

    // Shows the drawing file (a ".dxf" of any case by DXF input, a ".dwg" through the DXF beside
    // it); an empty path empties the view. 0 shown or nothing to show; -1 the file cannot be
    // read, the view then empty.
    int ShowDrawing(const std::wstring& path);
    // The file shown; empty when none.
    const std::wstring& DrawingPath() const { return m_path; }
    // The drawing shown; null when none.
    const host::Database* ShownDrawing() const { return m_drawing ? &*m_drawing : nullptr; }
    // The world box the graphics area shows (the model space's extents, zoomed out by 0.95).
    const host::Extents2d& ShownWindow() const { return m_window; }
    host::SizePx GraphicsSize() const { return m_graphicsSize; }
    bool IsThumbnailMode() const { return m_thumbnailMode; }
    host::Rgb Background() const { return m_thumbnailMode ? m_thumbnailBackground : m_background; }
    // Whether PVDWG_BKCOLOR offers the background menu (",SELECT" after its first character).
    static bool OffersBackgroundMenu();
    // Shows the background menu at the screen point and applies the choice.
    void ChooseBackground(host::PointPx screen);
    // Applies a choice of the background menu; false when it was cancelled (entries 3, 4).
    bool ApplyBackground(int choice);
    host::Button* RegisterButton() const { return m_registerButton.get(); }

    host::LResult OnMessage(host::Message& m) override;
    void DrawContent(host::Canvas& canvas) override;
    void OnFirstShow() override;

private:
    bool InitGraphics();
    void ReleaseGraphics();
    void MakeRegisterButton();
    void OnSize(host::SizePx client);
    void OnReload();
    void OnDoubleClick();
    void Empty();

    std::wstring m_path;
    std::optional<host::Database> m_drawing;
    host::Extents2d m_window;
    host::SizePx m_graphicsSize{};
    bool m_graphicsMade = false;
    host::Document* m_graphicsDocument = nullptr;  // current when the graphics were made
    bool m_thumbnailMode = false;
    host::Rgb m_thumbnailBackground{0, 0, 0};
    host::Rgb m_background{255, 255, 255};
    std::unique_ptr<host::Button> m_registerButton;
};

// The view KX_REG_DWG registers from: the last one whose registration button was pressed, while
// it lives; null otherwise.
CGsPreView* RegistrationSource();
void SetRegistrationSource(CGsPreView* view);
