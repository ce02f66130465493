// The size texts written into a single-line duct piece's block: which texts, their contents, the
// fit test, the reading direction and the placement table.
#include "tarvo/duct/piece/size_text.h"

#include "tarvo/annotation/duct_note_settings.h"
#include "tarvo/common/scale_change_flags.h"
#include "tarvo/common/size_text_suppression.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/piece/saved_note_lookup.h"
#include "tarvo/common/rebuild/saved_notes.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;
using host::TextHorzMode;
using host::TextVertMode;

constexpr double kHalfTurn = std::numbers::pi / 2.0;

struct WrittenText {
    std::wstring layer;
    std::wstring text;
    Point3d at;  // the alignment point
    TextHorzMode horizontal;
    TextVertMode vertical;
    double rotation;
    double height;
    double widthFactor;
};

class SizeTextTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        KxComn_SetScale(1.0);
        DuctNoteSettings& s = DuctNote_Settings();
        s.NoteTextHeight = {2.5, 2.5, 2.5, 2.5, 2.5, 2.5};
        s.NoteWidthFactor = 0.8;  // one character 2 wide
        s.NoteSpacing = 1.0;
    }

    host::ObjectId Piece()
    {
        kxcomn_test::PartSpec spec;
        spec.name = L"RT-" + std::to_wstring(++m_pieces);
        spec.connectMarks = {{0, 0, 0}, {1000, 0, 0}};
        return builder->Place(spec);
    }

    std::vector<WrittenText> TextsOf(host::ObjectId piece)
    {
        host::ObjectIdList members;
        {
            auto reference = host::OpenForRead<host::BlockReference>(piece);
            EXPECT_TRUE(reference);
            if (!reference)
                return {};
            auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
            members = block->EntityIds();
        }
        std::vector<WrittenText> texts;
        for (host::ObjectId id : members)
            if (auto t = host::OpenForRead<host::Text>(id))
                texts.push_back({t->Layer(), t->TextString(), t->AlignmentPoint(),
                                 t->HorizontalMode(), t->VerticalMode(), t->RotationRad(),
                                 t->Height(), t->WidthFactor()});
        return texts;
    }

    // A rectangular 500X300 piece at level 2500 used for SA along the line.
    std::vector<WrittenText> Rectangular(const Point3d& start, const Point3d& end,
                                         const int* doubleLine = nullptr)
    {
        const host::ObjectId piece = Piece();
        EXPECT_EQ(DuctCore_MakeSizeText(piece, start, end, 1, L"", L"500", L"300", L"2500", L"SA",
                                        doubleLine),
                  0);
        return TextsOf(piece);
    }

private:
    int m_pieces = 0;
};

void ExpectAt(const WrittenText& text, double x, double y)
{
    EXPECT_NEAR(text.at.x, x, 1e-9) << host::ToUtf8(text.text);
    EXPECT_NEAR(text.at.y, y, 1e-9) << host::ToUtf8(text.text);
}

TEST_F(SizeTextTest, AllThreeTextsAlongAForwardLine)
{
    const auto texts = Rectangular({0, 0, 0}, {1000, 0, 0});
    ASSERT_EQ(texts.size(), 3u);
    // P = (500, 1); w = 2 x 9 ("  500X300") / 2.
    const struct {
        const std::wstring& layer;
        const wchar_t* text;
        double x;
        TextHorzMode mode;
    } want[] = {
        {KXANNOVARIOUS_LAYER, L"SA", 491, TextHorzMode::Right},
        {KXANNOSIZE_LAYER, L"500X300", 500, TextHorzMode::Center},
        {KXANNOFL_LAYER, L"FL+2500", 509, TextHorzMode::Left},
    };
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(texts[i].layer, want[i].layer);
        EXPECT_EQ(texts[i].text, want[i].text);
        ExpectAt(texts[i], want[i].x, 1.0);
        EXPECT_EQ(texts[i].horizontal, want[i].mode);
        EXPECT_EQ(texts[i].vertical, TextVertMode::Base);
        EXPECT_NEAR(texts[i].rotation, 0.0, 1e-12);
        EXPECT_DOUBLE_EQ(texts[i].height, 2.5);
        EXPECT_DOUBLE_EQ(texts[i].widthFactor, 0.8);
    }
}

TEST_F(SizeTextTest, TextsReadFromLeftToRightOnTheUpperSide)
{
    struct Case {
        const char* what;
        Point3d end;
        double rotation;
        double useX, useY, sizeX, sizeY;  // the use text and the centred size text
    };
    const Case cases[] = {
        {"t = 0", {1000, 0, 0}, 0.0, 491, 1, 500, 1},
        {"t = 180: rotation 0, above the line, use at the left", {-1000, 0, 0}, 0.0, -509, 1,
         -500, 1},
        {"t = 90: rotation 90, west of the line", {0, 1000, 0}, kHalfTurn, -1, 491, -1, 500},
        {"t = 270: rotation 90, west of the line too", {0, -1000, 0}, kHalfTurn, -1, -509, -1,
         -500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto texts = Rectangular({0, 0, 0}, c.end);
        ASSERT_EQ(texts.size(), 3u);
        EXPECT_EQ(texts[0].text, L"SA");
        ExpectAt(texts[0], c.useX, c.useY);
        ExpectAt(texts[1], c.sizeX, c.sizeY);
        for (const WrittenText& text : texts) {
            EXPECT_NEAR(text.rotation, c.rotation, 1e-12);
        }
    }
    // A direction that rounds to 360 degrees reads forward at rotation 0.
    const auto nearlyLevel = Rectangular({0, 0, 0}, {1000, -3, 0});
    ASSERT_EQ(nearlyLevel.size(), 3u);
    EXPECT_NEAR(nearlyLevel[0].rotation, 0.0, 1e-12);
    EXPECT_GT(nearlyLevel[0].at.y, 0.0);
}

TEST_F(SizeTextTest, ThePlacementTableForOneAndTwoTexts)
{
    struct Case {
        const char* what;
        bool use, size, height;
        std::vector<std::pair<const wchar_t*, double>> texts;  // text and x of its point
        std::vector<TextHorzMode> modes;
    };
    const Case cases[] = {
        {"size alone", false, true, false, {{L"500X300", 500}}, {TextHorzMode::Center}},
        {"height alone", false, false, true, {{L"FL+2500", 500}}, {TextHorzMode::Center}},
        {"use and size", true, true, false, {{L"SA", 498}, {L"500X300", 502}},
         {TextHorzMode::Right, TextHorzMode::Left}},
        {"use and height", true, false, true, {{L"SA", 498}, {L"FL+2500", 502}},
         {TextHorzMode::Right, TextHorzMode::Left}},
        {"size and height", false, true, true, {{L"500X300", 498}, {L"FL+2500", 502}},
         {TextHorzMode::Right, TextHorzMode::Left}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DuctNote_Settings().UseNoteOn = c.use;
        DuctNote_Settings().SizeNoteOn = c.size;
        DuctNote_Settings().HeightNoteOn = c.height;
        const auto texts = Rectangular({0, 0, 0}, {1000, 0, 0});
        ASSERT_EQ(texts.size(), c.texts.size());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(texts[i].text, c.texts[i].first);
            ExpectAt(texts[i], c.texts[i].second, 1.0);
            EXPECT_EQ(texts[i].horizontal, c.modes[i]);
        }
    }
}

TEST_F(SizeTextTest, LevelAndRoundSizeTexts)
{
    struct Case {
        const char* what;
        const wchar_t* level;
        const wchar_t* roundSuffix;
        const wchar_t* size;
        const wchar_t* height;
    };
    const Case cases[] = {
        {"level 0", L"0", L"", L"300", L"FL±0"},
        {"level 2500", L"2500", L"", L"300", L"FL+2500"},
        {"level -300", L"-300", L"", L"300", L"FL-300"},
        {"level 0.5", L"0.5", L"", L"300", L"FL±0.5"},
        {"a round suffix", L"0", L"φ", L"300φ", L"FL±0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DuctNote_Settings().RoundSizeSuffix = c.roundSuffix;
        const host::ObjectId piece = Piece();
        ASSERT_EQ(DuctCore_MakeSizeText(piece, {0, 0, 0}, {1000, 0, 0}, 0, L"300", L"500",
                                        L"300", c.level, L"SA"),
                  0);
        const auto texts = TextsOf(piece);
        ASSERT_EQ(texts.size(), 3u);
        EXPECT_EQ(texts[1].text, c.size);
        EXPECT_EQ(texts[2].text, c.height);
    }
}

TEST_F(SizeTextTest, TextsTooLongForThePieceAreNotMade)
{
    // "SA  500X300  FL+2500": 20 characters, 2 wide each.
    const struct {
        double length;
        std::size_t texts;
    } cases[] = {{40.0, 0}, {30.0, 0}, {40.5, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        EXPECT_EQ(Rectangular({0, 0, 0}, {c.length, 0, 0}).size(), c.texts);
    }
}

TEST_F(SizeTextTest, DoubleLinePiecesMoveTheirTexts)
{
    const int doubleLine = 1;
    const auto rect = Rectangular({0, 0, 0}, {1000, 0, 0}, &doubleLine);
    ASSERT_EQ(rect.size(), 3u);
    ExpectAt(rect[1], 500, 0);
    for (const WrittenText& text : rect) {
        EXPECT_EQ(text.vertical, TextVertMode::Middle);
    }

    const host::ObjectId round = Piece();
    ASSERT_EQ(DuctCore_MakeSizeText(round, {0, 0, 0}, {1000, 0, 0}, 0, L"300", L"", L"",
                                    L"2500", L"SA", &doubleLine),
              0);
    const auto texts = TextsOf(round);
    ASSERT_EQ(texts.size(), 3u);
    ExpectAt(texts[1], 500, 151);  // half the diameter and the gap
    EXPECT_EQ(texts[1].vertical, TextVertMode::Base);

    const int singleLine = 0;
    ExpectAt(Rectangular({0, 0, 0}, {1000, 0, 0}, &singleLine)[1], 500, 1);
}

TEST_F(SizeTextTest, TheGapAndHeightFollowTheDrawingScale)
{
    KxComn_SetScale(100.0);
    const auto texts = Rectangular({0, 0, 0}, {10000, 0, 0});
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_DOUBLE_EQ(texts[1].height, 250.0);
    ExpectAt(texts[1], 5000, 100);
    ExpectAt(texts[0], 5000 - 900, 100);  // 200 a character, 9 characters, halved
}

TEST_F(SizeTextTest, NothingIsMadeWhenSwitchedOffOrSuppressed)
{
    host::ObjectId line;
    {
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        line = *space->AppendEntity(std::make_unique<host::Line>(Point3d(0, 0, 0),
                                                                 Point3d(1, 0, 0)));
    }
    EXPECT_EQ(DuctCore_MakeSizeText(line, {0, 0, 0}, {1000, 0, 0}, 1, L"", L"500", L"300",
                                    L"0", L"SA"),
              -1)
        << "no block reference";
    EXPECT_EQ(DuctCore_MakeSizeText(host::ObjectId(), {0, 0, 0}, {1000, 0, 0}, 1, L"", L"500",
                                    L"300", L"0", L"SA"),
              -1);

    {
        const SizeTextSuppression suppressed;
        EXPECT_TRUE(Rectangular({0, 0, 0}, {1000, 0, 0}).empty());
    }
    DuctNote_Settings().UseNoteOn = false;
    DuctNote_Settings().SizeNoteOn = false;
    DuctNote_Settings().HeightNoteOn = false;
    EXPECT_EQ(DuctCore_MakeSizeText(line, {0, 0, 0}, {1000, 0, 0}, 1, L"", L"500", L"300", L"0",
                                    L"SA"),
              0)
        << "all off answers 0 even for a line";
    EXPECT_TRUE(Rectangular({0, 0, 0}, {1000, 0, 0}).empty());
}

TEST_F(SizeTextTest, WithoutARememberedNoteAScaleChangeKeepsTheComputedPlacement)
{
    tarvo::routeedit::SavedNotes().clear();
    SavedNote note;
    note.text = L"500X300";
    note.position = Point3d(1, 2, 0);
    note.horizontalMode = 1;
    EXPECT_EQ(LookupSavedNote(note, KXANNOSIZE_LAYER, 2, 3, 2), 0);
    EXPECT_EQ(note.text, L"500X300");
    EXPECT_DOUBLE_EQ(note.position.x, 1.0);
    EXPECT_DOUBLE_EQ(note.position.y, 2.0);
    EXPECT_EQ(note.horizontalMode, 1);

    ScaleChangeFlag = 1;
    const auto texts = Rectangular({0, 0, 0}, {1000, 0, 0});
    ScaleChangeFlag = 0;
    ASSERT_EQ(texts.size(), 3u);
    ExpectAt(texts[0], 491, 1);
    EXPECT_EQ(texts[2].horizontal, TextHorzMode::Left);
}

}  // namespace
}  // namespace tarvo::testing
