/*
 * Pushes crowded sleeves of one beam apart around a sleeve that stays put. The user picks the beam
 * and the fixed sleeve and confirms; the old arrows are then erased and the spacing check supplies
 * the sleeves sorted along the beam, with a beam end as an item of its own at either side. The
 * sorted list is split at the fixed sleeve and both halves are walked outwards. The walks work on
 * copies, so a second check reads the moved sleeves from the drawing before arrows are drawn.
 */
#include "AddIn/KXTA/sleeves/sleeve_auto_correct.h"

#include "AddIn/KXTA/app/strings.h"
#include "AddIn/KXTA/checks/beam_pick.h"
#include "AddIn/KXTA/geom/plan_geometry.h"
#include "AddIn/KXTA/records/sleeve_attributes.h"
#include "AddIn/KXTA/util/drawing_utilities.h"
#include "AddIn/KXTA/util/sleeve_drawing.h"
#include "kxcomn/ui/attribute_items.h"

#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/prompts.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"
#include "host/ui/messages.h"

#include <algorithm>
#include <cmath>

namespace kxta {

namespace {

constexpr double kAngleTolerance = 0.001;
constexpr double kSmallestMove = 1e-5;
constexpr double kHalfTurn = 3.14159265358979;
constexpr double kFullTurn = 6.28318530717958;

// A direction just short of a full turn counts as 0.
double NearZeroDirection(const host::Point3d& a, const host::Point3d& b)
{
    const double angle = PlanDirection(a, b);
    // Directions are compared by plain subtraction below. Without this, 6.2829 and 0 would seem
    // almost a full turn apart although they point the same way.
    return kFullTurn - angle < kAngleTolerance ? 0.0 : angle;
}

host::Point3d CurrentPosition(const SleeveCheckItem& item)
{
    host::Point3d at = item.position;
    // A beam end has no entity to ask, so its stored position is used.
    if (item.kind == check_item::kSleeve)
        (void)InsertionPointOf(item.id, at);
    return at;
}

bool MoveSleeveReference(SleeveCheckItem& item, bool by, double distance, double direction,
                         const host::Point3d& point)
{
    const kxcomn::CurrentDocumentWriteLock lock;
    auto reference = host::OpenForWrite<host::BlockReference>(item.id);
    if (!reference)
        return false;
    host::Point3d to = point;
    if (by)
        PolarPoint(reference->Position(), direction, distance, to);
    if (reference->SetPosition(to) != host::Status::Ok)
        return false;
    // The item is updated only after the reference has moved, so a failed move leaves the recorded
    // position as it was.
    item.position = to;
    return true;
}

}  // namespace

bool KxTa_MoveSleeveBy(SleeveCheckItem& item, double distance, double direction)
{
    return MoveSleeveReference(item, true, distance, direction, {});
}

bool KxTa_MoveSleeveTo(SleeveCheckItem& item, const host::Point3d& point)
{
    return MoveSleeveReference(item, false, 0.0, 0.0, point);
}

void KxTa_SpreadSleeves(std::vector<SleeveCheckItem>& items, double moveDirection)
{
    const std::size_t n = items.size();
    // Fewer than three items means there is no sleeve between the anchor and the beam end.
    if (n < 3)
        return;
    // Taken before anything moves, this is the outward direction the later pairs are compared
    // with.
    const double theta0 = NearZeroDirection(items[0].position, items[1].position);
    // The loop stops before the last item, so the beam end is neither moved nor used as a
    // neighbour to keep clear of.
    for (std::size_t k = 0; k + 2 < n; ++k) {
        SleeveCheckItem& next = items[k + 1];
        const host::Point3d p = CurrentPosition(items[k]);
        const host::Point3d q = CurrentPosition(next);
        const double d = Distance3D(p, q);
        const double r = RequiredSpacing(next, items[k]);
        const double phi = NearZeroDirection(p, q);
        // With sleeves of size 200 at 0, 200 and 450 the required distance is 600, so the second
        // moves by 400 to 600. The third is then behind it and is handled by the other branch.
        if (r > d && std::fabs(theta0 - phi) < kAngleTolerance) {
            if (r - d >= kSmallestMove && next.kind == check_item::kSleeve)
                (void)KxTa_MoveSleeveBy(next, r - d, moveDirection);
        } else if (kHalfTurn - std::fabs(theta0 - phi) < kAngleTolerance) {
            // The neighbour lies behind: it goes to the required distance ahead.
            host::Point3d to;
            // In the same example the third sleeve goes from 450 to 600 + 600 = 1200. The stored
            // position of the item before it is already the moved one.
            PolarPoint(items[k].position, theta0, r, to);
            (void)KxTa_MoveSleeveTo(next, to);
        }
    }
}

int KxTa_SplitAtAnchor(std::vector<SleeveCheckItem>& items, host::ObjectId anchor,
                       double beamDirection)
{
    std::vector<SleeveCheckItem> back, front;
    bool passed = false;
    for (const SleeveCheckItem& item : items) {
        const bool isAnchor = item.kind == check_item::kSleeve && item.id == anchor;
        // The anchor goes into both halves because each walk measures from its item 0, which it
        // never moves.
        if (isAnchor) {
            back.push_back(item);
            front.push_back(item);
            passed = true;
        } else {
            (passed ? front : back).push_back(item);
        }
    }
    // Start, A, anchor, B, end gives the back half anchor, A, start after the reversal and the
    // front half anchor, B, end.
    std::reverse(back.begin(), back.end());
    KxTa_SpreadSleeves(back, beamDirection + kHalfTurn);
    KxTa_SpreadSleeves(front, beamDirection);
    return kPickNormal;
}

int KxTa_PickSleeveOnBeam(host::ObjectIdList& ids, host::ObjectId& picked)
{
    for (;;) {
        const host::Answer<host::Pick> pick =
            host::PickEntity({.prompt = LoadText(res::kPickSleeve), .flags = host::kNoNull});
        if (pick.status == host::Status::Cancel || pick.status == host::Status::Error) {
            ids.clear();
            return kPickCancel;
        }
        // An answer that is neither a pick nor a cancel asks again.
        if (pick.status != host::Status::Normal)
            continue;
        SleeveRecord sleeve;
        if (!ReadSleeveAttributes(pick.value.entity, sleeve)) {
            host::Print(LoadText(res::kNotASleeve));
            continue;
        }
        if (std::find(ids.begin(), ids.end(), pick.value.entity) == ids.end()) {
            host::Print(LoadText(res::kSleeveNotOnBeam));
            continue;
        }
        picked = pick.value.entity;
        ids.clear();
        return kPickNormal;
    }
}

bool KxTa_AutoCorrectSleeves()
{
    BeamInfo beam;
    // A beam picked as one segment is completed with its second edge, as the make-sleeve
    // command does: without it the beam's outline would be a line holding no sleeve.
    if (PickBeamWithBothEdges(beam) != kPickNormal)
        return false;
    host::ObjectIdList sleeves;
    CollectSleevesInBeam(beam.edge1Start, beam.edge1End, beam.edge2End, beam.edge2Start, sleeves);
    if (sleeves.empty())
        return false;
    const double theta = PlanDirection(beam.edge1Start, beam.edge1End);
    // The pick empties the list it is given, so it gets a copy.
    host::ObjectIdList candidates = sleeves;
    host::ObjectId anchor;
    if (KxTa_PickSleeveOnBeam(candidates, anchor) != kPickNormal)
        return false;
    if (host::ShowMessageBox(host::MainWindow(), LoadText(res::kAskAutoCorrect),
                             LoadText(res::kModuleName), host::MessageBoxButtons::OkCancel,
                             host::MessageBoxIcon::Information) != host::kIdOk)
        return false;
    EraseArrowsInBeam(beam);
    std::vector<SleeveCheckItem> items;
    // False means that no pair is too close or that the sleeves could not be read; nothing is
    // moved then, and the old arrows are already gone.
    if (!CheckSleevesOfBeam(beam, items))
        return true;
    (void)KxTa_SplitAtAnchor(items, anchor, theta);
    (void)CheckSleevesOfBeam(beam, items);
    // The list is empty when the second check could not read the sleeves.
    if (!items.empty())
        DrawArrows(items);
    return true;
}

}  // namespace kxta
