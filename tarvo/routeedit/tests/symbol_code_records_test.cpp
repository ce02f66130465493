// Symbol codes that depend on the link record's field count, and section parts judged by their
// linked plan part while the section size-change mode is on.
#include "tarvo/duct/core/part_symbol_code.h"

#include "tarvo/common/section/plan_links.h"
#include "tarvo/app/tests/linked_drawings_fixture.h"
#include "tarvo/duct/core/route_search_switches.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

// Parts are placed in the plan or section drawing with chosen names, link records and attributes,
// and GetPartSymbolCode is then asked for their code. The answer also depends on the global
// gSectionSizeChange, which the section test switches on. Placing and reading both happen while an
// EditLocks object is alive.
class SymbolCodeRecordsTest : public LinkedDrawingsTest {
protected:
    void TearDown() override
    {
        // The mode is a global and would outlast the test, changing the codes that later tests
        // read. Resetting it here also covers a test that stops at a failed assertion.
        gSectionSizeChange = 0;
        LinkedDrawingsTest::TearDown();
    }

    host::ObjectId Part(const std::wstring& name, const std::wstring& link, const std::wstring& shdr)
    {
        // These locks last until the return, so the caller takes its own before reading the part.
        const EditLocks locks(*this);
        kxcomn_test::PartSpec spec;
        spec.name = name;
        spec.linkRecord = link;
        if (!shdr.empty())
            spec.attributes = {{L"SHDR", shdr}};
        return planParts->Place(spec);
    }
};

TEST_F(SymbolCodeRecordsTest, ShdrNeedsSevenLinkFieldsAndRiserTeesSix)
{
    struct Case {
        const wchar_t* name;
        const wchar_t* link;  // empty: no KX_LINK record
        const wchar_t* shdr;
        int code;
    };
    // Fields are counted between the bars: six bars make seven fields. For RBST9 the sixth field
    // picks the code, 1 giving 34, 3 giving 36 and -1 giving 37, and 35 is the answer when that
    // field is absent.
    const Case cases[] = {
        {L"RBL-1", L"2|a|b|c|d|3|e", L"1", 8},  // seven fields
        {L"RBL-1", L"2|a|b|c|d|3", L"1", 3},    // six are not enough
        {L"RBT-1", L"2|a|b|c|d|6|e", L"shdr", 4},
        {L"RBT-1", L"2|a|b|c|d|6|e", L"1", 10},
        {L"RBT-1", L"2|a|b|c|d|5", L"1", 4},
        {L"RBST9-1", L"2|a|b|c|d|1", L"", 34},  // six fields are enough here
        {L"RBST9-1", L"2|a|b|c|d|3", L"1", 36},
        {L"RBST9-1", L"2|a|b|c|d|-1", L"", 37},
        {L"RBST9-1", L"2|a|b|c|d", L"", 35},  // five fields
        {L"RBST9-1", L"", L"", 35},           // no record
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name) + " link " + host::ToUtf8(c.link) + " SHDR " +
                     host::ToUtf8(c.shdr));
        const host::ObjectId part = Part(c.name, c.link, c.shdr);
        const EditLocks locks(*this);
        EXPECT_EQ(GetPartSymbolCode(part), c.code);
    }
}

TEST_F(SymbolCodeRecordsTest, InTheSectionSizeChangeModeTheLinkedPlanPartDecides)
{
    host::ObjectId linked;
    host::ObjectId unlinked;
    {
        // The inner block releases these locks before the current drawing is changed below; the
        // ids are declared outside it to survive.
        const EditLocks locks(*this);
        kxcomn_test::PartSpec stand;
        stand.name = L"RBS-001";
        stand.at = {1000, 2000, 0};
        stand.linkRecord = L"2|a|b|c|d|0|";
        const host::ObjectId planStand = planParts->Place(stand);
        kxcomn_test::PartSpec piece;
        piece.name = L"RBL-101";
        piece.linkKind = 2;
        linked = partsA->Place(piece);
        const host::StringList side{L"A"};
        ASSERT_EQ(KxceComn_SetPlane(planStand, linked, &side, kPlaneLinkApp), 0);
        // Placed from the same spec as the linked part, so the plan link is the sole difference
        // between the two.
        unlinked = partsA->Place(piece);
    }
    MakeCurrent(*sectionA);
    const EditLocks locks(*this);
    EXPECT_EQ(GetPartSymbolCode(linked), 3) << "the mode is off: its own name";
    gSectionSizeChange = 1;
    EXPECT_EQ(GetPartSymbolCode(linked), 2) << "a plan stand is a route piece in the section";
    EXPECT_EQ(GetPartSymbolCode(unlinked), 3) << "without a plan part its own name";
}

}  // namespace
}  // namespace tarvo::testing
