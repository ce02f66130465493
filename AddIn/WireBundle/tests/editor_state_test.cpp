// The pattern editor's state as the drawing commands read it: the current pattern's type,
// place and list rows, the work category names with "不明" for unknown codes, and nothing to
// list without a pattern or rows; registered, it serves the list command.
#include "AddIn/OWireBundle/commands/editor_state.h"

#include "AddIn/OWireBundle/commands/note_commands.h"
#include "AddIn/WireBundle/tests/wirebundle_fixture.h"

#include "host/db/open.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

namespace {

using namespace owirebundle;

// A non-trunk pattern with two rows, so that place, type and list order can be checked on one
// object. The numeric field is 1 in the first row and 0 in the second; in the listed record the 1
// turns into the mark "○".
wirebundle::Pattern GeneralPattern()
{
    wirebundle::Pattern pattern{.name = L"B", .trunk = false, .pipeSel = 2, .rows = {}};
    pattern.rows.push_back({L"電灯", L"L-1", L"A", L"IV 2.0", L"E19", L"E25", L"", 1, L"memo"});
    pattern.rows.push_back({L"電灯", L"L-2", L"A", L"CV 5.5sq", L"", L"", L"", 0, L""});
    return pattern;
}

class EditorState : public wirebundle_test::WireBundleFixture {
protected:
    void SetUp() override
    {
        WireBundleFixture::SetUp();
        // The category lists are flat: a one-cell row with the code, then a one-cell row with its
        // name. The code 1 therefore resolves to 電灯 and 7 to 動力.
        m_state.trunkItems = {{L"1"}, {L"電灯"}};
        m_state.generalItems = {{L"7"}, {L"動力"}};
    }
    void TearDown() override
    {
        // The registered pointer refers to a member of this fixture, so it is withdrawn before the
        // fixture is destroyed.
        SetOpenEditor(nullptr);
        WireBundleFixture::TearDown();
    }
    PatternEditorState m_state;
};

TEST_F(EditorState, WithoutAPatternThereIsNothingToSetOrList)
{
    EXPECT_EQ(m_state.CurrentSheet(), nullptr);
    EXPECT_EQ(m_state.Place(), 0);
    // With no pattern chosen the editor counts as a trunk list.
    EXPECT_TRUE(m_state.TrunkList());
    EXPECT_EQ(m_state.ListRecords(), std::nullopt);
    m_state.book.Load({wirebundle::Pattern{.name = L"A"}});
    ASSERT_TRUE(m_state.book.Choose(L"A"));
    EXPECT_EQ(m_state.ListRecords(), std::nullopt) << "a pattern without rows";
}

TEST_F(EditorState, TheCurrentPatternGivesTypePlaceNamesAndListRows)
{
    m_state.book.Load({wirebundle::Pattern{.name = L"A"}, GeneralPattern()});
    ASSERT_TRUE(m_state.book.Choose(L"B"));
    EXPECT_FALSE(m_state.TrunkList());
    EXPECT_EQ(m_state.Place(), 2);
    const auto records = m_state.ListRecords();
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), 2u);
    EXPECT_EQ(records->front(), (host::StringList{L"電灯", L"L-1", L"A", L"IV 2.0", L"E19", L"E25",
                                                  L"", L"○", L"memo"}));
    const struct {
        const wchar_t* code;
        const wchar_t* name;
    } names[] = {{L"1", L"電灯"}, {L"7", L"動力"}, {L"9", L"不明"}, {L"", L"不明"}};
    // The current pattern is a general one, yet code 1 from the trunk items is still named, so the
    // lookup covers both lists. An empty code is treated like an unknown one.
    for (const auto& c : names)
        EXPECT_EQ(m_state.WorkName(c.code), c.name) << c.code;
}

TEST_F(EditorState, RegisteredItServesTheListCommand)
{
    m_state.book.Load({GeneralPattern()});
    ASSERT_TRUE(m_state.book.Choose(L"B"));
    SetOpenEditor(&m_state);
    auto space = [&] {
        return host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId())->EntityIds().size();
    };
    const std::size_t before = space();
    // The answers are queued before the command starts, because it takes its insertion point from
    // the input queue.
    host::InputQueue::Get().Push(host::CursorMove{.point = {0, 0, 0}});
    host::InputQueue::Get().Push(host::TypedText{L"0,0"});
    ListCommand();
    // The two rows together add a single entity to model space.
    EXPECT_EQ(space(), before + 1);
}

}  // namespace
