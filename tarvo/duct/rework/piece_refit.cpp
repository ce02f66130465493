// Piece rebuild along new points and the refit of pieces to a regenerated fitting.
#include "tarvo/duct/rework/piece_refit.h"

#include "hostutil/xdata.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/duct/core/connection_points.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/level_texts.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/piece_seams.h"
#include "tarvo/duct/state/duct_route_height.h"
#include "tarvo/duct/piece/piece_rebuild.h"
#include "tarvo/duct/rework/connect_filters.h"
#include "tarvo/duct/rework/fitting_regen_values.h"
#include "tarvo/duct/rework/piece_texts.h"

#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace {

using PieceReplacer = int (*)(host::ObjectId, host::Line*, host::Point3d, host::Point3d, int,
                              double*);

// The 3D view's kind for an object whose geometry changed.
constexpr int kDraw3DChanged = 2;

// Writes the piece's new sizes and height (and SELV) into its KX_ATTR record; absent values keep
// what the record holds.
void WritePieceSizes(host::ObjectId piece, const wchar_t* firstSize, const wchar_t* height,
                     const wchar_t* secondSize)
{
    CAttributeData attributes;
    const std::wstring heightText =
        height != nullptr ? std::wstring(height) : attributes.GetValueAttID(piece, L"S401");
    std::wstring elevation;
    const bool withElevation = tarvo::duct::ElevationDisplayOn();
    if (withElevation) {
        // The floor level is SELV less the old S401, so it is read before the record changes.
        (void)DuctCore_GetFloorLevelText(0, piece, heightText, elevation);
    }
    kxcomn::StringListArray lists;
    (void)attributes.ReadData3(piece, &lists);
    if (lists.empty() || lists.front() == nullptr || lists.front()->empty()) {
        attributes.FreeData3(lists);
        return;
    }
    host::StringList& record = *lists.front();
    const auto set = [&](const wchar_t* id, const wchar_t* value) {
        if (value != nullptr)
            (void)attributes.SetAtAtt(&record, std::wstring(id) + L"|", value);
    };
    if (DuctCore_IsRoundShape(piece) != 0) {
        set(L"S120", firstSize);
    } else {
        set(L"S121", firstSize);
        set(L"S122", secondSize);
    }
    set(L"S401", height);
    if (withElevation)
        DuctCore_SetAttrSELV(record, elevation);
    (void)ApiComn_appendAttributesArray(piece, kxcomn::kAttributeApp, &record, true);
    attributes.FreeData3(lists);
}

int RebuildWith(PieceReplacer replace, host::ObjectId piece,
                const std::vector<host::Point3d>& points, const wchar_t* firstSize,
                const wchar_t* height, const wchar_t* secondSize)
{
    WritePieceSizes(piece, firstSize, height, secondSize);
    if (points.size() > 3) {
        host::Line axis(points[0], points[1]);  // temporary: never added to the drawing
        (void)replace(piece, &axis, points[2], points[3], 0, nullptr);
    }
    (void)KxceComn_AutoHideEntity(piece);
    return 0;
}

// The first two points ordered by their distance from origin: the nearer first (the first of
// the two when they are equally far).
struct NearFar {
    host::Point3d nearer;
    host::Point3d farther;
};
NearFar OrderFrom(const host::Point3d& origin, const host::Point3d& first,
                  const host::Point3d& second)
{
    if (first.DistanceTo(origin) > second.DistanceTo(origin))
        return {second, first};
    return {first, second};
}

void RefitPiece(host::ObjectId piece, host::ObjectId fitting)
{
    const std::optional<tarvo::duct::PieceRefitPlan> plan =
        tarvo::duct::PlanPieceRefit(piece, fitting);
    if (!plan)
        return;
    // The block is drawn anew: its size and height notes are taken first and put back after.
    DuctCore_CapturePieceTexts(piece);
    (void)DuctCore_RebuildPiece(piece, plan->points, nullptr, nullptr, nullptr);
    DuctCore_RestorePieceTexts(piece);
    // S304 keeps the centre-to-centre length the piece had before the rebuild.
    (void)DuctCore_SetAttrInt(piece, plan->spanLength, L"S304");
}

}  // namespace

namespace tarvo::duct {

std::optional<PieceRefitPlan> PlanPieceRefit(host::ObjectId piece, host::ObjectId fitting)
{
    const host::Point3d centre = RuleComn_getInsertPos(fitting);
    host::Point3d insertion;
    {
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        if (!reference)
            return std::nullopt;
        insertion = reference->Position();
    }
    const std::vector<host::Point3d> connections = LayerMarksOf(piece, KXCONECT_LAYER);
    // Without two ends there is no axis to keep: the piece stays as it is.
    if (connections.size() < 2)
        return std::nullopt;
    const std::vector<host::Point3d> lengths = LayerMarksOf(piece, KXLENGTH_LAYER);
    const NearFar ends = OrderFrom(centre, connections[0], connections[1]);
    const NearFar span = lengths.size() >= 2 ? OrderFrom(centre, lengths[0], lengths[1]) : ends;
    host::Point3d joint;
    if (DuctCore_NearestConnectPoint(fitting, span.farther, joint) != 0)
        return std::nullopt;
    // The piece keeps its direction: an insertion point at the far end stays first.
    const bool insertedAtFarEnd =
        insertion.DistanceTo(ends.nearer) > insertion.DistanceTo(ends.farther);
    PieceRefitPlan plan;
    plan.points = insertedAtFarEnd
                      ? std::vector<host::Point3d>{ends.farther, joint, span.farther, centre}
                      : std::vector<host::Point3d>{joint, ends.farther, centre, span.farther};
    plan.spanLength = span.nearer.DistanceTo(span.farther);
    return plan;
}

std::vector<host::Point3d> LayerMarksOf(host::ObjectId part, const std::wstring& layer)
{
    std::vector<host::Point3d> world;
    std::vector<host::Point3d> block;
    (void)DuctCore_CollectLayerPoints(part, world, block, layer);
    return world;
}

}  // namespace tarvo::duct

int DuctCore_RebuildRouteMarkPiece(host::ObjectId piece, const std::vector<host::Point3d>& points,
                                   const wchar_t* firstSize, const wchar_t* height,
                                   const wchar_t* secondSize)
{
    return RebuildWith(&tarvo::duct::ReplaceRouteMarkBlock, piece, points, firstSize, height,
                       secondSize);
}

int DuctCore_RebuildPlainPiece(host::ObjectId piece, const std::vector<host::Point3d>& points,
                               const wchar_t* firstSize, const wchar_t* height,
                               const wchar_t* secondSize)
{
    return RebuildWith(&tarvo::duct::ReplacePieceBlock, piece, points, firstSize, height,
                       secondSize);
}

int DuctCore_RebuildPiece(host::ObjectId piece, const std::vector<host::Point3d>& points,
                          const wchar_t* firstSize, const wchar_t* height,
                          const wchar_t* secondSize)
{
    // The part name, not the block's own: a drawn piece's block is anonymous and keeps the name
    // it was made under in its element record.
    std::array<wchar_t, 260> name{};
    (void)KxComn_GetIDByBlockName(piece, name.data());
    if (host::StartsWithCaseless(std::wstring_view(name.data()), L"RTM"))
        return DuctCore_RebuildRouteMarkPiece(piece, points, firstSize, height, secondSize);
    return DuctCore_RebuildPlainPiece(piece, points, firstSize, height, secondSize);
}

int DuctCore_NearestConnectPoint(host::ObjectId part, const host::Point3d& point,
                                 host::Point3d& nearest)
{
    if (!host::OpenForRead<host::BlockReference>(part))
        return -1;
    const std::vector<host::Point3d> points = tarvo::duct::LayerMarksOf(part, KXCONECT_LAYER);
    if (points.empty())
        return -1;
    // The first of equals: only a strictly nearer point replaces the one found.
    const host::Point3d* found = &points.front();
    for (const host::Point3d& candidate : points) {
        if (candidate.DistanceTo(point) < found->DistanceTo(point))
            found = &candidate;
    }
    nearest = *found;
    return 0;
}

void DuctCore_RefitAdjoiningPieces(const host::ObjectIdList& pieces, host::ObjectId fitting)
{
    for (const host::ObjectId piece : pieces) {
        if (!piece.IsNull())
            RefitPiece(piece, fitting);
    }
}

void DuctCore_RefitPiecesAtPoints(host::ObjectId part, const host::ObjectIdList& list1,
                                  const host::ObjectIdList& list2)
{
    for (const host::Point3d& point : tarvo::duct::LayerMarksOf(part, KXCONECT_LAYER)) {
        host::ObjectId piece = tarvo::duct::rework::FirstPieceAt(list1, part, point);
        if (piece.IsNull())
            piece = tarvo::duct::rework::FirstPieceAt(list2, part, point);
        if (piece.IsNull())
            continue;
        DuctCore_RefitAdjoiningPieces({piece}, part);
        host::ObjectIdList changed{piece};
        KxceComn_Draw3DList(changed, kDraw3DChanged, 1);
    }
}

void tarvo::duct::InstallCorePieceRebuild()
{
    SetPieceRebuildRoutine(&DuctCore_RebuildPiece);
}
