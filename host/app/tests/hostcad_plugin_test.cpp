// hostcad with a plug-in: a script drives the plug-in's command and the host's, the plug-in hears
// the editor, and the saved drawing holds what it drew.
#include "tools/testing/hostcad_run.h"

#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace host {
namespace {

namespace fs = std::filesystem;

using test::HostcadRun;

fs::path PluginOutputDir(const char* test)
{
    const fs::path dir = fs::path(KX_TEST_OUTPUT_DIR) / "hostcad_plugin" / test;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

fs::path WriteScript(const fs::path& dir, const std::string& text)
{
    const fs::path path = dir / "job.scr";
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

TEST(HostcadPlugIn, DrawsThroughThePlugInsCommandAndHearsErase)
{
    const fs::path dir = PluginOutputDir("draw_and_erase");
    const fs::path script = WriteScript(dir,
                                        "; two lines from the plug-in, then the blue one erased\n"
                                        "KXTESTLINE 0,0 10,5 Red\n"
                                        "KXTESTLINE 1,1 2,2 Blue\n"
                                        "ERASE\n"
                                        "@pick 1.5,1.5\n"
                                        "\n");
    const fs::path saved = dir / "x.dxf";
    const HostcadRun run = test::RunHostcad(
        {"--load", KX_TEST_PLUGIN_PATH, "--script", script.string(), "--save-as", saved.string()},
        dir / "stderr.txt");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    for (const char* expected : {"First point:", "Second point:", "Colour [Red/Blue]:",
                                 "KX_TEST: drawing", "KX_TEST: erased 1"}) {
        SCOPED_TRACE(expected);
        EXPECT_TRUE(Contains(run.out, expected)) << run.out;
    }

    auto read = dxf::Read(saved);
    ASSERT_TRUE(read) << ToUtf8(read.error().message);
    const ObjectIdList ids = OpenForRead<BlockRecord>(read->db.ModelSpaceId())->EntityIds();
    ASSERT_EQ(ids.size(), 1u);
    auto line = OpenForRead<Line>(ids[0]);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->ColorIndex(), 1);
    EXPECT_TRUE(line->End().IsEqualTo(Point3d(10, 5, 0)));
    const CodedList xdata = line->XData(L"KX_TEST");
    ASSERT_EQ(xdata.size(), 3u);
    EXPECT_EQ(TextOf(xdata[1].value), std::wstring(L"made by KXTESTLINE"));
    EXPECT_EQ(xdata[2].code, 1070);
    EXPECT_EQ(IntOf(xdata[2].value), 42);
}

// The loader list names the plug-in by its bare file name, found through KX_MODULE_PATH; what it
// queued while meeting the drawing runs before the script.
TEST(HostcadPlugIn, LoaderListFindsBareNamesInTheModulePathAndQueuedWorkRunsFirst)
{
    const fs::path dir = PluginOutputDir("loader_list");
    const fs::path list = dir / "suite.lst";
    std::ofstream(list, std::ios::binary) << "; the suite\nKxTestPlugin.arx\n";
    const fs::path script = WriteScript(dir, "KXTESTLINE 0,0 10,5 Red\n");
    const std::string moduleFolder = fs::path(KX_TEST_PLUGIN_PATH).parent_path().string();

    ::setenv("KX_MODULE_PATH", ("/nonexistent:" + moduleFolder).c_str(), 1);
    const HostcadRun found =
        test::RunHostcad({"--loader-list", list.string(), "--script", script.string()},
                         dir / "stderr.txt");
    ::unsetenv("KX_MODULE_PATH");
    const HostcadRun missing =
        test::RunHostcad({"--loader-list", list.string(), "--script", script.string()},
                         dir / "stderr_missing.txt");

    ASSERT_EQ(found.exitCode, 0) << found.out << found.err;
    const std::size_t hello = found.out.find("KX_TEST: hello from a queued expression");
    ASSERT_NE(hello, std::string::npos) << found.out;
    EXPECT_LT(hello, found.out.find("First point:"));
    EXPECT_EQ(missing.exitCode, 3);
    EXPECT_TRUE(Contains(missing.err, (dir / "KxTestPlugin.arx").string())) << missing.err;
}

}  // namespace
}  // namespace host
