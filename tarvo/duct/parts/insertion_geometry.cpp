// Junction, order, angles and measured sizes of a variable fitting cut into route pieces.
#include "tarvo/duct/parts/insertion_geometry.h"

#include "hostutil/entities.h"
#include "kxcomn/data/string_utils.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/params/fitting_kind.h"
#include "tarvo/duct/parts/size_rules.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"

#include <cmath>
#include <initializer_list>
#include <map>
#include <numbers>
#include <string>
#include <string_view>
#include <utility>

namespace tarvo::duct {
namespace {

constexpr double kPi = std::numbers::pi;
// Used in two senses: IntersectPlanLines compares it with the sine of the angle between two lines,
// while the LJD141 test in OrderPieces adds it to a length.
constexpr double kParallelTolerance = 1e-9;
constexpr double kAtJunction = 1e-6;
constexpr int kElbowKind = 0;
constexpr int kTeeKind = 1;
constexpr int kCrossKind = 2;

bool IsCode(const std::wstring& code, std::wstring_view other)
{
    return host::EqualCaseless(code, other);
}

double NormalizedDeg(double angleDeg)
{
    // fmod keeps the sign of its dividend, so -450 gives -90 and then 270. The last test catches a
    // tiny negative angle whose sum with 360 rounds to 360 itself.
    double a = std::fmod(angleDeg, 360.0);
    if (a < 0.0)
        a += 360.0;
    return a >= 360.0 ? 0.0 : a;
}

// φ of the algorithm: the plan angle in radians, 0 <= φ < 2π, of the vector from -> to.
double PlanAngleRad(const host::Point3d& from, const host::Point3d& to)
{
    double a = std::atan2(to.y - from.y, to.x - from.x);
    if (a < 0.0)
        a += 2.0 * kPi;
    return a;
}

double PlanLength(const host::Point3d& a, const host::Point3d& b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

// ρ of the algorithm: the angle of J->p measured from the side opposite J->P0a, in [0, 2π).
double TurnFromFirstPiece(const host::Point3d& junction, const host::Point3d& firstPoint,
                          const host::Point3d& p)
{
    // The difference lies between -π and 3π, so one fmod and one added turn are enough. With piece
    // 0 to the west of J, a point to the east gives 0, one to the north π/2 and one to the south
    // 3π/2: values between 0 and π are on the left when coming from piece 0.
    double rho = PlanAngleRad(junction, p) - PlanAngleRad(junction, firstPoint) + kPi;
    rho = std::fmod(rho, 2.0 * kPi);
    if (rho < 0.0)
        rho += 2.0 * kPi;
    return rho;
}

bool IsOddView(int type)
{
    return type % 2 != 0;
}

const host::Point3d& NearerTo(const InsertionPiece& piece, const host::Point3d& p)
{
    // A tie goes to the first point. The result refers into the piece, so it names other data once
    // the pieces are swapped.
    return piece.first.DistanceTo(p) <= piece.second.DistanceTo(p) ? piece.first : piece.second;
}

const host::Point3d& FartherFrom(const InsertionPiece& piece, const host::Point3d& p)
{
    return &NearerTo(piece, p) == &piece.first ? piece.second : piece.first;
}

// The point that tells on which side of J a piece lies: its first connection point, or its second
// when the first is at J in plan (a piece drawn on from a corner), where a direction to or from J
// would be none.
const host::Point3d& SidePoint(const InsertionPiece& piece, const host::Point3d& junction)
{
    return PlanLength(piece.first, junction) <= kAtJunction ? piece.second : piece.first;
}

// Swaps pieces 1 and k of a tee or cross whose branch at k lies on the wrong side for the view,
// and takes the junction again from the new piece 1.
void OrderBranches(std::vector<InsertionPiece>& pieces, std::size_t k, int type,
                   host::Point3d& junction)
{
    const host::Point3d& first = SidePoint(pieces[0], junction);
    const double rho1 = TurnFromFirstPiece(junction, first, SidePoint(pieces[1], junction));
    const double rho2 = TurnFromFirstPiece(junction, first, SidePoint(pieces[k], junction));
    // When the branches lie on opposite sides, odd views end with piece 1 on the right of the run
    // (ρ above π) and even views with it on the left. With piece 1 at 90 degrees and piece k at
    // 270, type 1 swaps and type 2 does not.
    const bool swap = IsOddView(type) ? (rho1 < kPi && kPi < rho2) : (rho2 < kPi && kPi < rho1);
    if (!swap)
        return;
    std::swap(pieces[1], pieces[k]);
    // The branches may meet the run at different points, and J belongs to piece 1. If the new
    // piece 1 is parallel to piece 0, the old junction stays.
    host::Point3d crossing;
    if (IntersectPlanLines(pieces[0], pieces[1], crossing))
        junction = crossing;
}

void OrderSideBranches(std::vector<InsertionPiece>& pieces, host::Point3d& junction)
{
    const double phi0 = PlanAngleRad(junction, SidePoint(pieces[0], junction));
    const double phi1 = PlanAngleRad(junction, SidePoint(pieces[1], junction));
    const double phi2 = PlanAngleRad(junction, SidePoint(pieces[2], junction));
    // The view type plays no part. Seen from J, piece 0 at 180 degrees, piece 1 at 90 and piece 2
    // at 270 are swapped, which agrees with the arms 180, 270, 90 that RuleArms gives LJD151 at
    // angle 0. Piece 0 at exactly 0 has its own test because no angle lies below 0.
    if ((phi0 == 0.0 && phi1 > phi2) || (phi1 < phi0 && phi0 < phi2)) {
        std::swap(pieces[1], pieces[2]);
        host::Point3d crossing;
        if (IntersectPlanLines(pieces[0], pieces[1], crossing))
            junction = crossing;
    }
}

void OrderPieces(std::vector<InsertionPiece>& pieces, const std::wstring& code, int fittingKind,
                 int type, host::Point3d& junction)
{
    if (fittingKind == kElbowKind) {
        const double rho = TurnFromFirstPiece(junction, SidePoint(pieces[0], junction),
                                              SidePoint(pieces[1], junction));
        // Swapping an elbow's ends mirrors its turn: piece 0 to the west and piece 1 to the north
        // give ρ = 90 degrees, type 1 swaps them, and from the new piece 0 the turn is 270. The
        // same two lines still cross at J, so it is not taken again.
        if ((IsOddView(type) && rho < kPi) || (!IsOddView(type) && rho > kPi))
            std::swap(pieces[0], pieces[1]);
    } else if (IsCode(code, L"LJD150") && pieces.size() == 3) {
        OrderBranches(pieces, 2, type, junction);
    } else if (IsCode(code, L"LJD151") && pieces.size() == 3) {
        OrderSideBranches(pieces, junction);
    } else if (IsCode(code, L"LJD141") && pieces.size() == 2) {
        // For a point on the segment the two distances add up to its length, elsewhere to more.
        // With a piece from (0,0) to (100,0) and J at (150,0) the sum is 200, so the pieces are
        // swapped. The reference names the slot, so after the swap it shows the former piece 1.
        const InsertionPiece& p0 = pieces[0];
        // J off piece 0's segment: the main run is the other piece.
        if (junction.DistanceTo(p0.first) + junction.DistanceTo(p0.second) >
            p0.first.DistanceTo(p0.second) + kParallelTolerance) {
            std::swap(pieces[0], pieces[1]);
        }
    } else if (IsCode(code, L"LJD170") && pieces.size() == 4) {
        OrderBranches(pieces, 3, type, junction);
    }
}

using PieceTexts = std::map<std::wstring, std::wstring>;

std::wstring PieceAttr(host::ObjectId piece, const wchar_t* id)
{
    std::wstring value;
    DuctCore_GetAttrValue(piece, id, value);
    return value;
}

std::wstring SizeTableText(const std::wstring& name)
{
    std::wstring text;
    (void)DuctParts_GetTableSize(name, text);
    return text;
}

void PutPieceSize(PieceTexts& read, const std::wstring& name, const std::wstring& text)
{
    // The map holds just what was read from the pieces, so WriteHeights does not mistake a size
    // already in the table for a measured one.
    read[name] = text;
    (void)DuctParts_SetTableSize(name, text);
}

PieceTexts WritePieceSizes(const std::vector<InsertionPiece>& pieces, const std::wstring& code,
                           bool rectangular)
{
    PieceTexts read;
    // These two codes take width and height from one piece and a diameter from the other, so the
    // rectangular flag is not asked.
    if (code == L"LJD111") {
        PutPieceSize(read, L"W1", PieceAttr(pieces[0].id, L"S121"));
        PutPieceSize(read, L"H1", PieceAttr(pieces[0].id, L"S122"));
        PutPieceSize(read, L"D2", PieceAttr(pieces[1].id, L"S120"));
    } else if (code == L"LJD411") {
        PutPieceSize(read, L"D1", PieceAttr(pieces[0].id, L"S120"));
        PutPieceSize(read, L"W2", PieceAttr(pieces[1].id, L"S121"));
        PutPieceSize(read, L"H2", PieceAttr(pieces[1].id, L"S122"));
    } else {
        for (std::size_t i = 0; i < pieces.size() && i < 4; ++i) {
            const std::wstring n = std::to_wstring(i + 1);
            if (rectangular) {
                PutPieceSize(read, L"W" + n, PieceAttr(pieces[i].id, L"S121"));
                PutPieceSize(read, L"H" + n, PieceAttr(pieces[i].id, L"S122"));
            } else {
                PutPieceSize(read, L"D" + n, PieceAttr(pieces[i].id, L"S120"));
            }
        }
    }
    if (IsCode(code, L"LJD141")) {
        // W2 is read back from the table, so this has to follow the loop that writes it. W2 = 400
        // gives a W4 of 700 when S4 is 0 and 550 otherwise.
        const double w2 = host::WtoF(SizeTableText(L"W2"));
        const double extra = host::WtoF(SizeTableText(L"S4")) == 0.0 ? 300.0 : 150.0;
        (void)DuctParts_SetTableSize(L"W4", KxComn_RealFormat(w2 + extra, 0, 1));
        (void)DuctParts_SetTableSize(L"H4", SizeTableText(L"H2"));
        read[L"H3"] = read[L"H1"];
    }
    return read;
}

void WriteBendAngle(const std::vector<InsertionPiece>& pieces, const host::Point3d& junction,
                    const std::wstring& code, int type)
{
    if (!IsCodeIn(code, {L"LJD120", L"LJD420", L"LJD421", L"LJD14A", L"LJD150", L"LJD170"}))
        return;
    // Both directions point towards J. In type 2 with piece 0 to the west (0 degrees) and piece 1
    // to the north (270), 180 - (0 - 270) = 450 becomes 90; in type 1 with piece 1 to the south
    // (90), 180 - (90 - 0) is 90 as well. The raw value lies between -180 and 540, so one turn of
    // correction is enough.
    const double toJ0 = PlanAngleDeg(SidePoint(pieces[0], junction), junction);
    const double toJ1 = PlanAngleDeg(SidePoint(pieces[1], junction), junction);
    const double alpha = IsOddView(type) ? toJ1 : toJ0;
    const double beta = IsOddView(type) ? toJ0 : toJ1;
    double a2 = 180.0 - (alpha - beta);
    if (a2 > 360.0)
        a2 -= 360.0;
    else if (a2 < 0.0)
        a2 += 360.0;
    (void)DuctParts_SetTableSize(L"A2", host::Format(L"%lf", a2));
}

void WriteFarBranch(const std::vector<InsertionPiece>& pieces, const host::Point3d& junction,
                    const std::wstring& code)
{
    std::size_t k = 0;
    const wchar_t* n = nullptr;
    if (IsCode(code, L"LJD150") && pieces.size() == 3) {
        k = 2;
        n = L"3";
    } else if (IsCode(code, L"LJD170") && pieces.size() == 4) {
        k = 3;
        n = L"4";
    } else {
        return;
    }
    host::Point3d crossing;
    if (!IntersectPlanLines(pieces[0], pieces[k], crossing))
        return;
    const host::Point3d& p0 = pieces[0].first;
    const host::Point3d& pk = pieces[k].first;
    const double u = PlanAngleRad(crossing, p0);
    const double v = PlanAngleRad(crossing, pk);
    double between = std::fabs(u - v);
    if (between > kPi)
        between = 2.0 * kPi - between;
    const double angle = 180.0 - ApiComn_ConvToAngle(between);
    // Positive when the far branch meets the run beyond J as seen from p0. With p0 at (-500,0), J
    // at (0,0) and the crossing at (100,0) it is 600 - 500 = 100; a branch point at (100,300)
    // gives the angle 180 - 90 = 90.
    const double distance = p0.DistanceTo(crossing) - p0.DistanceTo(junction);
    (void)DuctParts_SetTableSize(std::wstring(L"A") + n, host::Format(L"%lf", angle));
    (void)DuctParts_SetTableSize(std::wstring(L"S") + n, host::Format(L"%lf", distance));
}

void WriteOffset(const std::vector<InsertionPiece>& pieces, const std::wstring& code, double sign)
{
    std::size_t a = 0;
    std::size_t b = 1;
    const wchar_t* name = L"S2";
    double factor = sign;
    // Here the two side branches are compared with each other instead of with piece 0, and the
    // sign is the reverse of the other codes'.
    if (IsCode(code, L"LJD151") && pieces.size() == 3) {
        a = 1;
        b = 2;
        name = L"S3";
        factor = -sign;
    } else if ((IsCode(code, L"LJD170") && pieces.size() == 4) ||
               (IsCodeIn(code, {L"LJD140", L"LJD14A"}) && pieces.size() == 3)) {
        b = 2;
        name = L"S3";
    }
    double offset = 0.0;
    if (ParallelOffset(pieces[a], pieces[b], offset))
        (void)DuctParts_SetTableSize(name, host::Format(L"%lf", factor * offset));
}

double ReadSize(const PieceTexts& read, const wchar_t* name)
{
    const auto it = read.find(name);
    return it == read.end() ? 0.0 : host::WtoF(it->second);
}

void WriteHeights(const std::vector<InsertionPiece>& pieces, const std::wstring& code,
                  const PieceTexts& read, double sign, int realDecimals, bool rvmVariant)
{
    if (IsCode(code, L"LJD113"))
        return;
    const auto f = [realDecimals](double z) {
        return realDecimals == 0 ? host::Format(L"%lf", z) : KxComn_RealFormat(z, realDecimals, 1);
    };
    // The height is rounded before it gets its sign, so a halfway value is rounded alike in odd
    // and even views.
    const auto signedText = [&](double z) { return f(sign * host::WtoF(f(z))); };
    double levels[4] = {};
    for (std::size_t i = 0; i < pieces.size() && i < 4; ++i)
        levels[i] = host::WtoF(PieceAttr(pieces[i].id, L"S401"));
    const double h1 = ReadSize(read, L"H1");
    const double h2 = ReadSize(read, L"H2");
    const double d1 = ReadSize(read, L"D1");
    const double d2 = ReadSize(read, L"D2");
    // The sums treat a rectangular piece's level as its underside and a round piece's as its axis,
    // so z2 is the step between the axes. Levels 3000 and 3100 with heights 400 and 300 give 100 -
    // (200 - 150) = 50; a 400 high piece at 3000 and a round one at 3200 give 0. A size not read
    // counts as 0 and so selects the case.
    double z2 = levels[1] - levels[0];
    if (h1 != 0.0 && h2 != 0.0)
        z2 = levels[1] - levels[0] - (h1 / 2.0 - h2 / 2.0);
    else if (h1 != 0.0 && d2 != 0.0)
        z2 = levels[1] - (levels[0] + h1 / 2.0);
    else if (d1 != 0.0 && h2 != 0.0)
        z2 = levels[1] + h2 / 2.0 - levels[0];
    (void)DuctParts_SetTableSize(L"Z2", signedText(z2));
    // A further branch is measured against the first piece's height the same way.
    const auto branch = [&](std::size_t i, const wchar_t* heightName, const wchar_t* name) {
        const double h = ReadSize(read, heightName);
        const double z = h1 != 0.0 && h != 0.0 ? levels[i] - levels[0] - (h1 / 2.0 - h / 2.0)
                                               : levels[i] - levels[0];
        (void)DuctParts_SetTableSize(name, signedText(z));
    };
    if (pieces.size() >= 3)
        branch(2, L"H3", L"Z3");
    if (pieces.size() >= 4)
        branch(3, L"H4", L"Z4");
    // Copies the text with its sign already applied, so it has to come after Z2 is written.
    if (IsCode(code, L"LJD141") && rvmVariant)
        (void)DuctParts_SetTableSize(L"Z4", SizeTableText(L"Z2"));
}

}  // namespace

double PlanAngleDeg(const host::Point3d& from, const host::Point3d& to)
{
    if (from.x == to.x && from.y == to.y)
        return 0.0;
    return NormalizedDeg(PlanAngleRad(from, to) * 180.0 / kPi);
}

bool IntersectPlanLines(const InsertionPiece& a, const InsertionPiece& b, host::Point3d& crossing)
{
    const double ax = a.second.x - a.first.x;
    const double ay = a.second.y - a.first.y;
    const double bx = b.second.x - b.first.x;
    const double by = b.second.y - b.first.y;
    const double denominator = ax * by - ay * bx;
    // Scaled by both lengths, the test depends on the angle alone. A piece without length in plan
    // makes the scale 0 and gives false.
    const double scale = std::hypot(ax, ay) * std::hypot(bx, by);
    if (scale == 0.0 || std::fabs(denominator) <= kParallelTolerance * scale)
        return false;
    // t is the position along a and is not limited to 0..1, so the crossing may lie outside both
    // pieces. For a from (0,0) to (100,0) and b from (50,-50) to (50,50), t = 5000 / 10000 = 0.5.
    const double t = ((b.first.x - a.first.x) * by - (b.first.y - a.first.y) * bx) / denominator;
    crossing = host::Point3d(a.first.x + t * ax, a.first.y + t * ay,
                             a.first.z + t * (a.second.z - a.first.z));
    return true;
}

bool ParallelOffset(const InsertionPiece& a, const InsertionPiece& b, double& offset)
{
    const auto wholeDirection = [](const InsertionPiece& piece) {
        int d = static_cast<int>(PlanAngleDeg(piece.first, piece.second) + 0.5);
        if (d >= 180)
            d -= 180;
        return d;
    };
    if (wholeDirection(a) != wholeDirection(b))
        return false;
    // Measuring from the far end makes the result independent of the way a was drawn: for a
    // between (0,0) and (100,0) and b's first point at (150,30), E is (0,0) and the offset 30
    // either way.
    const bool firstNearer = b.first.DistanceTo(a.first) <= b.first.DistanceTo(a.second);
    const host::Point3d& e = firstNearer ? a.second : a.first;
    const host::Point3d& n = firstNearer ? a.first : a.second;
    const double phi = PlanAngleRad(e, n);
    // b's first point turned about E by -φ: its y above E's is the signed distance.
    offset = (b.first.y - e.y) * std::cos(phi) - (b.first.x - e.x) * std::sin(phi);
    return true;
}

host::Point3d PlaceJunction(std::vector<InsertionPiece>& pieces, const std::wstring& code,
                            int fittingKind, int representationType, double straightLength)
{
    host::Point3d junction;
    // Piece 1 goes in first, so J takes its height from piece 1's line; the recalculations after a
    // swap pass piece 0 first.
    if (!IntersectPlanLines(pieces[1], pieces[0], junction)) {
        const InsertionPiece& p0 = pieces[0];
        const host::Point3d& nearer = NearerTo(p0, pieces[1].first);
        const host::Point3d& other = &nearer == &p0.first ? p0.second : p0.first;
        const double length = PlanLength(other, nearer);
        if (length == 0.0)
            return nearer;
        // With straightLength 200 and piece 0 running from (0,0) to (1000,0), the step is 0.1 and
        // J lands at x = 1100. This path skips OrderPieces, so the pieces keep the order they came
        // in.
        const double step = straightLength / 2.0 / length;
        return host::Point3d(nearer.x + (nearer.x - other.x) * step,
                             nearer.y + (nearer.y - other.y) * step, nearer.z);
    }
    OrderPieces(pieces, code, fittingKind, representationType, junction);
    return junction;
}

InsertionAngles AnglesAtJunction(const std::vector<InsertionPiece>& pieces,
                                 const host::Point3d& junction, const std::wstring& code,
                                 int fittingKind, int representationType)
{
    InsertionAngles angles;
    const InsertionPiece& p0 = pieces[0];
    if (IsCode(code, L"LJD141")) {
        // A branch pointing to 270 degrees gives the insertion angle 0, one pointing to 0 gives
        // 90; type 2 adds half a turn.
        angles.insertionDeg =
            NormalizedDeg(PlanAngleDeg(junction, SidePoint(pieces[1], junction)) - 270.0);
        if (representationType == 2)
            angles.insertionDeg = NormalizedDeg(angles.insertionDeg - 180.0);
    } else {
        // Runs along piece 0 towards J, whereas the arms of an elbow, tee or cross below point
        // away from J.
        angles.insertionDeg = PlanAngleDeg(FartherFrom(p0, junction), NearerTo(p0, junction));
    }
    if (fittingKind == kElbowKind || fittingKind == kTeeKind || fittingKind == kCrossKind) {
        for (std::size_t i = 0; i < pieces.size() && i < 4; ++i) {
            angles.arms[i] = PlanAngleDeg(NearerTo(pieces[i], junction),
                                          FartherFrom(pieces[i], junction));
        }
    } else {
        angles.arms[0] = PlanAngleDeg(SidePoint(p0, junction), junction);
    }
    // The run's continuation has no piece of its own when two pieces are picked, so it is set
    // opposite arm 0.
    if (IsCode(code, L"LJD141"))
        angles.arms[2] = NormalizedDeg(angles.arms[0] + 180.0);
    return angles;
}

void WriteMeasuredSizes(const std::vector<InsertionPiece>& pieces, const host::Point3d& junction,
                        const std::wstring& code, int representationType, bool rectangular,
                        int realDecimals, bool rvmVariant)
{
    const double sign = IsOddView(representationType) ? 1.0 : -1.0;
    // Comes first because WriteHeights needs the returned map. The pieces must already be in the
    // order PlaceJunction left them, since the keys are numbered by position.
    const PieceTexts read = WritePieceSizes(pieces, code, rectangular);
    WriteBendAngle(pieces, junction, code, representationType);
    WriteFarBranch(pieces, junction, code);
    WriteOffset(pieces, code, sign);
    WriteHeights(pieces, code, read, sign, realDecimals, rvmVariant);
}

}  // namespace tarvo::duct
