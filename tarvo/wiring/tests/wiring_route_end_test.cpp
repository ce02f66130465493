// The route end of KX_MAKE_WIRING in this process with scripted drag input: a route ended with
// Escape gets the chosen end symbol at its last piece's end, turned along the piece (mirrored from
// 91 to 270 degrees), and with QMTOOL123 on the symbol takes the piece's link, attributes with the
// end-symbol item and route group.
#include "route_drawing_fixture.h"
#include "tarvo/duct/palette/duct_view_controls.h"
#include "tarvo/wiring/wiring_commit.h"
#include "tarvo/wiring/wiring_palette_host.h"
#include "tarvo/wiring/wiring_route_drag.h"
#include "tarvo/wiring/wiring_route_end.h"
#include "tarvo/wiring/wiring_view.h"
#include "tarvo/wiring/wiring_view_ids.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/settings.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/ui/input_queue.h"
#include "host/ui/pump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

namespace fs = std::filesystem;
namespace ids = wiring::view_ids;

class WiringRouteEndTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        for (const char* folder : {"配線", "配線端部"}) {
            const fs::path to = Installation() / "Parts" / "経路" / fs::u8path(folder);
            fs::create_directories(to);
            fs::copy(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "経路" / fs::u8path(folder), to,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        }
    }
    void TearDown() override
    {
        host::InputQueue::Get().Clear();
        wiring::ResetWiringPalette();
        KxComn_SetIniFile(L"");
        RouteDrawingTest::TearDown();
    }
    // The palette made afresh under the options, the lighting wiring chosen, end symbols on and
    // the first end part chosen.
    void OpenPalette(const std::string& options)
    {
        wiring::ResetWiringPalette();
        UseSettingsText("", "SPA_ROUTE_DIALOG=ON\n" + options);
        KxComn_SetIniFile(Settings().settingsFile.c_str());
        wiring::ShowWiringPalette();
        host::PumpUntilIdle();
        palette = wiring::WiringPalette();
        ASSERT_NE(palette, nullptr);
        for (const auto& [id, text] : {std::pair{ids::kCategory, L"電灯コンセント"},
                                       std::pair{ids::kDivision, L"電灯"},
                                       std::pair{ids::kUse, L"天井隠ぺい"}}) {
            ASSERT_TRUE(palette->ApplyAction(
                host::UiAction{.controlId = id, .verb = host::UiVerb::Select, .value = text}));
            host::PumpUntilIdle();
        }
        ASSERT_FALSE(palette->m_endPartFiles.empty());
        ASSERT_TRUE(palette->ApplyAction(host::UiAction{
            .controlId = ids::kEndMarkCheck, .verb = host::UiVerb::Check, .value = 1}));
        ASSERT_EQ(duct::controls::Selection(palette->Item(ids::kEndPart)), 0);
        host::InputQueue::Get().Clear();
    }
    static void Click(double x, double y)
    {
        host::InputQueue::Get().Push(host::CursorMove{{x, y, 0}});
        host::InputQueue::Get().Push(host::TypedText{std::to_wstring(x) + L"," + std::to_wstring(y)});
    }
    // A one-piece route from the origin to (x, y), ended with Escape.
    void DrawPieceTo(double x, double y)
    {
        Click(0, 0);
        Click(x, y);
        host::InputQueue::Get().Push(host::EscapeKey{});
        wiring::MakeWiringCommand();
    }
    std::vector<host::ObjectId> PartsOfKind(int kind)
    {
        std::vector<host::ObjectId> found;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds())
            if (wiring::GetWiringPartKind(id) == kind)
                found.push_back(id);
        return found;
    }
    static host::StringList Strings(host::ObjectId id, const wchar_t* app)
    {
        host::StringList items;
        (void)hostutil::ReadXDataStrings(id, app, items);
        return items;
    }

    CWiringView* palette = nullptr;
};

TEST_F(WiringRouteEndTest, TheEndSymbolLiesAlongTheLastPieceMirroredWhenItRunsBack)
{
    OpenPalette("");
    struct Case {
        const char* name;
        double x, y;
        double rotationDeg;
        bool mirrored;
    };
    const Case cases[] = {
        {"to the left: rotation 0, mirrored", -1000, 0, 0, true},
        {"upwards: rotation 90, plain", 0, 1000, 90, false},
        {"downwards: rotation 90, mirrored", 0, -1000, 90, true},
        {"to the right: rotation 0, plain", 1000, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const host::ObjectId id : PartsOfKind(2))
            if (auto entity = host::OpenForWrite<host::Entity>(id))
                (void)entity->Erase();
        DrawPieceTo(c.x, c.y);
        const std::vector<host::ObjectId> symbols = PartsOfKind(2);
        ASSERT_EQ(symbols.size(), 1u);
        auto symbol = host::OpenForRead<host::BlockReference>(symbols[0]);
        ASSERT_TRUE(symbol);
        EXPECT_NEAR(symbol->Position().DistanceTo({c.x, c.y, 0}), 0, 1e-6);
        EXPECT_NEAR(std::remainder(symbol->RotationRad() * 180 / std::numbers::pi - c.rotationDeg,
                                   360),
                    0, 1e-6);
        EXPECT_EQ(symbol->ScaleFactors().sx < 0, c.mirrored);
        EXPECT_GT(symbol->ScaleFactors().sy, 0);
    }
}

TEST_F(WiringRouteEndTest, QmtoolDecidesWhetherTheSymbolTakesThePieceRecordsAndGroup)
{
    struct Case {
        const char* name;
        const char* options;
        bool takesOver;
    };
    const Case cases[] = {
        {"QMTOOL123 off", "", false},
        {"QMTOOL123 on", "QMTOOL123=ON\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenPalette(c.options);
        for (const int kind : {1, 2})
            for (const host::ObjectId id : PartsOfKind(kind))
                if (auto entity = host::OpenForWrite<host::Entity>(id))
                    (void)entity->Erase();
        DrawPieceTo(1000, 0);
        const std::vector<host::ObjectId> pieces = PartsOfKind(1);
        const std::vector<host::ObjectId> symbols = PartsOfKind(2);
        ASSERT_EQ(pieces.size(), 1u);
        ASSERT_EQ(symbols.size(), 1u);
        const host::StringList attributes = Strings(symbols[0], L"KX_ATTR");
        const bool marked = std::find(attributes.begin(), attributes.end(),
                                      std::wstring(L"$PEM|1|6|0|99|0|")) != attributes.end();
        EXPECT_EQ(marked, c.takesOver);
        EXPECT_EQ(attributes.empty(), !c.takesOver);
        if (c.takesOver) {
            EXPECT_EQ(Strings(symbols[0], L"KX_LINK"), Strings(pieces[0], L"KX_LINK"));
            const host::StringList pieceAttributes = Strings(pieces[0], L"KX_ATTR");
            ASSERT_EQ(attributes.size(), pieceAttributes.size() + 1);
            EXPECT_TRUE(std::equal(pieceAttributes.begin(), pieceAttributes.end(),
                                   attributes.begin()));
        }
        const host::ObjectId pieceGroup = RuleComn_getGroupID(pieces[0], 3);
        ASSERT_FALSE(pieceGroup.IsNull());
        EXPECT_EQ(RuleComn_getGroupID(symbols[0], 3) == pieceGroup, c.takesOver);
    }
}

TEST_F(WiringRouteEndTest, NoSymbolWithTheSwitchOffOrNoEndPartChosen)
{
    OpenPalette("");
    ASSERT_TRUE(palette->ApplyAction(
        host::UiAction{.controlId = ids::kEndMarkCheck, .verb = host::UiVerb::Check, .value = 0}));
    EXPECT_EQ(wiring::WantedEndSymbol(*palette), 0);
    DrawPieceTo(1000, 0);
    EXPECT_EQ(PartsOfKind(1).size(), 1u);
    EXPECT_TRUE(PartsOfKind(2).empty());
}

TEST(WiringEndSymbolPose, TurnedOverFrom91To270WholeDegrees)
{
    struct Case {
        double directionDeg;
        double rotationDeg;
        bool mirrored;
    };
    const Case cases[] = {{0, 0, false},      {90.2, 90.2, false}, {90.6, 270.6, true},
                          {180, 0, true},     {270, 90, true},     {270.6, 270.6, false},
                          {315, 315, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.directionDeg);
        const double a = c.directionDeg * std::numbers::pi / 180;
        const auto pose = wiring::EndSymbolPoseFor({0, 0, 0}, {1000 * std::cos(a), 1000 * std::sin(a), 0});
        EXPECT_NEAR(pose.rotationDeg, c.rotationDeg, 1e-6);
        EXPECT_EQ(pose.mirrored, c.mirrored);
    }
}

}  // namespace
}  // namespace tarvo::testing
