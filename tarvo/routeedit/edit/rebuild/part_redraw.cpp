// The redraw and rebuild of a route part from its snapshot.
#include "tarvo/routeedit/edit/rebuild/part_redraw.h"

#include "hostutil/xdata.h"
#include "hostutil/entities.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/curve_intersections.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/annotation/route_sign_collect.h"
#include "tarvo/common/route_sign_switches.h"
#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/hide/hide_undo.h"
#include "tarvo/common/scale_change_flags.h"
#include "tarvo/duct/core/duct_core.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/route_group_ops.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/pipe/common/piece_replace.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/routeedit/edit/gap_quad_hide.h"
#include "tarvo/routeedit/edit/model_services.h"
#include "tarvo/duct/core/part_queries.h"
#include "tarvo/routeedit/edit/rebuild/crossing_hide.h"
#include "tarvo/routeedit/edit/rebuild/drawn_width.h"
#include "tarvo/routeedit/edit/rebuild/end_hide_marks.h"
#include "tarvo/routeedit/edit/rebuild/hatch_text_cut.h"
#include "tarvo/routeedit/edit/rebuild/hide_mark_reads.h"
#include "tarvo/routeedit/edit/rebuild/layer_zero_lines.h"
#include "tarvo/routeedit/edit/rebuild/notes_restore.h"
#include "tarvo/common/rebuild/piece_capture.h"
#include "tarvo/common/rebuild/rebuild_switches.h"
#include "tarvo/routeedit/edit/route_block_services.h"
#include "tarvo/duct/core/route_kind_lookups.h"
#include "tarvo/routeedit/route_replace.h"
#include "tarvo/common/routines/route_part_geometry.h"
#include "tarvo/common/rebuild/route_run.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr double kRectangularGapExtra = 50.0;
constexpr double kSingleLineGapExtra = 100.0;
constexpr double kGapCutMargin = 1.0;

// A switch set for a scope and put back on every way out.
class RedrawSwitchScope {
public:
    RedrawSwitchScope(int& flag, int value) : m_flag(flag), m_saved(flag) { m_flag = value; }
    ~RedrawSwitchScope() { m_flag = m_saved; }
    RedrawSwitchScope(const RedrawSwitchScope&) = delete;
    RedrawSwitchScope& operator=(const RedrawSwitchScope&) = delete;

private:
    int& m_flag;
    int m_saved;
};

std::vector<host::Point3d> RedrawPointsOn(host::ObjectId part, const std::wstring& layer)
{
    std::vector<host::Point3d> points;
    host::ObjectId id = part;
    if (KxComn_GetConnectPoint(id, points, layer.c_str(), nullptr) != 0)
        points.clear();
    return points;
}

// The width the part is drawn with: read from its side lines (a pipe's outline stands at its
// outside diameter); without side lines off its axis, its width S121, else its diameter S120.
double RedrawDrawnWidth(host::ObjectId part)
{
    const double drawn = GetPartDrawnWidth(part);
    if (drawn > 0.0)
        return drawn;
    CAttributeData attributes;
    const double width = host::WtoF(attributes.GetValueAttID(part, L"S121"));
    if (width > 0.0)
        return width;
    return host::WtoF(attributes.GetValueAttID(part, L"S120"));
}

// How far the part's own route line lies from the line start-end, across the part: its first
// root point minus the foot on start-end of the normal through it (whole degrees). Zero when the
// part has no route line (also when its block is not based at one of its connection points) or
// the lines do not meet.
host::Vector3d RedrawRootShift(host::ObjectId part, const std::vector<host::Point3d>& connections,
                               const host::Point3d& start, const host::Point3d& end)
{
    host::Point3d r0, r1;
    if (RuleComn_rootPoint(part, r0, r1, false) != 0)
        return {};
    const auto atR0 = [&](const host::Point3d& p) {
        return std::hypot(p.x - r0.x, p.y - r0.y) < 1e-6;
    };
    if (std::none_of(connections.begin(), connections.end(), atR0))
        return {};
    const double normal = std::round(RootComn_Get2PointAngle(r1, r0) + 90.0);
    const host::Point3d across(r0.x + std::cos(ApiComn_ConvToRadian(normal)),
                               r0.y + std::sin(ApiComn_ConvToRadian(normal)), r0.z);
    host::Point3d x;
    if (RootComn_IntersectionLineAndLine(start, end, r0, across, x) != 0)
        return {};
    return {r0.x - x.x, r0.y - x.y, 0.0};
}

// The duct drawing draws a bus-duct part (its $BD1 set) without flanges while it is redrawn.
class BusDuctDrawingScope {
public:
    explicit BusDuctDrawingScope(host::ObjectId part)
        : m_switch(tarvo::duct::DuctEngine().BusDuctMode, DuctCore_GetBD1(part) != 0 ? 1 : 0)
    {
    }

private:
    RedrawSwitchScope m_switch;
};

// What the redraw's gaps and marks are measured with.
struct RedrawWidths {
    int kind = 0;  // GetLinkRouteKind
    bool doubleLine = false;
    bool rectangular = false;
    bool cip = false;    // a cast-in pipe drawn double-line
    double w = 0.0;      // the marks' width: the drawn one, a cast-in pipe's hidden outline
    double w2 = 0.0;     // a cast-in pipe's drawn width
    double hidden = 0.0; // a single-line round part's hidden outline width
    double drawn = 0.0;  // its drawn width
};

RedrawWidths ReadRedrawWidths(host::ObjectId part)
{
    RedrawWidths widths;
    widths.kind = GetLinkRouteKind(part);
    widths.doubleLine = DuctCore_GetLinkKind(part) != 0;
    widths.rectangular = DuctCore_IsRoundShape(part) == 0;
    if (widths.kind == 1 && widths.doubleLine)
        if (auto entity = host::OpenForRead<host::Entity>(part))
            widths.cip = host::EqualCaseless(GetLinkField(*entity, 4), L"CIP");
    if (widths.cip) {
        widths.w = GetHideOutlineWidth(part);
        widths.w2 = RedrawDrawnWidth(part);
    } else if (widths.doubleLine) {
        widths.w = RedrawDrawnWidth(part);
    } else if (widths.kind == 0 && !widths.rectangular) {
        widths.hidden = GetHideOutlineWidth(part);
        widths.drawn = RedrawDrawnWidth(part);
    }
    return widths;
}

// The gaps made wider for the cut than the marks are drawn: a cast-in pipe to its drawn width, a
// rectangular double-line duct to its width + 50, a single-line round part of no route kind to
// its hidden outline + 100 (its drawn width + 100 without an outline); each with a margin of 1.
void WidenGapsForTheCut(const RedrawWidths& widths, std::vector<host::Point3d>& gaps)
{
    if (widths.cip) {
        WidenQuadOutlines(gaps, widths.w2, kGapCutMargin);
    } else if (widths.doubleLine && widths.rectangular && widths.kind == 2) {
        WidenQuadOutlines(gaps, widths.w + kRectangularGapExtra, kGapCutMargin);
    } else if (widths.kind == 0 && !widths.doubleLine && !widths.rectangular) {
        if (widths.hidden != 0.0 && widths.hidden < widths.drawn)
            WidenQuadOutlines(gaps, widths.hidden + kSingleLineGapExtra, kGapCutMargin);
        if (widths.hidden < 0.1 && widths.drawn >= 0.1)
            WidenQuadOutlines(gaps, widths.drawn + kSingleLineGapExtra, kGapCutMargin);
    }
}

}  // namespace

int RootReplaceBlockByKind(int kind, host::ObjectId part, const host::Point3d& start,
                           const host::Point3d& end, const host::Point3d& length1,
                           const host::Point3d& length2)
{
    // The builders' own answers are theirs to report; the replacement always goes on.
    host::Line line(start, end);
    host::ObjectId made;
    double length = 0.0;
    switch (kind) {
    case 1:
        (void)PipeComn_rootReplaceBlock(part, start, end, length1, length2);
        break;
    case 2:
        (void)duct_rootReplaceBlock(part, &line, length1, length2, &made, &length);
        break;
    case 3:
        (void)wiring_rootReplaceBlock(part, &line, length1, length2, &made, &length);
        break;
    case 4:
        (void)crack_rootReplaceBlock(part, &line, length1, length2, &made, &length);
        break;
    default:
        break;
    }
    return 0;
}

void RedrawRoutePartBetween(host::ObjectId part, const host::Point3d& start,
                            const host::Point3d& end, const host::Point3d& base,
                            tarvo::routeedit::EntityCopies& copies,
                            std::vector<host::Point3d>& linePoints,
                            std::vector<host::Point3d>& gapPoints, void* /*extra*/, int* mode,
                            const int* hideFlag, const int* kindFallback)
{
    using namespace tarvo::routeedit;
    host::Point3d position;
    if (auto reference = host::OpenForRead<host::BlockReference>(part))
        position = reference->Position();
    else
        return;
    const BusDuctDrawingScope busDuct(part);
    const bool dragRules = mode != nullptr && *mode == 2;
    // A caller's 1 says the part now runs the other way; a drag's 2 comes back as 1 but keeps
    // the notes measured from the part's first end.
    const int reanchor = mode != nullptr && *mode == 1 ? 1 : 0;
    if (dragRules)
        *mode = 1;
    const bool noAnnotation = CountAnnotationEntities(copies) == 0;
    const std::vector<host::Point3d> connections = RedrawPointsOn(part, KXCONECT_LAYER);
    const host::Point3d e = connections.size() >= 2 ? connections[0] : start;
    const host::Point3d f = connections.size() >= 2 ? connections[1] : end;
    const host::Vector3d shift = RedrawRootShift(part, connections, start, end);
    const host::Vector3d move =
        host::Vector3d(base.x - position.x, base.y - position.y, 0.0) + shift;

    const RedrawWidths widths = ReadRedrawWidths(part);
    const int kind = widths.kind;
    const bool doubleLine = widths.doubleLine;
    const bool rectangular = widths.rectangular;
    const double width = widths.w;

    if (!copies.empty() || !linePoints.empty()) {
        if (KeepNotesInPlace == 0 && (tarvo::scaleChangeRunning == 0 || CarryingNotes != 0))
            EraseAnnotationsInBlock(part);
        (void)RestoreNotesAndOutline(part, copies, linePoints, move, &reanchor);
        // The hatching was drawn while the notes were away.
        if (doubleLine && rectangular && kind == 2)
            (void)CutDuctHatchAroundTexts(part);
    }
    copies.clear();
    linePoints.clear();

    // The gaps keep their place on the part's own line, wherever the caller's line ran.
    for (host::Point3d& p : gapPoints)
        p = p + shift;
    // The marks of a pipe or a round duct drawn double-line take the side of the old ones.
    const bool sidedMarks = PlainGapMarks == 0 && doubleLine &&
                            (kind == 1 || ((kind == 2 || kind == 5) && !rectangular));
    RedrawPartBreakMarks(part, gapPoints, width, e, f, sidedMarks, dragRules, noAnnotation);
    if (gapPoints.size() >= 4) {
        // The cut takes the part's own layer only: lines drawn on "0" join it for the cut.
        const std::wstring lifted =
            HasLineOnPartLayer(part) != 0 ? MoveLayer0LinesToPartLayer(part) : std::wstring();
        WidenGapsForTheCut(widths, gapPoints);
        for (std::size_t i = 0; i + 4 <= gapPoints.size(); i += 4)
            HideByGapQuad(part, std::vector<host::Point3d>(gapPoints.begin() + i,
                                                           gapPoints.begin() + i + 4));
        if (!lifted.empty())
            ReturnLinesToLayerZero(part, lifted);
    }

    EraseStrayHideMarks(part);
    const bool quiet = tarvo::scaleChangeRunning != 0 && CarryingNotes != 0;
    if (!quiet)
        (void)FindCrossingRoutesForHide(part, nullptr, 0);
    if (!quiet) {
        int routeKind = -1;
        if (RootComn_GetBlockRootKind(part, routeKind) != 0 || routeKind < 0)
            routeKind = kindFallback != nullptr ? *kindFallback : -1;
        // A part replacing another is hidden at the replaced block's height when one is handed.
        const std::wstring& replacedHeight = tarvo::annotation::RouteHeightText();
        (void)KxceComn_AutoHideEntity(part,
                                      replacedHeight.empty() ? nullptr : replacedHeight.c_str(),
                                      hideFlag != nullptr && *hideFlag != 0, nullptr, nullptr,
                                      routeKind);
    }
    (void)RuleComn_blockRefresh(part);
    PipeComn_UpdateDisplay();
}

void RebuildRoutePart(host::ObjectId part, const host::Point3d& base,
                      tarvo::routeedit::RoutePieceSnapshot& snapshot, const int* kindFallback,
                      int* mode, const int* hideFlag)
{
    const BusDuctDrawingScope busDuct(part);
    const std::vector<host::Point3d> connections = RedrawPointsOn(part, KXCONECT_LAYER);
    const std::vector<host::Point3d> lengths = RedrawPointsOn(part, KXLENGTH_LAYER);
    if (connections.size() < 2 || lengths.size() < 2)
        return;
    if (tarvo::scaleChangeRunning == 0) {
        int kind = -1;
        (void)RootComn_GetBlockRootKind(part, kind);
        (void)RootReplaceBlockByKind(kind, part, connections[0], connections[1], lengths[0],
                                     lengths[1]);
    }
    RedrawRoutePartBetween(part, connections[0], connections[1], base, snapshot.copies,
                           snapshot.linePoints, snapshot.gapPoints, nullptr, mode, hideFlag,
                           kindFallback);
}

void RedrawRebuiltPartFromSnapshot(host::ObjectId part,
                                   tarvo::routeedit::RoutePieceSnapshot& snapshot)
{
    const std::vector<host::Point3d> connections = RedrawPointsOn(part, KXCONECT_LAYER);
    snapshot.copies.clear();
    if (connections.size() < 2)
        return;
    const RedrawSwitchScope notesStay(tarvo::routeedit::KeepNotesInPlace, 1);
    std::vector<host::Point3d> marks;
    const bool marksErased =
        !snapshot.markPoints.empty() && GetHideMarkPoints(part, marks, true, nullptr) == 0;
    const RedrawSwitchScope plainMarks(tarvo::routeedit::PlainGapMarks,
                                       marksErased ? 1 : tarvo::routeedit::PlainGapMarks);
    RedrawRoutePartBetween(part, connections[0], connections[1], snapshot.origin, snapshot.copies,
                           snapshot.linePoints, snapshot.gapPoints, nullptr, nullptr, nullptr,
                           nullptr);
}

namespace {
bool CarryTargetHoldsSigns(host::ObjectId part)
{
    auto reference = host::OpenForRead<host::BlockReference>(part);
    if (!reference)
        return false;
    auto record = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    if (!record)
        return false;
    for (const host::ObjectId id : record->EntityIds())
        if (auto entity = host::OpenForRead<host::Entity>(id))
            if (host::EqualCaseless(entity->Layer(), KXRTSIGN_LAYER))
                return true;
    return false;
}
}  // namespace

void CarryNotesToReplacedPart(host::ObjectId part, tarvo::routeedit::RoutePieceSnapshot& snapshot,
                              bool reversed)
{
    const std::vector<host::Point3d> connections = RedrawPointsOn(part, KXCONECT_LAYER);
    if (connections.size() < 2) {
        snapshot.copies.clear();
        snapshot.linePoints.clear();
        snapshot.gapPoints.clear();
        return;
    }
    // Signs the replacement already carries stay and are not doubled by the old part's.
    const bool holdsSigns = CarryTargetHoldsSigns(part);
    if (holdsSigns)
        std::erase_if(snapshot.copies, [](const std::unique_ptr<host::Entity>& copy) {
            return copy && host::EqualCaseless(copy->Layer(), KXRTSIGN_LAYER);
        });
    const RedrawSwitchScope keepSigns(tarvo::routeedit::KeepRouteSymbolsOnErase,
                                      holdsSigns ? 1 : tarvo::routeedit::KeepRouteSymbolsOnErase);
    const RedrawSwitchScope carrying(tarvo::routeedit::CarryingNotes, 1);
    int mode = reversed ? 1 : 0;
    RedrawRoutePartBetween(part, connections[0], connections[1], snapshot.origin, snapshot.copies,
                           snapshot.linePoints, snapshot.gapPoints, nullptr, &mode, nullptr,
                           nullptr);
}

void RefreshPartAfterEdit(host::ObjectId part)
{
    if (part.IsNull())
        return;
    const BusDuctDrawingScope busDuct(part);
    if (!tarvo::duct::DuctOptions().keepRouteSymbols ||
        tarvo::routeedit::KeepMarksSuspended != 0) {
        if (KxceComn_UndoHide(part) == 0)
            (void)KxceComn_AutoHideEntity(part, nullptr, false, nullptr, nullptr, -1);
        (void)RuleComn_blockRefresh(part);
        return;
    }
    tarvo::routeedit::RoutePieceSnapshot snapshot;
    int mode = 2;
    (void)CollectRouteRun(part, snapshot, &mode, true);
    (void)KxceComn_UndoHide(part);
    int kind = GetLinkRouteKind(part);
    int rebuildMode = 0;
    const std::vector<host::Point3d> signPoints = snapshot.signPoints;
    const std::vector<int> signKinds = snapshot.signKinds;
    // Signs found in the line's gaps are drawn again there below, not put back as copies.
    if (!signPoints.empty())
        std::erase_if(snapshot.copies, [](const std::unique_ptr<host::Entity>& copy) {
            return copy && host::EqualCaseless(copy->Layer(), KXRTSIGN_LAYER);
        });
    RebuildRoutePart(part, snapshot.origin, snapshot, &kind, &rebuildMode, nullptr);
    if (!signPoints.empty()) {
        // Drawn before the fitting refresh, whose own snapshot then keeps their gaps; the
        // automatic-sign setting does not hold them back.
        tarvo::annotation::RouteSignSwitches& switches = tarvo::annotation::RouteSigns();
        const tarvo::annotation::ScopedValue<bool> automatic(switches.automaticSign, true);
        ReplaceRouteSigns(part, signPoints, &signKinds);
    }
    DuctCore_RefreshFittingBlock(part);
    (void)KxceComn_AutoHideEntity(part, nullptr, false, nullptr, nullptr, -1);
    (void)RuleComn_blockRefresh(part);
}

void UpdateDuctHatch(host::ObjectId part)
{
    if (GetLinkRouteKind(part) != 2 || DuctCore_GetLinkKind(part) == 0)
        return;
    host::StringList para;
    if (ApiComn_extractAttributesArrayID(part, L"KX_DUCTPARA", &para, false) != 0)
        return;
    std::wstring hatch;
    for (const std::wstring& item : para)
        if (item.starts_with(L"Hatch:"))
            hatch = item.substr(6);
    if (hatch.empty() || host::EqualCaseless(hatch, L"None"))
        return;
    const RedrawSwitchScope rebuilding(tarvo::routeedit::DuctHatchRebuild, 1);
    tarvo::routeedit::RoutePieceSnapshot snapshot;
    (void)CollectRouteRun(part, snapshot, nullptr);
    RebuildRoutePart(part, snapshot.origin, snapshot, nullptr, nullptr, nullptr);
    (void)RuleComn_blockRefresh(part);
    PipeComn_UpdateDisplay();
}
