// AUXDlg, dialog 200 "作図補助線／文字引出線": the construction-line palette. Its upper group holds
// the line kind, the area options, bulk delete and the tool buttons; its lower group the text
// leader options. The buttons start the add-in's commands through the command line, so that
// every drawing operation runs as a host command reading the palette's values (Settings()).
// Modeless, one per process; it only hides on Escape and cancel.
#pragma once

#include "host/ui/dialog.h"
#include "host/ui/dialog_template.h"

#include <string>

namespace aux_dialog {
inline constexpr int kResource = 200;
inline constexpr int kAngleLock = 204;
inline constexpr int kAngleStep = 205;
inline constexpr int kDraw = 206;
inline constexpr int kDotSize = 207;
inline constexpr int kDelete = 208;
inline constexpr int kGap = 209;
inline constexpr int kSegments = 210;
inline constexpr int kConstructionLines = 211;
inline constexpr int kHorizontal = 212;
inline constexpr int kVertical = 213;
inline constexpr int kCross = 214;
inline constexpr int kBase = 215;
inline constexpr int kEqual = 216;
inline constexpr int kPattern = 217;
inline constexpr int kDivide = 218;
inline constexpr int kTwoPoints = 219;
inline constexpr int kAreaPriority = 220;
inline constexpr int kSpecifyArea = 221;
inline constexpr int kHide = 222;
inline constexpr int kOutsideLength = 223;
inline constexpr int kArrowKind = 224;
}  // namespace aux_dialog

host::DialogTemplate AuxDialogTemplate();

class AUXDlg : public host::Dialog {
public:
    explicit AUXDlg(host::Window* parent);
    ~AUXDlg() override;

    // The palette's values to the controls, and back (field texts read as numbers).
    void ShowMembers();
    void SaveControls();
    // What leaving one of the number fields does: a value below its minimum is put back.
    void LeaveField(int id);
    // The tool buttons 212 to 219: the tool's mode, then its command.
    void StartTool(int buttonId);
    // 220: 領域優先 restricts the lines to segments and greys 構築線 out.
    void OnAreaPriority();
    // 222: the construction-line layer shown or hidden.
    void OnHideLayer();

    bool OnInit() override;
    void OnDismiss() override;
    void OnAccept() override;
    host::LResult OnMessage(host::Message& m) override;
};
