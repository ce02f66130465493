// A structural member's display representation: chosen by the view direction, refused outside
// the three, written when it is not the model's and read back; an unknown one reads as the
// model's with a note.
#include "host/db/entities/aec_member.h"
#include "host/db/tests/aec_member_test_support.h"
#include "host/db/tests/db_test_support.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <string>

namespace host {
namespace {

using Rep = AecMember::DisplayRep;

// Checks how a member's display representation is chosen from a view direction, kept in DXF text
// and read back. This test needs no file; the two after it write a database, look for the 280
// group behind the AecDbMember marker and find the member read back by its handle.
TEST(AecMemberDisplay, TheViewDirectionChoosesPlanSectionOrModel)
{
    struct Case {
        Vector3d direction;
        Rep rep;
    };
    // Neither length nor sign matters: (0, 0, -2) is a plan like (0, 0, 1). Directions without z
    // give a section, a slanted one the model, and so does the zero vector, which has no
    // direction.
    const Case cases[] = {{{0, 0, 1}, Rep::Plan},     {{0, 0, -2}, Rep::Plan},
                          {{0, -1, 0}, Rep::Section}, {{1, 1, 0}, Rep::Section},
                          {{-1, -1, 1}, Rep::Model},  {{0, 0, 0}, Rep::Model}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.direction.x) + " " + std::to_string(c.direction.y) + " " +
                     std::to_string(c.direction.z));
        EXPECT_EQ(AecMember::DisplayForViewDirection(c.direction), c.rep);
    }
    auto member = test::TestMember({0, 0, 0}, {1000, 0, 0}, 5);
    // A refused value has to leave the member's representation as it was.
    EXPECT_EQ(member->SetDisplay(static_cast<Rep>(3)), Status::InvalidInput);
    EXPECT_EQ(member->Display(), Rep::Model);
}

TEST(AecMemberDisplayFile, TheRepresentationComesBackAndTheModelsIsLeftOut)
{
    for (const Rep rep : {Rep::Model, Rep::Plan, Rep::Section}) {
        SCOPED_TRACE(static_cast<int>(rep));
        Database db = Database::CreateDefault();
        auto member = test::TestMember({0, 0, 0}, {3000, 0, 1500}, 5);
        ASSERT_EQ(member->SetDisplay(rep), Status::Ok);
        const ObjectId id = test::AppendToModelSpace(db, std::move(member));
        auto text = dxf::WriteText(db);
        ASSERT_TRUE(text);
        const std::size_t at = text->find("AecDbMember");
        ASSERT_NE(at, std::string::npos);
        // Ends at the next 0 group, so that a 280 of a later record does not count.
        const std::string fields = text->substr(at, text->find("\n  0\n", at) - at);
        // Compares two truths: the group has to be there for Plan and Section and absent for
        // Model, which must still come back as Model below.
        EXPECT_EQ(fields.find("\n280\n") != std::string::npos, rep != Rep::Model) << fields;
        auto read = dxf::ReadText(*text, L"display.dxf");
        ASSERT_TRUE(read);
        auto back = OpenForRead<AecStructuralMember>(*read->db.IdFromHandle(id.GetHandle()));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->Display(), rep);
    }
}

TEST(AecMemberDisplayFile, AnUnknownRepresentationReadsAsTheModelsWithANote)
{
    Database db = Database::CreateDefault();
    auto member = test::TestMember({0, 0, 0}, {3000, 0, 0}, 5);
    // Any choice but Model, which would write no 280 group to edit. It also gives the last check
    // its meaning, as Model cannot then be the value that was written.
    ASSERT_EQ(member->SetDisplay(Rep::Section), Status::Ok);
    const ObjectId id = test::AppendToModelSpace(db, std::move(member));
    auto text = dxf::WriteText(db);
    ASSERT_TRUE(text);
    // The inner search moves the start to the member's marker, past any 280 of the records before
    // it.
    const std::size_t at = text->find("\n280\n", text->find("AecDbMember"));
    ASSERT_NE(at, std::string::npos);
    // The pattern is five characters long, so at + 5 is where the value's line starts. Only the
    // text up to its line break is replaced, and the groups after it stay in step.
    const std::size_t value = text->find('\n', at + 5);
    text->replace(at + 5, value - (at + 5), "     7");
    auto read = dxf::ReadText(*text, L"display.dxf");
    ASSERT_TRUE(read);
    auto back = OpenForRead<AecStructuralMember>(*read->db.IdFromHandle(id.GetHandle()));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Display(), Rep::Model);
    // An unknown representation falls back to the model's and does not mark the member as damaged.
    EXPECT_FALSE(back->IsDamaged());
}

}  // namespace
}  // namespace host
