// A placed route part cut into the located route piece, splitting the located riser, or taking
// the located route symbol's place.
#include "tarvo/equipment/engine/route_insertion.h"

#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/routines/block_routines.h"
#include "tarvo/common/routines/number_texts.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/route_group_ops.h"
#include "tarvo/duct/parts/duct_para_value.h"
#include "tarvo/annotation/cut_piece_notes.h"
#include "tarvo/equipment/engine/route_rebuild_routines.h"
#include "tarvo/common/routines/pipe_common.h"

#include "hostutil/xdata.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_replacement.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace tarvo::equipment {
namespace {

constexpr int kRiserSymbolClass = 7;
constexpr int kRoutePieceClass = 1;

struct FirstGroup {
    host::ObjectId id;
    std::wstring name;
    int kind = 0;
};

// The part's first route group with its name and route kind; no id when it has none.
FirstGroup FirstRouteGroupOf(host::ObjectId part)
{
    int count = 0;
    host::ObjectIdList groups;
    host::StringList names;
    std::vector<int> kinds;
    (void)RootComn_GetRootGroups(part, count, groups, names, kinds, 0, 0);
    if (groups.empty())
        return {};
    return {groups.front(), names.empty() ? std::wstring() : names.front(),
            kinds.empty() ? 0 : kinds.front()};
}

void JoinRouteGroupOf(host::ObjectId group, host::ObjectId part)
{
    std::wstring name;
    (void)RootComn_AddGroupMember(group, part, name);
}

void AppendAll(host::ObjectIdList& to, const host::ObjectIdList& from)
{
    to.insert(to.end(), from.begin(), from.end());
}

// A located route piece cut at the part: the two pieces on either side take the piece's records
// and groups; a fitting that only joins its route leaves the piece whole.
RouteInsertionResult CutPieceAtPart(const RouteInsertionRequest& request)
{
    RouteInsertionResult result;
    const FirstGroup group = FirstRouteGroupOf(request.located);
    if (group.id.IsNull() || request.part.IsNull())
        return result;
    std::wstring code;
    (void)DuctParts_GetDuctParaValue(request.part, code, L"複線PG:");
    if (const RouteLineMaker maker = RebuildRoutineForKind(group.kind);
        maker != nullptr && !JoinsWithoutCutting(code)) {
        // The rebuild draws the new pieces without notes; the piece's own go to one of them.
        annotation::CutPieceNotes notes = annotation::TakeCutPieceNotes(request.located);
        host::ObjectIdList made;
        (void)RuleComn_rootReplace(maker, request.located, request.part, made, nullptr,
                                   group.kind, true, request.skipAttachCheck, false);
        // Only duct pieces have fitting blocks that follow their run.
        if (made.size() == 2 && group.kind == kDuctRouteKind)
            for (const host::ObjectId piece : made)
                DuctCore_RefreshFittingBlock(piece);
        annotation::PutCutPieceNotesBack(notes, made);
        AppendAll(result.changed, made);
    }
    JoinRouteGroupOf(group.id, request.part);
    result.routeKind = group.kind;
    return result;
}

std::wstring AttributeText(host::ObjectId id, const wchar_t* item)
{
    std::wstring value;
    DuctCore_GetAttrValue(id, item, value);
    return value;
}

// The located riser split at the part: the riser keeps its lower half, a copy of it makes the
// upper half above the part.
RouteInsertionResult SplitRiserAtPart(const RouteInsertionRequest& request)
{
    RouteInsertionResult result;
    int kind = 0;
    (void)RootComn_GetBlockRootKind(request.located, kind);
    const host::ObjectId group = RuleComn_getGroupID(request.located, kind);
    const RiserSplit split =
        SplitRiserHeights(host::WtoF(AttributeText(request.located, L"S401")),
                          AttributeText(request.located, L"S304"), request.dragIn3D,
                          request.paletteHeight);
    (void)DuctCore_SetEntityAttr(request.part, L"S401", split.partLevel);
    const host::ObjectId upper = KxceComn_DuplicatePartBlock(request.located);
    (void)DuctCore_SetEntityAttr(request.located, L"S304", split.lowerLength);
    if (!upper.IsNull()) {
        (void)DuctCore_SetEntityAttr(upper, L"S401", split.partLevel);
        (void)DuctCore_SetEntityAttr(upper, L"S304", split.upperLength);
    }
    if (!group.IsNull()) {
        JoinRouteGroupOf(group, request.part);
        if (!upper.IsNull())
            JoinRouteGroupOf(group, upper);
    }
    result.changed.push_back(request.located);
    if (!group.IsNull()) {
        host::ObjectIdList touching;
        (void)RootComn_GetConnectBlock3(group, request.part, touching, nullptr, 0, kind);
        for (const host::ObjectId id : touching)
            if (id != request.part)
                result.changed.push_back(id);
    }
    (void)KxceComn_AutoHideEntity(request.part);
    result.routeKind = kind;
    return result;
}

constexpr const wchar_t* kPiecePlaneApp = L"KX_PLANE";

// The direction of the piece's first two connection points in whole degrees, 0 to 359 (0 with
// fewer than two).
int PieceDirectionDeg(host::ObjectId piece)
{
    std::vector<host::Point3d> points;
    host::ObjectId id = piece;
    (void)KxComn_GetConnectPoint(id, points, KXCONECT_LAYER.c_str(), nullptr);
    if (points.size() < 2)
        return 0;
    const double deg = std::atan2(points[1].y - points[0].y, points[1].x - points[0].x) * 180.0 /
                       std::numbers::pi;
    const int whole = static_cast<int>(std::lround(deg));
    return ((whole % 360) + 360) % 360;
}

// In a section drawing the new duct pieces take the old piece's plane record (handle, plane
// letter, and the angle for plane "F"); a piece on plane "B" or "D" drawn upright (at 90 or 270)
// passes none on.
void CarryPiecePlane(const host::StringList& plane, int directionDeg,
                     const host::ObjectIdList& made)
{
    const std::wstring letter = plane.size() > 1 ? plane[1] : std::wstring();
    const bool sidePlane = host::EqualCaseless(letter, L"B") || host::EqualCaseless(letter, L"D");
    const bool carried = !(sidePlane && (directionDeg == 90 || directionDeg == 270));
    host::StringList record(plane.begin(), plane.begin() + std::min<std::size_t>(plane.size(), 2));
    if (host::EqualCaseless(letter, L"F") && plane.size() > 2)
        record.push_back(plane[2]);
    for (const host::ObjectId piece : made) {
        if (carried)
            (void)hostutil::WriteXDataStrings(piece, kPiecePlaneApp, record);
        else
            (void)hostutil::RemoveXData(piece, kPiecePlaneApp);
    }
}

// In a section drawing a duct symbol's plane record goes to the part that takes its place.
void CarrySymbolPlane(const RouteInsertionRequest& request, int routeKind)
{
    if (!request.inSectionDrawing || routeKind != kDuctRouteKind)
        return;
    if (const auto plane = hostutil::XDataStrings(request.located, kPiecePlaneApp);
        plane && !plane->empty())
        (void)hostutil::WriteXDataStrings(request.part, kPiecePlaneApp, *plane);
}

// The rise item of the symbol goes with the part that takes its place.
void CarryRiseItem(host::ObjectId symbol, host::ObjectId part)
{
    const std::wstring symbolRise = AttributeText(symbol, L"$3UA");
    if (symbolRise.empty() || !AttributeText(part, L"$3UA").empty())
        return;
    host::StringList records;
    (void)ApiComn_extractAttributesArrayID(part, L"KX_ATTR", &records, false);
    records.push_back(host::Format(L"$3UA|%s|6|1|99|1|", symbolRise.c_str()));
    (void)ApiComn_appendAttributesArray(part, L"KX_ATTR", &records, true);
}

// Another located route symbol: with part contact on it stays and the part joins its route;
// otherwise the route pieces at the symbol are rebuilt to meet the part and the symbol goes.
RouteInsertionResult ReplaceSymbolByPart(const RouteInsertionRequest& request)
{
    RouteInsertionResult result;
    int kind = 0;
    (void)RootComn_GetBlockRootKind(request.located, kind);
    result.routeKind = kind;
    const FirstGroup group = FirstRouteGroupOf(request.located);
    if (group.id.IsNull()) {
        if (request.partContact) {
            host::ObjectId made;
            std::wstring name = L"RTGR";
            (void)RootComn_GetNewGroupName(name);
            (void)RootComn_CreateNewGroup(name, {request.located, request.part}, made, false);
            (void)KxceComn_AutoHideEntity(request.part);
            return result;
        }
    } else if (request.partContact) {
        JoinRouteGroupOf(group.id, request.part);
        (void)KxceComn_AutoHideEntity(request.part);
        return result;
    } else {
        CarryRiseItem(request.located, request.part);
        JoinRouteGroupOf(group.id, request.part);
        host::ObjectIdList pieces;
        (void)RootComn_GetConnectBlock3(group.id, request.located, pieces, nullptr,
                                        kRoutePieceClass, group.kind);
        // The symbol goes first, so that each piece is rebuilt from its far end (the end still
        // met by the route) to the part.
        CarrySymbolPlane(request, group.kind);
        (void)RuleComn_eraseAll(request.located);
        if (const RouteLineMaker maker = RebuildRoutineForKind(group.kind);
            maker != nullptr && !pieces.empty()) {
            // The part is out of the route while the pieces are rebuilt to meet it, so that no
            // piece takes it for one of its own route's parts.
            (void)RootComn_DelGroupMember(group.id, request.part);
            for (const host::ObjectId piece : pieces) {
                std::optional<host::StringList> plane;
                int directionDeg = 0;
                if (request.inSectionDrawing && group.kind == kDuctRouteKind) {
                    plane = hostutil::XDataStrings(piece, kPiecePlaneApp);
                    directionDeg = PieceDirectionDeg(piece);
                }
                host::ObjectIdList made;
                (void)RuleComn_rootReplace(maker, piece, request.part, made, nullptr, group.kind,
                                           false, false, false);
                if (plane && !plane->empty())
                    CarryPiecePlane(*plane, directionDeg, made);
                AppendAll(result.changed, made);
            }
            JoinRouteGroupOf(group.id, request.part);
        }
        (void)KxceComn_AutoHideEntity(request.part);
        return result;
    }
    CarrySymbolPlane(request, kind);
    (void)RuleComn_eraseAll(request.located);
    (void)KxceComn_AutoHideEntity(request.part);
    return result;
}

}  // namespace

RiserSplit SplitRiserHeights(double lowLevel, const std::wstring& lengthText, bool dragIn3D,
                             double paletteHeight)
{
    const double length = host::WtoF(lengthText);
    const auto text = [](double value) { return KxceComn_FormatReal(value, 2); };
    RiserSplit split;
    if (dragIn3D) {
        split.partLevel = text(paletteHeight);
        split.lowerLength = text(paletteHeight - lowLevel);
        split.upperLength = text(lowLevel + length - paletteHeight);
    } else {
        split.partLevel = text(lowLevel + length / 2);
        split.lowerLength = text(length / 2);
        split.upperLength = text(length / 2);
    }
    // A rise or drop of no drawn length keeps its mark on the upper half.
    if (length == 0 && !lengthText.empty())
        split.upperLength = lengthText;
    return split;
}

bool SplitsRiserAtPart(host::ObjectId located, const std::wstring& partFamily)
{
    return PipeComn_PgetPartsType(located) == kRiserSymbolClass && partFamily != L"RBS";
}

bool JoinsWithoutCutting(const std::wstring& fittingCode)
{
    return host::EqualCaseless(fittingCode, L"LJD461") ||
           host::EqualCaseless(fittingCode, L"LJD141");
}

RouteInsertionResult InsertPartIntoRoute(const RouteInsertionRequest& request)
{
    if (request.located.IsNull() || request.part.IsNull())
        return {};
    if (request.locatedKind == kLocatedRoutePiece)
        return CutPieceAtPart(request);
    if (request.locatedKind != kLocatedRouteSymbol)
        return {};
    if (SplitsRiserAtPart(request.located, request.partFamily))
        return SplitRiserAtPart(request);
    return ReplaceSymbolByPart(request);
}

}  // namespace tarvo::equipment
