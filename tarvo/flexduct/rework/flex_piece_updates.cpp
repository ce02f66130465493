// Straight-piece updates and refits of flexible-duct rework.
#include "tarvo/flexduct/rework/flex_piece_updates.h"

#include "hostutil/xdata.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/flexduct/kduct/kduct_piece_makers.h"
#include "tarvo/duct/rework/piece_refit.h"
#include "tarvo/flexduct/flex_route_values.h"
#include "tarvo/flexduct/rework/flex_annotation_texts.h"
#include "tarvo/flexduct/rework/flex_part_records.h"

#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <optional>
#include <string>

namespace {

using FlexBlockRedraw = void (*)(host::ObjectId, host::Line*, host::Point3d, host::Point3d, int,
                                 double*);

// Rewrites the size and level of straight pieces, redraws their blocks and refits them to a
// changed fitting. KDuctCore_RefitConnectedPieces plans the new points and calls
// KDuctCore_UpdatePiece, which chooses the mark or the straight variant by block name. Both
// variants end in UpdatesRebuild, where the record is written before the block is redrawn. A null
// size or height stands for the value the piece already holds.
bool UpdatesRectangular(host::ObjectId piece)
{
    int rectangular = 0;
    int standPattern = 0;
    int directAttach = 0;
    int whisker = 0;
    int material = 0;
    // An empty item list is enough: the shape comes from the part's attributes, and the other
    // outputs are not needed here.
    KDuctCore_ReadPartOptions(piece, {}, rectangular, standPattern, directAttach, whisker,
                              material);
    return rectangular != 0;
}

// Writes the size item (sizeId) and S401 and redraws the block along the points.
int UpdatesRebuild(host::ObjectId piece, const std::vector<host::Point3d>& points,
                   const std::wstring& sizeId, const std::wstring& size, const std::wstring& height,
                   FlexBlockRedraw redraw)
{
    host::StringList record;
    // A piece whose record cannot be read is still redrawn; only the attribute write is left out.
    if (hostutil::ReadXDataStrings(piece, L"KX_ATTR", record) == hostutil::XDataRead::Found) {
        CAttributeData attributes;
        (void)attributes.SetAtAtt(&record, sizeId, size);
        (void)attributes.SetAtAtt(&record, L"S401", height);
        (void)ApiComn_appendAttributesArray(piece, L"KX_ATTR", &record, true);
    }
    // The first two points give the axis and the next two go to the redraw function as its points.
    // With fewer than four the block stays as it is, and the result is still 0.
    if (points.size() >= 4) {
        host::Line axis(points[0], points[1]);  // never added to the drawing
        redraw(piece, &axis, points[2], points[3], 0, nullptr);
    }
    return 0;
}

std::wstring UpdatesTextOr(const wchar_t* given, host::ObjectId piece, const wchar_t* item)
{
    // Only null falls back to the stored value; an empty text counts as given.
    if (given != nullptr)
        return given;
    CAttributeData attributes;
    return attributes.GetValueAttID(piece, item);
}

}  // namespace

int KDuctCore_GetNearestConnectPoint(host::ObjectId part, const host::Point3d& point,
                                     host::Point3d& nearest)
{
    if (!host::OpenForRead<host::BlockReference>(part))
        return -1;
    const std::vector<host::Point3d> points = KDuctCore_ConnectPointsOf(part);
    // Without connection points the result is also 0 and nearest keeps what it held, so a caller
    // should give it a value beforehand.
    if (points.empty())
        return 0;
    const host::Point3d* found = &points.front();
    // The strict comparison keeps the earlier point when two are equally near.
    for (const host::Point3d& candidate : points)
        if (candidate.DistanceTo(point) < found->DistanceTo(point))
            found = &candidate;
    nearest = *found;
    return 0;
}

double KDuctCore_GetRouteAngle(host::ObjectId piece)
{
    host::Point3d first;
    host::Point3d second;
    // A piece whose points cannot be read gives 0.0, the same as a piece that runs at angle 0.
    if (RuleComn_rootPoint(piece, first, second, false) != 0)
        return 0.0;
    return RootComn_Get2PointAngle(first, second);
}

int KDuctCore_UpdateMarkPiece(host::ObjectId piece, std::vector<host::Point3d> points,
                              const wchar_t* size, const wchar_t* height)
{
    // The same item is read and written, so a null size puts the mark's stored value back.
    const std::wstring sizeId = UpdatesRectangular(piece) ? L"S121" : L"S120";
    return UpdatesRebuild(piece, points, sizeId, UpdatesTextOr(size, piece, sizeId.c_str()),
                          UpdatesTextOr(height, piece, L"S401"), &KDuctCore_ReplaceRouteMarkBlock);
}

int KDuctCore_UpdateStraightPiece(host::ObjectId piece, std::vector<host::Point3d> points,
                                  const wchar_t* size, const wchar_t* height)
{
    const wchar_t* own = UpdatesRectangular(piece) ? L"S121" : L"S120";
    return UpdatesRebuild(piece, points, L"S120", UpdatesTextOr(size, piece, own),
                          UpdatesTextOr(height, piece, L"S401"), &KDuctCore_ReplacePieceBlock);
}

int KDuctCore_UpdatePiece(host::ObjectId piece, std::vector<host::Point3d> points,
                          const wchar_t* size, const wchar_t* height)
{
    // The buffer starts zeroed: if no name is filled in, the test below fails and the piece is
    // treated as a straight one.
    wchar_t name[260] = {};
    (void)KxComn_GetIDByBlockName(piece, name);
    if (host::StartsWithCaseless(name, L"RTM"))
        (void)KDuctCore_UpdateMarkPiece(piece, points, size, height);
    else
        (void)KDuctCore_UpdateStraightPiece(piece, points, size, height);
    (void)KxceComn_AutoHideEntity(piece);
    return 0;
}

void KDuctCore_RefitConnectedPieces(const host::ObjectIdList& pieces, host::ObjectId fitting)
{
    for (const host::ObjectId piece : pieces) {
        if (piece.IsNull())
            continue;
        const std::optional<tarvo::duct::PieceRefitPlan> plan =
            tarvo::duct::PlanPieceRefit(piece, fitting);
        // A piece without a plan is left untouched, and the loop goes on with the next.
        if (!plan)
            continue;
        // Saving and restoring must enclose the update, because the update redraws the block that
        // the texts belong to. No size or height is passed, so the refit works with the piece's
        // stored ones.
        KDuctCore_SaveAnnotationTexts(piece);
        (void)KDuctCore_UpdatePiece(piece, plan->points, nullptr, nullptr);
        KDuctCore_RestoreAnnotationTexts(piece);
        (void)DuctCore_SetAttrInt(piece, plan->spanLength, L"S304");
    }
}
