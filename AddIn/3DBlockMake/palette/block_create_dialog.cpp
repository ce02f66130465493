// The block-creation palette's handlers: its set-up (floors, the default master table), the
// height and elevation fields and the buttons that send the add-in's commands.
#include "AddIn/3DBlockMake/palette/block_create_dialog.h"

#include "AddIn/3DBlockMake/app/block_state.h"
#include "AddIn/3DBlockMake/app/block_texts.h"
#include "AddIn/3DBlockMake/app/settings_files.h"
#include "AddIn/3DBlockMake/floors/floor_levels.h"
#include "AddIn/3DBlockMake/floors/project_floors.h"
#include "AddIn/shared/frame_state.h"
#include "hostutil/commands_core.h"
#include "kxcomn/data/tables.h"

#include "host/base/format.h"
#include "host/base/resources.h"
#include "host/base/text.h"
#include "host/ui/combo_box.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace {

namespace palette_ids = block_dialog;

// Looked for anywhere in the master table's full path, so a folder of this name is enough to set
// the electrical flag.
constexpr wchar_t kElectricalMaster[] = L"電気設備";

struct ButtonCommand {
    int id;
    const wchar_t* command;
};
// Both OnMessage and SendFromButton search this table: a click on a button without a row here goes
// to the base class. The height pick is handled apart in OnMessage, which first keeps the field
// texts.
constexpr ButtonCommand kButtons[] = {
    {palette_ids::kMakeBlock, L"KX_3DBC_01"}, {palette_ids::kMasterSelect, L"KX_3DAS_01"},
    {palette_ids::kPoints, L"KX_3DCP_01"},    {palette_ids::kAttributeEdit, L"KX_3DAT_01"},
    {palette_ids::kCheck, L"KX_3DCK_01"},     {palette_ids::kUndoCheck, L"KX_3DCK_02"},
};

// Ends the running command, then sends the command (Escape first when the drawing is busy, the
// document not activated, wrapped up).
void CancelAndSend(const wchar_t* command)
{
    (void)hostutil::SendCommandLine(L"CANCELCMD", true, false, false);
    (void)hostutil::SendCommandLine(command, true, false, true);
}

}  // namespace

CBlockCreateDlg::CBlockCreateDlg() : host::Dialog(BlockCreateDialogTemplate()) {}

CBlockCreateDlg::~CBlockCreateDlg() = default;

// Gives 0.0 when no floor is selected or when the name and height lists differ in length, since
// the two lists are read as pairs.
double CBlockCreateDlg::SelectedFloorLevel() const
{
    const int selected =
        static_cast<int>(host::Send(Item(palette_ids::kFloor), host::msg::kComboGetCurSel));
    if (selected < 0 || m_floorNames.empty() || m_floorNames.size() != m_floorHeights.size())
        return 0.0;
    const std::size_t row = static_cast<std::size_t>(selected);
    if (row >= m_floorNames.size())
        return 0.0;
    return block3d::FloorLevel(m_floorNames[row], m_floorNames, m_floorHeights);
}

// Keeps the level it used in m_floorLevel, and HeightFromElevation subtracts that same value. At a
// floor level of 4000, a height of 2500 gives an elevation of 6500, and an elevation changed to
// 7000 gives a height of 3000. Without a project nothing is changed.
void CBlockCreateDlg::ElevationFromHeight()
{
    if (block3d::State().projectName.empty())
        return;
    m_floorLevel = SelectedFloorLevel();
    (void)Item(palette_ids::kElevation)
        .SetText(block3d::ElevationText(Item(palette_ids::kHeight).Text(), m_floorLevel));
}

void CBlockCreateDlg::HeightFromElevation()
{
    if (Item(palette_ids::kElevation).IsNull() || block3d::State().projectName.empty())
        return;
    (void)Item(palette_ids::kHeight)
        .SetText(
            block3d::HeightFromElevationText(Item(palette_ids::kElevation).Text(), m_floorLevel));
}

void CBlockCreateDlg::LeaveHeight()
{
    (void)Item(palette_ids::kHeight)
        .SetText(block3d::CheckedHeightText(Item(palette_ids::kHeight).Text()));
    ElevationFromHeight();
}

void CBlockCreateDlg::TakePickedHeight(const std::wstring& height)
{
    (void)Item(palette_ids::kHeight).SetText(height);
    ElevationFromHeight();
}

void CBlockCreateDlg::ShowMasterName(const std::wstring& name)
{
    (void)Item(palette_ids::kMasterName).SetText(name);
}

// The two buttons lie in the same place, so one loses its visible style and is disabled as the
// other is shown. The focus moves to the shown button, so it does not stay on the one just hidden.
void CBlockCreateDlg::ShowCheckMode(bool on)
{
    const host::WindowHandle hidden = Item(on ? palette_ids::kCheck : palette_ids::kUndoCheck);
    const host::WindowHandle shown = Item(on ? palette_ids::kUndoCheck : palette_ids::kCheck);
    (void)hidden.ModifyStyle(host::style::kVisible, host::style::kDisabled);
    (void)shown.ModifyStyle(host::style::kDisabled, host::style::kVisible);
    (void)shown.Enable(true);
    (void)shown.TakeFocus();
}

// RefreshProject has to run before the project name is read here. Without a project the floor and
// elevation fields are disabled and the floor lists are not read; the height field stays usable.
void CBlockCreateDlg::SetUpFloors()
{
    block3d::State().pickMode = true;
    (void)Item(palette_ids::kHeight).SetText(L"0");
    (void)block3d::RefreshProject();
    const std::wstring& project = block3d::State().projectName;
    if (project.empty()) {
        (void)Item(palette_ids::kFloor).Enable(false);
        (void)Item(palette_ids::kElevation).Enable(false);
        return;
    }
    block3d::ReadFloorList(project, m_floorNames, m_floorHeights);
    const host::WindowHandle combo = Item(palette_ids::kFloor);
    (void)host::Send(combo, host::msg::kComboResetContent);
    // Added in list order to a combo box without a sort style, so a row number in the box is also
    // the position in m_floorNames and m_floorHeights.
    for (const std::wstring& name : m_floorNames)
        (void)host::Send(combo, host::msg::kComboAddString, 0,
                         host::LParamFromPointer(name.c_str()));
    // The floor kept by the last height pick goes before the shared state's floor. A name not in
    // the list leaves row 0, and of equal names the first is taken.
    const std::wstring wanted = !m_floorKept.empty() ? m_floorKept : block3d::State().floorName;
    int row = 0;
    for (std::size_t i = 0; i < m_floorNames.size(); ++i)
        if (m_floorNames[i] == wanted) {
            row = static_cast<int>(i);
            break;
        }
    if (!m_floorNames.empty())
        (void)host::Send(combo, host::msg::kComboSetCurSel, static_cast<host::WParam>(row));
    // Setting the selection by message sends no selection change notice, so the elevation is
    // brought up to date here, except when a height pick has kept an elevation text.
    if (m_elevationKept.empty())
        ElevationFromHeight();
}

// The default master table: the first entry of the master folder's order file.
void CBlockCreateDlg::ChooseDefaultMaster()
{
    namespace text = block3d::text;
    const std::wstring system = block3d::SystemFolder();
    const std::optional<std::wstring> blockParts = block3d::MainSetting(text::kBlockPartsPathKey);
    const std::wstring root = blockParts
                                  ? host::Format(L"%s%s\\ﾏｽﾀCSV", system, *blockParts)
                                  : host::Format(block3d::BlockText(text::kMasterFolder), system);
    const std::wstring order = host::Format(L"%s\\%s.odr", root, block3d::LastPathPart(root));
    host::StringList cells;
    if (KxComn_ReadConfigFile(order.c_str(), cells, 0, nullptr, L"|", 0) != 0)
        cells.clear();
    // An order file whose first cell is A under root R gives the table R\A\A.csv and the master
    // name A, the same layout that MasterTree follows.
    const std::wstring entry = cells.empty() ? std::wstring() : cells.front();
    block3d::State().masterTablePath = host::Format(L"%s\\%s\\%s.csv", root, entry, entry);
    block3d::State().masterName = entry;
}

bool CBlockCreateDlg::OnInit()
{
    (void)host::Dialog::OnInit();
    // OK, Cancel and the unused label exist but are never shown; 戻す only while a check runs.
    for (const int id : {host::kIdOk, host::kIdCancel, palette_ids::kUnused})
        (void)Item(id).Show(host::ShowCommand::Hide);
    ShowCheckMode(false);
    SetUpFloors();
    ChooseDefaultMaster();
    return true;
}

// Escape and the close button only hide the palette; KX_3DBLOCKMAKE shows it again.
void CBlockCreateDlg::OnDismiss()
{
    (void)Handle().Show(host::ShowCommand::Hide);
}

// Replaces the base handling, so Enter in a field, which Windows turns into an OK command, leaves
// the palette as it is.
void CBlockCreateDlg::OnAccept() {}

void CBlockCreateDlg::SendFromButton(int id)
{
    for (const ButtonCommand& button : kButtons) {
        if (button.id != id)
            continue;
        if (id == palette_ids::kPoints) {
            // A fresh point-editing cycle, with or without the attributes of piping and ducts.
            block3d::State().electrical =
                block3d::State().masterTablePath.find(kElectricalMaster) != std::wstring::npos;
            block3d::State().pointEditing = false;
        }
        CancelAndSend(button.command);
        return;
    }
}

host::LResult CBlockCreateDlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kKeepFocus)
        return 1;
    if (m.id != host::msg::kCommand)
        return host::Dialog::OnMessage(m);
    const int id = static_cast<int>(host::LowWord(m.wParam));
    const unsigned code = host::HighWord(m.wParam);
    // Stays in force until this handler returns, so that resources loaded by the handlers below
    // come from the add-in's own module.
    host::ScopedResourceModule resources(kxaddin::ResourceModule());
    if (id == palette_ids::kFloor && code == static_cast<unsigned>(host::notify::kComboSelChange)) {
        ElevationFromHeight();
        return 0;
    }
    // The field just left drives the other one. Writing the other field's text causes no loss of
    // focus, so the two handlers do not set each other off.
    if (code == static_cast<unsigned>(host::notify::kEditKillFocus) &&
        (id == palette_ids::kHeight || id == palette_ids::kElevation)) {
        if (id == palette_ids::kHeight)
            LeaveHeight();
        else
            HeightFromElevation();
        return 0;
    }
    if (id == palette_ids::kHeightPick) {
        // The texts are taken before the commands are sent. SetUpFloors prefers this floor when it
        // runs, and a kept elevation text stops it from computing a new one.
        m_heightKept = Item(palette_ids::kHeight).Text();
        m_elevationKept = Item(palette_ids::kElevation).Text();
        m_floorKept = Item(palette_ids::kFloor).Text();
        (void)hostutil::SendCommandLine(L"CANCELCMD", true, false, false);
        (void)hostutil::SendCommandLine(L"KX_3DGH_01", true, false, true);
        return 0;
    }
    if (code == static_cast<unsigned>(host::notify::kButtonClicked)) {
        for (const ButtonCommand& button : kButtons)
            if (button.id == id) {
                SendFromButton(id);
                return 0;
            }
    }
    return host::Dialog::OnMessage(m);
}
