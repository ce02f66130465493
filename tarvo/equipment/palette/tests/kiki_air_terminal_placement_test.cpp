// Air terminals placed from the variable-part palette through its drag: on a duct route piece the
// terminal follows the piece and records how it sits (location, slope, plan angle, mounting face,
// its height on the face and the route's levels), level routes by the level rule, the arrow
// setting of the variable-part command choosing the face, a side terminal on the duct's side at
// its middle height; off a route the palette's height and no location for a side terminal; the
// customer variant's slope record; the arrows placed as arrows.
#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/settings.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_air_terminal.h"
#include "tarvo/equipment/palette/kiki_ids.h"
#include "tarvo/equipment/palette/kiki_palette_host.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/equipment/palette/tests/part_blocks_fixture.h"

#include "host/base/encoding.h"
#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/editor/drag_wait_hook.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarvo::testing {
namespace {

using equipment::KikiPlacement;

constexpr double kDuctHeight = 300;      // S122 of the routes
constexpr double kTerminalHeight = 150;  // the terminal's own height (d_e)
constexpr double kTerminalWidth = 400;   // its SSW0
const wchar_t kFolder[] = L"C:\\kx\\Parts\\制気口";

class KikiAirTerminalPlacementTest : public PartBlocksTest {
protected:
    void SetUp() override
    {
        PartBlocksTest::SetUp();
        UseSettingsText("区切り記号=|", "KIKI_SEIKIKO=ON");
        KxComn_SetIniFile(Settings().settingsFile.c_str());
        WriteBytes(Installation() / "System" / "KxConfig.ini", "[環境設定]\n実数精度桁数=2\n");
        WriteBytes(Installation() / "Parts" / "制気口" / "VHS-01.kxf",
                   "H 0 0 400 400\r\nL 0\r\nC 256\r\nS 0\r\nW 256\r\n"
                   "2 0 0 0\r\n0 400 0 0\r\n2 0 0 0\r\n0 0 400 0\r\n");
        WriteBytes(Installation() / "Parts" / "制気口" / "制気口配置.csv", "A|1|B|C|D\r\n");
        ASSERT_EQ(host::WriteTextFile(host::PathArg(std::wstring(kFolder) + L"\\VHS.csv"),
                                      L"制気口|機器|S001|VHS-1|1|0|1|1|\n"
                                      L"制気口|機器|S401|0|0|0|2|1|\n"
                                      L"制気口|機器|SELV||6|1|99|1|\n"
                                      L"制気口|機器|SFLN||2|1|99|1|\n"
                                      L"制気口|機器|SELD||6|1|99|1|\n",
                                      host::TextEncoding::Cp932),
                  host::Status::Ok);
        KikiPlacement().currentPart.tablePaths[0] = std::wstring(kFolder) + L"\\VHS.csv";
        WriteSupplyArrowDrawing();
        equipment::SetOutletPartBuilder(&TestOutletPart);
        equipment::KikiVariablePart& variable = KikiPlacement().variablePart;
        variable.arrowOn = true;
        variable.arrowReturn = 0;
        variable.arrowOnePlace = 0;
        variable.arrowBottom = 0;
        variable.height = kTerminalHeight;
        variable.width = kTerminalWidth;
    }
    void TearDown() override
    {
        host::SetDragWaitHook({});
        host::InputQueue::Get().Clear();
        equipment::SetOutletPartBuilder(nullptr);
        equipment::ResetKikiPalette();
        equipment::ResetKikiPlacement();
        Settings().rvmCustomer = false;
        KxComn_SetIniFile(L"");
        PartBlocksTest::TearDown();
    }

    // A duct route piece along x from (0, y) to (1000, y) of gradient S402, with the route's
    // floor and level; sloped, between two elbows at the heights 2000 and 2200, in one group.
    host::ObjectId Route(double y, const wchar_t* gradient, bool sloped)
    {
        const host::ObjectId piece = builder->Piece(L"RT-001", {0, y, 0}, {1000, y, 0}, 2,
                                                    {{L"S016", L"KAKU"},
                                                     {L"S401", L"2000"},
                                                     {L"S121", L"400"},
                                                     {L"S122", host::Format(L"%g", kDuctHeight)},
                                                     {L"S402", gradient},
                                                     {L"SFLN", L"3F"},
                                                     {L"SELD", L"7000"}});
        if (sloped) {
            const host::ObjectId low =
                builder->PartAt(L"RBL-001", {0, y, 0}, {{0, y, 0}}, 2, {{L"S401", L"2000"}});
            const host::ObjectId high =
                builder->PartAt(L"RBL-002", {1000, y, 0}, {{1000, y, 0}}, 2, {{L"S401", L"2200"}});
            builder->Group(L"*", {low, piece, high});
        }
        return piece;
    }

    // The folder's side-placement table: its terminals are placed at the duct's side.
    void PlaceAtTheSide()
    {
        WriteBytes(Installation() / "Parts" / "制気口" / "制気口側面配置.csv", "A|1|B|C|D\r\n");
    }

    // The palette of variable parts with the terminal on the cursor, clicked at each point in
    // turn (the cursor brought there first), then Esc. A click on an entity only locates it (the
    // part goes onto it); a click on nothing places the part.
    void PlaceAt(std::vector<host::Point3d> clicks, int copies = 1)
    {
        KikiPartRecord part;
        part.drawing = std::wstring(kFolder) + L"\\VHS-01.dxf";
        CKikiDlg* palette = equipment::OpenKikiPalette(part, 5, 0);
        ASSERT_NE(palette, nullptr);
        palette->m_handlers.staysOpen = true;
        palette->m_height = 2500;

        int waits = 0;
        host::SetDragWaitHook([&] {
            if (waits == 0 && copies > 1) {
                EXPECT_TRUE(palette->Item(equipment::kiki::kCountFrontEdit)
                                .SetText(host::Format(L"%d", copies)));
                EXPECT_TRUE(palette->Item(equipment::kiki::kPitchFrontEdit).SetText(L"1000"));
                EXPECT_TRUE(palette->TransferData(true));
            }
            if (static_cast<std::size_t>(waits) < clicks.size()) {
                const host::Point3d& point = clicks[static_cast<std::size_t>(waits++)];
                host::InputQueue::Get().Push(host::CursorMove{point - host::Vector3d(5, 5, 0)});
                host::InputQueue::Get().Push(host::CursorMove{point});
                host::InputQueue::Get().Push(host::MouseAction{.point = point});
            } else {
                host::InputQueue::Get().Push(host::EscapeKey{});
            }
        });
        EXPECT_TRUE(palette->StartPlacementDrag(0, nullptr));
        host::SetDragWaitHook({});
        equipment::ResetKikiPalette();
    }

    static host::StringList Records(host::ObjectId id, const wchar_t* app)
    {
        return hostutil::XDataStrings(id, app).value_or(host::StringList());
    }
    // The references in model space added since NoteExisting.
    std::vector<host::ObjectId> Placed()
    {
        std::vector<host::ObjectId> placed;
        auto model = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (const host::ObjectId id : model->EntityIds())
            if (host::OpenForRead<host::BlockReference>(id) &&
                std::find(existing.begin(), existing.end(), id) == existing.end())
                placed.push_back(id);
        return placed;
    }
    void NoteExisting()
    {
        const std::vector<host::ObjectId> now = Placed();
        existing.insert(existing.end(), now.begin(), now.end());
    }
    // The placed parts that have records, each followed by its four arrows.
    std::vector<host::ObjectId> Terminals(std::size_t count)
    {
        const std::vector<host::ObjectId> placed = Placed();
        EXPECT_EQ(placed.size(), 5 * count) << "each terminal and its four arrows";
        std::vector<host::ObjectId> bodies;
        for (std::size_t i = 0; i < placed.size(); ++i) {
            const host::ObjectId id = placed[i];
            if (i % 5 == 0) {
                EXPECT_TRUE(hostutil::HasXData(id, L"KX_ATTR")) << i;
                EXPECT_TRUE(hostutil::HasXData(id, L"KX_LINK")) << i;
                bodies.push_back(id);
                continue;
            }
            EXPECT_FALSE(hostutil::HasXData(id, L"KX_ATTR")) << "an arrow has no records";
            EXPECT_FALSE(hostutil::HasXData(id, L"KX_LINK")) << "an arrow has no link";
            auto arrow = host::OpenForRead<host::Entity>(id);
            EXPECT_EQ(arrow->Layer(), L"_KX_矢印");
            EXPECT_EQ(arrow->ColorIndex(), 256);
        }
        return bodies;
    }
    host::ObjectId Terminal()
    {
        const std::vector<host::ObjectId> bodies = Terminals(1);
        return bodies.size() == 1 ? bodies.front() : host::ObjectId();
    }
    // The value of an item of the part's KX_ATTR; "(none)" without it.
    static std::wstring Value(host::ObjectId part, const wchar_t* id)
    {
        const host::StringList attributes = Records(part, L"KX_ATTR");
        std::wstring item;
        if (CAttributeData().GetAtAtt(&attributes, id, item) != 0)
            return L"(none)";
        return host::Split(item, L"|")[1];
    }
    static std::wstring Item(host::ObjectId part, const wchar_t* id)
    {
        const host::StringList attributes = Records(part, L"KX_ATTR");
        std::wstring item;
        return CAttributeData().GetAtAtt(&attributes, id, item) == 0 ? item : L"(none)";
    }

    std::vector<host::ObjectId> existing;
};

double Degrees(double radians)
{
    return radians * 180.0 / std::numbers::pi;
}

// Along a route at gradient 0.2 from 2000 to 2200, the duct's lower height at x = 500 is the
// heights of its ends interpolated (2100), lifted by half the duct's height and lowered by half
// its height measured across the sloped duct.
double SlopedBaseAtMiddle()
{
    return 2100 + kDuctHeight / 2 - kDuctHeight / 2 / std::cos(std::atan(0.2));
}

TEST_F(KikiAirTerminalPlacementTest, OnARoutePieceTheTerminalRecordsHowItSitsOnTheDuctsFace)
{
    const double slope = std::atan(0.2);
    struct Case {
        const char* what;
        const wchar_t* gradient;
        bool sloped;
        int arrowBottom;
        std::wstring slopeText, face;
        double height;
    };
    const Case cases[] = {
        {"sloped, on the top face", L"0.2", true, 0, host::Format(L"%.2f", Degrees(slope)), L"1",
         SlopedBaseAtMiddle() + kDuctHeight / std::cos(slope)},
        {"sloped, under the bottom face", L"0.2", true, 1, host::Format(L"%.2f", Degrees(slope)),
         L"0", SlopedBaseAtMiddle() - std::cos(slope) * kTerminalHeight},
        {"a route at 0.05 degrees is level: on the top face", L"0.000873", false, 0, L"0.00", L"1",
         2000 + kDuctHeight},
        {"a route at 0.05 degrees, under the bottom face", L"0.000873", false, 1, L"0.00", L"0",
         2000 - kTerminalHeight},
    };
    double y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        (void)Route(y, c.gradient, c.sloped);
        NoteExisting();
        KikiPlacement().variablePart.arrowBottom = c.arrowBottom;
        PlaceAt({{500, y, 0}, {500, y + 150, 0}});
        const host::ObjectId terminal = Terminal();
        ASSERT_FALSE(terminal.IsNull());
        EXPECT_EQ(Item(terminal, L"DLOC"), L"DLOC|1|1|0|99|0|") << "on a route piece";
        EXPECT_EQ(Value(terminal, L"PMSS"), c.slopeText);
        EXPECT_EQ(Value(terminal, L"PMSA"), L"0.00") << "the route runs along x";
        EXPECT_EQ(Value(terminal, L"PMSK"), c.face) << "the command's arrow setting";
        EXPECT_EQ(Value(terminal, L"PMSD"), L"(none)") << "not placed at the side";
        EXPECT_EQ(Value(terminal, L"S401"), host::Format(L"%.2f", c.height));
        EXPECT_EQ(Value(terminal, L"SELV"), host::Format(L"%.2f", c.height + 7000));
        EXPECT_EQ(Value(terminal, L"SFLN"), L"3F");
        EXPECT_EQ(Value(terminal, L"SELD"), L"7000");
        auto placed = host::OpenForRead<host::BlockReference>(terminal);
        ASSERT_TRUE(placed);
        EXPECT_NEAR(placed->Position().y, y, 1e-6) << "the terminal follows the route's axis";
        EXPECT_EQ(Records(terminal, L"KX_SEIKIKO_SLOPE"), host::StringList{})
            << "only the customer variant";
        y += 3000;
    }
}

TEST_F(KikiAirTerminalPlacementTest, TheCustomerVariantRecordsTheTerminalsTwoPointsOnTheRoute)
{
    Settings().rvmCustomer = true;
    const host::ObjectId piece = Route(0, L"0.2", true);
    NoteExisting();
    PlaceAt({{500, 0, 0}, {500, 150, 0}});
    const host::ObjectId terminal = Terminal();
    ASSERT_FALSE(terminal.IsNull());
    const double slope = std::atan(0.2);
    const double base = SlopedBaseAtMiddle();
    const host::StringList expected = {
        piece.GetHandle().ToText(),
        host::Format(L"%.8lf", 500.0),
        host::Format(L"%.8lf", 0.0),
        host::Format(L"%.8lf", base),
        host::Format(L"%.8lf", 500 + std::cos(slope) * kTerminalWidth),
        host::Format(L"%.8lf", 0.0),
        host::Format(L"%.8lf", base + std::sin(slope) * kTerminalWidth)};
    EXPECT_EQ(Records(terminal, L"KX_SEIKIKO_SLOPE"), expected);
    EXPECT_EQ(Item(terminal, L"DLOC"), L"DLOC|1|1|0|99|0|");
}

TEST_F(KikiAirTerminalPlacementTest, OffARouteTheTerminalTakesThePalettesHeight)
{
    struct Case {
        const char* what;
        bool side;
        int arrowBottom;
        const wchar_t* location;
        const wchar_t* face;
        const wchar_t* sideCode;
    };
    const Case cases[] = {
        {"on the top face", false, 0, L"0", L"1", L"(none)"},
        {"under the bottom face", false, 1, L"0", L"0", L"(none)"},
        {"at the side: no location", true, 0, L"(none)", L"-1", L"-1"},
    };
    double x = 800;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NoteExisting();
        if (c.side)
            PlaceAtTheSide();
        KikiPlacement().variablePart.arrowBottom = c.arrowBottom;
        PlaceAt({{500, x, 0}});
        x += 1000;
        const host::ObjectId terminal = Terminal();
        ASSERT_FALSE(terminal.IsNull());
        EXPECT_EQ(Value(terminal, L"DLOC"), c.location);
        EXPECT_EQ(Value(terminal, L"PMSK"), c.face);
        EXPECT_EQ(Value(terminal, L"PMSD"), c.sideCode);
        EXPECT_EQ(Value(terminal, L"PMST"), c.side ? L"0" : L"(none)");
        EXPECT_EQ(Value(terminal, L"PMSS"), c.side ? L"0" : L"(none)");
        EXPECT_EQ(Value(terminal, L"S401"), L"2500.000000") << "the palette's height";
    }
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

// A terminal placed at the side of a level duct piece whose sides run 200 either side of its axis
// snaps onto the nearer side and stands at the duct's middle height.
TEST_F(KikiAirTerminalPlacementTest, AtTheSideOfALevelRouteTheTerminalStandsAtTheDuctsMiddle)
{
    PlaceAtTheSide();
    const host::ObjectId piece = Insert(MakeBlock(
        L"RT-SIDE",
        List(On<host::Line>(L"0", host::Point3d{0, -200, 0}, host::Point3d{1000, -200, 0}),
             On<host::Line>(L"0", host::Point3d{1000, 200, 0}, host::Point3d{0, 200, 0}),
             On<host::PointEntity>(KXCONECT_LAYER.c_str(), host::Point3d{0, 0, 0}),
             On<host::PointEntity>(KXCONECT_LAYER.c_str(), host::Point3d{1000, 0, 0}))));
    ASSERT_EQ(hostutil::WriteXDataStrings(piece, L"KX_LINK", {L"2|角ダクト|給気|SA||1|"}),
              hostutil::XDataWrite::Written);
    ASSERT_EQ(hostutil::WriteXDataStrings(
                  piece, L"KX_ATTR",
                  {L"S401|2000|6|1|99|1|", L"S122|300|6|1|99|1|", L"S402|0|6|1|99|1|",
                   L"SFLN|3F|2|1|99|1|", L"SELD|7000|6|1|99|1|"}),
              hostutil::XDataWrite::Written);
    NoteExisting();
    PlaceAt({{500, 200, 0}, {500, 400, 0}});
    const host::ObjectId terminal = Terminal();
    ASSERT_FALSE(terminal.IsNull());
    EXPECT_EQ(Item(terminal, L"DLOC"), L"DLOC|1|1|0|99|0|");
    EXPECT_EQ(Value(terminal, L"PMSK"), L"-1") << "placed at the side";
    EXPECT_EQ(Value(terminal, L"PMSD"), L"2") << "left of the piece's line";
    EXPECT_EQ(Value(terminal, L"PMST"), L"0") << "not held at grip 1";
    EXPECT_EQ(Value(terminal, L"PMSS"), L"0.00");
    EXPECT_EQ(Value(terminal, L"S401"), host::Format(L"%.2f", 2000 + kDuctHeight / 2));
    EXPECT_EQ(Value(terminal, L"SELV"), host::Format(L"%.2f", 2000 + kDuctHeight / 2 + 7000));
    auto placed = host::OpenForRead<host::BlockReference>(terminal);
    ASSERT_TRUE(placed);
    EXPECT_NEAR(placed->Position().y, 200, 1e-6) << "on the nearer side";
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

// Two copies in a row: the drag's entities 0 and 5 are the terminals, each with its records, the
// others their arrows.
TEST_F(KikiAirTerminalPlacementTest, TwoCopiesAreTwoTerminalsEachFollowedByItsFourArrows)
{
    NoteExisting();
    PlaceAt({{500, 5000, 0}}, 2);
    const std::vector<host::ObjectId> terminals = Terminals(2);
    ASSERT_EQ(terminals.size(), 2u);
    for (const host::ObjectId terminal : terminals)
        EXPECT_EQ(Item(terminal, L"DLOC"), L"DLOC|0|1|0|99|0|");
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

// A side terminal on the rising leg of a rectangular duct's rise elbow (VsNo 5, 30 degrees, not
// turned down): at the elbow's second connection point, at the height where the leg leaves the
// turn, sloped as the leg.
TEST_F(KikiAirTerminalPlacementTest, AtTheSideOfARiseElbowTheTerminalSitsOnItsSlopedLeg)
{
    UseSettingsText("区切り記号=|", "KIKI_SEIKIKO=ON\nDUCT_SEIKIKO_SLOPE=ON");
    PlaceAtTheSide();
    const host::ObjectId elbow = builder->PartAt(
        L"RBE-001", {0, 0, 0}, {{0, 0, 0}, {300, 0, 0}}, 2,
        {{L"S016", L"KAKU"}, {L"S401", L"2000"}, {L"SFLN", L"3F"}, {L"SELD", L"7000"}});
    ASSERT_EQ(hostutil::WriteXDataStrings(elbow, L"KX_DUCTPARA",
                                          {L"VsNo:5", L"W1:400", L"H1:300", L"W2:400", L"A2:30",
                                           L"R2:200", L"UPDOWN:0", L"SWINGNO:0"}),
              hostutil::XDataWrite::Written);
    NoteExisting();
    PlaceAt({{0, 0, 0}, {150, 600, 0}});
    const host::ObjectId terminal = Terminal();
    ASSERT_FALSE(terminal.IsNull());
    // Where the leg leaves the turn: W1 + S401 + R2 - (W2 / 2 + R2) cos 30.
    const double height = 400 + 2000 + 200 - 400 * std::cos(30 * std::numbers::pi / 180);
    EXPECT_EQ(Item(terminal, L"DLOC"), L"DLOC|2|1|0|99|0|") << "on a route symbol";
    EXPECT_EQ(Value(terminal, L"PMSS"), L"30.00");
    EXPECT_EQ(Value(terminal, L"PMSA"), L"0.00");
    EXPECT_EQ(Value(terminal, L"PMSK"), L"-1");
    EXPECT_EQ(Value(terminal, L"S401"), host::Format(L"%.2f", height)) << "sloped: the leg's";
    EXPECT_EQ(Value(terminal, L"SELV"), host::Format(L"%.2f", height + 7000));
    EXPECT_EQ(Value(terminal, L"SFLN"), L"3F");
    auto placed = host::OpenForRead<host::BlockReference>(terminal);
    ASSERT_TRUE(placed);
    EXPECT_NEAR(placed->Position().x, 300, 1e-6) << "at the elbow's second point";
    EXPECT_NEAR(placed->Position().y, 0, 1e-6);
    EXPECT_NEAR(placed->RotationRad() * 180 / std::numbers::pi, 90, 1e-9)
        << "turned square to the leg";
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

// The slope data and the customer's record a drag update keeps are gone at the next update that
// locates nothing (the first update after the drag starts counts the copies; the second lays
// them out).
TEST_F(KikiAirTerminalPlacementTest, TheKeptSlopeGoesWhenNothingIsLocated)
{
    KikiPartRecord part;
    part.drawing = std::wstring(kFolder) + L"\\VHS-01.dxf";
    CKikiDlg* palette = equipment::OpenKikiPalette(part, 5, 0);
    ASSERT_NE(palette, nullptr);
    palette->m_handlers.staysOpen = true;
    int waits = 0;
    bool cleared = false;
    host::SetDragWaitHook([&] {
        if (++waits == 1) {
            palette->m_update.routeSlope.baseHeight = 2000;
            palette->m_update.routeSlope.slopeAngle = 10;
            palette->m_update.slopeRecord = {L"1F", L"0", L"0", L"0", L"1", L"0", L"0"};
            host::InputQueue::Get().Push(host::CursorMove{{300, 300, 0}});
            host::InputQueue::Get().Push(host::CursorMove{{310, 310, 0}});
        } else {
            cleared = palette->m_update.routeSlope.baseHeight == 0 &&
                      palette->m_update.routeSlope.slopeAngle == 0 &&
                      palette->m_update.slopeRecord.empty();
            host::InputQueue::Get().Push(host::EscapeKey{});
        }
    });
    EXPECT_TRUE(palette->StartPlacementDrag(0, nullptr));
    host::SetDragWaitHook({});
    EXPECT_GE(waits, 2);
    EXPECT_TRUE(cleared);
}

}  // namespace
}  // namespace tarvo::testing
