// The attribute confirmation palette: a floating bar titled ユーザ部品登録 showing the rows of the
// part table about to be written in the common library's record frame. Its 属性確定 saves the rows
// into the part's table and sends KX_USERPARTSE, its 戻る saves them and sends KX_USERPARTSR. The
// bar is made on the first show, reused at its last place afterwards and kept until unload.
// Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/ui/control_bar.h"

#include <memory>
#include <string>

class CUPAttFrameWnd;
class CUPEntView;

// The bar: the record frame below a 6-pixel strip, never docked (so it draws no gripper).
class CUserPartsView77 : public host::ControlBar {
public:
    CUserPartsView77();
    ~CUserPartsView77() override;

    // Makes the bar on the host's main frame, (0,0)-(600,300), floating at screen (100,100) and
    // shown; false when a window cannot be made.
    bool Make();
    CUPAttFrameWnd& Frame() const { return *m_frame; }

    host::LResult OnMessage(host::Message& m) override;
    // False: typing after a show still goes where it went before.
    bool CanFrameworkTakeFocus() override;

private:
    void PlaceFrame();

    std::unique_ptr<CUPAttFrameWnd> m_frame;
};

namespace kxup {

inline constexpr wchar_t kConfirmCommand[] = L"KX_USERPARTSE";
inline constexpr wchar_t kBackCommand[] = L"KX_USERPARTSR";

// Shows the bar (made on first use) and hands its list the rows under the folder level and the
// part name, with the table path and the two commands. False when the bar cannot be made or the
// rows are empty (the list then shows nothing new).
bool ShowAttributePalette(const host::StringList& rows, const std::wstring& tablePath,
                          const std::wstring& partName, const std::wstring& levelName);
// Hides the bar when it has a window.
void HideAttributePalette();
// The bar; null before the first show.
CUserPartsView77* AttributePalette();
// The list view of the last show; null before it.
CUPEntView* AttributePaletteList();
// Destroys the bar (unload and the test fixtures).
void DestroyAttributePalette();

}  // namespace kxup
