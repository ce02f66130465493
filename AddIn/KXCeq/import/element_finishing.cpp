/*
 * Turns the two end directions of the element at the import cursor into a variant number and an
 * insert rotation in radians, and for ducts also into an elevation text and a working placement
 * point. Both entry points build the element key and send straight pieces down a short path of
 * their own. Pipe fittings with directions go through a table: FamilyOf picks a row, and
 * ClassifyPipeFitting takes the first of its tests that holds. Other ducts go by kind to one of
 * five functions that run the same tests from Ends as an if-chain. Results go straight into the
 * record, so a step that reads the variant has to follow the one that sets it.
 */
#include "AddIn/KXCeq/import/element_finishing.h"

#include "AddIn/KXCeq/exchange_state.h"
#include "AddIn/KXCeq/import/ceq_attribute_reader.h"
#include "AddIn/KXCeq/records/import_geometry.h"
#include "AddIn/KXCeq/records/number_texts.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <cmath>
#include <numbers>

namespace kxceq {
namespace element_finishing {

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

bool Near(double a, double b)
{
    return IsNearlyEqual(a, b) != 0;
}

// Adds one turn at most: -pi/2 becomes 3 pi/2, but an angle below -2 pi would stay negative, and
// one of 2 pi or more is not reduced.
double Positive(double angleRad)
{
    return angleRad < 0.0 ? angleRad + kTwoPi : angleRad;
}

// The direction tests of an element's two ends.
struct Ends {
    double sx, sy, sz, ex, ey, ez;
    double a1 = 0.0;       // start plan angle, in [0, 2 pi)
    double a2 = 0.0;       // end plan angle, in [0, 2 pi)
    double a2Level = 0.0;  // the end angle of the level tests, in (0, 2 pi]

    explicit Ends(const ImportElementRecord& e)
        : sx(e.startX), sy(e.startY), sz(e.startZ), ex(e.endX), ey(e.endY), ez(e.endZ)
    {
        SetAngles(sx, sy, ex, ey);
    }
    // Angles run from the first axis towards the second. The constructor passes x and y;
    // FinishBendDuct calls this again with x and z or y and z for an upright bend, which replaces
    // the plan angles held here.
    void SetAngles(double startU, double startV, double endU, double endV)
    {
        a1 = Positive(std::atan2(startV, startU));
        a2 = Positive(std::atan2(endV, endU));
        a2Level = a2 == 0.0 ? kTwoPi : a2;
    }
    bool UpAtEnd() const { return Near(ex, 0) && Near(ey, 0) && Near(ez, 1); }
    bool DownAtEnd() const { return Near(ex, 0) && Near(ey, 0) && Near(ez, -1); }
    bool UpAtStart() const { return Near(sx, 0) && Near(sy, 0) && Near(sz, 1); }
    bool DownAtStart() const { return Near(sx, 0) && Near(sy, 0) && Near(sz, -1); }
    bool Level() const { return Near(sz, 0) && Near(ez, 0); }
    // Exact comparisons: directions along the axes give these values exactly.
    bool LeftTurn() const
    {
        // Start along -y is 3 pi/2 and end along +x counts as 2 pi, so the difference is pi/2: a
        // left turn. Ends that are parallel or at any other angle are neither a left nor a right
        // turn, so callers put them in their "other" case.
        const double d = a2Level - a1;
        return d == kPi / 2.0 || d == -1.5 * kPi;
    }
    bool RightTurn() const
    {
        // Start along +x is 0 and end along -y is 3 pi/2, so the difference is 3 pi/2; start along
        // -x and end along +y gives pi/2 - pi = -pi/2. Both are right turns.
        const double d = a2Level - a1;
        return d == 1.5 * kPi || d == -kPi / 2.0;
    }
};

// The cross product of start and end direction: start +x and end +y give (0, 0, 1), and parallel
// directions give all zeros. The lambda replaces -0.0, which compares equal to 0.0, so that no
// minus sign survives on a zero.
void SetBendNormal(ImportElementRecord& e)
{
    auto unsigned_zero = [](double v) { return v == 0.0 ? 0.0 : v; };
    e.normalX = unsigned_zero(e.startY * e.endZ - e.startZ * e.endY);
    e.normalY = unsigned_zero(e.startZ * e.endX - e.startX * e.endZ);
    e.normalZ = unsigned_zero(e.startX * e.endY - e.startY * e.endX);
}

// Callers pass angles from -1.5 pi to below 2 pi, so the single turn added by Positive is enough
// to keep the stored rotation from being negative.
void Set(ImportElementRecord& e, int variant, double rotationRad)
{
    e.variant = variant;
    e.insertRotation = Positive(rotationRad);
}

// ---- pipes -------------------------------------------------------------------------------

enum class Test { UpEnd, DownEnd, UpStart, DownStart, Level };

// The rotation is the chosen angle plus the offset. For {3, 2, -h} and an end along +x, a2 is 0,
// the sum is -pi/2 and the record gets variant 3 with rotation 3 pi/2.
struct Outcome {
    int variant;
    int angle;         // 1 a1, 2 a2
    double offsetRad;  // added to the angle
};

// One family of pipe fittings: the order of its tests and what each gives. Level gives
// `levelFirst` on the marked turn (left, or right when `levelRight`), else `levelOther`.
struct PipeFamily {
    // The order matters only when both ends are vertical, since Level excludes the four vertical
    // tests. With both ends up, kElbows meets UpEnd first and gives variant 1, while kTees meets
    // UpStart first and gives variant 3.
    Test order[5];
    Outcome levelFirst, levelOther;
    bool levelRight;
    // A vertical end has no direction in plan, so in each family the start outcomes use a2 and the
    // end outcomes use a1. The tables list these four in this order, not in the order of the
    // tests.
    Outcome upStart, downStart, upEnd, downEnd;
};

// The rows are static, so the returned reference stays valid. Whatever matches no condition falls
// to kOther, for example C03 with a sub-code other than 01, 02 or 03.
const PipeFamily& FamilyOf(const ImportElementRecord& e)
{
    constexpr double h = kPi / 2.0;
    static const PipeFamily kElbows{  // C01, C02, C05, C06; C03 01/02
        {Test::UpEnd, Test::DownEnd, Test::UpStart, Test::DownStart, Test::Level},
        {5, 1, 0.0}, {6, 2, -kPi}, false, {3, 2, -h}, {4, 2, -h}, {1, 1, 0.0}, {2, 1, 0.0}};
    static const PipeFamily kC03Third{
        {Test::Level, Test::UpStart, Test::DownStart, Test::UpEnd, Test::DownEnd},
        {1, 1, 0.0}, {2, 1, 0.0}, true, {3, 2, -kPi}, {4, 2, 0.0}, {5, 1, 0.0}, {6, 1, 0.0}};
    // Differs from kElbows only on a level turn that is not left: with start +x and end -y this
    // gives a1 - pi, stored as pi, where kElbows gives a2 - pi = pi/2.
    static const PipeFamily kC04{
        {Test::UpEnd, Test::DownEnd, Test::UpStart, Test::DownStart, Test::Level},
        {5, 1, 0.0}, {6, 1, -kPi}, false, {3, 2, -h}, {4, 2, -h}, {1, 1, 0.0}, {2, 1, 0.0}};
    // The offset -3h is a quarter turn forward once normalised: a1 = 0 gives -3 pi/2, stored as
    // pi/2. Here an upward start gives 6 and a downward one 5.
    static const PipeFamily kC10{
        {Test::UpEnd, Test::DownEnd, Test::Level, Test::DownStart, Test::UpStart},
        {3, 1, 0.0}, {4, 1, -kPi}, false, {6, 2, -h}, {5, 2, -h}, {1, 1, -h}, {2, 1, -3.0 * h}};
    static const PipeFamily kC11{
        {Test::UpEnd, Test::DownEnd, Test::DownStart, Test::UpStart, Test::Level},
        {5, 1, -kPi}, {6, 1, 0.0}, true, {4, 2, -h}, {3, 2, -h}, {1, 1, -kPi}, {2, 1, -kPi}};
    // Same tests and variants as kTees; only the offsets for a vertical start differ.
    static const PipeFamily kC13Tee{
        {Test::Level, Test::UpStart, Test::DownStart, Test::DownEnd, Test::UpEnd},
        {1, 1, 0.0}, {2, 1, 0.0}, false, {3, 2, 0.0}, {4, 2, -kPi}, {6, 1, -kPi}, {5, 1, 0.0}};
    static const PipeFamily kTees{  // C14; C13 01/01; B06 01/18; C08 01/01
        {Test::Level, Test::UpStart, Test::DownStart, Test::DownEnd, Test::UpEnd},
        {1, 1, 0.0}, {2, 1, 0.0}, false, {3, 2, -h}, {4, 2, -h}, {6, 1, -kPi}, {5, 1, 0.0}};
    // Differs from kC03Third only in the downward end, which is turned by half a turn here.
    static const PipeFamily kOther{
        {Test::Level, Test::UpStart, Test::DownStart, Test::UpEnd, Test::DownEnd},
        {1, 1, 0.0}, {2, 1, 0.0}, true, {3, 2, -kPi}, {4, 2, 0.0}, {5, 1, 0.0}, {6, 1, -kPi}};

    const std::wstring& k = e.kindCode;
    const std::wstring& s1 = e.subCode;
    const std::wstring& s2 = e.subCode2;
    if (k == L"C01" || k == L"C02" || k == L"C05" || k == L"C06" ||
        (k == L"C03" && (s1 == L"01" || s1 == L"02")))
        return kElbows;
    if (k == L"C03" && s1 == L"03")
        return kC03Third;
    if (k == L"C04" || (k == L"C07" && s1 == L"02"))
        return kC04;
    if (k == L"C10" && s1 == L"01" && s2 == L"01")
        return kC10;
    if (k == L"C11" && (s1 == L"01" || s1 == L"02") && s2 == L"01")
        return kC11;
    if (k == L"C13" && s1 == L"01" && s2 == L"02")
        return kC13Tee;
    if (k == L"C14" || (k == L"C13" && s1 == L"01" && s2 == L"01") ||
        (k == L"B06" && s1 == L"01" && s2 == L"18") || (k == L"C08" && s1 == L"01" && s2 == L"01"))
        return kTees;
    return kOther;
}

// The level flag makes an end along +x count as 2 pi instead of 0, the same value the turn tests
// used.
void Apply(ImportElementRecord& e, const Ends& ends, const Outcome& outcome, bool level)
{
    const double base = outcome.angle == 1 ? ends.a1 : (level ? ends.a2Level : ends.a2);
    Set(e, outcome.variant, base + outcome.offsetRad);
}

// The plan angles are stored on the record whichever test holds. If none does, as for a sloping
// end, the variant becomes 1.
void ClassifyPipeFitting(ImportElementRecord& e)
{
    const Ends ends(e);
    e.startPlanAngle = ends.a1;
    e.endPlanAngle = ends.a2;
    const PipeFamily& family = FamilyOf(e);
    for (Test test : family.order) {
        switch (test) {
            case Test::UpEnd:
                if (ends.UpAtEnd())
                    return Apply(e, ends, family.upEnd, false);
                break;
            case Test::DownEnd:
                if (ends.DownAtEnd())
                    return Apply(e, ends, family.downEnd, false);
                break;
            case Test::UpStart:
                if (ends.UpAtStart())
                    return Apply(e, ends, family.upStart, false);
                break;
            case Test::DownStart:
                if (ends.DownAtStart())
                    return Apply(e, ends, family.downStart, false);
                break;
            case Test::Level:
                if (ends.Level()) {
                    const bool marked = family.levelRight ? ends.RightTurn() : ends.LeftTurn();
                    return Apply(e, ends, marked ? family.levelFirst : family.levelOther, true);
                }
                break;
        }
    }
    e.variant = 1;  // no test held: the rotation stays
}

// ---- ducts -------------------------------------------------------------------------------

double Number(const std::wstring& text)
{
    return host::WtoF(text);
}

// elevation = a - b / 2, written "%lf" and cleaned.
void SetElevation(ImportElementRecord& e, double a, const std::wstring& b)
{
    // For a = 3000 and b = "400" the elevation is 3000 - 200 = 2800.
    e.elevationText = CleanNumber(a - Number(b) * 0.5, kIntegerForm);
}

double PlacementZ(const ImportElementRecord& e)
{
    return Number(e.placementZ);
}

void PlaceOnFirstPoint(ImportElementRecord& e)
{
    e.workX = e.points[0].x;
    e.workY = e.points[0].y;
}

// The working placement point moved onto the line through connection point 1 along the start.
void MoveOntoStartAxis(ImportElementRecord& e, double a1)
{
    const double px = Number(e.placementX), py = Number(e.placementY);
    const double cx = Number(e.points[0].x), cy = Number(e.points[0].y);
    // t is the distance from point 1 along the start direction, a dot product that needs that
    // direction to have unit length in plan. With point 1 at (100, 50), start +x and placement
    // (160, 70), t is 60 and the working point becomes (160, 50): the sideways offset of 20 is
    // dropped.
    const double t = (py - cy) * e.startY + (px - cx) * e.startX;
    e.workX = host::Format(L"%lf", cx + std::cos(a1) * t);
    e.workY = host::Format(L"%lf", cy + std::sin(a1) * t);
}

// Reads e.variant, so it must run after the variant is set. Variants 3 and 4 come from a vertical
// start, which has no plan axis to move along, so they take connection point 1 instead.
void AdjustPlacement(ImportElementRecord& e, double a1)
{
    const int v = e.variant;
    if (v == 1 || v == 2 || v == 5 || v == 6)
        MoveOntoStartAxis(e, a1);
    else
        PlaceOnFirstPoint(e);
}

// The parameter list's first entry (up to and including its ";") and the rest swap places.
void SwapFirstParameter(ImportElementRecord& e)
{
    const std::size_t end = e.parameterList.find(L';');
    if (end == std::wstring::npos || end + 1 >= e.parameterList.size())
        return;  // one entry or none
    // "A;B;C;" becomes "B;C;A;". No separator is added, so the last entry needs its own ";" too.
    e.parameterList = e.parameterList.substr(end + 1) + e.parameterList.substr(0, end + 1);
}

bool Rectangular(const ImportElementRecord& e)
{
    return e.shapeWord == L"角ダクト";
}

// Sorts straight ducts by which direction is vertical. A vertical end direction only swaps
// parameters and sets the elevation; a vertical start direction marks and counts the piece; with
// neither, only the placement and the straight flag are set.
void FinishStraightDuct(ExchangeState& state, ImportElementRecord& e)
{
    PlaceOnFirstPoint(e);
    e.straightPiece = 1;
    if (Near(e.endX, 0) && Near(e.endY, 0) && (e.endZ == 1.0 || e.endZ == -1.0)) {
        SwapFirstParameter(e);
        if (Rectangular(e))
            SetElevation(e, PlacementZ(e), e.wa);
        return;
    }
    if (!Near(e.startX, 0) || !Near(e.startY, 0))
        return;
    // Kept in (-pi, pi] rather than normalised, because the test below asks whether the direction
    // points to the -x side.
    const double a2 = std::atan2(e.endY, e.endX);
    if (e.startZ == 1.0) {
        e.verticalStraight = 1;
        ++state.verticalStraightCount;
        if (a2 > kPi / 2.0 || a2 < -kPi / 2.0) {
            SwapFirstParameter(e);
            return;
        }
        // a2 = 0 gives -pi/2, stored as 3 pi/2; a2 = pi/2 gives 0. On the -x side the swap above
        // takes the place of a rotation, which then keeps its earlier value.
        e.insertRotation = Positive(Positive(a2) - kPi / 2.0);
    } else if (e.startZ == -1.0) {
        e.verticalStraight = 1;
        ++state.verticalStraightCount;
        // A downward start adds the quarter turn instead. a2 = -pi/2 is 3 pi/2 once normalised,
        // the sum is 2 pi, and the wrap brings it to 0.
        double r = Positive(a2) + kPi / 2.0;
        if (r >= kTwoPi)
            r -= kTwoPi;
        e.insertRotation = r;
    }
}

bool IsOneOf(const std::wstring& text, std::initializer_list<const wchar_t*> values)
{
    for (const wchar_t* value : values) {
        if (text == value)
            return true;
    }
    return false;
}

// Kinds 1, 4, 5, 11, 14, 15: elbows and their like.
void FinishBendDuct(ImportElementRecord& e, Ends& ends, int kind)
{
    const double z = PlacementZ(e);
    if (ends.Level()) {
        double r = ends.a1;
        if (kind == 15 && e.subCode2 == L"3")
            r += kPi;
        // This branch stores the rotation without Set, so it can leave the range of one turn: kind
        // 15 with "3" reaches from pi to below 3 pi.
        e.variant = ends.RightTurn() ? 1 : 2;
        e.insertRotation = r;
        if (kind == 5 && IsOneOf(e.subCode2, {L"5", L"6", L"7"}))
            e.insertRotation = r - kPi / 2.0;  // not normalised
        if (kind == 5)
            SetElevation(e, Number(e.points[0].z), e.ha);
    } else if (ends.UpAtStart()) {
        Set(e, 3, ends.a2 - kPi);
        if (kind == 1)
            SetElevation(e, z, e.ha);
    } else if (ends.DownAtStart()) {
        Set(e, 4, ends.a2);
        if (kind == 1)
            SetElevation(e, z, e.ha);
    } else if (ends.UpAtEnd()) {
        Set(e, 5, ends.a1);
        if (kind == 1)
            SetElevation(e, z, e.wa);
    } else if (ends.DownAtEnd()) {
        Set(e, 6, ends.a1 - kPi);
        if (kind == 1)
            SetElevation(e, z, e.wa);
    } else if (Near(ends.sy, 0) && Near(ends.ey, 0)) {  // a bend in the x-z plane
        // Only sloping bends get here, as an axis-parallel vertical end was caught above. A right
        // turn sets the variant alone and leaves the rotation as it was.
        ends.SetAngles(ends.sx, ends.sz, ends.ex, ends.ez);
        if (ends.RightTurn())
            e.variant = 6;
        else
            Set(e, 5, kPi);
    } else if (!Near(ends.sx, 0)) {
        e.variant = 1;
    } else if (Near(ends.ex, 0)) {  // a bend in the y-z plane
        ends.SetAngles(ends.sy, ends.sz, ends.ey, ends.ez);
        if (ends.RightTurn())
            Set(e, 6, kPi / 2.0);
        else
            Set(e, 5, 1.5 * kPi);
    } else {
        e.variant = 1;
    }
}

// Kinds 6 and 16.
void FinishOffsetDuct(ImportElementRecord& e, const Ends& ends)
{
    // Compared with FinishBendDuct the half turn moves from the upward start to the downward one,
    // and variants 5 and 6 trade places between a downward and an upward end.
    const double z = PlacementZ(e);
    if (ends.Level()) {
        Set(e, ends.LeftTurn() ? 1 : 2, ends.a1);
    } else if (ends.UpAtStart()) {
        Set(e, 3, ends.a2);
        // A vertical start takes the placement height itself, with no half size subtracted, unlike
        // the vertical end below.
        if (Rectangular(e))
            e.elevationText = CleanNumber(z, kIntegerForm);
    } else if (ends.DownAtStart()) {
        Set(e, 4, ends.a2 - kPi);
        if (Rectangular(e))
            e.elevationText = CleanNumber(z, kIntegerForm);
    } else if (ends.DownAtEnd() || ends.UpAtEnd()) {
        if (ends.DownAtEnd())
            Set(e, 5, ends.a1);
        else
            Set(e, 6, ends.a1 - kPi);
        if (Rectangular(e))
            SetElevation(e, z, e.wa);
    } else {
        e.variant = 1;
    }
}

// Kind 2 with sub-code 2 "2" or "3".
void FinishSplitDuct(ImportElementRecord& e, const Ends& ends)
{
    // Sets variant and rotation only; elevation and working point stay as they were. The vertical
    // tests come first, so the turn tests run only on level ends.
    if (ends.UpAtEnd())
        Set(e, 1, ends.a1);
    else if (ends.DownAtEnd())
        Set(e, 2, ends.a1);
    else if (ends.UpAtStart())
        Set(e, 3, ends.a2 - kPi);
    else if (ends.DownAtStart())
        Set(e, 4, ends.a1);  // the start plan angle, as the record holds it
    else if (!ends.Level())
        e.variant = 1;
    else if (ends.RightTurn())
        Set(e, 5, ends.a1);
    else
        Set(e, 6, ends.a1 - kPi);
}

// Kind 2 with "1" or "4", kind 7 with "5", kind 12 with "1": placed on the start axis.
void FinishAxisDuct(ImportElementRecord& e, const Ends& ends)
{
    // Done before the direction tests, so the height from connection point 1 applies even when
    // none of them holds.
    SetElevation(e, Number(e.points[0].z), e.ha);
    if (ends.Level()) {
        MoveOntoStartAxis(e, ends.a1);
        Set(e, ends.LeftTurn() ? 2 : 1, ends.a1);
    } else if (ends.UpAtStart()) {
        // A vertical start gives no plan axis to project on, so point 1 is taken as it is.
        PlaceOnFirstPoint(e);
        Set(e, 3, ends.a2);
    } else if (ends.DownAtStart()) {
        PlaceOnFirstPoint(e);
        Set(e, 4, ends.a2 - kPi);
    } else if (ends.UpAtEnd()) {
        MoveOntoStartAxis(e, ends.a1);
        Set(e, 5, ends.a1);
    } else if (ends.DownAtEnd()) {
        MoveOntoStartAxis(e, ends.a1);
        Set(e, 6, ends.a1 - kPi);
    } else {
        e.variant = 1;
    }
}

void FinishOtherDuct(ImportElementRecord& e, const Ends& ends, int kind)
{
    const double z = PlacementZ(e);
    if (ends.Level()) {
        Set(e, ends.RightTurn() ? 1 : 2, ends.a1);
    } else if (ends.UpAtStart()) {
        Set(e, 3, ends.a2 - kPi);
    } else if (ends.DownAtStart()) {
        Set(e, 4, ends.a2);
    } else if (ends.UpAtEnd() || ends.DownAtEnd()) {
        if (ends.UpAtEnd())
            Set(e, 5, ends.a1);
        else
            Set(e, 6, ends.a1 - kPi);
        if (Rectangular(e))
            SetElevation(e, z, e.wa);
    } else {
        e.variant = 1;
    }
    // These blocks follow the variant choice on purpose: AdjustPlacement depends on it, and the
    // elevation from a connection point replaces the one a rectangular duct with a vertical end
    // got above.
    if ((kind == 3 && IsOneOf(e.subCode2, {L"2", L"3"})) ||
        (kind == 7 && IsOneOf(e.subCode2, {L"4", L"5", L"6", L"7", L"8"}))) {
        SetElevation(e, Number(e.points[0].z), e.ha);
        AdjustPlacement(e, ends.a1);
    }
    if (kind == 8) {
        const ImportConnectPoint& second = e.points[1];
        // The second point's height is used only while its fourth value is empty; otherwise the
        // first point's height counts.
        SetElevation(e, Number(second.fourth.empty() ? second.z : e.points[0].z), e.ha);
        AdjustPlacement(e, ends.a1);
    }
}

}  // namespace element_finishing

// The cursor must point at a record, as it is dereferenced at once.
void FinishPipeElement(ExchangeState& state)
{
    using namespace element_finishing;
    ImportElementRecord& e = *state.importList.cursor;
    e.elementKey = L"|" + e.kindCode + L"|" + e.subCode + L"|" + e.subCode2;
    if (e.elementKey.starts_with(L"|A")) {
        PlaceOnFirstPoint(e);
        e.straightPiece = 1;
        const ImportConnectPoint& p1 = e.points[0];
        const ImportConnectPoint& p2 = e.points[1];
        // Same x and y but different z means vertical. Two coincident points fail the last test,
        // so a pipe without length is not counted.
        if (Near(Number(p1.x), Number(p2.x)) && Near(Number(p1.y), Number(p2.y)) &&
            !Near(Number(p1.z), Number(p2.z))) {
            e.verticalStraight = 1;
            ++state.verticalStraightCount;
            InsertLinkVariant(e.linkText, 1);
        }
        return;
    }
    if (e.hasDirections != 0) {
        SetBendNormal(e);
        ClassifyPipeFitting(e);
        InsertLinkVariant(e.linkText, e.variant);
        return;
    }
    if (e.pointCount > 1)
        PipeVariantFromPoints(state);
    // Variant 0 means that none was found, and the link text then stays as read.
    if (e.variant != 0)
        InsertLinkVariant(e.linkText, e.variant);
}

// The key leaves out the first sub-code, unlike the pipe key, and the fixed keys compared in the
// import rely on that form.
void FinishDuctElement(ExchangeState& state)
{
    using namespace element_finishing;
    ImportElementRecord& e = *state.importList.cursor;
    SetBendNormal(e);
    LowerDuctElevation(state);
    e.elementKey = L"|" + e.kindCode + L"|" + e.subCode2;
    if (e.elementKey == L"|3|1" || e.elementKey == L"|13|1")
        return FinishStraightDuct(state, e);
    Ends ends(e);
    e.startPlanAngle = ends.a1;
    e.endPlanAngle = ends.a2;
    const int kind = host::WtoI(e.kindCode);
    const std::wstring& s2 = e.subCode2;
    // Kind 2 is split by its second sub-code, and kind 7 with "5" is taken out here before the
    // general case. Kinds not named here go to FinishOtherDuct.
    if (kind == 1 || kind == 4 || kind == 5 || kind == 11 || kind == 14 || kind == 15)
        FinishBendDuct(e, ends, kind);
    else if (kind == 6 || kind == 16)
        FinishOffsetDuct(e, ends);
    else if (kind == 2 && (s2 == L"2" || s2 == L"3"))
        FinishSplitDuct(e, ends);
    else if ((kind == 2 && (s2 == L"1" || s2 == L"4")) || (kind == 7 && s2 == L"5") ||
             (kind == 12 && s2 == L"1"))
        FinishAxisDuct(e, ends);
    else
        FinishOtherDuct(e, ends, kind);
}

}  // namespace kxceq
