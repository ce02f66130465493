// The size change run in a section drawing of a linked plan: the section run and its plan
// counterparts take the new size together, a section part without a counterpart stops it before
// anything changes, and counterparts referenced by their top or bottom have the sections rebuilt.
#include "pipe_route_builder.h"

#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/pipe/edit/pipe_size_change.h"
#include "tarvo/pipe/engine/section/plan_from_section.h"

#include "tarvo/common/records/attribute_values.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/app/tests/linked_drawings_fixture.h"

#include "host/db/block_record.h"
#include "host/db/open.h"
#include "host/editor/document_manager.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace tarvo::testing {
namespace {

using pipe::testing::PipeRouteBuilder;

int& SectionRebuilds()
{
    static int count = 0;
    return count;
}

void CountSectionRebuild()
{
    ++SectionRebuilds();
}

class SectionSizeChangeTest : public LinkedDrawingsTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(LinkedDrawingsTest::SetUp());
        SectionRebuilds() = 0;
        pipe::SetSectionRebuildRoutine(&CountSectionRebuild);
        const EditLocks locks(*this);
        planBuilder.emplace(plan->GetDatabase());
        sectionBuilder.emplace(sectionA->GetDatabase());
    }
    void TearDown() override
    {
        pipe::SetSectionRebuildRoutine(nullptr);
        planBuilder.reset();
        sectionBuilder.reset();
        LinkedDrawingsTest::TearDown();
    }
    // The sizes of the route pieces of a drawing, in drawing order.
    static std::vector<std::wstring> PieceSizes(host::Document& doc)
    {
        std::vector<std::wstring> sizes;
        auto space = host::OpenForRead<host::BlockRecord>(doc.GetDatabase().ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds())
            if (PipeComn_PgetPartsType(id) == 1)
                sizes.push_back(AttributeValue(AttributesOf(id), L"S120").value_or(L"(none)"));
        return sizes;
    }
    // A section piece over a plan piece at 1000, linked both ways, both at y; the plan piece's
    // height reference is given.
    host::ObjectId LinkedPiece(const std::wstring& reference, double y = 0)
    {
        const EditLocks locks(*this);
        const host::ObjectId planPiece = planBuilder->PieceWith(
            {0, y, 0}, {1000, y, 0}, L"RT-001", {{L"S401", L"1000"}, {L"$TCB", reference}});
        const host::ObjectId sectionPiece =
            sectionBuilder->Pipe({0, 1000 + y, 0}, {1000, 1000 + y, 0}, L"1000");
        EXPECT_TRUE(pipe::testing::LinkPlanAndSection(planPiece, sectionPiece));
        return sectionPiece;
    }
    void ChangeInSection(host::ObjectIdList parents, const std::wstring& size)
    {
        MakeCurrent(*sectionA);
        const host::DocumentLock commandLock(*sectionA);
        const host::ObjectIdList located{parents.front()};
        host::ObjectIdList branches;
        PipeComn_PipeSizeChange(size, located, {}, parents, branches, 1);
    }

    std::optional<PipeRouteBuilder> planBuilder, sectionBuilder;
};

TEST_F(SectionSizeChangeTest, TheSectionRunAndItsPlanCounterpartTakeTheNewSize)
{
    const host::ObjectId piece = LinkedPiece(L"");
    ChangeInSection({piece}, L"65");
    EXPECT_EQ(PieceSizes(*sectionA), std::vector<std::wstring>{L"65"});
    EXPECT_EQ(PieceSizes(*plan), std::vector<std::wstring>{L"65"});
    EXPECT_EQ(host::DocumentManager::Get().Current(), sectionA) << "the section is current again";
    EXPECT_EQ(SectionRebuilds(), 0) << "no counterpart is referenced by its top or bottom";
}

TEST_F(SectionSizeChangeTest, APartWithoutAPlanCounterpartChangesNothing)
{
    const host::ObjectId linked = LinkedPiece(L"");
    host::ObjectId alone;
    {
        const EditLocks locks(*this);
        alone = sectionBuilder->Pipe({1000, 1000, 0}, {2000, 1000, 0}, L"1000");
    }
    ChangeInSection({linked, alone}, L"65");
    EXPECT_EQ(PieceSizes(*sectionA), (std::vector<std::wstring>{L"50", L"50"}));
    EXPECT_EQ(PieceSizes(*plan), std::vector<std::wstring>{L"50"});
    EXPECT_EQ(SectionRebuilds(), 0);
}

TEST_F(SectionSizeChangeTest, ACounterpartReferencedByItsTopOrBottomRebuildsTheSections)
{
    double y = 0;
    for (const wchar_t* reference : {L"BOP", L"TOP", L"COP"}) {
        SCOPED_TRACE(host::ToUtf8(reference));
        SectionRebuilds() = 0;
        const host::ObjectId piece = LinkedPiece(reference, y += 3000);
        ChangeInSection({piece}, L"65");
        EXPECT_EQ(SectionRebuilds(), std::wstring(reference) == L"COP" ? 0 : 1);
    }
}

}  // namespace
}  // namespace tarvo::testing
