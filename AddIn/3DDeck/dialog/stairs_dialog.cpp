#include "AddIn/3DDeck/dialog/stairs_dialog.h"

#include "AddIn/3DDeck/dialog/stairs_dialog_template.h"
#include "AddIn/3DDeck/dialog/stairs_rows.h"
#include "AddIn/3DDeck/settings/stage_catalogues.h"
#include "AddIn/3DDeck/settings/stage_settings.h"
#include "AddIn/Steel3D/steel_state.h"
#include "kxcomn/ui/grid/steel_grid_revision.h"

#include "host/ui/button.h"
#include "host/ui/canvas.h"
#include "host/ui/data_exchange.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/paint_scope.h"
#include "host/ui/window_centring.h"

#include <algorithm>

namespace deck {

namespace {

namespace stids = stairs_ids;

constexpr const wchar_t* kStairKindNames[] = {L"Ｃ形鋼", L"平鋼"};
constexpr const wchar_t* kStairRailKindNames[] = {L"平鋼", L"丸鋼"};
constexpr int kStairCaptionWidth = 145, kStairValueWidth = 55;
constexpr unsigned kStairGridOptions = 0x2B;

// Fills the kind combo with the pair, brings the index into it and selects it; the name shown.
std::wstring ShowStairKindPair(host::ComboBox& kinds, const wchar_t* const (&names)[2], int& index)
{
    kinds.ResetContent();
    for (const wchar_t* name : names)
        (void)kinds.AddString(name);
    if (index < 0 || index > 1)
        index = 0;
    (void)kinds.SetSelection(index);
    return kinds.ItemText(index);
}

// Fills the member combo for the kind and selects the stored name, or the first member, which an
// empty name then takes; a stored name the list lacks stays.
void ShowStairMembers(host::ComboBox& members, const std::wstring& kind, std::wstring& name)
{
    FillStairMembers(members, kind);
    if (members.Count() == 0)
        return;
    if (name.empty()) {
        (void)members.SetSelection(0);
        name = members.ItemText(0);
        return;
    }
    const int stored = members.FindStringExact(-1, name);
    (void)members.SetSelection(stored >= 0 && members.ItemText(stored) == name ? stored : 0);
}

// A kind change: the new list, its first member selected and taken at once.
void TakeFirstStairMember(host::ComboBox& members, const std::wstring& kind, std::wstring& name)
{
    FillStairMembers(members, kind);
    if (members.Count() == 0)
        return;
    (void)members.SetSelection(0);
    name = members.ItemText(0);
}

}  // namespace

void FillStairMembers(host::ComboBox& members, const std::wstring& kind)
{
    members.ResetContent();
    if (kind != L"Ｃ形鋼" && kind != L"平鋼" && kind != L"丸鋼")
        return;
    const host::StringList* catalogue = StageCatalogueOfKind(kind);
    if (catalogue == nullptr)
        return;
    const host::StringList& styles = steel3d::Steel3D_State().memberStyles;
    host::StringList offered;
    for (const std::wstring& name : *catalogue) {
        const bool styled = std::find(styles.begin(), styles.end(), name) != styles.end();
        if (styled && std::find(offered.begin(), offered.end(), name) == offered.end())
            offered.push_back(name);
    }
    for (const std::wstring& name : offered)
        (void)members.AddString(name);
}

CStepsDlg::CStepsDlg()
    : host::Dialog(StairsDialogTemplate()), m_illustration(stids::kIllustrationBitmap)
{
    const StageSettings& s = Stage();
    // 内側 only for 2, as the radio buttons show it.
    m_webSide = s.stairDirection == 2 ? 2 : 1;
    m_drawRail = s.drawStairRail;
}

CStepsDlg::~CStepsDlg() = default;

void CStepsDlg::ExchangeData(host::DataExchange& exchange)
{
    exchange.Control(stids::kStairKind, m_stairKinds);
    exchange.Control(stids::kStairMember, m_stairMembers);
    exchange.Control(stids::kRailKind, m_railKinds);
    exchange.Control(stids::kRailMember, m_railMembers);
    exchange.Control(stids::kGrid, m_grid);
    exchange.Check(stids::kDrawRail, m_drawRail);
}

host::ComboBox& CStepsDlg::Combo(int id)
{
    switch (id) {
        case stids::kStairKind:
            return m_stairKinds;
        case stids::kStairMember:
            return m_stairMembers;
        case stids::kRailKind:
            return m_railKinds;
        default:
            return m_railMembers;
    }
}

void CStepsDlg::ShowStairSteel()
{
    StageSettings& s = Stage();
    s.stairKindName = ShowStairKindPair(m_stairKinds, kStairKindNames, s.stairKind);
    ShowStairMembers(m_stairMembers, s.stairKindName, s.stairMember);
}

void CStepsDlg::ShowRailSteel()
{
    StageSettings& s = Stage();
    s.stairRailKindName = ShowStairKindPair(m_railKinds, kStairRailKindNames, s.stairRailKind);
    ShowStairMembers(m_railMembers, s.stairRailKindName, s.stairRailMember);
}

bool CStepsDlg::OnInit()
{
    (void)host::Dialog::OnInit();
    (void)Item(host::kIdOk).Show(host::ShowCommand::Hide);
    for (int unused : stids::kUnusedControls)
        (void)Item(unused).Show(host::ShowCommand::Hide);
    ShowStairSteel();
    ShowRailSteel();
    const StageSettings& s = Stage();
    (void)Item(stids::kWebOutside).Enable(s.stairKind == 0);
    (void)Item(stids::kWebInside).Enable(s.stairKind == 0);
    (void)host::Send(Item(s.stairDirection == 2 ? stids::kWebInside : stids::kWebOutside),
                     host::msg::kButtonSetCheck, host::kChecked);
    m_drawRail = s.drawStairRail != 0 ? 1 : 0;
    (void)TransferData(false);
    OnDrawRail();
    (void)m_illustration.Bind(Item(stids::kIllustration));
    m_rowCount = kStairRowCount;
    SetUpGrid();
    // Made without a parent, it centres over the host's main frame, as a dialog without one does.
    const host::WindowHandle parent = Handle().Parent();
    (void)host::CentreWindowOver(Handle(), parent.IsNull() ? host::MainFrame().Handle() : parent);
    (void)TransferData(false);
    return true;
}

void CStepsDlg::SetUpGrid()
{
    // The stage dialogs' grid: value cells on the window colour, no click or Tab notifications.
    kxcomn::SetSteelGridRevision(m_grid, true);
    (void)m_grid.AddColumn(L"", kStairCaptionWidth, 0);
    (void)m_grid.AddColumn(L"", kStairValueWidth, 0);
    if (CGridColumn* captions = m_grid.GetColumn(0)) {
        captions->SetFixedSize(true);
        captions->SetReadOnly(true);
    }
    m_grid.SetNavigationFlags(kStairGridOptions);
    m_grid.SetFixedColumnCount(1);
    m_grid.SetAllowEdit(false);
    m_grid.SetAlwaysShowFocus(false);
    m_grid.SetAllowEdit(true);
    m_grid.SetRowCount(kStairRowCount);
    m_grid.SetAlwaysShowFocus(false);
}

host::LResult CStepsDlg::OnGridNotify(NMVIRTUALGRID& record, host::Message& m)
{
    const bool ours = record.row >= 0 && record.row < m_rowCount;
    switch (record.hdr.code) {
        case GVN_GETCELLDATA:
            // Whatever is asked, the text is answered; flags, image and colours stay the grid's.
            if (ours && record.column == 0)
                record.text = StairRowCaption(record.row);
            else if (ours && record.column == 1)
                record.text = StairRowValue(record.row)->text;
            return 0;
        case GVN_SETCELLTEXT:
            if (ours && record.column == 1)
                StairRowValue(record.row)->text = record.text;
            return 0;
        default:
            return host::Dialog::OnMessage(m);
    }
}

void CStepsDlg::OnStairKind()
{
    StageSettings& s = Stage();
    const int kind = m_stairKinds.Selection();
    s.stairKind = kind;
    if (kind >= 0)
        s.stairKindName = m_stairKinds.ItemText(kind);
    (void)Item(stids::kWebOutside).Enable(kind == 0);
    (void)Item(stids::kWebInside).Enable(kind == 0);
    TakeFirstStairMember(m_stairMembers, kind >= 0 ? s.stairKindName : L"", s.stairMember);
}

void CStepsDlg::OnRailKind()
{
    StageSettings& s = Stage();
    const int kind = m_railKinds.Selection();
    s.stairRailKind = kind;
    if (kind >= 0)
        s.stairRailKindName = m_railKinds.ItemText(kind);
    TakeFirstStairMember(m_railMembers, kind >= 0 ? s.stairRailKindName : L"", s.stairRailMember);
}

void CStepsDlg::OnMember(int id)
{
    host::ComboBox& members = Combo(id);
    const int member = members.Selection();
    if (member < 0)
        return;
    (id == stids::kStairMember ? Stage().stairMember : Stage().stairRailMember) =
        members.ItemText(member);
}

void CStepsDlg::OnDrawRail()
{
    (void)TransferData(true);
    (void)Item(stids::kRailKind).Enable(m_drawRail != 0);
    (void)Item(stids::kRailMember).Enable(m_drawRail != 0);
    (void)TransferData(false);
}

void CStepsDlg::OnPlace()
{
    (void)TransferData(true);
    std::wstring message;
    const int refused = CheckStairRows(message);
    if (refused >= 0) {
        (void)host::ShowMessageBox(Handle(), message, L"", host::MessageBoxButtons::Ok,
                                   host::MessageBoxIcon::Warning);
        m_grid.SetFocusCell({1, refused}, m_grid.GetFocusSelected(), true);
        return;
    }
    StageSettings& s = Stage();
    s.stairDirection = m_webSide;
    s.drawStairRail = m_drawRail != 0 ? 1 : 0;
    End(host::kIdOk);
}

host::LResult CStepsDlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kNotify && m.lParam != 0) {
        auto* header = host::PointerFromParam<host::NotifyHeader>(m.lParam);
        if (header->from == m_grid.Handle() && !m_grid.Handle().IsNull())
            return OnGridNotify(*host::PointerFromParam<NMVIRTUALGRID>(m.lParam), m);
    }
    if (m.id == host::msg::kCommand) {
        const int id = static_cast<int>(host::LowWord(m.wParam));
        const int code = static_cast<int>(host::HighWord(m.wParam));
        if (code == host::notify::kComboSelChange) {
            switch (id) {
                case stids::kStairKind:
                    OnStairKind();
                    return 0;
                case stids::kRailKind:
                    OnRailKind();
                    return 0;
                case stids::kStairMember:
                case stids::kRailMember:
                    OnMember(id);
                    return 0;
                default:
                    break;
            }
        }
        if (code == host::notify::kButtonClicked) {
            switch (id) {
                case stids::kDrawRail:
                    OnDrawRail();
                    return 0;
                case stids::kPlace:
                    OnPlace();
                    return 0;
                case stids::kWebOutside:
                case stids::kWebInside:
                    m_webSide = id == stids::kWebOutside ? 1 : 2;
                    Stage().stairDirection = m_webSide;
                    return 0;
                default:
                    break;
            }
        }
    }
    return host::Dialog::OnMessage(m);
}

}  // namespace deck
