// A side note's twin on KXPRIMARY_LAYER: found at the note's exact point only.
#include "AddIn/KxAinNoteModify/picking/recover_twin.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

namespace kxnotemodify {
namespace {

// The block definition of a placed equipment and its texts, so that a test can name a note by its
// place in the spec: texts[1] is the second one given.
struct TwinEquipment {
    host::ObjectId blockRecord;
    std::vector<host::ObjectId> texts;  // in the order of the spec's texts
};

// Places one equipment with the given texts, then goes from the reference to its block definition
// and collects the texts from there, as the twin search works on the definition.
TwinEquipment PlaceEquipment(kxcomn_test::RouteDrawingBuilder& drawing,
                             std::vector<kxcomn_test::PartSpec::TextSpec> texts)
{
    kxcomn_test::PartSpec spec;
    spec.name = L"EQ-1";
    spec.texts = std::move(texts);
    const host::ObjectId reference = drawing.Place(spec);
    TwinEquipment equipment;
    equipment.blockRecord = host::OpenForRead<host::BlockReference>(reference)->BlockRecordId();
    // Opening an entity as Text gives null for other kinds, which keeps them out of the list.
    for (host::ObjectId id :
         host::OpenForRead<host::BlockRecord>(equipment.blockRecord)->EntityIds())
        if (host::OpenForRead<host::Text>(id))
            equipment.texts.push_back(id);
    return equipment;
}

TEST(RecoverTwin, TheTwinAtTheNotesPointIsFound)
{
    kxcomn_test::RouteDrawingBuilder drawing;
    // The first two texts share a point on different layers and so form a pair; the third stands
    // alone at y 300 and has no twin.
    const TwinEquipment eq = PlaceEquipment(drawing, {{L"0", {100, 50, 0}, L"A"},
                                                      {KXPRIMARY_LAYER, {100, 50, 0}, L"A"},
                                                      {L"0", {100, 300, 0}, L"B"}});
    ASSERT_EQ(eq.texts.size(), 3u);
    EXPECT_TRUE(HasRecoverLayer(eq.blockRecord));
    EXPECT_EQ(FindRecoverTwin(eq.blockRecord, eq.texts[0]), eq.texts[1]);
    EXPECT_TRUE(FindRecoverTwin(eq.blockRecord, eq.texts[2]).IsNull());
    // A pick that took the twin pairs it with the note beneath it.
    EXPECT_EQ(FindRecoverTwin(eq.blockRecord, eq.texts[1]), eq.texts[0]);
}

TEST(RecoverTwin, ATwinAtATinyOffsetIsAnotherNote)
{
    kxcomn_test::RouteDrawingBuilder drawing;
    // The offset of 1e-9 is still representable next to 100 in a double, so the points differ, and
    // a comparison with a tolerance would wrongly pair them.
    const TwinEquipment eq = PlaceEquipment(
        drawing, {{L"0", {100, 50, 0}, L"A"}, {KXPRIMARY_LAYER, {100 + 1e-9, 50, 0}, L"A"}});
    ASSERT_EQ(eq.texts.size(), 2u);
    EXPECT_TRUE(FindRecoverTwin(eq.blockRecord, eq.texts[0]).IsNull());
}

TEST(RecoverTwin, ADefinitionWithoutTheLayerHasNoTwins)
{
    kxcomn_test::RouteDrawingBuilder drawing;
    // Both texts share the exact point but lie on layer 0: position alone makes no twin.
    const TwinEquipment eq =
        PlaceEquipment(drawing, {{L"0", {100, 50, 0}, L"A"}, {L"0", {100, 50, 0}, L"A"}});
    EXPECT_FALSE(HasRecoverLayer(eq.blockRecord));
    EXPECT_TRUE(FindRecoverTwin(eq.blockRecord, eq.texts[0]).IsNull());
    // Null ids are accepted and give "no layer" and "no twin".
    EXPECT_FALSE(HasRecoverLayer(host::ObjectId()));
    EXPECT_TRUE(FindRecoverTwin(eq.blockRecord, host::ObjectId()).IsNull());
}

}  // namespace
}  // namespace kxnotemodify
