// The duct-system records of the customer variant RVM: the system list 442, the record of the
// palette's choice, the height it gives and the layer of the route.
#include "tarvo/app/tests/duct_palette_fixture.h"

#include "tarvo/common/records/current_project.h"
#include "tarvo/duct/palette/route_attr_records.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/base/encoding.h"
#include "host/db/color.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// The customer variant's project R1 (System\Custom\R1\RVM.prj): three duct systems of
// 角ダクト 給気 低圧 GI, the third of another material.
constexpr wchar_t kRvmProject[] =
    L"[PROJECT]\nNAME=R1\n"
    L"[DUCT-001]\nKIND=角ダクト\nUSED=給気\nMAT1=低圧\nMAT2=GI\nHEIGHT=2400\n"
    L"SYSTEMNAME=SA-1\nLAYERNAME=DSA1\nCOLORNUMBER=3\n"
    L"[DUCT-002]\nKIND=角ダクト\nUSED=給気\nMAT1=低圧\nMAT2=GI\nHEIGHT=2650.6\n"
    L"SYSTEMNAME=SA-2\nLAYERNAME=DSA2\nCOLORNUMBER=5\n"
    L"[DUCT-003]\nKIND=角ダクト\nUSED=給気\nMAT1=低圧\nMAT2=SUS\nHEIGHT=3000\n"
    L"SYSTEMNAME=SA-3\nLAYERNAME=DSA3\nCOLORNUMBER=6\n";

// Stores the project file and makes it current, then sets the palette's four choices to values
// that match DUCT-001 and DUCT-002 but not DUCT-003, whose MAT2 is SUS.
class DuctViewSystemsTest : public DuctPaletteTest {
protected:
    void SetUp() override
    {
        DuctPaletteTest::SetUp();
        tarvo::Settings().rvmCustomer = true;
        duct::DuctOptions().rvmVariant = true;
        // The text is wide in the source but CP932 in the file. The check must come before the
        // result is dereferenced.
        auto bytes = host::Encode(kRvmProject, host::TextEncoding::Cp932);
        ASSERT_TRUE(bytes);
        WriteBytes(SystemDir() / "Custom" / "R1" / "RVM.prj", *bytes);
        CurrentProjectName() = L"R1";
        Palette().m_strDivision = L"角ダクト";
        Palette().m_strUse = L"給気";
        Palette().m_strType = L"低圧";
        Palette().m_strMaterial = L"GI";
    }
};

// Mode 0 looks for the palette's system ignoring case and takes over the spelling of the record,
// so sa-2 becomes SA-2; an unlisted EA-1 gives way to the first record. Mode 1 chooses the first
// row but leaves the member alone, so the two may differ. The list ends up enabled in all of these
// cases.
TEST_F(DuctViewSystemsTest, TheSystemListComesFromTheProjectsRecords)
{
    struct Case {
        const char* what;
        int mode;
        const wchar_t* system;
        std::vector<std::wstring> items;
        // The chosen row, counted from 0; -1 means that no row is chosen.
        int chosen;
        const wchar_t* systemAfter;
    };
    const Case cases[] = {
        {"mode 0 keeps a listed system", 0, L"sa-2", {L"SA-1", L"SA-2"}, 1, L"SA-2"},
        {"mode 0 takes the first otherwise", 0, L"EA-1", {L"SA-1", L"SA-2"}, 0, L"SA-1"},
        {"mode 1 chooses the first", 1, L"SA-2", {L"SA-1", L"SA-2"}, 0, L"SA-2"},
        {"another mode leaves the list", 2, L"SA-2", {L"old"}, -1, L"SA-2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The row "old" shows whether the list was refilled, and the disabled state whether the
        // call enables it again.
        Fill(ids::kSystemList, {L"old"});
        (void)Control(ids::kSystemList).Enable(false);
        Palette().m_strSystem = c.system;
        Palette().UpdateSystemCombo(c.mode);
        EXPECT_EQ(Items(ids::kSystemList), c.items);
        EXPECT_EQ(Chosen(ids::kSystemList), c.chosen);
        EXPECT_EQ(Palette().m_strSystem, c.systemAfter);
        EXPECT_TRUE(Control(ids::kSystemList).IsEnabled());
    }
    // A key is kind, use, type, material and system name joined without a separator. Keys and
    // layers run in parallel: the same position belongs to the same record.
    EXPECT_EQ(Palette().m_systemKeys,
              (host::StringList{L"角ダクト給気低圧GISA-1", L"角ダクト給気低圧GISA-2"}));
    EXPECT_EQ(Palette().m_systemLayers, (host::StringList{L"DSA1", L"DSA2"}));

    // A material without records: the list emptied and disabled, no system.
    Palette().m_strMaterial = L"亜鉛鉄板";
    Palette().UpdateSystemCombo(0);
    EXPECT_TRUE(Items(ids::kSystemList).empty());
    EXPECT_FALSE(Control(ids::kSystemList).IsEnabled());
    EXPECT_TRUE(Palette().m_strSystem.empty());

    // Outside the variant nothing is read.
    duct::DuctOptions().rvmVariant = false;
    // GI would match two records again, so it is the variant switch that keeps the list empty.
    Palette().m_strMaterial = L"GI";
    Palette().UpdateSystemCombo(0);
    EXPECT_TRUE(Items(ids::kSystemList).empty());
}

// The lookup joins the five texts into a key, finds its position in the key list and reads layer,
// colour and height at that position from the parallel lists.
TEST_F(DuctViewSystemsTest, TheRecordOfTheChoiceGivesLayerColourAndHeight)
{
    // Fills the parallel lists that the lookups below are given.
    Palette().UpdateSystemCombo(0);
    CDuctView& p = Palette();
    // The dashes are markers: they show whether a call wrote its outputs.
    std::wstring layer = L"-";
    std::wstring colour = L"-";
    std::wstring height = L"-";
    EXPECT_TRUE(p.FindSystemRecord(L"角ダクト", L"給気", L"低圧", L"GI", L"SA-2", p.m_systemKeys,
                                   p.m_systemNames, p.m_systemLayers, p.m_systemColors,
                                   p.m_systemHeights, layer, colour, height));
    EXPECT_EQ(layer, L"DSA2");
    EXPECT_EQ(colour, L"5");
    // The height comes back as the text of the record; it is cut only when it is applied to FL.
    EXPECT_EQ(height, L"2650.6");
    layer = L"-";
    EXPECT_FALSE(p.FindSystemRecord(L"角ダクト", L"給気", L"低圧", L"GI", L"sa-2", p.m_systemKeys,
                                    p.m_systemNames, p.m_systemLayers, p.m_systemColors,
                                    p.m_systemHeights, layer, colour, height))
        << "keys compare with case";
    // One height for two records. SA-1 is the first record and would still find a value there, yet
    // the lookup refuses lists that do not match in length.
    host::StringList shortHeights = {L"1"};
    EXPECT_FALSE(p.FindSystemRecord(L"角ダクト", L"給気", L"低圧", L"GI", L"SA-1", p.m_systemKeys,
                                    p.m_systemNames, p.m_systemLayers, p.m_systemColors,
                                    shortHeights, layer, colour, height))
        << "lists of unequal length";
    EXPECT_EQ(layer, L"-");

    Fill(ids::kFLList, {L"2400", L"3000"});
    p.m_strSystem = L"SA-2";
    // Takes the height of SA-2, cuts 2650.6 to 2650, inserts it between 2400 and 3000 and chooses
    // that row.
    p.ApplySystemRecord();
    EXPECT_EQ(p.m_strFL, L"2650");
    EXPECT_EQ(Items(ids::kFLList), (std::vector<std::wstring>{L"2400", L"2650", L"3000"}));
    EXPECT_EQ(Chosen(ids::kFLList), 1);
    duct::DuctEngine().routeHeightHeld = true;  // a held route height is kept
    // The record of SA-1 has the height 2400, so an FL still at 2650 shows that the held height
    // won.
    p.m_strSystem = L"SA-1";
    p.ApplySystemRecord();
    EXPECT_EQ(p.m_strFL, L"2650");
}

TEST_F(DuctViewSystemsTest, TheRouteLayerOfTheVariantIsItsSystemsLayer)
{
    Palette().UpdateSystemCombo(0);
    // Assigned after the list is filled, because mode 0 replaces a system that is not listed with
    // the first one.
    Palette().m_strSystem = L"SA-2";
    std::wstring layer;
    host::Color colour;
    // A result of 0 means that a layer was found; the record's colour number 5 arrives as a colour
    // index.
    EXPECT_EQ(DuctView_GetRouteLayer(&Palette(), L"C:\\kx\\Parts\\経路\\ダクト\\角ダクト\\給気",
                                     layer, colour),
              0);
    EXPECT_EQ(layer, L"DSA2");
    EXPECT_EQ(colour.Index(), 5);
    // Without a system name the route-layer table decides: here there is none.
    Palette().m_strSystem.clear();
    // The layer still holds DSA2 from the call above, so the check below shows that a failed call
    // empties it.
    EXPECT_EQ(DuctView_GetRouteLayer(&Palette(), L"C:\\kx\\Parts", layer, colour), -1);
    EXPECT_TRUE(layer.empty());
}

}  // namespace
}  // namespace tarvo::testing
