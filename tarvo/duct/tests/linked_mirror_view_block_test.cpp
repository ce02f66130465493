// The view block of a plan symbol: the list rewritten for the view by the fitting's family, and
// the block the shape generator draws from it, through the routine the plug-in installs.
#include "fake_fitting_generators.h"
#include "linked_documents_fixture.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/fitting/fitting_dispatch.h"
#include "tarvo/duct/linked/linked_seams.h"
#include "tarvo/duct/linked/plan_counterparts.h"
#include "tarvo/duct/linked/section_mirror_view_block.h"

#include "host/base/file_cache.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace tarvo::testing {
namespace {

std::wstring ItemOf(const host::StringList& list, const wchar_t* key)
{
    std::wstring value;
    return DuctCore_FindParaValue(list, key, value) == 0 ? value : L"<none>";
}

class PlanSymbolViewBlockTest : public LinkedDocumentsTest {
protected:
    void SetUp() override
    {
        LinkedDocumentsTest::SetUp();
        UseViewDirections();
        fake = tarvo_test::FakeFittingGenerators::Install();
    }
    void TearDown() override
    {
        duct::SetFittingGenerators(nullptr);
        host::ClearFileCache();
        LinkedDocumentsTest::TearDown();
    }

    // A tee in the section drawing, representation 2 at 90 degrees ("2|90|4|270": view 4, view
    // angle 270).
    host::ObjectId SectionTee(const std::wstring& name, const std::wstring& code)
    {
        const BuildLocks locks(*this);
        return sectionDuct->Fitting(name, {0, 2500, 0}, {{-200, 2500, 0}, {200, 2500, 0}},
                                    {L"角T管", L"VsNo:2", L"複線角度:90", L"複線PG:" + code,
                                     L"材質:0", L"W1:400", L"H1:300"},
                                    400, 300, 2500);
    }

    // The plan symbol of the source made as the route engine makes it (section current and
    // locked, the plan symbol made in the plan).
    bool MakeSymbol(host::ObjectId source, host::ObjectId& symbol)
    {
        bool made = false;
        const host::DocumentLock sectionCommand(*section);
        RunIn(*plan, [&] {
            made = DuctCore_MakePlaneSymbol(source, {}, {}, {100, 200, 0}, L"B", symbol);
        });
        return made;
    }

    // The plan's block definitions named as a tee's view symbol.
    std::size_t SymbolBlocks()
    {
        std::size_t count = 0;
        auto table = host::OpenForRead<host::BlockTable>(plan->GetDatabase().BlockTableId());
        if (!table)
            return 0;
        for (host::ObjectId id : table->Records())
            if (auto record = host::OpenForRead<host::BlockRecord>(id))
                if (record->Name().starts_with(L"RBSTR"))
                    ++count;
        return count;
    }

    std::shared_ptr<tarvo_test::FakeFittingGenerators> fake;
};

TEST_F(PlanSymbolViewBlockTest, TheInstalledRoutineDrawsTheViewOfTheFittingInThePlan)
{
    const host::ObjectId source = SectionTee(L"RBT-T01", L"LJD140");
    host::ObjectId symbol;
    ASSERT_TRUE(MakeSymbol(source, symbol));
    ASSERT_EQ(fake->calls.size(), 1u);
    EXPECT_EQ(fake->calls[0].name,
              duct::DispatchGeneratorName(duct::FittingEngine::Duct, L"LJD140"));
    EXPECT_EQ(fake->calls[0].type, 4);  // the view number is the representation drawn
    ASSERT_GE(fake->calls[0].record.size(), 2u);
    EXPECT_EQ(fake->calls[0].record[0], 400.0);  // the list's sizes in record order
    EXPECT_EQ(fake->calls[0].record[1], 300.0);

    const host::StringList para = Record(symbol, L"KX_DUCTPARA");
    EXPECT_EQ(ItemOf(para, L"VsNo:"), L"4");
    EXPECT_EQ(ItemOf(para, L"複線角度:"), L"0.000000");  // view angle 270 turned by side B
    EXPECT_EQ(ItemOf(para, L"複線PG:"), L"LJD140");
    // The section part keeps its own list.
    EXPECT_EQ(ItemOf(Record(source, L"KX_DUCTPARA"), L"VsNo:"), L"2");

    std::size_t entities = 0;
    RunIn(*plan, [&] {
        EXPECT_EQ(duct::PartNameOf(symbol).rfind(L"RBSTR-", 0), 0u)
            << host::ToUtf8(duct::PartNameOf(symbol));
        auto reference = host::OpenForRead<host::BlockReference>(symbol);
        ASSERT_TRUE(reference);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        ASSERT_TRUE(block);
        entities = block->EntityIds().size();
    });
    EXPECT_GT(entities, 0u);  // the generator's groups were drawn into the block
}

TEST_F(PlanSymbolViewBlockTest, AFittingTheGeneratorCannotDrawMakesNoSymbolAndNoBlock)
{
    struct Case {
        const char* name;
        const wchar_t* code;
        bool refused;
    };
    const Case cases[] = {
        {"generator refuses", L"LJD140", true},
        {"no generator for the code", L"XYZ999", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake->fallback.answer = c.refused ? tarvo_test::FakeFittingGenerators::Answer::Refused
                                          : tarvo_test::FakeFittingGenerators::Answer::Drawn;
        const host::ObjectId source = SectionTee(L"RBT-T02", c.code);
        const std::size_t symbolsBefore = SymbolBlocks();
        host::ObjectId symbol;
        EXPECT_FALSE(MakeSymbol(source, symbol));
        EXPECT_TRUE(symbol.IsNull());
        EXPECT_EQ(SymbolBlocks(), symbolsBefore);
        EXPECT_TRUE(Record(source, L"KX_PLANE").empty());
    }
}

TEST_F(PlanSymbolViewBlockTest, ARequestWithoutANameOrWithATakenNameFails)
{
    duct::ViewBlockRequest request;
    request.ductPara = {L"角T管", L"VsNo:2", L"複線PG:LJD140", L"W1:400"};
    request.fittingNo = 20;
    request.view = 4;
    RunIn(*plan, [&] {
        EXPECT_FALSE(duct::MakePlanSymbolViewBlock(request));  // no name
        request.blockName = L"RBSTR-0001";
        EXPECT_TRUE(duct::MakePlanSymbolViewBlock(request));
        EXPECT_EQ(ItemOf(request.ductPara, L"VsNo:"), L"4");
        host::StringList again = {L"角T管", L"VsNo:2", L"複線PG:LJD140", L"W1:400"};
        request.ductPara = again;
        EXPECT_FALSE(duct::MakePlanSymbolViewBlock(request));  // the name is taken now
        EXPECT_EQ(request.ductPara, again);                    // a failure keeps the list
    });
}

}  // namespace
}  // namespace tarvo::testing
