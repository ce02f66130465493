// What the air-outlet list add-in keeps while it is loaded, shared by every drawing: the busy flag
// that keeps the palette open while a pick or a table drag runs, the table mode both table
// commands follow, the text height and width factor of the next table, and the files and uses the
// palette read when it was made, and the outlets and rows of the last table. Main thread only.
#pragma once

#include "AddIn/KxAinSeikiList/rows/table_rows.h"

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>
#include <vector>

namespace seikilist {

enum class TableMode {
    Room,  // 室別記入: the outlets of one room (until a table button is first pressed)
    List,  // 一覧記入: every outlet
};

inline constexpr double kDefaultTextHeight = 1.5;
inline constexpr double kDefaultWidthFactor = 0.8;

struct SeikiState {
    bool busy = false;
    TableMode tableMode = TableMode::Room;
    double textHeight = kDefaultTextHeight;  // paper units, times the drawing scale when drawn
    double widthFactor = kDefaultWidthFactor;
    std::wstring settingsFile;  // KxConfig.ini, as the palette found it; empty: nothing stored
    std::wstring roomNameFile;  // 室名.csv, where new room names are appended
    host::StringList uses;      // the first duct division's uses, one per kind, empty ones kept
    // Replaced by every run of the table commands and kept until the next.
    host::ObjectIdList outlets;
    std::vector<ListRow> listRows;
    std::vector<RoomRow> roomRows;
};

SeikiState& State();

// Puts every value back to its state at load (the unload and the test fixtures).
void ResetState();

}  // namespace seikilist
