// The route height pick answered by queued input: program parts, equipment ports, 3D route
// blocks and the proxy list's height hooks in the test module kxtest_hook.arx.
#include "tarvo/routeedit/edit/height_pick.h"

#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/routines/pick_routines.h"
#include "tarvo/duct/core/support_heights.h"
#include "tarvo/app/tests/route_drawing_fixture.h"

#include "hostutil/xdata_core.h"

#include "host/base/modules.h"
#include "host/db/block_record.h"
#include "host/db/symbol_table.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"

#include <gtest/gtest.h>

#include <variant>

namespace tarvo::testing {
namespace {

using HeightPickInput = std::variant<host::PickByHandle, host::EscapeKey>;
using PickedAttributes = std::vector<std::pair<std::wstring, std::wstring>>;

// The setting names the proxy list by this path while UseProxyList writes the file under
// SystemDir(); the file name has to be the same in both places.
constexpr const wchar_t* kProxyList = L"C:\\kx\\System\\KxProxy.txt";

// Each test queues pick events, calls Pick and compares height and picked. A pick that nothing
// answers asks again, so the end of the queue is what finishes a test of an unanswered entity. The
// proxy list, the settings text and the hook module are set per test, because together they decide
// who answers.
class HeightPickTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        // The plug-in settings outlive the test, so the old path is kept for TearDown and each
        // test starts without a proxy list.
        savedProxyList = tarvo::Settings().customObjectFile;
        tarvo::Settings().customObjectFile.clear();
        UseSettingsText("");
    }
    void TearDown() override
    {
        host::InputQueue::Get().Clear();
        // The module is unloaded again because AModuleNotLoadedIsSkippedAndStaysUnloaded requires
        // it to be absent, whatever order the tests run in.
        if (hooks)
            (void)host::UnloadModule(hooks);
        tarvo::Settings().customObjectFile = savedProxyList;
        RouteDrawingTest::TearDown();
    }

    void LoadHooks()
    {
        auto loaded = host::LoadModule(KX_HEIGHT_HOOK_MODULE_PATH);
        // A failed assertion leaves only this method; hooks then stays null and TearDown has
        // nothing to unload.
        ASSERT_TRUE(loaded);
        hooks = *loaded;
    }
    // The proxy list with these lines, made the plug-in's proxy list.
    void UseProxyList(const std::string& lines)
    {
        WriteBytes(SystemDir() / "KxProxy.txt", lines);
        tarvo::Settings().customObjectFile = kProxyList;
    }
    // The shipped proxy list.
    void UseShippedProxyList()
    {
        UseProxyList(ReadBytes(fs::path(KX_SOURCE_ROOT) / "data" / "System" / "KxProxy.txt"));
    }

    static void Queue(const std::vector<HeightPickInput>& inputs)
    {
        // Clearing first keeps events left over from an earlier pick from answering the next one.
        host::InputQueue::Get().Clear();
        for (const HeightPickInput& input : inputs)
            std::visit([](const auto& event) { host::InputQueue::Get().Push(event); }, input);
    }
    static std::wstring Handle(host::ObjectId id) { return id.GetHandle().ToText(); }
    // A path of one handle picks the entity as a whole; Into gives two handles, the reference and
    // then a member of its block.
    static host::PickByHandle On(host::ObjectId entity) { return {{Handle(entity)}}; }
    // The block must hold at least one entity, as front() has no meaning on an empty list.
    static host::ObjectId FirstMember(host::ObjectId reference)
    {
        auto ref = host::OpenForRead<host::BlockReference>(reference);
        auto block = host::OpenForRead<host::BlockRecord>(ref->ReferencedBlockId());
        return block->EntityIds().front();
    }
    static host::PickByHandle Into(host::ObjectId reference)
    {
        return {{Handle(reference), Handle(FirstMember(reference))}};
    }

    host::ObjectId Piece(double y, PickedAttributes attributes)
    {
        return builder->Piece(L"RT-001", {0, y, 0}, {500, y, 0}, 2, std::move(attributes));
    }
    host::ObjectId AppendToModelSpace(std::unique_ptr<host::Entity> entity)
    {
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        return *space->AppendEntity(std::move(entity));
    }
    // A circle is no program part and carries no attributes, so in these tests only a height hook
    // can answer for it.
    host::ObjectId Circle(double x) { return AppendToModelSpace(std::make_unique<host::Circle>(host::Point3d{x, -900, 0}, host::Vector3d{0, 0, 1}, 50.0)); }
    host::ObjectId Line()
    {
        return AppendToModelSpace(std::make_unique<host::Line>(host::Point3d{0, -500, 0},
                                                               host::Point3d{10, -500, 0}));
    }
    // A reference to a "_KX_3D<handle>" block holding one circle; the plan part's records are
    // copied onto it when asked.
    host::ObjectId View3d(const std::wstring& handle, host::ObjectId recordsOf = {})
    {
        host::ObjectId block;
        {
            // The inner scopes close the block table before the definition is opened, and the
            // definition before a reference to it is made.
            auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
            // The handle in the block name is the link from the view to its plan part; a handle
            // that names nothing gives a view without a plan part.
            block = *table->Add(std::make_unique<host::BlockRecord>(L"_KX_3D" + handle));
        }
        {
            auto definition = host::OpenForWrite<host::BlockRecord>(block);
            EXPECT_TRUE(definition->AppendEntity(std::make_unique<host::Circle>(
                host::Point3d{0, 0, 0}, host::Vector3d{0, 0, 1}, 20.0)));
        }
        const host::ObjectId view =
            AppendToModelSpace(std::make_unique<host::BlockReference>(host::Point3d{0, 2000, 0}, block));
        if (!recordsOf.IsNull())
            for (const wchar_t* app : {L"KX_LINK", L"KX_ATTR"})
                EXPECT_EQ(hostutil::WriteXDataStrings(view, app,
                                                      *hostutil::XDataStrings(recordsOf, app)),
                          hostutil::XDataWrite::Written);
        return view;
    }

    bool Pick()
    {
        // Only picked is reset. The height keeps its last value, so a test can see whether a
        // failed pick wrote to it.
        picked = {};
        return PickRouteHeight(height, &picked);
    }

    std::wstring savedProxyList;
    host::ModuleHandle hooks{};
    // No test expects -7 as an answer, so finding it after a pick means the height was not
    // touched.
    double height = -7;
    host::ObjectId picked;
};

TEST_F(HeightPickTest, WithoutAProxyListTheLevelLessTheReferenceOffset)
{
    struct Case {
        const char* what;
        PickedAttributes attributes;
        double height;
    };
    // With $P04 at 150, both TOP and BOP lower the level: 3200 - 150 = 3050. The comparison is
    // case-sensitive, so "top" leaves 3200, and a missing S401 reads as level 0 while the pick
    // still succeeds.
    const Case cases[] = {
        {"the level", {{L"S401", L"3200"}}, 3200},
        {"top reference", {{L"S401", L"3200"}, {L"$TCB", L"TOP"}, {L"$P04", L"150"}}, 3050},
        {"bottom reference", {{L"S401", L"3200"}, {L"$TCB", L"BOP"}, {L"$P04", L"150"}}, 3050},
        {"top in small letters", {{L"S401", L"3200"}, {L"$TCB", L"top"}, {L"$P04", L"150"}}, 3200},
        {"no level", {}, 0},
    };
    double y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each piece lies 1000 further up in y, so that no earlier piece lies under the pick.
        const host::ObjectId piece = Piece(y += 1000, c.attributes);
        Queue({On(piece)});
        ASSERT_TRUE(Pick());
        EXPECT_DOUBLE_EQ(height, c.height);
        EXPECT_EQ(picked, piece);
    }
}

TEST_F(HeightPickTest, EquipmentAnswersItsPortNearestThePick)
{
    // The pick of the reference lands at its middle (200, 0): port 2 at (100, 0) is nearest.
    const host::ObjectId pump = builder->PartAt(
        L"KK-P", {0, 0, 0}, {{0, 0, 0}, {100, 0, 0}, {400, 0, 0}}, 0,
        {{L"S401", L"1000"}, {L"SPP1", L"-,-,-,-,-,999"}, {L"SPP2", L"-,-,-,-,-,150"}});
    Queue({On(pump)});
    ASSERT_TRUE(Pick());
    // The ports lie 200, 100 and 200 from the pick. The second one wins, and the last field of
    // SPP2 is added to the level: 1000 + 150 = 1150.
    EXPECT_DOUBLE_EQ(height, 1150);
    EXPECT_EQ(picked, pump);
    // The point (390, 0) is nearest the third port, which has no SPP3 attribute, so the answer is
    // the bare level of 1000 with neither 999 nor 150 added.
    EXPECT_DOUBLE_EQ(KxceComn_GetPortHeightAtPoint(pump, {390, 0, 0}, 5), 1000);
}

TEST_F(HeightPickTest, ABareViewBlockAnswersThroughItsPlanPart)
{
    const host::ObjectId piece = Piece(0, {{L"S401", L"2400"}});
    // No records are copied onto the view, so the handle in its block name is all that leads to
    // the piece. The pick reports the piece and not the view.
    const host::ObjectId view = View3d(Handle(piece));
    Queue({On(view)});
    ASSERT_TRUE(Pick());
    EXPECT_DOUBLE_EQ(height, 2400);
    EXPECT_EQ(picked, piece);
}

TEST_F(HeightPickTest, ACancelledOrEmptyPickGivesNothing)
{
    Queue({host::EscapeKey{}});
    EXPECT_FALSE(Pick());
    EXPECT_DOUBLE_EQ(height, -7);
    EXPECT_TRUE(picked.IsNull());
    // An empty queue ends the pick just as Escape does, instead of leaving it waiting.
    Queue({});
    EXPECT_FALSE(Pick());
}

TEST_F(HeightPickTest, TheFirstAnsweringHookDecidesAndThePickedPartStays)
{
    LoadHooks();
    const host::ObjectId circle = Circle(0);
    // Both rows name functions of the same loaded module. The first answers 1234 and the second
    // 4321, so the height tells which row was asked first.
    UseProxyList("GHO|kxtest_hook.arx|TestHeightHookLater\nGHO|kxtest_hook.arx|TestHeightHook\n");
    Queue({On(circle)});
    ASSERT_TRUE(Pick());
    EXPECT_DOUBLE_EQ(height, 1234);
    // A height that comes from a hook brings no part with it, so picked stays null although the
    // pick succeeded.
    EXPECT_TRUE(picked.IsNull());
    // The comment row is passed over, and with the two hooks swapped the other height comes back.
    UseProxyList("# other order\nGHO|kxtest_hook.arx|TestHeightHook\n"
                 "GHO|kxtest_hook.arx|TestHeightHookLater\n");
    Queue({On(circle)});
    ASSERT_TRUE(Pick());
    EXPECT_DOUBLE_EQ(height, 4321);
}

TEST_F(HeightPickTest, TheShippedListSkipsRowsItCannotUse)
{
    LoadHooks();
    UseShippedProxyList();
    Queue({On(Circle(0))});
    ASSERT_TRUE(Pick());
    EXPECT_DOUBLE_EQ(height, 4321);
    // Going through the list must not load a module as a side effect.
    EXPECT_FALSE(host::FindLoadedModule(L"notloaded.arx"));
}

TEST_F(HeightPickTest, AModuleNotLoadedIsSkippedAndStaysUnloaded)
{
    // The module file exists, but the pick never loads it: nothing answers, the pick asks again
    // and the empty queue ends it.
    ASSERT_FALSE(host::FindLoadedModule(L"kxtest_hook.arx"));
    UseShippedProxyList();
    Queue({On(Circle(0))});
    EXPECT_FALSE(Pick());
    EXPECT_FALSE(host::FindLoadedModule(L"kxtest_hook.arx"));
}

TEST_F(HeightPickTest, APlainLineNoHookAnswersForAsksAgain)
{
    LoadHooks();
    UseShippedProxyList();
    // The line gets no answer from the hooks, so the pick asks again and takes the circle from the
    // same queue.
    Queue({On(Line()), On(Circle(0))});
    ASSERT_TRUE(Pick());
    EXPECT_DOUBLE_EQ(height, 4321);
    Queue({On(Line())});
    EXPECT_FALSE(Pick());
    // This 4321 is left from the pick before; the failed one wrote nothing.
    EXPECT_DOUBLE_EQ(height, 4321);
}

TEST_F(HeightPickTest, WithAProxyListAProgramBlockAnswersWithoutTheReferenceOffset)
{
    UseShippedProxyList();
    const host::ObjectId piece =
        Piece(0, {{L"S401", L"3200"}, {L"$TCB", L"TOP"}, {L"$P04", L"150"}});
    Queue({Into(piece)});
    ASSERT_TRUE(Pick());
    // The same attributes give 3050 without a proxy list; with one the level is returned as it
    // stands, even though no hook module is loaded here.
    EXPECT_DOUBLE_EQ(height, 3200);
    EXPECT_EQ(picked, piece);
}

TEST_F(HeightPickTest, ViewBlocksUnderTheThreeDimensionOption)
{
    LoadHooks();
    UseShippedProxyList();
    // The value ONX switches the option on as well: the view blocks below answer through their
    // plan parts, which they do not with OFF.
    UseSettingsText("", "ROUTE3D=ONX");
    const host::ObjectId piece = Piece(0, {{L"S401", L"2400"}});
    const host::ObjectId stand = builder->PartAt(L"RBS-01", {0, 5000, 0}, {{0, 5000, 0}}, 2,
                                                 {{L"S401", L"2000"}, {L"S304", L"600"}});
    const host::ObjectId pieceView = View3d(Handle(piece));
    Queue({Into(pieceView)});
    ASSERT_TRUE(Pick());
    EXPECT_DOUBLE_EQ(height, 2400);
    EXPECT_EQ(picked, piece);
    Queue({Into(View3d(Handle(stand)))});
    ASSERT_TRUE(Pick());
    // The level is 2000 and S304 is 600, so half the length gives 2000 + 600 / 2 = 2300.
    EXPECT_DOUBLE_EQ(height, 2300) << "a stand symbol is measured at half its length";
    EXPECT_EQ(picked, stand);
    // A handle that names nothing any more: the hooks answer for the circle inside.
    Queue({Into(View3d(L"FFFFF0"))});
    ASSERT_TRUE(Pick());
    EXPECT_DOUBLE_EQ(height, 4321);
    EXPECT_TRUE(picked.IsNull());
    // Without the option the view block is no answer of its own either.
    UseSettingsText("", "ROUTE3D=OFF");
    // This is the view that gave 2400 above. With the option off the hook answers for the circle
    // inside it.
    Queue({Into(pieceView)});
    ASSERT_TRUE(Pick());
    EXPECT_DOUBLE_EQ(height, 4321);
}

TEST_F(HeightPickTest, TheCommonHeightPickRunsTheEnginesPick)
{
    const host::ObjectId piece = Piece(0, {{L"S401", L"2750.8"}});
    Queue({On(piece)});
    int whole = 0;
    ASSERT_TRUE(KxceComn_PickHeightInt(whole, nullptr));
    // The fraction is cut off and not rounded: 2750.8 gives 2750, not 2751.
    EXPECT_EQ(whole, 2750);
}

}  // namespace
}  // namespace tarvo::testing
