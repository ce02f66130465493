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

const wchar_t* const kUpElbow = L"単線PG:SUElbow";
const wchar_t* const kDownElbow = L"単線PG:SDElbow";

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
        if (c.drawn) {
            // Piece 0 is the rise elbow at the port with its arm along the drag: the elbow
            // turning down into the riser, or the riser-up elbow.
            ExpectElbowAt(0, c.down != 0 ? kDownElbow : kUpElbow, kPort, 90);
            ExpectParaItems(0, {Whole(L"UPDOWN", c.down)});
        } else {
            ExpectNoListIn(0);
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
        // Both elbows stand at the incline start: piece 1 (upward first when the riser choice
        // rises) with its arm back to the stub's end, piece 2 with its arm toward the cursor.
        // The direction flag (1 when rising) picks those arms and is the upward elbow's UPDOWN;
        // the downward one always falls. Single-line, no switch type.
        ExpectElbowAt(1, rises ? kUpElbow : kDownElbow, inclineStart,
                      WholeDirection(inclineStart, stubEnd));
        ExpectElbowAt(2, rises ? kDownElbow : kUpElbow, inclineStart,
                      WholeDirection(inclineStart, kCursor));
        ExpectParaItems(rises ? 1 : 2, {Whole(L"UPDOWN", rises ? 1 : 0)});
        ExpectParaItems(rises ? 2 : 1, {Whole(L"UPDOWN", 1)});
        for (const int index : {1, 2})
            ExpectParaItems(index, {Whole(L"SWHTYPE", 0)});
        ExpectPreviewKept();
    }
}

}  // namespace
}  // namespace tarvo::testing
