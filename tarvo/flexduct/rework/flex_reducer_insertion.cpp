// The flexible-duct reducer between a kept fitting and a resized piece.
#include "tarvo/flexduct/rework/flex_reducer_insertion.h"

#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/flexduct/kduct/kduct_engine_values.h"
#include "tarvo/flexduct/kduct/kduct_tables.h"
#include "tarvo/duct/rework/reducer_insertion.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/flexduct/core/flex_engine_state.h"
#include "tarvo/flexduct/core/flex_part_classes.h"
#include "tarvo/flexduct/rework/flex_annotation_texts.h"
#include "tarvo/flexduct/rework/flex_height_edits.h"
#include "tarvo/flexduct/rework/flex_part_records.h"
#include "tarvo/flexduct/rework/flex_piece_updates.h"
#include "tarvo/flexduct/rework/flex_record_writers.h"
#include "tarvo/flexduct/symbols/flex_length_probes.h"
#include "tarvo/flexduct/symbols/flex_rework_wrappers.h"
#include "tarvo/flexduct/symbols/flex_symbol_blocks.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_texts.h"
#include "kxcomn/data/settings.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace {

using host::ObjectId;
using host::Point3d;
using FlexPoints = std::vector<Point3d>;

// Puts a reducer between a fitting that keeps its size and a piece whose size has changed. The
// insertion reads both parts and makes its refusal tests first, then builds the symbol outside the
// drawing and checks that it fits. After that it adds the reducer, makes the short piece and
// shortens the old one, in this order, because both pieces take their ends from the reducer's
// connection points. One look, read from the old piece at the start, styles both new parts. The
// leg sizes and the attribute list are engine state shared between calls, so they are set before
// the steps that work from them.
constexpr int kFlexReducerRouteKind = 2;
constexpr int kFlexReducerChanged3D = 2;

// The point of points nearest to target (the first of equals); target itself without points.
Point3d FlexNearestOf(const FlexPoints& points, const Point3d& target)
{
    Point3d best = target;
    // A distance is never negative, so -1 marks that no point has been taken yet.
    double bestDistance = -1.0;
    for (const Point3d& p : points) {
        const double d = p.DistanceTo(target);
        if (bestDistance < 0.0 || d < bestDistance) {
            bestDistance = d;
            best = p;
        }
    }
    return best;
}

// Of the first two points, the index of the one farther from target (the second unless the
// first is strictly farther).
std::size_t FlexFartherIndex(const FlexPoints& points, const Point3d& target)
{
    // Both points are read without a size test; the callers make sure that there are at least two.
    // Distances of 500 and 500 give index 1.
    return points[0].DistanceTo(target) > points[1].DistanceTo(target) ? 0 : 1;
}

std::wstring FlexAttrOf(ObjectId part, const wchar_t* item)
{
    CAttributeData data;
    return data.GetValueAttID(part, item);
}

std::wstring FlexWholeLength(double length)
{
    // The fraction is cut off, not rounded: 1234.9 gives "1234". The length has to fit an int.
    return host::Format(L"%d", static_cast<int>(std::trunc(length)));
}

// What the reducer and the short piece take from the resized piece.
struct FlexPieceLook {
    std::wstring layer;
    std::wstring linetype;
    int lineWeight = 0;
    int colour = 0;
    // Not 0 selects CONTINUOUS with the duct line weight as the second style, and lets a reducer
    // in even while reducers are switched off.
    int linkFlag = 0;
    // Also serves as the shape for the reducer builder and the length calculation.
    int rectangular = 0;
    int material = 0;
    int directAttach = 0;
    int whisker = 0;
};

FlexPieceLook FlexLookOf(ObjectId piece)
{
    FlexPieceLook look;
    (void)RootComn_GetRootLineInfo(piece, nullptr, look.layer, look.linetype, look.lineWeight,
                                   look.colour);
    look.linkFlag = KDuctCore_GetLinkFlag(piece);
    // Needed as an output argument; its value is dropped.
    int standPattern = 0;
    // An empty item list: the attach, whisker and material values stay 0.
    KDuctCore_ReadPartOptions(piece, {}, look.rectangular, standPattern, look.directAttach,
                              look.whisker, look.material);
    return look;
}

// Has to run before the entity is added: KDuctCore_SetEntityProps refuses one that is already in a
// drawing, and as the result is ignored here, the style would go missing without notice.
void FlexStyle(host::Entity* entity, const FlexPieceLook& look)
{
    (void)KDuctCore_SetEntityProps(entity, look.layer, look.linetype, look.lineWeight, look.colour,
                                   L"CONTINUOUS", static_cast<int>(gblComn_ductLineWeight),
                                   look.linkFlag != 0 ? 1 : 0);
}

ObjectId FlexAddToDrawing(std::unique_ptr<host::Entity> entity)
{
    ObjectId id;
    // The drawing owns the entity once the add has returned 0, so the pointer lets go only then.
    // After a failed add the unique_ptr deletes the entity.
    if (entity && RuleComn_addEntity(entity.get(), &id) == 0)
        (void)entity.release();
    return id;
}

void FlexJoinGroup(ObjectId fitting, ObjectId part)
{
    // The group is looked up from the fitting, which puts the new part into the same route; the
    // name is an output that nobody reads here.
    std::wstring groupName;
    (void)RootComn_AddGroupMember(RuleComn_getGroupID(fitting, kFlexReducerRouteKind), part,
                                  groupName);
}

void FlexCopyRecord(ObjectId from, ObjectId to, const wchar_t* app)
{
    // When the source lacks the record, the target keeps what it has.
    if (auto record = hostutil::XDataStrings(from, app))
        (void)hostutil::WriteXDataStrings(to, app, *record);
}

// The reducer's records: KX_LINK of the fitting, KX_ATTR of the reducer table with the piece's
// height and use and the reducer's sizes, KX_DUCTPARA the route core's list 1.
void FlexWriteReducerRecords(ObjectId reducer, ObjectId fitting, ObjectId piece,
                             const FlexPieceLook& look, const std::wstring& tableName,
                             const std::wstring& sizeText)
{
    // A fitting without the record gives an empty list, which is still passed on as a given one.
    const host::StringList link =
        hostutil::XDataStrings(fitting, kxcomn::kLinkApp).value_or(host::StringList{});
    const std::wstring height = FlexAttrOf(piece, L"S401");
    const std::wstring use = FlexAttrOf(piece, L"S303");
    // S501 and SVNO are passed as null and so are not replaced; sizeText goes in as SSP1.
    KDuctCore_WriteLinkAndAttr(reducer, look.rectangular, look.material, tableName, nullptr,
                               height.c_str(), sizeText.c_str(), use.c_str(), &link, nullptr);
    // The list kind is shared state, so it is chosen again right before the array is read,
    // although the reducer builder has already set it to 1.
    KDuctCore_SetRouteAttrKind(1);
    host::StringList items;
    KDuctCore_GetRouteAttrArray(items);
    (void)tarvo::duct::StoreDuctParaRecord(reducer, items);
}

// The short piece of the kept size from the fitting to the reducer.
ObjectId FlexAddShortPiece(ObjectId fitting, ObjectId piece, ObjectId reducer,
                           const tarvo::duct::ReducerPlacement& placement, double lengthMm,
                           const Point3d& origin, const std::wstring& keep,
                           const FlexPieceLook& look)
{
    // The piece is made in two passes. A provisional entity, reducer length plus clearance long,
    // gives the drawing a part that can carry records and a group; KDuctCore_UpdatePiece then
    // redraws it along its real points.
    const FlexPoints fittingPoints = tarvo::ConnectPointsOf(fitting);
    const FlexPoints reducerPoints = tarvo::ConnectPointsOf(reducer);
    // The result of the read is not tested, because the caller has already had 0 for this piece
    // and nothing has changed it since.
    Point3d pieceStart;
    Point3d pieceEnd;
    (void)RuleComn_rootPoint(piece, pieceStart, pieceEnd, false);
    const Point3d start = FlexNearestOf(fittingPoints, pieceStart);
    std::unique_ptr<host::Entity> made;
    std::unique_ptr<host::Entity> second;
    Point3d end;
    (void)KDuctCore_MakePieceEntity(made, second, look.rectangular, look.linkFlag,
                                    lengthMm + tarvo::duct::kReducerClearanceMm,
                                    placement.angleDeg, origin, start, end, 0);
    second.reset();  // only the piece is kept
    if (!made)
        return {};
    FlexStyle(made.get(), look);
    const ObjectId shortPiece = FlexAddToDrawing(std::move(made));
    if (shortPiece.IsNull())
        return {};
    // Both records are copied first and S120 and S304 set afterwards. The other way round, the
    // copy would put the old piece's size and length back.
    FlexCopyRecord(piece, shortPiece, kxcomn::kLinkApp);
    FlexCopyRecord(piece, shortPiece, kxcomn::kAttributeApp);
    (void)KDuctCore_SetAttrValues(shortPiece,
                                  {L"S120", keep, L"S304",
                                   FlexWholeLength(origin.DistanceTo(placement.centre))});
    // Once in the group, the piece is redrawn. Its axis runs between the facing connection points
    // of fitting and reducer, its length from the fitting's origin to the reducer's centre, which
    // is the same span that S304 has just received.
    FlexJoinGroup(fitting, shortPiece);
    (void)KDuctCore_UpdatePiece(shortPiece,
                                {FlexNearestOf(fittingPoints, placement.centre),
                                 FlexNearestOf(reducerPoints, origin), origin, placement.centre},
                                keep.c_str(), nullptr);
    return shortPiece;
}

// The resized piece now starts at the reducer's far side, its orientation kept.
void FlexShortenPiece(ObjectId piece, ObjectId reducer, const Point3d& origin,
                      const Point3d& centre)
{
    // With fewer than two connection points there is no near and far end to tell apart, and the
    // piece stays as it is.
    const FlexPoints connections = tarvo::ConnectPointsOf(piece);
    if (connections.size() < 2)
        return;
    FlexPoints lengths;
    (void)KxComn_GetConnectPoint(piece, lengths, KXLENGTH_LAYER.c_str(), nullptr);
    // The end away from the fitting stays fixed; the near one moves to the reducer.
    const std::size_t farIndex = FlexFartherIndex(connections, origin);
    const Point3d farEnd = connections[farIndex];
    // Without two points on the length layer, the far axis end stands in for the far length end.
    const Point3d farLength =
        lengths.size() >= 2 ? lengths[FlexFartherIndex(lengths, origin)] : farEnd;
    // Measured from the far end, the nearest connection point of the reducer is the one on the
    // piece's side, not the one facing the fitting.
    const Point3d reducerSide = FlexNearestOf(tarvo::ConnectPointsOf(reducer), farLength);
    const bool firstIsNear = farIndex == 1;
    // The new points keep the stored order, otherwise the route angle, read from second end to
    // first, would turn by 180 degrees. With the fitting at 0, ends stored as 100 and 3000, and a
    // reducer centred on 600 whose far side is at 700, the far index is 1 and the axis becomes 700
    // to 3000. Stored as 3000 and 100, it becomes 3000 to 700.
    const FlexPoints points = firstIsNear ? FlexPoints{reducerSide, farEnd, centre, farLength}
                                          : FlexPoints{farEnd, reducerSide, farLength, centre};
    const std::wstring size = FlexAttrOf(piece, L"S120");
    // The update redraws the block, so the annotation texts are saved before it and put back after
    // it.
    KDuctCore_SaveAnnotationTexts(piece);
    (void)KDuctCore_UpdatePiece(piece, points, size.c_str(), nullptr);
    KDuctCore_RestoreAnnotationTexts(piece);
    (void)KDuctCore_SetAttrValues(piece, {L"S304", FlexWholeLength(farLength.DistanceTo(centre))});
}

}  // namespace

// The caller sets both leg sizes beforehand, since the length is worked out from the current ones.
// The result stays outside the drawing and belongs to the caller.
int KDuctCore_MakeReducerEntity(int shape, int directAttach, int whisker, int reducing,
                                int linkFlag, int material, double angleDeg,
                                const std::wstring& /*sizeText*/, host::ObjectId /*piece*/,
                                const host::Point3d& position,
                                std::unique_ptr<host::BlockReference>& entity,
                                std::wstring* tableName, double* length)
{
    KDuctCore_SetRouteAttrKind(1);
    if (KDuctCore_MakeReducerBlock(entity, shape, directAttach, whisker, reducing, position,
                                   angleDeg, linkFlag, material) != 0 ||
        !entity) {
        // A failure code and a missing entity count alike, and the caller never receives a
        // half-made symbol.
        entity.reset();
        return -1;
    }
    if (tableName != nullptr)
        (void)KDuctCore_GetReducerTableName(shape, tableName);
    if (length != nullptr)
        (void)KDuctCore_CalcReducerLength(shape, 0, *length);
    return 0;
}

int KDuctCore_InsertReducer(const host::ObjectIdList& pair, const host::StringList& sizes,
                            const std::wstring& sizeText, host::ObjectIdList& newParts)
{
    if (pair.size() < 2 || sizes.size() < 2)
        return -1;
    const ObjectId fitting = pair[0];
    const ObjectId piece = pair[1];
    const std::wstring& keep = sizes[1];
    // Read ahead of the switch test, which needs the link flag.
    const FlexPieceLook look = FlexLookOf(piece);
    if (tarvo::duct::DuctPaletteGlobals().reducerOff && look.linkFlag == 0)
        return -1;
    if (tarvo::ConnectPointsOf(fitting).empty())
        return -1;
    Point3d origin;
    if (auto reference = host::OpenForRead<host::BlockReference>(fitting))
        origin = reference->Position();
    Point3d pieceStart;
    Point3d pieceEnd;
    if (RuleComn_rootPoint(piece, pieceStart, pieceEnd, false) != 0)
        return -1;
    // The comparison is one of text, not of numbers: "200" and "200.0" count as different sizes.
    const std::wstring pieceSize = FlexAttrOf(piece, L"S120");
    if (pieceSize == keep)
        return 0;

    // The first leg is the kept side, the second the resized one. Both have to be set before the
    // length calculation and the builder, and they stay set after an early return.
    KDuctCore_SetFirstLegSize(0, 0, host::WtoI(keep));
    KDuctCore_SetSecondLegSize(0, 0, host::WtoI(sizeText));
    // With 200 kept and 150 on the piece's side this is 1; with 150 kept and 200 on the piece's
    // side it is 0.
    const int reducing = host::WtoI(sizeText) < host::WtoI(keep) ? 1 : 0;
    const std::wstring reducerSize = tarvo::duct::ReducerSizeText(keep, pieceSize);
    double length = 0.0;
    (void)KDuctCore_CalcReducerLength(look.rectangular, 0, length);
    // A first placement, needed for the angle and position that the builder takes. A reducer 300
    // long gets its centre 300 / 2 + 100 = 250 from the piece's end.
    tarvo::duct::ReducerPlacement placement =
        tarvo::duct::PlaceReducer(pieceStart, pieceEnd, origin, length);
    std::unique_ptr<host::BlockReference> entity;
    std::wstring tableName;
    if (KDuctCore_MakeReducerEntity(look.rectangular, look.directAttach, look.whisker, reducing,
                                    look.linkFlag, look.material, placement.angleDeg, sizeText,
                                    piece, placement.centre, entity, &tableName, &length) != 0)
        return -1;
    // The builder call has written length again, so the placement is repeated and the fit is
    // judged by this final value. At a length of 300, a piece of 380 is refused because it is
    // shorter than 400.
    placement = tarvo::duct::PlaceReducer(pieceStart, pieceEnd, origin, length);
    if (!placement.fits) {
        // Too short: the builder's block definition must not stay behind either.
        tarvo::duct::DiscardMadeReducer(entity);
        return 0;
    }
    (void)entity->SetPosition(placement.centre);
    FlexStyle(entity.get(), look);
    // The pointer is empty after the move; from here on the reducer is reached through its id.
    const ObjectId reducer = FlexAddToDrawing(std::move(entity));
    if (reducer.IsNull())
        return -1;
    // No later step returns -1: what follows works on a drawing that already holds the reducer.
    FlexJoinGroup(fitting, reducer);
    FlexWriteReducerRecords(reducer, fitting, piece, look, tableName, reducerSize);

    // The id is null when the piece could not be made or added. The insertion goes on without it,
    // and the loop and the newParts entry below skip it.
    const ObjectId shortPiece =
        FlexAddShortPiece(fitting, piece, reducer, placement, length, origin, keep, look);
    // Has to follow the short piece, which finds its starting point at the fitting from the old
    // piece's ends before they move.
    FlexShortenPiece(piece, reducer, origin, placement.centre);
    // Attributes are stored and the 3D refresh is queued after all the parts have their final
    // shape.
    for (const ObjectId part : {reducer, piece, shortPiece}) {
        if (part.IsNull())
            continue;
        KDuctCore_StoreAttr(part);
        KxceComn_Draw3D(part, kFlexReducerChanged3D, 1);
    }
    if (!shortPiece.IsNull() &&
        std::find(newParts.begin(), newParts.end(), shortPiece) == newParts.end())
        newParts.push_back(shortPiece);
    return 0;
}
