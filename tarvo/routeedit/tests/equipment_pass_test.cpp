// The pass of a route search through equipment: the piece beyond in line at the same height, and
// the link records that must agree.
#include "tarvo/routeedit/rework/equipment_pass.h"

#include "tarvo/app/tests/route_drawing_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace {

// Tests how a route search finds its way past equipment. Linked places a piece between two points
// with a link record and a height, and adds it to the list that is searched. One test checks which
// piece is chosen on the far side, the other compares link records alone, pair by pair.
class EquipmentPassTest : public tarvo::testing::RouteDrawingTest {
protected:
    host::ObjectId Linked(host::Point3d a, host::Point3d b, const std::wstring& link,
                          const wchar_t* height = L"1000")
    {
        kxcomn_test::PartSpec spec;
        spec.name = L"RT-" + std::to_wstring(++m_serial);
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        // The ends are laid along the block's own x axis and the rotation turns them into place.
        // From (500, 0) to (100, 0) the length is 400 and the angle 180 degrees, so the second end
        // lands on x 100.
        spec.connectMarks = {{0, 0, 0}, {length, 0, 0}};
        spec.at = a;
        spec.rotationDeg = std::atan2(b.y - a.y, b.x - a.x) * 180.0 / std::numbers::pi;
        spec.linkRecord = link;
        spec.attributes = {{L"S401", height}};
        const host::ObjectId id = builder->Place(spec);
        // The list keeps the order of creation, which decides between several matching pieces.
        all.push_back(id);
        return id;
    }
    host::ObjectIdList all;

private:
    int m_serial = 0;
};

constexpr const wchar_t* kWater = L"1|衛生|給水|A|SGP|0";

TEST_F(EquipmentPassTest, ThePieceBeyondInLineAtTheSameHeight)
{
    const host::ObjectId pump =
        builder->PartAt(L"KK-001", {0, 0, 0}, {{-100, 0, 0}, {100, 0, 0}}, 0);
    all.push_back(pump);
    const host::ObjectId current = Linked({-300, 0, 0}, {-100, 0, 0}, kWater);
    const host::ObjectId beyond = Linked({100, 0, 0}, {300, 0, 0}, kWater);
    (void)Linked({100, 0, 0}, {100, 200, 0}, kWater);  // turns away
    EXPECT_EQ(RouteEdit_FindEquipmentPassCandidate(all, pump, current), beyond);

    // Reversed in line still counts; the last one found wins.
    const host::ObjectId reversed = Linked({500, 0, 0}, {100, 0, 0}, kWater);
    // Both pieces touch the port at (100, 0) and lie in line; the reversed one was added later and
    // so replaces the first result.
    EXPECT_EQ(RouteEdit_FindEquipmentPassCandidate(all, pump, current), reversed);

    // Placed 1000 higher up, so that the pieces around the first pump do not meet its ports.
    const host::ObjectId lonely =
        builder->PartAt(L"KK-002", {0, 1000, 0}, {{-100, 1000, 0}, {100, 1000, 0}}, 0);
    all.push_back(lonely);
    const host::ObjectId toLonely = Linked({-300, 1000, 0}, {-100, 1000, 0}, kWater);
    (void)Linked({100, 1000, 0}, {300, 1000, 0}, kWater, L"1000.5");
    // The piece beyond is in line and has the same link record; a height of 1000.5 against 1000 is
    // enough to rule it out.
    EXPECT_TRUE(RouteEdit_FindEquipmentPassCandidate(all, lonely, toLonely).IsNull())
        << "another height";
}

TEST_F(EquipmentPassTest, LinkRecordsMustNameTheSameRoute)
{
    struct Case {
        const wchar_t* current;
        const wchar_t* candidate;
        bool passes;
    };
    const Case cases[] = {
        {kWater, kWater, true},
        {kWater, L"1|衛生|給水|B|SGP|9", true},            // field 3 does not matter for kind 1
        {kWater, L"1|衛生|給水|A|VP|0", false},            // field 4 does
        {kWater, L"1|衛生|給湯|A|SGP|0", false},           // field 2
        {L"2|空調|給気|SA|x", L"2|空調|給気|SA|y", true},  // kind 2 looks at field 3
        {L"2|空調|給気|SA|x", L"2|空調|給気|RA|x", false},
        {L"3|電気|幹線|A|B", L"3|電気|幹線|A|B", false},  // other kinds never pass
        {L"1|衛生|給水", L"1|衛生|給水", true},           // short records: empty fields
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.current) + " / " + host::ToUtf8(c.candidate));
        // Every case uses the same positions, so only the records can change the answer.
        const host::ObjectId current = Linked({0, 0, 0}, {100, 0, 0}, c.current);
        const host::ObjectId candidate = Linked({200, 0, 0}, {300, 0, 0}, c.candidate);
        EXPECT_EQ(RouteEdit_LinkFieldsLetWalkPass(current, candidate), c.passes);
    }
    const host::ObjectId unlinked = builder->Piece(L"RT-900", {0, 0, 0}, {100, 0, 0}, std::nullopt);
    const host::ObjectId linked = Linked({0, 0, 0}, {100, 0, 0}, kWater);
    // A missing link record refuses the pass whichever of the two pieces lacks it.
    EXPECT_FALSE(RouteEdit_LinkFieldsLetWalkPass(linked, unlinked));
    EXPECT_FALSE(RouteEdit_LinkFieldsLetWalkPass(unlinked, linked));
}

}  // namespace
