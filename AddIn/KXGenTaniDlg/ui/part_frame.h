// The frame window inside the unit-rate pane: the unit-rate bar docked at its top, a one-pane
// splitter holding the parts preview, and a status bar of one empty text pane at its bottom.
#pragma once

#include "host/ui/frame_window.h"
#include "host/ui/splitter.h"

#include <memory>
#include <string>

namespace gentani {

class CGentaniBarWnd;
class CPreView;
class PaneStatusBar;

inline constexpr int kStatusBarId = 0x801D;

class CKFrameWnd : public host::FrameWindow {
public:
    // customer: the bar shows the customer's button 3064.
    explicit CKFrameWnd(bool customer);
    ~CKFrameWnd() override;

    // The preview in the splitter's pane (0, 0); null when none.
    CPreView* GetPreView() const;
    CGentaniBarWnd* Bar() const { return m_bar.get(); }
    // Sets the command a part chosen in the preview starts; nothing without a preview.
    void SetPlacementCommand(const std::wstring& command);

    host::LResult OnMessage(host::Message& m) override;

private:
    bool CreateChildren();

    bool m_customer;
    host::Splitter m_splitter;
    std::unique_ptr<CGentaniBarWnd> m_bar;
    std::unique_ptr<PaneStatusBar> m_status;
};

// The frame and the preview of the pane; null while none exists.
CKFrameWnd* CurrentFrame();
CPreView* CurrentPreview();

}  // namespace gentani
