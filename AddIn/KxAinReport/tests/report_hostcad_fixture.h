// The fixture of the take-off add-in's hostcad tests: KxAinReport.arx loaded by hostcad after
// Tarvo.arx on a copy of the sample data, a script run, and the areas read back from a saved
// drawing as the add-in reads them.
#pragma once

#include "tools/testing/hostcad_run.h"

#include "AddIn/KxAinReport/area/area_reader.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace kxreport::test {

namespace fs = std::filesystem;

// Each test works on its own copy of the sample data: Run writes a script beside it, starts
// hostcad with the modules in load order and hands back exit code and output. Settings changed by
// one run stay in the copy, so a second Run in the same test sees them, while other tests do not.
// A drawing that the script saved is read back by AreasOf into these plain values, which stay
// valid after the next drawing is read.
struct SavedArea {
    std::vector<host::Point3d> outline;
    int colour = 0;
    std::wstring kind;  // the area attribute's value
};

class AreaLoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_root = fs::path(KX_TEST_OUTPUT_DIR) / "load" / info->name();
        fs::remove_all(m_root);
        fs::create_directories(m_root);
        // Copied afresh after the old folder is removed, so the source data is never written to
        // and no setting of an earlier test run is left.
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", m_root / "data", fs::copy_options::recursive);
    }
    // Runs one script to its end. Without withTarvo the add-in is loaded with no main plug-in
    // before it; the arguments in more go last, after the script.
    host::test::HostcadRun Run(const std::string& script, bool withTarvo = true,
                               const std::vector<std::string>& more = {})
    {
        fs::create_directories(m_root / "data" / "Temp");
        // Written again before every run. It names QZMEAEEEE2017.ini, the settings file that
        // SetLcid edits; binary mode keeps the CR LF as given.
        std::ofstream(m_root / "data" / "Temp" / "Kx_Edition.ekx", std::ios::binary)
            << "QZMEAEEEE2017.ini\r\n";
        std::ofstream(m_root / "job.scr", std::ios::binary) << script;
        std::vector<std::string> args = {"--root", (m_root / "data").string()};
        // The order of the --load arguments matters: the main plug-in stands before the add-in.
        if (withTarvo)
            args.insert(args.end(), {"--load", KX_TARVO_MODULE_PATH});
        args.insert(args.end(),
                    {"--load", KX_AINREPORT_MODULE_PATH, "--script", (m_root / "job.scr").string()});
        args.insert(args.end(), more.begin(), more.end());
        // Scripts name drawings and pictures relative to m_root, so the run starts there. The
        // current folder belongs to the whole process and is put back for the next test.
        const fs::path was = fs::current_path();
        fs::current_path(m_root);
        host::test::HostcadRun run = host::test::RunHostcad(args, m_root / "stderr.txt");
        fs::current_path(was);
        return run;
    }
    // Sets key LCID of section LANGUAGE in the copy's main settings file (CP932, CR LF).
    void SetLcid(const std::string& value)
    {
        const fs::path ini = m_root / "data" / "Windows" / "QZMEAEEEE2017.ini";
        std::ifstream in(ini, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        // The leading line feed makes the key match at the start of a line only; a missing key
        // fails the test instead of being added.
        const std::size_t at = text.find("\nLCID=");
        ASSERT_NE(at, std::string::npos);
        // Replaces from the L of LCID up to the CR, which stays. With the line feed at 10 and
        // "LCID=0" after it, the CR is at 17 and 17 - 10 - 1 = 6 characters go.
        const std::size_t end = text.find('\r', at + 1);
        text.replace(at + 1, end - at - 1, "LCID=" + value);
        std::ofstream(ini, std::ios::binary) << text;
    }
    std::string Saved(const char* name) const { return (m_root / name).string(); }
    // The areas of a saved drawing, read as the add-in reads them.
    std::vector<SavedArea> AreasOf(const char* name)
    {
        std::vector<SavedArea> areas;
        auto read = host::dxf::Read(m_root / name);
        EXPECT_TRUE(read) << name;
        if (!read)
            return areas;
        // The database is kept in the fixture and is replaced by the next call.
        m_db = std::make_unique<host::Database>(std::move(read->db));
        host::ObjectIdList ids;
        // The ids are taken out first, so model space is no longer held open while its entities
        // are opened one by one.
        if (auto space = host::OpenForRead<host::BlockRecord>(m_db->ModelSpaceId()))
            ids = space->EntityIds();
        for (host::ObjectId id : ids) {
            if (!kxreport::IsArea(id))
                continue;
            SavedArea area;
            // An area whose outline cannot be read is still listed, with no points; likewise one
            // without the attribute keeps an empty kind.
            area.outline = kxreport::ReadAreaOutline(id).value_or(std::vector<host::Point3d>{});
            area.colour = host::OpenForRead<host::Entity>(id)->ColorIndex();
            if (const auto attribute = kxreport::ReadAreaAttribute(id))
                area.kind = attribute->value;
            areas.push_back(area);
        }
        return areas;
    }
    // Whether the outline has these corners, in any order and direction, within 0.01.
    static bool HasCorners(const std::vector<host::Point3d>& outline,
                           const std::vector<host::Point3d>& corners)
    {
        // With equal counts, it is enough that each wanted corner lies near some point of the
        // outline. Only x and y are compared.
        if (outline.size() != corners.size())
            return false;
        return std::all_of(corners.begin(), corners.end(), [&](const host::Point3d& c) {
            return std::any_of(outline.begin(), outline.end(), [&](const host::Point3d& p) {
                return std::fabs(p.x - c.x) < 0.01 && std::fabs(p.y - c.y) < 0.01;
            });
        });
    }
    fs::path m_root;
    std::unique_ptr<host::Database> m_db;
};

}  // namespace kxreport::test
