// The duct palette's option switches read at load from small settings files, the shape library
// told about the RVM variant, and the plan-symbol sizes of both variants.
#include "tarvo/duct/palette/duct_palette_owner.h"
#include "tarvo/duct/palette/duct_view_options.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "tarvo_fixture.h"

#include "ductform/gen/generators.h"
#include "ductform/model/entity_model.h"
#include "kxcomn/data/settings.h"

#include <array>
#include <cmath>
#include <functional>
#include <vector>

namespace tarvo::testing {
namespace {

using duct::DuctOptions;
using duct::DuctOptionSwitches;

// Runs the option loader against settings files that each test writes through Load, then checks
// the process-wide results: the switches, the symbol sizes and the shape library's flag. Those
// outlive a single test object, so what a test changes in the library and in the settings reader
// is put back in TearDown.
class DuctOptionsTest : public TarvoTest {
protected:
    void TearDown() override
    {
        SetRVMFlag(0);  // library-wide: no later test may see the variant
        // Load points the settings reader at this test's own file; the empty name ends that before
        // the base fixture tears down.
        KxComn_SetIniFile(L"");
        TarvoTest::TearDown();
    }
    // Loads the options from a settings file with these [ｵﾌﾟｼｮﾝ] lines, a [CUSTOM] name and
    // KxConfig.ini's [環境設定] lines.
    void Load(const std::string& options, const std::string& customer = "",
              const std::string& config = "")
    {
        // Has to come first: the next step reads the settings file back and extends it, and the
        // path handed to KxComn_SetIniFile is taken from these settings.
        UseSettingsText("", options);
        // The [CUSTOM] section is appended after the existing text, so the option lines above it
        // stay in their own section. An empty customer still writes the key, with nothing after
        // the equals sign.
        WriteBytes(Root() / "Windows" / "QZMEAEEEE2017.ini",
                   ReadBytes(Root() / "Windows" / "QZMEAEEEE2017.ini") + "[CUSTOM]\nCUSTOMNAME=" +
                       customer + "\n");
        // Rewritten on every Load, so a line from an earlier table row cannot linger; with an
        // empty config the section has a header and no keys.
        WriteBytes(SystemDir() / "KxConfig.ini", "[環境設定]\n" + config + "\n");
        KxComn_SetIniFile(Settings().settingsFile.c_str());
        // Runs last, once both files are written and the reader knows the path.
        DuctView_LoadOptions();
    }
};

TEST_F(DuctOptionsTest, TheSwitchTableFollowsEachKeysRule)
{
    using Check = std::function<bool(const DuctOptionSwitches&)>;
    // One row: the label shown on failure, the three texts for Load, and a predicate over the
    // loaded switches. A predicate tests just the fields its row is about.
    struct Case {
        const char* what;
        std::string options;
        std::string customer;
        std::string config;
        Check holds;
    };
    // Rows that differ by one detail pin down precedence. With REALACCURACY=2, a KxConfig.ini
    // value of 0 gives 0 decimals, so zero counts as a set value, while an empty value gives 2.
    const Case cases[] = {
        {"lower-case on leaves ATTRTRANSFER off", "ATTRTRANSFER=on", "", "",
         [](const auto& o) { return !o.ductRouteAttributes && !o.sharedRouteAttributes; }},
        {"ON sets both route-attribute switches", "ATTRTRANSFER=ON", "", "",
         [](const auto& o) { return o.ductRouteAttributes && o.sharedRouteAttributes; }},
        {"ROUTE_SUCCESSION is uppercased first", "ROUTE_SUCCESSION=on", "", "",
         [](const auto& o) { return o.routeSuccession; }},
        {"QM_PICKUP=OFF reads as on", "QM_PICKUP=OFF", "", "",
         [](const auto& o) { return o.quantityPickUp; }},
        {"3DRAISESPECIALLY=abc gives 1", "3DRAISESPECIALLY=abc", "", "",
         [](const auto& o) { return o.raise3dSpecially == 1; }},
        {"3DRAISESPECIALLY=3 gives 3", "3DRAISESPECIALLY=3", "", "",
         [](const auto& o) { return o.raise3dSpecially == 3; }},
        {"a missing 3DRAISESPECIALLY gives 0", "", "", "",
         [](const auto& o) { return o.raise3dSpecially == 0; }},
        {"DUCT_EQUAL_CONNECT=on,duct gives 2", "DUCT_EQUAL_CONNECT=on,duct", "", "",
         [](const auto& o) { return o.equalConnect == 2; }},
        {"DUCT_EQUAL_CONNECT=ON gives 1", "DUCT_EQUAL_CONNECT=ON", "", "",
         [](const auto& o) { return o.equalConnect == 1; }},
        {"EL_ROUTE=ON", "EL_ROUTE=ON", "", "", [](const auto& o) { return o.elRoute; }},
        {"実数精度桁数 missing in both files keeps 8 decimals", "", "", "",
         [](const auto& o) { return o.realDecimals == 8; }},
        {"実数精度桁数 of KxConfig.ini", "REALACCURACY=2", "", "実数精度桁数=0",
         [](const auto& o) { return o.realDecimals == 0; }},
        {"an empty 実数精度桁数 falls back to REALACCURACY", "REALACCURACY=2", "", "実数精度桁数=",
         [](const auto& o) { return o.realDecimals == 2; }},
        {"the elbow codes start empty", "", "", "",
         [](const auto& o) {
             // With no keys and no customer, nothing fills the codes; the rows below show what
             // does.
             return o.elbowCode.empty() && o.elbowCodeSecond.empty() && !o.trapezoidElbow &&
                    !o.rvmVariant;
         }},
        {"missing BUSDUCTLJD120 gives LJD121K", "", "", "",
         [](const auto& o) { return o.busDuctElbowCode == L"LJD121K"; }},
        {"BUSDUCTLJD120 names the bus-duct elbow", "BUSDUCTLJD120=LJD120", "", "",
         [](const auto& o) { return o.busDuctElbowCode == L"LJD120"; }},
        {"the RVM variant makes the elbows trapezoids", "", "RVM", "",
         [](const auto& o) {
             // No TRAPEZOID_ELBOW key is given here: the customer name alone turns the trapezoid
             // switch on and fills both codes.
             return o.rvmVariant && o.rvmEngineVariant && o.trapezoidElbow &&
                    o.elbowCode == L"LJD120T" && o.elbowCodeSecond == L"LJD120T";
         }},
        {"TRAPEZOID_ELBOW=ON", "TRAPEZOID_ELBOW=ON", "", "",
         [](const auto& o) { return o.trapezoidElbow && o.elbowCode == L"LJD120T"; }},
        {"LJD120 wins even in the RVM variant", "LJD120=LJD121", "RVM", "",
         [](const auto& o) {
             // The switch stays on although the code is not LJD120T, so one cannot be derived from
             // the other. The single LJD120 key sets both codes.
             return o.trapezoidElbow && o.elbowCode == L"LJD121" && o.elbowCodeSecond == L"LJD121";
         }},
        {"BUSDUCT, PARAMKIKIEDIT and 3DOBJCOMSTART cannot be switched off",
         "BUSDUCT=OFF\nPARAMKIKIEDIT=OFF\n3DOBJCOMSTART=0", "", "",
         [](const auto& o) {
             return o.busDuct && o.parametricEquipmentEdit && o.objectCommandStart3d;
         }},
        {"単線経路記号 also keeps the route symbols", "AUTOROUTESIGN=ON", "", "",
         [](const auto& o) { return o.singleLineRouteSymbol && o.keepRouteSymbols; }},
        {"KIKIREPFROMENT=2", "KIKIREPFROMENT=2", "", "",
         [](const auto& o) { return o.equipmentFromEntity == 2; }},
        {"DUCTPOSADJUST takes its number", "DUCTPOSADJUST=4", "", "",
         [](const auto& o) { return o.ductPositionAdjust == 4; }},
        {"PIPE_RSLIDE_MODIFY holding ON", "PIPE_RSLIDE_MODIFY=xONx", "", "",
         [](const auto& o) { return o.pipeSlideModify && o.routeEditValue == 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Must precede Load: a switch that the loader only turns on, such as refrigerantSizes,
        // would otherwise carry over into the next row.
        duct::ResetDuctPaletteState();
        Load(c.options, c.customer, c.config);
        // An EXPECT rather than an ASSERT, so one failing row does not hide the rows after it.
        EXPECT_TRUE(c.holds(DuctOptions()));
    }
}

// Loads twice with no state reset between, unlike the table test, so the second load itself has to
// clear what the first one set.
TEST_F(DuctOptionsTest, AReloadFromAnotherFileLeavesNoStaleSwitch)
{
    Load("ATTRTRANSFER=ON\nEL_ROUTE=ON\nQM_PICKUP=1\n3DRAISESPECIALLY=5\nTRAPEZOID_ELBOW=ON\n"
         "DUCT_EQUAL_CONNECT=ON\nREIBAI_SIZE=ON",
         "RVM");
    // Shows that the first load took effect; without it the checks for cleared switches could pass
    // on values that were never set.
    ASSERT_TRUE(DuctOptions().elRoute);
    Load("");
    const DuctOptionSwitches& o = DuctOptions();
    EXPECT_FALSE(o.ductRouteAttributes);
    EXPECT_FALSE(o.elRoute);
    EXPECT_FALSE(o.quantityPickUp);
    EXPECT_EQ(o.raise3dSpecially, 0);
    EXPECT_FALSE(o.trapezoidElbow);
    EXPECT_TRUE(o.elbowCode.empty());
    EXPECT_EQ(o.equalConnect, 0);
    EXPECT_FALSE(o.rvmVariant);
    // The exception among these checks: the value from the first load survives a file without the
    // key.
    EXPECT_TRUE(o.refrigerantSizes) << "REIBAI_SIZE is only ever turned on by the loader";
}

// The points of a rectangular elbow with flanges, which the shape library draws without flanges
// in the RVM variant: what the variant flag changes, seen from outside the library.
std::vector<std::array<double, 8>> ElbowPoints()
{
    std::array<double, 12> record = {400, 300, 400, 300, 100, 100, 150, 90, 0, 0, 50, 50};
    KXGroup* list = nullptr;
    std::vector<std::array<double, 8>> points;
    // A result of 0 counts as success; on any other the function returns no points, which the
    // caller's emptiness check catches for the plain elbow.
    if (LJD121K(1, record.data(), &list) == 0)
        for (const KXGroup* node = list; node != nullptr; node = node->next)
            if (node->item != nullptr) {
                // Copies the first eight values of the item, so the points stay valid after the
                // list is freed below.
                std::array<double, 8> values{};
                std::copy(node->item->value, node->item->value + 8, values.begin());
                points.push_back(values);
            }
    // Reached whether or not the call succeeded; list starts as null, so it holds a defined value
    // in both cases.
    KXFreeGroupAll(&list);
    return points;
}

TEST_F(DuctOptionsTest, TheShapeLibraryIsToldWhetherTheRvmVariantIsOn)
{
    // Sets the flag directly to get a reference drawing for each state, with no option loading
    // involved.
    SetRVMFlag(1);
    const auto customer = ElbowPoints();
    SetRVMFlag(0);
    const auto plain = ElbowPoints();
    // Both guards stop the test early: if the two drawings were empty or equal, the comparisons
    // below would prove nothing about the flag.
    ASSERT_FALSE(plain.empty());
    ASSERT_NE(customer, plain) << "the elbow must show the flag";
    // The flag is 0 at this point, so a match with the variant drawing means that the load raised
    // it.
    Load("", "RVM");
    EXPECT_EQ(ElbowPoints(), customer);
    // The flag is now 1 from the previous load, so this one has to lower it again, not merely
    // leave it alone.
    Load("", "");
    EXPECT_EQ(ElbowPoints(), plain);
}

TEST_F(DuctOptionsTest, SymbolSizesFollowTheOrmundVariant)
{
    struct Case {
        bool ormund;
        std::array<double, 4> first;
        std::array<double, 3> second;
    };
    // The second normal size is 80 times the square root of 3, about 138.56, hence the comparison
    // by EXPECT_DOUBLE_EQ.
    const Case cases[] = {
        {false, {160, 80 * std::sqrt(3.0), 150, 120}, {200, 100, 200}},
        {true, {12, 14, 15, 12}, {12, 6, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ormund ? "Ormund" : "normal");
        // Set straight in the globals, without a settings file, because DuctView_SetSymbolSizes is
        // tested here apart from the loader. It has to be called after each change of the variant;
        // the second row also shows that it replaces the sizes of the first.
        duct::DuctPaletteGlobals().ormundVariant = c.ormund;
        DuctView_SetSymbolSizes();
        const duct::DuctSymbolSizes& sizes = duct::DuctSymbols();
        for (int i = 0; i < 4; ++i)
            EXPECT_DOUBLE_EQ(sizes.first[i], c.first[static_cast<std::size_t>(i)]);
        for (int i = 0; i < 3; ++i)
            EXPECT_DOUBLE_EQ(sizes.second[i], c.second[static_cast<std::size_t>(i)]);
    }
}

}  // namespace
}  // namespace tarvo::testing
