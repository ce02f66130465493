// What every linked-section routine stands on: direction codes from a palette's combo, the maker
// registry whose entries consume their lists, and the scope that works in the partner document and
// always gives the previous document back.
#include "tarvo/common/section/direction_code.h"
#include "tarvo/common/section/partner_document.h"
#include "tarvo/common/section/section_makers.h"
#include "tarvo/common/section/section_state.h"

#include "tarvo/common/section/section_control.h"

#include "tarvo_fixture.h"

#include "host/geom/matrix.h"

namespace tarvo::testing {
namespace {

// Tests the small parts that linked-section code leans on: the direction code read from a text or
// a control, the maker registry, the partner document scope and the section state record. The
// registry, the plan list in CSecCtrl and the record behind Sections() are shared between tests,
// so what one test fills is reset by that test or cleared by its fixture. The scope tests register
// a plan first, because the scope finds its partner through that list.
TEST(SectionDirectionCode, TurnsLettersAndArrowsIntoCodes)
{
    struct Case {
        const wchar_t* text;
        const wchar_t* code;
    };
    // A letter and its arrow share a code. Other texts fall back to F: the empty one, the unknown
    // E and also the lower-case a, so case matters here.
    const Case cases[] = {
        {L"A", L"A"}, {L"↑", L"A"}, {L"B", L"B"}, {L"←", L"B"}, {L"C", L"C"}, {L"↓", L"C"},
        {L"D", L"D"}, {L"→", L"D"}, {L"F", L"F"}, {L"", L"F"},  {L"a", L"F"}, {L"E", L"F"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.text));
        EXPECT_EQ(DirectionCodeOf(c.text), c.code);
    }
}

TEST(SectionDirectionCode, AMissingControlReadsAsAnArbitraryDirection)
{
    // Starts as A so that the F checked below must have been written by the call.
    std::wstring code = L"A";
    EXPECT_EQ(KxceComn_GetDirectionCode(host::WindowHandle(), 265, code), L"F");
    EXPECT_EQ(code, L"F");
}

class SectionMakerRegistryTest : public TarvoTest {};

TEST_F(SectionMakerRegistryTest, EntriesConsumeTheirListsWithOrWithoutAMaker)
{
    // Made-up ids are enough, since the entries here only pass the list on and empty it.
    const host::ObjectIdList two{host::ObjectId::Make(1, 7), host::ObjectId::Make(1, 9)};
    host::ObjectIdList objects = two;
    MakeDuctSections(objects);
    EXPECT_TRUE(objects.empty());

    host::ObjectIdList seen;
    // The maker copies the list because the entry empties it afterwards. It refers to a local
    // variable, so ResetSectionMakers must drop it before the test ends.
    SectionMakerRegistry().duct = [&](host::ObjectIdList& given) { seen = given; };
    objects = two;
    MakeDuctSections(objects);
    EXPECT_EQ(seen, two);
    EXPECT_TRUE(objects.empty());

    // Another kind's entry does not reach the duct maker.
    seen.clear();
    objects = two;
    MakeRackSections(objects);
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(objects.empty());

    objects = two;
    UpdatePipeSections(objects, host::Matrix3d::Identity());
    EXPECT_TRUE(objects.empty());

    ResetSectionMakers();
    objects = two;
    MakeDuctSections(objects);
    EXPECT_TRUE(seen.empty());
}

class PartnerDocumentTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        CSecCtrl::Clear();
        section = *host::DocumentManager::Get().New();
        // The plan is made last because a new document becomes the current one, and the tests
        // start from the plan.
        plan = *host::DocumentManager::Get().New();
    }
    void TearDown() override
    {
        CSecCtrl::Clear();
        TarvoTest::TearDown();
    }
    host::Document* section = nullptr;
    host::Document* plan = nullptr;
};

TEST_F(PartnerDocumentTest, WorksInThePartnerAndGivesThePlanBackUnlocked)
{
    // Names and section documents belong together by position: section A is the first document.
    CSecCtrl::RegisterPlan({plan, {L"A"}, {section}});
    ASSERT_EQ(host::DocumentManager::Get().Current(), plan);
    const host::LockMode before = section->CurrentLock();
    {
        // The inner block ends the scope before the checks that follow, which look at what its
        // destructor restored.
        PartnerDocumentScope scope;
        ASSERT_TRUE(scope.IsOpen());
        EXPECT_EQ(scope.Partner(), section);
        EXPECT_EQ(scope.Previous(), plan);
        EXPECT_EQ(host::DocumentManager::Get().Current(), section);
        EXPECT_TRUE(host::AllowsWrite(section->CurrentLock()));
    }
    EXPECT_EQ(host::DocumentManager::Get().Current(), plan);
    EXPECT_EQ(section->CurrentLock(), before);
}

TEST_F(PartnerDocumentTest, WithoutAPartnerNothingChanges)
{
    PartnerDocumentScope scope;
    EXPECT_FALSE(scope.IsOpen());
    EXPECT_EQ(scope.Partner(), nullptr);
    EXPECT_EQ(host::DocumentManager::Get().Current(), plan);
}

TEST_F(PartnerDocumentTest, AnExceptionOnTheWayOutStillRestoresThePlan)
{
    CSecCtrl::RegisterPlan({plan, {L"A"}, {section}});
    const host::LockMode before = section->CurrentLock();
    try {
        PartnerDocumentScope scope;
        ASSERT_TRUE(scope.IsOpen());
        // Unwinding destroys the scope before the handler is entered, so the restore happens
        // without a normal exit.
        throw std::runtime_error("maker failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(host::DocumentManager::Get().Current(), plan);
    EXPECT_EQ(section->CurrentLock(), before);
}

TEST_F(PartnerDocumentTest, TheStateRecordStartsEmptyAfterAReset)
{
    // F differs from the starting value A, so the reset is visible.
    Sections().directionCode = L"F";
    Sections().extents.AddPoint({1, 2, 0});
    Sections().work.elements.push_back(host::ObjectId::Make(1, 3));
    ResetSectionState();
    EXPECT_EQ(Sections().directionCode, L"A");
    EXPECT_FALSE(Sections().extents.IsValid());
    EXPECT_TRUE(Sections().work.elements.empty());
}

}  // namespace
}  // namespace tarvo::testing
