// The wire-count notes of a pipe piece copied out of its block and put into another block.
#include "tarvo/common/rebuild/wire_count_notes.h"

#include "tarvo/app/tests/hide_fixture.h"

#include "hostutil/xdata_core.h"

#include "host/db/entities/circle.h"
#include "host/db/entities/text.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

// Puts texts, a line and a circle into the block of a pipe piece, collects the wire-count notes
// from it and appends them to the block of a second piece. AddMember stores the KX_JOSU_INDEX
// strings that decide, together with the entity kind, whether a member counts as a note. The note
// list is the only link between the two steps: collecting fills it and appending empties it.
class WireCountNotesTest : public HideDrawingTest {
protected:
    static host::ObjectId BlockOf(host::ObjectId part)
    {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        return reference ? reference->BlockRecordId() : host::ObjectId();
    }
    void AddMember(host::ObjectId part, std::unique_ptr<host::Entity> entity,
                   const host::StringList& index)
    {
        host::ObjectId id;
        {
            // The record is closed at the end of this scope, before the index strings are written
            // to the new member by its id.
            auto record = host::OpenForWrite<host::BlockRecord>(BlockOf(part));
            ASSERT_TRUE(record);
            id = *record->AppendEntity(std::move(entity));
        }
        if (!index.empty())
            ASSERT_EQ(hostutil::WriteXDataStrings(id, L"KX_JOSU_INDEX", index),
                      hostutil::XDataWrite::Written);
    }
    // Lists just the texts, in block order, so a copied line does not show up in the result.
    std::vector<std::wstring> TextsIn(host::ObjectId part)
    {
        std::vector<std::wstring> texts;
        auto record = host::OpenForRead<host::BlockRecord>(BlockOf(part));
        for (const host::ObjectId id : record->EntityIds())
            if (auto text = host::OpenForRead<host::Text>(id))
                texts.push_back(text->TextString());
        return texts;
    }
};

TEST_F(WireCountNotesTest, CountNotesAreCopiedOutAndPutIntoTheNewBlock)
{
    const host::ObjectId old = Piece({0, 0, 0}, {1000, 0, 0}, L"2500");
    AddMember(old, std::make_unique<host::Text>(host::Point3d(400, 80, 0), L"3", 50),
              {L"1", L"0", L"3"});
    AddMember(old,
              std::make_unique<host::Line>(host::Point3d(380, 0, 0), host::Point3d(420, 60, 0)),
              {L"1", L"0", L"3"});
    // Two index strings are too few for a note, so this text stays behind in the old block.
    AddMember(old, std::make_unique<host::Text>(host::Point3d(600, 80, 0), L"short", 50),
              {L"1", L"0"});
    // The circle carries the full three strings and is still passed over, because of its kind.
    AddMember(old,
              std::make_unique<host::Circle>(host::Point3d(500, 0, 0), host::Vector3d(0, 0, 1), 5),
              {L"1", L"0", L"3"});

    std::vector<routeedit::WireCountNote> notes;
    ASSERT_EQ(CollectWireCountNotes(old, 0, notes), 1);
    ASSERT_EQ(notes.size(), 2u) << "a text and a line with three index elements";
    EXPECT_EQ(notes[0].kind, 2);
    EXPECT_EQ(notes[0].text, L"3");
    EXPECT_EQ(notes[0].number, L"3");
    EXPECT_DOUBLE_EQ(notes[0].height, 50);
    EXPECT_EQ(notes[1].kind, 1);
    // The line runs from x 380 to 420, which gives 400.
    EXPECT_NEAR(notes[1].position.x, 400, 1e-9) << "a line by its midpoint";

    const host::ObjectId replacing = Piece({0, 500, 0}, {1000, 500, 0}, L"2500");
    EXPECT_EQ(AppendWireCountNotes(replacing, 0, notes), 1);
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(TextsIn(replacing), (std::vector<std::wstring>{L"3"}));
    EXPECT_EQ(TextsIn(old), (std::vector<std::wstring>{L"3", L"short"})) << "the old block keeps its own";

    HidePartSpec tee;
    tee.lines = {{{0, 0, 0}, {100, 0, 0}}};
    tee.connects = {{0, 0, 0}, {100, 0, 0}, {50, 50, 0}};
    // Three connection points make the call answer -1 with an empty list.
    EXPECT_EQ(CollectWireCountNotes(Part(tee), 0, notes), -1);
    EXPECT_TRUE(notes.empty());
}

}  // namespace
}  // namespace tarvo::testing
