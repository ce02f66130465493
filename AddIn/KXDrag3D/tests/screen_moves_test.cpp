// Screen moves of the other viewports during a followed drag: Cmove frames every other viewport
// with a 3D view on the ±2600 square around the last preview line's start or the drag's
// effective point; Smove on a picked route piece (a 3D block by its 2D source); a stale handle
// or a block without KX_LINK moves nothing, and the picked set is freed either way.
#include "AddIn/KXDrag3D/app/addin_state.h"
#include "AddIn/KXDrag3D/companion/companion.h"
#include "AddIn/KXDrag3D/display/screen_moves.h"

#include "hostutil/drag/drag.h"
#include "kxcomn/data/route/part_lookups.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/base/process_state.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/model_viewports.h"
#include "host/editor/selection.h"
#include "host/editor/sysvars.h"
#include "host/editor/view.h"
#include "host/geom/matrix.h"
#include "host/ui/input_queue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace {

using host::Point3d;
using kxdrag3d::CKxDrag3D;

// Whether the view shows the square of half side 2600 around centre whole, touching two edges.
bool FramesSquareAround(const host::ViewParams& view, const Point3d& centre)
{
    // The corners are compared in display coordinates, so the check also holds for a view that
    // does not look straight down on the square.
    const host::Matrix3d toDisplay = host::WorldToDisplay(view);
    double wide = 0, high = 0;
    for (const double dx : {-2600.0, 2600.0})
        for (const double dy : {-2600.0, 2600.0}) {
            const Point3d d = toDisplay * Point3d(centre.x + dx, centre.y + dy, centre.z);
            // Twice the largest distance from the view centre is the width a view with this centre
            // needs. Seen from above and centred, the corners at 2600 give 5200 both ways; an
            // off-centre view needs more and fails the check below.
            wide = std::max(wide, 2 * std::abs(d.x - view.center.x));
            high = std::max(high, 2 * std::abs(d.y - view.center.y));
        }
    // Being inside is not enough, since a view zoomed far out would pass as well. With 5200 needed
    // both ways, a view of 8000 by 6000 holds the square but touches no edge and is refused, while
    // 8000 by 5200 is accepted.
    const bool inside = wide <= view.width + 1e-6 && high <= view.height + 1e-6;
    return inside && (std::abs(wide - view.width) < 1e-6 || std::abs(high - view.height) < 1e-6);
}

// Sets up a drag with one preview line and a companion for "ON,SYNC", but does not start it: each
// test calls Start and End itself and splits the viewports when it needs a second one.
class ScreenMovesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host::ResetProcessState();
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_doc = *doc;
        m_builder = std::make_unique<kxcomn_test::RouteDrawingBuilder>(m_doc->GetDatabase());
        kxdrag3d::CompanionSources sources;
        sources.runningCommand = [] { return std::wstring(L"KX_MAKE_DUCT"); };
        // The companion is kept in the add-in state, so Companion() reaches it there and
        // ResetAddInState disposes of it in TearDown.
        kxdrag3d::AddInState().companion =
            std::make_unique<CKxDrag3D>(sources, kxdrag3d::ParseRoute3dOption(L"ON,SYNC"));
        // The start of this line, (100, 200), is the point that Cmove has to frame while the line
        // is the last preview entity.
        m_drag.Append(new host::Line(Point3d(100, 200, 0), Point3d(900, 200, 0)));
        m_data.drag = &m_drag;
        m_drag.Data().point = Point3d(4000, 3000, 0);  // the effective point
        // Everything is drawn at z 0, so an expected centre at z 500 shows that the height comes
        // from this variable and not from the entities.
        ASSERT_EQ(host::SetVarReal(L"ELEVATION", 500.0), host::Status::Normal);
    }
    void TearDown() override
    {
        m_builder.reset();
        // The companion goes while the document still exists; the process state is reset last.
        kxdrag3d::ResetAddInState();
        host::ResetProcessState();
    }
    CKxDrag3D& Companion() { return *kxdrag3d::AddInState().companion; }
    // Two viewports side by side, the right one (3) showing the model, the left one current.
    void SplitWithModelOnTheRight()
    {
        ASSERT_EQ(host::SplitModelViewports(2), host::Status::Ok);
        // VSCURRENT applies to the current viewport, so viewport 3 has to be current while its
        // style is set. Viewport 2 is made current again afterwards, which leaves 3 as the one
        // that can be moved.
        ASSERT_EQ(host::MakeModelViewportCurrent(3), host::Status::Ok);
        ASSERT_EQ(host::SetVarString(L"VSCURRENT", L"r"), host::Status::Normal);
        ASSERT_EQ(host::MakeModelViewportCurrent(2), host::Status::Ok);
    }
    host::ObjectId RouteBlock(const Point3d& at, bool linked)
    {
        // Without linkKind the block gets no KX_LINK and does not count as a route piece.
        kxcomn_test::PartSpec spec;
        spec.name = linked ? L"RT-D" : L"PLAIN";
        spec.at = at;
        if (linked)
            spec.linkKind = 1;
        return m_builder->Place(spec);
    }
    // A 3D block named after a handle text, referenced once.
    host::ObjectId Block3dNamed(const std::wstring& handle)
    {
        // The name is built from the text as given, so a handle that belongs to no object can be
        // used as well. The reference sits at the origin, away from its source.
        host::Database& db = m_doc->GetDatabase();
        auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
        const auto block = table->Add(std::make_unique<host::BlockRecord>(L"_KX_3D" + handle));
        table.Close();
        auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        return space->AppendEntity(std::make_unique<host::BlockReference>(Point3d(), *block))
            .value();
    }
    int Smove(host::ObjectId picked)
    {
        // The pick is queued before the call because the selection inside it takes its answer from
        // the input queue.
        host::InputQueue::Get().Push(host::PickByHandle{{picked.GetHandle().ToText()}});
        return kxdrag3d::MoveOtherViewportsToPick(Companion());
    }

    host::Document* m_doc = nullptr;
    std::unique_ptr<kxcomn_test::RouteDrawingBuilder> m_builder;
    // m_data points to m_drag, so both have to live as long as the started drag.
    CDrag m_drag;
    dragdata m_data;
};

TEST_F(ScreenMovesTest, CmoveFramesTheOtherModelViewportsOnTheWorkingPoint)
{
    Companion().Start(m_data);
    EXPECT_EQ(kxdrag3d::MoveOtherViewports(Companion()), 0) << "one viewport: nothing to move";

    SplitWithModelOnTheRight();
    // Taken before the move, so the comparison below shows that the current viewport was left
    // where it was.
    const host::ViewParams current = host::CurrentView();
    // The result counts the viewports that were moved: of the two, the current one is left out.
    EXPECT_EQ(kxdrag3d::MoveOtherViewports(Companion()), 1);
    EXPECT_TRUE(FramesSquareAround(*host::ModelViewportView(3), Point3d(100, 200, 500)))
        << "the last preview line's start, at the drawing's elevation";
    EXPECT_TRUE(host::CurrentView().center.IsEqualTo(current.center)) << "the current one stays";

    // A part being placed: the drag's effective point.
    m_drag.Append(new host::BlockReference(Point3d(), host::ObjectId{}));
    // The last preview entity is now a block reference and no longer a line, so the centre changes
    // from (100, 200) to the drag's point (4000, 3000), again at elevation 500.
    EXPECT_EQ(kxdrag3d::MoveOtherViewports(Companion()), 1);
    EXPECT_TRUE(FramesSquareAround(*host::ModelViewportView(3), Point3d(4000, 3000, 500)));

    // Viewport 3 becomes current just long enough to take the style "2". With viewport 2 current
    // again, the 0 below is due to that style and not to 3 being the current viewport.
    ASSERT_EQ(host::MakeModelViewportCurrent(3), host::Status::Ok);
    ASSERT_EQ(host::SetVarString(L"VSCURRENT", L"2"), host::Status::Normal);
    ASSERT_EQ(host::MakeModelViewportCurrent(2), host::Status::Ok);
    EXPECT_EQ(kxdrag3d::MoveOtherViewports(Companion()), 0) << "a 2D wireframe is left alone";
    Companion().End(m_data);
    EXPECT_EQ(kxdrag3d::MoveOtherViewports(Companion()), 0) << "no drag: nothing happens";
}

TEST_F(ScreenMovesTest, SmoveFramesThePickedRoutePieceOrNothing)
{
    SplitWithModelOnTheRight();
    Companion().Start(m_data);
    // The duct lies far from the preview line and from the drag's point, so a view around it can
    // come from the pick alone.
    const host::ObjectId duct = RouteBlock(Point3d(7000, 8000, 0), true);
    const host::ObjectId plain = RouteBlock(Point3d(-7000, 8000, 0), false);
    // Its name carries the duct's handle while its reference lies at the origin. A view around
    // (7000, 8000) therefore proves that the source was looked up.
    const host::ObjectId block3d = Block3dNamed(KXComn_GetHandleName(duct));
    const host::ObjectId stale = Block3dNamed(L"FFFFFF");
    // Counted before the first pick, so a selection set left behind by a later one shows as a
    // higher number.
    const std::size_t sets = host::SelectionSetCount();
    const int previewLength = m_drag.Length();

    // This is a copy of the view, so later moves do not change it and it remains the state to
    // compare with.
    const auto untouched = *host::ModelViewportView(3);
    for (const host::ObjectId nothing : {stale, plain}) {
        // The result is 5100 for a pick that moves nothing as well, so it does not tell whether a
        // viewport was moved; the view itself has to be compared.
        EXPECT_EQ(Smove(nothing), 5100);
        EXPECT_TRUE(host::ModelViewportView(3)->center.IsEqualTo(untouched.center));
        EXPECT_EQ(host::ModelViewportView(3)->height, untouched.height);
        EXPECT_EQ(host::SelectionSetCount(), sets) << "the set is freed";
    }
    EXPECT_EQ(Smove(duct), 5100);
    EXPECT_TRUE(FramesSquareAround(*host::ModelViewportView(3), Point3d(7000, 8000, 500)));
    // Moving away first matters: the next pick leads to the same centre as the one before, and
    // without this step its check would pass on the view left over from the duct.
    EXPECT_EQ(kxdrag3d::MoveOtherViewports(Companion()), 1);  // back to the working point
    EXPECT_EQ(Smove(block3d), 5100);
    EXPECT_TRUE(FramesSquareAround(*host::ModelViewportView(3), Point3d(7000, 8000, 500)))
        << "a 3D block moves to its 2D source";
    EXPECT_EQ(m_drag.Length(), previewLength) << "the reference line left the preview again";
    EXPECT_EQ(host::SelectionSetCount(), sets);
    // Called directly and not through Smove, so no pick is waiting in the queue and the error code
    // comes back.
    EXPECT_EQ(kxdrag3d::MoveOtherViewportsToPick(Companion()), -5002) << "nothing to pick";
    Companion().End(m_data);
}

}  // namespace
