// The wiring patterns of the system folder's WPattern.csv (the sample rows: 分岐A of group 0 with
// its picture, R分岐 of group 1 without one, a row of two columns and one naming "..\x"): which
// rows the menu offers, which drawings are refused, the pattern ids of the menus, the pattern
// put into the drag and committed as a branch symbol.
#include "route_drawing_fixture.h"
#include "tarvo/wiring/wiring_commit.h"
#include "tarvo/wiring/wiring_palette_host.h"
#include "tarvo/wiring/wiring_patterns.h"
#include "tarvo/wiring/wiring_view.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/settings.h"

#include "host/db/entities/block_reference.h"
#include "host/ui/image.h"
#include "host/ui/pump.h"

#include <optional>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// Follows a pattern row from the CSV to a committed symbol: rows are read, filtered into menu
// items by group, resolved to a drawing below the system folder, loaded into a drag and committed.
// Rows are addressed by their position in the file, and the palette keeps them in m_patternRows,
// so Palette() must run before a pattern is selected or loaded. Each test starts with the option
// section holding just the route dialog switch; a test that needs another option writes the
// settings again.
class WiringPatternsTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        const fs::path source = fs::path(KX_SOURCE_ROOT) / "data" / "System";
        fs::copy_file(source / "WPattern.csv", SystemDir() / "WPattern.csv");
        fs::copy(source / "WPattern", SystemDir() / "WPattern", fs::copy_options::recursive);
        const fs::path wiring = Installation() / "Parts" / "経路" / "配線";
        fs::create_directories(wiring);
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "経路" / "配線", wiring,
                 fs::copy_options::recursive);
        UseOptions("");
    }
    // The palette and the settings file name are set through free functions and are not part of
    // the fixture, so they are put back here before the base class tears down; otherwise the next
    // test would start with them.
    void TearDown() override
    {
        wiring::ResetWiringPalette();
        KxComn_SetIniFile(L"");
        RouteDrawingTest::TearDown();
    }
    // Replaces the whole option section instead of adding to it, so options from an earlier call
    // are gone afterwards.
    void UseOptions(const std::string& options)
    {
        UseSettingsText("", "SPA_ROUTE_DIALOG=ON\n" + options);
        KxComn_SetIniFile(Settings().settingsFile.c_str());
    }
    // Messages are pumped until idle between showing the palette and asking for it. The rows are
    // read afresh so that indexes match the copied WPattern.csv.
    CWiringView& Palette()
    {
        wiring::ShowWiringPalette();
        host::PumpUntilIdle();
        CWiringView* palette = wiring::WiringPalette();
        EXPECT_NE(palette, nullptr);
        palette->m_patternRows = wiring::ReadWiringPatternRows();
        return *palette;
    }
    static std::vector<std::wstring> Captions(const std::vector<wiring::PatternMenuItem>& items)
    {
        std::vector<std::wstring> captions;
        for (const auto& item : items)
            captions.push_back(item.caption);
        return captions;
    }
};

TEST_F(WiringPatternsTest, ADrawingOutsideTheSystemFolderOrARowOfTwoColumnsHasNoDrawing)
{
    const std::wstring system = L"C:\\kx\\System";
    // A row holds caption, group and a drawing name without extension, relative to the system
    // folder. "WPattern\..\..\x" starts out harmlessly, but steps back to System and then to
    // C:\kx\x, so looking at the first characters alone would let it through.
    const struct {
        const char* what;
        host::StringList row;
        std::optional<std::wstring> drawing;
    } cases[] = {
        {"a drawing below the folder", {L"A", L"0", L"WPattern\\PA"}, system + L"\\WPattern\\PA.dxf"},
        {"two columns", {L"A", L"0"}, std::nullopt},
        {"a climb out of the folder", {L"A", L"0", L"..\\x"}, std::nullopt},
        {"a climb inside the name", {L"A", L"0", L"WPattern\\..\\..\\x"}, std::nullopt},
        {"a drive", {L"A", L"0", L"D:\\x"}, std::nullopt},
        {"a rooted path", {L"A", L"0", L"\\x"}, std::nullopt},
        {"an empty name", {L"A", L"0", L""}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(wiring::PatternDrawingPath(c.row), c.drawing);
    }
}

TEST_F(WiringPatternsTest, TheMenuOffersTheRowsOfTheGroupAndGroupZeroWithWiringPatternOn)
{
    const std::vector<host::StringList> rows = wiring::ReadWiringPatternRows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(Captions(wiring::PatternMenuItems(rows, 1)), std::vector<std::wstring>{L"R分岐"});
    // The menu filters by group only: 二列 and 外側 are still offered although neither yields a
    // drawing; they are refused later, when loaded.
    EXPECT_EQ(Captions(wiring::PatternMenuItems(rows, 0)),
              (std::vector<std::wstring>{L"分岐A", L"二列", L"外側"}));
    EXPECT_TRUE(wiring::PatternMenuItems(rows, -1).empty());
    UseOptions("WIRING_PATTERN=ON\n");
    const std::vector<wiring::PatternMenuItem> offered = wiring::PatternMenuItems(rows, -1);
    EXPECT_EQ(Captions(offered), (std::vector<std::wstring>{L"分岐A", L"二列", L"外側"}));
    // A command is the row's index in the file plus one, not its place in the menu. 外側 is the
    // third item but row 3 counted from zero, so it has command 4; the skipped R分岐 still uses up
    // command 2.
    EXPECT_EQ(offered.front().command, 1);
    EXPECT_EQ(offered.back().command, 4);
}

TEST_F(WiringPatternsTest, ARowWithAnIconUsesItAndOthersAreRendered)
{
    const std::wstring folder = L"C:\\kx\\System\\WPattern\\";
    const host::Bitmap withIcon = wiring::PatternPicture(folder + L"PA.dxf");
    const host::Bitmap rendered = wiring::PatternPicture(folder + L"PB.dxf");
    ASSERT_EQ(withIcon.Width(), 32);
    ASSERT_EQ(rendered.Width(), 32);
    // The corner's alpha tells the two sources apart, and the opaque pixel at 28,28 shows that the
    // icon was read and is not just an empty bitmap. The width is asserted first, so these pixels
    // exist.
    EXPECT_EQ(withIcon.At(0, 0).a, 0) << "the icon's transparent corner";
    EXPECT_EQ(withIcon.At(28, 28).a, 255) << "the icon's line";
    EXPECT_EQ(rendered.At(0, 0).a, 255) << "the rendered drawing's background";
}

TEST_F(WiringPatternsTest, PatternIdsRunFrom300To400)
{
    CWiringView& palette = Palette();
    palette.m_nPatternGroup = -1;
    // The index is the id minus 300, with both ends included. It is not checked against the rows:
    // 400 selects index 100 although four rows are loaded.
    EXPECT_TRUE(SelectWiringPatternByCommand(400, palette, nullptr));
    EXPECT_EQ(palette.m_nPattern, 100);
    EXPECT_TRUE(SelectWiringPatternByCommand(300, palette, nullptr));
    EXPECT_EQ(palette.m_nPattern, 0);
    EXPECT_FALSE(SelectWiringPatternByCommand(401, palette, nullptr));
    EXPECT_FALSE(SelectWiringPatternByCommand(299, palette, nullptr));
    // A refused id leaves the earlier choice in place.
    EXPECT_EQ(palette.m_nPattern, 0);
}

TEST_F(WiringPatternsTest, ALoadedPatternLeadsTheDragAndIsCommittedAsABranchSymbol)
{
    CWiringView& palette = Palette();
    CDrag drag(0);
    dragdata& data = drag.Data();
    // Loading and committing receive only the drag data, so its pointer back to the drag is set by
    // hand.
    data.drag = &drag;
    // These are row indexes from zero, one less than the menu commands.
    EXPECT_FALSE(LoadWiringPattern(data, 2, palette)) << "two columns";
    EXPECT_FALSE(LoadWiringPattern(data, 3, palette)) << "outside the system folder";
    EXPECT_FALSE(LoadWiringPattern(data, -1, palette));
    ASSERT_TRUE(LoadWiringPattern(data, 0, palette));
    ASSERT_EQ(data.entities.size(), 1u);
    EXPECT_EQ(data.entityTexts[0], L"pattern");
    EXPECT_NE(dynamic_cast<host::BlockReference*>(data.entities[0]), nullptr);
    EXPECT_EQ(palette.m_nPattern, 0);
    // Loading again replaces the pattern.
    ASSERT_TRUE(LoadWiringPattern(data, 1, palette));
    ASSERT_EQ(data.entities.size(), 1u);
    host::ObjectIdList route;
    // The commit appends the new symbol's id to the route and empties the drag; 0 is its success
    // result.
    ASSERT_EQ(CommitWiringDrag(data, route, palette), 0);
    ASSERT_EQ(route.size(), 1u);
    EXPECT_EQ(wiring::GetWiringPartKind(route[0]), 3);
    EXPECT_TRUE(data.entities.empty());
}

}  // namespace
}  // namespace tarvo::testing
