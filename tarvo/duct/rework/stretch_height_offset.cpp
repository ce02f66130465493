// The 45-degree offset at the end fitting of a stretch whose height changes: the end fitting
// replaced by a 45-degree elbow or tee at the old height, then either a sloped piece and a second
// 45-degree elbow inside the first piece, or the first piece itself turned into the slope.
#include "tarvo/duct/rework/stretch_height.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/section/leader_annotations.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/duct/core/connect_blocks.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/level_texts.h"
#include "tarvo/duct/core/para_lists.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/part_params.h"
#include "tarvo/duct/core/part_symbol_code.h"
#include "tarvo/duct/core/real_precision.h"
#include "tarvo/duct/core/route_table_names.h"
#include "tarvo/duct/fitting/fitting_block_hatching.h"
#include "tarvo/duct/piece/stand_symbol_support.h"
#include "tarvo/duct/preview/fitting_edge.h"
#include "tarvo/duct/rework/connect_filters.h"
#include "tarvo/duct/rework/corner_rebuild_frame.h"
#include "tarvo/duct/rework/fitting_records.h"
#include "tarvo/duct/rework/fitting_regen_values.h"
#include "tarvo/duct/rework/piece_attr_pairs.h"
#include "tarvo/duct/rework/piece_refit.h"
#include "tarvo/duct/rework/rework_reads.h"
#include "tarvo/duct/symbols/level_symbol_builders.h"
#include "tarvo/duct/symbols/single_line_values.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/string_utils.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::duct::stretch_offset {
namespace {

using host::ObjectId;
using host::ObjectIdList;
using host::Point3d;
using tarvo::duct::PartAttr;

// Replaces the end fitting of a stretch with a 45-degree one and builds the slope that carries the
// route to its new height. What is needed of the old parts is first read into one context, because
// the old fitting is erased along the way and its group, links and layer go to the new parts. The
// replacement is then made, added, given its records and refitted to its neighbours, after which
// one of two functions builds the slope and updates list A and the picked list. The fitting makers
// also work through shared state: the leg sizes and the current parameter slot have to be set
// before a maker runs, and the slot's results read before another slot is chosen.
constexpr int kElbowCode = 3;
constexpr int kTeeCode = 4;
constexpr int kNothingDone = -1;
constexpr int kEndFittingNotMade = -2;
constexpr int kSlopeBuilt = 1;
constexpr int kPieceIsSlope = 2;
constexpr int kOnlyEndFitting = 0;
// Plan distance from the end of the slope to the insertion point of the second elbow, measured
// along the same direction.
constexpr double kSecondElbowGap = 100.0;
constexpr double kHalfTurnDeg = 180.0;
// The second elbow of a built slope is drawn with opposite arms, so its plan directions show no
// bend. Its table is therefore looked up with this fixed pair, which lies 135 degrees apart.
constexpr double kElbowTableFirstDeg = 180.0;
constexpr double kElbowTableSecondDeg = 315.0;
// The two parameter slots keep the end fitting's values apart from the second elbow's, so making
// the second does not overwrite the first.
constexpr int kEndFittingSlot = 0;
constexpr int kSecondElbowSlot = 1;

void WriteRecord(ObjectId id, const wchar_t* app, const host::StringList& list)
{
    // An empty list is not written, so a record the source part did not have is not created on the
    // new one.
    if (!list.empty())
        (void)hostutil::WriteXDataStrings(id, app, list);
}

// What the builder reads of the end fitting (F0), the picked piece (Q0) and their neighbours
// before anything changes.
struct OffsetContext {
    // picked, nb0 and nb1 may be null and are tested before a part is changed through them.
    // endFitting keeps the old id after the erase, since list A is still searched for it at the
    // end.
    ObjectId endFitting, picked, nb0, nb1;
    Point3d p0, pickPoint;
    bool hasPickPoint = false;
    // The end of the picked piece away from the end fitting; it stays in place when the piece is
    // redrawn behind a new slope.
    Point3d pickedFar;
    std::wstring floorLevel;  // F0's, empty unless elevations are kept
    std::wstring nb0Height;

    // From here on come values copied from the old parts, so that they outlast the erase.
    ObjectId group;
    int linkKind = 0;
    host::StringList links, attrs, para;
    std::wstring use, sizeText;  // F0's S303 and SSP1
    host::StringList pickedLinks, pickedAttrs, pickedPara, pickedLeader;
    std::wstring pickedSquare;  // "%dx%d" of Q0's diameter
    std::wstring layer, linetype;
    int lineWeight = 0, colour = 0;
    int rectangular = 0, standPattern = 0, forked = 0, whisker = 0, material = 0;
    std::vector<Point3d> connectPoints;
    int code = 0;

    // Not filled by ReadContext: DuctCore_BuildStretchOffset sets these four right after it,
    // before a fitting is made.
    double oldHeight = 0.0, newHeight = 0.0, distance = 0.0;
    bool down = false;
};

OffsetContext ReadContext(const ObjectIdList& picked, const std::vector<Point3d>& points,
                          const ObjectIdList& listA, const ObjectIdList& listB)
{
    // Runs before the first change to the drawing. It needs a list A with at least one part, which
    // the caller checks, because front() on an empty list is undefined.
    OffsetContext c;
    c.endFitting = listA.front();
    c.picked = picked.empty() ? ObjectId() : picked.front();
    ObjectIdList neighbours;
    // The neighbours are searched in list B, so nb0 and nb1 are straight pieces on the rest of the
    // route; they come in the order of the fitting's connection points.
    DuctCore_CollectConnectedParts(c.endFitting, listB, neighbours);
    c.nb0 = !neighbours.empty() ? neighbours[0] : ObjectId();
    c.nb1 = neighbours.size() > 1 ? neighbours[1] : ObjectId();
    c.p0 = RuleComn_getInsertPos(c.endFitting);
    c.hasPickPoint = !points.empty();
    if (c.hasPickPoint)
        c.pickPoint = points.front();
    // Becomes the height of the new end fitting, which stays level with the route it joins.
    c.nb0Height = PartAttr(c.nb0, L"S401");
    if (tarvo::duct::ElevationItemsKept())
        (void)DuctCore_GetFloorLevelText(1, c.endFitting, PartAttr(c.endFitting, L"S401"),
                                         c.floorLevel);
    if (!c.picked.IsNull()) {
        Point3d nearEnd;
        // Preset because the ordering below leaves its outputs alone when the piece has fewer than
        // two connection points.
        c.pickedFar = c.p0;
        // Measured from the end fitting's insertion point and not from the pick point, so the far
        // end is the one away from the fitting wherever the user picked.
        DuctCore_OrderTwoLegPoints({c.p0}, tarvo::ConnectPointsOf(c.picked), c.pickedFar,
                                   nearEnd);
    }

    c.group = RuleComn_getGroupID(c.endFitting, tarvo::duct::kDuctRouteKind);
    c.linkKind = DuctCore_GetLinkKind(c.endFitting);
    c.links = preview::ReadRecord(c.endFitting, kxcomn::kLinkApp);
    c.attrs = preview::ReadRecord(c.endFitting, kxcomn::kAttributeApp);
    c.para = preview::ReadRecord(c.endFitting, tarvo::duct::kDuctParaRecordApp);
    c.use = PartAttr(c.endFitting, L"S303");
    c.sizeText = PartAttr(c.endFitting, L"SSP1");
    c.pickedLinks = preview::ReadRecord(c.picked, kxcomn::kLinkApp);
    c.pickedAttrs = preview::ReadRecord(c.picked, kxcomn::kAttributeApp);
    c.pickedPara = preview::ReadRecord(c.picked, tarvo::duct::kDuctParaRecordApp);
    c.pickedLeader = preview::ReadRecord(c.picked, kAnnoLeaderApp);
    const int diameter = host::WtoI(PartAttr(c.picked, L"S120"));
    // A diameter of 300 gives "300x300", the size text of the second elbow on a built slope.
    c.pickedSquare = host::Format(L"%dx%d", diameter, diameter);

    (void)RootComn_GetRootLineInfo(c.endFitting, nullptr, c.layer, c.linetype, c.lineWeight,
                                   c.colour);
    DuctCore_GetPieceShape(c.endFitting, c.para, c.rectangular, c.standPattern, c.forked,
                           c.whisker, c.material);
    if (!c.picked.IsNull()) {
        int width = 0;
        int height = 0;
        int pieceDiameter = 0;
        DuctCore_GetPieceSizes(c.picked, c.rectangular, width, height, pieceDiameter);
        DuctCore_SetBranchLegSize(width, height, pieceDiameter);
    }
    // The old leg points and symbol code are taken here as well; MakeEndFitting uses them to
    // choose between tee and elbow and to tell the legs apart.
    c.connectPoints = tarvo::ConnectPointsOf(c.endFitting);
    c.code = GetPartSymbolCode(c.endFitting);
    return c;
}

// A key missing from the list gives 0.0, so callers cannot tell a missing size from a size of
// zero.
double ParaSize(const host::StringList& para, const wchar_t* key)
{
    std::wstring value;
    return DuctCore_GetParaValue(para, key, value) == 0 ? host::WtoF(value) : 0.0;
}

// A leg points at the connected part's insertion point where there is such a part; otherwise it
// keeps the direction of the old leg point passed as fallback.
Point3d TowardsOr(ObjectId part, const Point3d& fallback)
{
    return part.IsNull() ? fallback : RuleComn_getInsertPos(part);
}

// The new 45-degree end fitting, not yet in the drawing, its table name, and the leg point on the
// picked piece's side (K).
struct EndFitting {
    // Null when the maker gave nothing; the caller tests this before it erases the old fitting.
    std::unique_ptr<host::BlockReference> entity;
    std::wstring tableName;
    Point3d pickedSide;
};

// Draws the replacement at the old insertion point, with legs towards the parts that were
// connected there. A tee stays a tee and any other code becomes an elbow. The parameter slot must
// already be selected, since the maker fills the current one.
EndFitting MakeEndFitting(const OffsetContext& c)
{
    using tarvo::duct::rework::DirectionTo;
    EndFitting made;
    // Without a pick point the reference is empty, and the ordering functions fall back to the
    // stored order of the connection points.
    const std::vector<Point3d> reference =
        c.hasPickPoint ? std::vector<Point3d>{c.pickPoint} : std::vector<Point3d>{};
    const double d1 = ParaSize(c.para, L"D1:");
    const double d2 = ParaSize(c.para, L"D2:");
    const int upDown = c.down ? 1 : 0;
    // The leg sizes go in before the makers run, as the maker calls below carry no sizes of their
    // own.
    DuctCore_SetMainLegSize(0, 0, d1);
    DuctCore_SetBranchLegSize(0, 0, d2);
    if (c.code == kTeeCode) {
        // Starting values for a fitting with fewer than three connection points, where the
        // ordering below assigns nothing.
        Point3d first = c.p0;
        Point3d second = c.p0;
        Point3d nearest = c.p0;
        // The leg nearest the pick point is taken as the picked piece's. It goes in as the third
        // direction, after those of nb0 and nb1. The directions are computed before the call, so
        // it does not matter that the maker then writes the arm ends into the same variables.
        DuctCore_OrderThreeLegPoints(reference, c.connectPoints, first, second, nearest);
        (void)DuctCore_MakeTee45Entity(
            made.entity, made.tableName, c.rectangular, c.forked, c.whisker, c.material,
            c.linkKind, upDown, 0, c.p0, DirectionTo(c.p0, TowardsOr(c.nb0, first)),
            DirectionTo(c.p0, TowardsOr(c.nb1, second)),
            DirectionTo(c.p0, TowardsOr(c.picked, nearest)), first, second, nearest);
        // From here on both leg sizes hold D2, the size of the leg the stretch hangs on, for the
        // parts made after the tee. After an elbow the main size stays D1.
        DuctCore_SetMainLegSize(0, 0, d2);
        // Read after the maker, so this is the end of the new tee's third arm.
        made.pickedSide = nearest;
        return made;
    }
    Point3d farLeg = c.p0;
    Point3d nearLeg = c.p0;
    DuctCore_OrderTwoLegPoints(reference, c.connectPoints, farLeg, nearLeg);
    // Copied ahead of the maker call, which overwrites nearLeg with the new arm end, so this is
    // the old elbow's leg point.
    made.pickedSide = nearLeg;
    (void)DuctCore_MakeElbow45Entity(made.entity, made.tableName, c.rectangular, c.forked,
                                     c.whisker, c.material, c.linkKind, upDown, 0, c.p0,
                                     DirectionTo(c.p0, TowardsOr(c.nb0, farLeg)),
                                     DirectionTo(c.p0, TowardsOr(c.picked, nearLeg)), farLeg,
                                     nearLeg);
    return made;
}

// Takes over the entity and gives it the old end fitting's layer, linetype, line weight and
// colour, so the new parts look like the one they replace.
ObjectId AddToDrawing(std::unique_ptr<host::Entity> entity, const OffsetContext& c)
{
    return tarvo::duct::corner::AddRebuiltPiece(std::move(entity), c.layer, c.linetype,
                                                c.lineWeight, c.colour, c.linkKind);
}

// The view number the fitting geometry wrote into the current slot's parameter list.
std::wstring CurrentViewNumber()
{
    // Call this while the slot the maker filled is still the current one; after
    // DuctCore_SetRouteAttrKind the number would come from another list.
    std::wstring value;
    (void)DuctCore_GetParaValue(DuctCore_GetRouteAttrArray(), L"VsNo:", value);
    return host::Format(L"%d", host::WtoI(value));
}

// KX_LINK, KX_ATTR (from the part's table), KX_DUCTPARA of the slot, and the end fitting's group.
void WriteFittingRecords(const OffsetContext& c, ObjectId part, const std::wstring& tableName,
                         const host::StringList& links, const std::wstring& height,
                         const std::wstring& sizeText, const std::wstring* viewNumber, int slot)
{
    // Filled for the part's height and the floor level; it is passed on only when a floor level
    // was read, which happens only while elevations are kept.
    std::wstring elevation;
    (void)DuctCore_AddHeightTexts(part, c.floorLevel, height, elevation);
    (void)DuctCore_WriteFittingRecords(part, c.rectangular, c.material, tableName, nullptr,
                                       height.c_str(), sizeText.c_str(), c.use.c_str(), &links,
                                       viewNumber != nullptr ? viewNumber->c_str() : nullptr,
                                       c.floorLevel.empty() ? nullptr : elevation.c_str());
    // The slot is selected before the parameter list is fetched, because
    // DuctCore_GetRouteAttrArray returns the list of whichever slot is current.
    DuctCore_SetRouteAttrKind(slot);
    (void)tarvo::duct::StoreDuctParaRecord(part, DuctCore_GetRouteAttrArray());
    std::wstring groupName;
    (void)RootComn_AddGroupMember(c.group, part, groupName);
}

// The slope's KX_ATTR: Q0's with its plan length, mid height, elevation and slope.
host::StringList SlopeAttrs(const OffsetContext& c, const std::wstring& lengthText, double slope)
{
    using namespace tarvo::duct;
    // Works on a copy, so the context's list stays as it was read from the picked piece.
    host::StringList list = c.pickedAttrs;
    CAttributeData data;
    // A slope has no single height, so S401 gets the middle: from 2500 to 3000 it is 2750.
    const std::wstring mid = rework::LevelText((c.oldHeight + c.newHeight) / 2.0);
    (void)data.SetAtAtt(&list, L"S304", lengthText);
    (void)data.SetAtAtt(&list, L"S401", mid);
    // The elevation text follows the mid height as well, so that SELV and S401 describe the same
    // point of the slope.
    if (ElevationItemsKept()) {
        std::wstring elevation;
        (void)DuctCore_AddHeightTexts(c.picked, c.floorLevel, mid, elevation);
        DuctCore_SetAttrSELV(list, elevation);
    }
    // The slope is signed: positive when the stretch rises, negative when it drops.
    DuctCore_SetAttrS402(list, slope);
    return list;
}

void HideUnderHigher(ObjectId first, ObjectId second)
{
    // Both parts are needed for a comparison; with either one null nothing is hidden.
    if (!first.IsNull() && !second.IsNull())
        tarvo::duct::corner::HideLowerUnderHigher(first, second);
}

// Hatched, marked modified and recorded for the 3D view, each when not null.
void FinishParts(const ObjectIdList& parts)
{
    // Callers pass their parts without testing them, so the null ids of absent neighbours or
    // failed pieces are dropped here.
    ObjectIdList present;
    for (const ObjectId id : parts) {
        if (!id.IsNull())
            present.push_back(id);
    }
    DuctCore_HatchFittingBlocks(present, tarvo::duct::corner::HatchInEffect());
    tarvo::duct::corner::ReportTo3D(present, {});
}

void RemoveFromList(ObjectIdList& list, ObjectId id)
{
    // Takes out the first match; an id that is not in the list changes nothing.
    if (auto at = std::find(list.begin(), list.end(), id); at != list.end())
        list.erase(at);
}

// Link kind 0 is redrawn as a plain piece, other kinds as a route mark piece, so the piece keeps
// its way of being drawn.
void RedrawPiece(ObjectId piece, const std::vector<Point3d>& points)
{
    if (DuctCore_GetLinkKind(piece) == 0)
        (void)DuctCore_RebuildPlainPiece(piece, points, nullptr, nullptr, nullptr);
    else
        (void)DuctCore_RebuildRouteMarkPiece(piece, points, nullptr, nullptr, nullptr);
}

// Puts the slope and a second elbow between the new end fitting and the picked piece, which is
// shortened to make room. With the fitting at (0,0), direction 0 and distance 500, the slope runs
// to (500,0), the elbow sits at (600,0), and the picked piece is redrawn from (500,0) to its far
// end before it is refitted to the elbow.
int BuildSlope(const OffsetContext& c, ObjectId newEnd, const Point3d& pickedSide,
               ObjectIdList& picked, ObjectIdList& listA)
{
    using namespace tarvo::duct;
    // Slope, elbow and gap all use this one direction, which keeps them in line in plan.
    const double a = rework::DirectionTo(c.p0, pickedSide);
    Point3d slopeEnd;
    RootComn_PointRotation2(c.p0, c.distance, a, slopeEnd);

    std::unique_ptr<host::Entity> piece;
    std::unique_ptr<host::Entity> line;
    double endX = 0.0;
    double endY = 0.0;
    Point3d startOut;
    Point3d endOut;
    Point3d endPoint;
    (void)DuctCore_DrawFittingEdge(piece, line, c.rectangular, c.linkKind, endX, endY, c.distance,
                                   a, c.p0, startOut, endOut, c.p0, endPoint, 0);
    // Link kind 0 takes the piece even if it is null; the other kinds use the line when no piece
    // was drawn.
    std::unique_ptr<host::Entity> slopeEntity =
        c.linkKind == 0 || piece ? std::move(piece) : std::move(line);
    const ObjectId slope = AddToDrawing(std::move(slopeEntity), c);
    if (!slope.IsNull()) {
        const std::wstring lengthText = rework::LevelText(c.distance);
        // Divides by the length as S304 stores it, after formatting, so slope and stored length
        // agree. A rise from 2500 to 3000 over 1000 gives 0.5, a drop from 3000 to 2500 gives
        // -0.5.
        const double slopeValue = (c.newHeight - c.oldHeight) / host::WtoF(lengthText);
        // The slope carries on the picked piece's links, parameters and leader record; only its
        // attributes are adapted.
        WriteRecord(slope, kxcomn::kLinkApp, c.pickedLinks);
        WriteRecord(slope, kxcomn::kAttributeApp, SlopeAttrs(c, lengthText, slopeValue));
        WriteRecord(slope, kDuctParaRecordApp, c.pickedPara);
        WriteRecord(slope, kAnnoLeaderApp, c.pickedLeader);
        std::wstring groupName;
        (void)RootComn_AddGroupMember(c.group, slope, groupName);
        // The slope was drawn from the fitting's insertion point, so it still has to be fitted to
        // the fitting's arm.
        DuctCore_RefitAdjoiningPieces({slope}, newEnd);
    }

    Point3d elbowAt;
    RootComn_PointRotation2(slopeEnd, kSecondElbowGap, a, elbowAt);
    // Selected before the maker runs, so the second elbow's parameters go into their own slot.
    DuctCore_SetRouteAttrKind(kSecondElbowSlot);
    std::unique_ptr<host::BlockReference> elbowEntity;
    Point3d arm1;
    Point3d arm2;
    (void)DuctCore_MakeRB45LSymbol(elbowEntity, c.rectangular, 0, c.forked, c.whisker,
                                   c.down ? 1 : 0, 1, rework::NormalAngle(a + kHalfTurnDeg), a,
                                   elbowAt, elbowAt, arm1, arm2, c.linkKind, c.material, 0);
    std::wstring tableName;
    (void)DuctCore_GetElbowTableName(c.rectangular, kElbowTableFirstDeg, kElbowTableSecondDeg,
                                     &tableName, 0);
    // Null when the drawing took no elbow; the steps below that need it test for that.
    const ObjectId elbow = AddToDrawing(std::move(elbowEntity), c);
    // The second elbow lies at the new height and gets the picked piece's size, while its links
    // come from the old end fitting. No view number is passed for it.
    if (!elbow.IsNull())
        WriteFittingRecords(c, elbow, tableName, c.links, KxComn_RealFormat(c.newHeight,
                                                                            RealPrecision(), 0),
                            c.pickedSquare, nullptr, kSecondElbowSlot);

    if (!c.picked.IsNull()) {
        // The piece is redrawn first, because the refits to the elbow that follow work on the
        // shortened piece.
        RedrawPiece(c.picked, {slopeEnd, c.pickedFar, slopeEnd, c.pickedFar});
        if (!elbow.IsNull()) {
            DuctCore_RefitAdjoiningPieces({c.picked}, elbow);
            DuctCore_RefitAdjoiningPieces({c.picked, slope}, elbow);
        }
    }
    // Looked up before list A changes below, when index 1 is still the part after the old end
    // fitting; null when the stretch has just the one part.
    const ObjectId second = listA.size() > 1 ? listA[1] : ObjectId();
    if (!second.IsNull()) {
        const std::wstring height = rework::LevelText(c.newHeight);
        // Names and values alternate in this list, so the elevation has to be added as a pair too.
        // Only the part after the end fitting gets its height here, not those further along list
        // A.
        host::StringList pairs{L"S401", height};
        if (ElevationItemsKept()) {
            std::wstring elevation;
            (void)DuctCore_AddHeightTexts(second, c.floorLevel, height, elevation);
            pairs.insert(pairs.end(), {L"SELV", elevation});
        }
        (void)DuctCore_SetAttrPairs(second, pairs);
    }
    if (!newEnd.IsNull() && !slope.IsNull() && !elbow.IsNull()) {
        // Taken in route order, each part against the next, since overlaps arise where neighbours
        // at different heights meet.
        HideUnderHigher(newEnd, slope);
        HideUnderHigher(slope, elbow);
    }
    // Runs after the records and refits above, when the attributes of the new parts have been
    // written.
    for (const ObjectId id : {newEnd, slope, elbow}) {
        if (!id.IsNull())
            DuctCore_StoreAttr(id);
    }
    if (!slope.IsNull() && !second.IsNull())
        KxceComn_ReMakeGroupLeaderAnno(second, {slope});
    FinishParts({newEnd, c.nb0, c.nb1, second, slope, elbow});

    // List A then describes the level stretch at the new height: [end fitting, piece, rest]
    // becomes [second elbow, piece, rest]. The new end fitting and the slope are left out, because
    // they lead up or down to it.
    RemoveFromList(listA, c.endFitting);
    if (!elbow.IsNull())
        listA.insert(listA.begin(), elbow);
    // The picked list then names the part that follows the second elbow; without such a part it
    // stays as it was.
    if (!listA.empty() && !second.IsNull())
        picked = {second};
    return kSlopeBuilt;
}

// Keeps the first piece and gives it the slope's attributes instead of drawing a new one; if the
// third part is an elbow, it is replaced by a 45-degree elbow at the same point.
int TurnPieceIntoSlope(const OffsetContext& c, ObjectId newEnd, ObjectIdList& picked,
                       ObjectIdList& listA)
{
    using namespace tarvo::duct;
    // Read before the refit to the second elbow below, which can change S304.
    const double formerLength = host::WtoF(PartAttr(c.picked, L"S304"));
    // A piece without length gets slope 0 instead of a division by zero.
    const double slope = formerLength != 0.0 ? (c.newHeight - c.oldHeight) / formerLength : 0.0;
    // Written once the piece has met its last fitting: a refit sets S304 from the piece's length
    // points, and the slope's S304 is its plan length d.
    const auto writeSlope = [&] {
        if (c.picked.IsNull())
            return;
        // The attributes start from those read before any change, so whatever the refits wrote
        // into this record is replaced as a whole.
        WriteRecord(c.picked, kxcomn::kAttributeApp,
                    SlopeAttrs(c, rework::LevelText(c.distance), slope));
        WriteRecord(c.picked, kDuctParaRecordApp, c.pickedPara);
    };
    // With no part after the end fitting there is no second elbow to make, so the slope is written
    // at once.
    if (listA.size() == 1) {
        writeSlope();
        // The end fitting was replaced: the stretch names the new one from here on.
        listA.front() = newEnd;
        return kOnlyEndFitting;
    }

    ObjectId elbow;
    // A stretch of two parts, or one whose third part is no elbow, skips this block; elbow then
    // stays null and the piece still gets its slope.
    if (listA.size() > 2 && GetPartSymbolCode(listA[2]) == kElbowCode) {
        const ObjectId farElbow = listA[2];
        const Point3d at = RuleComn_getInsertPos(farElbow);
        Point3d farLeg = at;
        Point3d nearLeg = at;
        // The leg nearer the pick point is taken as the one facing the slope, the other as the one
        // leading on along the stretch.
        DuctCore_OrderTwoLegPoints(c.hasPickPoint ? std::vector<Point3d>{c.pickPoint}
                                                  : std::vector<Point3d>{},
                                   tarvo::ConnectPointsOf(farElbow), farLeg, nearLeg);
        const double towardsNear = rework::DirectionTo(at, nearLeg);
        const double towardsFar = rework::DirectionTo(at, farLeg);
        // Position, leg directions and links are all taken from the old elbow before the erase in
        // the next step.
        const host::StringList farLinks = preview::ReadRecord(farElbow, kxcomn::kLinkApp);
        (void)RuleComn_eraseAll(farElbow);
        DuctCore_SetRouteAttrKind(kSecondElbowSlot);
        std::unique_ptr<host::BlockReference> entity;
        std::wstring tableName;
        (void)DuctCore_MakeElbow45Entity(entity, tableName, c.rectangular, c.forked, c.whisker,
                                         c.material, c.linkKind, c.down ? 1 : 0, 1, at,
                                         towardsNear, towardsFar, nearLeg, farLeg);
        // Fetched while the second elbow's slot is current and freshly filled by the maker.
        const std::wstring viewNumber = CurrentViewNumber();
        elbow = AddToDrawing(std::move(entity), c);
        if (!elbow.IsNull()) {
            // Unlike the elbow of a built slope, this one replaces an existing fitting: it keeps
            // that fitting's links and takes its size text from the end fitting.
            WriteFittingRecords(c, elbow, tableName, farLinks, rework::LevelText(c.newHeight),
                                c.sizeText, &viewNumber, kSecondElbowSlot);
            if (!c.picked.IsNull())
                DuctCore_RefitAdjoiningPieces({c.picked}, elbow);
        }
    }
    writeSlope();
    if (!c.picked.IsNull() && !elbow.IsNull()) {
        HideUnderHigher(newEnd, c.picked);
        HideUnderHigher(c.picked, elbow);
    }
    for (const ObjectId id : {newEnd, elbow}) {
        if (!id.IsNull())
            DuctCore_StoreAttr(id);
    }
    FinishParts({newEnd, c.nb0, c.nb1, c.picked, elbow});
    // Both leave the list, since the piece now joins the two heights and no longer belongs to the
    // level stretch.
    RemoveFromList(listA, c.endFitting);
    RemoveFromList(listA, c.picked);
    // The picked piece has become the slope, so it is no longer offered as picked while list A
    // still holds parts.
    if (!listA.empty() && !picked.empty())
        picked.clear();
    return kPieceIsSlope;
}

}  // namespace
}  // namespace tarvo::duct::stretch_offset


// Order matters here: read the context, make the new fitting, erase the old one, add and refit the
// new one, then build the slope. Each step relies on the state the one before it leaves.
int DuctCore_BuildStretchOffset(int mode, double oldHeight, double newHeight, double distance,
                                host::ObjectIdList& picked, const std::vector<host::Point3d>& points,
                                host::ObjectIdList& listA, const host::ObjectIdList& listB)
{
    // The heights are compared exactly, so even a tiny difference goes on to build an offset.
    // Testing for an empty list here is what allows ReadContext to use its first entry.
    if (oldHeight == newHeight || listA.empty())
        return tarvo::duct::stretch_offset::kNothingDone;
    tarvo::duct::stretch_offset::OffsetContext c = tarvo::duct::stretch_offset::ReadContext(picked, points, listA, listB);
    c.oldHeight = oldHeight;
    c.newHeight = newHeight;
    c.distance = distance;
    // Equal heights have already been sent back, so this means the new height is lower: 3000 to
    // 2500 gives true, 2500 to 3000 false.
    c.down = !(newHeight > oldHeight);

    // Values left in the parameter lists by earlier work must not end up in the new fittings'
    // records, so the lists are cleared before a slot is chosen and filled.
    DuctCore_ClearParaLists();
    DuctCore_SetRouteAttrKind(tarvo::duct::stretch_offset::kEndFittingSlot);
    tarvo::duct::stretch_offset::EndFitting made = tarvo::duct::stretch_offset::MakeEndFitting(c);
    // The old fitting goes only once its replacement exists: a maker that gives nothing leaves
    // the route as it was.
    if (!made.entity)
        return tarvo::duct::stretch_offset::kEndFittingNotMade;
    // Saved now, because the functions that build the slope switch to the second elbow's slot.
    const std::wstring viewNumber = tarvo::duct::stretch_offset::CurrentViewNumber();
    (void)RuleComn_eraseAll(c.endFitting);
    const host::ObjectId newEnd = tarvo::duct::stretch_offset::AddToDrawing(std::move(made.entity), c);
    if (!newEnd.IsNull()) {
        // The height comes from nb0 and not from oldHeight, so the fitting matches the piece it is
        // connected to.
        tarvo::duct::stretch_offset::WriteFittingRecords(c, newEnd, made.tableName, c.links, c.nb0Height, c.sizeText,
                            &viewNumber, tarvo::duct::stretch_offset::kEndFittingSlot);
        host::ObjectIdList neighbours;
        for (const host::ObjectId id : {c.nb0, c.nb1}) {
            if (!id.IsNull())
                neighbours.push_back(id);
        }
        // The neighbours on the rest of the route are refitted first, then the picked piece, each
        // to the arms of the new fitting.
        DuctCore_RefitAdjoiningPieces(neighbours, newEnd);
        if (!c.picked.IsNull())
            DuctCore_RefitAdjoiningPieces({c.picked}, newEnd);
    }

    // Any mode other than 1 turns the piece itself into the slope. Only the built slope needs
    // pickedSide, as it has to know which way to run.
    const int result = mode == 1 ? tarvo::duct::stretch_offset::BuildSlope(c, newEnd, made.pickedSide, picked, listA)
                                 : tarvo::duct::stretch_offset::TurnPieceIntoSlope(c, newEnd, picked, listA);
    // Refreshed once, after the last change, whichever way the slope was made.
    PipeComn_UpdateDisplay();
    return result;
}
