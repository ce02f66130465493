// What the steel plug-ins' load tests share: a plug-in loaded alone into the test process (its
// commands, its transcript lines), and hostcad run with the real main plug-in and the plug-ins
// under test on a copy of the sample data, with the stand-ins a plug-in lists.
#pragma once

#include "tools/testing/hostcad_run.h"

#include "host/base/text.h"
#include "host/editor/command_stack.h"
#include "host/editor/document_manager.h"
#include "host/editor/plugin.h"
#include "host/ui/frame_window.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace steel3d::test {

// What every steel command says when the main plug-in gives it no catalogue.
inline constexpr wchar_t kNoCatalogueLine[] = L"鋼材ｶﾀﾛｸﾞﾃﾞｰﾀを取得できませんでした。";

// How many lines of the transcript are exactly line.
inline std::size_t CountLines(const std::wstring& line)
{
    std::size_t count = 0;
    for (const std::wstring& said : host::Transcript::Get().Lines())
        count += said == line ? 1 : 0;
    return count;
}

struct CommandRow {
    const wchar_t* name;
    host::CommandFlags flags;
};

// Which of a command's names must be the row's: the one the user sees (local, else global), or
// the global one.
enum class CommandNameShown { Seen, Global };

// Each row's command is registered in the group with the row's flags and name.
inline void ExpectGroupCommands(const wchar_t* group, std::span<const CommandRow> rows,
                                CommandNameShown shown = CommandNameShown::Seen)
{
    for (const CommandRow& row : rows) {
        SCOPED_TRACE(host::ToUtf8(row.name));
        const host::CommandSpec* command = host::CommandStack::Get().Find(row.name);
        ASSERT_NE(command, nullptr);
        EXPECT_EQ(command->group, group);
        if (shown == CommandNameShown::Global)
            EXPECT_EQ(command->globalName, row.name);
        else
            EXPECT_EQ(command->localName.empty() ? command->globalName : command->localName,
                      row.name);
        EXPECT_EQ(command->flags, row.flags);
    }
}

// A steel plug-in loaded into this process without the main plug-in, on a new drawing with the
// transcript cleared; the plug-ins named are unloaded after each test.
class SteelModuleTest : public ::testing::Test {
protected:
    SteelModuleTest(const char* modulePath, std::initializer_list<const wchar_t*> unloaded)
        : m_modulePath(modulePath), m_unloaded(unloaded)
    {
    }
    void SetUp() override
    {
        host::DocumentManager::Get().CloseAll();
        ASSERT_TRUE(host::DocumentManager::Get().New());
        (void)host::MainFrame();
        ASSERT_FALSE(host::FindPlugIn(L"Tarvo.arx"));
        ASSERT_TRUE(host::LoadPlugIn(m_modulePath));
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        for (const wchar_t* name : m_unloaded)
            (void)host::UnloadPlugIn(name);
        host::DocumentManager::Get().CloseAll();
    }

private:
    const char* m_modulePath;
    std::vector<const wchar_t*> m_unloaded;
};

namespace fs = std::filesystem;

// hostcad with the real main plug-in and the plug-ins given on a copy of the sample data, in a
// folder of the test's own where the job runs (its pictures and saved drawings land there).
class SteelHostcadTest : public ::testing::Test {
protected:
    explicit SteelHostcadTest(std::initializer_list<const char*> modulePaths)
        : m_modulePaths(modulePaths)
    {
    }
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_root = fs::path(KX_TEST_OUTPUT_DIR) / "hostcad" / info->name();
        fs::remove_all(m_root);
        fs::create_directories(m_root);
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", m_root / "data", fs::copy_options::recursive);
    }
    host::test::HostcadRun Run(const std::string& script,
                               const std::vector<std::string>& extra = {})
    {
        // The launcher's hand-over, which the main plug-in takes at every start.
        fs::create_directories(m_root / "data" / "Temp");
        std::ofstream(m_root / "data" / "Temp" / "Kx_Edition.ekx", std::ios::binary)
            << "QZMEAEEEE2017.ini\r\n";
        std::ofstream(m_root / "job.scr", std::ios::binary) << script;
        std::vector<std::string> args = {"--root", (m_root / "data").string(), "--load",
                                         KX_TARVO_MODULE_PATH};
        for (const char* path : m_modulePaths)
            args.insert(args.end(), {"--load", path});
        args.insert(args.end(), {"--script", (m_root / "job.scr").string()});
        args.insert(args.end(), extra.begin(), extra.end());
        const fs::path was = fs::current_path();
        fs::current_path(m_root);
        host::test::HostcadRun run = host::test::RunHostcad(args, m_root / "stderr.txt");
        fs::current_path(was);
        return run;
    }
    fs::path Template() const
    {
        return m_root / "data" / "System" / "Custom" / "ダクトサポート" / "ｻﾎﾟｰﾄﾃﾝﾌﾟﾚｰﾄ.dxf";
    }
    // The first job finds the support template through the main settings and so its catalogues;
    // the second, run after the template is removed, says the catalogue is missing.
    void ExpectTheTemplateGivesTheCatalogue(const std::string& withTemplate,
                                            const std::string& withoutTemplate)
    {
        const std::string message = host::ToUtf8(kNoCatalogueLine);
        auto run = Run(withTemplate);
        EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_EQ(run.out.find("Unknown command"), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find(message), std::string::npos) << run.out;

        fs::remove(Template());
        run = Run(withoutTemplate);
        EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_NE(run.out.find(message), std::string::npos) << "no template, no catalogue\n"
                                                            << run.out;
    }
    // An empty job's stand-in listing: none of its lines may be the plug-in's.
    void ExpectNoStandInOf(const std::string& moduleName)
    {
        const fs::path listing = m_root / "stand-ins.tsv";
        const auto run = Run("", {"--stand-ins", listing.string()});
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        std::ifstream in(listing, std::ios::binary);
        ASSERT_TRUE(in) << "the listing is written";
        std::vector<std::string> ours;
        for (std::string line; std::getline(in, line);)
            if (line.rfind(moduleName + "\t", 0) == 0)
                ours.push_back(line);
        EXPECT_TRUE(ours.empty()) << ours.front();
    }
    fs::path m_root;

private:
    std::vector<const char*> m_modulePaths;
};

}  // namespace steel3d::test
