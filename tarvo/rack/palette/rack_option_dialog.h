// CCrackOption: the cable-rack options of the main dialog bar's cable-rack page (template
// 11101): the slope angle with the upward and downward slope buttons, the equipment riser, the
// beam-representation change and the small height-difference switch. It starts from the
// palette's controls, writes the slope angle back into the palette and returns the rest to the
// bar. Main thread only.
#pragma once

#include "host/ui/dialog.h"
#include "host/ui/dialog_template.h"

#include <string>

class CCRackView;

namespace tarvo::rack {

namespace crack_option {
inline constexpr int kTemplateId = 11101;
inline constexpr int kUpButton = 651;
inline constexpr int kDownButton = 652;
inline constexpr int kHiddenEdit = 653;
inline constexpr int kGirderButton = 654;
inline constexpr int kRiserList = 656;
inline constexpr int kAngleList = 661;
inline constexpr int kSmallHeightCheck = 664;
// The end codes besides OK and Cancel.
inline constexpr int kSlopeUp = 101;
inline constexpr int kSlopeDown = 102;
inline constexpr int kGirderChange = 103;
}  // namespace crack_option

host::DialogTemplate CrackOptionTemplate();

// The main dialog bar's runner of the cable-rack options (at load and after the process reset).
void InstallRackOptionDialog();

}  // namespace tarvo::rack

class CCrackOption : public host::Dialog {
public:
    explicit CCrackOption(CCRackView& palette, host::Window* parent = nullptr);

    bool OnInit() override;
    // The angle settled ("45" when not in (0, 90)) and written into the palette, the riser
    // choice and the check box kept; ends with OK.
    void OnAccept() override;
    host::LResult OnMessage(host::Message& m) override;

    // Set before the dialog opens, read after it: the small height-difference switch (0 or 1).
    int m_smallHeightDifference = 0;
    // The riser row chosen on OK; -1 when the list had none.
    int m_riserIndex = -1;
    int m_initialRiserIndex = -1;
    std::wstring m_angleText;

private:
    // UP or DW: a valid angle goes to the palette and ends the dialog with code; otherwise the
    // command line says why and the angle list takes the focus again.
    void OnSlopeButton(int code);

    CCRackView& m_palette;
};
