// The linked-route handle lists of the route palettes: handles added once each, and the rebuild's
// pass that drops erased routes (and, as the palette asks, handles that name nothing) and keeps
// the section sources among the rest.
#include "tarvo/common/section/linked_routes.h"

#include "tarvo/common/section/plan_links.h"

#include "linked_drawings_fixture.h"

#include "host/db/entity.h"
#include "host/db/open.h"

#include <set>

namespace tarvo::testing {
namespace {

// The ids the test marks as section sources; every other live object is not one.
std::set<host::ObjectId>& Sources()
{
    static std::set<host::ObjectId> sources;
    return sources;
}

bool IsMarkedSource(host::ObjectId id)
{
    return Sources().contains(id);
}

class LinkedRoutesTest : public LinkedDrawingsTest {
protected:
    void SetUp() override
    {
        LinkedDrawingsTest::SetUp();
        const EditLocks locks(*this);
        first = planParts->PartAt(L"KK-001", {0, 0, 0}, {}, 0);
        second = planParts->PartAt(L"KK-001", {500, 0, 0}, {}, 0);
        third = planParts->PartAt(L"KK-001", {1000, 0, 0}, {}, 0);
        Sources() = {first, third};
    }
    void TearDown() override
    {
        Sources().clear();
        LinkedDrawingsTest::TearDown();
    }
    void Erase(host::ObjectId id)
    {
        const EditLocks locks(*this);
        auto entity = host::OpenForWrite<host::Entity>(id);
        ASSERT_TRUE(entity);
        ASSERT_EQ(entity->Erase(), host::Status::Ok);
    }
    host::ObjectId first, second, third;
};

TEST_F(LinkedRoutesTest, AddsEachHandleOnceAndSkipsObjectsWithoutOne)
{
    host::StringList handles{KxceComn_GetHandleStringById(second)};
    AddLinkedRoutes(handles, {first, second, host::ObjectId(), first, third});
    EXPECT_EQ(handles, (host::StringList{KxceComn_GetHandleStringById(second),
                                         KxceComn_GetHandleStringById(first),
                                         KxceComn_GetHandleStringById(third)}));
}

TEST_F(LinkedRoutesTest, PruneDropsErasedRoutesAndKeepsTheSourcesInListOrder)
{
    struct Case {
        const char* name;
        UnresolvedRoute unresolved;
        bool unknownHandleStays;
    };
    const Case cases[] = {
        {"a handle naming nothing stays", UnresolvedRoute::Keep, true},
        {"a handle naming nothing goes", UnresolvedRoute::Drop, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const std::wstring unknown = L"FFFFFF";
        host::StringList handles;
        AddLinkedRoutes(handles, {third, first, second});
        handles.insert(handles.begin() + 1, unknown);
        const std::wstring secondHandle = KxceComn_GetHandleStringById(second);
        const std::wstring thirdHandle = KxceComn_GetHandleStringById(third);
        const std::wstring firstHandle = KxceComn_GetHandleStringById(first);
        Erase(first);

        const host::ObjectIdList kept =
            PruneLinkedRoutes(handles, plan->GetDatabase(), &IsMarkedSource, c.unresolved);

        // The erased source goes; the live object that is no source stays listed, not kept.
        EXPECT_EQ(kept, host::ObjectIdList{third});
        host::StringList expected{thirdHandle};
        if (c.unknownHandleStays)
            expected.push_back(unknown);
        expected.push_back(secondHandle);
        EXPECT_EQ(handles, expected);
    }
}

}  // namespace
}  // namespace tarvo::testing
