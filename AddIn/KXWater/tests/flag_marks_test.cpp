// Flag marks in water viewports: the text joined from a part's values, and the marks the two
// commands make in one of two water viewports on Layout1, each on its viewport's own layer.
#include "AddIn/KXWater/annotation/flag_marks.h"

#include "AddIn/KXWater/annotation/flag_mark_settings.h"
#include "AddIn/KXWater/annotation/flag_text.h"
#include "AddIn/KXWater/app/water_entities.h"
#include "AddIn/KXWater/app/water_state.h"
#include "AddIn/KXWater/records/scale_layers.h"
#include "AddIn/KXWater/sheet/layout_viewport.h"
#include "AddIn/KXWater/tests/water_fixture.h"
#include "AddIn/KXWater/ui/frame_dialog.h"
#include "kxcomn/data/route/part_lookups.h"

#include "host/base/text.h"
#include "host/db/entities/line.h"
#include "host/db/entities/mleader.h"
#include "host/db/open.h"
#include "host/editor/layout_manager.h"
#include "host/editor/layout_spaces.h"
#include "host/ui/input_queue.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kxwater {
namespace {

// The first value is kept as it stands, even when empty or a hyphen; a later one is dropped
// together with its separator in those cases. So 50, empty, SGP gives 50/SGP, while empty, SGP
// gives /SGP.
TEST(FlagText, JoinsTheValuesAfterTheFirstThatSaySomething)
{
    struct Case {
        const char* name;
        host::StringList values;
        const wchar_t* separator;
        const wchar_t* text;
    };
    const Case cases[] = {
        {"a hyphen after the first is left out", {L"50", L"-"}, L"/", L"50"},
        {"size and material with a slash", {L"50", L"SGP"}, L"/", L"50/SGP"},
        {"a first hyphen is shown", {L"-", L"SGP"}, L"/", L"-/SGP"},
        {"an empty value is left out", {L"50", L"", L"SGP"}, L"/", L"50/SGP"},
        {"an empty first value stays empty", {L"", L"SGP"}, L"/", L"/SGP"},
        {"no values, no text", {}, L"/", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(JoinFlagValues(c.values, c.separator), c.text);
    }
    // An empty setting falls back to a blank, so that the values do not run together.
    EXPECT_EQ(FlagSeparator(L""), L" ");
    EXPECT_EQ(FlagSeparator(L"/"), L"/");
}

// Several kinds share one settings key: 1 and 7 both lead to 経路. A kind outside the known ones,
// such as -1, ends in その他.
TEST(FlagText, ClassesFollowThePartKind)
{
    const std::pair<int, const wchar_t*> cases[] = {
        {1, L"経路"},   {7, L"経路"}, {2, L"エルボ"}, {5, L"エルボ"},  {3, L"チーズ"},
        {6, L"チーズ"}, {0, L"機器"}, {4, L"その他"}, {-1, L"その他"},
    };
    for (const auto& [kind, key] : cases) {
        SCOPED_TRACE(kind);
        EXPECT_STREQ(FlagClassKey(kind), key);
    }
    EXPECT_EQ(WaterArrowheadName(L"黒丸"), L"Dot");
    EXPECT_EQ(WaterArrowheadName(L"30度開矢印"), L"Open30");
    // A name without a translation comes back unchanged.
    EXPECT_EQ(WaterArrowheadName(L"ユーザ矢印"), L"ユーザ矢印");
}

// チーズ lists S120 and S301, so a tee that holds both shows two joined values; その他 is empty, so its
// parts get no mark.
constexpr wchar_t kFlagMarkIni[] =
    L"[旗上げ]\r\n画層=_KX_旗\r\n色=3\r\n文字高さ=2.5\r\n引出し角=45\r\n引出し長=5\r\n"
    L"矢印=黒丸\r\n矢印サイズ=1\r\n区切り記号=/\r\n経路=S120,S401\r\nエルボ=S120\r\n"
    L"チーズ=S120,S301\r\n機器=S401\r\nその他=\r\n"
    L"[ルート寸法]\r\n画層=_KX_ルート寸法\r\n";

class FlagMarks : public testing::WaterDrawing {
protected:
    void SetUp() override
    {
        WaterDrawing::SetUp();
        // State() is shared by all tests in the process, so it is reset here and again in
        // TearDown.
        ResetState();
        WriteWaterIni(kFlagMarkIni);
        ASSERT_TRUE(host::Succeeded(host::SetCurrentLayout(L"Layout1")));
        // Extended data can be stored only under a registered application name, so both names are
        // registered before Part writes its record.
        ASSERT_EQ(host::RegisterApp(*m_db, L"KX_ATTR"), host::Status::Ok);
        ASSERT_EQ(host::RegisterApp(*m_db, L"KX_LINK"), host::Status::Ok);
    }
    void TearDown() override
    {
        DestroyFrameDialog();
        ResetState();
        // Input that a test queued but no prompt read would otherwise answer the next test's
        // prompts.
        host::InputQueue::Get().Clear();
        WaterDrawing::TearDown();
    }
    static void Push(host::InputEvent event) { host::InputQueue::Get().Push(std::move(event)); }

    // A part named name at point whose record holds the values.
    host::ObjectId Part(const wchar_t* name, host::Point3d at, const host::StringList& record)
    {
        const host::ObjectId block = Block(name);
        AppendTo(block,
                 std::make_unique<host::Line>(host::Point3d(-1, 0, 0), host::Point3d(1, 0, 0)));
        const host::ObjectId id = Append(std::make_unique<host::BlockReference>(at, block));
        // Group 1001 names the application and must come first; each 1000 string after it is one
        // attribute, written as id, bar, value, bar.
        host::CodedList data{{1001, std::wstring(L"KX_ATTR")}};
        for (const std::wstring& item : record)
            data.push_back({1000, item});
        EXPECT_EQ(m_db->OpenForWrite<host::Entity>(id)->SetXData(data), host::Status::Ok);
        return id;
    }
    std::wstring MarkLayer(host::ObjectId viewport)
    {
        // Spelled out rather than taken from ViewportLayerName, so the naming is checked as well.
        // The first part must match 画層 in kFlagMarkIni.
        return L"_KX_旗_" + Water_HandleText(viewport);
    }
    // The multileaders of model space on the layer.
    host::ObjectIdList Marks(const std::wstring& layer)
    {
        // Collected in the order of model space, on which the checks of marks[0] to marks[2] rely.
        host::ObjectIdList marks;
        for (host::ObjectId id :
             host::OpenForRead<host::BlockRecord>(m_db->ModelSpaceId())->EntityIds()) {
            auto mark = host::OpenForRead<host::MLeader>(id);
            if (mark && mark->Layer() == layer)
                marks.push_back(id);
        }
        return marks;
    }
    // Also false when the layer does not exist; the existence of a layer is looked up separately.
    bool FrozenIn(host::ObjectId viewport, const std::wstring& layer)
    {
        auto id = m_db->OpenForRead<host::LayerTable>(m_db->LayerTableId())->GetId(layer);
        return id && host::OpenForRead<host::Viewport>(viewport)->IsLayerFrozen(*id);
    }
    // The direction from the arrow point to the landing, in degrees 0-360.
    static double LeaderAngle(host::ObjectId markId)
    {
        auto mark = host::OpenForRead<host::MLeader>(markId);
        const host::MLeaderBranch& leader = mark->Leaders().at(0);
        const host::Point3d arrow = leader.lines.at(0).vertices.at(0);
        const double deg =
            std::atan2(leader.landingPoint.y - arrow.y, leader.landingPoint.x - arrow.x) * 180.0 /
            std::numbers::pi;
        // atan2 gives -180 to 180: a landing below and to the right of the arrow point, at -45,
        // becomes 315.
        return deg < 0 ? deg + 360.0 : deg;
    }
    static std::wstring Text(host::ObjectId markId)
    {
        return host::OpenForRead<host::MLeader>(markId)->MTextContents();
    }
};

TEST_F(FlagMarks, EnterMarksEveryPartAndReplacesOnlyThisViewportsMarks)
{
    // Both viewports look at the same model space, so their marks are kept apart by layer alone:
    // each viewport freezes the other's layer.
    const host::ObjectId left = MakeWaterViewport({10, 10, 0}, {200, 200, 0}, L"0");
    const host::ObjectId right = MakeWaterViewport({220, 10, 0}, {410, 200, 0}, L"0");
    Part(L"RBT-1", {0, 0, 0}, {L"S120|50|", L"S301|SGP|"});
    Part(L"RBL-1", {100, 0, 0}, {L"S120|40|"});
    // KK-1 and XX-1 both hold S401, but only the first is marked: the name decides the class and
    // with it the ids to show.
    Part(L"KK-1", {200, 0, 0}, {L"S401|2800|"});
    Part(L"XX-1", {300, 0, 0}, {L"S401|1|"});  // その他 lists nothing: no mark

    EnterViewport(right);
    // A bare Enter at the selection prompt takes all parts.
    Push(host::EnterKey{});
    ASSERT_TRUE(Water_DrawFlagMarks(FlagMarkMode::Automatic, nullptr));
    ASSERT_EQ(Marks(MarkLayer(right)).size(), 3u);
    EnterViewport(left);
    // The second pass must again give three marks, not six, which shows that those of the first
    // pass were replaced.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        Push(host::EnterKey{});
        ASSERT_TRUE(Water_DrawFlagMarks(FlagMarkMode::Automatic, nullptr));
        const host::ObjectIdList marks = Marks(MarkLayer(left));
        ASSERT_EQ(marks.size(), 3u) << "the old marks go first";
        EXPECT_EQ(Text(marks[0]), L"50/SGP");
        EXPECT_EQ(Text(marks[1]), L"40");
        EXPECT_EQ(Text(marks[2]), L"2800");
        EXPECT_EQ(host::OpenForRead<host::MLeader>(marks[0])->ColorIndex(), 3);
    }
    EXPECT_EQ(Marks(MarkLayer(right)).size(), 3u) << "the other viewport keeps its marks";
    EXPECT_TRUE(FrozenIn(right, MarkLayer(left)));
    EXPECT_FALSE(FrozenIn(left, MarkLayer(left)));
    EXPECT_TRUE(FrozenIn(left, MarkLayer(right)));
    auto layer = m_db->OpenForRead<host::LayerTable>(m_db->LayerTableId())->GetId(MarkLayer(left));
    ASSERT_TRUE(layer);
    EXPECT_FALSE(Frozen(*layer)) << "thawed globally";
}

TEST_F(FlagMarks, ASecondTeeKeepsClearOfTheFirstAndARotationTurnsTheLeaders)
{
    const host::ObjectId turned = MakeWaterViewport({10, 10, 0}, {200, 200, 0}, L"30");
    Part(L"RBT-1", {0, 0, 0}, {L"S120|50|"});
    // Only one unit from the first part, close enough that its mark has to give way.
    Part(L"RBT-2", {1, 0, 0}, {L"S120|50|"});
    Part(L"RBT-3", {100, 0, 0}, {L"S120|50|"});  // outside the window: no mark
    EnterViewport(turned);
    // The window from (-5,-5) to (5,5) holds the first two parts and leaves out the one at
    // (100,0); the Enter after it ends the selection.
    Push(host::AreaSelection{host::AreaKind::Window, {{-5, -5, 0}, {5, 5, 0}}});
    Push(host::EnterKey{});
    host::ObjectIdList made;
    ASSERT_TRUE(Water_DrawFlagMarks(FlagMarkMode::Automatic, &made));
    ASSERT_EQ(made.size(), 2u);
    // The leader angle 45 turned by 360 - 30 about the arrow point.
    EXPECT_NEAR(LeaderAngle(made[0]), 15.0, 1e-6);
    EXPECT_GT(std::abs(LeaderAngle(made[1]) - 15.0), 1.0) << "the second mark moved aside";
}

// Water_MakeLayoutViewport stores the rotation and scale on the clip boundary, so a viewport
// without one has no such record to work from, and the call returns false.
TEST_F(FlagMarks, AViewportWithoutClipBoundaryGetsNothing)
{
    Part(L"RBT-1", {0, 0, 0}, {L"S120|50|"});
    const host::ObjectId plain = FloatingViewport();
    EnterViewport(plain);
    Push(host::EnterKey{});
    EXPECT_FALSE(Water_DrawFlagMarks(FlagMarkMode::Automatic, nullptr));
    EXPECT_TRUE(Marks(MarkLayer(plain)).empty());
}

TEST_F(FlagMarks, TheManualMarkTakesTheFirstPartAndItsPlaceFromTheUser)
{
    const host::ObjectId viewport = MakeWaterViewport({10, 10, 0}, {200, 200, 0}, L"0");
    Part(L"RBT-1", {0, 0, 0}, {L"S120|50|"});
    Part(L"RBT-2", {20, 0, 0}, {L"S120|65|"});
    EnterViewport(viewport);
    // Endpoint snap together with the 16384 bit that turns running snaps off. The command must
    // leave this value as it found it on each way out, the cancelled ones included.
    ASSERT_EQ(host::SetVarInt(L"OSMODE", 16384 | 1), host::Status::Normal);

    struct Case {
        const char* name;
        bool pointGiven;
        bool placed;
    };
    // The placed case stands last, because its mark stays in the drawing and the cancelled cases
    // expect the layer to be empty.
    const Case cases[] = {
        {"the leader point cancelled", false, false},
        {"the drag cancelled", true, false},
        {"placed", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The window takes in both parts; the text 50 further down shows that the first one, not
        // the one with 65, was used.
        Push(host::AreaSelection{host::AreaKind::Window, {{-5, -5, 0}, {30, 5, 0}}});
        // In the first case nothing is queued after the window, and the prompt for the leader
        // point then counts as cancelled.
        if (c.pointGiven)
            Push(host::TypedText{L"2,2"});
        if (c.placed)
            Push(host::TypedText{L"40,30"});
        else if (c.pointGiven)
            Push(host::EscapeKey{});
        Water_PlaceFlagMarkManually();
        EXPECT_EQ(host::GetVarInt(L"OSMODE"), 16384 | 1);
        const host::ObjectIdList marks = Marks(MarkLayer(viewport));
        if (!c.placed) {
            EXPECT_TRUE(marks.empty());
            continue;
        }
        ASSERT_EQ(marks.size(), 1u);
        auto mark = host::OpenForRead<host::MLeader>(marks[0]);
        EXPECT_EQ(mark->MTextContents(), L"50");
        EXPECT_TRUE(mark->IsVisible());
        const host::MLeaderBranch& leader = mark->Leaders().at(0);
        // 2,2 was typed for the arrow point and 40,30 for the landing; the text is placed at the
        // landing's x.
        EXPECT_TRUE(leader.lines.at(0).vertices.at(0).IsEqualTo({2, 2, 0}));
        EXPECT_TRUE(leader.landingPoint.IsEqualTo({40, 30, 0}));
        EXPECT_NEAR(mark->ContentLocation().x, 40.0, 1e-9);
    }
}

}  // namespace
}  // namespace kxwater
