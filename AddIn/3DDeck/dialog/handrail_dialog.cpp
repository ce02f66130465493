/*
 * Runs the handrail dialog on top of the module's shared settings: combo picks and cell edits go
 * into them as they happen, and the grid holds no values of its own but asks for each cell through
 * notifications. The rail and the post are handled by the same code, each through a SteelGroup
 * that ties two combos to their stored kind and name. Cell texts become numbers only when the
 * place button runs CheckHandrailRows, and the dialog closes with kIdOk only if that check refuses
 * no row.
 */
#include "AddIn/3DDeck/dialog/handrail_dialog.h"

#include "AddIn/3DDeck/dialog/handrail_dialog_template.h"
#include "AddIn/3DDeck/dialog/handrail_rows.h"
#include "AddIn/3DDeck/settings/handrail_settings.h"
#include "AddIn/3DDeck/settings/stage_catalogues.h"
#include "AddIn/Steel3D/steel_state.h"
#include "kxcomn/ui/grid/steel_grid_revision.h"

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

namespace ids = handrail_ids;

// The position in this array is the stored kind index, and FillHandrailSizes compares the same
// texts, so both have to change together.
constexpr const wchar_t* kHandrailKinds[] = {L"丸鋼", L"パイプ"};
constexpr int kHandrailKindCount = 2;
constexpr int kTitleColumnWidth = 152, kValueColumnWidth = 55;

// The row number comes from the grid's notification and is used as an index into settings.rows, so
// it is held below both the rows in use and the table size.
bool IsOurRow(int row)
{
    return row >= 0 && row < Handrail().rowCount && row < kHandrailTableSize;
}

}  // namespace

void FillHandrailSizes(host::ComboBox& sizes, const std::wstring& kind)
{
    sizes.ResetContent();
    const host::StringList styles = steel3d::Steel3D_State().memberStyles;  // a copy, as read
    const host::StringList* catalogue = nullptr;
    if (kind == L"丸鋼")
        catalogue = &StageCatalogueLists().rodNames;
    else if (kind == L"パイプ")
        catalogue = &StageCatalogueLists().pipeNames;
    // An unknown kind leaves the combo empty, as it was cleared above; callers test Count() before
    // they select a size.
    if (catalogue == nullptr)
        return;
    // Walking the catalogue and not the styles gives the combo the catalogue's order; an entry
    // without a style of that name is left out.
    for (const std::wstring& entry : *catalogue) {
        const auto style = std::find(styles.begin(), styles.end(), entry);
        if (style != styles.end())
            (void)sizes.AddString(*style);
    }
}

// Each group points at this object's own combos and at the module's stored steel, so the pointers
// hold only while the dialog stays at the same address.
CHrailDlg::CHrailDlg()
    : host::Dialog(HandrailDialogTemplate()),
      m_sketch(ids::kSketchBitmap),
      m_groups{
          {ids::kRailKind, ids::kRailMember, &m_railKinds, &m_railMembers,
           &Handrail().railKindIndex, &steel3d::Steel3D_State().stageRail},
          {ids::kPostKind, ids::kPostMember, &m_postKinds, &m_postMembers,
           &Handrail().postKindIndex, &steel3d::Steel3D_State().stagePost},
      }
{
}

CHrailDlg::~CHrailDlg() = default;

void CHrailDlg::ExchangeData(host::DataExchange& exchange)
{
    exchange.Control(ids::kGrid, m_grid);
    for (SteelGroup& group : m_groups) {
        exchange.Control(group.kindId, *group.kinds);
        exchange.Control(group.memberId, *group.members);
    }
}

host::ComboBox& CHrailDlg::Combo(int id)
{
    SteelGroup* group = GroupOf(id);
    return *(group != nullptr && id == group->memberId ? group->members : group->kinds);
}

// Either combo of a pair finds its group; null means the id belongs to neither pair, which
// OnComboChange uses to leave the message to the base class.
CHrailDlg::SteelGroup* CHrailDlg::GroupOf(int id)
{
    for (SteelGroup& group : m_groups)
        if (id == group.kindId || id == group.memberId)
            return &group;
    return nullptr;
}

// Works from kind to size: the kind index is settled first, its text decides which sizes are
// listed, and only then can the stored name be looked up in them.
void CHrailDlg::ShowSteelGroup(SteelGroup& group)
{
    group.kinds->ResetContent();
    for (const wchar_t* kind : kHandrailKinds)
        (void)group.kinds->AddString(kind);
    // The repair goes through the pointer into the settings, so a stored index of 2 or -1 becomes
    // 0 there too, not just on screen.
    if (*group.kindIndex < 0 || *group.kindIndex >= kHandrailKindCount)
        *group.kindIndex = 0;
    (void)group.kinds->SetSelection(*group.kindIndex);
    group.steel->kind = group.kinds->ItemText(*group.kindIndex);
    FillHandrailSizes(*group.members, group.steel->kind);
    // With no size to offer, the stored name is left as it is.
    if (group.members->Count() == 0)
        return;
    if (group.steel->name.empty()) {
        (void)group.members->SetSelection(0);
        group.steel->name = group.members->ItemText(0);
        return;
    }
    // The text found is compared once more, so that a hit counts only when it equals the stored
    // name exactly.
    const int stored = group.members->FindStringExact(-1, group.steel->name);
    // A stored name the list lacks shows the first size and stays until a size is picked.
    (void)group.members->SetSelection(
        stored >= 0 && group.members->ItemText(stored) == group.steel->name ? stored : 0);
}

bool CHrailDlg::OnInit()
{
    (void)host::Dialog::OnInit();
    (void)Item(host::kIdOk).Show(host::ShowCommand::Hide);
    for (SteelGroup& group : m_groups)
        ShowSteelGroup(group);
    (void)m_sketch.Bind(Item(ids::kSketchFrame));
    // Titles and row count are set before the grid gets its rows, because the cell requests are
    // answered from them and IsOurRow lets through only rows below rowCount.
    TitleHandrailRows();
    SetUpGrid();
    // Made without a parent, it centres over the host's main frame, as a dialog without one does.
    const host::WindowHandle parent = Handle().Parent();
    (void)host::CentreWindowOver(Handle(), parent.IsNull() ? host::MainFrame().Handle() : parent);
    return true;
}

void CHrailDlg::SetUpGrid()
{
    // The stage dialogs' grid: value cells on the window colour, no click or Tab notifications.
    kxcomn::SetSteelGridRevision(m_grid, true);
    (void)m_grid.AddColumn(L"", kTitleColumnWidth, 0);
    (void)m_grid.AddColumn(L"", kValueColumnWidth, 0);
    // Only the title column is locked; SetAllowEdit below opens the grid as a whole, which leaves
    // column 1 for typing.
    if (CGridColumn* title = m_grid.GetColumn(0)) {
        title->SetFixedSize(true);
        title->SetReadOnly(true);
    }
    m_grid.SetShowHeader(false);
    m_grid.SetAllowEdit(true);
    m_grid.SetRowCount(kHandrailRowsInUse);
    m_grid.Handle().Invalidate();
}

// Serves as the grid's data source: it hands out titles and value texts on request and takes back
// edited texts. Requests for other rows or columns are answered 0 with the record's text
// untouched.
host::LResult CHrailDlg::OnGridNotify(NMVIRTUALGRID& record, host::Message& m)
{
    HandrailSettings& settings = Handrail();
    switch (record.hdr.code) {
        case GVN_GETCELLDATA:
            if (IsOurRow(record.row) && record.column == 0)
                record.text = settings.rows[static_cast<std::size_t>(record.row)].title;
            else if (IsOurRow(record.row) && record.column == 1)
                record.text = settings.rows[static_cast<std::size_t>(record.row)].valueText;
            return 0;
        case GVN_SETCELLTEXT:
            // Only the text is kept here. The row's intValue and realValue stay at their earlier
            // numbers until CheckHandrailRows converts the text.
            if (IsOurRow(record.row) && record.column == 1)
                settings.rows[static_cast<std::size_t>(record.row)].valueText = record.text;
            return 0;
        case GVN_GETCHECKSTATE:
            record.checkState = 1;
            return 0;
        case GVN_HEADERCLICK:
        case GVN_CELLDBLCLICK:
            return 0;
        // The base class sees the message, but its result is dropped and the grid gets 0.
        case GVN_EDITBUTTON:
            (void)host::Dialog::OnMessage(m);
            return 0;
        default:
            return host::Dialog::OnMessage(m);
    }
}

bool CHrailDlg::OnComboChange(int id)
{
    SteelGroup* group = GroupOf(id);
    if (group == nullptr)
        return false;
    if (id == group->kindId) {
        const int kind = group->kinds->Selection();
        *group->kindIndex = kind;
        group->steel->kind = group->kinds->ItemText(kind);
        // A new kind makes the old size list useless, so the sizes are refilled and the first one
        // is stored as the member name at once.
        FillHandrailSizes(*group->members, group->steel->kind);
        if (group->members->Count() > 0) {
            (void)group->members->SetSelection(0);
            group->steel->name = group->members->ItemText(0);
        }
        return true;
    }
    const int member = group->members->Selection();
    if (member >= 0)
        group->steel->name = group->members->ItemText(member);
    return true;
}

void CHrailDlg::OnPlace()
{
    std::wstring message;
    const int refused = CheckHandrailRows(message);
    // Row 0 can be refused too, so only a negative result means that all rows passed.
    if (refused < 0) {
        // Closes through End directly, since OnAccept is overridden to do nothing.
        End(host::kIdOk);
        return;
    }
    (void)host::ShowMessageBox(Handle(), message, L"", host::MessageBoxButtons::Ok,
                               host::MessageBoxIcon::Warning);
    // The cell is given as column, then row: the cursor lands on the value cell of the refused
    // row, and the dialog stays open.
    m_grid.SetFocusCell({1, refused}, true, true);
}

host::LResult CHrailDlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kNotify && m.lParam != 0) {
        auto* header = host::PointerFromParam<host::NotifyHeader>(m.lParam);
        // The null test keeps a notification with an empty sender from matching a grid that has no
        // window yet. Only the grid's own notifications carry an NMVIRTUALGRID, so the sender must
        // be checked before the cast.
        if (header->from == m_grid.Handle() && !m_grid.Handle().IsNull())
            return OnGridNotify(*host::PointerFromParam<NMVIRTUALGRID>(m.lParam), m);
    }
    if (m.id == host::msg::kCommand) {
        const int id = static_cast<int>(host::LowWord(m.wParam));
        const int code = static_cast<int>(host::HighWord(m.wParam));
        // A selection change in a combo of neither group returns false and goes on to the base
        // class.
        if (code == host::notify::kComboSelChange && OnComboChange(id))
            return 0;
        if (code == host::notify::kButtonClicked && id == ids::kPlace) {
            OnPlace();
            return 0;
        }
    }
    return host::Dialog::OnMessage(m);
}

}  // namespace deck
