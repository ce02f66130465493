// Entities appended through the route rules land in model space of the working drawing; nothing
// comes of no entity.
#include "tarvo/common/routines/route_rule_append.h"

#include "new_drawing_fixture.h"

#include "host/db/block_record.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace tarvo::testing {
namespace {

// The base fixture provides the new drawing that Db() refers to; the alias only gives these tests
// a suite name of their own.
class RouteRuleAppendTest : public NewDrawingTest {};

TEST_F(RouteRuleAppendTest, TheEntityJoinsModelSpaceAndItsIdComesBack)
{
    const host::ObjectId id = AppendThroughRouteRules(
        std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(5, 0, 0)));
    ASSERT_FALSE(id.IsNull());
    auto line = host::OpenForRead<host::Line>(id);
    ASSERT_TRUE(line);
    // The link is checked from both sides: the line names model space as its owner, and model
    // space lists the line's id among its entities.
    EXPECT_EQ(line->OwnerId(), Db().ModelSpaceId());
    EXPECT_TRUE(line->End().IsEqualTo({5, 0, 0}));
    auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
    const host::ObjectIdList members = space->EntityIds();
    EXPECT_NE(std::find(members.begin(), members.end(), id), members.end());
}

TEST_F(RouteRuleAppendTest, NoEntityGivesNoId)
{
    // A null pointer has to be accepted and answered with a null id, so callers can tell that
    // nothing was appended.
    EXPECT_TRUE(AppendThroughRouteRules(nullptr).IsNull());
}

}  // namespace
}  // namespace tarvo::testing
