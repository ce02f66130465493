// The plan side of an edit accepted in a section drawing: the linked plan is current and locked
// only while it is refreshed, and the section drawing is current again with the lock it had; a
// plan drawing or a drawing outside any plan is left alone.
#include "tarvo/routeedit/edit/accept_section_links.h"

#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/common/section/section_control.h"

#include "host/db/database.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

class AcceptSectionLinksTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        auto& manager = host::DocumentManager::Get();
        plan = manager.Adopt(host::Database::CreateDefault());
        section = manager.Adopt(host::Database::CreateDefault());
        other = manager.Adopt(host::Database::CreateDefault());
        const SecSection a{L"A", section, 1200.0, {}, {}};
        ASSERT_TRUE(CSecCtrl::AddSectionDocument(plan, &a));
    }
    void TearDown() override
    {
        (void)CSecCtrl::RemoveDocument(section);
        (void)CSecCtrl::RemoveDocument(plan);
        TarvoTest::TearDown();
    }
    host::Document *plan = nullptr, *section = nullptr, *other = nullptr;
};

TEST_F(AcceptSectionLinksTest, TheSectionIsCurrentAndLockedAgainAfterThePlanRefresh)
{
    host::Document* linked = nullptr;
    ASSERT_TRUE(CSecCtrl::GetPlanRecord(section, linked));
    ASSERT_EQ(linked, plan) << "the refresh has a plan to turn to";
    auto& manager = host::DocumentManager::Get();
    for (const bool locked : {true, false}) {
        SCOPED_TRACE(locked ? "section locked for the edit" : "section not locked");
        ASSERT_EQ(manager.SetCurrent(*section, false, false), host::Status::Ok);
        if (locked)
            ASSERT_EQ(manager.Lock(*section), host::Status::Ok);
        EXPECT_TRUE(routeedit::InSectionDocument());
        routeedit::RefreshPlanAfterSectionAccept();
        EXPECT_EQ(manager.Current(), section);
        EXPECT_EQ(section->CurrentLock() == host::LockMode::Write, locked)
            << "the lock it had, no other";
        EXPECT_NE(plan->CurrentLock(), host::LockMode::Write) << "the plan's lock is given back";
        if (locked)
            EXPECT_EQ(manager.Unlock(*section), host::Status::Ok);
    }
}

TEST_F(AcceptSectionLinksTest, OutsideASectionDrawingNothingChanges)
{
    auto& manager = host::DocumentManager::Get();
    for (host::Document* document : {plan, other}) {
        ASSERT_EQ(manager.SetCurrent(*document, false, false), host::Status::Ok);
        EXPECT_FALSE(routeedit::InSectionDocument());
        routeedit::RefreshPlanAfterSectionAccept();
        EXPECT_EQ(manager.Current(), document);
        EXPECT_NE(document->CurrentLock(), host::LockMode::Write);
    }
}

}  // namespace
}  // namespace tarvo::testing
