// Girders and columns of a plan drawing built as solids of the separate 3D document through the
// test member module the member table names: paths, sections, rotations, the "_Plane" records
// attPlane follows back to the plan, rows that make nothing, and the saved drawing as ezdxf and
// hostcad see it.
#include "AddIn/kx3dview/app/att_plane.h"
#include "AddIn/kx3dview/app/startup.h"
#include "AddIn/kx3dview/context/part_context.h"
#include "AddIn/kx3dview/context/record_routines.h"
#include "AddIn/kx3dview/context/separate_document.h"
#include "AddIn/kx3dview/members/build_member.h"
#include "AddIn/kx3dview/members/member_profiles.h"
#include "tools/testing/hostcad_run.h"

#include "kxcomn/data/tables.h"
#include "hostutil/xdata_core.h"

#include "host/base/modules.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/aec_member_styles.h"
#include "host/db/entities/aec_member.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/geom/extents.h"
#include "host/solid/solid_model.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>

namespace kx3d::members {
namespace {

namespace fs = std::filesystem;

// Builds structural members in a plan drawing, runs them through the member table and checks the
// solids that appear in a second, 3D document. The fixture keeps both documents: Member writes to
// the plan, Build calls BuildMember and returns just the solids that call added, each with its
// box, volume, layer and record. The test module must be loaded and the 3D document remembered
// before anything is built. Expected sizes are worked out from floor height, ground level and
// section. The last test sends the result through a saved DXF file, outside scripts and a rendered
// picture.
constexpr wchar_t kModule[] = L"KxTestMembers.ARX";

// A row holds a key, the module and its export names. The GKD row names a classifier; the other
// two name the export for the path and the one for the section. Most tests pass type and kind
// themselves and so do not depend on the classifier.
const MemberTable kTable = {
    {L"GKD", kModule, L"KxTestMemberKind"},
    {L"Girder", kModule, L"KxTestGirderAxis", L"KxTestMemberSection"},
    {L"Column", kModule, L"KxTestColumnBase", L"KxTestMemberSection"},
};

// Values copied out of a solid, so tests can compare them after the solid is closed. The record
// stays empty when the solid carries no strings under kPlaneApp.
struct BuiltSolid {
    host::ObjectId id;
    host::Extents3d box;
    double volume = 0.0;
    host::StringList record;
    std::wstring layer;
};

class MembersTest : public ::testing::Test {
public:
    static void SetUpTestSuite()
    {
        // Loaded once for the suite, because a row whose module is not loaded is skipped and the
        // tests would then see no solids.
        auto loaded = host::LoadModule(KX_MEMBER_MODULE_PATH);
        ASSERT_TRUE(loaded) << "the test member module";
    }
    void SetUp() override
    {
        // Documents, queued input and the module's process-wide state outlive a test, so each one
        // starts by clearing them.
        host::DocumentManager::Get().CloseAll();
        host::InputQueue::Get().Clear();
        ResetProcessState();
        m_plan = NewDocument();
        m_model = NewDocument();
        RememberSeparate3dDocument(m_model);
        // The plan has to be current before a build; Build checks that it is current again
        // afterwards.
        ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*m_plan, false), host::Status::Ok);
    }
    void TearDown() override
    {
        host::InputQueue::Get().Clear();
        host::DocumentManager::Get().CloseAll();
        ResetProcessState();
    }
    static host::Document* NewDocument()
    {
        auto made = host::DocumentManager::Get().New();
        EXPECT_TRUE(made);
        return made ? *made : nullptr;
    }
    // A member of the plan drawing on layer "BEAM".
    host::ObjectId Member(const host::Point3d& start, const host::Point3d& end, double width,
                          double depth, const std::wstring& style)
    {
        // Held to the end of the method, so the layer and the member are written under one lock.
        const host::DocumentLock lock(*m_plan);
        host::Database& db = m_plan->GetDatabase();
        // Repeated calls share the layer. Its colour 3 is what a later test looks for on the layer
        // copied to the 3D document.
        auto layer = host::FindOrAddLayer(db, L"BEAM");
        EXPECT_TRUE(layer);
        (void)host::OpenForWrite<host::LayerRecord>(*layer)->SetColor(host::Color::FromIndex(3));
        auto member = std::make_unique<host::AecStructuralMember>();
        EXPECT_EQ(member->SetAxis(start, end), host::Status::Ok);
        EXPECT_EQ(member->SetSection(width, depth), host::Status::Ok);
        // The style name also steers the test module: "grid" shortens the path to the grid lines,
        // "rot=" turns a column, "kind=" sets the classifier's answer and "fail" makes the build
        // give nothing.
        EXPECT_EQ(member->SetStyleName(style), host::Status::Ok);
        EXPECT_EQ(member->SetLayer(L"BEAM"), host::Status::Ok);
        auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        auto id = space->AppendEntity(std::move(member));
        EXPECT_TRUE(id);
        return id ? *id : host::ObjectId{};
    }
    // Builds the member and answers the solids it added to the 3D document.
    std::vector<BuiltSolid> Build(host::ObjectId member, int type, int kind, MemberPlace place,
                                  const MemberTable& table = kTable)
    {
        // Solids from earlier calls stay in the 3D document. Their count marks where the new ones
        // start, which relies on new entities being listed last.
        const std::size_t before = ModelSolids().size();
        C3dPartContext context(&m_plan->GetDatabase());
        BuildMember(context, place, member, table, type, kind);
        // Checked after every build, including those that make no solid, so an early return must
        // also restore the current document and release the lock.
        EXPECT_EQ(host::DocumentManager::Get().Current(), m_plan) << "the plan drawing is current again";
        EXPECT_FALSE(host::AllowsWrite(m_model->CurrentLock())) << "the 3D document is unlocked";
        std::vector<BuiltSolid> all = ModelSolids();
        return std::vector<BuiltSolid>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    }
    std::vector<BuiltSolid> ModelSolids() const
    {
        std::vector<BuiltSolid> solids;
        host::Database& db = m_model->GetDatabase();
        auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
        for (const host::ObjectId& id : space->EntityIds()) {
            auto solid = host::OpenForRead<host::Solid3d>(id);
            // Entities of other kinds and solids without a body are passed over, so the count in
            // Build is of usable solids only.
            if (!solid || solid->Model() == nullptr)
                continue;
            BuiltSolid built{id, solid->Model()->GetExtents(), solid->Model()->Volume(), {},
                             solid->Layer()};
            built.record = hostutil::XDataStrings(id, kPlaneApp).value_or(host::StringList{});
            solids.push_back(std::move(built));
        }
        return solids;
    }
    // The second string of each record, which ties a solid to the plan document it came from.
    std::wstring PlanIdentity() const { return std::to_wstring(DocumentIdentity(*m_plan)); }

    host::Document* m_plan = nullptr;
    host::Document* m_model = nullptr;
};

void ExpectBox(const host::Extents3d& box, const host::Point3d& low, const host::Point3d& high)
{
    EXPECT_NEAR(box.Min().x, low.x, 1e-6);
    EXPECT_NEAR(box.Min().y, low.y, 1e-6);
    EXPECT_NEAR(box.Min().z, low.z, 1e-6);
    EXPECT_NEAR(box.Max().x, high.x, 1e-6);
    EXPECT_NEAR(box.Max().y, high.y, 1e-6);
    EXPECT_NEAR(box.Max().z, high.z, 1e-6);
}

// Floor height 3000 and ground level 100, without an external reference. Girder tops therefore lie
// at 3100, and a column with its base at z 0 stands from 100 to 3100.
const MemberPlace kFloor{3000.0, {0, 0, 100}, {}};

TEST(MemberProfiles, AGirdersDirectionIsItsPlanAngleInWholeDegreesWith360AsZero)
{
    struct {
        host::Point3d end;
        int degrees;
    } const cases[] = {
        {{100, 0, 50}, 0},    {{0, 100, 0}, 90},   {{-100, 0, 0}, 180},
        {{0, -100, 0}, 270},  {{100, 100, 0}, 45}, {{100, -0.5, 0}, 0},  // 359.7 rounds to 360
        {{100, -3, 0}, 358},
    };
    // The height difference of the first case plays no part. The last one is about -1.72 degrees,
    // which becomes 358.28 and rounds to 358.
    for (const auto& c : cases)
        EXPECT_EQ(GirderDirectionDegrees({0, 0, 0}, c.end), c.degrees) << c.end.x << "," << c.end.y;
}

TEST_F(MembersTest, AGirderHangsAlongTheStretchBetweenItsGridLinesBelowTheNextFloor)
{
    // With "grid" the path is 250 shorter at each end, so an axis of 6000 gives a girder of 5500.
    // Its underside is at 3100 - 600 = 2500.
    const host::ObjectId girder = Member({0, 0, 0}, {6000, 0, 0}, 300, 600, L"grid");
    const auto solids = Build(girder, kGirderType, 1, kFloor);
    ASSERT_EQ(solids.size(), 1u);
    // From 250 to 5750 along x, 300 wide, its top at GL + floor height.
    ExpectBox(solids[0].box, {250, -150, 2500}, {5750, 150, 3100});
    EXPECT_NEAR(solids[0].volume, 5500.0 * 300 * 600, 1e-3);
    // The record reads: member handle, plan identity, type and kind, direction with the path,
    // section. The path has z 100 and not the solid's 3100, so the floor height is not part of it.
    EXPECT_EQ(solids[0].record,
              (host::StringList{HandleTextOfId(girder), PlanIdentity(), L"1 1",
                                L"0.000000 250.000000,0.000000,100.000000-5750.000000,0.000000,100.000000",
                                L"300.000000 600.000000"}));
    EXPECT_EQ(solids[0].layer, L"BEAM");
    auto layer = host::OpenForRead<host::LayerTable>(m_model->GetDatabase().LayerTableId())->GetId(L"BEAM");
    ASSERT_TRUE(layer) << "the member's layer is copied into the 3D document";
    // The colour given to the plan's layer in Member, so the copy brings the layer's properties
    // along and not just its name.
    EXPECT_EQ(host::OpenForRead<host::LayerRecord>(*layer)->GetColor(), host::Color::FromIndex(3));
}

TEST_F(MembersTest, AGirderWhoseGridLinesCrossNothingRunsAlongItsAxisVertices)
{
    const host::ObjectId girder = Member({1000, 0, 0}, {1000, 4000, 0}, 200, 400, L"");
    const auto solids = Build(girder, kGirderType, 1, kFloor);
    ASSERT_EQ(solids.size(), 1u);
    // Without the grid style the full 4000 is used. The width is centred on the axis, 1000 plus
    // and minus 100, and the underside is at 3100 - 400 = 2700.
    ExpectBox(solids[0].box, {900, 0, 2700}, {1100, 4000, 3100});
    ASSERT_EQ(solids[0].record.size(), 5u);
    // Ten characters take in the whole angle and the space after it, so a longer number would not
    // match.
    EXPECT_EQ(solids[0].record[3].substr(0, 10), L"90.000000 ");
}

TEST_F(MembersTest, AnHGirderHasTheVolumeOfItsFlangesAndWeb)
{
    const host::ObjectId girder = Member({0, 0, 0}, {3000, 3000, 0}, 200, 400, L"");
    const auto solids = Build(girder, kGirderType, 2, kFloor);
    ASSERT_EQ(solids.size(), 1u);
    // Flanges 16 thick and a web of 9: 6400 + 3312 = 9712, times a length of about 4242.64.
    const double area = 2 * 200.0 * 16 + 9.0 * (400 - 2 * 16);
    EXPECT_NEAR(solids[0].volume, area * std::hypot(3000.0, 3000.0), 1e-2);
    EXPECT_NEAR(solids[0].box.Max().z, 3100.0, 1e-6);
    EXPECT_NEAR(solids[0].box.Min().z, 2700.0, 1e-6);
    EXPECT_EQ(solids[0].record[2], L"1 2");
    EXPECT_EQ(solids[0].record[3].substr(0, 10), L"45.000000 ");
    // An H section records four numbers, with web and flange thickness after width and depth; a
    // rectangle records two.
    EXPECT_EQ(solids[0].record[4], L"200.000000 400.000000 9.000000 16.000000");
}

TEST_F(MembersTest, ColumnsStandOnTheirBaseAsHighAsTheFloorInEachSection)
{
    // Kinds 1 and 3 give the same rectangle. For the circle the width of 400 is the radius, not
    // the diameter. The channel is the full rectangle less its hollow: 120000 - 395.5 * 268 =
    // 14006, so its web is 4.5 thick, half that of the H section.
    struct {
        int kind;
        const char* section;
        double volume;
    } const cases[] = {
        {1, "rectangle", 400.0 * 300 * 3000},
        {3, "rectangle", 400.0 * 300 * 3000},
        {2, "circle of radius the width", std::numbers::pi * 400 * 400 * 3000},
        {5, "H section", (2 * 400.0 * 16 + 9.0 * (300 - 2 * 16)) * 3000},
        {6, "channel", (400.0 * 300 - (400 - 4.5) * (300 - 2 * 16)) * 3000},
    };
    // The solids pile up at one place in the same 3D document; Build returns only the one from
    // this round.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        const host::ObjectId column = Member({2000, 1000, 50}, {2000, 1000, 3050}, 400, 300, L"");
        const auto solids = Build(column, kColumnType, c.kind, kFloor);
        ASSERT_EQ(solids.size(), 1u);
        // The tolerance is relative, 0.2% of the expected volume, because the sections differ
        // widely in size.
        EXPECT_NEAR(solids[0].volume, c.volume, c.volume * 2e-3);
        EXPECT_NEAR(solids[0].box.Min().z, 150.0, 1e-6);  // base z + GL
        EXPECT_NEAR(solids[0].box.Max().z, 3150.0, 1e-6);
        // The record keeps the base at z 50 as drawn in the plan, while the solid starts at 150.
        EXPECT_EQ(solids[0].record[3], L"2000.000000,1000.000000,50.000000");
    }
}

TEST_F(MembersTest, AColumnOnAFloorOfHeightZeroHasAPathOfNoLengthAndNoSolid)
{
    for (int kind : {1, 2, 5, 7}) {
        SCOPED_TRACE(kind);
        // The member itself is 3000 high, so this shows that the floor height decides a column's
        // length and not its own axis.
        const host::ObjectId column = Member({0, 0, 0}, {0, 0, 3000}, 400, 300, L"");
        EXPECT_TRUE(Build(column, kColumnType, kind, {0.0, {0, 0, 0}, {}}).empty());
    }
}

TEST_F(MembersTest, ACrossedColumnIsTwoHSectionsAtRightAnglesTheSecondRecordingBoth)
{
    const host::ObjectId column = Member({0, 0, 0}, {0, 0, 3000}, 400, 300, L"");
    const auto solids = Build(column, kColumnType, 7, kFloor);
    ASSERT_EQ(solids.size(), 2u);
    // Width 400 along x and depth 300 along y; the second solid has the two exchanged.
    ExpectBox(solids[0].box, {-200, -150, 100}, {200, 150, 3100});
    ExpectBox(solids[1].box, {-150, -200, 100}, {150, 200, 3100});  // turned 90 degrees further
    EXPECT_NEAR(solids[0].volume, solids[1].volume, 1e-3);
    EXPECT_EQ(solids[0].record.size(), 5u);
    // Handle and plan identity come once, followed by three strings for each section: 2 + 3 * 2 =
    // 8. The first solid carries only its own three, which makes 5.
    ASSERT_EQ(solids[1].record.size(), 8u);
    EXPECT_EQ(solids[1].record[2], L"3 7");
    EXPECT_EQ(solids[1].record[5], L"3 7");
    EXPECT_EQ(solids[1].record[7], L"400.000000 300.000000 9.000000 16.000000");
}

TEST_F(MembersTest, AColumnTurnsAboutItsBaseByTheModulesAngleInWholeDegrees)
{
    // 90.7 is cut to 90, not rounded to 91 as a girder's direction would be. At exactly 90 the box
    // stays square to the axes: 150 each way in x around 1000, and 200 each way in y.
    const host::ObjectId turned = Member({1000, 0, 0}, {1000, 0, 3000}, 400, 300, L"rot=90.7");
    const auto solids = Build(turned, kColumnType, 1, kFloor);
    ASSERT_EQ(solids.size(), 1u);
    ExpectBox(solids[0].box, {850, -200, 100}, {1150, 200, 3100});
}

TEST_F(MembersTest, ARowWithoutItsModuleOrExportsIsSkippedForTheNextAndOtherTypesMakeNothing)
{
    // The first three rows fail in different ways and the Column row does not fit a girder, so
    // only the last can build. A bad row must not end the search.
    const MemberTable table = {
        {L"Girder", L"NoSuchModule.arx", L"KxTestGirderAxis", L"KxTestMemberSection"},
        {L"Girder", kModule, L"NoSuchExport", L"KxTestMemberSection"},
        {L"Girder", kModule, L"KxTestGirderAxis"},  // too short
        {L"Column", kModule, L"KxTestColumnBase", L"KxTestMemberSection"},
        {L"Girder", kModule, L"KxTestGirderAxis", L"KxTestMemberSection"},
    };
    const host::ObjectId girder = Member({0, 0, 0}, {5000, 0, 0}, 300, 600, L"");
    EXPECT_EQ(Build(girder, kGirderType, 1, kFloor, table).size(), 1u);
    // Type 2 is neither girder nor column, and the next line asks for a girder kind that has no
    // section here.
    EXPECT_TRUE(Build(girder, 2, 1, kFloor, table).empty());
    EXPECT_TRUE(Build(girder, kGirderType, 3, kFloor, table).empty());
    // The rows are the same as before, but the module refuses this member, so even the good row
    // gives nothing.
    const host::ObjectId failing = Member({0, 0, 0}, {5000, 0, 0}, 300, 600, L"fail");
    EXPECT_TRUE(Build(failing, kGirderType, 1, kFloor, table).empty());
}

TEST_F(MembersTest, NothingIsBuiltWithoutAnOpen3dDocument)
{
    const host::ObjectId girder = Member({0, 0, 0}, {5000, 0, 0}, 300, 600, L"");
    // The document stays open and is merely no longer remembered, so Build can still count its
    // solids and show that none were added.
    RememberSeparate3dDocument(nullptr);
    EXPECT_TRUE(Build(girder, kGirderType, 1, kFloor).empty());
}

TEST_F(MembersTest, AMemberInsideAnExternalReferenceIsPlacedByTheReference)
{
    const host::ObjectId girder = Member({0, 0, 0}, {5000, 0, 0}, 300, 600, L"grid");
    host::ObjectId reference;
    {
        const host::DocumentLock lock(*m_plan);
        host::Database& db = m_plan->GetDatabase();
        auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
        // The block stays empty and the girder is not inside it; what counts for the result is
        // where the reference stands.
        auto block = table->Add(std::make_unique<host::BlockRecord>(L"FRAME"));
        ASSERT_TRUE(block);
        // Closes the block table before model space is opened for writing.
        table = {};
        auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        reference = *space->AppendEntity(std::make_unique<host::BlockReference>(host::Point3d(0, 10000, 0), *block));
    }
    const auto solids = Build(girder, kGirderType, 1, {3000.0, {0, 0, 100}, reference});
    ASSERT_EQ(solids.size(), 1u);
    // The reference moves the girder by 10000 in y, giving 9850 to 10150, while the grid
    // shortening still applies: 250 to 4750 of 5000.
    ExpectBox(solids[0].box, {250, 9850, 2500}, {4750, 10150, 3100});
}

TEST_F(MembersTest, AttPlaneOnTwoMemberSolidsSelectsTheirMembersInThePlan)
{
    const host::ObjectId first = Member({0, 0, 0}, {6000, 0, 0}, 300, 600, L"grid");
    const host::ObjectId second = Member({0, 3000, 0}, {6000, 3000, 0}, 300, 600, L"");
    const host::ObjectId column = Member({0, 0, 0}, {0, 0, 3000}, 400, 400, L"");
    const auto a = Build(first, kGirderType, 1, kFloor);
    const auto b = Build(second, kGirderType, 1, kFloor);
    const auto c = Build(column, kColumnType, 1, kFloor);
    ASSERT_EQ(a.size() + b.size() + c.size(), 3u);
    // The solids are picked in the 3D document, so it must be current before the command runs.
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*m_model), host::Status::Ok);
    // Picks and the closing Enter are queued first, because SelectInPlan takes its input from the
    // queue. The second girder's solid is left out, to show that only picked solids count.
    for (const host::ObjectId& id : {a[0].id, c[0].id})
        host::InputQueue::Get().Push(host::PickByHandle{{id.GetHandle().ToText()}});
    host::InputQueue::Get().Push(host::EnterKey{});
    SelectInPlan();
    // The selection lands in the plan's pick-first set, in the order of the picks, although the 3D
    // document was current at the start.
    EXPECT_EQ(m_plan->PickFirst(), (host::ObjectIdList{first, column}));
}

TEST_F(MembersTest, TheSampleMemberTableNamesTheClassifierAndTheBuildersOfTheMemberModule)
{
    std::vector<host::StringList*> rows;
    // The reader hands back pointers to rows. They are copied into the table and then released
    // through its own KxComn_RemoveAllFree, so the table must not refer to them afterwards.
    ASSERT_EQ(KxComn_ReadConfigFile((fs::path(KX_SAMPLE_DATA_DIR) / "System" / "KX3D" / "KX3DMEMBER.csv")
                                        .wstring()
                                        .c_str(),
                                    rows, 0, nullptr, L"|", 0),
              0);
    MemberTable table;
    for (const host::StringList* row : rows)
        table.push_back(*row);
    KxComn_RemoveAllFree(rows);
    ASSERT_FALSE(table.empty());
    // Module and export of the classifier are read from the first row below, so that row has to be
    // the GKD one.
    ASSERT_EQ(table[0][0], L"GKD");
    using Classifier = int (*)(host::ObjectId, int*, int*);
    const auto classify = host::FindLoadedExportAs<Classifier>(table[0][1], host::ToUtf8(table[0][2]));
    ASSERT_NE(classify, nullptr);
    const host::ObjectId girder = Member({0, 0, 0}, {5000, 0, 0}, 300, 600, L"kind=2");
    const host::ObjectId column = Member({0, 0, 0}, {0, 0, 3000}, 300, 300, L"kind=5");
    std::map<host::ObjectId, std::pair<int, int>> kinds;
    for (host::ObjectId id : {girder, column}) {
        int type = 0, kind = 0;
        // The classifier returns 0 on success and writes type and kind, which go straight into
        // Build as a caller would use them.
        ASSERT_EQ(classify(id, &type, &kind), 0);
        kinds[id] = {type, kind};
        EXPECT_EQ(Build(id, type, kind, kFloor, table).size(), 1u);
    }
    EXPECT_EQ(kinds[girder], std::make_pair(kGirderType, 2));
    EXPECT_EQ(kinds[column], std::make_pair(kColumnType, 5));
}

// Reads one solid per line: its handle, the volume, then the lowest and the highest corner. A line
// that does not parse is dropped and a repeated handle keeps its last values, so the caller
// compares the count as well.
std::map<std::string, std::vector<double>> ReadBodies(const fs::path& file)
{
    std::map<std::string, std::vector<double>> bodies;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string handle;
        std::vector<double> values(7);
        if (fields >> handle >> values[0] >> values[1] >> values[2] >> values[3] >> values[4] >>
            values[5] >> values[6])
            bodies[handle] = values;
    }
    return bodies;
}

TEST_F(MembersTest, TheSavedMembersAndTheirSolidsReadBackInEzdxfAndPictureFramed)
{
    const fs::path root = fs::path(KX_TEST_OUTPUT_DIR) / "members-drawing";
    // Results of an earlier run are removed, so an old picture or text file cannot make a check
    // pass.
    fs::remove_all(root);
    fs::create_directories(root);
    const host::ObjectId girders[] = {
        Member({0, 0, 0}, {6000, 0, 0}, 300, 600, L"grid"),
        Member({0, 4000, 0}, {6000, 4000, 0}, 300, 600, L""),
        Member({0, 0, 0}, {0, 4000, 0}, 250, 500, L"")};
    const host::ObjectId columns[] = {Member({0, 0, 0}, {0, 0, 3000}, 400, 400, L""),
                                      Member({6000, 4000, 0}, {6000, 4000, 3000}, 300, 300, L"rot=45")};
    std::vector<BuiltSolid> built;
    // The middle girder is built as an H section, the others as rectangles.
    for (int i = 0; i < 3; ++i)
        for (BuiltSolid& s : Build(girders[i], kGirderType, i == 1 ? 2 : 1, kFloor))
            built.push_back(std::move(s));
    for (BuiltSolid& s : Build(columns[0], kColumnType, 2, kFloor))
        built.push_back(std::move(s));
    for (BuiltSolid& s : Build(columns[1], kColumnType, 7, kFloor))
        built.push_back(std::move(s));
    // Five members give six solids, because the crossed column makes two.
    ASSERT_EQ(built.size(), 6u);
    // The members beside their solids: copies at their plan places, lifted to the solids' floor.
    {
        const host::DocumentLock lock(*m_model);
        host::Database& db = m_model->GetDatabase();
        auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        for (host::ObjectId id : {girders[0], girders[1], girders[2], columns[0], columns[1]}) {
            auto member = host::OpenForRead<host::AecStructuralMember>(id);
            std::unique_ptr<host::DbObject> copy = member->Clone();
            auto* asMember = static_cast<host::AecStructuralMember*>(copy.get());
            // Equal z at both ends marks a girder; the two sorts of member need different
            // justifications to line up with their solids.
            ASSERT_EQ(asMember->SetJustification(member->Start().z == member->End().z ? 2 : 5),
                      host::Status::Ok);
            // All copies go up by 3100, the level of the girder tops. Columns then come down by
            // 3000, which leaves them at ground level 100, where their solids start.
            ASSERT_EQ(asMember->TransformBy(host::Matrix3d::Translation({0, 0, 3100})), host::Status::Ok);
            if (member->Start().z != member->End().z)
                ASSERT_EQ(asMember->TransformBy(host::Matrix3d::Translation({0, 0, -3000})), host::Status::Ok);
            // The style name comes from the plan, so the style must be made in the 3D document's
            // database before the copy is added there.
            if (!asMember->StyleName().empty())
                ASSERT_TRUE(host::EnsureAecMemberStyle(db, asMember->StyleName()));
            (void)copy.release();
            // The clone is released just before, so this pointer is its only owner when it is
            // handed to model space. Until then a failed check still frees it.
            ASSERT_TRUE(space->AppendEntity(std::unique_ptr<host::Entity>(asMember)));
        }
    }
    const fs::path drawing = root / "members.dxf";
    ASSERT_TRUE(host::dxf::Write(m_model->GetDatabase(), drawing));

    // ezdxf audits the file clean and loads every solid with the host's volume and extents.
    ASSERT_EQ(host::test::RunReaderScript(fs::path(KX_SOURCE_ROOT) / "tools" / "testing" / "solid_bodies.py",
                                          {drawing.string()}, root / "solids.txt"),
              0);
    const auto bodies = ReadBodies(root / "solids.txt");
    // Equal counts, with each handle looked up below, rule out both lost and extra solids.
    ASSERT_EQ(bodies.size(), built.size());
    for (const BuiltSolid& solid : built) {
        const std::wstring handle = solid.id.GetHandle().ToText();
        SCOPED_TRACE(host::ToUtf8(handle));
        const auto read = bodies.find(host::ToUtf8(handle));
        ASSERT_NE(read, bodies.end());
        const std::vector<double>& v = read->second;
        // The file's facets of a round column: 18 around, within 1.5% of its radius (half its
        // widest side), holding 98% of it.
        EXPECT_NEAR(v[0], solid.volume, solid.volume * 0.025);
        const double radius =
            std::max(solid.box.Max().x - solid.box.Min().x, solid.box.Max().y - solid.box.Min().y) / 2;
        // The round column of radius 400 gets 6.4; a flat side of 18 facets lies about 6.1 inside
        // the circle. Small solids still get 1.
        const double slack = std::max(1.0, 0.016 * radius);
        EXPECT_NEAR(v[1], solid.box.Min().x, slack);
        EXPECT_NEAR(v[2], solid.box.Min().y, slack);
        EXPECT_NEAR(v[3], solid.box.Min().z, slack);
        EXPECT_NEAR(v[4], solid.box.Max().x, slack);
        EXPECT_NEAR(v[5], solid.box.Max().y, slack);
        EXPECT_NEAR(v[6], solid.box.Max().z, slack);
    }

    // Our own reader takes the members back without a warning.
    auto read = host::dxf::Read(drawing);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->warnings.empty()) << host::ToUtf8(host::dxf::ReadWarningsLine(read->warnings));
    int members = 0;
    auto space = host::OpenForRead<host::BlockRecord>(read->db.ModelSpaceId());
    // Opening a solid as a structural member gives nothing, so only the five copies are counted.
    for (const host::ObjectId& id : space->EntityIds())
        members += host::OpenForRead<host::AecStructuralMember>(id) ? 1 : 0;
    EXPECT_EQ(members, 5);
    space = {};

    // hostcad's picture from the south-west is framed on the members and their solids.
    fs::copy(fs::path(KX_SOURCE_ROOT) / "data", root / "data", fs::copy_options::recursive);
    // The temporary stream is closed at the end of the statement, so the script is complete on
    // disk before hostcad starts. Binary mode keeps the line ends as written.
    std::ofstream(root / "members.scr", std::ios::binary)
        << "@open \"" << drawing.string() << "\"\n-VIEW _SWISO\n";
    const fs::path picture = root / "members.png";
    const auto run = host::test::RunHostcad({"--root", (root / "data").string(), "--script",
                                             (root / "members.scr").string(), "--render",
                                             picture.string()},
                                            root / "stderr.txt");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_TRUE(fs::exists(picture));
    ASSERT_EQ(host::test::RunReaderScript(fs::path(KX_SOURCE_ROOT) / "tools" / "testing" / "png_ink.py",
                                          {picture.string()}, root / "ink.txt"),
              0);
    // The bounds of what is drawn in the picture. They stay 0 if the file cannot be read, and the
    // checks below then fail.
    int left = 0, top = 0, right = 0, bottom = 0;
    std::ifstream(root / "ink.txt") >> left >> top >> right >> bottom;
    constexpr int kWidth = 800, kHeight = 600;
    // Ink on the outermost pixels would mean that the drawing is cut off at the edge.
    EXPECT_GT(left, 0);
    EXPECT_GT(top, 0);
    EXPECT_LT(right, kWidth - 1);
    EXPECT_LT(bottom, kHeight - 1);
    // One direction is enough, over 640 pixels wide or over 480 high, since the shape of the
    // drawing decides which side fills the frame.
    EXPECT_TRUE(right - left > 0.8 * kWidth || bottom - top > 0.8 * kHeight)
        << left << " " << top << " " << right << " " << bottom;
}

}  // namespace
}  // namespace kx3d::members
