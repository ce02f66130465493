// Trimming the section pieces at the window of a mark pair.
#include "tarvo/routeedit/section/section_window_trim.h"

#include "ductform/model/entity_model.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "tarvo/common/hide/hide_cutting.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/drawing_extents.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

// Cuts route pieces at the two vertical lines that bound a section window.
// TrimSectionPiecesAtWindow builds one outline for the region beyond each end, picks the pieces
// whose length line meets an end, and passes them to the hidden-line cutter between PrepareForCut
// and FinishCut. Those two helpers must stay paired, because the first moves the centre line to
// another layer and the second brings it back. The outlines are shared by all pieces and freed at
// the end.
constexpr double kMargin = 100.0;

// The two length points of a route piece; nullopt for anything else.
std::optional<std::array<host::Point3d, 2>> LengthLine(host::ObjectId piece)
{
    std::vector<host::Point3d> points;
    // Anything other than exactly two points is refused, so callers can use both entries without
    // checking, and fittings or plain entities drop out here.
    if (KxComn_GetConnectPoint(piece, points, KXLENGTH_LAYER.c_str(), nullptr) != 0 ||
        points.size() != 2)
        return std::nullopt;
    return std::array<host::Point3d, 2>{points[0], points[1]};
}

host::ObjectIdList BlockMembers(host::ObjectId piece)
{
    auto reference = host::OpenForRead<host::BlockReference>(piece);
    if (!reference)
        return {};
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    // A piece that is no block reference, or whose block does not open, gives an empty list, so
    // the loops of both helpers simply do nothing.
    return block ? block->EntityIds() : host::ObjectIdList{};
}

// Before the cut: the piece's points and hidden pieces go, and its centre line moves to the fine
// line layer so that the cut treats it as a drawn line.
void PrepareForCut(host::ObjectId piece)
{
    for (host::ObjectId id : BlockMembers(piece)) {
        auto member = host::OpenForWrite<host::Entity>(id);
        if (!member)
            continue;
        // The length points are among the members erased here, so LengthLine has to be read before
        // this runs.
        const std::wstring& layer = member->Layer();
        if (layer == KXCONECT_LAYER || layer == KXLENGTH_LAYER || layer == KXHIDE_LAYER)
            (void)member->Erase();
        else if (layer == KXCENTERLINE_LAYER)
            (void)member->SetLayer(KXSLENDER_LAYER);
    }
}

// After the cut: nothing is kept for an undo, and the centre line is back on its layer, drawn by
// layer.
void FinishCut(host::ObjectId piece)
{
    for (host::ObjectId id : BlockMembers(piece)) {
        auto member = host::OpenForWrite<host::Entity>(id);
        if (!member)
            continue;
        const std::wstring& layer = member->Layer();
        if (layer == KXPRIMARY_LAYER) {
            (void)member->Erase();
        } else if (layer == KXSLENDER_LAYER) {
            (void)member->SetLayer(KXCENTERLINE_LAYER);
            (void)member->SetColorIndex(256);
            (void)member->SetLinetype(L"ByLayer");
            (void)member->SetLineWeight(host::LineWeight::ByLayer);
        }
    }
}

}  // namespace

namespace tarvo::section {

host::ObjectIdList PiecesAlongSection(const host::ObjectIdList& ids)
{
    host::ObjectIdList along;
    // Ends at x 100 and 100.5 count as standing across the section and are left out; ends at 100
    // and 102 count as along it.
    for (host::ObjectId id : ids)
        if (const auto line = LengthLine(id); line && std::abs((*line)[0].x - (*line)[1].x) > 1.0)
            along.push_back(id);
    return along;
}

bool CrossesVertical(const host::Point3d& a, const host::Point3d& b, double x)
{
    // Both ends are inclusive: a line from 0 to 500 meets x = 500. A line with equal x is refused
    // even when it lies exactly on x, as it has no length to cut there.
    return std::min(a.x, b.x) <= x && x <= std::max(a.x, b.x) && a.x != b.x;
}

}  // namespace tarvo::section

KXGroup* PolylineToOutline(const std::vector<host::Point3d>& vertices)
{
    KXGroup* outline = nullptr;
    for (std::size_t i = 1; i < vertices.size(); ++i) {
        KXEntity* item = KXAllocEntity();
        if (item == nullptr) {
            // A half-built outline is never handed out: what was linked so far is freed and the
            // caller gets null.
            KXFreeGroupAll(&outline);
            return nullptr;
        }
        item->kind = ductform::kKindLine;
        const host::Point3d& a = vertices[i - 1];
        const host::Point3d& b = vertices[i];
        // The heights of the vertices are dropped; the outline lies flat at z 0.
        const double values[] = {a.x, a.y, 0.0, b.x, b.y, 0.0};
        std::copy(std::begin(values), std::end(values), item->value);
        KXGroup* added = KXGrpAppendEntity(outline, item);
        // The item is released before the result is tested, so the failing path has only the
        // outline left to free.
        KXFreeEntity(&item);
        if (added == nullptr) {
            KXFreeGroupAll(&outline);
            return nullptr;
        }
        // Only the first append supplies the head of the group; later results are used just to
        // detect failure.
        if (outline == nullptr)
            outline = added;
    }
    return outline;
}

void TrimSectionPiecesAtWindow(const host::ObjectIdList& pieces, const host::Point3d& windowStart,
                               const host::Point3d& p1, const host::Point3d& p2)
{
    const host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return;
    const auto extents = host::ModelSpaceExtents(*db);
    if (!extents)
        return;
    // The margin carries the regions past everything in model space: with y from -500 to 2000 they
    // run from -600 to 2100.
    const double low = extents->Min().y - kMargin;
    const double high = extents->Max().y + kMargin;
    const double startX = windowStart.x;
    const double endX = windowStart.x + (p2 - p1).x;
    // Four points give three lines: the window end, the top and the far side.
    KXGroup* left = PolylineToOutline({{startX, low, 0},
                                       {startX, high, 0},
                                       {extents->Min().x - kMargin, high, 0},
                                       {extents->Min().x - kMargin, low, 0}});
    KXGroup* right = PolylineToOutline({{endX, low, 0},
                                        {endX, high, 0},
                                        {extents->Max().x + kMargin, high, 0},
                                        {extents->Max().x + kMargin, low, 0}});
    for (host::ObjectId piece : pieces) {
        const auto line = LengthLine(piece);
        if (!line)
            continue;
        // Both ends are tested before PrepareForCut, so the choice rests on the uncut length line.
        const bool atStart = tarvo::section::CrossesVertical((*line)[0], (*line)[1], startX);
        const bool atEnd = tarvo::section::CrossesVertical((*line)[0], (*line)[1], endX);
        if (!atStart && !atEnd)
            continue;
        PrepareForCut(piece);
        // A piece crossing both ends is cut twice within one preparation. An outline that could
        // not be built skips only its own side.
        if (atStart && left != nullptr)
            (void)KxceComn_MakeHideLines(left, piece, {}, nullptr, 0.0);
        if (atEnd && right != nullptr)
            (void)KxceComn_MakeHideLines(right, piece, {}, nullptr, 0.0);
        FinishCut(piece);
    }
    KXFreeGroupAll(&left);
    KXFreeGroupAll(&right);
}
