// CHideMngDlg: dialog 537 "隠線詳細", the older hidden-line detail dialog: automatic hiding, the
// erase-or-linetype choice with the linetypes of KxHide.lin (else Kxce.lin) shown as pictures of
// their patterns, the equipment rule, the two gap widths and the direction conditions of pipes,
// ducts and wiring. KX_HIDE_MNGR runs it; OK writes the settings to KxConfig.ini. Main thread only.
#pragma once

#include "tarvo/routeedit/hidden/hide_linetype_combo.h"

#include "host/ui/dialog.h"
#include "host/ui/icon.h"

#include <memory>
#include <string>
#include <vector>

namespace host {
struct DialogTemplate;
class Bitmap;
}

namespace tarvo::hide_detail {
inline constexpr int kTemplateId = 537;
inline constexpr int kAutoHideCheck = 4100;
inline constexpr int kEraseCheck = 348;
inline constexpr int kLinetypeCombo = 265;
inline constexpr int kEquipmentCheck = 4103;
inline constexpr int kSingleWidthEdit = 4101;
inline constexpr int kDoubleWidthEdit = 4102;
inline constexpr int kPipeRadios[] = {10037, 349, 351};        // 高さ, 縦, 横
inline constexpr int kDuctRadios[] = {10038, 10039, 350};
inline constexpr int kWiringRadios[] = {352, 353, 354, 400};   // 高さ, 縦, 横, 用途
inline constexpr int kPipeSecondCheck = 277;   // shown with the extended conditions only
inline constexpr int kDuctSecondCheck = 289;

host::DialogTemplate HideDetailTemplate();
// The preview of a linetype pattern: white, its dashes (LinetypePreviewDashes) in black along
// the middle line; a blank picture for an empty pattern.
host::Bitmap LinetypePreview(std::wstring_view pattern, int widthPx, int heightPx);
}  // namespace tarvo::hide_detail

class CHideMngDlg : public host::Dialog {
public:
    explicit CHideMngDlg(host::Window* parent = nullptr);
    ~CHideMngDlg() override;

    bool OnInit() override;
    void OnAccept() override;
    void ExchangeData(host::DataExchange& exchange) override;
    host::LResult OnMessage(host::Message& m) override;

    int m_autoHide = 0;
    int m_erase = 1;
    std::wstring m_linetype;
    int m_equipment = 0;
    double m_singleWidth = 0.0;
    double m_doubleWidth = 0.0;
    int m_pipeCondition = 0, m_ductCondition = 0, m_wiringCondition = 0;
    int m_pipeSecond = 0, m_ductSecond = 0;
    bool m_extended = false;

private:
    void FollowErase();
    void FollowHeightChoice();
    // The extended conditions' layout: the pipe and duct rows take the wiring row's columns with
    // their second-condition box beside 高さ.
    void MoveForExtendedConditions();
    tarvo::HideLinetypeCombo m_linetypeBox;
};

// Runs CHideMngDlg over the hidden-line settings; OK copies its values into them and writes
// 隠線幅, 隠線条件 (older form), 自動隠線, 自動隠線消去, 自動隠線線種 and 機器 to KxConfig.ini.
// True on OK.
bool RunHideMngDlg();

// KX_HIDE_MNGR: the newer dialog with HIDE_STAMP on, else the older one.
void HideDetailCommand();
