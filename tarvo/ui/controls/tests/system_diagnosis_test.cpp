// The system diagnosis on a parts library of its own (a folder ABC holding ABD.csv, a drawing
// XYZ.dxf without view number beside the sound XYZ-01.dxf and the two-character XY.dxf): which
// checks run for which settings, the lines they give, the log and the dialog.
#include "tarvo/ui/diagnosis/system_diagnosis.h"

#include "kxcomn/data/settings.h"
#include "tarvo/app/process_state.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/ui/input_queue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::wstring kParts = L"C:\\kx\\Parts";
const std::wstring kAbcMisnamed = kParts + L"\\経路\\ダクト\\ABC\\のCSVﾌｧｲﾙ名が違います";
const std::wstring kXyzNoView = kParts + L"\\経路\\ダクト\\XYZ\\XYZ.dxfに視方向がありません";

// The keys every sound installation has, as "key=value" lines of [環境設定].
const std::vector<std::wstring> kSoundKeys = {L"ｼｽﾃﾑ=C:\\kx\\System",
                                              L"標準部品=" + kParts,
                                              L"経路部品=C:\\kx\\Parts\\経路部品",
                                              L"機器画層=C:\\kx\\System\\機器画層.csv",
                                              L"図面枠=C:\\kx\\図面枠",
                                              L"ｴﾗｰﾌｧｲﾙ=C:\\kx\\Temp\\error.log",
                                              L"区切り記号=|"};

class SystemDiagnosis : public ::testing::Test {
protected:
    void SetUp() override
    {
        tarvo::ResetProcessState();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = fs::path(KX_TEST_OUTPUT_DIR) / info->test_suite_name() / info->name();
        fs::remove_all(root);
        fs::create_directories(root / "Windows");
        fs::create_directories(Installation() / "System");
        fs::copy(fs::path(KX_TEST_DATA_DIR) / "diagnosis_parts", Installation() / "Parts",
                 fs::copy_options::recursive);
        host::SetHostRoot(root);
        host::InputQueue::Get().Clear();
    }
    void TearDown() override
    {
        host::InputQueue::Get().Clear();
        tarvo::ResetProcessState();
    }

    fs::path Installation() const { return root / "drive-c" / "kx"; }
    fs::path SetupLog() const { return Installation() / "System" / "setup.log"; }

    // The main settings file with these [環境設定] lines (CP932, as the launcher's are).
    void UseSettings(const std::vector<std::wstring>& lines)
    {
        std::wstring text = L"[環境設定]\r\n";
        for (const std::wstring& line : lines)
            text += line + L"\r\n";
        const auto bytes = host::Encode(text, host::TextEncoding::Cp932);
        ASSERT_TRUE(bytes);
        std::ofstream(root / "Windows" / "diagnosis.ini", std::ios::binary) << *bytes;
        KxComn_SetIniFile(L"diagnosis.ini");
    }

    // Sound keys less those named, plus extra lines.
    static std::vector<std::wstring> Keys(const std::vector<std::wstring>& without,
                                          const std::vector<std::wstring>& extra)
    {
        std::vector<std::wstring> lines;
        for (const std::wstring& line : kSoundKeys) {
            const std::wstring key = line.substr(0, line.find(L'='));
            if (std::find(without.begin(), without.end(), key) == without.end())
                lines.push_back(line);
        }
        lines.insert(lines.end(), extra.begin(), extra.end());
        return lines;
    }

    fs::path root;
};

TEST_F(SystemDiagnosis, EachGroupOfChecksRunsWhenItsSwitchIsOn)
{
    struct Case {
        const char* what;
        std::vector<std::wstring> without;
        std::vector<std::wstring> extra;
        std::vector<std::wstring> faults;
    };
    const Case cases[] = {
        {"both switches on: the misnamed CSV, then the drawing without view number",
         {},
         {L"CSV診断=1", L"DXF診断=1"},
         {kAbcMisnamed, kXyzNoView}},
        {"CSV診断 missing with DXF診断 1: the drawing faults only",
         {},
         {L"DXF診断=1"},
         {kXyzNoView}},
        {"CSV診断 0 switches its group off as well",
         {},
         {L"CSV診断=0", L"DXF診断=1"},
         {kXyzNoView}},
        {"neither switch: nothing is checked", {L"標準部品", L"区切り記号"}, {}, {}},
        {"missing keys are each reported under their own name",
         {L"経路部品", L"機器画層", L"図面枠", L"ｴﾗｰﾌｧｲﾙ", L"区切り記号"},
         {L"CSV診断=1"},
         {kAbcMisnamed, L"経路部品が環境設定ﾌｧｲﾙに登録されていません",
          L"機器画層が環境設定ﾌｧｲﾙに登録されていません",
          L"図面枠が環境設定ﾌｧｲﾙに登録されていません", L"ｴﾗｰﾌｧｲﾙが環境設定ﾌｧｲﾙに登録されていません",
          L"区切り記号が環境設定ﾌｧｲﾙに登録されていません"}},
        {"no standard-parts folder: its line, and no drawing check",
         {L"標準部品"},
         {L"CSV診断=1", L"DXF診断=1"},
         {L"標準部品が環境設定ﾌｧｲﾙに登録されていません"}},
        {"an empty value counts as present",
         {L"図面枠"},
         {L"図面枠=", L"CSV診断=1"},
         {kAbcMisnamed}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseSettings(Keys(c.without, c.extra));
        EXPECT_EQ(CollectSystemFaults(), c.faults);
    }
}

TEST_F(SystemDiagnosis, FoldersAndDrawingsWithoutTheirTableAreReported)
{
    // A wiring folder with neither table nor subfolder, and a part drawing whose table is gone.
    fs::remove(Installation() / "Parts" / "経路" / "配線" / "W" / "W.csv");
    fs::copy_file(Installation() / "Parts" / "経路" / "ダクト" / "XYZ" / "XYZ-01.dxf",
                  Installation() / "Parts" / "経路" / "配管" / "P" / "Q-01.dxf");
    UseSettings(Keys({}, {L"CSV診断=1", L"DXF診断=1"}));
    EXPECT_EQ(CollectSystemFaults(),
              (std::vector<std::wstring>{
                  kAbcMisnamed, kParts + L"\\経路\\配線\\W\\にCSVﾌｧｲﾙがありません", kXyzNoView,
                  kParts + L"\\経路\\配管\\P\\Q-01.dxfにCSVﾌｧｲﾙがありません"}));

    // A kind folder that is not there cannot be listed: the bare line.
    fs::remove_all(Installation() / "Parts" / "経路" / "配線");
    std::vector<std::wstring> faults;
    CheckCsvFolders(kParts + L"\\経路\\配線", faults);
    EXPECT_EQ(faults, (std::vector<std::wstring>{L"にCSVﾌｧｲﾙがありません"}));
}

TEST_F(SystemDiagnosis, ThePartTableOfADrawingStandsBesideIt)
{
    struct Case {
        const wchar_t* drawing;
        const wchar_t* table;
    };
    const Case cases[] = {
        {L"C:\\kx\\Parts\\A\\XYZ-01.dxf", L"C:\\kx\\Parts\\A\\XYZ.csv"},
        {L"C:\\kx\\Parts\\A\\L-15-02.dxf", L"C:\\kx\\Parts\\A\\L-15.csv"},  // up to the last "-"
        {L"C:\\kx\\Parts\\A\\PUMP.dxf", L"C:\\kx\\Parts\\A\\PUMP.csv"},     // no "-": the last "."
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.drawing));
        EXPECT_EQ(CsvPathOfDxf(c.drawing), c.table);
    }
}

TEST_F(SystemDiagnosis, FaultsAreLoggedAnewAndShownAndASoundInstallationShowsNothing)
{
    const host::UiAction closeDialog{.windowCaption = L"ｼｽﾃﾑ診断",
                                     .windowId = 0,
                                     .controlId = 1,
                                     .controlText = {},
                                     .verb = host::UiVerb::Click,
                                     .value = {}};
    std::ofstream(SetupLog(), std::ios::binary) << "an old run's line\r\n";
    UseSettings(Keys({}, {L"CSV診断=1", L"DXF診断=1"}));
    host::InputQueue::Get().Push(closeDialog);
    EXPECT_EQ(RunSystemDiagnosis(), 2u);
    EXPECT_TRUE((host::InputQueue::Get().Size() == 0));  // the dialog was up and took its OK
    std::ifstream in(SetupLog(), std::ios::binary);
    const std::string log((std::istreambuf_iterator<char>(in)), {});
    const auto expected =
        host::Encode(kAbcMisnamed + L"\r\n" + kXyzNoView + L"\r\n", host::TextEncoding::Cp932);
    ASSERT_TRUE(expected);
    EXPECT_EQ(log, *expected);

    // Nothing found: no log, no dialog.
    fs::remove(SetupLog());
    fs::remove(Installation() / "Parts" / "経路" / "ダクト" / "XYZ" / "XYZ.dxf");
    fs::rename(Installation() / "Parts" / "経路" / "ダクト" / "ABC" / "ABD.csv",
               Installation() / "Parts" / "経路" / "ダクト" / "ABC" / "ABC.csv");
    host::InputQueue::Get().Push(closeDialog);
    EXPECT_EQ(RunSystemDiagnosis(), 0u);
    EXPECT_FALSE(fs::exists(SetupLog()));
    EXPECT_EQ(host::InputQueue::Get().Size(), 1u);  // no dialog took the action
}

}  // namespace
