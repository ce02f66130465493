// The exports of KXToolAddIn.arx, bound from the loaded module with the types the main plug-in's
// callers use (one table, which the main plug-in's test module follows): their names undecorated
// in the dynamic symbol table, the status-bar switches before the bar exists, the tooltip's answer,
// and the object selection that hands on mode and filter.
#include "AddIn/KXToolAddIn/tests/tool_fixture.h"

#include "host/base/status.h"
#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/selection.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using kxtool_test::ToolFixture;

// The callers' types: tarvo/ui/designmgr/bar_menu.cpp, tarvo/app/shell/view_starts.cpp and
// tarvo/equipment/kiki_replace.cpp.
using StatusBarFn = void* (*)();
using MarkerFn = const wchar_t* (*)();
using CommentFn = int (*)(host::ObjectId, std::wstring&);
using QuickSelectFn = int (*)();
using Select2Fn = int (*)();
using SSGetFn = int (*)(const wchar_t*, const double*, const double*, const host::CodedList*,
                        host::SelectionSetName&, int);
using GetIntFn = int (*)();
using SetIntFn = void (*)(int);

const char* const kExports[] = {
    "KXgetStatusBar",  "KxAddIn_$$6525dim", "ToolAddIn_comment",  "ToolQuickSelect",
    "ToolSetselect2",  "kxceSSGet",         "getToolAddInDClick", "setToolAddInDClick",
    "getToolTip_Disp", "setToolTip_Disp",
};

std::vector<std::string> DefinedFunctions(const char* module)
{
    std::vector<std::string> names;
    FILE* pipe = popen(("nm -D --defined-only '" + std::string(module) + "'").c_str(), "r");
    if (pipe == nullptr)
        return names;
    std::array<char, 512> line{};
    while (fgets(line.data(), static_cast<int>(line.size()), pipe) != nullptr) {
        std::istringstream fields(line.data());
        std::string address, type, name;
        if (fields >> address >> type >> name && type == "T")
            names.push_back(name);
    }
    pclose(pipe);
    return names;
}

class ToolExportsTest : public ToolFixture {
protected:
    void TearDown() override
    {
        if (m_plain)
            (void)host::UnloadModule(m_plain);
        ToolFixture::TearDown();
    }
    template <class Fn>
    Fn Bind(const char* name)
    {
        const auto fn = host::FindExportAs<Fn>(m_plain ? m_plain : Tool(), name);
        EXPECT_NE(fn, nullptr) << name;
        return fn;
    }
    host::ObjectId AddLine(double y, bool linked) { return AddLine(y, linked ? L"2|1" : nullptr); }
    host::ObjectId AddLine(double y, const wchar_t* link)
    {
        host::Database& db = host::DocumentManager::Get().Current()->GetDatabase();
        host::DocumentLock lock(*host::DocumentManager::Get().Current());
        (void)host::RegisterApp(db, L"KX_LINK");
        auto line = std::make_unique<host::Line>(host::Point3d(0, y, 0), host::Point3d(10, y, 0));
        if (link != nullptr)
            EXPECT_EQ(
                line->SetXData({{1001, std::wstring(L"KX_LINK")}, {1000, std::wstring(link)}}),
                host::Status::Ok);
        auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        return *space->AppendEntity(std::move(line));
    }
    host::ModuleHandle m_plain{};
};

TEST_F(ToolExportsTest, TheTenExportsAreUndecoratedFunctions)
{
    const std::vector<std::string> defined = DefinedFunctions(KX_TOOL_MODULE_PATH);
    for (const char* name : kExports)
        EXPECT_NE(std::find(defined.begin(), defined.end(), name), defined.end()) << name;
}

TEST_F(ToolExportsTest, BeforeTheStatusBarExistsItsSwitchesAnswerAsForNoBar)
{
    // Loaded as a plain module: no start-up has made the bar.
    LoadStub(KX_MAIN_STUB_PATH);
    auto module = host::LoadModule(KX_TOOL_MODULE_PATH);
    ASSERT_TRUE(module) << host::ToUtf8(module.error().message);
    m_plain = *module;
    EXPECT_EQ(Bind<StatusBarFn>("KXgetStatusBar")(), nullptr);
    EXPECT_EQ(Bind<GetIntFn>("getToolAddInDClick")(), -1);
    EXPECT_EQ(Bind<GetIntFn>("getToolTip_Disp")(), 0);
    Bind<SetIntFn>("setToolAddInDClick")(1);
    EXPECT_EQ(Bind<GetIntFn>("getToolAddInDClick")(), -1) << "ignored without the bar";
    EXPECT_EQ(std::wstring(Bind<MarkerFn>("KxAddIn_$$6525dim")()), L"KX Add In Application");
    EXPECT_NE(Bind<QuickSelectFn>("ToolQuickSelect"), nullptr);
    EXPECT_NE(Bind<SetIntFn>("setToolTip_Disp"), nullptr);
    EXPECT_NE(Bind<Select2Fn>("ToolSetselect2"), nullptr);
}

TEST_F(ToolExportsTest, QuickSelectAndTheTooltipSwitchQueueTheirCommandsForTheDrawing)
{
    LoadTool();
    host::Document& doc = *host::DocumentManager::Get().Current();
    struct Case {
        const char* name;
        std::function<void()> call;
        const wchar_t* queued;
    } cases[] = {
        {"quick select",
         [&] {
             EXPECT_EQ(Bind<QuickSelectFn>("ToolQuickSelect")(),
                       static_cast<int>(host::Status::Normal));
         },
         L"TOOL_QUICK_SELECT "},
        {"tooltips on", [&] { Bind<SetIntFn>("setToolTip_Disp")(1); }, L"KX_TOLL_TIP_ON "},
        {"tooltips off", [&] { Bind<SetIntFn>("setToolTip_Disp")(0); }, L"KX_TOLL_TIP_OFF "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc.PendingStrings().clear();
        c.call();
        ASSERT_EQ(doc.PendingStrings().size(), 1u);
        EXPECT_EQ(doc.PendingStrings().front().text, c.queued);
        EXPECT_FALSE(doc.PendingStrings().front().options.activate);
    }
}

TEST_F(ToolExportsTest, TheTooltipAnswersOneForRouteKindsZeroToSixOnly)
{
    LoadTool();
    const auto comment = Bind<CommentFn>("ToolAddIn_comment");
    struct Case {
        const wchar_t* link;  // null: no KX_LINK data
        int answer;
    } const cases[] = {{nullptr, 0}, {L"7|x", 0}, {L"|x", 0}, {L"2|1", 1}, {L"0|||01|", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link == nullptr ? "no link" : host::ToUtf8(c.link));
        std::wstring text = L"left over";
        EXPECT_EQ(comment(AddLine(0, c.link), text), c.answer);
        EXPECT_TRUE(text.empty()) << "no hover-tip list is loaded";
    }
}

TEST_F(ToolExportsTest, TheObjectSelectionHandsOnTheModeAndTheFilter)
{
    LoadTool();
    const host::ObjectId linked = AddLine(0, true);
    (void)AddLine(5, false);
    const auto ssget = Bind<SSGetFn>("kxceSSGet");
    const host::CodedList filter{{-3, {}}, {1001, std::wstring(L"KX_LINK")}};
    host::SelectionSetName name{};
    ASSERT_EQ(ssget(L"X", nullptr, nullptr, &filter, name, 0),
              static_cast<int>(host::Status::Normal));
    host::SelectionSet chosen(name);
    EXPECT_EQ(chosen.Ids(), host::ObjectIdList{linked});
}

}  // namespace
