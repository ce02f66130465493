// The height a variable part's attribute list is read with: the customer variant's air terminal
// on its top face off a duct route stands lower by its third parameter.
#include "tarvo/equipment/palette/kiki_variable_items.h"

#include "tarvo/common/plugin_settings.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/equipment/palette/tests/part_blocks_fixture.h"

#include <functional>

namespace tarvo::testing {
namespace {

using equipment::KikiPlacement;

// Sets up the one state in which the list height is lowered, then changes a single condition or
// passes a located entity and reads the height again. The state is spread over the palette,
// Settings() and KikiPlacement(), and the height is worked out from all three.
class KikiVariableItemsTest : public PartBlocksTest {
protected:
    void SetUp() override
    {
        PartBlocksTest::SetUp();
        TopFaceTerminal();
    }
    // The customer variant's air terminal on its top face with three parameters, the third 300.
    void TopFaceTerminal()
    {
        Settings().rvmCustomer = true;
        palette.m_mode = 5;
        palette.m_height = 2500;
        palette.m_update.airTerminal.on = true;
        palette.m_update.airTerminal.sidePlacement = false;
        equipment::KikiVariablePart& part = KikiPlacement().variablePart;
        part.paramIds = {L"P1", L"P2", L"P3"};
        part.arrowBottom = 0;
        // Index 2 is the third parameter; it counts only while paramIds holds three names.
        KikiPlacement().parametricPart.values[2] = 300;
    }
    void TearDown() override
    {
        // The settings and the placement outlive the test object, so they are put back by hand;
        // the palette is a member and is new for each test.
        Settings().rvmCustomer = false;
        equipment::ResetKikiPlacement();
        PartBlocksTest::TearDown();
    }
    double Height(host::ObjectId located = {}) const
    {
        // The default null id stands for a part placed without a located entity.
        return equipment::VariablePartListHeight(palette, located);
    }

    CKikiDlg palette;
};

TEST_F(KikiVariableItemsTest, ATopFaceAirTerminalOffADuctRouteStandsLowerByItsThirdParameter)
{
    // 2500 - 300 = 2200.
    EXPECT_DOUBLE_EQ(Height(), 2200);
    const host::ObjectId equipment = builder->PartAt(L"KK-0001", {300, 0, 0}, {}, 0);
    EXPECT_DOUBLE_EQ(Height(equipment), 2200) << "located equipment is no duct route";
    const host::ObjectId duct = builder->Piece(L"RT-D01", {0, 0, 0}, {100, 0, 0}, 2);
    EXPECT_DOUBLE_EQ(Height(duct), 2500) << "on a duct route piece";
}

TEST_F(KikiVariableItemsTest, EveryOtherCaseKeepsThePalettesHeight)
{
    const struct {
        const char* name;
        std::function<void(CKikiDlg&)> change;
    } cases[] = {
        {"not the customer variant", [](CKikiDlg&) { Settings().rvmCustomer = false; }},
        {"not an air terminal", [](CKikiDlg& p) { p.m_update.airTerminal.on = false; }},
        {"placed at the side", [](CKikiDlg& p) { p.m_update.airTerminal.sidePlacement = true; }},
        {"on the bottom face", [](CKikiDlg&) { KikiPlacement().variablePart.arrowBottom = 1; }},
        {"two parameters", [](CKikiDlg&) { KikiPlacement().variablePart.paramIds.resize(2); }},
        {"not a variable part", [](CKikiDlg& p) { p.m_mode = 0; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Restores every condition the previous case changed, such as the shortened paramIds.
        // Without it the changes would pile up, and a later case would give 2500 because of an
        // earlier one.
        TopFaceTerminal();
        c.change(palette);
        EXPECT_DOUBLE_EQ(Height(), 2500);
    }
}

}  // namespace
}  // namespace tarvo::testing
