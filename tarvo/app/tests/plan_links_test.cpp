// KX_PLANE links between plan objects and section elements: writing them (with the per-document
// records of separate section documents), following them to the linked object and to the free
// end of a linked route piece, and moving a link to a new element.
#include "tarvo/common/section/plan_links.h"

#include "linked_drawings_fixture.h"

#include "hostutil/xdata_core.h"

#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <optional>
#include <vector>

namespace tarvo::testing {
namespace {

// Builds a whole expected record, one handle text per id in the given order. Comparing whole lists
// makes a surplus string in a record fail as well as a wrong handle.
host::StringList Handles(std::initializer_list<host::ObjectId> ids)
{
    host::StringList texts;
    for (host::ObjectId id : ids)
        texts.push_back(KxceComn_GetHandleStringById(id));
    return texts;
}

// One plan object and one element in each of the two sections, all named KK-001 and not yet
// linked. Tests with a table of cases call SetUp and TearDown themselves for each row, on top of
// the calls the test framework makes, so both have to stand being run several times within one
// test.
class PlanLinksTest : public LinkedDrawingsTest {
protected:
    void SetUp() override
    {
        LinkedDrawingsTest::SetUp();
        // Held for the three placements and released when SetUp ends, so that each test decides
        // for itself which documents are locked while the function under test runs.
        const EditLocks locks(*this);
        pump = planParts->PartAt(L"KK-001", {500, 500, 0}, {{500, 600, 0}}, 0);
        elementA = partsA->PartAt(L"KK-001", {500, 0, 0}, {}, 0);
        elementC = partsC->PartAt(L"KK-001", {-500, 0, 0}, {}, 0);
    }
    host::ObjectId pump, elementA, elementC;
};

TEST_F(PlanLinksTest, HandleTextsAreTheHostsHexadecimalHandles)
{
    auto reference = host::OpenForRead<host::BlockReference>(pump);
    ASSERT_TRUE(reference);
    const std::wstring text = KxceComn_GetHandleString(*reference);
    EXPECT_EQ(text, reference->GetHandle().ToText());
    EXPECT_FALSE(text.empty());
    reference.Close();
    EXPECT_EQ(KxceComn_GetHandleStringById(pump), text);
    // A null id gives an empty text instead of an error. KxceComn_SetPlane has to refuse such a
    // source, as a later test checks.
    EXPECT_EQ(KxceComn_GetHandleStringById(host::ObjectId()), L"");
}

TEST_F(PlanLinksTest, SetPlaneWritesTheSourceHandleAndThePerDocumentRecordInSeparateDocuments)
{
    struct Case {
        const char* name;
        bool separate;
        const wchar_t* application;
        // Null where the row expects no such record.
        const wchar_t* perDocument;  // the per-document record expected on the plan object
    };
    const Case cases[] = {
        {"one document: the plain record only", false, L"KX_PLANE", nullptr},
        {"separate documents: the record of section A too", true, L"KX_PLANE", L"KX_PLANEA"},
        {"the name is compared without regard to case", true, L"kx_plane", L"KX_PLANEA"},
        {"another application has no per-document record", true, L"KX_OTHER", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New drawings for every row: a KX_PLANEA record left on the pump by the second row would
        // make the fourth, which expects none, fail.
        SetUp();
        if (c.separate)
            UseSeparateDocuments();
        // The section maker runs in section A while the plan's command holds the plan's lock.
        const host::DocumentLock planLock(*plan);
        // No document is passed to KxceComn_SetPlane, so the current one decides the suffix: with
        // section A current, KX_PLANE gets the companion KX_PLANEA.
        MakeCurrent(*sectionA);
        const host::StringList extras{L"A"};
        EXPECT_EQ(KxceComn_SetPlane(elementA, pump, &extras, c.application), 0);
        // The first argument is the source and the second the object written to. The record starts
        // with the source's handle, and the extra strings follow it.
        EXPECT_EQ(Record(pump, c.application),
                  (host::StringList{KxceComn_GetHandleStringById(elementA), L"A"}));
        // One check for both kinds of row: the record has to be empty exactly when none is
        // expected.
        EXPECT_EQ(Record(pump, L"KX_PLANEA").empty(), c.perDocument == nullptr);
        if (c.perDocument != nullptr) {
            EXPECT_EQ(Record(pump, c.perDocument), Record(pump, c.application));
        }
        // Writing from section A must leave the record of section C alone.
        EXPECT_TRUE(Record(pump, L"KX_PLANEC").empty());
        TearDown();
    }
}

TEST_F(PlanLinksTest, APlanObjectShownInTwoSectionsKeepsBothRecordsAndTheLastInThePlainOne)
{
    UseSeparateDocuments();
    const host::DocumentLock planLock(*plan);
    // The order of the two writes matters. Both replace the plain KX_PLANE, so it ends with
    // elementC, the last one written; the suffixed records do not touch each other.
    MakeCurrent(*sectionA);
    ASSERT_EQ(KxceComn_SetPlane(elementA, pump, nullptr, kPlaneLinkApp), 0);
    MakeCurrent(*sectionC);
    ASSERT_EQ(KxceComn_SetPlane(elementC, pump, nullptr, kPlaneLinkApp), 0);

    EXPECT_EQ(Record(pump, L"KX_PLANEA"), Handles({elementA}));
    EXPECT_EQ(Record(pump, L"KX_PLANEC"), Handles({elementC}));
    EXPECT_EQ(Record(pump, L"KX_PLANE"), Handles({elementC}));

    // Each section document follows its own record.
    host::ObjectId linked;
    // The plain record names elementC by now, so getting elementA back proves that KX_PLANEA was
    // read for section A.
    EXPECT_EQ(KxceComn_GetPlaneLink(pump, *sectionA, nullptr, &linked), 0);
    EXPECT_EQ(linked, elementA);
    EXPECT_EQ(KxceComn_GetPlaneLink(pump, *sectionC, nullptr, &linked), 0);
    EXPECT_EQ(linked, elementC);
}

TEST_F(PlanLinksTest, WritingFailsWithoutASourceHandleOrAPlanTarget)
{
    UseSeparateDocuments();
    const host::DocumentLock planLock(*plan);
    MakeCurrent(*sectionA);
    // Refused before any write, so the target keeps no record with an empty handle in it.
    EXPECT_EQ(KxceComn_SetPlane(host::ObjectId(), pump, nullptr, kPlaneLinkApp), -1);
    EXPECT_TRUE(Record(pump, L"KX_PLANE").empty()) << "nothing is written for a source without handle";

    // The strings are stored as they are given; they need not name an existing object.
    const host::StringList strings{L"1F"};
    // A target in a section document lies in no plan document.
    const host::DocumentLock sectionLock(*sectionA);
    EXPECT_EQ(KxceComn_WriteDocPlaneLink(elementA, nullptr, strings), -1);
    EXPECT_EQ(KxceComn_WriteDocPlaneLink(host::ObjectId(), nullptr, strings), -1);
    // From the plan itself no section document is found (current and active are the plan).
    MakeCurrent(*plan);
    EXPECT_EQ(KxceComn_WriteDocPlaneLink(pump, nullptr, strings), -1);
    // Given a code, that code names the record.
    MakeCurrent(*sectionC);
    const std::wstring code = L"B";
    // Section C is current, but the code that is passed comes first: the record is KX_PLANEB and
    // no KX_PLANEC appears.
    EXPECT_EQ(KxceComn_WriteDocPlaneLink(pump, &code, strings), 0);
    EXPECT_EQ(Record(pump, L"KX_PLANEB"), strings);
    EXPECT_TRUE(Record(pump, L"KX_PLANEC").empty());

    // Without a partner there is nothing to do.
    CSecCtrl::Clear();
    // Returns 0, unlike the failures above, so a result of 0 alone does not tell a caller that a
    // record was written.
    EXPECT_EQ(KxceComn_WriteDocPlaneLink(pump, nullptr, strings), 0);
    EXPECT_TRUE(Record(pump, L"KX_PLANE").empty());
}

TEST_F(PlanLinksTest, StaleAndMissingLinksReadAsNotFound)
{
    const host::DocumentLock planLock(*plan);
    const host::DocumentLock sectionLock(*sectionA);
    // Linked both ways: the pump's record names elementA and the element's record names the pump.
    ASSERT_EQ(KxceComn_SetPlane(elementA, pump, nullptr, kPlaneLinkApp), 0);
    ASSERT_EQ(KxceComn_SetPlane(pump, elementA, nullptr, kPlaneLinkApp), 0);
    const host::ObjectId unresolved = planParts->PartAt(L"KK-002", {0, 0, 0}, {}, 0);
    const host::ObjectId unlinkedPart = planParts->PartAt(L"KK-003", {0, 0, 0}, {}, 0);
    const host::ObjectId toNoReference = planParts->PartAt(L"KK-004", {0, 0, 0}, {}, 0);
    // FFFFF is well-formed hexadecimal, so this link fails when the object is looked up and not
    // when the text is read.
    ASSERT_EQ(hostutil::WriteXDataStrings(unresolved, kPlaneLinkApp, {L"FFFFF"}),
              hostutil::XDataWrite::Written);
    // The model space of section A does exist, so its handle resolves. The link has to be turned
    // down for the kind of object it leads to.
    ASSERT_EQ(hostutil::WriteXDataStrings(
                  toNoReference, kPlaneLinkApp,
                  {KxceComn_GetHandleStringById(sectionA->GetDatabase().ModelSpaceId())}),
              hostutil::XDataWrite::Written);
    // Taken while the element still exists, to compare with the pump's record after the erasure.
    const std::wstring elementHandle = KxceComn_GetHandleStringById(elementA);

    host::ObjectId linked;
    host::Point3d point;
    EXPECT_EQ(KxceComn_GetPlaneLink(pump, *sectionA, &point, &linked), 0);
    EXPECT_EQ(linked, elementA);
    EXPECT_TRUE(point.IsEqualTo({500, 0, 0})) << "a part gives its insertion point";

    struct Case {
        const char* name;
        host::ObjectId id;
        host::Document* document;
    };
    const Case cases[] = {
        {"no record", unlinkedPart, sectionA},
        {"a handle that names nothing", unresolved, sectionA},
        {"a handle of something that is no block reference", toNoReference, sectionA},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::ObjectId none;
        EXPECT_EQ(KxceComn_GetPlaneLink(c.id, *c.document, nullptr, &none), -1);
        // No id is handed out along with the -1.
        EXPECT_TRUE(none.IsNull());
    }
    // Once the element is erased the link is stale.
    {
        // The scope closes the element, and with that ends the erasure, before the link is
        // followed again.
        auto element = host::OpenForWrite<host::Entity>(elementA);
        ASSERT_TRUE(element);
        ASSERT_EQ(element->Erase(), host::Status::Ok);
    }
    EXPECT_EQ(KxceComn_GetPlaneLink(pump, *sectionA, nullptr, &linked), -1);

    // A preset text shows two rules at once: it is replaced when a record is found and left alone
    // when there is none. Reading the handle does not check that the object behind it still
    // exists, unlike following the link.
    std::wstring handle = L"kept";
    auto reference = host::OpenForRead<host::BlockReference>(pump);
    EXPECT_TRUE(KxceComn_GetPlaneHandle(*reference, handle));
    EXPECT_EQ(handle, elementHandle) << "the record itself stays";
    // This is the part without a record, taken by its place in the table above; a new first row
    // would change what is checked here.
    auto unlinked = host::OpenForRead<host::BlockReference>(cases[0].id);
    handle = L"kept";
    EXPECT_FALSE(KxceComn_GetPlaneHandle(*unlinked, handle));
    EXPECT_EQ(handle, L"kept");
}

TEST_F(PlanLinksTest, ALinkedRoutePieceGivesItsFreeEnd)
{
    // Piece P runs from (0,0) to (1000,0) in the plan; other pieces touch it where a case says.
    struct Case {
        const char* name;
        bool atStart, atEnd;
        std::optional<host::Point3d> nearPoint;
        host::Point3d expected;
        // The flag is 1 when the point returned is the piece's end and 0 when it is its start. The
        // two counts leave out the piece itself.
        std::vector<int> ends;  // flag, parts at the start, parts at the end
    };
    // The near point matters only for a piece free at both ends. From (100,50) the start is about
    // 112 away and the end about 901, so the start is taken. From (500,300) both are about 583
    // away, and a tie goes to the end: the start has to be strictly nearer.
    const Case cases[] = {
        {"connected at the start: the end", true, false, std::nullopt, {1000, 0, 0}, {1, 1, 0}},
        {"connected at the end: the start", false, true, std::nullopt, {0, 0, 0}, {0, 0, 1}},
        {"connected at both: the end", true, true, std::nullopt, {1000, 0, 0}, {1, 1, 1}},
        {"free, no near point: the end", false, false, std::nullopt, {1000, 0, 0}, {1, 0, 0}},
        {"free, nearer the start", false, false, host::Point3d{100, 50, 0}, {0, 0, 0}, {0, 0, 0}},
        {"free, nearer the end", false, false, host::Point3d{900, 50, 0}, {1000, 0, 0}, {1, 0, 0}},
        {"free, equally far: the end", false, false, host::Point3d{500, 300, 0}, {1000, 0, 0},
         {1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        host::ObjectId piece, element;
        {
            const EditLocks locks(*this);
            piece = planParts->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 1);
            // RT-002 ends at (0,0), which is where the piece starts; RT-003 below begins at its
            // end, (1000,0).
            if (c.atStart)
                (void)planParts->Piece(L"RT-002", {-800, 0, 0}, {0, 0, 0}, 1);
            if (c.atEnd)
                (void)planParts->Piece(L"RT-003", {1000, 0, 0}, {1000, 700, 0}, 1);
            element = partsA->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 1);
            // Only the element gets a record, as the link is followed in that one direction. The
            // locks end with this block, which leaves the plan without the lock of this test for
            // the call.
            ASSERT_EQ(KxceComn_SetPlane(piece, element, nullptr, kPlaneLinkApp), 0);
        }
        // Followed from the section, whose partner is the plan; the plan is not locked.
        MakeCurrent(*sectionA);
        const host::LockMode before = plan->CurrentLock();
        host::Point3d point;
        host::ObjectId linked;
        std::vector<int> ends{7};
        EXPECT_EQ(KxceComn_GetPlaneLink(element, *plan, &point, &linked,
                                        c.nearPoint ? &*c.nearPoint : nullptr, &ends),
                  0);
        EXPECT_EQ(linked, piece);
        EXPECT_TRUE(point.IsEqualTo(c.expected))
            << point.x << "," << point.y;
        std::vector<int> expected{7};
        expected.insert(expected.end(), c.ends.begin(), c.ends.end());
        EXPECT_EQ(ends, expected) << "appended after what the list held";
        // The call works on a document that is not current, so the current document, the working
        // database and the plan's lock all have to be as they were before it.
        EXPECT_EQ(host::DocumentManager::Get().Current(), sectionA);
        EXPECT_EQ(host::WorkingDatabase(), &sectionA->GetDatabase());
        EXPECT_EQ(plan->CurrentLock(), before) << "the lock of the call is released";
        TearDown();
    }
}

TEST_F(PlanLinksTest, APieceWithOneConnectionPointGivesItsStart)
{
    kxcomn_test::PartSpec spec;
    spec.name = L"RT-009";
    // Both marks lie on one spot, which leaves the piece a single connection point at its local
    // origin. Placed at (100,100), that is the point expected below.
    spec.connectMarks = {{0, 0, 0}, {0, 0, 0}};
    spec.codeLayerLines = {{L"_KX_CONNECT", {600, 0, 0}}};
    spec.at = {100, 100, 0};
    spec.linkKind = 1;
    host::ObjectId piece, element;
    {
        const EditLocks locks(*this);
        piece = planParts->Place(spec);
        element = partsA->PartAt(L"KK-001", {0, 0, 0}, {}, 0);
        ASSERT_EQ(KxceComn_SetPlane(piece, element, nullptr, kPlaneLinkApp), 0);
    }
    // Starts away from any expected value, so that the result must come from the call.
    host::Point3d point{9, 9, 9};
    std::vector<int> ends;
    // The linked id and the near point may be null when the caller wants just the point and the
    // ends.
    ASSERT_EQ(KxceComn_GetPlaneLink(element, *plan, &point, nullptr, nullptr, &ends), 0);
    EXPECT_TRUE(point.IsEqualTo({100, 100, 0})) << point.x << "," << point.y;
    // Flag 0 for the start, and no part touches it.
    EXPECT_EQ(ends, (std::vector<int>{0, 0, 0}));
}

TEST_F(PlanLinksTest, RelinkingMovesThePlanObjectsLinkToTheNewElement)
{
    for (bool switchDocument : {false, true}) {
        SCOPED_TRACE(switchDocument ? "with the switch" : "without the switch");
        SetUp();
        host::ObjectId newElement;
        {
            const EditLocks locks(*this);
            newElement = partsA->PartAt(L"KK-001", {700, 0, 0}, {}, 0);
            // Both directions are needed. The old element's record leads to the pump, and the
            // pump's record is the one to be rewritten with the new element's handle.
            ASSERT_EQ(KxceComn_SetPlane(pump, elementA, nullptr, kPlaneLinkApp), 0);
            ASSERT_EQ(KxceComn_SetPlane(elementA, pump, nullptr, kPlaneLinkApp), 0);
        }
        MakeCurrent(*sectionA);
        // Read after the setup locks are gone, to compare with the state the call leaves behind.
        const host::LockMode before = plan->CurrentLock();

        // Nothing is returned, so success shows only in the pump's record. With or without the
        // switch of document the outcome has to be the same.
        KxceComn_RelinkPlanToSection(elementA, newElement, switchDocument);

        EXPECT_EQ(Record(pump, L"KX_PLANE"), Handles({newElement}));
        EXPECT_EQ(host::DocumentManager::Get().Current(), sectionA);
        EXPECT_EQ(plan->CurrentLock(), before);
        // An element without a link changes nothing.
        KxceComn_RelinkPlanToSection(elementC, elementA, switchDocument);
        EXPECT_EQ(Record(pump, L"KX_PLANE"), Handles({newElement}));
        TearDown();
    }
}

}  // namespace
}  // namespace tarvo::testing
