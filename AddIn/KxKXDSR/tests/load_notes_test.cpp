// Load-symbol notes in the equipment's block definitions: placed at scale 100 where the list puts
// them, updated in text and size only, shared by the references of one definition, a text on a
// layer of another case not taken for the note, the 350..10 degree arc's middle point, a
// definition without drawing, the scale when the settings give none, and the erase command.
#include "AddIn/KxKXDSR/notes/load_notes.h"

#include "AddIn/KxKXDSR/tests/load_drawing_fixture.h"
#include "kxcomn/data/part_blocks.h"

#include "host/db/entities/text.h"
#include "host/db/layer_record.h"

namespace kxdsr::testing {
namespace {

const host::StringList kItems = {L"1|EQ|1.0|", L"S001|M-1|0|1|1|1|"};

class LoadNotesTest : public LoadDrawingTest {
protected:
    struct Note {
        std::wstring text;
        host::Point3d at;
        double height = 0, widthFactor = 0;
        int colour = 0;
        std::wstring layer;
    };
    std::optional<Note> NoteOf(host::ObjectId equipment)
    {
        auto text = host::OpenForRead<host::Text>(FindNote(equipment));
        if (!text)
            return std::nullopt;
        return Note{text->TextString(),  text->Position(),   text->Height(),
                    text->WidthFactor(), text->ColorIndex(), text->Layer()};
    }
    int LayersNamedLikeTheNoteLayer()
    {
        auto table = Db().OpenForRead<host::SymbolTable>(Db().LayerTableId());
        int count = 0;
        for (host::ObjectId id : table->Records())
            if (auto layer = host::OpenForRead<host::SymbolRecord>(id))
                count += host::EqualCaseless(layer->Name(), kNoteLayer) ? 1 : 0;
        return count;
    }
};

TEST_F(LoadNotesTest, PlacesANoteAtScale100UpperRightOfTheDrawingInTheReferencesColour)
{
    const host::ObjectId piece = Part(Definition(L"EQ"), 0, kItems);
    {
        auto reference = Db().OpenForWrite<host::BlockReference>(piece);
        ASSERT_EQ(reference->SetColorIndex(3), host::Status::Ok);
    }
    const NoteGeometry geometry = NoteGeometryForScale(100);
    EXPECT_DOUBLE_EQ(geometry.heightMm, 200);
    EXPECT_DOUBLE_EQ(geometry.widthFactor, 0.8);
    ASSERT_TRUE(PlaceOrUpdateNote(piece, L"M-1", geometry));
    const auto note = NoteOf(piece);
    ASSERT_TRUE(note);
    EXPECT_EQ(note->text, L"M-1");
    EXPECT_NEAR(note->at.x, 300 + 200, 1e-9);  // the circle's right quadrant, 200 to the right
    EXPECT_NEAR(note->at.y, 300 - 160, 1e-9);  // its top quadrant, 160 below
    EXPECT_DOUBLE_EQ(note->height, 200);
    EXPECT_DOUBLE_EQ(note->widthFactor, 0.8);
    EXPECT_EQ(note->colour, 3);
    EXPECT_EQ(note->layer, kNoteLayer);

    // A second setting changes text and size, not place or colour.
    ASSERT_TRUE(PlaceOrUpdateNote(piece, L"F-2", NoteGeometryForScale(50)));
    const auto again = NoteOf(piece);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->text, L"F-2");
    EXPECT_DOUBLE_EQ(again->height, 100);
    EXPECT_NEAR(again->at.x, note->at.x, 1e-9);
    EXPECT_NEAR(again->at.y, note->at.y, 1e-9);
    EXPECT_EQ(again->colour, 3);
}

TEST_F(LoadNotesTest, TakesTheArcsMiddlePointAcrossZeroDegrees)
{
    const auto corner = GetDefinitionCorner(Part(Definition(L"ARC", true), 0, kItems));
    ASSERT_TRUE(corner);
    EXPECT_NEAR(corner->x, 400, 1e-9);  // the point at 0 degrees of the 350..10 arc
    EXPECT_NEAR(corner->y, 300, 1e-9);  // the circle's top
    EXPECT_FALSE(GetDefinitionCorner(Part(Definition(L"EMPTY", false, false), 0, kItems)));
    EXPECT_FALSE(PlaceOrUpdateNote(Part(Definition(L"EMPTY2", false, false), 0, kItems), L"M-1",
                                   NoteGeometryForScale(100)));
}

TEST_F(LoadNotesTest, OneDefinitionsNoteShowsOnBothReferencesAndGoesFromBoth)
{
    const host::ObjectId block = Definition(L"SHARED");
    const host::ObjectId first = Part(block, 0, kItems);
    const host::ObjectId second = Part(block, 0, kItems, {5000, 0, 0});
    ASSERT_TRUE(PlaceOrUpdateNote(first, L"M-1", NoteGeometryForScale(100)));
    EXPECT_EQ(FindNote(second), FindNote(first));
    EXPECT_EQ(EraseNotes(Queries()), 1);  // nothing picked: all equipment
    EXPECT_TRUE(FindNote(first).IsNull());
    EXPECT_TRUE(FindNote(second).IsNull());
    EXPECT_EQ(Value(first, L"S001"), L"M-1");  // the records stay
}

TEST_F(LoadNotesTest, ATextOnALayerOfAnotherCaseIsNotTheNote)
{
    const host::ObjectId block = Definition(L"CASE");
    const host::ObjectId piece = Part(block, 0, kItems);
    {
        auto layers = Db().OpenForWrite<host::SymbolTable>(Db().LayerTableId());
        ASSERT_TRUE(layers->Add(std::make_unique<host::LayerRecord>(L"_kx_傍記文字")));
        layers.Close();
        auto text = std::make_unique<host::Text>(host::Point3d{0, 0, 0}, L"old", 100);
        ASSERT_EQ(text->SetLayer(L"_kx_傍記文字"), host::Status::Ok);
        auto definition = Db().OpenForWrite<host::BlockRecord>(block);
        ASSERT_TRUE(definition->AppendEntity(std::move(text)));
    }
    EXPECT_TRUE(FindNote(piece).IsNull());
    EXPECT_TRUE(PlaceOrUpdateNote(piece, L"M-1", NoteGeometryForScale(100)));
    EXPECT_EQ(LayersNamedLikeTheNoteLayer(), 1);  // the layer found in any case, none added
}

TEST_F(LoadNotesTest, TakesTheDrawingsScaleWhenTheSettingsGiveNone)
{
    // Without Tarvo.arx there is no 縮尺: the drawing's scale, so that a note is never 0 high.
    KxComn_SetScale(50);
    EXPECT_DOUBLE_EQ(NoteScale(), 50);
    EXPECT_DOUBLE_EQ(NoteGeometryForScale(NoteScale()).heightMm, 100);
}

}  // namespace
}  // namespace kxdsr::testing
