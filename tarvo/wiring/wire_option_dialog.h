// The wiring options (template 11102), opened by the main dialog bar's option button on the
// wiring page: a copy of the wiring palette's end-mark, equal-connection, end-part and
// keep-line-type switches, the cast-in conduit part with its pop-up part list, and the palette's
// wiring commands as buttons. OK hands the switches to the bar, which copies them into the
// palette; a command button ends the dialog with its code, which the bar turns into the
// palette's button press after the dialog has closed. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/ui/dialog.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CFooButton;
class CIconComboBox;
class CMyListCtrl;
class CWiringView;

namespace tarvo::wiring::wire_option {

inline constexpr int kTemplateId = 11102;
inline constexpr int kStandardWiring = 11139;   // 101
inline constexpr int kArcWiring = 11140;        // 102
inline constexpr int kBranchDirection = 11141;  // 103
inline constexpr int kReplace = 11144;          // 104
inline constexpr int kRadiusEdit = 11146;       // 105
inline constexpr int kEndMarks = 11145;         // 106
inline constexpr int kCastIn = 11152;           // 107 (main part), the part list (drop-down)
inline constexpr int kCastInRiser = 11153;      // 108
inline constexpr int kEqualConnect = 11148;
inline constexpr int kEqualWidth = 11150;
inline constexpr int kKeepLineType = 654;
inline constexpr int kEndMark = 11147;
inline constexpr int kPopupPaths = 11143;
inline constexpr int kCastInLabel = 11142;
inline constexpr int kUnused = 11149;
inline constexpr int kFrame = 11138;
inline constexpr int kEndPart = 11160;  // made at run time
inline constexpr int kPartList = 2600;  // made at run time

// The dialog's results beside OK and cancel, in the order of the bar's presses 236, 245, 243,
// 239, 242, 244, 240; 108 presses nothing.
inline constexpr int kFirstAction = 101;
inline constexpr int kLastAction = 108;

}  // namespace tarvo::wiring::wire_option

namespace tarvo::wiring {

host::DialogTemplate WireOptionTemplate();

// Registers the dialog as the bar's runner of the wiring page.
void InstallWireOptionDialog();

}  // namespace tarvo::wiring

class CWireOption : public host::Dialog {
public:
    // palette may be null: the switches then start from their defaults.
    explicit CWireOption(CWiringView* palette, host::Window* parent = nullptr);
    ~CWireOption() override;

    bool OnInit() override;
    void OnAccept() override;
    host::LResult OnMessage(host::Message& m) override;

    // The pop-up part list of the cast-in button; false when the folder has no drawings.
    bool OpenCastInParts();
    const host::StringList& PopupPaths() const { return m_popupPaths; }

    int m_nEndMark = 0;
    int m_nEqualConnect = 0;
    std::wstring m_strEqualWidth;
    int m_nEndPart = -1;
    int m_nKeepLineType = 0;

private:
    void TakeChosenCastIn(int owner, int index);
    void RestoreCastInRollup();

    CWiringView* m_palette;
    std::unique_ptr<CIconComboBox> m_cmbEndPart;
    host::StringList m_endPartFiles;
    std::vector<std::uintptr_t> m_endPartIcons;
    std::unique_ptr<CFooButton> m_btnConduit;
    std::unique_ptr<CMyListCtrl> m_partList;
    host::StringList m_popupPaths;
    int m_nAutoRollup = -1;
};
