/*
 * Lets the user load, create or delete a project, which on disk is a facility folder inside a
 * plant folder under the configured root. One dialog class serves the three tasks: the mode given
 * to the constructor decides its captions, which pair of combo boxes is shown and which operation
 * OnAccept runs. The plant list is filled from the root's subfolders and the facility list from
 * those of the chosen plant, so the second has to follow the first. Loading also asks for a CSV
 * file and, through a second small dialog, for the row where reading starts.
 */
#include "AddIn/KXSetCableInfo/ui/project_dialog.h"

#include "AddIn/KXSetCableInfo/app/cable_session.h"
#include "AddIn/KXSetCableInfo/app/cable_settings.h"
#include "AddIn/KXSetCableInfo/app/cable_texts.h"
#include "AddIn/KXSetCableInfo/lists/cable_list_reader.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/ui/dialogs.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace cableinfo {

namespace {

using namespace host::style;
namespace projectIds = project_dialog;

// Holds two pairs of combo boxes in the same rectangles, a list-only pair for loading and an
// editable pair for creating and deleting. OnInit hides all four and shows the pair for the mode,
// so both pairs must keep equal positions.
host::DialogTemplate ProjectTemplate()
{
    host::DialogTemplate t{.id = projectIds::kResource,
                           .caption = L"プロジェクト管理",
                           .fontFace = L"MS UI Gothic",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 200, 74}};
    t.items.push_back({-1, L"Static", L"PLANT", {7, 9, 40, 19}});
    t.items.push_back({-1, L"Static", L"設備", {7, 29, 40, 39}});
    // The height of 80 units covers the dropped-down list as well, which is why this rectangle
    // reaches over the controls below it.
    t.items.push_back(
        {projectIds::kLoadPlant, L"ComboBox", L"", {44, 7, 193, 87}, kComboDropList | kTabStop});
    t.items.push_back({projectIds::kLoadFacility,
                       L"ComboBox",
                       L"",
                       {44, 27, 193, 107},
                       kComboDropList | kTabStop});
    // kComboDropDown allows typing, which a new project needs because its name is not in the list
    // yet.
    t.items.push_back(
        {projectIds::kPlant, L"ComboBox", L"", {44, 7, 193, 87}, kComboDropDown | kTabStop});
    t.items.push_back(
        {projectIds::kFacility, L"ComboBox", L"", {44, 27, 193, 107}, kComboDropDown | kTabStop});
    t.items.push_back({host::kIdOk, L"Button", L"OK", {87, 52, 137, 67}, kTabStop});
    t.items.push_back({host::kIdCancel, L"Button", L"キャンセル", {143, 52, 193, 67}, kTabStop});
    return t;
}

// A single edit for the row number. It has no number-only style, so StartRowDlg::OnAccept judges
// the entry.
host::DialogTemplate StartRowTemplate()
{
    host::DialogTemplate t{.id = projectIds::kStartRowResource,
                           .caption = L"読込開始行設定",
                           .fontFace = L"MS UI Gothic",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 150, 50}};
    t.items.push_back({-1, L"Static", L"読込開始行：", {7, 9, 60, 19}});
    t.items.push_back(
        {projectIds::kStartRowEdit, L"Edit", L"", {64, 7, 143, 20}, kBorder | kTabStop});
    t.items.push_back({host::kIdOk, L"Button", L"OK", {37, 29, 87, 43}, kTabStop});
    t.items.push_back({host::kIdCancel, L"Button", L"キャンセル", {93, 29, 143, 43}, kTabStop});
    return t;
}

// One path component: not empty, no "\" or "/", not "." or "..". A plant or facility name that
// is anything else would reach outside its folder.
bool IsFolderName(const std::wstring& name)
{
    return IsPlainFileName(name);
}

}  // namespace

// Callers join these names to a folder path and compare them with the user's choice, so they are
// used as bare names.
host::StringList SubfoldersOf(const std::wstring& folder)
{
    return host::ListFiles(folder, L"*", host::ListKind::Folders);
}

}  // namespace cableinfo

StartRowDlg::StartRowDlg(int proposed)
    : host::Dialog(cableinfo::StartRowTemplate(), nullptr), m_proposed(proposed)
{
}

bool StartRowDlg::OnInit()
{
    (void)host::Dialog::OnInit();
    (void)Item(cableinfo::project_dialog::kStartRowEdit).SetText(host::Format(L"%d", m_proposed));
    return true;
}

// Rows count from 1, so 0 and negative numbers are refused and the dialog stays open for another
// try.
void StartRowDlg::OnAccept()
{
    const int row = host::WtoI(Item(cableinfo::project_dialog::kStartRowEdit).Text());
    if (row < 1) {
        cableinfo::ShowCableMessage(cableinfo::text::kStartRowRefused);
        return;
    }
    // Set before End, because ProjectDlg::Load reads AcceptedRow once RunModal has returned.
    m_accepted = row;
    End(host::kIdOk);
}

// The mode is fixed here for the life of the dialog; the template is the same for all three.
ProjectDlg::ProjectDlg(cableinfo::ProjectMode mode)
    : host::Dialog(cableinfo::ProjectTemplate(), nullptr), m_mode(mode)
{
}

// Bound to a control in OnInit; which one depends on the mode.
host::ComboBox& ProjectDlg::PlantCombo()
{
    return m_plant;
}

host::ComboBox& ProjectDlg::FacilityCombo()
{
    return m_facility;
}

bool ProjectDlg::OnInit()
{
    namespace ids = cableinfo::project_dialog;
    using cableinfo::ProjectMode;
    namespace text = cableinfo::text;
    (void)host::Dialog::OnInit();
    // Load is the mode that differs most: it picks from existing folders and uses the list-only
    // combos, while New and Delete share the editable ones.
    const bool load = m_mode == ProjectMode::Load;
    const unsigned caption = load                         ? text::kLoadCaption
                             : m_mode == ProjectMode::New ? text::kNewCaption
                                                          : text::kDeleteCaption;
    (void)Handle().SetText(cableinfo::CableText(caption));
    if (load) {
        (void)Item(host::kIdOk).SetText(cableinfo::CableText(text::kReadFile));
    } else {
        (void)Item(host::kIdCancel).SetText(cableinfo::CableText(text::kBack));
        (void)Item(host::kIdOk)
            .SetText(cableinfo::CableText(m_mode == ProjectMode::New ? text::kNewButton
                                                                     : text::kDeleteButton));
    }
    // All four are hidden first, so that exactly one pair is visible after the two Show calls
    // below.
    for (int id : {ids::kLoadPlant, ids::kLoadFacility, ids::kPlant, ids::kFacility})
        (void)Item(id).Show(host::ShowCommand::Hide);
    const int plant = load ? ids::kLoadPlant : ids::kPlant;
    const int facility = load ? ids::kLoadFacility : ids::kFacility;
    (void)m_plant.Bind(Item(plant));
    (void)m_facility.Bind(Item(facility));
    (void)Item(plant).Show(host::ShowCommand::Show);
    (void)Item(facility).Show(host::ShowCommand::Show);
    // Needs both combos bound, since it fills the plants and, through FillFacilities, the
    // facilities too.
    FillPlants();
    return true;
}

void ProjectDlg::FillPlants()
{
    m_plant.ResetContent();
    // Cleared here as well because FillFacilities returns early when there is no plant, which
    // would leave facilities of an earlier plant in the list.
    m_facility.ResetContent();
    for (const std::wstring& plant :
         cableinfo::SubfoldersOf(cableinfo::Session().settings.projectRootFolder))
        (void)m_plant.AddString(plant);
    if (m_plant.Count() > 0)
        (void)m_plant.SetSelection(0);
    // Selecting an item from code raises no selection-change notification in Win32, so the
    // facilities are filled by a direct call.
    FillFacilities();
}

void ProjectDlg::FillFacilities()
{
    const std::wstring plant = Chosen(m_plant);
    if (plant.empty())
        return;
    m_facility.ResetContent();
    // The root is joined without a separator and so must end with one: "D:\Projects\" and "P1"
    // give "D:\Projects\P1\".
    for (const std::wstring& facility :
         cableinfo::SubfoldersOf(cableinfo::Session().settings.projectRootFolder + plant + L"\\"))
        (void)m_facility.AddString(facility);
    if (m_facility.Count() > 0)
        (void)m_facility.SetSelection(0);
}

// In New and Delete a non-empty field wins over the list selection, so a typed name is used even
// while an item is selected. With neither text nor selection the result is empty, which callers
// test for.
std::wstring ProjectDlg::Chosen(host::ComboBox& combo) const
{
    // An editable combo's field holds the typed text, or the selected item's.
    if (m_mode != cableinfo::ProjectMode::Load && !combo.Handle().Text().empty())
        return combo.Handle().Text();
    const int selected = combo.Selection();
    return selected >= 0 ? combo.ItemText(selected) : combo.Handle().Text();
}

// Rebuilds both lists from disk and selects the given names again. FillPlants selects the first
// plant and lists its facilities, so they must be filled a second time once the wanted plant is
// selected.
void ProjectDlg::SelectAfterChange(const std::wstring& plant, const std::wstring& facility)
{
    FillPlants();
    if (m_plant.SelectString(-1, plant) >= 0)
        FillFacilities();
    (void)m_facility.SelectString(-1, facility);
}

void ProjectDlg::OnAccept()
{
    switch (m_mode) {
        case cableinfo::ProjectMode::Load:
            Load();
            break;
        case cableinfo::ProjectMode::New:
            Create();
            break;
        case cableinfo::ProjectMode::Delete:
            Delete();
            break;
    }
}

void ProjectDlg::Load()
{
    namespace text = cableinfo::text;
    const std::wstring plant = Chosen(m_plant), facility = Chosen(m_facility);
    if (plant.empty() || facility.empty())
        cableinfo::ShowCableMessage(text::kChooseProject);  // the file choice still follows
    const std::wstring root = cableinfo::Session().settings.projectRootFolder;
    host::FileDialogSpec spec{
        .extension = L"csv", .filter = L"Csv Files (*.csv)|*.csv||", .mustExist = true};
    const std::wstring output =
        root + plant + L"\\" + facility + L"\\" + cableinfo::Session().settings.outCableListName;
    // The output list is proposed only if the setting asks for it and the file exists; otherwise
    // the file choice starts at the root with "*.csv".
    if (cableinfo::Session().settings.readDefaultOutFile && host::IsRegularFile(output)) {
        spec.folder = root + plant + L"\\" + facility + L"\\";
        spec.file = cableinfo::Session().settings.outCableListName;
    } else {
        spec.folder = root;
        spec.file = L"*.csv";
    }
    const auto chosen = host::RunFileDialog(spec);
    if (!chosen || chosen->empty())
        return;
    // ReadStartRow takes the project with its new path and names, so m_project is changed before
    // the user has confirmed. This copy restores it when no start row can be read or the row
    // dialog is cancelled.
    const cableinfo::CableProject before = m_project;
    m_project.listPath = chosen->front();
    m_project.plant = plant;
    m_project.facility = facility;
    // A negative result means failure; anything else is offered to the user as the proposal.
    const int proposed = cableinfo::ReadStartRow(root, m_project);
    if (proposed < 0) {
        m_project = before;
        return;
    }
    StartRowDlg startRow(proposed);
    if (startRow.RunModal() != host::kIdOk) {
        m_project = before;
        return;
    }
    (void)cableinfo::SaveStartRow(root, m_project, startRow.AcceptedRow());
    m_project.startRow = startRow.AcceptedRow();
    // The three failures show their message and leave the dialog open for another choice. Any
    // other result counts as success and closes it with OK, so a new failure code needs its own
    // case here.
    switch (cableinfo::ReadCableList(root, m_project)) {
        case cableinfo::kNoDefinition:
            cableinfo::ShowCableMessage(text::kNoDefinitionFile);
            return;
        case cableinfo::kDefinitionIncomplete:
            cableinfo::ShowCableMessage(text::kBadDefinition);
            return;
        case cableinfo::kNoRows:
            cableinfo::ShowCableMessage(text::kNoCables);
            return;
        default:
            cableinfo::ShowCableMessage(text::kCablesRead, true);
            End(host::kIdOk);
    }
}

// Makes the plant folder when needed and the facility folder inside it, then shows both as
// selected.
void ProjectDlg::Create()
{
    namespace text = cableinfo::text;
    const std::wstring plant = Chosen(m_plant), facility = Chosen(m_facility);
    if (plant.empty() || facility.empty()) {
        cableinfo::ShowCableMessage(text::kChooseProject);
        return;
    }
    // Tested before the names become part of a path: a plant typed as ".." would otherwise place
    // the new folder beside the root instead of in it.
    if (!cableinfo::IsFolderName(plant) || !cableinfo::IsFolderName(facility)) {
        cableinfo::ShowCableMessage(text::kCreateFailed);
        return;
    }
    const std::wstring plantFolder =
        cableinfo::Session().settings.projectRootFolder + plant + L"\\";
    std::error_code error;
    // create_directory makes one level at a time, so the plant has to come before the facility. It
    // returns false for a folder that already exists, and the error_code overload reports failures
    // without throwing.
    const bool madePlant =
        std::filesystem::create_directory(host::NormalizePath(plantFolder), error);
    const bool madeFacility = std::filesystem::create_directory(
        host::NormalizePath(plantFolder + facility + L"\\"), error);
    // An existing plant with a new facility gives false and true, which is a success. When both
    // folders already exist both are false, and the user is told that nothing was created.
    if (!madePlant && !madeFacility) {
        cableinfo::ShowCableMessage(text::kCreateFailed);
        return;
    }
    SelectAfterChange(plant, facility);
    cableinfo::ShowCableMessage(text::kCreated, true);
}

// Removes one facility folder with everything in it. The plant folder stays, even when that was
// its last facility.
void ProjectDlg::Delete()
{
    namespace text = cableinfo::text;
    const std::wstring plant = Chosen(m_plant), facility = Chosen(m_facility);
    // Nothing chosen at all asks for a choice; a name left empty is refused after the question,
    // like every name that is no listed folder.
    if (plant.empty() && facility.empty()) {
        cableinfo::ShowCableMessage(text::kChooseProject);
        return;
    }
    // Asked before the names are checked; any answer but Yes leaves the disk untouched.
    if (host::ShowMessageBox(Handle(), cableinfo::CableText(text::kAskDelete), L"KXSetCableInfo",
                             host::MessageBoxButtons::YesNo,
                             host::MessageBoxIcon::Question) != host::kIdYes)
        return;
    // Only one listed facility folder of a listed plant is ever deleted: a typed name with
    // "..", a separator or nothing in it would reach the plant, the root or beyond.
    const std::wstring root = cableinfo::Session().settings.projectRootFolder;
    const host::StringList plants = cableinfo::SubfoldersOf(root);
    // The plant name is tested before it is joined to the root, so ".." does not get a folder
    // outside the root listed.
    const host::StringList facilities = cableinfo::IsFolderName(plant)
                                            ? cableinfo::SubfoldersOf(root + plant + L"\\")
                                            : host::StringList{};
    // The comparison is exact, including upper and lower case: "p1" typed for a folder listed as
    // "P1" is refused.
    const bool listed =
        cableinfo::IsFolderName(plant) && cableinfo::IsFolderName(facility) &&
        std::find(plants.begin(), plants.end(), plant) != plants.end() &&
        std::find(facilities.begin(), facilities.end(), facility) != facilities.end();
    std::error_code error;
    // The order matters: an unlisted name stops the evaluation before remove_all runs. remove_all
    // returns 0 when there was nothing to remove, and on an error a huge value instead of 0, so
    // error is tested separately, after the call has set it.
    if (!listed ||
        std::filesystem::remove_all(host::NormalizePath(root + plant + L"\\" + facility), error) ==
            0 ||
        error) {
        cableinfo::ShowCableMessage(text::kDeleteFailed);
        return;
    }
    // Read from disk again, so the deleted facility disappears from the list while its plant is
    // selected once more.
    SelectAfterChange(plant, facility);
    cableinfo::ShowCableMessage(text::kDeleted, true);
}

host::LResult ProjectDlg::OnMessage(host::Message& m)
{
    namespace ids = cableinfo::project_dialog;
    // Reacts to a selection in a list; typing in the editable plant combo sends a different
    // notification and leaves the facility list as it is.
    if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == host::notify::kComboSelChange) {
        const int control = static_cast<int>(host::LowWord(m.wParam));
        // Either plant combo can be the visible one, depending on the mode. A facility change
        // needs no action, because OnAccept reads the facility when it runs.
        if (control == ids::kPlant || control == ids::kLoadPlant)
            FillFacilities();
        return 0;
    }
    return host::Dialog::OnMessage(m);
}
