// Redraw modes on one entity: shown, blanked (only when it differs), highlighted, unhighlighted,
// other modes nothing, and the error status for an entity that does not open.
#include "tarvo/app/shared/display_routines.h"

#include "route_drawing_fixture.h"

#include "host/db/block_record.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/redraw.h"

#include <memory>

namespace tarvo::testing {
namespace {

class DisplayRoutinesTest : public RouteDrawingTest {
protected:
    host::ObjectId Line(bool visible)
    {
        auto line = std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{1, 0, 0});
        EXPECT_TRUE(host::Succeeded(line->SetVisible(visible)));
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        return space->AppendEntity(std::move(line)).value();
    }
};

TEST_F(DisplayRoutinesTest, ModesShowBlankAndHighlight)
{
    struct Case {
        const char* name;
        bool visibleBefore;
        int mode;
        bool visibleAfter;
        bool highlighted;
    };
    const Case cases[] = {
        {"mode 1 shows a blanked entity", false, 1, true, false},
        {"mode 2 blanks a shown entity", true, 2, false, false},
        {"mode 2 on an invisible entity changes nothing", false, 2, false, false},
        {"mode 1 on a visible entity changes nothing", true, 1, true, false},
        {"mode 3 highlights", true, 3, true, true},
        {"mode 4 unhighlights", true, 4, true, false},
        {"mode 9 does nothing", false, 9, false, false},
        {"mode 0 redraws the display", true, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const host::ObjectId id = Line(c.visibleBefore);
        if (c.mode == 4)
            (void)host::Redraw(id, 3);
        EXPECT_EQ(KxceComn_Redraw(id, c.mode), host::Status::Normal);
        EXPECT_EQ(KxceComn_IsVisible(id), c.visibleAfter);
        EXPECT_EQ(host::IsHighlighted(id), c.highlighted);
    }
}

TEST_F(DisplayRoutinesTest, AnEntityThatDoesNotOpenIsAnError)
{
    const host::ObjectId id = Line(true);
    {
        auto line = host::OpenForWrite<host::Entity>(id);
        ASSERT_TRUE(host::Succeeded(line->Erase()));
    }
    for (const int mode : {1, 2, 3, 4}) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(KxceComn_Redraw(id, mode), host::Status::Error);
    }
    EXPECT_EQ(KxceComn_Redraw({}, 2), host::Status::Error);
    EXPECT_FALSE(KxceComn_IsVisible(id));
    EXPECT_FALSE(KxceComn_IsVisible({}));
}

}  // namespace
}  // namespace tarvo::testing
