/*
 * Runs the handrail's parameter dialog on a working copy of the caller's parameters, m_values.
 * OnInit fills the steel lists from that copy, and OnMessage then writes each list choice and each
 * checked number into it as the user works. The handrail and the support go through the same
 * helpers, which take the lists and fields of one of them by reference. OnAccept picks up the
 * numbers once more, tests that the handrail has a width and a height, and hands the whole copy to
 * the caller before it closes the dialog.
 */
#include "AddIn/3DRail/dialog/rail_dialog.h"

#include "AddIn/3DRail/dialog/rail_dialog_template.h"
#include "AddIn/3DRail/dialog/rail_sketch.h"
#include "AddIn/Steel3D/input_checks.h"

#include "host/base/numbers.h"
#include "host/ui/data_exchange.h"
#include "host/ui/dialogs.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/paint_scope.h"

namespace rail {

namespace {

namespace ids = rail_ids;

constexpr wchar_t kCaption[] = L"3DRail";
// M must stay ahead of R. OnAccept walks this list and skips disabled edits, and taking M is what
// enables or disables R. Each id here also needs a case in NumberOf, because ExchangeData
// dereferences its result unchecked.
constexpr int kNumberIds[] = {ids::kMiddleWidth, ids::kLeftWidth,   ids::kRightWidth,
                              ids::kUpperHeight, ids::kLowerHeight, ids::kPostSpacing};

void Warn(host::WindowHandle owner, const wchar_t* message)
{
    (void)host::ShowMessageBox(owner, message, kCaption, host::MessageBoxButtons::Ok,
                               host::MessageBoxIcon::Warning);
}

}  // namespace

host::LResult RailSketchFrame::OnMessage(host::Message& m)
{
    if (m.id != host::msg::kPaint)
        return host::Window::OnMessage(m);
    // The base handles the paint first and the sketch is drawn afterwards, so the frame's own
    // drawing cannot cover the lines.
    const host::LResult result = host::Window::OnMessage(m);
    host::PaintScope paint(Handle(), m.wParam);
    DrawRailSketch(paint.Target());
    return result;
}

C3DRailDlg::C3DRailDlg(RailParams& params, const steel3d::SteelCatalogues& catalogues,
                       const host::StringList& templateStyles)
    : host::Dialog(RailDialogTemplate()),
      m_target(params),
      m_values(params),
      m_catalogues(catalogues),
      m_templateStyles(templateStyles)
{
}

C3DRailDlg::~C3DRailDlg() = default;

void C3DRailDlg::ExchangeData(host::DataExchange& exchange)
{
    exchange.Control(ids::kHandrailKind, m_handrailKinds);
    exchange.Control(ids::kHandrailMember, m_handrailMembers);
    exchange.Control(ids::kSupportKind, m_supportKinds);
    exchange.Control(ids::kSupportMember, m_supportMembers);
    for (int id : kNumberIds)
        exchange.Real(id, *NumberOf(id));
}

// Maps an edit to its field in the working copy. Null means that the control is not one of the six
// number edits, which OnMessage uses to ignore the focus changes of other controls.
double* C3DRailDlg::NumberOf(int controlId)
{
    switch (controlId) {
        case ids::kLeftWidth:
            return &m_values.leftWidthMm;
        case ids::kMiddleWidth:
            return &m_values.middleWidthMm;
        case ids::kRightWidth:
            return &m_values.rightWidthMm;
        case ids::kPostSpacing:
            return &m_values.postSpacingMm;
        case ids::kUpperHeight:
            return &m_values.upperHeightMm;
        case ids::kLowerHeight:
            return &m_values.lowerHeightMm;
        default:
            return nullptr;
    }
}

// Offers only names that are both in the kind's catalogue and among the template's styles, in
// catalogue order. With no kind selected, or an unknown one, the list stays empty.
void C3DRailDlg::FillMembers(host::ComboBox& kinds, host::ComboBox& members)
{
    members.ResetContent();
    const int selected = kinds.Selection();
    const std::wstring kind = selected >= 0 ? kinds.ItemText(selected) : std::wstring();
    const host::StringList* names = kind == kRoundBarKind ? &m_catalogues.rodNames
                                    : kind == kPipeKind   ? &m_catalogues.pipeNames
                                                          : nullptr;
    if (names == nullptr)
        return;
    for (const std::wstring& name : *names)
        for (const std::wstring& style : m_templateStyles)
            if (style == name) {
                members.AddString(name);
                // One match is enough; without the break a style listed twice would add the member
                // twice.
                break;
            }
}

// Brings stored steel into a state the lists can show, correcting the caller's fields on the way.
// The kind is an index in the order of the two AddString calls, 0 for round bar and 1 for pipe; a
// stored 5, for example, becomes 0. The kind's name is read back from the list, so it always
// follows the index.
void C3DRailDlg::InitSteel(host::ComboBox& kinds, host::ComboBox& members, int& kind,
                           std::wstring& kindName, std::wstring& member)
{
    kinds.AddString(kRoundBarKind);
    kinds.AddString(kPipeKind);
    if (kind != 0 && kind != 1)
        kind = 0;
    (void)kinds.SetSelection(kind);
    kindName = kinds.ItemText(kind);
    FillMembers(kinds, members);
    // Without members to offer, the stored name is left as it is.
    if (members.Count() == 0)
        return;
    if (member.empty()) {
        (void)members.SetSelection(0);
        member = members.ItemText(0);
        return;
    }
    // A stored name the list lacks shows the first item and stays until the user picks one.
    const int found = members.FindStringExact(-1, member);
    (void)members.SetSelection(found >= 0 && members.ItemText(found) == member ? found : 0);
}

bool C3DRailDlg::OnInit()
{
    (void)host::Dialog::OnInit();
    (void)Item(ids::kUnused).Show(host::ShowCommand::Hide);
    InitSteel(m_handrailKinds, m_handrailMembers, m_values.handrailKind, m_values.handrailKindName,
              m_values.handrailMember);
    InitSteel(m_supportKinds, m_supportMembers, m_values.supportKind, m_values.supportKindName,
              m_values.supportMember);
    // Needed at the start too: stored parameters with M at 0 must open with R at 0 and disabled.
    FollowMiddleWidth();
    (void)m_sketch.Bind(Item(ids::kSketch));
    return true;
}

void C3DRailDlg::FollowMiddleWidth()
{
    const bool hasMiddle = m_values.middleWidthMm != 0;
    if (!hasMiddle) {
        (void)Item(ids::kRightWidth).SetText(L"0");
        // The field is set along with the edit's text, because the later width test reads the
        // field while the data exchange works on the edit.
        m_values.rightWidthMm = 0;
    }
    (void)Item(ids::kRightWidth).Enable(hasMiddle);
}

// The old member belongs to the previous kind's list, so the first member of the new list replaces
// it.
void C3DRailDlg::OnKindChanged(host::ComboBox& kinds, host::ComboBox& members, int& kind,
                               std::wstring& kindName, std::wstring& member)
{
    kind = kinds.Selection();
    kindName = kind >= 0 ? kinds.ItemText(kind) : std::wstring();
    FillMembers(kinds, members);
    if (members.Count() > 0) {
        (void)members.SetSelection(0);
        member = members.ItemText(0);
    }
}

// Stores the number only after the check, so a refused text leaves the last good value in the
// working copy. Quiet mode skips the message and the focus change.
bool C3DRailDlg::TakeNumber(int controlId, bool quiet)
{
    const host::WindowHandle edit = Item(controlId);
    const std::wstring text = edit.Text();
    // The check admits unsigned numbers only, so a minus sign is refused and the tests against 0
    // in OnAccept need not deal with negative values.
    const bool bad = text.empty() || !Steel3D_IsUnsignedDecimal(text);
    if (bad) {
        if (quiet)
            return false;
        (void)edit.TakeFocus();
        Warn(Handle(),
             text.empty() ? L"数値を入力して下さい。　" : L"数値を正しく入力して下さい。　");
        return false;
    }
    *NumberOf(controlId) = host::WtoF(text);
    // R depends on M, so it is updated as soon as M is stored: entering 0 for M clears and
    // disables R, and entering 900 enables it again.
    if (controlId == ids::kMiddleWidth)
        FollowMiddleWidth();
    return true;
}

void C3DRailDlg::OnAccept()
{
    // A number typed just before 配置 counts as if its edit had lost the focus.
    for (int id : kNumberIds)
        if (Item(id).IsEnabled())
            (void)TakeNumber(id, true);
    const RailParams& v = m_values;
    m_target.middleWidthMm = v.middleWidthMm;
    m_target.leftWidthMm = v.leftWidthMm;
    m_target.rightWidthMm = v.rightWidthMm;
    m_target.postSpacingMm = v.postSpacingMm;
    m_target.upperHeightMm = v.upperHeightMm;
    m_target.lowerHeightMm = v.lowerHeightMm;
    // One value above 0 in each group is enough: L 900 with M and R at 0, and U 500 with D at 0,
    // passes. All heights at 0 stops at the third message, and the dialog stays open.
    const bool anyWidth = v.middleWidthMm > 0 || v.leftWidthMm > 0 || v.rightWidthMm > 0;
    const bool anyHeight = v.upperHeightMm > 0 || v.lowerHeightMm > 0;
    if (!anyWidth && !anyHeight)
        return Warn(Handle(), L"手摺の幅と高さがすべて0です。数値を入力して下さい。　");
    if (!anyWidth)
        return Warn(Handle(), L"手摺の幅がすべて0です。数値を入力して下さい。");
    if (!anyHeight)
        return Warn(Handle(), L"手摺の高さがすべて0です。数値を入力して下さい。");
    if (!TransferData(true))
        return;
    // Brings over the steel choices as well, which the copies of single numbers above leave out.
    m_target = m_values;
    End(host::kIdOk);
}

host::LResult C3DRailDlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kCommand) {
        const int id = static_cast<int>(host::LowWord(m.wParam));
        const int code = static_cast<int>(host::HighWord(m.wParam));
        // A command message carries the control's id in the low word and the notification in the
        // high word; both are needed to tell a list choice from an edit losing the focus.
        if (code == host::notify::kComboSelChange) {
            RailParams& v = m_values;
            if (id == ids::kHandrailKind)
                OnKindChanged(m_handrailKinds, m_handrailMembers, v.handrailKind,
                              v.handrailKindName, v.handrailMember);
            else if (id == ids::kSupportKind)
                OnKindChanged(m_supportKinds, m_supportMembers, v.supportKind, v.supportKindName,
                              v.supportMember);
            else if (id == ids::kHandrailMember && m_handrailMembers.Selection() >= 0)
                v.handrailMember = m_handrailMembers.ItemText(m_handrailMembers.Selection());
            else if (id == ids::kSupportMember && m_supportMembers.Selection() >= 0)
                v.supportMember = m_supportMembers.ItemText(m_supportMembers.Selection());
        } else if (code == host::notify::kEditKillFocus && NumberOf(id) != nullptr) {
            (void)TakeNumber(id, false);
        }
    }
    // The base gets every message, including those handled above, so its own command handling
    // still runs.
    return host::Dialog::OnMessage(m);
}

}  // namespace rail
