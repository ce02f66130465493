// The pairs of KX_ROOT_HIDE.
#include "tarvo/routeedit/hidden/route_hide.h"

#include "tarvo/common/hide/hide_cutting.h"
#include "tarvo/common/hide/hide_settings.h"
#include "tarvo/common/hide/hide_undo.h"
#include "tarvo/common/hide/part_outline.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/document_focus.h"
#include "tarvo/common/routines/shared_routines.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/routeedit/hidden/break_mark_placement.h"
#include "tarvo/routeedit/hidden/hide_marks.h"

#include "ductform/geom/point_in_outline.h"
#include "ductform/model/entity_model.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_geometry_rules.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/coded_value.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/intersections.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/command_loop.h"
#include "host/editor/selection.h"
#include "host/geom/extents.h"
#include "host/ui/dialogs.h"
#include "host/ui/messages.h"
#include "host/ui/status_progress.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// Overlapping objects are compared two at a time, and the one judged lower is cut under the other.
// RootHideCommand collects a selection, HideRoutesOf sorts it from high to low and passes each
// pair to HidePairWithOutline, which decides by crossing direction, by laying place or by height,
// and HideLowerUnder cuts and marks. The height rule does not look for the higher piece: it relies
// on the first argument being the upper one, which the sorting provides. The settings are shared
// and only read, so changes for one pair are made in a copy.
constexpr int kHideRoutePiece = 1;
constexpr int kHidePipe = 1, kHideDuct = 2, kHideWiring = 3;
// Values of a pair's condition. 1 and 2 decide by the direction of the crossing pieces, 3 has a
// meaning for wiring pairs only, and with 0 the heights decide.
constexpr int kVerticalRule = 1, kHorizontalRule = 2, kLayingPlaceRule = 3;
constexpr wchar_t kRootHideQuestion[] = L"図面全体で宜しいですか";
constexpr wchar_t kRootHideProgress[] = L"隠線中...";
constexpr double kHidePairBoxMargin = 1.0;

using HideOutline = std::vector<std::unique_ptr<host::Entity>>;

const host::CodedList& RootHideFilter()
{
    // Matches objects carrying extended data of either application name; the comma means "or".
    static const host::CodedList filter{{-3, {}}, {1001, std::wstring(L"KX_LINK,KX_ATTR")}};
    return filter;
}

// Splits the first KX_LINK string at "|". An object without that data gives an empty list, so
// callers check the size before taking a field.
host::StringList HideLinkFields(host::ObjectId id)
{
    const auto link = hostutil::XDataStrings(id, L"KX_LINK");
    if (!link || link->empty())
        return {};
    return host::Split(link->front(), L"|");
}

int HideRouteKind(host::ObjectId id)
{
    const host::StringList fields = HideLinkFields(id);
    // 0 stands for no link data and equals none of the three kinds, so such an object skips the
    // rules tied to a kind.
    return fields.empty() ? 0 : host::WtoI(fields.front());
}

// The laying place of a wiring piece: field 4 of KX_LINK; nullopt with three fields or fewer.
std::optional<std::wstring> HideLayingPlace(host::ObjectId id)
{
    const host::StringList fields = HideLinkFields(id);
    if (fields.size() <= 3)
        return std::nullopt;
    return fields[3];
}

// The place's position in 配線隠線.csv, compared without case; -1 when it is not listed.
int HideLayingPlaceRank(const std::wstring& place)
{
    const host::StringList& table = tarvo::HideConfig().wiringHideTable;
    for (std::size_t i = 0; i < table.size(); ++i)
        if (host::EqualCaseless(table[i], place))
            return static_cast<int>(i);
    return -1;
}

std::wstring HideHeightText(host::ObjectId id)
{
    return CAttributeData().GetValueAttID(id, L"S401");
}

double HideHeight(host::ObjectId id)
{
    return host::WtoF(HideHeightText(id));
}

std::vector<host::Point3d> HideConnectPoints(host::ObjectId id)
{
    std::vector<host::Point3d> points;
    // The call takes the id by non-const reference, hence the local copy. Its status is dropped:
    // callers go by the number of points.
    host::ObjectId part = id;
    (void)KxComn_GetConnectPoint(part, points, KXCONECT_LAYER.c_str(), nullptr);
    return points;
}

HideOutline HideOutlineOf(host::ObjectId id)
{
    HideOutline outline;
    (void)KxceComn_GetOutlinePoints(id, outline);
    return outline;
}

// Whether the insertion point of `inner` lies inside the "_KX_HIDE" outline of `outer`.
bool HideInsertionInside(host::ObjectId inner, host::ObjectId outer)
{
    host::Point3d at;
    if (auto reference = host::OpenForRead<host::BlockReference>(inner))
        at = reference->Position();
    else
        return false;
    // The caller owns the returned outline group and has to free it, so the inside test is stored
    // before KXFreeGroupAll. KXInsidePnt answers 0 for a point inside.
    KXGroup* outline = KxceComn_GetBlockOutline(outer, KXHIDE_LAYER.c_str(), nullptr);
    if (outline == nullptr)
        return false;
    const bool inside = KXInsidePnt(1, 1, outline, at.x, at.y) == 0;
    KXFreeGroupAll(&outline);
    return inside;
}

// The box around an object's geometry and its insertion point: everything the overlap test looks
// at lies in it, so two objects whose boxes are apart never overlap.
std::optional<host::Extents3d> HidePairBox(host::ObjectId id)
{
    auto entity = host::OpenForRead<host::Entity>(id);
    if (!entity)
        return std::nullopt;
    host::Extents3d box;
    if (auto extents = entity->GeomExtents(); extents && extents->IsValid())
        box = *extents;
    else
        return std::nullopt;
    // HideInsertionInside tests the insertion point, which can lie away from the drawn geometry; a
    // box without it could prune a pair that does overlap.
    if (const auto* reference = dynamic_cast<const host::BlockReference*>(entity.get()))
        box.AddPoint(reference->Position());
    box.Expand(kHidePairBoxMargin);
    return box;
}

bool HideBoxesApart(const std::optional<host::Extents3d>& a, const std::optional<host::Extents3d>& b)
{
    // An unknown box proves nothing, so the pair goes on to the full outline tests.
    if (!a || !b)
        return false;
    // Only x and y count, since pieces at different heights still overlap in plan. The comparison
    // is strict, so boxes that just touch are not apart.
    return a->Max().x < b->Min().x || b->Max().x < a->Min().x || a->Max().y < b->Min().y ||
           b->Max().y < a->Min().y;
}

bool HidePairOverlaps(host::ObjectId a, const HideOutline& outlineA,
                      const std::optional<host::Extents3d>& boxA, host::ObjectId b,
                      const std::optional<host::Extents3d>& boxB)
{
    // Pairs apart are pruned before the outline tests.
    if (HideBoxesApart(boxA, boxB))
        return false;
    // The second outline is built only for pairs that passed the box test, which spares most of
    // the work in a large drawing.
    if (KxceComn_OutlinesMeet(outlineA, HideOutlineOf(b)))
        return true;
    // Outlines do not meet when one object lies wholly inside the other, so the insertion points
    // are tried in both directions.
    return HideInsertionInside(a, b) || HideInsertionInside(b, a);
}

// Cuts lower under upper and draws its marks (and break marks when asked) at the hide points.
RouteHidePairResult HideLowerUnder(host::ObjectId upper, host::ObjectId lower, bool breakMarks)
{
    std::vector<host::Point3d> points;
    (void)KxceComn_HideUnderObject(upper, lower, &points, false);
    // Copied before the marks are drawn, so the break marks get the points as the cut delivered
    // them.
    const std::vector<host::Point3d> hidePoints = points;
    tarvo::DrawHideMarks(tarvo::GetHideMarkType(), lower, points, std::nullopt);
    if (breakMarks)
        BreakMark_DrawAtHidePoints(hidePoints, lower);
    return {lower, breakMarks};
}

// Restores both pieces where each one's axis crosses the other.
void RestoreAtCrossing(host::ObjectId a, host::ObjectId b)
{
    // The ends of both pieces are read before either is changed. Restoring clears the gaps at this
    // crossing first, so a changed rule can turn the pair round without leaving both pieces cut.
    const std::vector<host::Point3d> endsA = HideConnectPoints(a);
    const std::vector<host::Point3d> endsB = HideConnectPoints(b);
    const host::Point3d origin;
    if (endsA.size() >= 2)
        (void)KxceComn_BreakByLine(b, endsA[0], endsA[1], origin, origin, 3, 0);
    if (endsB.size() >= 2)
        (void)KxceComn_BreakByLine(a, endsB[0], endsB[1], origin, origin, 3, 0);
}

bool HideSegmentsMeet(const host::Point3d& p0, const host::Point3d& p1, const host::Point3d& q0,
                      const host::Point3d& q1)
{
    const host::Line first(p0, p1), second(q0, q1);
    std::vector<host::Point3d> hits;
    // Only a point within both segments counts; lines that would meet if extended do not cross.
    return host::IntersectWith(first, second, host::Intersect::OnBothOperands, hits) ==
               host::Status::Ok &&
           !hits.empty();
}

// The pair with a's outline and both boxes built by the caller (once per object and pass).
RouteHidePairResult HidePairWithOutline(host::ObjectId a, const HideOutline& outlineA,
                                        const std::optional<host::Extents3d>& boxA,
                                        host::ObjectId b,
                                        const std::optional<host::Extents3d>& boxB);

}  // namespace

// Signed angle to the nearest vertical or horizontal direction, for degrees from 0 to 360.
// Vertical: 80 gives -10 and 260 gives -10 as well. Horizontal: 170 gives -10, 200 gives 20 and
// 350 gives -10. Callers compare absolute values, so a piece drawn backwards ranks the same.
int HideDirectionDeviation(int condition, int degrees)
{
    if (condition == kVerticalRule)
        return degrees < 180 ? degrees - 90 : degrees - 270;
    if (degrees <= 90)
        return degrees;
    return degrees <= 270 ? degrees - 180 : degrees - 360;
}


namespace {

RouteHidePairResult HidePairWithOutline(host::ObjectId a, const HideOutline& outlineA,
                                        const std::optional<host::Extents3d>& boxA,
                                        host::ObjectId b,
                                        const std::optional<host::Extents3d>& boxB)
{
    // An empty result means that nothing was cut.
    if (!HidePairOverlaps(a, outlineA, boxA, b, boxB))
        return {};
    const tarvo::HideSettings& settings = tarvo::HideConfig();
    const int kindA = HideRouteKind(a);
    if (PipeComn_PgetPartsType(a) == kHideRoutePiece && PipeComn_PgetPartsType(b) == kHideRoutePiece) {
        // This pair's own copy of the pipe, duct and wiring conditions.
        std::array<int, 3> conditions{settings.hideConditions[0], settings.hideConditions[1],
                                      settings.hideConditions[2]};
        if (settings.hideAction && kindA != kHideWiring) {
            RestoreAtCrossing(a, b);
            // At equal heights the height rule would leave the pair alone. A condition of 0 is
            // therefore replaced by the configured fallback, which is stored from 0: a stored 0
            // becomes 1, the vertical rule, and 1 becomes 2, the horizontal rule.
            if (HideHeight(a) == HideHeight(b)) {
                if (kindA == kHidePipe && conditions[0] == 0)
                    conditions[0] = settings.hideConditions[3] + 1;
                else if (kindA == kHideDuct && conditions[1] == 0)
                    conditions[1] = settings.hideConditions[4] + 1;
            }
        }
        if (kindA == kHideWiring && tarvo::ReadOption(L"HIDE_STAMP").starts_with(L"ON")) {
            RestoreAtCrossing(a, b);
            // Two wires in the same laying place have the same rank and would not be cut by the
            // place rule, so the fallback condition takes over for this pair.
            const auto placeA = HideLayingPlace(a), placeB = HideLayingPlace(b);
            if (placeA && placeB && *placeA == *placeB && conditions[2] == kLayingPlaceRule)
                conditions[2] = settings.hideWiringFallback + 1;
        }
        // The range check protects the array index; any other kind gets condition 0.
        const int condition =
            kindA >= kHidePipe && kindA <= kHideWiring ? conditions[kindA - 1] : 0;
        if (condition == kVerticalRule || condition == kHorizontalRule) {
            std::vector<host::Point3d> points = HideConnectPoints(a);
            const std::vector<host::Point3d> pointsB = HideConnectPoints(b);
            // With two connect points on each piece, 0 and 1 are now the ends of a, and 2 and 3
            // those of b. Fewer than four in all, or axes that do not cross, leave the pair uncut.
            points.insert(points.end(), pointsB.begin(), pointsB.end());
            if (points.size() < 4 || !HideSegmentsMeet(points[0], points[1], points[2], points[3]))
                return {};
            const int n = HideDirectionDeviation(condition, RuleComn_getIntAngle(points[0], points[1]));
            const int m = HideDirectionDeviation(condition, RuleComn_getIntAngle(points[2], points[3]));
            // The piece closer to the rule's direction is cut. Under the vertical rule, a at 90
            // degrees deviates by 0 and b at 0 degrees by 90, so a goes under b. At a tie, such as
            // 45 and 135 degrees, b is cut.
            return std::abs(n) < std::abs(m) ? HideLowerUnder(b, a, true) : HideLowerUnder(a, b, true);
        }
    }
    if (kindA == kHideWiring && HideRouteKind(b) == kHideWiring &&
        settings.hideConditions[2] == kLayingPlaceRule && !settings.wiringHideTable.empty()) {
        const auto placeA = HideLayingPlace(a), placeB = HideLayingPlace(b);
        const int rankA = placeA ? HideLayingPlaceRank(*placeA) : -1;
        const int rankB = placeB ? HideLayingPlaceRank(*placeB) : -1;
        // A place missing from the table, or the same place twice, gives no order, so the pair is
        // left uncut and the heights are not consulted.
        if (rankA < 0 || rankB < 0 || rankA == rankB)
            return {};
        // A later place in the table lies lower: ranks 4 and 1 cut a under b. This rule draws no
        // break marks.
        return rankA > rankB ? HideLowerUnder(b, a, false) : HideLowerUnder(a, b, false);
    }
    // Any difference cuts b, without asking which piece is higher, so a must be the upper one.
    if (HideHeight(a) != HideHeight(b))
        return HideLowerUnder(a, b, true);
    return {};
}

// Ids whose objects carry KX_LINK, highest S401 (as an integer) first; equal heights keep their
// order.
host::ObjectIdList HideWorkList(const host::ObjectIdList& objects)
{
    std::vector<std::pair<int, host::ObjectId>> work;
    // The selection filter also lets through objects with KX_ATTR alone; those are dropped here.
    for (const host::ObjectId id : objects)
        if (hostutil::HasXData(id, L"KX_LINK"))
            work.emplace_back(host::WtoI(HideHeightText(id)), id);
    std::stable_sort(work.begin(), work.end(),
                     [](const auto& x, const auto& y) { return x.first > y.first; });
    host::ObjectIdList ids;
    for (const auto& [height, id] : work)
        ids.push_back(id);
    return ids;
}

// The selection of program entities; nullopt on a cancel, empty when nothing was selected.
std::optional<host::ObjectIdList> RootHideSelection(std::wstring_view mode)
{
    auto set = host::SelectionSet::Select(mode, &RootHideFilter());
    // A cancel ends the command, while any other failure counts as an empty selection and leads to
    // the whole-drawing question.
    if (!set)
        return set.status() == host::Status::Cancel ? std::nullopt
                                                    : std::optional(host::ObjectIdList{});
    return set->Ids();
}

}  // namespace

RouteHidePairResult HideRoutePair(host::ObjectId a, host::ObjectId b)
{
    // Prepares outline and boxes for a single pair. No sorting happens here, so the caller passes
    // the higher object as a.
    return HidePairWithOutline(a, HideOutlineOf(a), HidePairBox(a), b, HidePairBox(b));
}

bool HideRoutesOf(const host::ObjectIdList& objects)
{
    const host::ObjectIdList work = HideWorkList(objects);
    // Leaving here, before the undo group is opened, means no group stays open. Otherwise BE and E
    // bracket all cuts, so that one undo takes back the whole pass.
    if (work.empty())
        return false;
    host::ProgressMeter& meter = host::StatusProgress();
    (void)meter.Start(kRootHideProgress, 0, static_cast<int>(work.size()) - 1);
    (void)host::RunCommandTokens(std::vector<std::wstring>{L".UNDO", L"BE"});
    // Each box once, before any cut: the pair tests look at outlines and insertion points, which
    // a cut does not move, so the boxes from before the cuts still hold them.
    std::vector<std::optional<host::Extents3d>> boxes;
    boxes.reserve(work.size());
    for (host::ObjectId id : work)
        boxes.push_back(HidePairBox(id));
    // Visits each pair once with the earlier, higher object first. A single object forms no pair
    // but still counts as done.
    for (std::size_t i = 0; i + 1 < work.size(); ++i) {
        (void)meter.SetPosition(static_cast<int>(i));
        const HideOutline outline = HideOutlineOf(work[i]);
        for (std::size_t j = i + 1; j < work.size(); ++j)
            (void)HidePairWithOutline(work[i], outline, boxes[i], work[j], boxes[j]);
    }
    (void)meter.Restore();
    (void)host::RunCommandTokens(std::vector<std::wstring>{L".UNDO", L"E"});
    return true;
}

void RootHideCommand()
{
    for (;;) {
        tarvo::PostActivateToDocument();
        std::optional<host::ObjectIdList> selected = RootHideSelection(L"");
        if (!selected)
            return;
        // An empty selection offers the whole drawing instead, after a confirmation; any answer
        // but yes ends the command.
        if (selected->empty()) {
            if (host::ShowMessageBox({}, kRootHideQuestion, tarvo::LoadText(tarvo::res::kCaption),
                                     host::MessageBoxButtons::YesNo,
                                     host::MessageBoxIcon::Question) != host::kIdYes)
                return;
            // Mode X selects from the entire drawing without prompting, through the same filter.
            selected = RootHideSelection(L"X");
            if (!selected || selected->empty())
                return;
        }
        // Ends the command when no selected object carries KX_LINK; after a completed pass the
        // loop asks for the next selection.
        if (!HideRoutesOf(*selected))
            return;
    }
}
