// A region edit: pipes exploded with the connection point at the insertion point (within 0.1)
// parked on layer "0", hidden with their dimensions; the moved pieces packed back with the
// reference at the marker's new place, or kept in place without a marker; a region of signed
// parts alone hiding their signs; a cancelled or failed stretch erasing the pieces and showing
// pipes and links again.
#include "AddIn/KXIsoPipe/edit/region_edit.h"

#include "AddIn/KXIsoPipe/app/edit_record.h"
#include "AddIn/KXIsoPipe/app/iso_state.h"
#include "AddIn/KXIsoPipe/shared/handle_text.h"
#include "AddIn/shared/frame_state.h"
#include "AddIn/shared/tests/frame_fixture.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/geom/matrix.h"

#include <gtest/gtest.h>

namespace {

using host::ObjectId;
using host::Point3d;

// Takes region edits through their steps on a small drawing. PrepareRegionEdit explodes the given
// pipes, hides the originals with what is linked to them, and notes in a record what it did. The
// edit then ends either in RebuildBlocks, which packs the pieces back, or in FinishPendingEdit
// with false, which undoes the preparation from the record held in the shared state. The record
// names objects by handle text, which the helpers here turn back into ids. Tests collect those ids
// before the edit ends, so they can check afterwards that the pieces are gone.
class IsoRegionEdit : public kxaddin_test::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        kxaddin::State().settingsFile = host::PathToText(MainFile());
        m_builder.emplace(host::DocumentManager::Get().Current()->GetDatabase());
    }
    void TearDown() override
    {
        // The shared state can hold a pending edit whose handles belong to this test's drawing, so
        // it is emptied before the next test.
        kxisopipe::ResetIsoState();
        m_builder.reset();
        FrameFixture::TearDown();
    }
    ObjectId Pipe(const Point3d& firstMark)
    {
        kxcomn_test::PartSpec spec;
        spec.name = L"RT-001";
        spec.at = {100, 0, 0};
        // Marks are relative to the insertion point at (100, 0, 0). With a first mark of (0, 0, 0)
        // the connection point lies exactly on the insertion point; the second is 1000 away and
        // never qualifies.
        spec.connectMarks = {firstMark, {1000, 0, 0}};
        spec.codeLayerLines = {{L"1", {1000, 0, 0}}};
        spec.linkKind = 1;
        spec.attributes = {{L"$ISO", L"1"}};
        return m_builder->Place(spec);
    }
    // Draws a line and stores its handle on the part under the given application name. That name
    // decides whether the line counts as the part's dimension or as its sign.
    ObjectId Linked(ObjectId part, const wchar_t* app)
    {
        host::Database& db = m_builder->Db();
        ObjectId line;
        {
            // Opened in a block of its own, so model space is no longer held for writing when the
            // link is written to the part.
            auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
            line =
                space
                    ->AppendEntity(std::make_unique<host::Line>(Point3d{0, 0, 0}, Point3d{1, 1, 0}))
                    .ValueOr(ObjectId{});
        }
        EXPECT_EQ(hostutil::WriteXDataStrings(part, app, {kxisopipe::IdHandleText(line)}),
                  hostutil::XDataWrite::Written);
        return line;
    }
    // False for a hidden entity and also for one that cannot be opened; Gone() tells the two
    // apart.
    static bool Visible(ObjectId id)
    {
        auto entity = host::OpenForRead<host::Entity>(id);
        return entity && entity->IsVisible();
    }
    static bool Gone(ObjectId id) { return !host::OpenForRead<host::Entity>(id); }
    static ObjectId IdOf(const std::wstring& handle)
    {
        host::Database* db = host::WorkingDatabase();
        // Handle texts are hexadecimal, hence base 16. A handle the database does not know gives a
        // null id.
        return db->IdFromHandle(host::Handle(std::wcstoull(handle.c_str(), nullptr, 16)))
            .ValueOr(ObjectId{});
    }
    static std::vector<ObjectId> Pieces(const CIsoSSGetFilter& record)
    {
        std::vector<ObjectId> ids;
        // Reads only the first edited block and throws if there is none, so it suits tests that
        // prepare a single pipe.
        for (const std::wstring& handle : record.editedBlocks.at(0).explodedHandles)
            ids.push_back(IdOf(handle));
        return ids;
    }
    std::optional<kxcomn_test::RouteDrawingBuilder> m_builder;
};

TEST_F(IsoRegionEdit, MovedPiecesArePackedBackWithTheReferenceAtTheMarker)
{
    const ObjectId pipe = Pipe({0, 0, 0});
    const ObjectId dim = Linked(pipe, L"KX_ISO_DIMLINK");
    CIsoSSGetFilter record;
    ASSERT_TRUE(kxisopipe::PrepareRegionEdit({pipe}, record));
    EXPECT_FALSE(Visible(pipe));
    EXPECT_FALSE(Visible(dim));
    // The record notes the pipe that owns the dimension, not the dimension itself.
    EXPECT_EQ(record.partsWithHiddenDims, host::StringList{kxisopipe::IdHandleText(pipe)});
    const std::vector<ObjectId> pieces = Pieces(record);
    int markers = 0;
    for (ObjectId id : pieces) {
        // Layer "0" singles out the parked connection point. The pipe's other connection point
        // must not be there, so exactly one marker is counted.
        if (auto point = host::OpenForRead<host::PointEntity>(id); point && point->Layer() == L"0")
            ++markers;
        // The point opened for reading above is released at the end of its if statement, so the
        // piece is free to be opened for writing. The move by 500 in y plays the part of the
        // user's stretch.
        auto entity = host::OpenForWrite<host::Entity>(id);
        ASSERT_TRUE(entity);
        (void)entity->TransformBy(host::Matrix3d::Translation({0, 500, 0}));
    }
    EXPECT_EQ(markers, 1);
    kxisopipe::RebuildBlocks(record);
    for (ObjectId id : pieces)
        EXPECT_TRUE(Gone(id));
    EXPECT_TRUE(Gone(dim)) << "drawn anew by the automatic dimensions";
    auto reference = host::OpenForRead<host::BlockReference>(pipe);
    ASSERT_TRUE(reference);
    EXPECT_TRUE(reference->IsVisible());
    // The marker started at the insertion point (100, 0, 0) and was moved with the pieces, so the
    // reference follows it to (100, 500, 0).
    EXPECT_TRUE(reference->Position().IsEqualTo({100, 500, 0}));
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    // The marker is the new definition's base point, so the pieces stand where they were moved.
    bool markerBack = false;
    // The marker must also leave layer "0" for the connection layer again; otherwise the rebuilt
    // pipe would have no connection point at its base.
    for (ObjectId id : block->EntityIds())
        if (auto point = host::OpenForRead<host::PointEntity>(id))
            markerBack = markerBack || (point->Layer() == KXCONECT_LAYER &&
                                        point->Position().IsEqualTo(block->Origin()));
    EXPECT_TRUE(markerBack);
}

TEST_F(IsoRegionEdit, AJointTwoTenthsAwayIsNoMarkerAndTheInsertionPointStays)
{
    // 0.2 is beyond the tolerance of 0.1, so no point is parked on layer "0". The rebuild then has
    // no marker to follow and keeps the reference at (100, 0, 0).
    const ObjectId pipe = Pipe({0.2, 0, 0});
    CIsoSSGetFilter record;
    ASSERT_TRUE(kxisopipe::PrepareRegionEdit({pipe}, record));
    for (ObjectId id : Pieces(record)) {
        auto point = host::OpenForRead<host::PointEntity>(id);
        EXPECT_TRUE(!point || point->Layer() != L"0");
    }
    kxisopipe::RebuildBlocks(record);
    EXPECT_TRUE(host::OpenForRead<host::BlockReference>(pipe)->Position().IsEqualTo({100, 0, 0}));
}

TEST_F(IsoRegionEdit, SignedPartsAloneHaveTheirSignsHidden)
{
    const ObjectId elbow = m_builder->PartAt(L"RBL-01", {0, 0, 0}, {}, 1, {});
    const ObjectId sign = Linked(elbow, L"KX_ISO_45SIGN");
    // This part has no sign linked to it. It must not stop the preparation, and its handle must
    // not turn up in the list of hidden signs.
    const ObjectId unlinked = m_builder->PartAt(L"RBL-02", {0, 0, 0}, {}, 1, {});
    CIsoSSGetFilter record;
    ASSERT_TRUE(kxisopipe::PrepareRegionEdit({elbow, unlinked}, record));
    // No pipe was given, so nothing is exploded and there is no block to rebuild.
    EXPECT_TRUE(record.editedBlocks.empty());
    EXPECT_FALSE(Visible(sign));
    EXPECT_EQ(record.partsWithHiddenSigns, host::StringList{kxisopipe::IdHandleText(elbow)});
}

TEST_F(IsoRegionEdit, AnEndedEditThatFailedShowsEverythingAgain)
{
    const ObjectId pipe = Pipe({0, 0, 0});
    const ObjectId dim = Linked(pipe, L"KX_ISO_DIMLINK");
    auto record = std::make_unique<CIsoSSGetFilter>();
    ASSERT_TRUE(kxisopipe::PrepareRegionEdit({pipe}, *record));
    // Collected before the record is moved into the shared state, because the local pointer is
    // null after that.
    const std::vector<ObjectId> pieces = Pieces(*record);
    kxisopipe::Iso().pendingEdit = std::move(record);
    // False reports a stretch that did not succeed. The pending record is used up, and the pipe
    // and its dimension are shown again while the pieces are erased.
    kxisopipe::FinishPendingEdit(false);
    EXPECT_EQ(kxisopipe::Iso().pendingEdit, nullptr);
    EXPECT_TRUE(Visible(pipe));
    EXPECT_TRUE(Visible(dim));
    for (ObjectId id : pieces)
        EXPECT_TRUE(Gone(id));
}

}  // namespace
