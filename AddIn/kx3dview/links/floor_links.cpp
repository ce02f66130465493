/*
 * Moves the 3D block references of parts by the offset between pairs of marker blocks. LinkFloors
 * and LinkElevations each test a setting, collect their markers by extended data, and then resolve
 * each handle. The handle leads to the part, whose attributes are read, and by block name to the
 * 3D reference, which is what moves. The translation is added to the present position, so a
 * repeated run starts from where the last one left the reference. A part that cannot be resolved
 * or moved is skipped and the others go on.
 */
#include "AddIn/kx3dview/links/floor_links.h"

#include "AddIn/kx3dview/app/main_plugin.h"
#include "AddIn/kx3dview/blocks/part_blocks.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/part_lookups.h"
#include "kxcomn/data/settings.h"

#include "hostutil/xdata_core.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/selection.h"
#include "host/geom/matrix.h"

#include <cwchar>
#include <optional>

namespace kx3d {

namespace {

constexpr wchar_t kOptionSection[] = L"ｵﾌﾟｼｮﾝ";
constexpr wchar_t kFloorLinkApp[] = L"KX_FLOORLINK";
constexpr wchar_t kElevationLinkApp[] = L"KX_ELEV_LINK";
constexpr wchar_t kMovedLevelApp[] = L"MV_ATTR";

// Gives nothing for an empty text, a text that is no handle, or a handle unknown to the current
// drawing; callers skip such parts.
std::optional<host::ObjectId> LinkedPartOfHandle(const std::wstring& text)
{
    host::Database* db = host::WorkingDatabase();
    const auto handle = host::Handle::FromText(text);
    if (db == nullptr || text.empty() || !handle)
        return std::nullopt;
    auto id = db->IdFromHandle(*handle);
    if (!id || id->IsNull())
        return std::nullopt;
    return *id;
}

// The references of the part's 3D block "_KX_3D" + handle; empty when it does not exist.
host::ObjectIdList Part3dReferences(const std::wstring& handle)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return {};
    auto block = blockRecordByName(*db, L"_KX_3D" + handle, host::OpenMode::Read);
    return block ? block->BlockReferenceIds() : host::ObjectIdList();
}

// Moves the part's only 3D reference; false when its block is missing or has not one reference.
bool MovePart3d(const std::wstring& handle, const host::Matrix3d& move, host::ObjectId& moved)
{
    // The output moved is set only on success, so callers must test the result before using it.
    // Only the insertion point is changed, which is enough because the callers pass pure
    // translations.
    const host::ObjectIdList references = Part3dReferences(handle);
    if (references.size() != 1)
        return false;
    auto reference = host::OpenForWrite<host::BlockReference>(references.front());
    if (!reference)
        return false;
    (void)reference->SetPosition(move * reference->Position());
    moved = references.front();
    return true;
}

// The block references of the drawing that carry the application's record.
host::ObjectIdList MarkersOf(const wchar_t* app)
{
    // Code 0 is the entity type, and "X" searches the whole drawing rather than the view. The
    // application name is tested afterwards, reference by reference.
    const host::CodedList filter{{0, std::wstring(L"INSERT")}};
    auto selected = host::SelectionSet::Select(L"X", &filter);
    host::ObjectIdList markers;
    if (!selected)
        return markers;
    for (const host::ObjectId& id : selected->Ids())
        if (hostutil::HasXData(id, app))
            markers.push_back(id);
    return markers;
}

// Gives nothing when the object cannot be opened as a block reference, so an entity of another
// type has no position here.
std::optional<host::Point3d> PositionOf(host::ObjectId id)
{
    auto reference = host::OpenForRead<host::BlockReference>(id);
    if (!reference)
        return std::nullopt;
    return reference->Position();
}

// Reads the number a text begins with and stops at the first other character: "3000-A" gives 3000,
// and a text without a leading number gives 0.
double LinkNumber(const std::wstring& text)
{
    return std::wcstod(text.c_str(), nullptr);
}

// Without a settings file the value is empty, which fails the tests of both links, so neither
// runs.
std::wstring MainSettingsValue(const std::wstring& section, const std::wstring& key)
{
    const auto file = MainSettingsFile();
    if (!file)
        return {};
    return KxComn_GetEnv(file->c_str(), section.c_str(), key.c_str());
}

// The part linked to an elevation marker: among the entities at its point the first of part kind
// 7, else the last route piece (kind 1).
std::optional<host::ObjectId> MarkerLinkedPart(const host::Point3d& at)
{
    auto found = host::SelectionSet::Select(L":E", nullptr, &at);
    if (!found)
        return std::nullopt;
    std::optional<host::ObjectId> routePiece;
    // Kind 7 ends the search at once, while each route piece replaces the one before: kinds 1, 3,
    // 1 give the third entity, kinds 1, 7, 1 the second.
    for (const host::ObjectId& id : found->Ids()) {
        const int kind = KxComn_GetRootType(id, nullptr);
        if (kind == 7)
            return id;
        if (kind == 1)
            routePiece = id;
    }
    return routePiece;
}

// Where a marker stands for the link: its linked part's first 3D reference, else the part, else
// the marker itself.
host::Point3d ElevationMarkerPoint(host::ObjectId marker, const host::Point3d& at)
{
    const auto part = MarkerLinkedPart(at);
    if (!part)
        return at;
    auto object = host::OpenForRead<host::DbObject>(*part);
    const std::wstring handle = object ? object->GetHandle().ToText() : std::wstring();
    // Closed as soon as the handle is read, because PositionOf may open the same part again below.
    object.Close();
    // Any number of references will do here and the first is used, unlike MovePart3d, which
    // insists on exactly one.
    const host::ObjectIdList references = Part3dReferences(handle);
    if (!references.empty())
        if (const auto position = PositionOf(references.front()))
            return *position;
    if (const auto position = PositionOf(*part))
        return *position;
    (void)marker;
    return at;
}

}  // namespace

namespace links {

// The customer's name must match as a whole, while the option may hold other text around "PLANT";
// either one is enough.
bool FloorLinkApplies(const std::wstring& customer, const std::wstring& option3d)
{
    return customer == L"モルヴァン" || option3d.find(L"PLANT") != std::wstring::npos;
}

std::vector<host::StringList> ElevationGroups(
    const std::vector<std::pair<std::wstring, std::wstring>>& handleAndCode)
{
    // Kept in ascending order of the leading number. A new entry goes before those of equal value,
    // so equals end up in reverse input order: A "3000-1", B "0-1", C "3000-1" become B, C, A and
    // give the groups {B} and {C, A}.
    std::vector<std::pair<std::wstring, std::wstring>> kept;
    for (const auto& entry : handleAndCode) {
        const double value = LinkNumber(entry.second);
        auto at = kept.begin();
        while (at != kept.end() && LinkNumber(at->second) < value)
            ++at;
        kept.insert(at, entry);
    }
    std::vector<host::StringList> groups;
    while (!kept.empty()) {
        // Copied, because the loop below erases the entry it comes from.
        const std::wstring code = kept.front().second;
        host::StringList group;
        for (auto it = kept.begin(); it != kept.end();) {
            // Compares the whole text, not the number, so "3000-1" and "3000-2" form separate
            // groups. The front entry matches itself, so every pass shortens the list and the
            // outer loop ends.
            if (it->second == code) {
                group.push_back(it->first);
                it = kept.erase(it);
            } else {
                ++it;
            }
        }
        groups.push_back(std::move(group));
    }
    return groups;
}

// record[2] is not compared, since it tells the upper marker from the lower one. Code "3000", "A"
// matches {"3000", "A", "U", "2"}; with a third field "1" it would not.
bool ElevationMarkerMatches(const host::StringList& record, const host::StringList& code)
{
    if (record.size() < 4 || code.size() < 2)
        return false;
    return record[0] == code[0] && record[1] == code[1] &&
           (code.size() < 3 || record[3] == code[2]);
}

}  // namespace links

void LinkFloors(const host::StringList& handles)
{
    if (!links::FloorLinkApplies(MainSettingsValue(L"CUSTOM", L"CUSTOMNAME"),
                                 MainSettingsValue(kOptionSection, L"3D")))
        return;
    const auto project = ProjectName();
    if (!project || project->empty())
        return;
    const std::wstring level0 = L"0";
    // Needed before anything moves: without the level of "1F" the parts of both floors stay as
    // they are.
    const auto level1 = ProjectFloorLevel(*project, L"1F", L"0");
    if (!level1)
        return;
    host::Point3d p1;
    host::Point3d p2;
    // When several markers name the same floor, the last one read wins.
    for (const host::ObjectId& marker : MarkersOf(kFloorLinkApp)) {
        const auto record = hostutil::XDataStrings(marker, kFloorLinkApp);
        const auto position = PositionOf(marker);
        if (!record || record->empty() || !position)
            continue;
        if ((*record)[0] == L"1F")
            p1 = *position;
        else if ((*record)[0] == L"2F")
            p2 = *position;
    }
    const host::Matrix3d first = host::Matrix3d::Translation({0, 0, LinkNumber(level0)});
    // The markers' own heights play no part. With p1 (0, 0), p2 (20000, 0) and level "3500", a
    // "2F" reference at (21000, 500, 0) goes to (1000, 500, 3500).
    const host::Matrix3d second =
        host::Matrix3d::Translation({p1.x - p2.x, p1.y - p2.y, LinkNumber(*level1)});
    CAttributeData attributes;
    for (const std::wstring& handle : handles) {
        const auto part = LinkedPartOfHandle(handle);
        if (!part)
            continue;
        const std::wstring floor = attributes.GetValueAttID(*part, L"SI02");
        if (floor != L"1F" && floor != L"2F")
            continue;
        host::ObjectId moved;
        // The level text is recorded only on references that were really moved. A "1F" part passes
        // through here too, with a shift of zero, and gets "0".
        if (!MovePart3d(handle, floor == L"1F" ? first : second, moved))
            continue;
        (void)hostutil::WriteXDataStrings(moved, kMovedLevelApp,
                                          {floor == L"1F" ? level0 : *level1});
    }
}

void LinkElevations(const host::StringList& handles)
{
    if (MainSettingsValue(kOptionSection, L"FLOOR_LINK").find(L"ON") == std::wstring::npos)
        return;
    CAttributeData attributes;
    std::vector<std::pair<std::wstring, std::wstring>> coded;
    for (const std::wstring& handle : handles) {
        const auto part = LinkedPartOfHandle(handle);
        if (!part)
            continue;
        const std::wstring code = attributes.GetValueAttID(*part, L"ELNK");
        if (!code.empty())
            coded.emplace_back(handle, code);
    }
    struct ElevationMarker {
        host::Point3d point;
        host::StringList record;
    };
    // All marker points are worked out before any group moves. A point may be the position of a 3D
    // reference that a group then shifts, which would falsify the offset of later groups.
    std::vector<ElevationMarker> markers;
    for (const host::ObjectId& marker : MarkersOf(kElevationLinkApp)) {
        const auto at = PositionOf(marker);
        const auto record = hostutil::XDataStrings(marker, kElevationLinkApp);
        if (at && record)
            markers.push_back({ElevationMarkerPoint(marker, *at), *record});
    }
    // The first handle can speak for its group because all its members had the same code text.
    for (const host::StringList& group : links::ElevationGroups(coded)) {
        const auto part = LinkedPartOfHandle(group.front());
        const host::StringList code =
            host::Split(part ? attributes.GetValueAttID(*part, L"ELNK") : std::wstring(), L"-");
        if (code.empty())
            continue;
        host::Point3d upper;
        host::Point3d lower;
        for (const ElevationMarker& marker : markers) {
            // A match also guarantees four elements, so record[2] can be read below. "U" sets the
            // upper point and anything else the lower; the last match wins on each side.
            if (!links::ElevationMarkerMatches(marker.record, code))
                continue;
            (marker.record[2] == L"U" ? upper : lower) = marker.point;
        }
        // The height comes from the code, not from the markers. For "3000-A" with upper (5000, 0)
        // and lower (1000, 200) the move is (4000, -200, 3000).
        const host::Matrix3d move = host::Matrix3d::Translation(
            {upper.x - lower.x, upper.y - lower.y, LinkNumber(code[0])});
        // A failed move is passed over, so one part without a single 3D reference does not hold
        // back the rest of its group.
        for (const std::wstring& handle : group) {
            host::ObjectId moved;
            (void)MovePart3d(handle, move, moved);
        }
    }
}

}  // namespace kx3d
