// Structural members: the exploded box by justification, the member styles, and the members'
// DXF fields written and read back, damaged ones kept with a warning.
#include <gtest/gtest.h>

#include "db_test_support.h"
#include "host/db/aec_member_styles.h"
#include "host/db/entities/aec_member.h"
#include "host/db/entities/line.h"
#include "host/dxf/dxf_file.h"
#include "host/geom/extents.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace host {
namespace {

std::unique_ptr<AecStructuralMember> TestMember(const Point3d& start, const Point3d& end, int justification,
                                            double width = 150.0, double depth = 300.0)
{
    auto member = std::make_unique<AecStructuralMember>();
    EXPECT_EQ(member->SetAxis(start, end), Status::Ok);
    EXPECT_EQ(member->SetJustification(justification), Status::Ok);
    EXPECT_EQ(member->SetSection(width, depth), Status::Ok);
    return member;
}

void ExpectMemberPoint(const Point3d& got, const Point3d& want)
{
    EXPECT_EQ(got.x, want.x);
    EXPECT_EQ(got.y, want.y);
    EXPECT_EQ(got.z, want.z);
}

std::vector<const Line*> MemberLinesOf(const std::vector<std::unique_ptr<Entity>>& parts)
{
    std::vector<const Line*> lines;
    for (const auto& part : parts)
        lines.push_back(Cast<Line>(part.get()));
    return lines;
}

struct JustifiedMemberBox {
    int justification;
    double lowY, highY, lowZ, highZ;  // the box of a girder along +x at z 2700, 150 by 300
};

TEST(AecMember, ExplodesIntoTheTwelveEdgesOfItsBoxAndItsAxisPlacedByTheJustification)
{
    const JustifiedMemberBox cases[] = {
        {1, -150, 0, 2400, 2700},  // axis on the top left edge: the box to its right
        {2, -75, 75, 2400, 2700},  {3, 0, 150, 2400, 2700},  {4, -150, 0, 2550, 2850},
        {5, -75, 75, 2550, 2850},  {6, 0, 150, 2550, 2850},  {7, -150, 0, 2700, 3000},
        {8, -75, 75, 2700, 3000},  {9, 0, 150, 2700, 3000},
    };
    for (const JustifiedMemberBox& c : cases) {
        SCOPED_TRACE("justification " + std::to_string(c.justification));
        auto member = TestMember({0, 0, 2700}, {5000, 0, 2700}, c.justification);
        std::vector<std::unique_ptr<Entity>> parts;
        ASSERT_EQ(member->Explode(parts), Status::Ok);
        ASSERT_EQ(parts.size(), 13u);
        const auto lines = MemberLinesOf(parts);
        ASSERT_TRUE(std::all_of(lines.begin(), lines.end(), [](const Line* l) { return l != nullptr; }));
        ExpectMemberPoint(lines.back()->Start(), Point3d(0, 0, 2700));
        ExpectMemberPoint(lines.back()->End(), Point3d(5000, 0, 2700));
        int vertical = 0;
        int along = 0;
        Extents3d box;
        for (const Line* line : lines) {
            box.AddPoint(line->Start());
            box.AddPoint(line->End());
            if (line->Start().x == line->End().x && line->Start().y == line->End().y) {
                ++vertical;
                EXPECT_NEAR(line->Length(), 300.0, 1e-9);
            }
            if (std::abs(line->Length() - 5000.0) < 1e-9)
                ++along;
        }
        EXPECT_EQ(vertical, 4);
        EXPECT_EQ(along, 5);
        EXPECT_NEAR(box.Min().y, c.lowY, 1e-9);
        EXPECT_NEAR(box.Max().y, c.highY, 1e-9);
        EXPECT_NEAR(box.Min().z, c.lowZ, 1e-9);
        EXPECT_NEAR(box.Max().z, c.highZ, 1e-9);
    }
}

TEST(AecMember, AColumnStandsOnItsAxisAndAZeroAxisExplodesIntoNothing)
{
    auto column = TestMember({100, 200, 0}, {100, 200, 2700}, 5, 400, 300);
    std::vector<std::unique_ptr<Entity>> parts;
    ASSERT_EQ(column->Explode(parts), Status::Ok);
    auto box = column->GeomExtents();
    ASSERT_TRUE(box);
    EXPECT_NEAR(box->Min().x, -100.0, 1e-9);
    EXPECT_NEAR(box->Max().x, 300.0, 1e-9);
    EXPECT_NEAR(box->Min().y, 50.0, 1e-9);
    EXPECT_NEAR(box->Max().y, 350.0, 1e-9);

    auto point = TestMember({1, 1, 1}, {1, 1, 1}, 2);
    parts.clear();
    EXPECT_EQ(point->Explode(parts), Status::NotApplicable);
    EXPECT_TRUE(parts.empty());
}

TEST(AecMember, RefusesAJustificationOutsideOneToNineAndANegativeSection)
{
    AecStructuralMember member;
    for (int code : {0, 10, 12, -1}) {
        EXPECT_EQ(member.SetJustification(code), Status::InvalidInput) << code;
        EXPECT_EQ(member.Justification(), AecMember::kTopCentre);
    }
    EXPECT_EQ(member.SetSection(-1, 300), Status::InvalidInput);
    EXPECT_EQ(member.SetSection(150, -0.5), Status::InvalidInput);
}

TEST(AecMember, TheThreeClassesAreMembersButNotOneAnother)
{
    AecStructuralMember structural;
    AecFrameMember frame;
    AecPanelMember panel;
    EXPECT_TRUE(structural.IsKindOf(AecMember::Type()));
    EXPECT_TRUE(frame.IsKindOf(AecMember::Type()));
    EXPECT_TRUE(panel.IsKindOf(AecMember::Type()));
    EXPECT_FALSE(frame.IsKindOf(AecStructuralMember::Type()));
    EXPECT_FALSE(panel.IsKindOf(AecStructuralMember::Type()));
    EXPECT_EQ(ClassInfo::FindByDxfName(L"AECSTRUCTURALMEMBER"), &AecStructuralMember::Type());
}

TEST(AecMemberStyles, AStyleIsAddedOnceInTheDrawingsMemberStyleDictionary)
{
    Database db = Database::CreateDefault();
    EXPECT_EQ(FindAecMemberStyle(db, L"H-300").status(), Status::KeyNotFound);
    auto first = EnsureAecMemberStyle(db, L"H-300");
    ASSERT_TRUE(first);
    auto again = EnsureAecMemberStyle(db, L"H-300");
    ASSERT_TRUE(again);
    EXPECT_EQ(*first, *again);
    EXPECT_EQ(*FindAecMemberStyle(db, L"H-300"), *first);
    EXPECT_EQ(EnsureAecMemberStyle(db, L"").status(), Status::InvalidInput);
}

TEST(AecMemberFile, MembersOfEachClassComeBackFromTheirFileWithTheirClassRecords)
{
    Database db = Database::CreateDefault();
    auto girder = TestMember({0, 0, 2700}, {5000, 0, 2900}, 8, 200, 600);
    ASSERT_EQ(girder->SetTypeCode(2), Status::Ok);
    ASSERT_EQ(girder->SetStyleName(L"H-600"), Status::Ok);
    ASSERT_TRUE(EnsureAecMemberStyle(db, L"H-600"));
    const ObjectId girderId = test::AppendToModelSpace(db, std::move(girder));
    const ObjectId frameId = test::AppendToModelSpace(db, std::make_unique<AecFrameMember>());
    const ObjectId panelId = test::AppendToModelSpace(db, std::make_unique<AecPanelMember>());
    auto text = dxf::WriteText(db);
    ASSERT_TRUE(text);
    for (const char* record : {"AECSTRUCTURALMEMBER\n  2\nAecDbStructuralMember",
                               "AECFRAMEMEMBER\n  2\nAecDbFrameMember",
                               "AECPANELMEMBER\n  2\nAecDbPanelMember", "AEC_MEMBER_STYLES"})
        EXPECT_NE(text->find(record), std::string::npos) << record;

    auto read = dxf::ReadText(*text, L"members.dxf");
    ASSERT_TRUE(read);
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

struct MemberDamage {
    const char* what;
    std::string from;  // the member's groups as written
    std::string to;    // as damaged
    const char* warning;
};

TEST(AecMemberFile, AMemberWithADamagedAxisOrJustificationIsKeptDamagedWithAWarningNamingIt)
{
    Database db = Database::CreateDefault();
    const ObjectId id = test::AppendToModelSpace(db, TestMember({0, 0, 2700}, {5000, 0, 2700}, 2));
    auto text = dxf::WriteText(db);
    ASSERT_TRUE(text);
    const MemberDamage cases[] = {
        {"no end point", " 11\n5000", " 12\n5000", "no axis end point"},
        {"justification 12", " 70\n2\n", " 70\n12\n", "justification 12 outside 1-9"},
    };
    for (const MemberDamage& c : cases) {
        SCOPED_TRACE(c.what);
        std::string damaged = *text;
        const auto at = damaged.find(c.from, damaged.find("AecDbMember\n"));
        ASSERT_NE(at, std::string::npos);
        damaged.replace(at, c.from.size(), c.to);
        auto read = dxf::ReadText(damaged, L"damaged.dxf");
        ASSERT_TRUE(read);
        const std::wstring line = dxf::ReadWarningsLine(read->warnings);
        EXPECT_NE(line.find(L"damaged.dxf"), std::wstring::npos) << line;
        EXPECT_NE(line.find(L"member " + id.GetHandle().ToText()), std::wstring::npos) << line;
        EXPECT_NE(line.find(std::wstring(c.warning, c.warning + std::strlen(c.warning))),
                  std::wstring::npos)
            << line;
        auto member = OpenForRead<AecMember>(*read->db.IdFromHandle(id.GetHandle()));
        ASSERT_TRUE(member);
        EXPECT_TRUE(member->IsDamaged());
        std::vector<std::unique_ptr<Entity>> parts;
        EXPECT_EQ(member->Explode(parts), Status::NotApplicable);
        EXPECT_TRUE(parts.empty());
    }
}

}  // namespace
}  // namespace host
