// The unit-rate pane "原単位配置": a floating palette set holding the one frame window with the
// bar and the parts preview. While it is open the lighting-section layer is shown; Escape,
// closing it and another command hide it and have the illuminance add-in hide the layer.
#pragma once

#include "host/ui/palette_set.h"

#include <memory>

namespace gentani {

class CKFrameWnd;
class PanePage;

inline constexpr int kPaneId = 3049;

class CDockPartWnd : public host::PaletteSet {
public:
    explicit CDockPartWnd(bool customer);
    ~CDockPartWnd() override;

    // The frame window; null before the pane's window exists.
    CKFrameWnd* GetPartFrame() const { return m_frame.get(); }

    void OnSizeChanged(host::RectPx clientRect, bool floating, int flags) override;
    bool ExtendContextMenu(host::Menu& menu, int firstCmd, int lastCmd) override;
    bool OnCloseRequest() override;
    bool PreTranslate(host::Message& m) override;
    host::LResult OnMessage(host::Message& m) override;

private:
    bool MakeContent();
    void PlaceContent(const host::RectPx& rect);

    bool m_customer;
    bool m_lastFloating = false;
    std::unique_ptr<CKFrameWnd> m_frame;
    // The page the frame sits on, made after the frame so that a window action or picture naming
    // the pane finds the page (and every control below it) before the bar.
    std::unique_ptr<PanePage> m_page;
};

// KX_CAL_GENTANI_AREAPARTS: makes the pane the first time, shows it afterwards; either way it is
// recorded to be hidden when another command starts and the layer is shown.
void OpenUnitRatePane();
// The pane; null until the first KX_CAL_GENTANI_AREAPARTS.
CDockPartWnd* UnitRatePane();
// Shows or hides the whole pane (its floating frame when it floats); false without a pane.
bool ShowPaneFrame(bool show);
// Destroys the pane and its windows (unload, tests).
void DestroyUnitRatePane();

}  // namespace gentani
