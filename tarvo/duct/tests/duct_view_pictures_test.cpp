// The duct palette's pictures and small window states: the connect-shape icons of the system
// folder, the preview-image builder, the title, the elbow side, the rise/drop buttons, the 3D
// continuation reset and the combo notifications.
#include "tarvo/duct/palette/duct_view_pictures.h"

#include "tarvo/common/windows/bar_bitmaps.h"
#include "tarvo/app/tests/duct_palette_fixture.h"
#include "tarvo/duct/params/symbol_values.h"
#include "tarvo/duct/symbols/single_line_values.h"

#include "host/base/paths.h"
#include "host/ui/canvas.h"
#include "host/ui/combo_box.h"
#include "host/ui/image.h"
#include "host/ui/image_list.h"
#include "host/ui/palette_set.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// Drawn pixels of an image: those the white mask leaves opaque.
int OpaqueShapePixels(const host::Bitmap& image)
{
    int ink = 0;
    for (const host::Rgba& p : image.Pixels())
        ink += p.a != 0 ? 1 : 0;
    return ink;
}

// The tests put chosen files into the shape folder, let the palette fill its list from them, and
// read the rows and icons back.
class DuctViewPicturesTest : public DuctPaletteTest {
protected:
    // The folder on disk that the palette knows as C:\kx\System\ダクト形状, as the drawing paths
    // expected below show.
    fs::path ShapeFolder() const { return SystemDir() / "ダクト形状"; }
    // The sample connect-shape drawings of data/System, copied as the files named (each given
    // as "<sample>=<name>" to copy under another name).
    void InstallShapes(const std::vector<std::pair<std::string, std::string>>& files)
    {
        // Emptied first, so that no file of an earlier case can stand in for one that is meant to
        // be absent. The folder is then made again because copy_file does not create directories.
        fs::remove_all(ShapeFolder());
        fs::create_directories(ShapeFolder());
        const fs::path samples = fs::path(KX_SOURCE_ROOT) / "data" / "System" / "ダクト形状";
        // The sample comes first in a pair and the new name second: {"Shape3.kxf", "Shape1.kxf"}
        // puts the third figure in place as Shape1.kxf.
        for (const auto& [sample, name] : files)
            fs::copy_file(samples / sample, ShapeFolder() / name);
    }
    host::WindowHandle MakeIconList()
    {
        // An extended combo box, because its rows carry image indexes, which IconIndexes reads
        // back. It is a child of the palette under the list's own id, which is how the palette and
        // the helpers find it.
        return host::NewWindow(
            {L"ComboBoxEx32",
             L"",
             host::style::kChild | host::style::kVisible | host::style::kComboDropList,
             0,
             {0, 0, 68, 200},
             Palette().Handle(),
             ids::kConnectShapeList,
             0});
    }
    std::vector<int> IconIndexes() const
    {
        std::vector<int> images;
        for (int i = 0; i < static_cast<int>(Items(ids::kConnectShapeList).size()); ++i) {
            host::ComboExItem item;
            // The message looks the row up by this index, so it has to be set before the item is
            // sent.
            item.index = i;
            (void)host::Send(Control(ids::kConnectShapeList), host::msg::kComboExGetItem, 0,
                             host::LParamFromPointer(&item));
            images.push_back(item.image);
        }
        return images;
    }
};

TEST_F(DuctViewPicturesTest, ConnectShapesComeFromTheSystemFolder)
{
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> files;
        // Whether the fourth shape is offered at all; without it a Shape4 file in the folder is
        // passed over.
        bool teeInterrupt;
        int result;
        std::vector<std::wstring> names;
        std::vector<std::string> drawings;  // file names behind the icons
        std::vector<bool> drawn;            // whether each icon shows a picture
    };
    // Shape1 and Shape3 are both required: if either is absent the result is 0 and the list is
    // empty, even with Shape4 there. Where a shape has both files, the .dxf is taken before the
    // .kxf. Shape4 is optional: without a file it keeps its row and a Shape4.kxf path, but its
    // icon is blank.
    const Case cases[] = {
        {"the sample folder",
         {{"Shape1.dxf", "Shape1.dxf"}, {"Shape3.kxf", "Shape3.kxf"}, {"Shape4.dxf", "Shape4.dxf"}},
         false,
         1,
         {L"Shape1", L"Shape3"},
         {"Shape1.dxf", "Shape3.kxf"},
         {true, true}},
        {"only Shape1.kxf and Shape3.dxf",
         {{"Shape3.kxf", "Shape1.kxf"}, {"Shape1.dxf", "Shape3.dxf"}},
         false,
         1,
         {L"Shape1", L"Shape3"},
         {"Shape1.kxf", "Shape3.dxf"},
         {true, true}},
        {"the drawing before the figure",
         {{"Shape1.dxf", "Shape1.dxf"}, {"Shape3.kxf", "Shape1.kxf"}, {"Shape3.kxf", "Shape3.kxf"}},
         false,
         1,
         {L"Shape1", L"Shape3"},
         {"Shape1.dxf", "Shape3.kxf"},
         {true, true}},
        {"the fourth shape",
         {{"Shape1.dxf", "Shape1.dxf"}, {"Shape3.kxf", "Shape3.kxf"}, {"Shape4.dxf", "Shape4.dxf"}},
         true,
         1,
         {L"Shape1", L"Shape3", L"Shape4"},
         {"Shape1.dxf", "Shape3.kxf", "Shape4.dxf"},
         {true, true, true}},
        {"the fourth shape without a file",
         {{"Shape1.dxf", "Shape1.dxf"}, {"Shape3.kxf", "Shape3.kxf"}},
         true,
         1,
         {L"Shape1", L"Shape3", L"Shape4"},
         {"Shape1.dxf", "Shape3.kxf", "Shape4.kxf"},
         {true, true, false}},
        {"no Shape3",
         {{"Shape1.dxf", "Shape1.dxf"}, {"Shape4.dxf", "Shape4.dxf"}},
         true,
         0,
         {},
         {},
         {}},
        {"no Shape1", {{"Shape3.kxf", "Shape3.kxf"}}, false, 0, {}, {}, {}},
    };
    // One list serves all the cases, so each fill also has to replace what the case before it
    // left.
    MakeIconList();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InstallShapes(c.files);
        duct::DuctOptions().teeInterrupt = c.teeInterrupt;
        // The old row must be gone afterwards, also when the fill fails.
        Fill(ids::kConnectShapeList, {L"stale"});
        EXPECT_EQ(Palette().FillConnectShapes(), c.result);
        EXPECT_EQ(Items(ids::kConnectShapeList), c.names);
        const host::StringList& drawings = duct::ConnectShapeDrawings();
        // After a failed fill this expects an empty list, so paths from an earlier case must not
        // survive. It is an ASSERT because the loop below indexes both lists together.
        ASSERT_EQ(drawings.size(), c.drawings.size());
        const host::ImageList& icons = duct::ConnectShapeImages();
        for (std::size_t i = 0; i < drawings.size(); ++i) {
            EXPECT_EQ(drawings[i], L"C:\\kx\\System\\ダクト形状\\" + host::FromUtf8(c.drawings[i]));
            // Row, icon and drawing path share one index, so a chosen row leads straight to its
            // drawing.
            EXPECT_EQ(IconIndexes()[i], static_cast<int>(i));
            // A shape without a file still has an image in the list, but one with no opaque pixel.
            EXPECT_EQ(OpaqueShapePixels(icons.Image(static_cast<int>(i))) > 0, c.drawn[i]) << i;
        }
        // Size and count are checked only after a successful fill; the state of the images after a
        // failed one is left open.
        if (c.result == 1) {
            EXPECT_EQ(icons.ImageSize(), (host::SizePx{32, 32}));
            EXPECT_EQ(icons.Count(), static_cast<int>(c.names.size()));
        }
    }
}

TEST_F(DuctViewPicturesTest, WithoutASystemFolderTheListStaysEmpty)
{
    MakeIconList();
    InstallShapes({{"Shape1.dxf", "Shape1.dxf"}, {"Shape3.kxf", "Shape3.kxf"}});
    // The settings are rewritten with the parts folder alone. The shape files are in place, so the
    // empty list comes from the absent setting and not from absent files.
    WriteBytes(Root() / "Windows" / "QZMEAEEEE2017.ini", "[環境設定]\n標準部品=C:\\kx\\Parts\n");
    Fill(ids::kConnectShapeList, {L"stale"});
    EXPECT_EQ(Palette().FillConnectShapes(), 0);
    EXPECT_TRUE(Items(ids::kConnectShapeList).empty());
}

TEST_F(DuctViewPicturesTest, PreviewImagesKeepOnlyDrawingsAndFigures)
{
    const std::wstring samples =
        host::PathToText(fs::path(KX_SOURCE_ROOT) / "data" / "System" / "ダクト形状") + L"\\";
    struct Case {
        const char* what;
        host::StringList files;
        int result;
        host::StringList kept;
    };
    // The extension decides, in any mix of case: .DXF and .Kxf are kept in their given order, .txt
    // and .dwg are dropped. If nothing is left, the result is 0.
    const Case cases[] = {
        {"drawings, figures and others",
         {samples + L"Shape1.DXF", samples + L"notes.txt", samples + L"Shape3.Kxf",
          samples + L"plan.dwg"},
         1,
         {samples + L"Shape1.DXF", samples + L"Shape3.Kxf"}},
        {"only .dwg files", {samples + L"a.dwg", samples + L"b.DWG"}, 0, {}},
        {"nothing", {}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::ImageList images;
        // A value to overwrite: on success the list is replaced, not added to, and on failure it
        // still holds "before".
        host::StringList kept{L"before"};
        // The files are given with their full paths, so the folder argument has no part in finding
        // them. The rectangle {0, 0, 24, 20} sets the image size, here 24 by 20.
        EXPECT_EQ(DuctView_LoadPreviewImages(&Palette(), L"C:\\unused", c.files, images,
                                             host::image_list::kMask, 0x00FFFFFF, {0, 0, 24, 20}, 1,
                                             &kept),
                  c.result);
        EXPECT_EQ(images.IsCreated(), c.result == 1) << "no image list without a drawing";
        EXPECT_EQ(kept, c.result == 1 ? c.kept : host::StringList{L"before"});
        if (c.result == 1) {
            EXPECT_EQ(images.Count(), static_cast<int>(c.kept.size()));
            EXPECT_EQ(images.ImageSize(), (host::SizePx{24, 20}));
        }
    }
    // Without an out list the images are made all the same.
    host::ImageList images;
    // The palette may be null too: the images are made from the file list alone.
    EXPECT_EQ(
        DuctView_LoadPreviewImages(nullptr, L"", {samples + L"Shape1.dxf"}, images,
                                   host::image_list::kMask, 0x00FFFFFF, {0, 0, 16, 16}, 1, nullptr),
        1);
    EXPECT_EQ(images.Count(), 1);
}

TEST_F(DuctViewPicturesTest, TheIconListsRenderForAPerson)
{
    // The connect shapes with the fourth one, and the palette's button strip, side by side.
    MakeIconList();
    InstallShapes(
        {{"Shape1.dxf", "Shape1.dxf"}, {"Shape3.kxf", "Shape3.kxf"}, {"Shape4.dxf", "Shape4.dxf"}});
    duct::DuctOptions().teeInterrupt = true;
    ASSERT_EQ(Palette().FillConnectShapes(), 1);
    const host::ImageList& shapes = duct::ConnectShapeImages();
    host::ImageList buttons;
    ASSERT_TRUE(buttons.Create(bar::kBarImagePx, bar::kBarImagePx, host::image_list::kMask));
    // The whole strip goes in with one call. It returns the index of the first new image, 0 for an
    // empty list, and the strip is cut into as many images as its width holds.
    ASSERT_EQ(buttons.Add(bar::DrawBarBitmap(bar::kDuctRouteBitmap), {255, 255, 255}), 0);
    ASSERT_EQ(buttons.Count(), bar::kDuctPaletteIcons);
    // Two rows: 32 pixels for the shapes, a gap of 4 and 16 for the buttons, 52 in all. Shapes
    // stand 36 apart (32 + 4) and buttons 20 apart, starting at y = 36.
    host::Canvas sheet(bar::kDuctPaletteIcons * 20, 32 + 4 + 16, {255, 255, 255});
    for (int i = 0; i < shapes.Count(); ++i)
        EXPECT_TRUE(shapes.Draw(sheet, i, {i * 36, 0}));
    for (int i = 0; i < buttons.Count(); ++i)
        EXPECT_TRUE(buttons.Draw(sheet, i, {i * 20, 36}));
    // Saved below the test's root folder, where the sheet can be looked at.
    const fs::path png = Root() / "duct_palette_icons.png";
    ASSERT_TRUE(sheet.SavePng(host::PathToText(png)));
    EXPECT_TRUE(fs::exists(png));
    // Every icon is drawn and no two are alike.
    std::vector<host::Bitmap> seen;
    // The cast gives both pointers one type, since shapes is const and buttons is not; a braced
    // list in a range-for needs elements of a single type.
    for (const host::ImageList* list : {&shapes, static_cast<const host::ImageList*>(&buttons)}) {
        for (int i = 0; i < list->Count(); ++i) {
            const host::Bitmap image = list->Image(i);
            EXPECT_GT(OpaqueShapePixels(image), 10) << i;
            // Each image is compared with those before it and added only afterwards, or it would
            // find itself. Shapes and buttons go into the same collection.
            EXPECT_EQ(std::count(seen.begin(), seen.end(), image), 0) << i;
            seen.push_back(image);
        }
    }
}

TEST_F(DuctViewPicturesTest, TheTitleFollowsTheBusDuctMode)
{
    struct Case {
        const char* what;
        bool busDuctSwitch;
        int busDuctMode;
        const wchar_t* title;
    };
    // With the switch off the title is not touched at all, although the mode still says 1.
    const Case cases[] = {
        {"ducts", true, 0, L"ﾀﾞｸﾄ"},
        {"bus ducts", true, 1, L"ﾊﾞｽﾀﾞｸﾄ"},
        {"switch off", false, 1, L"before"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        (void)Palette().Handle().SetText(L"before");
        duct::DuctOptions().busDuct = c.busDuctSwitch;
        duct::DuctPaletteGlobals().busDuctMode = c.busDuctMode;
        Palette().UpdatePaletteTitle();
        EXPECT_EQ(Palette().Handle().Text(), c.title) << "no palette set: the window caption";
    }
}

TEST_F(DuctViewPicturesTest, InAPaletteSetTheSetTakesTheTitle)
{
    host::Window frame;
    ASSERT_TRUE(frame.Create(
        {.style = host::style::kPopup | host::style::kVisible, .rect = {0, 0, 800, 400}}));
    host::PaletteSet set;
    ASSERT_TRUE(set.Create(L"ﾀﾞｸﾄ", host::style::kVisible, {0, 0, 600, 300}, frame, 1));
    host::Palette page;
    // The palette sits inside a page of the set, and the new title has to reach the set's window
    // from there.
    ASSERT_TRUE(page.Create(L"page", set.Handle()));
    ASSERT_GE(set.AddPalette(page), 0);
    CDuctView palette;
    ASSERT_TRUE(palette.CreateModeless(&page));
    (void)palette.Handle().SetText(L"palette");
    duct::DuctOptions().busDuct = true;
    duct::DuctPaletteGlobals().busDuctMode = 1;
    palette.UpdatePaletteTitle();
    // The set was created with the duct title, so this text proves a change; the palette's own
    // caption must stay as it was.
    EXPECT_EQ(set.Handle().Text(), L"ﾊﾞｽﾀﾞｸﾄ");
    EXPECT_EQ(palette.Handle().Text(), L"palette");
    // Back to mode 0, to see that the title follows in both directions.
    duct::DuctPaletteGlobals().busDuctMode = 0;
    palette.UpdatePaletteTitle();
    EXPECT_EQ(set.Handle().Text(), L"ﾀﾞｸﾄ");
    // The modeless window is ended while the page, the set and the frame around it still exist.
    palette.Handle().Destroy();
}

TEST_F(DuctViewPicturesTest, SmallStatesOfTheWindow)
{
    // Elbow side: the check's caption and the engine's side.
    for (const bool left : {true, false, true}) {
        // A ticked check means the left side: caption L and engine side 1; cleared, it gives R and
        // 0. The third round shows that the way back works as well.
        SetChecked(448, left);
        Palette().SyncElbowSide();
        EXPECT_EQ(Control(448).Text(), left ? L"L" : L"R");
        EXPECT_EQ(DuctCore_GetElbowSide(), left ? 1 : 0);
    }
    // The four rise/drop buttons go together; EnableRiseButtons is the same.
    for (const int enable : {0, 1, 0}) {
        // Switching on goes through one method and switching off through the other, so the checks
        // below hold both to the same four buttons.
        if (enable != 0)
            Palette().EnableRiseButtons(enable);
        else
            Palette().EnableRiseDropButtons(enable);
        for (const int id : ids::kRiseButtons)
            EXPECT_EQ(Control(id).IsEnabled(), enable != 0) << id;
    }
    // The last round left the four disabled, so a method that reached too far would show here.
    EXPECT_TRUE(Control(ids::kSingleDoubleCheck).IsEnabled()) << "only the four";
    // The eight 3D continuation values.
    for (double& value : Palette().m_engineDoubles)
        value = 1.5;
    // The values were set to 1.5 first, so that zeros afterwards can only come from this call.
    Palette().ClearContinuation3D();
    for (const double value : Palette().m_engineDoubles)
        EXPECT_EQ(value, 0.0);
}

}  // namespace
}  // namespace tarvo::testing
