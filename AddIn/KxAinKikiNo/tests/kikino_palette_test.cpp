// The equipment-number palette made from the sample tables: the shape row without a file left
// out whole, the work items of a category, a typed symbol filling spec and work item, the
// category switch, Esc while busy, and the リスト入力 button of the customer variant (pictured).
#include "AddIn/KxAinKikiNo/tests/kikino_fixture.h"

#include "host/ui/window_render.h"

namespace {

namespace ids = kikino::palette_ids;
using kikino_test::KikiNoFixture;

class KikiNoPalette : public KikiNoFixture {};

TEST_F(KikiNoPalette, OpensOnTheSampleTablesWithMechanicalItems)
{
    kikino::CAinKikiNo& palette = Palette();
    // The row without a file is dropped whole: 角 keeps its own layout and height.
    const auto& shapes = kikino::KikiNoState::Get().tables.shapes;
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[1][0], L"角.dxf");
    EXPECT_EQ(shapes[1][1], L"1");
    EXPECT_EQ(Items(ids::kShape), (std::vector<std::wstring>{L"丸", L"角"}));
    EXPECT_EQ(palette.SelectedShape(), 0);
    EXPECT_EQ(palette.m_category, 1);
    // No "E" work item under 機械.
    EXPECT_EQ(Items(ids::kWorkItem),
              (std::vector<std::wstring>{L"給水", L"給湯", L"排水", L"冷温水", L"給気", L"排気",
                                         L"外気"}));
    EXPECT_EQ(Items(ids::kSymbol), (std::vector<std::wstring>{L"PAC", L"P", L"FAN"}));
    EXPECT_EQ(Shown(ids::kSymbol), L"PAC");
    EXPECT_EQ(Shown(ids::kSpec), L"10kW");
    EXPECT_EQ(palette.SelectedWorkItem(), L"給気");
    EXPECT_EQ(Shown(ids::kNumber), L"1");
    EXPECT_EQ(Items(ids::kNumber).size(), 10u);
    EXPECT_FALSE(palette.Item(ids::kListImport).IsVisible()) << "not the customer variant";
    EXPECT_EQ(host::RenderWindowToPng(palette.Handle(), host::PathToText(Folder() / "palette.png")),
              host::Status::Ok);
}

TEST_F(KikiNoPalette, ATypedSymbolFillsSpecAndWorkItemOnlyWhenListed)
{
    kikino::CAinKikiNo& palette = Palette();
    Act(ids::kSymbol, host::UiVerb::Set, std::wstring(L"FAN"));
    EXPECT_EQ(Shown(ids::kSpec), L"φ300");
    EXPECT_EQ(palette.SelectedWorkItem(), L"排気");
    Act(ids::kSymbol, host::UiVerb::Set, std::wstring(L"XYZ"));
    EXPECT_EQ(Shown(ids::kSpec), L"φ300") << "an unlisted symbol leaves the spec";
    EXPECT_EQ(palette.SelectedWorkItem(), L"排気");
    Act(ids::kSymbol, host::UiVerb::Select, 1);
    EXPECT_EQ(Shown(ids::kSpec), L"100L/min");
    EXPECT_EQ(palette.SelectedWorkItem(), L"給水");
}

TEST_F(KikiNoPalette, TheCategorySwitchListsItsItemsAndDropsImportedRows)
{
    kikino::CAinKikiNo& palette = Palette();
    palette.AppendImportedRows({{L"X1", L"名", L"仕", L"A01"}});
    EXPECT_EQ(kikino::KikiNoState::Get().currentList.size(), 4u);
    Act(ids::kElectrical, host::UiVerb::Click);
    EXPECT_EQ(palette.m_category, 0);
    EXPECT_EQ(Items(ids::kWorkItem), (std::vector<std::wstring>{L"電灯", L"動力"}));
    EXPECT_EQ(Items(ids::kSymbol), (std::vector<std::wstring>{L"L", L"M"}));
    EXPECT_EQ(kikino::KikiNoState::Get().currentList.size(), 2u);
    Act(ids::kMechanical, host::UiVerb::Click);
    EXPECT_EQ(Items(ids::kSymbol), (std::vector<std::wstring>{L"PAC", L"P", L"FAN"}));
    EXPECT_EQ(kikino::KikiNoState::Get().currentList.size(), 3u) << "the imported row is gone";
}

TEST_F(KikiNoPalette, EscIsIgnoredWhileACommandWorks)
{
    kikino::CAinKikiNo& palette = Palette();
    {
        const kikino::BusyMark busy;
        palette.OnDismiss();
        EXPECT_NE(kikino::KikiNoPalette(), nullptr);
    }
    palette.OnDismiss();
    EXPECT_EQ(kikino::KikiNoPalette(), nullptr);
    EXPECT_TRUE(kikino::ShowKikiNoPalette()) << "made again";
    EXPECT_NE(kikino::KikiNoPalette(), nullptr);
}

TEST_F(KikiNoPalette, ListImportIsShownForTheCustomerVariant)
{
    ASSERT_TRUE(host::WriteProfileString(MainFile(), L"Custom", L"CustomName", L"オルムンド"));
    EXPECT_TRUE(Palette().Item(ids::kListImport).IsVisible());
}

}  // namespace
