// DrawingViewer: a child window that shows one drawing file, as a registration dialog previews
// the files it lists. A DXF drawing (a ".dwg" name: the DXF beside it) is drawn through the
// host's drawing renderer, fitted to the window; any other file the viewer accepts shows a grey
// placeholder labelled with the file's name. Every call is written to the transcript
// ("viewer: load plan.dxf -> ok"), so a job shows what the preview did.
#pragma once

#include "host/export.h"
#include "host/ui/framework.h"

#include <filesystem>
#include <memory>
#include <string>

namespace host {

class HOST_API DrawingViewer : public Window {
public:
    DrawingViewer();
    ~DrawingViewer() override;

    // Creates the window, hidden, as a child of parent; false when it cannot be made.
    bool CreateChild(WindowHandle parent);
    // Loads the file: true when it is shown (a readable DXF, or a placeholder for a file of
    // another type that exists); false, keeping nothing, for a missing file or a drawing that
    // cannot be read. The window repaints.
    bool Load(const std::filesystem::path& file);
    // Forgets the shown file; the window shows its background.
    void Unload();
    // The window to place in a dialog; null before CreateChild.
    WindowHandle ChildWindow() const;
    // Places the window in its parent's client coordinates (pixels).
    void Move(int left, int top, int width, int height);
    // Paints the window again now.
    void Redraw();
    // The file shown; empty when none.
    const std::filesystem::path& ShownFile() const;
    // Whether the shown file is drawn (a drawing) rather than a placeholder.
    bool ShowsDrawing() const;

    LResult OnMessage(Message& m) override;

private:
    void Paint(const Message& m);
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace host
