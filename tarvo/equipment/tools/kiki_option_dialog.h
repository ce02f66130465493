// The equipment option dialog of the main dialog bar's OP button on the equipment page: a few
// fields of the equipment placement palette in one place and four of its buttons.
#pragma once

#include "host/ui/dialog.h"
#include "host/ui/dialog_template.h"

#include <string>

class CKikiDlg;

namespace tarvo::equipment::tools {

namespace kiki_option {
inline constexpr int kTemplateId = 11100;
inline constexpr int kFrame = 11106;
inline constexpr int kAngleLabel = 11107;
inline constexpr int kAngle = 11108;
inline constexpr int kPickAngle = 11109;
inline constexpr int kPickedAngle = 11110;
inline constexpr int kFloorLabel = 11111;
inline constexpr int kFloor = 11112;
inline constexpr int kGrip = 11113;
inline constexpr int kReplaceAll = 11114;
inline constexpr int kReplaceEach = 11115;
inline constexpr int kPartContact = 11116;
}  // namespace kiki_option

host::DialogTemplate KikiOptionTemplate();

// Opens on the palette's values (none without a palette). The bar's equipment mode 1 shows
// 部品接触 and hides the replace buttons, 2 hides all three, any other mode shows only the
// replace buttons. OK copies the angles into the palette at once; 角度取得, 掴み位置, 一括置換 and
// 個別一括置換 end the dialog with 101 to 104.
class CKikiOption : public host::Dialog {
public:
    CKikiOption(CKikiDlg* palette, int mode, host::Window* parent);
    bool OnInit() override;
    void OnAccept() override;
    host::LResult OnMessage(host::Message& m) override;

    int m_floor = -1;
    std::wstring m_angle;
    std::wstring m_pickedAngle;
    int m_contact = 0;

private:
    CKikiDlg* m_palette;
    int m_mode;
};

// Registers the dialog's runner with the main dialog bar.
void InstallKikiOptionDialog();

}  // namespace tarvo::equipment::tools
