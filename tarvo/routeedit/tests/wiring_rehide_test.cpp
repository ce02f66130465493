// The hidden-line breaks of equipment redrawn under the wiring joined at it.
#include "tarvo/routeedit/edit/wiring_rehide.h"

#include "tarvo/app/tests/hide_fixture.h"

#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/db/entity.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

class WiringRehideTest : public HideDrawingTest {};

TEST_F(WiringRehideTest, EquipmentIsCutUnderTheWiresThatLieAtLeastAsHigh)
{
    struct Case {
        const char* says;
        const wchar_t* wireLevel;
        const wchar_t* wireLink;
        bool cut;
    };
    const Case cases[] = {
        {"a wire above", L"3200", L"3|0|0|0|01|0", true},
        {"a wire at the same whole height", L"3000.4", L"3|0|0|0|01|0", true},
        {"a wire below", L"2999", L"3|0|0|0|01|0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        const host::ObjectId equipment = Equipment();
        const host::ObjectId wire =
            Piece({500, 0, 0}, {1500, 0, 0}, c.wireLevel, L"1", c.wireLink, L"RT-W");
        kxcomn_test::RouteDrawingBuilder groups(*host::WorkingDatabase());
        const host::ObjectId group = groups.Group(L"*", {equipment, wire});
        RehideWiringAroundPart(group, wire);
        EXPECT_EQ(IsCut(wire), c.cut);
        for (const host::ObjectId id : {wire, equipment})  // the next case starts on a clear drawing
            ASSERT_EQ(host::OpenForWrite<host::Entity>(id)->Erase(), host::Status::Ok);
    }
}

TEST_F(WiringRehideTest, ThePartSizeValueIsTheLevel)
{
    EXPECT_EQ(GetPartSizeValue(Piece({0, 0, 0}, {10, 0, 0}, L"2750.5")), 2750.5);
}

}  // namespace
}  // namespace tarvo::testing
