// The equipment end of a wiring route and the settings take-over.
#include "tarvo/wiring/wiring_equipment_end.h"

#include "tarvo/common/entity_reactor_data.h"
#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/duct/core/route_watch.h"
#include "tarvo/common/records/attribute_values.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/display_routines.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/core/wiring_links.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/wiring/wiring_palette_host.h"
#include "tarvo/wiring/wiring_view.h"
#include "tarvo/wiring/wiring_view_ids.h"
#include "tarvo/duct/connect/even_conn_points.h"

#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/tables.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/ui/message.h"

#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace {

namespace ids = tarvo::wiring::view_ids;
namespace ctl = tarvo::duct::controls;

// The extended data that ties a wiring piece to equipment. A piece holds one pair, the equipment's
// handle and the connection number; equipment holds one such pair per linked piece, the newest
// first.
constexpr wchar_t kKkWiring[] = L"KX_KKWIRING";
// Serves both as the group kind in the lookups and as the first KX_LINK field that WireKindOfPart
// accepts for a wiring piece.
constexpr int kEndRouteKind = 3;

std::wstring AttributeOf(host::ObjectId id, const std::wstring& attribute)
{
    return CAttributeData().GetValueAttID(id, attribute);
}

// The read status is dropped, so a failed read looks like a part without data; callers check the
// size before they index the result.
host::StringList StringsOf(host::ObjectId id, const wchar_t* application)
{
    host::StringList strings;
    (void)hostutil::ReadXDataStrings(id, application, strings);
    return strings;
}

// Step 1: equipment alone in a group of its own leaves it; the emptied group goes.
void LeaveOwnGroup(host::ObjectId equipment)
{
    // Has to happen before the equipment joins the route's group in RecordEquipmentEnd, or it
    // would stay a member of its old group as well.
    const host::ObjectId own = KxceComn_GetOwnGroup(equipment);
    if (own.IsNull())
        return;
    std::wstring name;
    int remaining = 0;
    (void)RootComn_DelGroupMember(own, equipment, name, remaining);
    // Other members keep the group alive; it is deleted only when the equipment was the last one.
    if (remaining == 0)
        (void)RootComn_DelGroup(own);
}

// Step 2: the wiring group of the last entry, else of the one before it (which the last entry
// then joins).
host::ObjectId RouteGroupOf(const host::ObjectIdList& route)
{
    // The route must not be empty here, as back() is taken unchecked; RecordEquipmentEnd tests
    // that first.
    host::ObjectId group = RuleComn_getGroupID(route.back(), kEndRouteKind);
    if (group.IsNull() && route.size() >= 2) {
        group = RuleComn_getGroupID(route[route.size() - 2], kEndRouteKind);
        std::wstring name;
        if (!group.IsNull())
            (void)RootComn_AddGroupMember(group, route.back(), name);
    }
    return group;
}

// KX_KKWIRING both ways: [equipment, number] on the piece; [piece, number] and the pairs it had
// before on the equipment.
void LinkPieceAndEquipment(host::ObjectId piece, host::ObjectId equipment, int number)
{
    const std::wstring numberText = host::Format(L"%d", number);
    const host::StringList pieceExtras{numberText};
    (void)KxceComn_SetPlane(equipment, piece, &pieceExtras, kKkWiring);
    host::StringList equipmentExtras{numberText};
    // The earlier pairs are read before the record is written, since the write has to carry them
    // along. Linking P2 at connection 1 to equipment that holds [P1, 2] gives [P2, 1, P1, 2].
    const host::StringList earlier = StringsOf(equipment, kKkWiring);
    equipmentExtras.insert(equipmentExtras.end(), earlier.begin(), earlier.end());
    (void)KxceComn_SetPlane(piece, equipment, &equipmentExtras, kKkWiring);
    AttachObjectReactor(equipment, &WiredEquipmentCallback);
}

// S390 over the parts joined to the piece, plus the rise to the equipment.
double RiseToEquipment(host::ObjectId piece, host::ObjectId equipment, double pieceHeight,
                       double equipmentHeight)
{
    // The equipment is taken out of the joined parts because its own rise is added separately
    // below; left in, it could count twice. A piece at 2700 and equipment at 1100 add 1600 to the
    // sum of the others.
    host::ObjectIdList joined = tarvo::GroupRootsOf(piece);
    std::erase(joined, equipment);
    return tarvo::SumOfRootRises(piece, pieceHeight, joined) +
           std::abs(equipmentHeight - pieceHeight);
}

// The pairs of the equipment's list whose piece handle names nothing live, walked from the back.
void PruneDeadPairs(host::ObjectId equipment, host::StringList& pairs)
{
    // Going from the back, an erase moves only pairs already looked at. With five strings the walk
    // starts at end = 4 and then 2; the odd fifth string is not treated as a pair.
    for (std::size_t end = pairs.size() - pairs.size() % 2; end >= 2; end -= 2)
        if (tarvo::LiveObjectOfHandle(equipment, pairs[end - 2]).IsNull())
            pairs.erase(pairs.begin() + static_cast<std::ptrdiff_t>(end - 2),
                        pairs.begin() + static_cast<std::ptrdiff_t>(end));
}


// The 1-based number of the part's connection point nearest the point; 0 without any.
int NearestConnectionNumber(host::ObjectId part, const host::Point3d& point)
{
    // The comparison is strict, so of two equally near points the lower number wins. Distances 50,
    // 20 and 20 give number 2.
    const std::vector<host::Point3d> points = tarvo::wiring::ConnectPointsOfPart(part);
    int nearest = 0;
    for (std::size_t i = 0; i < points.size(); ++i)
        if (nearest == 0 || points[i].DistanceTo(point) <
                                points[static_cast<std::size_t>(nearest - 1)].DistanceTo(point))
            nearest = static_cast<int>(i) + 1;
    return nearest;
}

std::vector<host::StringList> TableRows(const std::wstring& path)
{
    // A table that cannot be read becomes an empty list, so lookups in it simply find nothing.
    auto rows = kxcomn::ReadTable(path, 0, kxcomn::ColumnSelection(), L'|');
    return rows ? *rows : std::vector<host::StringList>{};
}

std::wstring Field(const host::StringList& row, std::size_t index)
{
    // Short rows are allowed: a column that is not there reads as empty text.
    return index < row.size() ? row[index] : std::wstring();
}

// The kind list chosen by its text and the palette told, when the text names another item.
void ChooseKind(CWiringView& palette, int listId, const std::wstring& text)
{
    // Empty text means that the part does not say, and the list keeps its selection.
    if (text.empty())
        return;
    const host::WindowHandle list = palette.Item(listId);
    for (int i = 0; i < ctl::Count(list); ++i) {
        if (host::CompareCaseless(ctl::ItemText(list, i), text) != 0)
            continue;
        // The palette is told only about a real change, so taking over the same kind again does
        // not trigger its selection handling.
        if (ctl::Selection(list) != i) {
            ctl::Select(list, i);
            ctl::AnnounceSelection(palette.Handle(), listId, list);
        }
        return;
    }
}

// The item of the exact text chosen (added when missing and allowed) and the palette told.
void ChooseOrAdd(CWiringView& palette, int listId, const std::wstring& text, bool add)
{
    const host::WindowHandle list = palette.Item(listId);
    // Unlike ChooseKind, this announces the item even when it was already selected.
    int index = ctl::FindExact(list, text);
    if (index < 0 && add)
        index = ctl::Add(list, text);
    if (index < 0)
        return;
    ctl::Select(list, index);
    ctl::AnnounceSelection(palette.Handle(), listId, list);
}

// The radius of the first arc in the part's definition; none without one.
std::optional<double> FirstArcRadius(host::ObjectId part)
{
    // Only the entities directly in the definition are looked at; an arc inside a nested block is
    // not found.
    auto reference = host::OpenForRead<host::BlockReference>(part);
    if (!reference)
        return std::nullopt;
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    if (!block)
        return std::nullopt;
    for (const host::ObjectId id : block->EntityIds())
        if (auto arc = host::OpenForRead<host::Arc>(id))
            return arc->Radius();
    return std::nullopt;
}

}  // namespace

namespace tarvo::wiring {

// For a route drawn from equipment. The connection number is the one nearest the piece's start
// point, so the piece must run away from the equipment. Nothing is linked when the end points
// cannot be read or the equipment has no connection points.
void LinkStartEquipment(host::ObjectId piece, host::ObjectId equipment)
{
    host::Point3d start, end;
    if (piece.IsNull() || equipment.IsNull() || RuleComn_rootPoint(piece, start, end, false) != 0)
        return;
    const int number = NearestConnectionNumber(equipment, start);
    if (number == 0)
        return;
    LinkPieceAndEquipment(piece, equipment, number);
}

// Brings the equipment into the route's group, then updates the last wiring piece and returns it;
// the result is null when the route is empty or there is no equipment. With end symbols on and at
// least two entries, the last entry is the symbol and the piece is the one before it.
host::ObjectId RecordEquipmentEnd(const EquipmentEnd& end, const host::ObjectIdList& route)
{
    if (route.empty() || end.equipment.IsNull())
        return {};
    LeaveOwnGroup(end.equipment);
    // An end symbol before the equipment stays out of the route's group: the piece before it
    // names the group.
    const host::ObjectId routeGroup =
        end.endSymbols && route.size() >= 2
            ? RuleComn_getGroupID(route[route.size() - 2], kEndRouteKind)
            : RouteGroupOf(route);
    if (const host::ObjectId group = routeGroup; !group.IsNull()) {
        std::wstring name;
        (void)RootComn_AddGroupMember(group, end.equipment, name);
    }
    const host::ObjectId piece =
        end.endSymbols && route.size() >= 2 ? route[route.size() - 2] : route.back();
    // A working copy: the changes to S304, S390 and S225 gather here and are written back once
    // near the end. Anything else that writes the piece's KX_ATTR in between would be overwritten.
    host::StringList record = StringsOf(piece, L"KX_ATTR");
    const double pieceHeight = host::WtoF(AttributeValue(record, L"S401").value_or(L""));
    const double equipmentHeight = host::WtoF(AttributeOf(end.equipment, L"S401"));
    if (end.endSymbols) {
        // The link is written before the distance is asked for, as that query is given only the
        // piece. The distance is rounded to a whole number first: length 1500 and distance 312.6
        // give 1813.
        LinkPieceAndEquipment(piece, end.equipment, end.connectionNumber);
        const double length = host::WtoF(AttributeValue(record, L"S304").value_or(L""));
        const double carried = std::floor(KxceComn_GetWiredEquipmentDistance(piece) + 0.5);
        (void)SetAttributeValue(record, L"S304", DerivedText(length + carried));
    }
    // S390 is touched only when the two heights differ, yet the rise callbacks are attached in
    // either case.
    if (AttributeOf(end.equipment, L"ETAT") != L"2") {
        if (equipmentHeight != pieceHeight)
            (void)SetAttributeValue(
                record, L"S390",
                DerivedText(RiseToEquipment(piece, end.equipment, pieceHeight, equipmentHeight)));
        AttachObjectReactor(end.equipment, WiringRiseCallback);
        AttachObjectReactor(piece, WiringRiseCallback);
    }
    // Equipment without an S225 value leaves the piece's own as it is. Otherwise 3 on the
    // equipment and 2 on the piece give 5, or 3 when end symbols are on.
    if (const std::wstring sum = AttributeOf(end.equipment, L"S225"); !sum.empty()) {
        double value = host::WtoF(sum);
        if (!end.endSymbols)
            value += host::WtoF(AttributeValue(record, L"S225").value_or(L""));
        if (SetAttributeValue(record, L"S225", DerivedText(value)))
            AttachObjectReactor(end.equipment, &WiringSumCallback);
    }
    if (!record.empty())
        (void)hostutil::WriteXDataStrings(piece, L"KX_ATTR", record);
    (void)KxceComn_AutoHideEntity(route.back());
    return piece;
}

std::optional<WireKind> WireKindOfPart(host::ObjectId part)
{
    // The first KX_LINK string is split at "|": field 0 is the kind, and for a wiring piece fields
    // 1 to 3 are category, division and use. A part without the link, or of a kind other than 0
    // and 3, has no wire kind.
    const host::StringList link = StringsOf(part, L"KX_LINK");
    if (link.empty())
        return std::nullopt;
    host::StringList fields = host::Split(link.front(), L"|");
    const int kind = host::WtoI(Field(fields, 0));
    if (kind == 0) {
        const std::wstring division = AttributeOf(part, L"S501");
        fields.clear();
        for (const host::StringList& row : TableRows(JoinPath(SystemFolder(), L"電気工事区分.csv")))
            if (host::CompareCaseless(Field(row, 0), division) == 0) {
                // Equipment gets its kind from the table by its S501 text. An empty field is put
                // in front so that "A\B\C" lands at indexes 1 to 3, as in a piece's own link.
                fields = host::Split(Field(row, 1), L"\\");
                fields.insert(fields.begin(), std::wstring());
                break;
            }
    } else if (kind != kEndRouteKind) {
        return std::nullopt;
    }
    // Equipment whose S501 matches no row still yields a kind, with three empty texts; the caller
    // then goes on and ChooseKind leaves the lists alone.
    return WireKind{Field(fields, 1), Field(fields, 2), Field(fields, 3)};
}

std::wstring UseOfConnection(host::ObjectId equipment, int connectionNumber)
{
    std::wstring id = host::Format(L"SPE%d", connectionNumber);
    std::wstring value = AttributeOf(equipment, id);
    if (value.empty()) {
        // The id changes together with the value because the table below is searched by both: with
        // SPE2 empty and SPEX set, the row must name SPEX.
        id = L"SPEX";
        value = AttributeOf(equipment, id);
    }
    // A "-" counts as no answer, and the caller keeps the use it already has.
    if (value.empty() || value == L"-")
        return {};
    const std::wstring parts = ReadSetting(L"環境設定", L"標準部品");
    for (const host::StringList& row : TableRows(JoinPath(parts, L"属性IDパラメータ.csv")))
        if (host::CompareCaseless(Field(row, 0), id) == 0 &&
            host::CompareCaseless(Field(row, 1), value) == 0)
            return Field(row, 2);
    return {};
}

}  // namespace tarvo::wiring

void RecordEquipmentWiringEnd(host::ObjectId equipment, const host::ObjectIdList& route,
                              int connectionNumber, const CWiringView& palette)
{
    // The same switch that the end-mark command turns on for its work, so it has to show the
    // wanted state at the time of this call.
    const bool endSymbols = ctl::IsChecked(palette.Item(tarvo::wiring::view_ids::kEndMarkCheck));
    (void)tarvo::wiring::RecordEquipmentEnd({equipment, connectionNumber, endSymbols}, route);
}

void UpdateEquipmentWiringRecord(const host::ObjectIdList& replacements)
{
    if (replacements.empty())
        return;
    // For pieces that take the place of a linked one. With two replacements the second is taken at
    // first, and its link decides whether there is anything to do.
    host::ObjectId carried = replacements.size() == 1 ? replacements[0] : replacements[1];
    const host::StringList link = StringsOf(carried, kKkWiring);
    if (link.size() < 2)
        return;
    if (replacements.size() == 2) {
        // The half at the equipment keeps the link: the second for a piece linked where it ends,
        // the first for one linked where it starts (a route drawn from the equipment).
        host::ObjectId dropped = replacements[0];
        // Distances of 80 and 1200 keep the link on the first piece and strip it from the second;
        // equal distances leave it on the second.
        if (KxceComn_GetWiredEquipmentDistance(replacements[0]) <
            KxceComn_GetWiredEquipmentDistance(replacements[1]))
            std::swap(carried, dropped);
        PipeComn_RemoveXData(dropped, kKkWiring);
    }
    const host::ObjectId equipment = tarvo::LiveObjectOfHandle(carried, link[0]);
    if (equipment.IsNull() || !tarvo::PartNameOf(equipment).starts_with(L"KK"))
        return;
    host::StringList record = StringsOf(carried, L"KX_ATTR");
    // The distance is added to whatever S304 holds now, so the value must not include it yet: a
    // second call for the same piece would add it again.
    const double length = host::WtoF(tarvo::AttributeValue(record, L"S304").value_or(L""));
    if (tarvo::SetAttributeValue(record, L"S304", tarvo::DerivedText(
                                                      length + KxceComn_GetWiredEquipmentDistance(carried))))
        (void)hostutil::WriteXDataStrings(carried, L"KX_ATTR", record);
    host::StringList pairs = StringsOf(equipment, kKkWiring);
    // A replaced piece that is no longer live loses its pair here, before the new one goes in
    // front: [old, 2, P1, 1] becomes [new, 2, P1, 1].
    PruneDeadPairs(equipment, pairs);
    host::StringList extras{link[1]};
    extras.insert(extras.end(), pairs.begin(), pairs.end());
    (void)KxceComn_SetPlane(carried, equipment, &extras, kKkWiring);
}

// Sets the palette from a part: returns -1, with nothing changed, when the part has no wire kind,
// else 0. The drag may be null; then equipment is not asked which use belongs to the connection
// point near the cursor.
int TakeOverWiringSettings(host::ObjectId part, CWiringView& palette, const dragdata* drag)
{
    using namespace tarvo::wiring;
    const std::optional<WireKind> kind = WireKindOfPart(part);
    if (!kind)
        return -1;
    // front() holds here because WireKindOfPart gives a kind only when the KX_LINK list is not
    // empty.
    const bool equipment = host::WtoI(host::Split(StringsOf(part, L"KX_LINK").front(), L"|")
                                          .front()) == 0;
    std::wstring use = kind->use;
    // Both the option and the palette's check box are needed to keep the use. The palette's
    // present text then outranks both the part's use and that of the connection.
    const bool useFixed =
        host::CompareCaseless(tarvo::ReadOption(L"NOCHANGE_WIREVARIOUS"), L"ON") == 0 &&
        ctl::IsChecked(palette.Item(ids::kKeepLineType));
    if (useFixed)
        use = palette.Item(ids::kUse).Text();
    if (equipment && drag != nullptr && !useFixed) {
        const int number = NearestConnectionNumber(part, drag->point);
        if (const std::wstring asked = UseOfConnection(part, number); !asked.empty())
            use = asked;
    }
    // From the general to the particular: each choice is announced to the palette before the next
    // list is searched.
    ChooseKind(palette, ids::kCategory, kind->category);
    ChooseKind(palette, ids::kDivision, kind->division);
    ChooseKind(palette, ids::kUse, use);
    const host::WindowHandle heightList = palette.Item(ids::kHeight);
    std::wstring partHeight = AttributeOf(part, L"S401");
    // A part without a height takes the palette's, so the comparison below finds them equal and
    // the list stays as it is.
    if (partHeight.empty())
        partHeight = heightList.Text();
    // Compared as whole numbers, so a mere difference in writing, such as 2700 and 2700.0, changes
    // nothing.
    if (host::WtoI(partHeight) != host::WtoI(heightList.Text())) {
        const std::wstring height =
            tarvo::PartNameOf(part).starts_with(L"RT") ? partHeight : heightList.Text();
        ChooseOrAdd(palette, ids::kHeight, height, true);
    }
    // The wire name, the current properties and the corner radius are taken from a wiring piece
    // only.
    if (equipment)
        return 0;
    const std::wstring wireName = AttributeOf(part, L"S002");
    // A "-" is selected if the list already has it, but it is not added as a new item.
    if (!wireName.empty() && wireName != palette.Item(ids::kNote).Text())
        ChooseOrAdd(palette, ids::kNote, wireName, wireName != L"-");
    // Read before the current properties are taken from the part, so that the line type can be put
    // back when the use is kept.
    const std::wstring linetype = KxComn_GetCurCeltype();
    KxceComn_SetCurrentFromRoute(part);
    if (useFixed)
        KxComn_SetCurCeltype(linetype.c_str(), 0);
    // A part without an arc, such as a straight piece, leaves the palette's radius unchanged.
    if (const std::optional<double> radius = FirstArcRadius(part))
        palette.m_dRadius = *radius;
    (void)palette.TransferData(false);
    return 0;
}
