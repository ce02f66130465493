// The add-in interface's duct fittings as an add-in places them through the probe: the plan
// symbol and attribute table of each code, the silencer material's larger elbow, the third arm
// of a tee, and the refusals that leave the drawing exactly as it was.
#include "duct_create_fixture.h"
#include "tarvo/addin/duct_part_folders.h"

#include "host/base/numbers.h"

#include <fstream>

namespace tarvo::testing {
namespace {

using host::ObjectId;
using host::Point3d;

using MakeDuctPartsProbe = int(const wchar_t*, const wchar_t*, const wchar_t*, Point3d, double,
                               const std::vector<double>*, const wchar_t*, int*, ObjectId*);

// A round elbow: D1, D2, L1, L2, B, R2, A2.
const std::vector<double> kRoundElbow = {300, 300, 100, 100, 0, 300, 90};
// A rectangular one-sided branch tee: W1, H1, W2, H2, W3, H3, share, S3, L3, Z2, Z3, A2, R2,
// l1 .. l3, f1 .. f3.
const std::vector<double> kTee = {600, 400, 300, 300, 400, 400, -99999, 0,  1200, 0, 0,
                                  90,  200, 25,  25,  25,  25,  25,     25, 0,    0};

class DuctFittingCreateTest : public DuctCreateTest {
protected:
    // The fitting made by the probe: the export's result and the id it gave.
    std::pair<int, ObjectId> Make(const wchar_t* code, const wchar_t* representation,
                                  const std::vector<double>& sizes, const wchar_t* material = L"0")
    {
        auto* make = Probe<MakeDuctPartsProbe>("probe_make_duct_parts");
        int result = -9;
        ObjectId id;
        if (make == nullptr || make(code, L"1", representation, {1000, 0, 2500}, 0.0, &sizes,
                                    material, &result, &id) != 1)
            ADD_FAILURE() << "not done";
        return {result, id};
    }
};

TEST_F(DuctFittingCreateTest, EachCodeGetsItsSymbolAndAttributeTable)
{
    ASSERT_TRUE(Load());
    // Each table the cases read gets an item naming it (ASCII: the sample tables are CP932), in
    // this test's copy of the library.
    const fs::path fittings = Installation() / "Parts" / "経路部品" / "ダクト継手";
    const std::pair<const char*, const char*> markers[] = {{"丸ダクト継手/エルボ９０゜", "E90"},
                                                           {"丸ダクト継手/エルボ４５゜", "E45"},
                                                           {"角ダクト継手/片側分岐", "T1"}};
    for (const auto& [table, marker] : markers)
        std::ofstream(fittings / (std::string(table) + ".csv"), std::ios::app | std::ios::binary)
            << "M|M|S010|" << marker << "|1|1|99|1|\r\n";
    struct Case {
        const wchar_t* code;
        const wchar_t* representation;
        const std::vector<double>* sizes;
        const wchar_t* prefix;
        const wchar_t* table;  // the attribute table, as its marker item S010 names it
        bool thirdArm;
    };
    const Case cases[] = {
        {L"LJD420_90", L"3", &kRoundElbow, L"RBSLU-", L"E90", false},
        {L"ljd420_90", L"1", &kRoundElbow, L"RBL-", L"E90", false},
        {L"LJD420_45", L"4", &kRoundElbow, L"RBSLD-", L"E45", false},
        {L"LJD140", L"2", &kTee, L"RBT-", L"T1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.code) + " " + host::ToUtf8(c.representation));
        const auto [result, fitting] = Make(c.code, c.representation, *c.sizes);
        EXPECT_EQ(result, 0);
        ASSERT_FALSE(fitting.IsNull());
        const std::wstring name = PartNameOf(fitting);
        EXPECT_EQ(name.rfind(c.prefix, 0), 0u) << host::ToUtf8(name);
        EXPECT_EQ(Attr(fitting, L"S010"), c.table);
        EXPECT_EQ(Attr(fitting, L"S303"), L"SA");
        EXPECT_EQ(Para(fitting, L"ARM3:") != L"?", c.thirdArm);
        // No route-layer table knows the route: the tee indicator is no colour.
        EXPECT_EQ(ColourOf(fitting), tarvo::addin::kColourByLayer);
    }
}

TEST_F(DuctFittingCreateTest, TheSilencerMaterialMakesTheBareElbowFiftyLarger)
{
    ASSERT_TRUE(Load());
    const std::vector<double> bend = {300, 300, 90, 300, 1};  // D1, D2, A2, R2, SC
    const auto [plainResult, plain] = Make(L"LJD421_45", L"1", bend, L"0");
    const auto [silencedResult, silenced] = Make(L"LJD421_45", L"1", bend, L"2");
    ASSERT_EQ(plainResult, 0);
    ASSERT_EQ(silencedResult, 0);
    ASSERT_FALSE(plain.IsNull());
    ASSERT_FALSE(silenced.IsNull());
    for (const wchar_t* key : {L"D1:", L"D2:"}) {
        SCOPED_TRACE(host::ToUtf8(key));
        ASSERT_NE(Para(plain, key), L"?");
        EXPECT_DOUBLE_EQ(host::WtoF(Para(silenced, key)) - host::WtoF(Para(plain, key)), 50.0);
    }
}

TEST_F(DuctFittingCreateTest, ARefusedFittingLeavesTheDrawingAsItWas)
{
    ASSERT_TRUE(Load());
    struct Case {
        const char* what;
        const wchar_t* code;
        const wchar_t* representation;
    };
    const Case cases[] = {
        {"the bare elbow code has no attribute table", L"LJD420", L"1"},
        {"representation 0 is refused", L"LJD420_90", L"0"},
        {"a representation past the elevations is refused", L"LJD420_90", L"7"},
        {"a code no generator draws", L"LJD999", L"1"},
        {"a code that names a folder", L"..\\LJD420_90", L"1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DrawingSets before = Sets();
        const auto [result, fitting] = Make(c.code, c.representation, kRoundElbow);
        EXPECT_EQ(result, -1);
        EXPECT_TRUE(fitting.IsNull());
        EXPECT_TRUE(Sets() == before) << "entities or blocks changed";
    }
}

}  // namespace
}  // namespace tarvo::testing
