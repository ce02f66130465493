// Break marks on any picked route, replacing the older marks they cover.
#include "tarvo/routeedit/hidden/break_mark_replace.h"

#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/routeedit/hidden/break_mark_placement.h"
#include "tarvo/routeedit/hidden/break_mark_symbols.h"
#include "tarvo/routeedit/hidden/hide_marks.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/status.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/prompts.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

// Places a break mark on whichever kind of route is picked, and erases the older marks that a new
// single-line mark covers. The piece at the first point decides the path: a single-line piece gets
// its mark at once, otherwise a second point is asked and the double-line plan and placement are
// used. Only the single-line path erases older marks, handing the new pieces and their box from
// PlaceBreakSymbol to BreakMark_RemoveOverlapped. That function walks the members of the route's
// block and compares boxes in drawing coordinates by testing sample points of one against the
// outline of the other.
constexpr double kOverlapMargin = 0.1;

// The corners, centre and the points halfway between centre and each corner of a box.
std::vector<host::Point3d> BoxProbePoints(const host::Extents3d& box)
{
    const host::Point3d& lo = box.Min();
    const host::Point3d& hi = box.Max();
    const host::Point3d centre = BreakMark_MidPoint(lo, hi);
    // Two opposite corners and the centre, then the four halfway points. The box (0,0) to (4,4)
    // gives (4,4), (0,0), (2,2), (3,3), (1,1), (1,3) and (3,1).
    std::vector<host::Point3d> probes{hi, lo, centre};
    for (const host::Point3d& corner :
         {hi, lo, host::Point3d(lo.x, hi.y, 0.0), host::Point3d(hi.x, lo.y, 0.0)})
        probes.push_back(BreakMark_MidPoint(centre, corner));
    return probes;
}

std::vector<host::Point3d> BoxOutline(const host::Extents3d& box)
{
    const host::Point3d& lo = box.Min();
    const host::Point3d& hi = box.Max();
    // Counterclockwise from the lower left corner, flattened to z 0, with the first corner not
    // repeated at the end.
    return {{lo.x, lo.y, 0.0}, {hi.x, lo.y, 0.0}, {hi.x, hi.y, 0.0}, {lo.x, hi.y, 0.0}};
}

// Works one way only: a small box lying between the sample points of a large one is missed when
// the large one is probed. The caller therefore tests both ways round.
bool AnyProbeInside(const host::Extents3d& probed, const host::Extents3d& box)
{
    const std::vector<host::Point3d> outline = BoxOutline(box);
    for (const host::Point3d& p : BoxProbePoints(probed))
        if (BreakMark_IsInsidePolygon(p, outline))
            return true;
    return false;
}

bool IsNewPiece(const host::ObjectIdList& pieces, host::ObjectId id)
{
    return std::find(pieces.begin(), pieces.end(), id) != pieces.end();
}

bool OnMarkLayer(const host::Entity& entity)
{
    return host::EqualCaseless(entity.Layer(), KXHIDEMARK_LAYER);
}

}  // namespace

int BreakMark_RemoveOverlapped(host::ObjectId route, const host::Extents3d& markBox,
                               const host::ObjectIdList& newPieces)
{
    // A widened copy; markBox itself stays as given, because the second overlap test below uses it
    // without the margin.
    host::Extents3d newBox = markBox;
    newBox.Expand(kOverlapMargin);
    host::ObjectId block;
    host::Vector3d toWorld;
    {
        // The braces end the read access to the route before its members are opened for writing
        // and the reference is refreshed.
        auto reference = host::OpenForRead<host::BlockReference>(route);
        if (!reference)
            return -1;
        block = reference->BlockRecordId();
        // Block coordinates are brought to drawing coordinates by a plain shift to the insertion
        // point; rotation and scale are not applied.
        toWorld = reference->Position() - host::Point3d();
    }
    // The ids are collected up front, so both passes below walk a fixed list while members are
    // being erased.
    host::ObjectIdList members;
    if (auto record = host::OpenForRead<host::BlockRecord>(block))
        members = record->EntityIds();
    else
        return -1;
    std::vector<host::Point3d> arcEnds;
    for (const host::ObjectId id : members) {
        // The new mark's own pieces lie inside its box and on the same layer, so without this test
        // the mark would erase itself.
        if (IsNewPiece(newPieces, id))
            continue;
        auto entity = host::OpenForWrite<host::Entity>(id);
        if (!entity || !OnMarkLayer(*entity))
            continue;
        auto extents = entity->GeomExtents();
        // A member without a usable box cannot be compared and is kept.
        if (!extents || !extents->IsValid())
            continue;
        host::Extents3d box(extents->Min() + toWorld, extents->Max() + toWorld);
        box.Expand(kOverlapMargin);
        // box already includes the margin, so ownBox carries it twice; this makes up for markBox
        // being tested bare.
        host::Extents3d ownBox = box;
        ownBox.Expand(kOverlapMargin);
        if (!AnyProbeInside(box, newBox) && !AnyProbeInside(markBox, ownBox))
            continue;
        // The ends must be read before the erase. They stay in block coordinates, unlike the
        // boxes, because the second pass compares them with other members of the same block.
        if (const auto* arc = dynamic_cast<const host::Arc*>(entity.get())) {
            if (auto start = arc->StartPoint())
                arcEnds.push_back(*start);
            if (auto end = arc->EndPoint())
                arcEnds.push_back(*end);
        }
        (void)entity->Erase();
    }
    // Second pass: arcs that share an end with an arc erased above go too, even if they lie
    // outside the new mark. It reaches one step only: of arcs A-B, B-C and C-D with A-B covered,
    // B-C is erased as well but C-D stays, since arcEnds no longer grows.
    for (const host::ObjectId id : members) {
        if (IsNewPiece(newPieces, id))
            continue;
        auto arc = host::OpenForWrite<host::Arc>(id);
        if (!arc || !OnMarkLayer(*arc))
            continue;
        const auto start = arc->StartPoint();
        const auto end = arc->EndPoint();
        if (std::any_of(arcEnds.begin(), arcEnds.end(), [&](const host::Point3d& p) {
                return (start && BreakMark_SamePoint2d(*start, p)) ||
                       (end && BreakMark_SamePoint2d(*end, p));
            }))
            (void)arc->Erase();
    }
    (void)RuleComn_blockRefresh(route);
    PipeComn_UpdateDisplay();
    return 0;
}

namespace {

std::optional<host::Point3d> AskCommonPoint(const wchar_t* prompt)
{
    host::PromptOptions options;
    options.prompt = prompt;
    // Only a point or a cancel leaves the loop; any other status repeats the prompt.
    for (;;) {
        const host::Answer<host::Point3d> answer = host::PromptPoint(options);
        if (answer.status == host::Status::Normal)
            return answer.value;
        if (answer.status == host::Status::Cancel)
            return std::nullopt;
    }
}

host::ObjectId CommonRouteAt(const host::Point3d& point)
{
    host::ObjectId id;
    (void)BreakMark_PickEntity(point, id);
    return id;
}

bool CommonQmTool()
{
    return tarvo::Contains(tarvo::ReadOption(L"QMTOOL"), L"ON");
}

// A single-line mark at the point, replacing the older marks it covers. False on a failure.
bool PlaceCommonSingleMark(const std::wstring& folder, host::ObjectId route,
                           const host::Point3d& point)
{
    std::vector<host::Point3d> ends;
    (void)KxComn_GetConnectPoint(route, ends, KXCONECT_LAYER.c_str(), nullptr);
    // Without two connection points the mark has no direction. The false ends the whole command,
    // not just this mark.
    if (ends.size() < 2)
        return false;
    double scale = 1.0;
    (void)KxComn_GetScale(&scale);
    const std::wstring symbol = SingleLineBreakSymbol(tarvo::GetHideMarkType());
    // Both are filled by the placement: pieces tells the removal what to spare, box what the new
    // mark covers.
    host::ObjectIdList pieces;
    host::Extents3d box;
    if (PlaceBreakSymbol(folder, symbol, 0.0, point,
                         std::atan2(ends[1].y - ends[0].y, ends[1].x - ends[0].x), scale, route,
                         &pieces, &box) != BreakSymbolPlacing::Placed)
        return false;
    // Colour index 0 means by-block, so the pieces take the colour of the route's reference. Each
    // piece is closed again before the removal opens the block's members.
    if (CommonQmTool())
        for (const host::ObjectId id : pieces)
            if (auto piece = host::OpenForWrite<host::Entity>(id)) {
                (void)piece->SetColorIndex(0);
                (void)piece->SetLineWeight(host::LineWeight::W015);
            }
    (void)BreakMark_RemoveOverlapped(route, box, pieces);
    // The result of the removal is not looked at: the new mark stands even if older ones could not
    // be reached.
    return true;
}

}  // namespace

void BreakMarkCommonCommand()
{
    const std::wstring folder = BreakMarkSymbolFolder();
    if (folder.empty())
        return;
    // Kept across rounds, so the symbol found for one double-line mark is the starting value for
    // the next.
    std::wstring symbol = L"D";
    for (;;) {
        const std::optional<host::Point3d> first = AskCommonPoint(L"\n1点目を選択:");
        if (!first)
            return;
        const host::ObjectId atFirst = CommonRouteAt(*first);
        // An empty pick does not stop here; it goes on to the second point, which may still find
        // the route.
        if (!atFirst.IsNull() && IsSingleLineRoutePiece(atFirst)) {
            if (!PlaceCommonSingleMark(folder, atFirst, *first))
                return;
            continue;
        }
        // S, H and P are single-line symbols, so they fall back to D before the double-line choice
        // takes the symbol as its input.
        if (symbol == L"P" || symbol == L"H" || symbol == L"S")
            symbol = L"D";
        if (!atFirst.IsNull())
            symbol = DoubleLineBreakSymbol(atFirst, false, symbol);
        const std::optional<host::Point3d> second = AskCommonPoint(L"\n2点目を選択:");
        if (!second)
            return;
        if (std::hypot(second->x - first->x, second->y - first->y) < 1.0)
            continue;
        host::ObjectId route = atFirst;
        if (route.IsNull()) {
            // Reached only when nothing lay at the first point. A single-line piece found here is
            // refused, because single-line marks are placed from the first point alone.
            route = CommonRouteAt(*second);
            if (!route.IsNull() && IsSingleLineRoutePiece(route)) {
                host::Print(L"\n複線経路端点が指定されていません。\n");
                continue;
            }
        }
        // A missing route or one without KX_ATTR data prints the message and starts over with a
        // new first point, so a missed pick does not end the command.
        if (route.IsNull() || !hostutil::HasXData(route, L"KX_ATTR")) {
            host::Print(L"\n複線経路端点が指定されていません。\n");
            continue;
        }
        const DoubleBreakMark mark =
            PlanDoubleBreakMark(folder, symbol, *first, *second, route, std::nullopt);
        if (!PlaceDoubleBreakMark(folder, mark, route)) {
            host::Print(L"エラー");
            return;
        }
        if (CommonQmTool())
            continue;
        host::PromptOptions third;
        third.prompt = L"\n３点目を指定:";
        const host::Answer<host::Point3d> answer = host::PromptPoint(third);
        // Declining the third point leaves the single mark in place and starts the next round.
        if (answer.status != host::Status::Normal)
            continue;
        // The same plan is reused, turned by 180 degrees and moved to the meeting point; when
        // there is none, the first mark stays alone.
        if (const auto at = SecondBreakMarkPoint(mark, *first, *second, answer.value))
            if (!PlaceDoubleBreakMark(folder, mark, route, 180.0, at)) {
                host::Print(L"エラー");
                return;
            }
    }
}
