/*
 * Turns one entity into take-off items and links them into groups keyed by code.
 * TakeOff_PlaceByCommonItem is the entry and branches to parts, route ends or routes. For a route,
 * each wire kind goes through the route-item builder, which calls back here for its length items;
 * a conduit it asks for is left as a request in the work record, which PlaceRoute serves before
 * the next kind. The added length and the request travel through that shared record, so PlaceRoute
 * sets them up before building and resets the lengths at its end.
 */
#include "AddIn/KxAinReport/takeoff/entity_items.h"

#include "AddIn/KxAinReport/app/strings.h"
#include "AddIn/KxAinReport/check/info_texts.h"
#include "AddIn/KxAinReport/takeoff/element_id.h"
#include "AddIn/KxAinReport/takeoff/equipment_conduits.h"
#include "AddIn/KxAinReport/takeoff/error_log.h"
#include "AddIn/KxAinReport/takeoff/item_fill.h"
#include "AddIn/KxAinReport/takeoff/item_tree.h"
#include "AddIn/KxAinReport/takeoff/name_lookups.h"
#include "AddIn/KxAinReport/takeoff/riser_length.h"
#include "AddIn/KxAinReport/takeoff/wire_notation.h"
#include "AddIn/KxAinReport/takeoff/work_record.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/link_kinds.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <cmath>
#include <cwctype>

namespace kxreport {

// File-local helpers, named so that the unity build keeps them apart from other files'.
namespace entity_items_local {

// Key of the group made for a code that the member-kind table lacks.
constexpr wchar_t kOtherKey[] = L"Z99";
// Key of the group that gathers conduits and the bends at route ends, whatever code the entity
// itself carries.
constexpr wchar_t kConduitKey[] = L"E040";

std::wstring Attribute(host::ObjectId entity, const wchar_t* id)
{
    return CAttributeData().GetValueAttID(entity, id);
}

void AppendItem(TakeOffItem*& items, TakeOffItem* item)
{
    // Walks the links rather than the items, so an empty list needs no case of its own: the first
    // link is then the caller's list head.
    TakeOffItem** link = &items;
    while (*link != nullptr)
        link = &(*link)->next;
    *link = item;
}

// An item of the entity being collected.
TakeOffItem* NewEntityItem(host::ObjectId entity)
{
    // The new item belongs to the caller until it is appended; before that, a failing caller has
    // to free it.
    TakeOffItem* item = NewTakeOffItem();
    if (item == nullptr)
        return nullptr;
    // The 64-bit handle is kept in two halves: 0x10000002A is stored as low 0x2A and high 1.
    const std::uint64_t handle = entity.GetHandle().Value();
    item->handleLow = static_cast<std::uint32_t>(handle & 0xFFFFFFFFu);
    item->handleHigh = static_cast<std::uint32_t>(handle >> 32);
    // The number that the collecting pass set for the element now being placed, 0 for the current
    // drawing.
    item->externalDrawing = TakeOffWork().currentExternalDrawing;
    return item;
}

// The member-kind name of code; logs message 214 when the table lacks it.
bool MemberKind(const std::wstring& code, std::wstring& name)
{
    if (MemberKindName(DefinitionRows(DefinitionTable::MemberKinds), code, name) == 0)
        return true;
    (void)WriteErrorLog(LoadText(res::kNoMemberKindName), code);
    return false;
}

TakeOffGroup* MakeGroup(const std::wstring& key, const std::wstring& title)
{
    // The group is not in any list yet; the caller appends it or frees it. Null when no node could
    // be made.
    TakeOffGroup* group = NewGroupNode();
    if (group != nullptr) {
        group->key = key;
        group->title = title;
    }
    return group;
}

// A new common-item group for code: its own key and name, or "Z99"/"その他" when missing.
TakeOffGroup* MakeCommonItemGroup(const std::wstring& code, bool found, const std::wstring& name)
{
    return found ? MakeGroup(code, name) : MakeGroup(kOtherKey, LoadText(res::kOther));
}

bool IsVerticalRoute(host::ObjectId entity)
{
    return EtatValueOf(entity) != 0;
}

bool IsRoutePiece(host::ObjectId entity)
{
    int kind = 0;
    return RootComn_GetBlockRootKind(entity, kind) == 0 && kind == 3;
}

// The text of a wire kind value: after its first "!", up to a second one.
std::wstring WireKindText(const std::wstring& value)
{
    // "a!CV!b" and "a!CV" both give "CV", and a value without "!" is taken whole. A value that
    // ends at its first "!" gives an empty text, which RouteWireKinds leaves out.
    const std::size_t first = value.find(L'!');
    if (first == std::wstring::npos)
        return value;
    const std::wstring rest = value.substr(first + 1);
    return rest.substr(0, rest.find(L'!'));
}

int PlacePart(host::ObjectId entity, TakeOffGroup*& list, const std::wstring& code, bool found,
              const std::wstring& name)
{
    TakeOffGroup* group = FindGroup(list, code);
    TakeOffGroup* made = nullptr;
    if (group == nullptr) {
        made = MakeCommonItemGroup(code, found, name);
        if (made == nullptr)
            return -1;
        group = made;
    }
    // The item is added before a new group is linked, so on failure the group can be freed and the
    // list stays as it was.
    if (TakeOff_AddPartItem(entity, *group, nullptr) != 0) {
        if (made != nullptr)
            FreeGroupList(made);
        return -1;
    }
    if (made != nullptr)
        AppendGroup(list, made);

    const TakeOffWorkRecord& work = TakeOffWork();
    // The second item is wanted only when extra boxes are on and additions are switched on in the
    // work record.
    if (!work.extraBoxes || work.additions == 0)
        return 0;
    // The sign of S390 is dropped: -500 adds 500, and 0 adds no item.
    const double addition = std::fabs(host::WtoF(Attribute(entity, L"S390")));
    if (addition == 0)
        return 0;
    TakeOffItem* second = nullptr;
    if (TakeOff_AddPartItem(entity, *group, &second) != 0)
        return -1;
    // The second item is filled like the first; only height, length and mark are then replaced,
    // which sets the addition apart from the part itself.
    second->installationHeight = 0;
    second->length = addition;
    second->mark = TakeOffMark::PartAddition;
    return 0;
}

int PlaceRouteEnd(host::ObjectId entity, TakeOffGroup*& list)
{
    std::wstring letters;
    std::wstring digits;
    // Ends whose size is not bend-counted are refused, so each end placed here stands for one
    // normal bend.
    if (TakeOff_SplitS002Size(entity, letters, digits) == 0)
        return -1;
    std::wstring name;
    const bool found = MemberKind(kConduitKey, name);
    TakeOffGroup* group = FindGroup(list, kConduitKey);
    TakeOffGroup* made = nullptr;
    if (group == nullptr) {
        made = found ? MakeGroup(kConduitKey, name) : MakeGroup(kOtherKey, LoadText(res::kOther));
        if (made == nullptr)
            return -1;
        group = made;
    }
    (void)TakeOff_AddNormalBendItem(entity, group->firstItem, kConduitKey, letters, digits, false);
    // An existing group is already in the list; only one made here has to be linked.
    if (made != nullptr)
        AppendGroup(list, made);
    return 0;
}

int PlaceRoute(host::ObjectId entity, TakeOffGroup*& list, const std::wstring& code, bool found,
               const std::wstring& name)
{
    TakeOffWorkRecord& work = TakeOffWork();
    // A missing S002 or S304 is logged but does not stop the route.
    if (Attribute(entity, L"S002").empty())
        (void)WriteErrorLog(LoadText(res::kAttributeNotFound), L"S002");
    const std::wstring length304 = Attribute(entity, L"S304");
    if (length304.empty())
        (void)WriteErrorLog(LoadText(res::kAttributeNotFound), L"S304");
    // The sign of S304 can stand for a direction, as in the riser test, so only the size is used
    // as length.
    const double length = std::fabs(host::WtoF(length304));
    double extra = 0;
    const int extraFlag = GetExtraLength(entity, extra) ? 1 : 0;
    const std::vector<std::wstring> kinds = RouteWireKinds(entity);
    // Read by the route-item builder and by TakeOff_AddRouteLengthItem while this route is built,
    // so it must be set before the loop.
    work.routeAddedLength = std::fabs(host::WtoF(Attribute(entity, L"S390")));
    // Only this route's notations may ask for a conduit.
    work.conduitRequest.pending = 0;

    // Local copies, because serving a conduit request replaces them for the kinds that follow.
    bool conduitFound = found;
    std::wstring conduitName = name;
    int foundFlag = 0;
    int result = 0;
    for (const std::wstring& kind : kinds) {
        // Searched anew for each kind, since an earlier round may have added the group.
        if (TakeOffGroup* group = FindGroup(list, code)) {
            (void)TakeOff_BuildRouteItems(entity, group->firstItem, group->key, kind, length,
                                          extra, extraFlag);
            foundFlag = 1;
        } else if (foundFlag == 0) {
            TakeOffGroup* made = MakeCommonItemGroup(code, conduitFound, conduitName);
            if (made == nullptr) {
                result = -1;
                break;
            }
            (void)TakeOff_BuildRouteItems(entity, made->firstItem, made->key, kind, length,
                                          extra, extraFlag);
            AppendGroup(list, made);
        }
        TakeOffConduitRequest& request = work.conduitRequest;
        // A request is raised while the items of this kind are built, so it is looked at right
        // after them.
        if (request.pending == 0)
            continue;
        // Cleared before it is served, so that the next kind does not add the same conduit again.
        request.pending = 0;
        foundFlag = 0;
        std::wstring e040;
        conduitFound = MemberKind(kConduitKey, e040);
        if (conduitFound)
            conduitName = e040;
        TakeOffGroup* conduits = FindGroup(list, kConduitKey);
        if (conduits != nullptr) {
            foundFlag = 1;
        } else {
            // The key stays E040 even when the table has no name for it; the title is then the
            // name held so far.
            conduits = MakeGroup(kConduitKey, conduitName);
            if (conduits == nullptr) {
                result = -1;
                break;
            }
            // Unlike in PlacePart, the group is linked before its item is made. From here the list
            // holds it, so the failure below must not free it.
            AppendGroup(list, conduits);
        }
        if (TakeOff_AddConduitItem(entity, conduits->firstItem, kConduitKey, request.kind,
                                   request.notation, request.length, nullptr) != 0) {
            request.pending = 0;
            result = -1;
            break;
        }
    }
    // Failures in the loop leave it by break and not by return, so these resets are reached each
    // time and no added length carries over to the next entity.
    work.conduitRequest.addedLength = 0;
    work.routeAddedLength = 0;
    // Wiring of the equipment is added only once the route's own items are complete.
    if (result == 0)
        TakeOff_AddEquipmentWiringItems(work.protectiveTubes, entity, list);
    return result;
}

// S401 of the entity; false when it cannot be read.
bool InstallationHeight(host::ObjectId entity, double& height)
{
    // False stands for an invalid or erased entity; an empty S401 still returns true with whatever
    // number the empty text converts to.
    if (!entity.IsValid() || entity.IsErased())
        return false;
    height = host::WtoF(Attribute(entity, L"S401"));
    return true;
}

}  // namespace entity_items_local

TakeOffGroup* FindGroup(TakeOffGroup* list, const std::wstring& key)
{
    // The comparison is exact and the first match wins; null means that the caller has to make the
    // group.
    for (TakeOffGroup* group = list; group != nullptr; group = group->next) {
        if (group->key == key)
            return group;
    }
    return nullptr;
}

void AppendGroup(TakeOffGroup*& list, TakeOffGroup* group)
{
    // Appending at the end keeps the groups in the order in which their codes were first met.
    TakeOffGroup** link = &list;
    while (*link != nullptr)
        link = &(*link)->next;
    *link = group;
}

std::vector<std::wstring> RouteWireKinds(host::ObjectId route)
{
    using namespace entity_items_local;
    std::vector<std::wstring> kinds;
    const auto add = [&](const std::wstring& value) {
        const std::wstring kind = WireKindText(value);
        if (!kind.empty())
            kinds.push_back(kind);
    };
    // S002 comes first, so the main wire kind leads the result and the MW values follow in number
    // order.
    add(Attribute(route, L"S002"));
    for (int n = 2; n <= 99; ++n) {
        const std::wstring value = Attribute(route, host::Format(L"MW%02d", n).c_str());
        // The first empty value ends the search: with MW02 and MW04 set but MW03 empty, MW04 is
        // not read. A value that is set but has no wire kind text is skipped without ending it.
        if (value.empty())
            break;
        add(value);
    }
    return kinds;
}

int TakeOff_PlaceByCommonItem(host::ObjectId entity, TakeOffGroup*& list)
{
    using namespace entity_items_local;
    const std::wstring code = Attribute(entity, L"S502");
    std::wstring name;
    const bool found = MemberKind(code, name);
    // An entity is a part when its ETAT is 0 and it is no piece of route kind 3; everything else
    // is handled as a route.
    if (!IsVerticalRoute(entity) && !IsRoutePiece(entity))
        return PlacePart(entity, list, code, found, name);
    const std::wstring elementId = ElementIdOf(entity);
    if (elementId.empty())
        return -1;
    // The ID separates the ends of a route, counted as bends, from the pieces measured by length.
    if (elementId.starts_with(L"RB"))
        return PlaceRouteEnd(entity, list);
    return PlaceRoute(entity, list, code, found, name);
}

int TakeOff_AddPartItem(host::ObjectId entity, TakeOffGroup& group, TakeOffItem** made)
{
    using namespace entity_items_local;
    // Cleared at once, so the caller sees null on each failing path.
    if (made != nullptr)
        *made = nullptr;
    if (ElementIdOf(entity).empty())
        return -1;
    std::wstring name = Attribute(entity, L"SNAM");
    if (name.empty()) {
        (void)WriteErrorLog(LoadText(res::kAttributeNotFound), L"SNAM");
        name = LoadText(res::kOther);
    }
    // Reached with an empty name only if the fallback text is empty too; an item without a name is
    // not added.
    if (name.empty()) {
        (void)WriteErrorLine(LoadText(res::kNoTakeOffName));
        return -1;
    }
    TakeOffItem* item = NewEntityItem(entity);
    if (item == nullptr)
        return -1;
    item->name = name;
    if (FillPartItem(entity, group.key, *item) != 0) {
        // The item is not linked yet, so it has to be freed here.
        FreeItemChain(item);
        return -1;
    }
    AppendItem(group.firstItem, item);
    if (made != nullptr)
        *made = item;
    return 0;
}

int TakeOff_AddNormalBendItem(host::ObjectId entity, TakeOffItem*& items, const std::wstring& code,
                              const std::wstring& kindText, const std::wstring& notation, bool mark)
{
    using namespace entity_items_local;
    // The height is read before the item is made, so this failure leaves nothing to free.
    double height = 0;
    if (!InstallationHeight(entity, height))
        return -1;
    TakeOffItem* item = NewEntityItem(entity);
    if (item == nullptr)
        return -1;
    item->name = LoadText(res::kNormalBend);
    item->unit = LoadText(res::kPieceUnit);
    // A bend is counted by the piece, so count is 1 and no length is set.
    item->count = 1;
    item->normalBend = 1;
    item->mark = mark ? TakeOffMark::VerticalRoute : TakeOffMark::None;
    item->attributeTexts[0] = kindText;
    item->attributeTexts[1] = notation;
    item->installationHeight = height;
    (void)FillExtraItem(entity, *item, item->name, code, 2);
    AppendItem(items, item);
    return 0;
}

int TakeOff_SplitS002Size(host::ObjectId entity, std::wstring& letters, std::wstring& digits)
{
    using namespace entity_items_local;
    letters.clear();
    digits.clear();
    const std::wstring value = Attribute(entity, L"S002");
    const std::size_t open = value.find(L'(');
    // Without an opening bracket there is no size: the result is 0 and both texts stay empty.
    if (open == std::wstring::npos)
        return 0;
    std::wstring rest = value.substr(open + 1);
    // Relies on ")" being the last character, as the last one is removed. "CV(E31)" leaves "E31",
    // which splits into letters "E" and digits "31".
    if (rest.find(L')') != std::wstring::npos)
        rest.pop_back();
    for (const wchar_t c : rest) {
        if (c >= L'0' && c <= L'9')
            digits += c;
        else
            letters += c;
    }
    return TakeOff_IsBendCountedConduit(letters, digits);
}

int TakeOff_IsBendCountedConduit(const std::wstring& letters, const std::wstring& digits)
{
    static const wchar_t* const kKinds[] = {L"CP", L"GP", L"E",  L"VE", L"HIVE",
                                            L"PE", L"C",  L"EP", L"G",  L"GPW"};
    // Size 28 itself counts. This test comes first, so a missing size gives 0 even for a listed
    // kind.
    if (host::WtoI(digits) < 28)
        return 0;
    // A size without a conduit kind is accepted: "(31)" counts as well as "(E31)".
    if (letters.empty())
        return 1;
    // The match is exact and depends on case: "HIVE" counts, "hive" and "HIVEX" do not.
    for (const wchar_t* kind : kKinds) {
        if (letters == kind)
            return 1;
    }
    return 0;
}

int TakeOff_AddConduitItem(host::ObjectId entity, TakeOffItem*& items, const std::wstring& code,
                           const std::wstring& conduitKind, const std::wstring& conduitNotation,
                           double length, TakeOffItem** made)
{
    using namespace entity_items_local;
    if (made != nullptr)
        *made = nullptr;
    double height = 0;
    if (!InstallationHeight(entity, height))
        return -1;
    std::wstring name;
    // A kind missing from the material table is logged and then serves as the name itself, so the
    // conduit is not lost.
    if (ConduitMaterialName(conduitKind, conduitNotation, name) != 0) {
        (void)WriteErrorLog(LoadText(res::kNoConduitMaterial), conduitKind);
        name = conduitKind;
    }
    // Builds and appends one conduit item. The name and the two attribute texts are shared, while
    // height, mark and length differ between the main item and the added one.
    const auto make = [&](double itemHeight, TakeOffMark mark, double itemLength) {
        TakeOffItem* item = NewEntityItem(entity);
        if (item == nullptr)
            return item;
        item->name = name;
        item->lengthFlag = 1;
        item->aggregateLengthFlag = 1;
        item->attributeTexts[0] = conduitKind;
        item->attributeTexts[1] = conduitNotation;
        item->installationHeight = itemHeight;
        item->mark = mark;
        item->length = itemLength;
        (void)FillExtraItem(entity, *item, name, code, 2);
        AppendItem(items, item);
        return item;
    };
    // A vertical route ignores the length passed in: its item has the floor height as length and
    // stands at height 0.
    TakeOffItem* first = IsVerticalRoute(entity)
                             ? make(0, TakeOffMark::VerticalRoute, FloorHeight())
                             : make(height, TakeOffMark::None, length);
    if (first == nullptr)
        return -1;
    // The caller gets the main item, even when an item for the added length follows.
    if (made != nullptr)
        *made = first;
    // The added length becomes an item of its own: 2000 with 500 added gives two items, 2000 and
    // 500, the second marked as vertical.
    const double added = TakeOffWork().conduitRequest.addedLength;
    if (added > 0 && make(height, TakeOffMark::VerticalRoute, added) == nullptr)
        return -1;
    return 0;
}

void TakeOff_AddRouteLengthItem(host::ObjectId entity, TakeOffItem*& items,
                                const std::wstring& code, const std::wstring& wireKind,
                                const std::wstring& notation, double length, int factor1,
                                int factor2, int extraLength)
{
    using namespace entity_items_local;
    std::wstring name;
    // Without a name for the wire kind the general text for wire or cable is used, and the item is
    // still made.
    if (WireKindName(wireKind, name) != 0)
        name = LoadText(res::kWireOrCable);
    const std::wstring s315 = Attribute(entity, L"S315");
    if (s315.empty())
        (void)WriteErrorLog(LoadText(res::kAttributeNotFound), L"S315");
    const bool vertical = IsVerticalRoute(entity);
    // When no item can be made the length is left out without a report, as this function returns
    // nothing.
    const auto make = [&](double height, TakeOffMark mark, double itemLength) {
        TakeOffItem* item = NewEntityItem(entity);
        if (item == nullptr)
            return;
        item->name = name;
        item->unit = L"m";
        item->lengthFlag = 1;
        item->aggregateLengthFlag = 1;
        item->attributeTexts[0] = wireKind;
        item->attributeTexts[1] = notation;
        item->s315 = s315;
        item->installationHeight = height;
        item->mark = mark;
        item->length = itemLength;
        (void)FillExtraItem(entity, *item, name, code, 2);
        AppendItem(items, item);
    };
    // Both factors multiply the length. With 2 and 3, a horizontal 1500 gives 9000, and a vertical
    // route under a floor height of 3000 gives 18000, whatever length was passed.
    if (vertical)
        make(0, TakeOffMark::VerticalRoute, FloorHeight() * factor1 * factor2);
    else
        make(host::WtoF(Attribute(entity, L"S401")),
             extraLength != 0 ? TakeOffMark::ExtraLength : TakeOffMark::None,
             factor1 * length * factor2);
    // The route's added length takes the same factors, so 500 with 2 and 3 becomes a further item
    // of 3000, marked vertical and placed at height 0.
    const double added = TakeOffWork().routeAddedLength;
    if (added > 0)
        make(0, TakeOffMark::VerticalRoute, factor1 * added * factor2);
}

int TakeOff_BuildRouteItems(host::ObjectId entity, TakeOffItem*& items, const std::wstring& code,
                            const std::wstring& notation, double firstLength, double secondLength,
                            int extraLength)
{
    // The builder works out the lengths and knows nothing of the entity; the callback supplies it
    // for each item asked for. The added length comes from the work record, so PlaceRoute has to
    // set it beforehand.
    return BuildRouteItems(items, code, notation, firstLength, secondLength, extraLength,
                           TakeOffWork().routeAddedLength,
                           [entity](TakeOffItem*& list, const RouteLengthItemRequest& r) {
                               TakeOff_AddRouteLengthItem(entity, list, r.code, r.wireKind,
                                                          r.wireText, r.length, r.count,
                                                          r.multiplier, r.extraLength);
                           });
}

}  // namespace kxreport
