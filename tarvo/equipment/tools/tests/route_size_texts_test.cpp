// Size check texts beside pipe and duct pieces: their text, side, distance and turn, the work
// layer's link back to the piece, and the clearing of a check layer.
#include "tarvo/equipment/tools/tests/equipment_tools_fixture.h"

#include "tarvo/equipment/tools/route_size_info_export.h"
#include "tarvo/common/annotation_settings.h"
#include "tarvo/common/routines/route_size_texts.h"
#include "tarvo/common/section/size_anno_text.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"

#include "host/db/entities/text.h"
#include "host/db/symbol_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace tarvo::testing {
namespace {

using namespace tarvo::equipment::tools;

// Writes size texts for pieces built in the drawing and reads them back from model space by layer.
// The same writer serves the check layer and the work layer, which differ in side, text height,
// link to the piece and treatment of pieces that already carry a size note. SetUp fixes the scale
// at 50, so paper sizes turn into drawing lengths by that factor: a height of 2 becomes 100, a
// distance of 0.5 becomes 25. TextsOn returns the texts in model space order, and the tests rely
// on it to match texts with the pieces they passed in.
class RouteSizeTextsTest : public EquipmentToolsTest {
protected:
    void SetUp() override
    {
        EquipmentToolsTest::SetUp();
        UseSettingsText("");
        KxComn_SetScale(50);
    }
    void TearDown() override
    {
        // The scale would otherwise stay at 50 after the test.
        KxComn_SetScale(1);
        EquipmentToolsTest::TearDown();
    }
    // The texts of model space on the layer.
    std::vector<host::ObjectId> TextsOn(const std::wstring& layer)
    {
        std::vector<host::ObjectId> texts;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        // Entities that are not texts open as null here and are passed over, so the pieces
        // themselves do not disturb the count.
        for (const host::ObjectId id : space->EntityIds())
            if (auto text = host::OpenForRead<host::Text>(id); text && text->Layer() == layer)
                texts.push_back(id);
        return texts;
    }
    host::ObjectId Duct(const wchar_t* name, host::Point3d a, host::Point3d b)
    {
        // S120 and S121 hold the same 400, so the tests do not tell which of them gives the width;
        // the 250 of the text comes from S122.
        return builder->Piece(name, a, b, 2,
                              {{L"S016", L"KAKU"}, {L"S120", L"400"}, {L"S121", L"400"},
                               {L"S122", L"250"}});
    }
    // Signed, and meant for pieces along x: positive above the axis, negative below it.
    static double DistanceFromAxis(const host::Point3d& p, double axisY) { return p.y - axisY; }
};

TEST_F(RouteSizeTextsTest, ARectangularDuctGetsItsWidthTimesHeightAtHalfItsWidthPlusTheOffset)
{
    // A double-line duct along x at y 0 (its name RTM: drawn double-line), a single-line one at
    // y 5000.
    const host::ObjectId wide = Duct(L"RTM-001", {0, 0, 0}, {4000, 0, 0});
    // As large as the first duct, but drawn as a single line: half the width is not added, and the
    // text stands at 25 instead of 225.
    const host::ObjectId single = Duct(L"RT-002", {0, 5000, 0}, {4000, 5000, 0});
    WriteRouteSizeInfo({wide, single}, 256, nullptr);
    const std::vector<host::ObjectId> texts = TextsOn(kSizeCheckLayer);
    ASSERT_EQ(texts.size(), 2u);
    auto first = host::OpenForRead<host::Text>(texts[0]);
    auto second = host::OpenForRead<host::Text>(texts[1]);
    EXPECT_EQ(first->TextString(), L"400×250");
    EXPECT_NEAR(DistanceFromAxis(first->AlignmentPoint(), 0), 225, 1e-6) << "200 + 0.5 × 50";
    EXPECT_NEAR(first->AlignmentPoint().x, 2000, 1e-6);
    EXPECT_NEAR(DistanceFromAxis(second->AlignmentPoint(), 5000), 25, 1e-6);
    EXPECT_NEAR(first->Height(), 100, 1e-9) << "2 × 50";
    EXPECT_EQ(first->HorizontalMode(), host::TextHorzMode::Center);
    EXPECT_EQ(first->VerticalMode(), host::TextVertMode::Base);
    EXPECT_EQ(first->ColorIndex(), 256);
    // The link, where there is one, is the last string of the piece's record, so looking at the
    // end is enough.
    EXPECT_FALSE(hostutil::XDataStrings(wide, kxcomn::kAttributeApp)->back().starts_with(L"$PSZ"))
        << "no link on the check layer";
}

TEST_F(RouteSizeTextsTest, TextsTakeTheAnnotationSettingsOfTheirRouteKind)
{
    // The duct notes' width factor and distance, and the height the duct notes' band at 1:50
    // gives once it has been looked up; the pipe notes' own values for the pipe.
    DuctNoteSettings& duct = AutoAnno_Settings().duct;
    duct.NoteWidthFactor = 0.7;
    duct.NoteSpacing = 1.5;
    duct.NoteTextHeight[3] = 3.5;
    AutoAnnoNoteSettings& pipe = AutoAnno_Settings().pipe;
    pipe.widthFactor = 0.6;
    pipe.routeDistance = 2.0;
    // More than a check: this call is the lookup that makes 3.5 the duct notes' height. No such
    // lookup is made for the pipe, whose text therefore keeps the height of 2.0.
    EXPECT_DOUBLE_EQ(KxceComn_GetScaleSize(2), 3.5);
    const host::ObjectId wide = Duct(L"RTM-001", {0, 0, 0}, {4000, 0, 0});
    const host::ObjectId pipeRun = builder->Piece(L"RT-001", {0, 5000, 0}, {4000, 5000, 0}, 1,
                                                  {{L"S120", L"50"}});
    WriteRouteSizeInfo({wide, pipeRun}, 256, nullptr);
    const std::vector<host::ObjectId> texts = TextsOn(kSizeCheckLayer);
    ASSERT_EQ(texts.size(), 2u);
    auto ductText = host::OpenForRead<host::Text>(texts[0]);
    EXPECT_NEAR(ductText->Height(), 3.5 * 50, 1e-9);
    EXPECT_NEAR(ductText->WidthFactor(), 0.7, 1e-12);
    // Half the width of 400 plus the notes' distance at scale: 200 + 75 = 275.
    EXPECT_NEAR(DistanceFromAxis(ductText->AlignmentPoint(), 0), 200 + 1.5 * 50, 1e-6);
    auto pipeText = host::OpenForRead<host::Text>(texts[1]);
    EXPECT_NEAR(pipeText->Height(), 2.0 * 50, 1e-9) << "no pipe height looked up yet";
    EXPECT_NEAR(pipeText->WidthFactor(), 0.6, 1e-12);
    // A pipe's distance is counted from its axis with no half width: 2.0 × 50 = 100. That this
    // equals the text height is chance, as the two come from different values.
    EXPECT_NEAR(DistanceFromAxis(pipeText->AlignmentPoint(), 5000), 2.0 * 50, 1e-6);
}

TEST_F(RouteSizeTextsTest, TextsTurnToReadFromTheLeftOrFromBelow)
{
    struct Case {
        host::Point3d a, b;
        double rotationDeg;
    };
    // A piece drawn right to left (180°) or downwards (270°) has its text turned by half a turn,
    // to 0° and 90°. Straight up stays at 90°, and the slope down to the right stays at 315°,
    // since it already reads from the left.
    const Case cases[] = {{{4000, 0, 0}, {0, 0, 0}, 0},
                          {{0, 4000, 0}, {0, 0, 0}, 90},
                          {{0, 0, 0}, {0, 4000, 0}, 90},
                          {{0, 0, 0}, {4000, -4000, 0}, 315}};
    for (const Case& c : cases) {
        const host::ObjectId piece =
            builder->Piece(L"RT-001", c.a, c.b, 1, {{L"S120", L"50"}});
        WriteRouteSizeInfo({piece}, 1, L"_KX_試験");
        const std::vector<host::ObjectId> texts = TextsOn(L"_KX_試験");
        ASSERT_FALSE(texts.empty());
        // The layer keeps the texts of the earlier cases, so the newest is the last one.
        auto text = host::OpenForRead<host::Text>(texts.back());
        EXPECT_EQ(text->TextString(), L"50");
        EXPECT_NEAR(text->RotationRad() * 180 / std::numbers::pi, c.rotationDeg, 1e-9)
            << c.a.x << "," << c.a.y << " to " << c.b.x << "," << c.b.y;
        EXPECT_EQ(text->ColorIndex(), 1);
    }
}

TEST_F(RouteSizeTextsTest, TheWorkLayerWritesOnTheOtherSideSmallerAndLinksThePiece)
{
    const host::ObjectId piece = Duct(L"RT-001", {0, 0, 0}, {4000, 0, 0});
    // A size note of the piece's own: skipped on the check layer, written on the work layer.
    kxcomn_test::PartSpec noted;
    // Built by hand because the note has to be a text of the piece's own on the size note layer;
    // that is what HasNoSizeNote looks for.
    noted.name = L"RT-NOTE";
    noted.connectMarks = {{0, 2000, 0}, {1000, 2000, 0}};
    noted.linkKind = 2;
    noted.attributes = {{L"S120", L"300"}};
    noted.texts = {{KXANNOSIZE_LAYER, {500, 2100, 0}, L"300"}};
    const host::ObjectId withNote = builder->Place(noted);
    EXPECT_FALSE(HasNoSizeNote(withNote));
    EXPECT_TRUE(HasNoSizeNote(piece));
    // An empty layer name is passed here where other tests pass null; the noted piece gets no text
    // on the check layer.
    WriteRouteSizeInfo({withNote}, 256, L"");
    EXPECT_TRUE(TextsOn(kSizeCheckLayer).empty());

    KXAddinWriteRouteSizeInfo(nullptr, 256, kWorkSizeLayer);  // nothing for no list
    const host::ObjectIdList both{piece, withNote};
    KXAddinWriteRouteSizeInfo(&both, 256, kWorkSizeLayer);
    const std::vector<host::ObjectId> texts = TextsOn(kWorkSizeLayer);
    // Two texts, one for each piece: the noted piece is not skipped here, and the call without a
    // list added nothing.
    ASSERT_EQ(texts.size(), 2u);
    auto text = host::OpenForRead<host::Text>(texts[0]);
    // Minus 25 puts the text below the axis, and with its top at that point it hangs away from the
    // piece. This duct is drawn single-line, so half its width does not count.
    EXPECT_NEAR(DistanceFromAxis(text->AlignmentPoint(), 0), -25, 1e-6);
    EXPECT_EQ(text->VerticalMode(), host::TextVertMode::Top);
    // Two thirds of the check layer's height: 100 becomes about 66.7.
    EXPECT_NEAR(text->Height(), 2.0 / 3 * 2 * 50, 1e-9);
    const host::StringList record = *hostutil::XDataStrings(piece, kxcomn::kAttributeApp);
    // The link holds the handle of the text written for this piece, which leads from the piece to
    // its text.
    EXPECT_EQ(record.back(), L"$PSZ|" + texts[0].GetHandle().ToText() + L"|6|0|99|0|");

    // Written again: the link is replaced, not added.
    KXAddinWriteRouteSizeInfo(&both, 256, kWorkSizeLayer);
    const host::StringList again = *hostutil::XDataStrings(piece, kxcomn::kAttributeApp);
    // The same length shows that no second link was added; the changed last string shows that it
    // now names the newly written text.
    EXPECT_EQ(again.size(), record.size());
    EXPECT_NE(again.back(), record.back());
}

TEST_F(RouteSizeTextsTest, ShapesAndClearingALayer)
{
    // The shape stands in S041 alone and in small letters, and is still recognised.
    const host::ObjectId round = builder->Piece(L"RT-001", {0, 0, 0}, {1, 0, 0}, 2,
                                                {{L"S041", L"maru"}, {L"S120", L"200"}});
    const host::ObjectId other = builder->Piece(L"RT-002", {0, 0, 0}, {1, 0, 0}, 2,
                                                {{L"S016", L"OVAL"}, {L"S041", L"KAKU"}});
    const host::ObjectId none = builder->Piece(L"RT-003", {0, 0, 0}, {1, 0, 0}, 2);
    EXPECT_EQ(GetDuctShape(round), 0);
    EXPECT_EQ(GetDuctShape(other), -1) << "S016 first";
    // -1 is the answer for a piece without a shape attribute as well as for OVAL, so the value
    // alone does not tell the two apart.
    EXPECT_EQ(GetDuctShape(none), -1);

    WriteRouteSizeInfo({round}, 256, nullptr);
    // There must be a text first, or the empty layer after the clearing would prove nothing.
    ASSERT_EQ(TextsOn(kSizeCheckLayer).size(), 1u);
    EraseLayerAndEntities(kSizeCheckLayer);
    EXPECT_TRUE(TextsOn(kSizeCheckLayer).empty());
    EXPECT_FALSE(host::OpenForRead<host::SymbolTable>(Db().LayerTableId())->Has(kSizeCheckLayer))
        << "the layer goes with its texts";

    // The layer is made without entities: clearing removes a layer only along with something found
    // on it.
    EnsureLayer(L"_KX_EMPTY");
    EraseLayerAndEntities(L"_KX_EMPTY");
    EXPECT_TRUE(host::OpenForRead<host::SymbolTable>(Db().LayerTableId())->Has(L"_KX_EMPTY"))
        << "an empty layer stays";
}

}  // namespace
}  // namespace tarvo::testing
