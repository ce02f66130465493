// The use, size and height texts of a duct piece carried over its rebuild, and the size and height
// strings rebuilt from the old ones; the flexible-duct engine's save and restore run on the same
// rows, with its own shape rule and strings.
#include "tarvo/annotation/duct_note_settings.h"
#include "tarvo/app/annotation_defaults.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/rework/piece_text_strings.h"
#include "tarvo/duct/rework/piece_texts.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/flexduct/rework/flex_annotation_texts.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"

#include "host/base/encoding.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/dxf/dxf_file.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

// The pieces and their texts lie at height 0, so z is held to 0 here and callers pass just x and
// y.
void ExpectPoint(const host::Point3d& actual, double x, double y)
{
    EXPECT_NEAR(actual.x, x, 1e-9);
    EXPECT_NEAR(actual.y, y, 1e-9);
    EXPECT_NEAR(actual.z, 0.0, 1e-9);
}

// The new text is the old one's leading blanks, the new numbers and whatever followed the old
// numbers, with blanks at the end dropped. "500X300(A)  " with 450 and 200 becomes "450X200(A)",
// and " 300 " with 150 becomes " 150". An old text without digits gives the bare number.
TEST(ReworkSizeText, RebuildsTheNumbersAndKeepsBlanksAndSuffix)
{
    struct Case {
        const char* why;
        // Chooses which numbers are written: 1 writes width and height with an X between them, 0
        // writes the diameter. The rows pass 0 for the numbers that are not used.
        int twoNumbers;
        const wchar_t* oldText;
        int width, height, diameter;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {"two leading blanks stay", 1, L"  500X300", 600, 300, 0, L"  600X300"},
        {"full-width separator becomes X", 1, L"500ｘ300", 600, 250, 0, L"600X250"},
        {"text after the numbers is the suffix", 1, L"500X300(A)  ", 450, 200, 0,
         L"450X200(A)"},
        {"round suffix kept", 0, L"300φ", 0, 0, 250, L"250φ"},
        {"round with blanks and no suffix", 0, L" 300 ", 0, 0, 150, L" 150"},
        {"round text without digits", 0, L"", 0, 0, 200, L"200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(DuctCore_RebuildSizeText(c.twoNumbers, c.oldText, c.width, c.height, c.diameter),
                  c.expected);
    }
}

// The height text depends on the shared options, so these tests run on a fixture, while the size
// text tests are plain ones because their result follows from the arguments alone.
class ReworkHeightText : public tarvo::testing::TarvoTest {};

// The old text gives just its leading blanks; label, sign and number are all written anew. Zero
// and above take a plus sign, while a negative number brings its own minus, so -0.5 gives "FL-0.5"
// with no plus before it.
TEST_F(ReworkHeightText, WritesTheLabelAndTheSignedValue)
{
    struct Case {
        const char* why;
        int decimals;
        const wchar_t* oldText;
        const wchar_t* label;
        double value;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {"above the floor", 0, L"FL+100", L"FL", 2500.0, L"FL+2500"},
        {"below the floor", 0, L"FL+100", L"FL", -150.0, L"FL-150"},
        {"the floor itself takes the plus sign", 0, L"FL±0", L"FL", 0.0, L"FL+0"},
        {"half a unit above the floor", 1, L"FL+100", L"FL", 0.5, L"FL+0.5"},
        {"half a unit below the floor carries its own sign", 1, L"FL+100", L"FL", -0.5,
         L"FL-0.5"},
        {"rounded to the set decimals", 0, L"FL+100", L"FL", 2750.4, L"FL+2750"},
        {"leading blanks stay, the label is replaced", 0, L"  FL+100", L"EL", 300.0,
         L"  EL+300"},
        {"decimals written", 2, L"FL+0", L"FL", 12.345, L"FL+12.35"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The number of decimals decides both rounding and form: 2750.4 is written as 2750 with
        // none, and 12.345 as 12.35 with two. Each row sets it, since the value stays in the
        // shared options.
        tarvo::duct::DuctOptions().realDecimals = c.decimals;
        EXPECT_EQ(DuctCore_MakeHeightText(c.oldText, c.label, c.value), c.expected);
    }
}

// ElevationKeyOn must follow EL in the section alone. The first two rows differ just in
// EL_ANO_DISP and both expect true; the third sets that option ON with EL=OFF and expects false. A
// missing EL key counts as off.
TEST_F(ReworkHeightText, TheElevationKeyIsReadWhateverTheOtherDisplayOption)
{
    struct Case {
        const char* config;
        const char* options;
        bool elevationKey;
    };
    const Case cases[] = {
        {"[ﾀﾞｸﾄ注記]\nｻｲｽﾞ記入=ON\nEL=ON\n", "EL_ANO_DISP=OFF", true},
        {"[ﾀﾞｸﾄ注記]\nｻｲｽﾞ記入=ON\nEL=ON\n", "EL_ANO_DISP=ON", true},
        {"[ﾀﾞｸﾄ注記]\nｻｲｽﾞ記入=ON\nEL=OFF\n", "EL_ANO_DISP=ON", false},
        {"[ﾀﾞｸﾄ注記]\nｻｲｽﾞ記入=ON\n", "", false},
        // A section without its size key counts as absent.
        {"[ﾀﾞｸﾄ注記]\nEL=ON\n", "EL_ANO_DISP=ON", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.config) + c.options);
        tarvo::testing::WriteBytes(SystemDir() / "KxConfig.ini", c.config);
        UseSettingsText("", c.options);
        // The load must come after the file and the settings text are in place, since the settings
        // checked below are filled from them.
        LoadAnnotationDefaults();
        EXPECT_EQ(DuctNote_Settings().ElevationKeyOn, c.elevationKey);
    }
}

// For a rectangular text the number before the separator is the width and the one after it the
// height; otherwise the number is the diameter, and the fields that do not apply stay 0. In
// "500X300ｘ250" the split for the height is at the full-width separator, so the height is 250, not
// 300. Text without digits gives zeros.
TEST(ReworkSizeTextNumbers, ReadsWidthHeightOrDiameter)
{
    struct Case {
        const wchar_t* text;
        bool rectangular;
        int width, height, diameter;
    };
    const Case cases[] = {
        {L"500X300", true, 500, 300, 0},
        {L"  500ｘ300", true, 500, 300, 0},
        {L"500X", true, 500, 0, 0},  // a separator that ends the text gives no height
        {L"500X300ｘ250", true, 500, 250, 0},  // the full-width one wins
        {L" 300φ", false, 0, 0, 300},
        {L"abc", true, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // The trace message is narrow text, so the wide string is converted first.
        SCOPED_TRACE(host::ToUtf8(c.text));
        const auto numbers = tarvo::duct::ReadSizeTextNumbers(c.text, c.rectangular);
        EXPECT_EQ(numbers.width, c.width);
        EXPECT_EQ(numbers.height, c.height);
        EXPECT_EQ(numbers.diameter, c.diameter);
    }
}

// A text as it stands in the block: the position is in block coordinates, not world ones. The
// fields run layer, text, position, while the rows given to Piece run layer, position, text.
struct BlockText {
    std::wstring layer;
    std::wstring text;
    host::Point3d position;
};

// The tests follow one path: Piece draws a block with texts, a capture remembers them,
// SetAttribute or Rebuild changes the piece, a restore puts the texts back, and TextsOf reads the
// outcome in block coordinates.
class ReworkPieceTexts : public tarvo::testing::RouteDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(RouteDrawingTest::SetUp());
        // Set after the base SetUp, so that heights are written as whole numbers unless a test
        // asks for something else.
        tarvo::duct::DuctOptions().realDecimals = 0;
    }

    // The piece is inserted at (200, 100), away from the origin, so that block and world
    // coordinates differ: a text at (100, 50) in the block stands at (300, 150) in the world. The
    // tests' expected positions rest on this offset.
    host::ObjectId Piece(const Attributes& attributes,
                         std::vector<kxcomn_test::PartSpec::TextSpec> texts)
    {
        return builder->Place({.name = L"RT-001",
                               .connectMarks = {{0, 0, 0}, {1000, 0, 0}},
                               .at = {200, 100, 0},
                               .linkKind = 0,
                               .attributes = attributes,
                               .texts = std::move(texts)});
    }

    // Stands for the rebuild: the reference moves, and the new block brings its own texts.
    static void Rebuild(host::ObjectId piece, const host::Point3d& to,
                        const std::vector<BlockText>& newTexts)
    {
        // The reference is moved and closed in its own scope before the block is opened. Moving it
        // leaves the block's coordinates alone but shifts the world place of everything in the
        // block.
        host::ObjectId blockId;
        {
            auto reference = host::OpenForWrite<host::BlockReference>(piece);
            ASSERT_TRUE(reference);
            ASSERT_EQ(reference->SetPosition(to), host::Status::Ok);
            blockId = reference->BlockRecordId();
        }
        auto block = host::OpenForWrite<host::BlockRecord>(blockId);
        ASSERT_TRUE(block);
        // An entity that does not open as a text is passed over, so the connection marks stay in
        // the block and just the old texts go.
        for (const host::ObjectId id : block->EntityIds()) {
            auto text = host::OpenForWrite<host::Text>(id);
            if (text) {
                ASSERT_EQ(text->Erase(), host::Status::Ok);
            }
        }
        for (const BlockText& t : newTexts) {
            auto text = std::make_unique<host::Text>(t.position, t.text, 2.5);
            (void)text->SetLayer(t.layer);
            // The block takes over the text here, so layer and content are set before the append.
            ASSERT_TRUE(block->AppendEntity(std::move(text)));
        }
    }

    // The list is in block order, which tests rely on when they index it: a text added by a
    // restore comes after those already there. A piece that cannot be opened gives an empty list,
    // the same as a piece without texts.
    static std::vector<BlockText> TextsOf(host::ObjectId piece)
    {
        std::vector<BlockText> texts;
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        if (!reference)
            return texts;
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        if (!block)
            return texts;
        for (const host::ObjectId id : block->EntityIds()) {
            if (auto text = host::OpenForRead<host::Text>(id))
                texts.push_back({text->Layer(), text->TextString(), text->Position()});
        }
        return texts;
    }

    // The one text of a piece captured and restored in place.
    static std::wstring TextAfterRoundTrip(host::ObjectId piece)
    {
        // Nothing changes between capture and restore, so any difference in the text comes from
        // the restore itself. A failure comes back as a text in brackets, which matches no
        // expected value and names the reason in the test output.
        const auto captured = tarvo::duct::CapturePieceTexts(piece);
        if (tarvo::duct::RestorePieceTexts(piece, captured) != 0)
            return L"(restore failed)";
        const std::vector<BlockText> texts = TextsOf(piece);
        return texts.size() == 1 ? texts[0].text : L"(not one text)";
    }

    // The whole record is read, one value replaced and the record written back, so the other
    // attributes keep their values. It changes the data alone; the texts in the block still show
    // the old numbers until a restore.
    static void SetAttribute(host::ObjectId piece, const wchar_t* id, const wchar_t* value)
    {
        host::StringList record;
        ASSERT_EQ(hostutil::ReadXDataStrings(piece, kxcomn::kAttributeApp, record),
                  hostutil::XDataRead::Found);
        // The id is handed over with its bar, the form in which it stands at the front of an item,
        // so S12 could not be taken for S121.
        CAttributeData attributes;
        ASSERT_EQ(attributes.SetAtAtt(&record, std::wstring(id) + L"|", value), 0);
        ASSERT_EQ(hostutil::WriteXDataStrings(piece, kxcomn::kAttributeApp, record),
                  hostutil::XDataWrite::Written);
    }
};

// The slots are filled by layer and not by block order: the use text comes last in the block but
// lands in slot 0, the size text in slot 1 and the height text in slot 2. Positions gain the
// insertion (200, 100), so (10, 20) is kept as (210, 120).
TEST_F(ReworkPieceTexts, CaptureTakesTheTextsInWorldCoordinatesAndTheOldNumbers)
{
    const host::ObjectId piece =
        Piece({{L"S016", L"KAKU"}, {L"S121", L"500"}, {L"S122", L"300"}},
              {{KXANNOSIZE_LAYER, {100, 50, 0}, L"  500ｘ300"},
               {KXANNOFL_LAYER, {100, -50, 0}, L"FL+100"},
               {L"_kx_用途", {10, 20, 0}, L"SA"}});  // the layer compares without case

    const tarvo::duct::CapturedPieceTexts captured = tarvo::duct::CapturePieceTexts(piece);

    ExpectPoint(captured.insertion, 200, 100);
    // A slot's other fields are looked at only after its present flag has been asserted.
    ASSERT_TRUE(captured.slots[0].present);
    EXPECT_EQ(captured.slots[0].text, L"SA");
    ExpectPoint(captured.slots[0].position, 210, 120);
    ASSERT_TRUE(captured.slots[1].present);
    EXPECT_EQ(captured.slots[1].text, L"  500ｘ300");
    ExpectPoint(captured.slots[1].position, 300, 150);
    EXPECT_DOUBLE_EQ(captured.slots[1].height, 2.5);
    ASSERT_TRUE(captured.slots[2].present);
    EXPECT_EQ(captured.width, 500);
    EXPECT_EQ(captured.height, 300);
}

// A restored text must keep its world place although the piece has moved. The size text stood at
// (100, 50) + (200, 100) = (300, 150); with the new insertion at (1200, 100) that is (-900, 50) in
// the block. The height text goes from (300, 50) to (-900, -50) in the same way.
TEST_F(ReworkPieceTexts, RestoreUpdatesTheNumbersAtTheOldPlaceAndErasesEmptySlots)
{
    const host::ObjectId piece =
        Piece({{L"S016", L"KAKU"}, {L"S121", L"500"}, {L"S122", L"300"}, {L"S401", L"100"}},
              {{KXANNOSIZE_LAYER, {100, 50, 0}, L"  500X300"},
               {KXANNOFL_LAYER, {100, -50, 0}, L"FL+100"}});
    // The captured texts are held between the calls, as the restore gets nothing but the piece.
    // The capture therefore has to run before the attributes change and before the rebuild erases
    // the old texts.
    DuctCore_CapturePieceTexts(piece);
    // The new numbers are read from the attributes at restore time: S121 turns the size into
    // 600X300, with the untouched 300 from S122, and S401 turns the height into FL+2500.
    SetAttribute(piece, L"S121", L"600");
    SetAttribute(piece, L"S401", L"2500");
    // The new block brings a use text, which the old piece did not have, and no size text.
    Rebuild(piece, {1200, 100, 0},
            {{KXANNOVARIOUS_LAYER, L"SA", {0, 0, 0}}, {KXANNOFL_LAYER, L"FL+0", {5, 5, 0}}});

    DuctCore_RestorePieceTexts(piece);

    const std::vector<BlockText> texts = TextsOf(piece);
    // Two texts are left: the use text from the new block is erased, because slot 0 was empty at
    // the capture. The height text comes first since it was already in the block, and the new size
    // text was appended after it.
    ASSERT_EQ(texts.size(), 2u);
    // The height text keeps the block's text, rewritten; the size text is made anew.
    EXPECT_EQ(texts[0].layer, KXANNOFL_LAYER);
    EXPECT_EQ(texts[0].text, L"FL+2500");
    ExpectPoint(texts[0].position, -900, -50);
    EXPECT_EQ(texts[1].layer, KXANNOSIZE_LAYER);
    EXPECT_EQ(texts[1].text, L"  600X300");
    ExpectPoint(texts[1].position, -900, 50);

    // The drawing written and read back holds the rewritten block as it stands.
    const host::Handle handle = piece.GetHandle();
    // An object id belongs to its own database, so the piece is found again in the drawing read
    // back by its handle, which the file keeps.
    ASSERT_TRUE(host::dxf::Write(Db(), Root() / "restored_texts.dxf"));
    auto read = host::dxf::Read(Root() / "restored_texts.dxf");
    ASSERT_TRUE(read);
    // TextsOf gets just an id, so the drawing read back is made the working database around that
    // call. Db() is put back before the local drawing goes out of scope.
    host::SetWorkingDatabase(&read->db);
    auto readPiece = read->db.IdFromHandle(handle);
    ASSERT_TRUE(readPiece);
    const std::vector<BlockText> readTexts = TextsOf(*readPiece);
    host::SetWorkingDatabase(&Db());
    ASSERT_EQ(readTexts.size(), 2u);
    EXPECT_EQ(readTexts[0].text, L"FL+2500");
    EXPECT_EQ(readTexts[1].text, L"  600X300");
}

// The rebuilt block brings empty texts at the origin, so wording, blanks and places can come only
// from the capture. "  500ｘ300ﾀﾞｸﾄ" becomes "  600X300ﾀﾞｸﾄ": blanks and suffix stay, and the
// full-width separator turns into X because the text is rebuilt. The use text returns unchanged.
TEST_F(ReworkPieceTexts, AllThreeTextsCarryOverWithTheirBlanksAndSuffix)
{
    const host::ObjectId piece =
        Piece({{L"S016", L"KAKU"}, {L"S121", L"500"}, {L"S122", L"300"}, {L"S401", L"100"}},
              {{KXANNOVARIOUS_LAYER, {100, 150, 0}, L"SA"},
               {KXANNOSIZE_LAYER, {100, 50, 0}, L"  500ｘ300ﾀﾞｸﾄ"},
               {KXANNOFL_LAYER, {100, -50, 0}, L"  FL+100"}});
    ASSERT_TRUE(host::dxf::Write(Db(), Root() / "piece_texts_before.dxf"));
    DuctCore_CapturePieceTexts(piece);
    SetAttribute(piece, L"S121", L"600");
    // A negative height checks that the old plus sign is not carried over: "  FL+100" becomes "
    // FL-150".
    SetAttribute(piece, L"S401", L"-150");
    // The insertion stays at (200, 100), so the block positions are expected to be the same before
    // and after.
    Rebuild(piece, {200, 100, 0},
            {{KXANNOVARIOUS_LAYER, L"", {0, 0, 0}},
             {KXANNOSIZE_LAYER, L"", {0, 0, 0}},
             {KXANNOFL_LAYER, L"", {0, 0, 0}}});

    DuctCore_RestorePieceTexts(piece);
    ASSERT_TRUE(host::dxf::Write(Db(), Root() / "piece_texts_after.dxf"));

    const std::vector<BlockText> texts = TextsOf(piece);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, L"SA");
    ExpectPoint(texts[0].position, 100, 150);
    EXPECT_EQ(texts[1].text, L"  600X300ﾀﾞｸﾄ");
    ExpectPoint(texts[1].position, 100, 50);
    EXPECT_EQ(texts[2].text, L"  FL-150");
    ExpectPoint(texts[2].position, 100, -50);
}

// A size text is rebuilt only when its numbers differ from the attributes. That shows in rows
// where a rebuild would leave a trace: "500ｘ300" keeps its full-width separator, which would
// otherwise become X. With diameter 250 instead of 300, "300φ" does change to "250φ".
TEST_F(ReworkPieceTexts, MatchingSizesLeaveTheSizeTextAsItWas)
{
    struct Case {
        const char* why;
        Attributes attributes;
        const wchar_t* oldSize;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {"rectangular, same numbers, suffix kept",
         {{L"S016", L"KAKU"}, {L"S121", L"500"}, {L"S122", L"300"}}, L"500X300 ﾀﾞｸﾄ",
         L"500X300 ﾀﾞｸﾄ"},
        {"rectangular with the full-width separator",
         {{L"S016", L"KAKU"}, {L"S121", L"500"}, {L"S122", L"300"}}, L"500ｘ300", L"500ｘ300"},
        {"round, new diameter", {{L"S016", L"MARU"}, {L"S120", L"250"}}, L"300φ", L"250φ"},
        {"round, same diameter", {{L"S016", L"MARU"}, {L"S120", L"300"}}, L"300 φ", L"300 φ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const host::ObjectId piece = Piece(c.attributes, {{KXANNOSIZE_LAYER, {0, 0, 0}, c.oldSize}});
        EXPECT_EQ(TextAfterRoundTrip(piece), c.expected);
    }
}

// A restore must not invent a height text: the piece had none at the capture, so its slot is empty
// and no text on the height layer may appear.
TEST_F(ReworkPieceTexts, AnEmptyHeightSlotGetsNoHeightText)
{
    const host::ObjectId piece = Piece({{L"S016", L"KAKU"}, {L"S121", L"500"}, {L"S122", L"300"}},
                                       {{KXANNOSIZE_LAYER, {0, 0, 0}, L"500X300"}});
    const auto captured = tarvo::duct::CapturePieceTexts(piece);
    ASSERT_EQ(tarvo::duct::RestorePieceTexts(piece, captured), 0);
    for (const BlockText& text : TextsOf(piece))
        EXPECT_NE(text.layer, KXANNOFL_LAYER);
}

// S401 is 100 and SELV is 3000, so the number shows which one was taken. The elevation is used
// when annotation display and the EL key are both on, when RVM and the elevation annotation are
// both on, or when elRoute is on and the label is EL. One switch of a pair is not enough.
TEST_F(ReworkPieceTexts, HeightTextsShowTheElevationWhenTheSettingsAskForIt)
{
    struct Case {
        const char* why;
        bool annotationDisplay, elKey, rvm, elHeightAnnotation, elRoute;
        const wchar_t* label;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {"no switch: the height", false, false, false, false, false, L"FL", L"FL+100"},
        {"annotation display with EL on", true, true, false, false, false, L"FL", L"FL+3000"},
        {"annotation display without EL", true, false, false, false, false, L"FL", L"FL+100"},
        {"RVM with elevation annotation", false, false, true, true, false, L"FL", L"FL+3000"},
        {"EL route with the label EL", false, false, false, false, true, L"EL", L"EL+3000"},
        {"EL route with the label FL", false, false, false, false, true, L"FL", L"FL+100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        auto& options = tarvo::duct::DuctOptions();
        // Options and note settings keep their values from row to row, so each row sets all five
        // switches and the label.
        options.elevationAnnotationDisplay = c.annotationDisplay;
        options.rvmEngineVariant = c.rvm;
        options.elHeightAnnotation = c.elHeightAnnotation;
        options.elRoute = c.elRoute;
        DuctNote_Settings().ElevationKeyOn = c.elKey;
        DuctNote_Settings().HeightPrefix = c.label;
        // The height text is the block's only text, which the round trip requires, since it
        // reports any other number of texts as a failure.
        const host::ObjectId piece =
            Piece({{L"S016", L"MARU"}, {L"S120", L"300"}, {L"S401", L"100"}, {L"SELV", L"3000"}},
                  {{KXANNOFL_LAYER, {0, 0, 0}, L"FL+0"}});
        EXPECT_EQ(TextAfterRoundTrip(piece), c.expected);
    }
}

// The given text replaces the numbers in both size texts, and each keeps its own surroundings: "
// 500X300(A)" becomes "  600X250(A)" and "500X300" becomes "600X250". The text on the height layer
// is left alone. The piece has no S121 or S122, so the numbers come from the argument.
TEST_F(ReworkPieceTexts, SetSizeTextWritesEverySizeTextKeepingBlanksAndSuffix)
{
    const host::ObjectId piece =
        Piece({{L"S016", L"KAKU"}},
              {{KXANNOSIZE_LAYER, {0, 0, 0}, L"  500X300(A)"},
               {KXANNOSIZE_LAYER, {0, 10, 0}, L"500X300"},
               {KXANNOFL_LAYER, {0, 20, 0}, L"FL+100"}});
    ASSERT_EQ(tarvo::duct::SetSizeText(piece, L"600X250"), 0);
    const std::vector<BlockText> texts = TextsOf(piece);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, L"  600X250(A)");
    EXPECT_EQ(texts[1].text, L"600X250");
    EXPECT_EQ(texts[2].text, L"FL+100");
}

// A null id gives -1 from the two writing calls. The capture has no result code; it returns with
// no slot present instead, so a caller has to look at the flags.
TEST_F(ReworkPieceTexts, APieceThatCannotBeOpenedIsReported)
{
    EXPECT_EQ(tarvo::duct::RestorePieceTexts(host::ObjectId{}, {}), -1);
    EXPECT_EQ(tarvo::duct::SetSizeText(host::ObjectId{}, L"100X100"), -1);
    const auto captured = tarvo::duct::CapturePieceTexts(host::ObjectId{});
    EXPECT_FALSE(captured.slots[0].present || captured.slots[1].present ||
                 captured.slots[2].present);
}

// The two engines run on the same rows and agree except for "φ150" with height 2300.7. There the
// flexible one keeps the leading symbol and cuts the fraction, giving "φ200" and "FL+2300", while
// the duct one finds no number in front, treats the old text as the suffix and rounds, giving
// "200φ150" and "FL+2301".
TEST_F(ReworkPieceTexts, BothEnginesCarryTheTextsAcrossARebuildEachWithItsStrings)
{
    struct Case {
        const char* why;
        const wchar_t* shape;
        const wchar_t* size;
        const wchar_t* level;
        // Attributes that are not listed keep the start values 150, 300, 200 and 2500 given to the
        // piece below.
        Attributes rebuilt;  // the sizes and height after the rebuild
        const wchar_t* flexSize;
        const wchar_t* flexLevel;
        const wchar_t* ductSize;
        const wchar_t* ductLevel;
    };
    // The fourth row repeats the start values, so its full-width separator must survive in both
    // engines. The third has a lower-case x, which is read as a separator and written back as X,
    // and the last has a lower-case shape, which still counts as rectangular.
    const Case cases[] = {
        {"rectangular", L"KAKU", L"300X200", L"  FL+2500",
         {{L"S121", L"400"}, {L"S122", L"250"}, {L"S401", L"2300"}}, L"400X250", L"  FL+2300",
         L"400X250", L"  FL+2300"},
        {"round with a suffix", L"MARU", L" 150φ", L"  FL+2500",
         {{L"S120", L"200"}, {L"S401", L"-150"}}, L" 200φ", L"  FL-150", L" 200φ", L"  FL-150"},
        {"a lower-case separator", L"KAKU", L"300x200(A)", L"FL+2500",
         {{L"S121", L"400"}, {L"S122", L"250"}, {L"S401", L"0"}}, L"400X250(A)", L"FL+0",
         L"400X250(A)", L"FL+0"},
        {"full-width separator, sizes kept", L"KAKU", L"300ｘ200", L"FL+2500",
         {{L"S121", L"300"}, {L"S122", L"200"}, {L"S401", L"2500"}}, L"300ｘ200", L"FL+2500",
         L"300ｘ200", L"FL+2500"},
        {"a leading symbol, a level with decimals", L"MARU", L"φ150", L"FL±0",
         {{L"S120", L"200"}, {L"S401", L"2300.7"}}, L"φ200", L"FL+2300", L"200φ150",
         L"FL+2301"},
        {"a lower-case shape", L"kaku", L"300X200", L"FL+2500",
         {{L"S121", L"400"}, {L"S122", L"250"}, {L"S401", L"2500"}}, L"400X250", L"FL+2500",
         L"400X250", L"FL+2500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        for (const bool flexible : {true, false}) {
            SCOPED_TRACE(flexible ? "flexible" : "duct");
            // Each engine gets a new piece, because the first run has already changed the
            // attributes and rewritten the texts.
            const host::ObjectId piece = Piece({{L"S016", c.shape},
                                                {L"S120", L"150"},
                                                {L"S121", L"300"},
                                                {L"S122", L"200"},
                                                {L"S401", L"2500"}},
                                               {{KXANNOSIZE_LAYER, {100, 50, 0}, c.size},
                                                {KXANNOFL_LAYER, {100, -50, 0}, c.level}});
            // The save has to come before the attributes change, so that it holds the old texts
            // and the restore finds the new numbers.
            if (flexible)
                KDuctCore_SaveAnnotationTexts(piece);
            else
                DuctCore_CapturePieceTexts(piece);
            // Only the attributes change here. The block keeps its old texts, which the restore
            // rewrites, so the size text stays first and the height text second.
            for (const auto& [id, value] : c.rebuilt)
                SetAttribute(piece, id.c_str(), value.c_str());
            if (flexible)
                KDuctCore_RestoreAnnotationTexts(piece);
            else
                DuctCore_RestorePieceTexts(piece);
            const std::vector<BlockText> texts = TextsOf(piece);
            ASSERT_EQ(texts.size(), 2u);
            EXPECT_EQ(texts[0].text, flexible ? c.flexSize : c.ductSize);
            EXPECT_EQ(texts[1].text, flexible ? c.flexLevel : c.ductLevel);
        }
    }
}

// The flexible restore has to make the use text anew, since the rebuilt block has none, and erase
// the height text, since none was saved. The use text keeps its world place (210, 120), which is
// (-990, 20) from the new insertion (1200, 100).
TEST_F(ReworkPieceTexts, TheFlexibleRestoreRemakesASavedUseTextAndErasesAStaleHeightText)
{
    const host::ObjectId piece =
        Piece({{L"S016", L"MARU"}, {L"S120", L"150"}, {L"S401", L"2500"}},
              {{KXANNOVARIOUS_LAYER, {10, 20, 0}, L"SA"}});
    KDuctCore_SaveAnnotationTexts(piece);
    // The rebuilt block brings a height text and no use text.
    Rebuild(piece, {1200, 100, 0}, {{KXANNOFL_LAYER, L"FL+0", {5, 5, 0}}});
    KDuctCore_RestoreAnnotationTexts(piece);
    const std::vector<BlockText> texts = TextsOf(piece);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].layer, KXANNOVARIOUS_LAYER);
    EXPECT_EQ(texts[0].text, L"SA");
    ExpectPoint(texts[0].position, 210 - 1200, 120 - 100);

    // A part that is no block reference saves nothing: the next restore writes nothing.
    KDuctCore_SaveAnnotationTexts(host::ObjectId{});
    // If the first save were still held, this restore would keep SA in the block and the list
    // below would not be empty.
    KDuctCore_RestoreAnnotationTexts(piece);
    EXPECT_TRUE(TextsOf(piece).empty()) << "every slot empty: the use text is erased too";
}

}  // namespace
