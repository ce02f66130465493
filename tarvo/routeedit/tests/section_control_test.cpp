// The section controller's records: finding the plan of a document and adding plans and sections
// with their per-section fields.
#include "tarvo/common/section/section_control.h"

#include "tarvo/app/tests/tarvo_fixture.h"

#include "host/db/database.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarvo::testing {
namespace {

// Exercises the process-wide records of CSecCtrl with four empty documents: a plan, two sections
// and an outsider. Adding a section enters it in the plan's record, and lookups by document or
// database then answer a role: 1 for a plan, 2 for a section, 0 for neither. Pending requests and
// the remembered section point are stored beside the records and follow rules of their own. Many
// calls depend on what was registered before, so the order of the steps within a test matters.
class SectionControlTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        auto& manager = host::DocumentManager::Get();
        plan = manager.Adopt(host::Database::CreateDefault());
        first = manager.Adopt(host::Database::CreateDefault());
        second = manager.Adopt(host::Database::CreateDefault());
        other = manager.Adopt(host::Database::CreateDefault());
    }
    // Plain pointers to documents the manager has adopted; the fixture does not free them.
    host::Document *plan = nullptr, *first = nullptr, *second = nullptr, *other = nullptr;
};

TEST_F(SectionControlTest, AddingRegistersThePlanAndAppendsItsSections)
{
    ASSERT_TRUE(CSecCtrl::AddSectionDocument(plan));
    // Role 1 says only that the document has a plan record. Whether sections are listed is
    // answered by HasSections.
    EXPECT_EQ(CSecCtrl::GetDocumentRole(plan), 1) << "a plan before it has sections";
    EXPECT_EQ(CSecCtrl::GetLinkedRole(plan), 0) << "nothing linked yet";
    EXPECT_FALSE(CSecCtrl::HasSections(plan));
    ASSERT_TRUE(CSecCtrl::AddSectionDocument(plan)) << "found again, not doubled";
    const SecSection a{L"A", first, 1500.0, host::ObjectId::Make(1, 7), {10, 20, 0}};
    const SecSection c{L"C", second, 2500.0, {}, {30, 40, 0}};
    ASSERT_TRUE(CSecCtrl::AddSectionDocument(plan, &a));
    ASSERT_TRUE(CSecCtrl::AddSectionDocument(plan, &c));
    // Added once more after C, so the checks below also show that a repeat neither adds an entry
    // nor moves A from the first place.
    ASSERT_TRUE(CSecCtrl::AddSectionDocument(plan, &a)) << "listed once";
    EXPECT_FALSE(CSecCtrl::AddSectionDocument(nullptr));

    struct Case {
        const char* name;
        host::Document* document;
        int role;
        int index;  // -1: not written
    };
    const Case cases[] = {
        {"the plan", plan, 1, -1},
        {"its first section", first, 2, 0},
        {"its second section", second, 2, 1},
        {"a document outside", other, 0, -1},
        {"no document", nullptr, 0, -1},
    };
    // Inside this loop "c" is the case and hides the section of the same name above.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SecPlanRecord record;
        // Set to -1 in each round, so a lookup that wrote an index for a plan or an unknown
        // document would be noticed.
        int index = -1;
        EXPECT_EQ(CSecCtrl::FindPlanOfDocument(&record, c.document, &index), c.role);
        EXPECT_EQ(index, c.index);
        EXPECT_EQ(record.plan, c.role != 0 ? plan : nullptr);
        EXPECT_EQ(CSecCtrl::IsSectionDocument(c.document), c.role == 2);
    }
    SecPlanRecord record;
    ASSERT_EQ(CSecCtrl::FindPlanOfDocument(&record, plan), 1);
    ASSERT_EQ(record.sectionNames.size(), 2u);
    const SecSection read = record.Section(0);
    EXPECT_EQ(read.code, L"A");
    EXPECT_EQ(read.document, first);
    EXPECT_EQ(read.height, 1500.0);
    EXPECT_EQ(read.objectId, a.objectId);
    EXPECT_TRUE(read.origin.IsEqualTo({10, 20, 0}));
    EXPECT_EQ(record.Section(1).code, L"C");
    EXPECT_EQ(record.Section(1).height, 2500.0);
    EXPECT_EQ(record.Section(2).document, nullptr) << "past the end: defaults";
    host::Document* partner = nullptr;
    EXPECT_TRUE(CSecCtrl::GetPlanRecord(plan, partner));
    EXPECT_EQ(partner, first) << "the first section, not the one added later";
}

TEST_F(SectionControlTest, APlanWithoutSectionsHasNoLinkedDocument)
{
    ASSERT_TRUE(CSecCtrl::AddSectionDocument(plan));
    // Both outputs are filled beforehand to show that a failed call leaves the caller's values
    // alone.
    host::Document* partner = other;
    SecPlanRecord record;
    record.sectionNames = {L"kept"};
    EXPECT_FALSE(CSecCtrl::GetPlanRecord(plan, partner, &record));
    EXPECT_EQ(partner, other);
    EXPECT_EQ(record.sectionNames, std::vector<std::wstring>{L"kept"}) << "nothing copied";
    // The record and the index are optional; a null record still gives the role.
    EXPECT_EQ(CSecCtrl::FindPlanOfDocument(nullptr, plan), 1);
}

TEST_F(SectionControlTest, ASectionOfAnEarlierPlanStaysASectionWhenItIsAPlanToo)
{
    // The height must not be 0 here: the call below creates the plan's record, and a new record
    // does not take a section with 0.
    const SecSection a{L"A", first, 1.0, {}, {}};
    ASSERT_TRUE(CSecCtrl::AddSectionDocument(plan, &a));
    const SecSection b{L"B", second, 1.0, {}, {}};
    ASSERT_TRUE(CSecCtrl::AddSectionDocument(first, &b)) << "a record of its own";
    int index = -1;
    // The document is now a section in the earlier record and a plan in the later one. The section
    // role wins.
    EXPECT_EQ(CSecCtrl::FindPlanOfDocument(nullptr, first, &index), 2);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(CSecCtrl::GetDocumentRole(first), CSecCtrl::kSectionDrawingRole);
    host::Document* partner = nullptr;
    ASSERT_TRUE(CSecCtrl::GetPlanRecord(first, partner));
    // For a section the linked document is its plan, so this is not "second", the section in its
    // own record.
    EXPECT_EQ(partner, plan);
    EXPECT_EQ(CSecCtrl::FindPlanOfDocument(nullptr, second), 2) << "the later record's section";
}

TEST_F(SectionControlTest, TheLiveRecordCarriesTheRouteEnginesLastPieces)
{
    const SecSection a{L"A", first, 1.0, {}, {}};
    ASSERT_TRUE(CSecCtrl::AddSectionDocument(plan, &a));
    SecPlanRecord* live = nullptr;
    int index = -1;
    ASSERT_EQ(CSecCtrl::FindLivePlanOfDocument(live, first, &index), 2);
    // The pointer leads into the stored record itself. What is written through it appears in the
    // copies handed out later, unlike changes to a copy.
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(index, 0);
    live->lastObjectId = host::ObjectId::Make(1, 5);
    live->lastPoint = {3, 4, 0};
    // The origins run parallel to the section names; entry 0 exists because the section was added
    // above.
    live->origins[0] = {7, 8, 0};
    SecPlanRecord copy;
    ASSERT_EQ(CSecCtrl::FindPlanOfDocument(&copy, plan), 1);
    EXPECT_EQ(copy.lastObjectId, host::ObjectId::Make(1, 5));
    EXPECT_TRUE(copy.lastPoint.IsEqualTo({3, 4, 0}));
    EXPECT_TRUE(copy.Section(0).origin.IsEqualTo({7, 8, 0}));

    SecPlanRecord* untouched = live;
    EXPECT_EQ(CSecCtrl::FindLivePlanOfDocument(untouched, other), 0);
    EXPECT_EQ(untouched, live) << "left as it was for role 0";
}

TEST_F(SectionControlTest, DatabaseRoleIsTheRoleOfTheDocumentHoldingIt)
{
    const SecSection a{L"A", first, 1.0, {}, {}};
    ASSERT_TRUE(CSecCtrl::AddSectionDocument(plan, &a));
    int index = -1;
    SecPlanRecord record;
    EXPECT_EQ(CSecCtrl::GetDatabaseRole(&first->GetDatabase(), &record, &index), 2);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(record.plan, plan);
    EXPECT_EQ(CSecCtrl::GetDatabaseRole(&plan->GetDatabase()), 1);
    EXPECT_EQ(CSecCtrl::GetDatabaseRole(&other->GetDatabase()), 0);
    // A database no document was adopted for. It is looked up by its address and matches none,
    // which gives 0 just like a null pointer.
    const host::Database loose = host::Database::CreateDefault();
    EXPECT_EQ(CSecCtrl::GetDatabaseRole(&loose), 0) << "no open document holds it";
    EXPECT_EQ(CSecCtrl::GetDatabaseRole(nullptr), 0);
}

TEST_F(SectionControlTest, RecordsRegisteredWithNamesOnlyLineUpWhenASectionIsAdded)
{
    // This record has a name and a document but no height, object or origin for A. Adding C has to
    // fill those lists up first, or C's values would land at index 0 and be read as A's.
    CSecCtrl::RegisterPlan({plan, {L"A"}, {first}});
    const SecSection c{L"C", second, 900.0, {}, {1, 2, 0}};
    ASSERT_TRUE(CSecCtrl::AddSectionDocument(plan, &c));
    SecPlanRecord record;
    int index = -1;
    ASSERT_EQ(CSecCtrl::FindPlanOfDocument(&record, second, &index), 2);
    EXPECT_EQ(index, 1);
    // The filled-up entry holds defaults, not values of the section added after it.
    EXPECT_EQ(record.Section(0).height, 0.0);
    EXPECT_EQ(record.Section(1).height, 900.0);
    EXPECT_TRUE(record.Section(1).origin.IsEqualTo({1, 2, 0}));

    // Removing the first section keeps the second's fields with it.
    EXPECT_EQ(CSecCtrl::RemoveDocument(first), 2);
    ASSERT_EQ(CSecCtrl::FindPlanOfDocument(&record, second, &index), 2);
    // C moves from index 1 to 0, and its height has to move along in the parallel list. An index
    // kept from before a removal is no longer valid.
    EXPECT_EQ(index, 0);
    EXPECT_EQ(record.Section(0).code, L"C");
    EXPECT_EQ(record.Section(0).height, 900.0);
}

TEST_F(SectionControlTest, TheProcessResetForgetsThePlans)
{
    ASSERT_TRUE(CSecCtrl::AddSectionDocument(plan));
    tarvo::ResetProcessState();
    EXPECT_EQ(CSecCtrl::FindPlanOfDocument(nullptr, plan), 0);
}

TEST_F(SectionControlTest, TheSetUpTakesThePendingRequestOnceWithItsKindAndCommand)
{
    EXPECT_EQ(CSecCtrl::TakePendingSection().plan, nullptr) << "nothing pending";
    CSecCtrl::SetPendingSection(other, 1, L"KX_PIPE_CURSEC");
    // Two plans have a request stored now, but only the latest is the pending one that the next
    // take returns.
    CSecCtrl::SetPendingSection(plan, 4, L"KX_RACK_CURSEC");
    const SecPendingSection taken = CSecCtrl::TakePendingSection();
    EXPECT_EQ(taken.plan, plan) << "the last request is the one pending";
    EXPECT_EQ(taken.kind, 4);
    EXPECT_EQ(taken.command, L"KX_RACK_CURSEC");
    EXPECT_EQ(CSecCtrl::PendingFlag(), 0);
    EXPECT_EQ(CSecCtrl::PendingPlanDocument(), nullptr);
    EXPECT_EQ(CSecCtrl::GetPendingCommand(), L"");
    EXPECT_EQ(CSecCtrl::PendingSection(plan), nullptr) << "the plan's request is gone";
    EXPECT_NE(CSecCtrl::PendingSection(other), nullptr) << "another plan's stays stored";
    // The request stored for the other document does not move up; a second take finds nothing.
    EXPECT_EQ(CSecCtrl::TakePendingSection().plan, nullptr) << "taken once";
}

TEST_F(SectionControlTest, PendingRequestsPointAndEntityAreKeptUntilClearedOrTheDocumentGoes)
{
    CSecCtrl::SetPendingSection(plan, 2, L"KX_DUCT_CONST");
    CSecCtrl::SetPendingSection(other, 1, L"KX_PIPE_CONST");
    CSecCtrl::SetPendingSection(plan, 2, L"KX_DUCT_CURSEC");  // replaces the plan's first
    // A request without a document is ignored. The plan's request stays the pending one, as the
    // checks further down show.
    CSecCtrl::SetPendingSection(nullptr, 2, L"KX_DUCT_CONST");
    const SecPendingSection* request = CSecCtrl::PendingSection(plan);
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->kind, 2);
    EXPECT_EQ(request->command, L"KX_DUCT_CURSEC");
    EXPECT_EQ(CSecCtrl::PendingSection(first), nullptr);
    EXPECT_EQ(CSecCtrl::PendingSection(nullptr), nullptr);

    ASSERT_TRUE(CSecCtrl::AddSectionDocument(other));
    (void)CSecCtrl::RemoveDocument(other);
    EXPECT_EQ(CSecCtrl::PendingSection(other), nullptr) << "a closed plan leaves no request";
    // Removing one plan drops only its own request and leaves the pending state, which belongs to
    // another plan, as it was.
    ASSERT_NE(CSecCtrl::PendingSection(plan), nullptr);
    EXPECT_EQ(CSecCtrl::PendingFlag(), 1);
    EXPECT_EQ(CSecCtrl::PendingPlanDocument(), plan) << "the last request is the one pending";
    EXPECT_EQ(CSecCtrl::GetPendingCommand(), L"KX_DUCT_CURSEC");
    (void)CSecCtrl::RemoveDocument(plan);
    EXPECT_EQ(CSecCtrl::PendingFlag(), 0) << "its plan closed";
    EXPECT_EQ(CSecCtrl::PendingPlanDocument(), nullptr);

    CSecCtrl::SetPendingSection(plan, nullptr);
    // A request can be pending without a command: flag and document are set while the command
    // reads as empty. The flag, not the command text, tells whether something is waiting.
    EXPECT_EQ(CSecCtrl::PendingFlag(), 1);
    EXPECT_EQ(CSecCtrl::PendingPlanDocument(), plan);
    EXPECT_EQ(CSecCtrl::GetPendingCommand(), L"");
    CSecCtrl::SetPendingSection(plan, 2, L"KX_DUCT_CONST");
    EXPECT_EQ(CSecCtrl::GetPendingCommand(), L"KX_DUCT_CONST") << "the last request is the one";
    CSecCtrl::ClearPendingFlag();
    EXPECT_EQ(CSecCtrl::PendingFlag(), 0);

    // No document has a record at this point of the test, so the point can only be kept for the
    // process.
    CSecCtrl::RememberSectionPoint({12.5, -3, 7});
    EXPECT_TRUE(CSecCtrl::RememberedSectionPoint().IsEqualTo({12.5, -3, 7}));
    SetPendingSectionId(host::ObjectId::Make(1, 9));
    EXPECT_EQ(PendingSectionId(), host::ObjectId::Make(1, 9));
    ClearPendingSectionId();
    EXPECT_TRUE(PendingSectionId().IsNull());

    // Set a second time because it was just cleared; otherwise the check after Clear would pass
    // without Clear doing anything.
    SetPendingSectionId(host::ObjectId::Make(1, 9));
    CSecCtrl::Clear();
    EXPECT_EQ(CSecCtrl::PendingSection(plan), nullptr);
    EXPECT_TRUE(CSecCtrl::RememberedSectionPoint().IsEqualTo({0, 0, 0}));
    EXPECT_TRUE(PendingSectionId().IsNull());
}

TEST_F(SectionControlTest, TheSectionPointIsKeptOnTheCurrentDocumentsRecordEntry)
{
    auto& manager = host::DocumentManager::Get();
    const SecSection a{L"A", first, 1.0, {}, {}};
    const SecSection b{L"B", second, 1.0, {}, {}};
    ASSERT_TRUE(CSecCtrl::AddSectionDocument(plan, &a));
    ASSERT_TRUE(CSecCtrl::AddSectionDocument(plan, &b));

    // The entry a point goes to is chosen by the current document, so the switch has to come
    // before each call. From the plan it goes to entry 0, from a section to that section's own
    // entry.
    ASSERT_EQ(manager.SetCurrent(*plan, false), host::Status::Ok);
    CSecCtrl::RememberSectionPoint({1, 2, 3});  // the plan's first section
    ASSERT_EQ(manager.SetCurrent(*second, false), host::Status::Ok);
    CSecCtrl::RememberSectionPoint({4, 5, 6});  // the section's own entry
    SecPlanRecord record;
    ASSERT_EQ(CSecCtrl::FindPlanOfDocument(&record, plan), 1);
    EXPECT_TRUE(record.Section(0).origin.IsEqualTo({1, 2, 3}));
    EXPECT_TRUE(record.Section(1).origin.IsEqualTo({4, 5, 6}));
    // Reading goes by the current document as well, which is still the second section here.
    EXPECT_TRUE(CSecCtrl::RememberedSectionPoint().IsEqualTo({4, 5, 6}));

    ASSERT_EQ(manager.SetCurrent(*other, false), host::Status::Ok);
    CSecCtrl::RememberSectionPoint({7, 8, 9});  // no record: kept for the process
    EXPECT_TRUE(CSecCtrl::RememberedSectionPoint().IsEqualTo({7, 8, 9}));
    ASSERT_EQ(manager.SetCurrent(*plan, false), host::Status::Ok);
    // Back on the plan, the point in its record comes before the one just kept for the process, so
    // the later (7, 8, 9) does not hide it.
    EXPECT_TRUE(CSecCtrl::RememberedSectionPoint().IsEqualTo({1, 2, 3}));
}

TEST_F(SectionControlTest, ANewRecordTakesItsFirstSectionOnlyWithASpacing)
{
    struct Case {
        const char* says;
        bool recordFirst;
        double spacing;
        bool listed;
    };
    // Only a spacing of exactly 0 keeps the first section out, and only when the same call creates
    // the record. NaN compares unequal to 0 and is therefore listed.
    const Case cases[] = {
        {"new record, spacing 0: the plan only", false, 0.0, false},
        {"new record, a spacing", false, 1500.0, true},
        {"new record, a spacing that is no number", false, std::nan(""), true},
        {"existing record, spacing 0", true, 0.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        // The records outlast a round. Without this the second case would find the plan's record
        // from the first and no longer test a new one.
        CSecCtrl::Clear();
        if (c.recordFirst)
            ASSERT_TRUE(CSecCtrl::AddSectionDocument(plan));
        const SecSection a{L"A", first, c.spacing, {}, {}};
        // True is returned even when the section was not taken, so the result does not tell
        // whether it is listed.
        ASSERT_TRUE(CSecCtrl::AddSectionDocument(plan, &a));
        // The plan has this role in all four cases, also with no section listed; the difference
        // shows only in HasSections and in the section's own role.
        EXPECT_EQ(CSecCtrl::GetDocumentRole(plan), CSecCtrl::kPlanWithSectionsRole);
        EXPECT_EQ(CSecCtrl::HasSections(plan), c.listed);
        EXPECT_EQ(CSecCtrl::GetDocumentRole(first),
                  c.listed ? CSecCtrl::kSectionDrawingRole : CSecCtrl::kNoSectionRole);
    }
}

}  // namespace
}  // namespace tarvo::testing
