// Structural members: the exploded box by justification, the three classes and the member
// styles (their DXF fields: host/dxf/tests/aec_member_file_test.cpp).
#include "host/db/entities/aec_member.h"
#include "host/db/tests/aec_member_test_support.h"

#include "db_test_support.h"

#include "host/db/aec_member_styles.h"
#include "host/db/dictionary.h"
#include "host/db/entities/line.h"
#include "host/db/material.h"
#include "host/geom/extents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

namespace host {
namespace {

using test::ExpectMemberPoint;
using test::TestMember;

// Checks structural members through the lines they explode into, their extents and the values they
// refuse, then member styles through the dictionary of a new database. TestMember builds the
// placed members; the style tests go through the find, ensure and copy functions and open the
// returned ids. MemberLinesOf leaves a null where a part is not a line, so a caller has to test
// the list before it dereferences it.
std::vector<const Line*> MemberLinesOf(const std::vector<std::unique_ptr<Entity>>& parts)
{
    std::vector<const Line*> lines;
    for (const auto& part : parts)
        lines.push_back(Cast<Line>(part.get()));
    return lines;
}

// The bounds across the axis alone; the justification does not move the box along x.
struct JustifiedMemberBox {
    int justification;
    double lowY, highY, lowZ, highZ;  // the box of a girder along +x at z 2700, 150 by 300
};

TEST(AecMember, ExplodesIntoTheTwelveEdgesOfItsBoxAndItsAxisPlacedByTheJustification)
{
    // Codes 1 to 9 go in rows of three. Within a row each step moves y by 75, half the width; each
    // new row raises z by 150, half the depth. Code 1 gives y -150 to 0 and z 2400 to 2700, code 5
    // in the middle gives y -75 to 75 and z 2550 to 2850.
    const JustifiedMemberBox cases[] = {
        {1, -150, 0, 2400, 2700},  // axis on the top left edge: the box to its right
        {2, -75, 75, 2400, 2700}, {3, 0, 150, 2400, 2700}, {4, -150, 0, 2550, 2850},
        {5, -75, 75, 2550, 2850}, {6, 0, 150, 2550, 2850}, {7, -150, 0, 2700, 3000},
        {8, -75, 75, 2700, 3000}, {9, 0, 150, 2700, 3000},
        {0, -75, 75, 2550, 2850},  // the style's placement: the middle centre
    };
    for (const JustifiedMemberBox& c : cases) {
        SCOPED_TRACE("justification " + std::to_string(c.justification));
        auto member = TestMember({0, 0, 2700}, {5000, 0, 2700}, c.justification);
        std::vector<std::unique_ptr<Entity>> parts;
        ASSERT_EQ(member->Explode(parts), Status::Ok);
        // Twelve edges and the axis line make thirteen. The axis comes last, which the two checks
        // on lines.back() rely on.
        ASSERT_EQ(parts.size(), 13u);
        const auto lines = MemberLinesOf(parts);
        // A null here ends the test before the loops below dereference it.
        ASSERT_TRUE(
            std::all_of(lines.begin(), lines.end(), [](const Line* l) { return l != nullptr; }));
        ExpectMemberPoint(lines.back()->Start(), Point3d(0, 0, 2700));
        ExpectMemberPoint(lines.back()->End(), Point3d(5000, 0, 2700));
        int vertical = 0;
        int along = 0;
        Extents3d box;
        for (const Line* line : lines) {
            box.AddPoint(line->Start());
            box.AddPoint(line->End());
            // Equal x and y at both ends mean that the edge runs along z, so its length is the
            // section's depth.
            if (line->Start().x == line->End().x && line->Start().y == line->End().y) {
                ++vertical;
                EXPECT_NEAR(line->Length(), 300.0, 1e-9);
            }
            // Four box edges are as long as the member and the axis line is the fifth, hence the 5
            // expected below.
            if (std::abs(line->Length() - 5000.0) < 1e-9)
                ++along;
        }
        EXPECT_EQ(vertical, 4);
        EXPECT_EQ(along, 5);
        // The axis line was added to the box too. It lies inside the section or on its border in
        // each case, so it does not widen the bounds.
        EXPECT_NEAR(box.Min().y, c.lowY, 1e-9);
        EXPECT_NEAR(box.Max().y, c.highY, 1e-9);
        EXPECT_NEAR(box.Min().z, c.lowZ, 1e-9);
        EXPECT_NEAR(box.Max().z, c.highZ, 1e-9);
    }
}

TEST(AecMember, AColumnStandsOnItsAxisAndAZeroAxisExplodesIntoNothing)
{
    // An upright member takes its width along x and its depth along y: 100 - 200 = -100 to 100 +
    // 200 = 300, and 200 - 150 = 50 to 200 + 150 = 350.
    auto column = TestMember({100, 200, 0}, {100, 200, 2700}, 5, 400, 300);
    std::vector<std::unique_ptr<Entity>> parts;
    ASSERT_EQ(column->Explode(parts), Status::Ok);
    auto box = column->GeomExtents();
    ASSERT_TRUE(box);
    EXPECT_NEAR(box->Min().x, -100.0, 1e-9);
    EXPECT_NEAR(box->Max().x, 300.0, 1e-9);
    EXPECT_NEAR(box->Min().y, 50.0, 1e-9);
    EXPECT_NEAR(box->Max().y, 350.0, 1e-9);

    // Start and end coincide, so there is no direction to lay a section across.
    auto point = TestMember({1, 1, 1}, {1, 1, 1}, 2);
    // Emptied so that the check below sees just what the zero-length member adds.
    parts.clear();
    EXPECT_EQ(point->Explode(parts), Status::NotApplicable);
    EXPECT_TRUE(parts.empty());
}

TEST(AecMember, RefusesAJustificationOutsideZeroToNineAndANegativeSection)
{
    AecStructuralMember member;
    for (int code : {10, 12, -1}) {
        // A new member starts at kTopCentre; reading that back after each refusal shows that the
        // refused code was not stored.
        EXPECT_EQ(member.SetJustification(code), Status::InvalidInput) << code;
        EXPECT_EQ(member.Justification(), AecMember::kTopCentre);
    }
    // Each side is tried negative beside a valid one, so one bad side is enough to refuse the
    // pair.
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
    // The frame and panel classes are siblings of the structural one under AecMember, so code that
    // asks for AecStructuralMember does not get them.
    EXPECT_FALSE(frame.IsKindOf(AecStructuralMember::Type()));
    EXPECT_FALSE(panel.IsKindOf(AecStructuralMember::Type()));
    // Addresses are compared: the lookup by DXF name has to give the very object that Type()
    // returns, not an equal one.
    EXPECT_EQ(ClassInfo::FindByDxfName(L"AECSTRUCTURALMEMBER"), &AecStructuralMember::Type());
}

TEST(AecMemberStyles, AStyleIsAddedOnceInTheDrawingsMemberStyleDictionary)
{
    Database db = Database::CreateDefault();
    // Finding a missing style reports KeyNotFound; making it is left to EnsureAecMemberStyle.
    EXPECT_EQ(FindAecMemberStyle(db, L"H-300").status(), Status::KeyNotFound);
    auto first = EnsureAecMemberStyle(db, L"H-300");
    ASSERT_TRUE(first);
    auto again = EnsureAecMemberStyle(db, L"H-300");
    ASSERT_TRUE(again);
    EXPECT_EQ(*first, *again);
    EXPECT_EQ(*FindAecMemberStyle(db, L"H-300"), *first);
    EXPECT_EQ(EnsureAecMemberStyle(db, L"").status(), Status::InvalidInput);
}

TEST(AecMember, ARollTurnsTheSectionAboutTheAxis)
{
    // A column along +z, 100 wide and 40 deep, centred: a quarter-turn roll swaps the box's
    // plan sizes.
    const struct {
        double rollRad;
        double sizeX, sizeY;
    } cases[] = {{0.0, 100, 40}, {3.141592653589793 / 2, 40, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rollRad);
        auto member = TestMember({0, 0, 0}, {0, 0, 1000}, 5, 100, 40);
        ASSERT_EQ(member->SetRoll(c.rollRad), Status::Ok);
        auto box = member->GeomExtents();
        ASSERT_TRUE(box);
        // Sizes are compared rather than positions. Without roll the width of 100 lies along x and
        // the depth of 40 along y; a quarter turn exchanges them.
        EXPECT_NEAR(box->Max().x - box->Min().x, c.sizeX, 1e-9);
        EXPECT_NEAR(box->Max().y - box->Min().y, c.sizeY, 1e-9);
    }
    AecStructuralMember member;
    EXPECT_EQ(member.SetRoll(std::numeric_limits<double>::infinity()), Status::InvalidInput);
    // The refused infinity leaves the roll at its initial zero.
    EXPECT_EQ(member.RollRad(), 0.0);
}

TEST(AecMemberStyles, StylesAreFoundByTheirExactNameAndTheDefaultStyleIsMadeOnce)
{
    Database db = Database::CreateDefault();
    ASSERT_TRUE(EnsureAecMemberStyle(db, L"L50x50x6"));
    EXPECT_EQ(FindAecMemberStyle(db, L"l50x50x6").status(), Status::KeyNotFound);
    // A name differing only in case is a style of its own.
    auto lower = EnsureAecMemberStyle(db, L"l50x50x6");
    ASSERT_TRUE(lower);
    EXPECT_NE(*lower, *FindAecMemberStyle(db, L"L50x50x6"));
    auto standard = AecDefaultMemberStyle(db);
    ASSERT_TRUE(standard);
    // A second call gives the same id, so the default style is not added again.
    EXPECT_EQ(*AecDefaultMemberStyle(db), *standard);
    auto style = OpenForRead<AecMemberStyle>(*standard);
    ASSERT_TRUE(style);
    EXPECT_EQ(style->RecordName(), kAecDefaultMemberStyle);
    auto dictionary = AecMemberStyleDictionary(db);
    ASSERT_TRUE(dictionary);
    // The two spellings of the angle and the default style make three entries.
    EXPECT_EQ(OpenForRead<Dictionary>(*dictionary)->Count(), 3u);
}

TEST(AecMemberStyles, ACopiedStyleBringsItsMaterialAndAStyleTheDrawingHasIsKept)
{
    Database source = Database::CreateDefault();
    auto material = std::make_unique<Material>(L"Galvanised");
    ASSERT_EQ(material->SetOpacity(0.5), Status::Ok);
    auto materialId = AddMaterial(source, std::move(material));
    ASSERT_TRUE(materialId);
    // Both source styles get a section of 50 by 6 and the material, so the source's FB50x6 differs
    // from the one the target makes for itself below.
    for (const wchar_t* name : {L"FB50x6", L"L50x50x6"}) {
        auto id = EnsureAecMemberStyle(source, name);
        ASSERT_TRUE(id);
        auto style = OpenForWrite<AecMemberStyle>(*id);
        ASSERT_EQ(style->SetSection(50, 6), Status::Ok);
        ASSERT_EQ(style->SetMaterialId(*materialId), Status::Ok);
    }
    Database target = Database::CreateDefault();
    // The target has a style of this name before the copy, with its width still 0. That sets up
    // the name clash tested further down.
    auto kept = EnsureAecMemberStyle(target, L"FB50x6");
    ASSERT_TRUE(kept);

    auto copied = CopyAecMemberStyle(target, source, L"L50x50x6");
    ASSERT_TRUE(copied);
    auto style = OpenForRead<AecMemberStyle>(*copied);
    ASSERT_TRUE(style);
    // The style and the material it names must both belong to the target; a material id left
    // pointing into the source would tie the copy to another database.
    EXPECT_EQ(style->GetDatabase(), &target);
    EXPECT_EQ(style->Depth(), 6.0);
    auto copiedMaterial = OpenForRead<Material>(style->MaterialId());
    ASSERT_TRUE(copiedMaterial);
    EXPECT_EQ(copiedMaterial->GetDatabase(), &target);
    EXPECT_EQ(copiedMaterial->Opacity(), 0.5);

    auto again = CopyAecMemberStyle(target, source, L"FB50x6");
    ASSERT_TRUE(again);
    // On a name clash the existing id comes back and nothing is written over it: the width stays 0
    // and does not become the source's 50.
    EXPECT_EQ(*again, *kept);
    EXPECT_EQ(OpenForRead<AecMemberStyle>(*kept)->Width(), 0.0) << "the drawing's own style stays";
    // Two refusals: a name the source lacks, and a copy from a database into itself.
    EXPECT_EQ(CopyAecMemberStyle(target, source, L"H-300").status(), Status::KeyNotFound);
    EXPECT_EQ(CopyAecMemberStyle(source, source, L"FB50x6").status(), Status::InvalidInput);
}

}  // namespace
}  // namespace host
