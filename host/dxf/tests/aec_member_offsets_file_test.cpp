// A structural member's end offsets in DXF: written when set and read back; a member without
// them writes none.
#include "host/db/entities/aec_member.h"
#include "host/db/tests/aec_member_test_support.h"
#include "host/db/tests/db_test_support.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <string>

namespace host {
namespace {

// Every case has a database of its own with a single member, so the text searched below holds the
// groups of that member alone.
TEST(AecMemberOffsetsFile, EndOffsetsComeBackFromTheFileAndAreLeftOutWhenZero)
{
    struct Case {
        double start, end;
        bool written;
    };
    // One offset other than zero is enough for group 43 to be written, as 0 and 120 show; it is
    // left out when both are zero.
    const Case cases[] = {{-50, 50, true}, {0, 120, true}, {0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " " + std::to_string(c.end));
        Database db = Database::CreateDefault();
        auto member = test::TestMember({0, 0, 0}, {3000, 0, 1500}, 5);
        ASSERT_EQ(member->SetStartOffset(c.start), Status::Ok);
        ASSERT_EQ(member->SetEndOffset(c.end), Status::Ok);
        const ObjectId id = test::AppendToModelSpace(db, std::move(member));
        auto text = dxf::WriteText(db);
        ASSERT_TRUE(text);
        const std::size_t at = text->find("AecDbMember");
        ASSERT_NE(at, std::string::npos);
        // Cuts out the groups from the marker up to the next record, which starts with code 0. A
        // group 43 of some other record therefore cannot decide the check.
        const std::string fields = text->substr(at, text->find("\n  0\n", at) - at);
        EXPECT_EQ(fields.find("\n 43\n") != std::string::npos, c.written) << fields;
        auto read = dxf::ReadText(*text, L"offsets.dxf");
        ASSERT_TRUE(read);
        auto back = OpenForRead<AecStructuralMember>(*read->db.IdFromHandle(id.GetHandle()));
        ASSERT_TRUE(back);
        // For the last case this also shows that a member without the groups reads back with
        // offsets of zero.
        EXPECT_EQ(back->StartOffset(), c.start);
        EXPECT_EQ(back->EndOffset(), c.end);
    }
}

}  // namespace
}  // namespace host
