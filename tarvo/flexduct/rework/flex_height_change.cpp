// The flexible duct's height change and its rows of the shared height rework.
#include "tarvo/flexduct/rework/flex_height_change.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/flexduct/kduct/kduct_engine_values.h"
#include "tarvo/duct/parts/fitting_rebuild.h"
#include "tarvo/duct/rework/fitting_regen_values.h"
#include "tarvo/duct/rework/height_change_fittings.h"
#include "tarvo/duct/rework/height_change_run.h"
#include "tarvo/duct/rework/height_rework_rows.h"
#include "tarvo/duct/rework/rework_session.h"
#include "tarvo/flexduct/core/flex_part_classes.h"
#include "tarvo/flexduct/flex_route_values.h"
#include "tarvo/flexduct/rework/flex_annotation_texts.h"
#include "tarvo/flexduct/rework/flex_height_edits.h"
#include "tarvo/flexduct/rework/flex_part_height.h"
#include "tarvo/flexduct/rework/flex_part_records.h"
#include "tarvo/flexduct/rework/flex_piece_texts.h"
#include "tarvo/flexduct/rework/flex_piece_updates.h"
#include "tarvo/flexduct/rework/flex_symbol_neighbours.h"
#include "tarvo/flexduct/rework/flex_symbol_rebuild.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

using host::ObjectId;
using host::ObjectIdList;
using host::Point3d;

// Changes the height of a flexible-duct route by giving the shared height rework a table of this
// engine's functions. KDuctCore_ChangeHeight opens a session, makes sure a bend radius is set, and
// then either changes a single part or runs the shared rework with the rows from FlexHeightRows.
// The small Flex functions adapt the engine's calls to the row signatures, fixing class and kind
// arguments or dropping outputs. FlexMerge and KDuctCore_FlipRiseFitting do the larger edits at a
// route point: joining two legs into one and turning a rise fitting over.
constexpr int kFlexRouteKind = 2;
constexpr int kFlexPieceClass = 1;
constexpr int kFlexSymbolClass = 2;
constexpr int kFlexEquipmentClass = 5;
constexpr int kFlexVerticalRunKind = 5;
constexpr int kFlexEquipmentKind = 0;
constexpr int kFlexChanged3D = 2;
constexpr int kFlexRefused = -1;
constexpr double kFlexHalfTurn = 180.0;

// The status of the search is ignored and the list it fills decides: the first id in it that is
// not null is the answer, and a null id means no piece at the point.
ObjectId FlexPieceAt(const ObjectIdList& candidates, ObjectId part, const Point3d& point)
{
    ObjectIdList met;
    (void)RootComn_GetConnectBlock7(candidates, part, point, met, nullptr, kFlexPieceClass,
                                    kFlexRouteKind);
    for (const ObjectId id : met)
        if (!id.IsNull())
            return id;
    return {};
}

void FlexRefitAt(ObjectId part, const ObjectIdList& listA, const ObjectIdList& listB)
{
    KDuctCore_RefitPiecesAtPoints(part, listA, listB);
}

void FlexRecord3D(ObjectId part)
{
    KxceComn_Draw3D(part, kFlexChanged3D, 1);
}

// One entry per connect point goes into each of the three lists, so an index means the same point
// in all of them. With the first port on a list A piece, the second on a list B piece and the
// third open, the kinds are 1, 2, 0 and the third id is null. False comes back only when the
// points cannot be read, with the record empty.
bool FlexReadConnections(ObjectId fitting, const ObjectIdList& listA, const ObjectIdList& listB,
                         tarvo::duct::ConnectionRecord& record)
{
    record = {};
    std::vector<Point3d> points;
    if (KxComn_GetConnectPoint(fitting, points, KXCONECT_LAYER.c_str(), nullptr) != 0)
        return false;
    for (const Point3d& point : points) {
        // List A is asked first, so a point met by pieces of both lists counts as side 1.
        ObjectId found = FlexPieceAt(listA, fitting, point);
        int side = 1;
        if (found.IsNull()) {
            found = FlexPieceAt(listB, fitting, point);
            side = found.IsNull() ? 0 : 2;
        }
        record.kinds.push_back(side);
        record.points.push_back(point);
        record.ids.push_back(found);
    }
    return true;
}

host::StringList FlexHeightPairs(ObjectId /*source*/, const std::wstring& heightText)
{
    return {L"S401", heightText};
}

int FlexMoveOnePiece(ObjectId piece, const host::StringList& pairs)
{
    // The save must come before the attribute write and the restore after it, because the restore
    // formats the height text from the S401 it finds on the part. The 3D record is made whatever
    // the write returned.
    KDuctCore_SaveAnnotationTexts(piece);
    const int written = KDuctCore_SetAttrValues(piece, pairs);
    KDuctCore_RestoreAnnotationTexts(piece);
    FlexRecord3D(piece);
    return written;
}

void FlexCollect(int mode, ObjectId symbol, const ObjectIdList& listA, const ObjectIdList& listB,
                 int& countA, int& countB, ObjectIdList& legsA, ObjectIdList& legsB)
{
    // The standpipe rule collects with the companions as the rise elbows do.
    (void)KDuctCore_CollectSymbolNeighbours(mode == 0 ? 0 : 1, symbol, listA, listB, countA,
                                            countB, legsA, legsB);
}

void FlexRisers(ObjectId fitting, const ObjectIdList& listA, const ObjectIdList& listB,
                int& equipmentFound, int& riserFound, ObjectId& equipment, ObjectIdList& risers)
{
    (void)KDuctCore_FindRiserNeighbours(fitting, listA, listB, equipmentFound, riserFound,
                                        equipment, risers);
}

// Passes on only the search result; FlexMerge repeats the search itself because it needs the
// companion and the level mark as ids.
int FlexCentreSymbol(ObjectId fitting, const ObjectIdList& listA, const ObjectIdList& listB)
{
    int lastCode = 0;
    ObjectId companion;
    ObjectId levelMark;
    return KDuctCore_FindCentreSymbols(fitting, listA, listB, lastCode, companion, levelMark);
}

// A failed read is not reported, so a caller has to check the number of points before indexing
// them.
std::vector<Point3d> FlexPortsOf(ObjectId part)
{
    std::vector<Point3d> points;
    (void)KxComn_GetConnectPoint(part, points, KXCONECT_LAYER.c_str(), nullptr);
    return points;
}

// The far end is the leg's connect point away from the centre; without one, or without a fitting
// there, the result is a null id.
ObjectId FlexFittingAtFarEnd(ObjectId leg, const Point3d& centre, const ObjectIdList& members)
{
    Point3d farEnd;
    if (KxComn_GetFarConnectPoint(leg, centre, farEnd) != 0)
        return {};
    return tarvo::duct::rework::FirstFittingAt(members, leg, farEnd);
}

// The first of (A0, B0), (A0, B1), (A1, B0), (A1, B1) that no other pair exceeds, written as
// the new axis and length points of A.
std::vector<Point3d> FlexOuterLine(const std::vector<Point3d>& a, const std::vector<Point3d>& b)
{
    // A's second port is written last in its pairs, so the merged line runs the same way as A did.
    const std::array<std::pair<Point3d, Point3d>, 4> pairs{
        {{a[0], b[0]}, {a[0], b[1]}, {b[0], a[1]}, {b[1], a[1]}}};
    // With A from 0 to 10 and B from 10 to 25 on one line, the distances are 10, 25, 0 and 15; the
    // second pair wins and the line runs from 0 to 25. The strict comparison lets the earlier pair
    // win a tie.
    std::size_t best = 0;
    for (std::size_t i = 1; i < pairs.size(); ++i)
        if (pairs[i].first.DistanceTo(pairs[i].second) >
            pairs[best].first.DistanceTo(pairs[best].second))
            best = i;
    const auto& [x, y] = pairs[best];
    return {x, y, x, y};
}

// The first leg of list A is stretched over both legs and survives; the first leg of list B goes,
// with the fitting and its centre symbols. Everything that depends on the old geometry is read
// first, and the early returns lie before the first change.
void FlexMerge(ObjectId fitting, const ObjectIdList& listA, const ObjectIdList& listB,
               const ObjectIdList& legsA, const ObjectIdList& legsB)
{
    if (legsA.empty() || legsB.empty())
        return;
    const ObjectId kept = legsA.front();
    const ObjectId gone = legsB.front();
    const ObjectId group = RuleComn_getGroupID(fitting, kFlexRouteKind);
    int lastCode = 0;
    ObjectId companion;
    ObjectId levelMark;
    (void)KDuctCore_FindCentreSymbols(fitting, listA, listB, lastCode, companion, levelMark);

    const Point3d centre = RuleComn_getInsertPos(fitting);
    ObjectIdList members;
    (void)RootComn_GetGroupMember(group, members);
    // The far fittings are looked up now because reshaping the kept leg moves its connect points,
    // and the other leg is erased further down.
    const ObjectId farA = FlexFittingAtFarEnd(kept, centre, members);
    const ObjectId farB = FlexFittingAtFarEnd(gone, centre, members);

    const std::vector<Point3d> a = FlexPortsOf(kept);
    const std::vector<Point3d> b = FlexPortsOf(gone);
    if (a.size() < 2 || b.size() < 2)
        return;
    const std::vector<Point3d> line = FlexOuterLine(a, b);
    if (KDuctCore_GetLinkFlag(kept) != 0)
        (void)KDuctCore_UpdateMarkPiece(kept, line, nullptr, nullptr);
    else
        (void)KDuctCore_UpdateStraightPiece(kept, line, nullptr, nullptr);
    // The last two points of the line are the same outer pair as the first two, so their distance
    // is the whole merged length, 25 in a merge of 0 to 10 with 10 to 25.
    KDuctCore_SetLengthAttr(kept, line[2].DistanceTo(line[3]));
    KDuctCore_StoreAttr(kept);
    std::wstring groupName;
    (void)RootComn_AddGroupMember(group, kept, groupName);
    // The far fitting of the erased leg now meets the kept one, so both ends are refitted against
    // the kept leg alone.
    for (const ObjectId end : {farA, farB})
        if (!end.IsNull())
            KDuctCore_RefitConnectedPieces({kept}, end);
    ObjectIdList erased;
    for (const ObjectId id : {gone, fitting, companion, levelMark}) {
        // One id may turn up in two of these roles, so the ids already erased are skipped along
        // with null ones.
        if (id.IsNull() || std::find(erased.begin(), erased.end(), id) != erased.end())
            continue;
        (void)RuleComn_eraseAll(id);
        erased.push_back(id);
    }
    ObjectIdList merged{kept};
    KxceComn_Draw3DList(merged, kFlexChanged3D, 1);
}

void FlexFlip(int up, const std::wstring& heightText, ObjectId fitting, ObjectIdList picked)
{
    (void)KDuctCore_FlipRiseFitting(up, heightText, fitting, std::move(picked));
}

// The shared rework reaches this engine through these rows, so a function assigned directly must
// keep the row's signature; the others go through a Flex adapter.
tarvo::duct::HeightReworkRows MakeFlexRows()
{
    tarvo::duct::HeightReworkRows rows{};
    rows.shift = KDuctCore_ShiftHeight;
    rows.pieceAt = FlexPieceAt;
    rows.refitAt = FlexRefitAt;
    rows.record3D = FlexRecord3D;
    rows.prepareFitting = KDuctCore_LoadAttrDefaults;
    rows.readConnections = FlexReadConnections;
    rows.heightPairs = FlexHeightPairs;
    rows.moveOnePiece = FlexMoveOnePiece;
    rows.routeAngle = KDuctCore_GetRouteAngle;
    rows.collectNeighbours = FlexCollect;
    rows.findRiserNeighbours = FlexRisers;
    rows.centreSymbol = FlexCentreSymbol;
    rows.merge = FlexMerge;
    rows.rebuildCorner = KDuctCore_RebuildCorner;
    rows.rebuildRiseElbow = KDuctCore_RebuildRiseElbow;
    rows.rebuildCornerAsRise = KDuctCore_RebuildCornerAsRise;
    rows.rebuildTee = KDuctCore_RebuildTee;
    rows.rebuildRiseTee = KDuctCore_RebuildRiseTee;
    rows.rebuildTeeAsRise = KDuctCore_RebuildTeeAsRise;
    rows.flipRiseFitting = FlexFlip;
    rows.writeRunLength = KDuctCore_SetLengthAttr;
    return rows;
}

}  // namespace

namespace tarvo::flexduct {

const tarvo::duct::HeightReworkRows& FlexHeightRows()
{
    // Built on the first call and kept for the rest of the run, so callers may hold on to the
    // reference.
    static const tarvo::duct::HeightReworkRows rows = MakeFlexRows();
    return rows;
}

}  // namespace tarvo::flexduct

int KDuctCore_ChangeHeight(int singlePart, double newHeight, host::ObjectIdList picked,
                           std::vector<host::Point3d> points, host::ObjectIdList& routeList,
                           host::ObjectIdList& otherList)
{
    // The session is made while the picked list is still whole, since both branches below move it
    // away, and as a local it lasts until the function returns.
    const tarvo::duct::ReworkSession session(picked);
    if (session.Refused())
        return kFlexRefused;
    // This has to run before either branch, because the fittings they rebuild take the engine's
    // bend radius.
    KDuctCore_KeepBendRadius(routeList, otherList);
    if (singlePart != 0) {
        (void)KDuctCore_ChangePartHeight(newHeight, std::move(picked), std::move(points),
                                         routeList, otherList);
        return 0;
    }
    bool reconstruct = false;
    const int result =
        tarvo::duct::ReworkRouteHeight(tarvo::flexduct::FlexHeightRows(), newHeight,
                                       std::move(picked), routeList, otherList, reconstruct);
    // Nothing to do is not an error for callers here, so that code is turned into 0 and other
    // results pass through.
    return result == tarvo::duct::kNothingDone ? 0 : result;
}

int KDuctCore_FindRiserNeighbours(host::ObjectId fitting, host::ObjectIdList /*routeList*/,
                                  host::ObjectIdList otherList, int& equipmentFound,
                                  int& verticalFound, host::ObjectId& equipment,
                                  host::ObjectIdList& runs)
{
    // Only the list is emptied. The two flags are raised but not lowered, so the caller sets them
    // to 0 beforehand.
    runs.clear();
    ObjectIdList symbols;
    (void)KDuctCore_FindPartsAtCentre(kFlexSymbolClass, fitting, otherList, symbols);
    for (const ObjectId id : symbols) {
        if (KDuctCore_GetPartKindDetail(id) == kFlexVerticalRunKind) {
            runs.push_back(id);
            verticalFound = 1;
        }
    }
    ObjectIdList equipments;
    (void)KDuctCore_FindPartsAtCentre(kFlexEquipmentClass, fitting, otherList, equipments);
    for (const ObjectId id : equipments) {
        if (KDuctCore_GetPartKindDetail(id) == kFlexEquipmentKind) {
            equipment = id;
            equipmentFound = 1;
            // The first matching equipment is enough, while the loop above gathers every vertical
            // run.
            break;
        }
    }
    return 0;
}

void KDuctCore_SetLengthAttr(host::ObjectId part, double length)
{
    // The fraction is dropped, not rounded: 1234.9 is stored as 1234.
    const int whole = static_cast<int>(std::trunc(length));
    (void)KDuctCore_SetAttrValues(part, {L"S304", host::Format(L"%d", whole)});
}

int KDuctCore_FlipRiseFitting(int /*direction*/, const std::wstring& /*heightText*/,
                              host::ObjectId fitting, host::ObjectIdList /*picked*/)
{
    // All three records are read before anything is written. The link and attribute records go
    // back unchanged; only the copy of the parameter items is edited.
    auto link = hostutil::XDataStrings(fitting, kxcomn::kLinkApp);
    auto attr = hostutil::XDataStrings(fitting, kxcomn::kAttributeApp);
    auto para = hostutil::XDataStrings(fitting, tarvo::duct::kDuctParaRecordApp);
    // Without a parameter record there is nothing to turn over, and the 0 returned is the same as
    // after a finished flip.
    if (!para)
        return 0;
    host::StringList items = *para;
    std::wstring value;
    // The scale stays 0.0 when its item is missing and is handed on like that to the redraw or
    // rebuild.
    double scale = 0.0;
    if (KDuctCore_GetParaValue(items, L"単線倍率:", value) == 0)
        scale = host::WtoF(value);
    if (KDuctCore_GetParaValue(items, L"UPDOWN:", value) == 0)
        (void)KDuctCore_SetParaValue(items, L"UPDOWN:", value.starts_with(L"0") ? L"1" : L"0");
    if (KDuctCore_GetParaValue(items, L"VsNo:", value) == 0) {
        int number = host::WtoI(value);
        // The exchange is one expression because two separate tests in a row would turn 3 into 4
        // and back into 3. Other numbers stay, so 5 remains 5.
        number = number == 3 ? 4 : number == 4 ? 3 : number;
        (void)KDuctCore_SetParaValue(items, L"VsNo:", host::Format(L"%d", number));
    }
    if (KDuctCore_GetParaValue(items, L"複線角度:", value) == 0) {
        // A stored 270 gives 450 here, which goes through KXComn_AngleAptitude before it is
        // written back with six decimals.
        const double turned = KXComn_AngleAptitude(host::WtoF(value) + kFlexHalfTurn);
        (void)KDuctCore_SetParaValue(items, L"複線角度:", host::Format(L"%f", turned));
    }
    if (link)
        (void)hostutil::WriteXDataStrings(fitting, kxcomn::kLinkApp, *link);
    if (attr)
        (void)hostutil::WriteXDataStrings(fitting, kxcomn::kAttributeApp, *attr);
    (void)hostutil::WriteXDataStrings(fitting, tarvo::duct::kDuctParaRecordApp, items);
    // The edited records are on the fitting before its block is drawn again; the link flag picks
    // the redraw, as it picks the piece update in FlexMerge.
    if (KDuctCore_GetLinkFlag(fitting) != 0)
        (void)KDuctParts_RedrawFitting(fitting, scale, items);
    else
        (void)KDuctParts_RebuildFittingByKind(fitting, scale, items);
    return 0;
}

// A bend radius for the fittings the rebuilds make: the engine's own, else one of the route's.
void KDuctCore_KeepBendRadius(const host::ObjectIdList& routeList,
                              const host::ObjectIdList& otherList)
{
    // A radius of 1 or more already in the engine wins over the fittings, and the route list is
    // searched before the other list.
    if (KDuctCore_GetBendRadius() >= 1)
        return;
    int value = KDuctCore_FirstFittingBendValue(routeList);
    if (value == 0)
        value = KDuctCore_FirstFittingBendValue(otherList);
    // Zero means that neither list gave a value, and the engine's radius is then left alone.
    if (value != 0)
        KDuctCore_SetBendRadius(value);
}

// Parts of kind 0 or 1 are passed over, and so are a missing R2 and a zero one: fittings with no
// value, 0 and 150 give 150.
int KDuctCore_FirstFittingBendValue(const host::ObjectIdList& parts)
{
    for (const ObjectId part : parts) {
        if (KDuctCore_GetPartKind(part) < 2)
            continue;
        std::wstring value;
        if (KDuctCore_GetPartParaValueKept(part, L"R2:", value) != 0)
            continue;
        const int number = host::WtoI(value);
        if (number != 0)
            return number;
    }
    return 0;
}
