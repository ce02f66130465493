// OptionDlg ("詳細設定画面"), the modal detail settings of the main dialog: the mark, check, note
// and sub-number settings of CableInfoSettings, checked and saved to KxConfig.ini by "保存",
// which keeps the dialog open.
#pragma once

#include "kxcomn/ui/kiki_color_button.h"

#include "host/ui/dialog.h"

#include <string_view>

namespace cableinfo::option_dialog {
inline constexpr int kResource = 150;
inline constexpr int kMarkHeight = 244;
inline constexpr int kMarkWidthFactor = 245;
inline constexpr int kMarkOffset = 246;
inline constexpr int kMarkLayer = 247;
inline constexpr int kMarkColor = 259;
inline constexpr int kCheckColor = 260;
inline constexpr int kCheckLineWeight = 250;
inline constexpr int kNoteHeight = 251;
inline constexpr int kNoteWidth = 252;
inline constexpr int kNoteInterval = 253;
inline constexpr int kNoteOffset = 254;
inline constexpr int kLeaderCorrection = 258;
inline constexpr int kLeaderAngle = 255;
inline constexpr int kArcMajor = 256;
inline constexpr int kArcMinor = 257;
inline constexpr int kFormat = 261;
inline constexpr int kSubNoInMarks = 262;
inline constexpr int kSeparator = 265;
inline constexpr int kSubNoInNotes = 266;
}  // namespace cableinfo::option_dialog

namespace cableinfo {

// Whether a number's text is a plain decimal: digits with at most one ".", not first. An empty
// text passes (completeness is checked on its own); "-1", ".5" and "1.2.3" do not.
bool IsDecimalText(std::wstring_view text);

// The index a colour swatch shows: by block (0) and by layer (256) as 255.
int SwatchColorIndex(int colorIndex);

}  // namespace cableinfo

class OptionDlg final : public host::Dialog {
public:
    OptionDlg();
    ~OptionDlg() override;

    void ExchangeData(host::DataExchange& exchange) override;
    bool OnInit() override;
    void OnAccept() override;  // "保存": checks and saves; the dialog stays open
    host::LResult OnMessage(host::Message& m) override;

    const kxcomn::CKikiColorButton& MarkSwatch() const { return m_markSwatch; }
    int PendingMarkColor() const { return m_markColor; }

private:
    void ChooseColor(int button);
    void FollowCorrection();
    bool Checked(int id) const;

    kxcomn::CKikiColorButton m_markSwatch{host::Rgb{192, 192, 192}};
    kxcomn::CKikiColorButton m_checkSwatch{host::Rgb{192, 192, 192}};
    int m_markColor = 256;
    int m_checkColor = 1;
};
