// The window that tells the user to wait while a 3D conversion or interference check runs
// (dialog 218): a caption and one line of text, no buttons. Made, centred on the host's main
// frame and shown before the long run, destroyed right after it. Main thread only.
#pragma once

#include "host/ui/dialog.h"

#include <memory>

namespace kx3d {

inline constexpr int kWaitDialogResource = 218;
inline constexpr wchar_t kWaitText[] = L"３Ｄ変換中です。しばらくお待ちください。";
inline constexpr wchar_t kWaitCaptionConversion[] = L"３Ｄ変換";
inline constexpr wchar_t kWaitCaptionInterference[] = L"干渉チェック";

host::DialogTemplate WaitDialogTemplate();

class CwaitDlg : public host::Dialog {
public:
    explicit CwaitDlg(host::Window* parent);
    // The text, and the caption by the run: "干渉チェック" in an interference check (mode 2).
    bool OnInit() override;
};

// The wait window of one run: created modeless over the host's main frame, centred on it, shown
// and painted; destroyed when the scope ends, on every path.
class WaitWindowScope {
public:
    WaitWindowScope();
    ~WaitWindowScope();
    WaitWindowScope(const WaitWindowScope&) = delete;
    WaitWindowScope& operator=(const WaitWindowScope&) = delete;
    // Destroys the window now (the run goes on without it).
    void Close();
    // The window while it is up (tests look at it); null after Close.
    const CwaitDlg* Window() const { return m_dialog.get(); }

private:
    std::unique_ptr<CwaitDlg> m_dialog;
};

// How many wait windows are up now (each run destroys its own).
int OpenWaitWindows();

// Lets pending window messages through, then the host's idle work, until nothing is left.
void PumpWaitingMessages();

}  // namespace kx3d
