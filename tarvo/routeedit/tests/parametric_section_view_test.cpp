// The view, rotation and placement of a parametric part's section, and the parameter files and
// section drawings joined to their parts folders.
#include "tarvo/routeedit/section/parametric_section_view.h"
#include "tarvo/routeedit/section/part_section_paths.h"

#include "tarvo/app/tests/tarvo_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>

namespace tarvo::testing {
namespace {

using section::ParametricViewQuery;

// Drives view selection, view rotation and placement of a parametric part's section through tables
// of expected values, then checks the path and parameter-id helpers. Query packs codes, letter and
// angles into the one value that view selection and placement both take. The placement tests pass
// the view number by hand instead of asking ParametricSectionView for it, so a wrong selection
// does not upset them. The path tests work on strings alone, while the id-list test writes a file
// through its fixture and reads it back.
ParametricViewQuery Query(const wchar_t* code, const wchar_t* view, const wchar_t* letter,
                          double rotation, double reference = 0, double freeAngle = 0)
{
    return {code, view, letter, rotation, reference, freeAngle};
}

TEST(ParametricSectionView, TheViewFollowsTheLetterTheRotationAndTheViewCode)
{
    struct Case {
        const char* name;
        ParametricViewQuery query;
        int view;
    };
    // With code P100, view code 01 and letter A, the turns 0, 90, 180 and 270 give views 5, 3, 6
    // and 4; P501 and P201 give 4 at 90 instead of 3. In the 02 to 06 rows the "a" of the names is
    // the rotation plus a quarter turn for each letter after A, folded into one turn: D at 270
    // gives 270 + 270 - 360 = 180. Letter F goes by the reference angle, and -1 means there is no
    // view.
    const Case cases[] = {
        {"front of an A section", Query(L"P100", L"01", L"A", 0), 5},
        {"right side", Query(L"P100", L"01", L"A", 90), 3},
        {"back", Query(L"P100", L"01", L"A", 180), 6},
        {"left side", Query(L"P100", L"01", L"A", 270), 4},
        {"a B section sees the front as the back", Query(L"P100", L"01", L"B", 0), 5},
        {"a flipping code swaps the sides", Query(L"P501", L"01", L"A", 90), 4},
        {"a flipping code on a B section", Query(L"P501", L"01", L"B", 0), 5},
        {"45 degrees has no view", Query(L"P100", L"01", L"A", 45), -1},
        {"05 on B at a = 90 is the bottom", Query(L"P100", L"05", L"B", 0), 2},
        {"03 on D at a = 180", Query(L"P100", L"03", L"D", 270), 6},
        {"02 on C at a = 0", Query(L"P100", L"02", L"C", 180), 5},
        {"06 on A at a = 270", Query(L"P100", L"06", L"A", 270), 4},
        {"a plan-coded part by its sides", Query(L"P201", L"01", L"A", 90), 4},
        {"a plan-coded part on D", Query(L"P221", L"01", L"D", 90), 4},
        {"F at a reference angle of 30 is not drawn", Query(L"P100", L"05", L"F", 0, 30), -1},
        {"F at 90 reads as B", Query(L"P100", L"05", L"F", 0, 90, 0), 2},
        {"an unknown letter", Query(L"P100", L"01", L"Q", 0), -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(section::ParametricSectionView(c.query), c.view) << c.name;
}

TEST(ParametricSectionView, TheViewCodeTurnsTheReference)
{
    struct Case {
        const wchar_t* code;
        int view;
        double rotation;
    };
    // The turn depends on the pair of view code and view, not on either alone: view 3 turns by 180
    // under 02, 270 under 05 and 90 under 06. The values are compared exactly, so the result must
    // be a whole quarter turn with no rounding residue.
    const Case cases[] = {
        {L"01", 5, 0},   {L"02", 3, 180}, {L"03", 6, 270}, {L"03", 2, 90},  {L"04", 5, 270},
        {L"04", 1, 90},  {L"05", 1, 180}, {L"05", 2, 0},   {L"05", 3, 270}, {L"05", 4, 90},
        {L"05", 6, 0},   {L"06", 1, 0},   {L"06", 2, 180}, {L"06", 3, 90},  {L"06", 4, 270},
    };
    for (const Case& c : cases)
        EXPECT_EQ(section::ParametricViewRotation(c.code, c.view), c.rotation)
            << c.code << " view " << c.view;
}

TEST(ParametricSectionView, UpsideDownPartsAreTurnedAndLiftedByTheirHeight)
{
    const double h = 400;
    const ParametricViewQuery side = Query(L"P100", L"01", L"A", 270);
    // A 1 in the first tilt field marks the part as upside down. A half turn about the origin puts
    // a part that stood from 0 to 400 at -400 to 0, and the lift by h brings it back.
    const auto standing = section::PlaceParametricView(side, 4, {1, 0, 0, 0}, h);
    EXPECT_EQ(standing.rotationDeg, 180.0);
    EXPECT_EQ(standing.liftY, h);
    EXPECT_EQ(standing.shiftX, 0.0);

    // The same tilt in view 2 gives neither turn nor lift, so the view decides whether being
    // upside down matters.
    const auto plan = section::PlaceParametricView(side, 2, {1, 0, 0, 0}, h);
    EXPECT_EQ(plan.rotationDeg, 0.0);
    EXPECT_EQ(plan.liftY, 0.0);
    // Same view, rotation and tilt as the first case, but code P363 drops the lift and keeps the
    // half turn. The lift therefore depends on the part code as well.
    const auto kept = section::PlaceParametricView(Query(L"P363", L"01", L"A", 270), 4,
                                                   {1, 0, 0, 0}, h);
    EXPECT_EQ(kept.rotationDeg, 180.0);
    EXPECT_EQ(kept.liftY, 0.0);
    // A 2 in the first field means upright, which leaves the view as it is.
    const auto upright = section::PlaceParametricView(side, 4, {2, 0, 0, 0}, h);
    EXPECT_EQ(upright.rotationDeg, 0.0);
    EXPECT_EQ(upright.liftY, 0.0);
}

TEST(ParametricSectionView, TiltedPartsTurnWhenTheSectionLooksAcrossTheirAxis)
{
    const double h = 400;
    const double sin30 = std::sin(std::numbers::pi / 6);
    struct Case {
        const char* name;
        ParametricViewQuery query;
        int view;
        section::ParametricTilt tilt;
        double rotation, liftY, shiftX;
    };
    // The tilt holds the mode, the tilt angle, the axis direction and the PMSD number. A tilt of
    // 30 with h = 400 shifts by sin 30 * 400 = 200, and turning the axis by 180 reverses both turn
    // and shift. Upside down adds the half turn first: 180 + 60 = 240, with a lift of cos 60 * 400
    // = 200. Letter F with a free angle of 90 gives the same results as B. With PMSD 3 the side
    // views turn by the tilt, in opposite senses, without lift or shift.
    const Case cases[] = {
        {"across the axis", Query(L"P100", L"01", L"A", 0), 5, {0, 30, 0, 0}, 30, 0, sin30 * h},
        {"along the axis", Query(L"P100", L"01", L"A", 0), 5, {0, 30, 90, 0}, 0, 0, 0},
        {"the axis facing the view", Query(L"P100", L"01", L"A", 0), 5, {0, 30, 180, 0}, -30, 0,
         -sin30 * h},
        {"a negative tilt facing the view", Query(L"P100", L"01", L"A", 0), 5, {0, -20, 180, 0},
         50, 0, std::sin(50 * std::numbers::pi / 180) * h},
        {"B along the axis", Query(L"P100", L"01", L"B", 0), 5, {0, 30, 180, 0}, 0, 0, 0},
        {"B facing the axis", Query(L"P100", L"01", L"B", 0), 5, {0, 30, 270, 0}, -30, 0,
         -sin30 * h},
        {"F turns the axis by its angle", Query(L"P100", L"01", L"F", 0, 0, 90), 5,
         {0, 30, 180, 0}, 0, 0, 0},
        {"F facing the turned axis", Query(L"P100", L"01", L"F", 0, 0, 90), 5, {0, 30, 270, 0},
         -30, 0, -sin30 * h},
        {"upside down and tilted", Query(L"P100", L"01", L"A", 90), 3, {1, 60, 0, 0}, 240,
         std::cos(std::numbers::pi / 3) * h, std::sin(240 * std::numbers::pi / 180) * h},
        {"a tiny tilt is none", Query(L"P100", L"01", L"A", 0), 5, {0, 0.05, 0, 0}, 0, 0, 0},
        {"PMSD 3, right side", Query(L"P100", L"01", L"A", 90), 3, {0, 25, 0, 3}, -25, 0, 0},
        {"PMSD 3, left side", Query(L"P100", L"01", L"A", 270), 4, {0, 25, 0, 3}, 25, 0, 0},
        {"PMSD 3, front", Query(L"P100", L"01", L"A", 0), 5, {0, 25, 0, 3}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const auto placed = section::PlaceParametricView(c.query, c.view, c.tilt, h);
        EXPECT_NEAR(placed.rotationDeg, c.rotation, 1e-9) << c.name;
        EXPECT_NEAR(placed.liftY, c.liftY, 1e-9) << c.name;
        EXPECT_NEAR(placed.shiftX, c.shiftX, 1e-9) << c.name;
    }
}

TEST(ParametricSectionView, PmskReadsOneAsUpsideDownAndZeroAsUpright)
{
    // The 1 and 2 returned here have the same meaning as the first tilt field in the placement
    // tests. Other text, empty included, gives 0, which is neither.
    EXPECT_EQ(section::PmskMode(L"1"), 1);
    EXPECT_EQ(section::PmskMode(L"0"), 2);
    EXPECT_EQ(section::PmskMode(L""), 0);
    EXPECT_EQ(section::PmskMode(L"2"), 0);
}

TEST(PartSectionPaths, ParameterFilesAreMovedIntoTheStandardPartsFolder)
{
    const std::wstring folder = L"C:\\kx\\Parts\\";
    struct Case {
        const wchar_t* path;
        std::optional<std::wstring> want;
    };
    // A path from elsewhere keeps its part folder and file name: D:\other\P\param.csv ends up as
    // P\param.csv below the folder. A path already inside is matched without regard to case and
    // comes back in the folder's own spelling. A ".." part, a drive with a bare file name, and a
    // path without a file name give no value.
    const Case cases[] = {
        {L"\\P\\param.csv", L"C:\\kx\\Parts\\P\\param.csv"},
        {L"D:\\other\\P\\param.csv", L"C:\\kx\\Parts\\P\\param.csv"},
        {L"C:\\kx\\Parts\\P\\param.csv", L"C:\\kx\\Parts\\P\\param.csv"},
        {L"c:\\KX\\parts\\P\\param.csv", L"C:\\kx\\Parts\\P\\param.csv"},
        {L"P\\param.csv", L"C:\\kx\\Parts\\P\\param.csv"},
        {L"param.csv", L"C:\\kx\\Parts\\param.csv"},
        {L"\\P\\..\\..\\secret.csv", std::nullopt},
        {L"..\\secret.csv", std::nullopt},
        {L"D:\\other\\..\\x.csv", std::nullopt},
        {L"D:\\param.csv", std::nullopt},
        {L"", std::nullopt},
        {L"\\", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(section::RelocateParameterPath(folder, c.path), c.want) << c.path;
    // A folder without its closing backslash must still be joined with exactly one.
    EXPECT_EQ(section::RelocateParameterPath(L"C:\\kx\\Parts", L"\\P\\a.csv"),
              std::optional<std::wstring>(L"C:\\kx\\Parts\\P\\a.csv"));
}

TEST(PartSectionPaths, RecordNamesMustStayInTheirFolder)
{
    for (const wchar_t* name : {L"機器\\", L"PUMP-A", L"a\\b", L""})
        EXPECT_TRUE(section::StaysInPartsFolder(name)) << name;
    // A ".." part is refused even where the name would resolve inside the folder, as a/../x does,
    // and with either kind of slash. C:x counts as leaving too, because a drive prefix needs no
    // slash to point elsewhere.
    for (const wchar_t* name : {L"..\\x", L"a\\..\\..\\x", L"a/../x", L"\\x", L"/x", L"C:x",
                                L"D:\\x"})
        EXPECT_FALSE(section::StaysInPartsFolder(name)) << name;
}

class ParameterIdListTest : public TarvoTest {};

TEST_F(ParameterIdListTest, EveryThirdFieldFromTheFourthOfTheRowIsAnId)
{
    // Rows count from 0. Row 0 has its ids at fields 4, 7 and 10, which are W, H and D; row 2 ends
    // after three fields and so has none.
    WriteBytes(SystemDir() / "params.csv", "P501|a|b|W|c|d|H|e|f|D\nP502|a|b|L\nP503|a|b\n");
    const std::wstring file = L"C:\\kx\\System\\params.csv";
    host::StringList ids;
    EXPECT_EQ(ReadParameterIdList(file, 0, ids), 0);
    EXPECT_EQ(ids, (host::StringList{L"W", L"H", L"D"}));
    EXPECT_EQ(ReadParameterIdList(file, 1, ids), 0);
    EXPECT_EQ(ids, (host::StringList{L"L"}));
    // The list still holds L from the call before, so the empty check below proves that a failing
    // read clears it.
    EXPECT_EQ(ReadParameterIdList(file, 2, ids), -1);
    EXPECT_TRUE(ids.empty());
    EXPECT_EQ(ReadParameterIdList(file, 3, ids), -1);
    EXPECT_EQ(ReadParameterIdList(file, -1, ids), -1);
    EXPECT_EQ(ReadParameterIdList(L"C:\\kx\\System\\none.csv", 0, ids), -1);
}

}  // namespace
}  // namespace tarvo::testing
