/*
 * Runs the stage dialog, which edits partly on copies and partly on the shared Stage() settings.
 * Dimensions, the beam's web side and the deck check live in members and reach the settings only
 * in OnPlace; kinds, members, level and middle column counts are written as soon as they are
 * picked. TransferData(true) reads the controls into the copies and TransferData(false) shows the
 * copies, so code that changes a copy has to read first and show afterwards. The handrail and
 * stairs buttons run their own dialogs and close this one with a follow-on for the caller.
 */
#include "AddIn/3DDeck/dialog/stage_dialog.h"

#include "AddIn/3DDeck/catalogue/stage_members.h"
#include "AddIn/3DDeck/dialog/stage_dialog_template.h"
#include "AddIn/3DDeck/dialog/stage_icons.h"
#include "AddIn/3DDeck/dialog/stage_sketch.h"
#include "AddIn/3DDeck/handrail/handrail_flow.h"
#include "AddIn/3DDeck/settings/stage_settings.h"
#include "AddIn/3DDeck/stairs/stairs_flow.h"
#include "AddIn/Steel3D/input_checks.h"

#include "host/ui/button.h"
#include "host/ui/canvas.h"
#include "host/ui/data_exchange.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/paint_scope.h"
#include "host/ui/window_centring.h"

#include <cwchar>

namespace deck {

namespace {

namespace sids = stage_ids;

// The position is the stored kind, 0 or 1, and the text goes to OfferedStageMembers, which offers
// nothing for any other spelling.
constexpr const wchar_t* kStageFrameKinds[] = {L"Ｈ形鋼", L"Ｃ形鋼"};
constexpr double kSmallestStageSize = 0.5;
constexpr int kMostMidColumns = 10;
// The list shows 0 to 5; a stored count from 6 to 10 gets an extra entry in ShowMidColumns.
constexpr int kListedMidColumns = 5;
constexpr wchar_t kStageNumberWarning[] = L"数値を正しく入力して下さい。　";

// The edit of each real field, in the order of the dialog's working copies.
constexpr int kRealFieldIds[] = {sids::kWidth,         sids::kDepth,         sids::kThickness,
                                 sids::kFootingWidth,  sids::kFootingDepth,  sids::kFootingThickness,
                                 sids::kPlateWidth,    sids::kPlateDepth,    sids::kPlateThickness,
                                 sids::kLevelHeights[0], sids::kLevelHeights[1],
                                 sids::kLevelHeights[2], sids::kLevelHeights[3],
                                 sids::kLevelHeights[4]};

// The accept step's checks, in display order: the field, its record value, its refusal.
struct StageSizeCheck {
    int field;  // index into the working copies
    // A pointer to member lets one loop in OnPlace both store and test fields of different names.
    double StageSettings::*value;
    int id;
    const wchar_t* refusal;
};

bool IsCheckedField(int id)
{
    for (int checked : sids::kCheckedFields)
        if (checked == id)
            return true;
    return false;
}

void StageWarning(host::WindowHandle owner, const std::wstring& text)
{
    (void)host::ShowMessageBox(owner, text, L"", host::MessageBoxButtons::Ok,
                               host::MessageBoxIcon::Warning);
}

}  // namespace

host::LResult StageSketchFrame::OnMessage(host::Message& m)
{
    if (m.id != host::msg::kPaint)
        return host::Window::OnMessage(m);
    // The base class handles the paint first, so that the sketch is drawn over its result and not
    // under it.
    const host::LResult result = host::Window::OnMessage(m);
    host::PaintScope paint(Handle(), m.wParam);
    // Draws for the level count that PlaceLevelBoxes last put into levels; a change there shows
    // only after the frame has been invalidated.
    DrawStageSketch(paint.Target(), levels, {0, 0, 0});
    return result;
}

// Takes the working copies from the settings. Their order has to match kRealFieldIds and the field
// indices used in OnPlace, as the three are linked by position alone.
CStageDlg::CStageDlg() : host::Dialog(StageDialogTemplate())
{
    const StageSettings& s = Stage();
    m_reals = {s.width,          s.depth,           s.thickness,       s.footingWidth,
               s.footingDepth,   s.footingThickness, s.plateWidth,     s.plateDepth,
               s.plateThickness, s.levelHeights[0], s.levelHeights[1], s.levelHeights[2],
               s.levelHeights[3], s.levelHeights[4]};
    m_columnDirection = s.columnDirection;
    m_beamWebSide = s.beamWebSide;
    m_drawDeck = s.drawDeck;
    // The order matters to ShowDirectionIcons: the H pair sits at 0 and 1, the C pair at 2 and 3.
    const unsigned iconIds[4] = {sids::kIconHWidth, sids::kIconHDepth, sids::kIconCWidth,
                                 sids::kIconCDepth};
    for (std::size_t i = 0; i < m_icons.size(); ++i)
        m_icons[i] = host::CreateIconFromImage(StageDirectionImage(iconIds[i]));
}

// The dialog owns the four icons; the direction buttons are merely sent the handles, so the icons
// must last as long as the dialog does.
CStageDlg::~CStageDlg()
{
    for (host::IconHandle icon : m_icons)
        (void)host::DestroyIcon(icon);
}

// Links controls and members for both directions of TransferData. The selections of the combos are
// not transferred here; the handlers read them directly.
void CStageDlg::ExchangeData(host::DataExchange& exchange)
{
    exchange.Control(sids::kLevels, m_levels);
    exchange.Control(sids::kColumnKind, m_columnKinds);
    exchange.Control(sids::kColumnMember, m_columnMembers);
    exchange.Control(sids::kBeamKind, m_beamKinds);
    exchange.Control(sids::kBeamMember, m_beamMembers);
    exchange.Control(sids::kWidthMidColumns, m_widthMidColumns);
    exchange.Control(sids::kDepthMidColumns, m_depthMidColumns);
    // The same index picks the edit and its copy, so both arrays need equal length and order.
    for (std::size_t field = 0; field < m_reals.size(); ++field)
        exchange.Real(kRealFieldIds[field], m_reals[field]);
    exchange.Check(sids::kDrawDeck, m_drawDeck);
}

host::ComboBox& CStageDlg::Combo(int id)
{
    switch (id) {
    case sids::kLevels: return m_levels;
    case sids::kColumnKind: return m_columnKinds;
    case sids::kColumnMember: return m_columnMembers;
    case sids::kBeamKind: return m_beamKinds;
    case sids::kBeamMember: return m_beamMembers;
    case sids::kWidthMidColumns: return m_widthMidColumns;
    // Any id not listed above also ends up at the depth combo, so callers pass only ids of this
    // dialog's combos.
    default: return m_depthMidColumns;
    }
}

bool CStageDlg::OnInit()
{
    StageSettings& s = Stage();
    (void)host::Dialog::OnInit();
    (void)Item(host::kIdOk).Show(host::ShowCommand::Hide);
    (void)m_sketch.Bind(Item(sids::kSketchFrame));
    m_levels.ResetContent();
    for (const wchar_t* count : {L"1", L"2", L"3", L"4", L"5"})
        (void)m_levels.AddString(count);
    // The index counts from 0 and is corrected in the settings themselves, as PlaceLevelBoxes
    // reads it from there.
    if (s.levelIndex < 0 || s.levelIndex >= kMostStageLevels)
        s.levelIndex = 0;
    (void)m_levels.SetSelection(s.levelIndex);
    ShowKind(sids::kColumnKind, sids::kColumnMember, s.columnKind, s.columnKindName, s.columnMember);
    ShowKind(sids::kBeamKind, sids::kBeamMember, s.beamKind, s.beamKindName, s.beamMember);
    // Comes after ShowKind, which may have reset the column kind that selects the icon pair.
    ShowDirectionIcons();
    (void)Item(sids::kWebOutside).Enable(s.beamKind == 1);
    (void)Item(sids::kWebInside).Enable(s.beamKind == 1);
    (void)host::Send(Item(m_columnDirection == 2 ? sids::kDirection2 : sids::kDirection1),
                     host::msg::kButtonSetCheck, host::kChecked);
    (void)host::Send(Item(m_beamWebSide == 2 ? sids::kWebInside : sids::kWebOutside),
                     host::msg::kButtonSetCheck, host::kChecked);
    ShowMidColumns(m_widthMidColumns, s.widthMidColumns);
    ShowMidColumns(m_depthMidColumns, s.depthMidColumns);
    // Both widths below 0.5 mean that no base sizes have been set yet, so they are derived from
    // the column just shown. If either one is set, the stored sizes are left alone.
    if (m_reals[kFootingWidthField] < kSmallestStageSize &&
        m_reals[kPlateWidthField] < kSmallestStageSize)
        OnColumnMember();
    // Called here as well as on a click, so that the thickness controls start out enabled or
    // greyed to match the check box.
    OnDrawDeck();
    PlaceLevelBoxes();
    // Made without a parent, it centres over the host's main frame, as a dialog without one does.
    const host::WindowHandle parent = Handle().Parent();
    (void)host::CentreWindowOver(Handle(), parent.IsNull() ? host::MainFrame().Handle() : parent);
    return true;
}

// Fills one pair of combos and repairs the settings through its reference parameters: the kind
// index, the kind's name and the member all end up matching what is on screen.
void CStageDlg::ShowKind(int kindId, int memberId, int& kind, std::wstring& kindName,
                         std::wstring& member)
{
    host::ComboBox& kinds = Combo(kindId);
    host::ComboBox& members = Combo(memberId);
    kinds.ResetContent();
    for (const wchar_t* name : kStageFrameKinds)
        (void)kinds.AddString(name);
    if (kind != 0 && kind != 1)
        kind = 0;
    (void)kinds.SetSelection(kind);
    kindName = kinds.ItemText(kind);
    FillMemberList(kinds, members);
    // Without any member to offer, the stored name is kept, though it isn't shown.
    if (members.Count() == 0)
        return;
    const int stored = member.empty() ? -1 : members.FindStringExact(-1, member);
    // Only an identical text counts as found. Otherwise the first member is selected and also
    // replaces the stored name, unlike in the handrail dialog, where the old name stays until a
    // pick.
    const bool exact = stored >= 0 && members.ItemText(stored) == member;
    (void)members.SetSelection(exact ? stored : 0);
    member = members.ItemText(exact ? stored : 0);
}

void CStageDlg::ShowDirectionIcons()
{
    // The same two buttons serve both kinds, so their pictures have to be changed whenever the
    // column kind does.
    const bool channel = Stage().columnKind == 1;
    (void)host::Send(Item(sids::kDirection1), host::msg::kButtonSetImage, 0,
                     static_cast<host::LParam>(m_icons[channel ? 2 : 0]));
    (void)host::Send(Item(sids::kDirection2), host::msg::kButtonSetImage, 0,
                     static_cast<host::LParam>(m_icons[channel ? 3 : 1]));
}

void CStageDlg::ShowMidColumns(host::ComboBox& combo, int& count)
{
    combo.ResetContent();
    for (int i = 0; i <= kListedMidColumns; ++i)
        (void)combo.AddString(std::to_wstring(i));
    // A count outside 0 to 10 is reset to 0 in the settings too, because count refers to them.
    if (count < 0 || count > kMostMidColumns)
        count = 0;
    // With a count of 7 the entries 0 to 5 fill positions 0 to 5 and "7" is added at position 6,
    // which is why the selection is then 5 + 1 and not the count itself.
    if (count > kListedMidColumns)
        (void)combo.AddString(std::to_wstring(count));
    (void)combo.SetSelection(count > kListedMidColumns ? kListedMidColumns + 1 : count);
}

void CStageDlg::PlaceLevelBoxes()
{
    // The combo position counts from 0: position 2 stands for three levels.
    const int levels = Stage().levelIndex + 1;
    m_sketch.levels = levels;
    const std::array<int, 5> tops = StageLevelBoxTops(levels);
    for (std::size_t level = 0; level < sids::kLevelHeights.size(); ++level) {
        // Each box is hidden before it is moved and shown again only if its level is in use, so a
        // smaller level count removes the boxes left over.
        const host::WindowHandle box = Item(sids::kLevelHeights[level]);
        (void)box.Show(host::ShowCommand::Hide);
        // A negative top marks a level that gets no box.
        if (tops[level] < 0)
            continue;
        // Only the position changes; width and height are taken from where the box stands now.
        const host::RectPx placed = box.PlacedRect();
        (void)box.Place({kStageLevelBoxLeft, tops[level],
                         kStageLevelBoxLeft + placed.right - placed.left,
                         tops[level] + placed.bottom - placed.top});
        (void)box.Show(host::ShowCommand::Show);
    }
    // The sketch has to be repainted because its level count has changed along with the boxes.
    m_sketch.Handle().Invalidate();
}

void CStageDlg::OnColumnMember()
{
    // Numbers just typed must be read first, or the TransferData(false) at the end would overwrite
    // them with the older copies. If the reading fails, nothing is derived.
    if (!TransferData(true))
        return;
    StageSettings& s = Stage();
    const int selected = m_columnMembers.Selection();
    if (selected >= 0) {
        s.columnMember = m_columnMembers.ItemText(selected);
        // A name without a usable size leaves the footing and plate fields as they are, although
        // the new member name has been stored.
        if (ParseMemberSection(StageMember::column) == 0) {
            const double h = s.columnSectionH, b = s.columnSectionB;
            // Says whether B runs along the stage's width. The direction numbers mean opposite
            // things for the two kinds. For "H-200x100x5.5x8" in direction 1 it is true, so the
            // footing becomes 200 by 300 and the plate 150 by 250.
            const bool alongWidth = (s.columnKind == 0 && m_columnDirection == 1) ||
                                    (s.columnKind == 1 && m_columnDirection == 2);
            m_reals[kFootingWidthField] = (alongWidth ? b : h) + 100;
            m_reals[kFootingDepthField] = (alongWidth ? h : b) + 100;
            m_reals[kPlateWidthField] = (alongWidth ? b : h) + 50;
            m_reals[kPlateDepthField] = (alongWidth ? h : b) + 50;
        }
    }
    (void)TransferData(false);
}

// Follows a new beam kind through all that depends on it: the stored name, the web side buttons,
// which are enabled for the second kind only, and the member list with its first entry stored.
void CStageDlg::OnBeamKind()
{
    StageSettings& s = Stage();
    s.beamKind = m_beamKinds.Selection();
    s.beamKindName = m_beamKinds.ItemText(s.beamKind);
    (void)Item(sids::kWebOutside).Enable(s.beamKind == 1);
    (void)Item(sids::kWebInside).Enable(s.beamKind == 1);
    FillMemberList(m_beamKinds, m_beamMembers);
    if (m_beamMembers.Count() > 0) {
        (void)m_beamMembers.SetSelection(0);
        s.beamMember = m_beamMembers.ItemText(0);
    }
}

// These combos accept typed text, which raises no selection change, so the count is taken over
// when the focus leaves.
void CStageDlg::OnMidColumnsLeft(int id)
{
    host::ComboBox& combo = Combo(id);
    std::wstring text = combo.Handle().Text();
    if (!text.empty()) {
        const int found = combo.FindString(-1, text);
        if (found >= 0) {
            (void)combo.SetSelection(found);
        } else if (Steel3D_IsUnsignedDecimal(text)) {
            (void)combo.SetSelection(combo.AddString(text));
        } else {
            (void)combo.SetSelection(0);
            // The text is replaced along with the selection, so that the conversion below stores
            // the 0 that is shown.
            text = L"0";
        }
    }
    // An empty text skips the block above and is stored as 0; a typed "3.5" joins the list as it
    // stands but is stored as 3.
    const int count = static_cast<int>(std::wcstol(text.c_str(), nullptr, 10));
    (id == sids::kWidthMidColumns ? Stage().widthMidColumns : Stage().depthMidColumns) = count;
}

void CStageDlg::OnDrawDeck()
{
    (void)TransferData(true);
    // The label, the edit and the unit are switched together, by the check box state that has just
    // been read.
    for (int id : {sids::kThicknessLabel, sids::kThickness, sids::kThicknessUnit})
        (void)Item(id).Enable(m_drawDeck != 0);
    (void)TransferData(false);
}

void CStageDlg::OnHandrail()
{
    (void)TransferData(true);
    // If the handrail dialog ends in any other way, this dialog stays open with its fields as they
    // were.
    if (RunHandrailDialog() != host::kIdOk)
        return;
    m_followOn = StageFollowOn::handrail;
    // Ends with kIdCancel without going through OnPlace, so the working copies don't reach the
    // settings. The caller can tell this from a plain cancel only by m_followOn, which is
    // therefore set before End.
    End(host::kIdCancel);
}

void CStageDlg::OnStairs()
{
    (void)TransferData(true);
    // Works like the handrail button: only an accepted stairs dialog closes this one, and
    // m_followOn tells the caller to go on with the stairs.
    if (RunStairsDialog() != host::kIdOk)
        return;
    m_followOn = StageFollowOn::stairs;
    End(host::kIdCancel);
}

void CStageDlg::OnPlace()
{
    if (!TransferData(true))
        return;
    StageSettings& s = Stage();
    // Thickness is not in the table below, so it is stored without the lower limit of 0.5.
    s.thickness = m_reals[kThicknessField];
    // The order of the entries decides which field is reported when several are too small.
    const StageSizeCheck checks[] = {
        {kWidthField, &StageSettings::width, sids::kWidth, L"ステージ幅を正しく入力して下さい。　"},
        {kDepthField, &StageSettings::depth, sids::kDepth,
         L"ステージ奥行を正しく入力して下さい。　"},
        {kFootingWidthField, &StageSettings::footingWidth, sids::kFootingWidth,
         L"基礎幅を正しく入力して下さい。　"},
        {kFootingDepthField, &StageSettings::footingDepth, sids::kFootingDepth,
         L"基礎奥行を正しく入力して下さい。　"},
        {kFootingThicknessField, &StageSettings::footingThickness, sids::kFootingThickness,
         L"基礎厚を正しく入力して下さい。　"},
        {kPlateWidthField, &StageSettings::plateWidth, sids::kPlateWidth,
         L"プレート幅を正しく入力して下さい。　"},
        {kPlateDepthField, &StageSettings::plateDepth, sids::kPlateDepth,
         L"プレート奥行を正しく入力して下さい。　"},
        {kPlateThicknessField, &StageSettings::plateThickness, sids::kPlateThickness,
         L"プレート厚を正しく入力して下さい。　"},
    };
    for (const StageSizeCheck& check : checks) {
        // The value is stored before it is tested. With a width of 1000 and a depth of 0 both are
        // in the settings by the time the depth is refused, and the later fields still hold their
        // old values.
        s.*check.value = m_reals[static_cast<std::size_t>(check.field)];
        if (s.*check.value < kSmallestStageSize) {
            StageWarning(Handle(), check.refusal);
            (void)Item(check.id).TakeFocus();
            return;
        }
    }
    // All five heights are stored whatever the level count, but only the first has to reach 0.5.
    for (std::size_t level = 0; level < s.levelHeights.size(); ++level)
        s.levelHeights[level] = m_reals[kFirstLevelField + level];
    if (s.levelHeights[0] < kSmallestStageSize) {
        StageWarning(Handle(), L"１段目のステージ高さを正しく入力して下さい。　");
        (void)Item(sids::kLevelHeights[0]).TakeFocus();
        return;
    }
    // From here on nothing is refused. The two parses refresh the section sizes from the member
    // names; a name that gives no usable size leaves the sizes stored before.
    s.columnDirection = m_columnDirection;
    s.beamWebSide = m_beamWebSide;
    (void)ParseMemberSection(StageMember::column);
    (void)ParseMemberSection(StageMember::beam);
    s.drawDeck = m_drawDeck;
    // The qualified call goes straight to the base class, whatever this class itself does on
    // Enter.
    host::Dialog::OnAccept();
}

// Tests the text in the control itself, not the working copy, and puts the focus back on a field
// it refuses.
bool CStageDlg::CheckNumberText(int id)
{
    const host::WindowHandle field = Item(id);
    if (Steel3D_IsUnsignedDecimal(field.Text()))
        return true;
    StageWarning(Handle(), kStageNumberWarning);
    (void)field.TakeFocus();
    return false;
}

bool CStageDlg::OnButton(int id)
{
    switch (id) {
    case sids::kDirection1:
    case sids::kDirection2:
        m_columnDirection = id == sids::kDirection1 ? 1 : 2;
        // The direction goes into the settings at once, while the web side below stays in its copy
        // until OnPlace. OnColumnMember then recalculates the base sizes, as turning the column
        // swaps its two dimensions.
        Stage().columnDirection = m_columnDirection;
        OnColumnMember();
        return true;
    case sids::kWebOutside:
    case sids::kWebInside: m_beamWebSide = id == sids::kWebOutside ? 1 : 2; return true;
    case sids::kDrawDeck: OnDrawDeck(); return true;
    case sids::kPlace: OnPlace(); return true;
    case sids::kHandrail: OnHandrail(); return true;
    case sids::kStairs: OnStairs(); return true;
    default: return false;
    }
}

bool CStageDlg::OnComboChange(int id)
{
    StageSettings& s = Stage();
    switch (id) {
    case sids::kLevels:
        s.levelIndex = m_levels.Selection();
        // Runs after the new index is stored, because it reads the level count from the settings.
        PlaceLevelBoxes();
        return true;
    case sids::kColumnKind:
        s.columnKind = m_columnKinds.Selection();
        s.columnKindName = m_columnKinds.ItemText(s.columnKind);
        // Reads the column kind from the settings, so it has to follow the assignment above.
        ShowDirectionIcons();
        FillMemberList(m_columnKinds, m_columnMembers);
        (void)m_columnMembers.SetSelection(0);
        // Takes the first member of the refilled list as the new column and derives the footing
        // and plate sizes from it.
        OnColumnMember();
        return true;
    case sids::kColumnMember: OnColumnMember(); return true;
    case sids::kBeamKind: OnBeamKind(); return true;
    case sids::kBeamMember:
        // Without a selection the stored beam name is kept.
        if (m_beamMembers.Selection() >= 0)
            s.beamMember = m_beamMembers.ItemText(m_beamMembers.Selection());
        return true;
    case sids::kWidthMidColumns:
    case sids::kDepthMidColumns: {
        host::ComboBox& combo = Combo(id);
        // The count is read from the entry's text and not from its position, since an added entry
        // at position 6 may read "7".
        const int count = static_cast<int>(
            std::wcstol(combo.ItemText(combo.Selection()).c_str(), nullptr, 10));
        (id == sids::kWidthMidColumns ? s.widthMidColumns : s.depthMidColumns) = count;
        return true;
    }
    default: return false;
    }
}

host::LResult CStageDlg::OnMessage(host::Message& m)
{
    // The icons are sent to the two buttons again at each paint of the dialog, before the base
    // class handles it.
    if (m.id == host::msg::kPaint)
        ShowDirectionIcons();
    if (m.id == host::msg::kCommand) {
        const int id = static_cast<int>(host::LowWord(m.wParam));
        const int code = static_cast<int>(host::HighWord(m.wParam));
        // Edits and combos report a lost focus with different codes, so each needs its own test;
        // for the combos it covers just the two middle column counts.
        const bool editLeft = code == host::notify::kEditKillFocus;
        const bool comboLeft = code == host::notify::kComboKillFocus &&
                               (id == sids::kWidthMidColumns || id == sids::kDepthMidColumns);
        // The result isn't needed: CheckNumberText has already warned and moved the focus back.
        if ((editLeft || comboLeft) && IsCheckedField(id))
            (void)CheckNumberText(id);
        // Runs whether or not the check above has warned, so a text that is no number is replaced
        // by 0 here.
        if (comboLeft) {
            OnMidColumnsLeft(id);
            return 0;
        }
        // A handler that returns false doesn't know the id, and the message goes on to the base
        // class.
        if (code == host::notify::kComboSelChange && OnComboChange(id))
            return 0;
        if (code == host::notify::kButtonClicked && OnButton(id))
            return 0;
    }
    return host::Dialog::OnMessage(m);
}

}  // namespace deck
