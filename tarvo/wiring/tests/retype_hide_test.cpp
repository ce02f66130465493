// The hidden lines after wiring is re-typed to a new height, in this process: with RSIZE_MODIFY
// "ON" they are worked out after every piece has its new height, so a pipe the wire now runs
// above is cut under it once; with the switch off no hidden-line pass runs.
#include "hide_fixture.h"
#include "tarvo/common/hide/hide_model.h"
#include "tarvo/wiring/wiring_kind.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

constexpr wchar_t kHideWireLink[] = L"3|電灯コンセント|電灯|天井隠ぺい|VVF|";
constexpr wchar_t kHideWireTable[] =
    L"C:\\kx\\Parts\\経路\\配線\\電灯コンセント\\電灯\\露出\\露出.csv";

struct RetypeHideCase {
    const char* name;
    const char* options;
    bool pipeCut;
};

class RetypeHideTest : public HideDrawingTest,
                       public ::testing::WithParamInterface<RetypeHideCase> {};

TEST_P(RetypeHideTest, TheHiddenLinesFollowTheNewHeight)
{
    CopySampleFolders({"Parts/経路/配線"});
    UseSettingsText("", GetParam().options);
    Settings().autoHide = true;
    const host::ObjectId wire =
        Piece({0, 0, 0}, {1000, 0, 0}, L"2400", L"1", kHideWireLink, L"RT-W");
    const host::ObjectId pipe = Piece({500, -500, 0}, {500, 500, 0}, L"2600");
    const bool switchWas = IsHideSwitchOn();
    host::ObjectIdList pieces{wire};
    RetypeWiringPieces(wire, pieces, kHideWireTable, L"2800", -1);
    ASSERT_FALSE(wire.IsErased());
    EXPECT_EQ(IsHideSwitchOn(), switchWas) << "the switch is given back";
    // At its old height the wire would have gone under the pipe; at the new one it stays whole.
    EXPECT_FALSE(IsCut(wire));
    EXPECT_EQ(IsCut(pipe), GetParam().pipeCut);
    if (GetParam().pipeCut)
        EXPECT_EQ(On(Lines(pipe), L"_KX_RECOVER").size(), 2u) << "one cut: its two lines kept";
}

INSTANTIATE_TEST_SUITE_P(Switch, RetypeHideTest,
                         ::testing::Values(RetypeHideCase{"ResizeOn", "RSIZE_MODIFY=ON", true},
                                           RetypeHideCase{"ResizeOff", "", false}),
                         [](const ::testing::TestParamInfo<RetypeHideCase>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace tarvo::testing
