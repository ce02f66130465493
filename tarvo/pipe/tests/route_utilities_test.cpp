// The pipe route engine's utilities: part kinds by block name, heights and height texts, the
// symbol scale from the drawing scale, trailing zeros, settings switches, the route-mark block,
// single-line symbol tables, the drag callback list, the linked steps and the piece makers.
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/app/tests/linked_drawings_fixture.h"
#include "tarvo/app/tests/new_drawing_fixture.h"
#include "tarvo/pipe/common/pipe_replace.h"
#include "tarvo/pipe/engine/drag_callbacks.h"
#include "tarvo/pipe/engine/linked_steps.h"
#include "tarvo/pipe/engine/part_kinds.h"
#include "tarvo/pipe/engine/route_makers.h"
#include "tarvo/pipe/engine/route_mark_block.h"
#include "tarvo/pipe/engine/route_texts.h"
#include "tarvo/pipe/engine/single_pipe_symbols.h"
#include "tarvo/pipe/engine/symbol_scale.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <optional>

namespace tarvo::testing {
namespace {

TEST(PipeEnginePartKind, TheBlockNameGivesTheKindAndAnUnlistedRbLetterNone)
{
    struct Case {
        const wchar_t* name;
        int kind;
    };
    // Longer prefixes have to be tried before shorter ones: RBSL is 5 and RBST is 6, while RBS
    // with anything else, such as RBSX, is 7. RT and RTM share kind 1. Letters count in their
    // case, so "rbl9-1" has no kind, and neither has a bare "RB" without a third character.
    const Case cases[] = {
        {L"KK-0001", 0}, {L"RT-0001", 1}, {L"RTM-0001", 1}, {L"RBL-1", 2}, {L"RBT-1", 3},
        {L"RBC-1", 4},   {L"RBSL-1", 5},  {L"RBST9-1", 6},  {L"RBS-1", 7}, {L"RBSX", 7},
        {L"RBR-1", 8},   {L"RBE-1", 9},   {L"RB4", 10},     {L"RB9", 11},  {L"RBH-1", 12},
        {L"RBQ-1", -1},  {L"rbl9-1", -1}, {L"RB", -1},      {L"LINE", -1}, {L"", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        EXPECT_EQ(tarvo::pipe::EnginePartKindOfName(c.name), c.kind);
    }
}

class RouteUtilitiesTest : public NewDrawingTest {
protected:
    void SetUp() override
    {
        // If the base SetUp fails fatally, this one stops too, before the builder uses the
        // database.
        ASSERT_NO_FATAL_FAILURE(NewDrawingTest::SetUp());
        UseSettingsText("");
        builder.emplace(Db());
    }
    void TearDown() override
    {
        builder.reset();
        // The drawing scale and the symbol scale record are shared by the whole process. The scale
        // test leaves realSize and paletteChanged set, which would change later results if they
        // were not put back here.
        KxComn_SetScale(1.0);
        PipeSymbolScale() = {};
        NewDrawingTest::TearDown();
    }
    std::optional<kxcomn_test::RouteDrawingBuilder> builder;
};

TEST_F(RouteUtilitiesTest, PlacedPartsAndOtherObjectsHaveTheirKinds)
{
    const host::ObjectId riser = builder->PartAt(L"RBH-001", {0, 0, 0}, {}, 1, {});
    const host::ObjectId other = builder->PartAt(L"RBQ-001", {0, 0, 0}, {}, 1, {});
    // The kind comes from the block name, by id or through an opened entity alike. A null id or
    // pointer gives -1, as an unlisted name does.
    EXPECT_EQ(PipeComn_GetPartKind(riser), 12);
    EXPECT_EQ(PipeComn_GetPartKind(other), -1);
    EXPECT_EQ(PipeComn_GetPartKind(host::ObjectId()), -1);
    auto opened = host::OpenForRead<host::Entity>(riser);
    EXPECT_EQ(PipeComn_GetEntityPartKind(opened.get()), 12);
    EXPECT_EQ(PipeComn_GetEntityPartKind(nullptr), -1);
}

TEST_F(RouteUtilitiesTest, TheSymbolScaleFollowsTheDrawingScale)
{
    struct Case {
        const char* name;
        const wchar_t* list;
        double drawingScale;
        double factor;
        double expected;
    };
    // The result is a step value times scale / 100 times the factor. Without a list, 1:50 gives
    // 1.25 * 0.5 = 0.625 and 1:200 gives 0.8 * 2 = 1.6. A list supplies the step value by scale:
    // its second entry at 1:100, its third at 1:50, its sixth at 1:15, where "6/8" is read as 6.
    // At 1:5 and 1:500 no entry applies and scale / 100 remains.
    const Case cases[] = {
        {"1:50", nullptr, 50, 1, 0.625},
        {"1:100", nullptr, 100, 1, 1.0},
        {"1:200", nullptr, 200, 1, 1.6},
        {"1:20", nullptr, 20, 1, 0.2},
        {"1:50 twice", nullptr, 50, 2, 1.25},
        {"list at 1:50", L"1,2,3,4,5,6", 50, 1, 3 * 50 / 100.0},
        {"list at 1:100", L"1,2,3,4,5,6", 100, 1, 2.0},
        {"list at 1:15, the sixth ends at /", L"1,2,3,4,5,6/8", 15, 1, 6 * 15 / 100.0},
        {"list at 1:5", L"1,2,3,4,5,6", 5, 1, 0.05},
        {"list at 1:500", L"1,2,3,4,5,6", 500, 1, 5.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The drawing scale is not an argument of the calls below, so it has to be set before
        // them.
        KxComn_SetScale(c.drawingScale);
        PipeComn_SetDragScale(c.list, c.factor);
        EXPECT_NEAR(PipeComn_GetSymbolScale(), c.expected, 1e-12);
        EXPECT_NEAR(PipeSymbolScale().displayFactor, c.expected, 1e-12);
    }
    // Real-size drawing uses symbols at scale 1; the display factor is still kept.
    PipeSymbolScale().realSize = true;
    KxComn_SetScale(50);
    PipeComn_SetSymbolScale(nullptr, 1);
    EXPECT_EQ(PipeComn_GetSymbolScale(), 1.0);
    EXPECT_NEAR(PipeSymbolScale().displayFactor, 0.625, 1e-12);

    // The scale calls above leave this flag down; dropping the drag cache is what raises it.
    EXPECT_FALSE(PipeSymbolScale().paletteChanged);
    PipeComn_InvalidateDragCache();
    EXPECT_TRUE(PipeSymbolScale().paletteChanged);
}

TEST_F(RouteUtilitiesTest, TopCentreAndBottomHeightsOfAPart)
{
    // The offset $P04 is subtracted for the top and added for the bottom: 2500 - (-50) = 2550 and
    // 2500 + (-50) = 2450. The centre is S401 itself.
    const host::ObjectId part =
        builder->PartAt(L"RBL-001", {0, 0, 0}, {}, 1, {{L"S401", L"2500"}, {L"$P04", L"-50"}});
    EXPECT_EQ(PipeComn_GetPartLevel(part, 0, nullptr), 2550);
    EXPECT_EQ(PipeComn_HeightByReference(part, 1, nullptr), 2500);
    EXPECT_EQ(PipeComn_GetPartLevel(part, 2, nullptr), 2450);

    // Without an offset of its own the palette's remembered one counts, except in mode 2.
    const host::ObjectId bare = builder->PartAt(L"RBL-002", {0, 0, 0}, {}, 1, {{L"S401", L"2500"}});
    // The remembered offset works like the part's own: 2500 + 30 = 2530 at the top and 2500 - 30 =
    // 2470 at the bottom.
    PipeLevelMemory palette{L"-30", 0};
    EXPECT_EQ(PipeComn_GetPartLevel(bare, 0, &palette), 2530);
    EXPECT_EQ(PipeComn_GetPartLevel(bare, 2, &palette), 2470);
    // In drawing mode 2 the remembered offset is left out, so the top equals the centre, as it
    // does without a palette.
    palette.drawingMode = 2;
    EXPECT_EQ(PipeComn_GetPartLevel(bare, 0, &palette), 2500);
    EXPECT_EQ(PipeComn_GetPartLevel(bare, 0, nullptr), 2500);
}

TEST_F(RouteUtilitiesTest, TheHeightTextOfAPartTakesItsOffset)
{
    const host::ObjectId offset =
        builder->PartAt(L"RBL-001", {0, 0, 0}, {}, 1, {{L"S401", L"2500"}, {L"$P04", L"-50"}});
    // A positive offset lowers the result, 2500 - 30.5 = 2469.5, and the half is kept in the text.
    const host::ObjectId half =
        builder->PartAt(L"RBL-002", {0, 0, 0}, {}, 1, {{L"S401", L"2500"}, {L"$P04", L"30.5"}});
    // Without an offset the height is rounded to a whole number, 2500.7 to 2501.
    const host::ObjectId bare =
        builder->PartAt(L"RBL-003", {0, 0, 0}, {}, 1, {{L"S401", L"2500.7"}});
    std::wstring text;
    PipeComn_FormatSizeText(text, offset, nullptr);
    EXPECT_EQ(text, L"2550");
    PipeComn_FormatSizeText(text, half, nullptr);
    EXPECT_EQ(text, L"2469.5");
    PipeComn_FormatSizeText(text, bare, nullptr);
    EXPECT_EQ(text, L"2501");
    // A height passed in takes the place of the part's S401 and is changed in place: 3000 - (-50)
    // = 3050.
    std::wstring height = L"3000";
    PipeComn_FormatSizeText(text, offset, &height);
    EXPECT_EQ(height, L"3050");
    // Set again because the call before it overwrote the text.
    height = L"3000";
    PipeComn_FormatSizeText(text, bare, &height);
    EXPECT_EQ(height, L"3000") << "no offset: the text stays";
}

TEST(PipeTrimDecimalZeros, OnlyAPointWithExactlyThatManyZerosGoes)
{
    struct Case {
        const wchar_t* text;
        int count;
        const wchar_t* expected;
    };
    // What goes is a point followed by exactly count zeros at the end of the text. "12.00" with
    // count 1 stays because a zero, not the point, stands before the last zero, and "120" stays
    // because it has no point. ".0" is cut down to an empty text.
    const Case cases[] = {
        {L"12.0", 1, L"12"},  {L"12.00", 1, L"12.00"}, {L"120", 1, L"120"},
        {L"12.00", 2, L"12"}, {L"12.0", 2, L"12.0"},   {L"12.0", 0, L"12.0"},
        {L".0", 1, L""},      {L"0", 1, L"0"},         {L"12.50", 1, L"12.50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.text) + " " + std::to_string(c.count));
        std::wstring text = c.text;
        TrimDecimalZeros(text, c.count);
        EXPECT_EQ(text, c.expected);
    }
}

TEST_F(RouteUtilitiesTest, SwitchesAreOnWhenTheirValueSaysOnWithThreeFixedOnes)
{
    struct Case {
        bool written;  // the settings file holds the switches
        const wchar_t* key;
        bool on;
        const wchar_t* value;  // what the out value holds afterwards
    };
    // TARVO_XYZ and RC+POINT are on even when the file says OFF, and the out value is not written.
    // PIPE_DIR_SUCCEED is off even when the file says ON, though the text is handed back. For the
    // others it is enough that the value contains ON, as XONX does; a key that is not in the file
    // is off and empties the value.
    const Case cases[] = {
        {false, L"TARVO_XYZ", true, L"untouched"}, {false, L"RC+POINT", true, L"untouched"},
        {false, L"PIPE_DIR_SUCCEED", false, L""},  {false, L"QMTOOL", false, L""},
        {true, L"TARVO_XYZ", true, L"untouched"},  {true, L"RC+POINT", true, L"untouched"},
        {true, L"PIPE_DIR_SUCCEED", false, L"ON"}, {true, L"QMTOOL", true, L"XONX"},
        {true, L"SLOPE_TERMINATE", false, L"off"}, {true, L"MISSING", false, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.key) + (c.written ? " written" : " unread"));
        UseSettingsText("", c.written ? "TARVO_XYZ=OFF\nRC+POINT=OFF\nPIPE_DIR_SUCCEED=ON\n"
                                        "QMTOOL=XONX\nSLOPE_TERMINATE=off"
                                      : "");
        // The starting text tells a value left alone from one that was emptied.
        std::wstring value = L"untouched";
        EXPECT_EQ(IsIniOptionOn(nullptr, c.key, &value), c.on);
        EXPECT_EQ(value, c.value);
        // The out value is optional, and leaving it out must not change the answer.
        EXPECT_EQ(IsIniOptionOn(nullptr, c.key, nullptr), c.on);
    }
}

// Switches read from a settled settings file are kept while the file stays as it was; a changed
// file (size or time) or another host root is read again.
TEST_F(RouteUtilitiesTest, ASwitchKeptFromTheSettingsFileFollowsItsChanges)
{
    const fs::path file = Root() / "Windows" / "QZMEAEEEE2017.ini";
    // Sets the file's time ten seconds back so that it counts as settled. A file written just now
    // is read again at each question, since a second write could leave its size and time looking
    // the same.
    const auto settle = [&] {
        fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::seconds(10));
    };
    UseSettingsText("", "QMTOOL=ON");
    settle();
    EXPECT_TRUE(IsIniOptionOn(nullptr, L"QMTOOL", nullptr));
    // Asked twice so that the second question can be answered from the kept switches.
    EXPECT_TRUE(IsIniOptionOn(nullptr, L"QMTOOL", nullptr));
    // OFF is one character longer than ON, so the size alone shows the change.
    UseSettingsText("", "QMTOOL=OFF");
    settle();
    EXPECT_FALSE(IsIniOptionOn(nullptr, L"QMTOOL", nullptr)) << "another size";
    // ONF is as long as OFF and, containing ON, means on. With the size equal, only the time, 20
    // seconds back instead of 10, shows the change.
    UseSettingsText("", "QMTOOL=ONF");
    fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::seconds(20));
    EXPECT_TRUE(IsIniOptionOn(nullptr, L"QMTOOL", nullptr)) << "the same size, another time";
    // Again the same length, but without settling, so the fresh file has to be read even though
    // its size matches.
    UseSettingsText("", "QMTOOL=OFF");
    EXPECT_FALSE(IsIniOptionOn(nullptr, L"QMTOOL", nullptr)) << "changed just now";
}

TEST_F(RouteUtilitiesTest, TheRouteMarkBlockHoldsItsPointsCentreLineAndSides)
{
    host::ObjectId made;
    ASSERT_EQ(PipeComn_MakeRouteMarkBlock(&made, 60.0), 0);
    auto reference = host::OpenForRead<host::BlockReference>(made);
    ASSERT_TRUE(reference);
    EXPECT_TRUE(reference->Position().IsEqualTo({0, 0, 0}));
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    ASSERT_TRUE(block);
    std::array<wchar_t, 1024> name{};
    ASSERT_EQ(KxComn_GetIDByBlockName(made, name.data()), 0);
    EXPECT_TRUE(std::wstring(name.data()).starts_with(L"RTM")) << host::ToUtf8(name.data());
    int connections = 0, lengths = 0;
    // Filled in the order of the block's entities, so the comparison below also fixes that the
    // upper side is drawn before the lower one.
    std::vector<double> sides;
    for (const host::ObjectId id : block->EntityIds()) {
        if (auto point = host::OpenForRead<host::PointEntity>(id)) {
            // The points differ by layer alone: two mark the connections and two the length.
            connections += point->Layer() == KXCONECT_LAYER ? 1 : 0;
            lengths += point->Layer() == KXLENGTH_LAYER ? 1 : 0;
            EXPECT_EQ(point->ColorIndex(), 2);
        } else if (auto line = host::OpenForRead<host::Line>(id)) {
            if (line->Layer() == KXCENTERLINE_LAYER) {
                EXPECT_EQ(line->ColorIndex(), 1);
                EXPECT_TRUE(line->End().IsEqualTo({100, 0, 0}));
            } else {
                EXPECT_EQ(line->ColorIndex(), 0);
                sides.push_back(line->Start().y);
            }
        }
    }
    EXPECT_EQ(connections, 2);
    EXPECT_EQ(lengths, 2);
    EXPECT_EQ(sides, (std::vector<double>{30.0, -30.0}));
    // The RTM name makes the finished block count as a route piece, kind 1.
    EXPECT_EQ(PipeComn_GetPartKind(made), 1);
}

TEST_F(RouteUtilitiesTest, TheSinglePipeSymbolComesFromTheTableOfTheShapeFolder)
{
    const fs::path single = SystemDir() / "単線配管";
    WriteBytes(single / "一般" / "ELB.csv", "SSNM|一般/ELB-S|6|0|99|0|\n");
    WriteBytes(single / "排水" / "ELB.csv", "SSNM|排水/ELB-S|6|0|99|0|\n");
    WriteBytes(single / "冷媒" / "ELB.csv", "SSNM|冷媒/ELB-S|6|0|99|0|\n");
    struct Case {
        int shape;
        const wchar_t* symbol;
    };
    // The shape number chooses the folder, and -1 is treated like 0. The symbol is the second
    // field of the table's line.
    const Case cases[] = {
        {0, L"一般/ELB-S"}, {1, L"排水/ELB-S"}, {5, L"冷媒/ELB-S"}, {-1, L"一般/ELB-S"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        std::wstring symbol;
        // Given a full path, the search uses the file name to find the table of the same name in
        // the shape's folder; the calls further down pass the bare name.
        ASSERT_EQ(PipeComn_FindSinglePipeSymbol(nullptr, L"C:\\kx\\Parts\\配管\\ELB.csv", symbol,
                                                c.shape),
                  0);
        EXPECT_EQ(symbol, c.symbol);
    }
    // An order table names the folders of the shapes.
    WriteBytes(single / "単線配管.odr", "排水|1\n一般|2\n");
    std::wstring symbol;
    // The order table numbers its folders from 1 while shapes count from 0, so shape 0 now takes
    // the entry numbered 1 instead of the folder it had before.
    ASSERT_EQ(PipeComn_FindSingleLineDrawing(nullptr, L"ELB.csv", symbol, 0), 0);
    EXPECT_EQ(symbol, L"排水/ELB-S");
    ASSERT_EQ(PipeComn_FindSinglePipeSymbol(nullptr, L"ELB.csv", symbol, 5), 0);
    EXPECT_EQ(symbol, L"冷媒/ELB-S") << "past the order table's entries";
    // No folder holds a table of this name, so the search fails.
    EXPECT_EQ(PipeComn_FindSinglePipeSymbol(nullptr, L"TEE.csv", symbol, 0), -1);
    UseSettingsText("");
    // The symbol tables stay on disk; what goes is the Windows folder with the settings, and
    // without it the system folder cannot be found.
    fs::remove_all(Root() / "Windows");
    fs::create_directories(Root() / "Windows");
    EXPECT_EQ(PipeComn_FindSinglePipeSymbol(nullptr, L"ELB.csv", symbol, 0), -1)
        << "no system folder";
}

// Starts at 0 and is not reset, so the result 1 expected below holds only while nothing calls the
// callback earlier.
int g_callbackCalls = 0;
int CountingCallback(dragdata*, host::ObjectIdList*, CPipeView*, int)
{
    return ++g_callbackCalls;
}

TEST(PipeDragCallbacks, TheListHoldsOnlyTheRegisteredEngineCallback)
{
    tarvo::pipe::SetRouteDrawingCallback(nullptr);
    // An entry put in by hand shows that registering empties the list first, even when there is no
    // engine callback to add.
    PipeDragCallbackList().push_back(&CountingCallback);
    PipeComn_RegisterDragCallback();
    EXPECT_TRUE(PipeDragCallbackList().empty()) << "no engine has registered";
    tarvo::pipe::SetRouteDrawingCallback(&CountingCallback);
    PipeComn_RegisterDragCallback();
    // Registering twice must leave one entry, or a drag would run the engine's callback twice.
    PipeComn_RegisterDragCallback();
    ASSERT_EQ(PipeDragCallbackList().size(), 1u);
    EXPECT_EQ(PipeDragCallbackList().front()(nullptr, nullptr, nullptr, 0), 1);
    // The engine callback outlives the test, so it is cleared and the list emptied to match.
    tarvo::pipe::SetRouteDrawingCallback(nullptr);
    PipeComn_RegisterDragCallback();
    EXPECT_TRUE(PipeDragCallbackList().empty());
}

class LinkedStepsTest : public LinkedDrawingsTest {
protected:
    void TearDown() override
    {
        // The engine hooks are process-wide. Left set, they would make the test that expects no
        // engine fail, depending on the order of the tests.
        tarvo::pipe::SetDragStepBack(nullptr);
        tarvo::pipe::SetSectionMirrorParts(nullptr);
        mirrored.clear();
        LinkedDrawingsTest::TearDown();
    }
    struct Mirrored {
        std::wstring section;
        host::ObjectIdList ids;
        // True when the call passed a place for the plan's ids, which marks the step that draws in
        // the plan.
        bool planSide;
    };
    // The hooks below are lambdas without captures, so what they record or return has to be
    // static. That is also why TearDown clears this list.
    static inline std::vector<Mirrored> mirrored;
    static inline host::ObjectIdList stepBackIds;
};

TEST_F(LinkedStepsTest, WithoutTheEnginesNothingIsUndoneOrMirrored)
{
    host::ObjectId piece;
    {
        // The locks last only for this block: the piece is drawn under them, and they are released
        // before the steps under test run.
        const EditLocks locks(*this);
        piece = partsA->Piece(L"RT-001", {0, 0, 0}, {100, 0, 0}, 1);
    }
    PipeComn_StepBackAction(nullptr, nullptr);
    PipeComn_SendToLinkedSection({piece});
    EXPECT_FALSE(host::OpenForRead<host::Entity>(piece).get() == nullptr);
    // Without a hook the step back gives an empty list and mirroring gives -1, so a caller can
    // tell that nothing was done.
    EXPECT_TRUE(PipeComn_DragStepBack(nullptr, nullptr).empty());
    EXPECT_EQ(PipeComn_SectionMirrorParts(L"A", SecPlanRecord{}, {piece}, nullptr), -1);
}

TEST_F(LinkedStepsTest, TheUndoneStepErasesItsCounterpartsInTheLinkedDrawing)
{
    {
        const EditLocks locks(*this);
        stepBackIds = {partsA->Piece(L"RT-001", {0, 0, 0}, {100, 0, 0}, 1)};
    }
    // The hook reports the ids of the undone step, and erasing their counterparts is left to
    // PipeComn_UndoLinkedStep.
    tarvo::pipe::SetDragStepBack([](dragdata*, CPipeView*) { return stepBackIds; });
    PipeComn_UndoLinkedStep(nullptr, nullptr);
    EXPECT_EQ(host::OpenForRead<host::Entity>(stepBackIds.front()).get(), nullptr)
        << "erased in section A, the plan's first section";
    EXPECT_EQ(host::DocumentManager::Get().Current(), plan) << "the plan is current again";
}

TEST_F(LinkedStepsTest, ChangedPartsGoToEverySectionAndFromASectionFirstToThePlan)
{
    tarvo::pipe::SetSectionMirrorParts([](const std::wstring& section, const SecPlanRecord&,
                                          const host::ObjectIdList& ids,
                                          host::ObjectIdList* planIds) {
        mirrored.push_back({section, ids, planIds != nullptr});
        // A plan-side call has to hand back ids, as these are what the following sections are
        // given; one null id is enough here because the hook just records its calls.
        if (planIds != nullptr)
            *planIds = {host::ObjectId()};
        return 0;
    });
    const host::ObjectIdList changed{host::ObjectId()};
    // Called from the plan, so both sections are reached directly and no plan ids are asked for.
    PipeComn_PropagateToSections(changed);
    ASSERT_EQ(mirrored.size(), 2u);
    EXPECT_EQ(mirrored[0].section, L"A");
    EXPECT_EQ(mirrored[1].section, L"C");
    EXPECT_FALSE(mirrored[0].planSide);

    mirrored.clear();
    // From a section the order changes: its own name comes first with the plan ids requested, then
    // the remaining section. The number of calls stays two.
    MakeCurrent(*sectionC);
    PipeComn_PropagateToSections(changed);
    ASSERT_EQ(mirrored.size(), 2u);
    EXPECT_EQ(mirrored[0].section, L"C");
    EXPECT_TRUE(mirrored[0].planSide) << "drawn in the plan first";
    EXPECT_EQ(mirrored[1].section, L"A") << "then in the other section, C skipped";
    EXPECT_FALSE(mirrored[1].planSide);
}

}  // namespace
}  // namespace tarvo::testing
