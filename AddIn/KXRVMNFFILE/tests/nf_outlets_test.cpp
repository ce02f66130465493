// Air outlet elements: grilles and the parametric outlets placed as parts, with their names,
// values, plan points and heights.
#include "AddIn/KXRVMNFFILE/duct/nf_outlets.h"
#include "AddIn/KXRVMNFFILE/tests/nf_duct_fixture.h"

#include <cmath>
#include <numbers>

namespace {
namespace nf_outlets_test {

using nf_duct_test::Attributes;

class NfOutlets : public nf_duct_test::NfDuctFixture {
protected:
    NfDuctElement Outlet(const std::wstring& code, Attributes attributes, double planAngle = 0,
                         double elevation = 2700, host::Point3d at = {1000, 2000, 0})
    {
        const host::ObjectId id = Part(L"KK-OUT", at, std::move(attributes), planAngle);
        m_id = id;
        NfDuctElement element;
        NfDuct_InitElement(element, m_link);
        element.planAngleDeg = planAngle;
        element.elevation = elevation;
        EXPECT_TRUE(NfDuct_SetOutlet(id, code, element, m_link));
        return element;
    }
    host::ObjectId m_id;
    NfDuctLink m_link;
};

const std::wstring kGrille = L"制気口";

Attributes GrilleAttributes(const std::wstring& productName, const std::wstring& type)
{
    return {{L"SSW0", L"300"}, {L"SSL0", L"600"}, {L"SSH0", L"150"}, {L"DLOC", L"0"},
            {L"PMSK", L"0"},   {L"PMSD", L"2"},   {L"SPNM", productName}, {L"S002", type}};
}

TEST_F(NfOutlets, GrilleFlangeNameAndDepth)
{
    struct Case {
        const char* what;
        std::wstring productName, type;
        std::wstring name;
        double flange, depth;
    };
    const Case cases[] = {
        {"no dot: flange 20", L"ABCDEF20", L"HS", L"HS1           ", 20, 500},
        {"flange 50", L"VHS-50.300", L"VHS", L"VHS2          ", 50, 1000},
        {"HVS flange 20", L"HVS-20.300", L"HVS", L"HVS1          ", 20, 100},
        {"VS flange 50", L"AVS-50.400", L"VS", L"VS2           ", 50, 500},
        {"other flange reads 20", L"AVS-35.400", L"VS", L"VS1           ", 20, 500},
        {"short product name", L"A.50", L"CRS", L"CRS           ", 20, 500},
        {"long type name", L"A-20.1", L"ABCDEFGHIJKLMNOP", L"CR            ", 20, 500},
        {"other type", L"A-20.1", L"PANEL", L"PANEL         ", 20, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const NfDuctElement e = Outlet(kGrille, GrilleAttributes(c.productName, c.type));
        EXPECT_EQ(e.nfName, c.name);
        EXPECT_EQ(e.values[4], c.flange);  // HH
        EXPECT_EQ(e.values[6], c.flange);  // WW
        EXPECT_EQ(e.values[5], 10);        // LL
        EXPECT_EQ(e.values[3], c.depth);   // D
        EXPECT_EQ(e.nfKind, L"DMCR");
        EXPECT_EQ(e.recordType, L"DUCT12  ");
        EXPECT_EQ(e.valueMarks[2], L"C");
        EXPECT_EQ(e.valueMarks[3], L"");
    }
}

TEST_F(NfOutlets, ParametricOutletNames)
{
    struct Case {
        const char* what;
        std::wstring code;
        Attributes attributes;
        std::wstring name;
    };
    const Case cases[] = {
        {"P361 CS3 20", L"P361", {{L"PM04", L"98"}, {L"PM02", L"203"}},
         L"CS3" L"20" + std::wstring(9, L' ')},
        {"P361 CS3 no size", L"P361", {{L"PM04", L"98"}, {L"PM02", L"200"}},
         L"CS3" L"  " + std::wstring(9, L' ')},
        {"P361 CS1 30", L"P361", {{L"PM04", L"50"}, {L"PM02", L"300"}},
         L"CS1" L"30" + std::wstring(9, L' ')},
        {"P360 ES2 25", L"P360", {{L"PM05", L"85"}, {L"PM03", L"252"}},
         L"ES2" L"25" + std::wstring(9, L' ')},
        {"P363 nozzle of A", L"P363", {{L"PM01", L"125"}}, L"NOZ25         "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const NfDuctElement e = Outlet(c.code, c.attributes);
        EXPECT_EQ(e.nfName, c.name);
        EXPECT_EQ(e.nfName.size(), 14u);
    }
    const NfDuctElement p363 = Outlet(L"P363", {{L"PM01", L"125"}, {L"PM02", L"80"}});
    EXPECT_EQ(p363.values[0], 80);
    EXPECT_EQ(p363.values[1], 125);
    EXPECT_EQ(p363.values[4], 100);
    EXPECT_EQ(p363.valueNames[5], L"G");
}

TEST_F(NfOutlets, AGrilleBlowingDownHasItsEndAcrossItsWidth)
{
    // DLOC 0, PMSD 2, no slope record: the end lies SSW0 away at plan angle - 90.
    const NfDuctElement e = Outlet(kGrille, GrilleAttributes(L"A-20.1", L"HS"), 90, 2700);
    EXPECT_NEAR(e.end.x, 1300, 1e-9);
    EXPECT_NEAR(e.end.y, 2000, 1e-9);
    EXPECT_NEAR(e.middle.x, 1150, 1e-9);
    EXPECT_EQ(e.start.z, 2700);
    EXPECT_EQ(e.middle.z, 2700);
    EXPECT_EQ(e.end.z, 2700);
    EXPECT_EQ(e.attached, 1);
    EXPECT_EQ(e.outlet, 1);
    EXPECT_EQ(e.referenceA.x, 1000);
    EXPECT_EQ(m_link.hasHeights, 1);
    // Dimension order for DLOC 0 with PMSD given: W, L, H.
    EXPECT_EQ(e.values[0], 300);
    EXPECT_EQ(e.values[1], 600);
}

TEST_F(NfOutlets, TiltedThrowAndHeights)
{
    Attributes attributes = GrilleAttributes(L"A-20.1", L"HS");
    attributes[3].second = L"1";  // DLOC
    attributes[4].second = L"1";  // PMSK
    attributes.push_back({L"PMSA", L"0"});
    attributes.push_back({L"PMSS", L"30"});
    const NfDuctElement e = Outlet(kGrille, attributes);
    // s = sin 30, c = SSH0 150, f = -1 for PMSK "1".
    EXPECT_NEAR(e.end.x, 1000 - 0.5 * 150, 1e-9);
    const double a = 150 * std::cos(std::numbers::pi / 6);
    EXPECT_NEAR(e.start.z, 2700, 1e-9);
    EXPECT_NEAR(e.middle.z, 2700 + a / 2, 1e-9);
    EXPECT_NEAR(e.end.z, 2700 + a, 1e-9);

    // PMSS 0: no throw in plan, the end stays on the start.
    attributes[9].second = L"0";
    const NfDuctElement flat = Outlet(kGrille, attributes);
    EXPECT_EQ(flat.end.x, flat.start.x);
    EXPECT_EQ(flat.end.y, flat.start.y);

    // PMSK "0" lifts the grille (P363 drops instead).
    attributes[4].second = L"0";
    const NfDuctElement lifted = Outlet(kGrille, attributes);
    EXPECT_EQ(lifted.start.z, 2850);
    EXPECT_EQ(lifted.end.z, 2700);
    const NfDuctElement dropped = Outlet(L"P363", {{L"DLOC", L"1"}, {L"PMSK", L"0"}});
    EXPECT_EQ(dropped.start.z, 2700);
    EXPECT_EQ(dropped.end.z, 2600);
}

TEST_F(NfOutlets, ASlopeRecordGivesTheEndAndTheRise)
{
    const host::ObjectId id = Part(L"KK-OUT", {1000, 2000, 0}, GrilleAttributes(L"A-20.1", L"HS"));
    Record(id, L"KX_SEIKIKO_SLOPE", {L"SL", L"1000", L"2000", L"0", L"1400", L"2000", L"-300"});
    NfDuctElement e;
    NfDuctLink link;
    NfDuct_InitElement(e, link);
    e.elevation = 2700;
    NfDuct_SetOutlet(id, kGrille, e, link);
    EXPECT_TRUE(e.slopeBlock.present);
    EXPECT_EQ(e.slopeBlock.kind, 1);
    EXPECT_EQ(e.slopeBlock.name, L"SL");
    EXPECT_EQ(e.end.x, 1400);
    EXPECT_EQ(e.start.z, 2700);
    EXPECT_EQ(e.middle.z, 2550);
    EXPECT_EQ(e.end.z, 2400);

    // Fewer than seven items: no slope data.
    const host::ObjectId shortRecord =
        Part(L"KK-OUT", {1000, 2000, 0}, GrilleAttributes(L"A-20.1", L"HS"));
    Record(shortRecord, L"KX_SEIKIKO_SLOPE", {L"SL", L"1", L"2"});
    NfSlopeBlock block;
    EXPECT_FALSE(NfDuct_ReadOutletSlope(shortRecord, block));
    EXPECT_FALSE(block.present);
}

}  // namespace nf_outlets_test
}  // namespace
