// The hopper incline's placement: the parts after the picked elbow, their records, the route lines
// rebuilt to meet them and the hopper's slope record.
#include "tarvo/duct/commands/hopper_incline.h"

#include "hostutil/xdata.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_replacement.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/common/files/project_file.h"
#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/duct/core/part_lookups.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/routines/route_rule_append.h"
#include "tarvo/common/routines/shared_routines.h"
#include "tarvo/duct/core/fitting_accessors.h"
#include "tarvo/duct/commands/duct_command_state.h"
#include "tarvo/duct/commands/hopper_incline_values.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/engine_presets.h"
#include "tarvo/duct/core/fitting_size_set.h"
#include "tarvo/duct/core/para_lists.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/route_table_names.h"
#include "tarvo/duct/palette/duct_library_paths.h"
#include "tarvo/duct/palette/duct_view_fitting_adjust.h"
#include "tarvo/duct/palette/duct_view_hopper_levels.h"
#include "tarvo/duct/palette/duct_view_placement.h"
#include "tarvo/duct/palette/route_attr_records.h"
#include "tarvo/duct/params/slope_values.h"
#include "tarvo/duct/piece/piece_rebuild.h"
#include "tarvo/duct/preview/fitting_edge.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/duct/symbols/level_symbol_builders.h"
#include "tarvo/duct/symbols/plan_symbol_makers.h"
#include "tarvo/duct/palette/slope_disposition_dialog.h"
#include "tarvo/common/routines/part_reads.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/geom/angles.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace tarvo::duct {
namespace {

// Places a sloped run behind one elbow: an optional connecting piece, the hopper, a slope piece
// and a foot elbow. The hopper and the slope piece start where the part before them ends, so the
// build order is fixed. PlaceHopperInclineFromChoice puts the hopper kind and section alignment
// into shared state and enters the main routine, which does the work or hands the elbow to a flush
// routine; all three run PlaceHopperInclineWith. Sizes and slope values reach the drawing helpers
// through engine globals, which are set before the helpers run and reset or restored at the end.
// Records start as copies from the elbow, a neighbour or a template, and their levels are then
// rewritten.
constexpr const wchar_t* kInclineLinkApp = L"KX_LINK";
constexpr const wchar_t* kInclineAttrApp = L"KX_ATTR";
constexpr const wchar_t* kInclineParaApp = L"KX_DUCTPARA";
constexpr const wchar_t* kHopperSlopeApp = L"KX_HOPPER_SLOPE";
// The row a missing number attribute is added with (the ids are four characters, so a look-up
// by prefix finds only its own row).
constexpr const wchar_t* kInclineAttrRow = L"%s|%s|6|1|99|1|";

// The refresh list's entries.
enum HopperRefreshSlot {
    // The numbers are indexes into DuctCommands().hopperParts, so they have to stay inside that
    // array. They follow neither the order of creation nor the order along the run.
    kHopperFootSlot = 0,
    kHopperBlockSlot = 1,
    kHopperConnectSlot = 2,
    kHopperSlopePieceSlot = 3
};

// One placement's inputs, passed unchanged from the entry points. MakeHopperInclineCall fills it
// by position and nearly all members are doubles, so a reordered member would swap values without
// an error from the compiler.
struct HopperInclineCall {
    int planAlign = 0;
    double w = 0.0, h = 0.0, d = 0.0, length = 0.0, gap = 0.0, heightStep = 0.0;
};

// Sets the engine's five slope presets to zero, so the next symbol drawn outside this command does
// not pick up this run's length, angle or offset. PlaceHopperInclineWith calls it through finish.
void ClearHopperInclineValues()
{
    DuctCore_SetSlopeL2(0.0);
    DuctCore_SetSlopeLS(0.0);
    DuctCore_SetSlopeAS(0.0);
    DuctCore_SetHopperOffsetPreset(0.0);
    DuctCore_SetInclinePreset(0.0);
}

// A key that can't be read counts as 0, so callers can't tell a missing size from a size of zero.
double InclineParaNumber(host::ObjectId part, const std::wstring& key)
{
    std::wstring value;
    if (GetDuctParaValueById(part, key, value) != 0)
        return 0.0;
    return host::WtoF(value);
}

std::wstring InclineAttrText(host::ObjectId part, const wchar_t* id)
{
    std::wstring value;
    DuctCore_GetAttrValue(part, id, value);
    return value;
}

// A null part or a failed read gives an empty list, also when the read had already put rows in it.
// Callers can therefore take an empty list as "no record".
host::StringList InclineRecord(host::ObjectId part, const wchar_t* app)
{
    host::StringList list;
    if (part.IsNull() || ApiComn_extractAttributesArrayID(part, app, &list, false) != 0)
        list.clear();
    return list;
}

// An empty list is not written, so a new part whose template neighbour was not found simply goes
// without that record.
void WriteInclineRecord(host::ObjectId part, const wchar_t* app, const host::StringList& list)
{
    if (!part.IsNull() && !list.empty())
        (void)ApiComn_appendAttributesArray(part, app, &list, false);
}

// The connection point whose plan direction from the insertion point is nearest the run's.
host::Point3d InclineOutletTowards(double planDeg, const host::Point3d& p0,
                                   const std::vector<host::Point3d>& points)
{
    // The insertion point itself is the answer when no connection point lies apart from it in
    // plan.
    host::Point3d best = p0;
    double bestGap = 1e300;
    for (const host::Point3d& point : points) {
        // A point straight above, below or on the insertion point has no plan direction to
        // compare.
        if (std::hypot(point.x - p0.x, point.y - p0.y) < 1e-9)
            continue;
        double gap = std::abs(RootComn_Get2PointAngle(point, p0) - planDeg);
        // Directions on both sides of zero count as near: 355 against 5 degrees differs by 350,
        // which becomes 10.
        gap = std::min(gap, 360.0 - gap);
        if (gap < bestGap) {
            bestGap = gap;
            best = point;
        }
    }
    return best;
}

double InclinePlanDistance(const host::Point3d& a, const host::Point3d& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The value set only when the attribute is in the list.
void SetPresentInclineAttr(host::StringList& list, const std::wstring& id,
                           const std::wstring& value)
{
    // The "|" is part of the prefix, so an id matches its own row and not a longer id that begins
    // with it. Without such a row the list stays as it is, which keeps a copied template from
    // gaining attributes it did not have.
    for (const std::wstring& row : list)
        if (row.starts_with(id + L"|")) {
            DuctCore_SetArrayAttr(list, id, value);
            return;
        }
}

double InclineAttrNumber(const host::StringList& list, const std::wstring& id)
{
    return host::WtoF(AttrItemValue(list, id));
}

// A part added to the drawing through the route rules, put in the group and the refresh list.
host::ObjectId AddInclinePart(std::unique_ptr<host::Entity> entity, host::ObjectId group,
                              int refreshSlot, bool fillRefresh)
{
    // A symbol that could not be made arrives here as a null pointer and gives a null id. Callers
    // go on with that id, and the record writers and RebuildMeetingLine skip it.
    if (!entity)
        return {};
    const host::ObjectId id = AppendThroughRouteRules(std::move(entity));
    if (id.IsNull())
        return id;
    if (!group.IsNull()) {
        std::wstring groupName;
        (void)RootComn_AddGroupMember(group, id, groupName);
    }
    // The refresh list belongs to the main routine; the flush routines pass false here and leave
    // it alone.
    if (fillRefresh)
        DuctCommands().hopperParts[refreshSlot] = id;
    return id;
}

// The route line met by part rebuilt to meet it; the first new line replaces line.
void RebuildMeetingLine(host::ObjectId& line, host::ObjectId part, int refreshSlot,
                        bool fillRefresh)
{
    // line is an in-out id. The rebuild may give the piece a new id, and later steps (records,
    // erasing, hiding) must use that one, so the caller's variable and the refresh slot are
    // changed together. When the rebuild fails or returns nothing, the old id stays valid for the
    // caller.
    if (line.IsNull() || part.IsNull())
        return;
    host::ObjectIdList rebuilt;
    if (RuleComn_rootReplace(&DuctCore_RebuildPieceAlongLine, line, part, rebuilt, nullptr, 2,
                             false, false, false) == 0 &&
        !rebuilt.empty()) {
        line = rebuilt.front();
        if (fillRefresh)
            DuctCommands().hopperParts[refreshSlot] = line;
    }
}

// The route piece the new straight pieces copy their records from: the first connected piece,
// else the first connected riser symbol ("RBS-", "RBS<digit>").
host::ObjectId InclineTemplateNeighbour(host::ObjectId group, host::ObjectId elbow)
{
    // Straight pieces are asked for first and symbols after them. When neither search finds a part
    // the id is null, and the three neighbour records read from it are then empty.
    host::ObjectIdList pieces;
    int count = 0;
    if (RootComn_GetConnectBlock3(group, elbow, pieces, &count, 1, 2) == 0 && !pieces.empty())
        return pieces.front();
    host::ObjectIdList symbols;
    if (RootComn_GetConnectBlock3(group, elbow, symbols, &count, 2, 2) == 0)
        for (const host::ObjectId symbol : symbols)
            if (DuctCore_GetPartKindDetail(symbol) == 5)
                return symbol;
    return {};
}

// The KX_LINK record with its fields rewritten; fields the record is too short for stay as
// they are.
host::StringList RewrittenInclineLink(host::StringList link, std::size_t field1,
                                      const std::wstring& v1, std::size_t field2,
                                      const std::wstring& v2)
{
    // The record is taken by value, so the caller's list keeps its own text and only the returned
    // copy has the two new fields.
    if (link.empty())
        return link;
    (void)ReplaceLinkField(link.front(), field1, v1);
    (void)ReplaceLinkField(link.front(), field2, v2);
    return link;
}

// The attribute template of a straight duct of the shape the run takes after a shape-changing
// hopper: the product's default member in the parts library, else the product's own table. The
// template names the shape only when its table does; the new shape is written whatever it says.
host::StringList StraightDuctTemplate(bool round, const std::wstring& product)
{
    // Two sources are tried in turn: the library's default part, then the product's CSV table. An
    // empty product reads neither, and the list then starts with nothing but the shape row set at
    // the end.
    host::StringList attrs;
    if (product.empty() || KxceComn_ReadDefaultDuctPart(product, round, attrs) != 1) {
        // The product names both the folder and the file: a round product "P" is looked up as
        // ...\経路\ダクト\丸ダクト\P\P.csv.
        const std::wstring table = tarvo::project::StandardPartsFolder() + L"\\経路\\ダクト\\" +
                                   (round ? L"丸ダクト" : L"角ダクト") + L"\\" + product + L"\\" +
                                   product + L".csv";
        attrs = product.empty() ? host::StringList() : FirstAttrTableRecord(table, 1.0);
    }
    SetOrAppendAttr(attrs, L"S016", round ? L"MARU" : L"KAKU", L"%s|%s|1|0|1|1|");
    return attrs;
}

// The attribute template of an elbow of that shape for the bend.
host::StringList ElbowTemplate(bool round, double bendDeg)
{
    host::StringList attrs;
    // Rows left by a read that did not succeed are dropped, so the template is either the full
    // elbow record or just the shape row.
    if (KxceComn_ReadDuctElbowRecord(bendDeg, round, attrs) != 1)
        attrs.clear();
    SetOrAppendAttr(attrs, L"S016", round ? L"MARU" : L"KAKU", L"%s|%s|1|0|1|1|");
    return attrs;
}

// The KX_LINK field (split at "|") at index; empty when the record is shorter.
std::wstring LinkField(const host::StringList& link, std::size_t index)
{
    // Indexes count from 0: in "a|b|c" index 2 is "c".
    const host::StringList fields =
        link.empty() ? host::StringList() : host::Split(link.front(), L"|");
    return index < fields.size() ? fields[index] : std::wstring();
}

// The body shared by the three routines. They differ in the start level, the section offset, the
// hopper levels and the slope run length; the rest is common. A part that can't be made does not
// stop the run: its id stays null and the following parts are still placed from fallback points.
void PlaceHopperInclineWith(host::ObjectId elbow, const HopperInclineCall& call,
                            HopperInclineRoutine routine)
{
    DuctEngineState& engine = DuctEngine();
    const bool main = routine == HopperInclineRoutine::Main;
    const int kind = static_cast<int>(DuctPaletteGlobals().hopperKind);
    // Kind and section alignment come from shared state and not from the call, so they must be
    // stored before any of the entry points runs.
    const int sectionAlign = DuctCommands().hopperSectionAlign;
    const int decimals = DuctOptions().realDecimals;
    const auto fmt = [decimals](double v) { return InclineNumberText(v, decimals); };

    // The refresh list emptied, the size slots kept aside, the elbow read.
    if (main)
        for (host::ObjectId& slot : DuctCommands().hopperParts)
            slot = {};
    // A full copy, because the size slots are overwritten several times below; finish puts it
    // back.
    const FittingSizeSet savedSlots = engine.fittingSizeSet;
    double length = call.length;
    // The engine holds its own copy of the length, so this has to be repeated if length changes,
    // as it does for the round-to-round hopper.
    DuctCore_SetSlopeL2(length);
    const host::ObjectId group = RuleComn_getGroupID(elbow, 2);
    const host::Point3d p0 = RuleComn_getInsertPos(elbow);
    // Angle, direction and bend are read from the elbow's parameter record and together give the
    // run's plan direction and slope in HopperInclineRun.
    const double theta = InclineParaNumber(elbow, LoadText(res::kDoubleLineAngleKey));
    const int direction = static_cast<int>(InclineParaNumber(elbow, L"VsNo:"));
    const double bend = InclineParaNumber(elbow, L"A2:");
    HopperSizes sizes;
    const double w1 = InclineParaNumber(elbow, L"W1:");
    sizes.h1 = InclineParaNumber(elbow, L"H1:");
    sizes.w2 = InclineParaNumber(elbow, L"W2:");
    sizes.h2 = InclineParaNumber(elbow, L"H2:");
    sizes.d1 = InclineParaNumber(elbow, L"D1:");
    sizes.d2 = InclineParaNumber(elbow, L"D2:");
    sizes.w = call.w;
    sizes.h = call.h;
    sizes.d = call.d;
    const double z = host::WtoF(InclineAttrText(elbow, L"S401"));
    // The fixed difference between SELV and S401 on the picked elbow, carried over to each new
    // part. With S401 at 2500 and SELV at 3000 it is 500, so a part placed at 2800 gets an SELV of
    // 3300.
    const double dS = host::WtoF(InclineAttrText(elbow, L"SELV")) - z;
    const std::wstring floorName = InclineAttrText(elbow, L"SFLN");
    const std::wstring elevationText = InclineAttrText(elbow, L"SELD");
    // Not const: this is the elbow's shape down to the hopper, and the shape-changing kinds flip
    // it for the parts after it.
    bool rectangular = DuctCore_IsRoundShape(elbow) == 0;
    const host::StringList elbowLink = InclineRecord(elbow, kInclineLinkApp);
    // The flag is field 10 of the route-segment record; a shorter record falls back to the link
    // kind reader.
    const int linkFlag = elbowLink.empty() ? -1 : LinkDoubleLineField(elbowLink.front());
    // A negative field value also goes to the fallback reader. Of the final value only 1 means
    // double line; anything else draws a single line.
    const int doubleLine = (linkFlag >= 0 ? linkFlag : GetLinkKindById(elbow)) == 1 ? 1 : 0;
    // Both ways out of this function have to call this, or the size slots and slope presets of
    // this run would stay in the engine.
    const auto finish = [&]() {
        engine.fittingSizeSet = savedSlots;
        ClearHopperInclineValues();
    };

    // The flush routines take their cases over.
    if (main) {
        // The choice is made before anything is added to the drawing, since the flush routine
        // starts again from the elbow and places a full set of parts itself. The flush routines
        // skip this block, so the hand-over happens once at most.
        const HopperInclineRoutine chosen =
            ChooseHopperInclineRoutine(rectangular, kind, sectionAlign, sizes);
        if (chosen != HopperInclineRoutine::Main) {
            HopperInclineKept& kept = HopperInclineKeptSizes();
            // The whole set is replaced before the flush routine starts, with the elbow's w2
            // stored in both the second and the fifth place.
            kept = {w1, sizes.w2, sizes.h1, sizes.h2, sizes.w2};
            const auto flush = chosen == HopperInclineRoutine::TopFlush
                                   ? &DuctView_PlaceHopperInclineTopFlush
                                   : &DuctView_PlaceHopperInclineBottomFlush;
            flush(elbow, call.planAlign, call.w, call.h, call.d, call.length, call.gap,
                  call.heightStep, 0);
            finish();
            return;
        }
    }

    // The round-to-round hopper's own length.
    DuctCore_ClearParaLists();
    // Both the local length and the engine's copy are changed here, before the plan length lp and
    // the levels are worked out from them.
    if (!rectangular && kind == 2) {
        length = RoundHopperLength(call.d, sizes.d2, bend, length);
        DuctCore_SetSlopeL2(length);
    }
    // Narrowing, plan direction and slope.
    const bool narrowing = HopperNarrows(rectangular, kind, sizes);
    const InclineRun run = HopperInclineRun(theta, direction, bend);
    const double pa = run.planDeg;
    const bool falling = run.falling;
    const double slope = run.slope;

    // Outlet point, template records and the axis level at the outlet.
    const std::vector<host::Point3d> elbowPoints = tarvo::ConnectPointsOf(elbow);
    // The outlet is the start of the new run; when the elbow offers no usable connection point it
    // is the insertion point p0.
    const host::Point3d q = InclineOutletTowards(pa, p0, elbowPoints);
    const host::StringList elbowAttr = InclineRecord(elbow, kInclineAttrApp);
    const host::ObjectId neighbour = InclineTemplateNeighbour(group, elbow);
    const host::StringList neighbourLink = InclineRecord(neighbour, kInclineLinkApp);
    const host::StringList neighbourAttr = InclineRecord(neighbour, kInclineAttrApp);
    const host::StringList neighbourPara = InclineRecord(neighbour, kInclineParaApp);
    double r = 0.0;
    // The longer of the elbow's two legs, measured in space. With fewer than two connection points
    // it stays 0, and the outlet counts as level with the insertion point.
    if (elbowPoints.size() >= 2)
        r = std::max(p0.DistanceTo(elbowPoints[0]), p0.DistanceTo(elbowPoints[1]));
    // sinA is used as a size without a sign, so the fall is put in by hand. With sinA 0.5 and r
    // 200 the outlet lies 100 higher, or 100 lower on a falling run.
    const double rise = falling ? -run.sinA * r : run.sinA * r;
    // A rectangular elbow's axis lies half of w1 above its S401. S401 of 2500, w1 of 400 and a
    // rise of -100 give 2600.
    const double zc = (rectangular ? z + w1 / 2.0 : z) + rise;

    // Connecting piece.
    host::ObjectId connecting;
    host::Point3d ea = q;
    // j is the level at which the hopper starts. This value holds when there is no gap; a
    // connecting piece replaces it below. The flush routines start without the half of w1 and add
    // half sizes later, with the hopper's levels.
    double j = main ? zc : z + rise;
    // With a gap of zero there is no connecting piece, and the hopper sits directly on the outlet.
    if (call.gap != 0.0) {
        // The piece has the size of the elbow's outlet. DuctCore_DrawFittingEdge is given no size,
        // so the slot must be filled first. The gap is measured along the slope and drawn by its
        // plan length: with cosA 0.8 a gap of 500 is drawn 400 long.
        DuctCore_SetSizeSetA(sizes.h2, sizes.w2, sizes.d2);
        std::unique_ptr<host::Entity> piece;
        std::unique_ptr<host::Entity> line;
        double ex = 0.0, ey = 0.0;
        host::Point3d startOut, endOut, endPoint;
        (void)DuctCore_DrawFittingEdge(piece, line, rectangular ? 1 : 0, 1, ex, ey,
                                       run.cosA * call.gap, pa, q, startOut, endOut, q, endPoint,
                                       0);
        // From here on the hopper starts at the end of the connecting piece and no longer at the
        // outlet.
        ea = endPoint;
        connecting = AddInclinePart(std::move(piece), group, kHopperConnectSlot, main);
        // Both distances run from the elbow's insertion point: o to the end of the connecting
        // piece, p to the elbow's outlet where the piece begins.
        const double o = InclinePlanDistance(p0, ea);
        const double p = InclinePlanDistance(p0, q);
        host::StringList attr = neighbourAttr;
        double s401 = 0.0;
        if (routine == HopperInclineRoutine::TopFlush) {
            j = z + o * slope;
            s401 = z + o * slope / 2.0;
        } else {
            // S401 becomes the mean of the levels at the two ends of the piece. With k0 2700,
            // slope 0.5, p 200 and o 600 the ends lie at 2800 and 3000, so j is 3000 and S401 is
            // 2900.
            const double k0 = kind == 0 || kind == 1 ? z + w1 / 2.0 : z;
            j = k0 + o * slope;
            s401 = (j + k0 + p * slope) / 2.0;
        }
        SetPresentInclineAttr(attr, L"S401", fmt(s401));
        SetPresentInclineAttr(attr, L"S304", fmt(o));
        SetPresentInclineAttr(attr, L"S402", fmt(slope));
        SetPresentInclineAttr(attr, L"SELV", fmt(s401 + dS));
        WriteInclineRecord(connecting, kInclineLinkApp, neighbourLink);
        WriteInclineRecord(connecting, kInclineAttrApp, attr);
        WriteInclineRecord(connecting, kInclineParaApp, neighbourPara);
        // Done after the records are written; connecting may hold another id afterwards, and that
        // one is used for the hiding step.
        RebuildMeetingLine(connecting, elbow, kHopperConnectSlot, main);
    }

    // Hopper plan length and section offset.
    double lp = run.cosA * length;
    double off = 0.0;
    double o1 = 0.0, o2 = 0.0;
    // The offset is split by the bend angle into two parts: o1 goes into the correction of the
    // plan length, o2 later into the hopper's levels.
    if (main) {
        off = HopperSectionOffset(kind, sectionAlign, sizes);
        DuctView_OffsetComponents(off, bend, o1, o2);
        DuctView_CorrectHopperLength(off, o1, falling, sizes.w2, sizes.d2, call.h, call.w, lp);
    } else {
        // Half the height difference is what keeps one side of the hopper in line; its sign says
        // which side. Widening from 400 by 400 to 500 by 500 gives 50. The top-flush branch makes
        // it -50 and the bottom-flush branch 50, and because the new height is larger both are
        // turned round, ending at 50 and -50.
        const double delta = std::abs(sizes.w2 - call.h) / 2.0;
        if (routine == HopperInclineRoutine::TopFlush) {
            off = delta;
            if (!narrowing) {
                if (sizes.w2 == sizes.h2 && !(call.w == sizes.h2 && sizes.w2 > call.h))
                    off = -delta;
                if (sizes.w2 != sizes.h2 && sizes.h2 < call.w)
                    off = -delta;
            }
        } else {
            off = -delta;
            if (!narrowing && (sizes.w2 > sizes.h2 || call.w > sizes.h2))
                off = delta;
        }
        // This turns the sign chosen above, so it has to come after both branches and before the
        // offset is split.
        if (sizes.w2 < call.h)
            off = -off;
        DuctView_AbsOffsetComponents(off, bend, o1, o2);
        if (routine == HopperInclineRoutine::BottomFlush && sizes.w2 != call.h)
            DuctView_CorrectHopperLengthByWidth(off, o1, falling, sizes.w2, sizes.d2, call.h,
                                                call.w, lp);
        else
            DuctView_CorrectHopperLength(off, o1, falling, sizes.w2, sizes.d2, call.h, call.w, lp);
    }
    DuctCore_SetSlopeLS(lp);
    // o2 is both input and output here: its size comes from the split above, and its sign is
    // settled now, before the level formulas use it.
    DuctView_SignSecondOffset(off, bend, falling, sizes.w2, sizes.h2, sizes.d2, call.w, call.h, o2,
                              o2);

    // Size slots and the hopper's insertion point.
    if (kind == 0) {
        DuctCore_SetSizeSetB(sizes.h2, sizes.w2, sizes.d2);
        DuctCore_SetSizeSetA(call.w, call.h, call.d);
    } else {
        DuctCore_SetSizeSetA(sizes.h2, sizes.w2, sizes.d2);
        DuctCore_SetSizeSetB(call.w, call.h, call.d);
    }
    // Gives the insertion point and up to two sideways shifts, q1 and q2, each with its direction
    // in degrees. They are needed again for the hopper's far end, the foot point and the slope
    // piece's length, and must therefore outlive the hopper.
    double halfB = 0.0, q1 = 0.0, q1Deg = 0.0, q2 = 0.0, q2Deg = 0.0;
    host::Point3d insertion = ea;
    host::Point3d insertionCopy = ea;
    DuctView_CalcInclineOffsets(call.planAlign, lp, length, pa, sizes.h2, sizes.d2, call.w, ea,
                                halfB, q1, q1Deg, q2, q2Deg, insertion, insertionCopy);
    // The bend with its sign: 30 degrees become -30 on a falling run. The engine gets it for the
    // symbol, and the slope record at the end uses the same value in radians.
    const double as = falling ? -bend : bend;
    DuctCore_SetSlopeAS(as);
    DuctCore_SetHopperOffsetPreset(off);

    // The hopper block: the plain reducer for kinds 0 and 2, the shape-changing one ("RBVA" to
    // "RBVD" by HopperBlockKind) for kinds 1 and 3.
    std::unique_ptr<host::BlockReference> hopperBlock;
    // Both ends start at the insertion point, so they hold a usable point even when no symbol is
    // made.
    host::Point3d end1 = insertion, end2 = insertion;
    if (kind == 0 || kind == 2) {
        if (DuctCore_MakeHopperSymbol(hopperBlock, rectangular ? 1 : 0, 0, 0, narrowing ? 1 : 0,
                                      insertion, pa, end1, end2, doubleLine, 0, call.planAlign,
                                      0) != 0)
            hopperBlock.reset();
    } else if (DuctCore_MakeShapeHopperSymbol(hopperBlock, rectangular ? 1 : 0, 0, 0,
                                              HopperBlockKind(kind, sizes), insertion, pa, end1,
                                              end2, doubleLine, 0, 0, call.planAlign) != 0) {
        hopperBlock.reset();
    }
    // The ends are turned about the insertion point by the run's direction, which brings them into
    // drawing coordinates. At 0 degrees there is nothing to turn.
    if (hopperBlock && pa != 0.0) {
        (void)RootComn_2PointRotation(insertion, end1, pa);
        (void)RootComn_2PointRotation(insertion, end2, pa);
    }
    // Kind 3 has its far end in end1, the other kinds in end2. A wrong pick would start the slope
    // piece at the elbow's side of the hopper.
    host::Point3d far = kind == 3 ? end1 : end2;
    // For kind 0 the sideways shift q1 is taken back, so the slope piece starts on the unshifted
    // line through the foot point t0.
    if (kind == 0 && q1 != 0.0)
        RootComn_PointRotation2(far, q1, KXComn_AngleAptitude(q1Deg + 180.0), far);
    // Without a hopper the slope piece starts at the insertion point. The test must stay above the
    // next statement, which moves the block away and leaves the pointer null in any case.
    if (!hopperBlock)
        far = insertion;
    const host::ObjectId hopper =
        AddInclinePart(std::move(hopperBlock), group, kHopperBlockSlot, main);

    // Hopper records.
    host::StringList hopperLink;
    // Without a link record on the elbow the hopper gets none either, and neither does the slope
    // piece of a shape-changing kind, which copies this list.
    if (!elbowLink.empty())
        hopperLink.push_back(HopperLinkFromElbow(elbowLink.front()));
    std::wstring folder;
    (void)DuctView_GetFittingFolder(folder, rectangular ? 1 : 0);
    std::wstring tableName;
    (void)DuctCore_GetReducerTableName(rectangular ? 1 : 0, &tableName);
    // A copy, so the elbow's own attributes stay intact for the foot elbow. Its S401 is set to 0.0
    // for building the list; the hopper's real level is written further down.
    host::StringList routeAttrs = elbowAttr;
    DuctCore_SetArrayAttr(routeAttrs, L"S401", L"0.0");
    host::StringList hopperAttr;
    DuctView_BuildPartAttrList(folder + tableName, routeAttrs, hopperAttr);
    // Three levels of the hopper: hz goes into its S401, zs with the SELV difference added into
    // its SELV, and zf is the level from which the slope piece goes on.
    double hz = 0.0, zf = 0.0, zs = 0.0;
    // The level at the middle of the hopper, half its sloped length on from j. With j 2600, sinA
    // 0.5 and length 400 it is 2700 on a rising run and 2500 on a falling one.
    const double z0 = falling ? j - run.sinA * length / 2.0 : j + run.sinA * length / 2.0;
    if (routine == HopperInclineRoutine::Main) {
        const HopperLevelPair levels = MainHopperLevels(j, run.sinA, length, o2, falling, kind);
        hz = zs = levels.z;
        zf = levels.zf;
    } else if (routine == HopperInclineRoutine::TopFlush) {
        // A square-sided outlet is worked out here, the others by DuctView_CalcHopperLevels. With
        // w2 and h2 400, o2 40 and z0 2700 on a rising run, hz is 2700 - 20 + 200 = 2880 and zf is
        // 2860.
        if (sizes.w2 == sizes.h2) {
            if (o2 == 0.0) {
                hz = zf = zs = z0 + sizes.w2 / 2.0;
            } else if (!falling) {
                hz = zs = z0 - o2 / 2.0 + sizes.h2 / 2.0;
                zf = hz - o2 / 2.0;
            } else {
                hz = zs = z0 + o2 / 2.0 + sizes.h2 / 2.0;
                zf = hz + o2 / 2.0;
            }
        } else {
            zs = z0;
            DuctView_CalcHopperLevels(call.gap, falling, o2, zs, call.w, hz, zf);
        }
    } else {
        // Without a gap j was set without any half size, so half of w2 is added now. With a gap j
        // came from k0, which for kinds 0 and 1 already holds half of w1, and a second half would
        // lift the hopper too far.
        double t = call.gap != 0.0 ? z0 : z0 + sizes.w2 / 2.0;
        t = falling ? t + o2 / 2.0 : t - o2 / 2.0;
        if (o2 == 0.0) {
            hz = zf = zs = t;
        } else if (sizes.w2 > call.h) {
            // With z0 2700, a gap, o2 40 and a rising run, t is first moved to 2680; a hopper that
            // gets lower then has hz 2720 and zf 2760.
            hz = zs = falling ? t - o2 : t + o2;
            zf = hz + o2;
        } else if (sizes.w2 < call.h) {
            hz = falling ? t - o2 : t + o2;
            zf = t - o2 / 2.0;
            zs = t;
        } else {
            hz = zs = t;
            zf = falling ? t + o2 / 2.0 : t - o2 / 2.0;
        }
    }
    DuctCore_SetArrayAttr(hopperAttr, L"S401", fmt(hz));
    // L304 is the corrected plan length, not the length entered along the slope.
    DuctCore_SetArrayAttr(hopperAttr, L"L304", fmt(lp));
    DuctCore_SetArrayAttr(hopperAttr, L"S402", fmt(slope));
    DuctCore_SetArrayAttr(hopperAttr, L"SELV", fmt(zs + dS));
    DuctCore_SetAttrSFLN(hopperAttr, floorName);
    DuctCore_SetAttrSELD(hopperAttr, elevationText);
    WriteInclineRecord(hopper, kInclineLinkApp, hopperLink);
    WriteInclineRecord(hopper, kInclineAttrApp, hopperAttr);
    WriteInclineRecord(hopper, kInclineParaApp, DuctCore_GetRouteAttrArray());

    // The shape-changing hoppers turn the rest of the run into the other shape.
    const bool shapeChange = kind == 1 || kind == 3;
    // After this line rectangular means the shape behind the hopper. Anything that needs the
    // elbow's own shape has to stay above it.
    if (shapeChange)
        rectangular = !rectangular;
    const std::wstring roundText = LoadText(res::kRoundDuct);
    const std::wstring rectangularText = LoadText(res::kRectangularDuct);

    // Slope piece.
    const double c = kind == 0 || kind == 3 ? call.h : call.w;
    double shift = 0.0;
    double runLength = 0.0;
    // The plan distance from the elbow's insertion point to the foot, found from the height step,
    // the bend and the hopper's offset. Each routine has its own formula because the offset moves
    // the axis differently.
    if (routine == HopperInclineRoutine::TopFlush)
        runLength =
            DuctView_CalcSlopeRunTopFlush(p0, sizes.w2, sizes.d2, c, off, bend, call.heightStep,
                                          falling, shift, sizes.h2, call.w);
    else if (routine == HopperInclineRoutine::BottomFlush)
        runLength = DuctView_CalcSlopeRunBottomFlush(p0, sizes.w2, sizes.d2, c, off, bend,
                                                     call.heightStep, falling, shift);
    else
        runLength = DuctView_CalcSlopeRun(p0, sizes.w2, sizes.d2, c, off, bend, call.heightStep,
                                          falling, shift);
    host::Point3d t0;
    RootComn_PointRotation2(p0, runLength, pa, t0);
    // Behind the hopper both ends of each part have the new size, so both slots get the same
    // values.
    DuctCore_SetSizeSetA(call.w, call.h, call.d);
    DuctCore_SetSizeSetB(call.w, call.h, call.d);
    // t0 lies on the elbow's axis; the foot elbow has to follow the plan alignment, so it is moved
    // sideways by q1, or by q2 when q1 is zero.
    host::Point3d foot = t0;
    if (q1 != 0.0)
        RootComn_PointRotation2(t0, q1, q1Deg, foot);
    else if (q2 != 0.0)
        RootComn_PointRotation2(t0, q2, q2Deg, foot);
    // The length is measured between two points on the same line. With q1 in use kind 0 had its
    // far end moved back to the axis, so t0 is the matching end; with only q2 in use the shifted
    // foot is.
    const double lb =
        q1 == 0.0 && q2 != 0.0 ? InclinePlanDistance(far, foot) : InclinePlanDistance(far, t0);
    std::unique_ptr<host::Entity> slopeEntity;
    std::unique_ptr<host::Entity> slopeLine;
    double sx = 0.0, sy = 0.0;
    host::Point3d sStart, sEnd, eb;
    (void)DuctCore_DrawFittingEdge(slopeEntity, slopeLine, rectangular ? 1 : 0, 1, sx, sy, lb, pa,
                                   far, sStart, sEnd, far, eb, 0);
    host::ObjectId slopePiece =
        AddInclinePart(std::move(slopeEntity), group, kHopperSlopePieceSlot, main);
    // For the kinds that keep the shape, the neighbour's records are the starting point, so the
    // slope piece carries on the existing run's settings.
    host::StringList slopeLink = neighbourLink;
    host::StringList slopeAttr = neighbourAttr;
    // A shape-changing hopper's slope piece is a straight duct of the new shape: its attributes
    // start from that shape's template, not from the old-shape neighbour's, and take the
    // levels and sizes below whether the template lists them or not.
    const auto setSlopeAttr = [&](const wchar_t* id, const std::wstring& value) {
        if (shapeChange)
            SetOrAppendAttr(slopeAttr, id, value, kInclineAttrRow);
        else
            SetPresentInclineAttr(slopeAttr, id, value);
    };
    // The new piece takes the hopper's link record with the shape name in field 1 and the matching
    // number in field 5: "0" for round, "1" for rectangular. Field 2 of the same record names the
    // product whose template is read.
    if (shapeChange) {
        slopeLink = hopperLink;
        if (kind == 1)
            slopeLink = RewrittenInclineLink(slopeLink, 1, roundText, 5, L"0");
        else
            slopeLink = RewrittenInclineLink(slopeLink, 1, rectangularText, 5, L"1");
        slopeAttr = StraightDuctTemplate(kind == 1, LinkField(hopperLink, 2));
    }
    {
        // A first level, halfway along the slope from the hopper's far level: zf 2500, lc 1000 and
        // slope 0.1 give 2550. It is worked out again once the foot elbow stands and the piece has
        // its final ends.
        const double lc = InclinePlanDistance(insertion, eb);
        const double s401 = zf + lc * slope / 2.0;
        setSlopeAttr(L"S401", fmt(s401));
        setSlopeAttr(L"S304", fmt(lc));
        // S402 and SELV are added when the row is missing, for every kind; the values set through
        // setSlopeAttr are added only for a shape-changing hopper.
        SetOrAppendAttr(slopeAttr, L"S402", fmt(slope), kInclineAttrRow);
        SetOrAppendAttr(slopeAttr, L"SELV", fmt(s401 + dS), kInclineAttrRow);
        DuctCore_SetAttrSFLN(slopeAttr, floorName);
        DuctCore_SetAttrSELD(slopeAttr, elevationText);
        if (rectangular) {
            setSlopeAttr(L"S121", InclineSizeText(call.w));
            setSlopeAttr(L"S122", InclineSizeText(call.h));
        } else {
            setSlopeAttr(L"S120", InclineSizeText(call.d));
        }
    }
    DuctCore_SetSizeSetB(call.w, call.h, call.d);
    WriteInclineRecord(slopePiece, kInclineLinkApp, slopeLink);
    WriteInclineRecord(slopePiece, kInclineAttrApp, slopeAttr);
    WriteInclineRecord(slopePiece, kInclineParaApp, neighbourPara);
    // The first of two rebuilds: this one fits the end at the hopper, the second, after the foot
    // elbow is placed, the other end.
    RebuildMeetingLine(slopePiece, hopper, kHopperSlopePieceSlot, main);
    // The foot elbow's symbol maker is given neither sizes nor the bend, so slots and preset are
    // set here, after the rebuild and before that call.
    DuctCore_SetSizeSetA(call.w, call.h, call.d);
    DuctCore_SetSizeSetB(call.w, call.h, call.d);
    DuctCore_SetInclinePreset(bend);

    // Foot elbow.
    std::unique_ptr<host::BlockReference> footBlock;
    host::Point3d footFirst, footSecond;
    // Up or down as the slope goes; the second leg of a level change (swing 1), back to level.
    if (DuctCore_MakeRB45LSymbol(footBlock, rectangular ? 1 : 0, 0, 0, 0, falling ? 1 : 0, 1,
                                 KXComn_AngleAptitude(pa + 180.0), pa, foot, foot, footFirst,
                                 footSecond, doubleLine, 0, 0) != 0)
        footBlock.reset();
    const host::ObjectId footElbow =
        AddInclinePart(std::move(footBlock), group, kHopperFootSlot, main);
    // The foot elbow starts as a copy of the picked elbow's records, which suits it as long as the
    // shape stays the same.
    host::StringList footLink = elbowLink;
    host::StringList footAttr = elbowAttr;
    // Field 10 gets the double-line flag settled at the start, which may have come from the
    // fallback reader and not from this record.
    if (shapeChange && !footLink.empty()) {
        std::wstring& text = footLink.front();
        (void)ReplaceLinkField(text, 1, kind == 1 ? roundText : rectangularText);
        if (kind == 1)
            (void)ReplaceLinkField(text, 5, L"0");
        (void)ReplaceLinkField(text, 10, host::Format(L"%d", doubleLine));
    }
    if (shapeChange) {
        // The foot elbow is an elbow of the new shape: its template's attributes, the new
        // shape's size pair and the slope piece's type and material.
        footAttr = ElbowTemplate(kind == 1, bend);
        // Both numbers are the diameter: d 300 gives "300x300".
        SetOrAppendAttr(footAttr, L"SSP1", host::Format(L"%0.fx%0.f", call.d, call.d),
                        L"%s|%s|1|1|99|1|");
        // Type and material are taken from the slope piece's first matching row. From "STYP|A|1|0"
        // just "A" is copied when the template has the row, because the rest of that row belongs
        // to the template; otherwise the whole row is appended.
        for (const wchar_t* id : {L"STYP", L"SZAI"}) {
            const std::wstring prefix = std::wstring(id) + L"|";
            for (const std::wstring& row : slopeAttr) {
                if (!row.starts_with(prefix))
                    continue;
                const std::wstring rest = row.substr(prefix.size());
                const bool present = std::any_of(
                    footAttr.begin(), footAttr.end(),
                    [&prefix](const std::wstring& item) { return item.starts_with(prefix); });
                if (present)
                    DuctCore_SetArrayAttr(footAttr, id, rest.substr(0, rest.find(L'|')));
                else
                    footAttr.push_back(prefix + rest);  // the slope piece's whole item
                break;
            }
        }
    }
    {
        // Counted from the elbow's S401 and not from its axis, so both elbows have their level on
        // the same basis. S401 of 2500 and a step of 300 give 2200 on a falling run.
        const double zC = falling ? z - call.heightStep : z + call.heightStep;
        if (shapeChange)
            SetOrAppendAttr(footAttr, L"S401", fmt(zC), kInclineAttrRow);
        else
            SetPresentInclineAttr(footAttr, L"S401", fmt(zC));
        SetOrAppendAttr(footAttr, L"SELV", fmt(zC + dS), kInclineAttrRow);
        if (rectangular) {
            SetOrAppendAttr(footAttr, L"S121", InclineSizeText(call.w), kInclineAttrRow);
            SetOrAppendAttr(footAttr, L"S122", InclineSizeText(call.h), kInclineAttrRow);
        } else {
            SetOrAppendAttr(footAttr, L"S120", InclineSizeText(call.d), kInclineAttrRow);
        }
        DuctCore_SetAttrSFLN(footAttr, floorName);
        DuctCore_SetAttrSELD(footAttr, elevationText);
    }
    WriteInclineRecord(footElbow, kInclineLinkApp, footLink);
    WriteInclineRecord(footElbow, kInclineAttrApp, footAttr);
    WriteInclineRecord(footElbow, kInclineParaApp, DuctCore_GetRouteAttrArray());
    DuctCore_SetSizeSetA(call.w, call.h, call.d);
    // slopePiece may get a new id once more; the levels below are therefore written after this
    // call, to the piece that stays.
    RebuildMeetingLine(slopePiece, footElbow, kHopperSlopePieceSlot, main);

    // Slope piece levels again, or the piece erased when it would be too short.
    if (!slopePiece.IsNull()) {
        // The foot's level is read back from its record. With S401 at 2200, height 300 and zf at
        // 2500 the foot counts as 2350 for kinds 0 and 1, and the piece's S401 becomes the mean,
        // 2425.
        double zF = InclineAttrNumber(InclineRecord(footElbow, kInclineAttrApp), L"S401");
        if (kind == 0 || kind == 1)
            zF += call.h / 2.0;
        host::StringList attr = InclineRecord(slopePiece, kInclineAttrApp);
        const double s401 = (zF + zf) / 2.0;
        SetPresentInclineAttr(attr, L"S401", fmt(s401));
        SetPresentInclineAttr(attr, L"S304",
                              fmt(InclinePlanDistance(RuleComn_getInsertPos(hopper),
                                                      RuleComn_getInsertPos(footElbow))));
        SetPresentInclineAttr(attr, L"S402", fmt(slope));
        SetPresentInclineAttr(attr, L"SELV", fmt(s401 + dS));
        WriteInclineRecord(slopePiece, kInclineAttrApp, attr);
        // The computed points stand in when the hopper or the foot elbow was not made; otherwise
        // the real connection points decide.
        host::Point3d farPoint = far, nearPoint = foot;
        host::Point3d origin = p0;
        host::ObjectId footId = footElbow;
        if (!hopper.IsNull())
            (void)KxComn_GetFarConnectPoint(hopper, p0, farPoint);
        if (!footElbow.IsNull())
            (void)KxComn_GetNearConnectPoint(footId, origin, nearPoint, nullptr);
        // The piece goes when the foot elbow begins no farther from the picked elbow than the
        // hopper ends, or when less than 0.5 is left between them: a gap of 0.3 is closed by
        // leaving the piece out.
        if (InclinePlanDistance(p0, nearPoint) <= InclinePlanDistance(p0, farPoint) ||
            InclinePlanDistance(farPoint, nearPoint) < 0.5) {
            (void)RuleComn_eraseAll(slopePiece);
            // The id and the refresh slot are cleared together, so neither the hiding step nor the
            // later 3D refresh gets an erased piece.
            slopePiece = {};
            if (main)
                DuctCommands().hopperParts[kHopperSlopePieceSlot] = {};
        }
    }

    // The hopper's slope record, read by the NF export.
    if (!hopper.IsNull()) {
        std::vector<host::Point3d> ends = tarvo::ConnectPointsOf(hopper);
        // The record needs a near and a far end, so a hopper without exactly two connection points
        // gets none. The swap puts the end next to the picked elbow first, as the order of the
        // fields below requires.
        if (ends.size() == 2) {
            if (InclinePlanDistance(ends[1], p0) < InclinePlanDistance(ends[0], p0))
                std::swap(ends[0], ends[1]);
            const double asRad = host::DegToRad(as);
            const host::Point3d mid{(ends[0].x + ends[1].x) / 2.0, (ends[0].y + ends[1].y) / 2.0,
                                    0.0};
            // The far end's level is found backwards from the foot. With 30 degrees, 866 between
            // the piece's ends in plan, 200 to the foot elbow's first connection point and a foot
            // level of 3000: 3000 - (200 + 1000) * 0.5 = 2400. It stays 0 when the slope piece has
            // no two ends, and the cosine test prevents a division by zero.
            double lower = 0.0;
            const std::vector<host::Point3d> slopeEnds = tarvo::ConnectPointsOf(slopePiece);
            if (slopeEnds.size() == 2 && std::cos(asRad) != 0.0) {
                double footLevel =
                    InclineAttrNumber(InclineRecord(footElbow, kInclineAttrApp), L"S401");
                if (kind == 0 || kind == 3)
                    footLevel += call.h / 2.0;
                const std::vector<host::Point3d> footEnds = tarvo::ConnectPointsOf(footElbow);
                const double toOutput =
                    footEnds.empty()
                        ? 0.0
                        : InclinePlanDistance(RuleComn_getInsertPos(footElbow), footEnds.front());
                lower = footLevel - (toOutput + InclinePlanDistance(slopeEnds[0], slopeEnds[1]) /
                                                    std::cos(asRad)) *
                                        std::sin(asRad);
            }
            const auto num = [decimals](double v) { return HopperSlopeNumberText(v, decimals); };
            // Ten texts whose order is the format: the hopper's handle, then x, y and level of the
            // near end, the middle and the far end. The near level is the axis plus the climb over
            // the gap: 2600 with a gap of 500 at 30 degrees gives 2850. The middle takes its level
            // from the hopper's own S401, so the hopper's attributes must be written first.
            const host::StringList record{
                KxceComn_GetHandleStringById(hopper),
                num(ends[0].x),
                num(ends[0].y),
                num(zc + call.gap * std::sin(asRad)),
                num(mid.x),
                num(mid.y),
                num(InclineAttrNumber(InclineRecord(hopper, kInclineAttrApp), L"S401")),
                num(ends[1].x),
                num(ends[1].y),
                num(lower)};
            WriteInclineRecord(hopper, kHopperSlopeApp, record);
        }
    }

    // Hidden lines, then the engine's values back.
    for (const host::ObjectId part : {elbow, connecting, hopper, slopePiece, footElbow})
        if (!part.IsNull())
            (void)KxceComn_AutoHideEntity(part);
    finish();
}

HopperInclineCall MakeHopperInclineCall(int planAlign, double w, double h, double d, double length,
                                        double gap, double heightStep)
{
    return {planAlign, w, h, d, length, gap, heightStep};
}

}  // namespace
}  // namespace tarvo::duct

// The normal way in: it may hand over to one of the two functions below. The unnamed last argument
// has no effect in any of the three.
void DuctView_PlaceHopperIncline(host::ObjectId elbow, int planAlign, double w, double h, double d,
                                 double length, double gap, double heightStep, int)
{
    using namespace tarvo::duct;
    PlaceHopperInclineWith(elbow,
                           MakeHopperInclineCall(planAlign, w, h, d, length, gap, heightStep),
                           HopperInclineRoutine::Main);
}

// Also the target of the main routine's hand-over. Called directly it places the top-flush form
// without checking whether the sizes suit it, and leaves the kept sizes and the refresh list as
// they are.
void DuctView_PlaceHopperInclineTopFlush(host::ObjectId elbow, int planAlign, double w, double h,
                                         double d, double length, double gap, double heightStep,
                                         int)
{
    using namespace tarvo::duct;
    PlaceHopperInclineWith(elbow,
                           MakeHopperInclineCall(planAlign, w, h, d, length, gap, heightStep),
                           HopperInclineRoutine::TopFlush);
}

// The bottom-flush counterpart, with the same limits when it is called directly.
void DuctView_PlaceHopperInclineBottomFlush(host::ObjectId elbow, int planAlign, double w, double h,
                                            double d, double length, double gap, double heightStep,
                                            int)
{
    using namespace tarvo::duct;
    PlaceHopperInclineWith(elbow,
                           MakeHopperInclineCall(planAlign, w, h, d, length, gap, heightStep),
                           HopperInclineRoutine::BottomFlush);
}

namespace tarvo::duct {

// choice is changed only when the dialog ends with 1; on any other result the caller's values stay
// and false is returned.
bool AskHopperInclineChoice(bool round, HopperInclineChoice& choice)
{
    CSlopeDispositionDlg dialog;
    if (dialog.DoModal(round ? 1 : 0, false) != 1)
        return false;
    choice.w = dialog.ductWidth;
    choice.h = dialog.ductHeight;
    choice.gap = dialog.partDistance;
    choice.length = dialog.lengthScale;
    choice.heightStep = dialog.heightDifference;
    choice.vertical = dialog.vertical;
    choice.planAlign = dialog.planAlignment;
    choice.sectionAlign = dialog.sectionAlignment;
    // Copied as the dialog gives it; the range is enforced later, in PlaceHopperInclineFromChoice.
    choice.hopperKind = dialog.hopperKind;
    return true;
}

void PlaceHopperInclineFromChoice(host::ObjectId elbow, const HopperInclineChoice& choice)
{
    // Kind and section alignment are not arguments of the placement, so both must be stored before
    // the call below. The kind is held to 0 to 3: a 5 becomes 3 and a -1 becomes 0.
    DuctPaletteGlobals().hopperKind = static_cast<HopperKind>(std::clamp(choice.hopperKind, 0, 3));
    DuctCommands().hopperSectionAlign = choice.sectionAlign;
    // The width is passed a second time as the diameter, so a round duct's diameter is what was
    // entered as width.
    DuctView_PlaceHopperIncline(elbow, choice.planAlign, choice.w, choice.h, choice.w,
                                choice.length, choice.gap, choice.heightStep, choice.vertical);
}

}  // namespace tarvo::duct
