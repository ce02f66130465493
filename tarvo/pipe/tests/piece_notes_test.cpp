// The size and height notes of straight pipe pieces: the height values and prefixes, the size
// suffix, notes made invisible, the reading direction of a piece drawn right to left, the fit
// test, and the conversion of heights between the references of a pipe.
#include "tarvo/pipe/common/piece_notes.h"

#include "tarvo/common/annotation_settings.h"
#include "tarvo/common/addin_values.h"
#include "tarvo/app/tests/route_drawing_fixture.h"

#include "pipe_route_builder.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <vector>

namespace tarvo::testing {
namespace {

// Pins down what PipeComn_MakeSizeHeightNote writes into a route piece and how heights are
// rounded, signed and converted. The fixture draws a piece as a block reference, has the notes
// made in it, then reads the texts back from the block definition as NoteSeen copies. Positions
// are therefore in block coordinates, measured from the piece's start point and not from the
// drawing's origin. Tests change the shared settings objects before making the notes, since the
// settings are what decides text, side and visibility.
struct NoteSeen {
    std::wstring layer;
    std::wstring text;
    bool visible = true;
    host::Point3d position;
    host::Point3d alignment;
    double rotation = 0;
    host::TextHorzMode mode = host::TextHorzMode::Left;
};

// Gives the tests one route from a piece's two ends to the notes found in its block: Piece draws
// it, the note call fills it, Notes reads it back. NotesFor chains the three for the common case.
class PieceNotesTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        // The base set-up has to be called by hand, as this override replaces it, and it must run
        // before SystemDir() is used below.
        RouteDrawingTest::SetUp();
        UseSettingsText("");
        // Without copy options this takes the files directly in the folder, no subfolders, and
        // throws if a target file already exists, so the target has to be fresh for each test.
        std::filesystem::copy(std::filesystem::path(KX_SOURCE_ROOT) / "data" / "System" / "材質",
                              SystemDir() / "材質");
        // With scale 1 the expected distances are plain drawing units: a text height of 3.0 and a
        // note offset of 0.5.
        KxComn_SetScale(1.0);
    }

    // A plain route piece along a-b (its block at a, unturned).
    host::ObjectId Piece(host::Point3d a, host::Point3d b)
    {
        host::Line line(a, b);
        host::ObjectId id;
        // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_EQ(RuleComn_rootBlock(&line, a, b, &id, nullptr), 0);
        return id;
    }

    static std::vector<NoteSeen> Notes(host::ObjectId piece)
    {
        // Opens the reference, goes to its definition and copies each text there. Other entities,
        // such as the piece's own line, fail the typed open and are skipped. The order is that of
        // the block's entities, so callers tell notes apart by layer.
        std::vector<NoteSeen> seen;
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        for (host::ObjectId id : block->EntityIds())
            if (auto text = host::OpenForRead<host::Text>(id))
                seen.push_back({text->Layer(), text->TextString(), text->IsVisible(),
                                text->Position(), text->AlignmentPoint(), text->RotationRad(),
                                text->HorizontalMode()});
        return seen;
    }

    static std::wstring TextOn(const std::vector<NoteSeen>& notes, const std::wstring& layer)
    {
        // The first note on the layer wins. The marker returned below keeps a missing note
        // distinct from a note with an empty text.
        for (const NoteSeen& note : notes)
            if (note.layer == layer)
                return note.text;
        return L"(none)";
    }

    // Notes of a 1000-long piece along x with the size 50 and the height.
    std::vector<NoteSeen> NotesFor(const wchar_t* height, int code, const wchar_t* size = L"50")
    {
        // Each call draws a new piece, so notes of an earlier call never show up in the result,
        // even in a loop.
        const host::ObjectId piece = Piece({0, 0, 0}, {1000, 0, 0});
        EXPECT_EQ(PipeComn_MakeSizeHeightNote(piece, {0, 0, 0}, {1000, 0, 0}, size, height, code,
                                              nullptr, nullptr),
                  0);
        return Notes(piece);
    }
};

TEST_F(PieceNotesTest, HeightValuesAreRoundedAndSigned)
{
    struct Case {
        const wchar_t* height;
        bool plusMinus;
        const wchar_t* note;
    };
    // Halves round away from zero: 12.5 gives +13 and -12.5 gives -13. The value is rounded before
    // its sign is chosen, so -0.4 becomes ±0 and not -0. With plusMinusMode on, the sign is turned
    // round: 300 is written as -300.
    const Case cases[] = {
        {L"0", false, L"FL±0"},     {L"-0.4", false, L"FL±0"},   {L"12.5", false, L"FL+13"},
        {L"-12.5", false, L"FL-13"}, {L"300", true, L"FL-300"}, {L"-300", true, L"FL+300"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.height));
        // Set for every case, so that a case with the mode on can't affect the one after it.
        AddInSettings().plusMinusMode = c.plusMinus ? 1 : 0;
        EXPECT_EQ(TextOn(NotesFor(c.height, -1), KXANNOFL_LAYER), c.note);
    }
}

TEST_F(PieceNotesTest, AHeightNoWholeNumberHoldsIsWrittenAsZero)
{
    // Converting such a double to an integer type that can't hold it is undefined in C++, so these
    // values need a result of their own before any conversion.
    for (const double value : {std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN(), 1e300, -1e300}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(tarvo::pipe::HeightValueText(value, false), L"±0");
        EXPECT_EQ(tarvo::pipe::HeightValueText(value, true), L"±0");
    }
    // A large value that does fit is still rounded and written in full, so the zero is not a cap
    // on long numbers.
    EXPECT_EQ(tarvo::pipe::HeightValueText(123456789.4, false), L"+123456789");
}

TEST_F(PieceNotesTest, PrefixesFollowTheCodeUnlessAReferenceIsFixed)
{
    struct Case {
        int code;
        int fixed;
        bool cop;
        const wchar_t* note;
    };
    // Codes 0, 1 and 2 stand for TOP, COP and BOP, and -1 for no prefix. The fixed setting uses
    // other numbers: 3 is TOP, 2 is BOP, 1 is the centre, 0 leaves the choice to the code. So code
    // 2 with fixed 3 reads TOP. A fixed centre with cop off gives a bare FL, not the code's TOP.
    const Case cases[] = {
        {0, 0, false, L"TOP FL+1000"}, {2, 0, false, L"BOP FL+1000"},
        {-1, 0, false, L"FL+1000"},    {1, 0, true, L"COP FL+1000"},
        {2, 3, false, L"TOP FL+1000"}, {0, 2, false, L"BOP FL+1000"},
        {0, 1, true, L"COP FL+1000"},  {0, 1, false, L"FL+1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code * 10 + c.fixed);
        AutoAnno_Settings().pipe.tcbNotation = c.fixed;
        AutoAnno_Settings().pipe.cop = c.cop;
        EXPECT_EQ(TextOn(NotesFor(L"1000", c.code), KXANNOFL_LAYER), c.note);
    }
}

TEST_F(PieceNotesTest, SizesTakeTheSuffixUnlessTheyHoldADiameterSign)
{
    EXPECT_EQ(TextOn(NotesFor(L"0", -1, L"20"), KXANNOSIZE_LAYER), L"20A");
    // Both the capital and the small letter count as a diameter sign, and either one keeps the A
    // away.
    EXPECT_EQ(TextOn(NotesFor(L"0", -1, L"20Φ"), KXANNOSIZE_LAYER), L"20Φ");
    EXPECT_EQ(TextOn(NotesFor(L"0", -1, L"20φ"), KXANNOSIZE_LAYER), L"20φ");
    AutoAnno_Settings().pipe.bNotation = true;
    EXPECT_EQ(TextOn(NotesFor(L"0", -1, L"50"), KXANNOSIZE_LAYER), L"50A")
        << "a piece without a material has no B value";
    pipe::testing::PipeRouteBuilder pipes(Db());
    const host::ObjectId source = pipes.Pipe({0, 500, 0}, {100, 500, 0}, L"0");  // SGP 50
    const host::ObjectId piece = Piece({0, 0, 0}, {1000, 0, 0});
    // The source pipe is handed over by pointer to supply the material; the notes still go into
    // the piece, which has none of its own.
    ASSERT_EQ(PipeComn_MakeSizeHeightNote(piece, {0, 0, 0}, {1000, 0, 0}, L"50", L"0", -1, &source,
                                          nullptr),
              0);
    EXPECT_EQ(TextOn(Notes(piece), KXANNOSIZE_LAYER), L"2BA")
        << "the B value of the source's material row, with the suffix";
}

TEST_F(PieceNotesTest, AnInvisibleSizeNoteKeepsTheHeightNoteOneCharacterAway)
{
    AutoAnno_Settings().pipe.invisibleNotes = 1;
    const std::vector<NoteSeen> notes = NotesFor(L"1000", -1);
    ASSERT_EQ(notes.size(), 2u);
    // Picks by layer, since the order of the two notes in the block is not part of what is tested.
    const NoteSeen& size = notes[0].layer == KXANNOSIZE_LAYER ? notes[0] : notes[1];
    const NoteSeen& height = notes[0].layer == KXANNOFL_LAYER ? notes[0] : notes[1];
    EXPECT_FALSE(size.visible);
    EXPECT_TRUE(height.visible);
    // Size ends at its alignment point and height starts at its position, so the two anchors face
    // each other and their distance is the gap: 2.4 here.
    EXPECT_EQ(size.mode, host::TextHorzMode::Right);
    EXPECT_EQ(height.mode, host::TextHorzMode::Left);
    // One character of the width factor 0.8 at the height 3.0.
    EXPECT_NEAR(height.position.x - size.alignment.x, 0.8 * 3.0, 1e-9);
    EXPECT_EQ(height.text, L"FL+1000");
}

TEST_F(PieceNotesTest, APieceDrawnRightToLeftReadsLeftToRightAboveIt)
{
    // The block sits at the start point x = 1000, so inside it the piece runs from 0 to -1000 and
    // its middle is at -500.
    const host::ObjectId piece = Piece({1000, 0, 0}, {0, 0, 0});
    ASSERT_EQ(PipeComn_MakeSizeHeightNote(piece, {1000, 0, 0}, {0, 0, 0}, L"50", L"1000", -1,
                                          nullptr, nullptr),
              0);
    const std::vector<NoteSeen> notes = Notes(piece);
    ASSERT_EQ(notes.size(), 2u);
    const NoteSeen& size = notes[0].layer == KXANNOSIZE_LAYER ? notes[0] : notes[1];
    const NoteSeen& height = notes[0].layer == KXANNOFL_LAYER ? notes[0] : notes[1];
    EXPECT_NEAR(size.rotation, 0.0, 1e-9);
    EXPECT_NEAR(height.rotation, 0.0, 1e-9);
    EXPECT_LT(size.alignment.x, height.position.x) << "size first, then the height";
    EXPECT_GT(size.alignment.y, 0.0) << "above the line";
    EXPECT_NEAR(size.alignment.y, 0.5, 1e-9) << "the note offset";
    EXPECT_NEAR(size.alignment.x, -500.0, 20.0) << "about the middle of the piece";
}

TEST_F(PieceNotesTest, NotesGoToTheOtherSideWithRouteAttributeNotation)
{
    AutoAnno_Settings().pipe.routeAttributes = true;
    const std::vector<NoteSeen> notes = NotesFor(L"1000", -1);
    ASSERT_FALSE(notes.empty());
    // The usual anchor is 0.5 above the line. On the other side it drops by the offset and one
    // text height of 3.0, to -3.5.
    EXPECT_NEAR(notes[0].alignment.y, -(0.5 + 3.0), 1e-9);
}

TEST_F(PieceNotesTest, APieceShorterThanItsNotesGetsNone)
{
    // "50A" and "FL+1000": 10 characters of 0.8 x 3.0 x 0.8, with half a scale unit to spare.
    const double needed = 10 * 0.8 * 3.0 * 0.8 + 0.5;
    // The limit is 19.2 + 0.5 = 19.7, so the lengths tried are 19.6 and 19.8. Both calls return 0:
    // notes that don't fit are left out without counting as a failure.
    for (const double length : {needed - 0.1, needed + 0.1}) {
        SCOPED_TRACE(length);
        const host::ObjectId piece = Piece({0, 0, 0}, {length, 0, 0});
        ASSERT_EQ(PipeComn_MakeSizeHeightNote(piece, {0, 0, 0}, {length, 0, 0}, L"50", L"1000",
                                              -1, nullptr, nullptr),
                  0);
        EXPECT_EQ(Notes(piece).size(), length > needed ? 2u : 0u);
    }
}

TEST_F(PieceNotesTest, NothingWithBothNotesOffAndMinusOneForNoPiece)
{
    AutoAnno_Settings().pipe.sizeEntry = false;
    AutoAnno_Settings().pipe.heightEntry = false;
    // NotesFor also expects a return of 0, so having nothing to write is a success, unlike the -1
    // below.
    EXPECT_TRUE(NotesFor(L"1000", -1).empty());
    AutoAnno_Settings().pipe.heightEntry = true;
    const std::vector<NoteSeen> heightOnly = NotesFor(L"1000", -1);
    ASSERT_EQ(heightOnly.size(), 1u);
    EXPECT_EQ(heightOnly[0].text, L"FL+1000");
    // A height note without a size beside it is centred instead of starting next to the gap.
    EXPECT_EQ(heightOnly[0].mode, host::TextHorzMode::Center);
    host::ObjectId line;
    {
        // The inner scope closes model space again before the line is handed to the note call.
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        line = *space->AppendEntity(std::make_unique<host::Line>(host::Point3d(0, 0, 0),
                                                                 host::Point3d(10, 0, 0)));
    }
    EXPECT_EQ(PipeComn_MakeSizeHeightNote(line, {0, 0, 0}, {1000, 0, 0}, L"50", L"1000", -1,
                                          nullptr, nullptr),
              -1);
}

TEST_F(PieceNotesTest, HeightsConvertBetweenTheReferencesOfAPipe)
{
    struct Case {
        int from, to;
        const wchar_t* before;
        bool converted;
        const wchar_t* after;
    };
    // The references are 1 for the centre, 2 for the bottom and 3 for the top, as in the fixed
    // prefix setting and not as in the prefix codes. A step between centre and edge is half of 50,
    // so +1000 becomes +975 or +1025; bottom to top is the whole 50. A target of 0 or the same
    // reference converts nothing.
    const Case cases[] = {
        {1, 2, L"+1000", true, L"+975"},  {1, 3, L"+1000", true, L"+1025"},
        {2, 1, L"+1000", true, L"+1025"}, {2, 3, L"+1000", true, L"+1050"},
        {3, 1, L"+1000", true, L"+975"},  {3, 2, L"+1000", true, L"+950"},
        {1, 2, L"25", true, L"±0"},       {1, 0, L"+1000", false, L"+1000"},
        {2, 2, L"+1000", false, L"+1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from * 10 + c.to);
        // A copy for each case, as the conversion rewrites the string in place. When it returns
        // false the text must come back unchanged.
        std::wstring height = c.before;
        EXPECT_EQ(PipeComn_ConvertHeightRef(c.from, c.to, 50.0, height), c.converted);
        EXPECT_EQ(height, c.after);
    }
}

}  // namespace
}  // namespace tarvo::testing
