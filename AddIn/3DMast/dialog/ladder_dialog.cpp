/*
 * Runs the tower settings dialog over the live Tower() settings. Four member groups each tie a
 * kind combo and a member combo to one stored steel, and a virtual grid shows the setting rows.
 * OnInit fills them, OnMessage routes grid notifications and combo changes, and OnPlace checks the
 * rows before it reads the groups back and ends with OK.
 */
#include "AddIn/3DMast/dialog/ladder_dialog.h"

#include "AddIn/3DMast/dialog/ladder_dialog_template.h"
#include "AddIn/3DMast/dialog/member_lists.h"
#include "AddIn/3DMast/dialog/setting_rows.h"
#include "AddIn/3DMast/settings/tower_settings.h"

#include "host/ui/data_exchange.h"
#include "host/ui/dialogs.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace mast {

namespace {

namespace ids = ladder_ids;

// The position in a list is the kind's index, so the order matters: index 1 is the flat bar for
// both the four-kind list and the cage.
constexpr const wchar_t* kFourSteelKinds[] = {L"丸鋼", L"平鋼", L"パイプ", L"Ｌ形鋼"};
constexpr const wchar_t* kCageSteelKinds[] = {L"丸鋼", L"平鋼"};
constexpr const wchar_t* kStageSupportSteelKinds[] = {L"Ｌ形鋼"};

// ParseMemberSize's member types of the four groups.
constexpr int kSideMemberType = 1, kSupportMemberType = 2, kStageSupportMemberType = 3,
              kCageMemberType = 4;

constexpr int kCaptionColumnWidth = 180, kValueColumnWidth = 65;

}  // namespace

// The groups keep the addresses of this object's combos and of entries in Tower(), so both must
// stay where they are while the dialog lives.
CLadderDlg::CLadderDlg()
    : host::Dialog(LadderDialogTemplate()),
      m_planFrame(ids::kPlanBitmap),
      m_sectionFrame(ids::kSectionBitmap),
      m_cagePlanFrame(ids::kCagePlanBitmap),
      m_groups{
          {ids::kSideKind, ids::kSideMember, &m_sideKinds, &m_sideMembers, &Tower().side,
           kSideMemberType},
          {ids::kSupportKind, ids::kSupportMember, &m_supportKinds, &m_supportMembers,
           &Tower().support, kSupportMemberType},
          {ids::kCageKind, ids::kCageMember, &m_cageKinds, &m_cageMembers, &Tower().cage,
           kCageMemberType},
          {ids::kStageSupportKind, ids::kStageSupportMember, &m_stageSupportKinds,
           &m_stageSupportMembers, &Tower().stageSupport, kStageSupportMemberType},
      }
{
    // The pictures are drawn at the dialog's first showing rather than at every start-up.
    RegisterTowerPictures(host::ThisModule());
    // The rows must exist before the grid asks for their texts.
    BuildSettingRows();
}

CLadderDlg::~CLadderDlg() = default;

void CLadderDlg::ExchangeData(host::DataExchange& exchange)
{
    for (MemberGroup& group : m_groups) {
        exchange.Control(group.kindId, *group.kinds);
        exchange.Control(group.memberId, *group.members);
    }
    exchange.Control(ids::kGrid, m_grid);
}

host::ComboBox& CLadderDlg::Combo(int id)
{
    MemberGroup* group = GroupOf(id);
    return *(group != nullptr && id == group->memberId ? group->members : group->kinds);
}

// Finds the group that owns either of its two combos; null tells OnComboChange that the id is not
// a member combo.
CLadderDlg::MemberGroup* CLadderDlg::GroupOf(int id)
{
    for (MemberGroup& group : m_groups)
        if (id == group.kindId || id == group.memberId)
            return &group;
    return nullptr;
}

bool CLadderDlg::OnInit()
{
    (void)host::Dialog::OnInit();
    ShowMemberGroup(m_sideKinds, m_sideMembers, kFourSteelKinds, Tower().side);
    ShowMemberGroup(m_supportKinds, m_supportMembers, kFourSteelKinds, Tower().support);
    // The cage offers two kinds, so an index of 2, a pipe in the four-kind lists, has no entry
    // here and becomes 0. The change is made in Tower() itself and so remains after Cancel.
    if (Tower().cage.kindIndex > 1)
        Tower().cage.kindIndex = 0;
    ShowMemberGroup(m_cageKinds, m_cageMembers, kCageSteelKinds, Tower().cage);
    // Its list has one entry, so 0 is the only index that fits.
    Tower().stageSupport.kindIndex = 0;
    ShowMemberGroup(m_stageSupportKinds, m_stageSupportMembers, kStageSupportSteelKinds,
                    Tower().stageSupport);
    ClampDialogCounts();
    (void)m_planFrame.Bind(Item(ids::kPlanFrame));
    (void)m_sectionFrame.Bind(Item(ids::kSectionFrame));
    (void)m_cagePlanFrame.Bind(Item(ids::kCagePlanFrame));
    SetUpGrid();
    return true;
}

void CLadderDlg::SetUpGrid()
{
    (void)m_grid.AddColumn(L"", kCaptionColumnWidth, 0);
    (void)m_grid.AddColumn(L"", kValueColumnWidth, 0);
    if (CGridColumn* caption = m_grid.GetColumn(0)) {
        caption->SetFixedSize(true);
        caption->SetReadOnly(true);
    }
    m_grid.SetShowHeader(false);
    m_grid.SetAllowEdit(true);
    // Only the count is given to the grid; it asks for each cell's text through OnGridNotify.
    m_grid.SetRowCount(kSettingRowCount);
    m_grid.Handle().Invalidate();
}

host::LResult CLadderDlg::OnGridNotify(NMVIRTUALGRID& record, host::Message& m)
{
    // Guards the indexing of SettingRows() below; a row outside the table is answered without a
    // text.
    const bool ourRow = record.row >= 0 && record.row < kSettingRowCount;
    switch (record.hdr.code) {
    case GVN_GETCELLDATA:
        if (ourRow && record.column == 0)
            record.text = SettingRows()[static_cast<std::size_t>(record.row)].caption;
        else if (ourRow && record.column == 1)
            record.text = SettingRows()[static_cast<std::size_t>(record.row)].valueText;
        return 0;
    case GVN_SETCELLTEXT:
        // The edit stays as text in the row until OnPlace has the rows confirmed. Edits to the
        // caption column are dropped.
        if (ourRow && record.column == 1)
            SettingRows()[static_cast<std::size_t>(record.row)].valueText = record.text;
        return 0;
    case GVN_GETCHECKSTATE:
        record.checkState = 1;
        return 0;
    case GVN_HEADERCLICK:
    case GVN_CELLDBLCLICK:
        return 0;
    case GVN_EDITBUTTON:
        (void)host::Dialog::OnMessage(m);
        return 0;
    default:
        return host::Dialog::OnMessage(m);
    }
}

bool CLadderDlg::OnComboChange(int id)
{
    MemberGroup* group = GroupOf(id);
    if (group == nullptr)
        return false;
    (void)TransferData(true);
    // A new kind also concerns the member list, so it is passed both combos; a new member needs
    // just its own.
    if (id == group->kindId)
        ChangeMemberKind(*group->kinds, *group->members, *group->stored, group->memberType);
    else
        ChangeMember(*group->members, *group->stored, group->memberType);
    return true;
}

void CLadderDlg::OnPlace()
{
    (void)TransferData(true);
    std::wstring message;
    // A refused row returns before the groups are read and before End, so the dialog stays open
    // with the user's entries.
    if (!ConfirmSettingRows(message)) {
        (void)host::ShowMessageBox(Handle(), message, L"", host::MessageBoxButtons::Ok,
                                   host::MessageBoxIcon::Warning);
        return;
    }
    for (MemberGroup& group : m_groups)
        ReadMemberGroup(*group.kinds, *group.members, *group.stored);
    End(host::kIdOk);
}

host::LResult CLadderDlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kNotify && m.lParam != 0) {
        auto* header = host::PointerFromParam<host::NotifyHeader>(m.lParam);
        // The null test is needed because a header without a sender would otherwise match a grid
        // that has no window yet. The record is read as the grid's larger type only after the
        // sender is known.
        if (header->from == m_grid.Handle() && !m_grid.Handle().IsNull())
            return OnGridNotify(*host::PointerFromParam<NMVIRTUALGRID>(m.lParam), m);
    }
    if (m.id == host::msg::kCommand) {
        const int id = static_cast<int>(host::LowWord(m.wParam));
        const int code = static_cast<int>(host::HighWord(m.wParam));
        // A selection change in a combo of no group gives false and goes on to the base class.
        if (code == host::notify::kComboSelChange && OnComboChange(id))
            return 0;
        if (code == host::notify::kButtonClicked && id == ids::kPlace) {
            OnPlace();
            return 0;
        }
    }
    return host::Dialog::OnMessage(m);
}

}  // namespace mast
