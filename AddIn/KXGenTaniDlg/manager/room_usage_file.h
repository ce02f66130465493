// The room usage manager's files: the building usages of the use table, the room usages of a
// building usage's table, and the assignment file "オルムンド用<building usage>.csv" that keeps
// one room usage per room name. All lie in the room tables' folder of the system folder.
#pragma once

#include "host/base/text.h"

#include <optional>
#include <string>
#include <vector>

namespace gentani {

// The room tables' folder ("<system>\計算データ\室別諸元表（原単位表）\"); nullopt when the
// system folder is not set.
std::optional<std::wstring> ManagerTablesFolder();
// Field 2 of every row of the use table, in file order; rows of fewer than two fields are
// skipped.
host::StringList ReadManagerBuildingUsages();
// The distinct values of field 2 of the building usage's table (exact, order of first
// appearance); short rows skipped. Empty for a building usage that is no plain file name (said on
// the command line, naming the use table).
host::StringList ReadManagerRoomUsages(const std::wstring& buildingUsage);
// The assignment file of the building usage; nullopt without system folder or for a building
// usage that is no plain file name (said on the command line, naming the use table).
std::optional<std::wstring> AssignmentFilePath(const std::wstring& buildingUsage);
// The room usage the assignment file's rows give the room name (a name of several lines is
// stored as its first lines alone and its last line with the usage); fallback when none.
std::wstring AssignedRoomUsage(const std::vector<host::StringList>& fileRows,
                               const std::wstring& roomName, const std::wstring& fallback);
// Reads the assignment file's rows ("|"-separated); empty when it is missing.
std::vector<host::StringList> ReadAssignmentRows(const std::wstring& path);
// Saves room name -> room usage pairs into the assignment file: present names get the new usage,
// the others are kept, new ones appended; written through a temporary file. False when nothing
// was written.
bool SaveRoomAssignments(const std::wstring& path, const host::StringList& roomNames,
                         const host::StringList& roomUsages);

}  // namespace gentani
