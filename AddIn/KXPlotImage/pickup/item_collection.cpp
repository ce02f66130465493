/*
 * Turns selected entities into the items, segments and pits held in the state that Pickup()
 * returns. CollectPickupItems goes over the selection twice: first for the insertion points of
 * equipment, which PieceEnds needs to settle pipe and duct ends, then for the records. Equipment
 * can only become a pit; another entity goes through PickItem, which reads its KX_ATTR values, and
 * then through SegmentOf. Items and segments are appended in pairs, so one number serves both
 * lists. The end index is built last, because the join searches depend on it.
 */
#include "AddIn/KXPlotImage/pickup/item_collection.h"

#include "AddIn/KXPlotImage/app/addin_state.h"
#include "AddIn/KXPlotImage/pickup/joins.h"
#include "AddIn/KXPlotImage/pickup/left_out_parts.h"
#include "AddIn/KXPlotImage/pickup/pickup_geometry.h"
#include "AddIn/KXPlotImage/util/library_calls.h"
#include "AddIn/KXPlotImage/wiring/wiring_walk.h"

#include "kxcomn/data/attribute_id_tables.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "hostutil/files_core.h"
#include "hostutil/xdata_core.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <cmath>
#include <optional>
#include <utility>

namespace kxplot {

namespace item_collection_local {

// The KX_ATTR record of one entity, read once: "<ID>|<value>|..." per element after the header.
class PartAttributes {
public:
    // Element 0 is skipped as the header. An entity without the record leaves the list empty, so a
    // look-up on it gives an empty string and no error.
    explicit PartAttributes(host::ObjectId id)
    {
        const auto list = hostutil::XDataStrings(id, L"KX_ATTR");
        if (!list)
            return;
        for (std::size_t i = 1; i < list->size(); ++i) {
            const std::wstring& element = (*list)[i];
            const std::size_t bar = element.find(L'|');
            if (bar == std::wstring::npos)
                continue;
            const std::size_t next = element.find(L'|', bar + 1);
            // The value stops at the second bar: "S401|2500|x" is kept as S401 with 2500, and
            // "S401|2500" gives the same pair. An element with no bar was passed over above.
            m_values.emplace_back(element.substr(0, bar),
                                  element.substr(bar + 1, next == std::wstring::npos
                                                              ? std::wstring::npos
                                                              : next - bar - 1));
        }
    }
    // The first matching ID wins, ignoring case. A missing ID and an ID stored with an empty value
    // both give an empty string, so callers cannot tell them apart.
    std::wstring operator[](const wchar_t* attributeId) const
    {
        for (const auto& [key, value] : m_values)
            if (host::EqualCaseless(key, attributeId))
                return value;
        return {};
    }

private:
    std::vector<std::pair<std::wstring, std::wstring>> m_values;
};

// Find leaves the name untouched when no row matches, so an unknown value gives an empty name, as
// an empty value does without a search.
std::wstring AttributeNameOf(const AttributeNames& names, const wchar_t* id, const std::wstring& value)
{
    std::wstring name;
    if (!value.empty())
        (void)names.Find(id, value, name);
    return name;
}

// The fourth character decides: "RBS" alone and "RBSA" are risers, while names beginning "RBSL" or
// "RBST" are not. The size test comes first so that name[3] is read only when it exists.
bool IsRiserName(const std::wstring& name)
{
    return name.starts_with(L"RBS") && (name.size() < 4 || (name[3] != L'L' && name[3] != L'T'));
}

// The raceway word is tested in two spellings, with a large and with a small final kana, because a
// plain text search would take them for different words.
bool NamesWiringPipe(const std::wstring& folder)
{
    return folder.find(L"レースウエイ") != std::wstring::npos ||
           folder.find(L"レースウェイ") != std::wstring::npos ||
           folder.find(L"フロアダクト") != std::wstring::npos;
}

// A pipe belongs to this pick-up when its first KX_LINK record has a second field that names no
// raceway or floor duct (those are the wiring pick-up's).
bool IsPlainPipe(host::ObjectId id)
{
    const auto link = hostutil::XDataStrings(id, L"KX_LINK");
    if (!link || link->empty())
        return false;
    const host::StringList fields = host::Split(link->front(), L"|");
    return fields.size() >= 2 && !NamesWiringPipe(fields[1]);
}

// An entity that does not open as a block reference gives nullopt. Callers treat that as a reason
// to leave the entity out.
std::optional<host::Point3d> PartInsertPoint(host::ObjectId id)
{
    auto ref = host::OpenForRead<host::BlockReference>(id);
    if (!ref)
        return std::nullopt;
    return ref->Position();
}

// The value after "KEY:" in the KX_DUCTPARA list, as a whole number; "0" when missing.
std::wstring DuctParameter(const host::StringList& list, const wchar_t* key)
{
    const std::wstring prefix = key;
    for (const std::wstring& element : list)
        if (element.starts_with(prefix))
            return host::Format(L"%d", static_cast<int>(host::WtoF(element.substr(prefix.size()))));
    // A missing key gives an empty string here, which is what lets PickItem try L2: after L1:
    // before it fills in "0".
    return {};
}

// Used by PieceEnds to tell an end that stops at equipment from one that is merely off its root
// line.
bool NearEquipment(const host::Point3d& p, const std::vector<host::Point3d>& origins)
{
    for (const host::Point3d& origin : origins)
        if (SamePlanPoint(p, origin))
            return true;
    return false;
}

// Heights are left out, so two points above one another have a span of 0.
double PlanSpan(const host::Point3d& a, const host::Point3d& b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

// The ends of a route piece from its length points A, B against its root ends S, E; nullopt for
// a piece to skip.
std::optional<std::pair<host::Point3d, host::Point3d>> PieceEnds(
    host::ObjectId id, const std::vector<host::Point3d>& equipmentOrigins)
{
    // The order of the points matters below: the first length mark is paired with s and the second
    // with e.
    host::Point3d s, e;
    if (RuleComn_rootPoint(id, s, e, false) != 0)
        return std::nullopt;
    const std::vector<host::Point3d> marks = MarksOnLayer(id, KXLENGTH_LAYER);
    if (marks.size() < 2)
        return std::nullopt;
    host::Point3d a = marks[0], b = marks[1];
    // A piece with no extent in plan has no direction to classify the marks against, so it is
    // skipped before that is tried.
    if (SamePlanPoint(a, b) || SamePlanPoint(s, e))
        return std::nullopt;
    const auto beside = [](int position) { return position == 1 || position == -1; };
    const bool aBeside = beside(ClassifyPointAgainstSegment(s, e, a));
    const bool bBeside = beside(ClassifyPointAgainstSegment(s, e, b));
    // One mark beside the root line is enough to drop the piece when the root line is also the
    // longer of the two: roots 3000 apart with marks 2800 apart are skipped, with marks 3200 apart
    // they go on.
    if ((aBeside || bBeside) && PlanSpan(s, e) > PlanSpan(a, b))
        return std::nullopt;
    // The tuples hold pointers to a and b, so the assignment in the loop changes the pair returned
    // at the end.
    for (auto [point, root, isBeside] : {std::tuple{&a, &s, aBeside}, std::tuple{&b, &e, bBeside}}) {
        if (!isBeside)
            continue;
        // A mark beside the line is pulled to its root end only at equipment. Elsewhere it stays
        // where it is up to 5000 from the root, and beyond that the whole piece is skipped.
        if (NearEquipment(*point, equipmentOrigins))
            *point = *root;
        else if (PlanSpan(*point, *root) > 5000.0)
            return std::nullopt;
    }
    return std::pair{a, b};
}

// "300x200x150" fills the three sizes in order. Sizes without a piece keep what they held, and a
// fourth piece is ignored. Only a small "x" separates.
void SplitSizes(const std::wstring& ssp1, PickupItem& item)
{
    const host::StringList pieces = host::Split(ssp1, L"x");
    if (!pieces.empty())
        item.size1 = pieces[0];
    if (pieces.size() >= 2)
        item.size2 = pieces[1];
    if (pieces.size() >= 3)
        item.size3 = pieces[2];
}

// Riser is tested before point item, so it wins if both are set. Route kinds 3 and 4 get
// kNoSegmentKind but still receive a segment, which keeps segment numbers equal to item numbers.
int SegmentKindOf(int routeKind, bool riser, bool pointItem)
{
    if (routeKind == 1)
        return riser ? kPipeRiser : pointItem ? kPipePointItem : kPipePiece;
    if (routeKind == 2)
        return riser ? kDuctRiser : pointItem ? kDuctPointItem : kDuctPiece;
    return kNoSegmentKind;
}

// One selected entity other than equipment; false when it is not picked up.
bool PickItem(host::ObjectId id, const std::wstring& name, int routeKind, double floorHeight,
              const AttributeNames& names, PickupItem& item)
{
    const PickupState& state = Pickup();
    if (routeKind == 1 && !IsPlainPipe(id))
        return false;
    if (routeKind < 1 || routeKind > 4)
        return false;
    // On a false return below, the item may already be partly filled, so the caller must drop it.
    const PartAttributes attributes(id);
    const bool riser = IsRiserName(name);
    const std::wstring s401Text = attributes[L"S401"];
    const std::wstring s304Text = attributes[L"S304"];
    // The meaning of these two numbers depends on the branch taken below: s is a height in each of
    // them, while r is a signed rise for a riser, a quantity for a point item and a length for a
    // piece.
    const double s = host::WtoF(s401Text);
    const double r = host::WtoF(s304Text);
    const std::wstring sc03 = attributes[L"SC03"];
    item.sc03Name = item.sc03NameAgain = AttributeNameOf(names, L"SC03", sc03);
    // Any nonzero mark makes SegmentOf treat the item as a riser. The value 2 singles out the name
    // PS, in half-width or full-width letters.
    if (riser)
        item.riserMark = item.sc03Name == L"PS" || item.sc03Name == L"ＰＳ" ? 2 : 1;
    item.constructionClass = AttributeNameOf(names, L"SC01", attributes[L"SC01"]);
    item.object = id;

    // The insertion point is demanded even of straight pieces, which do not use it afterwards.
    const auto insert = PartInsertPoint(id);
    if (!insert) {
        NoteLeftOut(id, kNoInsertPoint);
        return false;
    }
    bool pointItem = false;
    if (riser) {
        item.startX = insert->x;
        item.startY = insert->y;
        // A missing S401, or an S304 that is only a sign or a signed zero, gives no usable span.
        // The riser then runs from 0 to the floor height and is marked as capped.
        if (!s401Text.empty() && s304Text != L"-" && s304Text != L"-0" && s304Text != L"+" &&
            s304Text != L"+0") {
            // x is the height of the riser's other end, not a plan coordinate. With s = 500 and r
            // = 3000 the riser runs from 500 to 3500 and is 3 long in lengthM; with r = -800 it
            // runs from -300 to 500 and is 0.8 long. Choosing by the sign of r keeps the lower
            // level below the upper one.
            const double x = r + s;
            item.cappedMark = std::fabs(x + 1200.0) < 0.5 || std::fabs(x - 4000.0) < 0.5 ? 1 : 0;
            item.lowerLevel = r < 0.0 ? x : s;
            item.upperLevel = r < 0.0 ? s : x;
        } else {
            item.cappedMark = 1;
            item.lowerLevel = 0.0;
            item.upperLevel = floorHeight;
        }
        item.lengthM = (item.upperLevel - item.lowerLevel) / 1000.0;
        item.level = item.lowerLevel;
        item.topLevel = item.upperLevel;
    } else if (!name.starts_with(L"RT")) {
        // Only kinds 1 and 2 can pass, each with its own setting switched on. Wiring and rack
        // parts whose names do not start with RT therefore end here, and no left-out note is made
        // for them.
        const bool wanted =
            (routeKind == 1 && state.settings.pipeValveFlag != 0 &&
             attributes[L"SMFG"].starts_with(L"1")) ||
            (routeKind == 2 && state.settings.ductDeviceFlag != 0 &&
             attributes[L"SMFG"].starts_with(L"1") && attributes[L"SEFG"].starts_with(L"1"));
        if (!wanted)
            return false;
        pointItem = true;
        item.startX = insert->x;
        item.startY = insert->y;
        item.level = item.lowerLevel = item.upperLevel = s;
        // The fraction is dropped, so 2.9 counts as 2.
        item.quantity = static_cast<int>(r);
        // These sizes last only for pipe parts. For duct parts the KX_DUCTPARA values replace all
        // three further down.
        SplitSizes(attributes[L"SSP1"], item);
    } else {
        const auto ends = PieceEnds(id, state.equipmentOrigins);
        if (!ends) {
            NoteLeftOut(id, kNoPieceEnds);
            return false;
        }
        item.startX = ends->first.x;
        item.startY = ends->first.y;
        item.endX = ends->second.x;
        item.endY = ends->second.y;
        item.level = item.lowerLevel = item.upperLevel = s;
        // The length comes from the S304 attribute, not from the distance between the two ends, so
        // pulling an end to its root does not change it.
        item.lengthM = r / 1000.0;
    }

    switch (routeKind) {
        case 1: {
            item.className = L"配管項目";
            item.classCode = 100;
            item.routeCode = 10;
            item.typeCode = pointItem ? L"1" : L"0";
            item.kindName = AttributeNameOf(names, L"S040", attributes[L"S040"]);
            if (!pointItem) {
                const std::wstring s120 = attributes[L"S120"];
                // SBNM equal to 冷媒管, or a φ anywhere in S120, switches the size to R120. SegmentOf
                // later reads this text as a whole number.
                item.size1 = attributes[L"SBNM"] == L"冷媒管" || s120.find(L'φ') != std::wstring::npos
                                 ? attributes[L"R120"]
                                 : s120;
            }
            break;
        }
        case 2: {
            const int shape = DuctShape(attributes[L"S016"], attributes[L"S041"]);
            // A duct whose shape is unknown is left out with a note, even when its position and
            // length were read successfully.
            if (shape == -1) {
                NoteLeftOut(id, kNoDuctShape);
                return false;
            }
            item.className = L"ダクト項目";
            item.classCode = 200;
            item.routeCode = 20;
            item.kindName = attributes[L"STYP"];
            if (pointItem) {
                item.typeCode = L"3";
                const host::StringList para =
                    hostutil::XDataStrings(id, L"KX_DUCTPARA").value_or(host::StringList());
                item.size1 = DuctParameter(para, L"W1:");
                item.size2 = DuctParameter(para, L"H1:");
                item.size3 = DuctParameter(para, L"L1:");
                // L2: is consulted only when L1: is absent. An L1: of zero yields "0", which is
                // not empty, so it stands.
                if (item.size3.empty())
                    item.size3 = DuctParameter(para, L"L2:");
                for (std::wstring* size : {&item.size1, &item.size2, &item.size3})
                    if (size->empty())
                        *size = L"0";
            } else {
                item.typeCode = L"2";
                // A rectangular duct fills two sizes, a circular one only the first.
                if (shape == 1) {
                    item.size1 = attributes[L"S121"];
                    item.size2 = attributes[L"S122"];
                } else {
                    item.size1 = attributes[L"S120"];
                }
            }
            break;
        }
        case 3:
            item.className = L"配線項目";
            item.typeCode = L"4";
            break;
        // This can only be kind 4, since anything outside 1 to 4 was turned away at the top.
        default:
            item.className = L"ケーブルラック項目";
            break;
    }
    return true;
}

// The number must be the index the item is about to get in the item list. Risers and point items
// have a single plan position, so both ends share x and y. A riser's ends then differ in height,
// while a point item's two levels are equal and its ends coincide.
SegmentRecord SegmentOf(const PickupItem& item, int number, int routeKind)
{
    SegmentRecord segment;
    segment.item = number;
    segment.kind = SegmentKindOf(routeKind, item.riserMark != 0, item.IsPointItem());
    const bool onePoint = item.riserMark != 0 || item.IsPointItem();
    segment.start = {item.startX, item.startY, item.lowerLevel};
    segment.end = onePoint ? host::Point3d(item.startX, item.startY, item.upperLevel)
                           : host::Point3d(item.endX, item.endY, item.upperLevel);
    segment.constructionClass = item.constructionClass;
    segment.size = host::WtoI(item.size1);
    return segment;
}

}  // namespace item_collection_local
using namespace item_collection_local;

// A missing or empty folder setting gives an empty table. The pick-up still runs, but names looked
// up in the table stay blank.
AttributeNames AttributeNames::Load()
{
    auto folder =
        hostutil::ReadEnvText(AddInState().mainSettingsFile, L"環境設定", L"標準部品");
    if (!folder || folder->empty())
        return {};
    if (folder->back() != L'\\')
        folder->push_back(L'\\');
    return AttributeNames(kxcomn::ReadIdTable(*folder + L"属性IDパラメータ.csv"));
}

// Rows with fewer than three columns are passed over. The table's cells are trimmed before
// comparing, but the ID and value passed in are not. The name is written only on a match.
bool AttributeNames::Find(const std::wstring& attributeId, const std::wstring& value,
                          std::wstring& name) const
{
    for (const host::StringList& row : m_rows) {
        if (row.size() < 3)
            continue;
        if (host::EqualCaseless(host::Trim(row[0]), attributeId) &&
            host::EqualCaseless(host::Trim(row[1]), value)) {
            name = host::Trim(row[2]);
            return true;
        }
    }
    return false;
}

// S041 is consulted only when S016 is empty. An S016 that holds some other word gives -1 even if
// S041 says KAKU.
int DuctShape(const std::wstring& s016, const std::wstring& s041)
{
    const std::wstring& shape = s016.empty() ? s041 : s016;
    if (host::EqualCaseless(shape, L"KAKU"))
        return 1;
    if (host::EqualCaseless(shape, L"MARU"))
        return 0;
    return -1;
}

int CollectPickupItems(host::ObjectIdList& ids, const AttributeNames& names)
{
    PickupState& state = Pickup();
    // The list is moved out and then cleared, because a moved-from container is not guaranteed to
    // be empty and the caller expects it emptied.
    const host::ObjectIdList selected = std::move(ids);
    ids.clear();
    const double floorHeight = host::WtoF(state.floorLevel);
    // Offsets below 0.01, negative ones included, are replaced in the shared settings themselves,
    // so the defaults remain in force after this call.
    if (state.settings.offsetX < 0.01)
        state.settings.offsetX = 20.0;
    if (state.settings.offsetYStored < 0.01)
        state.settings.offsetYStored = 24.0;
    state.drawingNumber.clear();
    state.comment.clear();
    state.multiple = L"1";

    // This pass has to finish before any pipe or duct is read, because the equipment at a pipe's
    // end may come later in the selection than the pipe.
    state.equipmentOrigins.clear();
    for (host::ObjectId id : selected) {
        int kind = -1;
        if (RootComn_GetBlockRootKind(id, kind) == 0 && kind == 0)
            if (const auto origin = PartInsertPoint(id))
                state.equipmentOrigins.push_back(*origin);
    }
    state.items.clear();
    state.segments.clear();
    state.pits.clear();

    int equipmentNumber = 0;
    for (host::ObjectId id : selected) {
        const std::wstring name = PartName(id);
        int routeKind = -1;
        if (name.empty() || RootComn_GetBlockRootKind(id, routeKind) != 0 || routeKind < 0)
            continue;
        if (routeKind == 0) {
            // The number goes up for equipment that is not a pit too, and before the pit's
            // geometry is read: if only the third piece of equipment is a pit, it gets 2. It is
            // not an index into equipmentOrigins, which is filled without the name test.
            const int number = equipmentNumber++;
            if (PartAttributes(id)[L"SBNM"].find(L"桝") == std::wstring::npos)
                continue;
            PitRecord pit;
            pit.equipmentNumber = number;
            pit.entity = id;
            const auto origin = PartInsertPoint(id);
            if (!origin || ReadPitGeometry(id, pit.connectPoints, pit.outlinePoints, pit.shape,
                                           pit.radius) != 0)
                continue;
            pit.origin = *origin;
            state.pits.push_back(std::move(pit));
            continue;
        }
        PickupItem item;
        if (!PickItem(id, name, routeKind, floorHeight, names, item))
            continue;
        // Taken before either list grows. The segment is built first because the item is moved
        // away on the last step and can no longer be read after it.
        const int number = static_cast<int>(state.items.size());
        state.segments.push_back(SegmentOf(item, number, routeKind));
        state.items.push_back(std::move(item));
    }
    // The index stores segment numbers by position, so it can be built only when the list is
    // complete. Its rebuild also drops the entries of an earlier pick-up.
    IndexSegmentEnds();
    return 0;
}

}  // namespace kxplot
