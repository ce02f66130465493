// Orientation, labels, port vectors and heights of the pipe elements of each line.
#include "AddIn/KXRVMNFFILE/pipe/nf_pipe_fittings.h"

#include "AddIn/KXRVMNFFILE/duct/nf_neighbours.h"
#include "AddIn/KXRVMNFFILE/pipe/nf_pipe.h"
#include "AddIn/KXRVMNFFILE/pipe/nf_pipe_joins.h"
#include "AddIn/KXRVMNFFILE/records/nf_line_table.h"
#include "AddIn/KXRVMNFFILE/services/nf_geometry.h"
#include "AddIn/KXRVMNFFILE/services/nf_text.h"

#include "kxcomn/data/attribute_data.h"

#include "host/base/numbers.h"

#include <cmath>

namespace nf_pipe_fittings_detail {

using host::Point3d;
using host::Vector3d;

// Two points meet within kSamePointTolerance in 3D, heights included, so elements that cross only
// in plan are not taken as joined.
bool Meet(const Point3d& p, const Point3d& q)
{
    return NfGeo_SamePoint3d(p, q, kxrvmnf::kSamePointTolerance);
}

bool MeetsAny(const std::vector<Point3d>& points, const Point3d& p)
{
    for (const Point3d& q : points)
        if (Meet(q, p))
            return true;
    return false;
}

bool IsFlange(const CNfPipe& pipe)
{
    // Type codes are compared at four characters, filled with blanks; a plain "FL" would not
    // match.
    return pipe.GetType() == L"FL  ";
}

// Turns an element end for end; a flange's port texts and end labels go with it.
void TurnAround(CNfPipe& pipe)
{
    pipe.SwapPoints(0);
    if (IsFlange(pipe)) {
        pipe.SetEndCodes(L"", L"", 1);
        pipe.SetConnectionCode(0, L"");
    }
}

void LabelTee(CNfPipe& tee, const wchar_t* entry, const wchar_t* exit,
              std::initializer_list<const wchar_t*> slotLabels)
{
    tee.SetEndCodes(entry, exit, 0);
    // Three labels go to connection codes 1, 3 and 4 in that order; code 2 is passed over and
    // keeps its text.
    int index = 1;
    for (const wchar_t* label : slotLabels) {
        tee.SetConnectionCode(index, label);
        index = index == 1 ? 3 : 4;  // slots 0, 2, 3
    }
}

// How a tee is passed: entered at its point `entry` (0, 1, 2 of its point list) and left where
// the next element continues.
void TurnTee(CNfPipe& tee, int entry, bool continuesAtRun)
{
    // Entered at point 0 and left at point 1, the tee already runs in line order and keeps both
    // points and labels.
    if (entry == 0) {
        if (continuesAtRun)
            return;
        tee.SwapPoints(2);
        LabelTee(tee, L"C1", L"L1", {L"C1", L"C2", L"L1"});
    } else if (entry == 1) {
        // Entered at point 1 and left at point 0, it only needs turning end for end, and its
        // labels stay as they are.
        if (continuesAtRun) {
            tee.SwapPoints(0);
            return;
        }
        tee.SwapPoints(2);
        tee.SwapPoints(1);
        LabelTee(tee, L"C1", L"L1", {L"C1", L"C2", L"L1"});
    } else {
        // Entry at point 2 is relabelled on both ways out; only the exchanges of points differ.
        // The order of two exchanges matters, since the second works on the result of the first.
        if (continuesAtRun) {
            tee.SwapPoints(1);
            tee.SwapPoints(2);
        } else {
            tee.SwapPoints(1);
        }
        LabelTee(tee, L"L1", L"C2", {L"L1", L"C1", L"C2"});
    }
}

// The plan vector of v turned by degrees, of v's 3D length (the plan angle 0 without a plan part).
Vector3d Turned(const Vector3d& v, double degrees)
{
    const double length = v.Length();
    // A vertical vector has no plan angle, so 0 is taken: (0, 0, 1) turned by 90 degrees gives (0,
    // 1, 0), the same as (1, 0, 0) does.
    const double angle = (std::abs(v.x) > 0.0 || std::abs(v.y) > 0.0) ? std::atan2(v.y, v.x) : 0.0;
    const double turned = angle + NfRec_DegToRad(degrees);
    // The height part is dropped but its share of the length stays: (3, 0, 4) turned by 90 degrees
    // gives (0, 5, 0).
    return {length * std::cos(turned), length * std::sin(turned), 0.0};
}

Vector3d Rot90(const Vector3d& v)
{
    return Turned(v, 90.0);
}

Vector3d Unit(const Point3d& from, const Point3d& to)
{
    // The status of the call is dropped; starting from zero keeps the result from ever being an
    // uninitialised vector.
    Vector3d v{};
    (void)NfGeo_UnitVector(from, to, v);
    return v;
}

void SetSlots(CNfPipe& pipe, std::initializer_list<int> slots, const Vector3d& direction)
{
    for (int slot : slots)
        pipe.SetDirection(slot, direction);
}

void SetUps(CNfPipe& pipe, std::initializer_list<int> slots, const Vector3d& up)
{
    for (int slot : slots)
        pipe.SetReference(slot, up);
}

// An elbow has its ends in slots 0 and 2 and its bend in slot 1. Slots 0 and 1 point along the way
// in, slot 2 along the way out; the up vector at slot 2 is what the next element of the line
// inherits.
void ElbowVectors(CNfPipe& elbow, const CNfPipe* previous, const Vector3d& inheritedUp)
{
    const auto& p = elbow.slots.points;
    const Vector3d a0 = Unit(p[0], p[1]), a2 = Unit(p[1], p[2]);
    SetSlots(elbow, {0, 1}, a0);
    elbow.SetDirection(2, a2);
    Vector3d b0 = inheritedUp;
    // The first element of a line has nothing to inherit, and inheritedUp is then zero. An entry
    // within about 2.6 degrees of vertical (0.999 of a unit vector) takes the x axis, any other
    // its own direction turned by 90 degrees in plan.
    if (previous == nullptr)
        b0 = std::abs(a0.z) >= 0.999 ? Vector3d{1.0, 0.0, 0.0} : Rot90(a0);
    elbow.SetReference(0, b0);
    elbow.SetReference(2, Rot90(a2));
    // The up vector of the bend itself.
    const Vector3d in = a0, out = a2;
    // Coming in with a height part, the bend's up vector is the plan direction of the way out: in
    // (0, 0, 1) and out (1, 0, 0) give (1, 0, 0).
    if (std::abs(in.z) > 0.001) {
        const Point3d from{p[1].x, p[1].y, 0.0}, to{p[2].x, p[2].y, 0.0};
        elbow.SetReference(1, Unit(from, to));
    } else if (std::abs(out.z) > 0.001) {
        // Going from level to rising or falling, the exit takes over the entry's up vector in
        // place of the turned one set above, which for a vertical exit would be (0, 1, 0) whatever
        // way the elbow came in.
        elbow.SetReference(2, b0);
        elbow.SetReference(1, {0.0, 0.0, out.z > in.z ? 1.0 : -1.0});
    } else {
        // In a level elbow the bend's up vector points to the side the run turns to: in (1, 0, 0)
        // gives (0, 1, 0) for a left turn and (0, -1, 0) for a right one.
        const bool left = NfGeo_TurnCode(p[0], p[2], p[1], 1) == 1;
        elbow.SetReference(1, Turned(in, left ? 90.0 : -90.0));
    }
}

// Slot 1 is the centre of the tee, from which the vectors to slots 2 and 3 start. The line goes on
// from slot 3, so its direction and up vector are the ones handed to the next element.
void TeeVectors(CNfPipe& tee, const CNfPipe* previous, const Vector3d& inheritedUp)
{
    const auto& p = tee.slots.points;
    const Vector3d a0 = Unit(p[0], p[1]), a3 = Unit(p[1], p[3]), a2 = Unit(p[1], p[2]);
    SetSlots(tee, {0, 1}, a0);
    tee.SetDirection(3, a3);
    tee.SetDirection(2, a2);
    tee.SetReference(0, previous == nullptr ? Rot90(a0) : inheritedUp);
    tee.SetReference(3, Rot90(a3));
    // A near-vertical arm has no useful plan angle, so its up vector is taken from the entry
    // direction instead.
    tee.SetReference(2, std::abs(a2.z) >= 0.999 ? Rot90(a0) : Rot90(a2));
    tee.SetReference(1, a2);
}

void StraightVectors(CNfPipe& pipe, const CNfPipe* previous, const Vector3d& inheritedUp,
                     const Vector3d& inheritedDirection)
{
    const auto& p = pipe.slots.points;
    const bool follows = previous != nullptr;
    // An "RD  " element inside a line keeps the direction of the element before it rather than
    // that of its own points; at the start of a line it has to use its points.
    const Vector3d direction =
        follows && pipe.GetType() == L"RD  " ? inheritedDirection : Unit(p[0], p[2]);
    SetSlots(pipe, {0, 1, 2}, direction);
    // The up vector passes through a straight element unchanged, so it is carried along a line
    // until an elbow or tee sets a new one.
    SetUps(pipe, {0, 1, 2}, follows ? inheritedUp : Rot90(direction));
}

}  // namespace nf_pipe_fittings_detail

namespace kxrvmnf {

int OrientPipeFittings(std::vector<CNfPipe>& pipes, const NfPipeCandidates& candidates,
                       const NfLineTable& table)
{
    using namespace nf_pipe_fittings_detail;
    const auto at = [&pipes](int index) -> CNfPipe& {
        return pipes[static_cast<std::size_t>(index)];
    };
    for (int line = 0; line < table.LineCount(); ++line) {
        const std::vector<int>& members = table.Line(line);
        int teeCounter = 1;
        // Each step settles the element m against h, which the step before has already turned;
        // ch[1] is therefore the point where h is left. The points are read anew in each step for
        // this reason.
        for (std::size_t i = 0; i + 1 < members.size(); ++i) {
            CNfPipe& h = at(members[i]);
            CNfPipe& m = at(members[i + 1]);
            std::vector<Point3d> ch = h.EndPoints(), cm = m.EndPoints();
            if (i == 0) {
                // The first element has no predecessor to follow. If its first point touches the
                // second element it lies backwards, and it is turned so that its second point
                // leads on.
                if (MeetsAny(cm, ch[0])) {
                    TurnAround(h);
                    ch = h.EndPoints();
                }
                h.SetIncomingCode(L"");
            }
            // The code is taken from h after h has been turned and labelled; done earlier, it
            // would be the code of the wrong end.
            m.SetIncomingCode(h.GetOutgoingCode());
            if (!m.IsTee()) {
                if (!Meet(cm[0], ch[1]))
                    TurnAround(m);
                continue;
            }
            // A tee read past its points would take another element's place.
            if (cm.size() < 3)
                return -1;
            // Numbers start at 1 again in each line and go only to tees that touch another system,
            // so the other tees leave no gaps.
            if (SharesPointWithOtherSystem(pipes, candidates, cm, m.GetLineNumber())) {
                m.MarkBranchEnd();
                m.SetBranchNumber(teeCounter++);
            }
            // The last element of a line has no successor to show where the tee is left, so its
            // point order stays.
            if (i + 2 >= members.size() || members.size() <= 2)
                continue;
            const std::vector<Point3d> cn = at(members[i + 2]).EndPoints();
            // A tee met at neither of its first two points counts as entered at the third.
            const int entry = Meet(cm[0], ch[1]) ? 0 : Meet(cm[1], ch[1]) ? 1 : 2;
            const Point3d& runPoint = entry == 0 ? cm[1] : cm[0];
            // The next element has not been turned yet, so either of its ends may be the one
            // touching the tee.
            const bool continuesAtRun = Meet(cn[0], runPoint) || Meet(cn[1], runPoint);
            TurnTee(m, entry, continuesAtRun);
        }
    }
    return 0;
}

// Expects the elements turned into line order, because slot 0 is read as the way in and each
// element takes its up vector from the exit slot of the one before.
void SetPipePortVectors(std::vector<CNfPipe>& pipes, const NfLineTable& table)
{
    using namespace nf_pipe_fittings_detail;
    for (int line = 0; line < table.LineCount(); ++line) {
        const CNfPipe* previous = nullptr;
        for (const int member : table.Line(line)) {
            CNfPipe& t = pipes[static_cast<std::size_t>(member)];
            // A tee is left through slot 3, the other elements through slot 2.
            const int inheritedSlot = previous != nullptr && previous->IsTee() ? 3 : 2;
            const Vector3d up = previous != nullptr ? previous->GetReference(inheritedSlot)
                                                    : Vector3d{};
            const Vector3d direction =
                previous != nullptr ? previous->GetDirection(inheritedSlot) : Vector3d{};
            const std::wstring type = t.GetType();
            if (type == L"ELL " || type == L"E   ")
                ElbowVectors(t, previous, up);
            else if (t.IsTee())
                TeeVectors(t, previous, up);
            else
                StraightVectors(t, previous, up, direction);
            previous = &t;
        }
    }
}

// Reads the direction and up vector at slot 0 of the pipe before the valve, so SetPipePortVectors
// has to run first.
void SetValveRotations(std::vector<CNfPipe>& pipes, const NfLineTable& table)
{
    for (int line = 0; line < table.LineCount(); ++line) {
        const std::vector<int>& members = table.Line(line);
        for (std::size_t j = 1; j < members.size(); ++j) {
            CNfPipe& valve = pipes[static_cast<std::size_t>(members[j])];
            const CNfPipe& before = pipes[static_cast<std::size_t>(members[j - 1])];
            if (valve.GetType() != L"V   " || !before.IsPipe())
                continue;
            double angle = 0.0;
            if (valve.GetAttitude() == 1) {
                angle = 0.0;
            } else if (valve.GetAttitude() == 2) {
                angle = 180.0;
            } else {
                // n: the normal of the plane through the origin, A0 and B0 of the pipe.
                const host::Vector3d a0 = before.GetDirection(0), b0 = before.GetReference(0);
                double nx = 0.0, ny = 0.0, nz = 0.0, d = 0.0;
                NfGeo_PlaneThrough({}, {a0.x, a0.y, a0.z}, {b0.x, b0.y, b0.z}, nx, ny, nz, d);
                const double r = NfRec_RadToDeg(std::atan2(ny, nx));
                // One correction is enough for a rotation from 0 up to 360: r lies between -180
                // and 180, so the difference lies between -90 and 630. With r = 180, a rotation of
                // 30 gives -60 and then 300; with r = -90, a rotation of 200 gives 380 and then
                // 20.
                angle = valve.GetRotation() - (r - 90.0);
                if (angle < 0.0)
                    angle += 360.0;
                else if (angle >= 360.0)
                    angle -= 360.0;
            }
            valve.SetValveAngle(angle);
        }
    }
}

void SetVerticalPipeRanges(std::vector<CNfPipe>& pipes, const NfLineTable& table)
{
    for (int line = 0; line < table.LineCount(); ++line) {
        const std::vector<int>& members = table.Line(line);
        if (members.size() != 1)
            continue;
        CNfPipe& pipe = pipes[static_cast<std::size_t>(members.front())];
        if (!pipe.IsPipe() || pipe.GetKind() != kRiserSymbol)
            continue;
        CAttributeData attributes;
        const auto value = [&](const wchar_t* id) {
            return host::WtoF(attributes.GetValueAttID(pipe.GetObjectId(), id));
        };
        const double seld = value(L"SELD"), s401 = value(L"S401"), rise = value(L"S304");
        // Without a rise the range is fixed around SELD: 3000 gives 1800 to 7000, and S401 is not
        // used.
        double bottom = seld - 1200.0, top = seld + 4000.0;
        if (std::abs(rise) > 0.001) {
            // The rise may be negative, so the lower end is picked by value: SELD 3000, S401 200
            // and S304 -500 give 2700 to 3200.
            bottom = std::min(seld + s401, seld + s401 + rise);
            top = std::max(seld + s401, seld + s401 + rise);
        }
        auto& p = pipe.slots.points;
        p[0].z = bottom;
        p[2].z = top;
        // The middle point follows the ends, so that the three slots stay evenly spaced in height.
        p[1].z = (bottom + top) / 2.0;
    }
}

}  // namespace kxrvmnf
