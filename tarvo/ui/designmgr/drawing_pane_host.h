// What the drawing list and the drawing preview ask of the frame they sit in: the design
// manager's frame (drawing tabs) and the composite-drawing palette's frame both answer it, so the
// panes work in either without knowing the frame's class. Main thread only.
#pragma once

#include <string>

class CGsPreView;

namespace host {
class Canvas;
class Window;
}  // namespace host

namespace tarvo::ui {

class DrawingPaneHost {
public:
    // The composite-drawing palette places through KX_DWG_DRAW with its chosen drawing; the
    // design manager through KX_PLACE_DWG with the path as the argument.
    enum class Kind { CompositeDrawings, DesignManager };

    virtual ~DrawingPaneHost();
    virtual Kind DrawingHostKind() const = 0;
    // The preview the drawing list shows its rows in (the design manager: its current tab's);
    // null when the frame has none.
    virtual CGsPreView* DrawingPreview() const = 0;
    // The drawing list showed the folder (ending with "\").
    virtual void OnDrawingFolderShown(const std::wstring& folder);
    // The drawing to place with KX_DWG_DRAW (the composite-drawing frame keeps it).
    virtual void SetChosenDrawing(const std::wstring& path);
    // Whether the preview carries the registration button (the design manager's tab layout).
    virtual bool OffersRegistration() const;
    // The folder a registered drawing goes to (ending with "\"); empty: none.
    virtual std::wstring RegistrationFolder() const;
    // Shows a registered drawing: the tree of the registration folder filled again.
    virtual void ReloadRegistrationTree();
    // The header band of a pane: by default the caption on the face colour, indented.
    virtual void DrawPaneCaption(host::Canvas& canvas, int widthPx, const std::wstring& caption,
                                 int heightPx, int indentPx) const;
};

// The header band every pane draws when no frame draws it: the caption on the face colour.
void DrawDefaultPaneCaption(host::Canvas& canvas, int widthPx, const std::wstring& caption,
                            int heightPx, int indentPx);

// The frame a pane sits in: the first parent window that answers DrawingPaneHost; null outside one.
DrawingPaneHost* DrawingPaneHostOf(const host::Window& pane);

// Sends the command to the current drawing, a running command cancelled first.
void SendDrawingCommand(const std::wstring& text);
// Sends KX_PLACE_DWG with the path as its one quoted word. A path with a quote or a line break
// could end the word and start other commands: it is refused with a line on the command line and
// nothing is sent. True when the command went.
bool SendPlaceDrawing(const std::wstring& path);

}  // namespace tarvo::ui
