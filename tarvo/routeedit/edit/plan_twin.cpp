// The plan twins of parts and route pieces moved in a section drawing.
#include "tarvo/routeedit/edit/plan_twin.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/string_utils.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/core/route_frame.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/routeedit/edit/plan_twin_heights.h"
#include "tarvo/routeedit/edit/rebuild/part_redraw.h"
#include "tarvo/duct/core/route_kind_lookups.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <cmath>
#include <vector>

namespace tarvo::routeedit {
namespace {

// Carries a move made in a section drawing over to the linked plan. MovePlanTwinOfPart handles a
// single part; for a route piece, CaptureSectionPiece records the old place before the rebuild and
// UpdatePlanTwinOfRoutePiece compares it with the new one. Both updates look up the twin while the
// section is current, write to it inside a PlanDocumentSwitch, and set the section object's own
// height only after that switch has ended. Twins they reach are added to the shared
// PlanTwinStateValue lists. The direction code, 1 to 5, decides which plan axis a section x stands
// for.
constexpr double kPartTolerance = 0.5;
constexpr int kTwinRackKind = 4;

double Attribute(host::ObjectId part, const wchar_t* id)
{
    return host::WtoF(tarvo::pipe::PartAttribute(part, id));
}

host::ObjectId TwinOf(host::ObjectId id, host::Document& plan)
{
    // A null id or a failed link lookup both give a null twin, so callers can pass a missing
    // neighbour straight in.
    host::ObjectId twin;
    if (id.IsNull() || KxceComn_GetPlaneLink(id, plan, nullptr, &twin) != 0)
        return {};
    return twin;
}

// The plan point at section x on the section line, at the sideways offset of the plan point
// it replaces (direction F).
host::Point3d SectionLinePoint(double sectionX, const host::Point3d& replaced)
{
    double spacing = 0.0;
    (void)DuctCore_SetOffsetFromPoint(replaced, spacing);
    // The offset has to be set from the replaced point first, because the conversion itself is
    // given only the section x.
    host::Point3d point = DuctCore_RouteToWorld(host::Point3d(sectionX, 0.0, 0.0));
    // Height is not part of a sideways move, so the replaced point keeps its own z.
    point.z = replaced.z;
    return point;
}

// A plan point moved by a horizontal section move dx: along plan x for A (same sense) and C
// (opposite), along plan y for B and D.
host::Point3d Shifted(host::Point3d point, double dx, int direction)
{
    switch (direction) {
        case 1: point.x += dx; break;
        case 2: point.y += dx; break;
        case 3: point.x -= dx; break;
        case 4: point.y -= dx; break;
        default: break;
    }
    return point;
}

// Whether the section x lies at the plan point, within w, seen along the section's direction.
bool SectionXMatches(double x, const host::Point3d& plan, double w, int direction)
{
    switch (direction) {
        case 1: return std::abs(x - plan.x) <= w;
        case 2: return std::abs(x - plan.y) <= w;
        // Directions 3 and 4 run against the plan axis, hence the negated x: section x 1200
        // matches plan x -1199.5 when w is 1, as the difference is 0.5.
        case 3: return std::abs(-x - plan.x) <= w;
        case 4: return std::abs(-x - plan.y) <= w;
        case 5: return SectionLinePoint(x, plan).DistanceTo(plan) <= w;
        default: return false;
    }
}

// Directions 1, 3 and 5 place the twin from the absolute section x, so repeating the call changes
// nothing. Directions 2 and 4 add dx to plan y, so a second call would move the twin again. An
// unknown direction leaves it where it is.
void MoveTwinSideways(host::ObjectId twin, double sectionX, double dx, int direction)
{
    auto reference = host::OpenForWrite<host::BlockReference>(twin);
    if (!reference)
        return;
    host::Point3d position = reference->Position();
    switch (direction) {
        case 1: position.x = sectionX; break;
        case 3: position.x = -sectionX; break;
        case 5: position = SectionLinePoint(sectionX, position); break;
        default: position = Shifted(position, dx, direction); break;
    }
    (void)reference->SetPosition(position);
}

// The piece's route-line ends: its line's, else its first two connection points; false when
// neither gives two.
bool RouteLineEnds(host::ObjectId piece, host::Point3d& start, host::Point3d& end)
{
    if (RuleComn_rootPoint(piece, start, end, false) == 0)
        return true;
    const std::vector<host::Point3d> points = tarvo::ConnectPointsOf(piece);
    if (points.size() < 2)
        return false;
    start = points[0];
    end = points[1];
    return true;
}

// S304 as a number unless it is empty or a lone sign.
bool RiserNumber(const std::wstring& text, double& number)
{
    if (text.empty() || text == L"+" || text == L"-")
        return false;
    number = host::WtoF(text);
    return true;
}

// The result's g is an action, not the sign kind passed to RiserChangeOf: 0 rewrites S304 from the
// piece's length, 1 leaves the heights alone, 2 adds m to S304, and 3 also adds h to S401 and
// SELV.
struct RiserChange {
    int g = 0;
    double m = 0.0, h = 0.0;
};

// The riser's change from its length points, by its sign kind g (1 rising "+", 2 falling "-").
RiserChange RiserChangeOf(int g, const SectionPieceBefore& before, const host::Point3d& l0,
                          const host::Point3d& l1)
{
    const double dy0 = l0.y - before.length0.y;
    const double dy1 = l1.y - before.length1.y;
    const bool moved0 = std::abs(dy0) >= 0.1;
    const bool moved1 = std::abs(dy1) >= 0.1;
    const bool down = before.length0.y > before.length1.y;
    // Checked before the sign kind, so a riser whose ends both stayed within 0.1 keeps its texts
    // even when S304 is empty.
    if (!moved0 && !moved1)
        return {1, 0.0, 0.0};
    if (g != 1 && g != 2)
        return {0, 0.0, 0.0};
    // A falling riser seen the other way up reads as a rising one.
    const bool plain = (g == 1) == down;
    // Example with sign kind 1 and length point 0 as the lower end: raising it by 100 gives {3,
    // -100, 100}, so a base of 2000 becomes 2100, a length of 500 becomes 400, and the top stays
    // at 2500.
    if (moved0 && !moved1)
        return plain ? RiserChange{2, -dy0, 0.0} : RiserChange{3, -dy0, dy0};
    if (moved1 && !moved0)
        return plain ? RiserChange{3, dy1, dy1} : RiserChange{2, dy1, 0.0};
    return {3, dy1 - dy0, plain ? dy1 : dy0};
}

}  // namespace

host::Document* LinkedPlanDocument()
{
    host::Document* current = host::DocumentManager::Get().Current();
    host::Document* plan = nullptr;
    if (!CSecCtrl::IsSectionDocument(current) || !CSecCtrl::GetPlanRecord(current, plan))
        return nullptr;
    return plan;
}

// The section and its working database are noted before anything changes, since the destructor
// restores from them even when the constructor stops halfway.
PlanDocumentSwitch::PlanDocumentSwitch(host::Document& plan) : m_plan(plan)
{
    host::DocumentManager& manager = host::DocumentManager::Get();
    m_section = manager.Current();
    m_working = host::WorkingDatabase();
    if (m_section != nullptr) {
        const host::LockMode lock = m_section->CurrentLock();
        // The lock mode is remembered only if the unlock succeeded, so the destructor never takes
        // a lock that was not given up here.
        if (lock != host::LockMode::None && lock != host::LockMode::NotLocked &&
            manager.Unlock(*m_section) == host::Status::Ok)
            m_sectionLock = static_cast<int>(lock);
    }
    if (manager.SetCurrent(plan, false) != host::Status::Ok)
        return;
    m_planLocked = manager.Lock(plan, host::LockMode::Write) == host::Status::Ok;
    m_open = m_planLocked;
}

PlanDocumentSwitch::~PlanDocumentSwitch()
{
    host::DocumentManager& manager = host::DocumentManager::Get();
    // Undone in reverse: the plan is unlocked while still current, then the section becomes
    // current, and its lock is retaken last, so the two documents are not locked together.
    if (m_planLocked)
        (void)manager.Unlock(m_plan);
    if (m_section != nullptr)
        (void)manager.SetCurrent(*m_section, false);
    host::SetWorkingDatabase(m_working);
    if (m_section != nullptr && m_sectionLock != 0)
        (void)manager.Lock(*m_section, static_cast<host::LockMode>(m_sectionLock));
}

int MovePlanTwinOfPart(host::ObjectId part, const host::Point3d& newPosition)
{
    const int direction = ReadSectionViewDirection(part);
    // The old place is read from the part itself, so the move is measured correctly only while its
    // insertion point is still the previous one.
    const host::Point3d old = tarvo::InsertionPointOf(part);
    host::Document* plan = LinkedPlanDocument();
    const host::ObjectId twin = plan != nullptr ? TwinOf(part, *plan) : host::ObjectId();
    if (twin.IsNull())
        return -1;
    const double dx = newPosition.x - old.x;
    const double dy = newPosition.y - old.y;
    const double centre = CentredHalfHeight(part, true);
    double f = 0.0;
    {
        const PlanDocumentSwitch inPlan(*plan);
        if (!inPlan.IsOpen())
            return -1;
        if (std::abs(dx) > kPartTolerance)
            MoveTwinSideways(twin, newPosition.x, dx, direction);
        const double e = Attribute(twin, L"S401");
        double d = Attribute(twin, L"SELV");
        // The new start height is the twin's old one plus the vertical move and the centring
        // value. With S401 2500, dy 100 and centre 50, f is 2650.
        f = e + dy + centre;
        if (std::abs(dy) > kPartTolerance) {
            (void)SetStartHeight(twin, f);
            // The elevation keeps its distance from the start height: SELV 2600 over S401 2500
            // becomes 2750 when f is 2650. If SetElevation returns -1, the note shows f instead.
            d = d - e + f;
            SetHeightNoteText(twin, SetElevation(twin, d) == -1 ? f : d);
        }
        PlanTwinStateValue().changedParts.push_back(twin);
    }
    // Waits until the switch has ended, because the part belongs to the section document, which is
    // current and locked again only then.
    if (std::abs(dy) > kPartTolerance)
        (void)SetStartHeight(part, f);
    return 0;
}

int CaptureSectionPiece(host::ObjectId piece, SectionPieceBefore& out)
{
    const std::vector<host::Point3d> lengthPoints = tarvo::MarksOn(piece, KXLENGTH_LAYER);
    host::Point3d start, end;
    if (lengthPoints.size() < 2 || !RouteLineEnds(piece, start, end))
        return -1;
    // Filled only after both checks have passed, in the member order of SectionPieceBefore.
    out = {tarvo::InsertionPointOf(piece), start, end, lengthPoints[0], lengthPoints[1]};
    return 0;
}

int UpdatePlanTwinOfRoutePiece(host::ObjectId piece, double& length,
                               const SectionPieceBefore& before, host::ObjectId firstNeighbour,
                               host::ObjectId secondNeighbour)
{
    // Tolerance for matching points and telling a riser from a run: 10 for route kind 4, otherwise
    // 1.
    const double w = GetLinkRouteKind(piece) == kTwinRackKind ? 10.0 : 1.0;
    host::Point3d fn, gn;
    if (!RouteLineEnds(piece, fn, gn))
        return -1;
    const std::vector<host::Point3d> lengthPoints = tarvo::MarksOn(piece, KXLENGTH_LAYER);
    host::Point3d l0 = lengthPoints.size() >= 2 ? lengthPoints[0] : fn;
    host::Point3d l1 = lengthPoints.size() >= 2 ? lengthPoints[1] : gn;
    // When the route line is level but the length points differ in height, the line's heights win.
    // Otherwise a level piece would be taken for a sloped one further down.
    if (std::abs(fn.y - gn.y) < 0.1 && std::abs(l0.y - l1.y) >= 0.1) {
        l0.y = fn.y;
        l1.y = gn.y;
    }
    const int direction = ReadSectionViewDirection(piece);
    host::Document* plan = LinkedPlanDocument();
    if (plan == nullptr)
        return -1;
    const host::ObjectId firstTwin = TwinOf(firstNeighbour, *plan);
    const host::ObjectId secondTwin = TwinOf(secondNeighbour, *plan);
    const host::ObjectId twin = TwinOf(piece, *plan);
    if (twin.IsNull())
        return -1;
    // A horizontal extent within w makes the piece a riser: ends at x 1000 and 1000.4 differ by
    // 0.4, so its heights are updated rather than its plan ends.
    const bool along = std::abs(fn.x - gn.x) > w;
    // Declared outside the switch's block because the section piece takes this height after the
    // plan has been left.
    double l = l0.y;
    {
        const PlanDocumentSwitch inPlan(*plan);
        if (!inPlan.IsOpen())
            return -1;
        // The gap between elevation and start height is read before either is rewritten. With SELV
        // 2600 and S401 2500, k is 100, so a new height of 2700 gives SELV 2800.
        const double k = Attribute(twin, L"SELV") - Attribute(twin, L"S401");
        const int twinKind = tarvo::RouteKindOf(twin);
        if (along && twinKind != 0) {
            host::Point3d p0, p1;
            const std::vector<host::Point3d> twinLength = tarvo::MarksOn(twin, KXLENGTH_LAYER);
            if (!RouteLineEnds(twin, p0, p1) || twinLength.size() < 2)
                return -1;
            const host::Point3d& w0 = twinLength[0];
            const host::Point3d& w1 = twinLength[1];
            // The section's moves of its ends, and their plan counterparts.
            const double startMove = fn.x - before.start.x, endMove = gn.x - before.end.x;
            const double startLengthMove = l0.x - before.length0.x;
            const double endLengthMove = l1.x - before.length1.x;
            // Direction 5 projects the new section x onto the section line; the others shift the
            // plan point by the change alone.
            const auto moved = [&](const host::Point3d& from, const host::Point3d& sectionPoint,
                                   double dx) {
                return direction == 5 ? SectionLinePoint(sectionPoint.x, from)
                                      : Shifted(from, dx, direction);
            };
            const bool fromStart = fn.DistanceTo(before.start) <= 0.1;
            const bool fromEnd = !fromStart && gn.DistanceTo(before.end) <= 0.1;
            host::Point3d y = p0, z = p1, ya = w0, zb = w1;
            // The length point at the end that stayed shows which plan end must stay, as the twin
            // may be drawn in the opposite order. It is null when both ends moved.
            const host::Point3d* r = fromStart ? &l0 : fromEnd ? &l1 : nullptr;
            // The far side follows the section end's move when the start stayed, else its
            // start's.
            const bool byEnd = fromStart;
            // Example for direction 1: the start stayed at x 1000 and w0 is at x 1000, so p0 is
            // kept, and a section end going from 2500 to 3000 moves p1 by 500.
            if (r != nullptr && SectionXMatches(r->x, w0, w, direction)) {
                z = byEnd ? moved(p1, gn, endMove) : moved(p1, fn, startMove);
                zb = byEnd ? moved(w1, l1, endLengthMove) : moved(w1, l0, startLengthMove);
            } else if (r != nullptr && SectionXMatches(r->x, w1, w, direction)) {
                y = byEnd ? moved(p0, gn, endMove) : moved(p0, fn, startMove);
                ya = byEnd ? moved(w0, l1, endLengthMove) : moved(w0, l0, startLengthMove);
            } else {
                // No fixed end was found, so both plan ends move. The old section start is
                // compared with p0 because the twin still stands at its old place.
                const bool inOrder =
                    direction == 5 || SectionXMatches(before.start.x, p0, w, direction);
                y = inOrder ? moved(p0, fn, startMove) : moved(p0, gn, endMove);
                ya = inOrder ? moved(w0, l0, startLengthMove) : moved(w0, l1, endLengthMove);
                z = inOrder ? moved(p1, gn, endMove) : moved(p1, fn, startMove);
                zb = inOrder ? moved(w1, l1, endLengthMove) : moved(w1, l0, startLengthMove);
                host::Point3d snapped;
                host::ObjectId neighbour = firstTwin;
                // A joined twin's nearest connection point replaces the calculated end, closing
                // small gaps. Without a neighbour twin, or when the lookup fails, the calculated
                // end stands. The length points are not snapped.
                if (!neighbour.IsNull() &&
                    KxComn_GetNearConnectPoint(neighbour, y, snapped, nullptr) == 0)
                    y = snapped;
                neighbour = secondTwin;
                if (!neighbour.IsNull() &&
                    KxComn_GetNearConnectPoint(neighbour, z, snapped, nullptr) == 0)
                    z = snapped;
            }
            (void)RootReplaceBlockByKind(twinKind, twin, y, z, ya, zb);
            // A sloped piece takes its run along the section as length and its middle as height:
            // from (0, 2500) to (3000, 2700) gives 3000 and 2600.
            if (std::abs(l0.y - l1.y) > w) {
                length = std::abs(l1.x - l0.x);
                l = (l0.y + l1.y) / 2.0;
            }
            (void)SetStartHeight(twin, l);
            SetHeightNoteText(twin, SetElevation(twin, l + k) == -1 ? l : l + k);
        } else if (!along) {
            // A riser seen from the side.
            const double base = Attribute(twin, L"S401");
            const std::wstring rise = host::Trim(tarvo::pipe::PartAttribute(twin, L"S304"));
            int g = rise.empty() ? 0 : rise.front() == L'-' ? 2 : 1;
            RiserChange change;
            // If the old base still lies within w of either end, change keeps g 0, and S304 is
            // rewritten from the length while the base stays.
            if (std::abs(base - l0.y) > w && std::abs(base - l1.y) > w)
                change = RiserChangeOf(g, before, l0, l1);
            g = change.g;
            const host::Point3d now = tarvo::InsertionPointOf(piece);
            if (std::abs(now.x - before.position.x) > w)
                MoveTwinSideways(twin, now.x, now.x - before.position.x, direction);
            double number = 0.0;
            // An empty S304 or a lone sign holds no number to add to, so it is left as it is.
            if ((g == 2 || g == 3) && RiserNumber(rise, number))
                (void)SetPartAttribute(L"S304", RealNumberText(number + change.m), twin);
            if (g == 3) {
                (void)SetPartAttribute(L"S401", RealNumberText(base + change.h), twin);
                (void)SetPartAttribute(L"SELV", RealNumberText(base + change.h + k), twin);
            } else if (g == 0 && rise != L"+" && rise != L"-") {
                // The end nearer the base is taken as the foot, and the other end gives the sign:
                // base 2000 with ends at 2000 and 2600 is rising, while a far end at 1500 puts a
                // minus in front.
                const bool nearerStart = std::abs(base - l0.y) < std::abs(base - l1.y);
                const bool rising = nearerStart ? base <= l1.y : base <= l0.y;
                const std::wstring text = MountingHeightText(length);
                (void)SetPartAttribute(L"S304", rising ? text : L"-" + text, twin);
            }
        }
        // Rounded before the integer cast below, which would otherwise cut the fraction off. The
        // caller receives the rounded value too.
        length = KxComn_C4O5I(length);
        // Only a run gets its length here; a riser's S304 carries a sign and was dealt with above.
        if (along)
            (void)SetPartAttribute(L"S304", host::Format(L"%d", static_cast<int>(length)), twin);
        PlanTwinStateValue().changedPieces.push_back(twin);
    }
    // Runs with the section document current again. A riser's own start height is not touched.
    if (along)
        (void)SetStartHeight(piece, l);
    return 0;
}

}  // namespace tarvo::routeedit
