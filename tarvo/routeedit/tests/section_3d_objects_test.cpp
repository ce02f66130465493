// 3D part blocks in section: copied into model space and turned so that the view direction
// becomes the z axis, linked both ways; other objects are not copied.
#include "tarvo/routeedit/section/section_3d_objects.h"

#include "tarvo/app/section/plan_links.h"
#include "tarvo/app/tests/hide_fixture.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

class Section3DObjectsTest : public HideDrawingTest {
protected:
    host::ObjectId Block3D(const host::Point3d& at, const wchar_t* s3dk)
    {
        HidePartSpec spec;
        spec.name = L"KK-TANK";
        spec.at = at;
        spec.lines = {{at, at + host::Vector3d(100, 0, 0)}};
        spec.attributes = {{L"S3DK", s3dk}};
        const host::ObjectId id = Part(spec);
        if (auto entity = host::OpenForWrite<host::Entity>(id))
            (void)entity->SetVisible(false);  // hidden while the section is drawn
        return id;
    }
    host::ObjectIdList References()
    {
        host::ObjectIdList ids;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (host::ObjectId id : space->EntityIds())
            if (host::OpenForRead<host::BlockReference>(id))
                ids.push_back(id);
        return ids;
    }
    host::ObjectId NewReference(const host::ObjectIdList& before)
    {
        for (host::ObjectId id : References())
            if (std::find(before.begin(), before.end(), id) == before.end())
                return id;
        return {};
    }
    static host::StringList Record(host::ObjectId id, const wchar_t* app)
    {
        return hostutil::XDataStrings(id, app).value_or(host::StringList{L"<none>"});
    }
};

TEST_F(Section3DObjectsTest, ABlockIsCopiedAndTurnedSoTheViewLooksAlongItsZ)
{
    const host::ObjectId tank = Block3D({1000, 500, 300}, L"1");
    const host::ObjectIdList before = References();
    ASSERT_TRUE(SectionOf3DObject(tank, L"A"));
    const host::ObjectId copy = NewReference(before);
    ASSERT_FALSE(copy.IsNull());
    auto reference = host::OpenForRead<host::BlockReference>(copy);
    ASSERT_TRUE(reference);
    // Looking along -y: x stays, the plan z becomes the height, the plan y the depth.
    EXPECT_NEAR(reference->Position().x, 1000, 1e-6);
    EXPECT_NEAR(reference->Position().y, 300, 1e-6);
    EXPECT_NEAR(reference->Position().z, -500, 1e-6);
    EXPECT_TRUE(reference->IsVisible());
    EXPECT_EQ(Record(tank, L"KX_PLANE"),
              (host::StringList{KxceComn_GetHandleStringById(copy), L"A"}));
    EXPECT_EQ(Record(copy, L"KX_PLANE"), (host::StringList{KxceComn_GetHandleStringById(tank)}));
}

TEST_F(Section3DObjectsTest, AnFSectionLeavesTheCopyUnturnedWithTheAngleInTheLink)
{
    duct::DuctEngine().baseAngleDeg = 30;
    const host::ObjectId tank = Block3D({1000, 500, 300}, L"1");
    const host::ObjectIdList before = References();
    const bool made = SectionOf3DObject(tank, L"F");
    duct::DuctEngine().baseAngleDeg = 0;
    ASSERT_TRUE(made);
    const host::ObjectId copy = NewReference(before);
    auto reference = host::OpenForRead<host::BlockReference>(copy);
    ASSERT_TRUE(reference);
    EXPECT_NEAR(reference->Position().y, 500, 1e-6);
    EXPECT_NEAR(reference->Position().z, 300, 1e-6);
    EXPECT_EQ(Record(tank, L"KX_PLANE"),
              (host::StringList{KxceComn_GetHandleStringById(copy), L"F", L"30.0"}));
}

TEST_F(Section3DObjectsTest, OtherObjectsAreNotCopied)
{
    const host::ObjectId flat = Block3D({0, 0, 0}, L"0");
    host::ObjectId line;
    {
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        line = *space->AppendEntity(
            std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(10, 0, 0)));
    }
    const host::ObjectIdList before = References();
    EXPECT_FALSE(SectionOf3DObject(flat, L"A"));
    EXPECT_FALSE(SectionOf3DObject(line, L"A"));
    EXPECT_FALSE(SectionOf3DObject({}, L"A"));
    EXPECT_EQ(References().size(), before.size());
}

}  // namespace
}  // namespace tarvo::testing
