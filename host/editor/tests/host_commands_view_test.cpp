// The drawing windows as MDI children (titles, minimised ones, MDITILE), REGEN, REDRAW,
// MSLTSCALE and the create-started notification of the document manager.
#include "host/db/database.h"
#include "host/editor/command_stack.h"
#include "host/editor/document_view.h"
#include "host/editor/tests/host_commands_fixture.h"
#include "host/editor/sysvars.h"
#include "host/ui/messages.h"
#include "host/ui/transcript.h"

#include <filesystem>

namespace host {
namespace {

using Texts = std::vector<std::wstring>;

class CreationReactor : public DocumentManagerReactor {
public:
    Texts heard;
    void OnCreateStarted(Document& d) override
    {
        const auto all = DocumentManager::Get().All();
        const bool listed = std::find(all.begin(), all.end(), &d) != all.end();
        heard.push_back(listed ? L"createstarted listed" : L"createstarted unlisted");
    }
    void OnCreated(Document&) override { heard.push_back(L"created"); }
    void OnActivated(Document&) override { heard.push_back(L"activated"); }
};

class ViewCommandsTest : public testing::HostCommandFixture {};

TEST_F(ViewCommandsTest, CreateStartedComesFirstBeforeTheDocumentIsListed)
{
    CreationReactor creation;
    DocumentManager::Get().AddReactor(&creation);
    ASSERT_TRUE(DocumentManager::Get().New());
    DocumentManager::Get().RemoveReactor(&creation);
    EXPECT_EQ(creation.heard, (Texts{L"createstarted unlisted", L"created", L"activated"}));
}

TEST_F(ViewCommandsTest, EachDocumentHasOneChildWindowTitledAfterIt)
{
    auto second = DocumentManager::Get().New();
    ASSERT_TRUE(second);
    const auto children = MdiChildWindows();
    ASSERT_EQ(children.size(), 2u);
    Texts titles;
    for (const WindowHandle child : children) {
        EXPECT_EQ(child.Parent(), MdiClientWindow());
        titles.push_back(child.Text());
    }
    std::sort(titles.begin(), titles.end());
    Texts expected{Doc().Title(), (*second)->Title()};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(titles, expected);

    const auto dir = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "view_commands";
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(DocumentManager::Get().SaveAs(**second, dir / "plan.dxf"));
    EXPECT_EQ((*second)->ViewHandle().Text(), L"plan.dxf") << "a new name retitles the window";
}

TEST_F(ViewCommandsTest, MdiTileSharesTheClientAreaAmongWindowsNotMinimised)
{
    auto second = DocumentManager::Get().New();
    auto third = DocumentManager::Get().New();
    ASSERT_TRUE(second && third);
    (*third)->ViewHandle().ModifyStyle(0, style::kMinimize);
    const RectPx before = (*third)->ViewHandle().PlacedRect();
    Type({L"MDITILE", L"\n"});
    RunQueued();
    const RectPx area = MdiClientWindow().ClientRect();
    const RectPx first = Doc().ViewHandle().PlacedRect();
    const RectPx other = (*second)->ViewHandle().PlacedRect();
    EXPECT_EQ(first.Width() + other.Width(), area.Width());
    EXPECT_EQ(first.Height(), area.Height());
    EXPECT_EQ(other.Height(), area.Height());
    EXPECT_NE(first.left, other.left);
    EXPECT_EQ(std::min(first.left, other.left), area.left);
    EXPECT_EQ((*third)->ViewHandle().PlacedRect().left, before.left) << "a minimised one stays";
    EXPECT_EQ((*third)->ViewHandle().PlacedRect().Width(), before.Width());
}

TEST_F(ViewCommandsTest, RegenRegeneratesTheCurrentDrawing)
{
    const int before = Doc().Counters().regens;
    Type({L"REGEN", L"\n"});
    RunQueued();
    EXPECT_EQ(Doc().Counters().regens, before + 1);
}

TEST_F(ViewCommandsTest, RedrawRepaintsWithoutRegenerating)
{
    const GraphicsCounters before = Doc().Counters();
    Type({L".REDRAW", L"\n"});
    RunQueued();
    EXPECT_EQ(Doc().Counters().redraws, before.redraws + 1);
    EXPECT_EQ(Doc().Counters().regens, before.regens);
}

TEST_F(ViewCommandsTest, CancelCmdIsKnownAndChangesNothing)
{
    const int before = Doc().Counters().regens;
    Type({L"CANCELCMD", L"\n"});
    RunQueued();
    EXPECT_EQ(Doc().Counters().regens, before);
    EXPECT_NE(CommandStack::Get().Find(L"CANCELCMD"), nullptr);
    for (const auto& line : Transcript::Get().Lines())
        EXPECT_EQ(line.find(L"Unknown command"), std::wstring::npos);
}

TEST_F(ViewCommandsTest, MsltscaleIsADrawingVariableThatDefaultsToOne)
{
    EXPECT_EQ(GetVarInt(L"MSLTSCALE"), 1);
    ASSERT_EQ(SetVarInt(L"MSLTSCALE", 0), Status::Normal);
    EXPECT_EQ(GetVarInt(L"MSLTSCALE"), 0);
}

TEST_F(ViewCommandsTest, SetvarWritesAVariableAsItsKindReadsTheText)
{
    struct Case {
        const wchar_t* name;
        const wchar_t* typed;
        const wchar_t* expected;  // the variable's text afterwards
        const wchar_t* line;      // the last command-line line, when the value is refused
    };
    const Case cases[] = {
        {L"USERS1", L"KX 1:50", L"KX 1:50", nullptr},  // one answer, blank included
        {L"filedia", L"0", L"0", nullptr},             // the name caseless
        {L"FILEDIA", L"99999", L"0", L"Invalid value for FILEDIA."},  // out of range: kept
        {L"NOSUCHVAR", nullptr, nullptr, L"Unknown variable name."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.name));
        if (c.typed != nullptr)
            Type({L"SETVAR", c.name, c.typed});
        else
            Type({L"SETVAR", c.name});
        RunQueued();
        if (c.expected != nullptr) {
            const std::wstring name = c.name;
            const std::wstring text = name == L"USERS1" ? GetVarString(name)
                                                        : std::to_wstring(GetVarInt(name));
            EXPECT_EQ(text, c.expected);
        }
        if (c.line != nullptr) {
            EXPECT_EQ(Transcript::Get().Lines().back(), c.line);
        }
    }
}

}  // namespace
}  // namespace host
