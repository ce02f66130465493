// The room usage manager (template 210, "ﾏﾈｰｼﾞｬｰ"): the rooms of the drawing by name with a room
// usage each from the table of the chosen building usage; saves the assignments, shows where a
// room lies, and makes the sections of one room or of every ticked room. Modeless, at most one.
#pragma once

#include "AddIn/KXGenTaniDlg/ui/kx_list_view.h"

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/ui/dialog.h"

#include <string>

namespace gentani {

namespace manager_id {
constexpr int kTemplate = 210;
constexpr int kBuildingUsage = 211;
constexpr int kSelectAll = 212;
constexpr int kDeselectAll = 213;
constexpr int kCreateSections = 214;
constexpr int kSave = 215;
constexpr int kRooms = 216;
}  // namespace manager_id

host::DialogTemplate ManagerTemplate();

class CManagement : public host::Dialog {
public:
    CManagement(host::ObjectIdList roomIds, host::StringList roomNames, host::Window* parent);
    ~CManagement() override;

    bool OnInit() override;
    host::LResult OnMessage(host::Message& m) override;

    // Column 1's choices and values for the building usage of combo 211.
    void FillRoomUsageColumn();
    // Erases the outlines and hatches shown by the row menu.
    void ClearOutlines();
    // The row menu's item on row: 1 shows the room, 2 makes its section at once.
    void OnListMenu(int row, int item);
    // "保存" (create false) or "区画作成" (create true, ticked rows only).
    void SaveOrCreate(bool create);

    KxListView& RoomList() { return m_list; }
    const host::ObjectIdList& Outlines() const { return m_outlines; }
    const std::wstring& AssignmentFile() const { return m_assignmentFile; }

private:
    std::wstring BuildingUsage() const;
    host::ObjectIdList RoomsNamed(const std::wstring& name) const;
    void CloseManager();

    KxListView m_list;
    host::ObjectIdList m_outlines;
    host::ObjectIdList m_roomIds;
    host::StringList m_roomNames;
    std::wstring m_assignmentFile;
};

// KX_CAL_GENTANI_MNGMT: shows the manager, making it with the drawing's rooms the first time;
// "対象となるカスタムオブジェクトがありません。" when the drawing has none.
void OpenRoomManager();
// The manager while its window exists; null otherwise.
CManagement* CurrentManager();
// Closes the manager's window and forgets it (unload and tests).
void DestroyRoomManager();

}  // namespace gentani
