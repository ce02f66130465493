// Paint scopes and the per-window backing canvases they fall back on.
#include "host/ui/paint_scope.h"

#include "host/ui/canvas.h"
#include "host/ui/detail/window_registry.h"
#include "host/ui/font_object.h"
#include "host/ui/message.h"

#include <map>
#include <memory>

namespace host {

namespace {

// Backing canvases by window; a window's canvas goes when the window does.
std::map<std::uintptr_t, std::unique_ptr<Canvas>>& BackingCanvases()
{
    static std::map<std::uintptr_t, std::unique_ptr<Canvas>> canvases;
    return canvases;
}

void DropCanvasOf(WindowHandle window)
{
    BackingCanvases().erase(window.Value());
}

}  // namespace

std::size_t BackingCanvasCount()
{
    return BackingCanvases().size();
}

Canvas* BackingCanvas(WindowHandle window)
{
    if (!window.Exists())
        return nullptr;
    // Has the entry erased when the window goes; otherwise its canvas would stay in the map under
    // the old handle value.
    detail::AddWindowGoneListener(&DropCanvasOf);
    const SizePx size = window.ClientRect().Size();
    // Indexing creates an empty slot on a window's first paint, hence the null test before Size().
    auto& slot = BackingCanvases()[window.Value()];
    if (!slot || slot->Size() != size)
        slot = std::make_unique<Canvas>(size.cx, size.cy, classic_color::kFace);
    return slot.get();
}

PaintScope::PaintScope(const Message& paint) : PaintScope(paint.window, paint.wParam) {}

PaintScope::PaintScope(WindowHandle window, WParam paintWParam) : m_window(window)
{
    const RectPx client = window.ClientRect();
    // Cut to the client area: an invalid span of 90 to 120 in a client 100 wide becomes 90 to 100.
    m_invalid = window.NeedsPaint() ? IntersectionOf(window.InvalidRect(), client) : RectPx{};
    if (m_invalid.IsEmpty())
        m_invalid = client;
    m_canvas = PointerFromParam<Canvas>(paintWParam);
    if (m_canvas != nullptr) {
        m_invalid = client;  // a render wants everything
        // The saved level lets the destructor also undo states the handler pushed and left.
        m_stateLevel = m_canvas->PushState();
        return;
    }
    m_canvas = BackingCanvas(window);
    // An empty canvas stands in for a dead window, so Target() has something to refer to.
    if (m_canvas == nullptr) {
        m_spare = std::make_unique<Canvas>(0, 0);
        m_canvas = m_spare.get();
    }
    m_stateLevel = m_canvas->PushState();
    // Set after PushState, so that PopState takes the clip away again and the next paint does not
    // inherit it.
    m_canvas->SetClip(&m_invalid);
    UseWindowFont(window, *m_canvas);  // a render's canvas comes with it already
}

PaintScope::~PaintScope()
{
    m_canvas->PopState(m_stateLevel);
    m_window.Validate();
}

}  // namespace host
