// KXPlotImage.arx as hostcad loads it after Tarvo.arx on a copy of the sample data: no refusal,
// the refusal without the main plug-in, the legend check's and the plot's refusal of an unsaved
// drawing, KX_OUTPUTPICKUP's lists and check drawing on the sample plan, KX_PLOTIMAGE with
// KX_MAKEIMAGE: the settings file and plotter files it needs, the images and per-layout lists,
// and the wiring information check's refusals.
#include "tools/testing/hostcad_run.h"

#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>
#include <tiffio.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Gives each test its own writable copy of the sample data under m_root, so a test can rewrite
// settings or delete plotter files without touching the source tree. Tests call Run() to start
// hostcad as a separate process and then judge its exit code, its output and the files it left in
// the copy. Nothing is loaded into the test process itself.
class PlotImageLoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The directory is named after the test alone, without its fixture. PlotImageJobTest
        // derives from this class and shares the "load" directory, so test names must differ
        // across both fixtures or one test would wipe the other's files.
        m_root = fs::path(KX_TEST_OUTPUT_DIR) / "load" / info->name();
        // Leftovers go first: a recursive fs::copy without an overwrite option reports an error
        // when a target file exists, and an old list or image could satisfy an fs::exists check.
        fs::remove_all(m_root);
        fs::create_directories(m_root);
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", m_root / "data", fs::copy_options::recursive);
    }
    // Writes the script to job.scr, runs hostcad on the copied data and returns its exit code and
    // both outputs. It may be called several times in one test: the data directory is kept between
    // runs, so a later run sees the files and settings that the earlier one left.
    host::test::HostcadRun Run(const std::string& script, bool withTarvo = true)
    {
        fs::create_directories(m_root / "data" / "Temp");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before hostcad starts. The same holds for job.scr below.
        std::ofstream(m_root / "data" / "Temp" / "Kx_Edition.ekx", std::ios::binary)
            << "QZMEAEEEE2017.ini\r\n";
        std::ofstream(m_root / "job.scr", std::ios::binary) << script;
        std::vector<std::string> args = {"--root", (m_root / "data").string()};
        // The order of the --load arguments matters: Tarvo has to stand before KXPlotImage, which
        // refuses to load without it.
        if (withTarvo)
            args.insert(args.end(), {"--load", KX_TARVO_MODULE_PATH});
        args.insert(args.end(),
                    {"--load", KX_PLOTIMAGE_MODULE_PATH, "--script", (m_root / "job.scr").string()});
        // Scripts open drawings by relative paths such as data/Drawings/pickup_plan.dxf, so
        // hostcad has to start in m_root. The working directory belongs to the whole test process
        // and is put back for the tests that follow.
        const fs::path was = fs::current_path();
        fs::current_path(m_root);
        host::test::HostcadRun run = host::test::RunHostcad(args, m_root / "stderr.txt");
        fs::current_path(was);
        return run;
    }
    // Sets a key of section PICKUP in the copy's KXPLOTIMAGE.INI.
    void SetPickupKey(const std::string& key, const std::string& value)
    {
        const fs::path ini = m_root / "data" / "System" / "Custom" / "Pickup" / "KXPLOTIMAGE.INI";
        std::ifstream in(ini, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Closed before the same path is opened again for writing below.
        in.close();
        // The leading newline anchors the key to the start of a line, so a longer key that merely
        // ends in the same text does not match. A key on the very first line of the file would not
        // be found. The comparison is by bytes, so the file must hold the key in the encoding of
        // this source's literals.
        const std::size_t at = text.find("\n" + key + "=");
        // A failed ASSERT leaves only this helper; the calling test carries on with the settings
        // unchanged, though it is already marked as failed.
        ASSERT_NE(at, std::string::npos) << key;
        // Searching from at + 1 skips the newline that was matched. With "A=0\nK=0\nB" and key K,
        // at is 3 and end is 7, so the three characters "K=0" are replaced. On a last line without
        // a newline, end is npos and replace() cuts the length at the end of the text.
        const std::size_t end = text.find('\n', at + 1);
        text.replace(at + 1, end - at - 1, key + "=" + value);
        std::ofstream(ini, std::ios::binary) << text;
    }
    // Binary mode keeps CR LF as written, which the byte comparisons and the "\r\n" searches rely
    // on. A file that cannot be opened reads as an empty string and is no failure in itself.
    std::string Read(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {(std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()};
    }
    // The ENTITIES section of a saved drawing: how many of its entities lie on the layer.
    std::size_t EntitiesOnLayer(const std::string& dxf, const std::string& layer)
    {
        // The section runs from the first "ENTITIES" to the next "ENDSEC". If there is no such
        // section both positions are npos, the loop condition fails at once and the count is 0.
        const std::size_t from = dxf.find("ENTITIES");
        const std::size_t to = dxf.find("ENDSEC", from);
        std::size_t count = 0;
        // The name is matched as a whole line, so a layer whose name merely contains it is not
        // counted. A search without a hit gives npos, the largest size_t, which is never below the
        // limit and so ends the loop.
        for (std::size_t at = dxf.find("\n" + layer + "\n", from); at < to;
             at = dxf.find("\n" + layer + "\n", at + 1))
            ++count;
        return count;
    }
    fs::path m_root;
};

TEST_F(PlotImageLoadTest, LoadsAfterTheMainPlugInAndRefusesAnUnsavedDrawingsLegendCheck)
{
    // KX_WIREHANREI stops at the unsaved drawing; its dialog is the real one (no stand-in note).
    const auto run = Run("KX_FILEIDA0\nKX_FILEIDA1\nKX_BGPLOT\nKX_WIREHANREI\nKX_PLOTIMAGE\n");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    // Searches standard output and standard error together, since the loader's refusal may appear
    // in either.
    EXPECT_EQ((run.out + run.err).find("refused"), std::string::npos) << run.out;
    // Both the legend check and the plot to image refuse it, the plot without its dialog.
    const std::string saveFirst = "図面を保存してから実行して下さい。";
    // Two commands of the one script must each give this message, so the second search starts just
    // behind the first hit; a single message would fail the test.
    const std::size_t first = run.out.find(saveFirst);
    ASSERT_NE(first, std::string::npos) << run.out;
    EXPECT_NE(run.out.find(saveFirst, first + 1), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("is not available yet"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("画像出力"), std::string::npos) << "no dialog: " << run.out;
}

TEST_F(PlotImageLoadTest, PickupWritesTheDrawingListAndWithDebugTheCheckListAndCheckLines)
{
    const fs::path drawings = m_root / "data" / "Drawings";
    auto run = Run("@open \"data/Drawings/pickup_plan.dxf\"\nKX_OUTPUTPICKUP\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("is not available yet"), std::string::npos) << run.out;
    const std::string list = Read(drawings / "pickup_plan.csv");
    // The whole list is compared byte for byte with the stored example, so encoding, line ends and
    // row order count too.
    EXPECT_EQ(list, Read(fs::path(KX_SOURCE_ROOT) / "tools" / "testing" / "examples" / "pickup" /
                         "pickup_plan.csv"));
    EXPECT_FALSE(fs::exists(drawings / "pickup_planT.csv")) << "no check list without debug";

    // Without this the list of the first run would still be there, and the checks below could read
    // it instead of the debug output.
    fs::remove(drawings / "pickup_plan.csv");
    SetPickupKey("デバッグ用ポリライン作図", "1");
    const fs::path saved = m_root / "debug.dxf";
    // Twice: the second output replaces the first one's check lines.
    run = Run("@open \"data/Drawings/pickup_plan.dxf\"\nKX_OUTPUTPICKUP\nKX_OUTPUTPICKUP\n@save \"" +
              saved.string() + "\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::string debugList = Read(drawings / "pickup_plan.csv");
    // In debug rows the system number stands in brackets before the usual first column. Numbering
    // starts at 0, so the three pipe systems are 0 to 2 and the duct is 3.
    EXPECT_NE(debugList.find("\r\n[0] 100,"), std::string::npos) << "rows by system number";
    EXPECT_NE(debugList.find("\r\n[3] 200,"), std::string::npos) << "the duct is system 3";
    EXPECT_NE(debugList.find(",0.000,0.000,4000.000,0.000,"), std::string::npos)
        << "model coordinates";
    const std::string check = Read(drawings / "pickup_planT.csv");
    EXPECT_NE(check.find("\r\n100,"), std::string::npos);
    // Two heading lines and twelve items, each ended by one line feed. The command ran twice, so a
    // check list that was appended to would hold more.
    EXPECT_EQ(std::count(check.begin(), check.end(), '\n'), 2 + 12) << "every item, once";
    // One check polyline per system (three pipe systems and the duct), not two.
    const std::string dxf = Read(saved);
    EXPECT_EQ(EntitiesOnLayer(dxf, "_KX_PLOTDEBUG"), 4u);
    // Each in its system's colour: system number + 2.
    for (const char* colour : {"\n 62\n2\n", "\n 62\n5\n"})
        EXPECT_NE(dxf.find(std::string("_KX_PLOTDEBUG") + colour), std::string::npos) << colour;
}

TEST_F(PlotImageLoadTest, PickupOfADrawingWithoutRoutesSaysSoAndWritesNothing)
{
    const auto run = Run("@new \"Template/kx.dxf\"\nKX_OUTPUTPICKUP\n");
    // Having nothing to pick up is told by a message and does not count as a failed command, so
    // the script still ends with 0.
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("処理対象の要素が図面内にありません。"), std::string::npos) << run.out;
}

TEST_F(PlotImageLoadTest, PickupOfThreeThousandSystemsSaysSoAndWritesNoList)
{
    {
        // The builder lives in this inner block: the drawing is written to disk and the builder is
        // gone before hostcad opens the file.
        kxcomn_test::RouteDrawingBuilder drawing;
        // Each piece is 50 long and lies 100 above the one before, so no ends meet and every piece
        // forms a system of its own.
        for (int i = 0; i < 3000; ++i) {
            kxcomn_test::PartSpec spec;
            spec.name = L"RT-PIPE";
            spec.at = {0.0, i * 100.0, 0.0};
            spec.connectMarks = spec.lengthMarks = {{0, 0, 0}, {50, 0, 0}};
            spec.linkKind = 1;
            spec.attributes = {{L"S120", L"50"}, {L"S401", L"2500"}, {L"S304", L"50"}};
            drawing.Place(spec);
        }
        ASSERT_TRUE(host::dxf::Write(drawing.Db(), m_root / "data" / "Drawings" / "many.dxf"));
    }
    const auto run = Run("@open \"data/Drawings/many.dxf\"\nKX_OUTPUTPICKUP\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // Exactly 3000 systems already bring the message, so the limit counts as exceeded on reaching
    // 3000, not first at 3001. On failure only the start of the output is shown, to keep the
    // report short.
    EXPECT_NE(run.out.find("処理できる系統数の最大( 3000 )を超えました。"), std::string::npos)
        << run.out.substr(0, 2000);
    EXPECT_FALSE(fs::exists(m_root / "data" / "Drawings" / "many.csv"));
}

// A duct piece without its shape is left out of the list: the box and the command line name it,
// and the script stops there with hostcad's failure; the list holds the other duct.
TEST_F(PlotImageLoadTest, APickupThatLeavesPartsOutSaysSoAndFailsTheScript)
{
    std::wstring handle;
    {
        kxcomn_test::RouteDrawingBuilder drawing;
        // The two ducts differ only in position and shape: the one at y = 0 gets S016, the one at
        // y = 1000 goes without and has its handle kept for the message check. Comparing y exactly
        // is fine here because the values come straight from this list.
        for (double y : {0.0, 1000.0}) {
            kxcomn_test::PartSpec spec;
            spec.name = L"RT-DUCT";
            spec.at = {0.0, y, 0.0};
            spec.connectMarks = spec.lengthMarks = {{0, 0, 0}, {4000, 0, 0}};
            spec.linkRecord = L"2|角ダクト|給気|SA|";
            spec.attributes = {{L"S121", L"500"}, {L"S122", L"300"}, {L"S401", L"2800"}};
            if (y == 0.0)
                spec.attributes.push_back({L"S016", L"KAKU"});
            const host::ObjectId id = drawing.Place(spec);
            if (y != 0.0)
                handle = id.GetHandle().ToText();
        }
        ASSERT_TRUE(host::dxf::Write(drawing.Db(), m_root / "data" / "Drawings" / "shapeless.dxf"));
    }
    const auto run = Run("@open \"data/Drawings/shapeless.dxf\"\nKX_OUTPUTPICKUP\nZOOM E\n");
    // Unlike the pick-up of an empty drawing, a pick-up that drops parts has to end in a failure
    // code, so that a script cannot pass over an incomplete list.
    EXPECT_NE(run.exitCode, 0) << run.out;
    const std::string told = "拾い出しリストに出力しなかった部材が 1 個あります。";
    EXPECT_NE(run.out.find("message box \"\" (warning): " + told), std::string::npos) << run.out;
    // A handle's text is hexadecimal digits, so narrowing it character by character loses nothing.
    const std::string named = "ダクトの形状 (S016) が未設定です: 1 個 (" +
                              std::string(handle.begin(), handle.end()) + " 角ダクト)";
    EXPECT_NE(run.out.find(named), std::string::npos) << run.out;
    // ZOOM E follows the pick-up in the script only as a probe: its name would show up in the
    // output if the script went on.
    EXPECT_EQ(run.out.find("ZOOM"), std::string::npos) << "the script stops at the pick-up";
    const std::string list = Read(m_root / "data" / "Drawings" / "shapeless.csv");
    // Width and height of the duct that does have a shape; leaving one part out must not cost the
    // others their rows.
    EXPECT_NE(list.find("500,300"), std::string::npos) << list;
}

// The wiring information check needs the legend check dialog's colour: typed before
// KX_WIREHANREI it says so; on a drawing of pipes and ducts only it finds nothing to check.
TEST_F(PlotImageLoadTest, TheWiringInformationCheckWantsTheDialogAndWiring)
{
    const fs::path saved = m_root / "checked.dxf";
    // The same command is typed before and after KX_WIREHANREI, so one run shows both refusals:
    // first the missing dialog, then the lack of wiring.
    const auto run = Run("@open \"data/Drawings/pickup_plan.dxf\"\nKX_CONFWIREINFO\n"
                         "KX_WIREHANREI\nKX_CONFWIREINFO\n@save \"" + saved.string() + "\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("凡例チェックダイアログ (KX_WIREHANREI) から実行して下さい。"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("処理対象の要素が図面内にありません。"), std::string::npos) << run.out;
    // A check that found nothing to look at must leave no marks behind in the saved drawing.
    EXPECT_EQ(EntitiesOnLayer(Read(saved), "_KX_REPORTCHECK"), 0u);
}

TEST_F(PlotImageLoadTest, WithoutTheMainPlugInTheLoadIsRefused)
{
    const auto run = Run("", false);
    // hostcad ends with 3 when a module refuses to load. The script is empty, so the code can only
    // come from loading.
    EXPECT_EQ(run.exitCode, 3) << run.out;
    EXPECT_NE((run.out + run.err).find("KXPlotImage.arx: refused to load"), std::string::npos)
        << run.out << run.err;
}

}  // namespace

namespace {

// Adds what the plot tests share: the paths of the plotter files inside the copy and the names of
// the two output formats. Set-up and Run() come from the base class.
class PlotImageJobTest : public PlotImageLoadTest {
protected:
    // The user's plotter directory, where the command looks for its configurations. It lies inside
    // the test's copy, so no real user profile is touched.
    fs::path Plotters() { return m_root / "data" / "drive-c" / "Users" / "kx" / "Plotters"; }
    // The place from which the command fetches a configuration that the user's directory lacks.
    fs::path Sources() { return m_root / "data" / "System" / "Custom" / "Plotters"; }
    // The two names carry no extension, because a plotter consists of a .pc3 file and a .pmp file
    // of the same name; tests append the one they need.
    static constexpr const char* kTiff = "TIFF Version 6 (CCITT G4 2D 圧縮) カスタム";
    static constexpr const char* kJpeg = "Independent JPEG Group JFIF (JPEG 圧縮) カスタム";
    const std::string kOpen = "@open \"data/Drawings/pickup_plan.dxf\"\n";
};

TEST_F(PlotImageJobTest, WithoutTheSettingsFileOnlyItsMessageWithTheFullPathIsShown)
{
    fs::remove(m_root / "data" / "System" / "Custom" / "Pickup" / "KXPLOTIMAGE.INI");
    const auto run = Run(kOpen + "KX_PLOTIMAGE\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::size_t at = run.out.find("画像出力用プロット定義ファイル ( ");
    ASSERT_NE(at, std::string::npos) << run.out;
    // Cuts out the rest of the message's line, so the path and the closing words must stand in the
    // same message and not somewhere later in the output.
    const std::string named = run.out.substr(at, run.out.find('\n', at) - at);
    EXPECT_NE(named.find("\\Custom\\Pickup\\KXPLOTIMAGE.INI ) がありません。"), std::string::npos)
        << named;
    // The search starts inside the message just found, so that box's own prefix lies behind it and
    // only a further box can match.
    EXPECT_EQ(run.out.find("message box", at + 1), std::string::npos) << "nothing after it";
}

TEST_F(PlotImageJobTest, AMissingPlotterConfigurationIsCopiedFromItsSourceOrNamedWithoutOne)
{
    fs::create_directories(Sources() / "PMP Files");
    // Moved, not copied: afterwards the .pc3 exists at the source only, and finding it in the
    // user's directory again proves that the command put it there.
    fs::rename(Plotters() / (std::string(kTiff) + ".pc3"), Sources() / (std::string(kTiff) + ".pc3"));
    fs::copy_file(Plotters() / "PMP Files" / (std::string(kTiff) + ".pmp"),
                  Sources() / "PMP Files" / (std::string(kTiff) + ".pmp"));
    auto run = Run(kOpen + "KX_PLOTIMAGE\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_TRUE(fs::exists(Plotters() / (std::string(kTiff) + ".pc3"))) << "copied silently";
    EXPECT_EQ(run.out.find("セットアップされていません"), std::string::npos) << run.out;

    // The JPEG configuration has no copy at the source, so this time the command cannot help
    // itself. The TIFF one is in place again from the first run, which leaves one plotter to be
    // named.
    fs::remove(Plotters() / (std::string(kJpeg) + ".pc3"));
    run = Run(kOpen + "KX_PLOTIMAGE\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("下記のプロッタ環境設定ファイルがセットアップされていません。"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find(kJpeg), std::string::npos) << "the name without a source";
    EXPECT_FALSE(fs::exists(Plotters() / (std::string(kJpeg) + ".pc3")));
}

TEST_F(PlotImageJobTest, MakeImageTypedFirstPlotsNothingAndSaysSo)
{
    const auto run = Run(kOpen + "KX_MAKEIMAGE\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("KX_PLOTIMAGE を実行して下さい"), std::string::npos) << run.out;
    // The progress text belongs to a running plot job, so its absence shows that none was started.
    EXPECT_EQ(run.out.find("印刷ジョブの進行状況"), std::string::npos) << run.out;
}

TEST_F(PlotImageJobTest, TheModelTabPlotsOneImageInTheChosenFormat)
{
    const fs::path image = m_root / "model.jpg";
    // The picture of the dialog on the model tab: hostcad fails the job when a text is cut.
    const auto run = Run(kOpen + "KX_PLOTIMAGE\n@picture #200 model-tab.png fit\n"
                         "@ui #200 200 select 1\n@ui #200 201 select 2\n"
                         "@ui #200 1 click\n@file save \"" + image.string() + "\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_TRUE(fs::exists(image)) << run.out;
    const std::string bytes = Read(image);
    // The format is judged by the marker bytes that begin a JPEG file, because the name's
    // extension says nothing about the content.
    EXPECT_EQ(bytes.substr(0, 3), "\xFF\xD8\xFF") << "a JPEG file";
    EXPECT_FALSE(fs::exists(m_root / "data" / "Drawings" / "pickup_plan-Model.csv"))
        << "no pick-up from the model tab";
    EXPECT_NE(run.out.find("次のシートを処理しています。  Model"), std::string::npos) << run.out;
}

TEST_F(PlotImageJobTest, ChosenLayoutsGiveOneImageAndOneListEach)
{
    const fs::path image = m_root / "A-1.tif";
    // Making a layout current first leads the command to its layout path, where a second dialog,
    // #216, has to be confirmed before the file name is asked for.
    const auto run = Run(kOpen + "SETVAR CTAB S2\nKX_PLOTIMAGE\n@ui #200 1 click\n@ui #216 1 click\n"
                         "@file save \"" + image.string() + "\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // Each list carries its viewport's scale.
    for (const auto& [layout, scale] : {std::pair{"S1", "1/20"}, std::pair{"S2", "1/15"}}) {
        SCOPED_TRACE(layout);
        // The chosen name serves only as a base: A-1.tif becomes A-1-S1.tif and A-1-S2.tif, with a
        // list of the same stem beside each image.
        const fs::path plotted = m_root / ("A-1-" + std::string(layout) + ".tif");
        ASSERT_TRUE(fs::exists(plotted)) << run.out;
        // "II" and 42, the code of the asterisk, open a little-endian TIFF file.
        EXPECT_EQ(Read(plotted).substr(0, 3), "II*");
        const std::string list = Read(m_root / ("A-1-" + std::string(layout) + ".csv"));
        EXPECT_NE(list.find("A-1-" + std::string(layout) + ",,,1,"), std::string::npos) << list;
        EXPECT_NE(list.find("," + std::string(scale) + "\r\n"), std::string::npos) << list;
    }
    EXPECT_FALSE(fs::exists(image)) << "only the layouts' images";
    EXPECT_EQ(run.out.find("レイアウトタブが設定されていません"), std::string::npos);
}

TEST_F(PlotImageJobTest, AnUnknownPaperIsRefusedWithItsMessageAndNoFile)
{
    const fs::path ini = m_root / "data" / "System" / "Custom" / "Pickup" / "KXPLOTIMAGE.INI";
    std::string text = Read(ini);
    const std::size_t at = text.find("用紙サイズ=");
    // The entry is put in front of the existing ones, split off by "|", so it becomes the first
    // paper. The script confirms the dialog without choosing a paper, and so plots with this one.
    text.insert(at + std::string("用紙サイズ=").size(), "B0 1dpi|");
    std::ofstream(ini, std::ios::binary) << text;
    const fs::path image = m_root / "paper.tif";
    const auto run = Run(kOpen + "KX_PLOTIMAGE\n@ui #200 1 click\n@file save \"" + image.string() +
                         "\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("指定した用紙サイズを設定できませんでした。"), std::string::npos) << run.out;
    EXPECT_FALSE(fs::exists(image));
}

TEST_F(PlotImageJobTest, AMissingPlotStyleTableWithoutSourceIsNamed)
{
    fs::remove(m_root / "data" / "drive-c" / "Users" / "kx" / "Plot Styles" / "kx.ctb");
    const auto run = Run(kOpen + "KX_PLOTIMAGE\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::size_t at = run.out.find("下記の印刷スタイルテーブルがセットアップされていません。");
    ASSERT_NE(at, std::string::npos) << run.out;
    EXPECT_NE(run.out.find("kx.ctb", at), std::string::npos) << run.out;
    // Searched from the heading onwards, so a mention of the table elsewhere in the output does
    // not matter.
    EXPECT_EQ(run.out.find("monochrome.ctb", at), std::string::npos) << "only the missing one";
}

TEST_F(PlotImageJobTest, WiringWithoutALegendKeepsTheDialogOpenWithItsWarningWhenPickedUp)
{
    // The pick-up set to leave wiring without a wire spec out (the sample writes it).
    const fs::path ini = m_root / "data" / "System" / "Custom" / "Pickup" / "KXPLOTIMAGE.INI";
    std::string text = Read(ini);
    const std::string flag = "配線仕様未設定処理フラグ=";
    const std::size_t at = text.find(flag);
    ASSERT_NE(at, std::string::npos);
    // Exactly one character is exchanged, which takes for granted that the flag is a single digit.
    text.replace(at + flag.size(), 1, "0");
    std::ofstream(ini, std::ios::binary) << text;
    // On a layout tab the pick-up is ticked: the cancel after the warning reaches the dialog
    // only while it is still open.
    const std::string open = "@open \"data/Drawings/pickup_wiring_plan.dxf\"\n";
    auto run = Run(open + "SETVAR CTAB Layout1\nKX_PLOTIMAGE\n@ui #200 1 click\n@ui #216 1 click\n"
                   "@ui #200 2 click\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("凡例要素が定義されていません。"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("印刷ジョブの進行状況"), std::string::npos) << "nothing plotted";

    // The model tab picks nothing up: the legends are not wanted and the plot is made.
    const fs::path image = m_root / "wiring.tif";
    // No SETVAR CTAB this time, so the drawing is plotted from its model tab with the same
    // settings file, the flag still at 0.
    run = Run(open + "KX_PLOTIMAGE\n@ui #200 1 click\n@file save \"" + image.string() + "\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("凡例要素が定義されていません。"), std::string::npos) << run.out;
    EXPECT_TRUE(fs::exists(image)) << run.out;
}

// The plan lying at 100000,50000 with a window zoomed round it: the model tab's plot shows that
// view (印刷領域=1 in the sample settings), the plan filling the sheet, as the dialog's format
// says: a bilevel TIFF compressed with CCITT Group 4, read back with libtiff.
TEST_F(PlotImageJobTest, TheModelTabPlotsTheViewAsABilevelGroup4Tiff)
{
    const fs::path image = m_root / "plan.tif";
    // The window is 19000 wide and 9000 high, a flatter shape than the sheet, so the width decides
    // the scale and blank paper remains above or below.
    const auto run = Run("@open \"data/Drawings/handover_plan.dxf\"\n"
                         "ZOOM W 99500,49500 118500,58500\nKX_PLOTIMAGE\n@ui #200 1 click\n"
                         "@file save \"" + image.string() + "\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    TIFF* tiff = TIFFOpen(image.string().c_str(), "r");
    ASSERT_NE(tiff, nullptr) << run.out;
    // TIFFGetField takes untyped variable arguments and writes through the pointers, so the widths
    // must be the tag's own: 32 bits for the two sizes, 16 for the others. The compiler would not
    // notice a mismatch.
    std::uint32_t width = 0, height = 0;
    std::uint16_t bits = 0, samples = 0, compression = 0, photometric = 0;
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
    TIFFGetField(tiff, TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetField(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetField(tiff, TIFFTAG_COMPRESSION, &compression);
    TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &photometric);
    EXPECT_EQ(width, 6622u);
    EXPECT_EQ(height, 4677u);
    EXPECT_EQ(bits, 1);
    EXPECT_EQ(samples, 1);
    EXPECT_EQ(compression, COMPRESSION_CCITTFAX4);
    EXPECT_EQ(photometric, PHOTOMETRIC_MINISWHITE);
    // The ink box (1 bits are black) and how much of the sheet is ink.
    std::vector<unsigned char> row(static_cast<std::size_t>(TIFFScanlineSize(tiff)));
    // The bounds start inside out, so the first black pixel sets all four.
    std::uint32_t left = width, right = 0, top = height, bottom = 0;
    std::uint64_t black = 0;
    for (std::uint32_t y = 0; y < height; ++y) {
        // Lines are read strictly from the top, because compressed data can only be decoded in
        // sequence.
        ASSERT_EQ(TIFFReadScanline(tiff, row.data(), y, 0), 1);
        // The leftmost pixel is the highest bit of its byte: for x = 10 that is byte 1 and mask
        // 0x20.
        for (std::uint32_t x = 0; x < width; ++x)
            if (row[x / 8] & (0x80 >> (x % 8))) {
                ++black;
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    }
    TIFFClose(tiff);
    // Must stay ahead of the width and height checks and must end the test: with no ink, right -
    // left would be 0 - 6622 in unsigned arithmetic, a huge number that passes.
    ASSERT_GT(black, 0u) << "no ink";
    // For this sheet the ink has to span at least 4966 pixels across and 2338 down.
    EXPECT_GE(right - left, width * 3 / 4) << "the plan spans the sheet: " << left << ".." << right;
    EXPECT_GE(bottom - top, height / 2) << top << ".." << bottom;
    // The product is formed in 64 bits. A tenth of the sheet is about 3.1 million pixels; an
    // inverted image, white lines on black, would go far beyond it.
    EXPECT_LT(black, std::uint64_t{width} * height / 10) << "dark lines on a white sheet";
}

}  // namespace
