// Joining broken route lines inside an area.
#include "tarvo/routeedit/hidden/area_revival.h"

#include "tarvo/common/hide/hide_model.h"
#include "tarvo/common/hide/hide_settings.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/routeedit/hidden/hide_rectangle.h"
#include "tarvo/routeedit/hidden/hide_revival.h"
#include "tarvo/routeedit/hidden/hide_settings_store.h"
#include "tarvo/routeedit/hidden/hide_tool_dialog.h"

#include "hostutil/commands.h"
#include "hostutil/commands_core.h"
#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/intersections.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"
#include "host/editor/command_loop.h"
#include "host/editor/selection.h"
#include "host/geom/extents.h"
#include "host/geom/matrix.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kRevivalSelectionOk = 5100;
constexpr double kFootReach = 0.1;

double RevivalPlanDistance(const host::Point3d& a, const host::Point3d& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// p lies on the line s-e: the direction s->p agrees with s->e within a degree, either way.
bool OnRevivalLine(const host::Point3d& s, const host::Point3d& e, const host::Point3d& p)
{
    return RevivalPlanDistance(s, p) < 1e-9 || RuleComn_isDirection(s, e, s, p, true);
}

struct RevivalLine {
    host::ObjectId id;
    host::Point3d s, e;
};

std::optional<RevivalLine> ReadRevivalLine(host::ObjectId id, const host::Point3d& axisA,
                                           const host::Point3d& axisB)
{
    auto line = host::OpenForRead<host::Line>(id);
    if (!line || line->IsErased())
        return std::nullopt;
    RevivalLine read{id, line->Start(), line->End()};
    if (!RuleComn_isDirection(axisA, axisB, read.s, read.e, false))
        std::swap(read.s, read.e);
    return read;
}

void SetRevivalLine(const RevivalLine& line)
{
    if (auto opened = host::OpenForWrite<host::Line>(line.id)) {
        (void)opened->SetStart(line.s);
        (void)opened->SetEnd(line.e);
    }
}

void EraseRevivalEntity(host::ObjectId id)
{
    if (auto entity = host::OpenForWrite<host::Entity>(id))
        (void)entity->Erase();
}

// Extends current over other (oriented alike): the end that reaches farther.
void TakeInLine(RevivalLine& current, const RevivalLine& other)
{
    if (RevivalPlanDistance(current.s, other.e) > RevivalPlanDistance(other.s, current.e))
        current.e = other.e;
    else
        current.s = other.s;
}

std::unique_ptr<host::Polyline> RevivalOutline(const std::vector<host::Point3d>& outline)
{
    auto polyline = std::make_unique<host::Polyline>();
    for (std::size_t i = 0; i < outline.size(); ++i)
        (void)polyline->AddVertexAt(static_cast<int>(i), host::Point2d(outline[i].x, outline[i].y));
    return polyline;
}

bool StrictlyInside(const host::Extents3d& box, const host::Point3d& p)
{
    return p.x > box.Min().x && p.x < box.Max().x && p.y > box.Min().y && p.y < box.Max().y;
}

}  // namespace

bool RejoinBrokenLines(host::ObjectId piece, host::ObjectIdList& crossing,
                       host::ObjectIdList& inside, const std::vector<host::Point3d>& points)
{
    std::vector<host::Point3d> ends;
    host::ObjectId part = piece;
    (void)KxComn_GetConnectPoint(part, ends, KXCONECT_LAYER.c_str(), nullptr);
    if (ends.size() < 2)
        return false;
    // The axis in block coordinates.
    host::Point3d axisA = ends[0], axisB = ends[1];
    if (auto reference = host::OpenForRead<host::BlockReference>(piece))
        if (auto toBlock = reference->BlockTransform().Inverse()) {
            axisA = *toBlock * axisA;
            axisB = *toBlock * axisB;
        }
    bool changed = false;
    for (std::size_t i = 0; i < crossing.size(); ++i) {
        std::optional<RevivalLine> current = ReadRevivalLine(crossing[i], axisA, axisB);
        if (!current)
            continue;
        bool joined = false;
        for (std::size_t j = i + 1; j < crossing.size(); ++j) {
            const std::optional<RevivalLine> later = ReadRevivalLine(crossing[j], axisA, axisB);
            if (!later || !OnRevivalLine(current->s, current->e, later->s) ||
                !OnRevivalLine(current->s, current->e, later->e))
                continue;
            TakeInLine(*current, *later);
            EraseRevivalEntity(later->id);
            crossing.erase(crossing.begin() + static_cast<std::ptrdiff_t>(j));
            joined = true;
            break;
        }
        std::vector<RevivalLine> onLine;
        for (const host::ObjectId id : inside)
            if (const auto line = ReadRevivalLine(id, axisA, axisB);
                line && OnRevivalLine(current->s, current->e, line->s) &&
                OnRevivalLine(current->s, current->e, line->e))
                onLine.push_back(*line);
        if (!joined && !onLine.empty()) {
            const auto farthest =
                std::max_element(onLine.begin(), onLine.end(), [&](const auto& a, const auto& b) {
                    return RevivalPlanDistance(current->s, a.s) < RevivalPlanDistance(current->s, b.s);
                });
            TakeInLine(*current, *farthest);
            joined = true;
        }
        if (joined) {
            for (const RevivalLine& line : onLine) {
                EraseRevivalEntity(line.id);
                inside.erase(std::remove(inside.begin(), inside.end(), line.id), inside.end());
            }
            SetRevivalLine(*current);
            changed = true;
            continue;
        }
        if (points.size() != 1)
            continue;
        // The foot of the perpendicular through the one connection point.
        const host::Point3d& p = points.front();
        const double dx = current->e.x - current->s.x, dy = current->e.y - current->s.y;
        const double length2 = dx * dx + dy * dy;
        if (length2 == 0.0)
            continue;
        const double t = ((p.x - current->s.x) * dx + (p.y - current->s.y) * dy) / length2;
        const host::Point3d foot(current->s.x + t * dx, current->s.y + t * dy, current->s.z);
        if (RevivalPlanDistance(current->s, foot) < kFootReach ||
            RevivalPlanDistance(current->e, foot) < kFootReach)
            continue;
        if (RevivalPlanDistance(foot, current->s) < RevivalPlanDistance(foot, current->e))
            current->s = foot;
        else
            current->e = foot;
        SetRevivalLine(*current);
        changed = true;
    }
    return changed;
}

namespace {

// Revives one piece inside the outline (drawing coordinates); forEngine: the route-edit engine's
// form (lines with hide-mark data are no candidates, no connection points, marks and signs only
// when wholly inside). True when a line changed or an entity was erased.
bool RevivePieceInArea(host::ObjectId piece, const std::vector<host::Point3d>& outline,
                       bool forEngine)
{
    host::ObjectId block;
    std::wstring layer;
    std::unique_ptr<host::Polyline> clone = RevivalOutline(outline);
    {
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        if (!reference)
            return false;
        block = reference->BlockRecordId();
        layer = reference->Layer();
        if (auto toBlock = reference->BlockTransform().Inverse())
            (void)clone->TransformBy(*toBlock);
    }
    host::Extents3d box;
    if (auto extents = clone->GeomExtents())
        box = *extents;
    host::ObjectIdList members;
    if (auto record = host::OpenForRead<host::BlockRecord>(block))
        members = record->EntityIds();
    host::ObjectIdList crossing, inside, erase;
    std::vector<host::Point3d> points;
    for (const host::ObjectId id : members) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity)
            continue;
        std::vector<host::Point3d> hits;
        const bool meets =
            host::IntersectWith(*entity, *clone, host::Intersect::OnBothOperands, hits) ==
                host::Status::Ok &&
            !hits.empty();
        bool within = false;
        if (auto extents = entity->GeomExtents())
            within = StrictlyInside(box, extents->Min()) && StrictlyInside(box, extents->Max());
        const bool onMarks = host::EqualCaseless(entity->Layer(), KXHIDEMARK_LAYER);
        const bool onSigns = host::EqualCaseless(entity->Layer(), KXRTSIGN_LAYER);
        if (dynamic_cast<const host::Line*>(entity.get()) &&
            host::EqualCaseless(entity->Layer(), layer) &&
            !(forEngine && hostutil::HasXData(*entity, tarvo::kHideMarkApp))) {
            if (meets)
                crossing.push_back(id);
            else if (within)
                inside.push_back(id);
        } else if (const auto* point = dynamic_cast<const host::PointEntity*>(entity.get());
                   point && !forEngine &&
                   host::EqualCaseless(entity->Layer(), KXCONECT_LAYER)) {
            if (StrictlyInside(box, point->Position()))
                points.push_back(point->Position());
        }
        if (onMarks || onSigns) {
            if (within || (onMarks && meets && !forEngine))
                erase.push_back(id);
        } else if (hostutil::HasXData(*entity, tarvo::kHideMarkApp) && (within || meets)) {
            erase.push_back(id);
        }
    }
    const bool changed = RejoinBrokenLines(piece, crossing, inside, points);
    for (const host::ObjectId id : erase)
        EraseRevivalEntity(id);
    if (changed || !erase.empty())
        (void)RuleComn_blockRefresh(piece);
    return changed || !erase.empty();
}

}  // namespace

void ReviveRoutesInArea(const std::vector<host::Point3d>& outline)
{
    if (outline.empty())
        return;
    host::Extents3d area;
    for (const host::Point3d& p : outline)
        area.AddPoint(p);
    static const host::CodedList filter{{-3, {}}, {1001, std::wstring(L"KX_LINK,KX_ATTR")}};
    const double corner1[3] = {area.Max().x, area.Max().y, 0.0};
    const double corner2[3] = {area.Min().x, area.Min().y, 0.0};
    host::SelectionSetName name{};
    if (ApiComn_acedSSGet(L"C", corner1, corner2, &filter, &name, 0) != kRevivalSelectionOk)
        return;
    const host::ObjectIdList selected = host::SelectionSet(name).Ids();
    for (const host::ObjectId piece : selected)
        if (PipeComn_PgetPartsType(piece) == 1)
            (void)RevivePieceInArea(piece, outline, false);
    PipeComn_UpdateDisplay();
}

bool ReviveBlockInArea(host::ObjectId piece, const std::vector<host::Point3d>& outline)
{
    return RevivePieceInArea(piece, outline, true);
}

namespace {

void ReviveWholeDrawingFromArea()
{
    tarvo::HideConfig().revivalScope = 0;
    ReviveHiddenLines();
}

// Escape typed into the command line: a running drag takes it as cancelled, else the running
// command is stopped.
void TypeEscapeIntoCommandLine()
{
    hostutil::TypeIntoCommandLine(L"\x1b");
}

}  // namespace

int ReviveKeywordCallback(dragdata* drag)
{
    if (drag == nullptr || !host::EqualCaseless(drag->optionKeyword, L"K"))
        return 1;
    tarvo::HideConfig().revivalScope = 1;
    // The selection below runs inside this command: the tool's next button cancels twice.
    if (CHideNewDlg* tool = tarvo::HideToolWindow())
        tool->secondCancel = true;
    ReviveHiddenLines();
    TypeEscapeIntoCommandLine();
    return 0;
}

void PartsRevivalCommand()
{
    while (RunRectangleDrag(true, L"経路部分回復範囲を指示", &ReviveRoutesInArea)) {
    }
}

void NewHideRevivalCommand()
{
    const auto area = tarvo::ReadHideChoice(tarvo::kHideAreaChoice);
    const bool threePoint = !(area && *area == L"0");
    static constexpr RectangleKeyword kPieceRevival{L"K", L"隠線回復(K)", &ReviveKeywordCallback};
    for (;;) {
        if (!RunRectangleDrag(threePoint, L"\n経路部分回復範囲を指示(図面全体はENTER):",
                              &ReviveRoutesInArea, &ReviveWholeDrawingFromArea, &kPieceRevival)) {
            TypeEscapeIntoCommandLine();
            return;
        }
        // The Escape that "K" typed ends the command when no drag took it.
        if (tarvo::HideConfig().revivalScope == 0 || host::IsCommandCancelRequested())
            return;
    }
}
