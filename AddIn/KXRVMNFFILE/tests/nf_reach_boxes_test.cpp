// The reach boxes of the duct conversion's searches: the candidates of a point or of several come
// in element order, each once, with the elements found everywhere among them in their place.
#include "AddIn/KXRVMNFFILE/duct/nf_reach_boxes.h"
#include "AddIn/KXRVMNFFILE/tests/nf_duct_fixture.h"

#include <gtest/gtest.h>

namespace {
namespace nf_reach_boxes_test {

class NfReachBoxes : public nf_duct_test::NfDuctFixture {
protected:
    int BlockDuct(host::Point3d a, host::Point3d b)
    {
        const int index = AddElement(4, a, b, true);
        Element(index).entity = Straight(a, b);
        return index;
    }
    static std::vector<int> At(std::vector<host::Point3d> points)
    {
        std::vector<int> found;
        kxrvmnf::ReachCandidates(points, found);
        return found;
    }
};

TEST_F(NfReachBoxes, CandidatesComeInElementOrderEachOnce)
{
    const int first = BlockDuct({0, 0, 0}, {1000, 0, 0});
    const int anywhere = AddElement(4, {50000, 0, 0}, {51000, 0, 0});  // no block: everywhere
    const int stacked = BlockDuct({0, 0, 0}, {1000, 0, 0});
    const int apart = BlockDuct({5000, 0, 0}, {6000, 0, 0});
    const int fitting = AddElement(6, {500, 0, 0}, {700, 0, 0}, true, L"LJD141");  // no target
    EXPECT_EQ(At({{500, 0, 0}}), (std::vector<int>{first, anywhere, stacked}));
    EXPECT_EQ(At({{5500, 0, 0}, {500, 0, 0}, {600, 0, 0}}),
              (std::vector<int>{first, anywhere, stacked, apart}));
    EXPECT_EQ(At({{20000, 20000, 0}}), (std::vector<int>{anywhere}));
    ASSERT_NE(kxrvmnf::ReachAxisLines(first), nullptr);
    EXPECT_EQ(kxrvmnf::ReachAxisLines(fitting), nullptr) << "no box is measured for a tee";
}

}  // namespace nf_reach_boxes_test
}  // namespace
