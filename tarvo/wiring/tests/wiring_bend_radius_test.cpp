// The radius change of a drawn wiring bend: the symbol scaled about its base point to the
// radius asked for (its sign dropped), the pieces joined to it rebuilt and put in the caller's
// list, and the whole change only with RSIZE_MODIFY "ON" and a radius of 0 or more.
#include "tarvo/wiring/wiring_bend_radius.h"

#include "hostutil/xdata_core.h"
#include "route_drawing_fixture.h"

#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <memory>
#include <optional>

namespace tarvo::testing {
namespace {

constexpr wchar_t kRadiusTestLink[] = L"3|電灯コンセント|電灯|天井隠ぺい|VVF|";

class WiringBendRadiusTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        UseSettingsText("", "RSIZE_MODIFY=ON");
    }
    host::ObjectId Linked(host::ObjectId part)
    {
        EXPECT_EQ(hostutil::WriteXDataStrings(part, L"KX_LINK", {kRadiusTestLink}),
                  hostutil::XDataWrite::Written);
        return part;
    }
    // A straight piece to the corner (1000, 0), a bend of radius r there turning to +y, and the
    // straight piece after it, all in one route group.
    void DrawCorner(double r)
    {
        before =
            Linked(builder->Piece(L"RT-W", {0, 0, 0}, {1000 - r, 0, 0}, 3, {{L"S401", L"2400"}}));
        bend = Linked(builder->PartAt(L"RB-W", {1000, 0, 0}, {{1000 - r, 0, 0}, {1000, r, 0}}, 3,
                                      {{L"S401", L"2400"}}));
        after =
            Linked(builder->Piece(L"RT-W", {1000, r, 0}, {1000, 2000, 0}, 3, {{L"S401", L"2400"}}));
        builder->Group(L"*", {before, bend, after});
        auto reference = host::OpenForRead<host::BlockReference>(bend);
        ASSERT_TRUE(reference);
        auto block = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId());
        ASSERT_TRUE(block);
        auto arc = std::make_unique<host::Arc>(host::Point3d{-r, r, 0}, host::Vector3d{0, 0, 1}, r,
                                               -1.5707963267948966, 0.0);
        ASSERT_EQ(arc->SetLayer(L"0"), host::Status::Ok);
        ASSERT_TRUE(block->AppendEntity(std::move(arc)));
    }
    std::optional<double> Radius() const
    {
        auto reference = host::OpenForRead<host::BlockReference>(bend);
        if (!reference)
            return std::nullopt;
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        for (const host::ObjectId id : block->EntityIds())
            if (auto arc = host::OpenForRead<host::Arc>(id))
                return arc->Radius();
        return std::nullopt;
    }
    static bool Gone(host::ObjectId id)
    {
        auto entity = host::OpenForRead<host::Entity>(id, true);
        return !entity || entity->IsErased();
    }

    host::ObjectId before, bend, after;
};

TEST_F(WiringBendRadiusTest, TheSignOfTheRadiusTextIsDropped)
{
    DrawCorner(150);
    EXPECT_EQ(tarvo::wiring::ScaleBendToRadius(L"-300", bend), 0);
    ASSERT_TRUE(Radius());
    EXPECT_NEAR(*Radius(), 300, 1e-9);
}

TEST_F(WiringBendRadiusTest, WhatIsNoBendIsAnswered)
{
    DrawCorner(150);
    EXPECT_EQ(tarvo::wiring::ScaleBendToRadius(L"300", host::ObjectId{}), -1);
    auto space = host::OpenForWrite<host::BlockRecord>(builder->Db().ModelSpaceId());
    const host::ObjectId line = space
                                    ->AppendEntity(std::make_unique<host::Line>(
                                        host::Point3d{0, 0, 0}, host::Point3d{1, 0, 0}))
                                    .value();
    space.Close();
    EXPECT_EQ(tarvo::wiring::ScaleBendToRadius(L"300", line), -2);
    EXPECT_NEAR(*Radius(), 150, 1e-9);
}

TEST_F(WiringBendRadiusTest, BothJoinedPiecesAreRebuiltAndTheirNewIdsPatched)
{
    DrawCorner(150);
    host::ObjectIdList patch{before, bend, after};
    tarvo::wiring::SetWiringBendRadius(L"300", bend, patch);
    EXPECT_NEAR(*Radius(), 300, 1e-9);
    ASSERT_EQ(patch.size(), 3u);
    EXPECT_EQ(patch[1], bend);
    for (const std::size_t i : {0u, 2u}) {
        EXPECT_NE(patch[i], i == 0 ? before : after);
        EXPECT_FALSE(Gone(patch[i]));
    }
    EXPECT_TRUE(Gone(before));
    EXPECT_TRUE(Gone(after));
}

TEST_F(WiringBendRadiusTest, APartThatCannotBeOpenedIsPassedOver)
{
    DrawCorner(150);
    tarvo::wiring::ChangeWiringBendRadii({host::ObjectId{}, bend}, 300);
    EXPECT_NEAR(*Radius(), 300, 1e-9);
    EXPECT_TRUE(Gone(before));
    EXPECT_TRUE(Gone(after));
}

TEST_F(WiringBendRadiusTest, NothingChangesWithoutTheSwitchOrWithANegativeRadius)
{
    DrawCorner(150);
    tarvo::wiring::ChangeWiringBendRadii({bend}, -300);
    EXPECT_NEAR(*Radius(), 150, 1e-9);
    UseSettingsText("", "RSIZE_MODIFY=OFF");
    tarvo::wiring::ChangeWiringBendRadii({bend}, 300);
    EXPECT_NEAR(*Radius(), 150, 1e-9);
    EXPECT_FALSE(Gone(before));
    EXPECT_FALSE(Gone(after));
}

}  // namespace
}  // namespace tarvo::testing
