// A structural member's cut planes and mirror plane in DXF: written when there are any and read
// back; a member without them writes none of their groups.
#include "host/db/entities/aec_member.h"
#include "host/db/tests/aec_member_test_support.h"
#include "host/db/tests/db_test_support.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <string>

namespace host {
namespace {

// Checks that a member's cut and mirror planes survive being written to DXF text and read back,
// and that a plain member writes no groups for them. MemberFields cuts the text from the
// AecDbMember marker to the next 0 group, so that a search for a code cannot hit another record;
// it is empty when there is no marker.
std::string MemberFields(const std::string& text)
{
    const std::size_t at = text.find("AecDbMember");
    return at == std::string::npos ? std::string{} : text.substr(at, text.find("\n  0\n", at) - at);
}

TEST(AecMemberCutsFile, CutAndMirrorPlanesComeBackFromTheFile)
{
    Database db = Database::CreateDefault();
    auto member = test::TestMember({0, 0, 0}, {3000, 0, 0}, 5);
    ASSERT_EQ(member->TrimByPlane({500, 0, 0}, {1, 0, 1}, AecMember::kTrimStart), Status::Ok);
    ASSERT_EQ(member->MirrorAcross({{0, 200, 0}, {0, 1, 0}}), Status::Ok);
    const ObjectId id = test::AppendToModelSpace(db, std::move(member));
    auto text = dxf::WriteText(db);
    ASSERT_TRUE(text);
    const std::string fields = MemberFields(*text);
    // Searched with both line breaks, so that 13 is not found inside a longer number.
    EXPECT_NE(fields.find("\n 13\n"), std::string::npos) << fields;
    EXPECT_EQ(fields.find("\n 15\n"), std::string::npos) << "the end was never cut";
    EXPECT_NE(fields.find("\n291\n"), std::string::npos) << fields;
    auto read = dxf::ReadText(*text, L"cuts.dxf");
    ASSERT_TRUE(read);
    // Looked up by handle, which the file carries; the id itself belongs to the database that was
    // written.
    auto back = OpenForRead<AecStructuralMember>(*read->db.IdFromHandle(id.GetHandle()));
    ASSERT_TRUE(back);
    ASSERT_TRUE(back->StartCut());
    EXPECT_FALSE(back->EndCut());
    // The mirror stands at y = 200, so the cut's origin moves from y = 0 to 2 * 200 - 0 = 400.
    test::ExpectMemberPoint(back->StartCut()->origin, {500, 400, 0});
    // The normal (1, 0, 1) comes back at the length it was given, and having no y it is not
    // changed by the mirror.
    EXPECT_EQ(back->StartCut()->normal.x, 1.0);
    EXPECT_EQ(back->StartCut()->normal.z, 1.0);
    EXPECT_TRUE(back->IsMirrored());
    test::ExpectMemberPoint(back->MirrorPlane().origin, {0, 200, 0});
    EXPECT_EQ(back->MirrorPlane().normal.y, 1.0);
}

TEST(AecMemberCutsFile, APlainMemberWritesNoneOfTheirGroups)
{
    Database db = Database::CreateDefault();
    (void)test::AppendToModelSpace(db, test::TestMember({0, 0, 0}, {3000, 0, 0}, 5));
    auto text = dxf::WriteText(db);
    ASSERT_TRUE(text);
    const std::string fields = MemberFields(*text);
    // An empty text would hold none of the codes either, and the checks below would pass without a
    // member.
    ASSERT_FALSE(fields.empty());
    for (const char* code : {"\n 13\n", "\n 15\n", "\n 17\n", "\n291\n"})
        EXPECT_EQ(fields.find(code), std::string::npos) << code;
}

}  // namespace
}  // namespace host
