// The 3D conversion dialog (231, "３Ｄ変換"): one check box, "保温材付き３Ｄ生成", and OK, which
// starts the conversion of the selected parts and leaves the dialog open; Cancel closes it with
// the conversion request cleared. Modeless, one instance, made by kx_create3dParts. Main thread.
#pragma once

#include "host/ui/dialog.h"

#include <memory>

namespace kx3d {

inline constexpr int kConversionDialogResource = 231;
inline constexpr int kWithInsulationBox = 209;
inline constexpr wchar_t kConversionCaption[] = L"３Ｄ変換";
// The host's keep-focus message: answered true, so that the dialog keeps the focus.
inline constexpr unsigned kKeepFocusMessage = 0x7101;

host::DialogTemplate ConversionDialogTemplate();

class CConv3DDlg : public host::Dialog {
public:
    explicit CConv3DDlg(host::Window* parent);

    bool OnInit() override;
    // Request mode 1 with the box's insulation, both passes cleared, then the insert run.
    void OnAccept() override;
    // Every conversion integer 0, then the dialog closes.
    void OnDismiss() override;
    host::LResult OnMessage(host::Message& m) override;
};

// The body of kx_create3dParts: the insulation transparency options read, the one dialog made
// (or shown again) over the host's main frame and registered as the window a new command closes.
void Create3dPartsCommand();
// The dialog while it exists; null before the first use and after it closed.
CConv3DDlg* ConversionDialog();
// Destroys the dialog (the add-in's unload and process reset).
void CloseConversionDialog();

}  // namespace kx3d
