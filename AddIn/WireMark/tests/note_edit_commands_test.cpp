// Editing placed notes: a deleted note takes its siblings of the same number with it and the
// run's record goes with the last note of its kind; the palette's scale given to a run's marks.
#include "AddIn/WireMark/commands/note_edit_commands.h"

#include "AddIn/WireMark/tests/placement_fixture.h"
#include "kxcomn/data/part_blocks.h"

#include "host/db/coded_value.h"

namespace {

using wiremark_test::PlacementFixture;

// Marks are placed through the same context the commands use and then found again by the number in
// their KX_JOSU_INDEX record. That lets a test delete one entity and see what happened to the
// others of its number.
class NoteEditTest : public PlacementFixture {
protected:
    // One placement may create several entities that share the number, so callers count what Marks
    // returns and do not assume one entity for a call.
    void PlaceMark(host::ObjectId piece, int number, double x)
    {
        auto context = Context(wiremark::kMarkMode, piece);
        context->symbolPath = SymbolPath(L"3.dxf");
        context->sizeText = L"IV1.6-3";
        context->markIndex = number;
        context->fixedPoint = {x, 0, 0};
        ASSERT_EQ(context->Place(), 0);
    }
    // The number is the first string of the record. The result is used without a check, so what
    // Marks returns must carry that record.
    host::ObjectIdList Numbered(host::ObjectId piece, const wchar_t* number)
    {
        host::ObjectIdList found;
        for (const host::ObjectId mark : Marks(piece))
            if (hostutil::XDataStrings(mark, L"KX_JOSU_INDEX")->front() == number)
                found.push_back(mark);
        return found;
    }
};

TEST_F(NoteEditTest, ADeletedMarkTakesItsNumberAndTheLastOneTheRunsRecord)
{
    const host::ObjectId first = Wire({0, 0, 0}, {2000, 0, 0});
    const host::ObjectId second = Wire({2000, 0, 0}, {4000, 0, 0});
    // Both marks go on the first piece, but the grouping makes the two pieces one run, so the
    // run's record is expected on the second piece as well.
    Group({first, second});
    PlaceMark(first, 1, 500);
    PlaceMark(first, 2, 1500);
    ASSERT_FALSE(Numbered(first, L"1").empty());
    ASSERT_FALSE(Numbered(first, L"2").empty());

    EXPECT_TRUE(wiremark::DeleteNote(first, Numbered(first, L"1").front()));
    EXPECT_TRUE(Numbered(first, L"1").empty());
    EXPECT_FALSE(Numbered(first, L"2").empty());
    EXPECT_TRUE(hostutil::HasXData(second, L"KX_WIREJOSU")) << "a mark is left on the run";

    EXPECT_TRUE(wiremark::DeleteNote(first, Numbered(first, L"2").front()));
    EXPECT_TRUE(Marks(first).empty());
    for (const host::ObjectId piece : {first, second})
        EXPECT_FALSE(hostutil::HasXData(piece, L"KX_WIREJOSU"));
    // A wire handed in as the note is refused with false.
    EXPECT_FALSE(wiremark::DeleteNote(first, first)) << "no note";
}

TEST_F(NoteEditTest, ThePalettesScaleGoesToEveryMarkOfTheRun)
{
    // The drawing scale is set before placing because it enters the effective scale checked below.
    KxComn_SetScale(50.0);
    const host::ObjectId wire = Wire({0, 0, 0}, {2000, 0, 0});
    PlaceMark(wire, 1, 500);
    // Counted before the change, since the return value is the number of entities changed and not
    // of placements.
    const int marks = static_cast<int>(Marks(wire).size());
    EXPECT_EQ(wiremark::SetMarkScale({wire}, 2.0), marks);
    for (const host::ObjectId mark : Marks(wire)) {
        const auto index =
            hostutil::XDataValues(*host::OpenForRead<host::Entity>(mark), L"KX_JOSU_INDEX");
        EXPECT_EQ(host::TextOf((*index)[2].value), L"2");
        EXPECT_EQ(host::TextOf((*index)[3].value), L"1") << "2 x 50 / 100";
    }
    // The run's record keeps the symbol's name without its extension and the scale with one
    // decimal, \"2.0\", while the mark's own record above holds \"2\".
    EXPECT_EQ(hostutil::XDataStrings(wire, L"KX_WIREJOSU"), (host::StringList{L"3", L"2.0"}));
}

}  // namespace
