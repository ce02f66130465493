// KXGenTaniDlg.arx as the host loads it: in this process, and by hostcad after Tarvo.arx on a
// copy of the sample data: its commands, the customer variant, the language and the unload.
#include "tools/testing/hostcad_run.h"

#include "host/base/encoding.h"
#include "host/base/modules.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "hostutil/xdata_core.h"
#include "host/editor/command_line_window.h"
#include "host/editor/command_loop.h"
#include "host/editor/command_stack.h"
#include "host/editor/document_manager.h"
#include "host/editor/plugin.h"
#include "host/ui/frame_window.h"
#include "host/ui/windows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const char* const kAlways[] = {"KX_CAL_GENTANI_INIT", "KX_CAL_GENTANI_AREAPARTS",
                               "KX_CAL_GENTANI_B1E",  "KX_CAL_GENTANI_B2E",
                               "KX_CAL_GENTANI_B3E",  "KX_CAL_GENTANIHAITI",
                               "KX_CAL_GENTANI_HEYA"};
const char* const kCustomer[] = {"KX_CAL_GENTANI_TAREA", "KX_CAL_GENTANI_ADRAW",
                                 "KX_CAL_GENTANI_MNGMT"};
// Every command does its own work: none answers that it is not available.
const char* const kWorking[] = {"KX_CAL_GENTANI_INIT", "KX_CAL_GENTANI_AREAPARTS",
                                "KX_CAL_GENTANI_B1E",  "KX_CAL_GENTANI_B2E",
                                "KX_CAL_GENTANI_B3E",  "KX_CAL_GENTANI_HEYA"};

TEST(GenTaniInProcess, WithoutTheMainPlugInSevenCommandsAndUnloadLeavesNothingCallable)
{
    host::DocumentManager::Get().CloseAll();
    ASSERT_TRUE(host::DocumentManager::Get().New());
    // The host's windows the pane's commands reach, made on first use: the main frame (the
    // pane's parent) and the command line's text window (cancelled into before a command is sent).
    (void)host::MainFrame();
    (void)host::CommandLineWindow(host::CommandLineKind::Text);
    const std::size_t windowsBefore = host::TopWindows().size();
    ASSERT_TRUE(host::LoadPlugIn(KX_GENTANI_MODULE_PATH));
    for (const char* name : kAlways)
        EXPECT_NE(host::CommandStack::Get().Find(host::FromUtf8(name)), nullptr) << name;
    for (const char* name : kCustomer)
        EXPECT_EQ(host::CommandStack::Get().Find(host::FromUtf8(name)), nullptr) << name;
    using MarkerFn = const wchar_t* (*)();
    const auto marker = host::FindLoadedExportAs<MarkerFn>(L"KXGenTaniDlg.arx", "KxAddIn_$$6525dim");
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(std::wstring(marker()), L"KX Add In Application");
    // The main plug-in has a CPreView and a CKFrameWnd of its own: the add-in's stay inside it.
    for (const char* symbol : {"_ZTVN7gentani8CPreViewE", "_ZTVN7gentani10CKFrameWndE",
                               "_ZN7gentani8CPreView12RefreshPartsEv"})
        EXPECT_EQ(host::FindLoadedExportAs<void*>(L"KXGenTaniDlg.arx", symbol), nullptr) << symbol;

    // The pane floats in a tool frame of its own; the unload takes it along. (The commands it
    // queues cancel a running command first: here its own, which has done its work by then.)
    ASSERT_NE(host::RunCommand(L"KX_CAL_GENTANI_AREAPARTS"), host::Status::KeyNotFound);
    EXPECT_EQ(host::TopWindows().size(), windowsBefore + 1);

    ASSERT_EQ(host::UnloadPlugIn(L"KXGenTaniDlg.arx"), host::Status::Ok);
    EXPECT_EQ(host::CommandStack::Get().Find(L"KX_CAL_GENTANI_INIT"), nullptr);
    EXPECT_EQ(host::RunCommand(L"KX_CAL_GENTANIHAITI"), host::Status::KeyNotFound);
    EXPECT_EQ(host::TopWindows().size(), windowsBefore);
    host::DocumentManager::Get().CloseAll();
}

class GenTaniLoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_root = fs::path(KX_TEST_OUTPUT_DIR) / "load" / info->name();
        fs::remove_all(m_root);
        fs::create_directories(m_root);
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", m_root / "data", fs::copy_options::recursive);
    }
    // Replaces text in a file of the data copy, kept in its own encoding.
    void Edit(const fs::path& relative, const std::string& pattern, const std::string& by)
    {
        const fs::path file = m_root / "data" / relative;
        auto decoded = host::ReadTextFile(file);
        ASSERT_TRUE(decoded);
        const std::wstring text = std::regex_replace(
            decoded->text, std::wregex(host::FromUtf8(pattern)), host::FromUtf8(by));
        ASSERT_NE(text, decoded->text) << pattern;
        auto bytes = host::Encode(text, decoded->encoding);
        ASSERT_TRUE(bytes);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << *bytes;
    }
    void SetSetting(const std::string& section, const std::string& line)
    {
        Edit("Windows/QZMEAEEEE2017.ini", "\\[" + section + "\\]\r?\n", "[" + section + "]\n" + line + "\n");
    }
    // withStub: IllumiStub.arx, which writes each illuminance command it gets on the command line.
    host::test::HostcadRun Run(const std::string& script, bool withTarvo = true,
                               bool withStub = false)
    {
        fs::create_directories(m_root / "data" / "Temp");
        std::ofstream(m_root / "data" / "Temp" / "Kx_Edition.ekx", std::ios::binary)
            << "QZMEAEEEE2017.ini\r\n";
        std::ofstream(m_root / "job.scr", std::ios::binary) << script;
        std::vector<std::string> args = {"--root", (m_root / "data").string()};
        if (withTarvo)
            args.insert(args.end(), {"--load", KX_TARVO_MODULE_PATH});
        if (withStub)
            args.insert(args.end(), {"--load", KX_ILLUMI_STUB_PATH});
        args.insert(args.end(),
                    {"--load", KX_GENTANI_MODULE_PATH, "--script", (m_root / "job.scr").string()});
        args.insert(args.end(), m_extraArgs.begin(), m_extraArgs.end());
        const fs::path was = fs::current_path();
        fs::current_path(m_root);
        host::test::HostcadRun run = host::test::RunHostcad(args, m_root / "stderr.txt");
        fs::current_path(was);
        return run;
    }
    static std::string AllCommands()
    {
        std::string script;
        for (const char* name : kAlways)
            if (std::string(name) != "KX_CAL_GENTANIHAITI")
                // The room-name pick is left with Esc.
                script += std::string(name) + (std::string(name) == "KX_CAL_GENTANI_HEYA"
                                                   ? "\n@esc\n"
                                                   : "\n");
        for (const char* name : kCustomer)
            script += std::string(name) + "\n";
        return script;
    }
    fs::path m_root;
    std::vector<std::string> m_extraArgs;
};

bool Has(const std::string& out, const std::string& text)
{
    return out.find(text) != std::string::npos;
}

TEST_F(GenTaniLoadTest, SevenCommandsOnTheSampleDataTenForTheCustomer)
{
    struct Case {
        const char* what;
        bool customer;
        bool withTarvo;
    };
    const Case cases[] = {
        {"sample data", false, true},
        {"customer name", true, true},
        {"customer name without the main plug-in: no settings", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        if (c.customer)
            SetSetting("CUSTOM", "CUSTOMNAME=オルムンド");
        const auto run = Run(AllCommands(), c.withTarvo);
        const bool variant = c.customer && c.withTarvo;
        EXPECT_FALSE(Has(run.out + run.err, "refused")) << run.out;
        for (const char* name : kWorking)
            EXPECT_FALSE(Has(run.out, std::string(name) + " is not available yet")) << name;
        if (variant) {
            ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
            // The room and section commands do their work: no pending room, no room for the
            // manager and no automatic section to fill (so no progress meter either).
            EXPECT_FALSE(Has(run.out, "一括自動配置中")) << run.out;
            for (const char* name :
                 {"KX_CAL_GENTANI_TAREA", "KX_CAL_GENTANI_MNGMT", "KX_CAL_GENTANI_ADRAW"})
                EXPECT_FALSE(Has(run.out, std::string(name) + " is not available yet")) << name;
            EXPECT_TRUE(Has(run.out + run.err, "対象となるカスタムオブジェクトがありません。"))
                << run.out;
        } else {
            // The script stops at the first customer command, which the host does not know.
            EXPECT_NE(run.exitCode, 0) << run.out;
            EXPECT_TRUE(Has(run.err, "unknown command \"KX_CAL_GENTANI_TAREA\"")) << run.err;
            EXPECT_FALSE(Has(run.out, "KX_CAL_GENTANI_TAREA is not available yet")) << run.out;
        }
        EXPECT_FALSE(Has(run.err, "removed at unload")) << run.err;
    }
}

// Placing parts with no section set says so in the add-in's language and opens the parts pane,
// which the job then pictures.
TEST_F(GenTaniLoadTest, TheLanguageOfTheSettingsFileChoosesTheTexts)
{
    struct Case {
        const char* lcid;  // empty: no LANGUAGE section
        const char* message;
    };
    const Case cases[] = {
        {"", "区画設定がされていません。"},
        {"1041", "区画設定がされていません。"},
        {"0", "区画設定がされていません。"},
        {"1033", "No section is set."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lcid);
        SetUp();
        if (*c.lcid != '\0')
            Edit("Windows/QZMEAEEEE2017.ini", "\\[環境設定\\]",
                 std::string("[LANGUAGE]\nLCID=") + c.lcid + "\n[環境設定]");
        const auto run = Run("KX_CAL_GENTANIHAITI\n@picture \"原単位配置\" pane.png\n");
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_TRUE(Has(run.out, c.message)) << run.out;
        EXPECT_FALSE(Has(run.out, "KX_CAL_GENTANI_AREAPARTS is not available yet")) << run.out;
        EXPECT_TRUE(fs::exists(m_root / "pane.png"));
        EXPECT_FALSE(Has(run.out, "ERROR:Resource dll load failed.")) << run.out;
    }
}

// The texts in the order given, each found after the one before it.
void ExpectInOrder(const std::string& out, const std::vector<std::string>& texts)
{
    std::size_t from = 0;
    for (const std::string& text : texts) {
        const std::size_t at = out.find(text, from);
        ASSERT_NE(at, std::string::npos) << "\"" << text << "\" after " << from << " in\n" << out;
        from = at + text.size();
    }
}

// The section commands' prompts in English: a rectangle drawn along the typed direction, then
// the section picked back.
TEST_F(GenTaniLoadTest, TheSectionPromptsHaveTheirEnglishTexts)
{
    Edit("Windows/QZMEAEEEE2017.ini", "\\[環境設定\\]", "[LANGUAGE]\nLCID=1033\n[環境設定]");
    const auto run = Run("@open \"data/Drawings/office.dxf\"\nKX_CAL_GENTANI_AREAPARTS\n"
                         "KX_CAL_GENTANI_B1E\n\n@ui #2055 216 click\n1000,1000\n7000,5000\n"
                         "KX_CAL_GENTANI_B2E\n\n",
                         true, true);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ExpectInOrder(run.out, {"Select a line or [Angle(A)]", "Base point:1000,1000",
                            "End point:7000,5000", "Locate a lighting section:"});
    EXPECT_FALSE(Has(run.out, "線分を選択")) << run.out;
    EXPECT_FALSE(Has(run.out, "照明区画をﾛｹｰﾄ")) << run.out;
}

// The pane shows the lighting-section layer whenever it opens; a second run, a command of the
// main plug-in starting, hides it first.
TEST_F(GenTaniLoadTest, ThePaneShowsTheLayerAndAnotherCommandHidesIt)
{
    const auto run = Run("KX_CAL_GENTANI_AREAPARTS\nKX_CAL_GENTANI_AREAPARTS\n"
                         "@picture \"原単位配置\" pane.png\nKX_VIEW_PIPE\n@esc\n",
                         true, true);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ExpectInOrder(run.out, {"IllumiStub: KX_CAL_ILLUMI_LAYERDISP",
                            "IllumiStub: KX_CAL_ILLUMI_LAYERHIDE",
                            "IllumiStub: KX_CAL_ILLUMI_LAYERDISP",
                            "IllumiStub: KX_CAL_ILLUMI_LAYERHIDE"});
    EXPECT_TRUE(fs::exists(m_root / "pane.png"));
    // Without the illuminance add-in the pane opens all the same.
    SetUp();
    const auto alone = Run("KX_CAL_GENTANI_AREAPARTS\n@picture \"原単位配置\" pane.png\n");
    ASSERT_EQ(alone.exitCode, 0) << alone.out << alone.err;
    EXPECT_FALSE(Has(alone.out, "KX_CAL_ILLUMI")) << alone.out;
}

TEST_F(GenTaniLoadTest, TheBarsButtonsSendTheirCommands)
{
    std::string script;
    for (const char* button : {"3051", "3056", "3059", "3057"})
        script += std::string("KX_CAL_GENTANI_AREAPARTS\n@ui \"原単位配置\" ") + button +
                  " click\n" + (std::string(button) == "3057" ? "" : "@esc\n");
    const auto run = Run(script, true, true);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ExpectInOrder(run.out, {"線分を選択 または[角度(A)]*Cancel*", "照明区画をﾛｹｰﾄ:*Cancel*",
                            "ﾃｷｽﾄを選択*Cancel*",
                            "区画設定がされていません。", "IllumiStub: KX_CAL_ILLUMI_LAYERDISP"});

    SetUp();
    SetSetting("CUSTOM", "CUSTOMNAME=オルムンド");
    const auto customer =
        Run("KX_CAL_GENTANI_AREAPARTS\n@picture \"原単位配置\" customer.png fit\n"
            "@ui \"原単位配置\" 3064 click\n",
            true, true);
    ASSERT_EQ(customer.exitCode, 0) << customer.out << customer.err;
    EXPECT_TRUE(Has(customer.out, "IllumiStub: KX_CAL_ILLUMI_LIST")) << customer.out;
    EXPECT_TRUE(fs::exists(m_root / "customer.png"));
}

// What a saved job drawing holds of the unit-rate work: the hand-drawn sections (references with
// KX_GENTANIPARA) and the placed parts (KX_LINK), with each section's list of placed parts.
struct SavedSections {
    int sections = 0;
    int parts = 0;
    std::vector<host::StringList> lists;
    std::vector<host::StringList> records;
};

SavedSections ReadSaved(const fs::path& drawing)
{
    SavedSections saved;
    auto read = host::dxf::Read(drawing);
    EXPECT_TRUE(read) << drawing;
    if (!read)
        return saved;
    const host::Database& db = read->db;
    auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    if (!space)
        return saved;
    for (const host::ObjectId id : space->EntityIds()) {
        if (!host::OpenForRead<host::BlockReference>(id))
            continue;
        if (hostutil::HasXData(id, L"KX_LINK")) {
            ++saved.parts;
        } else if (auto record = hostutil::XDataStrings(id, L"KX_GENTANIPARA")) {
            ++saved.sections;
            saved.records.push_back(*record);
            saved.lists.push_back(
                hostutil::XDataStrings(id, L"KX_GENTANI_KIKI").value_or(host::StringList{}));
        }
    }
    return saved;
}

bool HasElement(const host::StringList& list, const std::wstring& element)
{
    return std::find(list.begin(), list.end(), element) != list.end();
}

// The section commands on the office plan through the real load: a rectangle drawn along the
// axes and filled twice, a take-over, and the commands' locks given back each time.
TEST_F(GenTaniLoadTest, SectionCommandsDrawTakeAndFillSections)
{
    struct Case {
        const char* what;
        std::string script;
        int sections, parts;  // in the saved drawing
        std::vector<std::string> said;
    };
    const std::string open = "@open \"data/Drawings/office.dxf\"\nKX_CAL_GENTANI_AREAPARTS\n";
    const std::string draw = "KX_CAL_GENTANI_B1E\n\n@ui #2055 216 click\n1000,1000\n7000,5000\n";
    const Case cases[] = {
        {"a rectangle filled twice keeps one set of parts (3 at rate 10, 5 at *5)",
         open + draw + "KX_CAL_GENTANI_B3E\nKX_CAL_GENTANI_B3E\n", 1, 8,
         {"IllumiStub: KX_CAL_ILLUMI_LAYERDISP", "線分を選択 または[角度(A)]", "基点:1000,1000",
          "終点:7000,5000"}},
        {"parts erased by hand are refilled without error",
         open + draw + "KX_CAL_GENTANI_B3E\nERASE ALL R 1000,1000\n\nKX_CAL_GENTANI_B3E\n", 1, 8,
         {"終点:7000,5000"}},
        {"Cancel in the mode dialog ends the command: no section, nothing placed",
         open + "KX_CAL_GENTANI_B1E\n\n@ui #2055 2 click\nKX_CAL_GENTANI_B3E\n", 0, 0,
         {"線分を選択 または[角度(A)]"}},
        {"an outline given up with F ends as a cancel",
         open + "KX_CAL_GENTANI_B1E\n\n@ui #2055 217 click\n1000,1000\n7000,1000\n"
                "7000,5000\nF\nKX_CAL_GENTANI_B3E\n",
         0, 0, {"始点を指定", "次の点を指定"}},
        {"an outline closed with C after three points makes a triangle",
         open + "KX_CAL_GENTANI_B1E\n\n@ui #2055 217 click\n1000,1000\n7000,1000\n"
                "7000,5000\nC\n",
         1, 0, {"次の点を指定"}},
        {"B2E takes the section back; Enter after the pick answers it",
         open + draw + "KX_CAL_GENTANI_B2E\n1000,1000\n\nKX_CAL_GENTANI_B3E\n", 1, 8,
         {"照明区画をﾛｹｰﾄ:"}},
        {"B2E with Enter keeps the section",
         open + draw + "KX_CAL_GENTANI_B2E\n\nKX_CAL_GENTANI_B3E\n", 1, 8, {"照明区画をﾛｹｰﾄ:"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        m_extraArgs = {"--save-as", (m_root / "saved.dxf").string()};
        const auto run = Run(c.script, true, true);
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        for (const std::string& text : c.said)
            EXPECT_TRUE(Has(run.out, text)) << text << "\n" << run.out;
        EXPECT_FALSE(Has(run.out + run.err, "not available yet")) << run.out;
        EXPECT_FALSE(Has(run.out + run.err, "lock")) << run.out << run.err;
        const SavedSections saved = ReadSaved(m_root / "saved.dxf");
        EXPECT_EQ(saved.sections, c.sections);
        EXPECT_EQ(saved.parts, c.parts);
        if (c.parts > 0 && saved.lists.size() == 1) {
            const host::StringList& list = saved.lists.front();
            EXPECT_EQ(list.size(), static_cast<std::size_t>(c.parts));
            EXPECT_EQ(std::set<std::wstring>(list.begin(), list.end()).size(), list.size());
        }
        if (c.sections == 1 && c.parts > 0) {
            const host::StringList& record = saved.records.front();
            for (const wchar_t* element : {L"間口:6.0", L"奥行:4.0", L"面積:24.0"})
                EXPECT_TRUE(HasElement(record, element)) << host::ToUtf8(element);
        }
    }
}

}  // namespace
