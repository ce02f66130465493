// Port directions and up vectors along duct lines.
#include "AddIn/KXRVMNFFILE/duct/nf_port_frames.h"
#include "AddIn/KXRVMNFFILE/records/nf_line_table.h"
#include "AddIn/KXRVMNFFILE/tests/nf_duct_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace nf_port_frames_test {

using host::Point3d;
using host::Vector3d;

// Compares by component within 1e-9, which also lets -0.0 pass for 0. A failure is reported at
// these lines and not at the caller's, so what has to say which vector was meant.
void ExpectVector(const Vector3d& got, Vector3d want, const char* what)
{
    EXPECT_NEAR(got.x, want.x, 1e-9) << what;
    EXPECT_NEAR(got.y, want.y, 1e-9) << what;
    EXPECT_NEAR(got.z, want.z, 1e-9) << what;
}

// The tests add elements, arrange their indices into lines with Table, run NfLine_SetPortFrames
// over the table and read the vectors back from the elements.
class NfPortFrames : public nf_duct_test::NfDuctFixture {
protected:
    // Each inner list becomes one line, and its order matters: the up vector is carried from a
    // member to the one after it. An element may stand in more than one line, as the shared duct
    // of the side outlet test does.
    static kxrvmnf::NfLineTable Table(const std::vector<std::vector<int>>& lines)
    {
        kxrvmnf::NfLineTable table;
        for (const auto& members : lines) {
            const int line = table.OpenLine();
            for (const int m : members)
                table.Append(line, m);
        }
        return table;
    }
    int Straight(Point3d a, Point3d b)
    {
        const int e = AddElement(4, a, b, true);
        // Kinds are four characters, blank-filled where shorter, as in "RED ".
        Element(e).nfKind = L"DUCT";
        return e;
    }
};

// A reducer takes its directions from the duct before it. The first one has none and keeps zero
// vectors, although its own end points lie along x; the second follows a duct along +x and gets
// (1, 0, 0).
TEST_F(NfPortFrames, AReducerFirstInItsLineHasNoDirections)
{
    const int reducer = AddElement(6, {0, 0, 0}, {500, 0, 0}, true, L"LJD110");
    Element(reducer).nfKind = L"RED ";
    const int duct = Straight({500, 0, 0}, {1500, 0, 0});
    const int second = AddElement(6, {1500, 0, 0}, {2000, 0, 0}, true, L"LJD110");
    Element(second).nfKind = L"RED ";
    NfLine_SetPortFrames(Table({{reducer, duct, second}}));
    ExpectVector(Element(reducer).port1.direction, {0, 0, 0}, "D1");
    ExpectVector(Element(reducer).port2.direction, {0, 0, 0}, "D2");
    // One after a duct takes the duct's end direction.
    ExpectVector(Element(second).port1.direction, {1, 0, 0}, "D1 after a duct");
    ExpectVector(Element(second).port3.direction, {0, 0, 0}, "D3");
}

// The up vector is the plan perpendicular (-sin, cos) of the duct's angle. At 70 degrees the plan
// length is cos 70 = 0.342, under the limit, so angle 0 is used and gives (0, 1, 0). The level
// duct runs towards -x, at 180 degrees, and gives (0, -1, 0).
TEST_F(NfPortFrames, ASteepDuctGetsThePerpendicularOfAngleZero)
{
    // Rising 70 degrees: its unit direction's plan length is below 0.5.
    const double a = 70.0 * std::numbers::pi / 180.0;
    const int duct = Straight({0, 0, 0}, {1000 * std::cos(a), 0, 1000 * std::sin(a)});
    const int level = Straight({0, 5000, 0}, {-1000, 5000, 0});
    NfLine_SetPortFrames(Table({{duct}, {level}}));
    ExpectVector(Element(duct).port2.up, {0, 1, 0}, "U2");
    ExpectVector(Element(duct).port1.up, {0, 1, 0}, "U1");
    ExpectVector(Element(level).port2.up, {0, -1, 0}, "perp of 180 degrees");
}

// The duct along +x carries (0, 1, 0) into the elbow. The elbow enters towards its middle point,
// +x, and leaves from there to its end, +y. Turning the carried vector by +90 degrees about Z
// gives (-1, 0, 0) at the second port.
TEST_F(NfPortFrames, ALeftElbowTurnsTheCarriedVectorAboutZ)
{
    const int duct = Straight({0, 0, 3000}, {1000, 0, 3000});
    const int elbow = AddElement(6, {1000, 0, 3000}, {1300, 300, 3000}, true, L"LJD120");
    Element(elbow).middle = {1300, 0, 3000};
    Element(elbow).nfKind = L"ELBW";
    Element(elbow).orientation = 1;
    Element(elbow).values[3] = 90;  // the bend angle of an "ELBW"
    NfLine_SetPortFrames(Table({{duct, elbow}}));
    ExpectVector(Element(duct).port2.up, {0, 1, 0}, "carried from the duct");
    ExpectVector(Element(elbow).port1.up, {0, 1, 0}, "U1 = carried");
    ExpectVector(Element(elbow).port1.direction, {1, 0, 0}, "D1");
    ExpectVector(Element(elbow).port2.direction, {0, 1, 0}, "D2");
    ExpectVector(Element(elbow).port2.up, {-1, 0, 0}, "carried turned +90 about Z");
}

// The two outlets have the same shape and follow the same duct, so both receive the same carried
// vector and the mark is the one difference that can affect the result. The plain one serves as
// the reference for the reversed one.
TEST_F(NfPortFrames, AReversedSideOutletHasD2U1AndU3TurnedOver)
{
    const int duct = Straight({0, 0, 3000}, {1000, 0, 3000});
    const int plain = AddElement(6, {0, 2000, 3000}, {0, 2500, 3000}, true, L"LJD999");
    const int reversed = AddElement(6, {0, 4000, 3000}, {0, 4500, 3000}, true, L"LJD999");
    Link(reversed).reversalMark = L"1";
    NfLine_SetPortFrames(Table({{duct, plain}, {duct, reversed}}));
    const NfDuctElement& p = Element(plain);
    const NfDuctElement& r = Element(reversed);
    ExpectVector(r.port2.direction, Vector3d{-p.port2.direction.x, -p.port2.direction.y, -p.port2.direction.z}, "D2");
    ExpectVector(r.port1.direction, p.port1.direction, "D1 stays");
    ExpectVector(r.port1.up, Vector3d{-p.port1.up.x, -p.port1.up.y, -p.port1.up.z}, "U1");
    ExpectVector(r.port3.up, Vector3d{-p.port3.up.x, -p.port3.up.y, -p.port3.up.z}, "U3");
    ExpectVector(r.port2.up, p.port2.up, "U2 stays");
    // Pins the reference to a real value; two zero vectors would also pass the check that U1 is
    // turned over.
    ExpectVector(p.port1.up, {0, 1, 0}, "the carried vector");
}

// From the middle to the branch point is (0, 300, 0), so a level branch points to (0, 1, 0) and a
// sloped one to the opposite. The branch's up vector is its direction turned +90 degrees about Z,
// and port 3 takes the branch direction as its up vector. Port 2 keeps the run's perpendicular in
// both cases.
TEST_F(NfPortFrames, TheLJD440TeeBranchIsLevelWithItsVariantFlagElseSloped)
{
    struct Case {
        const char* what;
        unsigned char variant;
        Vector3d branch, branchUp, third;
    };
    // The branch point across the run at +y; a sloped branch is the one turned over the run.
    const Case cases[] = {{"level", 1, {0, 1, 0}, {-1, 0, 0}, {0, 1, 0}},
                          {"sloped", 0, {0, -1, 0}, {1, 0, 0}, {0, -1, 0}}};
    for (const Case& c : cases) {
        const int tee = AddElement(6, {0, 0, 0}, {1000, 0, 0}, true, L"LJD440");
        Element(tee).middle = {500, 0, 0};
        Element(tee).branch = {500, 300, 0};
        Element(tee).orientation = 1;
        Element(tee).variantFlag = c.variant;
        // The table holds this case's tee alone, so tees added by an earlier case play no part.
        NfLine_SetPortFrames(Table({{tee}}));
        ExpectVector(Element(tee).teeBranch.direction, c.branch, c.what);
        ExpectVector(Element(tee).teeBranch.up, c.branchUp, c.what);
        ExpectVector(Element(tee).port3.up, c.third, c.what);
        ExpectVector(Element(tee).port2.up, {0, 1, 0}, c.what);
    }
}

// The first duct runs along +y, at 90 degrees, so it carries (-1, 0, 0). Were that vector kept
// across lines, the second line would show it instead of (1, 0, 0).
TEST_F(NfPortFrames, TheCarriedVectorRestartsInEveryLine)
{
    // A later element of unknown port kind takes the carried vector as it is.
    const int first = Straight({0, 0, 0}, {0, 1000, 0});
    const int follower = AddElement(6, {0, 1000, 0}, {0, 1500, 0}, true, L"LJD999");
    const int other = AddElement(6, {5000, 0, 0}, {5500, 0, 0}, true, L"LJD999");
    const int otherFollower = AddElement(6, {5500, 0, 0}, {6000, 0, 0}, true, L"LJD999");
    NfLine_SetPortFrames(Table({{first, follower}, {other, otherFollower}}));
    ExpectVector(Element(follower).port2.up, {-1, 0, 0}, "carried from the first line");
    // The second line starts from its own first element (a fitting of no known kind: its plan
    // angle 0), not from what the first line carried.
    ExpectVector(Element(other).port2.up, {1, 0, 0}, "first of the second line");
    ExpectVector(Element(otherFollower).port2.up, {1, 0, 0}, "carried within the second line");
}

}  // namespace nf_port_frames_test
