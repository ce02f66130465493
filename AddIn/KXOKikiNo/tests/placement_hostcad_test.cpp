// The placement as a user runs it: hostcad with Tarvo.arx and KXOKikiNo.arx on a copy of the sample
// data and the panel_numbers plan. A number field changed during the drag is what the next sample
// shows, what is placed and what the following write puts into the picked part; Esc during the
// drag leaves no symbol and no "tmp" block, counts nothing up and asks for no part.
#include "AddIn/KXOKikiNo/symbol/number_symbol.h"
#include "tools/testing/hostcad_run.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "hostutil/xdata.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

constexpr char kSetUp[] =
    "KX_OKIKINO\n"
    "@ui \"盤番号設定\" 201 select 0\n"
    "@ui \"盤番号設定\" 202 select 1\n"
    "@ui \"盤番号設定\" 203 select 1\n"
    "@ui \"盤番号設定\" 211 check 1\n"
    "@ui \"盤番号設定\" 208 select 1\n";
constexpr char kUnnumbered[] = "40";  // KK-002 of the plan

struct Placed {
    host::Point3d at;
    std::wstring text;
};

class PlacementHostcad : public ::testing::Test {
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
    host::test::HostcadRun Run(const std::string& script)
    {
        std::ofstream(m_root / "job.scr", std::ios::binary) << kSetUp << script;
        const std::vector<std::string> args = {
            "--root", (m_root / "data").string(), "--load", KX_TARVO_MODULE_PATH, "--load",
            (fs::path(KX_ADDIN_BUILD_DIR) / "KXOKikiNo" / "KXOKikiNo.arx").string(), "--open",
            (m_root / "data" / "Drawings" / "panel_numbers.dxf").string(), "--script",
            (m_root / "job.scr").string(), "--save-as", Saved().string()};
        const fs::path was = fs::current_path();
        fs::current_path(m_root);
        host::test::HostcadRun run = host::test::RunHostcad(args, m_root / "stderr.txt");
        fs::current_path(was);
        return run;
    }
    fs::path Saved() const { return m_root / "saved.dxf"; }
    // The symbols on the symbol layer with their texts; the names of "tmp" blocks; the S001 of the
    // part with the handle.
    void ReadBack(std::vector<Placed>& symbols, std::vector<std::wstring>& tmpBlocks,
                  std::wstring& s001)
    {
        auto read = host::dxf::Read(Saved());
        ASSERT_TRUE(read) << host::ToUtf8(read.error().message);
        host::Database& db = read->db;
        for (const host::ObjectId id :
             host::OpenForRead<host::BlockTable>(db.BlockTableId())->Records())
            if (auto block = host::OpenForRead<host::BlockRecord>(id);
                block && block->Name().starts_with(okikino::kSymbolBlockPrefix))
                tmpBlocks.push_back(block->Name());
        for (const host::ObjectId id :
             host::OpenForRead<host::BlockRecord>(db.ModelSpaceId())->EntityIds()) {
            auto reference = host::OpenForRead<host::BlockReference>(id);
            if (!reference)
                continue;
            if (id.GetHandle().ToText() == host::FromUtf8(kUnnumbered)) {
                host::StringList record;
                (void)ApiComn_extractAttributesArray(reference.get(), L"KX_ATTR", &record);
                for (const std::wstring& row : record)
                    if (row.starts_with(L"S001|"))
                        s001 = row.substr(5, row.find(L'|', 5) - 5);
            }
            if (reference->Layer() != okikino::kSymbolLayer)
                continue;
            Placed placed{reference->Position(), {}};
            auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
            for (const host::ObjectId part : block->EntityIds())
                if (auto text = host::OpenForRead<host::Text>(part))
                    placed.text = text->TextString();
            symbols.push_back(placed);
        }
    }
    fs::path m_root;
};

std::size_t CountOf(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST_F(PlacementHostcad, AFieldChangedDuringTheDragIsPlacedAndWritten)
{
    const auto run = Run(
        "@ui \"盤番号設定\" 204 click\n"
        "@move 4000,2000\n"
        "@ui \"盤番号設定\" 203 set \"9\"\n"
        "@move 4100,2000\n"
        "4100,2000\n"
        "@pick 40\n"
        "\n"
        "@esc\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    std::vector<Placed> symbols;
    std::vector<std::wstring> tmpBlocks;
    std::wstring s001;
    ReadBack(symbols, tmpBlocks, s001);
    ASSERT_EQ(symbols.size(), 1u) << run.out;
    EXPECT_EQ(symbols[0].text, L"P1-1-9") << "the change reached the next sample";
    EXPECT_TRUE(symbols[0].at.IsEqualTo(host::Point3d(4100, 2000, 0)));
    EXPECT_EQ(s001, L"P1-1-9") << "the part took the number placed";
    EXPECT_TRUE(tmpBlocks.empty()) << host::ToUtf8(tmpBlocks.front());
}

TEST_F(PlacementHostcad, EscLeavesNothingCountsNothingAndAsksForNoPart)
{
    // 設定 after the Esc writes the fields as they stand: not counted up.
    const auto run = Run(
        "@ui \"盤番号設定\" 204 click\n"
        "@move 4000,2000\n"
        "@esc\n"
        "@ui \"盤番号設定\" 206 click\n"
        "@pick 40\n"
        "\n"
        "@esc\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    std::vector<Placed> symbols;
    std::vector<std::wstring> tmpBlocks;
    std::wstring s001;
    ReadBack(symbols, tmpBlocks, s001);
    EXPECT_TRUE(symbols.empty());
    EXPECT_TRUE(tmpBlocks.empty());
    EXPECT_EQ(s001, L"P1-1-1");
    // The pick of 設定 and the one its chain asks for again; none after the Esc of the drag.
    EXPECT_EQ(CountOf(run.out, "機器を選択:"), 3u) << run.out;
}

TEST_F(PlacementHostcad, ADialogClosedAndOpenedAgainDuringItsDragOutlivesTheDrag)
{
    // KX_OKIKINO is transparent: typed inside the drag of a closed dialog it makes a new one,
    // while the old one still owns the running drag.
    const auto run = Run(
        "@ui \"盤番号設定\" 204 click\n"
        "@move 4000,2000\n"
        "@ui \"盤番号設定\" 2 click\n"
        "'KX_OKIKINO\n"
        "@move 4100,2000\n"
        "4100,2000\n"
        "@esc\n");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ((run.out + run.err).find("runtime error"), std::string::npos) << run.out << run.err;
    EXPECT_TRUE(fs::is_regular_file(Saved()));
}

TEST_F(PlacementHostcad, ClosingTheDialogDuringTheDragCancelsItAtTheNextMove)
{
    const auto run = Run(
        "@ui \"盤番号設定\" 204 click\n"
        "@move 4000,2000\n"
        "@ui \"盤番号設定\" 2 click\n"
        "@move 4100,2000\n"
        "@move 4200,2000\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    std::vector<Placed> symbols;
    std::vector<std::wstring> tmpBlocks;
    std::wstring s001;
    ReadBack(symbols, tmpBlocks, s001);
    EXPECT_TRUE(symbols.empty());
    EXPECT_TRUE(tmpBlocks.empty());
    EXPECT_EQ(CountOf(run.out, "機器を選択:"), 0u) << run.out;
}

}  // namespace
