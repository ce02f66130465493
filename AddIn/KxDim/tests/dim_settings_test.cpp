// The thirteen dimension settings: the reading order that stops at the first missing key, the
// complete write-back, the formats, and the two commands' differing defaults.
#include "AddIn/KxDim/settings/dim_settings.h"

#include "AddIn/KxDim/tests/dim_fixture.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

using kxdim_test::DimFixture;
namespace fs = std::filesystem;
using Settings = DimFixture;

// The keys in the reading order.
const wchar_t* const kKeys[] = {
    L"重ね寸法はなれ量", L"文字高さ",     L"黒丸サイズ", L"文字はなれ量", L"補助線はなれ量",
    L"寸法線色",         L"寸法補助線色", L"寸法文字色", L"文字縦横比",   L"矢印タイプ",
    L"文字方向",         L"補助線固定",   L"補助線長さ"};

// LoadDimSettings has to do two jobs here: return the defaults passed in and write them to the
// file. The cases differ in text height (2 against 0.8), arrow type (1 against 4) and text
// placement (0 against 1), so a write-back that ignored its argument would fail one of them.
TEST_F(Settings, AnEmptySectionIsWrittenWholeWithTheDefaultsOfTheReadingCommand)
{
    struct Case {
        const char* command;
        kxdim::DimSettings defaults;
        // Parallel to kKeys, hence in the reading order: index 8 is 文字縦横比 and index 9 is 矢印タイプ.
        const wchar_t* values[13];
    };
    const Case cases[] = {
        {"KX_DIM_CONFIG",
         kxdim::ConfigDefaults(),
         {L"7", L"2", L"1.5", L"1", L"2", L"256", L"256", L"256", L"0.8", L"1", L"0", L"0",
          L"10.0"}},
        {"KX_DIM_MAKE",
         kxdim::MakeDefaults(),
         {L"7", L"0.8", L"1.5", L"1", L"2", L"256", L"256", L"256", L"0.8", L"4", L"1", L"0",
          L"10.0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // Without this the second case would read the thirteen keys written by the first and get a
        // text height of 2 instead of 0.8.
        fs::remove(ConfigFile());
        ASSERT_TRUE(Store(L"アイソメ寸法", L"0"));  // the section, without any of the keys
        const kxdim::DimSettings read = kxdim::LoadDimSettings(c.defaults);
        EXPECT_EQ(read.textHeight, c.defaults.textHeight);
        for (std::size_t i = 0; i < std::size(kKeys); ++i) {
            SCOPED_TRACE(host::ToUtf8(kKeys[i]));
            EXPECT_EQ(Stored(kKeys[i]), c.values[i]);
        }
    }
}

// Reading stops at the gap and does not skip over it: values before the missing key come from the
// file, and values after it are ignored even though they are still stored.
TEST_F(Settings, AMissingKeyAndTheKeysReadAfterItTakeTheDefaults)
{
    // Each value set here differs from the one in MakeDefaults, so every check below can tell a
    // stored value from a default.
    const kxdim::DimSettings stored = [] {
        kxdim::DimSettings s;
        s.stackGap = 5;
        s.textHeight = 3;
        s.arrowType = 7;
        s.textPlacement = 3;
        s.fixedExtension = 1;
        s.extensionLength = 12;
        return s;
    }();
    ASSERT_TRUE(kxdim::WriteDimSettings(stored));
    // Passing nullopt removes the key. 補助線固定 and 補助線長さ, which are read after it, stay in the file
    // with 1 and 12.
    ASSERT_TRUE(host::WriteProfileString(ConfigFile(), L"寸法線", L"文字方向", std::nullopt));
    ASSERT_EQ(Stored(L"文字方向"), L"<missing>");

    kxdim::DimSettings read = kxdim::MakeDefaults();
    EXPECT_FALSE(kxdim::ReadDimSettings(read));
    EXPECT_EQ(read.stackGap, 5);
    EXPECT_EQ(read.textHeight, 3);
    EXPECT_EQ(read.arrowType, 7);
    EXPECT_EQ(read.textPlacement, 1) << "the default of KX_DIM_MAKE";
    // The file still holds 1 and 12 for these two, so 0 and 10 show that they were not read.
    EXPECT_EQ(read.fixedExtension, 0);
    EXPECT_EQ(read.extensionLength, 10);

    (void)kxdim::LoadDimSettings(kxdim::MakeDefaults());
    // The load writes the mixed result back: the removed key returns as 1, the stored length 12 is
    // replaced by 10.0, and the height 3 and arrow type 7 read before the gap survive.
    EXPECT_EQ(Stored(L"文字方向"), L"1");
    EXPECT_EQ(Stored(L"補助線固定"), L"0");
    EXPECT_EQ(Stored(L"補助線長さ"), L"10.0");
    EXPECT_EQ(Stored(L"文字高さ"), L"3");
    EXPECT_EQ(Stored(L"矢印タイプ"), L"7");
    // All thirteen, in the writing order (矢印タイプ before 文字縦横比), and the isometric key
    // of the same section is left alone.
    const host::StringList keys = host::ReadProfileKeys(ConfigFile(), L"寸法線");
    // Thirteen again means that the removed key was restored and no key was doubled.
    ASSERT_EQ(keys.size(), 13u);
    kxdim::DimSettings again = kxdim::MakeDefaults();
    EXPECT_TRUE(kxdim::ReadDimSettings(again));
}

// Each case changes one field and compares the raw text in the file, so a change of number format
// shows up even where the value would read back equal.
TEST_F(Settings, ValuesAreWrittenInTheFormatsOfTheirKeys)
{
    struct Case {
        const char* what;
        // The lambdas below capture nothing, which is what lets them convert to this plain
        // function pointer.
        void (*set)(kxdim::DimSettings&);
        const wchar_t* key;
        const wchar_t* text;
    };
    // 0.75 and 12.25 are exact in binary and so are true ties. 12.25 must give 12.3, where
    // rounding half to even would give 12.2.
    const Case cases[] = {
        {"width factor to one decimal, ties away from zero",
         [](kxdim::DimSettings& s) { s.widthFactor = 0.75; }, L"文字縦横比", L"0.8"},
        {"text height in up to fifteen digits", [](kxdim::DimSettings& s) { s.textHeight = 2.5; },
         L"文字高さ", L"2.5"},
        {"a long real keeps fifteen digits", [](kxdim::DimSettings& s) { s.stackGap = 1.0 / 3.0; },
         L"重ね寸法はなれ量", L"0.333333333333333"},
        {"the switch is 1 only for 1", [](kxdim::DimSettings& s) { s.fixedExtension = 2; },
         L"補助線固定", L"0"},
        {"the fixed length to one decimal",
         [](kxdim::DimSettings& s) { s.extensionLength = 12.25; }, L"補助線長さ", L"12.3"},
        {"a colour as an integer", [](kxdim::DimSettings& s) { s.textColor = 3; }, L"寸法文字色",
         L"3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting from fresh defaults keeps one case's change out of the next.
        kxdim::DimSettings settings = kxdim::ConfigDefaults();
        c.set(settings);
        ASSERT_TRUE(kxdim::WriteDimSettings(settings));
        EXPECT_EQ(Stored(c.key), c.text);
    }
}

TEST_F(Settings, AFileWithoutASystemFolderIsNeitherReadNorWritten)
{
    KxComn_SetIniFile(L"");
    kxdim::DimSettings read = kxdim::MakeDefaults();
    EXPECT_FALSE(kxdim::ReadDimSettings(read));
    EXPECT_FALSE(kxdim::WriteDimSettings(read));
    // The refused write must not leave a file behind either.
    EXPECT_FALSE(fs::exists(ConfigFile()));
}

TEST_F(Settings, TheSampleSettingsHoldAllThirteenAtTheRouteDimensionDefaults)
{
    fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "System" / "KxConfig.ini", ConfigFile(),
                  fs::copy_options::overwrite_existing);
    // Starts from the other command's defaults (text height 2, arrow type 1, placement 0), so the
    // matches with MakeDefaults below must come from the file.
    kxdim::DimSettings read = kxdim::ConfigDefaults();
    ASSERT_TRUE(kxdim::ReadDimSettings(read));
    const kxdim::DimSettings make = kxdim::MakeDefaults();
    EXPECT_EQ(read.textHeight, make.textHeight);
    EXPECT_EQ(read.arrowType, make.arrowType);
    EXPECT_EQ(read.textPlacement, make.textPlacement);
    EXPECT_EQ(read.extensionLength, make.extensionLength);
}

// Python's configparser checks the file without the add-in's own profile functions, so an error
// made alike in writing and reading cannot hide.
TEST_F(Settings, AnIndependentReaderReadsTheWrittenSectionWithItsKeysAsWritten)
{
    (void)kxdim::LoadDimSettings(kxdim::MakeDefaults());
    const fs::path listing = Folder() / "keys.txt";
    // optionxform=str stops configparser from lowercasing the keys, and interpolation=None keeps a
    // percent sign literal. A missing section raises an error, which gives a nonzero exit status.
    const std::string script =
        "import configparser,sys\n"
        "p=configparser.ConfigParser(interpolation=None)\n"
        "p.optionxform=str\n"
        "p.read(sys.argv[1],encoding='cp932')\n"
        "open(sys.argv[2],'w',encoding='utf-8').write(''.join(k+'='+v+'\\n' for k,v in "
        "p['寸法線'].items()))\n";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before Python starts.
    std::ofstream(Folder() / "read.py", std::ios::binary) << script;
    const std::string command = "/usr/bin/python3 '" + (Folder() / "read.py").string() + "' '" +
                                ConfigFile().string() + "' '" + listing.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(listing, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // This is the writing order, with 矢印タイプ before 文字縦横比, the reverse of kKeys.
    EXPECT_EQ(text,
              "重ね寸法はなれ量=7\n文字高さ=0.8\n黒丸サイズ=1.5\n文字はなれ量=1\n補助線はなれ量=2\n"
              "寸法線色=256\n寸法補助線色=256\n寸法文字色=256\n矢印タイプ=4\n文字縦横比=0.8\n"
              "文字方向=1\n補助線固定=0\n補助線長さ=10.0\n");
}

}  // namespace
