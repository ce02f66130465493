// Plants taken through the part records, the dispatch, the 3D builder and the connection pass.
// A small one built in code (three round pipes, two elbows between them, the middle pipe rising
// from one to the other): every part has its 3D block, the pipes meet the elbows, the drawing
// audits clean in an independent reader with every solid loading, and hostcad pictures it from
// the south-west. The sample plant drawing: every part that converts under the sample settings
// has its 3D block, before and after the connection pass.
#include "AddIn/kx3dview/blocks/part_blocks.h"
#include "AddIn/kx3dview/build/part_builder.h"
#include "AddIn/kx3dview/app/mode_state.h"
#include "AddIn/kx3dview/builders/element_builders.h"
#include "AddIn/kx3dview/connect/connection_pass.h"
#include "AddIn/kx3dview/context/part_context.h"
#include "AddIn/kx3dview/records/placement_records.h"
#include "AddIn/kx3dview/tests/part_fixture.h"
#include "tools/testing/hostcad_run.h"

#include "host/base/paths.h"
#include "host/db/layer_record.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "hostutil/xdata_core.h"

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <optional>
#include <fstream>
#include <sstream>

namespace kx3d {
namespace {

namespace fs = std::filesystem;
using testing_parts::PartFixture;
using testing_parts::PartSpec;

class PlantModelTest : public PartFixture {
public:
    void SetUp() override
    {
        PartFixture::SetUp();
        UseMainPlugIn();
        m_folder = m_root / "plant";
        fs::create_directories(m_folder / "直管");
        const fs::path sheets = fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "KX3D" / "xsl";
        Cenv3d& env = Env();
        env.xsl1st = host::PathToText(sheets / "elements_step1.xsl");
        env.xsl2nd = host::PathToText(sheets / "elements_step2.xsl");
        env.parts3ddir = host::PathToText(m_folder) + L"/";
        env.dwgdir = host::PathToText(m_folder) + L"/";
        env.matProp2ddir = host::PathToText(m_folder) + L"/";
        std::ofstream(m_folder / "直管" / "pipe_01.kxx")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Parts><Part name=\"pipe\"><Params>"
               "<var name=\"W1\" default=\"100\"/><var name=\"L1\" default=\"1000\"/></Params>"
               "<Shape><Element type=\"Cylinder\"><Radius>$W1 div 2</Radius><Length>$L1</Length>"
               "<Rotate><X>0</X><Y>90</Y><Z>0</Z></Rotate></Element></Shape></Part></Parts>\n";
        std::ofstream(m_folder / "SGP-RT.csv") << "100A|SGP|114.3\n";
        // The elbows' part drawing: a joint ball of radius 100 about the bend's vertex.
        host::Database elbow = host::Database::CreateDefault();
        {
            auto space = host::OpenForWrite<host::BlockRecord>(elbow.ModelSpaceId());
            ASSERT_TRUE(space->AppendEntity(makeSphere(100)));
        }
        ASSERT_TRUE(host::dxf::Write(elbow, m_folder / "elbow.dxf"));
        ModeState().conversionMode = 1;
    }
    std::wstring Pipe(const host::Point3d& from, const host::Point3d& to, const wchar_t* z)
    {
        PartSpec spec = testing_parts::SpecOf({L"1", L"", L"", L"", L"SGP"},
                                              {{L"SHAPE", L"MARU"}, {L"S120", L"100A"}, {L"S401", z}});
        spec.partName = L"RT";
        spec.at = {from.x, from.y, 0};
        spec.connections = {{0, 0, 0}, {to.x - from.x, to.y - from.y, 0}};
        return AddPart(spec);
    }
    // An elbow at the bend's vertex whose stored end offsets put a level pipe at x - 100 (or
    // + 100 with flipped) and a rising one on the other side.
    std::wstring Elbow(const host::Point3d& at, bool flipped)
    {
        const wchar_t* level = flipped ? L"100" : L"-100";
        const wchar_t* rising = flipped ? L"-100" : L"100";
        PartSpec spec = testing_parts::SpecOf(
            {L"1", L"", L"1"}, {{L"S401", std::to_wstring(at.z)}, {L"S3DP", L"elbow.dxf"}},
            {L"R2:0", L"A2:45"});
        spec.at = {at.x, at.y, 0};
        spec.connections = {{0, 0, 0}};
        spec.extraRecords = {{L"KX_RCONNECT3D", level, L"0", L"0", rising, L"0", L"0"}};
        return AddPart(spec);
    }
    // Pipe, elbow, rising pipe, elbow, pipe, linked in a row.
    host::StringList Plant()
    {
        const std::wstring p1 = Pipe({0, 0, 0}, {2000, 0, 0}, L"1000");
        const std::wstring e1 = Elbow({2000, 0, 1000}, false);
        const std::wstring p2 = Pipe({2000, 0, 0}, {4000, 0, 0}, L"1000");
        const std::wstring e2 = Elbow({4000, 0, 2000}, true);
        const std::wstring p3 = Pipe({4000, 0, 0}, {6000, 0, 0}, L"2000");
        Link(p1, {e1});
        Link(e1, {p1, p2});
        Link(p2, {e1, e2});
        Link(e2, {p2, p3});
        Link(p3, {e2});
        return {p1, e1, p2, e2, p3};
    }
    fs::path m_folder;
};

TEST_F(PlantModelTest, BothPassesOverAListOfHandlesSkipWhatDoesNotLoad)
{
    host::StringList handles = Plant();
    handles.insert(handles.begin() + 1, L"FFFFF");
    C3dPartContext context(&Db());
    EXPECT_EQ(BuildPartsWithConnectionPass(context, handles), 5);
    for (const std::wstring& handle : handles) {
        auto block = blockRecordByName(Db(), L"_KX_3D" + handle, host::OpenMode::Read);
        EXPECT_EQ(static_cast<bool>(block), handle != L"FFFFF") << host::ToUtf8(handle);
        if (block)
            EXPECT_EQ(block->BlockReferenceIds().size(), 1u) << host::ToUtf8(handle);
    }
}

TEST_F(PlantModelTest, ThePipesMeetTheElbowsInTheBuiltModel)
{
    const host::StringList handles = Plant();

    C3dPartContext context(&Db());
    std::vector<Ckx2dparts> parts;
    for (const std::wstring& handle : handles) {
        SCOPED_TRACE(host::ToUtf8(handle));
        Ckx2dparts part = Loaded(handle);
        ASSERT_TRUE(part.dispatch());
        ASSERT_TRUE(Build3dPart(context, part));
        parts.push_back(std::move(part));
    }
    EXPECT_TRUE(parts[0].connectionPass);
    EXPECT_TRUE(parts[2].connectionPass);
    EXPECT_FALSE(parts[1].connectionPass);
    EXPECT_EQ(connectionPass(context, parts), 3);

    // Every part has its one 3D block reference.
    for (const std::wstring& handle : handles) {
        auto block = blockRecordByName(Db(), L"_KX_3D" + handle, host::OpenMode::Read);
        ASSERT_TRUE(block) << host::ToUtf8(handle);
        EXPECT_EQ(block->BlockReferenceIds().size(), 1u) << host::ToUtf8(handle);
    }
    // Each pipe runs from the one elbow's stored end to the other's, within 0.5.
    const auto ends = [](const Ckx2dparts& pipe) {
        const double length = RecordNumber(pipe.shapeParameters.at(L"L1")).value_or(0);
        const host::Vector3d along(std::cos(pipe.rotation) * std::cos(pipe.tilt),
                                   std::sin(pipe.rotation) * std::cos(pipe.tilt), -std::sin(pipe.tilt));
        return std::pair{pipe.position, pipe.position + along * length};
    };
    const struct {
        std::size_t index;
        host::Point3d start, end;
    } expected[] = {{0, {0, 0, 1000}, {1900, 0, 1000}},
                    {2, {2100, 0, 1000}, {3900, 0, 2000}},
                    {4, {4100, 0, 2000}, {6000, 0, 2000}}};
    for (const auto& e : expected) {
        const auto [start, end] = ends(parts[e.index]);
        EXPECT_LT(start.DistanceTo(e.start), 0.5) << "pipe " << e.index;
        EXPECT_LT(end.DistanceTo(e.end), 0.5) << "pipe " << e.index;
        // The rebuilt 3D body spans the same ends, its end faces tilted with the pipe (outside
        // diameter 114.3).
        const double lean = 114.3 / 2 * std::fabs(std::sin(parts[e.index].tilt));
        auto block = blockRecordByName(Db(), L"_KX_3D" + parts[e.index].handleText(),
                                       host::OpenMode::Read);
        auto reference = host::OpenForRead<host::BlockReference>(block->BlockReferenceIds().front());
        const auto extents = reference->GeomExtents();
        ASSERT_TRUE(extents);
        EXPECT_NEAR(extents->Min().x, e.start.x - lean, 0.5) << "pipe " << e.index;
        EXPECT_NEAR(extents->Max().x, e.end.x + lean, 0.5) << "pipe " << e.index;
    }

    // The drawing as an independent reader reads it, its 3D layers shown.
    {
        auto table = host::OpenForRead<host::LayerTable>(Db().LayerTableId());
        for (host::ObjectId id : table->Records())
            if (auto record = host::OpenForWrite<host::LayerRecord>(id))
                (void)record->SetOff(false);
    }
    const fs::path drawing = m_folder / "plant_model.dxf";
    ASSERT_TRUE(host::dxf::Write(Db(), drawing));
    ASSERT_EQ(host::test::RunReaderScript(fs::path(KX_TEST_DATA_DIR) / "block_solids.py",
                                          {drawing.string()}, m_folder / "solids.txt"),
              0);
    std::ifstream read(m_folder / "solids.txt");
    std::string word;
    int solids = -1, references3d = 0;
    std::string line;
    while (std::getline(read, line)) {
        std::istringstream fields(line);
        fields >> word;
        if (word == "solids")
            fields >> solids;
        else if (word == "reference" && line.find("_KX_3D") != std::string::npos)
            ++references3d;
    }
    EXPECT_EQ(solids, 5);
    EXPECT_EQ(references3d, 5);

    // The model from the south-west, as a user opens it in hostcad.
    fs::copy(fs::path(KX_SOURCE_ROOT) / "data", m_folder / "data", fs::copy_options::recursive);
    std::ofstream(m_folder / "plant.scr", std::ios::binary)
        << "@open \"" << drawing.string() << "\"\n-VIEW _SWISO\n";
    const fs::path picture = m_folder / "plant_model.png";
    const auto run = host::test::RunHostcad({"--root", (m_folder / "data").string(), "--script",
                                             (m_folder / "plant.scr").string(), "--render",
                                             picture.string()},
                                            m_folder / "stderr.txt");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_TRUE(fs::exists(picture));
    ASSERT_EQ(host::test::RunReaderScript(fs::path(KX_SOURCE_ROOT) / "tools" / "testing" / "png_ink.py",
                                          {picture.string()}, m_folder / "ink.txt"),
              0);
    int left = 0, top = 0, right = 0, bottom = 0;
    std::ifstream(m_folder / "ink.txt") >> left >> top >> right >> bottom;
    constexpr int kWidth = 800, kHeight = 600;
    EXPECT_GT(left, 0);
    EXPECT_GT(top, 0);
    EXPECT_LT(right, kWidth - 1);
    EXPECT_LT(bottom, kHeight - 1);
    EXPECT_TRUE(right - left > 0.8 * kWidth || bottom - top > 0.8 * kHeight)
        << left << " " << top << " " << right << " " << bottom;
}


// The sample plant drawing (tools/testing/jobs/plant.scr) opened from a copy with the sample
// settings: its plan parts taken through their records, the dispatch, the 3D builder and the
// connection pass.
class PlantDrawingModelTest : public ::testing::Test {
public:
    void SetUp() override
    {
        host::DocumentManager::Get().CloseAll();
        ResetProcessState();
        const fs::path data(KX_SAMPLE_DATA_DIR);
        ASSERT_TRUE(ReadEnvFile({host::PathToText(data / "System"), host::PathToText(data / "Parts")},
                                Env()));
        m_folder = fs::path(KX_TEST_OUTPUT_DIR) / "plant-model" /
                   ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        fs::copy_file(data / "Drawings" / "plant.dxf", m_folder / "plant.dxf");
        auto doc = host::DocumentManager::Get().Open(m_folder / "plant.dxf");
        ASSERT_TRUE(doc) << host::ToUtf8(doc.error().message);
        m_doc = *doc;
        m_lock.emplace(*m_doc);
        ModeState().conversionMode = 1;
    }
    void TearDown() override
    {
        m_lock.reset();
        host::DocumentManager::Get().CloseAll();
        ResetProcessState();
    }
    host::Database& Db() { return m_doc->GetDatabase(); }

    // The handles of model space's plan parts (references with a link record).
    host::StringList PlanParts()
    {
        host::StringList handles;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        EXPECT_TRUE(space);
        if (!space)
            return handles;
        for (const host::ObjectId id : space->EntityIds()) {
            host::StringList link;
            if (hostutil::ReadXDataStrings(id, L"KX_LINK", link) == hostutil::XDataRead::Found)
                handles.push_back(HandleTextOf(id));
        }
        return handles;
    }

    fs::path m_folder;
    host::Document* m_doc = nullptr;
    std::optional<host::DocumentLock> m_lock;
};

// Under the sample settings every one of the drawing's 24 plan parts converts (the pump, whose
// equipment names no shape file, becomes its box): each has its one "_KX_3D<handle>" reference,
// also after the connection pass has refitted the rack pieces between their neighbours. The
// drawing audits clean in an independent reader with every solid loading: one a part, a rack
// bend three (its two straight runs and the bend), the rise of the elbow where the pipe run
// drops beside that elbow's bend.
TEST_F(PlantDrawingModelTest, ThePlantsPartsBecome3dBlocksThroughBothPasses)
{
    // The main plug-in that drew the plant answers its parts' links.
    auto tarvo = host::LoadModule(KX_TARVO_MODULE_PATH);
    ASSERT_TRUE(tarvo) << host::ToUtf8(tarvo.error().message);
    struct Unload {
        host::ModuleHandle module;
        ~Unload() { (void)host::UnloadModule(module); }
    } const unload{*tarvo};

    C3dPartContext context(&Db());
    std::vector<Ckx2dparts> built;
    host::StringList refused;
    for (const std::wstring& handle : PlanParts()) {
        SCOPED_TRACE(host::ToUtf8(handle));
        Ckx2dparts part(&Db(), handle);
        ASSERT_TRUE(part.load());
        if (part.dispatch() && Build3dPart(context, part))
            built.push_back(std::move(part));
        else
            refused.push_back(handle);
    }
    EXPECT_EQ(built.size(), 24u);
    EXPECT_EQ(refused.size(), 0u);
    const auto referencesOf = [&](const std::wstring& handle) -> std::size_t {
        auto block = blockRecordByName(Db(), L"_KX_3D" + handle, host::OpenMode::Read);
        return block ? block->BlockReferenceIds().size() : 0;
    };
    const auto expectEveryBuiltPartReferencedOnce = [&] {
        for (const Ckx2dparts& part : built) {
            auto block = blockRecordByName(Db(), L"_KX_3D" + part.handleText(), host::OpenMode::Read);
            ASSERT_TRUE(block) << host::ToUtf8(part.handleText());
            EXPECT_EQ(block->BlockReferenceIds().size(), 1u) << host::ToUtf8(part.handleText());
            EXPECT_FALSE(block->EntityIds().empty()) << host::ToUtf8(part.handleText());
        }
    };
    expectEveryBuiltPartReferencedOnce();
    for (const std::wstring& handle : refused)
        EXPECT_EQ(referencesOf(handle), 0u) << host::ToUtf8(handle);

    const auto flagged = std::count_if(built.begin(), built.end(),
                                       [](const Ckx2dparts& part) { return part.connectionPass; });
    EXPECT_EQ(flagged, 6);
    // The rack riser meets the 3D blocks of the bends on either side.
    EXPECT_EQ(connectionPass(context, built), 6);
    expectEveryBuiltPartReferencedOnce();

    // The drawing as an independent reader reads it.
    const fs::path drawing = m_folder / "plant_model.dxf";
    ASSERT_TRUE(host::dxf::Write(Db(), drawing));
    ASSERT_EQ(host::test::RunReaderScript(fs::path(KX_TEST_DATA_DIR) / "block_solids.py",
                                          {drawing.string()}, m_folder / "solids.txt"),
              0);
    std::ifstream read(m_folder / "solids.txt");
    int solids = -1;
    std::size_t references3d = 0;
    for (std::string line, word; std::getline(read, line);) {
        std::istringstream fields(line);
        fields >> word;
        if (word == "solids")
            fields >> solids;
        else if (word == "reference" && line.find("_KX_3D") != std::string::npos)
            ++references3d;
    }
    EXPECT_EQ(solids, 37);
    EXPECT_EQ(references3d, built.size());
}

}  // namespace
}  // namespace kx3d
