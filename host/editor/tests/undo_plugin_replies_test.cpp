// A plug-in that writes at every command's end, UNDO, U and REDO included: what it writes in reply
// to an undo command stays out of the user's steps and leaves the redo list, so U then REDO gives
// back the drawing as it was before the U and UNDO 1 after an undo takes back one user step.
#include "host_commands_fixture.h"

#include "host/db/entities/text.h"
#include "host/db/undo_history.h"
#include "host/editor/editor_reactors.h"
#include "host/ui/transcript.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace host::testing {
namespace {

constexpr wchar_t kTallyPrefix[] = L"lines: ";

// Stands in for a plug-in that keeps a note of the drawing up to date: at every command's end it
// erases its old note and appends a new one that counts the lines.
class TallyPlugin : public EditorReactor {
public:
    explicit TallyPlugin(Database& db) : m_db(db) {}
    void OnCommandEnded(std::wstring_view) override
    {
        auto space = OpenForWrite<BlockRecord>(m_db.ModelSpaceId());
        ASSERT_TRUE(space);
        int lines = 0;
        for (const ObjectId id : space->EntityIds()) {
            if (OpenForRead<Line>(id))
                ++lines;
            else if (auto text = OpenForWrite<host::Text>(id);
                     text && text->TextString().starts_with(kTallyPrefix))
                ASSERT_EQ(text->Erase(), Status::Ok);
        }
        const std::wstring note = kTallyPrefix + std::to_wstring(lines);
        ASSERT_TRUE(space->AppendEntity(std::make_unique<host::Text>(Point3d{0, -1, 0}, note, 0.5)));
    }

private:
    Database& m_db;
};

class UndoPluginRepliesTest : public HostCommandFixture {
protected:
    void SetUp() override
    {
        HostCommandFixture::SetUp();
        m_plugin = std::make_unique<TallyPlugin>(Db());
        AddEditorReactor(m_plugin.get());
    }
    void TearDown() override
    {
        RemoveEditorReactor(m_plugin.get());
        HostCommandFixture::TearDown();
    }

    // Draws a line from x,0 to x,1 with LINE: one user step, with the plug-in's note.
    void DrawLine(int x)
    {
        const std::wstring from = std::to_wstring(x) + L",0";
        const std::wstring to = std::to_wstring(x) + L",1";
        Type({L"LINE", from.c_str(), to.c_str(), L"\n"});
        RunQueued();
    }

    void Run(const std::vector<const wchar_t*>& words)
    {
        for (const wchar_t* w : words)
            Type({w});
        RunQueued();
    }

    // Model space as a sorted list of lines by their ends and texts by their words: what a user
    // sees, without handles.
    std::vector<std::wstring> Drawing()
    {
        std::vector<std::wstring> seen;
        for (const ObjectId id : ModelSpace()) {
            if (auto line = OpenForRead<Line>(id))
                seen.push_back(L"line " + std::to_wstring(std::lround(line->Start().x)) + L"," +
                               std::to_wstring(std::lround(line->End().y)));
            else if (auto text = OpenForRead<host::Text>(id))
                seen.push_back(L"text " + text->TextString());
        }
        std::sort(seen.begin(), seen.end());
        return seen;
    }

    static std::string Describe(const std::vector<std::wstring>& drawing)
    {
        std::string text;
        for (const auto& e : drawing)
            text += ToUtf8(e) + "; ";
        return text;
    }

    std::unique_ptr<TallyPlugin> m_plugin;
};

TEST_F(UndoPluginRepliesTest, UThenRedoGivesBackTheDrawingBeforeTheU)
{
    struct Case {
        const char* name;
        std::vector<std::vector<const wchar_t*>> undoThenRedo;  // commands typed in turn
        std::size_t linesBetween;  // the lines left before the last command
    };
    const Case cases[] = {
        {"U then REDO", {{L"U"}, {L"REDO"}}, 2},
        {"UNDO 2 then REDO", {{L"UNDO", L"2"}, {L"REDO"}}, 1},
        {"everything undone, then REDO", {{L"UNDO", L"3"}, {L"REDO"}}, 0},
        {"U twice, then MREDO All", {{L"U"}, {L"U"}, {L"MREDO", L"A"}}, 1},
        {"U, REDO, U, REDO", {{L"U"}, {L"REDO"}, {L"U"}, {L"REDO"}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Run({L"ERASE", L"ALL", L"\n"});
        for (int x = 1; x <= 3; ++x)
            DrawLine(x);
        const std::vector<std::wstring> before = Drawing();
        ASSERT_EQ(before.size(), 4U) << Describe(before);
        for (std::size_t i = 0; i < c.undoThenRedo.size(); ++i) {
            Run(c.undoThenRedo[i]);
            if (i + 2 == c.undoThenRedo.size()) {
                const auto between = Drawing();
                EXPECT_EQ(std::count_if(between.begin(), between.end(),
                                        [](const auto& e) { return e.starts_with(L"line"); }),
                          static_cast<std::ptrdiff_t>(c.linesBetween))
                    << Describe(between);
                // The plug-in's note, written after the undo, leaves what can be redone.
                EXPECT_GT(RedoStepCount(Db()), 0U);
            }
        }
        EXPECT_EQ(Drawing(), before) << Describe(Drawing()) << "\nbefore: " << Describe(before);
    }
}

TEST_F(UndoPluginRepliesTest, UndoAfterAnUndoTakesBackOneUserStep)
{
    struct Case {
        const char* name;
        std::vector<std::vector<const wchar_t*>> typed;  // after three lines are drawn
        std::vector<std::wstring> expected;
        std::size_t undoSteps;  // the user's steps left to undo
    };
    const Case cases[] = {
        {"U, then UNDO 1", {{L"U"}, {L"UNDO", L"1"}}, {L"line 1,1", L"text lines: 1"}, 1},
        {"U, a new line, then UNDO 2",
         {{L"U"}, {L"LINE", L"5,0", L"5,1", L"\n"}, {L"UNDO", L"2"}},
         {L"line 1,1", L"text lines: 1"},
         1},
        {"U, REDO, then UNDO 1",
         {{L"U"}, {L"REDO"}, {L"UNDO", L"1"}},
         {L"line 1,1", L"line 2,1", L"text lines: 2"},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Run({L"ERASE", L"ALL", L"\n"});
        const std::size_t stepsBefore = UndoStepCount(Db());
        for (int x = 1; x <= 3; ++x)
            DrawLine(x);
        for (const auto& words : c.typed)
            Run(words);
        EXPECT_EQ(Drawing(), c.expected) << Describe(Drawing());
        // The plug-in's replies are no steps of the user's.
        EXPECT_EQ(UndoStepCount(Db()), stepsBefore + c.undoSteps);
    }
}

TEST_F(UndoPluginRepliesTest, ANewCommandAfterTheUndoStillDropsTheRedo)
{
    for (int x = 1; x <= 2; ++x)
        DrawLine(x);
    Run({L"U"});
    DrawLine(7);
    EXPECT_EQ(RedoStepCount(Db()), 0U);
    Transcript::Get().Clear();
    Run({L"REDO"});
    bool said = false;
    for (const auto& line : Transcript::Get().Lines())
        said = said || line.find(L"Nothing to redo.") != std::wstring::npos;
    EXPECT_TRUE(said);
    EXPECT_EQ(Drawing(), (std::vector<std::wstring>{L"line 1,1", L"line 7,1", L"text lines: 2"}));
}

// A change made between commands after the undo (a palette's, say) is the user's own: it drops
// what can be redone and stays.
TEST_F(UndoPluginRepliesTest, AChangeBetweenCommandsAfterTheUndoIsTheUsers)
{
    for (int x = 1; x <= 2; ++x)
        DrawLine(x);
    Run({L"U"});
    EXPECT_EQ(RedoStepCount(Db()), 1U);
    (void)AddLine({8, 0, 0}, {8, 1, 0});
    EXPECT_EQ(RedoStepCount(Db()), 0U);
    Run({L"REDO"});
    EXPECT_EQ(Drawing(), (std::vector<std::wstring>{L"line 1,1", L"line 8,1", L"text lines: 2"}));
}

}  // namespace
}  // namespace host::testing
