// Size-check texts on pieces drawn in the test: placed along the piece and never upside down, none
// on a short piece, an own annotation rewritten whether the switch is on or off, two runs giving
// two texts; the confirmation moving a text into its piece and its messages for a lost piece; the
// drawing saved and read by an independent reader, and pictured.
#include "AddIn/KxKXCAL/checktext/size_check_text.h"

#include "AddIn/KxKXCAL/checktext/confirm_check_texts.h"
#include "AddIn/KxKXCAL/tests/cal_fixture.h"
#include "hostutil/xdata.h"
#include "kxcomn/data/size_check_layer.h"
#include "tools/testing/hostcad_run.h"

#include "host/db/layer_record.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/drawing_render.h"

#include <numbers>

namespace {

using kxcal_test::CalDrawingFixture;
// The switch-off test puts a piece's own annotation on this layer, and the layer test expects the
// layer to exist once a check text has been written.
constexpr wchar_t kNoteLayer[] = L"_KX_経路サイズ";

// Adds straight pieces to the drawing the base fixture supplies. GoogleTest makes a new fixture
// object for each test, so the piece numbers start again at RT-1 in each one.
class CalSizeCheckTextTest : public CalDrawingFixture {
protected:
    // The ends are in the piece's own coordinates and the third point places it in the drawing, so
    // an end at x 100 on a piece placed at x 1000 lies at x 1100. The counter is raised before
    // use, so no two pieces of a test share a name.
    host::ObjectId AddStraight(host::Point3d from, host::Point3d to, host::Point3d at)
    {
        return AddPiece(L"RT-" + std::to_wstring(++m_pieces), from, to, at);
    }
    int m_pieces = 0;
};

TEST_F(CalSizeCheckTextTest, APieceDrawnEitherWayGetsTheSameUprightTextAboveItsMiddle)
{
    struct Case {
        const char* what;
        host::Point3d from, to;
        double rotation;
    };
    const double pi = std::numbers::pi;
    // Pieces pointing left or down expect their direction turned by half a turn: downwards is
    // -pi/2 and becomes pi/2, and down to the left is -3pi/4 and becomes pi/4. The first two pairs
    // swap their ends and must give the same text.
    const Case cases[] = {
        {"left to right", {0, 0, 0}, {100, 0, 0}, 0.0},
        {"right to left", {100, 0, 0}, {0, 0, 0}, 0.0},
        {"upwards", {0, 0, 0}, {0, 100, 0}, pi / 2},
        {"downwards", {0, 100, 0}, {0, 0, 0}, pi / 2},
        {"down to the left", {100, 100, 0}, {0, 0, 0}, pi / 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId piece = AddStraight(c.from, c.to, {1000, 500, 0});
        // The pieces and texts of earlier rounds stay in the drawing, so the count is taken anew
        // before each write and has to rise by exactly one.
        const std::size_t before = TextsOnLayer(kxcomn::kSizeCheckLayer).size();
        ASSERT_TRUE(kxcal::CalComn_WriteSizeCheckText(piece, L"200φ", 10.0, 0.8, L""));
        const auto texts = TextsOnLayer(kxcomn::kSizeCheckLayer);
        ASSERT_EQ(texts.size(), before + 1);
        // Taking the last id relies on the layer's texts being listed in the order they were
        // written; the texts of earlier rounds come before it.
        auto text = host::OpenForRead<host::Text>(texts.back());
        ASSERT_TRUE(text);
        EXPECT_EQ(text->TextString(), L"200φ");
        EXPECT_NEAR(text->RotationRad(), c.rotation, 1e-9);
        EXPECT_DOUBLE_EQ(text->Height(), 10.0);
        EXPECT_DOUBLE_EQ(text->WidthFactor(), 0.8);
        EXPECT_EQ(text->HorizontalMode(), host::TextHorzMode::Center);
        EXPECT_EQ(text->VerticalMode(), host::TextVertMode::Bottom);
        EXPECT_EQ(text->ColorIndex(), 256);
        // A quarter of the height above the middle, moved by the piece's position.
        const double middleX = (c.from.x + c.to.x) / 2 + 1000;
        // Left to right with height 10 the middle is (1050, 500), and the text stands at (1050,
        // 502.5). Upwards the middle is (1000, 550), and the text stands at (997.5, 550), to the
        // left of the line.
        const double middleY = (c.from.y + c.to.y) / 2 + 500;
        // The vector (-sin, cos) is the text's own upward direction, so the 2.5 is measured square
        // to the piece at any angle. Using the folded rotation keeps the text on the same side
        // whichever way the piece was drawn.
        EXPECT_NEAR(text->AlignmentPoint().x, middleX - 2.5 * std::sin(c.rotation), 1e-9);
        EXPECT_NEAR(text->AlignmentPoint().y, middleY + 2.5 * std::cos(c.rotation), 1e-9);
        host::StringList link;
        ASSERT_EQ(
            ApiComn_extractAttributesArrayID(texts.back(), kxcal::kRouteLinkApp, &link, false), 0);
        auto reference = host::OpenForRead<host::Entity>(piece);
        // Comparing the whole list proves that the link holds one entry, the piece's handle as
        // text, and nothing besides it.
        EXPECT_EQ(link, host::StringList{reference->GetHandle().ToText()});
    }
}

TEST_F(CalSizeCheckTextTest, APieceOfThreeUnitsOrLessGetsNoTextAndTheCallSucceeds)
{
    // The limit itself counts as short: a length of 3 gets no text and 3.01 gets one. The call
    // returns true both times, so a caller cannot tell from the result whether a text was written.
    const host::ObjectId shortPiece = AddStraight({0, 0, 0}, {3, 0, 0}, {0, 0, 0});
    EXPECT_TRUE(kxcal::CalComn_WriteSizeCheckText(shortPiece, L"25A", 2.0, 0.0, L""));
    EXPECT_TRUE(TextsOnLayer(kxcomn::kSizeCheckLayer).empty());
    const host::ObjectId longer = AddStraight({0, 0, 0}, {3.01, 0, 0}, {0, 0, 0});
    EXPECT_TRUE(kxcal::CalComn_WriteSizeCheckText(longer, L"25A", 2.0, 0.0, L""));
    // A count of one also shows that the second call did not make up for the text the short piece
    // went without.
    EXPECT_EQ(TextsOnLayer(kxcomn::kSizeCheckLayer).size(), 1u);
}

TEST_F(CalSizeCheckTextTest, WithTheSwitchOffOnlyPiecesWithTheirOwnAnnotationChange)
{
    // The switch is state of the module and not an argument, so it governs both calls below.
    kxcal::ModuleState().checkDisplay = false;
    // This piece carries the text "old" on the note layer inside itself, while the plain piece has
    // no such text. That difference alone decides which of the two is changed.
    const host::ObjectId annotated =
        AddPiece(L"RT-A", {0, 0, 0}, {100, 0, 0}, {0, 0, 0}, {L"old"}, kNoteLayer);
    const host::ObjectId plain = AddStraight({0, 0, 0}, {100, 0, 0}, {0, 50, 0});
    EXPECT_TRUE(kxcal::CalComn_WriteSizeCheckText(annotated, L"32A", 3.0, 0.7, L""));
    // With the switch off a piece without an annotation is passed over, and that still counts as
    // success.
    EXPECT_TRUE(kxcal::CalComn_WriteSizeCheckText(plain, L"32A", 3.0, 0.7, L""));
    EXPECT_TRUE(TextsOnLayer(kxcomn::kSizeCheckLayer).empty());
    auto note =
        host::OpenForRead<host::Text>(kxcal::CalComn_FindTextOnLayer(annotated, kNoteLayer));
    ASSERT_TRUE(note);
    EXPECT_EQ(note->TextString(), L"32A");
    // Height and width factor are taken over along with the wording, so the old text's format does
    // not survive the rewrite.
    EXPECT_DOUBLE_EQ(note->Height(), 3.0);
    EXPECT_DOUBLE_EQ(note->WidthFactor(), 0.7);
}

TEST_F(CalSizeCheckTextTest, AnAnnotationLayerDifferingInCaseOrBlanksIsMatchedOnlyByBlanks)
{
    const host::ObjectId upper =
        AddPiece(L"RT-U", {0, 0, 0}, {100, 0, 0}, {0, 0, 0}, {L"x"}, L"_KX_SIZE");
    EXPECT_TRUE(kxcal::CalComn_FindTextOnLayer(upper, L"_kx_size").IsNull()) << "case counts";
    // The blanks are around the name asked for, not around the layer's name in the drawing.
    EXPECT_FALSE(kxcal::CalComn_FindTextOnLayer(upper, L" _KX_SIZE ").IsNull()) << "blanks do not";
    // The check text goes beside a piece whose annotation is on another case of the layer.
    EXPECT_TRUE(kxcal::CalComn_WriteSizeCheckText(upper, L"40A", 2.0, 0.0, L"_kx_size"));
    // Had the differing case been accepted as a match, the annotation would have been rewritten
    // and this layer would be empty.
    EXPECT_EQ(TextsOnLayer(kxcomn::kSizeCheckLayer).size(), 1u);
}

TEST_F(CalSizeCheckTextTest, TwoRunsWithoutConfirmingGiveTwoTexts)
{
    const host::ObjectId piece = AddStraight({0, 0, 0}, {100, 0, 0}, {0, 0, 0});
    EXPECT_TRUE(kxcal::CalComn_WriteSizeCheckText(piece, L"50A", 2.0, 0.0, L""));
    EXPECT_TRUE(kxcal::CalComn_WriteSizeCheckText(piece, L"65A", 2.0, 0.0, L""));
    // A check text that is still waiting does not count as the piece's annotation, so the second
    // run neither rewrites nor removes the first; both stand at the same point.
    EXPECT_EQ(TextsOnLayer(kxcomn::kSizeCheckLayer).size(), 2u);
}

TEST_F(CalSizeCheckTextTest, APieceWithoutConnectionPointsGetsNothingAndFails)
{
    host::ObjectId line;
    {
        // The lock is declared before the opened space, so the space is closed first and the lock
        // given up after it. The braces end both before the write under test begins.
        host::DocumentLock lock(*host::DocumentManager::Get().Current());
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        // A plain line put straight into model space bypasses AddPiece and so has none of the data
        // a drawn piece carries.
        line = *space->AppendEntity(
            std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{100, 0, 0}));
    }
    // Here the result is false, unlike the short piece, which also gets no text but returns true.
    EXPECT_FALSE(kxcal::CalComn_WriteSizeCheckText(line, L"50A", 2.0, 0.0, L""));
    EXPECT_TRUE(TextsOnLayer(kxcomn::kSizeCheckLayer).empty());
}

TEST_F(CalSizeCheckTextTest, ConfirmingMovesTheTextIntoItsPieceOnTheSizeNoteLayer)
{
    // The piece is placed away from the origin so that drawing and block coordinates differ; at
    // (0, 0) a missing conversion would go unnoticed.
    const host::ObjectId piece = AddStraight({0, 0, 0}, {100, 0, 0}, {200, 300, 0});
    ASSERT_TRUE(kxcal::CalComn_WriteSizeCheckText(piece, L"80A", 4.0, 0.0, L""));
    const host::ObjectId check = TextsOnLayer(kxcomn::kSizeCheckLayer).front();
    // Zero means success for this function, whereas the writing function returns true.
    EXPECT_EQ(kxcal::ConfirmSizeCheckText(check), 0);
    EXPECT_TRUE(TextsOnLayer(kxcomn::kSizeCheckLayer).empty());
    const host::ObjectId note = kxcal::CalComn_FindTextOnLayer(piece, KXANNOSIZE_LAYER);
    auto text = host::OpenForRead<host::Text>(note);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->TextString(), L"80A");
    // The check text stood at (250, 301) in the drawing. Less the piece's position (200, 300) that
    // gives (50, 1), where the 1 is a quarter of the height of 4.
    EXPECT_NEAR(text->AlignmentPoint().x, 50.0, 1e-9) << "in block coordinates";
    EXPECT_NEAR(text->AlignmentPoint().y, 1.0, 1e-9);
    EXPECT_EQ(text->Linetype(), L"Continuous");
    EXPECT_EQ(text->ColorIndex(), 256);
    // The text is released here because the next run has to change this very object.
    text.Close();
    // The next run rewrites the confirmed note in place.
    EXPECT_TRUE(kxcal::CalComn_WriteSizeCheckText(piece, L"100A", 4.0, 0.0, L""));
    EXPECT_TRUE(TextsOnLayer(kxcomn::kSizeCheckLayer).empty());
    // Reading through the id found earlier proves that the same text object was changed, not
    // erased and replaced by a new one.
    EXPECT_EQ(host::OpenForRead<host::Text>(note)->TextString(), L"100A");
}

TEST_F(CalSizeCheckTextTest, TheCommandConfirmsPickedTextsAndReportsALostPieceKeepingItsText)
{
    const host::ObjectId kept = AddStraight({0, 0, 0}, {100, 0, 0}, {0, 0, 0});
    // Its text stands near (50, 201), inside the window picked below, so the confirmation meets
    // both texts in one selection.
    const host::ObjectId erased = AddStraight({0, 0, 0}, {100, 0, 0}, {0, 200, 0});
    ASSERT_TRUE(kxcal::CalComn_WriteSizeCheckText(kept, L"20A", 4.0, 0.0, L""));
    ASSERT_TRUE(kxcal::CalComn_WriteSizeCheckText(erased, L"25A", 4.0, 0.0, L""));
    {
        host::DocumentLock lock(*host::DocumentManager::Get().Current());
        // Erasing the piece leaves its check text in model space, with a link to a handle that no
        // longer leads to a live piece.
        ASSERT_EQ(host::OpenForWrite<host::Entity>(erased)->Erase(), host::Status::Ok);
    }
    // The window takes both texts; the one on an erased piece stays.
    host::InputQueue::Get().Push(
        host::AreaSelection{host::AreaKind::Window, {{-10, -10, 0}, {200, 250, 0}}});
    // The command takes its input from this queue, so the window and the Enter that ends the
    // selection have to be there before it is called.
    host::InputQueue::Get().Push(host::EnterKey{});
    kxcal::CalComn_ConfirmSizeCheckTexts();
    const std::string said = Said();
    EXPECT_NE(said.find("ｻｲｽﾞ注記を選択して下さい。"), std::string::npos) << said;
    // Either message will do: the loss may show when the link is read or when the piece is
    // fetched, and the test does not fix which step notices it.
    const bool lost = said.find("注記から経路情報を取得出来ません。") != std::string::npos ||
                      said.find("経路を取得出来ません。") != std::string::npos;
    EXPECT_TRUE(lost) << said;
    const auto left = TextsOnLayer(kxcomn::kSizeCheckLayer);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(host::OpenForRead<host::Text>(left.front())->TextString(), L"25A");
    // One lost piece must not stop the rest of the selection: the other text has still reached its
    // piece.
    EXPECT_FALSE(kxcal::CalComn_FindTextOnLayer(kept, KXANNOSIZE_LAYER).IsNull());
}

TEST_F(CalSizeCheckTextTest, TheCheckLayerIsMadeOnThawedUnlockedContinuousWithTheDefaultWeight)
{
    const host::ObjectId piece = AddStraight({0, 0, 0}, {100, 0, 0}, {0, 0, 0});
    ASSERT_TRUE(kxcal::CalComn_WriteSizeCheckText(piece, L"50A", 2.0, 0.0, L""));
    auto table = host::OpenForRead<host::SymbolTable>(Db().LayerTableId());
    auto layer = host::OpenForRead<host::LayerRecord>(*table->GetId(kxcomn::kSizeCheckLayer));
    ASSERT_TRUE(layer);
    EXPECT_FALSE(layer->IsOff());
    EXPECT_FALSE(layer->IsFrozen());
    EXPECT_FALSE(layer->IsLocked());
    EXPECT_EQ(layer->Linetype(), L"Continuous");
    EXPECT_EQ(layer->GetLineWeight(), host::LineWeight::Default);
    EXPECT_FALSE(layer->IsFrozenInNewViewports());
    // The layer is there although this piece has no annotation, so writing a check text creates it
    // as well as the check layer.
    EXPECT_TRUE(table->Has(kNoteLayer)) << "the annotation layer is made for the text first";
}

TEST_F(CalSizeCheckTextTest, ErasingTakesThePickedCheckTextsOnly)
{
    const host::ObjectId piece = AddStraight({0, 0, 0}, {100, 0, 0}, {0, 0, 0});
    ASSERT_TRUE(kxcal::CalComn_WriteSizeCheckText(piece, L"50A", 2.0, 0.0, L""));
    ASSERT_TRUE(kxcal::CalComn_WriteSizeCheckText(piece, L"65A", 2.0, 0.0, L""));
    // The window also encloses the piece, so the command itself has to leave everything but the
    // check texts out of the selection.
    host::InputQueue::Get().Push(
        host::AreaSelection{host::AreaKind::Window, {{-10, -10, 0}, {200, 50, 0}}});
    host::InputQueue::Get().Push(host::EnterKey{});
    // The result is a flag and not a count: two texts are erased and it is still 1.
    EXPECT_EQ(kxcal::CalComn_EraseSizeCheckTexts(), 1);
    EXPECT_TRUE(TextsOnLayer(kxcomn::kSizeCheckLayer).empty());
    EXPECT_TRUE(host::OpenForRead<host::BlockReference>(piece)) << "the piece stays";
    host::InputQueue::Get().Push(host::EscapeKey{});
    EXPECT_EQ(kxcal::CalComn_EraseSizeCheckTexts(), 0) << "cancelled";
    host::InputQueue::Get().Push(
        host::AreaSelection{host::AreaKind::Window, {{-10, -10, 0}, {200, 50, 0}}});
    host::InputQueue::Get().Push(host::EnterKey{});
    // Zero comes back for a cancelled selection and for one that holds no check text, so the
    // result does not tell the two apart.
    EXPECT_EQ(kxcal::CalComn_EraseSizeCheckTexts(), 0) << "nothing to take";
}

TEST_F(CalSizeCheckTextTest, TheDrawingWithCheckTextsSavesCleanAndPictures)
{
    const host::ObjectId first = AddStraight({0, 0, 0}, {200, 0, 0}, {0, 0, 0});
    const host::ObjectId second = AddStraight({200, 0, 0}, {200, 150, 0}, {0, 0, 0});
    // Drawn from right to left, so the picture and the saved file include a text that had to be
    // turned upright.
    const host::ObjectId third = AddStraight({200, 150, 0}, {0, 150, 0}, {0, 0, 0});
    for (const host::ObjectId piece : {first, second, third})
        ASSERT_TRUE(kxcal::CalComn_WriteSizeCheckText(piece, L"300x200", 12.0, 0.8, L""));
    // Confirming one of the three gives the saved file both forms: a size text inside a piece's
    // block and two check texts in model space.
    ASSERT_EQ(kxcal::ConfirmSizeCheckText(TextsOnLayer(kxcomn::kSizeCheckLayer).front()), 0);
    const auto dxf = Folder() / "check_texts.dxf";
    ASSERT_TRUE(host::dxf::Write(Db(), dxf));
    const auto audit = Folder() / "audit.txt";
    // The script is given the folder, not the file, so the drawing has to be written there first.
    // An exit code of 0 is the pass, and its output is kept for the failure message.
    EXPECT_EQ(host::test::RunReaderScript(
                  std::filesystem::path(KX_SOURCE_ROOT) / "tools" / "audit_dxf.py",
                  {Folder().string()}, audit),
              0)
        << "see " << audit;
    host::DrawingPicture picture;
    picture.size = {640, 480};
    // The check covers the rendering status alone; what the picture shows is not compared.
    EXPECT_EQ(host::RenderDrawing(Db(), picture, Folder() / "check_texts.png"), host::Status::Ok);
}

}  // namespace
