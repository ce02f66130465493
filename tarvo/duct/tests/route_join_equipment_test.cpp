// The junction preview of a riser into equipment as the route continuation's join runs it.
#include "tarvo/duct/route/route_join_equipment.h"

#include "rise_drag_fixture.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"

#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;

constexpr Point3d kPort{500, 0, 0};
constexpr Point3d kCursor{500, 1000, 0};

class RouteJoinEquipmentTest : public RiseDragTest {};

TEST_F(RouteJoinEquipmentTest, TheRiserPreviewIsTheRiseElbowOrTheInclineAlongTheLine)
{
    duct::DuctEngine().dragState.startHeight = 2500.0;
    struct Case {
        const char* what;
        bool alternative;  // preview kind 17
        const wchar_t* fl;
        std::vector<int> flags;
    };
    const Case cases[] = {
        {"rise elbow, route at the port's height: no elbow", false, L"2500", {0, 1, 1}},
        {"rise elbow, route below the port", false, L"2000", {1, 1, 1}},
        {"incline: a stub at the port and the incline pair", true, L"2000", {1, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Show(0, 2, c.fl);
        UsePreview(3);
        drag->SetEntEnable(0, 1);
        drag->SetEntEnable(1, c.alternative ? 0 : 1);
        host::Line line(kPort, kCursor);
        const int result = c.alternative
                               ? DuctCore_JoinEquipmentRiserAlt(Data(), &Palette(), &line, run.fan)
                               : DuctCore_JoinEquipmentRiser(Data(), &Palette(), &line, run.fan);
        EXPECT_EQ(result, 0);
        EXPECT_EQ(Flags(), c.flags);
        if (c.alternative) {
            auto* stub = host::Cast<host::BlockReference>(drag->At(0));
            ASSERT_NE(stub, nullptr);
            EXPECT_TRUE(SamePoint(stub->Position(), kPort));
        }
    }
}

TEST_F(RouteJoinEquipmentTest, TheRiserPreviewWantsADragAPaletteAndALine)
{
    host::Line line(kPort, kCursor);
    EXPECT_EQ(DuctCore_JoinEquipmentRiser(nullptr, &Palette(), &line, run.fan), -1);
    EXPECT_EQ(DuctCore_JoinEquipmentRiser(Data(), nullptr, &line, run.fan), -1);
    EXPECT_EQ(DuctCore_JoinEquipmentRiserAlt(Data(), &Palette(), nullptr, run.fan), -1);
}

}  // namespace
}  // namespace tarvo::testing
