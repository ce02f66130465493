// The circuit figure list: its labels, equal rows choosing the first file, a figure without its
// file still listed and chosen, and the popup's choice reaching its owner.
#include "AddIn/KXEC/ui/figure_items.h"
#include "AddIn/KXEC/ui/figure_list_popup.h"

#include "host/base/paths.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"
#include "host/ui/window_render.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace kxec {
namespace {

namespace fs = std::filesystem;

// Covers the figure list from its plain data to its window. The first test turns table rows into
// labels and labels back into files without a window. The fixture then writes a small figure table
// into a temporary folder, from which the popup reads its rows when it is created. A scripted
// selection travels through the popup's notification handling to the chooser, and the window
// closes only after the message queue has been pumped.
TEST(FigureItems, LabelsAndTheFileOfAChosenLabel)
{
    const std::vector<CircuitFigure> figures = {{L"a.dxf", L"100", L"電灯", L"2.5"},
                                                {L"b.dxf", L"100", L"電灯", L"2.5"},
                                                {L"c.dxf", L"200", L"動力", L"2.5"}};
    const auto items = FigureItems(figures);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].label, L"100Ｖ 電灯");
    EXPECT_EQ(FileForLabel(items, items[1].label), L"a.dxf");  // equal rows: the first file
    EXPECT_EQ(FileForLabel(items, L"200Ｖ 動力"), L"c.dxf");
    // A label that no item has comes back unchanged.
    EXPECT_EQ(FileForLabel(items, L"none"), L"none");
    EXPECT_TRUE(FigureItems({}).empty());
}

// Provides a folder with a Custom subfolder holding one real drawing and a table that names two,
// so that one row has no file behind it.
class FigureList : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = fs::path(::testing::TempDir()) / "kxec_figure_list";
        // Remains of an interrupted run go first; copy_file fails if its target already exists.
        fs::remove_all(m_folder);
        fs::create_directories(m_folder / "Custom");
        const fs::path source = fs::path(KX_SOURCE_ROOT) / "data" / "System" / "Custom" /
                                fs::u8path("回路100.dxf");
        fs::copy_file(source, m_folder / "Custom" / "a.dxf");
        std::ofstream table(m_folder / "Custom" / fs::u8path("回路番号図形.csv"));
        // Fields are separated by bars although the file is a .csv. The stream is closed at the
        // end of SetUp, so the rows are on disk before a popup reads them.
        table << "a.dxf|100|L|2.5|\nmissing.dxf|200|P|2.5|\n";
    }
    void TearDown() override
    {
        // Messages still waiting are handled before the folder is removed.
        host::PumpUntilIdle();
        fs::remove_all(m_folder);
    }
    CircuitContext Context() const { return {host::PathArg(m_folder).Text(), 100.0}; }

    fs::path m_folder;
};

TEST_F(FigureList, EveryRowIsListedAndAFigureWithoutItsFileCanBeChosen)
{
    // Declared before the popup, whose chooser keeps a reference to it, so it outlives the popup.
    std::wstring chosen;
    cKxEc_ImgListDlg popup(&host::MainFrame(), Context(),
                           [&](const std::wstring& file) { chosen = file; });
    popup.SetPosition(400, 300);
    ASSERT_TRUE(popup.CreateModeless(&host::MainFrame()));
    // The popup moves itself 150 pixels left of the given point: 400 - 150 = 250.
    EXPECT_EQ(popup.Handle().ScreenRect().left, 250);
    ASSERT_EQ(popup.List().Count(), 2);
    EXPECT_EQ(popup.List().ItemText(1), L"200Ｖ P");
    const auto out = fs::path(::testing::TempDir()) / "kxec_figure_list.png";
    EXPECT_EQ(host::RenderWindowToPng(popup.Handle(), host::PathArg(out).Text()), host::Status::Ok);
    // The value is the row index; row 1 is the one whose drawing is missing.
    ASSERT_TRUE(popup.ApplyAction(host::UiAction{
        .controlId = figure_ids::kList, .verb = host::UiVerb::Select, .value = 1}));
    // The chooser is called during the selection itself, whereas the closing is posted, so the
    // window is checked only after pumping.
    EXPECT_EQ(chosen, L"missing.dxf");
    host::PumpUntilIdle();
    EXPECT_FALSE(popup.Handle().Exists());  // a choice closes the list
}

}  // namespace
}  // namespace kxec
