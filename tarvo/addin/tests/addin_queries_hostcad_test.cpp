// The add-in queries as an add-in makes them in hostcad: a drawing with a frame carrying its scale,
// floor, project and level records is opened, Tarvo.arx is loaded by the host and the probe after
// it, and PROBE_QUERIES asks each query through its export by name. Its report file must hold the
// values the drawing's records hold.
#include "hostutil/xdata_core.h"
#include "tarvo/addin/tests/probe_hostcad_fixture.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

// The records of the drawing's frame, and so what the queries must answer.
constexpr wchar_t kScale[] = L"30";
constexpr wchar_t kFloorName[] = L"3F";
constexpr wchar_t kFloorLevel[] = L"8400";
constexpr wchar_t kProject[] = L"試験計画";
constexpr wchar_t kBenchmarkLevel[] = L"GL+50";

// KX_OUT_DIR set for the hostcad runs of one test; the earlier value given back.
class OutDirGuard {
public:
    explicit OutDirGuard(const fs::path& folder)
    {
        if (const char* was = std::getenv("KX_OUT_DIR"))
            m_was = was;
        ::setenv("KX_OUT_DIR", folder.string().c_str(), 1);
    }
    ~OutDirGuard()
    {
        if (m_was)
            ::setenv("KX_OUT_DIR", m_was->c_str(), 1);
        else
            ::unsetenv("KX_OUT_DIR");
    }
    OutDirGuard(const OutDirGuard&) = delete;
    OutDirGuard& operator=(const OutDirGuard&) = delete;

private:
    std::optional<std::string> m_was;
};

class AddinQueriesHostcadTest : public tarvo::addin::testing::ProbeHostcadTest {
protected:
    void SetUp() override
    {
        ProbeHostcadTest::SetUp();
        fs::create_directories(Out());
    }
    fs::path Out() const { return m_root / "out"; }

    // A drawing of one frame, a reference to block "KX_WAKU" with its scale record, and, when
    // withRecords, the floor, project and level records on it.
    void WriteDrawing(const fs::path& file, bool withRecords)
    {
        host::Database db = host::Database::CreateDefault();
        host::ObjectId block;
        {
            auto table = db.OpenForWrite<host::BlockTable>(db.BlockTableId());
            auto added = table->Add(std::make_unique<host::BlockRecord>(L"KX_WAKU"));
            ASSERT_TRUE(added);
            block = *added;
        }
        host::ObjectId frame;
        {
            auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
            auto added =
                space->AppendEntity(std::make_unique<host::BlockReference>(host::Point3d{}, block));
            ASSERT_TRUE(added);
            frame = *added;
        }
        const auto record = [&](const wchar_t* app, const host::StringList& texts) {
            ASSERT_EQ(hostutil::WriteXDataStrings(frame, app, texts), hostutil::XDataWrite::Written)
                << host::ToUtf8(app);
        };
        record(L"KX_WAKU", {kScale, L"A1"});
        if (withRecords) {
            record(L"KX_FLOOR", {kFloorName, kFloorLevel});
            record(L"KX_PROJECT", {kProject});
            // Ground difference, ground benchmark level, sea-level difference.
            record(L"KX_LEVEL", {L"100", kBenchmarkLevel, L"3"});
        }
        ASSERT_TRUE(host::dxf::Write(db, file));
    }

    // PROBE_QUERIES in hostcad on the drawing, Tarvo.arx and the probe loaded; the report file's
    // results by query name (each line "PROBE <name> <result>").
    std::map<std::string, std::string> RunQueries(const fs::path& drawing)
    {
        const OutDirGuard outDir(Out());
        const host::test::HostcadRun run = RunWithProbe("PROBE_QUERIES\n", drawing);
        EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
        std::map<std::string, std::string> results;
        std::ifstream report(Out() / "addin_probe.txt", std::ios::binary);
        EXPECT_TRUE(report) << "no report file\n" << run.out << run.err;
        for (std::string line; std::getline(report, line);) {
            const std::string prefix = "PROBE ";
            EXPECT_EQ(line.rfind(prefix, 0), 0u) << line;
            const std::size_t space = line.find(' ', prefix.size());
            const std::string name = line.substr(prefix.size(), space - prefix.size());
            EXPECT_EQ(results.count(name), 0u) << "reported twice: " << name;
            results[name] = space == std::string::npos ? std::string() : line.substr(space + 1);
        }
        return results;
    }
};

TEST_F(AddinQueriesHostcadTest, TheQueriesReadTheOpenDrawingsFrameRecords)
{
    ASSERT_NO_FATAL_FAILURE(WriteDrawing(m_root / "plan.dxf", true));
    const std::map<std::string, std::string> results = RunQueries(m_root / "plan.dxf");
    const std::string scale = host::ToUtf8(kScale);
    const std::string floor = host::ToUtf8(kFloorName) + " " + host::ToUtf8(kFloorLevel);
    const std::string project = host::ToUtf8(kProject);
    const std::string level = host::ToUtf8(kBenchmarkLevel);
    const std::map<std::string, std::string> expected = {
        {"KXAddinGetIniFile", "named"},
        {"KXAddinGetScale", scale},
        {"KXAddinGetFloor", "0 " + floor},
        {"KXAddinGetProject", "0 " + project},
        {"KXAddinGetBmlevel", "0 " + level},
        // No project data names the floor's level: the height comes back as given.
        {"KXAddinGetFLHeightFromELHeight", "3500"},
    };
    for (const auto& [name, value] : expected) {
        SCOPED_TRACE(name);
        const auto found = results.find(name);
        ASSERT_NE(found, results.end()) << "not reported";
        EXPECT_EQ(found->second, value);
    }
}

TEST_F(AddinQueriesHostcadTest, AFrameWithoutTheRecordsAnswersNoneForEach)
{
    ASSERT_NO_FATAL_FAILURE(WriteDrawing(m_root / "plan.dxf", false));
    const std::map<std::string, std::string> results = RunQueries(m_root / "plan.dxf");
    const std::map<std::string, std::string> expected = {
        {"KXAddinGetScale", host::ToUtf8(kScale)},
        // The outputs keep the probe's "-": nothing is written on failure.
        {"KXAddinGetFloor", "-1 - -"},
        {"KXAddinGetBmlevel", "-1 -"},
    };
    for (const auto& [name, value] : expected) {
        SCOPED_TRACE(name);
        const auto found = results.find(name);
        ASSERT_NE(found, results.end()) << "not reported";
        EXPECT_EQ(found->second, value);
    }
}

}  // namespace
