// The double-click editor of 3D routes: a double click on a 3D block of a pipe, duct or rack
// source records the point and both ids; a source of another kind, an unresolved handle or a
// user coordinate system records nothing, the last after asking to switch to the world system.
#include "AddIn/KXDrag3D/app/double_click_3d.h"
#include "AddIn/KXDrag3D/companion/companion.h"

#include "kxcomn/data/route/part_lookups.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/base/process_state.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/sysvars.h"
#include "host/geom/matrix.h"
#include "host/editor/view.h"
#include "host/ui/input_queue.h"
#include "host/ui/messages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using host::Point3d;
using kxdrag3d::CKxDrag3D;

// The companion is neither created as a window nor started: the double-click editor needs only its
// record, so no drag is involved.
class DoubleClickTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host::ResetProcessState();
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_doc = *doc;
        m_builder = std::make_unique<kxcomn_test::RouteDrawingBuilder>(m_doc->GetDatabase());
        kxdrag3d::CompanionSources sources;
        sources.runningCommand = [] { return std::wstring(L"KX_MAKE_PIPE"); };
        m_companion =
            std::make_unique<CKxDrag3D>(sources, kxdrag3d::ParseRoute3dOption(L"ON,UCS"));
    }
    void TearDown() override
    {
        // The companion and the builder, which works on the document's database, are released
        // before the process state is reset.
        m_companion.reset();
        m_builder.reset();
        host::ResetProcessState();
    }

    // A source of the route kind with S401 1200, and its 3D block's reference.
    host::ObjectId Source(int kind)
    {
        kxcomn_test::PartSpec spec;
        spec.name = L"RT-100";
        spec.connectMarks = {Point3d(0, 0, 0), Point3d(100, 0, 0)};
        spec.linkKind = kind;
        spec.attributes = {{L"S401", L"1200"}};
        return m_builder->Place(spec);
    }
    host::ObjectId BlockOf(const std::wstring& handleText)
    {
        // Adds a block definition named "_KX_3D" plus the handle text and places one reference to
        // it. This name is the only link from the 3D block to its source.
        host::Database& db = m_doc->GetDatabase();
        auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
        const auto block =
            table->Add(std::make_unique<host::BlockRecord>(L"_KX_3D" + handleText));
        EXPECT_TRUE(block);
        // Ends the write access to the block table before the model space, itself a record of that
        // table, is opened for writing.
        table.Close();
        auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        return space->AppendEntity(std::make_unique<host::BlockReference>(Point3d(), *block))
            .value();
    }
    void DoubleClick(host::ObjectId id, const Point3d& at)
    {
        // The entity stays open for reading during the whole call, because the editor receives it
        // by reference.
        auto entity = host::OpenForRead<host::Entity>(id);
        ASSERT_TRUE(entity);
        kxdrag3d::StartDoubleClickEdit(*m_companion, *entity, at);
    }

    host::Document* m_doc = nullptr;
    std::unique_ptr<kxcomn_test::RouteDrawingBuilder> m_builder;
    std::unique_ptr<CKxDrag3D> m_companion;
};

// Kinds 1, 2 and 4 are recorded, 3 and 5 are not. For the latter both ids stay null and the
// elevation stays untouched.
TEST_F(DoubleClickTest, OnlyPipeDuctAndRackSourcesAreRecorded)
{
    struct Case {
        int kind;
        bool recorded;
    };
    for (const Case c : {Case{1, true}, Case{2, true}, Case{4, true}, Case{3, false},
                         Case{5, false}}) {
        SCOPED_TRACE(c.kind);
        // One companion serves all passes. Without clearing, the ids recorded for kind 4 would
        // still be there when kind 3 is checked; the elevation is set back for the same reason.
        m_companion->DoubleClick() = {};
        (void)host::SetVarReal(L"ELEVATION", 0.0);
        const host::ObjectId source = Source(c.kind);
        // The sources share one part name but have handles of their own, so each pass gets a
        // separate block name.
        const host::ObjectId block = BlockOf(KXComn_GetHandleName(source));
        DoubleClick(block, Point3d(5, 6, 7));
        const kxdrag3d::DoubleClickRecord& record = m_companion->DoubleClick();
        EXPECT_EQ(record.source, c.recorded ? source : host::ObjectId{});
        EXPECT_EQ(record.block3d, c.recorded ? block : host::ObjectId{});
        // The 1200 comes from the source's S401 text; a rejected source must leave the 0 set at
        // the top of the pass.
        EXPECT_EQ(host::GetVarReal(L"ELEVATION"), c.recorded ? 1200.0 : 0.0)
            << "the source's height becomes the elevation";
        if (c.recorded)
            EXPECT_TRUE(record.point.IsEqualTo(Point3d(5, 6, 7)));
    }
    m_companion->DoubleClick() = {};
    // A well-formed handle text to which no entity in this small drawing belongs, so the source
    // lookup finds nothing.
    DoubleClick(BlockOf(L"FFFFFF"), Point3d());
    EXPECT_TRUE(m_companion->DoubleClick().source.IsNull()) << "an unresolved handle";
}

TEST_F(DoubleClickTest, AUserCoordinateSystemAsksAndRecordsNothingWhateverTheAnswer)
{
    // A kind that is recorded in the world system, so the empty record below can only come from
    // the coordinate system.
    const host::ObjectId source = Source(1);
    const host::ObjectId block = BlockOf(KXComn_GetHandleName(source));
    // The axes keep their directions and only the origin moves by 10 along x; this already counts
    // as a user coordinate system.
    ASSERT_EQ(host::SetCurrentUcs(host::Matrix3d::Translation(host::Vector3d(10, 0, 0))),
              host::Status::Ok);
    // The coordinate system stays set for the second pass, because the answer Yes only queues the
    // command text and nothing runs it here.
    for (const int answer : {host::kIdYes, host::kIdNo}) {
        SCOPED_TRACE(answer);
        // Filled in each pass, so that finding it empty afterwards shows it was cleared for either
        // answer.
        m_doc->SetPickFirst({block});
        m_doc->PendingStrings().clear();
        host::InputQueue::Get().Push(host::MessageBoxAnswer{answer});
        DoubleClick(block, Point3d());
        EXPECT_TRUE(m_companion->DoubleClick().source.IsNull());
        EXPECT_TRUE(m_doc->PickFirst().empty()) << "the pick-first set is cleared";
        EXPECT_TRUE(host::InputQueue::Get().IsEmpty()) << "the question was shown";
        // The queue is checked for being empty before its front is read, as the answer No may
        // leave nothing in it.
        const bool sent = !m_doc->PendingStrings().empty() &&
                          m_doc->PendingStrings().front().text.starts_with(L"ucs w");
        EXPECT_EQ(sent, answer == host::kIdYes);
    }
}

}  // namespace
