// A composite drawing joined into a pipe piece: the placed parts levelled with the pipe, and the
// joints where the pipe meets them repaired: a route piece of the pipe's size at the drawing's
// end gives way to the pipe, which reaches on to the part beyond it, and a fitting's port or a
// placed route piece of another size gets a reducer; with the pipe palette open the palette and the placed pieces take
// the pipe's system.
#include "composite_join_fixture.h"

#include "tarvo/pipe/tests/level_library_fixture.h"

#include "tarvo/pipe/palette/pipe_palette_owner.h"
#include "tarvo/pipe/palette/pipe_view.h"
#include "tarvo/pipe/palette/pipe_view_ids.h"
#include "tarvo/duct/core/dialog_controls.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/settings.h"

#include "host/base/file_cache.h"
#include "host/base/format.h"
#include "host/db/layer_record.h"
#include "host/ui/framework.h"
#include "host/ui/pump.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace tarvo::ui::testing {
namespace {

using host::Point3d;

class CompositePipeJoinTest : public CompositeJoinTest {
protected:
    void SetUp() override
    {
        CompositeJoinTest::SetUp();
        UseSettings("");
    }
    void TearDown() override
    {
        (void)tarvo::pipe::SetPipePalette(nullptr);
        host::ClearFileCache();
        CompositeJoinTest::TearDown();
    }
    // The pipe palette as its host makes it, on the sample library's pipe uses and material
    // tables, with the classification chosen as the user would.
    CPipeView& OpenPipePalette(const std::wstring& classification)
    {
        CopySampleFolders({"Parts/経路", "System/材質", "System/単線配管",
                           "System/プロジェクト定義データ", "System/立管接続"});
        UseSettings("区切り記号=|\n経路部品索引=C:\\kx\\Parts\\経路部品");
        KXCE_INIFILE = tarvo::Settings().settingsFile;
        host::ClearFileCache();
        EXPECT_TRUE(m_paletteHost.Create(
            {.style = host::style::kPopup | host::style::kVisible, .rect = {0, 0, 700, 300}}));
        auto made = std::make_unique<CPipeView>();
        made->m_strKind = L"配管";
        CPipeView* palette = tarvo::pipe::SetPipePalette(std::move(made));
        EXPECT_TRUE(palette->CreateModeless(&m_paletteHost));
        host::PumpUntilIdle();
        const host::WindowHandle list = palette->Item(tarvo::pipe::pipe_view::kClassificationList);
        const int row = duct::controls::FindExact(list, classification);
        EXPECT_GE(row, 0) << host::ToUtf8(classification);
        duct::controls::Select(list, row);
        duct::controls::AnnounceSelection(palette->Handle(),
                                          tarvo::pipe::pipe_view::kClassificationList, list);
        host::PumpUntilIdle();
        return *palette;
    }
    static std::wstring Chosen(const CPipeView& palette, int id)
    {
        return duct::controls::SelectedText(palette.Item(id));
    }
    static std::wstring Link(host::ObjectId part)
    {
        const auto link = hostutil::XDataStrings(part, kxcomn::kLinkApp);
        return link && !link->empty() ? link->front() : L"(none)";
    }
    std::wstring CurrentLayer()
    {
        auto layer = host::OpenForRead<host::LayerRecord>(Db().CurrentLayer());
        return layer ? layer->Name() : L"(none)";
    }

    host::Window m_paletteHost;
    // A valve set along x from 0 to 300: a route piece, a valve and a route piece, each 100
    // long, all of size 25A at level 3000, the valve's at 3100.
    host::ObjectId InsertValveSet()
    {
        return InsertDrawing(L"VALVESET", {{L"RT-101", 0, L"3000", L"25A"},
                                           {L"RBV-001", 100, L"3100", L"25A"},
                                           {L"RT-102", 200, L"3000", L"25A"}});
    }
};

TEST_F(CompositePipeJoinTest, PlacedRoutePiecesOfThePipesSizeGiveWayToThePipe)
{
    const host::ObjectId piece = PipeBetweenPumps(L"1|給水|上水|", L"25A");
    ASSERT_NO_FATAL_FAILURE(PlaceOnPiece(piece, InsertValveSet(), {2500, 1300, 0}));

    const auto valves = Parts(L"RBV");
    ASSERT_EQ(valves.size(), 1u);
    const std::vector<Point3d> valveEnds = Ends(valves[0]);
    ASSERT_EQ(valveEnds.size(), 2u);
    EXPECT_TRUE(valveEnds[0].IsEqualTo({2600, 1000, 0}));
    EXPECT_TRUE(valveEnds[1].IsEqualTo({2700, 1000, 0}));
    CAttributeData attributes;
    EXPECT_EQ(attributes.GetValueAttID(valves[0], L"S401"), L"2600.00")
        << "100 above the piece the pipe met, as in the drawing";

    const auto pieces = Parts(L"RT");
    ASSERT_EQ(pieces.size(), 2u) << "the drawing's own pieces gave way to the two pipe pieces";
    const auto ends = EndsOf(pieces);
    ASSERT_EQ(ends[0].size(), 2u);
    ASSERT_EQ(ends[1].size(), 2u);
    EXPECT_TRUE(ends[0][0].IsEqualTo({0, 1000, 0}));
    EXPECT_TRUE(ends[0][1].IsEqualTo({2600, 1000, 0}, host::Tolerance{0.5, 0.5}))
        << ends[0][1].x << "," << ends[0][1].y;
    EXPECT_TRUE(ends[1][0].IsEqualTo({2700, 1000, 0}, host::Tolerance{0.5, 0.5}))
        << ends[1][0].x << "," << ends[1][0].y;
    EXPECT_TRUE(ends[1][1].IsEqualTo({6000, 1000, 0}));
}

// Valves of size 25 at both ends of the drawing meet a pipe of size 50: each port gets a reducer
// from the route-parts library with a filler of the port's size to the port, and the pipe pieces
// end at the reducers.
TEST_F(CompositePipeJoinTest, AFittingsPortOfAnotherSizeGetsAReducerAndAFillerToThePort)
{
    tarvo::testing::InstallLevelLibrary(Installation());
    UseSettings(tarvo::testing::kLevelLibrarySetting);
    const host::ObjectId piece =
        PipeBetweenPumps(L"1|給水|上水|", L"50", {{L"S040", L"SGP"}, {L"S330", L"SGP"}});
    const host::ObjectId drawing = InsertDrawing(L"VALVES", {{L"RBV-001", 0, L"3000", L"25"},
                                                             {L"RT-101", 100, L"3000", L"25"},
                                                             {L"RBV-002", 200, L"3000", L"25"}});
    ASSERT_NO_FATAL_FAILURE(PlaceOnPiece(piece, drawing, {2500, 1300, 0}));

    const auto valves = EndsOf(Parts(L"RBV"));
    ASSERT_EQ(valves.size(), 2u);
    ASSERT_EQ(valves[0].size(), 2u);
    ASSERT_EQ(valves[1].size(), 2u);
    const auto reducerIds = Parts(L"RBRD");
    ASSERT_EQ(reducerIds.size(), 2u) << "one at each valve";
    CAttributeData attributes;
    for (const host::ObjectId reducer : reducerIds) {
        EXPECT_EQ(attributes.GetValueAttID(reducer, L"SSP1"), L"50x25");
        EXPECT_EQ(attributes.GetValueAttID(reducer, L"S401"), L"2500") << "the pipe's level";
    }
    const auto reducers = EndsOf(reducerIds);
    ASSERT_EQ(reducers[0].size(), 2u);
    ASSERT_EQ(reducers[1].size(), 2u);
    std::vector<host::ObjectId> pipeIds, narrowIds;
    for (const host::ObjectId id : Parts(L"RT")) {
        const std::wstring size = attributes.GetValueAttID(id, L"S120");
        (size == L"50" ? pipeIds : narrowIds).push_back(id);
    }
    const auto pipes = EndsOf(pipeIds);
    const auto narrow = EndsOf(narrowIds);
    ASSERT_EQ(pipes.size(), 2u) << "the pipe split once, at the drawing";
    ASSERT_EQ(narrow.size(), 3u) << "a filler at each port and the placed piece between them";
    for (const auto& ends : pipes)
        ASSERT_EQ(ends.size(), 2u);
    for (const auto& ends : narrow)
        ASSERT_EQ(ends.size(), 2u);
    const host::Tolerance within{0.5, 0.5};
    const auto meet = [&](const Point3d& a, const Point3d& b) {
        EXPECT_TRUE(a.IsEqualTo(b, within)) << a.x << "," << a.y << " and " << b.x << "," << b.y;
    };
    // pipe - reducer - filler - valve - placed piece - valve - filler - reducer - pipe
    meet(pipes[0][0], {0, 1000, 0});
    meet(pipes[0][1], reducers[0][0]);
    meet(reducers[0][1], narrow[0][0]);
    meet(narrow[0][1], valves[0][0]);
    meet(narrow[1][0], valves[0][1]);
    meet(narrow[1][1], valves[1][0]);
    meet(valves[1][1], narrow[2][0]);
    meet(narrow[2][1], reducers[1][0]);
    meet(reducers[1][1], pipes[1][0]);
    meet(pipes[1][1], {6000, 1000, 0});
}

// Route pieces at both ends of the drawing meet the pipe: of another size, each gets a reducer at
// the pipe's end, no filler, the placed piece reaching the reducer; of the pipe's size, they
// give way to the pipe as before, with no reducer.
TEST_F(CompositePipeJoinTest, PlacedRoutePiecesOfAnotherSizeGetAReducerAtThePipe)
{
    tarvo::testing::InstallLevelLibrary(Installation());
    UseSettings(tarvo::testing::kLevelLibrarySetting);
    struct Case {
        const wchar_t* size;
        std::vector<std::wstring> run;  // the parts from left to right
    };
    const Case cases[] = {
        {L"25", {L"RT 50", L"RBRD 50x25", L"RT 25", L"RBV", L"RT 25", L"RBRD 50x25", L"RT 50"}},
        {L"50", {L"RT 50", L"RBV", L"RT 50"}},
    };
    CAttributeData attributes;
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.size));
        const host::ObjectId piece =
            PipeBetweenPumps(L"1|給水|上水|", L"50", {{L"S040", L"SGP"}, {L"S330", L"SGP"}});
        const host::ObjectId drawing =
            InsertDrawing(host::Format(L"PIECES%s", c.size).c_str(),
                          {{L"RT-101", 0, L"3000", c.size},
                           {L"RBV-001", 100, L"3000", c.size},
                           {L"RT-102", 200, L"3000", c.size}});
        ASSERT_NO_FATAL_FAILURE(PlaceOnPiece(piece, drawing, {2500, 1300, 0}));

        std::vector<std::pair<std::vector<Point3d>, std::wstring>> run;
        for (const wchar_t* prefix : {L"RT", L"RBRD", L"RBV"})
            for (const host::ObjectId id : Parts(prefix)) {
                std::wstring label = prefix;
                if (label == L"RT")
                    label += L" " + attributes.GetValueAttID(id, L"S120");
                else if (label == L"RBRD")
                    label += L" " + attributes.GetValueAttID(id, L"SSP1");
                run.emplace_back(Ends(id), label);
                ASSERT_EQ(run.back().first.size(), 2u) << host::ToUtf8(label);
            }
        std::sort(run.begin(), run.end(),
                  [](const auto& a, const auto& b) { return a.first[0].x < b.first[0].x; });
        std::vector<std::wstring> labels;
        for (const auto& part : run)
            labels.push_back(part.second);
        EXPECT_EQ(labels, c.run);
        const host::Tolerance within{0.5, 0.5};
        const auto meet = [&](const Point3d& a, const Point3d& b) {
            EXPECT_TRUE(a.IsEqualTo(b, within))
                << a.x << "," << a.y << " and " << b.x << "," << b.y;
        };
        meet(run.front().first[0], {0, 1000, 0});
        for (std::size_t i = 1; i < run.size(); ++i)
            meet(run[i - 1].first[1], run[i].first[0]);
        meet(run.back().first[1], {6000, 1000, 0});
        for (const host::ObjectId reducer : Parts(L"RBRD"))
            EXPECT_EQ(attributes.GetValueAttID(reducer, L"S401"), L"2500") << "the pipe's level";

        // The next case on a drawing of its own.
        host::ObjectIdList all;
        if (auto space = Db().OpenForRead<host::BlockRecord>(Db().ModelSpaceId()))
            all = space->EntityIds();
        for (const host::ObjectId id : all)
            if (auto entity = host::OpenForWrite<host::Entity>(id))
                (void)entity->Erase();
    }
}

// The placed route piece takes the pipe's system through the pipe change only when the pipe
// palette is open; the palette's lists and the drawing's current layer follow the pipe.
TEST_F(CompositePipeJoinTest, WithThePipePaletteOpenThePlacementTakesThePipesSystem)
{
    for (const bool paletteOpen : {false, true}) {
        SCOPED_TRACE(paletteOpen ? "palette open" : "no palette");
        CPipeView* palette = paletteOpen ? &OpenPipePalette(L"排水") : nullptr;
        if (palette != nullptr)
            ASSERT_EQ(Chosen(*palette, tarvo::pipe::pipe_view::kClassificationList), L"排水");
        const host::ObjectId piece = PipeBetweenPumps(L"1|給水|鋼管|", L"50", {}, L"PIPE");
        const host::ObjectId drawing =
            InsertDrawing(paletteOpen ? L"VALVES" : L"VALVES2", {{L"RBV-001", 0, L"3000", L"50"},
                                                                 {L"RT-101", 100, L"3000", L"50"},
                                                                 {L"RBV-002", 200, L"3000", L"50"}});
        ASSERT_NO_FATAL_FAILURE(PlaceOnPiece(piece, drawing, {2500, 1300, 0}));

        const std::vector<host::ObjectId> placedPieces = Parts(L"RT-101");
        ASSERT_EQ(placedPieces.size(), 1u) << "the placed piece between the valves stays";
        if (palette != nullptr) {
            EXPECT_EQ(Chosen(*palette, tarvo::pipe::pipe_view::kClassificationList), L"給水");
            EXPECT_EQ(Chosen(*palette, tarvo::pipe::pipe_view::kUseList), L"鋼管");
            EXPECT_EQ(CurrentLayer(), L"PIPE") << "the pipe's layer made current";
            EXPECT_TRUE(Link(placedPieces[0]).starts_with(L"1|給水|鋼管|"))
                << host::ToUtf8(Link(placedPieces[0]));
        } else {
            EXPECT_EQ(CurrentLayer(), L"0");
            EXPECT_EQ(Link(placedPieces[0]), L"1|給水|上水|") << "no pipe change";
        }
        // The next case on a drawing of its own.
        (void)tarvo::pipe::SetPipePalette(nullptr);
        host::ObjectIdList all;
        if (auto space = Db().OpenForRead<host::BlockRecord>(Db().ModelSpaceId()))
            all = space->EntityIds();
        for (const host::ObjectId id : all)
            if (auto entity = host::OpenForWrite<host::Entity>(id))
                (void)entity->Erase();
    }
}

}  // namespace
}  // namespace tarvo::ui::testing
