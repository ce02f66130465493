/*
 * Draws one straight flight of stairs with a landing beneath each stage deck, along the side given
 * by the deck's first two corners. BuildStairs works out each flight's floor height and checks all
 * slopes before the first member is made. It then sets up a local frame per flight, in which
 * BuildFlight places stringers, treads, landing plate and railings. Sizes and steel names come
 * from the module-wide stage record, so that must be loaded first. The stairs settings are written
 * back only after all flights have gone through.
 */
#include "AddIn/3DDeck/stairs/stair_flights.h"

#include "AddIn/3DDeck/settings/stage_settings.h"
#include "AddIn/Steel3D/stage/member_edits.h"
#include "AddIn/Steel3D/stage/stage_members.h"
#include "AddIn/Steel3D/stage/stage_solids.h"
#include "hostutil/xdata.h"

#include "host/ui/dialogs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdarg>
#include <cwchar>
#include <numbers>

namespace deck {

namespace flight_detail {

// Degrees per radian; atan2 gives radians, whereas the slope limits and the depth table are in
// degrees.
constexpr double kDeg = 180.0 / std::numbers::pi;
constexpr wchar_t kFlatBar[] = L"平鋼";
constexpr wchar_t kRailBar[] = L"FB50x6";
constexpr wchar_t kToeBar[] = L"FB75x6";

// The arguments must match the format in number and type, here an int for %d and a double for
// %.1lf, because nothing checks them.
void StairWarning(const wchar_t* format, ...)
{
    std::array<wchar_t, 256> text{};
    va_list args;
    va_start(args, format);
    std::vswprintf(text.data(), text.size(), format, args);
    va_end(args);
    (void)host::ShowMessageBox({}, text.data(), L"", host::MessageBoxButtons::Ok,
                               host::MessageBoxIcon::Warning);
}

// The deck's record: its level and the height of its top above the stage's placement height.
struct DeckRecord {
    // Stays -1 when no record could be read, which no real level matches.
    int level = -1;
    // Empty when no record could be read, so that a true height of 0 stays distinct from an
    // unknown one.
    std::optional<double> topAbovePlacement;
};

DeckRecord ReadDeckRecord(host::ObjectId id)
{
    host::StringList record;
    DeckRecord deckRecord;
    if (ApiComn_extractAttributesArrayID(id, L"KX_STAGE", &record, false) == 0 &&
        record.size() >= 4) {
        // Of the four or more fields, the first gives the level and the third the height: "2" and
        // "3000" give level 2 and 3000.0.
        deckRecord.level = static_cast<int>(std::wcstol(record[0].c_str(), nullptr, 10));
        deckRecord.topAbovePlacement = std::wcstod(record[2].c_str(), nullptr);
    }
    return deckRecord;
}

// The flight's frame: a point at (a along the run from the foot, c outward from the inner
// stringer line, z).
struct FlightFrame {
    host::Point3d anchor;
    // 1 when the run goes from c0 towards c1, -1 when it goes the other way.
    double sigma = 1;
    double ux = 1, uy = 0;  // c0 -> c1
    double nx = 0, ny = 1;  // u turned left, into the deck
    double sideLength = 0;
    double run = 0;
    double gap = 0;

    // The flight is measured back from the far corner, so a = run always falls on it. With a side
    // of 6000 and a run of 3300, the foot (a = 0) lies 2700 from the anchor and the landing's end
    // at 6000. Because n points into the deck, subtracting gap + c moves the point outward.
    host::Point3d At(double a, double c, double z) const
    {
        const double along = sigma * (sideLength - run + a);
        return {anchor.x + along * ux - (gap + c) * nx, anchor.y + along * uy - (gap + c) * ny, z};
    }
};

// Puts the landing end of the flight at whichever corner of the side lies nearer the pick. The
// anchor is the opposite corner, and sigma turns the run to lead away from it. A pick equally far
// from both counts as nearer c0. Corners that coincide keep the default direction along x instead
// of dividing by zero.
FlightFrame FrameOf(const host::Point3d& c0, const host::Point3d& c1, const host::Point3d& pick,
                    double run, double gap)
{
    FlightFrame f;
    f.sideLength = std::hypot(c1.x - c0.x, c1.y - c0.y);
    if (f.sideLength > 0) {
        f.ux = (c1.x - c0.x) / f.sideLength;
        f.uy = (c1.y - c0.y) / f.sideLength;
    }
    f.nx = -f.uy;
    f.ny = f.ux;
    const bool towardsC1 =
        std::hypot(pick.x - c0.x, pick.y - c0.y) > std::hypot(pick.x - c1.x, pick.y - c1.y);
    f.sigma = towardsC1 ? 1 : -1;
    f.anchor = towardsC1 ? c0 : c1;
    f.run = run;
    f.gap = gap;
    return f;
}

// A member along the flight's slope or landing, foot to top unless the settings turn it.
void StringerMember(const StageSettings& s, const host::Point3d& low, const host::Point3d& high,
                    bool trimmed, const FlightFrame& f)
{
    // Flat bars run from low to high whatever the direction setting; for a channel, direction 1
    // reverses the member.
    const bool upwards = s.stairKind == 1 || s.stairDirection != 1;
    const host::Point3d& start = upwards ? low : high;
    const host::Point3d& end = upwards ? high : low;
    host::ObjectId id;
    (void)Steel3D_MakeMember(start, end, 0, s.steelTransparency, s.stairKindName, s.stairMember,
                             id);
    // The end edits need an existing member, so a failed creation stops here, as does a landing
    // piece, which keeps its square ends.
    if (!trimmed || id.IsNull()) {
        return;
    }
    (void)Steel3D_SetMemberEndOffsets(3, id, 50);
    // The normal is horizontal and follows the run, so both cutting planes stand vertical and the
    // sloped stringer ends plumb at its foot and at its top.
    const host::Vector3d normal(f.ux, f.uy, 0);
    (void)Steel3D_CutMemberByPlane(id, start, normal, 1);
    (void)Steel3D_CutMemberByPlane(id, end, normal, 2);
}

// Lays a rail parallel to the slope, with the height measured straight up from the stringer line,
// not at right angles to it. The top rail uses the chosen steel, the middle rail a fixed flat bar.
void FlightRail(const FlightFrame& f, double c, double zb, double rise, double height,
                bool top, const StageSettings& s, double length)
{
    host::ObjectId id;
    const host::Point3d from = f.At(0, c, zb + height);
    const host::Point3d to = f.At(length, c, zb + rise + height);
    if (top) {
        (void)Steel3D_MakeMember(from, to, 0, s.steelTransparency, s.stairRailKindName,
                                 s.stairRailMember, id);
    } else {
        (void)Steel3D_MakeRolledMember(from, to, 0, s.steelTransparency, kFlatBar, kRailBar, id);
    }
}

void BuildFlight(const StageSettings& s, const FlightFrame& f, double zb, double rise,
                 double treadDepth, double stringerWidth)
{
    const double length = s.stairLength.value;
    const double width = s.stairWidth.value;
    const double tt = s.treadThickness.value;
    // The length is above 0 here, since a length of 0 would give a slope of 90 degrees, which
    // BuildStairs refuses.
    const double tanSlope = rise / length;
    // The second stringer line leaves the full stair width for the treads: width 700 and stringer
    // width 50 put the lines at 0 and 750.
    const double outer = width + stringerWidth;
    const int transparency = s.steelTransparency;

    // The sloped stringers cover a from 0 to length and have their ends trimmed; the level pair
    // after them continues from length to the end of the landing.
    for (const double c : {0.0, outer}) {
        StringerMember(s, f.At(0, c, zb), f.At(length, c, zb + rise), true, f);
    }
    for (const double c : {0.0, outer}) {
        StringerMember(s, f.At(length, c, zb + rise), f.At(f.run, c, zb + rise), false, f);
    }

    const StairSteps steps = StairStepsOf(rise, s.riserHeight.value);
    // Treads start half a stringer width out and are swept across the stair width: with 700 and 50
    // they cover 25 to 725, between the lines at 0 and 750.
    const double c = stringerWidth / 2;
    const host::Vector3d outward(-f.nx * width, -f.ny * width, 0);
    // The bound is inclusive on purpose: the pass after the last tread makes the landing plate.
    for (int step = 0; step <= steps.treads; ++step) {
        const double rs = (step + 1) * steps.riser;
        // Centres the tread where the slope line reaches its height. With rise 2000, length 2500,
        // riser 200 and depth 305, the first tread is at height 200, centred on 250, and reaches
        // from 97.5 to 402.5.
        const double ss = rs / tanSlope - treadDepth / 2;
        std::vector<std::array<double, 2>> profile;
        if (step < steps.treads) {
            // Outline of a folded plate: the front edge turns down to 30 below the top face, the
            // rear edge turns up to 30 above the underside. At thickness 4.5 the rear edge ends
            // 25.5 above the top face.
            profile = {{ss, rs},
                       {ss + treadDepth - tt, rs},
                       {ss + treadDepth - tt, rs + 30 - tt},
                       {ss + treadDepth, rs + 30 - tt},
                       {ss + treadDepth, rs - tt},
                       {ss + tt, rs - tt},
                       {ss + tt, rs - 30},
                       {ss, rs - 30}};
        } else {
            // The landing keeps the front edge but has no rear fold; its plate runs level to the
            // end of the run.
            profile = {{ss, rs},           {f.run, rs},      {f.run, rs - tt},
                       {ss + tt, rs - tt}, {ss + tt, rs - 30}, {ss, rs - 30}};
        }
        std::vector<host::Point3d> outline;
        for (const auto& [a, z] : profile) {
            outline.push_back(f.At(a, c, zb + z));
        }
        (void)Steel3D_MakeSweptStageSolid(outline, outward, s.treadColour, s.treadTransparency);
    }

    if (s.drawStairRail == 0) {
        return;
    }
    const double hr = s.stairRailHeight.value;
    const double hm = s.stairMidRailHeight.value;
    for (const double line : {0.0, outer}) {
        FlightRail(f, line, zb, rise, hm, false, s, length);
        FlightRail(f, line, zb, rise, hr, true, s, length);
    }
    const int posts = static_cast<int>(s.stairRailPosts.value);
    host::ObjectId id;
    // Gives posts + 2 positions, as the foot and the top of the slope always get one. Two posts
    // over a length of 2500 stand at 0, 833.3, 1666.7 and 2500.
    for (int m = 0; m <= posts + 1; ++m) {
        const double a = m * length / (posts + 1);
        const double z = zb + a * tanSlope;
        for (const double line : {0.0, outer}) {
            const host::Point3d foot = f.At(a, line, z);
            const host::Point3d head = f.At(a, line, z + hr);
            // The post at the foot is made of the top rail's steel, the others of the fixed flat
            // bar.
            if (m == 0) {
                (void)Steel3D_MakeRolledMember(foot, head, std::numbers::pi / 2, transparency,
                                               s.stairRailKindName, s.stairRailMember, id);
            } else {
                (void)Steel3D_MakeRolledMember(foot, head, std::numbers::pi / 2, transparency,
                                               kFlatBar, kRailBar, id);
            }
        }
    }
    // From here on the railing follows the landing, on the outer line only; the inner line is the
    // one facing the deck.
    const double top = zb + rise;
    (void)Steel3D_MakeMember(f.At(length, outer, top + hm), f.At(f.run, outer, top + hm), 0,
                             transparency, kFlatBar, kRailBar, id);
    (void)Steel3D_MakeMember(f.At(length, outer, top + hr), f.At(f.run, outer, top + hr), 0,
                             transparency, s.stairRailKindName, s.stairRailMember, id);
    (void)Steel3D_MakeRolledMember(f.At(f.run, outer, top), f.At(f.run, outer, top + hr),
                                   std::numbers::pi / 2, transparency, kFlatBar, kRailBar, id);
    (void)Steel3D_MakeMember(f.At(length - 100, outer, top + 87.5),
                             f.At(f.run, outer, top + 87.5), 0, transparency, kFlatBar, kToeBar,
                             id);
}

}  // namespace flight_detail

// Reads the first two measures of a member name, skipping "FB" or a single leading letter and then
// an optional hyphen. "FB50x6" gives 50 and 6, "C-100x50x5" gives 100 and 50. A name that fits no
// pattern keeps 100 and 50 and still returns 0; -1 means that a measure is 0.5 or less.
int ParseStairMember(const std::wstring& name, double& h, double& b)
{
    h = 100;
    b = 50;
    const std::size_t prefix = name.rfind(L"FB", 0) == 0 ? 2 : 1;
    const std::size_t x = name.find(L'x', prefix);
    if (x != std::wstring::npos && x > prefix) {
        std::size_t from = prefix;
        if (name[from] == L'-') {
            ++from;
        }
        h = std::wcstod(name.substr(from, x - from).c_str(), nullptr);
        if (x + 1 < name.size()) {
            const std::size_t next = name.find(L'x', x + 1);
            b = std::wcstod(name.substr(x + 1, next == std::wstring::npos ? std::wstring::npos
                                                                           : next - x - 1)
                                .c_str(),
                            nullptr);
        }
    } else if (x == std::wstring::npos && name.rfind(L"φ", 0) == 0) {
        // The diameter follows the φ (a two-byte character in the house's single-byte names).
        h = std::wcstod(name.substr(1).c_str(), nullptr);
        // A round bar has a single measure, so the final test returns -1 although h has been
        // filled.
        b = 0;
    }
    return h > 0.5 && b > 0.5 ? 0 : -1;
}

bool StairSlopeInRange(double slopeDeg)
{
    // 45 itself is in range: a run as long as its rise (the defaults' upper deck) gives it, and
    // atan2 may land a hair beside it.
    constexpr double kSlopeToleranceDeg = 1e-9;
    return slopeDeg >= 30 - kSlopeToleranceDeg && slopeDeg <= 45 + kSlopeToleranceDeg;
}

// Steeper flights and lower risers get shallower treads. A slope of 38.66 degrees is 8.66 above
// 30, which is band 3, and a riser of 200 takes the last column, giving 305. A slope outside the
// range gives no depth.
std::optional<double> StairTreadDepth(double slopeDeg, double riser)
{
    static constexpr std::array<std::array<double, 3>, 6> kDepths = {{{335, 365, 400},
                                                                      {305, 335, 365},
                                                                      {280, 305, 335},
                                                                      {260, 280, 305},
                                                                      {240, 260, 280},
                                                                      {220, 240, 260}}};
    if (!StairSlopeInRange(slopeDeg)) {
        return std::nullopt;
    }
    // Bands of 2.5 degrees from 30; 45 takes the last band's row (42.5 to 45).
    const auto band = static_cast<std::size_t>(std::max(0.0, slopeDeg - 30) / 2.5);
    const std::size_t column = riser < 180 ? 0 : riser < 200 ? 1 : 2;
    return kDepths[std::min<std::size_t>(band, 5)][column];
}

// Splits a rise into equal risers; the landing takes the last one, so there is one tread fewer
// than risers. A rise of 2000 at 200 gives 9 treads and keeps 200. A rise of 1900 leaves 100 over,
// so it becomes 10 risers of 190, again with 9 treads. A remainder below 0.5 is ignored rather
// than given a step of its own.
StairSteps StairStepsOf(double rise, double riser)
{
    const int k = static_cast<int>(rise / riser);
    if (rise - k * riser < 0.5) {
        return {k - 1, riser};
    }
    return {k, rise / (k + 1)};
}

// Expects four corners per deck, one id per deck and the decks from the lowest upwards, because
// each flight stands on the deck before it. Returns 0 when all flights went through and -1 on a
// refusal.
int BuildStairs(int decks, const std::vector<host::Point3d>& corners,
                const std::vector<host::ObjectId>& ids, const host::Point3d& pick)
{
    if (decks <= 0 || corners.size() != static_cast<std::size_t>(decks) * 4 ||
        ids.size() < static_cast<std::size_t>(decks)) {
        return -1;
    }
    const StageSettings& s = Stage();
    const double length = s.stairLength.value;
    std::vector<double> floors(static_cast<std::size_t>(decks));
    // Every slope is checked before anything is built: a refused run leaves the drawing as it was.
    for (std::size_t j = 0; j < floors.size(); ++j) {
        const double top = corners[j * 4].z;
        const flight_detail::DeckRecord record = flight_detail::ReadDeckRecord(ids[j]);
        if (j == 0) {
            // The lowest flight starts at the stage's placement height: a top at 5000 recorded as
            // 2000 above placement gives a floor at 3000. Without a record the floor is taken as
            // 0.
            floors[j] = record.topAbovePlacement ? top - *record.topAbovePlacement : 0;
        } else {
            // Upper flights start on the top of the deck below: tops at 2000 and 4000 give the
            // second flight a floor of 2000 and a rise of 2000.
            floors[j] = corners[(j - 1) * 4].z;
        }
        const double slope = std::atan2(top - floors[j], length) * flight_detail::kDeg;
        // Refused here so that no flight is left half built.
        if (!StairSlopeInRange(slope)) {
            // The level is named only if the record gave a usable one; an unread record holds -1
            // and takes the general text.
            if (record.level >= 1 && record.level <= kMostStageLevels) {
                flight_detail::StairWarning(
                    L"%d段目のステージ下側階段の角度 ( %.1lf°) が適用外です。　", record.level,
                    slope);
            } else {
                flight_detail::StairWarning(L"ステージ階段角度 ( %.1lf°) が適用外です。　", slope);
            }
            return -1;
        }
    }
    double stringerH = 0;
    double stringerWidth = 0;
    (void)ParseStairMember(s.stairMember, stringerH, stringerWidth);
    // Rise and slope come from the same floors and length as in the first pass, so the depth test
    // below repeats a check already passed.
    for (std::size_t j = 0; j < floors.size(); ++j) {
        const double rise = corners[j * 4].z - floors[j];
        const double slope = std::atan2(rise, length) * flight_detail::kDeg;
        const std::optional<double> depth = StairTreadDepth(slope, s.riserHeight.value);
        if (!depth) {
            flight_detail::StairWarning(L"階段角度 ( %.1lf°) が適用外です。　", slope);
            return -1;
        }
        const flight_detail::FlightFrame frame =
            flight_detail::FrameOf(corners[j * 4], corners[j * 4 + 1], pick,
                                   length + s.landingLength.value, s.stairGap);
        flight_detail::BuildFlight(s, frame, floors[j], rise, *depth, stringerWidth);
    }
    // Reached only when no flight was refused, so a refused run leaves the stored stairs values as
    // they were.
    SaveStageSettings(StageGroup::stairs);
    return 0;
}

}  // namespace deck
