// The two-pane attribute windows: a frame holding a 1 x 2 static splitter with the entity list
// on the left and the attribute view on the right. CAttFrameWnd_KX is the one the main plug-in's
// docking attribute palette embeds.
#pragma once

#include "kxcomn/export.h"

#include "host/ui/frame_window.h"
#include "host/ui/splitter.h"

#include <memory>

class CAttView;
class CAttView_KX;
class CEntView;
class CEntView_KX;

namespace kxcomn {

// Initial pane sizes of the two-pane windows.
inline constexpr host::SizePx kLeftPaneSize{150, 300};
inline constexpr host::SizePx kRightPaneSize{200, 300};

// Builds a static splitter of one row and as many columns as panes in frame, each pane at its
// size, and gives it the client edge. False, with the splitter window destroyed, when the
// splitter or a pane cannot be created.
KXCOMN_API bool CreateSplitterPanes(
    host::Window& frame, host::Splitter& splitter,
    std::vector<std::pair<std::unique_ptr<host::Window>, host::SizePx>> panes);

// A frame that builds its client panes when created: creation fails when OnCreateClient does.
class KXCOMN_API SplitterFrame : public host::FrameWindow {
public:
    ~SplitterFrame() override;
    virtual bool OnCreateClient() = 0;
    host::Splitter& Splitter() { return m_wndSplitter; }
    // The pane at (row, col) as T; null when absent or of another class.
    template <class T>
    T* PaneAs(int row, int col) const
    {
        return dynamic_cast<T*>(m_wndSplitter.Pane(row, col));
    }
    host::LResult OnMessage(host::Message& m) override;

protected:
    host::Splitter m_wndSplitter;
};

}  // namespace kxcomn

class KXCOMN_API CAttFrameWnd : public kxcomn::SplitterFrame {
public:
    CAttFrameWnd();
    ~CAttFrameWnd() override;
    bool OnCreateClient() override;
    CEntView* GetLeftPane() const;
    CAttView* GetRightPane() const;
};

class KXCOMN_API CAttFrameWnd_KX : public kxcomn::SplitterFrame {
public:
    CAttFrameWnd_KX();
    ~CAttFrameWnd_KX() override;
    bool OnCreateClient() override;
    CEntView_KX* GetLeftPane() const;
    CAttView_KX* GetRightPane() const;
};
