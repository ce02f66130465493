// The palette's hatching list from HatchingPattern.txt of the route folder, the pattern the
// route engine hatches with, and the hatching preview of static 390, on the sample duct library.
#include "duct_library_fixture.h"
#include "kxcomn/data/tables.h"
#include "tarvo/duct/palette/duct_view_pictures.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/base/current_folder.h"
#include "host/base/paths.h"
#include "host/ui/canvas.h"
#include "host/ui/controls.h"
#include "host/ui/input_events.h"
#include "host/ui/transcript.h"
#include "host/ui/window_render.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// Ends in a backslash, so the tests can append a bare file name and compare the result with the
// full path the palette reports.
const std::wstring kHatchRouteFolder = L"C:\\kx\\Parts\\経路\\ダクト\\";
// The static in which the preview is painted. The picture's size comes from another static, 391,
// so the two ids must not be exchanged in the checks.
constexpr int kHatchTestLabel = 390;

// Pixels of a picture that are not the window colour.
int HatchInkIn(const host::Bitmap& picture, host::RectPx area)
{
    // A pixel counts when red, green and blue are all below 128. A strongly coloured line such as
    // 200, 0, 0 or a pale grey one is not counted, so the checks rely on dark lines.
    int ink = 0;
    // The area is clipped to the picture, and its right and bottom edges are exclusive. An area
    // wholly outside the picture gives 0 instead of reading past the pixels.
    for (int y = std::max(area.top, 0); y < std::min(area.bottom, picture.Height()); ++y) {
        for (int x = std::max(area.left, 0); x < std::min(area.right, picture.Width()); ++x) {
            const host::Rgb c = picture.ColorAt(x, y);
            ink += (c.r < 128 && c.g < 128 && c.b < 128) ? 1 : 0;
        }
    }
    return ink;
}
int HatchInk(const host::Bitmap& picture)
{
    return HatchInkIn(picture, {0, 0, picture.Width(), picture.Height()});
}

// Puts the palette on a hatched duct type, so that a test gets the plain case just by changing the
// type, the hatch kind or the switch. The tests follow a choice from the table file through the
// palette's fields to the engine's names and the drawn picture.
class DuctViewHatchTest : public DuctLibraryTest {
protected:
    void SetUp() override
    {
        DuctLibraryTest::SetUp();
        // 給気 低圧 GI is a hatched type (its type table says 3), 高圧 GI is not (0).
        Palette().m_strDivision = L"角ダクト";
        Palette().m_strUse = L"給気";
        Palette().m_strType = L"低圧";
        Palette().m_strMaterial = L"GI";
    }
    // The switch lives in the palette globals and is read when the list is filled or the preview
    // drawn. Changing it has no visible effect until one of those calls follows.
    void HatchSwitch(bool on) { duct::DuctPaletteGlobals().ductHatch = on ? 1 : 0; }
    const duct::HatchNameLists& EngineLists() { return duct::DuctEngine().hatchNames; }
};

TEST_F(DuctViewHatchTest, TheTableGivesShownNamesPatternsAndPreviews)
{
    struct Case {
        const char* what;
        bool hatchSwitch;
        const wchar_t* type;
        int row;
        std::vector<std::wstring> shown;
        int chosen;
        const wchar_t* pattern;
        const wchar_t* preview;  // below the duct folder; null: unchanged from before
        bool listShown;
    };
    const std::vector<std::wstring> table{L"斜線", L"格子"};
    const std::vector<std::wstring> off{L"None", L"Pattern01"};
    // With the switch on, the row picks both pattern and preview. With it off, the list shows two
    // fixed entries and the pattern follows the type, but the preview still follows the row: row 1
    // on a hatched type gives pattern ANSI31 with preview ANSI37.dxf.
    const Case cases[] = {
        {"first row", true, L"低圧", 0, table, 0, L"ANSI31", L"ANSI31.dxf", true},
        {"second row", true, L"低圧", 1, table, 1, L"ANSI37", L"ANSI37.dxf", true},
        {"a row the table lacks", true, L"低圧", 5, table, -1, L"", nullptr, true},
        {"switch off, hatched type", false, L"低圧", 1, off, 0, L"ANSI31", L"ANSI37.dxf", false},
        {"switch off, plain type", false, L"高圧", 1, off, 0, L"None", L"ANSI37.dxf", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HatchSwitch(c.hatchSwitch);
        Palette().m_strType = c.type;
        // A marker that is no real path. The row the table lacks must leave it standing, while the
        // other rows must overwrite it.
        Palette().m_strHatchPreview = L"before";
        Palette().FillHatchPatterns(c.row);
        EXPECT_EQ(Items(ids::kHatchPatternList), c.shown);
        EXPECT_EQ(Chosen(ids::kHatchPatternList), c.chosen);
        EXPECT_EQ(Palette().m_hatchList.Rows(), c.shown) << "the list shows the model's";
        EXPECT_EQ(Palette().m_hatchList.Chosen(), c.chosen);
        EXPECT_EQ(Palette().m_strHatchPattern, c.pattern);
        // The palette and the engine express a missing pattern differently: the palette's field is
        // empty, while the engine is given the name None.
        const std::wstring engine = *c.pattern == L'\0' ? L"None" : c.pattern;
        EXPECT_EQ(duct::DuctEngine().currentHatchName, engine) << "the engine hatches with it";
        EXPECT_EQ(Palette().m_strHatchPreview,
                  c.preview != nullptr ? kHatchRouteFolder + c.preview : std::wstring(L"before"));
        EXPECT_EQ(EngineLists().displayNames, c.shown);
        EXPECT_EQ(Control(ids::kHatchPatternList).IsVisible(), c.listShown);
        EXPECT_EQ(Control(kHatchTestLabel).IsVisible(), c.listShown);
        EXPECT_EQ(Control(ids::kHatchPatternList).IsEnabled(), c.listShown);
        EXPECT_EQ(Palette().m_nHatchKind, std::wstring(c.type) == L"低圧" ? 3 : 0);
    }
    // The last case left the switch off, so it is turned on and the list filled again before the
    // engine's pattern names are compared with the table.
    HatchSwitch(true);
    Palette().FillHatchPatterns(0);
    EXPECT_EQ(EngineLists().patternNames, (std::vector<std::wstring>{L"ANSI31", L"ANSI37"}));
}

// Whether a line of the command line holds text.
bool Said(const std::wstring& text)
{
    // Looks for the text anywhere within a line. Lines pile up in the transcript, so a test clears
    // it before the call whose messages it wants to examine.
    for (const std::wstring& line : host::Transcript::Get().Lines())
        if (line.find(text) != std::wstring::npos)
            return true;
    return false;
}

TEST_F(DuctViewHatchTest, OddTablesLeaveTheListOrEmptyThePattern)
{
    HatchSwitch(true);
    // A row without a pattern cell, one whose pattern would name a preview outside the folder.
    WriteTable("HatchingPattern.txt",
               L"# shown|pattern\n無地\n外|..\\..\\ANSI31\n斜線|ANSI31\n点|DOTS\nEND\n格子|ANSI37\n");
    host::Transcript::Get().Clear();
    Palette().FillHatchPatterns(0);
    // Rows with a missing or unusable pattern are still listed, so row numbers stay in step with
    // the file. Reading stops at END, which is why 格子 after it does not appear.
    EXPECT_EQ(Items(ids::kHatchPatternList),
              (std::vector<std::wstring>{L"無地", L"外", L"斜線", L"点"}))
        << "END ends the table";
    EXPECT_TRUE(Said(L"HatchingPattern.txt:2: field 2 (pattern name) missing"));
    EXPECT_TRUE(Said(L"HatchingPattern.txt:3: field 2 (pattern name) \"..\\..\\ANSI31\" is no "
                     L"file name"));
    EXPECT_TRUE(Said(L"HatchingPattern.txt:5: field 2 (pattern name) \"DOTS\": no drawing "
                     L"DOTS.dxf beside the table"));
    EXPECT_FALSE(Said(L"\"ANSI31\": no drawing")) << "its drawing is there";
    // Row 0 has no pattern cell, so choosing it leaves the pattern empty.
    EXPECT_EQ(Palette().m_strHatchPattern, L"");
    Palette().FillHatchPatterns(1);
    EXPECT_EQ(Palette().m_strHatchPattern, L"..\\..\\ANSI31");
    EXPECT_EQ(Palette().m_strHatchPreview, L"") << "no preview from outside the route folder";

    // Without the table the pattern is emptied and the list stays as it was.
    fs::remove(DuctFolder() / "HatchingPattern.txt");
    // The file was read a moment ago, so the cache is dropped for the next fill to notice that the
    // table is gone.
    host::ClearFileCache();
    // Filled with a real name first, so that the empty value afterwards is the work of the call.
    // The same is done again below for the route folder that leads out of the library.
    Palette().m_strHatchPattern = L"ANSI31";
    Palette().FillHatchPatterns(2);
    EXPECT_EQ(Palette().m_strHatchPattern, L"");
    EXPECT_EQ(duct::DuctEngine().currentHatchName, L"None");
    EXPECT_TRUE(Said(L"HatchingPattern.txt: not found"));
    // The four entries are those of the earlier table: a missing file empties the pattern but does
    // not clear the list.
    EXPECT_EQ(Items(ids::kHatchPatternList).size(), 4u);

    // A route folder leading out of the library reads nothing.
    Palette().m_strRouteFolder = L"\\..\\経路\\ダクト";
    Palette().m_strHatchPattern = L"ANSI31";
    Palette().FillHatchPatterns(0);
    EXPECT_EQ(Palette().m_strHatchPattern, L"");
}

TEST_F(DuctViewHatchTest, ATableOfRepeatedRowsListsEachPatternOnceAndSaysItOnce)
{
    HatchSwitch(true);
    std::wstring text = L"# shown|pattern\n";
    // Gives 1000 rows holding just two different patterns, so a list or a message that grew with
    // each repeat would stand out at once.
    for (int i = 0; i < 500; ++i)
        text += L"斜線|ANSI31\n格子|ANSI37\n";
    WriteTable("HatchingPattern.txt", text + L"END\n");
    host::Transcript::Get().Clear();
    Palette().FillHatchPatterns(1);
    EXPECT_EQ(Items(ids::kHatchPatternList), (std::vector<std::wstring>{L"斜線", L"格子"}));
    EXPECT_EQ(Palette().m_strHatchPattern, L"ANSI37");
    int said = 0;
    for (const std::wstring& line : host::Transcript::Get().Lines())
        said += line.find(L"is listed again") != std::wstring::npos ? 1 : 0;
    EXPECT_EQ(said, 1);
    EXPECT_TRUE(Said(L"HatchingPattern.txt:4: pattern \"斜線\" is listed again; this and later "
                     L"repeats are passed over"));
}

TEST_F(DuctViewHatchTest, ChoosingARowTakesItsPatternFromTheTable)
{
    HatchSwitch(true);
    Palette().FillHatchPatterns(0);
    // A row can be chosen by its text, as here, or by its index, as with the 0 further down. Both
    // ways have to update the pattern, and the choice by text is also followed into the list's
    // model and the preview file.
    host::UiAction choose{.controlId = ids::kHatchPatternList,
                          .verb = host::UiVerb::Select,
                          .value = std::wstring(L"格子")};
    ASSERT_TRUE(Palette().ApplyAction(choose));
    EXPECT_EQ(Palette().m_strHatchPattern, L"ANSI37");
    EXPECT_EQ(Palette().m_hatchList.ChosenText(), L"格子") << "the user's choice is the model's";
    EXPECT_EQ(duct::HatchPreviewFile(), kHatchRouteFolder + L"ANSI37.dxf");
    choose.value = 0;
    ASSERT_TRUE(Palette().ApplyAction(choose));
    EXPECT_EQ(Palette().m_strHatchPattern, L"ANSI31");
    EXPECT_EQ(Chosen(ids::kHatchPatternList), 0);
}

TEST_F(DuctViewHatchTest, ThePreviewShowsThePatternOrThePlainDrawing)
{
    struct Case {
        const char* what;
        bool hatchSwitch;
        int hatchKind;
        const wchar_t* preview;  // the pattern's preview file
        bool listEnabled;
        const wchar_t* drawn;  // below the duct folder; empty: nothing drawn
    };
    // A plain type with the switch off ignores the pattern's preview and draws A.dxf with the list
    // disabled. With the switch on, the pattern is drawn even for hatch kind 0. A preview file
    // that does not exist leaves the picture blank, and the list stays enabled.
    const Case cases[] = {
        {"switch on", true, 0, L"ANSI31.dxf", true, L"ANSI31.dxf"},
        {"switch off, hatched type", false, 3, L"ANSI37.dxf", true, L"ANSI37.dxf"},
        {"switch off, plain type", false, 0, L"ANSI31.dxf", false, L"A.dxf"},
        {"missing preview", true, 0, L"ANSI99.dxf", true, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HatchSwitch(c.hatchSwitch);
        // Kind and preview path are set directly, without filling the list, so each case tests the
        // drawing step alone.
        Palette().m_nHatchKind = c.hatchKind;
        Palette().m_strHatchPreview = kHatchRouteFolder + c.preview;
        Palette().DrawHatchPreview();
        EXPECT_EQ(Control(ids::kHatchPatternList).IsEnabled(), c.listEnabled);
        const std::wstring drawn = *c.drawn == L'\0' ? L"" : kHatchRouteFolder + c.drawn;
        // This reports the file that was drawn, not the one asked for: it is empty for the missing
        // ANSI99.dxf although the palette's path still names it.
        EXPECT_EQ(duct::HatchPreviewFile(), drawn);
        const host::Bitmap& picture = duct::HatchPreviewPicture();
        EXPECT_EQ(picture.Size(), Control(391).ClientRect().Size()) << "static 391 gives the size";
        if (drawn.empty()) {
            EXPECT_EQ(HatchInk(picture), 0);
        } else {
            EXPECT_GT(HatchInk(picture), 0);
        }
    }
    // Hatched and plain previews differ: the pattern draws lines inside the square.
    HatchSwitch(true);
    Palette().m_strHatchPreview = kHatchRouteFolder + L"ANSI31.dxf";
    Palette().DrawHatchPreview();
    // Counted before the second drawing, because both drawings go into the same shared picture and
    // the plain one replaces the hatched one.
    const int hatchedInk = HatchInk(duct::HatchPreviewPicture());
    HatchSwitch(false);
    Palette().m_nHatchKind = 0;
    Palette().DrawHatchPreview();
    EXPECT_GT(hatchedInk, HatchInk(duct::HatchPreviewPicture()));
}

TEST_F(DuctViewHatchTest, ThePlainDrawingComesFromTheRouteFolderOnly)
{
    HatchSwitch(false);
    Palette().m_nHatchKind = 0;
    // An A.dxf of the host's current folder is never drawn in place of the route folder's.
    fs::copy_file(DuctFolder() / "A.dxf", Root() / "A.dxf");
    fs::remove(DuctFolder() / "A.dxf");
    host::ClearFileCache();
    // The current folder is shared beyond this test, so it is remembered here and put back right
    // after the drawing.
    const std::wstring savedFolder = host::CurrentFolder();
    ASSERT_TRUE(host::SetCurrentFolder(Root()));
    // Proves that the setup works: a lookup by bare name does succeed from this folder. Without
    // it, the empty result below could simply mean that the copy was not in place.
    ASSERT_EQ(KxComn_findFile(L"A.dxf"), 1) << "a bare name would find it";
    Palette().DrawHatchPreview();
    (void)host::SetCurrentFolder(savedFolder);
    EXPECT_EQ(duct::HatchPreviewFile(), L"");
    EXPECT_EQ(HatchInk(duct::HatchPreviewPicture()), 0);
    EXPECT_FALSE(Control(ids::kHatchPatternList).IsEnabled());
    // Nor from outside the library when the route folder would lead there.
    Palette().m_strRouteFolder = L"\\..\\..";
    Palette().DrawHatchPreview();
    EXPECT_EQ(duct::HatchPreviewFile(), L"");
}

TEST_F(DuctViewHatchTest, ThePaletteRendersThePreviewInItsStatic)
{
    HatchSwitch(true);
    // The option buttons the template stacks over the preview stay hidden without their options.
    for (const int id : {ids::kHopperElbowCheck, ids::kElbowKindCheck, 441})
        (void)Control(id).Show(host::ShowCommand::Hide);
    Palette().FillHatchPatterns(0);
    Palette().DrawHatchPreview();
    const fs::path png = Root() / "hatch_preview.png";
    ASSERT_EQ(host::RenderWindowToPng(Palette().Handle(), host::PathToText(png)), host::Status::Ok);
    EXPECT_TRUE(fs::exists(png));
    auto rendered = host::RenderWindow(Palette().Handle());
    ASSERT_TRUE(rendered);
    const host::Bitmap picture = rendered->RenderToBitmap();
    const host::WindowHandle label = Control(kHatchTestLabel);
    // The rendered picture covers the whole palette, so the static's own rectangle is converted to
    // palette coordinates before the ink inside it is counted.
    const host::RectPx area = host::MapRect(label, Palette().Handle(), label.ClientRect());
    EXPECT_GT(HatchInkIn(picture, area), 0) << "the ANSI31 lines inside static 390";
    // A choice made since is painted from the palette's preview path as it is now.
    Palette().FillHatchPatterns(1);
    // No DrawHatchPreview call stands between the new choice and this line, so the change to
    // ANSI37.dxf must come from painting the window itself.
    ASSERT_TRUE(host::RenderWindow(Palette().Handle()));
    EXPECT_EQ(duct::HatchPreviewFile(), kHatchRouteFolder + L"ANSI37.dxf");
    // Without a picture the static shows the window colour only.
    Palette().m_strHatchPreview.clear();
    Palette().DrawHatchPreview();
    rendered = host::RenderWindow(Palette().Handle());
    ASSERT_TRUE(rendered);
    // The area is drawn in by 2 pixels on each side, so that dark pixels at the static's edge do
    // not count as a leftover picture.
    EXPECT_EQ(HatchInkIn(rendered->RenderToBitmap(),
                         {area.left + 2, area.top + 2, area.right - 2, area.bottom - 2}),
              0);
}

}  // namespace
}  // namespace tarvo::testing
