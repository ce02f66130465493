// 3D part blocks and structural members in section: copied into model space and turned so that
// the view direction becomes the z axis, blocks linked both ways, members shown from the viewing
// side by the building-element add-in when it is loaded (its test double, and the add-in itself
// once); other objects are not copied.
#include "tarvo/routeedit/section/section_3d_objects.h"

#include "aec_member_test_entity.h"

#include "tarvo/common/section/plan_links.h"
#include "tarvo/routeedit/section/pipe_section_engine.h"
#include "tarvo/pipe/common/pipe_section_state.h"
#include "tarvo/app/tests/hide_fixture.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "hostutil/xdata_core.h"

#include "host/base/modules.h"
#include "host/db/block_record.h"
#include "host/db/entities/aec_member.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/view.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

// Places blocks and members in the model space, sends one through SectionOf3DObject and reads the
// position of its copy. The call returns only success, so the block tests list the references
// first and look for the new one afterwards, and the member tests list the members. Under letter A
// a plan point (x, y, z) lands at (x, z, -y), so (1000, 500, 300) becomes (1000, 300, -500); F
// leaves it where it is. The derived fixture adds the loading of the add-in's test double and its
// call counter.
class Section3DObjectsTest : public HideDrawingTest {
protected:
    // The S3DK value decides whether the block is copied: "1" is, "0" is not. The source is hidden
    // so that a test can tell whether the copy was made visible again.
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
    // Returns the first reference that is not in the earlier list, or a null id if there is none.
    // The list must be taken after the source block is placed, or the source itself would be
    // found.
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
    host::ObjectId AddToModelSpace(std::unique_ptr<host::Entity> entity)
    {
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        return *space->AppendEntity(std::move(entity));
    }
    // Ids come in model space order. Tests that make several copies take back() as the newest,
    // which relies on copies being appended at the end.
    host::ObjectIdList Members()
    {
        host::ObjectIdList ids;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (host::ObjectId id : space->EntityIds())
            if (host::OpenForRead<AecMemberTestEntity>(id))
                ids.push_back(id);
        return ids;
    }
    // Counts entities of every kind, since an unwanted copy of a solid would not show up in
    // References().
    size_t EntityCount()
    {
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        return space->EntityIds().size();
    }
};

// The building-element add-in's test module loaded for one test and unloaded after it.
class Section3DMembersTest : public Section3DObjectsTest {
protected:
    // The test without the add-in never sets the handle, so nothing is unloaded there. After the
    // unload the "calls" pointer leads nowhere and must not be used.
    void TearDown() override
    {
        if (addIn)
            (void)host::UnloadModule(addIn);
        Section3DObjectsTest::TearDown();
    }
    // An ASSERT only leaves this function, not the test that called it. Callers therefore wrap it
    // in ASSERT_NO_FATAL_FAILURE; otherwise they would go on with a null "calls".
    void LoadAddIn()
    {
        auto loaded = host::LoadModule(KX_AEC_MEMBER_MODULE_PATH);
        ASSERT_TRUE(loaded);
        // Stored before the export is looked up, so TearDown also unloads the module when that
        // lookup fails.
        addIn = *loaded;
        calls = host::FindExportAs<int (*)()>(addIn, "KxMember_TestCallCount");
        ASSERT_NE(calls, nullptr);
    }
    // The low corner is the insertion point used in the block tests, so both kinds of object are
    // checked against the same turned coordinates.
    host::ObjectId Member()
    {
        return AddToModelSpace(std::make_unique<AecMemberTestEntity>(
            host::Point3d(1000, 500, 300), host::Point3d(1200, 500, 2800)));
    }
    host::ModuleHandle addIn;
    // Points into the loaded module and is valid only between LoadAddIn and TearDown.
    int (*calls)() = nullptr;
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
    // The two link records differ: the plan block holds the copy's handle and the section letter,
    // the copy holds only the handle of the plan block.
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
    // The angle is shared engine state. It is put back before the first ASSERT can end the test,
    // so that 30 degrees never reach another test; the result waits in "made" until then.
    duct::DuctEngine().baseAngleDeg = 0;
    ASSERT_TRUE(made);
    const host::ObjectId copy = NewReference(before);
    auto reference = host::OpenForRead<host::BlockReference>(copy);
    ASSERT_TRUE(reference);
    EXPECT_NEAR(reference->Position().y, 500, 1e-6);
    EXPECT_NEAR(reference->Position().z, 300, 1e-6);
    // For F the link has a third string, the base angle with one decimal: 30 is written as "30.0".
    EXPECT_EQ(Record(tank, L"KX_PLANE"),
              (host::StringList{KxceComn_GetHandleStringById(copy), L"F", L"30.0"}));
}

TEST_F(Section3DObjectsTest, OtherObjectsAreNotCopied)
{
    const host::ObjectId flat = Block3D({0, 0, 0}, L"0");
    host::ObjectId line;
    {
        // The inner block closes the model space again before the section call and the listing
        // need it.
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        line = *space->AppendEntity(
            std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(10, 0, 0)));
    }
    const host::ObjectIdList before = References();
    // Three different refusals: a block whose S3DK is "0", an entity that is neither a block nor a
    // member, and a null id.
    EXPECT_FALSE(SectionOf3DObject(flat, L"A"));
    EXPECT_FALSE(SectionOf3DObject(line, L"A"));
    EXPECT_FALSE(SectionOf3DObject({}, L"A"));
    EXPECT_EQ(References().size(), before.size());
}

TEST_F(Section3DObjectsTest, AThreeDSolidIsSkipped)
{
    const host::ObjectId solid = AddToModelSpace(std::make_unique<host::Solid3d>());
    const size_t before = EntityCount();
    EXPECT_FALSE(SectionOf3DObject(solid, L"A"));
    EXPECT_EQ(EntityCount(), before);
}

TEST_F(Section3DMembersTest, AMemberIsCopiedAndTurnedWithoutTheAddIn)
{
    // Precondition of this test: with the module still loaded, it would not show that the turning
    // works without it.
    ASSERT_FALSE(host::FindLoadedModule(L"KXAECMember.arx"));
    const host::ObjectId member = Member();
    ASSERT_TRUE(SectionOf3DObject(member, L"A"));
    const host::ObjectIdList members = Members();
    ASSERT_EQ(members.size(), 2u);
    // Picks the member that is not the source, so the order of the two in the model space does not
    // matter.
    const host::ObjectId copy = members[0] == member ? members[1] : members[0];
    auto turned = host::OpenForRead<AecMemberTestEntity>(copy);
    ASSERT_TRUE(turned);
    // Looking along -y: x stays, the plan z becomes the height, the plan y the depth.
    EXPECT_NEAR(turned->PlacedLow().x, 1000, 1e-6);
    EXPECT_NEAR(turned->PlacedLow().y, 300, 1e-6);
    EXPECT_NEAR(turned->PlacedLow().z, -500, 1e-6);
    // The upper end follows the same turn: its plan z of 2800 becomes the height.
    EXPECT_NEAR(turned->PlacedHigh().y, 2800, 1e-6);
    auto original = host::OpenForRead<AecMemberTestEntity>(member);
    EXPECT_NEAR(original->PlacedLow().y, 500, 1e-6) << "the plan member stays";
    // Members get no link records.
    EXPECT_EQ(Record(member, L"KX_PLANE"), (host::StringList{L"<none>"}));
    EXPECT_EQ(Record(copy, L"KX_PLANE"), (host::StringList{L"<none>"}));
}

TEST_F(Section3DMembersTest, TheLoadedAddInShowsCopiedMembersOncePerObject)
{
    ASSERT_NO_FATAL_FAILURE(LoadAddIn());
    const host::ObjectId member = Member();
    // Placing a member does not ask the add-in, so the counts below come from the section calls
    // alone.
    ASSERT_EQ(calls(), 0);
    ASSERT_TRUE(SectionOf3DObject(member, L"B"));
    EXPECT_EQ(calls(), 1);
    auto copy = host::OpenForRead<AecMemberTestEntity>(Members().back());
    ASSERT_TRUE(copy);
    // Looking along +x: the plan y runs across the view.
    EXPECT_NEAR(copy->PlacedLow().x, 500, 1e-6);
    // For B the plan point (1000, 500, 300) has its y of 500 as the new x and its z of 300 as the
    // height.
    EXPECT_NEAR(copy->PlacedLow().y, 300, 1e-6);
    // A 3D part block is no member: the add-in is not asked.
    const host::ObjectId tank = Block3D({0, 0, 0}, L"1");
    ASSERT_TRUE(SectionOf3DObject(tank, L"B"));
    EXPECT_EQ(calls(), 1);
    // An F section copies the member unturned and still asks once.
    ASSERT_TRUE(SectionOf3DObject(member, L"F"));
    EXPECT_EQ(calls(), 2);
    auto unturned = host::OpenForRead<AecMemberTestEntity>(Members().back());
    EXPECT_NEAR(unturned->PlacedLow().y, 500, 1e-6);
}

TEST_F(Section3DMembersTest, TheEngineCopiesAMemberOfItsListAndAsksTheAddIn)
{
    ASSERT_NO_FATAL_FAILURE(LoadAddIn());
    const host::ObjectId member = Member();
    host::ObjectIdList ids = {member};
    host::Extents3d plan, section;
    DrawRouteSection(ids, host::Matrix3d::Identity(), 0, 0, L"C", plan, section,
                     host::Point3d(), 0);
    // The engine keeps section state between calls. It is reset before the checks, because a
    // failing ASSERT would leave the test early and pass the state on.
    section::ResetPipeSectionState();
    EXPECT_EQ(calls(), 1);
    const host::ObjectIdList members = Members();
    ASSERT_EQ(members.size(), 2u);
    auto copy = host::OpenForRead<AecMemberTestEntity>(members[0] == member ? members[1]
                                                                            : members[0]);
    ASSERT_TRUE(copy);
    // Looking along +y: the plan x runs backwards across the view.
    EXPECT_NEAR(copy->PlacedLow().x, -1000, 1e-6);
    EXPECT_NEAR(copy->PlacedLow().y, 300, 1e-6);
}

// The building-element add-in as built: after the section insert it has given the drawing's
// structural members the representation of the current view, and it answers 0.
TEST_F(Section3DObjectsTest, TheBuiltAddInShowsTheDrawingsMembersInSectionAfterTheInsert)
{
    auto loaded = host::LoadModule(KX_AECMEMBER_ADDIN_PATH);
    ASSERT_TRUE(loaded);
    const host::ModuleHandle addIn = *loaded;
    auto structural = std::make_unique<host::AecStructuralMember>();
    ASSERT_EQ(structural->SetAxis({0, 0, 3000}, {1000, 0, 3000}), host::Status::Ok);
    // The beam is never handed to the section call. Its changed display therefore shows that the
    // add-in works on the members of the whole drawing, not just on the copied object.
    const host::ObjectId beam = AddToModelSpace(std::move(structural));
    host::ViewParams view = host::CurrentView();
    // Only the direction of the current view is changed. It has to be set before the insert,
    // because the representation is chosen from the view current at that moment.
    view.direction = host::Vector3d(0, -1, 0);
    ASSERT_EQ(host::SetCurrentView(view), host::Status::Ok);
    const host::ObjectId member = AddToModelSpace(std::make_unique<AecMemberTestEntity>(
        host::Point3d(1000, 500, 300), host::Point3d(1200, 500, 2800)));
    ASSERT_TRUE(SectionOf3DObject(member, L"A"));
    EXPECT_EQ(host::OpenForRead<host::AecStructuralMember>(beam)->Display(),
              host::AecMember::DisplayRep::Section);
    // The section call does not pass on the add-in's answer, so the export is called once more
    // directly to check its return value.
    auto* apply = host::FindExportAs<int (*)()>(addIn, "KxMember_DispRepsUsedByAEntity");
    ASSERT_NE(apply, nullptr);
    EXPECT_EQ(apply(), 0);
    (void)host::UnloadModule(addIn);
}

}  // namespace
}  // namespace tarvo::testing
