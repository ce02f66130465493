// CAinPartsCheck, dialog 200 "部品確認": 実行 (200) marks the program parts in colour 10, 取り消し
// (201) removes the marks after a question. Modeless, one instance per add-in, kept open when
// other commands start.
#pragma once

#include "host/ui/dialog.h"
#include "host/ui/dialog_template.h"

namespace kxreport {

namespace parts_check_dialog {
inline constexpr int kResource = 200;
inline constexpr int kRun = 200;
inline constexpr int kRemove = 201;
inline constexpr int kMarkColour = 10;  // whatever BCOLOR holds
}  // namespace parts_check_dialog

host::DialogTemplate PartsCheckDialogTemplate();

class CAinPartsCheck : public host::Dialog {
public:
    explicit CAinPartsCheck(host::Window* parent);
    host::LResult OnMessage(host::Message& m) override;
};

// The one parts-check dialog, made on first use; null when its window cannot be made.
CAinPartsCheck* ShowPartsCheckDialog();
// Destroys the dialog (unload and the test fixtures).
void DestroyPartsCheckDialog();

}  // namespace kxreport
