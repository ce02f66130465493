// The drawing-scale change on the small plan of data/scale (drawn at 1:100, changed to 1:50):
// symbols redrawn from the library files, the SSCL rule, WALL placement, plain one-point blocks,
// the re-join chain with its undo group and progress meter, the unchanged-scale case and an Esc
// during a re-join. KX_REJOB1 is a stand-in that takes the point the chain sends it, in the place
// of the route-edit engine.
#include "tarvo/app/scale_change.h"
#include "tarvo/common/scale_change_flags.h"
#include "tarvo/duct/core/route_part_pick.h"
#include "tarvo/common/annotation_settings.h"
#include "tarvo/common/section/size_anno_text.h"

#include "hostutil/commands.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/part_blocks.h"
#include "leader_anno_fixture.h"
#include "queued_commands.h"
#include "scale_drawing_fixture.h"
#include "tarvo/common/drawing_scale.h"
#include "tarvo/standin/pending_calls.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/app/scale_step_watch.h"
#include "tarvo/pipe/common/pipe_replace.h"
#include "tarvo/common/routines/route_edit_preset.h"

#include "host/base/format.h"
#include "host/base/modules.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/hatch.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/undo_history.h"
#include "host/editor/command_loop.h"
#include "host/editor/command_stack.h"
#include "host/editor/host_commands/host_commands.h"
#include "host/editor/plugin.h"
#include "host/editor/prompts.h"
#include "host/editor/sysvars.h"
#include "host/ui/status_progress.h"
#include "host/ui/transcript.h"

#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

constexpr wchar_t kGroup[] = L"SCALECHANGETEST";

// The layers of the lines in the block the reference shows, in block order.
std::vector<std::wstring> LineLayersOf(host::ObjectId reference)
{
    std::vector<std::wstring> layers;
    auto opened = host::OpenForRead<host::BlockReference>(reference);
    if (!opened)
        return layers;
    auto block = host::OpenForRead<host::BlockRecord>(opened->BlockRecordId());
    if (!block)
        return layers;
    for (const host::ObjectId id : block->EntityIds())
        if (auto line = host::OpenForRead<host::Line>(id))
            layers.push_back(line->Layer());
    return layers;
}

struct Rejoin {
    host::ObjectId block;     // the edit target the chain set
    host::Point3d point;      // the point it typed
    bool partVisible = true;  // the first record's part while it is re-joined
};
std::vector<Rejoin>* g_rejoins = nullptr;
bool g_cancelRejoin = false;

// KX_REJOB1 stand-in: takes the point sent after it as the route-edit engine's drag does (the
// next queued text answers it), then ends, or is cancelled as by an Esc at its next prompt.
void RejoinStandIn()
{
    // The route edit's part pick takes the part KX_SCALE_STEP armed, without asking.
    host::ObjectId picked;
    host::ObjectId holder;
    host::Point3d at;
    EXPECT_EQ(PickRoutePart(picked, holder, at, L"Route part: "), kPickNormal);
    if (host::Document* doc = host::DocumentManager::Get().Current())
        if (auto sent = host::TakeSentText(*doc))
            host::PushInputFront(std::move(*sent));
    host::PromptOptions options;
    options.prompt = L"Point: ";
    const auto answer = host::PromptPoint(options);
    if (g_rejoins != nullptr && answer.status == host::Status::Normal)
        g_rejoins->push_back(
            {holder, answer.value,
             host::OpenForRead<host::Entity>(ScaleStepQueue().front().part)->IsVisible()});
    if (g_cancelRejoin)
        host::MarkCommandCancelled();
}

class ScaleChangeTest : public ScaleDrawingTest {
protected:
    void SetUp() override
    {
        ScaleDrawingTest::SetUp();
        host::RegisterHostCommands();
        ASSERT_EQ(host::SetVarInt(L"FILEDIA", 0), host::Status::Normal);
        fs::copy(TestData() / "scale" / "Parts", Installation() / "Parts",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        auto& stack = host::CommandStack::Get();
        ASSERT_EQ(stack.Add(kGroup, L"KX_SCALE_CHGE", L"KX_SCALE_CHGE", host::CommandFlags::Modal,
                            &ScaleChangeCommand),
                  host::Status::Ok);
        ASSERT_EQ(stack.Add(kGroup, L"KX_SCALE_STEP", L"KX_SCALE_STEP", host::CommandFlags::Modal,
                            &ScaleStepCommand),
                  host::Status::Ok);
        ASSERT_EQ(stack.Add(kGroup, L"KX_REJOB1", L"KX_REJOB1", host::CommandFlags::Modal,
                            &RejoinStandIn),
                  host::Status::Ok);
        auto wireMark = host::LoadPlugIn(KX_WIREMARK_MODULE_PATH);
        ASSERT_TRUE(wireMark) << host::ToUtf8(wireMark.error().message);
        g_rejoins = &m_rejoins;
        g_cancelRejoin = false;

        OpenPlan();
    }
    // The plan as the fixture has it, the only open drawing, its scale changed to 1:50 (as the
    // annotation-scale follow-up leaves it).
    void OpenPlan()
    {
        host::DocumentManager::Get().CloseAll();
        m_parts.clear();
        fs::copy_file(TestData() / "scale" / "scale_plan.dxf", Root() / "scale_plan.dxf",
                      fs::copy_options::overwrite_existing);
        auto doc = host::DocumentManager::Get().Open(Root() / "scale_plan.dxf");
        ASSERT_TRUE(doc) << host::ToUtf8(doc.error().message);
        m_db = &(*doc)->GetDatabase();
        FindParts();
        KxComn_SetScale(50);
        ScaleChange() = {100, 50};
    }
    void TearDown() override
    {
        g_rejoins = nullptr;
        g_cancelRejoin = false;
        (void)host::CommandStack::Get().RemoveGroup(kGroup);
        host::DocumentManager::Get().CloseAll();
        (void)host::UnloadPlugIn(L"WireMark.arx");
        ScaleDrawingTest::TearDown();
    }

    // The parts of the plan by part name (KX_ELEMENT) or block name.
    void FindParts()
    {
        auto space = host::OpenForRead<host::BlockRecord>(m_db->ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds()) {
            wchar_t name[260] = {};
            if (KxComn_GetIDByBlockName(id, name) == 0)
                m_parts[name] = id;
        }
        for (const wchar_t* name :
             {L"KK-FCU-1", L"KK-FCU-2", L"RT-001", L"RT-002", L"RT-003", L"RT-004", L"RT-005",
              L"RT-W01", L"RTM-001", L"RTM-002", L"RTM-003", L"RT-D01", L"RT-D02", L"MK"})
            ASSERT_TRUE(m_parts.count(name)) << host::ToUtf8(name);
    }
    host::ObjectId Part(const wchar_t* name) { return m_parts.at(name); }

    static int TranscriptCount(std::wstring_view line)
    {
        int n = 0;
        for (const std::wstring& l : host::Transcript::Get().Lines())
            n += l.find(line) != std::wstring::npos ? 1 : 0;
        return n;
    }

    // The circles and texts of the part's block definition.
    struct Symbol {
        int circles = 0;
        std::vector<std::wstring> texts;
    };
    static Symbol SymbolOf(host::ObjectId part)
    {
        Symbol symbol;
        auto reference = host::OpenForRead<host::BlockReference>(part);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        for (const host::ObjectId id : block->EntityIds()) {
            auto entity = host::OpenForRead<host::Entity>(id);
            if (host::Cast<host::Circle>(entity.get()) != nullptr)
                ++symbol.circles;
            if (const auto* text = host::Cast<host::Text>(entity.get()))
                symbol.texts.push_back(text->TextString());
        }
        return symbol;
    }
    static bool IsErased(host::ObjectId id)
    {
        auto object = host::OpenForRead<host::DbObject>(id, true);
        return !object || object->IsErased();
    }

    host::Database* m_db = nullptr;
    std::map<std::wstring, host::ObjectId> m_parts;
    std::vector<Rejoin> m_rejoins;
};

struct Placement {
    const wchar_t* part;
    host::Scale3d scale;
    host::Point3d position;
};

void ExpectPlacements(const std::vector<Placement>& expected,
                      const std::map<std::wstring, host::ObjectId>& parts)
{
    for (const Placement& p : expected) {
        SCOPED_TRACE(host::ToUtf8(p.part));
        auto reference = host::OpenForRead<host::BlockReference>(parts.at(p.part));
        ASSERT_TRUE(reference);
        EXPECT_NEAR(reference->ScaleFactors().sx, p.scale.sx, 1e-9);
        EXPECT_NEAR(reference->ScaleFactors().sy, p.scale.sy, 1e-9);
        EXPECT_NEAR(reference->ScaleFactors().sz, p.scale.sz, 1e-9);
        EXPECT_NEAR(reference->Position().x, p.position.x, 1e-6);
        EXPECT_NEAR(reference->Position().y, p.position.y, 1e-6);
        EXPECT_TRUE(reference->IsVisible());
    }
}

TEST(ScaleChangeNames, SymbolFilesNameFolderSymbolScaleAndNumber)
{
    struct Case {
        double scale;
        const wchar_t* extension;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {50, L"dxf", L"C:\\kx\\Parts\\機器\\空調機器\\FCU_50-01.dxf"},
        {100, L"kxf", L"C:\\kx\\Parts\\機器\\空調機器\\FCU_100-01.kxf"},
        {62.5, L"dxf", L"C:\\kx\\Parts\\機器\\空調機器\\FCU_62-01.dxf"},  // a whole number
    };
    for (const Case& c : cases)
        EXPECT_EQ(SymbolFileName(L"C:\\kx\\Parts\\", L"機器\\空調機器\\", L"FCU", c.scale, L"01",
                                 c.extension),
                  c.expected);
}

TEST_F(ScaleChangeTest, PartsAreRescaledAndTheirConnectionsRejoinedOneByOne)
{
    ASSERT_TRUE(ApiComn_sendCommand(L"KX_SCALE_CHGE", false, true, false));
    RunQueuedCommandsUntilIdle();

    // Seven SSCL entries at 1:50 (step 3): 80 x 0.01 x 50; on the wall, its snap point (540,0)
    // stays. Two entries: 1 x 0.01 x 50, in place. The plain one-point block: 1.25 x 50 / 100.
    ExpectPlacements({{L"KK-FCU-1", {40, 40, 40}, {300, 0, 0}},
                      {L"KK-FCU-2", {0.5, 0.5, 0.5}, {3000, 0, 0}},
                      {L"MK", {0.625, -0.625, 0.625}, {0, -1500, 0}}},
                     m_parts);
    for (const wchar_t* name : {L"KK-FCU-1", L"KK-FCU-2"}) {
        SCOPED_TRACE(host::ToUtf8(name));
        const Symbol symbol = SymbolOf(Part(name));
        EXPECT_EQ(symbol.circles, 1) << "the 1:50 symbol";
        EXPECT_EQ(symbol.texts, std::vector<std::wstring>{L"A-1"})
            << "the drawing's text stays, the file's goes";
    }
    EXPECT_FALSE(IsErased(Part(L"RT-001")));
    EXPECT_FALSE(IsErased(Part(L"RT-002")));

    // One re-join per connection: KK-FCU-1's left (RT-002) and right (RT-001), then KK-FCU-2's
    // left (RT-001); each typed the part's target position and named the part as edit target.
    // KK-FCU-1, named by two records, stays hidden between its first and its last re-join.
    ASSERT_EQ(m_rejoins.size(), 3u);
    const Rejoin expected[] = {{Part(L"KK-FCU-1"), {300, 0, 0}, true},
                               {Part(L"KK-FCU-1"), {300, 0, 0}, false},
                               {Part(L"KK-FCU-2"), {3000, 0, 0}, true}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(m_rejoins[i].block, expected[i].block) << i;
        EXPECT_EQ(m_rejoins[i].partVisible, expected[i].partVisible) << i;
        EXPECT_NEAR(m_rejoins[i].point.x, expected[i].point.x, 1e-6) << i;
        EXPECT_NEAR(m_rejoins[i].point.y, expected[i].point.y, 1e-6) << i;
    }

    EXPECT_TRUE(ScaleStepQueue().empty());
    EXPECT_FALSE(host::StatusProgress().IsShown());
    EXPECT_EQ(host::UndoGroupDepth(*m_db), 0);
    EXPECT_EQ(TranscriptCount(L"KXWT_CHANGESCALE2"), 1);
    EXPECT_EQ(ScaleChange().registered, 50);
    EXPECT_EQ(scaleChangeRunning, 0);

    // The change and its re-joins are one undo step.
    EXPECT_EQ(host::UndoSteps(*m_db, 1), 1u);
    ExpectPlacements({{L"KK-FCU-1", {90, 90, 90}, {0, 0, 0}},
                      {L"KK-FCU-2", {1, 1, 1}, {3000, 0, 0}},
                      {L"MK", {1, -1, 1}, {0, -1500, 0}}},
                     m_parts);
}

TEST_F(ScaleChangeTest, TheProgressMeterCountsTheQueue)
{
    // Ran up to the first re-join: three records wait, their meter runs over 0 to 3.
    ScaleChangeCommand();
    ASSERT_EQ(ScaleStepQueue().size(), 3u);
    EXPECT_TRUE(host::StatusProgress().IsShown());
    EXPECT_EQ(host::StatusProgress().Label(), kScaleStepProgressLabel);
    EXPECT_EQ(host::StatusProgress().Upper(), 3);
    EXPECT_EQ(host::UndoGroupDepth(*m_db), 1);
    // Only the first record's piece is taken away before its re-join.
    EXPECT_TRUE(IsErased(Part(L"RT-002")));
    EXPECT_FALSE(IsErased(Part(L"RT-001")));
    RunQueuedCommandsUntilIdle();
    EXPECT_FALSE(host::StatusProgress().IsShown());
}

TEST_F(ScaleChangeTest, UnchangedScaleWithLeftAccessoriesDoesNothing)
{
    Settings().leaveAccessoriesScale = true;
    ScaleChange() = {50, 50};
    ASSERT_TRUE(ApiComn_sendCommand(L"KX_SCALE_CHGE", false, true, false));
    RunQueuedCommandsUntilIdle();
    ExpectPlacements({{L"KK-FCU-1", {90, 90, 90}, {0, 0, 0}},
                      {L"KK-FCU-2", {1, 1, 1}, {3000, 0, 0}},
                      {L"MK", {1, -1, 1}, {0, -1500, 0}}},
                     m_parts);
    EXPECT_EQ(SymbolOf(Part(L"KK-FCU-1")).circles, 0);
    EXPECT_EQ(TranscriptCount(L"KXWT_CHANGESCALE2"), 0);
    EXPECT_EQ(host::UndoStepCount(*m_db), 0u);

    // A changed scale with the same setting runs.
    ScaleChange() = {100, 50};
    ASSERT_TRUE(ApiComn_sendCommand(L"KX_SCALE_CHGE", false, true, false));
    RunQueuedCommandsUntilIdle();
    ExpectPlacements({{L"KK-FCU-1", {40, 40, 40}, {300, 0, 0}}}, m_parts);
    EXPECT_EQ(TranscriptCount(L"KXWT_CHANGESCALE2"), 1);
}

TEST_F(ScaleChangeTest, TheRealAddInBringsAWireSizeTextToTheNewScale)
{
    (void)host::UnloadPlugIn(L"WireMark.arx");
    auto wireMark = host::LoadPlugIn(KX_REAL_WIREMARK_MODULE_PATH);
    ASSERT_TRUE(wireMark) << host::ToUtf8(wireMark.error().message);
    // A size text of 3 mm written at scale 100 with 1 mm clearance in the wire-size piece.
    const host::ObjectId wire = Part(L"RT-W01");
    ASSERT_TRUE(hostutil::XDataStrings(wire, L"KX_WIRESIZE"));
    host::ObjectId text;
    {
        auto reference = host::OpenForRead<host::BlockReference>(wire);
        auto block = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId());
        ASSERT_TRUE(block);
        auto entity = std::make_unique<host::Text>(host::Point3d(50, 100, 0), L"IV1.6-3", 300.0);
        (void)entity->SetLayer(L"_KX_配線サイズ");
        auto added = block->AppendEntity(std::move(entity));
        ASSERT_TRUE(added);
        text = *added;
    }
    ASSERT_EQ(hostutil::WriteXDataValues(text, L"KX_JOSU_INDEX",
                                         {{1000, std::wstring(L"1")},
                                          {1000, std::wstring(L"2")},
                                          {1000, std::wstring(L"3")},
                                          {1000, std::wstring(L"100")},
                                          {1000, std::wstring(L"1")},
                                          {1010, host::Point3d(50, 100, 0)}}),
              hostutil::XDataWrite::Written);
    ResetScaleChange();
    ScaleChangeCommand();
    RunQueuedCommandsUntilIdle();
    auto rescaled = host::OpenForRead<host::Text>(text);
    ASSERT_TRUE(rescaled);
    EXPECT_DOUBLE_EQ(rescaled->Height(), 150.0) << "3 mm at scale 50";
    EXPECT_TRUE(rescaled->Position().IsEqualTo({50, 50, 0})) << "its 1 mm clearance at scale 50";
}

TEST_F(ScaleChangeTest, GroupsMarksAndWireNotesAreHandedToTheirEngines)
{
    struct Case {
        const char* name;
        bool leaveAccessories;
        bool brokenSymbols;  // ChangeBrokenSymbolScale asked, at the registered scale
    };
    const Case cases[] = {
        {"accessories rescaled", false, false},
        {"accessories left, scale changed", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenPlan();
        // Leader annotations sized for the plan's former scale, one per piece.
        std::map<std::wstring, host::ObjectId> notes;
        for (const wchar_t* name : {L"RT-W01", L"RTM-001", L"RTM-002", L"RT-003"})
            notes[name] = MakeLeaderAnnotation(*m_db, {Part(name)}, L"N", {false}, 100).text;
        Settings().leaveAccessoriesScale = c.leaveAccessories;
        // The pipe marks are of SGP 50, drawn from the material table's drawing when rebuilt.
        std::error_code ec;
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data" / "System" / "材質", SystemDir() / "材質",
                 fs::copy_options::recursive | fs::copy_options::skip_existing, ec);
        for (const wchar_t* mark : {L"RTM-001", L"RTM-003"})
            ASSERT_EQ(hostutil::WriteXDataStrings(Part(mark), L"KX_ATTR",
                                                  {L"2|RTM|1|", L"S120|50|1|0|99|1|",
                                                   L"S040|SGP|1|0|99|1|"}),
                      hostutil::XDataWrite::Written);
        std::map<std::wstring, host::ObjectId> oldDefinitions;
        for (const wchar_t* mark : {L"RTM-001", L"RTM-003"})
            oldDefinitions[mark] = host::OpenForRead<host::BlockReference>(Part(mark))->BlockRecordId();
        ClearPendingCalls();
        host::Transcript::Get().Clear();
        ResetScaleChange();
        ScaleChangeCommand();

        // The pipe runs of their own are redrawn single-line as pipe groups: each piece becomes
        // its one line (the centre line and the pipe-layer line it had are gone). The route mark
        // RTM-003 is double-line and stays so; the equipment's group starts with equipment,
        // whose pieces no route engine redraws.
        for (const wchar_t* pipe : {L"RT-003", L"RT-004", L"RT-005"}) {
            SCOPED_TRACE(host::ToUtf8(pipe));
            const std::vector<std::wstring> lines = LineLayersOf(Part(pipe));
            EXPECT_EQ(lines.size(), 1u);
            if (lines.size() == 1u) {
                EXPECT_NE(lines.front(), L"_KX_中心線");
            }
        }
        EXPECT_EQ(LineLayersOf(Part(L"RT-001")).size(), 2u);
        EXPECT_GT(LineLayersOf(Part(L"RTM-003")).size(), 2u) << "double-line from its drawing";
        // The duct group is switched to single-line as a whole: each piece is redrawn as its one
        // axis line (the centre line and the pipe-layer line it had are gone).
        for (const wchar_t* duct : {L"RT-D01", L"RT-D02"}) {
            SCOPED_TRACE(host::ToUtf8(duct));
            const std::vector<std::wstring> lines = LineLayersOf(Part(duct));
            EXPECT_EQ(lines.size(), 1u);
            if (lines.size() == 1u) {
                EXPECT_NE(lines.front(), L"_KX_中心線");
            }
        }
        // The ducts' single-line factor: 1.25 x 50 / 100, times $P01 where it is given.
        EXPECT_EQ(hostutil::XDataStrings(Part(L"RT-D01"), L"KX_DUCTPARA"),
                  (host::StringList{L"部品配置:0", L"単線倍率:1.250000"}));
        EXPECT_EQ(hostutil::XDataStrings(Part(L"RT-D02"), L"KX_DUCTPARA"),
                  (host::StringList{L"部品配置:0", L"単線倍率:0.625000"}));
        // Pieces touching no piece of a group of their own get their leader notes made again,
        // sized for the new scale; a piece of a group keeps its note as it was.
        for (const auto& [name, text] : notes) {
            SCOPED_TRACE(host::ToUtf8(name));
            const bool remade = name != L"RT-003";
            EXPECT_EQ(StringsOf(text, kTextScaleApp).front(),
                      remade ? L"50.000000" : L"100.000000");
            EXPECT_NE(ContentsOf(text) == L"N", remade);
        }
        // Route marks are rebuilt along their ends by their route kind: the pipe marks (also on a
        // run whose root carries SM01) from the drawing of their size, the duct mark by its
        // engine's builder.
        for (const auto& [mark, y] : {std::pair{L"RTM-001", 4000.0}, std::pair{L"RTM-003", 6000.0}}) {
            SCOPED_TRACE(host::ToUtf8(mark));
            auto reference = host::OpenForRead<host::BlockReference>(Part(mark));
            EXPECT_NE(reference->BlockRecordId(), oldDefinitions[mark]);
            EXPECT_NEAR(reference->Position().x, 5000, 1e-9);
            EXPECT_NEAR(reference->Position().y, y, 1e-9);
            int hatches = 0;
            double farEnd = 0;
            auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
            for (const host::ObjectId id : block->EntityIds()) {
                if (host::OpenForRead<host::Hatch>(id))
                    ++hatches;
                if (auto point = host::OpenForRead<host::PointEntity>(id);
                    point && point->Layer() == KXCONECT_LAYER)
                    farEnd = std::max(farEnd, point->Position().x);
            }
            EXPECT_EQ(hatches, 1) << "the SGP50 drawing";
            EXPECT_NEAR(farEnd, 600, 1e-6) << "stretched to the mark's length";
        }
        {
            // The duct mark is redrawn in its own block between its ends.
            const host::ObjectId duct = Part(L"RTM-002");
            std::vector<host::Point3d> ends;
            host::ObjectId id = duct;
            ASSERT_EQ(KxComn_GetConnectPoint(id, ends, KXCONECT_LAYER.c_str(), nullptr), 0);
            ASSERT_GE(ends.size(), 2u);
            EXPECT_NEAR(ends[0].x, 5000, 1e-6);
            EXPECT_NEAR(ends[0].y, 5000, 1e-6);
            EXPECT_NEAR(ends[1].x, 5600, 1e-6);
        }
        const std::wstring wire = Part(L"RT-W01").GetHandle().ToText();
        EXPECT_EQ(TranscriptCount(L"ChangeTextScale " + wire), 1);
        EXPECT_EQ(TranscriptCount(L"ChangeBrokenSymbolScale 100 " + wire), c.brokenSymbols ? 1 : 0);
        EXPECT_EQ(rescaleRedraw, c.brokenSymbols ? 1 : 0);
        (void)host::StatusProgress().Restore();
    }
}

TEST_F(ScaleChangeTest, TheFirstDragMoveBringsBackWhatTheRejoinTookAway)
{
    for (const wchar_t* name : {L"RT-003", L"RT-004"})
        EraseForScaleStep(Part(name));
    StConnect record;
    record.part = Part(L"KK-FCU-1");
    record.pieces = {Part(L"RT-002")};
    record.restoreList = {Part(L"RT-003"), Part(L"RT-004")};
    ScaleStepQueue().push_back(record);
    ScaleStepRejobStart(nullptr);
    EXPECT_FALSE(IsErased(Part(L"RT-003")));
    EXPECT_FALSE(IsErased(Part(L"RT-004")));
}

TEST_F(ScaleChangeTest, EscDuringARejoinRestoresThePiecesAndClosesTheUndoGroup)
{
    g_cancelRejoin = true;
    ASSERT_TRUE(ApiComn_sendCommand(L"KX_SCALE_CHGE", false, true, false));
    RunQueuedCommandsUntilIdle();

    ASSERT_EQ(m_rejoins.size(), 1u) << "the chain stops at the cancelled re-join";
    EXPECT_FALSE(IsErased(Part(L"RT-001")));
    EXPECT_FALSE(IsErased(Part(L"RT-002")));
    // The parts stay rescaled, visible at their new places.
    ExpectPlacements(
        {{L"KK-FCU-1", {40, 40, 40}, {300, 0, 0}}, {L"KK-FCU-2", {0.5, 0.5, 0.5}, {3000, 0, 0}}},
        m_parts);
    EXPECT_TRUE(ScaleStepQueue().empty());
    EXPECT_FALSE(host::StatusProgress().IsShown());
    EXPECT_EQ(host::UndoGroupDepth(*m_db), 0);
    EXPECT_FALSE(ScaleStepChainOpen());

    // Undone as one step, the pieces erased for the re-joins included.
    EXPECT_EQ(host::UndoSteps(*m_db, 1), 1u);
    ExpectPlacements({{L"KK-FCU-1", {90, 90, 90}, {0, 0, 0}}}, m_parts);
    EXPECT_FALSE(IsErased(Part(L"RT-001")));
    EXPECT_FALSE(IsErased(Part(L"RT-002")));
}

// The size and height notes of a single-line pipe run, written for 1:100, are written again at
// the text height of 1:50 when the run is redrawn.
TEST_F(ScaleChangeTest, ASingleLinePipeRunIsRedrawnWithItsNotesAtTheNewTextHeight)
{
    const auto& heights = AutoAnno_Settings().pipe.textHeights;
    const double oldHeight = heights[ScaleBandIndex(100)] * 100;
    const double newHeight = heights[ScaleBandIndex(50)] * 50;
    for (const wchar_t* pipe : {L"RT-003", L"RT-004"}) {
        ASSERT_EQ(hostutil::WriteXDataStrings(Part(pipe), L"KX_ATTR",
                                              {L"0|RT|1|", L"S120|50|1|0|99|1|",
                                               L"S401|1500|1|0|99|1|", L"S040|SGP|1|0|99|1|"}),
                  hostutil::XDataWrite::Written);
        auto reference = host::OpenForRead<host::BlockReference>(Part(pipe));
        auto block = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId());
        for (const auto& [layer, text] : {std::pair{KXANNOSIZE_LAYER, L"50A"},
                                          std::pair{KXANNOFL_LAYER, L"FL+1500"}}) {
            auto note = std::make_unique<host::Text>();
            (void)note->SetTextString(text);
            (void)note->SetHeight(oldHeight);
            (void)note->SetLayer(layer);
            ASSERT_TRUE(block->AppendEntity(std::move(note)));
        }
    }
    ResetScaleChange();
    ScaleChangeCommand();
    for (const wchar_t* pipe : {L"RT-003", L"RT-004"}) {
        SCOPED_TRACE(host::ToUtf8(pipe));
        std::map<std::wstring, std::vector<std::pair<std::wstring, double>>> notes;
        auto reference = host::OpenForRead<host::BlockReference>(Part(pipe));
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        for (const host::ObjectId id : block->EntityIds())
            if (auto text = host::OpenForRead<host::Text>(id))
                notes[text->Layer()].emplace_back(text->TextString(), text->Height());
        using Notes = std::vector<std::pair<std::wstring, double>>;
        EXPECT_EQ(notes[KXANNOSIZE_LAYER], (Notes{{L"50A", newHeight}}));
        EXPECT_EQ(notes[KXANNOFL_LAYER], (Notes{{L"FL+1500", newHeight}}));
        EXPECT_EQ(LineLayersOf(Part(pipe)).size(), 1u) << "single-line";
    }
}


// The distance of p from the line through a and b, and its foot's place along it.
std::pair<double, double> OffsetAndStation(const host::Point3d& p, const host::Point3d& a,
                                           const host::Point3d& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    const double station = ((p.x - a.x) * dx + (p.y - a.y) * dy) / length;
    const double offset = ((p.x - a.x) * dy - (p.y - a.y) * dx) / length;
    return {std::fabs(offset), station};
}

std::vector<host::Point3d> ConnectPointsOf(host::ObjectId piece)
{
    std::vector<host::Point3d> points;
    (void)KxComn_GetConnectPoint(piece, points, KXCONECT_LAYER.c_str(), nullptr);
    return points;
}

// A drawing-scale change from 1:100 to 1:50 that keeps the accessories' scale redraws each noted
// pipe piece once and carries its own notes back, each once, as written, at the place along the
// piece where it stood; their distances from the axis shrink with the scale (two notes of a
// piece end half as far apart across it).
TEST_F(ScaleChangeTest, KeepingTheAccessoriesScaleEachPieceGetsItsOwnNotesBackOnceAtTheRescaledPlace)
{
    Settings().leaveAccessoriesScale = true;
    struct Written {
        std::wstring layer;
        std::wstring text;
        double distance;  // from the axis, on its positive side
    };
    const std::map<std::wstring, std::vector<Written>> written{
        {L"RT-003", {{KXANNOSIZE_LAYER, L"50A 給水", 400.0}, {KXANNOFL_LAYER, L"FL+1500", 800.0}}},
        {L"RT-004", {{KXANNOSIZE_LAYER, L"50A 還水", 600.0}, {KXANNOFL_LAYER, L"FL+1500", 1400.0}}}};
    std::map<std::wstring, std::vector<std::pair<double, double>>> before;  // offset, station
    for (const auto& [pipe, notes] : written) {
        const host::ObjectId id = Part(pipe.c_str());
        ASSERT_EQ(hostutil::WriteXDataStrings(id, L"KX_ATTR",
                                              {L"0|RT|1|", L"S120|50|1|0|99|1|",
                                               L"S401|1500|1|0|99|1|", L"S040|SGP|1|0|99|1|"}),
                  hostutil::XDataWrite::Written);
        const std::vector<host::Point3d> ends = ConnectPointsOf(id);
        ASSERT_GE(ends.size(), 2u);
        auto reference = host::OpenForRead<host::BlockReference>(id);
        const host::Point3d origin = reference->Position();
        const double dx = ends[1].x - ends[0].x, dy = ends[1].y - ends[0].y;
        const double length = std::hypot(dx, dy);
        auto block = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId());
        for (const Written& w : notes) {
            // A third of the way along, w.distance to the left of the axis.
            const host::Point3d at(ends[0].x + dx / 3 - dy / length * w.distance,
                                   ends[0].y + dy / 3 + dx / length * w.distance, 0.0);
            auto note = std::make_unique<host::Text>();
            (void)note->SetTextString(w.text);
            (void)note->SetHeight(300.0);
            (void)note->SetLayer(w.layer);
            (void)note->SetPosition(host::Point3d(at.x - origin.x, at.y - origin.y, 0.0));
            ASSERT_TRUE(block->AppendEntity(std::move(note)));
            before[pipe].push_back(OffsetAndStation(at, ends[0], ends[1]));
        }
    }
    ASSERT_TRUE(ApiComn_sendCommand(L"KX_SCALE_CHGE", false, true, false));
    RunQueuedCommandsUntilIdle();
    for (const auto& [pipe, notes] : written) {
        SCOPED_TRACE(host::ToUtf8(pipe));
        const host::ObjectId id = Part(pipe.c_str());
        const std::vector<host::Point3d> ends = ConnectPointsOf(id);
        ASSERT_GE(ends.size(), 2u);
        auto reference = host::OpenForRead<host::BlockReference>(id);
        ASSERT_TRUE(reference);
        const host::Point3d origin = reference->Position();
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        std::vector<double> offsets;
        for (std::size_t i = 0; i < notes.size(); ++i) {
            SCOPED_TRACE(host::ToUtf8(notes[i].text));
            std::vector<host::Point3d> found;
            for (const host::ObjectId member : block->EntityIds())
                if (auto text = host::OpenForRead<host::Text>(member))
                    if (text->Layer() == notes[i].layer && text->TextString() == notes[i].text)
                        found.push_back(host::Point3d(text->Position().x + origin.x,
                                                      text->Position().y + origin.y, 0.0));
            ASSERT_EQ(found.size(), 1u) << "carried once, as written";
            const auto [offset, station] = OffsetAndStation(found[0], ends[0], ends[1]);
            EXPECT_NEAR(station, before.at(pipe)[i].second, 1e-6);
            EXPECT_LT(offset, before.at(pipe)[i].first);
            offsets.push_back(offset);
        }
        const double apart = before.at(pipe)[1].first - before.at(pipe)[0].first;
        EXPECT_NEAR(offsets[1] - offsets[0], apart * 0.5, 1e-6);
        EXPECT_EQ(LineLayersOf(id).size(), 1u) << "single-line";
    }
}

}  // namespace
}  // namespace tarvo::testing
