// The hand-over of a double-clicked note: shown, 個別, stored, 実行; the second request wins.
#include "AddIn/KxAinNoteModify/app/note_handover.h"

#include <gtest/gtest.h>

#include <vector>

namespace kxnotemodify {
namespace {

class RecordingPalette : public NotePaletteTarget {
public:
    explicit RecordingPalette(bool hasWindow) : m_hasWindow(hasWindow) {}
    bool Show() override { return m_hasWindow; }
    void PostCommand(int commandId) override
    {
        // The request is stored between the two posts, so 実行 finds it.
        posts.push_back({commandId, NoteState().request.has_value()});
    }
    struct Post {
        int id;
        bool requestStored;
    };
    std::vector<Post> posts;

private:
    bool m_hasWindow;
};

class NoteHandOver : public ::testing::Test {
protected:
    void SetUp() override { ResetNoteState(); }
    void TearDown() override { ResetNoteState(); }
};

TEST_F(NoteHandOver, TheNoteIsStoredBetweenTheModeAndTheRunPosts)
{
    RecordingPalette palette(true);
    HandOverNote(palette,
                 {{1.0, 2.0, 0.0}, host::ObjectId::Make(1, 11), host::ObjectId::Make(1, 12)});
    ASSERT_EQ(palette.posts.size(), 2u);
    EXPECT_EQ(palette.posts[0].id, kPaletteIndividual);
    EXPECT_FALSE(palette.posts[0].requestStored);
    EXPECT_EQ(palette.posts[1].id, kPaletteRun);
    EXPECT_TRUE(palette.posts[1].requestStored);

    const auto taken = TakeNoteRequest();
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(taken->equipmentId, host::ObjectId::Make(1, 11));
    EXPECT_EQ(taken->noteId, host::ObjectId::Make(1, 12));
    EXPECT_FALSE(TakeNoteRequest().has_value()) << "taken once, then the next change asks";
}

TEST_F(NoteHandOver, OfTwoHandOversTheSecondWins)
{
    RecordingPalette palette(true);
    HandOverNote(palette, {{}, host::ObjectId::Make(1, 1), host::ObjectId::Make(1, 2)});
    HandOverNote(palette, {{}, host::ObjectId::Make(1, 3), host::ObjectId::Make(1, 4)});
    const auto taken = TakeNoteRequest();
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(taken->equipmentId, host::ObjectId::Make(1, 3));
    EXPECT_EQ(taken->noteId, host::ObjectId::Make(1, 4));
}

TEST_F(NoteHandOver, WithoutAPaletteWindowNothingIsStoredOrPosted)
{
    RecordingPalette palette(false);
    HandOverNote(palette, {{}, host::ObjectId::Make(1, 1), host::ObjectId::Make(1, 2)});
    EXPECT_TRUE(palette.posts.empty());
    EXPECT_FALSE(NoteState().request.has_value());
}

}  // namespace
}  // namespace kxnotemodify
