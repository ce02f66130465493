// Placing parts by unit rate into a section built here: counts, the grid, the part records, the
// section's list of placed parts, hatches exploded and the linetype loaded from the system folder.
#include "gentani_test_support.h"

#include "AddIn/KXGenTaniDlg/app/section_check.h"
#include "AddIn/KXGenTaniDlg/placement/part_handover.h"
#include "AddIn/KXGenTaniDlg/placement/placed_part.h"
#include "AddIn/KXGenTaniDlg/placement/run_placement.h"
#include "AddIn/KXGenTaniDlg/records/section_records.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"

#include "host/base/paths.h"
#include "host/base/profile.h"
#include "host/db/entities/hatch.h"
#include "host/db/entities/line.h"
#include "host/editor/document_manager.h"
#include "host/ui/transcript.h"

#include <fstream>

namespace {

using namespace gentani_test;

// A small part library, a system folder and a settings file are written to the test's folder, then
// a section of 6 x 4 m is drawn and entered as the current one. Tests vary the request or the
// library and call RunPlacement, which reads the global settings, scale and section state set
// here.
class RunPlacementTest : public DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        const fs::path parts = Folder() / "Parts";
        const fs::path lights = parts / "機器" / "照明";
        fs::create_directories(lights);
        fs::create_directories(Folder() / "System");
        // The scale list in the SSCL row is indexed by the drawing scale. The S501 and S401 values
        // are there to be replaced on placement, which the first test checks.
        std::ofstream(lights / "LT-A.csv")
            << "x|x|SSNM|LT-A|1|0|1|1|\n"
               "x|x|SSCL|1.0,0.5,0.3|1|0|1|1|\n"
               "x|x|S501|-|1|0|1|1|\n"
               "x|x|S401|2500.7|1|0|1|1|\n"
               "x|x|SDNM|LT-A|1|0|1|1|\n";
        // A drawing's file name is the part name followed by the view suffix, so this one answers
        // to the "-01" of Request().
        WritePartDrawing(lights / "LT-A-01.dxf");
        std::ofstream(Folder() / "System" / "KikiLineTable.lin")
            << "*DOT(01),Dot . . . .\nA,0,-1.5\n";
        const fs::path ini = Folder() / "Main.ini";
        ASSERT_TRUE(host::WriteProfileString(ini, L"環境設定", L"標準部品",
                                             host::PathToText(parts) + L"\\"));
        ASSERT_TRUE(host::WriteProfileString(ini, L"環境設定", L"ｼｽﾃﾑ",
                                             host::PathToText(Folder() / "System")));
        gentani::MainSettingsFile() = host::PathToText(ini);
        // The scale is global and decides which field of the scale list applies: 100 picks 0.5,
        // the second of the three.
        KxComn_SetScale(100);
        m_section = AddSection(L"S1", {{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}});
        // The measures have to agree with the outline drawn above, since the number of parts
        // follows from the 24 m2. The handle is how PlaceCurrentSection finds the section.
        gentani::SectionState& state = gentani::Section();
        state.sectionHandle = gentani::GetHandleText(m_section);
        state.widthM = 6.0;
        state.depthM = 4.0;
        state.areaM2 = 24.0;
    }
    // A 600 x 600 fixture: its outline and a hatch inside it.
    static void WritePartDrawing(const fs::path& path)
    {
        host::Database part = host::Database::CreateDefault();
        {
        // The inner scope closes the model space before the database is written to its file.
        auto space = host::OpenForWrite<host::BlockRecord>(part.ModelSpaceId());
        const XY corners[] = {{-300, -300}, {300, -300}, {300, 300}, {-300, 300}};
        // The modulo joins the last corner to the first. The outline is centred on the origin, so
        // a part's insertion point is the middle of the fixture.
        for (int i = 0; i < 4; ++i)
            ASSERT_TRUE(space->AppendEntity(
                std::make_unique<host::Line>(At(corners[i]), At(corners[(i + 1) % 4]))));
        auto hatch = std::make_unique<host::Hatch>();
        EXPECT_EQ(hatch->SetPattern(host::HatchPatternType::UserDefined, L"_USER"), host::Status::Ok);
        EXPECT_EQ(hatch->SetPatternSpace(50), host::Status::Ok);
        EXPECT_EQ(hatch->AppendLoop(host::hatch_loop::kPolyline | host::hatch_loop::kExternal,
                                    {{-100, -100}, {100, -100}, {100, 100}, {-100, 100}}, {}),
                  host::Status::Ok);
        ASSERT_TRUE(space->AppendEntity(std::move(hatch)));
        }
        ASSERT_EQ(host::dxf::Write(part, path).status(), host::Status::Ok);
    }
    static gentani::UnitRateRow Row(const wchar_t* rate)
    {
        // Field 3 ends up as the part's $P10 value, field 4 is the rate, field 5 replaces the
        // table's S501 and field 6 is the part path below the library folder.
        return {L"01", L"事務室", L"照明", L"P10値", rate, L"照明器具", L"機器\\照明\\LT-A"};
    }
    gentani::PlacementRequest Request(const wchar_t* rate)
    {
        gentani::PlacementRequest request;
        request.rows = {Row(rate)};
        // Joined to the part name to find the drawing: LT-A with -01 gives LT-A-01.dxf.
        request.viewSuffix = L"-01";
        request.linetype = L"DOT(01)";
        return request;
    }
    // The section's record lists its parts as handle texts, so ids are converted before they can
    // be compared with it.
    host::StringList Handles(const host::ObjectIdList& ids)
    {
        host::StringList out;
        for (const host::ObjectId id : ids)
            out.push_back(gentani::GetHandleText(id));
        return out;
    }
    host::ObjectId m_section;
};

TEST_F(RunPlacementTest, PlacesTheCountOnTheGridWithTheirRecords)
{
    const host::ObjectIdList placed = gentani::RunPlacement(m_section, Request(L"10"));
    // 24 / 10 is 2.4, and a started part counts as a whole one.
    ASSERT_EQ(placed.size(), 3u);  // 24 m2 at 10 m2 a part
    EXPECT_EQ(Read(m_section, gentani::kPlacedPartsApp), Handles(placed));
    // 12 columns 500 apart, starting half a column and 250 in from the base corner.
    const XY expected[] = {{250, 250}, {750, 250}, {1250, 250}};
    for (std::size_t i = 0; i < placed.size(); ++i) {
        SCOPED_TRACE(i);
        auto ref = host::OpenForRead<host::BlockReference>(placed[i]);
        ASSERT_TRUE(ref);
        ExpectNear(ref->Position(), expected[i]);
        EXPECT_NEAR(ref->ScaleFactors().sx, 0.5, 1e-9);  // field 1 at scale 100
        EXPECT_NEAR(ref->RotationRad(), 0.0, 1e-9);
        // The path is kept without the part name, ending in its backslash.
        EXPECT_EQ(Read(placed[i], L"KX_LINK"), (host::StringList{L"0|||01|機器\\照明\\|0|"}));
        const host::StringList attributes = Read(placed[i], L"KX_ATTR");
        const auto has = [&attributes](const std::wstring& start) {
            for (const std::wstring& element : attributes)
                if (element.rfind(start, 0) == 0)
                    return true;
            return false;
        };
        EXPECT_TRUE(has(L"S501|照明器具|")) << host::Join(attributes, L"\n");
        EXPECT_TRUE(has(L"$P10|P10値|2|0|99|0|")) << host::Join(attributes, L"\n");
        // An S401 element must exist, but without the 2500.7 of the part table, because placement
        // writes its own value there.
        EXPECT_TRUE(has(L"S401|") && !has(L"S401|2500.7")) << host::Join(attributes, L"\n");
    }
    auto first = host::OpenForRead<host::BlockReference>(placed[0]);
    EXPECT_EQ(first->Linetype(), L"DOT(01)");
    // The section keeps the unit-rate line with the count before rounding up.
    const std::wstring record = host::Join(Read(m_section, gentani::kUnitRateApp), L"\n");
    EXPECT_NE(record.find(L"2.4"), std::wstring::npos) << record;
    // The copies carry the row's $P10 value as their unit-rate record.
    EXPECT_EQ(Read(placed[1], gentani::kUnitRateApp), (host::StringList{L"P10値"}));
    Save("placed.dxf");
}

// A part whose table names its symbol drawing (SSNM with SDNM) and no scale: the symbol comes
// from that drawing at scale 1.0 whatever the drawing scale, in its single-line display, and the
// library's code layers it brought along are erased again.
TEST_F(RunPlacementTest, APartNamingItsSymbolDrawingIsPlacedFromItAtScaleOne)
{
    const fs::path lights = Folder() / "Parts" / "機器" / "照明";
    std::ofstream(lights / "LT-S.csv") << "x|x|SSNM|LT-SYM|1|0|1|1|\n"
                                          "x|x|SDNM|LT-SYM|1|0|1|1|\n";
    // The part gets a drawing of its own as well. If that one were taken by mistake, its 600 x 600
    // outline would show up among the members.
    WritePartDrawing(lights / "LT-S-01.dxf");
    {
        host::Database symbol = host::Database::CreateDefault();
        auto space = host::OpenForWrite<host::BlockRecord>(symbol.ModelSpaceId());
        const struct {
            const wchar_t* layer;
            // Each line ends at a different point, so the members found later can be traced back
            // to the layer they were drawn on.
            XY end;
        } lines[] = {{L"1", {100, 0}}, {L"2", {0, 100}}, {L"8", {-100, 0}}};
        for (const auto& line : lines) {
            auto made = std::make_unique<host::Line>(At({0, 0}), At(line.end));
            ASSERT_EQ(made->SetLayer(line.layer), host::Status::Ok);
            ASSERT_TRUE(space->AppendEntity(std::move(made)));
        }
        // Closed by hand because the database is written while this scope is still open.
        space.Close();
        ASSERT_EQ(host::dxf::Write(symbol, lights / "LT-SYM-01.dxf").status(), host::Status::Ok);
    }
    KxComn_SetScale(50);  // a scale list would give half size here
    gentani::PlacementRequest request = Request(L"10");
    request.rows[0][6] = L"機器\\照明\\LT-S";
    const host::ObjectIdList placed = gentani::RunPlacement(m_section, request);
    ASSERT_EQ(placed.size(), 3u);
    for (const host::ObjectId id : placed) {
        auto ref = host::OpenForRead<host::BlockReference>(id);
        ASSERT_TRUE(ref);
        EXPECT_DOUBLE_EQ(ref->ScaleFactors().sx, 1.0);
    }
    EXPECT_TRUE(gentani::GentaniBar().m_scaleFixed);
    EXPECT_EQ(gentani::GentaniBar().m_variantCode, L"01");
    // The symbol drawing's members, not the part file's outline: the single line of layer "1"
    // on the reference's layer, the double line of "2" gone, the one of "8" on the program's layer.
    auto ref = host::OpenForRead<host::BlockReference>(placed[0]);
    auto block = host::OpenForRead<host::BlockRecord>(ref->BlockRecordId());
    ASSERT_TRUE(block);
    std::vector<std::pair<std::wstring, XY>> members;
    // Layer and end point of each line, in the block's own order. The comparison below therefore
    // fixes the order of the members too.
    for (const host::ObjectId member : block->EntityIds())
        if (auto line = host::OpenForRead<host::Line>(member))
            members.emplace_back(line->Layer(), XY{line->EndPoint()->x, line->EndPoint()->y});
    EXPECT_EQ(members, (std::vector<std::pair<std::wstring, XY>>{{ref->Layer(), {100, 0}},
                                                                 {KXMAINTE_LAYER, {-100, 0}}}));
    auto layers = host::OpenForRead<host::SymbolTable>(host::WorkingDatabase()->LayerTableId());
    for (const wchar_t* code : {L"1", L"2", L"8"})
        EXPECT_FALSE(layers->Has(code)) << host::ToUtf8(code);
}

TEST_F(RunPlacementTest, WithoutSdnmThePartFileItselfGivesTheSymbol)
{
    const fs::path lights = Folder() / "Parts" / "機器" / "照明";
    // SSNM still names LT-A, whose drawing exists from SetUp. Without an SDNM row that name must
    // not lead to LT-A-01.dxf.
    std::ofstream(lights / "LT-N.csv") << "x|x|SSNM|LT-A|1|0|1|1|\n"
                                          "x|x|SSCL|1.0,0.5,0.3|1|0|1|1|\n";
    {
        host::Database part = host::Database::CreateDefault();
        auto space = host::OpenForWrite<host::BlockRecord>(part.ModelSpaceId());
        // A single line with an unusual length makes this drawing unmistakable in the placed
        // block.
        ASSERT_TRUE(space->AppendEntity(std::make_unique<host::Line>(At({0, 0}), At({0, 70}))));
        space.Close();
        ASSERT_EQ(host::dxf::Write(part, lights / "LT-N-01.dxf").status(), host::Status::Ok);
    }
    gentani::PlacementRequest request = Request(L"10");
    request.rows[0][6] = L"機器\\照明\\LT-N";
    const host::ObjectIdList placed = gentani::RunPlacement(m_section, request);
    ASSERT_EQ(placed.size(), 3u);
    auto ref = host::OpenForRead<host::BlockReference>(placed[0]);
    EXPECT_NEAR(ref->ScaleFactors().sx, 0.5, 1e-9) << "its scale list at scale 100";
    EXPECT_FALSE(gentani::GentaniBar().m_scaleFixed);
    auto block = host::OpenForRead<host::BlockRecord>(ref->BlockRecordId());
    ASSERT_TRUE(block);
    const host::ObjectIdList members = block->EntityIds();
    ASSERT_EQ(members.size(), 1u) << "the part file's one line, not LT-A's outline";
    EXPECT_TRUE(host::OpenForRead<host::Line>(members[0])->EndPoint()->IsEqualTo(At({0, 70})));
}

TEST_F(RunPlacementTest, HatchesOfThePartBlockBecomeLinesOfWeightZero)
{
    auto hatch = std::make_unique<host::Hatch>();
    ASSERT_EQ(hatch->SetPattern(host::HatchPatternType::UserDefined, L"_USER"), host::Status::Ok);
    ASSERT_EQ(hatch->SetPatternSpace(50), host::Status::Ok);
    ASSERT_EQ(hatch->AppendLoop(host::hatch_loop::kPolyline | host::hatch_loop::kExternal,
                                {{-100, -100}, {100, -100}, {100, 100}, {-100, 100}}, {}),
              host::Status::Ok);
    std::vector<std::unique_ptr<host::Entity>> members;
    members.push_back(std::make_unique<host::Line>(At({0, 0}), At({300, 0})));
    members.push_back(std::move(hatch));
    // The call is given a reference but changes the block definition behind it, so the members are
    // read from the definition afterwards.
    const host::ObjectId block = AddBlock(L"KK-0001", std::move(members));
    const host::ObjectId ref = AddReference(block);
    gentani::ExplodeBlockHatches(ref);
    auto record = host::OpenForRead<host::BlockRecord>(block);
    int lines = 0;
    for (const host::ObjectId id : record->EntityIds()) {
        auto member = host::OpenForRead<host::Entity>(id);
        EXPECT_EQ(host::Cast<host::Hatch>(member.get()), nullptr);
        if (host::Cast<host::Line>(member.get()) != nullptr &&
            member->GetLineWeight() == host::LineWeight::W000)
            ++lines;
    }
    // A spacing of 50 across a square of 200 gives several lines. Asking for more than one means
    // that the drawn line alone could not satisfy the check.
    EXPECT_GT(lines, 1);  // the pattern's lines; the drawn line keeps its own weight
    // A plain line is no block reference. The call has to return without doing harm, and nothing
    // beyond that is checked.
    gentani::ExplodeBlockHatches(AddToModelSpace(std::make_unique<host::Line>(At({0, 0}),
                                                                              At({1, 0}))));
}

TEST_F(RunPlacementTest, PlacingAgainKeepsTheEarlierPartsAndDropsStaleHandles)
{
    // A rate with an asterisk is the number of parts itself, whatever the area: two here, where a
    // plain 2 would mean 2 m2 a part and give twelve.
    const host::ObjectIdList first = gentani::RunPlacement(m_section, Request(L"*2"));
    ASSERT_EQ(first.size(), 2u);
    {
        // The erased part's handle is still in the section's record at this point. The second run
        // has to drop it while it appends its own.
        auto gone = host::OpenForWrite<host::Entity>(first[1]);
        ASSERT_EQ(gone->Erase(), host::Status::Ok);
    }
    const host::ObjectIdList second = gentani::RunPlacement(m_section, Request(L"*2"));
    ASSERT_EQ(second.size(), 2u);
    EXPECT_TRUE(host::OpenForRead<host::Entity>(first[0]));
    // Survivors come first in their old order, followed by the new parts.
    const host::StringList expected = {gentani::GetHandleText(first[0]),
                                       gentani::GetHandleText(second[0]),
                                       gentani::GetHandleText(second[1])};
    EXPECT_EQ(Read(m_section, gentani::kPlacedPartsApp), expected);
}

TEST_F(RunPlacementTest, NothingIsPlacedWithoutCountDrawingOrRow)
{
    EXPECT_TRUE(gentani::RunPlacement(m_section, Request(L"*0")).empty());
    gentani::PlacementRequest missing = Request(L"10");
    missing.viewSuffix = L"-05";  // no such drawing
    EXPECT_TRUE(gentani::RunPlacement(m_section, missing).empty());
    gentani::PlacementRequest outside = Request(L"10");
    // The request has one row, so index 3 lies beyond its end and must be refused instead of read.
    outside.selectedRow = 3;
    EXPECT_TRUE(gentani::RunPlacement(m_section, outside).empty());
    // None of the three failed attempts may leave a record behind, not even an empty one. Read
    // reports a missing record as "<absent>".
    EXPECT_EQ(Read(m_section, gentani::kPlacedPartsApp), (host::StringList{L"<absent>"}));
}

TEST_F(RunPlacementTest, TheSelectedRowUsesTheEditedRateAndIsFoundByItsTable)
{
    gentani::PlacementRequest request = Request(L"10");
    // The added row goes in front, which moves LT-A to index 1. A lookup that just took the first
    // row would be noticed.
    request.rows.insert(request.rows.begin(), Row(L"1"));
    request.rows.front()[6] = L"機器\\照明\\LT-B";
    const std::wstring parts = host::PathToText(Folder() / "Parts") + L"\\";
    // The lookup gets the full path of the part's table, while rows hold the path below the
    // library folder without extension. The lower-case lt-a shows that case is ignored.
    request.selectedRow =
        gentani::FindUnitRateRow(request.rows, parts + L"機器\\照明\\lt-a.csv");
    EXPECT_EQ(request.selectedRow, 1);
    EXPECT_EQ(gentani::FindUnitRateRow(request.rows, parts + L"機器\\照明\\LT-C.csv"), -1);
    // The edited rate replaces the row's own 10. A rate of 0 takes the area as the count, so 24 m2
    // give 24 parts where the row's rate would give three.
    request.selectedRate = L"0";  // the area itself
    EXPECT_EQ(gentani::RunPlacement(m_section, request).size(), 24u);
}

}  // namespace

namespace {

using namespace gentani_test;

// KX_CAL_GENTANIHAITI's body with a part handed over: placed by the bar's rate, and the
// document's write lock given back on every outcome.
class PlaceHandedOverPart : public RunPlacementTest {
protected:
    void SetUp() override
    {
        RunPlacementTest::SetUp();
        const fs::path tables = Folder() / "System" / "計算データ" / "室別諸元表（原単位表）";
        fs::create_directories(tables);
        // The table's rate is 10 and the bar's is *4. The two lead to different counts, three and
        // four, so the result shows which one was used.
        std::ofstream(tables / "事務所.csv") << "A1|事務室|k|p1|10|s|機器\\照明\\LT-A\n";
        CGentaniJob01& bar = gentani::GentaniBar();
        bar.m_buildingUse = L"事務所";
        bar.m_roomUse = L"事務室";
        bar.m_unitRateText = L"*4";
        // Messages collected earlier are dropped, so a test can count just its own.
        host::Transcript::Get().Clear();
    }
    void HandOver(const std::wstring& partName)
    {
        const std::wstring lights = host::PathToText(Folder() / "Parts") + L"\\機器\\照明\\";
        host::Document* doc = host::DocumentManager::Get().Current();
        ASSERT_NE(doc, nullptr);
        // A successful hand-over takes the document's write lock and leaves it held.
        // PlaceCurrentSection has to give it back, whatever becomes of the part.
        ASSERT_TRUE(gentani::HandOverPart(*doc, lights + partName + L"-01.dxf",
                                          lights + partName + L".csv", L""));
        EXPECT_EQ(doc->CurrentLock(), host::LockMode::Write);
    }
    static bool Unlocked()
    {
        // Both halves are needed: the hand-over must be forgotten as well as the lock released, or
        // the next command would still find a pending part.
        return gentani::PendingHandOver().document == nullptr &&
               host::DocumentManager::Get().Current()->CurrentLock() != host::LockMode::Write;
    }
};

TEST_F(PlaceHandedOverPart, PlacesByTheBarsRateAndReleasesTheLock)
{
    HandOver(L"LT-A");
    gentani::PlaceCurrentSection();
    EXPECT_EQ(Read(m_section, gentani::kPlacedPartsApp).size(), 4u);
    EXPECT_TRUE(Unlocked());
}

TEST_F(PlaceHandedOverPart, APartOutsideTheRowsPlacesNothingAndReleasesTheLock)
{
    // The hand-over itself accepts this part. It is refused later, when no unit-rate row of the
    // bar's room use names its table.
    HandOver(L"LT-B");
    gentani::PlaceCurrentSection();
    EXPECT_EQ(Read(m_section, gentani::kPlacedPartsApp), (host::StringList{L"<absent>"}));
    EXPECT_TRUE(Unlocked());
}

TEST_F(PlaceHandedOverPart, ALostSectionIsSaidForgottenAndReleasesTheLock)
{
    {
        // The section goes while its handle stays in the section state, so the command meets a
        // handle that no longer leads to a usable entity.
        auto section = host::OpenForWrite<host::Entity>(m_section);
        ASSERT_EQ(section->Erase(), host::Status::Ok);
    }
    HandOver(L"LT-A");
    gentani::PlaceCurrentSection();
    ASSERT_EQ(host::Transcript::Get().MessageBoxes().size(), 1u);
    EXPECT_EQ(host::Transcript::Get().MessageBoxes()[0].text, L"区画設定がされていません。");
    // The stale handle is cleared after the message, so the state no longer points to the erased
    // section.
    EXPECT_TRUE(gentani::Section().sectionHandle.empty());
    EXPECT_TRUE(Unlocked());
}

}  // namespace
