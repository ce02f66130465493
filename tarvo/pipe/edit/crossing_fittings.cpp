// Fittings where pipe routes cross.
#include "tarvo/pipe/edit/crossing_fittings.h"

#include "tarvo/common/routines/material_table.h"
#include "tarvo/pipe/common/part_file_insert.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/pipe/common/route_part_picks.h"
#include "tarvo/pipe/common/special_parts.h"
#include "tarvo/pipe/edit/port_reducer.h"
#include "tarvo/pipe/edit/route_split.h"
#include "tarvo/pipe/engine/fittings/param_branch_parts.h"
#include "tarvo/pipe/engine/part_view_blocks.h"

#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/records/current_project.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/number_texts.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/tables.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_texts.h"
#include "hostutil/xdata_core.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/base/status.h"
#include "host/base/text.h"
#include "host/db/coded_value.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/redraw.h"
#include "host/editor/selection.h"
#include "host/geom/angles.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>

namespace {

// The part type of a plain route piece, as opposed to a fitting. SelectPipeRoutes lets no other
// type through, because the later steps split what was selected at the crossing point.
constexpr int kCrossingPiece = 1;
constexpr wchar_t kMainPrompt[] = L"\n主管を選択:";
constexpr wchar_t kBranchPrompt[] = L"\n枝管を選択:";
constexpr wchar_t kCrossingPrompt[] = L"\n交差する配管を選択:";
constexpr wchar_t kCrossFailed[] = L"\nクロス継手の作図に失敗しました。";

double CrossingNumber(host::ObjectId part, const wchar_t* id)
{
    // An absent attribute or one that is no number gives 0, so a piece without a height is treated
    // as lying at height 0.
    return std::wcstod(tarvo::pipe::PartAttribute(part, id).c_str(), nullptr);
}

bool CrossingErased(host::ObjectId id)
{
    // Erased entities are opened too, so that they can be asked. One that cannot be opened at all
    // counts as erased, which makes the caller skip it.
    auto entity = host::OpenForRead<host::Entity>(id, true);
    return !entity || entity->IsErased();
}

double DirectionDegrees(host::ObjectId piece)
{
    host::Point3d a, b;
    (void)RuleComn_rootPoint(piece, a, b, false);
    // The angle runs from the piece's start to its end and is brought to 0 up to 360: -90 becomes
    // 270. JoinsCrossing compares two such values and depends on that range.
    double degrees = host::AngleOf(a, b) * 180.0 / std::numbers::pi;
    return degrees < 0 ? degrees + 360.0 : degrees;
}

// The route pieces selected with the mode; -5002 when the user cancels.
int SelectPipeRoutes(const wchar_t* prompt, host::ObjectIdList& ids)
{
    // Limits the selection to entities with data under KX_LINK or KX_ATTR. Other parts of the
    // program's drawings pass this as well, so the kind and type are checked again on each id.
    const host::CodedList filter{{-3, {}}, {1001, std::wstring(L"KX_LINK,KX_ATTR")}};
    host::SelectionPrompts prompts{prompt, L""};
    // The prompt returns until at least one pipe piece was selected. An empty or failed selection
    // asks again; only a cancel leaves without pieces.
    for (;;) {
        host::SelectionSetName name{};
        const host::Status status = host::SelectionGet(L":$", nullptr, nullptr, &filter, name,
                                                       &prompts);
        if (status == host::Status::Cancel)
            return static_cast<int>(host::Status::Cancel);
        if (status != host::Status::Normal)
            continue;
        const host::SelectionSet set(name);
        for (const host::ObjectId id : set.Ids()) {
            int routeKind = -1;
            (void)RootComn_GetBlockRootKind(id, routeKind);
            // Routes of another kind and fittings caught in the selection are dropped without a
            // message. The ids are appended, so the caller starts with an empty list.
            if (routeKind == kxcomn::route::kPipeRouteKind &&
                PipeComn_PgetPartsType(id) == kCrossingPiece)
                ids.push_back(id);
        }
        if (!ids.empty())
            return static_cast<int>(host::Status::Normal);
    }
}

std::wstring SizesJoined(std::initializer_list<std::wstring> sizes)
{
    std::wstring text;
    // The "x" goes in front of each size but the first: 100, 50 and 100 give "100x50x100". These
    // texts serve as port sizes and as parts of drawing names, so their order is that of the
    // ports.
    for (const std::wstring& size : sizes)
        text += (text.empty() ? L"" : L"x") + size;
    return text;
}

}  // namespace

namespace tarvo::pipe {

// The crossing is found in plan: the heights of the two axes play no part, and the point gets the
// z of the start of a. Routes at different heights can therefore cross here.
std::optional<host::Point3d> AxisCrossing(host::ObjectId a, host::ObjectId b)
{
    host::Point3d p, q, r, s;
    if (RuleComn_rootPoint(a, p, q, false) != 0 || RuleComn_rootPoint(b, r, s, false) != 0)
        return std::nullopt;
    const double dx1 = q.x - p.x, dy1 = q.y - p.y, dx2 = s.x - r.x, dy2 = s.y - r.y;
    const double denominator = dx1 * dy2 - dy1 * dx2;
    // The denominator is the cross product of the two directions. It vanishes for parallel pieces
    // and for a piece without length, where there is no single crossing point and the division
    // would fail.
    if (std::fabs(denominator) < 1e-12)
        return std::nullopt;
    // t and u are the positions along a and b as fractions of their lengths. With a from (0,0) to
    // (10,0) and b from (4,-5) to (4,5) the denominator is 100, t is 0.4, u is 0.5 and the point
    // is (4,0).
    const double t = ((r.x - p.x) * dy2 - (r.y - p.y) * dx2) / denominator;
    const double u = ((r.x - p.x) * dy1 - (r.y - p.y) * dx1) / denominator;
    // Pieces that just touch at an end still cross; the small margin absorbs rounding there. It is
    // a fraction of the piece's length, not a distance.
    constexpr double kEnds = 1e-9;
    if (t < -kEnds || t > 1 + kEnds || u < -kEnds || u > 1 + kEnds)
        return std::nullopt;
    return host::Point3d{p.x + t * dx1, p.y + t * dy1, p.z};
}

bool JoinsCrossing(double directionA, double directionB, bool sameHeight)
{
    // At different heights a vertical riser makes the connection, so the angle in plan does not
    // matter. At the same height a cross fitting is used, whose arms are at right angles.
    if (!sameHeight)
        return true;
    // Both directions lie between 0 and 360, so a right angle shows as a difference of 90 or 270:
    // 10 and 280 differ by 270 and join. Half a degree of deviation is allowed.
    const double difference = std::fabs(directionA - directionB);
    return std::fabs(difference - 90.0) <= 0.5 || std::fabs(difference - 270.0) <= 0.5;
}

double SingleLinePartScale(double drawingScale, double globalScale)
{
    double g = globalScale;
    // This branch is empty on purpose: scales from 1 to below 30 and from 100 to below 200 are
    // used as they are. A scale of 50 becomes 62.5 and gives a factor of 0.625, while 200 becomes
    // 160 and gives 1.6, each times the drawing scale.
    if ((g >= 1 && g < 30) || (g >= 100 && g < 200)) {
    } else if (g >= 30 && g < 100) {
        g *= 1.25;
    } else {
        g *= 0.8;
    }
    return drawingScale * g / 100.0;
}

namespace {

// The drawing placed at the request's point as a part of the piece's route.
int PlacePartFile(const CPipeRoot& root, const std::wstring& drawing, host::StringList rows,
                  host::ObjectId piece, const PipePartPlacement& request, host::ObjectIdList& ids,
                  host::ObjectId& newId)
{
    const int lineKind = root.IsRootSD(piece);
    std::unique_ptr<host::BlockReference> part;
    if (PipeComn_InsertPartFile(part, drawing, request.prefix, request.point, true, lineKind,
                                nullptr) != 0 ||
        !part)
        return 1;
    // A single-line part is a symbol, so its size follows the drawing's scale. A double-line part
    // keeps the size it was inserted with.
    if (lineKind == 0) {
        const double scale = SingleLinePartScale(KxceComn_GetDrawingScale(nullptr),
                                                 KxComn_GetGlobalScale());
        (void)part->SetScaleFactors({scale, scale, scale});
    }
    std::wstring layer, linetype;
    int lineWeight = 0, colour = 0;
    (void)RootComn_GetRootLineInfo(piece, nullptr, layer, linetype, lineWeight, colour);
    root.SetPartProperties(*part, layer, linetype, lineWeight, colour, lineKind == 0);
    // The requested rotation is added to the piece's direction, so a part turns with its pipe. A
    // part that is only placed keeps the rotation of the insertion.
    if (!request.placeOnly)
        (void)part->SetRotationRad((DirectionDegrees(piece) + request.rotationDegrees) *
                                   std::numbers::pi / 180.0);
    host::ObjectId made;
    // On failure the pointer still owns the part and destroys it; after the add it gives the part
    // up.
    if (RuleComn_addEntity(part.get(), &made) != 0)
        return 1;
    (void)part.release();
    host::StringList link =
        hostutil::XDataStrings(piece, kxcomn::kLinkApp).value_or(host::StringList{});
    if (!link.empty()) {
        // The record ends in a bar, which leaves an empty last field. It is removed before the
        // fields are joined again, since otherwise a second bar would be added at the end.
        host::StringList fields = host::Split(link.front(), L"|");
        if (!fields.empty() && fields.back().empty())
            fields.pop_back();
        // A piece's record has no view field: the view goes in as field 5.
        if (fields.size() >= 5)
            fields.insert(fields.begin() + 5, request.view);
        // Each field gets its bar back. With view "01", the record "a|b|c|d|e|f|" becomes
        // "a|b|c|d|e|01|f|", so the fields after the fifth move back by one.
        std::wstring record;
        for (const std::wstring& field : fields)
            record += field + L"|";
        (void)hostutil::WriteXDataStrings(made, kxcomn::kLinkApp, {record});
    }
    const std::wstring height = request.height.empty() ? PartAttribute(piece, L"S401")
                                                       : request.height;
    bool hasHeight = false, hasSizes = false;
    for (std::wstring& row : rows) {
        // The value is exchanged between the first two bars: from "S401|2500|6|1|99|1|" everything
        // from the second bar on is kept, so the table's type and flags stay. The flags remember
        // which items were found; the others are appended below.
        if (row.starts_with(L"S401|")) {
            row = L"S401|" + height + row.substr(row.find(L'|', 5));
            hasHeight = true;
        } else if (row.starts_with(L"SSP1|")) {
            row = L"SSP1|" + request.designation + row.substr(row.find(L'|', 5));
            hasSizes = true;
        }
    }
    if (!hasHeight)
        rows.push_back(L"S401|" + height + L"|6|1|99|1|");
    if (!hasSizes)
        rows.push_back(L"SSP1|" + request.designation + L"|1|1|5|0|");
    (void)hostutil::WriteXDataStrings(made, kxcomn::kAttributeApp, rows);
    // The part joins the route's group before the route is split at it, so it already has its
    // link, attributes and membership when the piece is replaced.
    const host::ObjectId group = RuleComn_getGroupID(piece, kxcomn::route::kPipeRouteKind);
    if (!group.IsNull()) {
        std::wstring name;
        (void)RootComn_AddGroupMember(group, made, name);
    }
    if (!request.placeOnly) {
        // The list is cleared only at this point, once the part is in the drawing. A failure
        // further up leaves the caller's pieces as they were, which lets MakeCrossFitting try
        // another part with the same list. Afterwards it holds the pieces that replaced the old
        // one.
        ids.clear();
        (void)PipeComn_ReplaceRouteAtPart(piece, made, &ids, root.mode, true, false);
    }
    newId = made;
    // A part that is only placed is not hidden here: RiseThroughReducer still changes its height
    // and does this step itself afterwards.
    if (!request.placeOnly)
        (void)KxceComn_AutoHideEntity(made);
    return 0;
}

}  // namespace

int PlacePartDxf(const CPipeRoot& root, host::ObjectId piece, const PipePartPlacement& request,
                 host::ObjectIdList& ids, host::ObjectId& newId)
{
    // The piece stands for both the fitting and the route, as no fitting exists yet. Material,
    // series and size thus come from the pipe the part will sit on.
    PartTableRequest lookUp;
    lookUp.rootMode = root.mode;
    lookUp.part = piece;
    lookUp.routePart = piece;
    lookUp.kind = request.kind;
    std::wstring folder;
    host::StringList rows;
    if (GetPartTablePath(lookUp, folder, rows) != 0)
        return 1;
    // A double-line drawing exists per set of sizes, so its name contains them: "100x50x100" and
    // view "06" end in "100x50x100-06.dxf". A single-line symbol serves all sizes, and its name
    // ends in "-06.dxf".
    const bool doubleLine = root.IsRootSD(piece) == 1;
    const std::wstring drawing = folder + (doubleLine ? request.designation : L"") + L"-" +
                                 request.view + L".dxf";
    return PlacePartFile(root, drawing, rows, piece, request, ids, newId);
}

// Makes the tee drawing itself when the file is not there yet. Not 0 means that no tee was placed:
// 1 when a boss tee does not apply or cannot be made, -1 when a size has no entry in the material
// table. MakeCrossFitting then goes on to the ready-made drawings.
int PlaceBossTee(const CPipeRoot& root, host::ObjectId piece, const PipePartPlacement& request,
                 host::ObjectIdList& ids, host::ObjectId& newId)
{
    std::wstring threshold;
    (void)KxComn_readEnvConfig(threshold, L"ボス直付");
    // The environment setting comes before the option. With neither set, boss tees are switched
    // off.
    if (threshold.empty())
        threshold = tarvo::ReadOption(L"直付");
    if (threshold.empty())
        return 1;
    // The first size is the run and must reach the threshold: with 65, "100x50x100" is accepted
    // and "50x25x50" is not. The second size is needed further down to find the boss.
    const host::StringList sizes = host::Split(request.designation, L"x");
    if (sizes.size() < 2 || std::wcstod(sizes[0].c_str(), nullptr) <
                                std::wcstod(threshold.c_str(), nullptr))
        return 1;
    PartTableRequest lookUp;
    lookUp.rootMode = root.mode;
    lookUp.part = piece;
    lookUp.routePart = piece;
    lookUp.kind = request.kind;
    std::wstring folder;
    host::StringList rows;
    if (GetPartTablePath(lookUp, folder, rows) != 0)
        return 1;
    const std::wstring drawing = folder + request.designation + L"-" + request.view + L".dwg";
    if (KxComn_findFile(drawing.c_str()) == 0) {
        // Generated once from the sizes' outer diameters and the boss table, then reused.
        std::vector<double> dimensions;
        const std::wstring material = PartAttribute(piece, L"S040");
        // One outer diameter is stored per size, in the same order, so dimensions[0] is the run
        // and dimensions[1] the branch.
        for (const std::wstring& size : sizes) {
            std::wstring pieceDrawing;
            double diameter = 0;
            if (PipeComn_ReadMaterialTable(pieceDrawing, diameter, material, size, nullptr,
                                           nullptr) != 0)
                return -1;
            dimensions.push_back(diameter);
        }
        if (!host::IsRegularFile(host::PathArg(JoinPath(SystemFolder(), L"MV3D.csv"))))
            return 1;
        BranchShape boss;
        boss.shape = 2;
        boss.sizeText = request.designation;
        // The boss table is searched by the branch size. Its two values replace the second and
        // third diameters, and half the run's diameter is added to the second one: 30 on a run of
        // 114.3 gives 87.15.
        if (const auto row = FindBossRow(sizes[1])) {
            if (dimensions.size() >= 3) {
                dimensions[1] = row->first;
                dimensions[2] = row->second;
            }
            boss.first = row->first;
            boss.second = row->second + dimensions[0] / 2;
            boss.name = row->name;
        } else {
            // A branch size without a row in the boss table uses the size itself for both
            // measures, and the dimensions stay the diameters read above.
            boss.first = boss.second = std::wcstod(sizes[1].c_str(), nullptr);
        }
        boss.dimensions = dimensions;
        if (!MakeAllPartViewBlocks(boss.shape, boss.dimensions, drawing))
            return 1;
        // The measures are stored in the parameter table of the SDNM drawing, from which later
        // steps can read them. This happens only when the drawing is generated, and a failure here
        // does not stop the tee from being placed.
        for (const std::wstring& row : rows)
            if (const host::StringList fields = host::Split(row, L"|");
                fields.size() > 1 && fields[0] == L"SDNM")
                (void)RecordBranchDimensions(ParameterTablePath(fields[1]), boss);
    }
    return PlacePartFile(root, drawing, rows, piece, request, ids, newId);
}

namespace {

// An equal tee on a route of the larger size a crossing one of size b at another height: a
// reducer a x b below (or above) the tee on the tee's route, at the reducer's half length, the
// tee's parameter T and a gap of 25 (none for "CIP") from the tee's height, and a riser piece
// on each side of it. False when the reducer cannot be placed.
bool RiseThroughReducer(CPipeRoot& root, host::ObjectId tee, host::ObjectId pieceA,
                        host::ObjectId pieceB, const host::Point3d& point, const std::wstring& a,
                        const std::wstring& b, double heightA, double heightB)
{
    PipePartPlacement reducer;
    reducer.point = point;
    reducer.designation = SizesJoined({a, b});
    reducer.prefix = L"RBRD";
    reducer.kind = L"S";
    // The view follows the direction of the riser: "03" when the second route lies above the
    // tee's, "04" when it lies below or level.
    reducer.view = heightA < heightB ? L"03" : L"04";
    // The reducer stands in the vertical part of the connection and not in the run, so the route
    // must not be split at it and its list of pieces stays empty.
    reducer.placeOnly = true;
    host::ObjectIdList none;
    host::ObjectId made;
    if (PlacePartDxf(root, pieceA, reducer, none, made) != 0 || made.IsNull())
        return false;
    const double length = PipeComn_GetSpecialPartParam(root, made, L"L");
    const double teeParam = PipeComn_GetSpecialPartParam(root, tee, L"T");
    // With L = 100, T = 80 and the gap of 25 the reducer's centre is 50 + 80 + 25 = 155 from the
    // tee's height: 2845 for a tee at 3000 with the other route below it. For "CIP" it is 130 and
    // 2870.
    const double gap =
        length * 0.5 + teeParam + (PartAttribute(pieceA, L"S040") == L"CIP" ? 0.0 : 25.0);
    const double height = heightA >= heightB ? heightA - gap : heightA + gap;
    (void)root.SetAttributesAndNotes(made, {L"S401", KxceComn_FormatReal(height, 2)}, 0);
    // Each riser takes its size from its own route. With the tee at 3000, the reducer at 2845 and
    // the other route at 2000, the larger one runs from 2845 to 3000 and the smaller one from 2000
    // to 2845. The lower height goes first, as the length is the second minus the first.
    host::ObjectId riser;
    (void)PipeComn_InsertSpecialPart(root, point, pieceA, std::min(heightA, height),
                                     std::max(heightA, height), L"01", &riser, true, nullptr,
                                     L"RBS");
    (void)PipeComn_InsertSpecialPart(root, point, pieceB, std::min(height, heightB),
                                     std::max(height, heightB), L"01", &riser, true, nullptr,
                                     L"RBS");
    (void)KxceComn_AutoHideEntity(made);
    return true;
}

}  // namespace

int MakeCrossFitting(CPipeRoot& root, host::ObjectId pieceA, host::ObjectId pieceB,
                     const host::Point3d& point, host::ObjectIdList& idsA,
                     host::ObjectIdList& idsB)
{
    // Mode 10 lets GetPartTablePath accept a single-line name without a folder. The mode stays set
    // on the caller's root after the return.
    root.mode = 10;
    std::wstring a = PartAttribute(pieceA, L"S120");
    std::wstring b = PartAttribute(pieceB, L"S120");
    // The caller's lists are reached through pointers, so that swapping the routes below swaps the
    // lists with them and each one still gets the pieces of its own route.
    host::ObjectIdList* sideA = &idsA;
    host::ObjectIdList* sideB = &idsB;
    // From here on A is the route of the larger size, and equal sizes keep their order. The
    // designations, the equal tee and the reducers rely on this. Heights are read after the swap.
    if (std::wcstod(a.c_str(), nullptr) < std::wcstod(b.c_str(), nullptr)) {
        std::swap(pieceA, pieceB);
        std::swap(a, b);
        std::swap(sideA, sideB);
    }
    const double heightA = CrossingNumber(pieceA, L"S401");
    const double heightB = CrossingNumber(pieceB, L"S401");
    const int lineKind = root.IsRootSD(pieceA);
    const bool sizesDiffer = std::wcstod(a.c_str(), nullptr) != std::wcstod(b.c_str(), nullptr);
    // A difference below 1 counts as the same height, the same limit as in ConnectCrossingRoutes.
    // Below it one cross fitting joins the routes; otherwise each route gets a tee and a riser
    // runs between them.
    if (std::fabs(heightA - heightB) >= 1) {
        PipePartPlacement tee;
        tee.point = point;
        // For a single-line run with a smaller branch the sizes are those of the run,
        // "100x100x100". In other cases the branch is the middle size, as in "100x50x100".
        tee.designation = sizesDiffer && lineKind == 0 ? SizesJoined({a, a, a})
                                                       : SizesJoined({a, b, a});
        const bool higher = heightA > heightB;
        tee.view = higher ? L"06" : L"05";
        tee.prefix = higher ? L"RBSTU" : L"RBSTD";
        tee.kind = L"T";
        host::ObjectId teeA;
        int placed = 1;
        bool equalTee = false;
        // Up to three tees are tried for a smaller double-line branch: the boss tee, the drawing
        // with the real sizes, and a tee in the run's size. Only the last needs a reducer in the
        // riser.
        if (sizesDiffer && lineKind != 0) {
            // The boss request is a copy, so the changed prefix does not reach the attempts that
            // follow with the plain tee.
            PipePartPlacement boss = tee;
            boss.prefix += L"$DWG$";
            placed = PlaceBossTee(root, pieceA, boss, *sideA, teeA);
            if (placed != 0)
                placed = PlacePartDxf(root, pieceA, tee, *sideA, teeA);
            if (placed != 0) {
                tee.designation = SizesJoined({a, a, a});
                placed = PlacePartDxf(root, pieceA, tee, *sideA, teeA);
                equalTee = true;
            }
        } else {
            placed = PlacePartDxf(root, pieceA, tee, *sideA, teeA);
        }
        // The plain riser is drawn when the tee fits the branch size, and also when the reducer of
        // an equal tee could not be placed. If the reducer was placed, its two risers already make
        // the connection. Without a tee on this route nothing is drawn between the heights.
        if (placed == 0 && !(equalTee && !sideA->empty() &&
                             RiseThroughReducer(root, teeA, sideA->front(), pieceB, point, a, b,
                                                heightA, heightB))) {
            // One riser piece from the one height to the other on the second route.
            host::ObjectId riser;
            (void)PipeComn_InsertSpecialPart(root, point, pieceB, std::min(heightA, heightB),
                                             std::max(heightA, heightB), L"01", &riser, true,
                                             nullptr, L"RBS");
        }
        PipePartPlacement other;
        other.point = point;
        other.designation = SizesJoined({b, b, b});
        // The second tee looks the opposite way to the first. With A at 3000 and B at 2500, A's
        // tee has view "06" and B's has "05". It is an equal tee in the size of B, since the riser
        // reaching it has that size.
        other.view = heightA >= heightB ? L"05" : L"06";
        other.prefix = heightA >= heightB ? L"RBSTD" : L"RBSTU";
        other.kind = L"T";
        host::ObjectId teeB;
        // The groups are joined through the first piece of each route, so both lists must hold
        // one. Routes that had no group are left out of the list of groups.
        if (PlacePartDxf(root, pieceB, other, *sideB, teeB) == 0 && !sideA->empty() &&
            !sideB->empty()) {
            host::ObjectIdList groups;
            for (const host::ObjectId first : {sideA->front(), sideB->front()}) {
                const host::ObjectId group =
                    RuleComn_getGroupID(first, kxcomn::route::kPipeRouteKind);
                if (!group.IsNull())
                    groups.push_back(group);
            }
            (void)RootComn_MakeGroup({sideA->front(), sideB->front()}, groups);
        }
        return 0;
    }
    PipePartPlacement cross;
    cross.point = point;
    // Notes that the cross has the run's size on all four ports. It may change to true below, and
    // it decides at the end whether the second route needs reducers.
    bool inSizeA = sizesDiffer && lineKind == 0;
    cross.designation = inSizeA ? SizesJoined({a, a, a, a}) : SizesJoined({a, b, a, b});
    cross.view = L"01";
    cross.kind = L"X";
    cross.prefix = L"RBC";
    host::ObjectId made;
    if (PlacePartDxf(root, pieceA, cross, *sideA, made) != 0) {
        if (lineKind != 0) {
            cross.designation = SizesJoined({a, a, a, a});
            inSizeA = true;
        }
        // A double-line cross gets a second attempt in the run's size alone, for "100x50x100x50"
        // not drawn then "100x100x100x100". A single-line one has no second form, so its failure
        // is reported at once.
        if (lineKind == 0 || PlacePartDxf(root, pieceA, cross, *sideA, made) != 0) {
            host::Print(kCrossFailed);
            return 0;
        }
    }
    // Both groups are read while the second piece still exists as it was; the split further down
    // replaces it.
    const host::ObjectId groupB = RuleComn_getGroupID(pieceB, kxcomn::route::kPipeRouteKind);
    const host::ObjectId groupCross = RuleComn_getGroupID(made, kxcomn::route::kPipeRouteKind);
    host::ObjectIdList groups;
    for (const host::ObjectId group : {groupB, groupCross})
        if (!group.IsNull())
            groups.push_back(group);
    (void)RootComn_MakeGroup({pieceB, made}, groups);
    // Placing the cross has split the first route only. The second route is split here at the same
    // part, and its list gets the pieces on either side.
    sideB->clear();
    (void)PipeComn_ReplaceRouteAtPart(pieceB, made, sideB, root.mode, true, false);
    // When the cross has size 100 on all ports and the second route is 50, each of that route's
    // pieces gets a reducer at its port of the cross. Equal sizes need none.
    if (inSizeA && sizesDiffer)
        for (const host::ObjectId piece : *sideB)
            (void)InsertPortReducer(root, a, piece, made, nullptr, true, nullptr, false);
    return 0;
}

void ConnectCrossingRoutes(CPipeRoot& root, host::ObjectId main, host::ObjectIdList& candidates)
{
    // Height and direction are read once at the start, because the main piece is replaced by
    // shorter ones as soon as the first fitting is placed.
    const double mainHeight = CrossingNumber(main, L"S401");
    const double mainDirection = DirectionDegrees(main);
    std::vector<std::pair<host::ObjectId, host::Point3d>> taken;
    for (const host::ObjectId candidate : candidates) {
        // The main piece can be among the candidates when all routes come from one selection.
        // Others may have been replaced in an earlier round and are erased by now.
        if (candidate == main || CrossingErased(candidate))
            continue;
        const auto at = AxisCrossing(main, candidate);
        if (!at)
            continue;
        const bool sameHeight = std::fabs(CrossingNumber(candidate, L"S401") - mainHeight) < 1;
        // The crossings are gathered first and fitted afterwards. The fitting step appends to the
        // candidates, which must not happen while they are being walked through.
        if (JoinsCrossing(mainDirection, DirectionDegrees(candidate), sameHeight))
            taken.emplace_back(candidate, *at);
    }
    host::ObjectIdList mainSide{main};
    for (const auto& [candidate, at] : taken) {
        // After a fitting the main route consists of two pieces. If the first does not reach the
        // next crossing route it is dropped, and the work goes on with the second.
        if (mainSide.size() == 2 && !AxisCrossing(mainSide.front(), candidate))
            mainSide.erase(mainSide.begin());
        if (mainSide.empty())
            break;
        host::ObjectIdList made;
        // The piece is copied out because mainSide is passed on as the list to refill, and it
        // holds the new pieces after the call.
        const host::ObjectId piece = mainSide.front();
        (void)MakeCrossFitting(root, piece, candidate, at, mainSide, made);
        // The pieces of the split crossing route become candidates as well, so that a later round
        // of the one-selection mode can connect them with further routes.
        candidates.insert(candidates.end(), made.begin(), made.end());
    }
}

}  // namespace tarvo::pipe

void PipeComn_ConnectCrossingPipes()
{
    CPipeRoot root;
    // Without ",1P" in the option the user picks a main pipe and then its branches, and only
    // crossings with the main pipe are fitted. With it, one selection is taken and its routes are
    // tried against each other.
    if (tarvo::ReadOption(L"SPPIPE_CONNECT").find(L",1P") == std::wstring::npos) {
        host::ObjectIdList main;
        if (PipeComn_SelectRoutePart(kMainPrompt, main, 1, false, 1) !=
                static_cast<int>(host::Status::Normal) ||
            main.empty())
            return;
        host::ObjectIdList branches;
        // The status is kept until the main pipe's highlight has been taken off, so a cancel does
        // not leave it highlighted.
        const int status = SelectPipeRoutes(kBranchPrompt, branches);
        (void)host::Redraw(main.front(), static_cast<int>(host::RedrawMode::Unhighlight));
        if (status == static_cast<int>(host::Status::Cancel))
            return;
        tarvo::pipe::ConnectCrossingRoutes(root, main.front(), branches);
        return;
    }
    host::ObjectIdList routes;
    if (SelectPipeRoutes(kCrossingPrompt, routes) == static_cast<int>(host::Status::Cancel))
        return;
    while (!routes.empty()) {
        // The first route is tried against the rest and then removed, so a pair is not tried twice
        // in the same order. New pieces are appended at the end, which keeps this route at the
        // front until it is erased, and they get their own turn later.
        const host::ObjectId first = routes.front();
        tarvo::pipe::ConnectCrossingRoutes(root, first, routes);
        routes.erase(routes.begin());
    }
}
