/*
 * Turns rooms into areas from the choices that the room dialog leaves in AutoAreas. The run
 * collects rooms, either those picked by hand or those of the whole drawing, and lists the
 * automatic areas already in model space before it builds anything. Each room then passes through
 * outline, kind, building, attributes and link, and finally takes the place of the older area with
 * the same link. A room that fails at the outline, kind or building step is skipped without
 * stopping the others.
 */
#include "AddIn/KxAinReport/area/auto_area_commands.h"

#include "AddIn/KxAinReport/app/addin_state.h"
#include "AddIn/KxAinReport/app/strings.h"
#include "AddIn/KxAinReport/area/area_builder.h"
#include "AddIn/KxAinReport/area/auto_area_data.h"
#include "AddIn/KxAinReport/area/auto_area_dialog.h"
#include "AddIn/KxAinReport/area/auto_area_rooms.h"
#include "AddIn/KxAinReport/area/room_objects.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/settings.h"

#include "host/base/format.h"
#include "host/base/resources.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"

#include <algorithm>

namespace kxreport {

namespace {

// The extended data under this name ties an area to its room: MakeRoomArea writes the link here
// and ExistingAutoAreas finds earlier areas by it.
constexpr wchar_t kAutoAreaApp[] = L"KX_AUTOAREA";

struct ExistingAutoArea {
    host::ObjectId id;
    std::wstring link;
};

bool IsExternalInsert(const host::BlockReference& reference)
{
    // When the definition cannot be opened the answer is no, and the insert stays a candidate.
    auto block = host::OpenForRead<host::BlockRecord>(reference.BlockRecordId());
    return block && (block->IsFromExternalReference() || block->IsOverlaidReference());
}

// The block references of model space (no external-reference inserts) carrying KX_AUTOAREA.
std::vector<ExistingAutoArea> ExistingAutoAreas(host::Database& db)
{
    std::vector<ExistingAutoArea> areas;
    host::ObjectIdList ids;
    if (auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId()))
        ids = space->EntityIds();
    for (host::ObjectId id : ids) {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        if (!reference || IsExternalInsert(*reference))
            continue;
        host::StringList link;
        if (!hostutil::ReadXDataStrings(*reference, kAutoAreaApp, link))
            continue;
        // An area that carries the application name without any text is still listed, with an
        // empty link.
        areas.push_back({id, link.empty() ? std::wstring() : link.front()});
    }
    return areas;
}

// The rooms of the individual mode, with their handles as link texts.
std::vector<DrawingRoom> PickedRooms(const AutoAreaRooms& rooms)
{
    std::vector<DrawingRoom> picked;
    // The lists run in parallel by position, so the loop stops at the shorter of ids and names; a
    // missing transform counts as the identity.
    for (std::size_t i = 0; i < rooms.ids.size() && i < rooms.names.size(); ++i)
        picked.push_back(
            {rooms.ids[i], rooms.names[i],
             i < rooms.transforms.size() ? rooms.transforms[i] : host::Matrix3d::Identity(),
             rooms.ids[i].GetHandle().ToText()});
    return picked;
}

// The room's kind from the dialog: its name, colour and records; nullopt when the room is not
// to be made (message 123 for a ticked room without a kind).
struct ChosenRoomKind {
    std::wstring name;
    RoomKindFile file;
};
std::optional<ChosenRoomKind> LookUpRoomKind(const std::wstring& roomName, wchar_t separator)
{
    const AutoAreaRooms& rooms = AutoAreas();
    const auto folder = AutoAreaCustomFolder();
    // The database index is -1 when nothing is chosen, so its sign is tested before the cast to an
    // unsigned size.
    if (!folder || rooms.chosenDatabase < 0 ||
        static_cast<std::size_t>(rooms.chosenDatabase) >= rooms.databases.size())
        return std::nullopt;
    bool kindless = false;
    const auto kind = ChosenKindOfRoom(rooms, roomName, kindless);
    if (!kind) {
        // Only a room reported as kindless is announced; for the other reasons the room is passed
        // over in silence.
        if (kindless)
            host::Print(host::Format(LoadText(res::kRoomWithoutKind), roomName));
        return std::nullopt;
    }
    const std::wstring& database = rooms.databases[static_cast<std::size_t>(rooms.chosenDatabase)];
    return ChosenRoomKind{*kind,
                          ReadRoomKindFile(AutoAreaKindPath(*folder, database, *kind), separator)};
}

// Builds one room's area and replaces the earlier area of the same link; false when the room was
// skipped.
bool MakeRoomArea(const DrawingRoom& room, wchar_t separator,
                  std::vector<ExistingAutoArea>& existing)
{
    // Outline and kind are both settled before anything is built, so a room skipped for either
    // leaves the drawing as it was, its earlier area included.
    const auto outline = RoomOutlinePoints(room.id);
    if (!outline)
        return false;
    const auto kind = LookUpRoomKind(room.name, separator);
    if (!kind)
        return false;
    host::ObjectId area;
    if (BuildRoomArea(*outline, kind->name, kind->file.colour, room.transform, area) != 0)
        return false;
    // The header goes in as element 0 because readers such as ReadAreaAttribute take the first
    // item from element 1.
    host::StringList attributes{AutoAreaHeader(separator)};
    attributes.insert(attributes.end(), kind->file.records.begin(), kind->file.records.end());
    (void)hostutil::WriteXDataStrings(area, L"KX_ATTR", attributes);
    if (!room.link.empty())
        (void)hostutil::WriteXDataStrings(area, kAutoAreaApp, {room.link});
    // The older area is looked up only once the new one stands, so a failed build does not cost
    // the room its existing area.
    const auto same = std::find_if(
        existing.begin(), existing.end(),
        [&](const ExistingAutoArea& a) { return host::CompareCaseless(a.link, room.link) == 0; });
    if (same != existing.end()) {
        (void)RuleComn_eraseAll(same->id);
        // The entry leaves the list with its area, so a later room with the same link cannot erase
        // the same id again. New areas are not added to the list, so rooms of one run do not
        // replace each other's areas.
        existing.erase(same);
    }
    return true;
}

}  // namespace

bool AutoAreasOffered()
{
    const std::wstring customer =
        KxComn_GetEnv(AddInState().mainSettingsFile.c_str(), L"CUSTOM", L"CUSTOMNAME");
    // An unset customer name is ruled out first, so it cannot match a text that happens to load
    // empty.
    return !customer.empty() && customer == LoadText(res::kCustomerOrmund);
}

void AutoAreaCommand()
{
    // The variant test below already loads a string, so the add-in's resources have to be current
    // before it.
    host::ScopedResourceModule resources(ResourceModule());
    if (!AutoAreasOffered())
        return;
    (void)ShowAutoAreaDialog();
}

void AutoAreaGoCommand()
{
    host::ScopedResourceModule resources(ResourceModule());
    if (!RoomOutlineBound()) {
        host::Print(LoadText(res::kNoRoomOutline));
        return;
    }
    EnsureAreaLayer();
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return;
    std::vector<DrawingRoom> rooms;
    if (AutoAreas().mode == AutoAreaMode::Individual) {
        // Picked rooms live in the dialog's state, which is reset when the dialog is dismissed, so
        // without the dialog there is nothing to work on.
        if (AutoAreaDialog() == nullptr) {
            host::Print(LoadText(res::kNoAutoAreaSettings));
            return;
        }
        rooms = PickedRooms(AutoAreas());
    } else {
        rooms = RoomsOfDrawing();
    }
    // The list is taken once before the loop, so it holds only areas from before this run.
    std::vector<ExistingAutoArea> existing = ExistingAutoAreas(*db);
    // One separator is read for the whole run, so the header and the records of an area are joined
    // with the same character.
    const wchar_t separator = AutoAreaSeparator();
    int made = 0;
    for (const DrawingRoom& room : rooms) {
        // Checked again for each room because kinds and database come from the dialog's state. If
        // the dialog is gone, the run ends here, the areas made so far stay and the closing
        // message is left out.
        if (AutoAreaDialog() == nullptr) {
            host::Print(LoadText(res::kNoAutoAreaSettings));
            return;
        }
        if (MakeRoomArea(room, separator, existing))
            ++made;
    }
    if (made > 0)
        host::Print(LoadText(res::kAutoAreaDone));
}

}  // namespace kxreport
