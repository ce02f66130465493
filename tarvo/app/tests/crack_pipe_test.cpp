// KX_CRACK_PIPE over a cable-rack group of two members, each with a hidden-line outline, and a
// wiring group whose pieces leave the rack, stay inside it, stay outside it or meet a stopped
// part: conduits go only where a piece crosses the rack edge, at the scale rules' size, and the
// wiring outside takes the concealed-in-ceiling kind at the project's height.
#include "tarvo/app/crack_pipe.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/settings.h"
#include "route_drawing_fixture.h"
#include "tarvo/standin/pending_calls.h"
#include "tarvo/common/records/current_project.h"
#include "tarvo/app/wiring_commands.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/document_manager.h"
#include "host/editor/redraw.h"
#include "host/ui/input_queue.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarvo::testing {
namespace {

using host::Point3d;

const std::wstring kPowerLink = L"3|電気|動力|CV|CV|";

class CrackPipeTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        UseSettingsText("打込配管=C:\\kx\\Conduit\\打込配管.csv");
        KxComn_SetIniFile(L"QZMEAEEEE2017.ini");
        fs::copy(TestData() / "wiring_parts", Installation() / "Parts",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        fs::copy(TestData() / "conduit" / "parts", Installation() / "Parts",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        fs::create_directories(Installation() / "Conduit");
        for (const char* file : {"打込配管.csv", "打込配管-01.dxf"})
            fs::copy_file(TestData() / "conduit" / file, Installation() / "Conduit" / file);
        fs::create_directories(Installation() / "Projects");
        fs::copy_file(TestData() / "conduit" / "CP.prj", Installation() / "Projects" / "CP.prj");
        WriteBytes(SystemDir() / "KxConfig.ini", "[ﾌﾟﾛｼﾞｪｸﾄ管理]\n保管場所=C:\\kx\\Projects\n");
        CurrentProjectName() = L"CP";
        CurrentFloorName() = L"1F";
        KxComn_SetScale(50.0);
        ClearPendingCalls();
        host::InputQueue::Get().Clear();
    }
    void TearDown() override
    {
        host::InputQueue::Get().Clear();
        KxComn_SetScale(1.0);
        KxComn_SetIniFile(nullptr);
        RouteDrawingTest::TearDown();
    }

    // A rack member: a straight kind-4 piece along x with a square hidden-line outline 400 wide.
    host::ObjectId RackMember(double fromX, double toX, double y = 0.0)
    {
        kxcomn_test::PartSpec spec;
        spec.name = L"RT-R" + std::to_wstring(++m_parts);
        const double length = toX - fromX;
        spec.connectMarks = {{0, 0, 0}, {length, 0, 0}};
        spec.lengthMarks = spec.connectMarks;
        spec.hiddenOutline = {{0, -200}, {length, -200}, {length, 200}, {0, 200}};
        spec.at = {fromX, y, 0};
        spec.linkKind = kCableRackRouteKind;
        return builder->Place(spec);
    }
    host::ObjectId Wire(Point3d a, Point3d b)
    {
        kxcomn_test::PartSpec spec;
        spec.name = L"RT-W" + std::to_wstring(++m_parts);
        const double length = a.DistanceTo(b);
        spec.connectMarks = {{0, 0, 0}, {length, 0, 0}};
        spec.lengthMarks = spec.connectMarks;
        spec.codeLayerLines = {{L"WIRE_OLD", {length, 0, 0}}};
        spec.at = a;
        spec.rotationDeg = std::atan2(b.y - a.y, b.x - a.x) * 180.0 / std::numbers::pi;
        spec.linkRecord = kPowerLink;
        spec.attributes = {{L"S401", L"2400"}};
        return builder->Place(spec);
    }
    static void Pick(host::ObjectId id)
    {
        host::InputQueue::Get().Push(host::PickByHandle{{id.GetHandle().ToText()}});
    }
    // The conduits in the drawing: the references with a conduit link record.
    host::ObjectIdList Conduits() { return Conduits(Db()); }
    static host::ObjectIdList Conduits(host::Database& drawing)
    {
        host::ObjectIdList found;
        auto space = host::OpenForRead<host::BlockRecord>(drawing.ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds())
            if (const auto link = hostutil::XDataStrings(id, L"KX_LINK");
                link && !link->empty() && link->front().starts_with(L"0|||01|"))
                found.push_back(id);
        return found;
    }

private:
    int m_parts = 0;
};

TEST(ConduitScale, FollowsTheScaleRules)
{
    struct Case {
        double globalScale;
        double factor;
    };
    const Case cases[] = {
        {1, 0.01},  {29, 0.29},  {30, 0.375}, {50, 0.625}, {99, 1.2375},
        {100, 1.0}, {199, 1.99}, {200, 1.6},  {300, 2.4},  {0.5, 0.004},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.globalScale);
        EXPECT_NEAR(ConduitScale(c.globalScale), c.factor, 1e-12);
    }
}

TEST_F(CrackPipeTest, ConduitsGoJustOutsideTheRackEdgeWhereWiringLeavesIt)
{
    // conduit/rack_wiring.dxf (make_conduit.py): a rack of two members and a wiring group.
    auto read = host::dxf::Read(TestData() / "conduit" / "rack_wiring.dxf");
    ASSERT_TRUE(read);
    host::Document* fixture = host::DocumentManager::Get().Adopt(std::move(read->db));
    ASSERT_NE(fixture, nullptr);
    host::Database& drawing = fixture->GetDatabase();
    host::SetWorkingDatabase(&drawing);
    const auto part = [&](const wchar_t* name) {
        auto space = host::OpenForRead<host::BlockRecord>(drawing.ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds()) {
            wchar_t found[260] = {};
            if (KxComn_GetIDByBlockName(id, found) == 0 && std::wstring(found) == name)
                return id;
        }
        ADD_FAILURE() << host::ToUtf8(name);
        return host::ObjectId();
    };
    const host::ObjectId memberA = part(L"RT-R1");
    // Leaves the rack through member B's far edge at x 2000, crossing A's and B's edges first.
    const host::ObjectId across = part(L"RT-W1");
    const host::ObjectId inside = part(L"RT-W2");
    const host::ObjectId outside = part(L"RT-W3");
    // Comes up from below into member A: its edge is y -200.
    const host::ObjectId below = part(L"RT-W4");
    // Meets a part whose ETAT is 3 at its outside end.
    const host::ObjectId stopped = part(L"RT-W5");
    const host::ObjectId stop = part(L"KK-STOP");

    Pick(below);
    Pick(memberA);
    CrackPipe();
    EXPECT_TRUE(host::InputQueue::Get().IsEmpty());
    EXPECT_FALSE(host::IsHighlighted(below)) << "the wiring pick is unhighlighted again";

    const host::ObjectIdList conduits = Conduits(drawing);
    ASSERT_EQ(conduits.size(), 2u);
    struct Expected {
        Point3d at;
        double rotationDeg;
    };
    // Pieces in group order: across first (x 2000 + 1 x 50), then below (y -200 - 50), each
    // turned half a turn from its way out of the rack.
    const Expected expected[] = {{{2050, 0, 0}, 180.0}, {{500, -250, 0}, 90.0}};
    for (std::size_t i = 0; i < conduits.size(); ++i) {
        SCOPED_TRACE(i);
        auto conduit = host::OpenForRead<host::BlockReference>(conduits[i]);
        EXPECT_LT(conduit->Position().DistanceTo(expected[i].at), 1e-6);
        const double turned = std::remainder(
            conduit->RotationRad() * 180.0 / std::numbers::pi - expected[i].rotationDeg, 360.0);
        EXPECT_NEAR(turned, 0.0, 1e-9);
        EXPECT_NEAR(conduit->ScaleFactors().sx, 0.625, 1e-12);
        EXPECT_NEAR(conduit->ScaleFactors().sy, 0.625, 1e-12);
        EXPECT_NEAR(conduit->ScaleFactors().sz, 0.625, 1e-12);
        EXPECT_EQ(conduit->Linetype(), L"CONTINUOUS");
        EXPECT_EQ(hostutil::XDataStrings(conduits[i], L"KX_LINK")->front(),
                  L"0|||01|C:\\kx\\Conduit\\|0|");
        EXPECT_EQ(CAttributeData().GetValueAttID(conduits[i], L"S401"), L"2800");
        EXPECT_EQ(CAttributeData().GetValueAttID(conduits[i], L"SSNM"), L"打込配管");
    }
    // The pieces that crossed the edge were rebuilt around their conduits (two new pieces each);
    // the others stay. The wiring group, rebuilt pieces included, is now concealed in ceiling
    // at the project's height.
    const auto isErased = [](host::ObjectId id) {
        auto piece = host::OpenForRead<host::Entity>(id, true);
        return piece && piece->IsErased();
    };
    EXPECT_TRUE(isErased(across));
    EXPECT_TRUE(isErased(below));
    int wiringPieces = 0;
    auto space = host::OpenForRead<host::BlockRecord>(drawing.ModelSpaceId());
    for (const host::ObjectId id : space->EntityIds()) {
        const auto link = hostutil::XDataStrings(id, L"KX_LINK");
        if (!link || !link->front().starts_with(L"3|") || id == stop)
            continue;
        ++wiringPieces;
        EXPECT_EQ(link->front(), L"3|電気|動力|天井隠ぺい|天井隠ぺい|");
        EXPECT_EQ(CAttributeData().GetValueAttID(id, L"S401"), L"2800");
    }
    EXPECT_EQ(wiringPieces, 7);  // three untouched, two rebuilt twice
    for (const host::ObjectId id : {inside, outside, stopped})
        EXPECT_FALSE(isErased(id));

    fs::create_directories(Root() / "out");
    ASSERT_TRUE(host::dxf::Write(drawing, Root() / "out" / "crack_pipe.dxf"));
}

TEST_F(CrackPipeTest, TheCorrectionAndTheGlobalScaleSetTheDistanceAndTheSize)
{
    // Correction 2 at scale 100: 200 outside the edge, scale factors 1.0; at scale 300 with the
    // default correction 1: 300 outside, 2.4.
    struct Case {
        const char* correction;
        double globalScale;
        double distance;
        double factor;
    };
    const Case cases[] = {{"2", 100.0, 200.0, 1.0}, {nullptr, 300.0, 300.0, 2.4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.globalScale);
        UseSettingsText("打込配管=C:\\kx\\Conduit\\打込配管.csv", "", L"QZMEAEEEE2017.ini");
        if (c.correction != nullptr)
            WriteBytes(Root() / "Windows" / "QZMEAEEEE2017.ini",
                       ReadBytes(Root() / "Windows" / "QZMEAEEEE2017.ini") +
                           "[CUSTOM]\n打込配管補正量=" + c.correction + "\n");
        KxComn_SetScale(c.globalScale);
        const double y = c.globalScale * 10;  // each case a rack of its own
        const host::ObjectId member = RackMember(0, 1000, y);
        builder->Group(L"*", {member});
        const host::ObjectId wire = Wire({500, y, 0}, {5000, y, 0});
        builder->Group(L"*", {wire});
        const host::ObjectIdList before = Conduits();
        Pick(wire);
        Pick(member);
        CrackPipe();
        host::ObjectIdList added;
        for (const host::ObjectId id : Conduits())
            if (std::find(before.begin(), before.end(), id) == before.end())
                added.push_back(id);
        ASSERT_EQ(added.size(), 1u);
        auto conduit = host::OpenForRead<host::BlockReference>(added.front());
        EXPECT_LT(conduit->Position().DistanceTo({1000 + c.distance, y, 0}), 1e-6);
        EXPECT_NEAR(conduit->ScaleFactors().sx, c.factor, 1e-12);
    }
}

TEST_F(CrackPipeTest, ACancelledPickOrAMissingTableChangesNothing)
{
    const host::ObjectId member = RackMember(0, 1000);
    builder->Group(L"*", {member});
    const host::ObjectId wire = Wire({500, 0, 0}, {1500, 0, 0});
    builder->Group(L"*", {wire});

    // The rack pick first: not wiring, asked again; then Esc.
    Pick(member);
    host::InputQueue::Get().Push(host::EscapeKey{});
    CrackPipe();
    EXPECT_TRUE(host::InputQueue::Get().IsEmpty());
    EXPECT_TRUE(Conduits().empty());

    fs::remove(Installation() / "Conduit" / "打込配管.csv");
    Pick(wire);
    Pick(member);
    CrackPipe();
    EXPECT_TRUE(Conduits().empty());
    EXPECT_EQ(hostutil::XDataStrings(wire, L"KX_LINK")->front(), kPowerLink);
}

}  // namespace
}  // namespace tarvo::testing
