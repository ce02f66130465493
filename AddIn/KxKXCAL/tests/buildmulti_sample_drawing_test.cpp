// The building-multi sample drawing data/Drawings/calc_refrig.dxf, built here: an A3 frame at
// 1:100, an outdoor unit, a trunk to the branch kit BS-1 and three indoor units with their
// capacities (SA01). Sized with the sample data's tables it gives three list rows, the trunk's of
// three pipes. KX_UPDATE_GOLDENS=1 writes the drawing over the sample; otherwise the sample must
// hold the parts the builder places.
#include "AddIn/KxKXCAL/buildmulti/buildmulti_command.h"
#include "AddIn/KxKXCAL/buildmulti/pipe_list_table.h"
#include "AddIn/KxKXCAL/calc/part_values.h"
#include "AddIn/KxKXCAL/tests/buildmulti_fixture.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/part_blocks.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entities/polyline.h"
#include "host/dxf/dxf_file.h"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace {

namespace fs = std::filesystem;
using kxcomn_test::PartSpec;

struct RefrigerantSample {
    host::ObjectId outdoor, trunk, kit;
    host::ObjectId pipes[3], units[3];
};

host::Point3d From(const host::Point3d& origin, const host::Point3d& p)
{
    return {p.x - origin.x, p.y - origin.y, p.z - origin.z};
}

// A piece from a to b, inserted unturned at its middle, drawn as two lines on its pipe layer.
host::ObjectId SamplePipe(kxcomn_test::RouteDrawingBuilder& b, const std::wstring& name,
                          host::Point3d a, host::Point3d e)
{
    const host::Point3d middle{(a.x + e.x) / 2, (a.y + e.y) / 2, 0};
    PartSpec spec;
    spec.name = name;
    spec.at = middle;
    spec.connectMarks = {From(middle, a), From(middle, e)};
    spec.codeLayerLines = {{L"冷媒", From(middle, a)}, {L"冷媒", From(middle, e)}};
    spec.linkKind = 1;
    // As drawn pipes carry them: the sizing rewrites the size and the number.
    spec.attributes = {{L"S040", L"CU"}, {L"S120", L"-"}, {L"S480", L"-"}};
    return b.Place(spec);
}

// A unit or kit: its outline, its connection marks at world points.
host::ObjectId SampleBlock(kxcomn_test::RouteDrawingBuilder& b, const std::wstring& name,
                           host::Point3d at, const std::vector<host::Point3d>& marks, int kind,
                           double half,
                           std::vector<std::pair<std::wstring, std::wstring>> attributes)
{
    PartSpec spec;
    spec.name = name;
    spec.at = at;
    for (const host::Point3d& p : marks)
        spec.connectMarks.push_back(From(at, p));
    spec.hiddenOutline = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
    spec.linkKind = kind;
    spec.attributes = std::move(attributes);
    return b.Place(spec);
}

RefrigerantSample BuildRefrigerantSample(host::Database& db, kxcomn_test::RouteDrawingBuilder& b)
{
    RefrigerantSample s;
    s.outdoor = SampleBlock(b, L"KK-OU1", {-600, 0, 0}, {{-600, 0, 0}}, 0, 400,
                            {{L"SNAM", L"室外機"}, {L"SA02", L"28"}});
    s.trunk = SamplePipe(b, L"RT-R01", {0, 0, 0}, {3000, 0, 0});
    s.kit = SampleBlock(b, L"RB-BS1", {3000, 0, 0},
                        {{3000, 0, 0}, {3300, 0, 0}, {3150, 150, 0}, {3150, -150, 0}}, 1, 150,
                        {{L"SBNM", L"BS-1"}});
    // The upper branch is the longer: its unit's capacity check text runs down and to the left,
    // along the pipe, and would meet the pipe's size text on a short one.
    const host::Point3d ends[3] = {{6000, 0, 0}, {3150, 4000, 0}, {3150, -2500, 0}};
    const host::Point3d starts[3] = {{3300, 0, 0}, {3150, 150, 0}, {3150, -150, 0}};
    const wchar_t* capacities[3] = {L"5.6", L"3.6", L"2.8"};
    for (int i = 0; i < 3; ++i) {
        s.pipes[i] = SamplePipe(b, L"RT-R0" + std::to_wstring(i + 2), starts[i], ends[i]);
        s.units[i] = SampleBlock(b, L"KK-IU" + std::to_wstring(i + 1), ends[i], {ends[i]}, 0, 300,
                                 {{L"SNAM", L"室内機"}, {L"SA01", capacities[i]}});
    }
    (void)b.Group(
        L"*",
        {s.trunk, s.kit, s.pipes[0], s.pipes[1], s.pipes[2], s.units[0], s.units[1], s.units[2]},
        false);

    // The A3 frame at 1:100, which gives the drawing its scale.
    auto frame = std::make_unique<host::BlockRecord>(L"KX_WAKU");
    auto outline = std::make_unique<host::Polyline>();
    const host::Point2d corners[4] = {{0, 0}, {42000, 0}, {42000, 29700}, {0, 29700}};
    for (int i = 0; i < 4; ++i)
        (void)outline->AddVertexAt(i, corners[i]);
    (void)outline->SetClosed(true);
    (void)frame->AppendEntity(std::move(outline));
    host::ObjectId frameBlock;
    {
        auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
        frameBlock = *table->Add(std::move(frame));
    }
    host::ObjectId placed;
    {
        auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        auto reference =
            std::make_unique<host::BlockReference>(host::Point3d{-9000, -14000, 0}, frameBlock);
        (void)reference->SetLayer(L"_KX_WAKU");
        placed = *space->AppendEntity(std::move(reference));
    }
    EXPECT_EQ(hostutil::WriteXDataStrings(placed, L"KX_WAKU", {L"100", L"A3"}),
              hostutil::XDataWrite::Written);
    return s;
}

class BuildMultiSampleDrawingTest : public kxcal_test::BuildMultiFixture {
protected:
    void SetUp() override
    {
        BuildMultiFixture::SetUp();
        m_sample = BuildRefrigerantSample(Db(), Builder());
    }
    RefrigerantSample m_sample;
};

TEST_F(BuildMultiSampleDrawingTest, TheRouteIsSizedThroughTheKitWithTheSampleTables)
{
    UseSystemFolder(fs::path(KX_SOURCE_ROOT) / "data" / "System");
    KxComn_SetScale(100.0);
    cKXCAL_ComFunc calc(5);
    CalRefrigerantSettings settings;
    settings.unitKind = 1;
    settings.tableName = L"標準";
    settings.tableTexts = {calc.GetRefrigerantSize1(1, L"標準"),
                           calc.GetRefrigerantSize2(1, L"標準"),
                           calc.GetRefrigerantSize3(1, L"標準")};
    settings.startSymbol = L"1";
    ASSERT_EQ(settings.tableTexts[2], L"冷媒3管.csv");
    host::InputQueue::Get().Push(host::TypedText{L"Y"});
    host::InputQueue::Get().Push(host::TypedText{L"8000,-3000"});
    const bool sized = kxcal::RunRefrigerantSizing(calc, settings, m_sample.trunk);
    KxComn_SetScale(1.0);
    ASSERT_TRUE(sized) << Said();
    EXPECT_EQ(calc.ElementOf(m_sample.trunk)->capacity, 12.0);
    EXPECT_EQ(calc.ElementOf(m_sample.trunk)->threePipe, 1) << "up to the kit: three pipes";
    EXPECT_EQ(calc.ElementOf(m_sample.pipes[0])->threePipe, 0);
    std::map<std::wstring, int> rows;
    for (const CalPipeListEntry& entry : calc.PipeList())
        rows[entry.symbolText] = entry.threePipe;
    EXPECT_EQ(rows, (std::map<std::wstring, int>{{L"記号A", 0}, {L"記号B", 0}, {L"記号F", 1}}))
        << Said();

    // Each pipe's stamp is its list row's number, rows counted by capacity from 1.
    struct Stamp {
        const char* pipe;
        host::ObjectId id;
        const wchar_t* sizes;
        const wchar_t* number;
    };
    const Stamp stamps[] = {
        {"three-pipe trunk", m_sample.trunk, L"9.52x15.88x19.05", L"3"},
        {"two-pipe right branch", m_sample.pipes[0], L"9.52x15.88", L"2"},
        {"two-pipe upper branch", m_sample.pipes[1], L"6.35x9.52", L"1"},
        {"two-pipe lower branch", m_sample.pipes[2], L"6.35x9.52", L"1"},
    };
    for (const Stamp& stamp : stamps) {
        SCOPED_TRACE(stamp.pipe);
        EXPECT_EQ(kxcal::PartAttribute(stamp.id, L"S120"), stamp.sizes);
        EXPECT_EQ(kxcal::PartAttribute(stamp.id, L"S480"), stamp.number);
        const auto row = std::find_if(calc.PipeList().begin(), calc.PipeList().end(),
                                      [&](const CalPipeListEntry& e) {
                                          return e.symbolText == calc.ElementOf(stamp.id)->text;
                                      });
        ASSERT_NE(row, calc.PipeList().end());
        EXPECT_EQ(std::to_wstring(row->number + 1), stamp.number);
    }
    // One stamp a pipe and the list: five references on the table frame layer.
    int onFrameLayer = 0;
    auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
    for (const host::ObjectId id : space->EntityIds())
        if (auto reference = host::OpenForRead<host::BlockReference>(id))
            onFrameLayer += reference->Layer() == L"_KX_作表枠" ? 1 : 0;
    EXPECT_EQ(onFrameLayer, 5);
}

TEST_F(BuildMultiSampleDrawingTest, TheSampleDrawingHoldsThePartsTheBuilderPlaces)
{
    const fs::path built = Folder() / "calc_refrig.dxf";
    ASSERT_EQ(host::dxf::Write(Db(), built).status(), host::Status::Ok);
    const fs::path sample = fs::path(KX_SOURCE_ROOT) / "data" / "Drawings" / "calc_refrig.dxf";
    if (const char* update = std::getenv("KX_UPDATE_GOLDENS"); update && std::string(update) == "1")
        fs::copy_file(built, sample, fs::copy_options::overwrite_existing);
    // Every reference by its position, with its attributes (the frame by its layer).
    const auto parts = [](const fs::path& file) {
        std::map<std::pair<double, double>, std::wstring> found;
        auto read = host::dxf::Read(file);
        EXPECT_TRUE(read) << file;
        if (!read)
            return found;
        auto space = host::OpenForRead<host::BlockRecord>(read->db.ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds()) {
            auto reference = host::OpenForRead<host::BlockReference>(id);
            if (!reference)
                continue;
            host::StringList attributes;
            const std::wstring what =
                hostutil::ReadXDataStrings(id, L"KX_ATTR", attributes) == hostutil::XDataRead::Found
                    ? host::Join(attributes, L";")
                    : reference->Layer();
            found[{reference->Position().x, reference->Position().y}] = what;
        }
        return found;
    };
    EXPECT_EQ(parts(sample), parts(built)) << "KX_UPDATE_GOLDENS=1 writes the sample again";
}

}  // namespace
