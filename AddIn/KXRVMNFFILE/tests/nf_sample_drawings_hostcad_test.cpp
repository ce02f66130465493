// The NF sample drawings as the user opens them: hostcad on a copy of the sample data with
// Tarvo.arx and KXRVMNFFILE.arx loaded opens each one without a read warning or an error, and
// saves it again with every part and its records.
#include "tools/testing/hostcad_run.h"

#include "hostutil/xdata_core.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace {

namespace fs = std::filesystem;

// The number of block references in model space carrying each of the records.
std::map<std::wstring, int> RecordCounts(const fs::path& drawing)
{
    std::map<std::wstring, int> counts;
    auto read = host::dxf::Read(drawing);
    EXPECT_TRUE(read) << drawing.string();
    if (!read)
        return counts;
    host::Database& db = read->db;
    auto space = db.OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    for (const host::ObjectId id : space->EntityIds()) {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        if (!reference)
            continue;
        // Each block reference counts here whether or not it carries a record. A record that no
        // reference carries gets no key at all, so it is missing from the map rather than 0.
        ++counts[L"references"];
        for (const wchar_t* app : {L"KX_ATTR", L"KX_LINK", L"KX_STEEL", L"KX_DUCTPARA",
                                   L"KX_PROJECT", L"KX_FLOOR"})
            if (hostutil::HasXData(*reference, app))
                ++counts[app];
    }
    return counts;
}

class NfSampleDrawingsInHostcad : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        m_root = fs::path(KX_TEST_OUTPUT_DIR) / "nf_sample_hostcad" / GetParam();
        // A rerun must start from an empty folder: the copy below has no overwrite option and
        // fails on a file that is already there.
        fs::remove_all(m_root);
        fs::create_directories(m_root);
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", m_root / "data", fs::copy_options::recursive);
        fs::create_directories(m_root / "data" / "Temp");
        // The stream is a temporary, so the file is closed and on disk when the statement ends.
        // Binary mode keeps the line end exactly as written.
        std::ofstream(m_root / "data" / "Temp" / "Kx_Edition.ekx", std::ios::binary)
            << "QZMEAEEEE2017.ini\r\n";
    }
    fs::path m_root;
};

TEST_P(NfSampleDrawingsInHostcad, OpensAndSavesWithEveryPartAndRecord)
{
    const fs::path drawing = m_root / "data" / "Drawings" / GetParam();
    std::ofstream(m_root / "job.scr", std::ios::binary) << "ZOOM E\n";
    const fs::path saved = m_root / "saved.dxf";
    const fs::path was = fs::current_path();
    fs::current_path(m_root);
    const host::test::HostcadRun run = host::test::RunHostcad(
        {"--root", (m_root / "data").string(), "--open", drawing.string(), "--load",
         KX_TARVO_MODULE_PATH, "--load", KX_NF_MODULE_PATH, "--script",
         (m_root / "job.scr").string(), "--save-as", saved.string()},
        m_root / "stderr.txt");
    // Restored before the first ASSERT, which returns from the test and would leave the next
    // drawing running in this folder.
    fs::current_path(was);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // The search is case sensitive and covers both output streams.
    for (const char* bad : {"ERROR", "refused", "warning"})
        EXPECT_EQ((run.out + run.err).find(bad), std::string::npos) << run.out << run.err;
    const std::map<std::wstring, int> before = RecordCounts(drawing);
    // at() throws when the key is missing, so a drawing that could not be read fails here instead
    // of comparing two empty maps as equal.
    EXPECT_GT(before.at(L"references"), 5);
    EXPECT_EQ(before.at(L"KX_PROJECT"), 1);
    // A record lost from all parts drops its key and fails the comparison just as a lower count
    // does.
    EXPECT_EQ(RecordCounts(saved), before);
}

INSTANTIATE_TEST_SUITE_P(NfSamples, NfSampleDrawingsInHostcad,
                         ::testing::Values("nf_misc.dxf", "nf_duct.dxf", "nf_pipe.dxf"),
                         [](const auto& info) {
                             // GoogleTest allows no dot in a test name, so nf_misc.dxf becomes
                             // nf_misc.
                             std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });

}  // namespace
