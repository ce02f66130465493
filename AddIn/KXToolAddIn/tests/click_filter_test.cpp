// Click editing through the loaded add-in's message filter: a click on a program block in the
// drawing view starts its route command, SPA_EDIT holds the dispatch back to the release and makes
// a 250 ms press the route-edit hub, Alt opens it too, and clicks elsewhere or with the click-mode
// box unchecked pass to the host; with both switches off the light move opens the hub after its
// threshold. The options are read again only when the settings file changes.
#include "AddIn/KXToolAddIn/click/click_options.h"
#include "AddIn/KXToolAddIn/click/light_move.h"
#include "AddIn/KXToolAddIn/tests/tool_fixture.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/drawing_view.h"
#include "host/ui/input_events.h"
#include "host/ui/input_messages.h"
#include "host/ui/message_filters.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using SetIntFn = void (*)(int);
using AnswerFn = void (*)(int annotation, int connect, int kikiEdit);

// The button messages that reach the filters after the add-in's, and so the window.
std::vector<host::MessageId> gButtonsPassed;
void WatchButtons(const host::Message& message)
{
    if (message.id == host::msg::kLeftButtonDown || message.id == host::msg::kLeftButtonUp)
        gButtonsPassed.push_back(message.id);
}

class ClickFilterTest : public kxtool_test::ToolFixture {
protected:
    host::Document& Doc() { return *host::DocumentManager::Get().Current(); }
    // A conduit pipe piece (route kind 1, $P02 "2") along y = 0.
    void AddConduitPiece()
    {
        host::Database& db = Doc().GetDatabase();
        host::DocumentLock lock(Doc());
        for (const wchar_t* app : {L"KX_LINK", L"KX_ATTR"})
            (void)host::RegisterApp(db, app);
        auto line = std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(400, 0, 0));
        ASSERT_EQ(line->SetXData({{1001, std::wstring(L"KX_LINK")},
                                  {1000, std::wstring(L"1|電気|電線管|")},
                                  {1001, std::wstring(L"KX_ATTR")},
                                  {1000, std::wstring(L"3|RT-P|1|")},
                                  {1000, std::wstring(L"$P02|2|1|0|99|1|")}}),
                  host::Status::Ok);
        auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        (void)space->AppendEntity(std::move(line));
    }
    void Click(const host::Point3d& at, std::uint32_t holdMs = 0, bool alt = false)
    {
        const host::WindowHandle view = Doc().ViewHandle();
        const host::PointPx screen = view.ToScreen(host::WorldToPixel(0, at));
        host::MouseAction click{at, host::MouseButton::Left, false, {}, holdMs};
        click.modifiers.alt = alt;
        ASSERT_TRUE(host::PostMouseClick(view, screen, click));
        (void)host::DispatchPosted();
    }
    std::vector<std::wstring> TakeQueued()
    {
        std::vector<std::wstring> texts;
        for (const auto& pending : Doc().PendingStrings())
            texts.push_back(pending.text);
        Doc().PendingStrings().clear();
        return texts;
    }
};

TEST_F(ClickFilterTest, AClickOnAProgramBlockStartsItsRouteCommandOrTheRouteEditHub)
{
    LoadTool();
    AddConduitPiece();
    const auto setClickMode = host::FindExportAs<SetIntFn>(Tool(), "setToolAddInDClick");
    ASSERT_NE(setClickMode, nullptr);
    const auto answer = host::FindExportAs<AnswerFn>(m_stub, "MainStubAnswer");
    ASSERT_NE(answer, nullptr);
    ASSERT_EQ(host::AddWindowMessageFilter(&WatchButtons), host::Status::Ok);
    const host::Point3d onPiece(200, 0, 0);
    constexpr host::MessageId kDown = host::msg::kLeftButtonDown;
    constexpr host::MessageId kUp = host::msg::kLeftButtonUp;
    struct Case {
        const char* name;
        int clickMode;
        const wchar_t* spaEdit;
        host::Point3d at;
        std::uint32_t holdMs;
        bool alt;
        std::vector<std::wstring> queued;
        std::vector<host::MessageId> passed;  // the swallowed one reaches the window as a move
        int annotation = 0;                   // of the kind the main plug-in finds under Alt
    } const cases[] = {
        {"a click", 1, L"", onPiece, 0, false, {L"KX_ROOT_KPIPE ", L"200.000000,0.000000 "}, {kUp}},
        {"held 250 ms with SPA_EDIT", 1, L"ON", onPiece, 250, false, {L"KX_ROOT_EDIT "}, {kDown}},
        {"held 249 ms with SPA_EDIT",
         1,
         L"ON",
         onPiece,
         249,
         false,
         {L"KX_ROOT_KPIPE ", L"200.000000,0.000000 "},
         {kDown}},
        {"off the piece", 1, L"", {200, 300, 0}, 0, false, {}, {kDown, kUp}},
        {"double-click mode", 0, L"", onPiece, 0, false, {}, {kDown, kUp}},
        {"with Alt", 1, L"", onPiece, 0, true, {L"KX_ROOT_EDIT "}, {kUp}},
        {"with Alt on an annotation of kind 7", 1, L"", onPiece, 0, true, {}, {kUp}, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setClickMode(c.clickMode);
        answer(c.annotation, 0, -1);
        WriteSetting(L"ｵﾌﾟｼｮﾝ", L"SPA_EDIT", c.spaEdit);
        gButtonsPassed.clear();
        Click(c.at, c.holdMs, c.alt);
        EXPECT_EQ(TakeQueued(), c.queued);
        EXPECT_EQ(gButtonsPassed, c.passed);
    }
    answer(0, 0, -1);
    EXPECT_EQ(host::RemoveWindowMessageFilter(&WatchButtons), host::Status::Ok);
}

TEST_F(ClickFilterTest, WithBothSwitchesOffALongPressIsTheLightMoveToTheRouteEditHub)
{
    LoadTool();
    AddConduitPiece();
    const host::Point3d onPiece(200, 0, 0);
    struct Case {
        const wchar_t* lightMove;
        host::Point3d at;
        std::uint32_t holdMs;
        bool opened;
        bool pickFirstKept;
    } const cases[] = {
        {L"ON", onPiece, 400, true, false},
        {L"ON", onPiece, 399, false, true},
        {L"ON,800:LBUTTONUP", onPiece, 800, true, true},
        {L"ON,800:LBUTTONUP", onPiece, 799, false, true},
        {L"ON,150", onPiece, 150, true, false},
        {L"OFF", onPiece, 1000, false, true},
        {L"ON", {200, 300, 0}, 1000, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.lightMove) + " " + std::to_string(c.holdMs));
        WriteSetting(L"ｵﾌﾟｼｮﾝ", L"LIGHT_MOVE", c.lightMove);
        Doc().SetPickFirst({host::ObjectId{}});
        const host::ObjectIdList before = Doc().PickFirst();
        Click(c.at, c.holdMs);
        EXPECT_EQ(TakeQueued(), c.opened ? std::vector<std::wstring>{L"KX_ROOT_EDIT "}
                                         : std::vector<std::wstring>{});
        EXPECT_EQ(Doc().PickFirst() == before, c.pickFirstKept);
    }
}

TEST_F(ClickFilterTest, TheOptionsAreReadOnceUntilTheSettingsFileChanges)
{
    const std::wstring file = host::PathToText(SettingsFile());
    WriteSetting(L"ｵﾌﾟｼｮﾝ", L"SPA_EDIT", L"ON");
    const int before = kxtool::ClickOptionReads();
    EXPECT_TRUE(kxtool::CurrentClickOptions(file).holdToEdit);
    EXPECT_EQ(kxtool::ClickOptionReads(), before + 1);
    // Mouse messages without a press do not even ask.
    const host::Message move{host::WindowHandle{}, host::msg::kMouseMove, 0, 0, 0, {5, 5}};
    for (int i = 0; i < 100; ++i) {
        kxtool::RunLightMove(move, file);
        (void)kxtool::CurrentClickOptions(file);
    }
    EXPECT_EQ(kxtool::ClickOptionReads(), before + 1);
    WriteSetting(L"ｵﾌﾟｼｮﾝ", L"SPA_EDIT", L"OF");  // the same size: the write time tells
    std::filesystem::last_write_time(
        SettingsFile(), std::filesystem::last_write_time(SettingsFile()) + std::chrono::seconds(2));
    EXPECT_FALSE(kxtool::CurrentClickOptions(file).holdToEdit);
    EXPECT_EQ(kxtool::ClickOptionReads(), before + 2);
}

TEST(ClickOptionsTest, LightMoveTakesItsThresholdAndReleaseMarker)
{
    struct Case {
        const wchar_t* value;
        bool on;
        int ms;
        bool onRelease;
    } const cases[] = {
        {L"ON", true, 400, false},       {L"ON,800:LBUTTONUP", true, 800, true},
        {L"ON,250", true, 250, false},   {L"ON,x", true, 400, false},
        {L"OFF,800", false, 800, false}, {L"", false, 400, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.value));
        kxtool::ClickOptions options;
        kxtool::ReadLightMove(c.value, options);
        EXPECT_EQ(options.lightMove, c.on);
        EXPECT_EQ(options.lightMoveMs, c.ms);
        EXPECT_EQ(options.lightMoveOnRelease, c.onRelease);
    }
}

}  // namespace
