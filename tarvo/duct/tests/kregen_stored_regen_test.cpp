// The flexible-duct cross, route joint, transition and vertical-duct redraws on the stored
// fittings drawing: the first regeneration keeps every handle the definition had and lowers no
// count; fifty more give the same handles and count.
#include "kregen_flex_fittings.h"

#include "tarvo/app/tests/new_drawing_fixture.h"
#include "tarvo/duct/flex/kduct_state.h"
#include "tarvo/duct/flex/kregen_cross.h"
#include "tarvo/duct/flex/kregen_inline_redraws.h"
#include "tarvo/duct/flex/kregen_stand_duct.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

class KRegenStoredFittings : public NewDrawingTest {};

struct StoredRow {
    const wchar_t* block;
    std::function<int(host::Entity*, const host::Point3d& at)> redraw;
};

TEST_F(KRegenStoredFittings, FiftyRegenerationsKeepHandlesAndCount)
{
    duct::flex::KDuctEngine().displayFactor = 1.0;
    duct::flex::KDuctEngine().shown.diameter = 200;
    const std::vector<StoredRow> rows{
        {L"FLEX_Cross",
         [](host::Entity* e, const host::Point3d& at) {
             const double arms[4] = {180, 90, 0, 270};
             host::Point3d outs[4];
             return KDuctCore_RedrawCrossBlock(e, 1, 0, 1, at, arms, outs, 0, 0);
         }},
        {L"FLEX_RtToRtParts",
         [](host::Entity* e, const host::Point3d& at) {
             host::Point3d a, b;
             return KDuctCore_RedrawRouteJointBlock(e, 0, 0, 0, at, 180.0, a, b, 0);
         }},
        {L"FLEX_SquareCircle",
         [](host::Entity* e, const host::Point3d& at) {
             host::Point3d a, b;
             return KDuctCore_RedrawSquareCircleBlock(e, 1, 0, 0, 0, at, 180.0, a, b, 0, 0, 0, 0,
                                                      nullptr);
         }},
        {L"FLEX_StandDuct",
         [](host::Entity* e, const host::Point3d& at) {
             host::Point3d a, b;
             return KDuctCore_RedrawStandDuctBlock(e, 0, 0, 0, 0, 0.0, 0.0, 0.0, at, 0, 10, a, b);
         }},
        {L"FLEX_StandDuct_Single",
         [](host::Entity* e, const host::Point3d& at) {
             host::Point3d a, b;
             return KDuctCore_RedrawStandDuctBlock(e, 0, 0, 0, 0, 0.0, 0.0, 0.0, at, 1, 10, a, b);
         }},
    };
    const std::map<std::wstring, host::ObjectId> references = BuildFlexFittings(Db());
    for (const StoredRow& row : rows) {
        SCOPED_TRACE(host::ToUtf8(row.block));
        const auto found = references.find(row.block);
        ASSERT_NE(found, references.end());
        host::ObjectId definition;
        host::Point3d at;
        {
            auto reference = host::OpenForRead<host::BlockReference>(found->second);
            ASSERT_TRUE(reference);
            definition = reference->BlockRecordId();
            at = reference->Position();
        }
        const auto ids = [&] { return host::OpenForRead<host::BlockRecord>(definition)->EntityIds(); };
        const auto run = [&] {
            auto entity = host::OpenForWrite<host::Entity>(found->second);
            return entity ? row.redraw(&*entity, at) : 99;
        };
        const host::ObjectIdList stored = ids();
        ASSERT_EQ(run(), 0);
        const host::ObjectIdList first = ids();
        ASSERT_GE(first.size(), stored.size());
        EXPECT_TRUE(std::equal(stored.begin(), stored.end(), first.begin()));
        for (int pass = 0; pass < 50; ++pass) {
            ASSERT_EQ(run(), 0);
            ASSERT_EQ(ids(), first) << "pass " << pass;
        }
    }
}

}  // namespace
}  // namespace tarvo::testing
