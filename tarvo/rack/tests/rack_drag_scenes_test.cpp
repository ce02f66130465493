// The drag update of a rack route on the saved rack scenes, with the generator calls recorded on
// their way to the real generators: what each start part asks the generators for, what the
// preview slots keep of it, and a generator that draws nothing.
#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "rack_generator_recorder.h"
#include "rack_route_scenes.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/rack/rack_drag_preview.h"
#include "tarvo/rack/rack_drag_updates.h"
#include "tarvo/rack/rack_finish_on_part.h"
#include "tarvo/rack/rack_fitting_state.h"
#include "tarvo/rack/rack_palette_view.h"
#include "tarvo/rack/rack_part_queries.h"
#include "tarvo/rack/rack_piece_rebuild.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/document_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarvo::rack {
namespace {

using testing::RackGeneratorCall;
using testing::RackScene;

// Each test opens a saved scene, builds a preview with Preview, and then calls Update, which runs
// one drag step to a given point. What the step did is read back from three places: the recorder's
// calls, the entities in the drag, and RackPieceTable. The sizes, levels and table live outside
// the fixture, so SetUp sets the sizes and levels again for each test, and tests that read the
// table after an update mostly empty it first. The palette belongs to the fixture and keeps its
// values between the cases of one test.
class RackDragScenesTest : public tarvo::testing::TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        RackMainWidth = RackBranchWidth = 300;
        RackMainHeight = RackBranchHeight = 100;
        RackBranchLevel = 2500;
        RackRouteLevel = 2500;
        // RackCore_DragUpdate is handed drag.Data(), not the CDrag itself, so the data has to
        // point back to the drag that holds the preview.
        drag.Data().drag = &drag;
    }
    void TearDown() override
    {
        // The preview entities go first, while the document is still locked; the lock is released
        // before the base fixture tears down.
        drag.RemoveAll(1);
        lock.reset();
        CSecCtrl::Clear();
        TarvoTest::TearDown();
    }
    void Open(RackScene scene)
    {
        // A test may open several scenes, so the lock on the previous document is released before
        // the drawing it belongs to is replaced. ASSERT_NE leaves only this function, which is why
        // the tests wrap the call in ASSERT_NO_FATAL_FAILURE.
        lock.reset();
        drawing = testing::OpenRackScene(scene, Root() / "scenes");
        ASSERT_NE(drawing.document, nullptr) << drawing.file;
        lock.emplace(*drawing.document);
    }
    // The name is looked up in the scene opened last, so ids have to be fetched again after each
    // Open.
    host::ObjectId Part(const wchar_t* name) const { return drawing.Part(name); }
    // The preview of a kind for a route starting at (5000,0).
    void Preview(int kind)
    {
        (void)BuildRackDragPreview(kind, drag, {5000, 0, 0}, {0, 0, 0}, {5000, 4000, 0},
                                   {9000, 0, 0}, {}, palette);
    }
    // The line starts at the route start, and only its end moves, so its direction alone sets the
    // turn: (9000,0) goes straight on along X, (5000,4000) turns by 90 degrees. The picked list is
    // taken by value, so a change to it does not reach the caller.
    int Update(const host::Point3d& current, host::ObjectIdList picked)
    {
        const host::Line line({5000, 0, 0}, current);
        return RackCore_DragUpdate(drag.Data(), palette, line, picked);
    }
    // The ids in the definition behind a slot. The list is also empty when the slot holds no block
    // reference, so tests that compare two lists first assert that the earlier one is not empty.
    // Comparing ids also catches a definition whose entities were swapped for an equal number of
    // others.
    host::ObjectIdList BlockEntities(int slot) const
    {
        auto* reference = dynamic_cast<host::BlockReference*>(drag.At(slot));
        if (reference == nullptr)
            return {};
        return host::OpenForRead<host::BlockRecord>(reference->BlockRecordId())->EntityIds();
    }
    std::wstring BlockName(int slot) const
    {
        auto* reference = dynamic_cast<host::BlockReference*>(drag.At(slot));
        if (reference == nullptr)
            return {};
        return host::OpenForRead<host::BlockRecord>(reference->BlockRecordId())->Name();
    }
    // The flag starts at -1, so a slot for which At() writes nothing matches neither 0 (hidden)
    // nor 1 (shown).
    int Shown(int slot) const
    {
        int flag = -1;
        (void)drag.At(slot, &flag);
        return flag;
    }
    // The table outlives a single update. Emptying it first means that a filled slot was written
    // by the update under test.
    void ClearSlots()
    {
        for (RackPieceSlot& slot : RackPieceTable)
            slot = {};
    }
    // The slot keeps the code and the record the generator was handed (p10 then holds the view).
    static void ExpectSlotKeeps(const RackPieceSlot& slot, const RackGeneratorCall& call)
    {
        EXPECT_EQ(slot.code, call.code);
        // The values are compared exactly because the slot is expected to hold copies of the
        // record, not recomputed numbers.
        for (std::size_t i = 0; i < 10; ++i)
            EXPECT_EQ(slot.params[i], call.record[i]) << "p" << i;
        EXPECT_EQ(slot.params[10], static_cast<double>(call.view));
    }

    testing::RackSceneDrawing drawing;
    // Optional because there is no document to lock until Open has run, and because each Open
    // replaces it.
    std::optional<host::DocumentLock> lock;
    // Tests clear it between Preview and Update, so that calls made while building the preview are
    // not counted as calls of the update.
    testing::RackGeneratorRecorder recorder;
    CDrag drag;
    CCRackView palette;
};

// Checks the scenes themselves, so that a wrong part type shows up here and not as a puzzling
// failure in a drag test.
TEST_F(RackDragScenesTest, SavedScenesHoldWhatTheEngineReads)
{
    struct Case {
        RackScene scene;
        const wchar_t* part;
        int type;
    } cases[] = {
        {RackScene::Equipment, L"KK-001", 0},        {RackScene::Pieces, L"RTM-002", 1},
        {RackScene::Bends, L"RBL-001", 2},           {RackScene::Tee, L"RBT-001", 3},
        {RackScene::Cross, L"RBC-001", 4},           {RackScene::RiserSection, L"RBS-001", 6},
        {RackScene::FortyFiveBend, L"RB45L-001", 8}, {RackScene::SlopedPiece, L"RTM-001", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::RackSceneName(c.scene));
        ASSERT_NO_FATAL_FAILURE(Open(c.scene));
        ASSERT_TRUE(Part(c.part).IsValid());
        EXPECT_EQ(GetRackPartType(Part(c.part)), c.type);
    }
    // This reads the drawing the loop left open, so the SlopedPiece row has to stay last in the
    // table.
    double slope = 0.0, level = 0.0;
    EXPECT_EQ(GetRackPartData(Part(L"RTM-001"), 1, {.level = &level, .slope = &slope}), 0);
    EXPECT_EQ(slope, 0.5);
    EXPECT_EQ(level, 2500.0);

    // Of two risers at one point in one route group the shorter goes.
    ASSERT_NO_FATAL_FAILURE(Open(RackScene::StackedRisers));
    ASSERT_TRUE(Part(L"group").IsValid());
    // The call does more than answer: afterwards RBS-001 can no longer be opened, while RBS-002
    // still can.
    EXPECT_TRUE(RackCore_IsShorterDuplicateRiser(Part(L"group"), Part(L"RBS-001")));
    EXPECT_FALSE(RackCore_IsShorterDuplicateRiser(Part(L"group"), Part(L"RBS-002")));
    EXPECT_FALSE(host::OpenForRead<host::BlockReference>(Part(L"RBS-001")));
    EXPECT_TRUE(host::OpenForRead<host::BlockReference>(Part(L"RBS-002")));
}

TEST_F(RackDragScenesTest, StartAlongAStraightPieceHidesTheBendUnlessItsKindIsTwoOrThree)
{
    ASSERT_NO_FATAL_FAILURE(Open(RackScene::Pieces));
    struct Case {
        const char* name;
        bool slopeMode;
        int slopeDirection;  // 1 up, 2 down: the first slope step bends with kind 2 or 3
        int bendKind;        // the palette's bend row
        int shown;
        std::uint32_t view;  // of the free-connection elbow; 0: no generator runs
    } cases[] = {{"plain bend", false, 0, 0, 0, 0},
                 {"outside bend", false, 0, 1, 0, 0},
                 {"slope up: kind 2", true, 1, 0, 1, 5},
                 {"slope down: kind 3", true, 2, 0, 1, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every palette field that the cases vary is set on each pass, since the palette keeps the
        // values of the case before.
        palette.bendStyleChoice = c.bendKind;
        palette.slopeFlag = c.slopeMode;
        palette.slopeDirection = c.slopeDirection;
        palette.slopeStep = 1;
        Preview(0);
        ClearSlots();
        recorder.Clear();
        ASSERT_EQ(Update({9000, 0, 0}, {Part(L"RTM-001")}), 0);
        EXPECT_EQ(Shown(0), c.shown);
        // With slope mode off the generator is not even asked, so there is no call to compare with
        // the slot.
        if (c.view == 0) {
            EXPECT_TRUE(recorder.Calls().empty()) << "no bend along the piece";
            continue;
        }
        ASSERT_EQ(recorder.Calls().size(), 1u);
        const RackGeneratorCall& call = recorder.Calls().back();
        EXPECT_EQ(call.code, L"LJDF30");
        EXPECT_EQ(call.view, c.view);
        EXPECT_TRUE(call.drew) << "drawn at the palette's slope angle";
        EXPECT_EQ(call.record[0], 300.0) << "the start piece's width";
        EXPECT_EQ(call.record[1], 100.0);
        EXPECT_EQ(call.record[4], 45.0) << "the palette's slope angle";
        ExpectSlotKeeps(RackPieceTable[0], call);
    }
    // A corner while sloping falls back to the palette's bend row: the plain bend for row 0.
    palette.slopeDirection = 1;
    // The last case left slope mode on and bend row 0, and this corner depends on both. The drag
    // now turns from X to Y, so it is no longer a run along the piece.
    Preview(0);
    recorder.Clear();
    ASSERT_EQ(Update({5000, 4000, 0}, {Part(L"RTM-001")}), 0);
    EXPECT_EQ(Shown(0), 1);
    ASSERT_EQ(recorder.Codes(), std::vector<std::wstring>{L"LJDF20"});
    EXPECT_TRUE(recorder.Calls()[0].drew);
    palette.slopeFlag = false;
    // And without slope mode the plain bend of the corner.
    palette.bendStyleChoice = 0;
    Preview(0);
    recorder.Clear();
    ASSERT_EQ(Update({5000, 4000, 0}, {Part(L"RTM-001")}), 0);
    ASSERT_EQ(recorder.Codes(), std::vector<std::wstring>{L"LJDF20"});
    // Entry 4 carries the turn here, from (5000,0) up to (5000,4000), where the slope cases above
    // had the slope angle of 45 in it.
    EXPECT_EQ(recorder.Calls()[0].record[4], 90.0) << "the bend angle";
    ExpectSlotKeeps(RackPieceTable[0], recorder.Calls()[0]);
}

TEST_F(RackDragScenesTest, SectionBendIsNamedByItsAngle)
{
    ASSERT_NO_FATAL_FAILURE(Open(RackScene::Pieces));
    // The scene counts as a section only once a plan lists it, so an empty second document is
    // adopted to play the plan.
    host::Document* const plan =
        host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
    ASSERT_NE(plan, nullptr);
    CSecCtrl::RegisterPlan({plan, {L"A"}, {drawing.document}});
    // CurrentRackDocumentKind takes no argument and depends on the current document, so the scene
    // is made current again after the plan was adopted.
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*drawing.document), host::Status::Ok);
    host::SetWorkingDatabase(&drawing.document->GetDatabase());
    ASSERT_EQ(CurrentRackDocumentKind(), RackDocumentKind::LinkedSection);
    // The X offset sets the angle. 4000 * tan(0.8°) is about 55.9, which gives 89.2 degrees and
    // still counts as a right angle; 4000 * tan(30°) is about 2309 to the left, which gives 120
    // degrees and takes the same prefix as 45.
    struct Case {
        const char* name;
        host::Point3d current;
        const wchar_t* prefix;
    } cases[] = {
        {"right angle", {5000, 4000, 0}, L"RBL"},
        {"89.2 degrees", {5000 + 4000 * std::tan(0.8 * 3.14159265358979 / 180.0), 4000, 0}, L"RBL"},
        {"45 degrees", {9000, 4000, 0}, L"RB45L"},
        {"120 degrees",
         {5000 - 4000 * std::tan(30.0 * 3.14159265358979 / 180.0), 4000, 0},
         L"RB45L"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Preview(0);
        recorder.Clear();
        ASSERT_EQ(Update(c.current, {Part(L"RTM-001")}), 0);
        EXPECT_TRUE(host::StartsWithCaseless(BlockName(0), c.prefix)) << host::ToUtf8(BlockName(0));
        // The prefix is wrapped in a wstring because comparing the wide character pointers would
        // compare addresses.
        if (std::wstring(c.prefix) != L"RBL")
            continue;
        EXPECT_FALSE(host::StartsWithCaseless(BlockName(0), L"RB45L"));
        // A right bend in a section is the vertical elbow of the main-beam representation.
        ASSERT_EQ(recorder.Calls().size(), 1u);
        const std::wstring code = recorder.Calls()[0].code;
        EXPECT_TRUE(code == L"LJDF21" || code == L"LJDF22") << host::ToUtf8(code);
        EXPECT_TRUE(recorder.Calls()[0].drew);
        ExpectSlotKeeps(RackPieceTable[0], recorder.Calls()[0]);
    }
}

TEST_F(RackDragScenesTest, CrossStartAnswersMinusOneAndGeneratesNothing)
{
    ASSERT_NO_FATAL_FAILURE(Open(RackScene::Cross));
    Preview(0);
    // Name and entities are noted after the preview is built and before the update, so any change
    // found later comes from the update.
    const std::wstring name = BlockName(0);
    const host::ObjectIdList entities = BlockEntities(0);
    ASSERT_FALSE(entities.empty());
    ClearSlots();
    recorder.Clear();
    EXPECT_EQ(Update({5000, 4000, 0}, {Part(L"RTM-001"), Part(L"RBC-001")}), -1);
    EXPECT_TRUE(recorder.Calls().empty());
    EXPECT_EQ(drag.Length(), 1);
    EXPECT_EQ(BlockName(0), name);
    EXPECT_EQ(BlockEntities(0), entities) << "the preview is unchanged";
    // The slots were emptied before the update, so an empty code shows that the rejected start
    // wrote nothing here.
    EXPECT_TRUE(RackPieceTable[0].code.empty());
}

TEST_F(RackDragScenesTest, RiserSectionGoesOnAtItsLowerEnd)
{
    ASSERT_NO_FATAL_FAILURE(Open(RackScene::RiserSection));
    Preview(4);
    ASSERT_EQ(drag.Length(), 2);
    // The riser is given both as the located part and as the picked one.
    drag.Data().locate.ids = {Part(L"RBS-001")};
    ClearSlots();
    recorder.Clear();
    ASSERT_EQ(Update({5000, 4000, 0}, {Part(L"RBS-001")}), 0);
    EXPECT_EQ(palette.shapeChangeMode, 3);
    EXPECT_EQ(RackPieceTable[0].level, 700.0) << "S401 1000 reaching down 300";
    // The difference between 1000 and 700, so level and count together describe the vertical
    // stretch.
    EXPECT_EQ(RackPieceTable[0].count, 300.0);
    const RackGeneratorCall* riser = recorder.Last(L"LRDF0");
    ASSERT_NE(riser, nullptr);
    EXPECT_TRUE(riser->drew);
    EXPECT_EQ(riser->record[0], 300.0);
    EXPECT_EQ(riser->record[1], 100.0);
    ExpectSlotKeeps(RackPieceTable[0], *riser);
    const RackGeneratorCall* elbow = recorder.Last(L"LJDF21");
    ASSERT_NE(elbow, nullptr) << "up: the outside elbow";
    ExpectSlotKeeps(RackPieceTable[1], *elbow);
}

TEST_F(RackDragScenesTest, EquipmentRiseIsGeneratedButHiddenWhileTheSwitchIsOff)
{
    ASSERT_NO_FATAL_FAILURE(Open(RackScene::Equipment));
    // Set before the preview is built. With the route at 2500 this leaves a rise of 1500, the
    // count expected in slot 0.
    RackBranchLevel = 1000;
    Preview(4);
    ASSERT_EQ(drag.Length(), 2);
    recorder.Clear();
    ASSERT_EQ(Update({5000, 4000, 0}, {Part(L"KK-001")}), 0);
    // Hidden does not mean skipped here: both entities are off, yet the elbow was generated and
    // slot 0 is filled, unlike the straight run along a piece, where no generator is called.
    EXPECT_EQ(Shown(0), 0);
    EXPECT_EQ(Shown(1), 0);
    const RackGeneratorCall* elbow = recorder.Last(L"LJDF30");
    ASSERT_NE(elbow, nullptr);
    EXPECT_EQ(elbow->view, 6u) << "rising from 1000 to 2500";
    EXPECT_EQ(RackPieceTable[0].level, 1000.0);
    EXPECT_EQ(RackPieceTable[0].count, 1500.0);
}

TEST_F(RackDragScenesTest, SlopeSetKeepsItsEntityCountsAndGeneratorsOverSamples)
{
    ASSERT_NO_FATAL_FAILURE(Open(RackScene::Pieces));
    Preview(5);
    // Raised only after the preview was built, so the first update is the one that meets the new
    // level.
    RackRouteLevel = 3500;
    ASSERT_EQ(Update({5000, 4000, 0}, {Part(L"RTM-001")}), 0);
    ASSERT_EQ(drag.Length(), 4);
    // The baseline is taken after a first update, not from the bare preview, because later updates
    // are compared with it.
    std::vector<std::size_t> counts;
    for (int slot = 0; slot < 4; ++slot)
        counts.push_back(BlockEntities(slot).size());
    recorder.Clear();
    ASSERT_EQ(Update({5000, 3000, 0}, {Part(L"RTM-001")}), 0);
    const std::vector<std::wstring> firstCodes = recorder.Codes();
    ASSERT_FALSE(firstCodes.empty());
    // One point on the other side of the piece, one at an oblique angle, and the first point
    // again. If an update added to the definitions instead of refilling them, the counts would
    // grow along the way.
    const host::Point3d samples[] = {{5000, -3000, 0}, {8000, 2000, 0}, {5000, 4000, 0}};
    for (const host::Point3d& p : samples) {
        recorder.Clear();
        ASSERT_EQ(Update(p, {Part(L"RTM-001")}), 0);
        // Comparing the whole lists checks the number and order of the generator calls as well as
        // their codes.
        EXPECT_EQ(recorder.Codes(), firstCodes);
        ASSERT_EQ(drag.Length(), 4);
        for (int slot = 0; slot < 4; ++slot)
            EXPECT_EQ(BlockEntities(slot).size(), counts[static_cast<std::size_t>(slot)]) << slot;
    }
}

TEST_F(RackDragScenesTest, BendTheGeneratorCannotDrawLeavesThePreviewAsItWas)
{
    ASSERT_NO_FATAL_FAILURE(Open(RackScene::Pieces));
    Preview(0);
    ASSERT_EQ(Update({5000, 4000, 0}, {Part(L"RTM-001")}), 0);
    ASSERT_FALSE(recorder.Calls().empty());
    // Copied, because Clear() below drops the recorded call it comes from.
    const std::wstring code = recorder.Calls().back().code;
    const host::ObjectIdList entities = BlockEntities(0);
    ASSERT_FALSE(entities.empty());
    // The refusal has to outlast the Clear() on the next line, as the check of drew further down
    // relies on it.
    recorder.Refuse(code);
    recorder.Clear();
    (void)Update({8000, 4000, 0}, {Part(L"RTM-001")});
    // Without this, an unchanged preview would prove nothing: the generator might simply not have
    // been asked.
    ASSERT_NE(recorder.Last(code), nullptr);
    EXPECT_FALSE(recorder.Last(code)->drew);
    EXPECT_EQ(BlockEntities(0), entities) << "an empty group leaves the definition as it was";
}

}  // namespace
}  // namespace tarvo::rack
