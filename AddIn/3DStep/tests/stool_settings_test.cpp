// The stool's settings in KxConfig.ini: the fresh-install values, numbers read as the old runtime
// reads them, reals written with "%g", and a section an independent reader reads back.
#include "AddIn/3DStep/settings/stool_settings.h"

#include "AddIn/Steel3D/tests/steel_test_support.h"

#include "host/base/encoding.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace step {
namespace {

using steel3d::test::SteelTest;
namespace fs = std::filesystem;

// The settings file lies in the fixture's own system folder, so writing it leaves the sample
// settings alone.
class StoolSettingsTest : public SteelTest {
protected:
    std::wstring Config() const { return Text(SystemFolder() / "KxConfig.ini"); }
};

// Compares field by field so that a failure names the setting that differs.
void ExpectSameParams(const StoolParams& got, const StoolParams& want)
{
    EXPECT_EQ(got.stepIndex, want.stepIndex);
    EXPECT_EQ(got.thicknessMm, want.thicknessMm);
    EXPECT_EQ(got.kind, want.kind);
    EXPECT_EQ(got.size, want.size);
    EXPECT_EQ(got.heightMm, want.heightMm);
    EXPECT_EQ(got.widthMm, want.widthMm);
    EXPECT_EQ(got.treadDepthMm, want.treadDepthMm);
    EXPECT_EQ(got.topDepthMm, want.topDepthMm);
}

// Separates a missing key from a present one that holds no number. A missing key keeps its
// default, as both depths do with 400 and 600, while HEIGHT=abc and an empty WIDTH read as 0. Of
// 12.5mm the leading number 12.5 is taken.
TEST_F(StoolSettingsTest, AFreshInstallStartsFromTheDefaultsAndPresentKeysAreReadAsNumbers)
{
    const StoolParams fresh = ReadStoolParams(Config());
    ExpectSameParams(fresh, StoolParams{0, 30, -1, L"", 1000, 500, 400, 600});
    const StoolLayers layers = ReadStoolLayers(Config());
    EXPECT_EQ(layers.beamColor, 9);
    EXPECT_EQ(layers.beamLayer, L"3DSTEP");
    EXPECT_EQ(layers.landColor, 123);
    EXPECT_EQ(layers.landLayer, L"3DLAND");

    WriteConfig(
        L"[3DSTEP]\r\nSTEP=2\r\nTHICKNESS=12.5mm\r\nKIND=1\r\nSIZE=100x50x3.2\r\n"
        L"HEIGHT=abc\r\nWIDTH=\r\nBEAMCOLOR=3\r\nBEAMLAYER=STEEL\r\n");
    ExpectSameParams(ReadStoolParams(Config()),
                     StoolParams{2, 12.5, 1, L"100x50x3.2", 0, 0, 400, 600});
    // The layer settings fall back one by one: the beam's colour and layer come from the file
    // while the land layer keeps its default.
    EXPECT_EQ(ReadStoolLayers(Config()).beamColor, 3);
    EXPECT_EQ(ReadStoolLayers(Config()).beamLayer, L"STEEL");
    EXPECT_EQ(ReadStoolLayers(Config()).landLayer, L"3DLAND");

    // A file that does not exist yields the defaults and no error.
    ExpectSameParams(ReadStoolParams(Text(Folder() / "none.ini")), StoolParams{});
}

TEST_F(StoolSettingsTest, TheSampleSettingsHoldTheFreshInstallValues)
{
    const std::wstring sample = Text(fs::path(KX_SAMPLE_DATA_DIR) / "System" / "KxConfig.ini");
    ExpectSameParams(ReadStoolParams(sample), StoolParams{});
    std::wstring step;
    // The comparison above would also pass with the section absent, since missing keys give the
    // same defaults. Finding the STEP key, reported as 0, shows that the values really are in the
    // sample.
    EXPECT_EQ(KxComn_GetEnv(step, sample.c_str(), kStoolSection, L"STEP"), 0) << "the key is there";
    const StoolLayers layers = ReadStoolLayers(sample);
    EXPECT_EQ(layers.beamColor, 9);
    EXPECT_EQ(layers.beamLayer, L"3DSTEP");
    EXPECT_EQ(layers.landColor, 123);
    EXPECT_EQ(layers.landLayer, L"3DLAND");
}

// The format keeps six significant digits, so 1234567.8 is stored as 1.23457e+06 and reads back as
// 1234570. The precision of 3 set in the other section has no influence: 12.5 is not written as
// 12.500.
TEST_F(StoolSettingsTest, RealsAreWrittenWithPercentGAndTheFileKeepsItsEncoding)
{
    WriteConfig(L"[環境設定]\r\n実数精度桁数=3\r\n");
    const struct {
        double value;
        const wchar_t* text;
    } cases[] = {{30, L"30"}, {12.5, L"12.5"}, {1234567.8, L"1.23457e+06"}, {0, L"0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        StoolParams params;
        params.heightMm = c.value;
        ASSERT_TRUE(WriteStoolParams(Config(), params));
        std::wstring text;
        ASSERT_EQ(KxComn_GetEnv(text, Config().c_str(), kStoolSection, L"HEIGHT"), 0);
        EXPECT_EQ(text, c.text);
    }
    // Checked after four writes in a row, so repeated rewriting must neither change the encoding
    // nor lose the section that was there first.
    auto file = host::ReadTextFile(SystemFolder() / "KxConfig.ini");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->encoding, host::TextEncoding::Cp932);
    std::wstring precision;
    EXPECT_EQ(KxComn_GetEnv(precision, Config().c_str(), L"環境設定", L"実数精度桁数"), 0);
    EXPECT_EQ(precision, L"3") << "the other sections stay";
}

// Reading back with ReadStoolParams alone would miss a mistake that reader and writer share, so a
// second reader that knows nothing of this code looks at the same file.
TEST_F(StoolSettingsTest, AnIndependentReaderReadsTheWrittenSectionBack)
{
    StoolParams params{1, 25, 0, L"L-50x50x6", 900, 450, 300, 350};
    ASSERT_TRUE(WriteStoolParams(Config(), params));
    ExpectSameParams(ReadStoolParams(Config()), params);
    // Python's configparser, reading the file as CP932, prints the eight keys in file order.
    const fs::path script = Folder() / "read.py";
    const fs::path out = Folder() / "read.txt";
    {
        std::ofstream py(script);
        // configparser turns keys into lower case by default; setting optionxform to str keeps
        // them as written, so the comparison sees their case too.
        py << "import configparser, sys\n"
              "c = configparser.ConfigParser()\n"
              "c.optionxform = str\n"
              "c.read(sys.argv[1], encoding='cp932')\n"
              "open(sys.argv[2], 'w').write(' '.join(k + '=' + v for k, v in "
              "c['3DSTEP'].items()))\n";
    }
    // The paths are put in single quotes for the shell, which keeps a path with blanks in one
    // piece.
    const std::string command = "/usr/bin/python3 '" + script.string() + "' '" +
                                (SystemFolder() / "KxConfig.ini").string() + "' '" + out.string() +
                                "'";
    // A Python exception, for example when a byte is not valid CP932, ends with a non-zero status
    // and stops the test before it reads the output.
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream read(out);
    std::string line;
    std::getline(read, line);
    EXPECT_EQ(line,
              "STEP=1 THICKNESS=25 KIND=0 SIZE=L-50x50x6 HEIGHT=900 WIDTH=450 "
              "DEEPTREAD=300 DEEPLAND=350");
}

}  // namespace
}  // namespace step
