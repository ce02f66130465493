/*
 * Turns the height difference between a wiring route and the equipment it meets, or a fixed piece
 * length, into wire and conduit items in the caller's group list. The pass over a route's
 * equipment picks protective or flexible conduit by the equipment's SDFG and SBAN values, and each
 * branch runs its own exclusion tests before it touches the list. Both branches then work in two
 * steps: TakeOff_BuildRouteItems makes the wire lines, and the conduit request held in the shared
 * TakeOffWork record is turned into a conduit item straight after. That order matters, because the
 * request is a single slot which the second step reads and clears.
 */
#include "AddIn/KxAinReport/takeoff/equipment_conduits.h"

#include "AddIn/KxAinReport/app/strings.h"
#include "AddIn/KxAinReport/area/area_kinds.h"
#include "AddIn/KxAinReport/common/entity_queries.h"
#include "AddIn/KxAinReport/takeoff/entity_items.h"
#include "AddIn/KxAinReport/takeoff/item_tree.h"
#include "AddIn/KxAinReport/takeoff/name_lookups.h"
#include "AddIn/KxAinReport/takeoff/work_record.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "hostutil/xdata.h"

#include "host/base/encoding.h"
#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/database.h"

#include <cmath>
#include <optional>

namespace kxreport {

// File-local helpers, named so that the unity build keeps them apart from other files'.
namespace equipment_conduits_local {

constexpr wchar_t kConduitKey[] = L"E040";
constexpr wchar_t kOtherKey[] = L"Z99";
constexpr wchar_t kPanelConduit[] = L"(PF22)";
constexpr double kDropAllowance = 500;  // mm added to every drop
constexpr double kFlexiblePiece = 500;  // mm per flexible conduit piece

std::wstring Attribute(host::ObjectId entity, const wchar_t* id)
{
    return CAttributeData().GetValueAttID(entity, id);
}

int IntegerAttribute(host::ObjectId entity, const wchar_t* id)
{
    return host::WtoI(Attribute(entity, id));
}

double Height(host::ObjectId entity)
{
    return host::WtoF(Attribute(entity, L"S401"));
}

// The trimmed lines of a settings file below 拾い of the system folder, without empty lines
// and "#" comments; nullopt when the folder or the file is missing.
std::optional<std::vector<std::wstring>> SettingLines(unsigned fileId)
{
    const auto system = SystemFolder();
    if (!system)
        return std::nullopt;
    std::wstring path = *system;
    if (path.back() != L'\\' && path.back() != L'/')
        path += L'\\';
    const auto text = host::ReadTextFile(path + LoadText(fileId));
    if (!text)
        return std::nullopt;
    std::vector<std::wstring> lines;
    for (const std::wstring& line : host::Split(text->text, L"\n")) {
        std::wstring trimmed = host::Trim(line);
        if (!trimmed.empty() && trimmed.front() != L'#')
            lines.push_back(std::move(trimmed));
    }
    return lines;
}

// Compares whole trimmed lines, with case, so a line holding a code plus anything else does not
// match. A missing folder or file gives false, the same as "not listed": conduits are then counted
// and no flexible conduit is excluded. The file is read again at each call.
bool Listed(unsigned fileId, const std::wstring& code)
{
    const auto lines = SettingLines(fileId);
    return lines && std::find(lines->begin(), lines->end(), code) != lines->end();
}

// Sizes stay in file order and are not sorted here. The size selection walks them from the front,
// so the file has to list them in ascending order. A name stays empty when the file gives none.
struct FlexibleSizes {
    std::vector<int> pri;
    std::vector<int> priwp;
    std::wstring priName;
    std::wstring priwpName;
};

std::optional<FlexibleSizes> ReadFlexibleSizes()
{
    const auto lines = SettingLines(res::kFlexibleConduitFile);
    if (!lines)
        return std::nullopt;
    FlexibleSizes sizes;
    // Lines ahead of the first heading, or below an unknown one, fall under None and are dropped.
    enum class Section { None, Pri, Priwp, Names } section = Section::None;
    for (const std::wstring& line : *lines) {
        if (line.front() == L'[') {
            // The closing bracket is part of the search text, so "[PRIWP]" does not match "PRI]"
            // and the order of these tests is free. Text between the opening bracket and the word
            // is tolerated.
            if (line.find(L"PRI]") != std::wstring::npos)
                section = Section::Pri;
            else if (line.find(L"PRIWP]") != std::wstring::npos)
                section = Section::Priwp;
            else if (line.find(L"NAME]") != std::wstring::npos)
                section = Section::Names;
            else
                section = Section::None;
            continue;
        }
        if (section == Section::Pri)
            sizes.pri.push_back(host::WtoI(line));
        else if (section == Section::Priwp)
            sizes.priwp.push_back(host::WtoI(line));
        else if (section == Section::Names) {
            const std::size_t equals = line.find(L'=');
            if (equals == std::wstring::npos || equals == 0)
                continue;
            const std::wstring key = host::Trim(line.substr(0, equals));
            const std::wstring value = host::Trim(line.substr(equals + 1));
            // An empty value leaves the name as it was; if it is never set,
            // TakeOff_AddFlexibleConduit falls back to its built-in prefix. Of repeated keys the
            // last non-empty value wins.
            if (value.empty())
                continue;
            if (key == L"PRI")
                sizes.priName = value;
            else if (key == L"PRIWP")
                sizes.priwpName = value;
        }
    }
    return sizes;
}

// The members of the route's wiring group touching its connection points (equipment class).
host::ObjectIdList EquipmentAt(host::ObjectId route)
{
    host::ObjectIdList members;
    const host::ObjectId group = RuleComn_getGroupID(route, 3);
    // A route without such a group, or a failed query, yields an empty list, so the caller's loop
    // simply does nothing.
    if (group.IsNull() || RootComn_GetConnectBlock3(group, route, members, nullptr, 5, 3) != 0)
        return {};
    return members;
}

// The common-item group of key in list, made and appended when missing.
TakeOffGroup* GroupFor(TakeOffGroup*& list, const std::wstring& key, const std::wstring& title)
{
    // An existing group is returned as it is and title is ignored, so the first caller to create a
    // key decides its title.
    if (TakeOffGroup* group = FindGroup(list, key))
        return group;
    TakeOffGroup* group = NewGroupNode();
    if (group == nullptr)
        return nullptr;
    group->key = key;
    group->title = title;
    AppendGroup(list, group);
    return group;
}

// The conduit item after the wire line, only while the wire line's request is pending; the
// item handed back is finished by finish.
template <class Finish>
void AddRequestedConduit(host::ObjectId route, TakeOffGroup*& list, const std::wstring& title,
                         Finish finish)
{
    // The request is a reference into the shared work record, so it must be used before another
    // route's items are built. Its pending flag is taken and cleared first, so one request gives
    // at most one conduit item even when making the item fails.
    TakeOffWorkRecord& work = TakeOffWork();
    TakeOffConduitRequest& request = work.conduitRequest;
    const bool pending = request.pending != 0;
    request.pending = 0;
    if (pending) {
        // The conduit group is looked up inside the pending test, so a route without a request
        // does not leave an empty group in the list.
        if (TakeOffGroup* conduits = GroupFor(list, kConduitKey, title)) {
            TakeOffItem* item = nullptr;
            if (TakeOff_AddConduitItem(route, conduits->firstItem, kConduitKey, request.kind,
                                       request.notation, request.length, &item) == 0 &&
                item != nullptr)
                finish(*item);
        }
    }
    // Cleared even when nothing was pending, so that an added length left by this route does not
    // carry over to the next conduit. It comes after the item call, which works while the request
    // is still filled.
    request.addedLength = 0;
}

// With panel set, equipment that is no panel is passed over. Without it any equipment is accepted,
// but one that is no panel gets the conduit just for its longest drop. All tests run before the
// list is changed, so a rejected route leaves no group behind.
void AddProtectiveConduit(host::ObjectId route, host::ObjectId equipment, TakeOffGroup*& list,
                          bool panel)
{
    if (panel && !TakeOff_IsPanel(equipment))
        return;
    std::wstring lineType;
    std::wstring s501;
    if (!TakeOff_GetRouteLineTypeAndS501(route, lineType, s501))
        return;
    if (lineType != L"E-CENT" && lineType != L"E-PHANT")
        return;
    // A non-zero S021 rules out an E-CENT route; for E-PHANT the value is not looked at.
    if (lineType == L"E-CENT" && IntegerAttribute(route, L"S021") != 0)
        return;
    if (!TakeOff_IsConduitCounted(s501))
        return;
    const double equipmentHeight = Height(equipment);
    // The absolute difference serves drops and rises alike. Equipment at 1200 and a route at 2700
    // give 1500 + 500 = 2000 mm.
    const double drop = std::fabs(equipmentHeight - Height(route)) + kDropAllowance;
    // Several routes of one S501 may meet at the same equipment, and this keeps their drops from
    // being counted side by side. Panels skip the test, so each of their routes gets its own drop.
    if (!panel && !TakeOff_IsPanel(equipment) &&
        !TakeOff_IsLongestDrop(route, s501, drop, equipment, equipmentHeight))
        return;

    std::wstring e040;
    const bool found =
        MemberKindName(DefinitionRows(DefinitionTable::MemberKinds), kConduitKey, e040) == 0;
    const std::wstring code = Attribute(route, L"S502");
    TakeOffGroup* group = FindGroup(list, code);
    // A group already filed under the route's S502 is used whether or not the E040 name was found.
    // Otherwise a found name makes a group with the S502 key, and a missing one sends the item to
    // the shared Z99 group. The builder below is therefore given group->key, which may differ from
    // code.
    if (group == nullptr) {
        group = found ? GroupFor(list, code, e040) : GroupFor(list, kOtherKey, LoadText(res::kOther));
        if (group == nullptr)
            return;
    }
    (void)TakeOff_BuildRouteItems(route, group->firstItem, group->key, kPanelConduit, drop, 0, 0);
    // The conduit goes to the E040 group, apart from the wire lines above, and is finished with
    // height 0, unlike a flexible conduit, which takes the equipment's height.
    AddRequestedConduit(route, list, found ? e040 : std::wstring(), [](TakeOffItem& item) {
        item.installationHeight = 0;
        item.mark = TakeOffMark::ProtectiveConduit;
        item.lengthFlag = 1;
        item.aggregateLengthFlag = 1;
        item.unit = L"m";
    });
}

}  // namespace equipment_conduits_local

// A failed read or an empty line type leaves both outputs untouched. An empty S501 also returns
// false, but by then both have been overwritten, so use them after true only.
bool TakeOff_GetRouteLineTypeAndS501(host::ObjectId route, std::wstring& lineType,
                                     std::wstring& s501)
{
    DrawingProperties properties;
    if (EntityDrawingProperties(route, properties) != 0 || properties.linetype.empty())
        return false;
    lineType = properties.linetype;
    s501 = equipment_conduits_local::Attribute(route, L"S501");
    return !s501.empty();
}

bool TakeOff_IsPanel(host::ObjectId equipment)
{
    return equipment_conduits_local::IntegerAttribute(equipment, L"SBAN") == 1;
}

bool TakeOff_IsConduitCounted(const std::wstring& s501)
{
    return !equipment_conduits_local::Listed(res::kConduitExclusionFile, s501);
}

bool TakeOff_IsFlexibleExcluded(const std::wstring& letters)
{
    return equipment_conduits_local::Listed(res::kFlexibleExclusionFile, letters);
}

// Takes the first size not below wanted, then steps back one if the smaller neighbour is strictly
// nearer. With 17, 24, 30 and wanted 20, the distances are 3 and 4, so 17 is chosen; wanted 21
// gives 4 and 3, so 24. Kind 2 reads the PRI list and any other kind the PRIWP list. True can come
// with an empty name, which the caller has to handle.
bool TakeOff_SelectFlexibleConduitSize(int kind, int wanted, std::wstring& name, int& size)
{
    const auto sizes = equipment_conduits_local::ReadFlexibleSizes();
    if (!sizes)
        return false;
    const std::vector<int>& list = kind == 2 ? sizes->pri : sizes->priwp;
    if (list.empty())
        return false;
    // Preset for a wanted size above the whole list, where the loop ends without a choice.
    size = list.back();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] < wanted)
            continue;
        size = list[i];
        if (i > 0 && wanted - list[i - 1] < list[i] - wanted)
            size = list[i - 1];
        break;
    }
    name = kind == 2 ? sizes->priName : sizes->priwpName;
    return true;
}

// The drop passed in must already include kDropAllowance, since the other routes' drops are
// computed with it below. With no owner groups there is nothing to compare against and the route
// counts as longest.
bool TakeOff_IsLongestDrop(host::ObjectId route, const std::wstring& s501, double drop,
                           host::ObjectId equipment, double equipmentHeight)
{
    host::ObjectIdList groups;
    if (!RuleComn_getOwnerGroupIDs(equipment, groups))
        return true;
    // Kept across all groups, not reset for each, because it records whether the route came before
    // its equals in the whole walk.
    bool routeMet = false;
    for (const host::ObjectId group : groups) {
        host::ObjectIdList members;
        if (RootComn_GetConnectBlock3(group, equipment, members, nullptr, 1, 3) != 0)
            continue;
        for (const host::ObjectId member : members) {
            if (member == route) {
                routeMet = true;
                continue;
            }
            std::wstring lineType;
            std::wstring code;
            if (!TakeOff_GetRouteLineTypeAndS501(member, lineType, code) || code != s501)
                continue;
            const double other = std::fabs(equipmentHeight - equipment_conduits_local::Height(
                                                                  member)) +
                                 equipment_conduits_local::kDropAllowance;
            // Equal drops are settled by member order. If routes A and B both need 2000 and A is
            // met first, A passes its own check, while B's check meets A before B and fails. Both
            // sides use the same formula, so equal heights compare exactly equal.
            if (other > drop || (other == drop && !routeMet))
                return false;
        }
    }
    return true;
}

void TakeOff_AddPanelConduit(host::ObjectId route, host::ObjectId equipment, TakeOffGroup*& list)
{
    equipment_conduits_local::AddProtectiveConduit(route, equipment, list, true);
}

void TakeOff_AddEquipmentConduit(host::ObjectId route, host::ObjectId equipment,
                                 TakeOffGroup*& list)
{
    equipment_conduits_local::AddProtectiveConduit(route, equipment, list, false);
}

// Reads the conduit size from the parentheses of S002 and the piece count from what follows them.
// "CV(PF22) x2" gives letters "PF", digits "22" and 2 pieces, hence a length of 2 * 500 = 1000 mm.
// Without "(" there are no digits and nothing is added.
void TakeOff_AddFlexibleConduit(int kind, host::ObjectId route, host::ObjectId equipment,
                                TakeOffGroup*& list)
{
    using namespace equipment_conduits_local;
    const std::wstring s002 = Attribute(route, L"S002");
    if ((kind != 2 && kind != 3) || s002.empty())
        return;
    const std::size_t open = s002.find(L'(');
    const std::wstring inside =
        open == std::wstring::npos ? std::wstring() : s002.substr(open + 1);
    const std::size_t close = inside.find(L')');
    std::wstring digits;
    std::wstring letters;
    // With no ")" the position is npos and substr takes the rest of the text.
    for (const wchar_t c : inside.substr(0, close)) {
        if (c >= L'0' && c <= L'9')
            digits += c;
        else
            letters += c;
    }
    if (TakeOff_IsFlexibleExcluded(letters) || digits.empty())
        return;
    int pieces = 1;
    const std::size_t closeInValue = s002.find(L')');
    if (closeInValue != std::wstring::npos && closeInValue >= 1) {
        const std::wstring after = host::TrimLeft(s002.substr(closeInValue + 1));
        // The count needs a lower-case "x" with a digit directly behind it; anything else leaves
        // one piece.
        if (after.size() > 1 && after[0] == L'x' && after[1] >= L'0' && after[1] <= L'9')
            pieces = host::WtoI(after.substr(1));
    }
    std::wstring name;
    int size = 0;
    if (!TakeOff_SelectFlexibleConduitSize(kind, host::WtoI(digits), name, size))
        return;
    std::wstring wireKind;
    std::wstring key;
    // A name from the settings file serves both as group key and as notation prefix, so changing
    // it there moves the items to another group. Without one, kind 3 and size 24 give "(PRIW24)"
    // under key PRIW.
    if (!name.empty()) {
        wireKind = host::Format(L"(%s%d)", name, size);
        key = name;
    } else if (kind == 2) {
        wireKind = host::Format(L"(PRI%d)", size);
        key = L"PRI";
    } else {
        wireKind = host::Format(L"(PRIW%d)", size);
        key = L"PRIW";
    }
    // Flexible conduit is grouped by its own name, not by the route's S502, and a new group gets
    // an empty title.
    TakeOffGroup* group = GroupFor(list, key, L"");
    if (group == nullptr)
        return;
    (void)TakeOff_BuildRouteItems(route, group->firstItem, group->key, wireKind,
                                  pieces * kFlexiblePiece, 0, 0);
    const double equipmentHeight = Height(equipment);
    AddRequestedConduit(route, list, L"", [equipmentHeight](TakeOffItem& item) {
        item.installationHeight = equipmentHeight;
        item.mark = TakeOffMark::None;
        item.lengthFlag = 1;
        item.aggregateLengthFlag = 1;
        item.unit = L"m";
    });
}

void TakeOff_AddEquipmentWiringItems(int protectiveConduits, host::ObjectId route,
                                     TakeOffGroup*& list)
{
    using namespace equipment_conduits_local;
    // This flag of the shared work record switches the whole pass off before any equipment is
    // queried.
    if (!TakeOffWork().extraBoxes)
        return;
    for (const host::ObjectId equipment : EquipmentAt(route)) {
        // SDFG selects the conduit: 1 the protective kind, 2 and 3 the two flexible kinds.
        // Flexible conduit is added even when protectiveConduits is 0; the protective and panel
        // calls depend on it.
        const int feed = IntegerAttribute(equipment, L"SDFG");
        if (protectiveConduits != 0 && feed == 1)
            TakeOff_AddEquipmentConduit(route, equipment, list);
        else if (feed == 2 || feed == 3)
            TakeOff_AddFlexibleConduit(feed, route, equipment, list);
        if (protectiveConduits != 0)
            TakeOff_AddPanelConduit(route, equipment, list);
    }
    if (protectiveConduits == 0)
        return;
    // Besides the equipment touching the route, KX_KKWIRING can name one by its handle. Just the
    // first entry is used, and it gets the protective and panel handling without the flexible one.
    host::StringList wiring;
    if (ApiComn_extractAttributesArrayID(route, L"KX_KKWIRING", &wiring, false) != 0 ||
        wiring.empty())
        return;
    const auto handle = host::Handle::FromText(wiring.front());
    host::Database* drawing = host::WorkingDatabase();
    if (!handle || drawing == nullptr)
        return;
    const auto equipment = drawing->IdFromHandle(*handle);
    // A handle can outlive its entity, so an unresolved or erased one ends the pass before its
    // attributes are read.
    if (!equipment || equipment->IsErased())
        return;
    if (IntegerAttribute(*equipment, L"SDFG") == 1)
        TakeOff_AddEquipmentConduit(route, *equipment, list);
    TakeOff_AddPanelConduit(route, *equipment, list);
}

}  // namespace kxreport
