/*
 * Keeps one process-wide set of room lists and works out which room a scrolled row shows and which
 * kind a room gets. Reset, clear and append change that shared set, while the row and lookup
 * functions work only on what they are passed. A kind is held as an index into kindNames, so the
 * two have to be replaced together.
 */
#include "AddIn/KxAinReport/area/auto_area_rooms.h"

#include <algorithm>

namespace kxreport {

AutoAreaRooms& AutoAreas()
{
    static AutoAreaRooms rooms;
    return rooms;
}

void ResetAutoAreas()
{
    AutoAreas() = AutoAreaRooms{};
}

void ClearAutoAreaRooms()
{
    AutoAreaRooms& rooms = AutoAreas();
    rooms.names.clear();
    rooms.ids.clear();
    rooms.transforms.clear();
    rooms.kinds.clear();
    rooms.ticks.clear();
    rooms.scrollPosition = 0;
}

// Leaves ids and transforms as they are, so after appends alone they are shorter than names and
// must not be indexed by room position.
void AppendAutoAreaRoom(const std::wstring& name)
{
    AutoAreaRooms& rooms = AutoAreas();
    rooms.names.push_back(name);
    rooms.kinds.push_back(-1);
    rooms.ticks.push_back(1);
}

// With 11 rooms this gives 3: at position 3 the eight rows show rooms 3 to 10, the last one.
int AutoAreaScrollMax(int roomCount)
{
    return roomCount > kAutoAreaRows ? roomCount - kAutoAreaRows : 0;
}

int ScrolledPosition(int position, ScrollRequest request, int thumb, int max)
{
    switch (request) {
        case ScrollRequest::LineUp:
            position -= 1;
            break;
        case ScrollRequest::LineDown:
            position += 1;
            break;
        case ScrollRequest::PageUp:
            position -= kAutoAreaRows;
            break;
        case ScrollRequest::PageDown:
            position += kAutoAreaRows;
            break;
        case ScrollRequest::Thumb:
            position = thumb;
            break;
        case ScrollRequest::Other:
            break;
    }
    // PageUp from position 2 gives -6, which is held at 0. The inner max keeps the upper bound
    // from falling below the lower, which std::clamp does not allow.
    return std::clamp(position, 0, std::max(max, 0));
}

std::optional<std::size_t> RoomOfRow(const AutoAreaRooms& rooms, int row)
{
    const long index = static_cast<long>(rooms.scrollPosition) + row;
    if (row < 0 || row >= kAutoAreaRows || index < 0 ||
        static_cast<std::size_t>(index) >= rooms.names.size())
        return std::nullopt;
    return static_cast<std::size_t>(index);
}

std::vector<int> KindIndexes(const std::vector<std::wstring>& kindNames,
                             const std::vector<std::wstring>& kindTexts)
{
    std::vector<int> indexes;
    for (const std::wstring& text : kindTexts) {
        const auto found = std::find(kindNames.begin(), kindNames.end(), text);
        // An empty text gives -1 even when kindNames holds an empty name; of equal names the first
        // one's index is taken.
        indexes.push_back(text.empty() || found == kindNames.end()
                              ? -1
                              : static_cast<int>(found - kindNames.begin()));
    }
    return indexes;
}

std::optional<std::wstring> ChosenKindOfRoom(const AutoAreaRooms& rooms, const std::wstring& name,
                                             bool& kindless)
{
    kindless = false;
    // Only the first room of that name counts: if it is unticked, a later ticked one of the same
    // name is not looked at.
    const auto found = std::find(rooms.names.begin(), rooms.names.end(), name);
    if (found == rooms.names.end())
        return std::nullopt;
    const auto index = static_cast<std::size_t>(found - rooms.names.begin());
    if (index >= rooms.ticks.size() || rooms.ticks[index] == 0)
        return std::nullopt;
    const int kind = index < rooms.kinds.size() ? rooms.kinds[index] : -1;
    if (kind < 0 || static_cast<std::size_t>(kind) >= rooms.kindNames.size()) {
        kindless = true;
        return std::nullopt;
    }
    return rooms.kindNames[static_cast<std::size_t>(kind)];
}

}  // namespace kxreport
