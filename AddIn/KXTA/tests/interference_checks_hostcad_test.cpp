// KX_TA_PIPECOM, the main plug-in's pair check and KX_TA_EQUIPCOM through the real load: hostcad
// with Tarvo.arx and KXTA.arx on a copy of the sample data runs the checks on
// data/Drawings/interference.dxf, saves a copy, and the copy is read back here.
#include "AddIn/KXTA/tests/ta_hostcad_fixture.h"

#include "host/base/encoding.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

namespace fs = std::filesystem;

// One mark of the saved drawing: 'B' a block reference (with its block's name), 'C' a circle,
// 'P' a rectangle (at its first vertex, with all four).
struct SavedMark {
    char kind;
    long x, y;
    std::wstring block;
    double radius = 0.0;
    int colour = 0;
    std::vector<std::pair<long, long>> vertices{};
};

class KxtaRouteRouteHostcadTest : public kxta_test::TaHostcadFixture {
protected:
    static constexpr const char* kOpen = "@open \"data/Drawings/interference.dxf\"\n";

    std::vector<SavedMark> MarksOf(const char* saved)
    {
        std::vector<SavedMark> marks;
        auto read = host::dxf::Read(Root() / saved);
        EXPECT_TRUE(read) << saved;
        if (!read)
            return marks;
        host::Database& db = read->db;
        auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds()) {
            auto entity = host::OpenForRead<host::Entity>(id);
            if (!entity || entity->Layer() != L"_KX_INTERFERENCE")
                continue;
            if (auto reference = host::OpenForRead<host::BlockReference>(id)) {
                auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
                marks.push_back({'B', std::lround(reference->Position().x),
                                 std::lround(reference->Position().y), block->Name()});
            } else if (auto outline = host::OpenForRead<host::Polyline>(id)) {
                SavedMark mark{'P', 0, 0, L"", 0.0, outline->ColorIndex()};
                for (int i = 0; i < outline->NumVerts(); ++i) {
                    const host::Point3d p = *outline->PointAt(i);
                    mark.vertices.emplace_back(std::lround(p.x), std::lround(p.y));
                }
                if (!mark.vertices.empty())
                    std::tie(mark.x, mark.y) = mark.vertices.front();
                marks.push_back(mark);
            } else if (auto circle = host::OpenForRead<host::Circle>(id)) {
                marks.push_back({'C', std::lround(circle->Center().x),
                                 std::lround(circle->Center().y), L"", circle->Radius(),
                                 circle->ColorIndex()});
            }
        }
        std::sort(marks.begin(), marks.end(),
                  [](const SavedMark& a, const SavedMark& b) {
                      return std::tie(a.x, a.y) < std::tie(b.x, b.y);
                  });
        return marks;
    }
    // The handle of the sample plan's reference of the block.
    static std::string ReferenceHandle(const std::wstring& blockName)
    {
        auto read = host::dxf::Read(fs::path(KX_SOURCE_ROOT) / "data" / "Drawings" /
                                    "interference.dxf");
        if (!read)
            return {};
        auto space = host::OpenForRead<host::BlockRecord>(read->db.ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds()) {
            auto reference = host::OpenForRead<host::BlockReference>(id);
            if (!reference)
                continue;
            auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
            if (block && block->Name() == blockName)
                return host::ToUtf8(id.GetHandle().ToText());
        }
        return {};
    }
    static std::vector<std::pair<long, long>> Places(const std::vector<SavedMark>& marks)
    {
        std::vector<std::pair<long, long>> places;
        for (const SavedMark& m : marks)
            places.emplace_back(m.x, m.y);
        return places;
    }
    // A key added to the copied main settings, after the section line.
    void AddSetting(const std::wstring& sectionLine, const std::wstring& keyLine)
    {
        const fs::path ini = Root() / "data" / "Windows" / "QZMEAEEEE2017.ini";
        std::string text = ReadBytes(ini);
        const std::string section = host::Encode(sectionLine, host::TextEncoding::Cp932).value();
        const std::size_t at = text.find(section);
        ASSERT_NE(at, std::string::npos);
        text.insert(at + section.size(), host::Encode(keyLine, host::TextEncoding::Cp932).value());
        WriteBytes(ini, text);
    }
    fs::path TaFolder() const { return Root() / "data" / "System" / host::ToPath(L"干渉チェック"); }
};

TEST_F(KxtaRouteRouteHostcadTest, TheWholeDrawingIsMarkedAndARerunRedrawsTheMarks)
{
    const auto run = Run(std::string(kOpen) + "KX_TA_PIPECOM\n\n@save copy \"first.dxf\"\n" +
                         "KX_TA_PIPECOM\n\n@save copy \"second.dxf\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // The big pipe and the pipe at 2600 cross; the riser over the whole floor stands beside the
    // big pipe; the pipes of the referenced drawing cross at (1000,1000) + (0,5000). The pipe at
    // 2700 clears the big one; the collinear pipe, the wiring across the big pipe (at its
    // height), the box part and the duct take no mark.
    const std::vector<std::pair<long, long>> expected = {{1000, 6000}, {3000, 1000}, {5000, 1000}};
    const std::vector<SavedMark> first = MarksOf("first.dxf");
    EXPECT_EQ(Places(first), expected);
    for (const SavedMark& m : first)
        EXPECT_EQ(m.block, L"BIN001") << "the mark block from 干渉マーク.dwg";
    const std::vector<SavedMark> second = MarksOf("second.dxf");
    EXPECT_EQ(Places(second), expected) << "the first run's marks are erased";
    for (const SavedMark& m : second)
        EXPECT_EQ(m.block, L"BIN002") << "one more mark block per run";
}

TEST_F(KxtaRouteRouteHostcadTest, AReferencedDrawingAloneIsCheckedWhereItIsInserted)
{
    const std::string handle = ReferenceHandle(L"ROUTES");
    ASSERT_FALSE(handle.empty());
    const auto run = Run(std::string(kOpen) + "KX_TA_PIPECOM\n@pick " + handle + "\n\n" +
                         "@save copy \"xref.dxf\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(Places(MarksOf("xref.dxf")), (std::vector<std::pair<long, long>>{{1000, 6000}}));
}

TEST_F(KxtaRouteRouteHostcadTest, WithoutTheMarkDrawingEachMarkIsARedCircleOfTheSetRadius)
{
    fs::remove(TaFolder() / host::ToPath(L"干渉マーク.dxf"));
    const fs::path ini = TaFolder() / host::ToPath(L"干渉チェック.ini");
    std::string text = ReadBytes(ini);
    const std::string key = host::Encode(L"干渉図形半径=300", host::TextEncoding::Cp932).value();
    ASSERT_NE(text.find(key), std::string::npos);
    text.replace(text.find(key), key.size(),
                 host::Encode(L"干渉図形半径=450", host::TextEncoding::Cp932).value());
    WriteBytes(ini, text);
    const auto run = Run(std::string(kOpen) + "(kx_ta_pipe)\n\n@save copy \"circles.dxf\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::vector<SavedMark> marks = MarksOf("circles.dxf");
    ASSERT_EQ(marks.size(), 3u);
    for (const SavedMark& m : marks) {
        EXPECT_EQ(m.kind, 'C');
        EXPECT_DOUBLE_EQ(m.radius, 450.0);
        EXPECT_EQ(m.colour, 1);
    }
}

// A mark drawing past the size of any symbol (a damaged copy grown to megabytes) is not read:
// the output names it, and circles mark the interferences.
TEST_F(KxtaRouteRouteHostcadTest, AMarkDrawingPastOneMegabyteIsNamedAndCirclesMark)
{
    const fs::path mark = TaFolder() / host::ToPath(L"干渉マーク.dxf");
    std::string grown;
    while (grown.size() <= 1024 * 1024)
        grown += "999\npadding of a grown copy\n";
    WriteBytes(mark, grown + ReadBytes(mark));
    const auto run = Run(std::string(kOpen) + "(kx_ta_pipe)\n\n@save copy \"grown.dxf\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("干渉マーク.dxf: " + std::to_string(fs::file_size(mark)) +
                           " bytes, more than the 1048576 a mark drawing is read to"),
              std::string::npos)
        << run.out;
    const std::vector<SavedMark> marks = MarksOf("grown.dxf");
    ASSERT_EQ(marks.size(), 3u);
    for (const SavedMark& m : marks)
        EXPECT_EQ(m.kind, 'C');
}

TEST_F(KxtaRouteRouteHostcadTest, APipeDrawnAcrossADuctIsMarkedWhenTheOptionIsOn)
{
    const std::string draw = std::string(kOpen) +
                             "KX_VIEW_PIPE\n@esc\nKX_VIEW_PIPE\n@esc\n"
                             "@ui \"配管\" 357 select \"50\"\n@ui \"配管\" 358 set \"2700\"\n"
                             "KX_MAKE_PIPE\n3000,7000\n@move 3000,8000\n3000,9000\n@esc\n"
                             "@save copy \"drawn.dxf\"\n";
    AddSetting(L"[環境設定]\r\n", L"自動隠線=ON\r\n");
    auto run = Run(draw);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_TRUE(MarksOf("drawn.dxf").empty()) << "CHECK_INTERFERENCE is not on";

    AddSetting(L"[ｵﾌﾟｼｮﾝ]\r\n", L"CHECK_INTERFERENCE=ON\r\n");
    run = Run(draw);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::vector<SavedMark> marks = MarksOf("drawn.dxf");
    EXPECT_EQ(Places(marks), (std::vector<std::pair<long, long>>{{3000, 8000}})) << run.out;
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].block, L"BIN001");
}

TEST_F(KxtaRouteRouteHostcadTest, EquipmentAndThePipeThroughItAreFramedAndRerunsKeepTheOtherMarks)
{
    const auto run = Run(std::string(kOpen) + "KX_TA_PIPECOM\n\nKX_TA_EQUIPCOM\n\n" +
                         "@save copy \"first.dxf\"\n(kx_ta_equip)\n\n@save copy \"second.dxf\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    for (const char* saved : {"first.dxf", "second.dxf"}) {
        SCOPED_TRACE(saved);
        std::vector<std::vector<std::pair<long, long>>> rectangles;
        std::size_t blocks = 0;
        for (const SavedMark& m : MarksOf(saved)) {
            if (m.kind == 'P') {
                rectangles.push_back(m.vertices);
                EXPECT_EQ(m.colour, 1);
            }
            blocks += m.kind == 'B' ? 1 : 0;
        }
        EXPECT_EQ(blocks, 3u) << "the route - route marks stay";
        // The box (600 x 400 at (4500,1000)) by its corners 4, 3, 1, 2; the big pipe (80) by
        // its strip. The riser beside the box and the pipes elsewhere are not framed.
        const std::vector<std::vector<std::pair<long, long>>> expected = {
            {{0, 1040}, {0, 960}, {6000, 960}, {6000, 1040}},
            {{4800, 800}, {4800, 1200}, {4200, 1200}, {4200, 800}}};
        std::sort(rectangles.begin(), rectangles.end());
        EXPECT_EQ(rectangles, expected) << "one of each, the first run's erased";
    }
}

}  // namespace
