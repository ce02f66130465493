// Connection heights of a loaded part: its linked neighbours give each connection point its
// height, neighbour handle and neighbour point; a vertical piece gets its two end heights from
// its length value.
#include "AddIn/kx3dview/convert/connection_heights.h"

#include "AddIn/kx3dview/app/main_plugin.h"
#include "AddIn/kx3dview/parts/part_record.h"
#include "AddIn/kx3dview/parts/pass_reads.h"
#include "AddIn/kx3dview/records/placement_records.h"
#include "AddIn/kx3dview/settings/env3d.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"

#include <cmath>
#include <numbers>

namespace kx3d {

namespace {

// Inclusive, and measured without height: offsets of 0.03 and 0.04 are 0.05 apart and meet,
// offsets of 0.1 and 0.1 are 0.14 apart and do not.
constexpr double kPlanMatch = 0.1;     // connection points meet in plan
// Compared with a difference of heights only; ConnectRiser does not look at the plan distance.
constexpr double kRiserMatch = 2.0;    // a linked object meets a riser's end

bool MeetInPlan(const host::Point3d& a, const host::Point3d& b)
{
    return std::hypot(a.x - b.x, a.y - b.y) <= kPlanMatch;
}

// Gives -1 for a part without link fields, which keeps it apart from kind 0, the kind AlignLinked
// lets through for every part.
int LinkKind(const Ckx2dparts& part)
{
    return part.linkFields.empty() ? -1 : host::WtoI(part.linkFields.front());
}

// Replaces the part's S402 element (or appends one) in its KX_ATTR record and in the record.
void WriteSlopeAttribute(Ckx2dparts& part, double slope)
{
    const host::ObjectId id = part.objectId();
    auto elements = hostutil::XDataStrings(id, kxcomn::kAttributeApp);
    if (!elements)
        return;
    const std::wstring value = host::Format(L"%.*g", 15, slope);
    const std::wstring element = L"S402|" + value + L"|6|1|99|1|";
    bool replaced = false;
    // The search starts at element 1, so element 0 is never replaced. The bar in the prefix keeps
    // a longer id that merely begins with S402 from matching, and only the first match is
    // rewritten.
    for (std::size_t i = 1; i < elements->size(); ++i) {
        if ((*elements)[i].starts_with(L"S402|")) {
            (*elements)[i] = element;
            replaced = true;
            break;
        }
    }
    if (!replaced)
        elements->push_back(element);
    // The loaded attribute changes only after the write has succeeded, so the record in memory
    // does not get ahead of the drawing.
    if (hostutil::WriteXDataStrings(id, kxcomn::kAttributeApp, *elements) ==
        hostutil::XDataWrite::Written)
        part.attributes[L"S402"] = value;
}

// The linked part's record read without its own matching; none when it cannot be read.
enum class LinkedRead { Read, Unopenable, Unreadable };
// The part as kept in the rebuild's pass, or read into fresh (and kept); null, with why, when it
// cannot be opened or read.
const Ckx2dparts* ReadLinked(host::ObjectId id, host::Database* database, Ckx2dparts& fresh,
                             LinkedRead& result)
{
    fresh = Ckx2dparts(database, HandleTextOf(id));
    auto reference = fresh.openReference();
    // The result is set ahead of each step that can fail, so every early return already carries
    // its reason. Callers give up on Unopenable but only pass over an Unreadable object.
    result = LinkedRead::Unopenable;
    if (!reference)
        return nullptr;
    // A kept part counts only when it belongs to the same database; otherwise the object is read
    // again.
    if (const Ckx2dparts* kept = FindPassLinkedPart(*reference);
        kept != nullptr && kept->database == database) {
        result = LinkedRead::Read;
        return kept;
    }
    result = LinkedRead::Unreadable;
    if (!fresh.read(*reference))
        return nullptr;
    fresh.readConnections(*reference);
    result = LinkedRead::Read;
    const Ckx2dparts* kept = KeepPassLinkedPart(*reference, fresh);
    // Without a kept copy the pointer leads to the caller's own fresh, so it is good only as long
    // as that variable. Both callers declare fresh inside the loop body and use the pointer within
    // the same turn.
    return kept != nullptr ? kept : &fresh;
}

// The height offset of a branch on an "LJD140" tee of view 5 or 6 (none otherwise).
double TeeBranchOffset(const Ckx2dparts& tee)
{
    if (!host::EqualCaseless(tee.parameter(L"複線PG"), L"LJD140"))
        return 0.0;
    const int vsNo = host::WtoI(tee.parameter(L"VsNo"));
    const double w1 = host::WtoF(tee.parameter(L"W1")), s3 = host::WtoF(tee.parameter(L"S3")),
                 w3 = host::WtoF(tee.parameter(L"W3"));
    // With W1 500, S3 50 and W3 200, view 5 gives 250 - 50 - 100 = 100 and view 6 gives 250 + 50 -
    // 100 = 200.
    if (vsNo == 5)
        return w1 / 2 - s3 - w3 / 2;
    if (vsNo == 6)
        return w1 / 2 + s3 - w3 / 2;
    return 0.0;
}

// Only the height of the end moves. The connected world point takes its x and y from the linked
// part's position, not from the connection point that matched.
void ConnectTo(Ckx2dparts::ConnectInfo& end, const Ckx2dparts& linked,
               const host::Point3d& linkedBlockPoint, double height)
{
    end.worldPoint.z = height;
    end.connectedWorldPoint = host::Point3d(linked.position.x, linked.position.y, height);
    end.connectedBlockPoint = linkedBlockPoint;
    end.connectedHandle = linked.handleText();
}

// Each linked object can settle at most one end, the first pair of points that meets in plan. A
// reference that cannot be opened stops the loop with false, and ends set before it keep their new
// values.
bool AlignLinked(Ckx2dparts& part, const host::ObjectIdList& linked)
{
    const int kind = LinkKind(part);
    const double ownS401 = part.attributeNumber(L"S401");
    const bool sloped = hostutil::HasXData(part.objectId(), kSlope3dApp);
    host::StringList ownRotation;
    // The rotation record is read only for a part that carries slope data; for others the list
    // stays empty and the height override below does not apply.
    if (sloped)
        ownRotation = ReadPlacementRecord(part.objectId(), kRotate3dApp);
    for (const host::ObjectId id : linked) {
        if (HandleTextOf(id).empty())
            continue;
        Ckx2dparts fresh;
        LinkedRead read = LinkedRead::Read;
        const Ckx2dparts* linkedPart = ReadLinked(id, part.database, fresh, read);
        if (read == LinkedRead::Unopenable)
            return false;
        if (linkedPart == nullptr)
            continue;
        const Ckx2dparts& other = *linkedPart;
        const int otherKind = LinkKind(other);
        // A neighbour must be of the part's own kind or of kind 0.
        if (otherKind != kind && otherKind != 0)
            continue;
        // A kind 1 part whose only linked object is of kind 0 takes no height from it.
        if (kind == 1 && linked.size() == 1 && otherKind == 0)
            continue;
        double height = other.attributeNumber(Env().z);
        const double branch = TeeBranchOffset(other);
        double riserAngle = 0.0;
        if (otherKind == 4 && other.linkFields.size() >= 7)
            riserAngle = host::WtoF(other.linkFields[6]);
        // Field 6 of the part's own rotation record goes before the neighbour's height, whichever
        // neighbour is being matched.
        if (ownRotation.size() >= 7)
            height = host::WtoF(ownRotation[6]);
        bool matched = false;
        for (std::size_t i = 0; i < part.connections.size() && !matched; ++i) {
            for (std::size_t j = 0; j < other.connections.size() && !matched; ++j) {
                if (!MeetInPlan(part.connections[i].worldPoint, other.connections[j].worldPoint))
                    continue;
                matched = true;
                double h = height;
                // The tee offset applies only to the tee's third connection point, index 2. A
                // non-zero riser angle then replaces the whole height with the part's own S401.
                if (branch != 0.0 && j == 2)
                    h += branch;
                if (riserAngle != 0.0)
                    h = ownS401;
                Ckx2dparts::ConnectInfo& end = part.connections[i];
                const double partZ = part.position.z;
                // The first neighbour at an end is taken as it comes, with the adjusted height h.
                // A later one must be strictly nearer to the part's height: with the part at 3000
                // and the end at 2800, a neighbour at 3100 wins (100 against 200), while one at
                // 3200 ties and leaves the end alone.
                if (end.connectedHandle.empty() ||
                    std::abs(height - partZ) < std::abs(end.worldPoint.z - partZ))
                    ConnectTo(end, other, other.connections[j].blockPoint,
                              end.connectedHandle.empty() ? h : height);
            }
        }
    }
    return true;
}

}  // namespace

bool RiserSlopeOf(const Ckx2dparts& part, double& slope)
{
    const host::StringList& link = part.linkFields;
    // Field 7 is read below, so at least eight fields are needed. On every false return slope
    // keeps the caller's value.
    if (link.size() <= 7 || link[0] != L"4")
        return false;
    const int direction = host::WtoI(link[7]);
    const double angle = host::WtoF(link[6]) * std::numbers::pi / 180.0;
    if (angle == 0.0)
        return false;
    // An angle of 30 gives about 0.577, or -0.577 with direction 2; an angle of 45 ends as exactly
    // 1 or -1.
    slope = 1000 * std::sin(angle) / (1000 * std::cos(angle));
    if (std::abs(slope - 1) < 1e-8)
        slope = 1;
    else if (std::abs(slope + 1) < 1e-8)
        slope = -1;
    if (direction == 2)
        slope = -slope;
    return true;
}

bool AlignConnectionHeights(Ckx2dparts& part)
{
    host::ObjectIdList linked;
    // Without connection points the list stays empty, which is enough because the overload returns
    // before using it.
    if (!part.connections.empty())
        GetLinkRoot(part.objectId(), linked);
    return AlignConnectionHeights(part, linked);
}

bool AlignConnectionHeights(Ckx2dparts& part, const host::ObjectIdList& linked)
{
    if (part.connections.empty())
        return true;
    // This runs ahead of the matching and does not depend on its result, so S402 may have been
    // written even when the call returns false.
    if (double slope = 0; RiserSlopeOf(part, slope))
        WriteSlopeAttribute(part, slope);
    if (part.isVertical())
        return ConnectRiser(part, linked);
    return AlignLinked(part, linked);
}

bool ConnectRiser(Ckx2dparts& part, const host::ObjectIdList& linked)
{
    // A single point is doubled first so that the resize does not add a blank second end; points
    // past the second are dropped.
    if (part.connections.size() == 1)
        part.connections.push_back(part.connections.front());
    part.connections.resize(2);
    if (linked.empty())
        return true;
    const Cenv3d& env = Env();
    const std::wstring length = part.attribute(env.length);
    const double z = part.position.z;
    double top = z;
    // Without a length there is no second height to work out. The part already has two points by
    // now, still at their earlier heights.
    if (length.empty())
        return false;
    // With z at 2500, "+" and a floor height of 3000 end at 3000, while a floor height of 2000 is
    // not above z and gives 2600. "-" works the same way downwards, and a number is added to z.
    if (length == L"+") {
        const double floor = part.floorHeight();
        top = floor > z ? floor : z + 100;
    } else if (length == L"-") {
        const double bottom = env.vertPipeBottomHeight;
        top = bottom < z ? bottom : z - 100;
    } else {
        top = z + host::WtoF(length);
    }
    part.connections[0].worldPoint.z = z;
    part.connections[1].worldPoint.z = top;
    const bool rectangularRiser = part.isRectangularDuct() && part.isVertical();
    for (const host::ObjectId id : linked) {
        if (HandleTextOf(id).empty())
            continue;
        Ckx2dparts fresh;
        LinkedRead read = LinkedRead::Read;
        const Ckx2dparts* linkedPart = ReadLinked(id, part.database, fresh, read);
        if (read == LinkedRead::Unopenable)
            return false;
        if (linkedPart == nullptr)
            continue;
        const Ckx2dparts& other = *linkedPart;
        const double otherZ = other.attributeNumber(env.z);
        // Read again for each linked object, because an earlier one may have moved an end.
        const double end0 = part.connections[0].worldPoint.z;
        const double end1 = part.connections[1].worldPoint.z;
        // On a rectangular riser an LJD141 piece counts only when its height is less than 1.0 from
        // one of the ends.
        if (rectangularRiser && host::EqualCaseless(other.parameter(L"複線PG"), L"LJD141") &&
            std::abs(otherZ - end0) >= 1.0 && std::abs(otherZ - end1) >= 1.0)
            continue;
        if (other.isRectangularDuct() || other.isRoundPart())
            continue;
        double height = otherZ;
        if (other.isEquipmentPart()) {
            // A copy, so the lookup by plan position does not move the riser's own end.
            host::Point3d first = part.connections[0].worldPoint;
            EquipmentConnectionHeight(other, first);
            height = first.z;
        }
        // End 0 is tried first, then end 1. A height strictly between rising ends goes to the
        // nearer one, with a tie going to end 0: for ends 0 and 3000, a neighbour at 1000 moves
        // end 0 up to 1000.
        int end = -1;
        if (std::abs(height - end0) <= kRiserMatch)
            end = 0;
        else if (std::abs(height - end1) <= kRiserMatch)
            end = 1;
        else if (height > end0 && height < end1)
            end = std::abs(height - end0) <= std::abs(height - end1) ? 0 : 1;
        if (end < 0)
            continue;
        // A later object at the same end overwrites the earlier one; there is no nearest-height
        // test as in AlignLinked.
        Ckx2dparts::ConnectInfo& at = part.connections[static_cast<std::size_t>(end)];
        at.worldPoint.z = height;
        at.connectedWorldPoint = host::Point3d(other.position.x, other.position.y, height);
        at.connectedHandle = other.handleText();
    }
    return true;
}

bool EquipmentConnectionHeight(const Ckx2dparts& equipment, host::Point3d& point)
{
    for (const Ckx2dparts::ConnectInfo& c : equipment.connections) {
        // The first point that meets in plan wins, and x and y of the given point stay as they
        // are.
        if (MeetInPlan(c.worldPoint, point)) {
            point.z = c.worldPoint.z;
            return true;
        }
    }
    point.z = equipment.position.z;
    return true;
}

}  // namespace kx3d
