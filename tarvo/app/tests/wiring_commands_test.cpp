// KX_WIRE_UNITY on picked wiring pieces: the second picked run (its group and every piece
// connected to it) takes the system, kind and construction of the first; a non-wiring pick is
// asked again, a cancel changes nothing. The saved drawing passes an independent audit.
// KX_WIRE_JOINT puts a bend of radius 150 between the first two selected program objects only.
#include "tarvo/app/wiring_commands.h"

#include "route_drawing_fixture.h"
#include "tarvo/standin/pending_calls.h"
#include "tools/testing/hostcad_run.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/settings.h"
#include "hostutil/xdata.h"

#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "host/ui/input_queue.h"

#include <array>
#include <filesystem>

namespace tarvo::testing {
namespace {

using host::Point3d;

// Builds small wiring runs, queues the user's picks and keys, and then runs WireUnity or
// WireJoint, which take their answers from that queue. The result is read back from the drawing:
// the KX_LINK record, the layer, the S401 attribute, and which pieces are erased or newly made.
// Input has to be queued before the command is called, and the queue is shared, so the fixture
// empties it before and after each test. The two links below differ from their third field on,
// which makes it visible whether a piece took over the other kind.
const std::wstring kLightingLink = L"3|電気|照明|電灯|IV|";
const std::wstring kPowerLink = L"3|電気|動力|CV|CV|";

class WiringCommandsTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        UseSettingsText("");
        KxComn_SetIniFile(L"QZMEAEEEE2017.ini");
        // Lays the wiring part data over the installation's parts, replacing files of the same
        // name.
        fs::copy(TestData() / "wiring_parts", Installation() / "Parts",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        WriteBytes(SystemDir() / "KxConfig.ini", "[環境設定]\n経路画層=経路画層.lay\n");
        // The test pieces lie on WIRE_OLD, and the second layer is the one a piece must be on
        // after taking the power kind. The layer table is opened anew in each pass, and Has keeps
        // an existing layer from being added twice.
        for (const wchar_t* layer : {L"WIRE_OLD", L"_KX_配線_動力"}) {
            auto layers = host::OpenForWrite<host::LayerTable>(Db().LayerTableId());
            if (!layers->Has(layer)) {
                ASSERT_TRUE(layers->Add(std::make_unique<host::LayerRecord>(layer)));
            }
        }
        host::InputQueue::Get().Clear();
    }
    void TearDown() override
    {
        host::InputQueue::Get().Clear();
        // The ini file name is global state set in SetUp, so it is reset here for the tests that
        // follow.
        KxComn_SetIniFile(nullptr);
        RouteDrawingTest::TearDown();
    }
    // Places one straight piece with a connection mark at each end. The counter gives each piece
    // its own block name, so pieces of different length do not share a definition.
    host::ObjectId Wire(const std::wstring& link, Point3d a, Point3d b)
    {
        kxcomn_test::PartSpec spec;
        spec.name = L"RT-W" + std::to_wstring(++m_wires);
        // Only the x distance counts, so a wire has to run in the positive x direction. From {100,
        // 0, 0} to {200, 0, 0} the length is 100, with marks at 0 and 100 in the block, which is
        // placed at a.
        const double length = b.x - a.x;
        spec.connectMarks = {{0, 0, 0}, {length, 0, 0}};
        spec.codeLayerLines = {{L"WIRE_OLD", {length, 0, 0}}};
        spec.at = a;
        spec.layer = L"WIRE_OLD";
        spec.linkRecord = link;
        spec.attributes = {{L"S401", L"2400"}};
        return builder->Place(spec);
    }
    // Only queues the pick; it is used up when a later command asks for an object.
    static void Pick(host::ObjectId id)
    {
        host::InputQueue::Get().Push(host::PickByHandle{{id.GetHandle().ToText()}});
    }
    static std::wstring Link(host::ObjectId id)
    {
        // Expects the piece to have a KX_LINK record, as those made by Wire do; there is no
        // fallback for a missing one.
        return hostutil::XDataStrings(id, kxcomn::kLinkApp)->front();
    }
    static std::wstring LayerOf(host::ObjectId id)
    {
        return host::OpenForRead<host::Entity>(id)->Layer();
    }

private:
    int m_wires = 0;
};

TEST_F(WiringCommandsTest, TheSecondRunTakesTheKindOfTheFirst)
{
    const host::ObjectId power = Wire(kPowerLink, {0, 50, 0}, {100, 50, 0});
    // This piece and the next two meet end to end at x = 100 and x = 200, so picking the first
    // must reach all three. The power wire at y = 50 and the one at y = 100 touch none of them.
    const host::ObjectId second = Wire(kLightingLink, {0, 0, 0}, {100, 0, 0});
    const host::ObjectId connected = Wire(kLightingLink, {100, 0, 0}, {200, 0, 0});
    const host::ObjectId further = Wire(kLightingLink, {200, 0, 0}, {300, 0, 0});
    const host::ObjectId apart = Wire(kLightingLink, {0, 100, 0}, {100, 100, 0});
    const host::ObjectId pump = builder->PartAt(L"KK-PUMP", {0, 200, 0}, {{0, 200, 0}}, 0,
                                                {{L"S401", L"0"}});
    ClearPendingCalls();

    Pick(power);
    Pick(pump);  // no wiring: asked again
    Pick(second);
    WireUnity();
    // An empty queue shows that all three picks were used: the pump was taken as an answer and
    // refused, and the next pick replaced it.
    EXPECT_TRUE(host::InputQueue::Get().IsEmpty());

    for (const host::ObjectId id : {second, connected, further}) {
        EXPECT_EQ(Link(id), kPowerLink);
        EXPECT_EQ(LayerOf(id), L"_KX_配線_動力");
        // Without a project the height is the kind table's S401.
        EXPECT_EQ(CAttributeData().GetValueAttID(id, L"S401"), L"0");
    }
    EXPECT_EQ(Link(apart), kLightingLink) << "not connected: unchanged";
    EXPECT_EQ(LayerOf(apart), L"WIRE_OLD");
    // The merge of the two picks is refused, as their levels now differ (2400 and 0): both
    // stay where they were.
    for (const host::ObjectId id : {power, second})
        EXPECT_FALSE(host::OpenForRead<host::Entity>(id)->IsErased());
    host::Point3d start, end;
    // A result of 0 means that the end points were found. The power wire must still be 100 long at
    // y = 50, untouched by the refused merge.
    ASSERT_EQ(RuleComn_rootPoint(power, start, end, false), 0);
    EXPECT_NEAR(start.y, 50.0, 1e-9);
    EXPECT_NEAR(end.x - start.x, 100.0, 1e-9);

    // The drawing gets a folder of its own because the audit script is given the whole folder. Its
    // report goes beside that folder and is shown if the script returns anything but 0.
    fs::create_directories(Root() / "out");
    ASSERT_TRUE(host::dxf::Write(Db(), Root() / "out" / "wire_unity.dxf"));
    EXPECT_EQ(host::test::RunReaderScript(std::filesystem::path(KX_SOURCE_ROOT) / "tools" / "audit_dxf.py",
                                          {(Root() / "out").string()}, Root() / "audit.txt"),
              0)
        << ReadBytes(Root() / "audit.txt");
}

TEST_F(WiringCommandsTest, ACancelledPickChangesNothing)
{
    const host::ObjectId power = Wire(kPowerLink, {0, 50, 0}, {100, 50, 0});
    const host::ObjectId second = Wire(kLightingLink, {0, 0, 0}, {100, 0, 0});
    ClearPendingCalls();
    Pick(power);
    // The first pick is valid and the Escape answers the request for the second, so the command
    // ends with only one run known.
    host::InputQueue::Get().Push(host::EscapeKey{});
    WireUnity();
    EXPECT_EQ(Link(second), kLightingLink);
    EXPECT_EQ(LayerOf(second), L"WIRE_OLD");
    for (const host::ObjectId id : {power, second})
        EXPECT_FALSE(host::OpenForRead<host::Entity>(id)->IsErased()) << "nothing merged";
}

TEST_F(WiringCommandsTest, WireJointJoinsTheFirstTwoSelectedByABendOf150)
{
    const auto piece = [&](Point3d a, Point3d b) {
        const host::ObjectId id = builder->Piece(L"RT-W", a, b, std::nullopt, {{L"S401", L"2400"}});
        const host::StringList link{kLightingLink};
        EXPECT_EQ(ApiComn_appendAttributesArray(id, L"KX_LINK", &link, false), 0);
        return id;
    };
    // The first two pieces meet at a right angle in (1000, 0), the corner where the bend belongs.
    // The third starts 2000 further along and touches neither.
    const host::ObjectId a = piece({0, 0, 0}, {1000, 0, 0});
    const host::ObjectId b = piece({1000, 0, 0}, {1000, 1000, 0});
    const host::ObjectId c = piece({3000, 0, 0}, {4000, 0, 0});
    const auto isErased = [](host::ObjectId id) {
        // The second argument allows erased objects to be opened; without it an erased piece could
        // not be told from one that fails to open.
        auto entity = host::OpenForRead<host::Entity>(id, true);
        return entity && entity->IsErased();
    };
    // The radii of the bends in model space.
    const auto bends = [&] {
        std::vector<double> radii;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds()) {
            auto reference = host::OpenForRead<host::BlockReference>(id);
            if (!reference)
                continue;
            std::array<wchar_t, 260> part{};
            (void)KxComn_GetIDByBlockName(id, part.data());
            // Looks only at parts whose name starts with RB. Within them, only arcs on layer 0 are
            // collected, so arcs drawn on other layers do not add to the list.
            if (!std::wstring_view(part.data()).starts_with(L"RB"))
                continue;
            auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
            for (const host::ObjectId member : block->EntityIds())
                if (auto arc = host::OpenForRead<host::Arc>(member); arc && arc->Layer() == L"0")
                    radii.push_back(arc->Radius());
        }
        return radii;
    };
    struct Case {
        const char* what;
        host::ObjectIdList selected;
        std::vector<double> radii;
    };
    // The order matters, as both cases use the same three pieces. The single selection changes
    // nothing and leaves them for the second case, which erases two. Selecting b before a shows
    // that the pieces need not be picked in the order they were drawn.
    const Case cases[] = {
        {"one object: nothing", {a}, {}},
        {"three objects: the first two", {b, a, c}, {150.0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        for (const host::ObjectId id : k.selected)
            Pick(id);
        // Enter closes the selection after the queued picks.
        host::InputQueue::Get().Push(host::EnterKey{});
        WireJoint();
        EXPECT_EQ(bends(), k.radii);
        const bool joined = !k.radii.empty();
        // A successful joint replaces both straight pieces, so their originals are erased exactly
        // when a bend is expected.
        EXPECT_EQ(isErased(a), joined);
        EXPECT_EQ(isErased(b), joined);
        EXPECT_FALSE(isErased(c));
    }
}

}  // namespace
}  // namespace tarvo::testing
