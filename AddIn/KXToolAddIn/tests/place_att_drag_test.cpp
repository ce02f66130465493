// The placement drag of attribute values, driven by typed points: the text alone at the point;
// a leader drawn right to left with its text upright from the cursor; Enter before the first
// pick adding nothing; with the separator setting on, one multileader of the joined values.
#include "AddIn/KXToolAddIn/placeatt/place_att_drag.h"

#include "AddIn/KXToolAddIn/tests/tool_fixture.h"
#include "kxcomn/data/settings.h"

#include "host/base/paths.h"
#include "host/base/profile.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/draw_context.h"
#include "host/db/entities/leader.h"
#include "host/db/entities/mleader.h"
#include "host/db/entities/mtext.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/drag_wait_hook.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Input is queued before the drag starts, and the results are read back from model space. The
// placement state is shared with the code under test and is set afresh for each test.
class PlaceAttDragTest : public kxtool_test::ToolFixture {
protected:
    void SetUp() override
    {
        ToolFixture::SetUp();
        const std::filesystem::path system = m_root / "System";
        std::filesystem::create_directories(system);
        // The settings are found in two steps: main.ini names the System folder, and Separator
        // writes KxConfig.ini into that folder.
        ASSERT_TRUE(host::WriteProfileString(m_root / "main.ini", L"環境設定", L"ｼｽﾃﾑ",
                                             host::PathToText(system)));
        KxComn_SetIniFile(host::PathToText(m_root / "main.ini").c_str());
        kxtool::PlacementState& state = kxtool::Placement();
        // The reset keeps a leader mode or keyword of an earlier test from carrying over. Titles
        // and values belong together by position, so "機器番号" goes with "P-1" and "流量" with "120".
        state = {};
        state.titles = {L"機器番号", L"流量"};
        state.values = {L"P-1", L"120"};
    }
    void TearDown() override
    {
        // Input that a drag left unread would otherwise be taken by the next test.
        host::InputQueue::Get().Clear();
        KxComn_SetIniFile(L"");
        ToolFixture::TearDown();
    }
    void Separator(const char* value)
    {
        // The stream is a temporary, so the file is written and closed by the end of the
        // statement, before any drag reads it. Each call replaces the whole file.
        std::ofstream(m_root / "System" / "KxConfig.ini")
            << "[環境設定]\n属性値区切り記号=" << value << "\n";
    }
    // A null pointer stands for Enter; anything else is typed as text, be it a point or a keyword.
    void Type(std::initializer_list<const wchar_t*> inputs)
    {
        for (const wchar_t* input : inputs) {
            if (input == nullptr)
                host::InputQueue::Get().Push(host::EnterKey{});
            else
                host::InputQueue::Get().Push(host::TypedText{input});
        }
    }
    // Returns copies of the model-space entities of type T in the order of the space. An entity of
    // another type doesn't open as T and is passed over, which is also what makes the cast of the
    // copy valid. The copies belong to the caller and can be read after the originals are closed.
    template <class T>
    std::vector<std::unique_ptr<T>> Made() const
    {
        std::vector<std::unique_ptr<T>> found;
        host::Database* db = host::WorkingDatabase();
        auto space = host::OpenForRead<host::BlockRecord>(db->ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds())
            if (auto entity = db->OpenForRead<T>(id))
                found.emplace_back(static_cast<T*>(entity->Clone().release()));
        return found;
    }
};

TEST_F(PlaceAttDragTest, WithoutLeaderTheTextGoesWhereThePointIs)
{
    kxtool::Placement().leaderMode = -1;
    Type({L"100,50"});
    EXPECT_TRUE(kxtool::RunPlacementDrag({0, 0, 0}));
    const auto texts = Made<host::MText>();
    ASSERT_EQ(texts.size(), 1u);
    // The values are joined by \P, the paragraph break of multiline text, so each stands on its
    // own line.
    EXPECT_EQ(texts[0]->Contents(), L"P-1\\P120");
    EXPECT_NEAR(texts[0]->Location().x, 100.0, 1e-9);
    EXPECT_NEAR(texts[0]->TextHeight(), 2.5, 1e-9);  // the default height
    EXPECT_EQ(texts[0]->Layer(), L"_KX_属性文字");
    EXPECT_TRUE(Made<host::Leader>().empty());
}

TEST_F(PlaceAttDragTest, ALeaderDrawnRightToLeftPutsTheTextUprightFromTheCursor)
{
    kxtool::Placement().leaderMode = 1;
    // Two points make the leader and Enter ends it. The line runs from x 100 to x 40, a direction
    // of 180 degrees, yet the text must come out with rotation 0 and not upside down.
    Type({L"100,50", L"40,50", nullptr});
    EXPECT_TRUE(kxtool::RunPlacementDrag({0, 0, 0}));
    const auto texts = Made<host::MText>();
    const auto leaders = Made<host::Leader>();
    ASSERT_EQ(texts.size(), 1u);
    ASSERT_EQ(leaders.size(), 1u);
    EXPECT_NEAR(texts[0]->RotationRad(), 0.0, 1e-9);
    EXPECT_NEAR(texts[0]->Location().x, 40.0, 1e-9);
    EXPECT_NEAR(texts[0]->Location().y, 50.2, 1e-9);  // a fifth of the scale above the line
    ASSERT_EQ(leaders[0]->NumVertices(), 2);
    EXPECT_NEAR(leaders[0]->VertexAt(0)->x, 100.0, 1e-9);
    EXPECT_NEAR(leaders[0]->VertexAt(1)->x, 40.0, 1e-9);
    EXPECT_NEAR(leaders[0]->ArrowSize(), 0.1, 1e-9);  // the default dot size
    EXPECT_EQ(leaders[0]->Layer(), L"_KX_属性引出線");
}

TEST_F(PlaceAttDragTest, EnterBeforeTheFirstPickAddsNothing)
{
    kxtool::Placement().leaderMode = 1;
    // The return value is left open here; what counts is that the drawing stays empty.
    Type({nullptr});
    (void)kxtool::RunPlacementDrag({0, 0, 0});
    EXPECT_TRUE(Made<host::MText>().empty());
    EXPECT_TRUE(Made<host::Leader>().empty());
}

TEST_F(PlaceAttDragTest, WithTheSeparatorOnTheResultIsOneMultileaderOfTheJoinedValues)
{
    // The setting is the separator followed by ",ON"; with nothing before that, the values are
    // joined by a comma.
    struct Case {
        const char* setting;
        const wchar_t* contents;
    } cases[] = {{"・,ON", L"P-1・120"}, {",ON", L"P-1,120"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        Separator(c.setting);
        kxtool::Placement().leaderMode = 1;
        // No Enter follows, because the second point already completes the multileader.
        Type({L"100,50", L"140,70"});
        EXPECT_TRUE(kxtool::RunPlacementDrag({0, 0, 0}));
        const auto made = Made<host::MLeader>();
        ASSERT_FALSE(made.empty());
        // The multileader of the first pass is still in the drawing, so the newest is the last one
        // found; the count after the loop is therefore two.
        EXPECT_EQ(made.back()->MTextContents(), c.contents);
        EXPECT_EQ(made.back()->Layer(), L"_KX_属性記入");
        EXPECT_TRUE(Made<host::MText>().empty());
        EXPECT_TRUE(Made<host::Leader>().empty());
    }
    EXPECT_EQ(Made<host::MLeader>().size(), 2u);
}

TEST_F(PlaceAttDragTest, WithTheSeparatorOnTheDragShowsTheMultileaderToTheCursorAfterTheFirstPoint)
{
    Separator("・,ON");
    kxtool::Placement().leaderMode = 1;
    // The frames the drag shows, while it waits for the next input: the texts drawn.
    std::vector<std::vector<std::wstring>> frames;
    // The hook runs each time the drag waits for input. It records what is shown first and only
    // then queues the next point, so frames[0] is the state before the first point and frames[1]
    // the state between the two. From the third wait on it adds nothing.
    host::SetDragWaitHook([&] {
        std::vector<std::wstring> texts;
        if (const host::Entity* shown = host::ShownDragPreview()) {
            host::DrawRecorder recorder;
            (void)shown->Draw(recorder);
            // Lines and other shapes of the preview are skipped, so a frame holds texts only.
            for (const host::DrawnItem& item : recorder.Items())
                if (item.kind == host::DrawnItem::Kind::Text)
                    texts.push_back(item.text.text);
        }
        frames.push_back(texts);
        if (frames.size() == 1) {
            host::InputQueue::Get().Push(host::TypedText{L"100,50"});
        } else if (frames.size() == 2) {
            host::InputQueue::Get().Push(host::TypedText{L"140,70"});
        }
    });
    EXPECT_TRUE(kxtool::RunPlacementDrag({0, 0, 0}));
    // The hook refers to the local list of frames and has to be removed before that goes out of
    // scope. This is done ahead of the ASSERT, which may leave the test early.
    host::SetDragWaitHook({});
    ASSERT_GE(frames.size(), 2u);
    EXPECT_TRUE(frames[0].empty()) << "before the first point: no preview text";
    EXPECT_EQ(frames[1], (std::vector<std::wstring>{L"P-1・120"}))
        << "after it: the multileader's text alone";
    EXPECT_EQ(Made<host::MLeader>().size(), 1u);
}

TEST_F(PlaceAttDragTest, KeywordsPutNamesOnAndTheDotBlockAsTheMultileadersHead)
{
    // T: each value with its title.
    kxtool::Placement().leaderMode = 1;
    // The keyword comes before the first point and doesn't count as one; the two points and Enter
    // then finish the leader as usual.
    Type({L"T", L"10,10", L"30,10", nullptr});
    EXPECT_TRUE(kxtool::RunPlacementDrag({0, 0, 0}));
    ASSERT_EQ(Made<host::MText>().size(), 1u);
    EXPECT_EQ(Made<host::MText>()[0]->Contents(), L"機器番号=P-1\\P流量=120");

    // AR with a _DOT block (the dot arrow of the leader above made it): the dot heads the
    // multileader.
    host::ObjectId dot;
    {
        // This part depends on the run above, whose leader left the _DOT block in the drawing;
        // without it there is no id to compare with.
        host::Database* db = host::WorkingDatabase();
        auto found = host::OpenForRead<host::BlockTable>(db->BlockTableId())->GetId(L"_DOT");
        ASSERT_TRUE(found.HasValue());
        dot = *found;
    }
    Separator("・,ON");
    // The state is reset only between tests, so the titles switched on by T have to be switched
    // off here to get the values alone.
    kxtool::Placement().namesFlag = -1;
    kxtool::Placement().leaderMode = 1;
    Type({L"AR", L"100,50", L"140,70"});
    EXPECT_TRUE(kxtool::RunPlacementDrag({0, 0, 0}));
    const auto made = Made<host::MLeader>();
    // The first run made a text and a leader but no multileader, so the only one found is from
    // this run.
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->ArrowBlockId(), dot);
    EXPECT_EQ(made[0]->MTextContents(), L"P-1・120");
}

}  // namespace
