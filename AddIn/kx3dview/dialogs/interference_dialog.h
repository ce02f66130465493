// The 3D interference check dialog (230, "３Ｄ干渉ﾁｪｯｸ"): run the check with or without
// insulation, delete its marks, and step through the locations found, each centred in the view
// with its two plan parts highlighted. Modeless, one instance from the first kx_interfere3d to the
// add-in's unload; Cancel deletes the marks and hides it. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/ui/dialog.h"

#include <memory>

namespace kx3d {

namespace interference_dialog {
inline constexpr int kResource = 230;
inline constexpr int kConsiderInsulation = 209;
inline constexpr int kRun = 205;
inline constexpr int kDelete = 206;
inline constexpr int kNext = 207;
inline constexpr int kBack = 210;
inline constexpr int kCounter = 211;
inline constexpr int kCompactEdge = 212;
}  // namespace interference_dialog

inline constexpr wchar_t kInterferenceCaption[] = L"３Ｄ干渉ﾁｪｯｸ";

host::DialogTemplate InterferenceDialogTemplate();

// The host release year: the four characters from the tenth of the main settings file's name
// (its file name, without the folder); 0 when it is too short or unknown.
int HostReleaseYear();
// How far below line 212 the dialog's bottom edge lies, in pixels.
int InterferenceDialogMargin(bool expanded, bool laterMargin, int releaseYear);

class CInterfereDlg : public host::Dialog {
public:
    explicit CInterfereDlg(host::Window* parent);

    bool OnInit() override;
    void OnAccept() override;   // Enter and OK do nothing
    void OnDismiss() override;  // the marks deleted, the dialog hidden
    host::LResult OnMessage(host::Message& m) override;

    void Run();
    void DeleteResults();
    void Next();
    void Back();
    // The new bottom edge below line 212; the counter "%d/%d".
    void Resize(bool expanded, bool laterMargin);
    // The counter's text.
    std::wstring CounterText() const;
    const host::ObjectIdList& Highlighted() const { return m_highlighted; }

private:
    void ShowLocation();
    void HighlightPair();
    void ClearHighlight();

    host::ObjectIdList m_highlighted;
};

// The body of kx_interfere3d: the request for an interference check (the joint check from option
// INTERFERE3D_TSUGITE), the insulation transparency options, and the one dialog made or shown and
// started again.
void Interfere3dCommand();
CInterfereDlg* InterferenceDialog();
void CloseInterferenceDialog();

}  // namespace kx3d
