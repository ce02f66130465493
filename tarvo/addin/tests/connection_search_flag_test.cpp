// The add-in connection search against a route search that records what it is asked and how the
// connection-search switch stands meanwhile: the far-end search when the near one misses the end
// part, and the switch on for the call and off after it on every path, the failing one too. The
// hiding of route palettes, on palettes registered as the plug-in registers its own.
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/addin/route_search_exports.h"
#include "tarvo/addin/route_window_exports.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/common/routines/route_edit_routines.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/duct/core/route_search_switches.h"

#include "host/ui/framework.h"

#include <stdexcept>
#include <vector>

namespace tarvo::testing {
namespace {

using host::ObjectId;
using host::ObjectIdList;
using host::Point3d;

// What the recording search answers and what it saw, per call.
struct SearchCall {
    Point3d from;
    int switchDuring = -1;
};
struct RecordingSearch {
    std::vector<SearchCall> calls;
    std::vector<ObjectIdList> answers;  // the members each call finds, in call order
    bool fails = false;
};
RecordingSearch& Recording()
{
    static RecordingSearch search;
    return search;
}

int RecordedSearch(int, int, int, ObjectId, ObjectId, const Point3d& from, int, ObjectIdList& main,
                   ObjectIdList& sub, int, int)
{
    RecordingSearch& search = Recording();
    search.calls.push_back({from, ConnectionSearchFlag});
    if (search.fails)
        throw std::runtime_error("search failed");
    const std::size_t call = search.calls.size() - 1;
    main = call < search.answers.size() ? search.answers[call] : ObjectIdList{};
    sub = {ObjectId::FromBits(0x900 + call)};
    return static_cast<int>(call) + 10;
}

class ConnectionSearchTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        Recording() = {};
        routeedit::SetRouteEditRoutines({.searchRoute = &RecordedSearch});
        builder = std::make_unique<kxcomn_test::RouteDrawingBuilder>();
        start = builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 1);
        end = builder->Piece(L"RT-009", {3000, 0, 0}, {4000, 0, 0}, 1);
    }
    void TearDown() override
    {
        routeedit::SetRouteEditRoutines({});
        builder.reset();
        TarvoTest::TearDown();
    }
    int Connect(ObjectIdList& members, ObjectIdList& further)
    {
        const Point3d pick{100, 0, 0};
        return KXAddinRootConnection(1, 2, 1, start, end, &pick, 0, &members, &further);
    }

    std::unique_ptr<kxcomn_test::RouteDrawingBuilder> builder;
    ObjectId start, end;
};

TEST_F(ConnectionSearchTest, TheSearchRunsWithTheSwitchOnAndLeavesItOffOnEveryPath)
{
    const ObjectId other = ObjectId::FromBits(0x55);
    struct Case {
        const char* what;
        std::vector<ObjectIdList> answers;
        bool fails;
        int result;
        std::size_t searches;
    };
    const Case cases[] = {
        {"the near search reaches the end", {{start, end}}, false, 10, 1},
        {"only the far search reaches it", {{start, other}, {start, end}}, false, 11, 2},
        {"neither reaches it", {{start, other}, {start}}, false, -1, 2},
        {"the search fails", {}, true, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Recording() = {};
        Recording().answers = c.answers;
        Recording().fails = c.fails;
        ObjectIdList members{other}, further;
        EXPECT_EQ(Connect(members, further), c.result);
        EXPECT_EQ(ConnectionSearchFlag, 0);
        ASSERT_EQ(Recording().calls.size(), c.searches);
        for (const SearchCall& call : Recording().calls)
            EXPECT_EQ(call.switchDuring, 1);
        if (c.fails) {
            EXPECT_EQ(members, ObjectIdList{other}) << "outputs untouched on failure";
        } else if (c.result == 11) {
            EXPECT_TRUE(Recording().calls[1].from.IsEqualTo({1000, 0, 0}))
                << "the second search starts from the end farther from the pick";
            EXPECT_EQ(members, (ObjectIdList{start, end}));
            EXPECT_EQ(further, ObjectIdList{ObjectId::FromBits(0x901)});
        } else if (c.result == -1) {
            EXPECT_EQ(members, (ObjectIdList{start, other})) << "the first search's lists stay";
        }
    }
}

TEST_F(ConnectionSearchTest, TheRouteSearchLeavesTheSwitchAlone)
{
    Recording().answers = {{start}};
    ObjectIdList members, further;
    EXPECT_EQ(KXAddinRootSearch(1, 0, 1, start, end, {100, 0, 0}, 0, &members, &further), 10);
    ASSERT_EQ(Recording().calls.size(), 1u);
    EXPECT_EQ(Recording().calls[0].switchDuring, 0);
    EXPECT_EQ(members, ObjectIdList{start});
    EXPECT_EQ(KXAddinRootSearch(1, 0, 1, ObjectId{}, end, {}, 0, &members, &further), -1);
}

class Palette : public host::Window {
public:
    ~Palette() override = default;
};

TEST_F(ConnectionSearchTest, HidingRouteWindowsHidesThePalettesOfTheSetBitsOnly)
{
    const PaletteKind kinds[] = {
        PaletteKind::Pipe,      PaletteKind::Duct,     PaletteKind::Wiring,
        PaletteKind::CableRack, PaletteKind::FlexPipe, PaletteKind::Conduit,
        PaletteKind::BoxRoute,  PaletteKind::FlexDuct, PaletteKind::Equipment};
    for (const PaletteKind kind : kinds) {
        auto palette = std::make_unique<Palette>();
        ASSERT_TRUE(palette->Create({.text = L"palette"}));
        (void)palette->Handle().Show(host::ShowCommand::Show);
        RegisterPalette(kind, std::move(palette));
    }
    KXAddinHideDialogView(0x05);
    for (const PaletteKind kind : kinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        const bool hidden = kind == PaletteKind::Pipe || kind == PaletteKind::Wiring;
        EXPECT_EQ(PaletteWindow(kind).IsVisible(), !hidden);
    }
    DestroyAllPalettes();
    KXAddinHideDialogView(0xff);  // no palette left: nothing to do, nothing breaks
}

}  // namespace
}  // namespace tarvo::testing
