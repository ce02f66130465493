// A beam shown by scripted picks and sized in the beam-information dialog: two parallel lines
// squared and brought to the entered width, one line as the centre line, the refusals and the
// cancels; then the beams the drawing's beam lines and girder symbols give, and the structural
// drawing of the frame.
#include "AddIn/KXTA/app/module_state.h"
#include "AddIn/KXTA/app/strings.h"
#include "AddIn/KXTA/checks/beam_input.h"
#include "AddIn/KXTA/checks/route_selection.h"
#include "AddIn/KXTA/ui/beam_info_dialog.h"

#include "hostutil/xdata_core.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/regapp_record.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

namespace beam_ids = kxta::beam_dialog;

// Compares in plan only, x and y; the tolerance takes up rounding from the angle and distance
// arithmetic, and the text names the point that failed.
void ExpectPoint(const host::Point3d& p, double x, double y, const char* what)
{
    EXPECT_NEAR(p.x, x, 1e-9) << what;
    EXPECT_NEAR(p.y, y, 1e-9) << what;
}

// Picks, keys and dialog entries are queued before PickBeam is called, which then takes them in
// that order. A test therefore has to queue them in the order in which the prompts and the dialog
// ask.
class KxtaBeamInputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        kxta::ResetModuleState();
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_doc = *doc;
        host::InputQueue::Get().Clear();
        host::Transcript::Get().Clear();
    }
    void TearDown() override { host::InputQueue::Get().Clear(); }
    // Hands the entity over to model space and returns its id. A failed append is reported without
    // stopping the test, and the id is then null.
    host::ObjectId Append(std::unique_ptr<host::Entity> entity)
    {
        host::DocumentLock lock(*m_doc);
        auto space = host::OpenForWrite<host::BlockRecord>(m_doc->GetDatabase().ModelSpaceId());
        auto id = space->AppendEntity(std::move(entity));
        EXPECT_TRUE(id);
        return id ? *id : host::ObjectId{};
    }
    host::ObjectId AddLine(host::Point3d a, host::Point3d b)
    {
        return Append(std::make_unique<host::Line>(a, b));
    }
    // Picks by handle and not by point, so the result does not depend on the view or on entities
    // that lie close together.
    static void Pick(host::ObjectId id)
    {
        host::InputQueue::Get().Push(host::PickByHandle{{id.GetHandle().ToText()}});
    }
    // Names the dialog by its resource and the field by its control. Queue these before
    // CloseDialog, since the values have to be in place when the dialog is accepted.
    static void SetField(int id, const wchar_t* text)
    {
        host::UiAction action;
        action.windowId = beam_ids::kResource;
        action.controlId = id;
        action.verb = host::UiVerb::Set;
        action.value = std::wstring(text);
        host::InputQueue::Get().Push(action);
    }
    // Carries no control id because it addresses the dialog itself; result is kIdOk or kIdCancel.
    static void CloseDialog(int result)
    {
        host::UiAction action;
        action.windowId = beam_ids::kResource;
        action.verb = host::UiVerb::Close;
        action.value = result;
        host::InputQueue::Get().Push(action);
    }
    static std::wstring Transcript() { return host::Transcript::Get().Text(); }
    host::Document* m_doc = nullptr;
};

TEST_F(KxtaBeamInputTest, TwoParallelLinesTakeTheFirstOnesExtentAndTheEnteredWidth)
{
    // The lines lie 600 apart and the width entered is 350, so the excess of 250 is shared: each
    // edge moves 125 inward, to y = 125 and y = 475.
    const host::ObjectId first = AddLine({0, 0, 0}, {6000, 0, 0});
    // Shorter than the first line on purpose: its own extent of 1000 to 3000 must give way to the
    // first line's 0 to 6000.
    const host::ObjectId second = AddLine({1000, 600, 0}, {3000, 600, 0});
    Pick(first);
    Pick(second);
    SetField(beam_ids::kWidth, L"350");
    SetField(beam_ids::kDepth, L"700");
    SetField(beam_ids::kLevel, L"4000");
    CloseDialog(host::kIdOk);
    kxta::BeamInfo beam;
    ASSERT_EQ(kxta::PickBeam(beam), 1);
    ExpectPoint(beam.edge1Start, 0, 125, "edge 1 moves 125 toward the other");
    ExpectPoint(beam.edge1End, 6000, 125, "edge 1 end");
    ExpectPoint(beam.edge2Start, 0, 475, "edge 2 squared to edge 1 and moved 125");
    ExpectPoint(beam.edge2End, 6000, 475, "edge 2 end");
    EXPECT_EQ(beam.edgeKind, 1);
    // Three quarters of a full turn points down, from edge 1 away from edge 2.
    EXPECT_NEAR(beam.outwardAngle, 1.5 * std::numbers::pi, 1e-9);
    EXPECT_DOUBLE_EQ(beam.width, 350.0);
    // The bottom is the level entered less the depth: 4000 - 700 = 3300.
    EXPECT_DOUBLE_EQ(beam.bottomLevel, 3300.0) << "the top lies at the level entered";
    EXPECT_EQ(beam.material, 1);
    EXPECT_EQ(beam.aec, 0);
    EXPECT_EQ(beam.id, first);
    EXPECT_EQ(beam.secondId, second);
}

TEST_F(KxtaBeamInputTest, EnterAtTheSecondPromptMakesTheLineTheCentreLine)
{
    const host::ObjectId circle =
        Append(std::make_unique<host::Circle>(host::Point3d{}, host::Vector3d(0, 0, 1), 50.0));
    const host::ObjectId line = AddLine({0, 0, 0}, {1000, 0, 0});
    Pick(circle);  // not a line: said so and asked again
    Pick(line);
    // Enter in place of a second pick means that there is no second line. The width is then laid
    // half to each side, 200 above and 200 below the line.
    host::InputQueue::Get().Push(host::EnterKey{});
    // Only the width is set, so depth and level keep the values the dialog proposes; the bottom
    // level below depends on both.
    SetField(beam_ids::kWidth, L"400");
    CloseDialog(host::kIdOk);
    kxta::BeamInfo beam;
    ASSERT_EQ(kxta::PickBeam(beam), 1);
    EXPECT_NE(Transcript().find(L"線分図形を選択してください"), std::wstring::npos);
    ExpectPoint(beam.edge1Start, 0, 200, "edge 1 on the left");
    ExpectPoint(beam.edge1End, 1000, 200, "edge 1 end");
    ExpectPoint(beam.edge2Start, 0, -200, "edge 2 on the right");
    ExpectPoint(beam.edge2End, 1000, -200, "edge 2 end");
    EXPECT_EQ(beam.edgeKind, 0);
    // A quarter turn points up, toward edge 1's side, as edge 1 is the upper one here.
    EXPECT_NEAR(beam.outwardAngle, std::numbers::pi / 2, 1e-9);
    EXPECT_DOUBLE_EQ(beam.bottomLevel, 4000.0 - 700.0) << "the proposed floor height and depth";
    EXPECT_EQ(beam.id, line) << "never the refused pick";
}

TEST_F(KxtaBeamInputTest, LinesThatAreNotParallelAreRefused)
{
    Pick(AddLine({0, 0, 0}, {1000, 0, 0}));
    // Rises by 20 over a length of 1000, about 1.1 degrees, which is already too much to count as
    // parallel. No dialog entries are queued, because the refusal comes before the dialog would be
    // needed.
    Pick(AddLine({0, 500, 0}, {1000, 520, 0}));
    kxta::BeamInfo beam;
    EXPECT_EQ(kxta::PickBeam(beam), 0);
    EXPECT_NE(Transcript().find(L"選択された線分は並行ではありません"), std::wstring::npos);
}

// Three cancels run one after another on the same queue, each at a later stage: the first prompt,
// the second prompt and the dialog. Each run has to use up exactly its own input, or the next one
// would start with what was left over.
TEST_F(KxtaBeamInputTest, EscapeAtEitherPromptOrCancelInTheDialogCancels)
{
    const host::ObjectId line = AddLine({0, 0, 0}, {1000, 0, 0});
    kxta::BeamInfo beam;
    host::InputQueue::Get().Push(host::EscapeKey{});
    EXPECT_EQ(kxta::PickBeam(beam), kxta::kBeamCancelled);
    Pick(line);
    host::InputQueue::Get().Push(host::EscapeKey{});
    EXPECT_EQ(kxta::PickBeam(beam), kxta::kBeamCancelled);
    Pick(line);
    host::InputQueue::Get().Push(host::EnterKey{});
    CloseDialog(host::kIdCancel);
    EXPECT_EQ(kxta::PickBeam(beam), kxta::kBeamCancelled);
}

// Needs no document, since the beams are built from plain lists of lines and symbols.
TEST(KxtaBeamsFromLines, SymbolSizesPartnersAndSquaring)
{
    // A beam line with its partner 300 away among the beam lines, one whose partner is only a
    // candidate (and shorter: squared), and one without a symbol of its direction.
    std::vector<kxta::BeamLine> lines = {{{0, 0, 0}, {0, 6000, 0}, 0},
                                         {{300, 0, 0}, {300, 6000, 0}, 0},
                                         {{2000, 0, 0}, {2000, 6000, 0}, 0},
                                         {{0, 8000, 0}, {5000, 8000, 0}, 0}};
    // Runs only from y = 1000 to 3000, 300 to the right of the beam line at x = 2000, so it has to
    // be stretched to that line's full length.
    std::vector<kxta::BeamLine> candidates = {{{2300, 1000, 0}, {2300, 3000, 0}, 0}};
    const double up = std::numbers::pi / 2;
    // Both symbols point along y and give a width of 300, which is the distance at which a partner
    // is sought. The first lies left of the line at x = 0, the second right of the line at x =
    // 2000.
    std::vector<kxta::GirderSymbol> symbols = {{{-500, 3000, 0}, up, 700, 300, 3300},
                                               {{2500, 3000, 0}, up, 800, 300, 3200}};
    std::vector<kxta::BeamInfo> beams;
    kxta::BuildBeamsFromLines(lines, candidates, symbols, beams);
    // Four lines give two beams: the line at x = 300 is used up as the first one's partner, and
    // the horizontal line finds no symbol of its direction.
    ASSERT_EQ(beams.size(), 2u) << "the partner is used; the line across has no symbol";
    EXPECT_EQ(beams[0].edgeKind, 1);
    ExpectPoint(beams[0].edge2Start, 300, 0, "partner from the beam lines");
    EXPECT_NEAR(beams[0].outwardAngle, std::numbers::pi, 1e-9) << "toward the symbol";
    EXPECT_DOUBLE_EQ(beams[0].depth, 700.0);
    EXPECT_DOUBLE_EQ(beams[0].bottomLevel, 3300.0);
    EXPECT_EQ(beams[1].edgeKind, 1) << "partner from the candidates";
    // Squaring keeps the distance of 300 from x = 2000 and takes y from edge 1, so 1000 to 3000
    // becomes 0 to 6000.
    ExpectPoint(beams[1].edge2Start, 2300, 0, "squared to edge 1's extent at the width");
    ExpectPoint(beams[1].edge2End, 2300, 6000, "squared end");
    EXPECT_TRUE(lines.empty() && candidates.empty() && symbols.empty()) << "consumed";
}

TEST_F(KxtaBeamInputTest, TheFrameNamesTheStructuralDrawing)
{
    // Starts with a text so that the empty result proves the call clears the path when it finds
    // nothing.
    std::wstring path = L"stale";
    kxta::GetFrameStructureFile(path);
    EXPECT_EQ(path, L"") << "no frame";
    // The block is defined in a scope of its own, so the table and the lock are released before
    // Append takes a lock again for the reference.
    host::ObjectId frame;
    {
        host::DocumentLock lock(*m_doc);
        auto table = host::OpenForWrite<host::BlockTable>(m_doc->GetDatabase().BlockTableId());
        auto id = table->Add(std::make_unique<host::BlockRecord>(L"KX_WAKU"));
        ASSERT_TRUE(id);
        frame = *id;
    }
    const host::ObjectId reference = Append(std::make_unique<host::BlockReference>(host::Point3d{}, frame));
    kxta::GetFrameStructureFile(path);
    EXPECT_EQ(path, L"") << "no KX_XREF record";
    {
        host::DocumentLock lock(*m_doc);
        // Two strings are stored to show that only the first one serves as the path, while
        // ReadXDataTexts returns both in order.
        ASSERT_EQ(hostutil::WriteXDataStrings(reference, L"KX_XREF", {L"kutai.dxf", L"second"}),
                  hostutil::XDataWrite::Written);
    }
    kxta::GetFrameStructureFile(path);
    EXPECT_EQ(path, L"kutai.dxf");
    host::StringList texts;
    EXPECT_EQ(kxta::ReadXDataTexts(reference, L"KX_XREF", texts), 0);
    EXPECT_EQ(texts, (host::StringList{L"kutai.dxf", L"second"}));
    // The reference has no record under this name, and the result 1 tells that apart from the 0 of
    // a successful read.
    EXPECT_EQ(kxta::ReadXDataTexts(reference, L"KX_LINK", texts), 1);
}

}  // namespace
