// The hidden-line break of a committed equipment wire: a straight wire crossing under the
// equipment it joins is broken there, while equipment of fixed height (ETAT 2) leaves it whole.
#include "hide_fixture.h"
#include "tarvo/wiring/equipment_wiring_commit.h"
#include "tarvo/wiring/wiring_item_groups.h"

#include "host/db/entities/line.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarvo::testing {
namespace {

constexpr wchar_t kEquipmentWireLink[] = L"3|電灯コンセント|電灯|天井隠ぺい|VVF|";

// Each case pairs an ETAT text with the outcome expected for the wire; the name becomes part of
// the test's name.
struct EquipmentWireHideCase {
    const char* name;
    const wchar_t* etat;
    bool broken;
};

class EquipmentWireHideTest : public HideDrawingTest,
                              public ::testing::WithParamInterface<EquipmentWireHideCase> {};

TEST_P(EquipmentWireHideTest, AStraightWireIsBrokenUnderItsEquipmentUnlessItsHeightIsFixed)
{
    Settings().autoHide = true;
    // The part sits at the middle of the wire. Its outline is 200 wide, so it covers x 400 to 600
    // of the wire's 0 to 1000.
    const host::ObjectId equipment =
        Equipment(L"KK-E", L"0|0|0|0|01|0", {500, 0, 0}, L"3000", {{L"ETAT", GetParam().etat}});
    const host::ObjectId wire =
        Piece({0, 0, 0}, {1000, 0, 0}, L"2400", L"1", kEquipmentWireLink, L"RT-W");
    // The preview line is not added to the drawing. It carries the equipment records that the
    // committed wire is cut by, and the empty E_KIKI2 leaves the second end without equipment.
    host::Line preview(host::Point3d(0, 0, 0), host::Point3d(1000, 0, 0));
    ASSERT_EQ(preview.SetXData({{1001, std::wstring(L"E_KIKI1")},
                                {1000, wiring::WiringEquipmentIdText(equipment)},
                                {1001, std::wstring(L"E_KIKI2")},
                                {1000, std::wstring(L"")}}),
              host::Status::Ok);

    // The flag true reads the line as a straight piece. For such a piece equipment with ETAT 2
    // comes back as a null id, so in that case the cut gets no equipment at either end.
    wiring::CutWireUnderEquipment(wiring::EquipmentOfWirePiece(preview, true), wire);

    EXPECT_EQ(IsCut(wire), GetParam().broken);
    EXPECT_FALSE(IsCut(equipment)) << "the equipment itself stays whole";
    const auto body = LayerLineRangesAlongX(wire, L"PIPE");
    if (GetParam().broken) {
        // Two stretches left, the gap covering the equipment's 200-wide outline.
        ASSERT_EQ(body.size(), 2u);
        EXPECT_NEAR(body[0].first, 0, 1e-6);
        // The gap may be wider than the outline but not narrower, so its edges are bounded on one
        // side, while the outer ends of the wire must not move.
        EXPECT_LE(body[0].second, 400 + 1e-6);
        EXPECT_GE(body[1].first, 600 - 1e-6);
        EXPECT_NEAR(body[1].second, 1000, 1e-6);
    } else {
        ASSERT_EQ(body.size(), 1u);
        EXPECT_NEAR(body[0].first, 0, 1e-6);
        EXPECT_NEAR(body[0].second, 1000, 1e-6);
    }
}

// The case names Free and Fixed serve as test name suffixes, so they have to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Height, EquipmentWireHideTest,
    ::testing::Values(EquipmentWireHideCase{"Free", L"0", true},
                      EquipmentWireHideCase{"Fixed", L"2", false}),
    [](const ::testing::TestParamInfo<EquipmentWireHideCase>& info) { return info.param.name; });

}  // namespace
}  // namespace tarvo::testing
