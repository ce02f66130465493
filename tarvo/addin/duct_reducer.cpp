// The add-in interface's duct reducer, over the duct engine's reducer maker, fitting records and
// piece rebuild and the route replacement that splits the piece at the reducer.
#include "tarvo/addin/duct_reducer.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_replacement.h"
#include "kxcomn/data/route_block_display.h"
#include "tarvo/addin/duct_engine_scope.h"
#include "tarvo/addin/duct_note_switch_scope.h"
#include "tarvo/addin/duct_piece_records.h"
#include "tarvo/addin/perpendicular_export.h"
#include "tarvo/annotation/annotation_layer_flags.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/routines/number_texts.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/fitting_size_set.h"
#include "tarvo/duct/core/para_lists.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/part_params.h"
#include "tarvo/duct/core/route_table_names.h"
#include "tarvo/duct/fitting/fitting_length_estimates.h"
#include "tarvo/duct/parts/duct_part_state.h"
#include "tarvo/duct/piece/piece_rebuild.h"
#include "tarvo/duct/piece/stand_symbol_support.h"
#include "tarvo/duct/rework/fitting_records.h"
#include "tarvo/duct/rework/pending_color.h"
#include "tarvo/duct/rework/piece_refit.h"
#include "tarvo/duct/rework/reducer_insertion.h"
#include "tarvo/duct/rework/rework_reads.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/color.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::addin {
namespace {

using Points = std::vector<host::Point3d>;

// Reads what it needs of the piece into PieceFacts, loads the duct engine's shared defaults and
// sizes, has the engine draw the reducer, then splits the piece and resizes what the split made.
// The order matters: the engine draws from the values lent to it just before, and after the split
// the new pieces take their look and attributes from the facts, not from the old piece. Two guards
// in InsertDuctReducer cover the shared state meanwhile. A step that fails ends the work with the
// parts made so far.
constexpr int kDuctRouteKind = 2;
// The duct engine's current fitting kind while the reducer is drawn.
constexpr int kRectangularReducerKind = 3;
constexpr int kRoundReducerKind = 2;
constexpr int kNoFittingKind = 0;

// The piece's look, which the reducer and the new pieces take.
struct PieceStyle {
    std::wstring layer;
    std::wstring linetype;
    int lineWeight = 0;
    int colour = 0;
};

// What the insertion reads of the piece before anything changes.
struct PieceFacts {
    // ReadPiece guarantees at least two points here; LendSizes indexes the first two without a
    // check.
    Points connections;
    host::Point3d insertion;
    host::Point3d start;
    host::Point3d end;
    bool rectangular = false;
    bool busDuct = false;    // a rectangular piece with $BD1 1
    bool routeMark = false;  // "RTM"
    int material = 0;
    std::wstring s401;
    std::wstring s501;
    host::ObjectId group;
    PieceStyle style;
};

// The name test is on the prefix, so "RTM" pieces pass as well as "RT" ones. An empty KX_DUCTPARA
// record counts as a missing one.
bool IsDuctRoutePiece(host::ObjectId piece)
{
    if (piece.IsNull() || !PartNameOf(piece).starts_with(L"RT"))
        return false;
    const std::optional<host::StringList> para = hostutil::XDataStrings(piece, kDuctParaApp);
    return para.has_value() && !para->empty();
}

// The first item starting with "材質:" decides; the prefix is three characters long, so "材質:2" gives
// 2. A piece without the record or without the item gives 0.
int MaterialOf(host::ObjectId piece)
{
    for (const std::wstring& item :
         hostutil::XDataStrings(piece, kDuctParaApp).value_or(host::StringList{}))
        if (item.starts_with(L"材質:"))
            return host::WtoI(item.substr(3));
    return 0;
}

std::optional<PieceFacts> ReadPiece(host::ObjectId piece)
{
    PieceFacts facts;
    facts.connections = ConnectPointsOf(piece);
    if (facts.connections.size() < 2 || RootComn_GetOriginPoint(piece, facts.insertion) != 0 ||
        RuleComn_rootPoint(piece, facts.start, facts.end, false) != 0)
        return std::nullopt;
    facts.rectangular = tarvo::duct::ShapeOfPiece(piece).rectangular != 0;
    // The flag is held false for a round piece even if its $BD1 reads 1, so later steps can test
    // it without asking for the shape again.
    facts.busDuct = facts.rectangular && DuctCore_GetBD1Text(piece) == L"1";
    facts.routeMark = PartNameOf(piece).starts_with(L"RTM");
    facts.material = MaterialOf(piece);
    facts.s401 = tarvo::duct::PartAttr(piece, L"S401");
    facts.s501 = tarvo::duct::PartAttr(piece, L"S501");
    facts.group = RuleComn_getGroupID(piece, kDuctRouteKind);
    (void)RootComn_GetRootLineInfo(piece, nullptr, facts.style.layer, facts.style.linetype,
                                   facts.style.lineWeight, facts.style.colour);
    return facts;
}

// The duct attribute defaults of the first part the piece meets in its group, else its own.
void LoadDefaults(host::ObjectId piece, const PieceFacts& facts)
{
    host::ObjectIdList connected;
    int count = 0;
    if (!facts.group.IsNull() &&
        RootComn_GetConnectBlock3(facts.group, piece, connected, &count, 0, kDuctRouteKind) >= 0 &&
        !connected.empty())
        DuctCore_LoadAttrDefaults(connected.front());
    else
        DuctCore_LoadAttrDefaults(piece);
}

// The engine's start (A) and end (B) sizes: the first set starts at the piece's end away from
// its insertion point when the first connection point lies farther from it.
void LendSizes(const PieceFacts& facts, const DuctReducerOrder& order)
{
    // With the first connection point 3000 from the insertion point and the second at 0, the
    // order's first sizes become A and its second sizes B. The comparison is strict, so at equal
    // distances the second sizes become A.
    const bool firstStarts = facts.connections[0].DistanceTo(facts.insertion) >
                             facts.connections[1].DistanceTo(facts.insertion);
    const DuctReducerSizes& a = firstStarts ? order.first : order.second;
    const DuctReducerSizes& b = firstStarts ? order.second : order.first;
    DuctCore_SetFittingParams(a.width, b.width, a.height, b.height, b.diameter, a.diameter, 0.0);
}

int MainSize(const DuctReducerSizes& sizes, bool rectangular)
{
    return rectangular ? sizes.width : sizes.diameter;
}

// Shared by the reducer and the resized pieces, so all of them carry the layer, colour, linetype
// and line weight read from the old piece.
void Restyle(host::ObjectId part, const PieceFacts& facts)
{
    DuctCore_SetBlockProps(part, facts.style.layer, facts.style.colour, facts.style.linetype,
                           static_cast<host::LineWeight>(facts.style.lineWeight));
    KxComn_ExChangeProperties(part, facts.routeMark ? 1 : 0);
}

// The reducer drawn by the duct engine at the point along the route, in model space with its
// records; null when the engine made none.
host::ObjectId AddReducer(host::ObjectId piece, const PieceFacts& facts,
                          const DuctReducerOrder& order, const host::Point3d& point,
                          double angleDeg)
{
    const tarvo::duct::PieceShape shape = tarvo::duct::ShapeOfPiece(piece);
    // Set to 1 when the main size falls from first to second: widths 500 and 300 give 1, while 300
    // and 500, or two equal widths, give 0. Heights play no part in it.
    const int reduce =
        MainSize(order.second, facts.rectangular) < MainSize(order.first, facts.rectangular) ? 1
                                                                                             : 0;
    double length = 0.0;
    (void)DuctCore_CalcReducerLength(facts.rectangular ? 1 : 0, facts.material, length, nullptr);
    // The fitting kind is engine-wide state. It is set just for the drawing call and cleared
    // before the result is looked at, so that a refused reducer does not leave it set.
    DuctParts_SetFittingKind(facts.rectangular ? kRectangularReducerKind : kRoundReducerKind);
    std::unique_ptr<host::BlockReference> entity;
    const int made = DuctCore_MakeReducerSymbol(
        facts.rectangular ? 1 : 0, shape.attach, shape.whisker, reduce, DuctCore_GetLinkKind(piece),
        facts.material, angleDeg, std::wstring(), piece, point, entity, nullptr, nullptr);
    DuctParts_SetFittingKind(kNoFittingKind);
    if (made != 0 || !entity)
        return {};
    // Ownership of the block reference passes on here, so from this line the reducer is reached by
    // its id alone.
    const host::ObjectId reducer = tarvo::duct::preview::AddSymbolToModelSpace(std::move(entity));
    if (reducer.IsNull())
        return reducer;
    Restyle(reducer, facts);

    // The reducer table of the shape: "拡大縮小.csv" rectangular, "レジューサ.csv" round.
    std::wstring table;
    (void)DuctCore_GetReducerTableName(facts.rectangular ? 1 : 0, &table);
    // The old piece's link record goes into the fitting records, so it has to be read while that
    // piece is still whole. A missing or empty record is passed as null.
    const std::optional<host::StringList> link = hostutil::XDataStrings(piece, kxcomn::kLinkApp);
    (void)tarvo::duct::WriteFittingRecords(
        reducer, facts.rectangular ? 1 : 0, facts.material, facts.busDuct, table,
        facts.s501.c_str(), facts.s401.c_str(), nullptr, nullptr,
        link && !link->empty() ? &*link : nullptr, nullptr, nullptr);
    const host::StringList& para = DuctCore_GetRouteAttrArray();
    // This list belongs to the engine and is shared; when it is empty, no parameter record is
    // stored from it.
    if (!para.empty())
        (void)tarvo::duct::StoreDuctParaRecord(reducer, para);
    DuctCore_StoreAttr(reducer);
    KxceComn_Draw3D(reducer, tarvo::duct::kChangedIn3D, 0);
    return reducer;
}

// Ranks whole parts by the distances of their connection points, so it does not matter which end
// is listed first. A part without points gives 0 and so ranks as nearest.
double SummedDistance(host::ObjectId part, const host::Point3d& to)
{
    double sum = 0.0;
    for (const host::Point3d& p : ConnectPointsOf(part))
        sum += p.DistanceTo(to);
    return sum;
}

// A new piece given its side's size and the old piece's height and look.
void ResizePiece(host::ObjectId part, const DuctReducerSizes& sizes, const PieceFacts& facts)
{
    Points points = ConnectPointsOf(part);
    if (points.size() < 2)
        return;
    // The rebuild takes the two connection points, followed by two points from the length layer
    // when that layer has them: the list holds two or four points, not three.
    points.resize(2);
    Points lengths;
    (void)KxComn_GetConnectPoint(part, lengths, KXLENGTH_LAYER.c_str(), nullptr);
    if (lengths.size() >= 2)
        points.insert(points.end(), lengths.begin(), lengths.begin() + 2);
    const std::wstring first =
        host::Format(L"%d", facts.rectangular ? sizes.width : sizes.diameter);
    const std::wstring second = host::Format(L"%d", sizes.height);
    // A 500 by 300 rectangular piece gets S121 "500", S122 "300" and both texts in the rebuild; a
    // round one of 200 gets S120 "200" and a null height.
    if (facts.rectangular) {
        (void)DuctCore_SetEntityAttr(part, L"S121", first);
        (void)DuctCore_SetEntityAttr(part, L"S122", second);
        if (facts.busDuct)
            (void)DuctCore_SetEntityAttr(part, L"$BD1", L"1");
    } else {
        (void)DuctCore_SetEntityAttr(part, L"S120", first);
    }
    (void)DuctCore_RebuildPiece(part, points, first.c_str(), facts.s401.c_str(),
                                facts.rectangular ? second.c_str() : nullptr);
    // The look goes on last, over whatever the rebuild has drawn.
    Restyle(part, facts);
}

// The piece split at the reducer; the new pieces, the one nearer the old insertion point first.
host::ObjectIdList SplitAtReducer(host::ObjectId piece, host::ObjectId reducer,
                                  const PieceFacts& facts, DuctNoteSwitchScope& notes)
{
    // Only a piece that showed its size shows it again; no height or use note is added.
    if ((GetBlockAnnotationLayerFlags(piece) & tarvo::annotation::kSizeLayerBit) != 0)
        notes.AllowSizeNotes();
    // InsertDuctReducer stops before this function for a piece in no group, so facts.group is not
    // null here.
    std::wstring groupName;
    (void)RootComn_AddGroupMember(facts.group, reducer, groupName);
    host::ObjectIdList made;
    if (RuleComn_rootReplace(&DuctCore_RebuildPieceAlongLine, piece, reducer, made, nullptr,
                             kDuctRouteKind, true, true, false) != 0)
        return {};
    // The caller gives the first size to made[0], so a wrong order would put the sizes on the
    // wrong sides. With the insertion point at 0, a piece from 0 to 1000 sums to 1000 and one from
    // 1200 to 3000 to 4200, so the first of these leads.
    if (made.size() >= 2 &&
        SummedDistance(made[1], facts.insertion) < SummedDistance(made[0], facts.insertion))
        std::swap(made[0], made[1]);
    return made;
}

}  // namespace

DuctReducerParts InsertDuctReducer(const DuctReducerOrder& order)
{
    DuctReducerParts parts;
    // Held from before the checks until the return, so the pieces are also resized and redrawn
    // under it. SplitAtReducer gets it by reference to let size notes through.
    DuctNoteSwitchScope notes;
    if (!IsDuctRoutePiece(order.piece))
        return parts;
    const std::optional<PieceFacts> facts = ReadPiece(order.piece);
    if (!facts)
        return parts;
    // Has to stand before LoadDefaults and LendSizes, which overwrite the engine's current values;
    // taken later, it would keep the changed ones.
    const DuctEngineScope palette;
    LoadDefaults(order.piece, *facts);
    LendSizes(*facts, order);

    // The route's direction, from its second end to its first.
    const double angleDeg =
        KXComn_AngleAptitude(DuctCore_Round3(RootComn_Get2PointAngle(facts->start, facts->end)));
    host::Point3d point = order.point;
    // For a piece from (0,0) to (1000,0), the point (400,50) moves to (400,0). A point without a
    // foot on the piece is used as it was given.
    if (order.project) {
        if (const std::optional<host::Point3d> foot =
                FootOnSegment(facts->start, facts->end, point))
            point = *foot;
    }
    const host::ObjectId reducer = AddReducer(order.piece, *facts, order, point, angleDeg);
    if (reducer.IsNull())
        return parts;
    parts.reducer = reducer;
    // Without a group there is no route to split, so the reducer alone is handed back and the
    // piece keeps its sizes.
    if (facts->group.IsNull())
        return parts;

    host::ObjectIdList made = SplitAtReducer(order.piece, reducer, *facts, notes);
    // Relies on the order set by SplitAtReducer: index 0 takes the first sizes and every later
    // piece the second. An empty list, as after a failed split, skips the loop and leaves both
    // piece ids unset.
    for (std::size_t i = 0; i < made.size(); ++i)
        ResizePiece(made[i], i == 0 ? order.first : order.second, *facts);
    if (!made.empty())
        parts.firstPiece = made[0];
    if (made.size() >= 2)
        parts.secondPiece = made[1];
    // Queued after the resizing, so the pieces are already at their final sizes.
    KxceComn_Draw3DList(made, tarvo::duct::kChangedIn3D, 1);
    PipeComn_UpdateDisplay();
    return parts;
}

}  // namespace tarvo::addin
