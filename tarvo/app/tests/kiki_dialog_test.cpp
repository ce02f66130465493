// The equipment-placement palette's located-entity message: a route segment of the palette's own
// route kind is taken as a located route piece, one of another kind is refused, and the flag and
// index list read back as set.
#include "tarvo/equipment/kiki_dialog.h"

#include "hostutil/drag/drag_data.h"
#include "route_drawing_fixture.h"

#include "host/ui/message.h"

namespace tarvo::testing {
namespace {

using KikiDialogTest = RouteDrawingTest;

TEST_F(KikiDialogTest, TheLocateMessageTakesASegmentOfThePalettesRouteKindOnly)
{
    CKikiDlg palette;
    ASSERT_TRUE(palette.Create({.text = L"KikiDlg"}));
    EXPECT_FALSE(palette.IsContinuing());
    EXPECT_TRUE(palette.IndexList().empty());
    const host::ObjectId pipe = builder->Piece(L"RT-001", {0, 0, 0}, {100, 0, 0}, 1);
    const host::ObjectId duct = builder->Piece(L"RT-D01", {0, 50, 0}, {100, 50, 0}, 2);

    struct Case {
        const char* name;
        int kind;
        host::ObjectId offered;
        host::LResult result;
        int located;
    };
    const Case cases[] = {
        {"a pipe-side palette takes a pipe segment", 1, pipe, 0, 2},
        {"a pipe-side palette refuses a duct segment", 1, duct, 1, 0},
        {"a duct-side palette takes the duct segment", 2, duct, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        palette.m_mode = c.kind;
        palette.m_contactKind = 0;
        dragdata record;
        record.locate.id = c.offered;
        EXPECT_EQ(host::Send(palette.Handle(), DRAGMSG_LOCATE, 0,
                             reinterpret_cast<host::LParam>(&record)),
                  c.result);
        EXPECT_EQ(palette.m_contactKind, c.located);
    }
    // No record: nothing is taken.
    EXPECT_EQ(host::Send(palette.Handle(), DRAGMSG_LOCATE, 0, 0), 1);

    palette.SetContinuing(true);
    palette.IndexList() = {4, 1};
    EXPECT_TRUE(palette.IsContinuing());
    EXPECT_EQ(palette.IndexList(), (std::vector<int>{4, 1}));
}

}  // namespace
}  // namespace tarvo::testing
