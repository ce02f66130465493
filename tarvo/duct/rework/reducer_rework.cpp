// The reducer, the short piece of the fitting's size and the shortened resized piece.
#include "tarvo/duct/rework/reducer_rework.h"

#include "tarvo/common/change_queue_3d.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/level_texts.h"
#include "tarvo/duct/core/para_lists.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/part_params.h"
#include "tarvo/duct/core/real_precision.h"
#include "tarvo/duct/fitting/fitting_block_hatching.h"
#include "tarvo/duct/preview/fitting_edge.h"
#include "tarvo/duct/piece/stand_symbol_support.h"
#include "tarvo/duct/rework/reducer_insertion.h"
#include "tarvo/duct/rework/rework_reads.h"
#include "tarvo/duct/rework/fitting_records.h"
#include "tarvo/duct/rework/part_props.h"
#include "tarvo/duct/rework/pending_color.h"
#include "tarvo/duct/rework/piece_refit.h"
#include "tarvo/duct/rework/piece_texts.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/duct/core/connect_blocks.h"
#include "tarvo/common/routines/part_reads.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_texts.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/string_utils.h"

#include "host/db/color.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tarvo::duct {

namespace {

using Points = std::vector<host::Point3d>;

// The point of points nearest to target (the first of equals); target itself without points.
host::Point3d Nearest(const Points& points, const host::Point3d& target)
{
    host::Point3d best = target;
    // The negative start value means no point has been taken yet. A distance can't be negative, so
    // the first point is taken whatever its distance, and the strict comparison below then keeps
    // the earlier of two equal ones.
    double bestDistance = -1.0;
    for (const host::Point3d& p : points) {
        const double d = p.DistanceTo(target);
        if (bestDistance < 0.0 || d < bestDistance) {
            bestDistance = d;
            best = p;
        }
    }
    return best;
}

// Of the first two points, the index of the one farther from target (the second when equally
// far).
std::size_t FartherIndex(const Points& points, const host::Point3d& target)
{
    // There is no size check here, so points must hold at least two entries. ShortenPiece tests
    // both of its lists before it calls this.
    return points[0].DistanceTo(target) > points[1].DistanceTo(target) ? 0 : 1;
}

host::StringList ReducerRecordOf(host::ObjectId id, const wchar_t* app)
{
    // A part without the record gives an empty list, so AddReducer has a list to point to in
    // either case.
    return hostutil::XDataStrings(id, app).value_or(host::StringList{});
}

void CopyRecord(host::ObjectId from, host::ObjectId to, const wchar_t* app)
{
    // When the source has no such record, nothing is written and the target keeps what it had.
    if (auto record = hostutil::XDataStrings(from, app))
        (void)hostutil::WriteXDataStrings(to, app, *record);
}

std::wstring LengthText(double lengthMm)
{
    return KxComn_RealFormat(lengthMm, RealPrecision(), 0);
}

// The line properties the reducer and the short piece take from the resized piece.
struct PieceStyle {
    std::wstring layer;
    std::wstring linetype;
    int lineWeight = 0;
    int colour = 0;
    int linkKind = 0;
    int rectangular = 0;
    int material = 0;
};

// Gathers the line properties before the piece is rebuilt, so that the reducer and the short piece
// are drawn from the same values.
PieceStyle StyleOf(host::ObjectId piece)
{
    PieceStyle style;
    (void)RootComn_GetRootLineInfo(piece, nullptr, style.layer, style.linetype, style.lineWeight,
                                   style.colour);
    // The colour just read goes in as the second argument, and the result replaces it, so the line
    // info has to be read first.
    style.colour = DuctCore_GetPendingColorIndex(piece, style.colour);
    style.linkKind = DuctCore_GetLinkKind(piece);
    const PieceShape shape = ShapeOfPiece(piece);
    style.rectangular = shape.rectangular;
    style.material = shape.material;
    return style;
}

int DuctLineWeight()
{
    return static_cast<int>(gblComn_ductLineWeight);
}

// P's floor level plus its height, with the customer variant or EL_ROUTE only.
std::wstring ElevationText(host::ObjectId piece, const std::wstring& height)
{
    // The empty text is turned into a null pointer by AddReducer, so the record writer is handed
    // no elevation rather than a blank one.
    if (!ElevationItemsKept())
        return {};
    // The floor text is fetched first because it goes into the height texts together with the
    // height itself.
    std::wstring floor;
    (void)DuctCore_GetFloorLevelText(1, piece, height, floor);
    std::wstring elevation;
    (void)DuctCore_AddHeightTexts(piece, floor, height, elevation);
    return elevation;
}

// Puts the prepared symbol into model space, then gives it layer, group and records. Style, height
// and use come from the resized piece, while group and link record come from the fitting.
host::ObjectId AddReducer(PreparedReducer& prepared, host::ObjectId fitting,
                          host::ObjectId piece, const PieceStyle& style)
{
    // The entity is moved out of prepared here. Its table name, size text, placement and length
    // stay behind and are still read afterwards, here and in AddShortPiece.
    const host::ObjectId reducer = preview::AddSymbolToModelSpace(std::move(prepared.entity));
    if (reducer.IsNull())
        return reducer;
    // A piece with a non-zero link kind gives the reducer the duct line weight setting; with link
    // kind 0 the reducer takes the piece's own line weight.
    DuctCore_SetBlockProps(reducer, style.layer, style.colour, style.linetype,
                           static_cast<host::LineWeight>(
                               style.linkKind != 0 ? DuctLineWeight() : style.lineWeight));
    // The group name is only an output the call requires; nothing here reads it.
    std::wstring groupName;
    (void)RootComn_AddGroupMember(RuleComn_getGroupID(fitting, kDuctRouteKind), reducer,
                                  groupName);
    const std::wstring height = PartAttr(piece, L"S401");
    const std::wstring use = PartAttr(piece, L"S303");
    const host::StringList link = ReducerRecordOf(fitting, kxcomn::kLinkApp);
    const std::wstring elevation = ElevationText(piece, height);
    (void)DuctCore_WriteFittingRecords(reducer, style.rectangular, style.material,
                                       prepared.tableName, nullptr, height.c_str(),
                                       prepared.sizeText.c_str(), use.c_str(), &link, nullptr,
                                       elevation.empty() ? nullptr : elevation.c_str());
    (void)StoreDuctParaRecord(reducer, DuctCore_GetRouteAttrArray());
    return reducer;
}

// The short piece of the fitting's size between the fitting and the reducer.
host::ObjectId AddShortPiece(host::ObjectId fitting, host::ObjectId piece, host::ObjectId reducer,
                             const PreparedReducer& prepared, const host::Point3d& origin,
                             const std::wstring& fittingSize, const PieceStyle& style)
{
    // These points can be read only because the reducer is already in the drawing, which is why
    // AddReducer has to run first.
    const Points fittingPoints = tarvo::ConnectPointsOf(fitting);
    const Points reducerPoints = tarvo::ConnectPointsOf(reducer);
    const host::Point3d& centre = prepared.placement.centre;
    host::Point3d pieceStart;
    host::Point3d pieceEnd;
    (void)RuleComn_rootPoint(piece, pieceStart, pieceEnd, false);
    // The gap to fill is found from the piece's start: the fitting's connection nearest to it,
    // then the reducer's connection nearest to that one.
    const host::Point3d fittingEnd = Nearest(fittingPoints, pieceStart);
    host::Point3d reducerEnd = Nearest(reducerPoints, fittingEnd);

    std::unique_ptr<host::Entity> made;
    std::unique_ptr<host::Entity> second;
    double endX = 0.0;
    double endY = 0.0;
    host::Point3d startOut;
    host::Point3d endOut;
    (void)DuctCore_DrawFittingEdge(made, second, style.rectangular, style.linkKind, endX, endY,
                                   prepared.lengthMm + kReducerClearanceMm,
                                   prepared.placement.angleDeg, origin, startOut, endOut,
                                   fittingEnd, reducerEnd, 0);
    second.reset();  // only the piece is kept
    // A null id tells the caller that there is no short piece. The reducer already added stays in
    // the drawing.
    if (!made)
        return {};
    (void)DuctCore_SetPartProps(made.get(), style.layer, style.linetype, style.lineWeight,
                                style.colour, L"CONTINUOUS", DuctLineWeight(), style.linkKind);
    host::ObjectId shortPiece;
    // On 0 the drawing owns the entity, so the pointer is released to avoid deleting it here. On
    // any other result made keeps it and deletes it on return.
    if (RuleComn_addEntity(made.get(), &shortPiece) == 0)
        (void)made.release();
    if (shortPiece.IsNull())
        return {};

    // The records are copied before S120 and S304 are set, because the copy brings the resized
    // piece's own values. Copying last would put those back over the fitting's size and the new
    // length.
    CopyRecord(piece, shortPiece, kxcomn::kLinkApp);
    CopyRecord(piece, shortPiece, kDuctParaRecordApp);
    CopyRecord(piece, shortPiece, kxcomn::kAttributeApp);
    (void)DuctCore_SetEntityAttr(shortPiece, L"S120", fittingSize);
    (void)DuctCore_SetEntityAttr(shortPiece, L"S304", LengthText(origin.DistanceTo(centre)));
    // The short piece joins the fitting's group and is then rebuilt from four points: axis start,
    // axis end, length start and length end. The axis joins the facing connections of fitting and
    // reducer, while the length runs from the fitting's origin to the reducer's centre, the same
    // distance as written to S304.
    std::wstring groupName;
    (void)RootComn_AddGroupMember(RuleComn_getGroupID(fitting, kDuctRouteKind), shortPiece,
                                  groupName);
    (void)DuctCore_RebuildPiece(shortPiece,
                                {Nearest(fittingPoints, centre), Nearest(reducerPoints, origin),
                                 origin, centre},
                                fittingSize.c_str(), nullptr, nullptr);
    return shortPiece;
}

// The resized piece now starts at the reducer's far side; its orientation is kept.
void ShortenPiece(host::ObjectId piece, host::ObjectId reducer, const host::Point3d& origin,
                  const host::Point3d& centre, const std::wstring& pieceSize)
{
    // Only the end near the fitting moves. The far ends of axis and length are read from the piece
    // as drawn, so this must happen before the rebuild.
    const Points connections = tarvo::ConnectPointsOf(piece);
    if (connections.size() < 2)
        return;  // nothing to redraw it along
    Points lengths;
    (void)KxComn_GetConnectPoint(piece, lengths, KXLENGTH_LAYER.c_str(), nullptr);
    const std::size_t farIndex = FartherIndex(connections, origin);
    const host::Point3d farEnd = connections[farIndex];
    // Without two length points the far end of the axis serves as the far end of the length too.
    const host::Point3d farLength =
        lengths.size() >= 2 ? lengths[FartherIndex(lengths, origin)] : farEnd;
    const host::Point3d reducerSide = Nearest(tarvo::ConnectPointsOf(reducer), farLength);
    // With the fitting at 0 and the connections at 100 and 1000, farIndex is 1, so the reducer
    // side replaces the first point and 1000 stays second. With the connections listed as 1000 and
    // 100, farIndex is 0 and the reducer side goes second. The length points follow the same
    // order.
    const bool firstIsNear = farIndex == 1;
    const Points points = firstIsNear ? Points{reducerSide, farEnd, centre, farLength}
                                      : Points{farEnd, reducerSide, farLength, centre};
    // The texts are captured before the rebuild and restored after it, since the rebuild draws the
    // piece anew. S304 then takes the distance from the far length end to the reducer's centre.
    DuctCore_CapturePieceTexts(piece);
    (void)DuctCore_RebuildPiece(piece, points, pieceSize.c_str(), nullptr, nullptr);
    DuctCore_RestorePieceTexts(piece);
    (void)DuctCore_SetEntityAttr(piece, L"S304", LengthText(farLength.DistanceTo(centre)));
}

}  // namespace

}  // namespace tarvo::duct

int DuctCore_InsertReducer(const host::ObjectIdList& pair, const host::StringList& sizes,
                           const std::wstring& sizeText, host::ObjectIdList& newParts)
{
    using namespace tarvo::duct;
    // Of sizes only the second entry is read, but the list must still hold two.
    if (pair.size() < 2 || sizes.size() < 2)
        return -1;
    const host::ObjectId fitting = pair[0];
    const host::ObjectId piece = pair[1];
    const std::wstring& fittingSize = sizes[1];
    // Everything that can rule the reducer out is settled here, before the drawing is touched, so
    // both returns below leave it unchanged.
    PreparedReducer prepared = PrepareReducer(fitting, piece, fittingSize, sizeText);
    if (prepared.outcome == PreparedReducer::Outcome::Stopped)
        return -1;
    if (prepared.outcome != PreparedReducer::Outcome::Made)
        return 0;

    // Style, origin and size are read while the piece still has its old shape and records.
    const PieceStyle style = StyleOf(piece);
    host::Point3d origin;
    if (auto fittingRef = host::OpenForRead<host::BlockReference>(fitting))
        origin = fittingRef->Position();
    // The piece already carries its new size in S120. Passing that back to the rebuild shortens
    // the piece without changing its diameter.
    const std::wstring pieceSize = PartAttr(piece, L"S120");
    const host::Point3d centre = prepared.placement.centre;
    // The reducer comes first because both later steps read its connection points.
    const host::ObjectId reducer = AddReducer(prepared, fitting, piece, style);
    if (reducer.IsNull())
        return -1;
    // This must run before ShortenPiece: it reads the piece's start point and copies its records,
    // and shortening changes the start and S304.
    const host::ObjectId shortPiece =
        AddShortPiece(fitting, piece, reducer, prepared, origin, fittingSize, style);
    ShortenPiece(piece, reducer, origin, centre, pieceSize);

    for (const host::ObjectId part : {reducer, piece, shortPiece})
        DuctCore_StoreAttr(part);
    // Only the two new parts are hatched and refreshed as blocks; the resized piece was redrawn by
    // its rebuild. A null short piece is passed over.
    for (const host::ObjectId part : {reducer, shortPiece}) {
        if (part.IsNull())
            continue;
        DuctCore_HatchFittingBlock(part, nullptr);
        (void)RuleComn_blockRefresh(part);
    }
    PipeComn_UpdateDisplay();
    for (const host::ObjectId part : {reducer, piece, shortPiece}) {
        if (!part.IsNull())
            KxceComn_Draw3D(part, kChangedIn3D, 1);
    }
    // Only the short piece is reported to the caller; the reducer is not added to the list.
    IdArray_AddUnique(newParts, shortPiece);
    return 0;
}
