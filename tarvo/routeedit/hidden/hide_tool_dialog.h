// CHideNewDlg: dialog 1777 "自動隠線", the modeless hidden-line tool of the HIDE_STAMP mode. Made
// by the first KX_HIDE_RTRB and kept for the rest of the host's run (hidden when another palette
// command starts, shown by the next KX_HIDE_RTRB). Its top row of buttons starts the hidden-line
// commands, the toggle shows the lower part with the detail button and the break-mark group (the
// mark-type buttons and the delete and write buttons). A code button stores its code, locks the
// drawing for writing and runs the command's body, which cancels the running command and sends
// the command of the code. Main thread only.
#pragma once

#include "host/ui/dialog.h"
#include "host/ui/icon.h"

#include <array>

namespace host {
struct DialogTemplate;
}

namespace tarvo::hide_tool {
inline constexpr int kTemplateId = 1777;
inline constexpr int kTwoPointsButton = 235;  // 二点: code 111
inline constexpr int kAreaButton = 236;       // 領域: 106, or 102 when [HIDE] AREA is "0"
inline constexpr int kUpDownButton = 237;     // 上下: 101
inline constexpr int kHideNowButton = 238;    // 現在: 100
inline constexpr int kSwapButton = 239;       // 交替: 112
inline constexpr int kRevivalButton = 240;    // 回復: 109
inline constexpr int kLowerPartToggle = 495;  // "↓" while the lower part is hidden, "↑" shown
inline constexpr int kSeparator = 451;
inline constexpr int kDetailButton = 487;     // 詳細設定
inline constexpr int kDeleteMarksButton = 243;  // 削除: 108
inline constexpr int kWriteMarksButton = 488;   // 記入: 110
inline constexpr int kMarkRadios[] = {492, 493, 494, 10040};  // mark types 0 to 3

// The codes the tool's buttons carry out (those it shares with dialog 538 mean the same).
inline constexpr int kHideNow = 100, kUpDown = 101, kRectangle = 102, kDeleteMarks = 108,
                     kAreaRevival = 109, kWriteMarks = 110, kTwoPoints = 111, kSwap = 112,
                     kAngledRectangle = 106;

// The private message the tool answers with 1 (whoever asks whether a window is the tool).
inline constexpr unsigned kToolQueryMessage = 0x7101;

// How far below the separator the window ends, in pixels.
inline constexpr int kCollapsedBelowSeparator = 5, kExpandedBelowSeparator = 90;

host::DialogTemplate HideToolTemplate();
}  // namespace tarvo::hide_tool

class CHideNewDlg : public host::Dialog {
public:
    explicit CHideNewDlg(host::Window* parent = nullptr);
    ~CHideNewDlg() override;

    // Creation writes [HIDE] SELECT1 "0" and AREA "0"; the mark type comes from [HIDE] MARK when
    // it holds 0 to 4.
    bool OnInit() override;
    // Closing hides the tool: it stays for the next KX_HIDE_RTRB.
    void OnDismiss() override;
    host::LResult OnMessage(host::Message& m) override;

    // Collapsed or expanded by the toggle.
    void SetExpanded(bool expanded);

    int markType = 0;       // 0 to 4; 4 is kept although no button shows it
    int selectTargets = 0;  // pick the objects of a rectangle
    int pendingCode = 0;    // the code of the pressed button until the command body takes it
    bool expanded = false;
    bool secondCancel = false;  // the revival's K keyword left a second command to cancel

private:
    void PressCode(int code);
    void ChooseMarkType(int type);
    void RunDetailDialog();
    std::array<host::IconHandle, 3> m_pictures{};
};

namespace tarvo {

// The hidden-line tool once made and while its window exists; null before.
CHideNewDlg* HideToolWindow();
// Makes the tool (owned by the host's main frame) and shows it; null when its window cannot be
// made, and then nothing is kept.
CHideNewDlg* CreateHideToolWindow();
// Forgets the tool and destroys its window (the plug-in's unload).
void DestroyHideToolWindow();

}  // namespace tarvo
