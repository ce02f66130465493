// ProjectDlg ("プロジェクト管理"), the modal project dialog of the main dialog: a cable project is
// a facility folder inside a plant folder below the project root. In load mode it reads a
// chosen cable list for the chosen plant and facility (asking StartRowDlg for the first data
// row); in new mode it makes the folders; in delete mode it deletes one listed facility folder.
#pragma once

#include "AddIn/KXSetCableInfo/lists/cable_project.h"

#include "host/base/text.h"
#include "host/ui/combo_box.h"
#include "host/ui/dialog.h"

#include <string>

namespace cableinfo::project_dialog {
inline constexpr int kResource = 104;
inline constexpr int kLoadPlant = 237;
inline constexpr int kLoadFacility = 238;
inline constexpr int kPlant = 234;
inline constexpr int kFacility = 235;
inline constexpr int kStartRowResource = 163;
inline constexpr int kStartRowEdit = 268;
}  // namespace cableinfo::project_dialog

namespace cableinfo {

enum class ProjectMode { Load = 0, New = 1, Delete = 2 };

// The subfolders of a folder (a Windows path text ending in "\"), sorted; empty when it cannot be
// listed.
host::StringList SubfoldersOf(const std::wstring& folder);

}  // namespace cableinfo

class StartRowDlg final : public host::Dialog {
public:
    explicit StartRowDlg(int proposed);
    bool OnInit() override;
    void OnAccept() override;
    int AcceptedRow() const { return m_accepted; }

private:
    int m_proposed;
    int m_accepted = 1;
};

class ProjectDlg final : public host::Dialog {
public:
    explicit ProjectDlg(cableinfo::ProjectMode mode);
    bool OnInit() override;
    void OnAccept() override;
    host::LResult OnMessage(host::Message& m) override;

    // The project a load read (plant, facility, rows, list path, start row).
    const cableinfo::CableProject& Loaded() const { return m_project; }

private:
    void FillPlants();
    void FillFacilities();
    std::wstring Chosen(host::ComboBox& combo) const;
    void SelectAfterChange(const std::wstring& plant, const std::wstring& facility);
    void Load();
    void Create();
    void Delete();
    host::ComboBox& PlantCombo();
    host::ComboBox& FacilityCombo();

    cableinfo::ProjectMode m_mode;
    host::ComboBox m_plant, m_facility;
    cableinfo::CableProject m_project;
};
