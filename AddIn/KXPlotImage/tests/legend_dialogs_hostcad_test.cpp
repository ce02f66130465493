// The legend check dialog and the drawing group dialog as a user meets them: KX_WIREHANREI in
// hostcad after Tarvo.arx opens the panel collapsed; its colour button and 実行 draw red copies;
// Esc hides it and KX_WIREHANREI shows the same window; a drawing switch closes it; the group
// dialog moves drawings, stamps the group id into the targets and runs the legend check.
#include "AddIn/KXPlotImage/tests/wiring_fixture.h"

#include "tools/testing/hostcad_run.h"

#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace kxplot::test {
namespace {

namespace fs = std::filesystem;

constexpr char kPanel[] = "@ui \"凡例チェック\" ";
constexpr char kGroup[] = "@ui \"凡例チェック図面の選択\" ";

class LegendDialogsTest : public WiringFixture {
protected:
    void SetUp() override
    {
        WiringFixture::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_root = fs::path(KX_TEST_OUTPUT_DIR) / "legend_dialogs" / info->name();
        fs::remove_all(m_root);
        fs::create_directories(m_root);
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", m_root / "data", fs::copy_options::recursive);
        m_plans = m_root / "data" / "Drawings" / "plans";
        fs::create_directories(m_plans);
    }
    // A run of wiring of two strokes (saved as wiringOnly when named), then its legend: a
    // consistent drawing.
    void SavePlan(const std::string& name, const std::string& wiringOnly = {})
    {
        (void)Wire(2000, 2);
        if (!wiringOnly.empty())
            ASSERT_TRUE(host::dxf::Write(m_builder.Db(), m_plans / wiringOnly));
        const host::ObjectId legend = Wire(0, 2);
        Record(legend, L"KX_WIREHANREI", {L"x", L"Continuous", L"0", L"10"});
        ASSERT_TRUE(host::dxf::Write(m_builder.Db(), m_plans / name));
    }
    host::ObjectId Wire(double y, int strokes)
    {
        const host::ObjectId piece = Piece({0, y, 0}, {1000, y, 0});
        for (int i = 0; i < strokes; ++i)
            Stroke(piece, {490.0 + 50 * i, -20, 0}, {510.0 + 50 * i, 20, 0});
        (void)host::OpenForWrite<host::Entity>(piece)->SetLinetype(L"Continuous");
        return piece;
    }
    // saveAs: where hostcad saves the drawing after the script and what it typed has run.
    host::test::HostcadRun Run(const std::string& script, const fs::path& saveAs = {})
    {
        fs::create_directories(m_root / "data" / "Temp");
        std::ofstream(m_root / "data" / "Temp" / "Kx_Edition.ekx", std::ios::binary)
            << "QZMEAEEEE2017.ini\r\n";
        std::ofstream(m_root / "job.scr", std::ios::binary) << script;
        const fs::path was = fs::current_path();
        fs::current_path(m_root);
        std::vector<std::string> args = {"--root", (m_root / "data").string(), "--load",
                                         KX_TARVO_MODULE_PATH, "--load", KX_PLOTIMAGE_MODULE_PATH,
                                         "--script", (m_root / "job.scr").string()};
        if (!saveAs.empty())
            args.insert(args.end(), {"--save-as", saveAs.string()});
        host::test::HostcadRun run = host::test::RunHostcad(args, m_root / "stderr.txt");
        fs::current_path(was);
        return run;
    }
    static std::string Read(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {(std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()};
    }
    // The colours of the entities on the check layer of a saved drawing.
    static std::vector<int> CheckLayerColours(const fs::path& dxf)
    {
        std::vector<int> colours;
        auto read = host::dxf::Read(dxf);
        if (!read)
            return colours;
        host::Database& db = read->db;
        auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds())
            if (auto entity = host::OpenForRead<host::Entity>(id); entity &&
                entity->Layer() == L"_KX_REPORTCHECK")
                colours.push_back(entity->ColorIndex());
        return colours;
    }
    static std::string Open(const std::string& name)
    {
        return "@open \"data/Drawings/plans/" + name + "\"\n";
    }
    fs::path m_root;
    fs::path m_plans;
};

TEST_F(LegendDialogsTest, ThePanelOpensCollapsedItsColourMakesRedCopiesAndEscOnlyHidesIt)
{
    SavePlan("a.dxf");
    const fs::path red = m_root / "red.dxf";
    const fs::path kept = m_root / "kept.dxf";
    const auto run = Run(Open("a.dxf") + "KX_WIREHANREI\n" +
                         "@picture \"凡例チェック\" collapsed.png fit\n" + kPanel +
                         "305 click\n@picture \"凡例チェック\" expanded.png fit\n" + kPanel +
                         "307 click\n@color 1\n" + kPanel + "311 click\n@save \"" + red.string() +
                         "\"\n" + kPanel + "307 click\n@color cancel\n" + kPanel +
                         "close cancel\nKX_WIREHANREI\n" +
                         "@picture \"凡例チェック\" again.png fit\n" + kPanel +
                         "311 click\n@save \"" + kept.string() + "\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << Read(m_root / "stderr.txt");
    EXPECT_EQ(run.out.find("is not available yet"), std::string::npos) << run.out;
    for (const char* picture : {"collapsed.png", "expanded.png", "again.png"})
        EXPECT_TRUE(fs::exists(m_root / picture)) << picture;
    const std::vector<int> copies = CheckLayerColours(red);
    ASSERT_EQ(copies.size(), 1u) << "one copy of the legend piece";
    for (int colour : copies)
        EXPECT_EQ(colour, 1) << "the chosen colour";
    // The cancelled colour dialog and the hidden window kept the colour; the copies are one set.
    EXPECT_EQ(CheckLayerColours(kept), copies);
}

TEST_F(LegendDialogsTest, ADrawingSwitchClosesThePanelWithTheRelaunchWarning)
{
    SavePlan("a.dxf");
    const auto run = Run(Open("a.dxf") + "KX_WIREHANREI\n" + kPanel +
                         "305 click\n@new \"Template/kx.dxf\"\n" + kPanel + "308 click\n" +
                         "@activate \"a.dxf\"\nKX_WIREHANREI\n" +
                         "@picture \"凡例チェック\" fresh.png fit\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << Read(m_root / "stderr.txt");
    EXPECT_NE(run.out.find("凡例チェックダイアログを再度立ち上げて下さい。"), std::string::npos)
        << run.out;
    EXPECT_EQ(run.out.find("凡例チェック図面の選択"), std::string::npos) << "no group dialog";
}

TEST_F(LegendDialogsTest, TheGroupDialogMovesDrawingsAndStampsTheTargetsKeepingOthersTimes)
{
    // b and c hold wiring of the legend's kind; the legend is a's.
    SavePlan("a.dxf", "b.dxf");
    fs::copy_file(m_plans / "b.dxf", m_plans / "c.dxf");
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(48);
    fs::last_write_time(m_plans / "b.dxf", old);
    const std::string before = Read(m_plans / "c.dxf");
    // The current drawing cannot leave the targets: "→" on it moves nothing and says nothing.
    const auto run = Run(Open("a.dxf") + "KX_WIREHANREI\n" + kPanel + "308 click\n" +
                         "@picture \"凡例チェック図面の選択\" group.png fit\n" + kGroup +
                         "286 select \"a.dxf\"\n" + kGroup + "273 click\n" + kGroup +
                         "304 select \"b.dxf\"\n" + kGroup + "282 click\n" +
                         "@picture \"凡例チェック図面の選択\" moved.png fit\n" + kGroup +
                         "1 click\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << Read(m_root / "stderr.txt");
    EXPECT_EQ(run.out.find("削除する図面を選択して下さい。"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("図面はすべて整合性がとれています。"), std::string::npos) << run.out;
    for (const char* name : {"a.dxf", "b.dxf"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(Read(m_plans / name).find("PICKUP_GID"), std::string::npos);
        EXPECT_TRUE(fs::exists(fs::path(m_plans / name).replace_extension(".bak")));
    }
    EXPECT_EQ(fs::last_write_time(m_plans / "b.dxf"), old) << "the other target keeps its time";
    EXPECT_EQ(Read(m_plans / "c.dxf"), before) << "not a target";

    // The group found again: OK without a change stamps and saves nothing, the check still runs.
    const auto stamped = fs::last_write_time(m_plans / "a.dxf");
    const std::string groupB = Read(m_plans / "b.dxf");
    const auto again = Run(Open("a.dxf") + "KX_WIREHANREI\n" + kPanel + "308 click\n" +
                           "@picture \"凡例チェック図面の選択\" grouped.png fit\n" + kGroup +
                           "1 click\n");
    ASSERT_EQ(again.exitCode, 0) << again.out;
    EXPECT_NE(again.out.find("図面はすべて整合性がとれています。"), std::string::npos) << again.out;
    EXPECT_EQ(fs::last_write_time(m_plans / "a.dxf"), stamped);
    EXPECT_EQ(Read(m_plans / "b.dxf"), groupB);
}

// 実行 of 情報確認: without a legend in the group it says so and starts nothing; with one the
// wiring information check is typed.
TEST_F(LegendDialogsTest, TheInformationCheckNeedsALegendInTheGroup)
{
    SavePlan("a.dxf", "b.dxf");
    const std::string script = "KX_WIREHANREI\n" + std::string(kPanel) + "305 click\n" + kPanel +
                               "313 click\n";
    const auto none = Run(Open("b.dxf") + script);
    ASSERT_EQ(none.exitCode, 0) << none.out << Read(m_root / "stderr.txt");
    EXPECT_NE(none.out.find("凡例要素が定義されていません。"), std::string::npos) << none.out;
    EXPECT_EQ(none.out.find("配線情報確認中"), std::string::npos) << none.out;
    const fs::path checked = m_root / "checked.dxf";
    const auto found = Run(Open("a.dxf") + script, checked);
    ASSERT_EQ(found.exitCode, 0) << found.out << Read(m_root / "stderr.txt");
    EXPECT_EQ(found.out.find("凡例要素が定義されていません。"), std::string::npos) << found.out;
    EXPECT_NE(found.out.find("配線情報確認中"), std::string::npos) << "the check ran\n" << found.out;
    EXPECT_EQ(found.out.find("is not available yet"), std::string::npos) << found.out;
    // The legend has no text, so the wiring's spec stays open: it is marked on the check layer.
    const std::string dxf = Read(checked);
    EXPECT_NE(dxf.find("_KX_REPORTCHECK"), std::string::npos);
}

// The sample floor set before its samples are made legends: the group found by its id, the kinds
// without a legend get their mark files and the placement starts; the mark files there are kept.
TEST_F(LegendDialogsTest, TheSampleFloorSetIsOneGroupAndItsKindWithoutLegendGoesToThePlacement)
{
    const fs::path counts = m_root / "data" / "System" / "配線条数";
    const std::string three = Read(counts / "3.dxf");
    const auto run = Run("@open \"data/Drawings/wiring_legends/a.dxf\"\nKX_WIREHANREI\n" +
                         std::string(kPanel) + "308 click\n" +
                         "@picture \"凡例チェック図面の選択\" floors.png fit\n" + kGroup +
                         "1 click\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << Read(m_root / "stderr.txt");
    EXPECT_EQ(run.out.find("message box"), std::string::npos) << "no legend to judge\n" << run.out;
    EXPECT_NE(run.out.find("凡例記入"), std::string::npos) << "the placement's drag\n" << run.out;
    for (const char* made : {"2.dxf", "4.dxf"})
        EXPECT_TRUE(fs::exists(counts / made)) << made << ": the missing mark made";
    EXPECT_FALSE(fs::exists(counts / "U-2.dxf")) << "stub-out kinds get no row";
    EXPECT_EQ(Read(counts / "3.dxf"), three);
}

// The names of the saved drawing's blocks that begin with the prefix.
std::vector<std::string> BlocksNamed(const fs::path& dxf, const std::wstring& prefix)
{
    std::vector<std::string> names;
    auto read = host::dxf::Read(dxf);
    if (!read)
        return {"unreadable"};
    auto table = host::OpenForRead<host::BlockTable>(read->db.BlockTableId());
    for (const host::ObjectId id : table->Records())
        if (auto block = host::OpenForRead<host::BlockRecord>(id); block &&
            block->Name().starts_with(prefix))
            names.push_back(host::ToUtf8(block->Name()));
    return names;
}

// KX_DRAWHANREI before any legend check drags an empty legend and places nothing; a cancelled
// placement leaves none of the blocks it made.
TEST_F(LegendDialogsTest, AnEmptyOrCancelledPlacementLeavesNothing)
{
    const fs::path empty = m_root / "empty.dxf";
    auto run = Run("@open \"data/Drawings/wiring_legends/a.dxf\"\nKX_DRAWHANREI\n"
                   "@move 20000,-3000\n@pick 20000,-3000\n@save \"" + empty.string() + "\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << Read(m_root / "stderr.txt");
    EXPECT_NE(run.out.find("凡例記入"), std::string::npos) << run.out;
    EXPECT_EQ(Read(empty).find("KX_WIREJOSU\n"), std::string::npos) << "no row placed";
    EXPECT_TRUE(BlocksNamed(empty, L"RT").empty()) << testing::PrintToString(BlocksNamed(empty, L"RT"));

    const fs::path cancelled = m_root / "cancelled.dxf";
    run = Run("@open \"data/Drawings/wiring_legends/a.dxf\"\nKX_WIREHANREI\n" + std::string(kPanel) +
              "308 click\n" + kGroup + "1 click\n@picture \"凡例チェック\" panel.png\n@esc\n"
              "@save \"" + cancelled.string() + "\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << Read(m_root / "stderr.txt");
    EXPECT_NE(run.out.find("凡例記入"), std::string::npos) << run.out;
    EXPECT_TRUE(BlocksNamed(cancelled, L"RT").empty())
        << testing::PrintToString(BlocksNamed(cancelled, L"RT"));
    EXPECT_EQ(Read(cancelled).find("KX_WIREJOSU\n"), std::string::npos) << "no row placed";
}

}  // namespace
}  // namespace kxplot::test
