// The NF duct fitting table: fittings drawn as blocks with their KX_DUCTPARA lists, captured with
// NfDuct_SetFitting, and the look-ups of codes, sizes, bend angles and nozzle codes.
#include "AddIn/KXRVMNFFILE/duct/nf_duct_capture.h"
#include "AddIn/KXRVMNFFILE/duct/nf_fitting_table.h"
#include "AddIn/KXRVMNFFILE/tests/nf_duct_fixture.h"

#include <cmath>
#include <numbers>

namespace {
namespace nf_fitting_table_test {

using nf_duct_test::FittingPara;

// Builds one fitting block per case in the fixture's drawing, reads it back into an NfDuctElement
// and checks what was derived from its code, orientation and parameter list. Most cases go through
// Capture, which ends in NfDuct_SetFitting. The size, nozzle code and bend angle cases call their
// look-ups directly. Positions in the values array carry meaning per kind, so the expected indices
// differ between elbows, tees and corners.
class NfFittingTable : public nf_duct_test::NfDuctFixture {
protected:
    // The fitting captured from a two-port block (three ports for the round tee).
    std::optional<NfDuctElement> Capture(const std::wstring& code, int orientation,
                                         const host::StringList& parameters)
    {
        // Both ports lie on the x axis, 300 to either side of the insertion point, whatever sizes
        // the parameters give. The values checked below therefore have to come from the parameter
        // list.
        std::vector<host::Point3d> ports{{-300, 0, 0}, {300, 0, 0}};
        if (code == L"LJD440" || code == L"LJD140" || code == L"LJD150")
            ports.push_back({0, 300, 0});
        const host::ObjectId id =
            Fitting(code, {0, 0, 0}, ports, FittingPara(code, orientation, parameters));
        NfDuctElement element;
        NfDuctLink link;
        // Element and link are initialised together before the capture, so a field the fitting
        // does not set holds its initial value. The checks for blank names and zero values rely on
        // this.
        NfDuct_InitElement(element, link);
        // A refusal becomes an empty optional, so a case can tell a rejected fitting from one
        // accepted with an empty kind.
        if (!NfDuct_SetFitting(id, code, element))
            return std::nullopt;
        return element;
    }
};

std::vector<std::wstring> Names(const NfDuctElement& e, int count)
{
    // The count must not exceed the size of valueNames, because the range is taken without a
    // check.
    return {e.valueNames.begin(), e.valueNames.begin() + count};
}

// Both ends are 600 x 400, which makes this the plain elbow. The reducing cases below vary W2 or
// its spelling.
const host::StringList kElbow{L"W1:600", L"H1:400", L"W2:600", L"H2:400", L"R2:300", L"A2:90"};

TEST_F(NfFittingTable, AnElbowOfEqualSizesIsFreeWithItsRadius)
{
    const auto e = Capture(L"LJD120", 1, kElbow);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->nfKind, L"ELBW");
    EXPECT_EQ(e->nfName, L"FREE          ");
    EXPECT_EQ(e->values[0], 600);
    EXPECT_EQ(e->values[1], 400);
    EXPECT_EQ(e->values[2], 600);  // 600 / 2 + 300
    EXPECT_EQ(e->values[3], 90);
    // For an ELBW the radius stands at index 2 and the angle at index 3. A REDE has them the other
    // way round, so code reading an angle must look at the kind first.
    EXPECT_EQ(Names(*e, 5), (std::vector<std::wstring>{L"W", L"H", L"R", L"A", L""}));
    EXPECT_EQ(e->orientation, 1);
    // The parameter keys and numbers are kept in their order.
    EXPECT_EQ(e->parameterKeys[0], L"W1");
    EXPECT_EQ(e->parameterKeys[5], L"A2");
    EXPECT_EQ(e->parameterValues[4], 300);
    // Six parameters were given, so index 6 is the first unused slot and stays 0.
    EXPECT_EQ(e->parameterValues[6], 0);
}

TEST_F(NfFittingTable, ReducingElbowsAreNamedByAngleAndCarryTheirOffset)
{
    struct Case {
        const char* what;
        int orientation;
        host::StringList parameters;
        std::wstring kind, name;
        double v3, v6, v7;
    };
    // The radius value is W1 / 2 + R2: 600 / 2 + 300 = 600, and 300 where R2 is 0. Angles 30, 45,
    // 60 and 90 appear in the name, while 50 falls back to R90L. The pair 600 and 600.0 counts as
    // reducing although the numbers are equal, so the sizes are told apart by their text. Z2 lands
    // in DZ with its sign turned for orientation 2, and in DY unchanged for orientation 4.
    const Case cases[] = {
        {"W2 500", 1, {L"W1:600", L"H1:400", L"W2:500", L"H2:400", L"R2:300", L"A2:90"},
         L"REDE", L"R90L          ", 600, 0, 0},
        {"A2 45", 1, {L"W1:600", L"H1:400", L"W2:500", L"H2:400", L"R2:300", L"A2:45"},
         L"REDE", L"R45L          ", 600, 0, 0},
        {"A2 50", 1, {L"W1:600", L"H1:400", L"W2:500", L"H2:400", L"R2:300", L"A2:50"},
         L"REDE", L"R90L          ", 600, 0, 0},
        {"600 against 600.0", 1,
         {L"W1:600", L"H1:400", L"W2:600.0", L"H2:400", L"R2:300", L"A2:30"}, L"REDE",
         L"R30L          ", 600, 0, 0},
        {"orientation 2, Z2 100", 2,
         {L"W1:600", L"H1:400", L"W2:500", L"H2:400", L"R2:0", L"A2:60", L"Z2:100"}, L"REDE",
         L"R60L          ", 300, 0, -100},
        {"orientation 4, Z2 100", 4,
         {L"W1:600", L"H1:400", L"W2:500", L"H2:400", L"R2:0", L"A2:90", L"Z2:100"}, L"REDE",
         L"R90L          ", 300, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto e = Capture(L"LJD120", c.orientation, c.parameters);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->nfKind, c.kind);
        EXPECT_EQ(e->nfName, c.name);
        EXPECT_EQ(e->values[3], c.v3);
        EXPECT_EQ(e->values[6], c.v6);
        EXPECT_EQ(e->values[7], c.v7);
        // The names are the same for every reducing case, even where the offsets at DY and DZ are
        // 0.
        EXPECT_EQ(Names(*e, 8), (std::vector<std::wstring>{L"W", L"H", L"A", L"R", L"HH", L"WW",
                                                           L"DY", L"DZ"}));
    }
}

TEST_F(NfFittingTable, ABranchTeeTakesItsSideFromOrientationAndOffset)
{
    struct Case {
        const char* what;
        int orientation;
        const wchar_t* offset;
        int side;
        double run;  // the distance the angle is taken over
    };
    // The branch is 300 wide, so an offset of 150 puts it flush with one side. Orientation 1 then
    // gives side 2 and orientation 2 gives side 3; a negative offset turns 2 into 3, and a zero
    // offset gives side 1. The run is half the branch width plus the size of the offset: 150 + 150
    // = 300 when flush, 150 + 0 when centred.
    const Case cases[] = {
        {"flush, orientation 1", 1, L"S4:150", 2, 300},
        {"flush, orientation 2", 2, L"S4:150", 3, 300},
        {"flush, negative offset, orientation 1", 1, L"S4:-150", 3, 300},
        {"centred", 1, L"S4:0", 1, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto e = Capture(L"LJD141", c.orientation,
                               {L"W4:300", L"H4:200", L"L2:400", L"W2:600", L"H2:400", c.offset});
        ASSERT_TRUE(e);
        EXPECT_EQ(e->nfKind, L"BTEE");
        EXPECT_EQ(e->branchSide, c.side);
        // Over a length of 400 the flush branch gives about 53.13 degrees and the centred one
        // about 69.44. The value is stored in degrees.
        EXPECT_NEAR(e->values[3], std::atan2(400.0, c.run) * 180.0 / std::numbers::pi, 1e-9);
        EXPECT_EQ(e->values[4], 400);
        EXPECT_EQ(e->values[5], 600);
        EXPECT_EQ(e->attached, 1);
    }
}

TEST_F(NfFittingTable, DerivedValuesOfCornersTeesAndDampers)
{
    // No angle or radius is passed here, yet the corner carries 90 degrees and two equal lengths
    // of 350.
    const auto corner = Capture(L"LJD12B", 1, {L"W1:400", L"H1:300"});
    ASSERT_TRUE(corner);
    EXPECT_EQ(corner->nfKind, L"CRNR");
    EXPECT_EQ(corner->values[2], 90);
    EXPECT_EQ(corner->values[3], 350);
    EXPECT_EQ(corner->values[4], 350);

    // This tee and the branch after it differ in A2 alone. At 90 the result is a DTEE with its
    // variant flag set; at 45 the same code gives a DYBR with the flag clear and other formulas
    // for its values.
    const auto tee = Capture(L"LJD440", 3, {L"D1:400", L"D2:200", L"A2:90", L"L1:100", L"L2:50"});
    ASSERT_TRUE(tee);
    EXPECT_EQ(tee->nfKind, L"DTEE");
    EXPECT_EQ(tee->nfName, L"CTE           ");
    EXPECT_EQ(tee->variantFlag, 1);
    EXPECT_EQ(tee->values[3], 400);  // 2 x 100 + 200
    EXPECT_EQ(tee->values[4], 250);  // 400 / 2 + 50
    EXPECT_EQ(tee->valueMarks[1], L"C");

    const auto y = Capture(L"LJD440", 3, {L"D1:400", L"D2:200", L"A2:45", L"L1:100", L"L2:50"});
    ASSERT_TRUE(y);
    EXPECT_EQ(y->nfKind, L"DYBR");
    EXPECT_EQ(y->nfName, L"C45Y          ");
    EXPECT_EQ(y->variantFlag, 0);
    EXPECT_EQ(y->values[4], 450);
    // Works out to about 482.84, that is 282.84 + 200.
    EXPECT_NEAR(y->values[2], 2 * 200 * std::sin(std::numbers::pi / 4) + 200, 1e-9);

    const auto damper = Capture(L"LMDP001", 1, {L"W1:400", L"H1:300", L"L2:250"});
    ASSERT_TRUE(damper);
    EXPECT_EQ(damper->nfKind, L"DMCR");
    EXPECT_EQ(damper->nfName, L"RDAM1         ");
    EXPECT_EQ(damper->valueMarks[2], L"C");
    EXPECT_EQ(damper->values[2], 250);
}

TEST_F(NfFittingTable, TeesOfTheFourteenFamilyKeepOnlyTheirParameters)
{
    for (const wchar_t* code : {L"LJD140", L"LJD150"}) {
        SCOPED_TRACE(host::ToUtf8(code));
        // Capture succeeds for these codes, so an empty kind must not be read as a failed capture.
        // The name is still padded to fourteen blanks, and the parameter keys and values are
        // filled as for other fittings.
        const auto e = Capture(code, 1, {L"W1:400", L"H1:300"});
        ASSERT_TRUE(e);
        EXPECT_EQ(e->nfKind, L"");
        EXPECT_EQ(e->nfName, std::wstring(14, L' '));
        EXPECT_EQ(e->valueNames[0], L"");
        EXPECT_EQ(e->values[0], 0);
        EXPECT_EQ(e->parameterKeys[1], L"H1");
        EXPECT_EQ(e->parameterValues[0], 400);
    }
}

TEST_F(NfFittingTable, AnUnknownCodeOrAMissingOrientationIsRefused)
{
    EXPECT_FALSE(Capture(L"LJD999", 1, {L"W1:400"}));
    // The same parameters are accepted with orientation 1 in the first case, so the refusal comes
    // from the orientation alone. Both 0 and 7 are out of range.
    EXPECT_FALSE(Capture(L"LJD120", 0, kElbow));
    EXPECT_FALSE(Capture(L"LJD120", 7, kElbow));
}

TEST_F(NfFittingTable, NozzleCodesAreFourteenCharacters)
{
    // The padding counts towards the length: three letters and eleven blanks. Size 200 gives the
    // bare code, whereas 100 and 445 get a number after the letters.
    EXPECT_EQ(NfDuct_NozzleCode(200), L"NOZ" + std::wstring(11, L' '));
    EXPECT_EQ(NfDuct_NozzleCode(100), L"NOZ20         ");
    EXPECT_EQ(NfDuct_NozzleCode(445), L"NOZ300        ");
    // A fractional size must not lengthen the code.
    EXPECT_EQ(NfDuct_NozzleCode(100.5).size(), 14u);
}

TEST_F(NfFittingTable, CodesSizesAndExportableBlocks)
{
    // W1 is left out on purpose so that the size has to come from W2. Its 450.7 is cut to 450,
    // where rounding would give 451.
    const host::ObjectId elbow = Fitting(L"LJD120", {0, 0, 0}, {{-300, 0, 0}, {300, 0, 0}},
                                         FittingPara(L"LJD120", 1, {L"W2:450.7"}));
    NfDuctElement element;
    NfDuctLink link;
    NfDuct_InitElement(element, link);
    ASSERT_TRUE(NfDuct_ReadCode(elbow, 2, element));
    EXPECT_EQ(element.shapeProgram, L"LJD120");
    EXPECT_TRUE(NfDuct_IsExportable(elbow, 2, L"LJD120"));
    EXPECT_FALSE(NfDuct_IsExportable(elbow, 2, L"LJD999"));
    // The class is set by hand before the sizes are read, because NfDuct_ReadCode is not relied on
    // to set it. The elbow is read as class 3 and the grille below as class 4, whose size comes
    // from the $P40 attribute.
    element.elementClass = 3;
    NfDuct_ReadSizeTexts(elbow, element);
    EXPECT_EQ(element.sizeTexts[0], L"450");  // no W1: the W2 item's integer

    const host::ObjectId grille =
        Part(L"KK-G01", {0, 0, 0}, {{L"SNAM", L"制気口VHS"}, {L"$P40", L"250"}});
    ASSERT_TRUE(NfDuct_ReadCode(grille, 0, element));
    // The SNAM text is reduced to its leading part, so the trailing VHS does not reach the shape
    // program.
    EXPECT_EQ(element.shapeProgram, L"制気口");
    EXPECT_TRUE(NfDuct_IsExportable(grille, 0, element.shapeProgram));
    element.elementClass = 4;
    NfDuct_ReadSizeTexts(grille, element);
    EXPECT_EQ(element.sizeTexts[0], L"250");

    // With no SNAM attribute there is no code to read, and the part is not exportable under the
    // code P999 either.
    const host::ObjectId unnamed = Part(L"KK-X01", {0, 0, 0}, {});
    EXPECT_FALSE(NfDuct_ReadCode(unnamed, 0, element));
    EXPECT_FALSE(NfDuct_IsExportable(unnamed, 0, L"P999"));
    // A letter after the family code does not take a fitting out of the elbow family.
    EXPECT_TRUE(NfDuct_IsElbowFamily(L"LJD12BK"));
    EXPECT_FALSE(NfDuct_IsElbowFamily(L"LJD141"));
}

TEST_F(NfFittingTable, BendAnglesByKind)
{
    // The angle is stored in degrees at index 3 for an ELBW and at index 2 for a CRNR, and is
    // returned in radians. A kind without a bend gives 0, as does the index -1, so callers can
    // pass a missing element.
    const int elbow = AddElement(6, {}, {});
    Element(elbow).nfKind = L"ELBW";
    Element(elbow).values[3] = 90;
    const int corner = AddElement(6, {}, {});
    Element(corner).nfKind = L"CRNR";
    Element(corner).values[2] = 45;
    const int duct = AddElement(4, {}, {});
    Element(duct).nfKind = L"DUCT";
    EXPECT_NEAR(NfDuct_BendAngle(elbow), std::numbers::pi / 2, 1e-12);
    EXPECT_NEAR(NfDuct_BendAngle(corner), std::numbers::pi / 4, 1e-12);
    EXPECT_EQ(NfDuct_BendAngle(duct), 0.0);
    EXPECT_EQ(NfDuct_BendAngle(-1), 0.0);
}

}  // namespace nf_fitting_table_test
}  // namespace
