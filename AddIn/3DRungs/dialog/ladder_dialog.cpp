/*
 * Runs the ladder dialog on the shared settings that Ladder() returns. The constructor copies the
 * lengths and option flags into working values, and OnInit fills the combos, moves the working
 * values into the controls and then enables the option fields. OnMessage routes focus losses,
 * selection changes and clicks: steel and typed counts go straight to the settings, while lengths
 * and flags wait in the controls until OnPlace reads, stores and checks them. The member styles in
 * the steel state must be loaded before the dialog opens, because the member combos offer only
 * names found there.
 */
#include "AddIn/3DRungs/dialog/ladder_dialog.h"

#include "AddIn/3DRungs/dialog/ladder_dialog_template.h"
#include "AddIn/3DRungs/dialog/ladder_sketch.h"
#include "AddIn/3DRungs/settings/ladder_catalogues.h"
#include "AddIn/3DRungs/settings/ladder_settings.h"
#include "AddIn/3DRungs/settings/member_size.h"
#include "AddIn/Steel3D/input_checks.h"
#include "AddIn/Steel3D/steel_state.h"

#include "host/ui/button.h"
#include "host/ui/canvas.h"
#include "host/ui/data_exchange.h"
#include "host/ui/dialogs.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/paint_scope.h"

#include <algorithm>
#include <cstdio>
#include <cwchar>

namespace rungs {

namespace {

namespace lids = ladder_ids;

// The position in this list is the kind number kept in LadderSteel, and the cage row offers only
// the first kindCount entries. Reordering it would change what a stored number means and which
// kinds a cage may have.
constexpr const wchar_t* kLadderKinds[] = {L"丸鋼", L"平鋼", L"パイプ", L"Ｌ形鋼"};
// Lower limit for the lengths checked in OnPlace, so an empty or zero value is refused; the top
// height is the exception and is compared with the negative of it.
constexpr double kSmallestLadderValue = 0.5;
constexpr wchar_t kLadderNumberWarning[] = L"数値を正しく入力して下さい。　";

// The thirteen edits, in the order of the dialog's working copies.
enum LadderField {
    // These values index m_reals as well as kLadderEditIds. The enum, the id list and the
    // constructor's initialiser must keep the same order, since nothing but position ties a value
    // to its edit.
    kBottomField, kMiddleField, kTopField, kWidthField, kTopHeightField, kTopWidthField,
    kCageSpacingField, kCageHeightField, kPlateSpacingField, kPlateHeightField, kPlateWField,
    kPlateHField, kPlateDField
};
constexpr int kLadderEditIds[] = {lids::kBottomSpacing, lids::kMiddleSpacing, lids::kTopSpacing,
                                  lids::kLadderWidth,   lids::kTopHeight,     lids::kTopWidth,
                                  lids::kCageSpacing,   lids::kCageHeight,    lids::kPlateSpacing,
                                  lids::kPlateHeight,   lids::kPlateW,        lids::kPlateH,
                                  lids::kPlateD};

// Tells the length edits from the count combos, whose text is checked on a different notification
// and may be blank in two cases.
bool IsLadderEdit(int id)
{
    return std::find(std::begin(kLadderEditIds), std::end(kLadderEditIds), id) !=
           std::end(kLadderEditIds);
}

void LadderWarning(host::WindowHandle owner, const std::wstring& text)
{
    (void)host::ShowMessageBox(owner, text, L"", host::MessageBoxButtons::Ok,
                               host::MessageBoxIcon::Warning);
}

// Position of the first item whose text matches exactly, or -1. FillMemberCombo uses it to add a
// repeated catalogue name once, OnCountLeft to see whether a typed number is already listed.
int ItemIndex(const host::ComboBox& combo, const std::wstring& text)
{
    for (int i = 0; i < combo.Count(); ++i)
        if (combo.ItemText(i) == text)
            return i;
    return -1;
}

// The catalogue members of the selected kind that the support template styles, in order.
void FillMemberCombo(host::ComboBox& members, const host::ComboBox& kinds)
{
    // Emptied before the kind is looked up, so that without a selected kind or a catalogue for it
    // the list stays empty, which callers detect by a count of 0.
    members.ResetContent();
    const int kind = kinds.Selection();
    const host::StringList* names =
        kind < 0 ? nullptr : LadderCatalogueOfKind(kinds.ItemText(kind));
    if (names == nullptr)
        return;
    const host::StringList& styles = steel3d::Steel3D_State().memberStyles;
    for (const std::wstring& name : *names)
        if (std::find(styles.begin(), styles.end(), name) != styles.end() &&
            ItemIndex(members, name) < 0)
            (void)members.AddString(name);
}

// The number shown by the selected item. Without a selection, or on the blank item, the count
// passed in comes back, so the caller's later range check works on the value already held.
int SelectedNumber(const host::ComboBox& combo, int unchanged)
{
    const int selected = combo.Selection();
    if (selected < 0)
        return unchanged;
    const std::wstring text = combo.ItemText(selected);
    if (text.empty() || text == L" ")
        return unchanged == 0 ? 0 : unchanged;
    return static_cast<int>(std::wcstol(text.c_str(), nullptr, 10));
}

}  // namespace

// Gives a reference into the shared settings, so writes through it take effect at once. A role
// other than 1 or 2 yields the cage steel.
LadderSteel& LadderSteelOfRole(int role)
{
    LadderSettings& s = Ladder();
    return role == 1 ? s.side : role == 2 ? s.support : s.cage;
}

host::LResult LadderSketchFrame::OnMessage(host::Message& m)
{
    if (m.id != host::msg::kPaint)
        return host::Window::OnMessage(m);
    // The base class handles the paint message first; drawing before it would let the frame's own
    // painting cover the sketch.
    const host::LResult result = host::Window::OnMessage(m);
    host::PaintScope paint(Handle(), m.wParam);
    DrawLadderSketch(paint.Target(), {0, 0, 0});
    return result;
}

CLadderDlg::CLadderDlg()
    : host::Dialog(LadderDialogTemplate()),
      m_rows{{{lids::kSideKind, lids::kSideMember, 1, &m_sideKinds, &m_sideMembers},
              {lids::kSupportKind, lids::kSupportMember, 2, &m_supportKinds, &m_supportMembers},
              {lids::kCageKind, lids::kCageMember, 3, &m_cageKinds, &m_cageMembers}}}
{
    const LadderSettings& s = Ladder();
    // Listed in LadderField order: m_reals[4] is the top height, which kLadderEditIds[4] ties to
    // the kTopHeight edit.
    m_reals = {s.bottomSpacing, s.middleSpacing, s.topSpacing,   s.ladderWidth, s.topHeight,
               s.topWidth,      s.cageSpacing,   s.cageHeight,   s.plateSpacing, s.plateHeight,
               s.plateW,        s.plateH,        s.plateD};
    m_drawTop = s.drawTop ? 1 : 0;
    m_drawCage = s.drawCage ? 1 : 0;
    m_drawPlates = s.drawPlates ? 1 : 0;
}

CLadderDlg::~CLadderDlg() = default;

// Serves both directions, filling the controls on TransferData(false) and reading them on
// TransferData(true). The counts are not exchanged as values: only their combos are bound here,
// and OnPlace reads the selections itself.
void CLadderDlg::ExchangeData(host::DataExchange& exchange)
{
    for (SteelRow& row : m_rows) {
        exchange.Control(row.kindId, *row.kinds);
        exchange.Control(row.memberId, *row.members);
    }
    exchange.Control(lids::kRungCount, m_rungCounts);
    exchange.Control(lids::kCageCount, m_cageCounts);
    exchange.Control(lids::kPlateCount, m_plateCounts);
    exchange.Control(lids::kSketchFrame, m_sketch);
    for (std::size_t field = 0; field < m_reals.size(); ++field)
        exchange.Real(kLadderEditIds[field], m_reals[field]);
    exchange.Check(lids::kDrawTop, m_drawTop);
    exchange.Check(lids::kDrawCage, m_drawCage);
    exchange.Check(lids::kDrawPlates, m_drawPlates);
}

// Finds the combo object for a control id. An id that belongs to no count and no steel row falls
// back to the rail kinds, so the reference is valid for an unknown id too.
host::ComboBox& CLadderDlg::Combo(int id)
{
    switch (id) {
    case lids::kRungCount: return m_rungCounts;
    case lids::kCageCount: return m_cageCounts;
    case lids::kPlateCount: return m_plateCounts;
    default: {
        SteelRow* row = RowOf(id);
        return row != nullptr && id == row->memberId ? *row->members
                                                     : *(row ? row->kinds : &m_sideKinds);
    }
    }
}

// Null for a control outside the three steel rows; OnMessage relies on this to let selection
// changes of the count combos pass on to the base class.
CLadderDlg::SteelRow* CLadderDlg::RowOf(int id)
{
    for (SteelRow& row : m_rows)
        if (id == row.kindId || id == row.memberId)
            return &row;
    return nullptr;
}

// Fills a row from the settings, and writes back to them where the stored kind does not fit or no
// member is stored yet.
void CLadderDlg::ShowSteelRow(SteelRow& row, int kindCount)
{
    LadderSteel& steel = LadderSteelOfRole(row.role);
    row.kinds->ResetContent();
    for (int i = 0; i < kindCount; ++i)
        (void)row.kinds->AddString(kLadderKinds[i]);
    // A stored kind outside the row's list becomes 0 in the settings too. The cage row has two
    // kinds, so a stored 2 turns into 0, 丸鋼.
    if (steel.kind < 0 || steel.kind >= kindCount)
        steel.kind = 0;
    (void)row.kinds->SetSelection(steel.kind);
    steel.kindName = row.kinds->ItemText(steel.kind);
    FillMemberCombo(*row.members, *row.kinds);
    if (row.members->Count() == 0)
        return;
    // With no member stored, the first one listed becomes the setting as well as the selection, so
    // the two agree from the start.
    if (steel.member.empty()) {
        (void)row.members->SetSelection(0);
        steel.member = row.members->ItemText(0);
        return;
    }
    (void)row.members->SetSelection(std::max(ItemIndex(*row.members, steel.member), 0));
}

// Rungs: "2" to "10", 11 to 20 added; anything else 4. Cage and plates: " ", "1" to "5", 6 to 10
// added; anything else 0 (the blank).
void CLadderDlg::ShowCount(host::ComboBox& combo, int& count, bool rungs)
{
    // The combo is rebuilt from the count alone. A count out of range is replaced through the
    // reference, so opening the dialog already corrects the setting.
    combo.ResetContent();
    const int first = rungs ? 2 : 0;
    const int listed = rungs ? 10 : 5;
    const int most = rungs ? 20 : 10;
    const int fallback = rungs ? 4 : 0;
    // Items run without gaps from first, which makes an item's index its number minus first: 4
    // rungs is index 2, and 3 hoops is index 3 because the blank holds index 0.
    for (int n = first; n <= listed; ++n)
        (void)combo.AddString(n == 0 ? L" " : std::to_wstring(n));
    if (count < first || count > most)
        count = fallback;
    // A count past the listed numbers gets an item of its own at the end. For 13 rungs the list
    // holds 2 to 10 at indexes 0 to 8, then 13 at index 9, which is selected.
    if (count > listed)
        (void)combo.AddString(std::to_wstring(count));
    (void)combo.SetSelection(count > listed ? combo.Count() - 1 : count - first);
}

bool CLadderDlg::OnInit()
{
    (void)host::Dialog::OnInit();
    (void)Item(host::kIdOk).Show(host::ShowCommand::Hide);
    LadderSettings& s = Ladder();
    ShowSteelRow(m_rows[0], 4);
    ShowSteelRow(m_rows[1], 4);
    // Cage bars are offered as round or flat bar only, the two kinds BuildCage tells apart when it
    // sizes and turns the bars.
    ShowSteelRow(m_rows[2], 2);
    ShowCount(m_rungCounts, s.rungCount, true);
    ShowCount(m_cageCounts, s.cageCount, false);
    ShowCount(m_plateCounts, s.plateCount, false);
    (void)TransferData(false);
    // Must follow the transfer, because it reads the check boxes themselves, which hold the stored
    // flags only once the transfer has set them.
    EnableOptions();
    return true;
}

// Asks the controls for their state instead of using m_drawTop and its neighbours, which are
// refreshed only by a transfer and so lag behind a click.
void CLadderDlg::EnableOptions()
{
    const auto checked = [&](int id) {
        return host::Send(Item(id), host::msg::kButtonGetCheck, 0, 0) == host::kChecked;
    };
    const bool top = checked(lids::kDrawTop);
    const bool cage = checked(lids::kDrawCage);
    const bool plates = checked(lids::kDrawPlates);
    for (int id : {lids::kTopHeight, lids::kTopWidth})
        (void)Item(id).Enable(top);
    for (int id : {lids::kCageHeight, lids::kCageSpacing, lids::kCageCount})
        (void)Item(id).Enable(cage);
    for (int id : {lids::kPlateHeight, lids::kPlateSpacing, lids::kPlateW, lids::kPlateH,
                   lids::kPlateD, lids::kPlateCount})
        (void)Item(id).Enable(plates);
}

// The former member belongs to another kind's catalogue, so the first entry of the new list
// replaces it and its sizes are parsed at once.
void CLadderDlg::OnKindChange(SteelRow& row)
{
    LadderSteel& steel = LadderSteelOfRole(row.role);
    steel.kind = row.kinds->Selection();
    if (steel.kind >= 0)
        steel.kindName = row.kinds->ItemText(steel.kind);
    FillMemberCombo(*row.members, *row.kinds);
    if (row.members->Count() == 0)
        return;
    (void)row.members->SetSelection(0);
    steel.member = row.members->ItemText(0);
    (void)ParseMemberSize(row.role);
}

// The parse result is ignored here and in OnKindChange, so browsing the lists raises no warning;
// OnPlace parses all three roles again and reports those that fail.
void CLadderDlg::OnMemberChange(SteelRow& row)
{
    LadderSteel& steel = LadderSteelOfRole(row.role);
    const int selected = row.members->Selection();
    if (selected >= 0)
        steel.member = row.members->ItemText(selected);
    (void)ParseMemberSize(row.role);
}

// A typed count in range is selected (added when not listed) and taken; otherwise nothing.
void CLadderDlg::OnCountLeft(int id)
{
    host::ComboBox& combo = Combo(id);
    const std::wstring text = Item(id).Text();
    // Parsing stops at the first character that is no digit, so 4.5 counts as 4; blank text gives
    // 0, which lies below both minimums and leaves the count as it was.
    const int typed = static_cast<int>(std::wcstol(text.c_str(), nullptr, 10));
    const bool rungs = id == lids::kRungCount;
    if (typed < (rungs ? 2 : 1) || typed > (rungs ? 20 : 10))
        return;
    const std::wstring item = std::to_wstring(typed);
    // A 7 typed in the cage combo is missing from the blank and 1 to 5, so it is appended and then
    // selected through the index AddString returns. Typing 7 again finds that item.
    int index = ItemIndex(combo, item);
    if (index < 0)
        index = combo.AddString(item);
    (void)combo.SetSelection(index);
    LadderSettings& s = Ladder();
    (rungs ? s.rungCount : id == lids::kCageCount ? s.cageCount : s.plateCount) = typed;
}

// Shared by the edits and the count combos. On a refusal the warning comes first and the focus
// then returns to the field, and the false result tells the caller not to use the text.
bool CLadderDlg::CheckNumberText(int id)
{
    const host::WindowHandle field = Item(id);
    if (Steel3D_IsUnsignedDecimal(field.Text()))
        return true;
    LadderWarning(Handle(), kLadderNumberWarning);
    (void)field.TakeFocus();
    return false;
}

// Each value is stored before it is checked, so a refusal keeps the dialog open with the refused
// value and those before it already in the settings. Checks run in a fixed order and stop at the
// first bad value, except for the member sizes.
void CLadderDlg::OnPlace()
{
    if (!TransferData(true))
        return;
    LadderSettings& s = Ladder();
    s.rungCount = SelectedNumber(m_rungCounts, s.rungCount);
    s.bottomSpacing = m_reals[kBottomField];
    s.middleSpacing = m_reals[kMiddleField];
    s.topSpacing = m_reals[kTopField];
    s.ladderWidth = m_reals[kWidthField];
    // Returns nothing, which lets each check warn, move the focus to the offending field and leave
    // OnPlace in a single return statement.
    const auto refuse = [&](const wchar_t* text, int id) {
        LadderWarning(Handle(), text);
        (void)Item(id).TakeFocus();
    };
    if (s.bottomSpacing < kSmallestLadderValue)
        return refuse(L"１段目の支持材間高さを正しく入力して下さい。　", lids::kBottomSpacing);
    // Two rungs pass without a middle spacing; from three on it is asked for.
    if (s.rungCount > 2 && s.middleSpacing < kSmallestLadderValue)
        return refuse(L"中間の支持材間高さを正しく入力して下さい。　", lids::kMiddleSpacing);
    if (s.topSpacing < kSmallestLadderValue)
        return refuse(L"最上段の支持材間高さを正しく入力して下さい。　", lids::kTopSpacing);
    if (s.ladderWidth < kSmallestLadderValue)
        return refuse(L"梯子幅を正しく入力して下さい。　", lids::kLadderWidth);
    // A member without sizes is said at once; the later checks still run.
    const wchar_t* const sizeRefusals[] = {L"側面鋼材メンバーからＨ、Ｗを取得出来ませんでした。　",
                                           L"支持鋼材メンバーからＨ、Ｗを取得出来ませんでした。　",
                                           L"カゴ材メンバーからＨ、Ｗを取得出来ませんでした。　"};
    bool sizesFound = true;
    // Roles count from 1 and the messages from 0, hence role - 1. A result other than 0 means that
    // no sizes were found.
    for (int role = 1; role <= 3; ++role)
        if (ParseMemberSize(role) != 0) {
            LadderWarning(Handle(), sizeRefusals[role - 1]);
            sizesFound = false;
        }
    // A part that is switched off skips its checks, and its stored lengths and count stay as they
    // were for the next time it is switched on.
    s.drawTop = m_drawTop == 1;
    if (s.drawTop) {
        s.topWidth = m_reals[kTopWidthField];
        if (s.topWidth < kSmallestLadderValue)
            return refuse(L"梯子上部幅を正しく入力して下さい。　", lids::kTopWidth);
        s.topHeight = m_reals[kTopHeightField];
        // A height of -0.3 passes too; BuildTop leaves out the drop for anything up to 0.5, so
        // such a value gives only the horizontal reach.
        if (s.topHeight < -kSmallestLadderValue)  // 0 is allowed: no drop
            return refuse(L"梯子上部高さを正しく入力して下さい。　", lids::kTopHeight);
    }
    s.drawCage = m_drawCage == 1;
    if (s.drawCage) {
        s.cageCount = SelectedNumber(m_cageCounts, s.cageCount);
        if (s.cageCount <= 0)
            return refuse(L"カゴ支持材数を正しく入力して下さい。　", lids::kCageCount);
        s.cageSpacing = m_reals[kCageSpacingField];
        if (s.cageSpacing < kSmallestLadderValue)
            return refuse(L"カゴ支持材間高さを正しく入力して下さい。　", lids::kCageSpacing);
        s.cageHeight = m_reals[kCageHeightField];
        if (s.cageHeight < kSmallestLadderValue)
            return refuse(L"カゴ取付高さを正しく入力して下さい。　", lids::kCageHeight);
    }
    s.drawPlates = m_drawPlates == 1;
    if (s.drawPlates) {
        s.plateCount = SelectedNumber(m_plateCounts, s.plateCount);
        if (s.plateCount <= 0)
            return refuse(L"プレート数を正しく入力して下さい。　", lids::kPlateCount);
        // The order of the entries is the order of the refusals: when several plate values are
        // bad, the spacing is reported before the height and the thickness last.
        const struct {
            LadderField field;
            double LadderSettings::*value;
            int id;
            const wchar_t* refusal;
        } plateChecks[] = {
            {kPlateSpacingField, &LadderSettings::plateSpacing, lids::kPlateSpacing,
             L"プレート間高さを正しく入力して下さい。　"},
            {kPlateHeightField, &LadderSettings::plateHeight, lids::kPlateHeight,
             L"プレート取付高さを正しく入力して下さい。　"},
            {kPlateWField, &LadderSettings::plateW, lids::kPlateW,
             L"プレート幅を正しく入力して下さい。　"},
            {kPlateHField, &LadderSettings::plateH, lids::kPlateH,
             L"プレート高さを正しく入力して下さい。　"},
            {kPlateDField, &LadderSettings::plateD, lids::kPlateD,
             L"プレート厚を正しく入力して下さい。　"},
        };
        for (const auto& check : plateChecks) {
            // The member pointer picks the setting and the field its working copy, so an entry
            // that pairs the wrong two would store one length under another's name.
            s.*check.value = m_reals[check.field];
            if (s.*check.value < kSmallestLadderValue)
                return refuse(check.refusal, check.id);
        }
    }
    // Held back until here so that a missing size and a bad length can both be reported in one
    // press; the placement must not go on without sizes, since BuildCage and BuildTop calculate
    // with them.
    if (!sizesFound)
        return;
    // The footprint is as wide as the ladder and as deep as the top extension reaches, or 100
    // without one. A ladder 400 wide with a top width of 600 gives 400 by 600.
    s.footprintWidth = s.ladderWidth;
    s.footprintDepth = s.drawTop ? s.topWidth : 100;
    // Called on the base class by name, because this class overrides OnAccept to do nothing and a
    // plain call would leave the dialog open.
    host::Dialog::OnAccept();
}

host::LResult CLadderDlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kCommand) {
        // A command message packs the control's id in the low word of wParam and the notification
        // code in the high word.
        const int id = static_cast<int>(host::LowWord(m.wParam));
        const int code = static_cast<int>(host::HighWord(m.wParam));
        // An edit left empty raises no warning here; OnPlace still checks the value. The message
        // also goes on to the base class, unlike the handled cases below.
        if (code == host::notify::kEditKillFocus && IsLadderEdit(id) && !Item(id).Text().empty())
            (void)CheckNumberText(id);
        if (code == host::notify::kComboKillFocus &&
            (id == lids::kRungCount || id == lids::kCageCount || id == lids::kPlateCount)) {
            const std::wstring text = Item(id).Text();
            // The cage and plate counts may be left blank, but the rung count must be a number. A
            // refused text returns before OnCountLeft, so it never reaches the settings.
            if (id == lids::kRungCount || (!text.empty() && text != L" "))
                if (!CheckNumberText(id))
                    return 0;
            OnCountLeft(id);
            return 0;
        }
        if (code == host::notify::kComboSelChange) {
            // The kind and member combos share one row, so the id decides which of the two
            // changed.
            if (SteelRow* row = RowOf(id)) {
                if (id == row->kindId)
                    OnKindChange(*row);
                else
                    OnMemberChange(*row);
                return 0;
            }
        }
        if (code == host::notify::kButtonClicked) {
            if (id == lids::kDrawTop || id == lids::kDrawCage || id == lids::kDrawPlates) {
                EnableOptions();
                return 0;
            }
            if (id == lids::kPlace) {
                OnPlace();
                return 0;
            }
        }
    }
    return host::Dialog::OnMessage(m);
}

}  // namespace rungs
