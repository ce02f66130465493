// CAinArea, dialog 202 "エリア設定": the modeless bar with the area kinds (211) and the buttons
// 区画作成 (208), 属性編集 (209) and 区画情報設定 (210). One instance per add-in, hidden on close
// and shown again by KX_AIN_REPORT_AREA with the kind chosen before.
#pragma once

#include "AddIn/KxAinReport/common/widening_combo.h"

#include "host/ui/dialog.h"
#include "host/ui/dialog_template.h"

namespace kxreport {

namespace area_dialog {
inline constexpr int kResource = 202;
inline constexpr int kCreate = 208;
inline constexpr int kEditAttributes = 209;
inline constexpr int kSetInformation = 210;
inline constexpr int kKinds = 211;
}  // namespace area_dialog

host::DialogTemplate AreaDialogTemplate();

class CAinArea : public host::Dialog {
public:
    explicit CAinArea(host::Window* parent);
    ~CAinArea() override;

    bool OnInit() override;
    void OnDismiss() override;  // the close box and the cancel command: hidden
    host::LResult OnMessage(host::Message& m) override;

    // The kind list's selection into the add-in-wide choice.
    void TakeKindChoice();

private:
    void OnCreateArea();
    void OnEditAttributes();
    void OnSetInformation();
    void PlaceOnActiveView();
};

// The one area dialog, made on first use with the add-in's resources current; null when its
// window cannot be made. Registered for the cancel command of the next host command.
CAinArea* ShowAreaDialog();
// The dialog if it was made; null before.
CAinArea* AreaDialog();
// Destroys the dialog (unload and the test fixtures).
void DestroyAreaDialog();

}  // namespace kxreport
