// The host's plotting: the profile's printer folders, plotter configuration files and their
// faults, the validator's device, media and style checks, CTAB naming layouts, and the publish
// engine's raster files (their formats, the medium's size, a layout's viewport drawing model
// space inside its frame only).
#include "host/editor/plot_devices.h"
#include "host/editor/plot_publish.h"

#include "host/base/key_store.h"
#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/entities/viewport.h"
#include "host/db/layer_record.h"
#include "host/db/layout.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/layout_manager.h"
#include "host/editor/view.h"
#include "host/editor/tests/document_fixture.h"
#include "host/ui/image.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>

namespace host {
namespace {

namespace fs = std::filesystem;

// Plots small drawings through plotter configurations written for the test and checks the
// settings, the refusals and the bytes of the files. The fixture points the host root at a folder
// of the test's own, makes the printer profile keys and fills the folders they name. A plot then
// goes through a fixed order: choose the device, choose a medium it offers, fit the scale where
// wanted, and call PlotToFile. The raster tests read pixels and header fields directly from the
// file, so they depend on the layout of TIFF and BMP files.
constexpr char kTiffConfig[] =
    "# a raster plotter\nformat = TIFF\nplot-to-file = 2\n"
    "media = Raster 400 | Small 400 (400.00 X 300.00 ピクセル) | 400.00 | 300.00\n"
    "media = Raster 200 | Tiny (200.50 X 100.99 ピクセル) | 200.50 | 100.99\n";

// The host root is state shared by the whole process, so the fixture replaces it for one test and
// puts it back afterwards. Tests can therefore change profile values and configurations without
// seeing each other's.
class PlotPublishTest : public testing::DocumentFixture {
protected:
    // The order matters: the root must be set before the keys are made and any folder is resolved,
    // because Windows paths such as C:\Users\kx are mapped below it, and WriteConfig finds its
    // folder through the keys.
    void SetUp() override
    {
        testing::DocumentFixture::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_root = fs::path(KX_TEST_OUTPUT_DIR) / "plot_publish" / info->name();
        // Files left from an earlier run would falsify the checks that no file was written.
        fs::remove_all(m_root);
        fs::create_directories(m_root);
        m_oldRoot = HostRoot();
        SetHostRoot(m_root);
        ASSERT_EQ(EnsurePrinterProfileKeys(), Status::Ok);
        WriteConfig("TIFF", kTiffConfig);
        WriteConfig("JPEG", "format = JPEG\nplot-to-file = 2\nmedia = Raster 400 | Small | 400 | 300\n");
        WriteConfig("BMP", "format = BMP\nplot-to-file = 2\nmedia = Raster 400 | Small | 400 | 300\n");
        // The DWF and paper devices are valid configurations that offer media but write no raster
        // file, which the refusal test needs.
        WriteConfig("DWF", "format = DWF\nplot-to-file = 2\nmedia = Raster 400 | Small | 400 | 300\n");
        WriteConfig("Printer", "format = PAPER\nplot-to-file = 1\nmedia = ISO A4 | A4 | 210 | 297\n");
        fs::create_directories(Folder(L"PrinterStyleSheetDir"));
        // The only style table there is; the validator test counts on other names being unknown.
        std::ofstream(Folder(L"PrinterStyleSheetDir") / "mono.ctb") << "# table\n";
    }
    void TearDown() override
    {
        SetHostRoot(m_oldRoot);
        testing::DocumentFixture::TearDown();
    }
    // Dereferences the folder without a check, so it may be called only once the profile keys
    // exist.
    fs::path Folder(const wchar_t* value) { return NormalizePath(*PrinterFolder(value)); }
    // Replaces a configuration of the same name, which lets a test try several texts under one
    // device name.
    void WriteConfig(const std::string& name, const std::string& text)
    {
        fs::create_directories(Folder(L"PrinterConfigDir"));
        std::ofstream(Folder(L"PrinterConfigDir") / (name + ".pc3"), std::ios::binary) << text;
    }
    // Binary mode keeps the bytes unchanged. A file that can't be opened gives an empty string, so
    // callers find the fault in their own expectations.
    static std::string Bytes(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    Database& Db() { return DocumentManager::Get().Current()->GetDatabase(); }
    // The block is open for writing only during the call, so a plot can read it afterwards.
    // Failure gives a null id, which most callers ignore, since the missing line would show in the
    // plot.
    ObjectId AddTo(ObjectId space, std::unique_ptr<Entity> entity)
    {
        auto block = OpenForWrite<BlockRecord>(space);
        if (!block)
            return {};
        auto added = block->AppendEntity(std::move(entity));
        return added ? *added : ObjectId();
    }
    ObjectId ModelLayout() { return FindLayout(Db(), L"Model"); }
    // The device comes first because the medium is checked against the device's list. Every device
    // used here offers "Raster 400", 400 x 300 pixels.
    PlotSettings RasterSettings(const wchar_t* device)
    {
        PlotSettings settings;
        EXPECT_EQ(SetPlotConfiguration(settings, device), Status::Ok);
        EXPECT_EQ(SetCanonicalMediaName(settings, L"Raster 400"), Status::Ok);
        return settings;
    }
    fs::path m_root, m_oldRoot;
};

TEST_F(PlotPublishTest, ProfileKeysAreMadeOnceAndTheirFoldersLieUnderTheUsersProfile)
{
    EXPECT_EQ(PrinterFolder(L"PrinterConfigDir"), std::optional<std::wstring>(L"C:\\Users\\kx\\Plotters"));
    EXPECT_EQ(PrinterFolder(L"PrinterDescDir"),
              std::optional<std::wstring>(L"C:\\Users\\kx\\Plotters\\PMP Files"));
    // Writing the value directly to the profile key stands for a user's own choice, which the
    // second call below must leave alone.
    const std::wstring general = ReleaseKeyPath() + L"\\HCAD-2401:411\\Profiles\\KX\\General";
    ASSERT_EQ(KeyStore::Get().WriteString(KeyHive::CurrentUser, general, L"PrinterStyleSheetDir",
                                          L"D:\\Styles"),
              Status::Ok);
    ASSERT_EQ(EnsurePrinterProfileKeys(), Status::Ok);
    EXPECT_EQ(PrinterFolder(L"PrinterStyleSheetDir"), std::optional<std::wstring>(L"D:\\Styles"))
        << "a value the user has is kept";
    EXPECT_TRUE(NormalizePath(L"C:\\Users\\kx").string().starts_with(m_root.string()));
}

TEST_F(PlotPublishTest, AFaultyConfigurationIsNamedByFileLineAndField)
{
    struct Case {
        const char* text;
        const wchar_t* said;
    };
    const Case cases[] = {
        {"format = TIFF\nmedia = A | B | 10\n", L":2: media"},
        {"format = GIF\n", L":1: format"},
        {"# comment\n\nsize = 3\n", L":3: unknown key size"},
        {"format TIFF\n", L":1: expected key = value"},
        {"format = TIFF\ncompression = ZIP\n", L":2: compression"},
        {"format = TIFF\npicture = GIF\n", L":2: picture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        WriteConfig("Bad", c.text);
        const auto read = ReadPlotterConfiguration(L"Bad.pc3");
        ASSERT_FALSE(read);
        EXPECT_EQ(read.status(), Status::InvalidInput);
        EXPECT_NE(read.error().message.find(L"Bad.pc3" + std::wstring(c.said)), std::wstring::npos)
            << ToUtf8(read.error().message);
    }
    EXPECT_EQ(ReadPlotterConfiguration(L"Missing.pc3").status(), Status::FileNotFound);
    EXPECT_EQ(ReadPlotterConfiguration(L"..\\TIFF.pc3").status(), Status::FileNotFound)
        << "a device name is a file of the folder, nothing else";
}

TEST_F(PlotPublishTest, TheValidatorTakesOnlyWhatTheDeviceAndFoldersOffer)
{
    PlotSettings settings;
    // The medium is set before the device, to show that choosing a device keeps a medium which the
    // device offers.
    settings.mediaName = L"Raster 200";
    ASSERT_EQ(SetPlotConfiguration(settings, L"TIFF.pc3"), Status::Ok);
    EXPECT_EQ(settings.mediaName, L"Raster 200") << "an offered medium stays";
    EXPECT_EQ(CanonicalMediaNames(settings), (StringList{L"Raster 400", L"Raster 200"}));
    EXPECT_EQ(LocaleMediaName(settings, L"Raster 200"), L"Tiny (200.50 X 100.99 ピクセル)");
    // 200.50 + 0.01 is cut to 200, while 100.99 + 0.01 reaches 101.00 and stays 101. Plain
    // truncation would give 100 for the height.
    EXPECT_EQ(PlotMediaPixels(settings).cx, 200);
    EXPECT_EQ(PlotMediaPixels(settings).cy, 101) << "truncated after adding 0.01";
    EXPECT_EQ(SetCanonicalMediaName(settings, L"A0"), Status::InvalidInput);
    EXPECT_EQ(SetPlotConfiguration(settings, L"Nothing.pc3"), Status::FileNotFound);
    EXPECT_EQ(settings.deviceName, L"TIFF.pc3") << "a refused device changes nothing";
    // The file is mono.ctb, so style names are matched without regard to case.
    EXPECT_EQ(SetCurrentStyleSheet(settings, L"MONO.ctb"), Status::Ok);
    EXPECT_EQ(SetCurrentStyleSheet(settings, L"acad.ctb"), Status::InvalidInput);
    EXPECT_EQ(SetCurrentStyleSheet(settings, L""), Status::Ok);
    EXPECT_EQ(settings.styleSheet, L"");
    ASSERT_EQ(SetPlotConfiguration(settings, kNoPlotDevice), Status::Ok);
    EXPECT_EQ(SetCanonicalMediaName(settings, L"Letter"), Status::Ok) << "no device, no media list";
    const StringList devices = PlotDeviceList();
    EXPECT_EQ(devices.front(), kNoPlotDevice);
    // The five configurations from SetUp and the entry for no device.
    EXPECT_EQ(devices.size(), 6u);
    EXPECT_EQ(ReadPlotterConfiguration(L"Printer.pc3")->plotToFile, 1);
}

TEST_F(PlotPublishTest, CtabNamesTheCurrentLayoutAndTakesOnlyLayoutsOfTheDrawing)
{
    EXPECT_EQ(GetVarString(L"CTAB"), L"Model");
    // The name is found in any case, but CTAB then reads back as the layout spells it. TILEMODE
    // follows: 0 on a layout, 1 on the model tab.
    EXPECT_EQ(SetVarString(L"CTAB", L"layout1"), Status::Normal);
    EXPECT_EQ(GetVarString(L"CTAB"), L"Layout1");
    EXPECT_EQ(GetVarInt(L"TILEMODE"), 0);
    EXPECT_EQ(CurrentLayoutId(), FindLayout(Db(), L"Layout1"));
    // A refused name must leave both the variable and the current layout as they were.
    EXPECT_NE(SetVarString(L"CTAB", L"S9"), Status::Normal);
    EXPECT_EQ(GetVarString(L"CTAB"), L"Layout1");
    EXPECT_EQ(SetCurrentLayout(L"MODEL"), Status::Ok);
    EXPECT_EQ(GetVarInt(L"TILEMODE"), 1);
    EXPECT_EQ(LayoutNames(Db()), (StringList{L"Model", L"Layout1"})) << "in dictionary order";
}

// The area a plot shows by its type: a window, the current view (on the model layout), the
// extents; a window round nothing shows the extents.
TEST_F(PlotPublishTest, TheAreaFollowsTheWindowOrTheCurrentView)
{
    (void)AddTo(Db().ModelSpaceId(), std::make_unique<Line>(Point3d(0, 0, 0), Point3d(100, 50, 0)));
    (void)AddTo(Db().ModelSpaceId(),
                std::make_unique<Line>(Point3d(100000, 50000, 0), Point3d(118000, 58000, 0)));
    ViewParams view = CurrentView();
    // Half the width and height on either side of the centre: 109000 - 10000 = 99000 to 119000,
    // and 54000 - 5000 = 49000 to 59000.
    view.center = {109000, 54000};
    view.width = 20000;
    view.height = 10000;
    ASSERT_EQ(SetCurrentView(view), Status::Ok);
    // Both arrays hold min x, min y, max x, max y. The extents run from the first line's start to
    // the second line's end, and the last window has no size, so it falls back to them.
    struct Case {
        PlotType type;
        double window[4];
        double area[4];
    } const cases[] = {
        {PlotType::Window, {99500, 49500, 118500, 58500}, {99500, 49500, 118500, 58500}},
        {PlotType::Display, {}, {99000, 49000, 119000, 59000}},
        {PlotType::Extents, {}, {0, 0, 118000, 58000}},
        {PlotType::Window, {5, 5, 5, 5}, {0, 0, 118000, 58000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        PlotSettings settings = RasterSettings(L"TIFF.pc3");
        settings.plotType = c.type;
        settings.windowMinX = c.window[0], settings.windowMinY = c.window[1];
        settings.windowMaxX = c.window[2], settings.windowMaxY = c.window[3];
        // The view is 2 to 1 and the medium 4 to 3, so the exact match also shows that the area is
        // not widened to the medium's proportions.
        const Extents2d area = PlotArea(Db(), ModelLayout(), settings);
        ASSERT_TRUE(area.IsValid());
        EXPECT_DOUBLE_EQ(area.Min().x, c.area[0]);
        EXPECT_DOUBLE_EQ(area.Min().y, c.area[1]);
        EXPECT_DOUBLE_EQ(area.Max().x, c.area[2]);
        EXPECT_DOUBLE_EQ(area.Max().y, c.area[3]);
    }
}

TEST_F(PlotPublishTest, ACcittG4TiffDeviceWritesABilevelGroup4File)
{
    // Adds one key to the plain TIFF text, so the two devices differ in compression only. Without
    // the key the compression is LZW, as checked below.
    WriteConfig("G4", std::string(kTiffConfig) + "compression = CCITT-G4\n");
    const auto config = ReadPlotterConfiguration(L"G4.pc3");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->compression, TiffCompression::CcittG4);
    EXPECT_EQ(ReadPlotterConfiguration(L"TIFF.pc3")->compression, TiffCompression::Lzw);
    (void)AddTo(Db().ModelSpaceId(), std::make_unique<Line>(Point3d(0, 0, 0), Point3d(100, 50, 0)));
    PlotRequest request{ModelLayout(), RasterSettings(L"G4.pc3"), m_root / "g4.tif", L"a.dxf", {}};
    // Sets the scale in the request's own settings, so it must come before the plot that reads
    // them.
    ASSERT_EQ(ScaleToFit(Db(), request.layout, request.settings), Status::Ok);
    ASSERT_EQ(PlotToFile(Db(), request), Status::Ok);
    // The first IFD of a little-endian TIFF: BitsPerSample (258) 1, Compression (259) 4.
    const std::string bytes = Bytes(request.file);
    // The length is given because the signature contains a zero byte, at which a plain C string
    // would end.
    ASSERT_EQ(bytes.substr(0, 4), std::string("II*\0", 4));
    std::uint32_t ifd = 0;
    // Bytes 4 to 7 hold the offset of the first directory. Copying with memcpy avoids unaligned
    // reads; the values come out right on a little-endian machine.
    std::memcpy(&ifd, bytes.data() + 4, 4);
    std::uint16_t count = 0;
    std::memcpy(&count, bytes.data() + ifd, 2);
    std::map<std::uint16_t, std::uint16_t> tags;
    for (std::uint16_t i = 0; i < count; ++i) {
        // After the two-byte count come entries of 12 bytes: tag 2, type 2, count 4, value 4. The
        // value is thus 8 bytes into its entry, and entry 1 starts at ifd + 14. Two bytes are
        // enough for the short values checked here; longer ones are cut off in the map.
        std::uint16_t tag = 0, value = 0;
        std::memcpy(&tag, bytes.data() + ifd + 2 + 12 * i, 2);
        std::memcpy(&value, bytes.data() + ifd + 2 + 12 * i + 8, 2);
        tags[tag] = value;
    }
    EXPECT_EQ(tags[258], 1);
    EXPECT_EQ(tags[259], 4);
    EXPECT_EQ(tags[262], 0) << "0 is white";
}

TEST_F(PlotPublishTest, ADeviceAskedForAPictureWritesThePlottedPixelsBesideItsFileAsPng)
{
    WriteConfig("G4PNG", std::string(kTiffConfig) + "compression = CCITT-G4\npicture = PNG\n");
    (void)AddTo(Db().ModelSpaceId(), std::make_unique<Line>(Point3d(0, 0, 0), Point3d(100, 50, 0)));
    PlotRequest request{ModelLayout(), RasterSettings(L"G4PNG.pc3"), m_root / "g4.tif", L"a.dxf", {}};
    ASSERT_EQ(ScaleToFit(Db(), request.layout, request.settings), Status::Ok);
    ASSERT_EQ(PlotToFile(Db(), request), Status::Ok);
    // The picture takes the plot file's name with its extension replaced: g4.tif gives g4.png.
    const auto picture = ReadImageFile(PathToText(m_root / "g4.png"));
    ASSERT_TRUE(picture);
    const SizePx medium = PlotMediaPixels(request.settings);
    ASSERT_EQ(picture->Width(), medium.cx);
    ASSERT_EQ(picture->Height(), medium.cy);
    // The bilevel file's pixels: black ink on white, nothing between.
    int black = 0;
    for (const Rgba& p : picture->Pixels()) {
        // A single grey pixel would mean that the picture was taken before the reduction to two
        // colours.
        ASSERT_TRUE(p == (Rgba{0, 0, 0, 255}) || p == (Rgba{255, 255, 255, 255}));
        black += p.r == 0 ? 1 : 0;
    }
    // An all-white picture would pass the loop above, so some ink has to be found too.
    EXPECT_GT(black, 0);

    // The new settings replace the fitted scale as well, which doesn't matter here, since only the
    // absence of a picture is checked.
    request.settings = RasterSettings(L"TIFF.pc3");
    request.file = m_root / "plain.tif";
    ASSERT_EQ(PlotToFile(Db(), request), Status::Ok);
    EXPECT_FALSE(fs::exists(m_root / "plain.png")) << "no picture unless the device asks for one";
}

TEST_F(PlotPublishTest, EachRasterDeviceWritesItsFormatAtTheMediumsSize)
{
    (void)AddTo(Db().ModelSpaceId(), std::make_unique<Line>(Point3d(0, 0, 0), Point3d(100, 50, 0)));
    struct Case {
        const wchar_t* device;
        const char* magic;
    };
    // The TIFF signature leaves out its zero byte, so that its length as a C string is right for
    // the comparison.
    const Case cases[] = {{L"TIFF.pc3", "II*"}, {L"JPEG.pc3", "\xFF\xD8\xFF"}, {L"BMP.pc3", "BM"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.device));
        // The name has a neutral extension, so the format can come only from the device. Each
        // round overwrites the same file, and the BMP device is last, which the header check after
        // the loop relies on.
        PlotRequest request{ModelLayout(), RasterSettings(c.device), m_root / "plot.out", L"a.dxf", {}};
        ASSERT_EQ(ScaleToFit(Db(), request.layout, request.settings), Status::Ok);
        ASSERT_EQ(PlotToFile(Db(), request), Status::Ok);
        const std::string bytes = Bytes(request.file);
        EXPECT_EQ(bytes.substr(0, std::string(c.magic).size()), c.magic);
        // No partial file may remain beside a finished plot.
        EXPECT_FALSE(fs::exists(m_root / "plot.out.part"));
    }
    // The bitmap's header holds the medium's size.
    const std::string bmp = Bytes(m_root / "plot.out");
    std::int32_t width = 0, height = 0;
    // In a BMP file the width is the four bytes at offset 18 and the height those at 22. A
    // positive height also means that the rows are stored bottom-up.
    std::memcpy(&width, bmp.data() + 18, 4);
    std::memcpy(&height, bmp.data() + 22, 4);
    EXPECT_EQ(width, 400);
    EXPECT_EQ(height, 300);
}

TEST_F(PlotPublishTest, DevicesThatWriteNoRasterAndMissingMediaAreRefusedWithoutAFile)
{
    struct Case {
        const wchar_t* device;
        const wchar_t* media;
        Status status;
    };
    // The first two devices do offer the medium named, so they are refused for their format. The
    // third writes raster files but has no A0.
    const Case cases[] = {{L"DWF.pc3", L"Raster 400", Status::Unsupported},
                          {L"Printer.pc3", L"ISO A4", Status::Unsupported},
                          {L"TIFF.pc3", L"A0", Status::InvalidInput}};
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.device));
        PlotSettings settings;
        // The fields are filled in directly, because the validator would already refuse A0;
        // PlotToFile has to make the check itself.
        settings.deviceName = c.device;
        settings.mediaName = c.media;
        std::wstring reason;
        EXPECT_EQ(PlotToFile(Db(), {ModelLayout(), settings, m_root / "none.tif", L"a.dxf", {}}, &reason),
                  c.status);
        EXPECT_FALSE(reason.empty());
        EXPECT_FALSE(fs::exists(m_root / "none.tif"));
    }
}

// A layout sheet of 400 x 300 paper units at one pixel each, with a model viewport over its left
// half showing model space at 1 to 1: the model line across the whole drawing is drawn inside the
// viewport only.
TEST_F(PlotPublishTest, APaperLayoutDrawsModelSpaceInsideItsViewportOnly)
{
    (void)AddTo(Db().ModelSpaceId(), std::make_unique<Line>(Point3d(-1000, 150, 0), Point3d(1000, 150, 0)));
    // This viewport covers the whole sheet, as a layout's paper viewport does. It must not draw
    // the model, or the line would also show on the right half.
    auto sheet = std::make_unique<Viewport>();
    (void)sheet->SetCenterPoint({200, 150, 0});
    (void)sheet->SetWidth(400);
    (void)sheet->SetHeight(300);
    (void)sheet->SetViewCenter({200, 150});
    (void)sheet->SetViewHeight(300);
    (void)AddTo(Db().PaperSpaceId(), std::move(sheet));
    // The window covers x 0 to 200. Its view is 300 high in a height of 300 and is centred on the
    // same coordinates, so model and paper positions agree and the line lies at paper y 150.
    auto view = std::make_unique<Viewport>();
    (void)view->SetCenterPoint({100, 150, 0});
    (void)view->SetWidth(200);
    (void)view->SetHeight(300);
    (void)view->SetViewCenter({100, 150});
    (void)view->SetViewHeight(300);
    (void)view->SetOn(true);
    (void)AddTo(Db().PaperSpaceId(), std::move(view));
    PlotSettings settings = RasterSettings(L"BMP.pc3");
    settings.paperWidth = 400;
    settings.paperHeight = 300;
    settings.plotType = PlotType::Layout;
    ASSERT_EQ(PlotToFile(Db(), {FindLayout(Db(), L"Layout1"), settings, m_root / "sheet.bmp", L"a.dxf", {}}),
              Status::Ok);
    const std::string bmp = Bytes(m_root / "sheet.bmp");
    // Rows bottom-up, 3 bytes a pixel, 400 pixels a row (1200 bytes, already a multiple of 4).
    auto dark = [&](int x, int yFromTop) {
        // The pixels begin after 54 header bytes, and the top row is stored last. Pixel (1, 298)
        // is on the second stored row: 54 + 1 * 1200 + 1 * 3 = 1257.
        const std::size_t at = 54 + static_cast<std::size_t>(299 - yFromTop) * 1200 + x * 3;
        // One of the three colour bytes is enough for black on white. The cast is needed because
        // white, 255, would be -1 in a signed char and count as dark.
        return static_cast<unsigned char>(bmp[at]) < 128;
    };
    int inside = 0, outside = 0;
    for (int x = 0; x < 400; ++x)
        for (int y = 140; y <= 160; ++y) {
            // The columns from 195 to 205 are skipped, so that ink on the viewport's edge at 200
            // counts for neither side. The rows 140 to 160 leave room for rounding around the
            // line's row.
            if (x < 195 && dark(x, y))
                ++inside;
            if (x > 205 && dark(x, y))
                ++outside;
        }
    // The line crosses 195 counted columns, so 150 allows for small gaps but not for a line that
    // stops halfway.
    EXPECT_GT(inside, 150) << "the line runs across the viewport";
    EXPECT_EQ(outside, 0) << "nothing of model space beyond the viewport's frame";
}

// The same sheet with its viewport twisted a quarter and one layer frozen in it: the model's
// horizontal line shows upright through the viewport's centre, the frozen layer's line not at all.
TEST_F(PlotPublishTest, AViewportsTwistTurnsTheModelAndItsFrozenLayersStayOut)
{
    auto layers = OpenForWrite<LayerTable>(Db().LayerTableId());
    const ObjectId hidden = *layers->Add(std::make_unique<LayerRecord>(L"HIDDEN"));
    // Ends the write access to the layer table before SetLayer looks the new layer up by name.
    layers.Close();
    (void)AddTo(Db().ModelSpaceId(),
                std::make_unique<Line>(Point3d(-1000, 0, 0), Point3d(1000, 0, 0)));
    // Turned by a quarter, the point (50, y) shows at (-y, 50), so this line would run level
    // across the viewport at paper y 200 if its layer were drawn.
    auto frozen = std::make_unique<Line>(Point3d(50, -1000, 0), Point3d(50, 1000, 0));
    ASSERT_EQ(frozen->SetLayer(L"HIDDEN"), Status::Ok);
    (void)AddTo(Db().ModelSpaceId(), std::move(frozen));
    auto sheet = std::make_unique<Viewport>();
    (void)sheet->SetCenterPoint({200, 150, 0});
    (void)sheet->SetWidth(400);
    (void)sheet->SetHeight(300);
    (void)sheet->SetViewCenter({200, 150});
    (void)sheet->SetViewHeight(300);
    (void)AddTo(Db().PaperSpaceId(), std::move(sheet));
    // The model origin is at the window's centre, paper (100, 150), at a scale of 1. The model's
    // horizontal line thus becomes a vertical one at column 100.
    auto view = std::make_unique<Viewport>();
    (void)view->SetCenterPoint({100, 150, 0});
    (void)view->SetWidth(200);
    (void)view->SetHeight(300);
    (void)view->SetViewCenter({0, 0});
    (void)view->SetViewHeight(300);
    (void)view->SetTwistRad(std::numbers::pi / 2);
    (void)view->FreezeLayers({hidden});
    (void)view->SetOn(true);
    (void)AddTo(Db().PaperSpaceId(), std::move(view));
    PlotSettings settings = RasterSettings(L"BMP.pc3");
    settings.paperWidth = 400;
    settings.paperHeight = 300;
    settings.plotType = PlotType::Layout;
    ASSERT_EQ(PlotToFile(Db(), {FindLayout(Db(), L"Layout1"), settings, m_root / "twisted.bmp",
                                L"a.dxf", {}}),
              Status::Ok);
    const std::string bmp = Bytes(m_root / "twisted.bmp");
    auto dark = [&](int x, int yFromTop) {
        const std::size_t at = 54 + static_cast<std::size_t>(299 - yFromTop) * 1200 + x * 3;
        return static_cast<unsigned char>(bmp[at]) < 128;
    };
    // The first count takes 280 rows of a narrow band round column 100, of which more than 250
    // must be dark. The second takes the columns 10 to 89 over the full height, where either an
    // unturned model line or the frozen layer's line would leave ink.
    int upright = 0, across = 0;
    for (int y = 10; y < 290; ++y)
        for (int x = 97; x <= 103; ++x)
            upright += dark(x, y) ? 1 : 0;
    for (int x = 10; x < 90; ++x)
        for (int y = 0; y < 300; ++y)
            across += dark(x, y) ? 1 : 0;
    EXPECT_GT(upright, 250) << "the horizontal model line shows upright";
    EXPECT_EQ(across, 0) << "the frozen layer's line and nothing else left of it";
}

}  // namespace
}  // namespace host
