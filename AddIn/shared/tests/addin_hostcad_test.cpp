// The nine add-ins as hostcad loads them (--load) on a copy of the sample data: without Tarvo.arx
// five refuse and four run their commands (stand-ins where the bodies are not built); after
// Tarvo.arx every command of the nine tables, those the main plug-in sends by name among them,
// reaches its add-in, and the stand-in listing names each stand-in with the work that replaces it.
#include "AddIn/shared/tests/frame_fixture.h"
#include "tools/testing/hostcad_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using kxaddin_test::AddInModule;

struct LoadCase {
    const char* addIn;
    bool refusesWithoutMain;
    std::vector<std::string> commands;
    bool standsIn = true;  // false: the add-in's commands are built and run their bodies
    std::vector<std::string> built{};  // of an add-in that stands in: the commands already built
};

bool IsBuilt(const LoadCase& c, const std::string& name)
{
    return !c.standsIn || std::find(c.built.begin(), c.built.end(), name) != c.built.end();
}

const std::vector<LoadCase>& LoadCases()
{
    static const std::vector<LoadCase> cases = {
        {"KXEC", true, {"KX_EC_ECAL", "KX_EC_CHECK", "KX_EC_SET", "KX_EC_SUM"}, false},
        {"KxKXMSL", false, {"KX_MSL_MASU", "KX_MSL_CREATEMASULIST"}, false},
        {"KXExtract", true, {"KX_EXTRACT", "KX_EXTRACT_RUN", "KX_EXTRACT_CONT"}, false},
        {"KxKXDSR",
         true,
         {"KX_DSR_LINK", "KX_DSR_LINKALLSET", "KX_DSR_LINKSET", "KX_DSR_LINKERASE"},
         false},
        {"KXOKikiNo",
         true,
         {"KX_OKIKINO", "KX_OKIKINO_WRITE", "KX_OKIKINO_GET", "KX_OKIKINO_SETATT"},
         false},
        {"KxBox",
         false,
         {"KX_BOX_ORDERI", "KX_BOX_ORDERL", "KX_BOX_ORDERM", "KX_BOX_ORDERD", "KX_BOX_TOOL"},
         false},
        {"KXSetMlevel", false, {"KX_SET_MLEVEL"}, false},
        // The selections of KX_DIM_HANDLE and KX_DIM_MOVE would take the next line; their own
        // tests run them.
        {"KxDim", true, {"KX_DIM_DIALOG", "KX_DIM_CONFIG", "KX_DIM_MAKE"}, false},
        {"GuideLine",
         false,
         {"KX_PLOT_GUIDELINE", "KX_PLOT_AUXSLINE", "KX_PLOT_AUXMLINE", "KX_PLOT_AUXDLINE",
          "KX_PLOT_AUX2LINE", "KX_PLOT_LEADERDRAW", "KX_PLOT_SPECIFYAREA"},
         false},
    };
    return cases;
}

// The script line of a command: a built command may prompt, and Esc ends it before the next line.
std::string ScriptLine(const LoadCase& c, const std::string& name)
{
    return IsBuilt(c, name) ? name + "\n@esc\n" : name + "\n";
}

// Whether the command is one of an add-in that still stands in.
bool StandsIn(const std::string& name)
{
    for (const LoadCase& c : LoadCases())
        for (const std::string& command : c.commands)
            if (command == name)
                return !IsBuilt(c, name);
    return true;
}

// The names the main plug-in's menu palette and its palette-closing list send.
const char* const kSentByTheMainPlugIn[] = {
    "KX_PLOT_GUIDELINE", "KX_BOX_TOOL", "KX_OKIKINO",    "KX_EXTRACT",    "KX_EC_ECAL",
    "KX_DSR_LINK",       "KX_MSL_MASU", "KX_SET_MLEVEL", "KX_DIM_DIALOG",
};

std::size_t CountOf(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

class AddInHostcad : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_root = fs::path(KX_TEST_OUTPUT_DIR) / info->test_suite_name() / info->name();
        fs::remove_all(m_root);
        fs::create_directories(m_root);
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", m_root / "data", fs::copy_options::recursive);
        fs::create_directories(m_root / "data" / "Temp");
        std::ofstream(m_root / "data" / "Temp" / "Kx_Edition.ekx", std::ios::binary)
            << "QZMEAEEEE2017.ini\r\n";
    }
    host::test::HostcadRun Run(const std::vector<std::string>& modules, const std::string& script)
    {
        std::ofstream(m_root / "job.scr", std::ios::binary) << script;
        std::vector<std::string> args = {"--root", (m_root / "data").string(), "--stand-ins",
                                         (m_root / "stand-ins.tsv").string()};
        for (const std::string& module : modules)
            args.insert(args.end(), {"--load", module});
        args.insert(args.end(), {"--script", (m_root / "job.scr").string()});
        const fs::path was = fs::current_path();
        fs::current_path(m_root);
        host::test::HostcadRun run = host::test::RunHostcad(args, m_root / "stderr.txt");
        fs::current_path(was);
        return run;
    }
    std::string StandIns() const
    {
        std::ifstream in(m_root / "stand-ins.tsv", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    fs::path m_root;
};

TEST_F(AddInHostcad, WithoutTarvoFiveRefuseAndFourRunTheirCommands)
{
    for (const LoadCase& c : LoadCases()) {
        SCOPED_TRACE(c.addIn);
        std::string script;
        for (const std::string& name : c.commands)
            script += ScriptLine(c, name);
        const auto run = Run({AddInModule(c.addIn).string()}, script);
        if (c.refusesWithoutMain) {
            const std::string said = run.out + run.err;
            EXPECT_EQ(run.exitCode, 3) << said;
            EXPECT_NE(said.find(std::string(c.addIn) + ".arx: refused to load"), std::string::npos)
                << run.out;
            // hostcad stops at the refused load: the script never runs.
            EXPECT_EQ(said.find("is not available yet"), std::string::npos) << said;
            continue;
        }
        EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
        std::size_t standIns = 0;
        for (const std::string& name : c.commands)
            standIns += IsBuilt(c, name) ? 0u : 1u;
        EXPECT_EQ(CountOf(run.out, "is not available yet"), standIns) << run.out;
        // A stand-in names its command; a built command shows its own prompt instead.
        for (const std::string& name : c.commands)
            if (!IsBuilt(c, name))
                EXPECT_NE(run.out.find(name), std::string::npos) << name << "\n" << run.out;
        EXPECT_EQ(run.out.find("Unknown command"), std::string::npos) << run.out;
    }
}

TEST_F(AddInHostcad, AfterTarvoEveryCommandOfTheNineReachesItsAddIn)
{
    std::vector<std::string> modules = {KX_TARVO_MODULE_PATH};
    std::string script;
    std::size_t commands = 0;
    for (const LoadCase& c : LoadCases()) {
        modules.push_back(AddInModule(c.addIn).string());
        for (const std::string& name : c.commands)
            script += ScriptLine(c, name);
        for (const std::string& name : c.commands)
            commands += IsBuilt(c, name) ? 0u : 1u;
    }
    std::size_t sentStandIns = 0;
    for (const char* name : kSentByTheMainPlugIn) {
        script += std::string(name) + (StandsIn(name) ? "\n" : "\n@esc\n");
        sentStandIns += StandsIn(name) ? 1u : 0u;
    }
    const auto run = Run(modules, script);
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("Unknown command"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("refused to load"), std::string::npos) << run.out;
    EXPECT_EQ(CountOf(run.out, "is not available yet"), commands + sentStandIns) << run.out;
    // Each command stands in with the work that replaces it named.
    const std::string listing = StandIns();
    for (const LoadCase& c : LoadCases())
        for (const std::string& name : c.commands)
            EXPECT_EQ(listing.find(std::string(c.addIn) + ".arx\tcommand\t" + name + "\t") !=
                          std::string::npos,
                      !IsBuilt(c, name))
                << name << "\n"
                << listing;
}

}  // namespace
