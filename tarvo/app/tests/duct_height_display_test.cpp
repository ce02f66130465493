// The palette's FL, floor and EL lists kept in step for the floors of the current project.
#include "duct_palette_fixture.h"

#include "tarvo/common/records/current_project.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "kxcomn/data/settings.h"

namespace tarvo::testing {
namespace {

// Starts each test with three FL rows, the middle one chosen, and no decimals. m_strFL is set
// beside the list because the palette keeps the height as text of its own, and the tests check the
// member and the chosen row separately.
class DuctHeightDisplayTest : public DuctPaletteTest {
protected:
    void SetUp() override
    {
        DuctPaletteTest::SetUp();
        UseFloorProject();
        duct::DuctOptions().realDecimals = 0;
        Fill(ids::kFLList, {L"1000", L"2500", L"3000"});
        Choose(ids::kFLList, 1);
        Palette().m_strFL = L"2500";
    }
    std::wstring Selected(int id) const
    {
        // A list without a choice gives a negative row, which must not reach the cast to an
        // unsigned index.
        const int row = Chosen(id);
        return row < 0 ? L"" : Items(id)[static_cast<std::size_t>(row)];
    }
};

TEST_F(DuctHeightDisplayTest, ModeZeroFillsTheFloorsAndShowsFLPlusTheFloorLevel)
{
    CDuctView& p = Palette();
    p.UpdateHeightDisplay(0);
    EXPECT_EQ(Items(ids::kFloorList), (std::vector<std::wstring>{L"B1F", L"EL", L"1F", L"2F"}));
    EXPECT_EQ(Chosen(ids::kFloorList), 0) << "the drawing names no floor: row 0";
    EXPECT_DOUBLE_EQ(p.m_dFloorLevel, -2500.0);
    // Each EL row is the FL row plus the floor level: 1000, 2500 and 3000 less 2500 give -1500, 0
    // and 500.
    EXPECT_EQ(Items(ids::kELList), (std::vector<std::wstring>{L"-1500", L"0", L"500"}));
    EXPECT_EQ(p.m_strEL, L"0");
    EXPECT_EQ(Selected(ids::kELList), L"0");
    EXPECT_EQ(p.m_strFL, L"2500");
    EXPECT_TRUE(Control(ids::kFloorList).IsEnabled());

    Choose(ids::kFloorList, 3);
    // Mode 2 takes over the newly chosen floor: 2F lies at 4500, so FL 2500 becomes EL 7000.
    p.UpdateHeightDisplay(2);
    EXPECT_DOUBLE_EQ(p.m_dFloorLevel, 4500.0);
    EXPECT_EQ(p.m_strEL, L"7000");
}

TEST_F(DuctHeightDisplayTest, WholeNumberELOfAFractionalFloorLevel)
{
    CDuctView& p = Palette();
    p.UpdateHeightDisplay(0);
    // The level is set past the floor list, and mode 3 has to use it as it stands: 2500 + 3500.4 =
    // 6000.4, cut to 6000 without decimals, which must match a row exactly. Reading the chosen B1F
    // again would give 0.
    p.m_dFloorLevel = 3500.4;
    Fill(ids::kELList, {L"4500", L"6000", L"6500"});
    p.UpdateHeightDisplay(3);
    EXPECT_EQ(p.m_strEL, L"6000");
    EXPECT_EQ(Selected(ids::kELList), L"6000");
}

TEST_F(DuctHeightDisplayTest, ModesFourToSevenMoveBetweenFLAndEL)
{
    CDuctView& p = Palette();
    p.UpdateHeightDisplay(0);  // B1F: level -2500; EL rows -1500, 0, 500
    struct Case {
        const char* what;
        int mode;
        std::vector<std::wstring> elRows;
        int elRow;
        const wchar_t* fl;  // m_strFL before
        std::wstring flSelected;
        std::wstring elSelected;
        std::vector<std::wstring> flRows;
    };
    // Modes 4 and 6 go from EL to FL by subtracting the level of -2500: EL 500 gives FL 3000, and
    // EL -900 gives 1600, which mode 4 ignores when it is not listed and mode 6 inserts. Modes 5
    // and 7 go the other way: FL 2750 gives EL 250.
    const Case cases[] = {
        {"4: an EL whose FL is listed", 4, {L"-1500", L"0", L"500"}, 2, L"2500", L"3000", L"500",
         {L"1000", L"2500", L"3000"}},
        {"4: an EL whose FL is missing leaves FL", 4, {L"-1500", L"-900", L"500"}, 1, L"2500",
         L"2500", L"-900", {L"1000", L"2500", L"3000"}},
        {"6: the missing FL is inserted at the EL row", 6, {L"-1500", L"-900", L"500"}, 1, L"2500",
         L"1600", L"-900", {L"1000", L"1600", L"2500", L"3000"}},
        {"5: the missing EL is inserted at the FL row", 5, {L"-1500", L"500"}, 0, L"2500", L"2500",
         L"0", {L"1000", L"2500", L"3000"}},
        {"7: a new FL goes before the first greater row", 7, {L"-1500", L"0", L"500"}, 0, L"2750",
         L"2750", L"250", {L"1000", L"2500", L"2750", L"3000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both lists are filled anew because modes 5, 6 and 7 insert rows that the next case would
        // otherwise find. The floor level stays from the mode 0 call above.
        Fill(ids::kFLList, {L"1000", L"2500", L"3000"});
        Choose(ids::kFLList, 1);
        Fill(ids::kELList, c.elRows);
        Choose(ids::kELList, c.elRow);
        p.m_strFL = c.fl;
        p.UpdateHeightDisplay(c.mode);
        EXPECT_EQ(Items(ids::kFLList), c.flRows);
        EXPECT_EQ(Selected(ids::kFLList), c.flSelected);
        EXPECT_EQ(Selected(ids::kELList), c.elSelected);
        if (c.mode == 6 || c.mode == 7) {
            EXPECT_EQ(p.m_strFL, c.flSelected);
        }
    }
}

TEST_F(DuctHeightDisplayTest, AnUnusableFloorTableEmptiesAndDisablesTheFloorAndELLists)
{
    CDuctView& p = Palette();
    p.UpdateHeightDisplay(0);
    // Without rows here, the empty lists checked below would prove nothing about mode 1.
    ASSERT_FALSE(Items(ids::kFloorList).empty());
    // Without a project the floor table is empty.
    CurrentProjectName() = L"";
    p.UpdateHeightDisplay(1);
    EXPECT_TRUE(Items(ids::kFloorList).empty());
    EXPECT_TRUE(Items(ids::kELList).empty());
    EXPECT_FALSE(Control(ids::kFloorList).IsEnabled());
    EXPECT_FALSE(Control(ids::kELList).IsEnabled());
    EXPECT_TRUE(p.m_strEL.empty());
    // Three names and two heights give no floor level either.
    EXPECT_DOUBLE_EQ(p.GetSelectedFloorLevel(ids::kFloorList, {L"B1F", L"1F", L"2F"},
                                             {L"3000", L"4000"}),
                     0.0);
}

TEST_F(DuctHeightDisplayTest, ARouteHoldingItsHeightLocksTheHeightLists)
{
    // The flag lives in the engine state and is read during the update, so it has to be set first.
    duct::DuctEngine().routeHeightHeld = true;
    Palette().UpdateHeightDisplay(0);
    for (const int id : {ids::kFLList, ids::kELList, ids::kFloorList})
        EXPECT_FALSE(Control(id).IsEnabled());
}

}  // namespace
}  // namespace tarvo::testing
