// CProgressWnd: the small pop-up with a text, a progress bar and an optional cancel button shown
// while the add-in rewrites, imports or rebuilds. Its caption carries the percentage reached
// ("進捗 [40%]"). Made modal it disables the host's main window until it is destroyed; Escape
// (through PeekAndPump) or the cancel button hide it, and a modal one closes. The work goes on
// to its end either way. Main thread only.
#pragma once

#include "host/ui/window_handle.h"

#include <memory>
#include <string>
#include <string_view>

namespace host {
class Window;
}

namespace kxifc {

namespace progress_ids {
inline constexpr int kWindow = 230;
inline constexpr int kCancel = 10;
inline constexpr int kText = 11;
inline constexpr int kBar = 12;
}  // namespace progress_ids

class CProgressWnd {
public:
    // parent null: the host's main window. Shown at once, without taking the activation.
    explicit CProgressWnd(host::Window* parent = nullptr, std::wstring caption = L"進捗",
                          bool cancelButton = false, bool smooth = false);
    CProgressWnd(const CProgressWnd&) = delete;
    CProgressWnd& operator=(const CProgressWnd&) = delete;
    // Brings the main window to the front and enables the window GoModal disabled.
    ~CProgressWnd();

    // Disables the highest enabled ancestor (the main window) and keeps this one enabled.
    bool GoModal(std::wstring caption = L"進捗", bool cancelButton = false, bool smooth = false);
    void SetRange(int lower, int upper, int step = 1);
    // Shows a hidden window, moves the bar, puts the percentage in the caption; the previous
    // position.
    int SetPos(int position);
    int StepIt();
    // At most 511 characters.
    void SetText(std::wstring_view text);
    // Lets waiting messages through; Escape cancels when cancelOnEscape.
    void PeekAndPump(bool cancelOnEscape = true);
    void OnCancel();

    bool Cancelled() const { return m_cancelled; }
    int Percent() const { return m_percent; }
    // The window; null once it was closed.
    host::WindowHandle Handle() const;

private:
    class Window;
    bool Create(bool cancelButton, bool smooth);

    std::unique_ptr<Window> m_window;
    host::Window* m_parent = nullptr;
    std::wstring m_caption;
    bool m_cancelled = false;
    bool m_modal = false;
    host::WindowHandle m_disabled{};
    int m_lower = 0;
    int m_upper = 100;
    int m_step = 1;
    int m_position = 0;
    int m_percent = 0;
};

}  // namespace kxifc
