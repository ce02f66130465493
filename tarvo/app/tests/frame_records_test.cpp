// The frame records of a drawing (scale, paper, floor, project, levels), the current project and
// the drawing scale property, over drawings the tests build.
#include "tarvo/common/records/frame_records.h"

#include "hostutil/xdata_core.h"
#include "tarvo/common/records/current_project.h"
#include "tarvo_fixture.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/attribute.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/db/summary_info.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"

#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace tarvo::testing {
namespace {

using Records = std::vector<std::pair<const wchar_t*, host::StringList>>;

class FrameRecordsTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        UseSettingsText("");
        FreshDrawing();
    }

public:
    // Closes the drawings and makes a new empty one current.
    void FreshDrawing()
    {
        host::DocumentManager::Get().CloseAll();
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_db = &(*doc)->GetDatabase();
    }

    host::Database& Db() { return *m_db; }

    // Block "name" with a paper text in it (made once).
    host::ObjectId Block(const wchar_t* name, const wchar_t* paperText = L"A3")
    {
        {
            auto table = Db().OpenForRead<host::BlockTable>(Db().BlockTableId());
            if (auto id = table->GetId(name))
                return *id;
        }
        host::ObjectId block;
        {
            auto table = Db().OpenForWrite<host::BlockTable>(Db().BlockTableId());
            auto added = table->Add(std::make_unique<host::BlockRecord>(name));
            EXPECT_TRUE(added);
            block = *added;
        }
        auto definition = Db().OpenForWrite<host::BlockRecord>(block);
        EXPECT_TRUE(definition->AppendEntity(std::make_unique<host::AttributeDefinition>(
            host::Point3d{}, L"1/1", L"KX_SCALE", L"scale", 2.5)));
        EXPECT_TRUE(definition->AppendEntity(
            std::make_unique<host::Text>(host::Point3d{}, paperText, 5.0)));
        return block;
    }

    // A reference to the frame block in space (model space by default) with the given records
    // and attributes.
    host::ObjectId Frame(const Records& records,
                         std::vector<std::pair<const wchar_t*, const wchar_t*>> attributes = {},
                         std::optional<host::ObjectId> space = std::nullopt,
                         const wchar_t* block = L"KX_WAKU")
    {
        const host::ObjectId definition = Block(block);
        host::ObjectId id;
        {
            auto owner = Db().OpenForWrite<host::BlockRecord>(space.value_or(Db().ModelSpaceId()));
            auto added = owner->AppendEntity(
                std::make_unique<host::BlockReference>(host::Point3d{}, definition));
            EXPECT_TRUE(added);
            id = *added;
        }
        for (const auto& [tag, value] : attributes) {
            auto reference = host::OpenForWrite<host::BlockReference>(id);
            EXPECT_TRUE(reference->AppendAttribute(
                std::make_unique<host::Attribute>(host::Point3d{}, value, tag, 2.5)));
        }
        for (const auto& [app, strings] : records)
            EXPECT_EQ(hostutil::WriteXDataStrings(id, app, strings), hostutil::XDataWrite::Written);
        return id;
    }

    static Records FullRecords()
    {
        return {{L"KX_WAKU", {L"100", L"A1"}},
                {L"KX_FLOOR", {L"2F", L"4000"}},
                {L"KX_PROJECT", {L"P1|0|0"}},
                {L"KX_LEVEL", {L"100", L"12000", L"-50"}}};
    }

private:
    host::Database* m_db = nullptr;
};

TEST_F(FrameRecordsTest, TheReadersGiveTheRecordsOfEachDrawing)
{
    struct Case {
        const char* name;
        std::function<void(FrameRecordsTest&)> build;
        int frameResult;  // FindFrameInsert
        int scaleResult;  // GetDrawingFrame
        double scale;
        const wchar_t* paper;
        int floorResult;  // GetFrameFloor and KxceComn_GetFloor
        const wchar_t* floor;
        const wchar_t* project;
        int levelResult;
        const wchar_t* groundHeight;
    };
    const Case cases[] = {
        {"full records", [](FrameRecordsTest& t) { t.Frame(FullRecords()); }, 0, 0, 100, L"A1", 0,
         L"2F", L"P1|0|0", 0, L"12000"},
        {"older frame",
         [](FrameRecordsTest& t) {
             t.Frame({}, {{L"KX_SCALE", L"1/100"}});
         },
         -1, 0, 100, L"A3", -1, L"", L"", -1, L""},
        {"older frame without scale", [](FrameRecordsTest& t) { t.Frame({}); }, -1, 1, 1, L"A3", -1,
         L"", L"", -1, L""},
        {"scale only",
         [](FrameRecordsTest& t) {
             t.Frame({{L"KX_WAKU", {L"50"}}});
         },
         0, 0, 50, L"A3", -1, L"", L"", -1, L""},
        {"no frame", [](FrameRecordsTest&) {}, -1, -1, -7, L"-", -1, L"", L"", -1, L""},
        {"frame in a layout",
         [](FrameRecordsTest& t) { t.Frame(FullRecords(), {}, t.Db().PaperSpaceId()); }, -1, -1, -7,
         L"-", -1, L"", L"", -1, L""},
        {"frame inside a block",
         [](FrameRecordsTest& t) { t.Frame(FullRecords(), {}, t.Block(L"HOLDER")); }, -1, -1, -7,
         L"-", -1, L"", L"", -1, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshDrawing();
        c.build(*this);
        host::ObjectId frame;
        EXPECT_EQ(FindFrameInsert(L"KX_WAKU", frame), c.frameResult);

        double scale = -7;
        std::wstring scaleText, paper = L"-";
        EXPECT_EQ(GetDrawingFrame(&scale, &scaleText, nullptr, &paper), c.scaleResult);
        EXPECT_DOUBLE_EQ(scale, c.scale);
        EXPECT_EQ(paper, c.paper);

        std::wstring floor, height;
        EXPECT_EQ(GetFrameFloor(&floor, &height), c.floorResult);
        EXPECT_EQ(floor, c.floor);
        floor.clear();
        EXPECT_EQ(KxceComn_GetFloor(&floor, nullptr), c.floorResult);
        EXPECT_EQ(floor, c.floor);

        std::wstring project = L"stale";
        GetFrameProject(project);
        EXPECT_EQ(project, c.project);

        std::wstring ground;
        EXPECT_EQ(KxceComn_GetLevel(nullptr, &ground, nullptr), c.levelResult);
        EXPECT_EQ(ground, c.groundHeight);
    }
}

TEST_F(FrameRecordsTest, WithTwoFramesEachLookUpTakesTheFirstItMeets)
{
    // The first in model space has no KX_WAKU record: the look-up by record passes over it, the
    // one by block name takes it.
    const host::ObjectId plain = Frame({{L"KX_PROJECT", {L"PLAIN"}}});
    const host::ObjectId recorded =
        Frame({{L"KX_WAKU", {L"200", L"A0"}}, {L"KX_PROJECT", {L"P2"}}});
    const host::ObjectId third = Frame({{L"KX_WAKU", {L"300", L"A2"}}});
    host::ObjectId found;
    ASSERT_EQ(FindFrameInsert(L"KX_WAKU", found), 0);
    EXPECT_EQ(found, recorded);
    EXPECT_NE(found, third);
    host::ObjectId byName;
    EXPECT_EQ(KxceComn_FindFrameBlock(&Db(), &byName), plain);
    EXPECT_EQ(byName, plain);
    std::wstring project;
    EXPECT_EQ(GetFrameProject(project), 0);
    EXPECT_EQ(project, L"P2");
    EXPECT_EQ(KxceComn_GetProject(&project, &Db()), 0);
    EXPECT_EQ(project, L"PLAIN");
}

TEST_F(FrameRecordsTest, TheProjectLookUpSetsTheCurrentFloorAndEmptiesItsText)
{
    std::wstring project = L"stale";
    EXPECT_EQ(KxceComn_GetProject(&project, &Db()), -1);
    EXPECT_EQ(project, L"stale");  // no frame: left as it was
    Frame({{L"KX_FLOOR", {L"3F", L"3500"}}});
    EXPECT_EQ(KxceComn_GetProject(&project, &Db()), 0);
    EXPECT_EQ(project, L"");
    EXPECT_EQ(CurrentFloorName(), L"3F");
}

TEST_F(FrameRecordsTest, LevelsAreWrittenOnTheFrameOnly)
{
    EXPECT_EQ(KxceComn_SetLevel(L"1", L"2", L"3"), -1);
    const host::ObjectId frame = Frame({});
    EXPECT_EQ(KxceComn_SetLevel(L"10", L"20", L"30"), 0);
    EXPECT_EQ(hostutil::XDataStrings(frame, L"KX_LEVEL"), (host::StringList{L"10", L"20", L"30"}));
    std::wstring a, b, c;
    EXPECT_EQ(KxceComn_GetLevel(&a, &b, &c), 0);
    EXPECT_EQ(a + L"," + b + L"," + c, L"10,20,30");
}

TEST_F(FrameRecordsTest, TheDrawingScaleComesFromTheDrawingOrTheSettings)
{
    struct Case {
        const char* name;
        const char* settings;             // [環境設定] lines
        std::optional<std::wstring> pss;  // the drawing's property before
        double scale;
        std::optional<std::wstring> after;  // the property after
    };
    const Case cases[] = {
        {"property", "PSS=50\n", L"30", 30, L"30"},
        {"property 0 reads 1", "PSS=50\n", L"0", 1, L"0"},
        {"missing: from the settings", "PSS=50\n", std::nullopt, 50, L"50"},
        {"missing, settings 0", "PSS=0\n", std::nullopt, 1, std::nullopt},
        {"missing everywhere", "", std::nullopt, 1, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseSettingsText(c.settings);
        host::SummaryInfo info;
        if (c.pss)
            info.custom.emplace_back(L"PSS", *c.pss);
        ASSERT_EQ(Db().SetSummaryInfo(info), host::Status::Ok);
        EXPECT_DOUBLE_EQ(KxceComn_GetDrawingScale(&Db()), c.scale);
        std::optional<std::wstring> after;
        for (const auto& [key, value] : Db().GetSummaryInfo().custom)
            if (key == L"PSS")
                after = value;
        EXPECT_EQ(after, c.after);
    }
    KxceComn_SetDrawingScale(1.0 / 3.0, &Db());
    EXPECT_EQ(Db().GetSummaryInfo().custom.back().second, L"0.333333333333333");
    std::vector<double> handed;
    SetPipePaletteScaleHandler([&](double scale) { handed.push_back(scale); });
    KxceComn_SyncPipePaletteScale(&Db());
    SetPipePaletteScaleHandler({});
    KxceComn_SyncPipePaletteScale(&Db());
    EXPECT_EQ(handed.size(), 1u);
    EXPECT_NEAR(handed.at(0), 1.0 / 3.0, 1e-12);
}

TEST_F(FrameRecordsTest, ACurrentProjectChangeReloadsThePalettesAsTheFlagSays)
{
    std::vector<std::wstring> calls;
    ProjectHandlers().pipePaletteFloors = [&](const std::wstring& p) {
        calls.push_back(L"floors " + p);
    };
    ProjectHandlers().designManager = [&](const std::wstring* p) {
        EXPECT_EQ(p, &CurrentProjectName());
        calls.push_back(L"manager " + *p);
    };
    ProjectHandlers().routePalettes = [&] { calls.push_back(L"routes"); };

    KxceComn_SetCurrentProject(L"P1", true);
    EXPECT_EQ(calls, (std::vector<std::wstring>{L"floors P1", L"manager P1", L"routes"}));
    calls.clear();
    KxceComn_SetCurrentProject(L"P1", true);  // same project, flag set: nothing
    EXPECT_TRUE(calls.empty());
    KxceComn_SetCurrentProject(L"P1", false);  // flag clear: reloaded again
    EXPECT_EQ(calls.size(), 3u);
    calls.clear();

    // A linked section drawing follows its plan drawing, whatever is passed.
    auto plan = host::Database::CreateDefault();
    const host::Database* planDb = nullptr;
    SetSectionPlanLookup([&] { return planDb; });
    planDb = &plan;
    KxceComn_SetCurrentProject(L"P9", false);  // the plan drawing has no frame: nothing
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(CurrentProjectName(), L"P1");
    {
        host::ObjectId block;
        {
            auto table = plan.OpenForWrite<host::BlockTable>(plan.BlockTableId());
            block = *table->Add(std::make_unique<host::BlockRecord>(L"KX_WAKU"));
        }
        auto space = plan.OpenForWrite<host::BlockRecord>(plan.ModelSpaceId());
        const host::ObjectId frame =
            *space->AppendEntity(std::make_unique<host::BlockReference>(host::Point3d{}, block));
        space.Close();
        ASSERT_EQ(hostutil::WriteXDataStrings(frame, L"KX_PROJECT", {L"PLAN|0|0"}),
                  hostutil::XDataWrite::Written);
    }
    KxceComn_SetCurrentProject(L"P9", true);
    EXPECT_EQ(CurrentProjectName(), L"PLAN|0|0");
    EXPECT_EQ(calls.size(), 3u);
    SetSectionPlanLookup({});
}

TEST_F(FrameRecordsTest, TheFrameFoundFollowsEveryChangeOfTheDrawing)
{
    host::ObjectId found;
    EXPECT_EQ(FindFrameInsert(L"KX_WAKU", found), -1);
    EXPECT_TRUE(KxceComn_FindFrameBlock(&Db()).IsNull());

    // A frame added after a look-up that found none is found by the next one.
    const host::ObjectId first = Frame({{L"KX_WAKU", {L"100", L"A1"}}});
    ASSERT_EQ(FindFrameInsert(L"KX_WAKU", found), 0);
    EXPECT_EQ(found, first);
    EXPECT_EQ(KxceComn_FindFrameBlock(&Db()), first);

    // Asked again without a change, the same answer; asked for another record, its own answer.
    EXPECT_EQ(FindFrameInsert(L"KX_WAKU", found), 0);
    EXPECT_EQ(found, first);
    EXPECT_EQ(FindFrameInsert(L"KX_FLOOR", found), -1);

    // Erased, it is no longer the frame, and the next frame takes its place.
    const host::ObjectId second = Frame({{L"KX_WAKU", {L"50", L"A3"}}});
    {
        auto reference = Db().OpenForWrite<host::BlockReference>(first);
        ASSERT_TRUE(reference);
        ASSERT_EQ(reference->Erase(), host::Status::Ok);
    }
    ASSERT_EQ(FindFrameInsert(L"KX_WAKU", found), 0);
    EXPECT_EQ(found, second);
    EXPECT_EQ(KxceComn_FindFrameBlock(&Db()), second);
    double scale = 0;
    EXPECT_EQ(GetDrawingFrameScale(&scale, nullptr, nullptr), 0);
    EXPECT_DOUBLE_EQ(scale, 50);
}

// The answers a look-up keeps across changes of the drawing are those a look-up from nothing
// gives: each change is made after the look-ups were asked, then the kept answers are set
// against fresh ones.
TEST_F(FrameRecordsTest, KeptFramesAreThoseAFreshLookUpFinds)
{
    using Answers = std::tuple<int, host::ObjectId, int, host::ObjectId, host::ObjectId>;
    const auto answers = [this] {
        host::ObjectId byRecord, byFloor;
        const int record = FindFrameInsert(L"KX_WAKU", byRecord);
        const int floor = FindFrameInsert(L"KX_FLOOR", byFloor);
        return Answers{record, byRecord, floor, byFloor, KxceComn_FindFrameBlock(&Db())};
    };
    const auto write = [](host::ObjectId id, const wchar_t* app, host::StringList strings) {
        EXPECT_EQ(hostutil::WriteXDataStrings(id, app, strings), hostutil::XDataWrite::Written);
    };
    const auto rename = [this](const wchar_t* from, const wchar_t* to) {
        auto record = Db().OpenForWrite<host::BlockRecord>(Block(from));
        ASSERT_TRUE(record);
        EXPECT_EQ(record->SetName(to), host::Status::Ok);
    };
    struct Case {
        const char* name;
        std::function<void(FrameRecordsTest&, host::ObjectId plain, host::ObjectId frame)> change;
        bool moves;  // the answers differ from those before the change
    };
    const Case cases[] = {
        {"a line added",
         [](FrameRecordsTest& t, host::ObjectId, host::ObjectId) {
             auto space = t.Db().OpenForWrite<host::BlockRecord>(t.Db().ModelSpaceId());
             EXPECT_TRUE(space->AppendEntity(std::make_unique<host::Line>(
                 host::Point3d{0, 0, 0}, host::Point3d{1, 1, 0})));
         },
         false},
        {"a part's record rewritten",
         [&](FrameRecordsTest& t, host::ObjectId, host::ObjectId) {
             const host::ObjectId part = t.Frame({}, {}, std::nullopt, L"PART");
             write(part, L"KX_PROJECT", {L"PART"});
         },
         false},
        {"the frame's record removed",
         [](FrameRecordsTest&, host::ObjectId, host::ObjectId frame) {
             auto reference = host::OpenForWrite<host::BlockReference>(frame);
             EXPECT_EQ(reference->SetXData(host::CodedList{{1001, std::wstring(L"KX_WAKU")}}),
                       host::Status::Ok);
         },
         true},
        {"an earlier reference given the record",
         [&](FrameRecordsTest&, host::ObjectId plain, host::ObjectId) {
             write(plain, L"KX_WAKU", {L"20", L"A4"});
         },
         true},
        {"the frame given a floor",
         [&](FrameRecordsTest&, host::ObjectId, host::ObjectId frame) {
             write(frame, L"KX_FLOOR", {L"1F", L"3000"});
         },
         true},
        {"the first frame erased",
         [](FrameRecordsTest&, host::ObjectId plain, host::ObjectId) {
             auto reference = host::OpenForWrite<host::BlockReference>(plain);
             EXPECT_EQ(reference->Erase(), host::Status::Ok);
         },
         true},
        {"the frame block renamed",
         [&](FrameRecordsTest&, host::ObjectId, host::ObjectId) { rename(L"KX_WAKU", L"OLD"); },
         true},
        {"another block renamed to the frame's name",
         [&](FrameRecordsTest& t, host::ObjectId, host::ObjectId) {
             rename(L"KX_WAKU", L"OLD");
             (void)answers();
             (void)t.Frame({}, {}, std::nullopt, L"OTHER");
             rename(L"OTHER", L"kx_waku");
         },
         true},
        {"a frame added in a layout",
         [](FrameRecordsTest& t, host::ObjectId, host::ObjectId) {
             t.Frame(FullRecords(), {}, t.Db().PaperSpaceId());
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshDrawing();
        // The first reference of the frame block has no record: the look-ups by record pass
        // over it, the one by name takes it.
        const host::ObjectId plain = Frame({{L"KX_PROJECT", {L"PLAIN"}}});
        const host::ObjectId frame = Frame({{L"KX_WAKU", {L"200", L"A0"}}});
        (void)Frame({{L"KX_WAKU", {L"300", L"A2"}}});
        const Answers before = answers();
        c.change(*this, plain, frame);
        const Answers kept = answers();
        ForgetFrameLookups();
        const Answers fresh = answers();
        EXPECT_EQ(kept, fresh);
        EXPECT_EQ(kept != before, c.moves);
    }
}

}  // namespace
}  // namespace tarvo::testing
