// A click's choice started through the main plug-in, beside the stand-in Tarvo.arx that logs its
// calls: the views and the clicked object handed over, the palette opened, the route command and
// the clicked point queued with the object as the drag's first one; the route-edit hub; a palette
// without a command, which lets the click pass; the Alt-click's annotation edits and route-edit
// hub.
#include "AddIn/KXToolAddIn/click/click_dispatch.h"

#include "AddIn/KXToolAddIn/tests/tool_fixture.h"
#include "hostutil/drag/drag.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/document.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using TakeCallsFn = void (*)(std::wstring&);

class ClickDispatchTest : public kxtool_test::ToolFixture {
protected:
    host::Document& Doc() { return *host::DocumentManager::Get().Current(); }
    host::ObjectId AddLine()
    {
        host::DocumentLock lock(Doc());
        auto space = host::OpenForWrite<host::BlockRecord>(Doc().GetDatabase().ModelSpaceId());
        return *space->AppendEntity(
            std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(200, 0, 0)));
    }
    std::wstring TakeCalls()
    {
        std::wstring calls;
        if (const auto take = host::FindExportAs<TakeCallsFn>(m_stub, "MainStubTakeCalls"))
            take(calls);
        return calls;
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

constexpr wchar_t kHandedOver[] = L"tessal_viewAnnoStart\ntessal_Set_gbl_adoiDoubleClick 1\n";

TEST_F(ClickDispatchTest, EachChoiceOpensItsPaletteAndQueuesItsCommandWithTheClickedPoint)
{
    LoadTool();
    const host::ObjectId target = AddLine();
    const host::Point3d at(100.5, 20, 0);
    struct Case {
        const char* name;
        kxtool::ClickChoice choice;
        std::wstring calls;  // after the hand-over of the views and the object
        std::vector<std::wstring> queued;
        bool swallowed;
    } const cases[] = {
        {"pipe",
         {kxtool::kPipePaletteStart, L"KX_ROOT_PIPE"},
         L"tessal_viewPipeStart\nCompelWindowClose\n",
         {L"KX_ROOT_PIPE ", L"100.500000,20.000000 "},
         true},
        {"bus duct",
         {kxtool::kBusDuctPaletteStart, L"KX_ROOT_BUSDUCT"},
         L"tessal_viewBusDuctStart\nCompelWindowClose\n",
         {L"KX_ROOT_BUSDUCT ", L"100.500000,20.000000 "},
         true},
        {"wiring without a palette",
         {nullptr, L"KX_ROOT_WIRING"},
         L"CompelWindowClose\n",
         {L"KX_ROOT_WIRING ", L"100.500000,20.000000 "},
         true},
        {"rack in a section",
         {kxtool::kRackPaletteStart, L""},
         L"tessal_viewCRackStart\n",
         {},
         false},
        {"wiring to edit",
         {kxtool::kWirePaletteStart, L"", true},
         L"tessal_viewWireStart\nKXAddinAutoCommParam 1 1 100.5,20\nCompelWindowClose\n",
         {L"KX_ROOT_EDIT "},
         true},
        {"nothing chosen", {}, L"", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDrag::InitObjID({}, {}, 0);
        EXPECT_EQ(kxtool::DispatchClick(target, at, c.choice), c.swallowed);
        EXPECT_EQ(TakeCalls(), kHandedOver + c.calls);
        EXPECT_EQ(TakeQueued(), c.queued);
        host::ObjectId first;
        host::Point3d from;
        int state = -1;
        CDrag::GetInit(&first, &from, &state);
        const bool routeCommand = c.swallowed && !c.choice.routeEdit;
        EXPECT_EQ(first, routeCommand ? target : host::ObjectId{});
        EXPECT_EQ(state, 0);
    }
}

using AnswerFn = void (*)(int annotation, int connect, int kikiEdit);

TEST_F(ClickDispatchTest, AnAltClickEditsTheAnnotationUnderItOrOpensTheRouteEditHub)
{
    LoadTool();
    const host::ObjectId target = AddLine();
    const auto answer = host::FindExportAs<AnswerFn>(m_stub, "MainStubAnswer");
    ASSERT_NE(answer, nullptr);
    struct Case {
        const char* name;
        int annotation, connect, kikiEdit;  // what the main plug-in answers
        int kind;
        bool section;
        std::wstring calls;
        std::vector<std::wstring> queued;
        bool swallowed;
    } const cases[] = {
        {"size text",
         1,
         0,
         0,
         1,
         false,
         L"SetAutoModifyParam 1\nCompelWindowClose\n",
         {L"KX_ANNO_AUTOMODIFY "},
         true},
        {"use text",
         3,
         0,
         0,
         1,
         false,
         L"SetAutoModifyParam 3\nCompelWindowClose\n",
         {L"KX_ANNO_AUTOMODIFY "},
         true},
        {"wire count",
         4,
         0,
         0,
         3,
         false,
         L"SetAutoModifyParam 4\nCompelWindowClose\n",
         {L"KX_JOSU_AUTOMODIFY "},
         true},
        {"wire count text",
         5,
         0,
         0,
         3,
         false,
         L"SetAutoModifyParam 5\nCompelWindowClose\n",
         {L"KX_JOSU_AUTOMODIFY "},
         true},
        {"route symbol",
         6,
         0,
         0,
         1,
         false,
         L"SetAutoModifyParam 6\nCompelWindowClose\n",
         {L"KX_SIGN_AUTOMODIFY "},
         true},
        {"annotation of kind 7",
         7,
         0,
         0,
         1,
         false,
         L"SetAutoModifyParam 7\nCompelWindowClose\n",
         {},
         true},
        {"a route piece",
         0,
         0,
         0,
         1,
         false,
         L"KXAddinAutoCommParam 1 1 10,20\nCompelWindowClose\n",
         {L"KX_ROOT_EDIT "},
         true},
        {"an unconnected equipment part",
         0,
         1,
         0,
         0,
         false,
         L"KXAddinAutoCommParam 1 1 10,20\ntessal_SetParamKikiEditData\nCompelWindowClose\n",
         {L"KX_KIKI_VARIABLE_EDIT "},
         true},
        {"one the plug-in cannot prepare",
         0,
         1,
         -1,
         0,
         false,
         L"KXAddinAutoCommParam 1 1 10,20\ntessal_SetParamKikiEditData\nCompelWindowClose\n",
         {L"KX_ROOT_EDIT "},
         true},
        {"a connected equipment part",
         0,
         0,
         0,
         0,
         false,
         L"KXAddinAutoCommParam 1 1 10,20\nCompelWindowClose\n",
         {L"KX_ROOT_EDIT "},
         true},
        {"equipment in a section",
         0,
         1,
         0,
         0,
         true,
         L"KXAddinAutoCommParam 1 1 10,20\nCompelWindowClose\n",
         {L"KX_ROOT_EDIT "},
         true},
        {"a rack in a section", 0, 0, 0, 4, true, L"", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answer(c.annotation, c.connect, c.kikiEdit);
        EXPECT_EQ(kxtool::DispatchAltClick(target, {10, 20, 0}, c.kind, c.section), c.swallowed);
        EXPECT_EQ(TakeCalls(), c.calls);
        EXPECT_EQ(TakeQueued(), c.queued);
    }
    answer(0, 0, -1);
}

TEST_F(ClickDispatchTest, WithoutTheMainPlugInsExportsTheCommandIsStillSentButNoRouteEdit)
{
    LoadStub(KX_BARE_STUB_PATH);
    const host::ObjectId target = AddLine();
    EXPECT_TRUE(
        kxtool::DispatchClick(target, {1, 2, 0}, {kxtool::kDuctPaletteStart, L"KX_ROOT_DUCT"}));
    EXPECT_EQ(TakeQueued(), (std::vector<std::wstring>{L"KX_ROOT_DUCT ", L"1.000000,2.000000 "}));
    EXPECT_FALSE(kxtool::DispatchClick(target, {1, 2, 0}, {kxtool::kWirePaletteStart, L"", true}));
    EXPECT_TRUE(TakeQueued().empty());
}

}  // namespace
