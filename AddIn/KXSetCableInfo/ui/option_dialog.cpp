/*
 * Builds a modal settings form in memory, fills it from the session's settings and writes the
 * entries back once they pass the checks. OnInit copies the settings into the controls and keeps
 * the two colours in members, since a colour button only displays its colour. OnMessage picks out
 * the clicks that choose a colour or switch the angle field and leaves the rest to the base class.
 * OnAccept tests the texts before it changes the shared settings object and saves it, so a refused
 * entry changes nothing. Closing without saving drops the colours chosen meanwhile.
 */
#include "AddIn/KXSetCableInfo/ui/option_dialog.h"

#include "AddIn/KXSetCableInfo/app/cable_session.h"
#include "AddIn/KXSetCableInfo/app/cable_settings.h"
#include "AddIn/KXSetCableInfo/app/cable_texts.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/ui/aci_colors.h"
#include "host/ui/button.h"
#include "host/ui/data_exchange.h"
#include "host/ui/dialogs.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace cableinfo {

namespace {

using namespace host::style;
namespace optionIds = option_dialog;

// Rectangles are left, top, right, bottom in dialog units. The ids connect the controls with
// OnInit and OnAccept; captions and frames carry -1 because no code looks them up.
host::DialogTemplate OptionTemplate()
{
    host::DialogTemplate t{.id = optionIds::kResource,
                           .caption = L"詳細設定画面",
                           .fontFace = L"MS UI Gothic",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 300, 236}};
    // The caption starts 2 units below y so that it lines up with the text inside the 13-unit-high
    // edit next to it.
    const auto label = [&](const wchar_t* text, int x, int y) {
        t.items.push_back({-1, L"Static", text, {x, y + 2, x + 70, y + 12}});
    };
    const auto edit = [&](int id, int x, int y) {
        t.items.push_back({id, L"Edit", L"", {x, y, x + 60, y + 13}, kBorder | kTabStop});
    };
    // The edit starts 72 units right of the caption. For x = 12 and y = 16 the caption spans 12 to
    // 82 and the edit 84 to 144, which still fits the left frame ending at 146.
    const auto field = [&](const wchar_t* text, int id, int x, int y) {
        label(text, x, y);
        edit(id, x + 72, y);
    };
    // 記号 (left column, top)
    field(L"文字高さ", optionIds::kMarkHeight, 12, 16);
    field(L"文字幅係数", optionIds::kMarkWidthFactor, 12, 32);
    field(L"機器間距離", optionIds::kMarkOffset, 12, 48);
    field(L"画層名", optionIds::kMarkLayer, 12, 64);
    label(L"色", 12, 80);
    // Owner-drawn, so the button has no look of its own until ExchangeData ties it to a swatch
    // member. Its left edge, 84, is the column where field places the edits (12 + 72).
    t.items.push_back(
        {optionIds::kMarkColor, L"Button", L"", {84, 80, 114, 93}, kButtonOwnerDraw | kTabStop});
    // 経路確認 (left column, below)
    label(L"色", 12, 118);
    t.items.push_back(
        {optionIds::kCheckColor, L"Button", L"", {84, 118, 114, 131}, kButtonOwnerDraw | kTabStop});
    field(L"線幅", optionIds::kCheckLineWeight, 12, 134);
    // 副番 (left column, bottom)
    t.items.push_back({optionIds::kSubNoInMarks,
                       L"Button",
                       L"文字に副番を含める",
                       {12, 170, 144, 181},
                       kButtonAutoCheckBox | kTabStop});
    field(L"記号との区切り文字", optionIds::kSeparator, 12, 184);
    t.items.push_back({optionIds::kSubNoInNotes,
                       L"Button",
                       L"注記に副番を含める",
                       {12, 200, 144, 211},
                       kButtonAutoCheckBox | kTabStop});
    // 注記 (right column)
    field(L"文字高さ", optionIds::kNoteHeight, 154, 16);
    field(L"文字幅", optionIds::kNoteWidth, 154, 32);
    field(L"行間隔", optionIds::kNoteInterval, 154, 48);
    field(L"開始位置オフセット", optionIds::kNoteOffset, 154, 64);
    label(L"引出線角度補正", 154, 80);
    // 226 is 154 + 72, the edit column of the right half.
    t.items.push_back({optionIds::kLeaderCorrection,
                       L"Button",
                       L"補正する",
                       {226, 80, 290, 91},
                       kButtonAutoCheckBox | kTabStop});
    field(L"角度", optionIds::kLeaderAngle, 154, 96);
    field(L"楕円弧の長径", optionIds::kArcMajor, 154, 112);
    field(L"楕円弧の短径", optionIds::kArcMinor, 154, 128);
    field(L"表示文字書式(※)", optionIds::kFormat, 154, 144);
    t.items.push_back(
        {264, L"Static", L"※ A=ケーブル番号, B=配線サイズ, C=From, D=To", {8, 219, 180, 229}});
    t.items.push_back({host::kIdOk, L"Button", L"保存", {184, 216, 234, 230}, kTabStop});
    t.items.push_back({host::kIdCancel, L"Button", L"キャンセル", {240, 216, 290, 230}, kTabStop});
    // The frames last, so that their fields are drawn over them.
    t.items.push_back({-1, L"Button", L"記号", {6, 4, 146, 100}, kButtonGroupBox});
    t.items.push_back({-1, L"Button", L"経路確認", {6, 106, 146, 154}, kButtonGroupBox});
    t.items.push_back({-1, L"Button", L"副番", {6, 158, 146, 214}, kButtonGroupBox});
    t.items.push_back({-1, L"Button", L"注記", {148, 4, 296, 164}, kButtonGroupBox});
    return t;
}

// The edits that must not be empty, and those read as decimals (the angle apart).
constexpr int kRequired[] = {
    optionIds::kMarkHeight, optionIds::kMarkWidthFactor, optionIds::kMarkOffset,
    optionIds::kMarkLayer,  optionIds::kCheckLineWeight, optionIds::kNoteHeight,
    optionIds::kNoteWidth,  optionIds::kNoteInterval,    optionIds::kNoteOffset,
    optionIds::kArcMajor,   optionIds::kArcMinor,        optionIds::kFormat};
// The layer name and the note format are free text and therefore stay out of this list.
constexpr int kDecimals[] = {
    optionIds::kMarkHeight, optionIds::kMarkWidthFactor, optionIds::kCheckLineWeight,
    optionIds::kNoteHeight, optionIds::kNoteWidth,       optionIds::kNoteInterval,
    optionIds::kNoteOffset, optionIds::kArcMajor,        optionIds::kArcMinor};

}  // namespace

bool IsDecimalText(std::wstring_view text)
{
    bool dot = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'.') {
            // The position test refuses ".5", and the flag refuses a second point. A trailing
            // point passes, so "5." counts as a decimal.
            if (dot || i == 0)
                return false;
            dot = true;
        } else if (text[i] < L'0' || text[i] > L'9') {
            return false;
        }
    }
    return true;
}

// The replacement is for painting alone: with 256 chosen, the swatch shows 255 while the member
// still holds 256, so by layer is what gets saved.
int SwatchColorIndex(int colorIndex)
{
    return colorIndex == 0 || colorIndex == 256 ? 255 : colorIndex;
}

}  // namespace cableinfo

OptionDlg::OptionDlg() : host::Dialog(cableinfo::OptionTemplate(), nullptr) {}

OptionDlg::~OptionDlg() = default;

// Ties the swatch members to their owner-drawn buttons. The ids must match those in
// OptionTemplate.
void OptionDlg::ExchangeData(host::DataExchange& exchange)
{
    exchange.Control(cableinfo::option_dialog::kMarkColor, m_markSwatch);
    exchange.Control(cableinfo::option_dialog::kCheckColor, m_checkSwatch);
}

// The check boxes toggle themselves (kButtonAutoCheckBox), so their state is read from the control
// and no copy is kept in the class.
bool OptionDlg::Checked(int id) const
{
    return host::Send(Item(id), host::msg::kButtonGetCheck) == host::kChecked;
}

bool OptionDlg::OnInit()
{
    namespace ids = cableinfo::option_dialog;
    const bool result = host::Dialog::OnInit();
    const cableinfo::CableInfoSettings& s = cableinfo::Session().settings;
    // %g drops trailing zeros: 3.0 appears as "3" and 2.5 as "2.5", and IsDecimalText accepts both
    // when the dialog is saved unchanged.
    const auto real = [&](int id, double v) { (void)Item(id).SetText(host::Format(L"%g", v)); };
    real(ids::kMarkHeight, s.markHeight);
    real(ids::kMarkWidthFactor, s.markWidthFactor);
    real(ids::kMarkOffset, s.markOffset);
    (void)Item(ids::kMarkLayer).SetText(s.markLayer);
    (void)Item(ids::kCheckLineWeight).SetText(host::Format(L"%d", s.checkLineWeight));
    real(ids::kNoteHeight, s.noteTextHeight);
    real(ids::kNoteWidth, s.noteTextWidth);
    real(ids::kNoteInterval, s.noteRowInterval);
    real(ids::kNoteOffset, s.noteStartOffset);
    real(ids::kLeaderAngle, s.leaderAngleStepDeg);
    real(ids::kArcMajor, s.noteArcMajorRadius);
    real(ids::kArcMinor, s.noteArcMinorRadius);
    (void)Item(ids::kFormat).SetText(s.noteTextFormat);
    (void)Item(ids::kSeparator).SetText(s.subNumberSeparator);
    const auto check = [&](int id, bool on) {
        (void)host::Send(Item(id), host::msg::kButtonSetCheck, on ? host::kChecked : 0);
    };
    check(ids::kLeaderCorrection, s.leaderAngleCorrection);
    check(ids::kSubNoInMarks, s.subNumberInMarks);
    check(ids::kSubNoInNotes, s.subNumberInNotes);
    // These members hold the pending choice from here on; the session's colours stay as they are
    // until OnAccept copies the members back.
    m_markColor = s.markColor;
    m_checkColor = s.checkColor;
    m_markSwatch.SetColor(host::AciToRgb(cableinfo::SwatchColorIndex(m_markColor)));
    m_checkSwatch.SetColor(host::AciToRgb(cableinfo::SwatchColorIndex(m_checkColor)));
    // Must come after the check calls above, because it reads the state of the correction box.
    FollowCorrection();
    return result;
}

// The angle matters only while the correction is on. Disabling the field leaves its text in place,
// so switching the box off and on again brings back the same angle.
void OptionDlg::FollowCorrection()
{
    namespace ids = cableinfo::option_dialog;
    (void)Item(ids::kLeaderAngle).Enable(Checked(ids::kLeaderCorrection));
}

void OptionDlg::ChooseColor(int button)
{
    namespace ids = cableinfo::option_dialog;
    // A reference, so the assignment below lands in the member that belongs to the clicked button.
    int& pending = button == ids::kMarkColor ? m_markColor : m_checkColor;
    const int saved = button == ids::kMarkColor ? cableinfo::Session().settings.markColor
                                                : cableinfo::Session().settings.checkColor;
    // An empty result means no colour was picked; the pending colour and its swatch then stay
    // unchanged.
    if (const std::optional<int> chosen = host::PickColorIndex(saved, true)) {
        pending = *chosen;
        (button == ids::kMarkColor ? m_markSwatch : m_checkSwatch)
            .SetColor(host::AciToRgb(cableinfo::SwatchColorIndex(pending)));
    }
    (void)Item(button).TakeFocus();
}

// Works in three stages: completeness, number format, then storing. Completeness has to be tested
// separately because IsDecimalText accepts an empty text.
void OptionDlg::OnAccept()
{
    namespace ids = cableinfo::option_dialog;
    namespace text = cableinfo::text;
    // Read once, so that both angle checks and the stored flag rest on the same state.
    const bool correction = Checked(ids::kLeaderCorrection);
    const auto textOf = [&](int id) { return Item(id).Text(); };
    for (int id : cableinfo::kRequired)
        if (textOf(id).empty()) {
            cableinfo::ShowCableMessage(text::kFillEverything);
            return;
        }
    // The angle is required only with the correction on; otherwise its field is disabled and the
    // user could not fill it.
    if (correction && textOf(ids::kLeaderAngle).empty()) {
        cableinfo::ShowCableMessage(text::kFillEverything);
        return;
    }
    // "-1" or "1.2.3" in one of these fields ends here, before any setting has been touched.
    for (int id : cableinfo::kDecimals)
        if (!cableinfo::IsDecimalText(textOf(id))) {
            cableinfo::ShowCableMessage(text::kBadValue);
            return;
        }
    if (correction && !cableinfo::IsDecimalText(textOf(ids::kLeaderAngle))) {
        cableinfo::ShowCableMessage(text::kBadValue);
        return;
    }
    // This is the session's own object, not a copy: each assignment below takes effect for its
    // other users at once. A new check that can refuse the input belongs above this line.
    cableinfo::CableInfoSettings& s = cableinfo::Session().settings;
    s.markHeight = host::WtoF(textOf(ids::kMarkHeight));
    s.markWidthFactor = host::WtoF(textOf(ids::kMarkWidthFactor));
    s.markOffset = host::WtoF(textOf(ids::kMarkOffset));
    s.markLayer = textOf(ids::kMarkLayer);
    s.checkLineWeight = host::WtoI(textOf(ids::kCheckLineWeight));
    s.noteTextHeight = host::WtoF(textOf(ids::kNoteHeight));
    s.noteTextWidth = host::WtoF(textOf(ids::kNoteWidth));
    s.noteRowInterval = host::WtoF(textOf(ids::kNoteInterval));
    s.noteStartOffset = host::WtoF(textOf(ids::kNoteOffset));
    s.leaderAngleCorrection = correction;
    s.leaderAngleStepDeg = host::WtoF(textOf(ids::kLeaderAngle));
    s.noteArcMajorRadius = host::WtoF(textOf(ids::kArcMajor));
    s.noteArcMinorRadius = host::WtoF(textOf(ids::kArcMinor));
    s.noteTextFormat = textOf(ids::kFormat);
    s.subNumberInMarks = Checked(ids::kSubNoInMarks);
    s.subNumberSeparator = textOf(ids::kSeparator);
    s.subNumberInNotes = Checked(ids::kSubNoInNotes);
    // The colours come from the members, not from the swatches, which may be showing 255 in place
    // of 0 or 256.
    s.markColor = m_markColor;
    s.checkColor = m_checkColor;
    (void)cableinfo::SaveCableInfoSettings(s);
    cableinfo::ShowCableMessage(text::kSettingsSaved, true);
}

host::LResult OptionDlg::OnMessage(host::Message& m)
{
    namespace ids = cableinfo::option_dialog;
    // A command message carries the notification in the high word of wParam and the control id in
    // the low word.
    if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == host::notify::kButtonClicked) {
        const int control = static_cast<int>(host::LowWord(m.wParam));
        if (control == ids::kMarkColor || control == ids::kCheckColor) {
            ChooseColor(control);
            return 0;
        }
        // The box has already toggled itself when the click arrives, so FollowCorrection reads the
        // new state.
        if (control == ids::kLeaderCorrection) {
            FollowCorrection();
            return 0;
        }
    }
    return host::Dialog::OnMessage(m);
}
