// Redraw modes on one entity: shown, blanked (only when it differs), highlighted, unhighlighted,
// other modes nothing, and the error status for an entity that does not open; the current line
// settings taken from a route in every open drawing; the refresh of a working drawing that is
// not the current one.
#include "tarvo/common/routines/display_routines.h"

#include "current_line_settings.h"
#include "route_drawing_fixture.h"

#include "kxcomn/data/current_properties.h"

#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/color.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/redraw.h"

#include <memory>
#include <variant>

namespace tarvo::testing {
namespace {

class DisplayRoutinesTest : public RouteDrawingTest {
protected:
    // Appends a line one unit long to model space, with its visibility set before it joins the
    // drawing. The block record closes when the function returns, so the caller gets the id of an
    // entity that nothing holds open.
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
    // One redraw call: the visibility the line starts with, the mode, and the visibility and
    // highlight expected afterwards.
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
        // Each row gets a line of its own, so a highlight left by the mode 3 row cannot pass for a
        // result of a later one.
        const host::ObjectId id = Line(c.visibleBefore);
        // Unhighlighting is only proved on something highlighted. The host's own redraw does this,
        // so the row does not lean on the routine under test for its starting state.
        if (c.mode == 4)
            (void)host::Redraw(id, 3);
        // The status is Normal in every row, also for mode 9 and for the rows where the visibility
        // already fits: having nothing to change is not an error.
        EXPECT_EQ(KxceComn_Redraw(id, c.mode), host::Status::Normal);
        EXPECT_EQ(KxceComn_IsVisible(id), c.visibleAfter);
        EXPECT_EQ(host::IsHighlighted(id), c.highlighted);
    }
}

TEST_F(DisplayRoutinesTest, AnEntityThatDoesNotOpenIsAnError)
{
    const host::ObjectId id = Line(true);
    {
        // The block closes the line again before the redraws, so they meet an erased entity and
        // not one still open for write.
        auto line = host::OpenForWrite<host::Entity>(id);
        ASSERT_TRUE(host::Succeeded(line->Erase()));
    }
    for (const int mode : {1, 2, 3, 4}) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(KxceComn_Redraw(id, mode), host::Status::Error);
    }
    // A null id is answered like an erased one: an error from the redraw, and not visible.
    EXPECT_EQ(KxceComn_Redraw({}, 2), host::Status::Error);
    EXPECT_FALSE(KxceComn_IsVisible(id));
    EXPECT_FALSE(KxceComn_IsVisible({}));
}

TEST_F(DisplayRoutinesTest, ARoutesLineSettingsBecomeCurrentInEveryOpenDrawing)
{
    // The layer has to exist before the piece can be put on it by name further down.
    ASSERT_EQ(KxComn_createLayer(L"PIPE-A", nullptr), 0);
    const host::ObjectId route = builder->Piece(L"RT-P", {0, 0, 0}, {100, 0, 0}, 1);
    {
        auto piece = host::OpenForWrite<host::Entity>(route);
        ASSERT_TRUE(host::Succeeded(piece->SetLayer(L"PIPE-A")));
        ASSERT_TRUE(host::Succeeded(piece->SetColorIndex(3)));
        // The weight counts in hundredths of a millimetre: W050 is read back below from CELWEIGHT
        // as 50.
        ASSERT_TRUE(host::Succeeded(piece->SetLineWeight(host::LineWeight::W050)));
    }
    auto second = host::DocumentManager::Get().New();
    ASSERT_TRUE(second);
    // With a second drawing open, the route's drawing is made both current and working, so the
    // call starts from the drawing that owns the route's id.
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*doc), host::Status::Ok);
    host::SetWorkingDatabase(&Db());

    KxceComn_SetCurrentFromRoute(route);
    // PIPE-A was made before the second drawing existed, so finding it as the current layer there
    // has to come from the call above. Colour 3 and weight 50 are likewise the piece's own values,
    // not settings made in either header by this test.
    for (host::Database* db : {&Db(), &(*second)->GetDatabase()}) {
        SCOPED_TRACE(db == &Db() ? "the route's drawing" : "the other drawing");
        EXPECT_EQ(CurrentLayerOf(*db), L"PIPE-A");
        EXPECT_EQ(Header16(*db, L"CECOLOR"), 3);
        EXPECT_EQ(Header16(*db, L"CELWEIGHT"), 50);
    }

    // A route that does not open changes nothing.
    KxceComn_SetCurrentFromRoute({});
    EXPECT_EQ(CurrentLayerOf(Db()), L"PIPE-A");
    EXPECT_EQ(host::DocumentManager::Get().Close(**second, true), host::Status::Ok);
}

TEST_F(DisplayRoutinesTest, AWorkingDrawingThatIsNotCurrentIsRefreshedByItsOwnDocument)
{
    auto second = host::DocumentManager::Get().New();
    ASSERT_TRUE(second);
    host::Document* other = *second;
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*doc), host::Status::Ok);
    struct Case {
        const char* what;
        host::Database* working;
        // How many flushes the other document should gain in this row, not its total.
        int otherFlushes;
    };
    const Case cases[] = {
        {"the current drawing works", &Db(), 0},
        {"the other drawing works", &other->GetDatabase(), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::SetWorkingDatabase(c.working);
        // The counters run on from row to row, so both documents are noted before the call and
        // only the differences count.
        const host::GraphicsCounters otherBefore = other->Counters();
        const host::GraphicsCounters currentBefore = doc->Counters();
        KxceComn_RefreshWorkingDocDisplay();
        EXPECT_EQ(other->Counters().flushes - otherBefore.flushes, c.otherFlushes);
        // The current drawing is never flushed here, even when it is the working one; it gets
        // exactly one display update in both rows.
        EXPECT_EQ(doc->Counters().flushes, currentBefore.flushes);
        EXPECT_EQ(doc->Counters().displayUpdates - currentBefore.displayUpdates, 1);
    }
    // The last row left the other drawing's database as the working one. It is changed back before
    // that drawing closes, or the working database would belong to a closed document.
    host::SetWorkingDatabase(&Db());
    EXPECT_EQ(host::DocumentManager::Get().Close(*other, true), host::Status::Ok);
}

}  // namespace
}  // namespace tarvo::testing
