/*
 * Turns a keyword typed during a drag into a change of the rise state, a command sent to the host
 * or a committed 3D step. The rise is the larger part: SetRise takes the newest palette piece,
 * asks for an angle, derives a horizontal turning axis from the piece's direction and stores the
 * result in the companion's RiseState, with the rise flag raised in the drag's 3D mode.
 * WriteStepRecords in piece_records.cpp reads both when the step's pieces are written, so state
 * and flag have to change together.
 */
#include "AddIn/KXDrag3D/companion/keywords.h"

#include "AddIn/KXDrag3D/companion/companion.h"
#include "AddIn/KXDrag3D/companion/drawing_3d.h"
#include "AddIn/KXDrag3D/companion/step_sets.h"
#include "AddIn/KXDrag3D/records/placement_records.h"

#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/route/part_lookups.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/base/format.h"
#include "host/editor/command_line.h"
#include "host/editor/prompts.h"
#include "host/editor/sysvars.h"
#include "host/geom/matrix.h"
#include "host/ui/dialogs.h"
#include "host/ui/messages.h"

#include <cmath>
#include <cwchar>
#include <numbers>
#include <optional>
#include <string>

namespace kxdrag3d {
namespace drag_keywords {

constexpr int kRouteSegmentKind = 1;
// The same bit as kRiseFlag in piece_records.cpp; the two have to stay equal.
constexpr int kRiseFlag = 2;  // the value of the drag's 3D flags while a rise is active
// This length carries over into the rise's zDirection, which is therefore 1000 long and not a unit
// vector.
constexpr double kRiseProbeLength = 1000.0;
// 45 degrees count as slope 1, in proportion to the angle and not to its tangent: 22.5 gives 0.5.
constexpr double kDegreesPerSlope = 45.0;

double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

double Degrees(double radians)
{
    return radians * 180.0 / std::numbers::pi;
}

bool IsPipeRow(int row)
{
    return row == 0 || row == 1;
}

bool IsDuctRow(int row)
{
    return row == 2 || row == 3;
}

void ShowError(const wchar_t* text)
{
    (void)host::ShowMessageBox({}, text, L"", host::MessageBoxButtons::Ok,
                               host::MessageBoxIcon::Error);
}

// The rise angle asked until an answer passes: nullopt when the user gives no number.
std::optional<double> AskRiseAngle(double currentDeg)
{
    for (;;) {
        host::PromptOptions options;
        // Fifteen digits hide the rounding left by the trip through radians, so a stored 30
        // degrees shows as 30.
        options.prompt = host::Format(L"\n振上げ角度 <%.*g>:", 15, currentDeg);
        const host::Answer<double> answer = host::PromptReal(options);
        if (answer.status != host::Status::Normal)
            return std::nullopt;
        double angle = KXComn_AngleAptitude(answer.value);
        // Brings the upper half turn to negative angles, so 330 is tested as -30.
        if (angle >= 180.0)
            angle -= 360.0;
        // The difference is tested before the range: from 0, an answer of 90 gets the difference
        // message, while from 30 an answer of 100 differs by only 70 and gets the range message.
        // Both ask again against the same current angle.
        if (std::abs(angle - currentDeg) >= 90.0)
            host::Print(kRiseDifferenceMessage);
        else if (!(angle > -90.0 && angle < 90.0))
            host::Print(kRiseRangeMessage);
        else
            return angle;
    }
}

// The segment's ends, e the one nearer to the drag's base point; its stored 3D ends when its
// KX_CONNECT3D holds exactly six numbers.
bool SegmentEnds(host::ObjectId segment, const host::Point3d& base, host::Point3d& s,
                 host::Point3d& e)
{
    host::Point3d a, b;
    if (RuleComn_rootPoint(segment, a, b, false) != 0)
        return false;
    // At equal distances a counts as the nearer end.
    const bool aNearer = a.DistanceTo(base) <= b.DistanceTo(base);
    s = aNearer ? b : a;
    e = aNearer ? a : b;
    const auto stored = hostutil::XDataStrings(segment, kConnect3dApp);
    // The stored numbers replace both points in recorded order, the first three as s and the last
    // three as e; the distance to base plays no part then.
    if (stored && stored->size() == 6) {
        double v[6];
        for (int i = 0; i < 6; ++i)
            v[i] = std::wcstod((*stored)[i].c_str(), nullptr);
        s = host::Point3d(v[0], v[1], v[2]);
        e = host::Point3d(v[3], v[4], v[5]);
    }
    return true;
}

// The rise state is left alone until the angle, the ends and the direction have passed, so a
// cancel or an error message keeps the earlier rise. A cancel still returns 1, because the keyword
// counts as handled.
long SetRise(CKxDrag3D& companion)
{
    CDrag* drag = companion.RunningDrag();
    companion.ReadOwnerPalette();
    const host::ObjectId segment = companion.Palette().Newest();
    if (drag == nullptr || segment.IsNull() ||
        KxComn_GetRootType(segment, nullptr) != kRouteSegmentKind) {
        ShowError(kRiseUnusableMessage);
        return 1;
    }
    RiseState& rise = companion.Rise();
    const auto answer = AskRiseAngle(Degrees(rise.angle));
    if (!answer)
        return 1;
    host::Point3d s, e;
    if (!SegmentEnds(segment, drag->GetBasePoint(), s, e)) {
        ShowError(kRiseUnusableMessage);
        return 1;
    }
    const double plan = std::atan2(e.y - s.y, e.x - s.x);
    const host::Vector3d back(s.x - e.x, s.y - e.y, 0.0);
    // Horizontal and square to the piece in plan, turned so that a positive angle lifts the way
    // ahead: a piece running along +x gives the axis (0, -1, 0).
    const host::Vector3d axis = host::Vector3d(-back.y, back.x, 0.0).Normal();
    // A nonzero axis from an earlier rise holds the next one to the same direction within
    // kRiseTolerance, unless the option has ,UP&UP.
    if (!rise.axis.IsZeroLength() && !companion.Option().Has(L",UP&UP") &&
        !rise.axis.IsEqualTo(axis, host::Tolerance{kRiseTolerance, kRiseTolerance})) {
        ShowError(kRiseDirectionMessage);
        return -1;
    }
    rise.angle = Radians(*answer);
    rise.slope = *answer / kDegreesPerSlope;
    const host::Point3d ahead =
        e + host::Vector3d(std::cos(plan), std::sin(plan), 0.0) * kRiseProbeLength;
    // Turns the point ahead about e: for 30 degrees and a piece along +x, rising becomes about
    // (866, 0, 500).
    const host::Point3d raised = host::Matrix3d::Rotation(rise.angle, axis, e) * ahead;
    const host::Vector3d rising = raised - e;
    const host::Vector3d across(std::cos(plan + std::numbers::pi / 2),
                                std::sin(plan + std::numbers::pi / 2), 0.0);
    // Square to the risen direction, on its upper side: the same example gives about (-500, 0,
    // 866).
    rise.zDirection = rising.CrossProduct(across);
    rise.axis = axis;
    rise.switchedOff = false;
    rise.active = true;
    drag->Set3DMode(drag->Get3DMode() | kRiseFlag);
    rise.base = drag->GetBasePoint();
    rise.baseElevation = host::GetVarReal(L"ELEVATION");
    // Zero ends the rise: the flags just set are taken back, and the cleared axis lets the next
    // rise take another direction.
    if (rise.angle == 0.0) {
        rise.switchedOff = true;
        rise.active = false;
        drag->Set3DMode(drag->Get3DMode() & ~kRiseFlag);
        rise.axis = host::Vector3d();
    }
    // The pipe rows take the angle in degrees, the duct rows in radians together with the axis.
    if (IsPipeRow(companion.Row())) {
        (void)companion.SetPaletteField(PaletteField::RiseAngle, Degrees(rise.angle));
    } else if (IsDuctRow(companion.Row())) {
        (void)companion.SetPaletteField(PaletteField::RiseAngle, rise.angle);
        (void)companion.SetPaletteField(PaletteField::RiseAxisX, rise.axis.x);
        (void)companion.SetPaletteField(PaletteField::RiseAxisY, rise.axis.y);
        (void)companion.SetPaletteField(PaletteField::RiseAxisZ, rise.axis.z);
    }
    return 1;
}

// Leaves angle and axis in the state, so a later SE offers the old angle as its default and is
// still compared with the old direction.
long SwitchRiseOff(CKxDrag3D& companion)
{
    RiseState& rise = companion.Rise();
    rise.switchedOff = true;
    rise.active = false;
    if (CDrag* drag = companion.RunningDrag())
        drag->Set3DMode(drag->Get3DMode() & ~kRiseFlag);
    if (IsDuctRow(companion.Row())) {
        (void)companion.SetPaletteField(PaletteField::RiseAngle, 0.0);
        (void)companion.SetPaletteField(PaletteField::RiseAxisY, 0.0);
    }
    return 1;
}

}  // namespace drag_keywords

long HandleDragKeyword(CKxDrag3D& companion, dragdata& data)
{
    if (companion.Row() < 0)
        return kKeywordNotHandled;
    const std::wstring& keyword = data.optionKeyword;
    if (keyword == kRiseOnKeyword)
        return drag_keywords::SetRise(companion);
    if (keyword == kRiseOffKeyword)
        return drag_keywords::SwitchRiseOff(companion);
    if (keyword == kMenuLinkKeyword) {
        (void)ApiComn_sendCommand(kLink3dKeyword, false, false, false);
        return 1;
    }
    if (keyword == kLink3dKeyword) {
        SwitchTo3dDrawing(companion, data);
        return 1;
    }
    if (keyword == kPartStepKeyword || keyword == kEquipmentStepKeyword) {
        const bool part = keyword == kPartStepKeyword;
        if (data.drag != nullptr)
            data.drag->RemoveOption(keyword.c_str());
        const int row = companion.Row();
        // A part step needs row 6 to 8, an equipment step 10 or 11. On another row nothing is
        // committed, yet the option is gone and the keyword counts as handled.
        if (part ? row >= 6 && row <= 8 : row == 10 || row == 11) {
            ClearStepSets(companion.step3d.sets);
            if (part)
                CommitPartStep(companion, data);
            else
                CommitEquipmentStep(companion, data);
        }
        return 1;
    }
    // Works as a toggle on the join state; the apostrophe runs the command transparently inside
    // the running one.
    if (keyword == kJoinKeyword) {
        (void)ApiComn_sendCommand(companion.JoinState() == 0 ? L"'joint" : L"'ejoin", false,
                                  false, false);
        return 1;
    }
    return kKeywordNotHandled;
}

}  // namespace kxdrag3d
