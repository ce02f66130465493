// AinAnnoMake through the real Tarvo.arx on pipe pieces of a drawing: the composed text written
// along the piece inside its block on "_KX_経路注記", an old text replaced or kept in place, and
// a piece too short for its text, one whose geometry cannot be read, or a run without Tarvo.arx
// left as they were.
#include "AddIn/shared/tests/frame_fixture.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/base/modules.h"
#include "host/base/profile.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>

namespace {

namespace fs = std::filesystem;
// Both the seeded old texts and the read-back filter use this name, so a text written to another
// layer would not be counted.
constexpr wchar_t kLayer[] = L"_KX_経路注記";

// Position and rotation are relative to the piece's block; a test that wants drawing coordinates
// must apply the reference's transform itself.
struct NoteText {
    std::wstring text;
    host::Point3d position;
    double rotationRad = 0;
};

// The texts on the annotation layer inside the piece's block, in block coordinates.
std::vector<NoteText> NotesOf(host::ObjectId piece)
{
    // A piece that cannot be opened gives an empty list, the same as one without notes, which is
    // why the tests assert the count before they index.
    std::vector<NoteText> notes;
    auto reference = host::OpenForRead<host::BlockReference>(piece);
    if (!reference)
        return notes;
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    for (const host::ObjectId id : block->EntityIds())
        if (auto text = host::OpenForRead<host::Text>(id); text && text->Layer() == kLayer)
            notes.push_back({text->TextString(), text->AlignmentPoint(), text->RotationRad()});
    return notes;
}

// Prepares the attribute list and the settings on disk for each test, then lets the test choose
// whether Tarvo.arx is loaded before the add-in. Pieces are built in the working database, where
// the export finds them by object id.
class AnnotationMake : public kxaddin_test::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        const fs::path system = Folder() / "drive-c" / "kx" / "System";
        // One choice in each of the first two sections. Their ids, S120 and S403, are the
        // attribute names that kPipe supplies values for; a changed id here would need the same
        // change there.
        std::ofstream(system / fs::u8path("経路属性表記.csv"), std::ios::binary)
            << "%1\r\nS120|\xE7\xAE\xA1\xE5\xBE\x84\r\n%2\r\nS403|\xE6\x9D\x90\xE6\x96\x99\r\n";
        const fs::path config = system / "KxConfig.ini";
        // The settings name an item by its display text, not by its id, so these values must match
        // the second field of the list file's rows.
        ASSERT_TRUE(host::WriteProfileString(config, L"経路属性表記", L"項目1", L"管径"));
        ASSERT_TRUE(host::WriteProfileString(config, L"経路属性表記", L"項目2", L"材料"));
        ASSERT_TRUE(host::WriteProfileString(config, L"経路属性表記", L"区切記号1", L"-"));
        ASSERT_TRUE(host::WriteProfileString(config, L"経路属性表記", L"サイズ付加文字", L"A"));
    }
    // Looks the export up on each call instead of keeping the pointer, because a test may unload
    // and reload the add-in between two calls.
    void Make(host::ObjectId piece, int keep)
    {
        auto make = host::FindExportAs<void (*)(host::ObjectId, int)>(
            host::FindPlugIn(L"KxAinAnnotation.arx"), "AinAnnoMake");
        // A fatal assertion leaves just this helper; the calling test goes on and then fails on
        // its own checks of the notes.
        ASSERT_NE(make, nullptr);
        make(piece, keep);
    }
    void LoadBoth(bool withTarvo)
    {
        if (withTarvo)
            LoadTarvo();
        ASSERT_TRUE(LoadAddIn(kxaddin_test::AddInModule("KxAinAnnotation")));
    }
    static kxcomn_test::PartSpec::TextSpec OldText(host::Point3d at)
    {
        return {kLayer, at, L"old"};
    }
    // With the settings above this composes to "50A-SGP": size 50, suffix A, separator "-", then
    // the material value.
    const std::vector<std::pair<std::wstring, std::wstring>> kPipe = {{L"S120", L"50"},
                                                                      {L"S403", L"SGP"}};
};

// The piece runs from x 0 to 200, so the centred text is expected at x 100. A second run must
// still leave one note, which shows that a note the add-in wrote itself is replaced too.
TEST_F(AnnotationMake, WritesTheComposedTextAlongThePieceReplacingTheOldOne)
{
    LoadBoth(true);
    kxcomn_test::RouteDrawingBuilder drawing(*host::WorkingDatabase());
    const host::ObjectId piece = drawing.Piece(L"RT-001", {0, 0, 0}, {200, 0, 0}, 1, kPipe);
    Make(piece, 0);
    const std::vector<NoteText> notes = NotesOf(piece);
    ASSERT_EQ(notes.size(), 1u) << Printed();
    EXPECT_EQ(notes[0].text, L"50A-SGP");
    // Centred on the piece, above it at the palette's distance times the drawing scale.
    EXPECT_NEAR(notes[0].position.x, 100, 1e-6);
    // The setup writes no distance, so the default of 0.5 applies: at a scale of 1 the text stands
    // 0.5 above the piece, at a scale of 50 it stands 25 above.
    EXPECT_NEAR(notes[0].position.y, 0.5 * KxComn_GetGlobalScale(), 1e-6);
    EXPECT_NEAR(notes[0].rotationRad, 0, 1e-9);
    Make(piece, 0);
    EXPECT_EQ(NotesOf(piece).size(), 1u) << "the earlier text is replaced";
}

// Checks the result in drawing coordinates, since the block of a piece drawn backwards may itself
// be turned and the raw block values would then say little about how the text reads.
TEST_F(AnnotationMake, ATurnedPieceReadsAlongItself)
{
    LoadBoth(true);
    kxcomn_test::RouteDrawingBuilder drawing(*host::WorkingDatabase());
    // Drawn right to left: the text still reads left to right in the drawing.
    const host::ObjectId piece = drawing.Piece(L"RT-001", {200, 0, 0}, {0, 0, 0}, 1, kPipe);
    Make(piece, 0);
    const std::vector<NoteText> notes = NotesOf(piece);
    ASSERT_EQ(notes.size(), 1u) << Printed();
    auto reference = host::OpenForRead<host::BlockReference>(piece);
    // The remainder folds the summed angles into the range from -pi to pi, so a text turned by pi
    // in a block turned by pi gives 0 and not 2 pi.
    const double world = std::remainder(notes[0].rotationRad + reference->RotationRad(),
                                        2 * std::numbers::pi);
    EXPECT_NEAR(world, 0, 1e-9);
    const host::Point3d at = reference->BlockTransform().Apply(notes[0].position);
    EXPECT_NEAR(at.x, 100, 1e-6);
    EXPECT_NEAR(at.y, 0.5 * KxComn_GetGlobalScale(), 1e-6);
}

// The old text stands at 30, 20, well away from the centred place at x 100 that the other mode
// uses, so the position alone shows which rule was applied.
TEST_F(AnnotationMake, KeepFlagPutsTheNewTextWhereTheOldOneStood)
{
    LoadBoth(true);
    kxcomn_test::RouteDrawingBuilder drawing(*host::WorkingDatabase());
    kxcomn_test::PartSpec spec;
    spec.name = L"RT-001";
    spec.connectMarks = {{0, 0, 0}, {200, 0, 0}};
    spec.linkKind = 1;
    spec.attributes = kPipe;
    spec.texts = {OldText({30, 20, 0})};
    const host::ObjectId piece = drawing.Place(spec);
    Make(piece, 1);
    const std::vector<NoteText> notes = NotesOf(piece);
    ASSERT_EQ(notes.size(), 1u) << Printed();
    EXPECT_EQ(notes[0].text, L"50A-SGP");
    EXPECT_NEAR(notes[0].position.x, 30, 1e-9);
    EXPECT_NEAR(notes[0].position.y, 20, 1e-9);
}

TEST_F(AnnotationMake, PiecesThatCannotTakeTheTextAreLeftAsTheyWere)
{
    struct Case {
        const char* name;
        bool withTarvo;
        double length;
        // An empty value leaves the piece without its route record.
        std::optional<int> kind;
    };
    // Tarvo.arx stays loaded once a case has loaded it.
    const Case cases[] = {
        {"no Tarvo.arx", false, 200.0, 1},
        {"shorter than the text", true, 1.0, 1},
        {"no route record", true, 200.0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.withTarvo && !host::FindPlugIn(L"Tarvo.arx"))
            LoadTarvo();
        if (!host::FindPlugIn(L"KxAinAnnotation.arx"))
            ASSERT_TRUE(LoadAddIn(kxaddin_test::AddInModule("KxAinAnnotation")));
        // Each case gets a piece of its own and checks that one alone, so pieces left in the
        // working database by earlier cases do not matter.
        kxcomn_test::RouteDrawingBuilder drawing(*host::WorkingDatabase());
        kxcomn_test::PartSpec spec;
        spec.name = L"RT-001";
        spec.connectMarks = {{0, 0, 0}, {c.length, 0, 0}};
        spec.linkKind = c.kind;
        spec.attributes = kPipe;
        spec.texts = {OldText({0, 5, 0})};
        const host::ObjectId piece = drawing.Place(spec);
        Make(piece, 0);
        const std::vector<NoteText> notes = NotesOf(piece);
        ASSERT_EQ(notes.size(), 1u);
        // Together with the count of one this rules out both a replaced note and an erased one: a
        // refusal has to come before the old text is touched.
        EXPECT_EQ(notes[0].text, L"old");
        (void)host::UnloadPlugIn(L"KxAinAnnotation.arx");
    }
}

}  // namespace
