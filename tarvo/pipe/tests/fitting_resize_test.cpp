// A double-line fitting of the run whose drawing for the new port sizes is missing falls back to
// the drawing with every port at the new size.
#include "pipe_route_builder.h"
#include "level_library_fixture.h"

#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/pipe/edit/run_size_change.h"

#include "tarvo/common/records/attribute_values.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/app/tests/route_drawing_fixture.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <memory>

namespace tarvo::testing {
namespace {

using pipe::testing::PipeRouteBuilder;

// Fixture with the level library installed in the test installation and a builder for route parts.
// Its helpers read a part's attribute and the block it refers to, the two things a size change may
// alter.
class FittingResizeTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        InstallLevelLibrary(Installation());
        UseSettingsText(kLevelLibrarySetting);
        // Built last, since it works on the drawing that the base SetUp provides, and dropped
        // first in TearDown.
        pipes = std::make_unique<PipeRouteBuilder>(Db());
    }
    void TearDown() override
    {
        pipes.reset();
        RouteDrawingTest::TearDown();
    }
    static std::wstring Attribute(host::ObjectId part, const std::wstring& id)
    {
        // A missing attribute reads as "(none)", so it can't be mistaken for one with an empty
        // value.
        return AttributeValue(AttributesOf(part), id).value_or(L"(none)");
    }
    // A fitting that is redrawn refers to another block, so comparing this id before and after
    // shows the change. A part that can't be opened as a block reference gives a null id.
    static host::ObjectId BlockOf(host::ObjectId part)
    {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        return reference ? reference->ReferencedBlockId() : host::ObjectId{};
    }

    std::unique_ptr<PipeRouteBuilder> pipes;
};

TEST_F(FittingResizeTest, AMissingDrawingOfTheNewSizesFallsBackToAllPortsAtTheNewSize)
{
    struct Case {
        const char* what;
        const wchar_t* marker;  // first string of the first connection point's KX_ATTR
        const wchar_t* ssp1;    // afterwards
        bool redrawn;
    };
    // Both tees start as 50x25x40, between pieces of size 25 and 40, and the run is changed to 50.
    // The plain tee ends as 50x50x50 with another block; the one marked KX-PARTS keeps its sizes
    // and its block.
    const Case cases[] = {
        {"a plain tee", nullptr, L"50x50x50", true},
        {"a tee with attached parts", L"KX-PARTS", L"50x25x40", false},
    };
    double y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own row, at y 5000 and 10000, so the parts of one don't touch those
        // of the other.
        y += 5000;
        const host::ObjectId left = pipes->PieceWith({0, y, 0}, {950, y, 0}, L"RT-001",
                                                     {{L"S401", L"1000"}, {L"S120", L"25"}});
        // The two run ports lie exactly on the ends of the pieces, at x 950 and 1050.
        const host::ObjectId tee =
            pipes->Tee({1000, y, 0}, {{950, y, 0}, {1000, y + 50, 0}, {1050, y, 0}},
                       {{L"S401", L"1000"}, {L"SSP1", L"50x25x40"}, {L"SDNM", L"複線/T"}});
        const host::ObjectId right = pipes->PieceWith({1050, y, 0}, {2000, y, 0}, L"RT-001",
                                                      {{L"S401", L"1000"}, {L"S120", L"40"}});
        if (c.marker != nullptr) {
            auto reference = host::OpenForRead<host::BlockReference>(tee);
            ASSERT_TRUE(reference);
            auto block = host::OpenForRead<host::BlockRecord>(reference->ReferencedBlockId());
            ASSERT_TRUE(block);
            // The ids are copied out so that the block and the reference can be closed before a
            // member is written to.
            const host::ObjectIdList members = block->EntityIds();
            block.Close();
            reference.Close();
            host::ObjectId first;
            // The marker goes on the first member on the connection layer. The null check stands
            // before the layer test, so a member that can't be opened is passed over.
            for (const host::ObjectId member : members)
                if (auto point = host::OpenForRead<host::Entity>(member);
                    point && point->Layer() == KXCONECT_LAYER) {
                    first = member;
                    break;
                }
            ASSERT_EQ(hostutil::WriteXDataStrings(first, kxcomn::kAttributeApp, {c.marker}),
                      hostutil::XDataWrite::Written);
        }
        const host::ObjectId before = BlockOf(tee);
        CPipeRoot root;
        root.mode = 1;
        host::ObjectIdList branches, changed;
        // The call must return 0 in both cases: leaving the marked tee as it is does not count as
        // a failure.
        ASSERT_EQ(pipe::ChangeRunSize(root, false, L"50", {left, tee, right}, branches, nullptr,
                                      changed),
                  0);
        EXPECT_EQ(Attribute(tee, L"SSP1"), c.ssp1);
        EXPECT_EQ(BlockOf(tee) != before, c.redrawn);
    }
}

}  // namespace
}  // namespace tarvo::testing
