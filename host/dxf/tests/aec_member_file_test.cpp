// Structural members in DXF: each class with its CLASS record and the member styles written and
// read back, and a damaged member kept damaged with a warning naming the file and the member.
#include "host/db/aec_member_styles.h"
#include "host/db/entities/aec_member.h"
#include "host/db/material.h"
#include "host/db/tests/aec_member_test_support.h"
#include "host/db/tests/db_test_support.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace host {
namespace {

using test::ExpectMemberPoint;
using test::TestMember;

// The drawing goes to text and back in memory, and the members are found again by the handles they
// were written with. The structural member is compared value by value; the frame and panel members
// only have to open as their own class.
TEST(AecMemberFile, MembersOfEachClassComeBackFromTheirFileWithTheirClassRecords)
{
    Database db = Database::CreateDefault();
    // The ends lie 200 apart in height, so an axis that lost or mixed up its z values would fail
    // the point checks.
    auto girder = TestMember({0, 0, 2700}, {5000, 0, 2900}, 8, 200, 600);
    ASSERT_EQ(girder->SetTypeCode(2), Status::Ok);
    ASSERT_EQ(girder->SetStyleName(L"H-600"), Status::Ok);
    // The member refers to its style by name, and took that name before the style existed. The
    // style is a record of its own, made here so that the lookup in the read database has
    // something to find.
    ASSERT_TRUE(EnsureAecMemberStyle(db, L"H-600"));
    const ObjectId girderId = test::AppendToModelSpace(db, std::move(girder));
    const ObjectId frameId = test::AppendToModelSpace(db, std::make_unique<AecFrameMember>());
    const ObjectId panelId = test::AppendToModelSpace(db, std::make_unique<AecPanelMember>());
    auto text = dxf::WriteText(db);
    ASSERT_TRUE(text);
    // Each two-line string spans the record name, the code 2 line and the class name, so the three
    // must follow each other directly. The match includes the padding of the code and the bare
    // line feeds.
    for (const char* record : {"AECSTRUCTURALMEMBER\n  2\nAecDbStructuralMember",
                               "AECFRAMEMEMBER\n  2\nAecDbFrameMember",
                               "AECPANELMEMBER\n  2\nAecDbPanelMember", "AEC_STRUCTURALMEMBER_STYLES",
                               "AECSTRUCTURALMEMBERSTYLE\n  2\nAecDbStructuralMemberStyle"})
        EXPECT_NE(text->find(record), std::string::npos) << record;

    auto read = dxf::ReadText(*text, L"members.dxf");
    ASSERT_TRUE(read);
    // A read can succeed and still carry warnings, so success alone would not show that the
    // members were understood.
    EXPECT_TRUE(read->warnings.empty()) << dxf::ReadWarningsLine(read->warnings);
    auto id = read->db.IdFromHandle(girderId.GetHandle());
    ASSERT_TRUE(id);
    auto member = OpenForRead<AecStructuralMember>(*id);
    ASSERT_TRUE(member);
    ExpectMemberPoint(member->Start(), Point3d(0, 0, 2700));
    ExpectMemberPoint(member->End(), Point3d(5000, 0, 2900));
    EXPECT_EQ(member->Justification(), 8);
    EXPECT_EQ(member->Width(), 200.0);
    EXPECT_EQ(member->Depth(), 600.0);
    EXPECT_EQ(member->TypeCode(), 2);
    EXPECT_EQ(member->StyleName(), L"H-600");
    EXPECT_FALSE(member->IsDamaged());
    EXPECT_TRUE(FindAecMemberStyle(read->db, L"H-600"));
    EXPECT_TRUE(OpenForRead<AecFrameMember>(*read->db.IdFromHandle(frameId.GetHandle())));
    EXPECT_TRUE(OpenForRead<AecPanelMember>(*read->db.IdFromHandle(panelId.GetHandle())));
}

// One edit to the written text and the warning it must cause. The text in from has to occur after
// the member's subclass marker exactly as the writer formats it, and to may differ from it in
// length.
struct MemberDamage {
    const char* what;
    std::string from;  // the member's groups as written
    std::string to;    // as damaged
    const char* warning;
};

// Each case damages a fresh copy of the same written text. The read as a whole must still succeed,
// and the member must stay in the drawing under its old handle, marked as damaged.
TEST(AecMemberFile, AMemberWithADamagedAxisOrJustificationIsKeptDamagedWithAWarningNamingIt)
{
    Database db = Database::CreateDefault();
    // The cases search for this end x of 5000 and this justification of 2, so changing either
    // value here means changing the case strings too.
    const ObjectId id = test::AppendToModelSpace(db, TestMember({0, 0, 2700}, {5000, 0, 2700}, 2));
    auto text = dxf::WriteText(db);
    ASSERT_TRUE(text);
    // The first case turns code 11 into 12, so the 5000 is still in the file but no longer given
    // as the end point. The second turns justification 2 into 12, above the highest allowed value
    // of 9; the line feed after the 2 makes the whole value match, not just the first digit of a
    // longer one.
    const MemberDamage cases[] = {
        {"no end point", " 11\n5000", " 12\n5000", "no axis end point"},
        {"justification 12", " 70\n2\n", " 70\n12\n", "justification 12 outside 0-9"},
    };
    for (const MemberDamage& c : cases) {
        SCOPED_TRACE(c.what);
        std::string damaged = *text;
        // The search starts at the member's marker, because the same code and value could stand
        // earlier in the file. If the marker is missing, the inner find gives npos, the outer one
        // then finds nothing either, and the next assertion catches both.
        const auto at = damaged.find(c.from, damaged.find("AecDbMember\n"));
        ASSERT_NE(at, std::string::npos);
        damaged.replace(at, c.from.size(), c.to);
        auto read = dxf::ReadText(damaged, L"damaged.dxf");
        ASSERT_TRUE(read);
        const std::wstring line = dxf::ReadWarningsLine(read->warnings);
        EXPECT_NE(line.find(L"damaged.dxf"), std::wstring::npos) << line;
        EXPECT_NE(line.find(L"member " + id.GetHandle().ToText()), std::wstring::npos) << line;
        // The expected warnings are plain ASCII, so widening them character by character gives the
        // same text.
        EXPECT_NE(line.find(std::wstring(c.warning, c.warning + std::strlen(c.warning))),
                  std::wstring::npos)
            << line;
        auto member = OpenForRead<AecMember>(*read->db.IdFromHandle(id.GetHandle()));
        ASSERT_TRUE(member);
        EXPECT_TRUE(member->IsDamaged());
        // A damaged member must refuse to explode and add nothing to the list, so a caller never
        // receives parts built from a broken axis.
        std::vector<std::unique_ptr<Entity>> parts;
        EXPECT_EQ(member->Explode(parts), Status::NotApplicable);
        EXPECT_TRUE(parts.empty());
    }
}

}  // namespace
}  // namespace host

namespace host {
namespace {

// Two sets are accepted and two refused, and the file must give back just the accepted ones in the
// order they were attached.
TEST(AecMemberFile, PropertySetsOfAMemberComeBackFromItsFileInOrder)
{
    Database db = Database::CreateDefault();
    auto member = TestMember({0, 0, 0}, {3000, 0, 0}, 2);
    // The values cover Japanese characters, an apostrophe and an empty string, which must come
    // back as a property with an empty value and not vanish.
    const AecPropertySet common{L"Pset_BE-Bridge_Common", {{L"Name", L"配管'4"}, {L"Code", L""}}};
    const AecPropertySet other{L"Pset_Other", {{L"Width", L"150"}}};
    ASSERT_EQ(member->AttachPropertySet(common), Status::Ok);
    ASSERT_EQ(member->AttachPropertySet(other), Status::Ok);
    // Set names are compared without regard to case, so pset_other clashes with Pset_Other. The
    // comparison at the end shows that neither refused call left a set behind.
    EXPECT_EQ(member->AttachPropertySet({L"pset_other", {}}), Status::DuplicateKey);
    EXPECT_EQ(member->AttachPropertySet({L"", {}}), Status::InvalidInput);
    const ObjectId id = test::AppendToModelSpace(db, std::move(member));
    auto text = dxf::WriteText(db);
    ASSERT_TRUE(text);
    // Left in the test output, where the suite's audit reads every drawing written.
    const auto out = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "aec_property_sets.dxf";
    std::filesystem::create_directories(out.parent_path());
    // Binary mode keeps the line ends as the writer made them, and the temporary stream closes the
    // file at the end of the statement. The read below uses the text in memory, not this file.
    std::ofstream(out, std::ios::binary) << *text;
    auto read = dxf::ReadText(*text, L"sets.dxf");
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->warnings.empty()) << dxf::ReadWarningsLine(read->warnings);
    auto back = OpenForRead<AecStructuralMember>(*read->db.IdFromHandle(id.GetHandle()));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->PropertySets(), std::vector<AecPropertySet>({common, other}));
}

}  // namespace
}  // namespace host

namespace host {
namespace {

// Follows a chain of references through the file: the member names its style, and the style holds
// the id of its material.
TEST(AecMemberFile, RollSectionSettingAndAStyleWithItsMaterialComeBackFromTheFile)
{
    Database db = Database::CreateDefault();
    auto material = std::make_unique<Material>(L"Steel");
    ASSERT_EQ(material->SetDiffuse({MaterialColorMethod::Override, 1.0, 0x808080}), Status::Ok);
    auto materialId = AddMaterial(db, std::move(material));
    ASSERT_TRUE(materialId);
    auto styleId = EnsureAecMemberStyle(db, L"L50x50x6");
    ASSERT_TRUE(styleId);
    {
        // The style is open for writing only inside this block, so that access has ended before
        // the drawing is written.
        auto style = OpenForWrite<AecMemberStyle>(*styleId);
        ASSERT_TRUE(style);
        ASSERT_EQ(style->SetSection(50, 50), Status::Ok);
        ASSERT_EQ(style->SetMaterialId(*materialId), Status::Ok);
    }
    auto member = TestMember({0, 0, 0}, {0, 0, 3000}, 5, 50, 50);
    ASSERT_EQ(member->SetRoll(0.5), Status::Ok);
    ASSERT_EQ(member->SetSectionFromStyle(true), Status::Ok);
    ASSERT_EQ(member->SetStyleName(L"L50x50x6"), Status::Ok);
    const ObjectId id = test::AppendToModelSpace(db, std::move(member));
    auto text = dxf::WriteText(db);
    ASSERT_TRUE(text);
    const auto out = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "aec_member_style.dxf";
    std::filesystem::create_directories(out.parent_path());
    std::ofstream(out, std::ios::binary) << *text;

    auto read = dxf::ReadText(*text, L"style.dxf");
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->warnings.empty()) << dxf::ReadWarningsLine(read->warnings);
    auto back = OpenForRead<AecStructuralMember>(*read->db.IdFromHandle(id.GetHandle()));
    ASSERT_TRUE(back);
    // The roll is in radians; the tolerance leaves room for rounding on its way through the text.
    EXPECT_NEAR(back->RollRad(), 0.5, 1e-12);
    EXPECT_TRUE(back->SectionFromStyle());
    auto backStyleId = FindAecMemberStyle(read->db, L"L50x50x6");
    ASSERT_TRUE(backStyleId);
    auto backStyle = OpenForRead<AecMemberStyle>(*backStyleId);
    ASSERT_TRUE(backStyle);
    EXPECT_EQ(backStyle->RecordName(), L"L50x50x6");
    EXPECT_EQ(backStyle->Width(), 50.0);
    // This id comes from the style that was read, so opening it shows that the reference leads to
    // the material loaded with it and not merely that some id was stored.
    auto backMaterial = OpenForRead<Material>(backStyle->MaterialId());
    ASSERT_TRUE(backMaterial);
    EXPECT_EQ(backMaterial->MaterialName(), L"Steel");
}

}  // namespace
}  // namespace host
