// Route parts highlighted and unhighlighted with the one reference of their 3D block.
#include "tarvo/routeedit/edit/route_highlight.h"

#include "hostutil/blocks_core.h"
#include "hostutil/entities_core.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/app/tests/route_drawing_fixture.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/redraw.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class RouteHighlightTest : public tarvo::testing::RouteDrawingTest {
protected:
    // References of the part's 3D block "_KX_3D" + its handle, in model space.
    host::ObjectIdList View3dOf(host::ObjectId part, int references)
    {
        // The block is tied to its part by name alone: the fixed prefix followed by the part's
        // handle. A different spelling here would leave the part without a 3D view and the
        // highlight tests without a subject.
        const std::wstring name = L"_KX_3D" + KxceComn_GetHandleStringById(part);
        EXPECT_EQ(hostutil::AddBlockRecord(std::make_unique<host::BlockRecord>(name)),
                  hostutil::BlockAdding::Added);
        auto table = host::OpenForRead<host::BlockTable>(Db().BlockTableId());
        const auto block = table->GetId(name);
        EXPECT_TRUE(block);
        host::ObjectIdList ids;
        // The number of references is what the tests vary: one gives the part a clear 3D
        // counterpart, two leave it open which of them belongs to the part.
        for (int i = 0; i < references; ++i) {
            std::unique_ptr<host::Entity> reference =
                std::make_unique<host::BlockReference>(host::Point3d{}, *block);
            host::ObjectId id;
            EXPECT_EQ(hostutil::AddToModelSpace(reference, id), hostutil::EntityAdding::Added);
            ids.push_back(id);
        }
        return ids;
    }
};

TEST_F(RouteHighlightTest, ThePartAndItsOne3dReferenceAreHighlightedWhen3dRoutesAreOn)
{
    const host::ObjectId piece = builder->Piece(L"RT-001", {0, 0, 0}, {100, 0, 0}, 2);
    const host::ObjectId elbow = builder->PartAt(L"RBL-001", {100, 0, 0}, {{100, 0, 0}}, 2);
    const host::ObjectIdList pieceView = View3dOf(piece, 1);
    const host::ObjectIdList elbowViews = View3dOf(elbow, 2);

    // The option must be on before highlighting, since it decides whether the 3D reference is
    // touched. The piece lights up with its single reference; the elbow lights up alone because
    // its block has two.
    UseSettingsText("", "ROUTE3D=ON");
    RouteEdit_HighlightParts({piece, elbow});
    EXPECT_TRUE(host::IsHighlighted(piece));
    EXPECT_TRUE(host::IsHighlighted(pieceView[0]));
    EXPECT_TRUE(host::IsHighlighted(elbow));
    EXPECT_FALSE(host::IsHighlighted(elbowViews[0])) << "a 3D block with two references";
    EXPECT_FALSE(host::IsHighlighted(elbowViews[1]));

    RouteEdit_UnhighlightParts({piece, elbow});
    EXPECT_FALSE(host::IsHighlighted(piece));
    EXPECT_FALSE(host::IsHighlighted(pieceView[0]));
    EXPECT_FALSE(host::IsHighlighted(elbow));
}

TEST_F(RouteHighlightTest, With3dRoutesOffOnlyThePartIsHighlighted)
{
    const host::ObjectId piece = builder->Piece(L"RT-001", {0, 0, 0}, {100, 0, 0}, 2);
    // Exactly one reference, so the block would qualify and only the option can keep it unlit.
    const host::ObjectIdList pieceView = View3dOf(piece, 1);
    // A missing option must act like OFF. Both rounds use the same piece, so each has to end with
    // it unhighlighted or the next would prove nothing.
    for (const char* option : {"ROUTE3D=OFF", ""}) {
        SCOPED_TRACE(option);
        UseSettingsText("", option);
        RouteEdit_HighlightPart(piece);
        EXPECT_TRUE(host::IsHighlighted(piece));
        EXPECT_FALSE(host::IsHighlighted(pieceView[0]));
        RouteEdit_UnhighlightPart(piece);
        EXPECT_FALSE(host::IsHighlighted(piece));
    }
}

}  // namespace
