// The pipe section engine on the section plan drawing (data/section_plan.dxf, drawn at 1:50 by
// the fixture below and read back): two pipes ending in elbows, a run across them, a riser, a
// pump, a 3D block and a duct piece, sectioned in every direction.
// Run the program with KX_SECTION_PLAN_DXF set to a path to write the drawing there again.
#include "tarvo/routeedit/section/pipe_section_engine.h"

#include "kxcomn/data/part_blocks.h"
#include "tarvo/common/records/frame_records.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/routines/named_blocks.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/app/tests/hide_fixture.h"
#include "tarvo/pipe/common/linked_section_table.h"
#include "tarvo/pipe/common/pipe_section_state.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"

#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/dictionary.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>

namespace tarvo::testing {
namespace {

using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

// Draws a small plan part by part, then runs the section engine on a stored copy of it and follows
// the links between plan objects and section pieces. SetUp places nine parts and a frame in Db(),
// reads the stored drawing into m_read and swaps each part id for the one with the same handle
// there. From then on the ids, the working database and the scale belong to the stored drawing.
// Handles tie the two together, so a change to what SetUp creates, or in which order, can call for
// writing the stored drawing again.
class SectionPlanEngineTest : public HideDrawingTest {
protected:
    void SetUp() override
    {
        // An ASSERT that fails inside a called function ends only that function; the wrapper ends
        // this SetUp as well.
        ASSERT_NO_FATAL_FAILURE(HideDrawingTest::SetUp());
        UseSettingsText("経路部品索引=C:\\kx\\Parts\\索引");
        fs::create_directories(SystemDir() / "材質");
        // The file name and the first field repeat the S040 and S120 values (SGP, 50A) that Piece
        // and the riser carry, and RT50 is the name of the one-line drawing written below.
        WriteBytes(SystemDir() / "材質" / "SGP-RT.csv", "50A|x|60.5|4|5|RT50|V50\n");
        host::Database db = host::Database::CreateDefault();
        {
            // The inner block closes the model space before the database is written to file.
            auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
            ASSERT_TRUE(space->AppendEntity(
                std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(100, 60, 0))));
        }
        ASSERT_TRUE(host::dxf::Write(db, SystemDir() / "材質" / "RT50.dxf"));
        for (const char* folder : {"索引", "機器/ポンプ"})
            fs::create_directories(Installation() / "Parts" / fs::u8path(folder));
        // ELB is the SSNM value of the elbows and 03 the fourth field of the rows below. PUMP-A-03
        // pairs with the pump in the same way.
        fs::copy_file(TestData() / "progparts" / "ELB-03.dxf",
                      Installation() / "Parts" / "索引" / "ELB-03.dxf");
        // The pump's section view as the sample installation ships it.
        fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / fs::u8path("機器/ポンプ") /
                          "PUMP-A-03.dxf",
                      Installation() / "Parts" / fs::u8path("機器/ポンプ") / "PUMP-A-03.dxf");
        std::string rows;
        // Two rows for each quarter turn, eight in all: 90 gives "GV|90|0|03|0|1" and
        // "PUMP-A|90|0|03|0|0". GV is the last field of the link that Fitting writes, PUMP-A the
        // pump's SSNM.
        for (const char* angle : {"0", "90", "180", "270"})
            rows += std::string("GV|") + angle + "|0|03|0|1\nPUMP-A|" + angle + "|0|03|0|0\n";
        WriteBytes(SystemDir() / "断面連動.csv", rows);
        // Comes after the file is written, so that rows held from an earlier test do not stand in
        // for the new ones.
        section::ForgetLinkedSectionRows();
        section::ResetPipeSectionState();

        // P1 carries S401 2500 and P4 3200; the sample test below expects their pieces in
        // direction A to lie 700 apart.
        m_p1 = Piece({0, 0, 0}, {6000, 0, 0}, L"2500");
        m_e1 = Fitting(L"RBL-E", {6000, 0, 0}, L"2500");
        m_p4 = Piece({0, 600, 0}, {6000, 600, 0}, L"3200");
        m_e4 = Fitting(L"RBL-E", {6000, 600, 0}, L"3200");
        m_run = Piece({8000, -1000, 0}, {8000, 1000, 0}, L"2500");
        HidePartSpec riser;
        riser.name = L"RBS-R";
        riser.at = {5000, 1000, 0};
        riser.lines = {{riser.at, riser.at + host::Vector3d(10, 10, 0)}};
        riser.connects = {riser.at};
        riser.attributes = {{L"S401", L"1000"}, {L"S304", L"+1200"}, {L"S040", L"SGP"},
                            {L"S120", L"50A"}};
        m_riser = Part(riser);
        HidePartSpec pump;
        pump.name = L"KK-001";
        pump.at = {3000, 1500, 0};
        pump.lines = {{pump.at, pump.at + host::Vector3d(100, 0, 0)}};
        // The fourth and fifth fields name PUMP-A and its folder below Parts, which is where the
        // pump's view was copied above.
        pump.link = L"0|x|0|PUMP-A|機器\\ポンプ\\|01";
        pump.attributes = {{L"S401", L"500"}, {L"SSNM", L"PUMP-A"}, {L"SDNM", L"PUMP-A"}};
        m_pump = Part(pump);
        HidePartSpec tank;
        tank.name = L"KK-TANK";
        tank.at = {2000, 2000, 0};
        tank.lines = {{tank.at, tank.at + host::Vector3d(100, 0, 0)}};
        // The S3DK mark sets this part apart: the direction test neither checks the direction
        // stored on its pieces nor asks that it be visible afterwards.
        tank.attributes = {{L"S3DK", L"1"}, {L"S401", L"0"}};
        m_tank = Part(tank);
        HidePartSpec duct;
        duct.name = L"DCT-1";
        duct.at = {-2000, 0, 0};
        duct.lines = {{duct.at, duct.at + host::Vector3d(0, 3000, 0)}};
        // The link starts with 0 here, while the duct of the sample drawing starts with "2|"; the
        // sample test allows for that difference.
        duct.link = L"0|0|0|0|0|0";
        m_duct = Part(duct);
        const auto frameBlock = AddBlockTo(Db(), L"KX_WAKU");
        ASSERT_TRUE(frameBlock);
        // Declared outside the block so that the id outlives it: the space is closed again before
        // the records are written to the frame.
        host::ObjectId frame;
        {
            auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
            frame = *space->AppendEntity(
                std::make_unique<host::BlockReference>(host::Point3d(-5000, -5000, 0), *frameBlock));
        }
        // The first string is the scale that GetDrawingFrameScale must give back from the stored
        // drawing, 50.
        ASSERT_EQ(hostutil::WriteXDataStrings(frame, L"KX_WAKU", {L"50", L"A1"}),
                  hostutil::XDataWrite::Written);
        if (const char* out = std::getenv("KX_SECTION_PLAN_DXF"))
            ASSERT_TRUE(host::dxf::Write(Db(), out));

        // The sections are drawn on the stored drawing as read back.
        m_read.emplace(host::dxf::Read(fs::path(KX_SOURCE_ROOT) / "tarvo" / "routeedit" / "tests" /
                                       "data" / "section_plan.dxf"));
        // m_read is an optional around a Result: one star reaches the Result, which tells whether
        // the read worked, and the arrow after it reaches the outcome.
        ASSERT_TRUE(*m_read) << host::ToUtf8(m_read->error().message);
        EXPECT_TRUE((*m_read)->warnings.empty())
            << host::ToUtf8(host::dxf::ReadWarningsLine((*m_read)->warnings));
        // Points into m_read, so it is valid only until m_read is reset.
        m_saved = &(*m_read)->db;
        for (host::ObjectId* id :
             {&m_p1, &m_e1, &m_p4, &m_e4, &m_run, &m_riser, &m_pump, &m_tank, &m_duct}) {
            // An object id belongs to one database, but the handle is kept in the file, so it
            // finds the same part in the drawing read back.
            const auto stored = m_saved->IdFromHandle(id->GetHandle());
            ASSERT_TRUE(stored) << "a plan object missing from the stored drawing";
            *id = *stored;
        }
        // The frame scale is asked for without naming a database, so the stored drawing has to be
        // the working one first.
        host::SetWorkingDatabase(m_saved);
        double scale = 0.0;
        ASSERT_EQ(GetDrawingFrameScale(&scale, nullptr, nullptr), 0);
        ASSERT_EQ(scale, 50.0);
        KxComn_SetScale(scale);
    }
    void TearDown() override
    {
        SetSectionDirectionCode(L"A");
        section::ResetPipeSectionState();
        KxComn_SetScale(1.0);
        // The working database moves off the stored drawing before m_read, its owner, is reset.
        host::SetWorkingDatabase(&Db());
        m_saved = nullptr;
        m_read.reset();
        HideDrawingTest::TearDown();
    }
    host::ObjectId Piece(const host::Point3d& a, const host::Point3d& b, const wchar_t* s401)
    {
        HidePartSpec spec;
        spec.name = L"RT-P";
        spec.at = a;
        spec.lines = {{a, b}};
        spec.connects = {a, b};
        spec.lengths = {a, b};
        spec.attributes = {{L"S401", s401}, {L"S402", L"0"}, {L"S040", L"SGP"}, {L"S120", L"50A"}};
        return Part(spec);
    }
    // The fitting has a single connection point, at its own position; for the elbows that is the
    // pipe's far end, such as (6000, 0) for P1.
    host::ObjectId Fitting(const wchar_t* name, const host::Point3d& at, const wchar_t* s401)
    {
        HidePartSpec spec;
        spec.name = name;
        spec.at = at;
        spec.lines = {{at, at + host::Vector3d(10, 10, 0)}};
        spec.connects = {at};
        spec.link = L"1|0|0|0|0|GV";
        spec.attributes = {{L"S401", s401}, {L"SSNM", L"ELB"}, {L"SSCL", L"A/1"}};
        return Part(spec);
    }
    host::ObjectIdList Plan() const
    {
        return {m_p1, m_e1, m_p4, m_e4, m_run, m_riser, m_pump, m_tank, m_duct};
    }
    host::ObjectIdList Groups()
    {
        host::ObjectIdList ids;
        if (auto dictionary = host::OpenForRead<host::Dictionary>(m_saved->GroupDictionaryId()))
            for (const auto& entry : dictionary->Entries())
                ids.push_back(entry.second);
        return ids;
    }
    // Gives an empty list when the object has no record under app, so two objects that both lack
    // it compare as equal.
    static host::StringList Record(host::ObjectId id, const wchar_t* app)
    {
        return hostutil::XDataStrings(id, app).value_or(host::StringList{});
    }
    // The fallback point cannot pass for a part's place, as the parts stand at z 0.
    static host::Point3d PositionOf(host::ObjectId id)
    {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        return reference ? reference->Position() : host::Point3d(-1, -1, -1);
    }

    host::ObjectId m_p1, m_e1, m_p4, m_e4, m_run, m_riser, m_pump, m_tank, m_duct;
    std::optional<host::Result<host::dxf::ReadOutcome>> m_read;
    host::Database* m_saved = nullptr;
};

TEST_F(SectionPlanEngineTest, EveryDirectionDrawsOneGroupOfPiecesLinkedToThePlan)
{
    struct Case {
        const wchar_t* code;
        bool pipesAcross;  // P1 and P4 run across the view (else the run at x 8000 does)
    };
    for (const Case c : {Case{L"A", true}, Case{L"B", false}, Case{L"C", true},
                         Case{L"D", false}, Case{L"F", true}}) {
        const std::string what = host::ToUtf8(c.code);
        // Each section command starts with an empty plan-to-section map.
        section::PipeSections().planObjects.clear();
        section::PipeSections().sectionPieces.clear();
        std::map<host::ObjectId, host::Point3d> before;
        for (host::ObjectId id : Plan())
            before[id] = PositionOf(id);
        // Groups from earlier directions stay in the drawing: when B is drawn, A's group is
        // already in this list, and only what is added after it counts as made.
        const host::ObjectIdList groupsBefore = Groups();
        host::ObjectIdList ids = Plan();
        host::Extents3d plan, section;
        DrawRouteSection(ids, host::Matrix3d::Identity(), 0, 0, c.code, plan, section,
                         host::Point3d(), 0);

        host::ObjectIdList made;
        for (host::ObjectId group : Groups())
            if (std::find(groupsBefore.begin(), groupsBefore.end(), group) == groupsBefore.end())
                made.push_back(group);
        ASSERT_EQ(made.size(), 1u) << what;
        auto group = host::OpenForRead<host::Group>(made[0]);
        ASSERT_TRUE(group) << what;
        const host::ObjectIdList pieces = group->AllEntityIds();
        ASSERT_FALSE(pieces.empty()) << what;
        EXPECT_TRUE(section.IsValid()) << what;

        std::map<std::wstring, host::ObjectId> planByHandle;
        for (host::ObjectId id : Plan())
            planByHandle[KxceComn_GetHandleStringById(id)] = id;
        for (host::ObjectId piece : pieces) {
            const host::StringList link = Record(piece, L"KX_PLANE");
            ASSERT_GE(link.size(), 1u) << what;
            ASSERT_TRUE(planByHandle.count(link[0])) << what << ": a piece of no plan object";
            const host::ObjectId owner = planByHandle[link[0]];
            // The first string of KX_PLANE is the plan object's handle, the second the direction
            // code.
            if (owner != m_tank)
                EXPECT_EQ(link.size() > 1 ? link[1] : L"", c.code) << what;
        }
        // Checks the link the other way round: the plan object holds the handle of its piece,
        // which must be in the new group. An empty handle matches no piece.
        const auto drawnFor = [&](host::ObjectId id) {
            const std::wstring handle = PlaneHandleOf(id);
            return std::any_of(pieces.begin(), pieces.end(), [&](host::ObjectId piece) {
                return KxceComn_GetHandleStringById(piece) == handle;
            });
        };
        EXPECT_TRUE(drawnFor(m_pump)) << what;
        host::ObjectId pumpPiece = GetSectionOfPlanObject(m_pump);
        std::vector<host::Point3d> ports;
        ASSERT_EQ(KxComn_GetConnectPoint(pumpPiece, ports, KXCONECT_LAYER.c_str(), nullptr), 0)
            << what;
        ASSERT_EQ(ports.size(), 2u) << what << ": the shipped section view's two ports";
        // A distance does not depend on where the piece lies or how it is turned, so 600 holds for
        // each direction.
        EXPECT_NEAR(ports[0].DistanceTo(ports[1]), 600, 1e-6) << what;
        EXPECT_TRUE(drawnFor(m_riser)) << what;
        // Only the pipes that run across the view are required; pieces for the others are not
        // ruled out.
        if (c.pipesAcross) {
            EXPECT_TRUE(drawnFor(m_p1)) << what;
            EXPECT_TRUE(drawnFor(m_p4)) << what;
            EXPECT_TRUE(drawnFor(m_e1)) << what << ": the elbow with its pipe";
        } else {
            EXPECT_TRUE(drawnFor(m_run)) << what;
        }
        EXPECT_TRUE(PlaneHandleOf(m_duct).empty()) << what << ": a duct is no pipe work";
        for (host::ObjectId id : Plan()) {
            EXPECT_NEAR(PositionOf(id).DistanceTo(before[id]), 0, 1e-6) << what << ": turned back";
            auto entity = host::OpenForRead<host::Entity>(id);
            ASSERT_TRUE(entity);
            EXPECT_TRUE(entity->IsVisible() || id == m_tank) << what << ": shown again";
        }
    }
}

// The sample plan data/Drawings/section_plan.dxf (written by make_section_plan.py for the
// section-with example) holds the parts of the stored plan at the same places with the same
// records (its duct with the duct route kind), and the engine draws both pipes from it.
TEST_F(SectionPlanEngineTest, TheSampleDrawingHoldsThePlanAndIsSectioned)
{
    auto sample = host::dxf::Read(fs::path(KX_SOURCE_ROOT) / "data" / "Drawings" /
                                  "section_plan.dxf");
    ASSERT_TRUE(sample) << host::ToUtf8(sample.error().message);
    host::Database& db = sample->db;
    // Names repeat, as with the three RT-P pieces, so a part is found by name and then by place.
    std::multimap<std::wstring, host::ObjectId> byName;
    {
        auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
        for (host::ObjectId id : space->EntityIds())
            if (host::OpenForRead<host::BlockReference>(id))
                byName.emplace(tarvo::PartNameOf(id), id);
    }
    host::SetWorkingDatabase(&db);
    const auto samplePart = [&](host::ObjectId stored) -> host::ObjectId {
        // Reads the stored part with its own drawing as the working one, then returns to the
        // sample before searching it.
        host::SetWorkingDatabase(m_saved);
        const std::wstring name = tarvo::PartNameOf(stored);
        const host::Point3d at = PositionOf(stored);
        host::SetWorkingDatabase(&db);
        auto [first, last] = byName.equal_range(name);
        for (auto it = first; it != last; ++it)
            if (PositionOf(it->second).DistanceTo(at) < 1e-6)
                return it->second;
        ADD_FAILURE() << host::ToUtf8(name) << " missing at " << at.x << "," << at.y;
        return {};
    };
    host::ObjectIdList ids;
    host::ObjectId p1, p4;
    for (host::ObjectId stored : Plan()) {
        const host::ObjectId found = samplePart(stored);
        if (found.IsNull())
            continue;
        ids.push_back(found);
        EXPECT_EQ(Record(found, L"KX_ATTR"), Record(stored, L"KX_ATTR"));
        if (stored == m_duct)
            EXPECT_EQ(Record(found, L"KX_LINK").at(0).substr(0, 2), L"2|");
        else
            EXPECT_EQ(Record(found, L"KX_LINK"), Record(stored, L"KX_LINK"));
        if (stored == m_p1)
            p1 = found;
        if (stored == m_p4)
            p4 = found;
    }
    // Each block reference in the model space is counted, so a tenth one of whatever name fails
    // here.
    EXPECT_EQ(byName.size(), Plan().size()) << "no other parts";
    ASSERT_FALSE(p1.IsNull());
    ASSERT_FALSE(p4.IsNull());
    host::Extents3d plan, section;
    // The scale of 50 set in SetUp is still in force.
    DrawRouteSection(ids, host::Matrix3d::Identity(), 0, 0, L"A", plan, section, host::Point3d(),
                     0);
    std::vector<double> heights;
    for (host::ObjectId pipe : {p1, p4}) {
        const std::wstring handle = PlaneHandleOf(pipe);
        ASSERT_FALSE(handle.empty());
        const auto piece = db.IdFromHandle(host::Handle::FromText(handle).value_or(host::Handle()));
        ASSERT_TRUE(piece);
        EXPECT_EQ(Record(*piece, L"KX_PLANE").at(0), KxceComn_GetHandleStringById(pipe));
        // In this view the piece's y is its height: 3200 - 2500 = 700 at full size, not divided by
        // the scale.
        heights.push_back(PositionOf(*piece).y);
    }
    EXPECT_NEAR(heights[1] - heights[0], 700, 1e-6) << "P4's piece 700 above P1's";
    // The sample database ends with this test, so it must not stay the working one.
    host::SetWorkingDatabase(m_saved);
}

}  // namespace
}  // namespace tarvo::testing
