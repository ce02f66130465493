// The add-in-wide lists of the automatic-area dialog, all indexed by room position, and the row
// arithmetic of its eight rows and scroll bar. Main thread only; one set per process.
#pragma once

#include "host/db/ids.h"
#include "host/geom/matrix.h"

#include <optional>
#include <string>
#include <vector>

namespace kxreport {

inline constexpr int kAutoAreaRows = 8;

enum class AutoAreaMode { Automatic = 1, Individual = 2 };

struct AutoAreaRooms {
    std::vector<std::wstring> names;
    host::ObjectIdList ids;                  // individual mode only
    std::vector<host::Matrix3d> transforms;  // individual mode only
    std::vector<int> kinds;                  // index into kindNames, -1 for none
    std::vector<int> ticks;                  // 1 ticked, 0 not
    std::vector<std::wstring> databases;
    std::vector<std::wstring> kindNames;  // of the chosen database
    int chosenDatabase = -1;
    std::wstring linkInfoPath;  // of the chosen database
    std::wstring linkInfoRead;  // the table last read while picking
    AutoAreaMode mode = AutoAreaMode::Automatic;
    bool promptActive = false;
    int scrollPosition = 0;
};

AutoAreaRooms& AutoAreas();
// Empties every list and puts the mode back (closing the dialog, the test fixtures).
void ResetAutoAreas();
// Empties the room lists only (names, ids, transforms, kinds, ticks) and the scroll position.
void ClearAutoAreaRooms();
// Appends a room of the automatic mode: no kind, ticked.
void AppendAutoAreaRoom(const std::wstring& name);

// The scroll bar's top: count - 8 with more than eight rooms, else 0 (the bar disabled).
int AutoAreaScrollMax(int roomCount);

enum class ScrollRequest { LineUp, LineDown, PageUp, PageDown, Thumb, Other };
// The position after a scroll request, held within 0 to max; thumb is the position given with a
// thumb request.
int ScrolledPosition(int position, ScrollRequest request, int thumb, int max);

// What row r (0 to 7) shows at the scroll position: the room at position + r, or none past the
// end of the list.
std::optional<std::size_t> RoomOfRow(const AutoAreaRooms& rooms, int row);

// The kind index of each room name in kindNames, from the kind texts a table gave (-1 when absent
// or empty).
std::vector<int> KindIndexes(const std::vector<std::wstring>& kindNames,
                             const std::vector<std::wstring>& kindTexts);

// The lookup of the making: the first room of that name, when it is ticked and has a kind; the
// kind's name. nullopt otherwise; kindless set when the room was found ticked without a kind.
std::optional<std::wstring> ChosenKindOfRoom(const AutoAreaRooms& rooms, const std::wstring& name,
                                             bool& kindless);

}  // namespace kxreport
