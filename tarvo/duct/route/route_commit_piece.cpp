// The commit of a straight piece: merged into the last piece when it runs on in the same
// direction and size, pulled onto the fitting it starts from, or added as a route piece.
#include "tarvo/duct/symbols/group_styles.h"
#include "tarvo/duct/route/route_commit_steps.h"

#include "tarvo/duct/route/route_commit_reducer.h"
#include "tarvo/duct/route/route_commit_tee.h"
#include "tarvo/duct/route/route_rejoin.h"
#include "tarvo/duct/state/route_commit_state.h"

#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/duct_number_text.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/real_precision.h"
#include "tarvo/duct/core/route_3d_links.h"
#include "tarvo/duct/fitting/route_joint_checks.h"
#include "tarvo/duct/linked/route_carry.h"
#include "tarvo/duct/state/duct_palette_model.h"
#include "tarvo/duct/state/duct_route_height.h"
#include "tarvo/duct/piece/hatch_duct_piece.h"
#include "tarvo/duct/piece/piece_block.h"
#include "tarvo/duct/piece/piece_rebuild.h"
#include "tarvo/duct/piece/size_text.h"
#include "tarvo/duct/rework/fitting_regen_values.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"

#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_replacement.h"
#include "kxcomn/data/route/route_texts.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <algorithm>
#include <array>
#include <cwchar>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo::duct {

namespace {

constexpr int kElbowPart = 2;
constexpr int kTeePart = 3;
constexpr int kReducerPart = 10;
constexpr int kEndPlate = 13;
constexpr int kUnclassified = -1;
constexpr double kMergeTouchTolerance = 0.5;  // ends this close meet

bool RoundPalette(const tarvo::duct::DuctPaletteModel& palette)
{
    return ChoicesOf(palette).Round();
}

// The line a straight piece is committed along: a line entity itself, the axis between an "RT"
// block's first two connection points (made here), or the line after an "RTM" block.
struct PieceAxis {
    host::Line* line = nullptr;
    std::unique_ptr<host::Line> made;
    bool replaceBlock = false;  // an "RT" block re-placed along the axis
};

std::optional<PieceAxis> AxisOf(RouteCommitRun& run, int position, host::Entity* entity,
                                const std::wstring& name)
{
    PieceAxis axis;
    if (auto* line = host::Cast<host::Line>(entity)) {
        axis.line = line;
        return axis;
    }
    if (NameBegins(name, L"RTM")) {
        axis.line = host::Cast<host::Line>(run.drag->At(position + 1));
        return axis.line != nullptr ? std::optional<PieceAxis>(std::move(axis)) : std::nullopt;
    }
    std::vector<host::Point3d> points;
    if (KxComn_GetConnectPoint(entity, points, KXCONECT_LAYER.c_str(), nullptr) != 0 ||
        points.size() < 2)
        return std::nullopt;
    axis.made = std::make_unique<host::Line>(points[0], points[1]);
    axis.line = axis.made.get();
    axis.replaceBlock = true;
    return axis;
}

std::wstring CommitLengthText(double length)
{
    if (RealPrecision() == 0) {
        std::wstring text = std::to_wstring(length);
        DuctCore_TrimDecimalText(text, true);
        return text;
    }
    std::wstring text = rework::LevelText(length);
    DuctCore_TrimDecimalText(text, false);
    return text;
}

// Whether the two segments share an end: a parallel segment elsewhere does not continue a piece.
bool SharesAnEnd(const host::Point3d& a, const host::Point3d& b, const host::Point3d& c,
                 const host::Point3d& d)
{
    for (const host::Point3d& p : {a, b})
        for (const host::Point3d& q : {c, d})
            if (p.DistanceTo(q) <= kMergeTouchTolerance)
                return true;
    return false;
}

// After a corner drawn as a hopper the run leaves from the hopper: the line's start moves to the
// hopper's connection point nearest to the line's end.
void StartFromHopper(const RouteCommitRun& run, const std::wstring& name, host::Line& line)
{
    if (!DuctEngine().preview.hopperCorner || run.palette->m_nReferenceSide == 2 ||
        !NameBegins(name, L"RTM"))
        return;
    const host::ObjectIdList& route = *run.route;
    const auto hopper = std::find_if(route.rbegin(), route.rend(), [](host::ObjectId id) {
        return NameBegins(PartNameOf(id), L"RBHPRR");
    });
    if (hopper == route.rend())
        return;
    host::ObjectId target = *hopper;
    host::Point3d probe = line.End();
    host::Point3d near = line.Start();
    if (KxComn_GetNearConnectPoint(target, probe, near, nullptr) == 0)
        (void)line.SetStart(near);
}

// The last piece continues: the same direction either way from an end it shares with the new
// piece, and with REDUCER "OFF" the same shape and, for round pieces, the same diameter.
bool ContinuesLastPiece(const tarvo::duct::DuctPaletteModel& palette, host::ObjectId last,
                        const host::Point3d& start, const host::Point3d& end)
{
    host::Point3d lastStart;
    host::Point3d lastEnd;
    if (RuleComn_rootPoint(last, lastStart, lastEnd, false) != 0 ||
        !RuleComn_isDirection(lastStart, lastEnd, start, end, true) ||
        !SharesAnEnd(lastStart, lastEnd, start, end))
        return false;
    if (!DuctPaletteGlobals().reducerOff)
        return true;
    std::wstring shape;
    DuctCore_GetAttrValue(last, L"S016", shape);
    const bool lastRound = !NameBegins(shape, L"KAKU");
    if (lastRound != RoundPalette(palette))
        return false;
    if (!lastRound)
        return true;
    std::wstring diameter;
    DuctCore_GetAttrValue(last, L"S120", diameter);
    return std::wcstod(diameter.c_str(), nullptr) ==
           std::wcstod(palette.m_strSizeD.c_str(), nullptr);
}

// The last piece rebuilt from its start to the new piece's end, in its place in both lists.
void MergeIntoLastPiece(RouteCommitRun& run, host::ObjectId last, const host::Point3d& start,
                        const host::Point3d& end)
{
    host::ObjectId merged;
    {
        const TCollarHidesKept kept(*run.route);
        merged = RuleComn_rootMerge(&DuctCore_RebuildPieceFromLine, last, start, end, 1,
                                    kCommitRouteKind);
    }
    if (merged.IsNull())
        return;
    DuctCore_Draw3DInPlan(merged, k3DChangedObject, 0);
    std::replace(run.route->begin(), run.route->end(), last, merged);
    host::ObjectIdList& committed = CommittedParts(*run.palette);
    std::replace(committed.begin(), committed.end(), last, merged);
    DuctCore_SyncLinkedDrawing({merged}, run.palette, nullptr, 0, nullptr);
}

// The piece's start moved onto the fitting's connection point for it; an end the fitting
// encloses is turned round the new start by half a turn, keeping the length, to lead away.
void PullOntoFitting(host::ObjectId fitting, host::Line& line)
{
    host::Point3d point;
    if (RuleComn_rootReplace3({line.Start(), line.End()}, fitting, point) != 0)
        return;
    (void)line.SetStart(point);
    if (DuctCore_IsPointOnFittingOutline(fitting, line.End(), 1) == 0)
        (void)line.SetEnd(point - (line.End() - point));
}

// The duct body of a piece block drawn along the axis with the palette's sizes and hatch. The
// centre points are the segment's ends before the axis was pulled onto a fitting: the piece's
// length points go there, so they span the centre-to-centre length its S304 records.
void HatchPiece(RouteCommitRun& run, host::Entity* entity, const host::Line& axis,
                const host::Point3d& centreStart, const host::Point3d& centreEnd)
{
    auto* reference = host::Cast<host::BlockReference>(entity);
    if (reference == nullptr)
        return;
    tarvo::duct::DuctPaletteModel& palette = *run.palette;
    const bool round = RoundPalette(palette);
    const DuctRouteState& state = DuctEngine().route;
    const std::wstring& sizeText = round ? palette.m_strSizeD
                                   : state.SectionStart != 0 && state.PlanView == 0
                                       ? palette.m_strSizeH
                                       : palette.m_strSizeW;
    std::wstring heightText;
    DuctCore_GetCenterHeightText(heightText, &palette);
    // The live preview drew the piece into this block for the cursor's last place; the drawing
    // appends, so the block goes back to its markers and the piece is drawn once, on its final
    // axis, not over the preview's picture.
    (void)DuctCore_ClearPieceBlock(reference);
    (void)DuctCore_AddPieceMarks(reference);
    host::Point3d a = centreStart;
    host::Point3d b = centreEnd;
    (void)DuctCore_HatchDuctPiece(&axis, a, b, reference, std::wcstod(sizeText.c_str(), nullptr),
                                  0, round ? 0 : 1, run.typeNumber, 0, nullptr, 0.0,
                                  palette.m_strSizeD.c_str(), palette.m_strSizeW.c_str(),
                                  palette.m_strSizeH.c_str(), heightText.c_str(),
                                  palette.m_strUseCode.c_str(), nullptr, 0,
                                  palette.m_strHatchPattern.c_str(), nullptr, 0, 0.0, 0.0);
}

// Adds the piece: a block reference as it is, a line as a route-line block with its size texts.
host::ObjectId AddPiece(RouteCommitRun& run, host::Entity* entity, host::Line& axis)
{
    if (run.request.endPoint != nullptr)
        *run.request.endPoint = axis.End();
    host::ObjectId piece;
    if (host::Cast<host::BlockReference>(entity) != nullptr) {
        DuctCore_PutOnRouteLayer(*entity);
        if (RuleComn_addEntity(entity, &piece) != 0)
            return {};
    } else {
        double length = 0.0;
        if (RuleComn_rootBlock(&axis, axis.Start(), axis.End(), &piece, &length) != 0)
            return {};
        tarvo::duct::DuctPaletteModel& palette = *run.palette;
        std::wstring heightText;
        DuctCore_GetCenterHeightText(heightText, &palette);
        (void)DuctCore_MakeSizeText(piece, axis.Start(), axis.End(), RoundPalette(palette) ? 0 : 1,
                                    palette.m_strSizeD, palette.m_strSizeW, palette.m_strSizeH,
                                    heightText, palette.m_strUseCode);
        run.roundLengthText = CommitLengthText(length);
        run.rectLengthText = CommitLengthText(axis.Start().DistanceTo(axis.End()));
    }
    DuctCore_Draw3DInPlan(piece, k3DNewObject, 0);
    const host::ObjectIdList& route = *run.route;
    if (!route.empty()) {
        if (DuctCore_GetPartKind(route.back()) == kEquipmentPart)
            (void)RuleComn_kikiHide(route.back(), piece);
        if (const host::ObjectId group = RuleComn_getGroupID(route.back(), kCommitRouteKind);
            !group.IsNull()) {
            std::wstring groupName;
            (void)RootComn_AddGroupMember(group, piece, groupName);
        }
    }
    return piece;
}

bool StartedFromElbow()
{
    return DuctEngine().route.StartPartKind == kElbowPart;
}

void ReplaceIn(host::ObjectIdList& list, host::ObjectId from, host::ObjectId to)
{
    std::replace(list.begin(), list.end(), from, to);
}

// After the reducer join was reworked the piece it chose is re-joined at the reducer, keeping
// its three records.
void RejoinReworkedPiece(RouteCommitRun& run, int index, const host::Line& axis)
{
    if (run.request.endPoint != nullptr)
        *run.request.endPoint = axis.End();
    host::ObjectIdList& route = *run.route;
    if (index < 0 || static_cast<std::size_t>(index) >= route.size())
        return;
    const host::ObjectId old = route[static_cast<std::size_t>(index)];
    constexpr std::array<const wchar_t*, 3> kRecords{L"KX_LINK", L"KX_ATTR", L"KX_DUCTPARA"};
    std::array<std::optional<host::StringList>, 3> records;
    for (std::size_t i = 0; i < kRecords.size(); ++i)
        records[i] = hostutil::XDataStrings(old, kRecords[i]);
    if (DuctCore_RejoinAtPart(index, route) != 0)
        return;
    const host::ObjectId rejoined = route[static_cast<std::size_t>(index)];
    for (std::size_t i = 0; i < kRecords.size(); ++i)
        if (records[i])
            (void)hostutil::WriteXDataStrings(rejoined, kRecords[i], *records[i]);
    ReplaceIn(CommittedParts(*run.palette), old, rejoined);
    DuctCore_Draw3DInPlan(rejoined, k3DChangedObject, 0);
}

// A route drawn from an elbow leaving a split tee in line with the piece before it: that piece
// is rebuilt through the tee to the new end and takes the tee's place at the end of the route
// piece list (the tee takes the piece's). True when rebuilt: the new piece adds nothing.
bool RebuildRunThroughTee(RouteCommitRun& run, const host::Line& axis)
{
    host::ObjectIdList& route = *run.route;
    const std::size_t count = route.size();
    host::ObjectId rebuilt;
    host::ObjectId replaced;
    if (DuctCore_RebuildTeeJoin(rebuilt, &DuctCore_RebuildPieceFromLine, route[count - 3],
                                route[count - 2], replaced, axis.Start(), axis.End(), 1,
                                kCommitRouteKind) != 0)
        return false;
    DuctCore_Draw3DInPlan(rebuilt, k3DChangedObject, 0);
    const host::ObjectId tee = route.back();
    ReplaceIn(route, replaced, tee);
    route.back() = rebuilt;
    ReplaceIn(CommittedParts(*run.palette), replaced, rebuilt);
    return true;
}

}  // namespace

host::ObjectId CommitStraightPiece(RouteCommitRun& run, int position, host::Entity* entity,
                                   const std::wstring& partName)
{
    std::optional<PieceAxis> axis = AxisOf(run, position, entity, partName);
    if (!axis)
        return {};
    host::Line& line = *axis->line;
    StartFromHopper(run, partName, line);
    const bool block = host::Cast<host::BlockReference>(entity) != nullptr;
    const host::Point3d segmentStart = line.Start();
    const host::Point3d segmentEnd = line.End();
    run.roundLengthText = CommitLengthText(segmentStart.DistanceTo(segmentEnd));
    run.rectLengthText = run.roundLengthText;
    const host::ObjectIdList& route = *run.route;
    if (route.empty()) {
        if (block)
            HatchPiece(run, entity, line, segmentStart, segmentEnd);
        return AddPiece(run, entity, line);
    }
    const host::ObjectId last = route.back();
    const int lastKind = DuctCore_GetPartKind(last);
    if (lastKind == kUnclassified)
        return {};
    if (lastKind == kStraightPiecePart) {
        if (ContinuesLastPiece(*run.palette, last, line.Start(), line.End())) {
            MergeIntoLastPiece(run, last, line.Start(), line.End());
            return {};
        }
    } else if (lastKind != kEquipmentPart && lastKind != kEndPlate) {
        std::optional<int> reworked;
        if (lastKind == kReducerPart && StartedFromElbow()) {
            host::Point3d start;
            host::Point3d end;
            reworked = DuctCore_AlignReducerJoin(last, route, line, start, end);
        }
        PullOntoFitting(last, line);
        if (axis->replaceBlock) {
            if (auto* reference = host::Cast<host::BlockReference>(entity))
                (void)RedrawSingleLinePiece(*reference, line, line.Start(), line.End(), nullptr);
        }
        if (block)
            HatchPiece(run, entity, line, segmentStart, segmentEnd);
        if (reworked)
            RejoinReworkedPiece(run, *reworked, line);
        if (lastKind == kTeePart && NameBegins(PartNameOf(last), L"RBTH") && StartedFromElbow() &&
            route.size() > 2 && RebuildRunThroughTee(run, line))
            return {};
        return AddPiece(run, entity, line);
    }
    if (block)
        HatchPiece(run, entity, line, segmentStart, segmentEnd);
    return AddPiece(run, entity, line);
}

}  // namespace tarvo::duct
