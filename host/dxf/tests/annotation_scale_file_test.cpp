// Annotation scales after a DXF save and reload: the drawing's list, the current scale, and an
// annotative text with its scales.
#include "host/base/text.h"
#include "host/db/annotation_scale.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/text.h"
#include "host/dxf/dxf_file.h"
#include "host/dxf/tests/dxf_test_support.h"

#include <gtest/gtest.h>

#include <memory>

namespace host {
namespace {

// Goes through a real file. The first database lives only in the inner block, so everything
// checked afterwards comes from the file, and the ids have to be looked up anew.
TEST(AnnotationScaleTest, SurvivesDxfSaveAndReload)
{
    const auto path = dxf::testing::OutputDir() / "annotative.dxf";
    {
        Database db = Database::CreateDefault();
        auto list = AnnotationScaleCollection::Of(db, true);
        // One unit on paper stands for 50 in the drawing; the 50 is what DrawingUnits must return
        // after the reload.
        const ObjectId fifty = *list->Add(L"KX 1:50", 1.0, 50.0);
        ASSERT_EQ(list->MakeCurrent(fifty), Status::Ok);
        ObjectId text;
        {
            auto space = db.OpenForWrite<BlockRecord>(db.ModelSpaceId());
            text = *space->AppendEntity(std::make_unique<Text>(Point3d(1, 2, 0), L"100A", 2.5));
        }
        auto write = OpenForWrite<Text>(text);
        ASSERT_EQ(SetAnnotative(*write, true), Status::Ok);
        ASSERT_EQ(AddScaleContext(*write, fifty), Status::Ok);
        ASSERT_EQ(SetAllScalesVisible(*write, true), Status::Ok);
        // Closed by hand, since the text would otherwise stay open for writing until the end of
        // the block, past the save.
        write.Close();
        ASSERT_EQ(dxf::Write(db, path).status(), Status::Ok);
    }
    auto read = dxf::Read(path);
    ASSERT_TRUE(read) << ToUtf8(read.error().message);
    auto list = AnnotationScaleCollection::Of(read->db);
    ASSERT_TRUE(list.has_value());
    // The scale added above and one that this test did not add itself.
    ASSERT_EQ(list->Scales().size(), 2u);
    // A missing scale becomes a null id, which the next assertion stops. Without that assertion, a
    // lost scale and a lost current scale would both be null and compare as equal.
    const ObjectId fifty = list->Find(L"KX 1:50").ValueOr(ObjectId{});
    ASSERT_FALSE(fifty.IsNull());
    EXPECT_EQ(list->Current().ValueOr(ObjectId{}), fifty);
    {
        auto scale = OpenForRead<AnnotationScale>(fifty);
        EXPECT_DOUBLE_EQ(scale->DrawingUnits(), 50.0);
    }
    ObjectId text;
    {
        auto space = read->db.OpenForRead<BlockRecord>(read->db.ModelSpaceId());
        // Exactly one entity is expected, so the first id must be the text and no handle is needed
        // to find it.
        ASSERT_EQ(space->EntityIds().size(), 1u);
        text = space->EntityIds()[0];
    }
    auto reloaded = OpenForRead<Text>(text);
    ASSERT_TRUE(reloaded);
    EXPECT_TRUE(IsAnnotative(*reloaded));
    // The whole list is compared, so a further scale picked up during the save or the read would
    // fail as well.
    EXPECT_EQ(ScaleContextsOf(*reloaded), ObjectIdList{fifty});
    EXPECT_TRUE(AllScalesVisible(*reloaded));
}

}  // namespace
}  // namespace host
