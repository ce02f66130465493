// What every new flexible-duct entity and plan part gets: its style with HIGE_LAYER's fine-line
// colour; the size and height notes along a single-line piece (texts, sides, rotation, the room
// they need, the suppression of the size note); the plan piece of a section piece along three
// points; the stand parameter list.
#include "tarvo/app/tests/route_drawing_fixture.h"

#include "tarvo/common/annotation_settings.h"
#include "tarvo/common/section/size_anno_text.h"
#include "tarvo/common/size_text_suppression.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tarvo/duct/linked/plan_route_piece.h"
#include "tarvo/flexduct/linked/flex_entity_style.h"
#include "tarvo/flexduct/linked/flex_plan_counterparts.h"
#include "tarvo/flexduct/kduct/flex_size_notes.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_texts.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;

// Styles and notes are changed inside a part's block as well as on its reference. The helpers
// below read the block's entities back, so that the tests can check the two separately.
class FlexStyleNotesTest : public RouteDrawingTest {
protected:
    // A part whose block holds one line on the fine-line layer and one on layer "0".
    host::ObjectId PartWithFineLine()
    {
        return builder->Place({.name = L"RBX-01",
                               .codeLayerLines = {{KXSLENDER_LAYER, {100, 0, 0}},
                                                  {L"0", {0, 100, 0}}},
                               .at = {0, 0, 0}});
    }
    // The colours of the block's lines on the layer.
    static std::vector<int> LineColours(host::ObjectId part, const std::wstring& layer)
    {
        std::vector<int> colours;
        // Only the block's id is taken out of the inner scope. The reference is closed there
        // before the block record is opened, so the two are not held open together.
        host::ObjectId block;
        {
            auto reference = host::OpenForRead<host::BlockReference>(part);
            if (!reference)
                return colours;
            block = reference->BlockRecordId();
        }
        auto record = host::OpenForRead<host::BlockRecord>(block);
        for (const host::ObjectId id : record->EntityIds()) {
            auto line = host::OpenForRead<host::Line>(id);
            if (line && host::EqualCaseless(line->Layer(), layer))
                colours.push_back(line->ColorIndex());
        }
        return colours;
    }
    // Gives layer and text in the order the block holds them, so a comparison with a list also
    // checks that the size note was written before the height note.
    static std::vector<std::pair<std::wstring, std::wstring>> Notes(host::ObjectId piece)
    {
        std::vector<std::pair<std::wstring, std::wstring>> notes;
        host::ObjectId block;
        {
            auto reference = host::OpenForRead<host::BlockReference>(piece);
            block = reference->BlockRecordId();
        }
        auto record = host::OpenForRead<host::BlockRecord>(block);
        for (const host::ObjectId id : record->EntityIds())
            if (auto text = host::OpenForRead<host::Text>(id))
                notes.emplace_back(text->Layer(), text->TextString());
        return notes;
    }
};

TEST_F(FlexStyleNotesTest, HigeLayerColoursTheFineLinesOfAPartBlockOnlyWithAColourFirst)
{
    struct Case {
        const char* options;
        int fineColour;
    };
    // The first field alone decides: 3,5 gives 3, while an empty value, or one that begins with a
    // comma, leaves the lines at 256, the colour they also have when the option is absent.
    const Case cases[] = {{"HIGE_LAYER=3,5\n", 3}, {"HIGE_LAYER=\n", 256}, {"HIGE_LAYER=,5\n", 256}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        UseSettingsText("", c.options);
        const host::ObjectId part = PartWithFineLine();
        // An empty layer, an empty line type and the colour -1 each mean that the property is left
        // as it is. The 35 must come back as the lineweight W035.
        KDuctCore_ApplyLayerStyle(part, L"", L"", 35, -1);
        EXPECT_EQ(LineColours(part, KXSLENDER_LAYER), std::vector<int>{c.fineColour});
        EXPECT_EQ(LineColours(part, L"0"), std::vector<int>{256}) << "other lines are left";
        auto reference = host::OpenForRead<host::BlockReference>(part);
        ASSERT_TRUE(reference);
        // Colour -1 and no layer or line type: only the lineweight is set.
        EXPECT_EQ(reference->ColorIndex(), 256);
        EXPECT_EQ(reference->Layer(), L"0");
        EXPECT_EQ(reference->GetLineWeight(), host::LineWeight::W035);
    }
    UseSettingsText("", "");
    const host::ObjectId part = PartWithFineLine();
    // With a colour given, the reference takes it but the lines inside the block do not: the
    // reference becomes 4 and the fine lines remain at 256.
    KDuctCore_ApplyLayerStyle(part, L"", L"", 50, 4);
    auto reference = host::OpenForRead<host::BlockReference>(part);
    EXPECT_EQ(reference->ColorIndex(), 4);
    EXPECT_EQ(LineColours(part, KXSLENDER_LAYER), std::vector<int>{256}) << "no HIGE_LAYER";
    // The function gets the option's value as written. Blanks around the first field are dropped
    // and the second field is ignored, so the result is 7.
    EXPECT_EQ(flexduct::FineLineColourOf(L" 7 ,1"), 7);
}

TEST(FlexSizeNotes, TheHeightTakesItsSignAfterThePrefix)
{
    // Zero gets its own sign, a negative level brings its minus along, and a positive one needs a
    // plus put in front. Without the last two being told apart, -300 would be written with two
    // signs.
    EXPECT_EQ(flexduct::FlexHeightNoteText(L"FL", L"0"), L"FL±0");
    EXPECT_EQ(flexduct::FlexHeightNoteText(L"FL", L"-300"), L"FL-300");
    EXPECT_EQ(flexduct::FlexHeightNoteText(L"FL", L"1500"), L"FL+1500");
}

// With these numbers one character is 0.8 x 2.5 = 2 wide, and a spacing of 1 at scale 1 puts the
// notes 1 beside the axis. The lengths and anchors in the tests below follow from that.
flexduct::FlexNoteSettings NoteSettings()
{
    flexduct::FlexNoteSettings settings;
    settings.bandTextHeight = 2.5;
    settings.widthFactor = 0.8;
    settings.spacing = 1.0;
    settings.scale = 1.0;
    return settings;
}

TEST(FlexSizeNotes, NotesReadFromBelowOrRightWithTheSizeLeftOfTheHeight)
{
    struct Case {
        double direction;
        double rotation;
        double offset;
    };
    // Directions that would put the text upside down are turned by half a circle: 180 becomes 0
    // and 270 becomes 90, and the offset changes to -1 to match. The borders are not alike: 90
    // stays as it is while 270 is turned, so upright text always reads from the right.
    const Case cases[] = {{180, 0, -1}, {45, 45, 1}, {90, 90, 1}, {270, 90, -1}, {300, 300, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        const flexduct::FlexNoteLayout layout =
            flexduct::LayOutFlexNotes(NoteSettings(), 1000, c.direction, false, L"200", L"2500");
        EXPECT_DOUBLE_EQ(layout.rotationDeg, c.rotation);
        EXPECT_DOUBLE_EQ(layout.sideOffset, c.offset);
        ASSERT_EQ(layout.notes.size(), 2u);
        EXPECT_EQ(layout.notes[0].text, L"200A");
        EXPECT_EQ(layout.notes[0].horizontal, host::TextHorzMode::Right);
        EXPECT_EQ(layout.notes[1].text, L"FL+2500");
        EXPECT_EQ(layout.notes[1].horizontal, host::TextHorzMode::Left);
    }
    // Along 0 degrees the size note sits towards the start, 2 (w x h) before the centre at
    // (500, 1); turned round at 180 degrees it sits towards the end.
    const flexduct::FlexNoteLayout east =
        flexduct::LayOutFlexNotes(NoteSettings(), 1000, 0, false, L"200", L"2500");
    // The size ends at 498, being right-aligned, and the height starts at 502. The gap of 4 is the
    // two blanks of 2 each, shared evenly about the middle at 500.
    EXPECT_NEAR(east.notes[0].anchor.x, 498, 1e-9);
    EXPECT_NEAR(east.notes[0].anchor.y, 1, 1e-9);
    EXPECT_NEAR(east.notes[1].anchor.x, 502, 1e-9);
    const flexduct::FlexNoteLayout west =
        flexduct::LayOutFlexNotes(NoteSettings(), 1000, 180, false, L"200", L"2500");
    // The piece now runs from 0 to -1000, with its middle at -500. The size ends at -502 and the
    // height begins at -498, so the size is still on the left for the reader although it now lies
    // towards the piece's end.
    EXPECT_NEAR(west.notes[0].anchor.x, -502, 1e-9);
    EXPECT_NEAR(west.notes[0].anchor.y, 1, 1e-9) << "the offset -1 turned by 180";
    EXPECT_NEAR(west.notes[1].anchor.x, -498, 1e-9);
}

TEST(FlexSizeNotes, ASegmentTooShortForTheTextsGetsNone)
{
    // "50A" + two blanks + "FL+15": 10 characters of 0.8 x 2.5 need more than 20.
    for (const double length : {20.0, 19.0})
        EXPECT_TRUE(
            flexduct::LayOutFlexNotes(NoteSettings(), length, 0, false, L"50", L"15").notes.empty());
    EXPECT_EQ(flexduct::LayOutFlexNotes(NoteSettings(), 20.01, 0, false, L"50", L"15").notes.size(),
              2u);
    // Suppressed, the size note goes; the blanks still count: 7 characters need more than 14.
    EXPECT_TRUE(
        flexduct::LayOutFlexNotes(NoteSettings(), 14, 0, true, L"50", L"15").notes.empty());
    const flexduct::FlexNoteLayout alone =
        flexduct::LayOutFlexNotes(NoteSettings(), 14.01, 0, true, L"50", L"15");
    ASSERT_EQ(alone.notes.size(), 1u);
    EXPECT_EQ(alone.notes[0].text, L"FL+15");
    EXPECT_EQ(alone.notes[0].layer, KXANNOFL_LAYER);
    EXPECT_EQ(alone.notes[0].horizontal, host::TextHorzMode::Center);
    // A note without a partner is centred on the middle itself, 14.01 / 2 = 7.005, and is not
    // moved aside by the blanks, although they were counted for the room.
    EXPECT_NEAR(alone.notes[0].anchor.x, 7.005, 1e-9);
    // Both notes off: none, whatever the length.
    flexduct::FlexNoteSettings off = NoteSettings();
    // The length of 1e6 rules out lack of room, so only the two switches can be the reason that no
    // note appears.
    off.sizeOn = false;
    off.heightOn = false;
    EXPECT_TRUE(flexduct::LayOutFlexNotes(off, 1e6, 0, false, L"50", L"15").notes.empty());
}

TEST_F(FlexStyleNotesTest, ThePieceBlockGetsTheNotesUnlessSuppressed)
{
    // Every text height is set to 2.5, so it makes no difference which entry the drawing code
    // picks. A piece of 1000 then has ample room for both notes.
    AutoAnno_Settings().pipe.textHeights.fill(2.5);
    const host::ObjectId piece = builder->Piece(L"RT-1", {0, 0, 0}, {1000, 0, 0}, 2);
    ASSERT_EQ(KDuctCore_DrawSizeNote(piece, {0, 0, 0}, {1000, 0, 0}, 0, L"200", L"2500"), 0);
    const std::vector<std::pair<std::wstring, std::wstring>> written{
        {KXANNOSIZE_LAYER, L"200A"}, {KXANNOFL_LAYER, L"FL+2500"}};
    EXPECT_EQ(Notes(piece), written);
    {
        // The suppression lasts as long as this object, so the braces end it before the next piece
        // is drawn. Here neither note is written, where the layout's own flag takes away only the
        // size. The call still returns 0.
        const SizeTextSuppression suppressed;
        const host::ObjectId other = builder->Piece(L"RT-2", {0, 0, 0}, {1000, 0, 0}, 2);
        ASSERT_EQ(KDuctCore_DrawSizeNote(other, {0, 0, 0}, {1000, 0, 0}, 0, L"200", L"2500"), 0);
        EXPECT_TRUE(Notes(other).empty());
    }
    // The route engine's form: a rectangular piece notes its level only, as a whole number.
    const host::ObjectId square = builder->Piece(L"RT-3", {0, 0, 0}, {1000, 0, 0}, 2);
    // This line is never added to the drawing; it only hands over the two ends.
    const host::Line line({0, 0, 0}, {1000, 0, 0});
    // The level is cut and not rounded: -300.6 becomes -300, where rounding would give -301.
    ASSERT_EQ(KDuctCore_DrawSizeNote(square, &line, 1, L"", L"300", L"200", L"-300.6"), 0);
    const std::vector<std::pair<std::wstring, std::wstring>> level{{KXANNOFL_LAYER, L"FL-300"}};
    EXPECT_EQ(Notes(square), level);
    // An id that is no block reference.
    host::ObjectId loose;
    ASSERT_EQ(RuleComn_addEntity(new host::Line({0, 0, 0}, {5, 0, 0}), &loose), 0);
    // The id is valid but opens as a line, which has no block to take the notes. That is an error
    // with -1, unlike the suppressed case, which returns 0 with nothing written.
    EXPECT_EQ(KDuctCore_DrawSizeNote(loose, {0, 0, 0}, {1000, 0, 0}, 0, L"200", L"2500"), -1);
}

TEST_F(FlexStyleNotesTest, APlanPieceAlongThreePointsRunsFromTheThirdToTheFartherOfTheFirstTwo)
{
    const host::ObjectId source = builder->Piece(L"RT-S1", {0, 0, 0}, {1000, 0, 0}, 2,
                                                 {{L"S016", L"MARU"}, {L"S120", L"200"}});
    host::ObjectId made;
    // From the third point (0, 5) the first is 5 away and the second about 11.2, so the piece runs
    // to (10, 0). The source is 1000 long and the new piece 10, so the source lends its records
    // but not its length.
    ASSERT_EQ(KDuctCore_MakePlaneRoute(source, {{0, 0, 0}, {10, 0, 0}, {0, 5, 0}}, &made, nullptr),
              0);
    // The piece is drawn from the third point to the farther of the first two, along the
    // reference line of the first two, and carries the source's records and a link to it.
    const auto line = duct::PlanePieceLineOf({{0, 0, 0}, {10, 0, 0}, {0, 5, 0}});
    ASSERT_TRUE(line);
    EXPECT_LT(line->from.DistanceTo({0, 5, 0}), 1e-9);
    EXPECT_LT(line->to.DistanceTo({10, 0, 0}), 1e-9);
    const std::vector<Point3d> ends = duct::ConnectPointsOf(made);
    ASSERT_EQ(ends.size(), 2u);
    // The helper's line starts at y 5, but the connect points both lie at y 0, on the line through
    // the first two points. The third point fixes where the piece starts along that line, not how
    // far beside it.
    EXPECT_LT(ends[0].DistanceTo({0, 0, 0}), 1e-6);
    EXPECT_LT(ends[1].DistanceTo({10, 0, 0}), 1e-6);
    EXPECT_EQ(duct::AttrText(made, L"S120"), L"200");
    EXPECT_EQ(duct::RecordStrings(made, L"KX_PLANE").front(), source.GetHandle().ToText());
    host::ObjectId none;
    // One point gives no direction to draw along. The call fails with -1 and leaves the output id
    // null, so a caller can test either.
    EXPECT_EQ(KDuctCore_MakePlaneRoute(source, {{0, 0, 0}}, &none, nullptr), -1);
    EXPECT_TRUE(none.IsNull());
}

TEST(FlexStandPara, ARoundStandOfMaterialThreeIsARoundStandDuct)
{
    // The list goes in with old contents. The first string is replaced, but the entry for single
    // placement is kept and stays in second place.
    host::StringList list{L"old", L"単独配置:1"};
    KDuctCore_WriteStandPara(list, false, false, 3, 180, 0, 90);
    // Fatal on purpose: the checks below index the list directly, as far as entry 11, and must not
    // run on a shorter one.
    ASSERT_GE(list.size(), 15u);
    EXPECT_EQ(list[0], L"丸立ﾀﾞｸﾄ");
    EXPECT_EQ(list[1], L"単独配置:1");
    EXPECT_EQ(list[2], L"単線PG:StandDuct");
    EXPECT_EQ(list[5], L"直付二又:直付");
    // Lengths and angles are written with six decimals, so 180 becomes 180.000000, while the
    // material is a plain whole number. Anything that compares these strings depends on that form.
    EXPECT_EQ(list[6], L"ARM1:180.000000");
    EXPECT_EQ(list[8], L"複線PG:立ﾀﾞｸﾄ");
    EXPECT_EQ(list[9], L"材質:3");
    EXPECT_EQ(list[10], L"複線角度:90.000000");
    EXPECT_EQ(list[11], L"複線倍率:1.0");
    host::StringList square;
    // Starting from an empty list there is no single placement entry to keep, so all that follows
    // moves up by one: 単線PG is at 1 and not 2, 直付二又 at 4 and not 5. An entry should therefore be
    // looked up by its key and not by a fixed index.
    KDuctCore_WriteStandPara(square, true, true, 0, 0, 0, 0);
    EXPECT_EQ(square[0], L"角立ﾀﾞｸﾄ");
    EXPECT_EQ(square[1], L"単線PG:StandDuct") << "no single placement without one before";
    EXPECT_EQ(square[4], L"直付二又:二又");
}

}  // namespace
}  // namespace tarvo::testing
