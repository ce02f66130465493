// The water supply sample drawing, built in code and kept as data/Drawings/calc_water.dxf for the
// calc_water job (rewritten with KX_UPDATE_GOLDENS=1): a supply main from its source end
// through six tees, a fixture above each tee (SP12, SP13 and a flush valve by SKND) and an open
// pipe end past the last tee. The stored copy holds the same parts and records as a fresh build,
// and the sizing with the sample tables gives the sizes worked out below.
#include "AddIn/KxKXCAL/app/main_plugin.h"
#include "AddIn/KxKXCAL/commands/fixture_sizing_chain.h"
#include "AddIn/KxKXCAL/tests/cal_tables_fixture.h"
#include "hostutil/xdata_core.h"

#include "host/base/format.h"
#include "host/db/entities/circle.h"
#include "host/dxf/dxf_file.h"

#include <cstdlib>

namespace {

namespace fs = std::filesystem;
using kxcal_test::Attributes;

constexpr int kFixtures = 6;

struct WaterSample {
    host::ObjectId source;  // the main's first piece, from the source end at (1000,1000)
    std::array<host::ObjectId, kFixtures> mains{};     // the main after each tee, the last open
    std::array<host::ObjectId, kFixtures> branches{};  // the pipe up from each tee
    std::array<host::ObjectId, kFixtures> fixtures{};
    std::array<host::ObjectId, kFixtures> tees{};
};

class WaterSampleDrawingTest : public kxcal_test::CalTablesFixture {
protected:
    // A straight SGP piece from a to b that shows its line.
    host::ObjectId SupplyPipe(int n, host::Point3d a, host::Point3d b)
    {
        kxcomn_test::PartSpec spec;
        spec.name = host::Format(L"RT-%03d", n);
        spec.at = a;
        const host::Point3d end{b.x - a.x, b.y - a.y, 0};
        spec.connectMarks = {{0, 0, 0}, end};
        spec.codeLayerLines = {{L"0", end}};
        spec.linkKind = 1;
        spec.attributes = {{L"S040", L"SGP"}, {L"S401", L"2500"}, {L"S120", L"15"}};
        return Builder().Place(spec);
    }
    // A fixture at p, drawn as a circle with its name, with its attributes.
    host::ObjectId Fixture(int n, host::Point3d p, const wchar_t* name, Attributes attributes)
    {
        kxcomn_test::PartSpec spec;
        spec.name = host::Format(L"KK-%03d", n);
        spec.at = p;
        spec.connectMarks = {{0, 0, 0}};
        spec.linkKind = 0;
        spec.attributes = std::move(attributes);
        const host::ObjectId id = Builder().Place(spec);
        auto reference = host::OpenForRead<host::BlockReference>(id);
        auto block = host::OpenForWrite<host::BlockRecord>(reference->ReferencedBlockId());
        EXPECT_TRUE(block->AppendEntity(std::make_unique<host::Circle>(
            host::Point3d{0, 250, 0}, host::Vector3d{0, 0, 1}, 250.0)));
        EXPECT_TRUE(block->AppendEntity(
            std::make_unique<host::Text>(host::Point3d{350, 150, 0}, name, 200.0)));
        return id;
    }
    WaterSample Build()
    {
        WaterSample s;
        host::ObjectIdList members;
        // Inside the frame the main plug-in places at the origin of a drawing without one, clear of
        // its edges.
        s.source = SupplyPipe(1, {1000, 1000, 0}, {3000, 1000, 0});
        members.push_back(s.source);
        const Attributes fixtures[kFixtures] = {
            {{L"SP12", L"20"}},                   // a sink
            {{L"SP12", L"-"}, {L"SP13", L"25"}},  // the second connection size
            {{L"SP12", L"25"}, {L"SKND", L"1"}},  // a flush valve
            {{L"SP12", L"15"}},
            {{L"SP12", L"20"}},
            {{L"SP12", L"15"}},
        };
        const wchar_t* names[kFixtures] = {L"流し",   L"洗濯機", L"大便器",
                                           L"洗面器", L"流し",   L"洗面器"};
        for (int i = 0; i < kFixtures; ++i) {
            const double x = 3000.0 + 2000.0 * i;
            s.tees[i] = Fitting(host::Format(L"RBT-%03d", i + 1), {x, 1000, 0}, 3, 1,
                                {{L"S401", L"2500"}, {L"SSP1", L"15x15x15"}});
            s.branches[i] = SupplyPipe(10 + i, {x, 1000, 0}, {x, 3000, 0});
            s.fixtures[i] = Fixture(i + 1, {x, 3000, 0}, names[i], fixtures[i]);
            s.mains[i] = SupplyPipe(2 + i, {x, 1000, 0}, {x + 2000, 1000, 0});
            members.insert(members.end(), {s.tees[i], s.branches[i], s.fixtures[i], s.mains[i]});
        }
        RouteGroup(members);
        return s;
    }
    // Part name and KX_ATTR record of every reference carrying KX_LINK, in model-space order.
    static std::vector<std::pair<std::wstring, host::StringList>> RecordsOf(host::Database& db)
    {
        std::vector<std::pair<std::wstring, host::StringList>> records;
        auto space = db.OpenForRead<host::BlockRecord>(db.ModelSpaceId());
        const host::ObjectIdList ids = space->EntityIds();
        space.Close();
        for (const host::ObjectId id : ids) {
            host::StringList link, attributes;
            if (hostutil::ReadXDataStrings(id, L"KX_LINK", link) != hostutil::XDataRead::Found)
                continue;
            (void)hostutil::ReadXDataStrings(id, L"KX_ATTR", attributes);
            records.emplace_back(link.front(), attributes);
        }
        return records;
    }
    static std::wstring S120(host::ObjectId id)
    {
        std::wstring value;
        (void)kxcal::CalMain_GetAttData(id, L"S120", value);
        return value;
    }
};

TEST_F(WaterSampleDrawingTest, TheStoredDrawingMatchesAFreshBuild)
{
    (void)Build();
    const fs::path saved = Folder() / "calc_water.dxf";
    ASSERT_TRUE(host::dxf::Write(Db(), saved));
    const fs::path stored = fs::path(KX_SOURCE_ROOT) / "data" / "Drawings" / "calc_water.dxf";
    if (std::getenv("KX_UPDATE_GOLDENS") != nullptr)
        fs::copy_file(saved, stored, fs::copy_options::overwrite_existing);
    const auto built = RecordsOf(Db());
    EXPECT_EQ(built.size(), 1u + 4u * kFixtures);
    ASSERT_TRUE(fs::exists(stored));
    EXPECT_LT(fs::file_size(stored), 200u * 1024u);
    auto read = host::dxf::Read(stored);
    ASSERT_TRUE(read) << host::ToUtf8(read.error().message);
    EXPECT_EQ(RecordsOf(read->db), built);
}

// The sample SGP table's pipe-equivalent numbers: 15: 1, 20: 2, 25: 3.7, 32: 7.2, 40: 11. The
// simultaneous-use rates: ordinary fixtures 1: 100 %, 2: 80 %, 3: 70 %, 4 and 5: 60 %; flush
// valves 1: 100 %.
TEST_F(WaterSampleDrawingTest, TheSampleTablesSizeTheMainFromTheOpenEndToTheSource)
{
    UseSystemFolder(fs::path(KX_SOURCE_ROOT) / "data" / "System");
    const WaterSample s = Build();
    cKXCAL_ComFunc calc(1);
    host::InputQueue::Get().Push(host::TypedText{L"Y"});
    ASSERT_TRUE(kxcal::RunFixtureSizing(calc, s.source));
    struct Case {
        const char* what;
        host::ObjectId piece;
        const wchar_t* size;
    };
    const Case cases[] = {
        {"the open end takes the smallest size", s.mains[5], L"15"},
        {"1 + 1 (the open end counts its equivalent, no fixture)", s.mains[4], L"20"},
        {"4 at 80 %: 3.2", s.mains[3], L"25"},
        {"5 at 70 %: 3.5", s.mains[2], L"25"},
        {"5 at 70 % and the flush valve's 3.7: 7.2", s.mains[1], L"32"},
        {"8.7 at 60 % and 3.7: 8.92", s.mains[0], L"40"},
        {"10.7 at 60 % and 3.7: 10.12", s.source, L"40"},
        {"the second connection size", s.branches[1], L"25"},
        {"the flush valve alone", s.branches[2], L"25"},
        {"a basin", s.branches[3], L"15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(S120(c.piece), c.size);
    }
}

}  // namespace
