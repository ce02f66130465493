// Single-click editing through the loaded add-in's message filter: a click on a program block in
// the drawing view starts its route command, SPA_EDIT holds the dispatch back to the release and
// makes a 250 ms press the route-edit hub, Alt opens it too, and clicks elsewhere or with the
// click-mode box unchecked pass to the host.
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
#include "host/ui/pump.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using SetIntFn = void (*)(int);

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
    const host::Point3d onPiece(200, 0, 0);
    struct Case {
        const char* name;
        int clickMode;
        const wchar_t* spaEdit;
        host::Point3d at;
        std::uint32_t holdMs;
        bool alt;
        std::vector<std::wstring> queued;
    } const cases[] = {
        {"a click", 1, L"", onPiece, 0, false, {L"KX_ROOT_KPIPE ", L"200.000000,0.000000 "}},
        {"held 250 ms with SPA_EDIT", 1, L"ON", onPiece, 250, false, {L"KX_ROOT_EDIT "}},
        {"held 249 ms with SPA_EDIT",
         1,
         L"ON",
         onPiece,
         249,
         false,
         {L"KX_ROOT_KPIPE ", L"200.000000,0.000000 "}},
        {"off the piece", 1, L"", {200, 300, 0}, 0, false, {}},
        {"double-click mode", 0, L"", onPiece, 0, false, {}},
        {"with Alt", 1, L"", onPiece, 0, true, {L"KX_ROOT_EDIT "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setClickMode(c.clickMode);
        WriteSetting(L"ｵﾌﾟｼｮﾝ", L"SPA_EDIT", c.spaEdit);
        Click(c.at, c.holdMs, c.alt);
        EXPECT_EQ(TakeQueued(), c.queued);
    }
}

}  // namespace
