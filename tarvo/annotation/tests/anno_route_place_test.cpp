// Annotation texts inside route blocks: the texts made from a part's values, where they stand
// beside the part, their placing, moving and erasing, and the switches around the rebuilds.
#include "anno_placement_fixture.h"
#include "tarvo/annotation/anno_modify_commands.h"
#include "tarvo/annotation/anno_modify_context.h"
#include "tarvo/annotation/anno_modify_dialog.h"
#include "tarvo/annotation/anno_route_place.h"
#include "tarvo/annotation/anno_route_texts.h"
#include "tarvo/common/annotation_settings.h"
#include "tarvo/annotation/leader_settings.h"
#include "tarvo/common/route_sign_switches.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "tarvo/common/rebuild/rebuild_switches.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

namespace annotation = tarvo::annotation;

class AnnoRoutePlaceTest : public AnnoPlacementTest {
protected:
    void SetUp() override
    {
        AnnoPlacementTest::SetUp();
        ResetAutoAnnoSettings();
        context = {};
    }
    void TearDown() override
    {
        DestroyAnnoModifyDialog();
        ResetAutoAnnoSettings();
        AnnoPlacementTest::TearDown();
    }
    host::ObjectId Duct(const wchar_t* shape, Attributes more, const std::wstring& name = L"RT-DUCT")
    {
        more.emplace_back(L"S016", shape);
        return Piece(name, {0, 0, 0}, {6000, 0, 0}, 2, std::move(more));
    }
    host::ObjectId BlockOf(host::ObjectId part)
    {
        return host::OpenForRead<host::BlockReference>(part)->ReferencedBlockId();
    }
    // The texts of the part's block on layer, with where they stand (block coordinates).
    std::vector<std::pair<std::wstring, host::Point3d>> TextsOn(host::ObjectId part,
                                                                 const std::wstring& layer)
    {
        std::vector<std::pair<std::wstring, host::Point3d>> found;
        for (const host::ObjectId id : LiveIds(BlockOf(part)))
            if (auto text = host::OpenForRead<host::Text>(id); text && text->Layer() == layer)
                found.emplace_back(text->TextString(), text->AlignmentPoint());
        return found;
    }
    annotation::AnnoModifyContext context;
};

TEST_F(AnnoRoutePlaceTest, SizeTextsFollowTheKindAndShape)
{
    AutoAnno_Settings().duct.RoundSizeSuffix = L"φ";
    struct Row {
        const char* name;
        host::ObjectId part;
        const wchar_t* text;
    };
    const Row rows[] = {
        {"pipe with the size affix", Pipe(0, L"50"), L"50A"},
        {"pipe whose size holds the mark", Pipe(600, L"φ50"), L"φ50"},
        {"rectangular duct", Duct(L"KAKU", {{L"S121", L"400"}, {L"S122", L"300"}}), L"400X300"},
        {"round duct", Duct(L"MARU", {{L"S120", L"250"}}), L"250φ"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::wstring text;
        ASSERT_TRUE(PartAnnoText(context, row.part, 1, text));
        EXPECT_EQ(text, row.text);
    }
    std::wstring none;
    EXPECT_FALSE(PartAnnoText(context, Piece(L"RT-W", {0, 0, 0}, {100, 0, 0}, 3, {}), 1, none))
        << "wiring gets no size text";

    kxcomn_test::PartSpec copper;
    copper.name = L"RT-CU";
    copper.connectMarks = {{0, 0, 0}, {6000, 0, 0}};
    copper.at = {0, 3000, 0};
    copper.linkRecord = L"1|冷媒・ドレン|冷媒管|0|CUPR|";
    copper.attributes = {{L"S120", L"15.88"}, {L"R120", L"5/8"}};
    const host::ObjectId refrigerant = builder->Place(copper);
    std::wstring r120;
    ASSERT_TRUE(PartAnnoText(context, refrigerant, 1, r120));
    EXPECT_EQ(r120, L"5/8") << "a copper refrigerant pipe shows its R120 alone";
}

TEST_F(AnnoRoutePlaceTest, ElevationTextsSignDecimalsWordsAndTheBaseHeightRecord)
{
    struct Row {
        const char* name;
        const wchar_t* level;
        int decimals;
        const wchar_t* text;
    };
    const Row rows[] = {
        {"above the floor", L"2500", 0, L"FL+2500"},
        {"on the floor", L"0", 0, L"FL±0"},
        {"below the floor", L"-150", 0, L"FL-150"},
        {"one decimal shows the fraction", L"2500.5", 1, L"FL+2500.5"},
        {"no decimals drop it", L"2500.5", 0, L"FL+2500"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const host::ObjectId duct = Duct(L"KAKU", {{L"S401", row.level}});
        context.partId = duct;
        context.elevDecimals = row.decimals;
        std::wstring text;
        ASSERT_TRUE(PartAnnoText(context, duct, 2, text));
        EXPECT_EQ(text, row.text);
    }

    // A pipe measured to its top: half of S120 when no material row and no $P04 give it.
    const host::ObjectId pipe = Piece(L"RT-PIPE", {0, 0, 0}, {6000, 0, 0}, 1,
                                      {{L"S120", L"100"}, {L"S401", L"2500"}, {L"S040", L"NONE"}});
    context = {};
    context.partId = pipe;
    context.elevWords = true;
    context.elevWordChoice = 1;
    std::wstring top;
    ASSERT_TRUE(PartAnnoText(context, pipe, 2, top));
    EXPECT_EQ(top, L"TOP FL+2550");

    ASSERT_EQ(hostutil::WriteXDataStrings(pipe, L"KX_BUKUMI_BASEHEIGHT", {L"FL+9999", L"9999"}),
              hostutil::XDataWrite::Written);
    std::wstring base;
    ASSERT_TRUE(PartAnnoText(context, pipe, 2, base));
    EXPECT_EQ(base, L"FL+9999") << "element 0 replaces the built text";
}

TEST_F(AnnoRoutePlaceTest, TheTextGoesOnTheCursorsSideAndOnTheAxisOfRectangularOutlines)
{
    const host::ObjectId pipe = Pipe(0, L"100");
    ASSERT_EQ(SetupAnnoTarget(context, pipe, pipe), 0);
    EXPECT_TRUE(context.placeNew) << "the part itself, not a text, was picked";
    context.textHeight = 250;
    host::Point3d above, below;
    ASSERT_EQ(AlongRoutePosition(context, above, {2000, 400, 0}, false), 0);
    EXPECT_EQ(context.otherSide, 0);
    EXPECT_TRUE(above.IsEqualTo({2000, 50, 0})) << above.x << "," << above.y;
    ASSERT_EQ(AlongRoutePosition(context, below, {2000, -400, 0}, false), 0);
    EXPECT_EQ(context.otherSide, 1);
    EXPECT_TRUE(below.IsEqualTo({2000, -300, 0})) << "the text height further away: " << below.y;

    const host::ObjectId outline =
        Duct(L"KAKU", {{L"S121", L"400"}, {L"S122", L"300"}}, L"RTM-DUCT");
    annotation::AnnoModifyContext rtm;
    ASSERT_EQ(SetupAnnoTarget(rtm, outline, outline), 0);
    EXPECT_TRUE(rtm.isRtm);
    host::Point3d onAxis;
    ASSERT_EQ(AlongRoutePosition(rtm, onAxis, {2000, 700, 0}, false), 0);
    EXPECT_TRUE(onAxis.IsEqualTo({2000, 0, 0})) << onAxis.y;
}

TEST_F(AnnoRoutePlaceTest, AnOutlinedPipeKeepsItsTextClearOfTheOuterDiameterFromATableInTheFolder)
{
    const fs::path materials = SystemDir() / fs::path(u8"材質");
    fs::create_directories(materials);
    WriteBytes(materials / "SGP-RT.csv", "100|100A|114.3|\n");
    struct Row {
        const char* name;
        const wchar_t* material;
        double y;  // of the text beside the pipe at y = 0
    };
    const Row rows[] = {
        {"the material's table", L"SGP", 114.3 / 2 + 50},
        {"a parent step is refused", L"..\\SGP", 0.0},
        {"a root is refused", L"/SGP", 0.0},
        {"a drive is refused", L"C:SGP", 0.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const host::ObjectId pipe = Piece(L"RTM-PIPE", {0, 0, 0}, {6000, 0, 0}, 1,
                                          {{L"S120", L"100"}, {L"S040", row.material}});
        annotation::AnnoModifyContext rtm;
        ASSERT_EQ(SetupAnnoTarget(rtm, pipe, pipe), 0);
        host::Point3d at;
        ASSERT_EQ(AlongRoutePosition(rtm, at, {2000, 400, 0}, false), 0);
        EXPECT_NEAR(at.y, row.y, 1e-9);
    }
}

TEST_F(AnnoRoutePlaceTest, APartPickedItselfGetsANewTextThatReplacesTheOld)
{
    const host::ObjectId pipe = Pipe(1200, L"150");
    context.mode = 1;
    ASSERT_EQ(SetupAnnoTarget(context, pipe, pipe), 0);
    context.pickPoint = {5000, 1200, 0};
    ASSERT_EQ(PlaceAnnotation(context, true), 0);
    const host::ObjectId drawnBlock = BlockOf(pipe);
    const host::Handle handle = pipe.GetHandle();
    ASSERT_EQ(PlaceAnnotation(context, true), 0);
    const auto texts = TextsOn(pipe, KXANNOSIZE_LAYER);
    ASSERT_EQ(texts.size(), 1u) << "the second placing erased the first";
    EXPECT_EQ(texts[0].first, L"150A");
    EXPECT_TRUE(texts[0].second.IsEqualTo({5000, 50, 0})) << texts[0].second.y;
    auto text = host::OpenForRead<host::Text>(FindAnnoTextId(pipe, 1));
    ASSERT_TRUE(text);
    EXPECT_DOUBLE_EQ(text->Height(), 250.0);
    EXPECT_EQ(text->HorizontalMode(), host::TextHorzMode::Center);
    EXPECT_EQ(text->VerticalMode(), host::TextVertMode::Base);
    EXPECT_NE(BlockOf(pipe), drawnBlock) << "the piece is drawn again along its run";
    EXPECT_EQ(pipe.GetHandle(), handle);
    EXPECT_EQ(annotation::AnnotationMoveSwitch(), 0);
    EXPECT_EQ(tarvo::routeedit::HatchClipOff, 0);
}

TEST_F(AnnoRoutePlaceTest, AMovedTextTakesThePositionAndTheEditedValue)
{
    const host::ObjectId pipe = Pipe(0, L"100");
    context.mode = 1;
    ASSERT_EQ(SetupAnnoTarget(context, pipe, pipe), 0);
    context.pickPoint = {3000, 0, 0};
    ASSERT_EQ(PlaceAnnotation(context, true), 0);
    const host::ObjectId text = FindAnnoTextId(pipe, 1);
    ASSERT_EQ(SetupAnnoTarget(context, text, pipe), 0);
    EXPECT_FALSE(context.placeNew);
    LoadAnnoValues(context);
    EXPECT_EQ(context.diameterText, L"100");
    context.value1 = L"125";
    ASSERT_EQ(MoveAnnoText(context, {1000, 300, 0}), 0);
    const auto texts = TextsOn(pipe, KXANNOSIZE_LAYER);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].first, L"125A");
    EXPECT_TRUE(texts[0].second.IsEqualTo({1000, 300, 0}));
}

TEST_F(AnnoRoutePlaceTest, ErasingTheLastAnnotationRebuildsWithoutTheAutomaticNotes)
{
    const host::ObjectId pipe = Pipe(0, L"100");
    context.mode = 1;
    ASSERT_EQ(SetupAnnoTarget(context, pipe, pipe), 0);
    context.pickPoint = {3000, 0, 0};
    ASSERT_EQ(PlaceAnnotation(context, true), 0);
    const host::ObjectId annotated = BlockOf(pipe);
    ASSERT_EQ(EraseAnnotation(context, 0, 0, 0), 0);
    EXPECT_TRUE(TextsOn(pipe, KXANNOSIZE_LAYER).empty());
    EXPECT_NE(BlockOf(pipe), annotated) << "the piece is drawn again without the note";
    EXPECT_TRUE(AutoAnno_Settings().pipe.sizeEntry) << "the flags are back after the rebuild";
    EXPECT_EQ(annotation::KeepBlockSwitch(), 0);

    const host::ObjectId erased = BlockOf(pipe);
    ASSERT_EQ(EraseAnnotation(context, 0, 2, 0), 0);
    EXPECT_EQ(BlockOf(pipe), erased) << "which 2: the next text is in the same part";
}

TEST_F(AnnoRoutePlaceTest, TargetsAreBoundedAndAddedOnce)
{
    const host::ObjectId first = Pipe(0, L"100");
    const host::ObjectId second = Pipe(600, L"125");
    context.mode = 1;
    ASSERT_EQ(SetupAnnoTarget(context, first, first), 0);
    EXPECT_TRUE(AddAnnoTarget(context, second));
    EXPECT_FALSE(AddAnnoTarget(context, second)) << "already a target";
    EXPECT_EQ(context.targets.size(), 2u);
    EXPECT_EQ(context.kinds, (std::vector<int>{1, 1}));
    while (context.targets.size() < annotation::kMaxLeaderTargets)
        ASSERT_TRUE(context.AddTarget(first));
    EXPECT_FALSE(AddAnnoTarget(context, Pipe(1200, L"150"))) << "the 129th part is refused";
}

TEST_F(AnnoRoutePlaceTest, ThePickedTextMustBeOfTheModesLayer)
{
    const host::ObjectId pipe = Pipe(0, L"100");
    context.mode = 1;
    ASSERT_EQ(SetupAnnoTarget(context, pipe, pipe), 0);
    context.pickPoint = {3000, 0, 0};
    ASSERT_EQ(PlaceAnnotation(context, true), 0);
    const host::ObjectId size = FindAnnoTextId(pipe, 1);
    context.mode = 2;
    EXPECT_EQ(SetupAnnoTarget(context, size, pipe), 1) << "a size text in the elevation mode";
    context.mode = 0;
    EXPECT_EQ(SetupAnnoTarget(context, size, pipe), 0) << "the delete mode takes any annotation";
    const host::ObjectId other = Piece(L"XX-PART", {0, 900, 0}, {100, 900, 0}, 1, {});
    EXPECT_EQ(SetupAnnoTarget(context, other, other), 1) << "no route part";
}

TEST_F(AnnoRoutePlaceTest, SnapAngleToStepRoundsToTheNearestStep)
{
    EXPECT_DOUBLE_EQ(SnapAngleToStep(30, 44), 30);
    EXPECT_DOUBLE_EQ(SnapAngleToStep(30, 46), 60);
    EXPECT_DOUBLE_EQ(SnapAngleToStep(30, 375), 0);
    EXPECT_DOUBLE_EQ(SnapAngleToStep(30, 345), 330);
}

TEST_F(AnnoRoutePlaceTest, TheAddinEntryPlacesSizesOnlyWhereNoneIsAndNeedsTheDialog)
{
    const host::ObjectId bare = Pipe(0, L"100");
    const host::ObjectId noted = Pipe(600, L"125");
    annotation::AnnoModifyContext& shared = annotation::AnnoModify();
    shared = {};
    shared.mode = 1;
    ASSERT_EQ(SetupAnnoTarget(shared, noted, noted), 0);
    shared.pickPoint = {3000, 600, 0};
    ASSERT_EQ(PlaceAnnotation(shared, true), 0);
    const host::ObjectId kept = FindAnnoTextId(noted, 1);

    KXAddinDrawAnnoSize({bare, noted}, {{2000, 0, 0}, {2000, 600, 0}});
    EXPECT_EQ(TextsOn(bare, KXANNOSIZE_LAYER).size(), 1u);
    EXPECT_EQ(FindAnnoTextId(noted, 1), kept) << "the part with a size keeps it";
    EXPECT_FALSE(shared.automatic);
    shared = {};
}

}  // namespace
}  // namespace tarvo::testing
