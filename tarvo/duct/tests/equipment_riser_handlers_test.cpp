// The drag updates of a new duct leaving equipment through an equipment riser.
#include "rise_drag_fixture.h"
#include "tarvo/duct/drag/drag_update_handlers.h"

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;

constexpr Point3d kPort{500, 0, 0};
constexpr Point3d kCursor{500, 1000, 0};  // the drag runs at 90 degrees

class EquipmentRiserHandlers : public RiseDragTest {};

TEST_F(EquipmentRiserHandlers, RiseElbowHidesAtTheConnectionHeightAndTurnsByTheHeights)
{
    struct Case {
        const char* what;
        const wchar_t* fl;  // the palette's route height (rectangular, bottom reference)
        bool drawn;
        int down;
    };
    const Case cases[] = {
        {"route height equal to the connection height", L"2500", false, 0},
        {"below the connection: down", L"2000", true, 1},
        {"above the connection: up", L"3000", true, 0},
    };
    duct::DuctEngine().dragState.startHeight = 2500.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Show(0, 2, c.fl);
        UsePreview(3);
        drag->SetEntEnable(0, c.drawn ? 0 : 1);
        host::Line line(kPort, kCursor);
        EXPECT_EQ(DuctCore_DragEquipmentRiserElbow(Data(), &Palette(), &line, run.fan), 0);
        EXPECT_EQ(Flags(), (std::vector<int>{c.drawn ? 1 : 0, 1, 1}));
        const auto elbows = duct::RecordedRedrawsOf("RedrawRiseElbowBlock");
        ASSERT_EQ(elbows.size(), c.drawn ? 1u : 0u);
        if (c.drawn) {
            EXPECT_TRUE(SamePoint(elbows[0].points[0], kPort));
            EXPECT_EQ(elbows[0].values[0], 90.0);
            EXPECT_EQ(elbows[0].flags[3], c.down);
            EXPECT_EQ(elbows[0].flags[4], 1 - c.down);
        }
        ExpectPreviewKept();
    }
}

TEST_F(EquipmentRiserHandlers, InclineStartsAfterAShortStubAndTurnsByTheRiserChoice)
{
    const Point3d stubEnd{500, 30, 0};
    const Point3d inclineStart{500, 230, 0};  // one symbol length on
    for (const int choice : {1, 2}) {
        SCOPED_TRACE(choice);
        duct::DuctEngine().route.RiserChoice = choice;
        UsePreview(3);
        drag->SetEntEnable(1, 0);
        host::Line line(kPort, kCursor);
        EXPECT_EQ(DuctCore_DragEquipmentRiserIncline(Data(), &Palette(), &line, run.fan), 0);
        EXPECT_EQ(Flags(), (std::vector<int>{1, 0, 1})) << "no switch changes";
        auto* stub = host::Cast<host::BlockReference>(drag->At(0));
        ASSERT_NE(stub, nullptr);
        EXPECT_TRUE(SamePoint(stub->Position(), kPort));
        const bool rises = choice == 2;
        const auto first = duct::RecordedRedrawsOf(rises ? "RedrawInclineUpElbowBlock"
                                                         : "RedrawInclineDownElbowBlock");
        const auto second = duct::RecordedRedrawsOf(rises ? "RedrawInclineDownElbowBlock"
                                                          : "RedrawInclineUpElbowBlock");
        ASSERT_EQ(first.size(), 1u);
        ASSERT_EQ(second.size(), 1u);
        EXPECT_EQ(first[0].pieceIndex, 1);
        EXPECT_EQ(second[0].pieceIndex, 2);
        for (const auto& call : {first[0], second[0]}) {
            EXPECT_TRUE(SamePoint(call.points[0], stubEnd));
            EXPECT_TRUE(SamePoint(call.points[1], inclineStart));
            EXPECT_TRUE(SamePoint(call.points[2], kCursor));
            EXPECT_EQ(std::vector<int>(call.flags.begin() + 3, call.flags.end()),
                      (std::vector<int>{rises ? 1 : 0, 0, 0, 0, 0}));
        }
        ExpectPreviewKept();
    }
}

}  // namespace
}  // namespace tarvo::testing
