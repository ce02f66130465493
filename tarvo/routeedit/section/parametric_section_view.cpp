// The view, rotation and tilt of a parametric part's section.
#include "tarvo/routeedit/section/parametric_section_view.h"
#include "host/geom/angles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace {

// Works out how a parametric part appears in a section, purely by calculation on the values passed
// in. ParametricSectionView turns the section letter into angles, makes a first choice of view
// from the part's rotation and then lets the view code's table replace it. PlaceParametricView
// takes that view number, so it has to run second; it gets the base turn from
// ParametricViewRotation and adds lift, tilt and shift. Its height argument is measured on the
// drawn view, so the drawing falls between the two calls.
double IntoWholeTurn(double degrees)
{
    degrees = std::fmod(degrees, 360.0);
    return degrees < 0.0 ? degrees + 360.0 : degrees;
}

// 0, 1, 2, 3 for a right angle 0, 90, 180, 270; -1 otherwise.
int QuarterIndex(double degrees)
{
    for (int i = 0; i < 4; ++i)
        if (degrees == 90.0 * i)
            return i;
    return -1;
}

int LetterIndex(std::wstring_view letter)
{
    constexpr std::array<std::wstring_view, 4> kLetters = {L"A", L"B", L"C", L"D"};
    const auto found = std::find(kLetters.begin(), kLetters.end(), letter);
    return found == kLetters.end() ? -1 : static_cast<int>(found - kLetters.begin());
}

// Views by view code "02" to "06", letter A to D and a = 0, 90, 180, 270.
constexpr int kViewsByCode[5][4][4] = {
    {{6, 4, 5, 3}, {3, 6, 4, 5}, {5, 3, 6, 4}, {4, 5, 3, 6}},  // 02
    {{2, 5, 1, 6}, {6, 2, 5, 1}, {1, 6, 2, 5}, {5, 1, 6, 2}},  // 03
    {{2, 6, 1, 5}, {5, 2, 6, 1}, {1, 5, 2, 6}, {6, 1, 5, 2}},  // 04
    {{2, 4, 1, 3}, {3, 2, 4, 1}, {1, 3, 2, 4}, {4, 1, 3, 2}},  // 05
    {{2, 3, 1, 4}, {4, 2, 3, 1}, {1, 4, 2, 3}, {3, 1, 4, 2}},  // 06
};
// Plan-coded parts drawn by their sides.
constexpr int kPlanCodedViews[4][4] = {{5, 4, 6, 3}, {3, 5, 4, 6}, {6, 3, 5, 4}, {4, 6, 3, 5}};

bool SectionCodeIsOneOf(std::wstring_view code, std::initializer_list<std::wstring_view> codes)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

bool FlipsSideViews(std::wstring_view code)
{
    return SectionCodeIsOneOf(code, {L"P501", L"P506", L"P507", L"P516", L"P050", L"P650", L"P750",
                                     L"P850", L"P362", L"P363"});
}

bool PlanCodedBySides(std::wstring_view code)
{
    return SectionCodeIsOneOf(code, {L"P201", L"P202", L"P211", L"P212", L"P213", L"P221"});
}

bool NearAngle(double value, double target)
{
    return std::fabs(value - target) <= 0.1;
}

}  // namespace

namespace tarvo::section {

std::optional<SectionLetterAngles> AnglesOfSectionLetter(const std::wstring& letter,
                                                         double referenceAngleDeg,
                                                         double freeAngleDeg)
{
    if (letter == L"A")
        return SectionLetterAngles{0, 0, 0};
    if (letter == L"B")
        return SectionLetterAngles{270, 270, 90};
    if (letter == L"C")
        return SectionLetterAngles{180, 180, 180};
    if (letter == L"D")
        return SectionLetterAngles{90, 90, 270};
    if (letter == L"F")
        return SectionLetterAngles{-referenceAngleDeg, -freeAngleDeg, -freeAngleDeg};
    return std::nullopt;
}

int ParametricSectionView(const ParametricViewQuery& query)
{
    const auto angles =
        AnglesOfSectionLetter(query.letter, query.referenceAngleDeg, query.freeAngleDeg);
    if (!angles)
        return -1;
    const double r = query.rotationDeg;
    const double a = IntoWholeTurn(r - angles->directionDeg);

    bool flip = false;
    if (FlipsSideViews(query.code)) {
        // For letter B the first turn is 270: a rotation of 0 gives -270, then 90, so a listed
        // part has its views 3 and 4 exchanged.
        double e = r - angles->firstTurnDeg;
        if (e < 0.0)
            e += 360.0;
        flip = e == 90.0 || e == 270.0;
    }
    const bool frontLetter = query.letter == L"A" || query.letter == L"C";
    int view = -1;
    switch (QuarterIndex(IntoWholeTurn(r + angles->firstTurnDeg - angles->secondTurnDeg))) {
        case 0: view = frontLetter ? 5 : 6; break;
        case 1: view = flip ? 4 : 3; break;
        case 2: view = frontLetter ? 6 : 5; break;
        case 3: view = flip ? 3 : 4; break;
        default: break;
    }

    std::wstring effective = query.letter;
    // "F" has no row in the tables, so it borrows one by its reference angle: 0, 90, 180 and 270
    // stand for A to D. At 90 the row is B, and a part at rotation 0 has a = 90, so code "02"
    // gives view 6, just as letter A does with a = 0.
    if (query.letter == L"F") {
        const int quarter = QuarterIndex(query.referenceAngleDeg);
        if (quarter < 0)
            return -1;
        effective = std::wstring(1, static_cast<wchar_t>(L'A' + quarter));
    }
    const int letter = LetterIndex(effective);
    const int quarter = QuarterIndex(a);
    // A table entry overrides the first choice. Code "04", letter A and a = 90 read [2][0][1],
    // which is view 6. Code "01" keeps the first choice unless the part is one of the plan-coded
    // ones.
    if (letter >= 0 && quarter >= 0) {
        const std::wstring& v = query.viewCode;
        if (v.size() == 2 && v[0] == L'0' && v[1] >= L'2' && v[1] <= L'6')
            view = kViewsByCode[v[1] - L'2'][letter][quarter];
        else if (v == L"01" && PlanCodedBySides(query.code))
            view = kPlanCodedViews[letter][quarter];
    }
    return view;
}

double ParametricViewRotation(const std::wstring& viewCode, int view)
{
    if (viewCode == L"02")
        return 180.0;
    if (viewCode == L"03")
        return view == 6 ? 270.0 : 90.0;
    if (viewCode == L"04")
        return view == 2 || view == 5 ? 270.0 : 90.0;
    if (viewCode == L"05") {
        constexpr double kTurns[] = {180.0, 0.0, 270.0, 90.0};
        return view >= 1 && view <= 4 ? kTurns[view - 1] : 0.0;
    }
    if (viewCode == L"06") {
        constexpr double kTurns[] = {0.0, 180.0, 90.0, 270.0};
        return view >= 1 && view <= 4 ? kTurns[view - 1] : 0.0;
    }
    return 0.0;
}

ParametricPlacement PlaceParametricView(const ParametricViewQuery& query, int view,
                                        const ParametricTilt& tilt, double heightH)
{
    ParametricPlacement placed;
    placed.rotationDeg = ParametricViewRotation(query.viewCode, view);
    const double t = tilt.pmss;
    double q = 0.0;
    // A tilt of 60 with height 400 lifts by cos 60 * 400 = 200, and no tilt lifts by the full 400.
    // P363 is turned over but not lifted.
    if (tilt.pmsk == 1 && view >= 3) {
        placed.rotationDeg = 180.0;
        q = 180.0;
        if (query.code != L"P363")
            placed.liftY = std::fabs(t) < 0.1 ? heightH : std::cos(host::DegToRad(t)) * heightH;
    }
    // The side-view turn replaces the 180 set above, while the lift stays. Returning here skips
    // the tilt shift.
    if (tilt.pmsd == 3) {
        if (view == 3)
            placed.rotationDeg = -t;
        else if (view == 4)
            placed.rotationDeg = t;
        return placed;
    }
    if (std::fabs(t) <= 0.1)
        return placed;
    q += t;
    double w = tilt.pmsa;
    double u = 0.0;
    const std::wstring& letter = query.letter;
    if (letter == L"A" || letter == L"C" || letter == L"F") {
        if (letter == L"F")
            w = IntoWholeTurn(w - IntoWholeTurn(query.freeAngleDeg));
        // At these axis angles the tilt adds no turn to the view, so the placement reached so far
        // stands.
        if (NearAngle(w, 90.0) || NearAngle(w, 270.0))
            return placed;
        u = letter == L"C" ? w : w - 180.0;
    } else if (letter == L"B" || letter == L"D") {
        if (NearAngle(w, 0.0) || NearAngle(w, 180.0))
            return placed;
        u = letter == L"B" ? w - 270.0 : w - 90.0;
    } else {
        return placed;
    }
    // With PMSK mode 2, height 400 and tilt 30, u = 0 gives 30 - 60 = -30 and a shift of -200; any
    // u of 0.1 or more keeps 30 and shifts by +200.
    if (std::fabs(u) < 0.1)
        q = t < 0.0 ? q + t + 90.0 : q - (90.0 - t);
    placed.rotationDeg = q > 360.0 ? q - 360.0 : q;
    placed.shiftX += std::sin(host::DegToRad(q)) * heightH;
    return placed;
}

int PmskMode(const std::wstring& text)
{
    // "0" is kept apart from an empty text: it gives mode 2, for which the height is measured but
    // the part is not turned over.
    if (text == L"1")
        return 1;
    if (text == L"0")
        return 2;
    return 0;
}

}  // namespace tarvo::section
