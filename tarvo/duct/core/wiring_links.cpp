// Wiring links to equipment, the derived wiring attributes and their watch callbacks.
#include "tarvo/duct/core/wiring_links.h"

#include "tarvo/common/records/attribute_values.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/routines/shared_routines.h"
#include "tarvo/common/windows/menu_palette.h"
#include "tarvo/common/routines/pipe_common.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/part_lookups.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/entity.h"
#include "host/db/group.h"
#include "host/db/object.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace tarvo {
namespace {

// Keeps the derived attributes S304, S390 and S225 of wired parts in step with the equipment and
// neighbours they join. KX_KKWIRING holds the links as pairs of a handle and a 1-based
// connection-point number, on the piece and on the equipment. On a change, the watch callbacks
// work out new values and leave them as text in the slot they are given; the close event hands the
// text over, and a deferred run decodes it and writes to the objects. KxceComn_UpdateWiringPiece
// computes and writes a piece directly instead. Separate helpers deal with groups and with
// filtering model-space entities.
constexpr wchar_t kKkWiringApp[] = L"KX_KKWIRING";
constexpr wchar_t kS304[] = L"S304";
constexpr wchar_t kS390[] = L"S390";
constexpr wchar_t kS225[] = L"S225";
// The part classes as PipeComn_PgetPartsType and PartsTypeOf return them.
constexpr int kEquipment = 0;
constexpr int kRoutePiece = 1;

host::StringList StringsOf(host::ObjectId id, const wchar_t* app)
{
    host::StringList strings;
    (void)hostutil::ReadXDataStrings(id, app, strings, true);
    return strings;
}

std::vector<host::Point3d> MarksOf(host::ObjectId part, const std::wstring& layer)
{
    std::vector<host::Point3d> points;
    // Switched on so that the points of an erased part can be read too. The switch is simply set
    // off afterwards, not restored, so this function must not be called while another piece of
    // code relies on it being on.
    KxComn_openErased(true);
    const int read = KxComn_GetConnectPoint(part, points, layer.c_str(), nullptr);
    KxComn_openErased(false);
    // After a failed read whatever was collected is dropped, so callers need only check the count.
    return read == 0 ? points : std::vector<host::Point3d>{};
}

// The drawn length of a piece: between its two length points; 0 without them.
double DrawnLength(host::ObjectId piece)
{
    const auto marks = MarksOf(piece, KXLENGTH_LAYER);
    return marks.size() >= 2 ? marks[0].DistanceTo(marks[1]) : 0.0;
}

// The run from the piece's end at the equipment to its connection point: the nearer of the first
// two length points, so that a piece linked where it starts (a route drawn from the equipment)
// counts the run from its first point, and one linked where it ends from its second.
double RunToConnection(const std::vector<host::Point3d>& marks, const host::Point3d& connection)
{
    // Reads two marks without checking; every caller makes sure there are at least two.
    return std::min(marks[0].DistanceTo(connection), marks[1].DistanceTo(connection));
}

bool IsLiveOfType(host::ObjectId id, int type)
{
    // The order matters: the null and erased tests keep the type query from running on an id
    // without a live object.
    return !id.IsNull() && !id.IsErased() && PipeComn_PgetPartsType(id) == type;
}

// The equipment that element 0 of the piece's KX_KKWIRING names, when it is live.
host::ObjectId LinkedEquipment(host::ObjectId piece)
{
    const host::StringList wiring = StringsOf(piece, kKkWiringApp);
    if (wiring.empty())
        return {};
    const host::ObjectId equipment = LiveObjectOfHandle(piece, wiring[0]);
    return IsLiveOfType(equipment, kEquipment) ? equipment : host::ObjectId{};
}

std::optional<std::wstring> AttributeOf(host::ObjectId id, const wchar_t* attribute)
{
    // No value means the part does not carry the attribute, which the callbacks use to leave such
    // parts alone.
    return AttributeValue(StringsOf(id, kxcomn::kAttributeApp), attribute);
}

void AppendOnce(host::ObjectIdList& list, host::ObjectId id)
{
    // Null ids are dropped here, so callers can pass the result of a failed look-up straight in.
    if (!id.IsNull() && std::find(list.begin(), list.end(), id) == list.end())
        list.push_back(id);
}

// The connection points of an open part; empty for anything else.
std::vector<host::Point3d> ConnectPointsOf(const host::DbObject& part)
{
    std::vector<host::Point3d> points;
    // The common library's reader of an open part takes it as non-const and only reads it.
    if (auto* entity = const_cast<host::Entity*>(dynamic_cast<const host::Entity*>(&part));
        entity == nullptr ||
        KxComn_GetConnectPoint(entity, points, KXCONECT_LAYER.c_str(), nullptr) != 0)
        points.clear();
    return points;
}

// The part class of an open part by its block's part name; -1 for no program block.
int PartsTypeOf(const host::DbObject& part)
{
    const auto* entity = dynamic_cast<const host::Entity*>(&part);
    std::array<wchar_t, 1024> name{};
    // Works on the open object instead of its id, since it is called from inside notifications.
    // The -1 matches neither part class, so the callers ignore such objects.
    if (entity == nullptr || KxComn_GetEntityByBlockName(entity, name.data()) != 0)
        return -1;
    return pipe::PartsTypeOfName(name.data());
}

// The parts a change of the part reaches: in each of its groups, the members joined to it (erased
// ones seen too) and the live members its KX_KKWIRING names. The part is read from the
// notification's open object: an erased part cannot be opened again inside its own erase
// notification.
host::ObjectIdList JoinedParts(const host::DbObject& part)
{
    host::ObjectIdList joined;
    host::StringList wiring;
    (void)hostutil::ReadXDataStrings(part, kKkWiringApp, wiring);
    const std::vector<host::Point3d> points = ConnectPointsOf(part);
    // The groups a part belongs to are among its persistent reactors; reactors that do not open as
    // a group are passed over.
    for (const host::ObjectId groupId : part.PersistentReactors()) {
        auto group = host::OpenForRead<host::Group>(groupId);
        if (!group)
            continue;
        // The ids are copied out so that the group is closed before the searches below.
        const host::ObjectIdList members = group->AllEntityIds();
        group.Close();
        KxComn_openErased(true);
        for (const host::Point3d& point : points) {
            host::ObjectIdList touching;
            (void)RootComn_GetConnectBlock7(members, part.Id(), point, touching, nullptr, 0, 0);
            // A part can touch at several points or share several groups with this one; it still
            // gets only one entry, and so one pending write.
            for (const host::ObjectId id : touching)
                AppendOnce(joined, id);
        }
        KxComn_openErased(false);
        // Only the handle of each pair is needed, so the number beside it is not read. A named
        // object counts only if it is in the same group.
        for (std::size_t i = 0; i < wiring.size(); i += 2) {
            const host::ObjectId named = LiveObjectOfHandle(part.Id(), wiring[i]);
            if (std::find(members.begin(), members.end(), named) != members.end())
                AppendOnce(joined, named);
        }
    }
    return joined;
}

std::wstring HandleText(host::ObjectId id)
{
    // Pending writes name objects by handle because they travel as text; LiveObjectOfHandle turns
    // the handle back into an id.
    return id.GetHandle().ToText();
}

// The piece's length with its link as the equipment callback works it out: its own drawn length,
// plus the run to connection point n unless the equipment is being erased.
// The equipment is read from the notification's open object: it may be open for write still.
std::vector<PendingWiringWrite> EquipmentLinkWrites(const host::DbObject& equipment, bool erasing)
{
    std::vector<PendingWiringWrite> writes;
    host::StringList wiring;
    (void)hostutil::ReadXDataStrings(equipment, kKkWiringApp, wiring);
    const std::vector<host::Point3d> points = ConnectPointsOf(equipment);
    const host::ObjectId id = equipment.Id();
    for (std::size_t i = 0; i + 1 < wiring.size(); i += 2) {
        const host::ObjectId piece = LiveObjectOfHandle(id, wiring[i]);
        const int number = host::WtoI(wiring[i + 1]);
        // Numbers start at 1, so the point used is at number - 1. A link to a piece that is gone,
        // or to a point the equipment does not have, yields no write.
        if (!IsLiveOfType(piece, kRoutePiece) || number < 1 ||
            number > static_cast<int>(points.size()))
            continue;
        double length = DrawnLength(piece);
        if (erasing) {
            // An empty attribute name is the order to remove the piece's KX_KKWIRING data;
            // ApplyPendingWrites tests for it.
            writes.push_back({wiring[i], L"", L""});
        } else {
            const auto marks = MarksOf(piece, KXLENGTH_LAYER);
            if (marks.size() >= 2)
                length += RunToConnection(marks, points[static_cast<std::size_t>(number - 1)]);
        }
        // The sum is cut to a whole number only here: 1200.7 plus a run of 300.6 gives 1501, where
        // cutting each part first would give 1500. On an erase this follows the removal, leaving
        // the piece with its own drawn length.
        writes.push_back({wiring[i], kS304, host::Format(L"%d", static_cast<int>(length))});
    }
    return writes;
}

// The deferred run and the close of a watched object: its pending writes go out.
bool HandlesPendingEvent(int event, host::ObjectId id, std::wstring& text)
{
    // Both events are reported as handled even when there is nothing to do, so the callers stop.
    // Nothing is applied for an erased object here, because HandOverPendingWrites applies its
    // writes at the close.
    if (event == kKxPendingWork) {
        if (!id.IsErased())
            ApplyPendingWrites(id, text);
        return true;
    }
    if (event == kKxObjectClosed) {
        if (!text.empty())
            HandOverPendingWrites(id, text);
        return true;
    }
    return false;
}

}  // namespace

std::wstring EncodePendingWrites(const std::vector<PendingWiringWrite>& writes)
{
    // One line per write, for example "2F", tab, "S304", tab, "1501", line feed. Nothing is
    // escaped, so handles and attribute names must contain no tab and no field a line feed. An
    // empty list gives empty text, which means nothing is pending.
    std::wstring text;
    for (const PendingWiringWrite& write : writes)
        text += write.handle + L'\t' + write.attribute + L'\t' + write.value + L'\n';
    return text;
}

std::vector<PendingWiringWrite> DecodePendingWrites(const std::wstring& text)
{
    std::vector<PendingWiringWrite> writes;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(L'\n', start);
        // A last line without a line feed is still read.
        if (end == std::wstring::npos)
            end = text.size();
        const std::wstring line = text.substr(start, end - start);
        start = end + 1;
        const std::size_t first = line.find(L'\t');
        // When there is no first tab, npos is passed on; searching from npos + 1 would wrap to 0
        // and start again at the front.
        const std::size_t second = first == std::wstring::npos ? first : line.find(L'\t', first + 1);
        // Lines with fewer than two tabs are dropped. A removal keeps both tabs around its empty
        // attribute and so comes through.
        if (second == std::wstring::npos)
            continue;
        writes.push_back({line.substr(0, first), line.substr(first + 1, second - first - 1),
                          line.substr(second + 1)});
    }
    return writes;
}

host::ObjectId LiveObjectOfHandle(host::ObjectId inDatabaseOf, const std::wstring& handle)
{
    // A handle has meaning only within one database, so the caller supplies an object from the
    // right one. An unknown database or an erased object gives the null id.
    const host::Database* db = inDatabaseOf.GetDatabase();
    const host::ObjectId id = db != nullptr ? IdOfHandleText(*db, handle) : host::ObjectId{};
    return !id.IsNull() && !id.IsErased() ? id : host::ObjectId{};
}

void ApplyPendingWrites(host::ObjectId inDatabaseOf, std::wstring& text)
{
    const std::vector<PendingWiringWrite> writes = DecodePendingWrites(text);
    // Emptied once decoded and before the first write, so the same writes cannot stay pending
    // whatever happens below.
    text.clear();
    // The deferred run comes from the menu palette's window procedure or the command end, outside
    // any command's own lock.
    std::optional<host::DocumentLock> lock;
    if (host::Document* current = host::DocumentManager::Get().Current())
        lock.emplace(*current);
    for (const PendingWiringWrite& write : writes) {
        // Resolved again at this point because the object may have been erased since the write was
        // queued; such a write is skipped.
        const host::ObjectId id = LiveObjectOfHandle(inDatabaseOf, write.handle);
        if (id.IsNull())
            continue;
        if (write.attribute.empty()) {
            PipeComn_RemoveXData(id, kKkWiringApp);
            continue;
        }
        // The record is read afresh for each write, so two writes to one object build on each
        // other instead of the second undoing the first.
        host::StringList record = StringsOf(id, kxcomn::kAttributeApp);
        if (SetAttributeValue(record, write.attribute, write.value))
            (void)KxceComn_WriteXDataStrings(id, kxcomn::kAttributeApp, record);
    }
}

void HandOverPendingWrites(host::ObjectId id, std::wstring& text)
{
    auto object = host::OpenForRead(id, true);
    // An object that is erased or cannot be opened gets its writes applied at once, since the
    // deferred run passes over erased objects.
    if (!object || object->IsErased()) {
        object.Close();
        ApplyPendingWrites(id, text);
        return;
    }
    object.Close();
    const CKxMenu* palette = MenuPalette();
    // Without a palette window there is nobody to run the deferred work. The text is left in
    // place, so a later close event with it still in the slot tries again.
    if (palette == nullptr || palette->Handle().IsNull())
        return;
    // The deferred run works from the registration's own copy of the writes; the slot this call
    // hands back must then be empty, or the writes would be pending again.
    text.clear();
    SendPendingReactorWork();
}

host::ObjectIdList ModelSpaceEntities()
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return {};
    auto space = host::OpenForRead<host::BlockRecord>(db->ModelSpaceId());
    return space ? space->EntityIds() : host::ObjectIdList{};
}

host::ObjectIdList WiringNeighbours(host::ObjectId piece)
{
    // Includes the linked equipment without checking that the link still holds;
    // KxceComn_UpdateWiringPiece does that check and therefore builds its own list.
    host::ObjectIdList neighbours = GroupRootsOf(piece);
    AppendOnce(neighbours, LinkedEquipment(piece));
    return neighbours;
}

double WiringRise(host::ObjectId piece, const host::ObjectIdList& neighbours)
{
    // Only the piece's own level is read here. The caller's list decides whether linked equipment
    // takes part in the rise.
    const double level = host::WtoF(AttributeOf(piece, kxcomn::kHeightId).value_or(L""));
    return SumOfRootRises(piece, level, neighbours);
}

}  // namespace tarvo

double KxceComn_GetWiredEquipmentDistance(host::ObjectId piece)
{
    const host::StringList wiring = tarvo::StringsOf(piece, tarvo::kKkWiringApp);
    const auto marks = tarvo::MarksOf(piece, KXLENGTH_LAYER);
    if (marks.size() < 2)
        return 0;
    // The first usable pair decides: pairs naming equipment that is gone or a point number out of
    // range are passed over. A result of 0 can mean no usable link as well as a run of no length.
    for (std::size_t i = 0; i + 1 < wiring.size(); i += 2) {
        const host::ObjectId equipment = tarvo::LiveObjectOfHandle(piece, wiring[i]);
        if (!tarvo::IsLiveOfType(equipment, tarvo::kEquipment))
            continue;
        const auto points = tarvo::MarksOf(equipment, KXCONECT_LAYER);
        const int number = host::WtoI(wiring[i + 1]);
        if (number >= 1 && number <= static_cast<int>(points.size()))
            return tarvo::RunToConnection(marks, points[static_cast<std::size_t>(number - 1)]);
    }
    return 0;
}

void KxceComn_UpdateWiringPiece(host::ObjectId piece)
{
    using namespace tarvo;
    host::StringList record = StringsOf(piece, kxcomn::kAttributeApp);
    // A piece without an attribute record is left alone; no record is created for it.
    if (record.empty())
        return;
    host::ObjectIdList neighbours = GroupRootsOf(piece);
    const host::StringList wiring = StringsOf(piece, kKkWiringApp);
    if (!wiring.empty()) {
        host::ObjectIdList members;
        if (auto group = host::OpenForRead<host::Group>(RootComn_GetRootGroups2(piece, 3)))
            members = group->AllEntityIds();
        host::ObjectIdList touching;
        (void)RootComn_GetConnectBlock4(members, piece, touching, 0, 0);
        // The link is kept only while some touching group member carries no kLinkApp data and the
        // named equipment is live. Otherwise KX_KKWIRING is removed further down, and S304 keeps
        // its stored value.
        const auto unlinked = std::find_if(touching.begin(), touching.end(), [](host::ObjectId id) {
            return !hostutil::HasXData(id, kxcomn::kLinkApp);
        });
        const host::ObjectId equipment = LinkedEquipment(piece);
        if (unlinked != touching.end() && !equipment.IsNull()) {
            // Has to happen before the rise and the sum below, which both work from this list.
            AppendOnce(neighbours, equipment);
            const double length = DrawnLength(piece) + KxceComn_GetWiredEquipmentDistance(piece);
            (void)SetAttributeValue(record, kS304, host::Format(L"%d", static_cast<int>(length)));
        } else {
            PipeComn_RemoveXData(piece, kKkWiringApp);
        }
    }
    (void)SetAttributeValue(record, kS390, DerivedText(WiringRise(piece, neighbours)));
    // The changes collect in the one record read at the start and go out in a single write at the
    // end; a sum of 0 is stored as "-".
    const double sum = SumOfRootValues(neighbours, kS225);
    (void)SetAttributeValue(record, kS225, sum == 0 ? std::wstring(L"-") : DerivedText(sum));
    (void)KxceComn_WriteXDataStrings(piece, kxcomn::kAttributeApp, record);
}

void WiredEquipmentCallback(int event, const host::DbObject* object, int flag, host::ObjectId id,
                            std::wstring& text)
{
    // The object may be missing, as a deferred run need not have one open; the id then stands in.
    const host::ObjectId equipment = object != nullptr ? object->Id() : id;
    if (tarvo::HandlesPendingEvent(event, equipment, text))
        return;
    // This is a range of event codes, so any code numbered between the two bounds passes as well.
    if (event < kKxXDataModified || event > kKxGraphicsModified || flag == 0 || object == nullptr)
        return;
    // Changes to equipment that is already erased are ignored; only the erase event itself still
    // produces writes.
    if (object->IsErased() && event != kKxErased)
        return;
    // The full set is worked out again and replaces what was pending, so several changes before
    // one close leave only the latest values.
    text = tarvo::EncodePendingWrites(tarvo::EquipmentLinkWrites(*object, event == kKxErased));
}

void KxceComn_S390Callback(int event, const host::DbObject* object, int flag, host::ObjectId id,
                           std::wstring& text)
{
    using namespace tarvo;
    const host::ObjectId part = object != nullptr ? object->Id() : id;
    if (HandlesPendingEvent(event, part, text) || object == nullptr)
        return;
    const int type = PartsTypeOf(*object);
    // A piece looks after its own S390 here, whereas the equipment branch further down writes to
    // the pieces joined to the equipment.
    if (type == kRoutePiece && event == kKxXDataModified) {
        // A piece that ends at live equipment is kept by the equipment's own watch.
        if (!LinkedEquipment(part).IsNull())
            return;
        const auto stored = AttributeOf(part, kS390);
        const host::ObjectIdList neighbours = GroupRootsOf(part);
        if (!stored || neighbours.empty())
            return;
        const double value = WiringRise(part, neighbours);
        // Storing S390 changes the piece's extended data and can bring this event again. Comparing
        // whole parts ends that: 2500.4 against a stored 2500 clears the text instead of queueing
        // another write.
        text = std::trunc(value) == std::trunc(host::WtoF(*stored))
                   ? std::wstring()
                   : EncodePendingWrites({{HandleText(part), kS390, DerivedText(value)}});
        return;
    }
    if (type != kEquipment || (event != kKxXDataModified && event != kKxErased) || flag == 0)
        return;
    std::vector<PendingWiringWrite> writes;
    for (const host::ObjectId piece : JoinedParts(*object)) {
        // Only pieces that already hold S390 are updated. The joined list can include erased
        // pieces; their writes are dropped when the handle is resolved.
        if (PipeComn_PgetPartsType(piece) != kRoutePiece || !AttributeOf(piece, kS390))
            continue;
        writes.push_back(
            {HandleText(piece), kS390, DerivedText(WiringRise(piece, WiringNeighbours(piece)))});
    }
    text = EncodePendingWrites(writes);
}

void WiringSumCallback(int event, const host::DbObject* object, int flag, host::ObjectId id,
                       std::wstring& text)
{
    using namespace tarvo;
    const host::ObjectId part = object != nullptr ? object->Id() : id;
    if (HandlesPendingEvent(event, part, text))
        return;
    if ((event != kKxXDataModified && event != kKxErased) || flag == 0 || object == nullptr)
        return;
    std::vector<PendingWiringWrite> writes;
    // There is no test of the part class: each joined part that already carries S225 gets a new
    // sum from its own neighbours, not from the changed part alone.
    for (const host::ObjectId joined : JoinedParts(*object)) {
        if (!AttributeOf(joined, kS225))
            continue;
        const double sum = SumOfRootValues(WiringNeighbours(joined), kS225);
        writes.push_back({HandleText(joined), kS225, DerivedText(sum)});
    }
    text = EncodePendingWrites(writes);
}

host::ObjectId KxceComn_GetOwnGroup(host::ObjectId id)
{
    // A group holding this object and having one member can hold nothing else, so the size alone
    // identifies it. The first such group is returned; groups that do not open are skipped.
    host::ObjectIdList groups;
    (void)KxceComn_GetObjectGroups(id, groups, false);
    for (const host::ObjectId groupId : groups)
        if (auto group = host::OpenForRead<host::Group>(groupId);
            group && group->AllEntityIds().size() == 1)
            return groupId;
    return {};
}

int KxceComn_WriteXDataStrings(host::ObjectId id, const std::wstring& application,
                               const host::StringList& strings)
{
    // One application-name element plus one string per element, whatever the host release.
    return hostutil::WriteXDataStrings(id, application, strings) == hostutil::XDataWrite::Written
               ? 0
               : -1;
}

host::ObjectId KxceComn_NewAnonymousGroup()
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return {};
    auto dictionary = host::OpenForWrite<host::Dictionary>(db->GroupDictionaryId());
    if (!dictionary)
        return {};
    // The key "*" has the dictionary make up a unique anonymous name, so each call adds another
    // group. The new group is empty and the dictionary takes over its ownership.
    auto added = dictionary->SetAt(L"*", std::make_unique<host::Group>(L"", false));
    return added ? *added : host::ObjectId{};
}

host::ObjectIdList KxceComn_GetLinkedParts()
{
    host::ObjectIdList parts;
    for (const host::ObjectId id : tarvo::ModelSpaceEntities())
        if (hostutil::HasXData(id, kxcomn::kLinkApp))
            parts.push_back(id);
    return parts;
}

host::ObjectIdList KxceComn_FilterByRootType(int type, const host::ObjectIdList* list)
{
    // A null list means all of model space, while an empty list is taken as it is and gives an
    // empty result. The source order is kept.
    const host::ObjectIdList source = list != nullptr ? *list : tarvo::ModelSpaceEntities();
    host::ObjectIdList filtered;
    for (const host::ObjectId id : source)
        if (KxComn_GetRootType(id, nullptr) == type)
            filtered.push_back(id);
    return filtered;
}
