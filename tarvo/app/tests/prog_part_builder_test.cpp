// A program part's block built for a view: the generator and view each view number asks for,
// the double-line code recorded for the X and Y views, and the turn of the Y views drawn as X
// views; and the builder on a placed part.
#include "tarvo/pipe/common/prog_part_builder.h"

#include "prog_part_fixture.h"
#include "tarvo/pipe/common/prog_part_view.h"

#include "hostutil/xdata_core.h"

#include "host/base/modules.h"
#include "host/db/entities/line.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

// Runs the builder against a loaded stub module and compares what it draws with the view drawing
// called directly. Both helpers start a new definition and hand back the drawn entities as a list,
// so an earlier result stays usable after a later call.
class ProgPartBuilder : public SymbolBlockTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SymbolBlockTest::SetUp());
        // The log is one object for the whole process, so a count or a fail flag set by one test
        // would otherwise reach the next.
        FakeLog() = {};
        auto module = host::LoadModule(KX_TARVO_STUB_PATH);
        ASSERT_TRUE(module);
        m_module = *module;
    }
    void TearDown() override
    {
        EXPECT_EQ(host::UnloadModule(m_module), host::Status::Ok);
        SymbolBlockTest::TearDown();
    }

    // The texts go in by reference because the builder rewrites elements that the tests read
    // afterwards. The 7 is the index of the double-line code in ElbowTexts, with the view element
    // right after it.
    std::vector<DrawnEntity> Build(KXFittingGenerator generator, host::StringList& texts,
                                   int view, int expected = 0)
    {
        NewBlock();
        DrawInto([&](host::BlockRecord& r) {
            EXPECT_EQ(KxceComn_BuildProgPartBtr(r, generator, texts, 7, view, true, true),
                      expected);
        });
        return Drawn();
    }

    // The drawing of a view of the X elbow straight from the view drawing.
    std::vector<DrawnEntity> XView(int view)
    {
        // These texts are local, so what the view drawing writes into them never reaches the
        // caller's list.
        host::StringList texts = ElbowTexts(200, 300, view);
        NewBlock();
        DrawInto([&](host::BlockRecord& r) {
            EXPECT_EQ(KxceComn_DrawProgPartView(r, &LJD420x, texts, 7, view, true, true), 0);
        });
        return Drawn();
    }

private:
    host::ModuleHandle m_module;
};

// The same drawing turned half a turn about the origin.
std::vector<DrawnEntity> TurnedHalf(std::vector<DrawnEntity> drawn)
{
    // A half turn negates x and y and keeps z: (150,10) becomes (-150,-10). Lengths such as the
    // radius do not change and are left as they are.
    for (DrawnEntity& e : drawn) {
        e.a = host::Point3d(-e.a.x, -e.a.y, e.a.z);
        e.b = host::Point3d(-e.b.x, -e.b.y, e.b.z);
    }
    return drawn;
}

TEST_F(ProgPartBuilder, View15DrawsView6OfTheXElbowTurnedHalfAndRecordsTheYCode)
{
    // The expected drawing is made first, so that m_block is the builder's definition when its
    // record is read at the end.
    const std::vector<DrawnEntity> view6 = XView(6);
    // Two empty drawings would compare equal, so the reference must hold something.
    ASSERT_FALSE(view6.empty());
    host::StringList texts = ElbowTexts(200, 300, 15);
    const std::vector<DrawnEntity> drawn = Build(&LJD420, texts, 15);
    ExpectSameDrawing(drawn, TurnedHalf(view6));
    EXPECT_EQ(texts[7], L"複線PG:LJD420Y");
    EXPECT_EQ(texts[8], L"VsNo:6");
    EXPECT_EQ(hostutil::XDataStrings(m_block, L"KX_PROG_PARTS").value_or(host::StringList{}),
              texts);
}

TEST_F(ProgPartBuilder, TheXViewsAreDrawnByTheXElbowAndOtherViewsByTheGivenGenerator)
{
    {
        SCOPED_TRACE("view 7 is the X elbow's plan");
        host::StringList texts = ElbowTexts(200, 300, 7);
        // The two arguments may be evaluated in either order. That does no harm, since each call
        // draws into its own new definition and XView does not touch these texts.
        ExpectSameDrawing(Build(&LJD420, texts, 7), XView(1));
        EXPECT_EQ(texts[7], L"複線PG:LJD420X");
        EXPECT_EQ(texts[8], L"VsNo:1");
    }
    {
        SCOPED_TRACE("view 2 goes to the given generator, the code untouched");
        host::StringList texts = ElbowTexts(200, 300, 2);
        Build(&FakeElbow, texts, 2);
        EXPECT_EQ(FakeLog().view, 2u);
        EXPECT_EQ(texts[7], L"複線PG:LJD420");
    }
    {
        SCOPED_TRACE("a generator that fails gives -1");
        // This stays the last block of the test: the flag holds until the next SetUp clears the
        // log.
        FakeLog().fail = true;
        host::StringList texts = ElbowTexts(200, 300, 1);
        Build(&FakeElbow, texts, 1, -1);
    }
}

TEST_F(ProgPartBuilder, ThePlacedPartsDefinitionIsRebuiltAndOtherObjectsAreRefused)
{
    auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
    ASSERT_TRUE(space);
    auto reference = space->AppendEntity(
        std::make_unique<host::BlockReference>(host::Point3d(0, 0, 0), m_block));
    auto line = space->AppendEntity(
        std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(1, 0, 0)));
    ASSERT_TRUE(reference);
    ASSERT_TRUE(line);
    space.Close();
    host::StringList texts = ElbowTexts(200, 300, 1);
    // The line is tried before the reference, so a call count of 0 shows that it was refused
    // before the generator ran.
    EXPECT_EQ(KxceComn_RebuildProgPartBlock(*line, &FakeElbow, texts, 7, 1, true, true), -1);
    EXPECT_EQ(FakeLog().calls, 0);
    EXPECT_EQ(KxceComn_RebuildProgPartBlock(*reference, &FakeElbow, texts, 7, 1, true, true), 0);
    // Drawn() reads the definition, not the reference, so the fake's single arc shows that the
    // rebuild went from the reference to its block.
    EXPECT_EQ(CountKind(Drawn(), DrawnEntity::Kind::Arc), 1u);
}

}  // namespace
}  // namespace tarvo::testing
