// The size and height text of isometric pipes: the text from the attributes and the pipe notes
// (inch sizes as stored, heights against the reference with halves away from zero, no height on
// sloped and vertical pieces), its turn in each view, and its place in a piece's block when the
// piece is long enough.
#include "AddIn/KXIsoPipe/convert/size_height_text.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using kxisopipe::PipeNoteSettings;

// Builds an attribute record the way the text routine reads it: a name entry first, then one entry
// per attribute. The pair S120 and 50 becomes "S120|50|1|0|99|1|". The bar separates the fields,
// so a value must not contain one.
std::vector<std::wstring> Record(std::vector<std::pair<std::wstring, std::wstring>> values)
{
    std::vector<std::wstring> record = {L"n|RT-001|"};
    for (const auto& [id, value] : values)
        record.push_back(id + L"|" + value + L"|1|0|99|1|");
    return record;
}

TEST(IsoSizeHeightText, TheTextFollowsTheAttributesAndTheNotes)
{
    // Each variant is a copy of the defaults with one field changed, so a different text can be
    // put down to that field. The cases below keep pointers to these locals.
    PipeNoteSettings notes;
    PipeNoteSettings nominal = notes;
    nominal.nominalSize = true;
    PipeNoteSettings cop = notes;
    cop.copPrefix = true;
    PipeNoteSettings el = notes;
    el.heightWord = L"el";
    PipeNoteSettings noSize = notes;
    noSize.sizeText = false;
    struct Case {
        const char* what;
        std::vector<std::pair<std::wstring, std::wstring>> values;
        const PipeNoteSettings* notes;
        bool sizeOnly;
        const wchar_t* text;
    };
    // The height shown is S401 less $P04, and a missing $P04 counts as 0. 1500 - 1000 gives +500,
    // and 999.5 - 1000 = -0.5 gives -1, where rounding half to even would give 0. With the word
    // "el" SELD is added, 1200 + 300 = 1500. An inch size gets no A behind it. With the size off,
    // the blank before the height remains.
    const Case cases[] = {
        {"above the reference",
         {{L"S120", L"50"}, {L"S401", L"1500"}, {L"$P04", L"1000"}},
         &notes,
         false,
         L"50A FL+500"},
        {"at the reference",
         {{L"S120", L"50"}, {L"S401", L"1000"}, {L"$P04", L"1000"}},
         &notes,
         false,
         L"50A FL±0"},
        {"half below, away from zero",
         {{L"S120", L"50"}, {L"S401", L"999.5"}, {L"$P04", L"1000"}},
         &notes,
         false,
         L"50A FL-1"},
        {"inches as stored", {{L"S120", L"1-1/2\""}, {L"S401", L"1000"}}, &notes, true, L"1-1/2\""},
        {"nominal size",
         {{L"S120", L"50"}, {L"B120", L"2B"}, {L"S401", L"0"}},
         &nominal,
         true,
         L"2BA"},
        {"sloped: size only", {{L"S120", L"80"}, {L"S401", L"1500"}}, &notes, true, L"80A"},
        {"top of pipe",
         {{L"S120", L"50"}, {L"S401", L"1200"}, {L"$TCB", L"TOP"}},
         &cop,
         false,
         L"50A TOP FL+1200"},
        {"centre with the COP switch",
         {{L"S120", L"50"}, {L"S401", L"1200"}},
         &cop,
         false,
         L"50A COP FL+1200"},
        {"lower-case top is no top",
         {{L"S120", L"50"}, {L"S401", L"1200"}, {L"$TCB", L"top"}},
         &notes,
         false,
         L"50A FL+1200"},
        {"EL adds the floor offset",
         {{L"S120", L"50"}, {L"S401", L"1200"}, {L"SELD", L"300"}},
         &el,
         false,
         L"50A el+1500"},
        {"height only",
         {{L"S120", L"50"}, {L"S401", L"800"}, {L"$P04", L"1000"}},
         &noSize,
         false,
         L" FL-200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(kxisopipe::SizeHeightText(Record(c.values), *c.notes, c.sizeOnly), c.text);
    }
}

TEST(IsoSizeHeightText, EachViewTurnsTheTextOverForItsOwnAngles)
{
    struct Case {
        int plan, kind, view;
        int u, j, k;
        bool turned;
    };
    // u is the plan angle less 180 once it passes 90, so 120 becomes -60 and 200 becomes 20. j
    // takes 180 off only for 200 and leaves 100 and 120 alone. k lies a right angle to one side of
    // u: 60 - 90 = -30 in the first row, 30 + 90 = 120 in the second. It is not brought into one
    // range, since both -150 and 300 occur. Kind 7 is not turned over in either view.
    const Case cases[] = {
        {60, 1, 0, 60, 60, -30, true},  // view 0 at 60 degrees: the other side
        {30, 1, 0, 30, 30, 120, true},  // view 0 at 30: above
        {120, 1, 1, -60, 120, -150, true},
        {200, 1, 2, 20, 20, -70, true},
        {100, 1, 3, -80, 100, 10, true},
        {100, 1, 7, -80, 100, 10, true},  // an index outside 0 to 3
        {30, 7, 0, 30, 30, 120, false},   // a vertical symbol piece
        {30, 7, 2, 30, 30, 300, false},
    };
    for (const Case& c : cases) {
        // The trace carries all three inputs, because no single one of them identifies a row.
        SCOPED_TRACE(::testing::Message() << c.plan << " " << c.kind << " " << c.view);
        const kxisopipe::TextTurn turn = kxisopipe::TextTurnOf(c.plan, c.kind, c.view);
        EXPECT_EQ(turn.u, c.u);
        EXPECT_EQ(turn.j, c.j);
        EXPECT_EQ(turn.k, c.k);
        EXPECT_EQ(turn.turnedOver, c.turned);
    }
}

class IsoPieceText : public ::testing::Test {
protected:
    // PipeNotes() hands out settings shared by the tests. They are put back to the defaults before
    // and after each one, so switches turned off in one test do not change the next.
    void SetUp() override { kxisopipe::PipeNotes() = {}; }
    void TearDown() override { kxisopipe::PipeNotes() = {}; }
    // Where the text stands in the drawing: its block's members are in block coordinates.
    static host::Point3d World(host::ObjectId piece, const host::Text& text)
    {
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        return reference->BlockTransform() * text.AlignmentPoint();
    }
    // Returns plain pointers to copies of the texts in the piece's block. The copies belong to the
    // caller's list, so that list must outlive the returned pointers. Growing it moves the owners
    // and not the texts, so pointers handed out earlier stay valid.
    static std::vector<const host::Text*> Texts(host::ObjectId piece,
                                                std::vector<std::unique_ptr<host::Text>>& kept)
    {
        host::ObjectId block;
        // The block id is copied out so that the reference is closed again before its block is
        // opened. The member ids below are taken out in the same way.
        if (auto reference = host::OpenForRead<host::BlockReference>(piece))
            block = reference->BlockRecordId();
        host::ObjectIdList members;
        if (auto record = host::OpenForRead<host::BlockRecord>(block))
            members = record->EntityIds();
        std::vector<const host::Text*> texts;
        for (host::ObjectId member : members)
            if (auto text = host::OpenForRead<host::Text>(member)) {
                // The opened text is only held for this pass of the loop, hence the clone. The
                // clone comes back as an owner of a base type, so it is released, cast and at once
                // given a new owner.
                kept.push_back(
                    std::unique_ptr<host::Text>(static_cast<host::Text*>(text->Clone().release())));
                texts.push_back(kept.back().get());
            }
        return texts;
    }
    // A new fixture object is made for every test, so each one starts with a drawing of its own.
    kxcomn_test::RouteDrawingBuilder m_drawing;
};

TEST_F(IsoPieceText, ALongLevelPieceKeepsItsTextBesideItAtItsHeight)
{
    // The piece is level at 1500 and 3000 long, ample for the text. Its height against the
    // reference is 1500 - 1000 = 500.
    const host::ObjectId piece =
        m_drawing.Piece(L"RT-001", {0, 0, 1500}, {3000, 0, 1500}, 1,
                        {{L"S120", L"50"}, {L"S401", L"1500"}, {L"$P04", L"1000"}});
    kxisopipe::DrawSizeHeightText(piece);
    std::vector<std::unique_ptr<host::Text>> kept;
    const auto texts = Texts(piece, kept);
    // The count must hold before the first element is used, and it also shows that the text was
    // added once only.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->TextString(), L"50A FL+500");
    EXPECT_EQ(texts[0]->Layer(), KXANNOSIZE_LAYER);
    EXPECT_DOUBLE_EQ(texts[0]->Height(), 250.0);
    EXPECT_DOUBLE_EQ(texts[0]->WidthFactor(), 0.8);
    EXPECT_EQ(texts[0]->ColorIndex(), 256);
    // In view 0 at 0 degrees the text stands 175 above the piece's middle, turned over.
    const host::Point3d at = World(piece, *texts[0]);
    // x is the middle of the piece, 3000 / 2, and z is its own level. The small tolerance allows
    // for the way through the block transform.
    EXPECT_NEAR(at.x, 1500, 1e-6);
    EXPECT_NEAR(at.y, 175, 1e-6);
    EXPECT_NEAR(at.z, 1500, 1e-6);
    // The piece runs at 0 degrees in plan, so the half turn comes wholly from turning the text
    // over.
    EXPECT_NEAR(texts[0]->RotationRad(), M_PI, 1e-9);
}

TEST_F(IsoPieceText, APieceShorterThanItsTextAndAHundredGetsNone)
{
    // Only 200 of the 300 would be left for the text once the margin of 100 is taken off. The size
    // and height together need far more than that at a text height of 250.
    const host::ObjectId piece = m_drawing.Piece(L"RT-002", {0, 0, 0}, {300, 0, 0}, 1,
                                                 {{L"S120", L"50"}, {L"S401", L"1500"}});
    kxisopipe::DrawSizeHeightText(piece);
    std::vector<std::unique_ptr<host::Text>> kept;
    EXPECT_TRUE(Texts(piece, kept).empty());
}

TEST_F(IsoPieceText, NothingWithBothTextsOffOrForNoPiece)
{
    std::vector<std::unique_ptr<host::Text>> kept;
    // At 3000 this piece is long enough for a text, so its absence must come from the two
    // switches, which are on by default.
    const host::ObjectId piece =
        m_drawing.Piece(L"RT-004", {0, 0, 0}, {3000, 0, 0}, 1, {{L"S120", L"50"}, {L"S401", L"0"}});
    kxisopipe::PipeNotes().sizeText = false;
    kxisopipe::PipeNotes().heightText = false;
    kxisopipe::DrawSizeHeightText(piece);
    EXPECT_TRUE(Texts(piece, kept).empty()) << "both texts off";
    // A null id must simply come back without a crash, as there is no piece to examine.
    kxisopipe::DrawSizeHeightText(host::ObjectId{});
}

TEST_F(IsoPieceText, ASlopedPieceShowsItsSizeOnly)
{
    kxcomn_test::PartSpec spec;
    spec.name = L"RT-005";
    // The marks are offsets from the insertion point, so the piece climbs from 1000 to 1300. That
    // slope suppresses the height although S401 is given.
    spec.connectMarks = {{0, 0, 0}, {3000, 0, 300}};
    spec.at = {0, 0, 1000};
    spec.linkKind = 1;
    spec.attributes = {{L"S120", L"65"}, {L"S401", L"1000"}};
    const host::ObjectId piece = m_drawing.Place(spec);
    kxisopipe::DrawSizeHeightText(piece);
    std::vector<std::unique_ptr<host::Text>> kept;
    const auto texts = Texts(piece, kept);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->TextString(), L"65A");
    // J = 0: x and z of the piece's middle, y where the turned text came to.
    const host::Point3d at = World(piece, *texts[0]);
    EXPECT_NEAR(at.x, 1500, 1e-6);
    // The middle lies at 1000 + 300 / 2 = 1150, halfway up the slope and not at the S401 level.
    EXPECT_NEAR(at.z, 1150, 1e-6);
}

TEST_F(IsoPieceText, AVerticalSymbolPieceShowsItsSizeAtItsInsertionPointsDepth)
{
    kxcomn_test::PartSpec spec;
    spec.name = L"RBS-01";
    // Both marks share one plan position, so the piece has no plan direction for the text to
    // follow. A name starting with RBS is part kind 7, the kind that is not turned over.
    spec.connectMarks = {{0, 0, 0}, {0, 0, 3000}};
    spec.at = {500, 800, 0};
    spec.linkKind = 1;
    spec.attributes = {{L"S120", L"50"}, {L"S401", L"0"}};
    const host::ObjectId piece = m_drawing.Place(spec);
    kxisopipe::DrawSizeHeightText(piece);
    std::vector<std::unique_ptr<host::Text>> kept;
    const auto texts = Texts(piece, kept);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->TextString(), L"50A");
    // The 800 is the y of the insertion point: the text is not shifted off the piece in depth.
    EXPECT_NEAR(World(piece, *texts[0]).y, 800, 1e-6);
}

}  // namespace
