// Count note deletion: which notes of a piece go, when the run's KX_WIREJOSU / KX_WIRESIZE
// records go with them, raceway pipes, and the wiring run's walk.
#include "anno_placement_fixture.h"
#include "tarvo/annotation/count_notes.h"
#include "tarvo/common/section/plan_links.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarvo::testing {
namespace {

using Index = std::vector<std::wstring>;

class CountNoteTest : public AnnoPlacementTest {
protected:
    struct Note {
        std::wstring text;
        std::optional<Index> index;  // KX_JOSU_INDEX, none when empty
        std::wstring layer = KXANNO_LAYER;
    };

    // A wiring piece (or another kind) from a to b carrying the notes, with KX_WIREJOSU.
    host::ObjectId Wire(const std::wstring& name, host::Point3d a, host::Point3d b,
                        const std::vector<Note>& notes, int kind = 3,
                        const std::wstring& link = L"")
    {
        kxcomn_test::PartSpec spec;
        spec.name = name;
        spec.connectMarks = {{0, 0, 0}, {b.x - a.x, b.y - a.y, 0}};
        spec.at = a;
        spec.linkKind = kind;
        spec.linkRecord = link;
        for (const Note& note : notes)
            spec.texts.push_back({note.layer, {100, 100, 0}, note.text});
        const host::ObjectId part = builder->Place(spec);
        for (const Note& note : notes)
            if (note.index)
                EXPECT_EQ(hostutil::WriteXDataStrings(NoteId(part, note.text), L"KX_JOSU_INDEX",
                                                      *note.index),
                          hostutil::XDataWrite::Written);
        EXPECT_EQ(hostutil::WriteXDataStrings(part, L"KX_WIREJOSU", {L"1"}),
                  hostutil::XDataWrite::Written);
        return part;
    }
    host::ObjectId Box(const std::wstring& name, const std::vector<host::Point3d>& marks,
                       int kind = 3)
    {
        return builder->PartAt(name, marks.front(), marks, kind);
    }
    host::ObjectId BlockOf(host::ObjectId part)
    {
        return host::OpenForRead<host::BlockReference>(part)->ReferencedBlockId();
    }
    host::ObjectId NoteId(host::ObjectId part, const std::wstring& text)
    {
        for (const host::ObjectId id : LiveIds(BlockOf(part)))
            if (auto note = host::OpenForRead<host::Text>(id); note && note->TextString() == text)
                return id;
        return {};
    }
    std::vector<std::wstring> Notes(host::ObjectId part) { return TextsIn(BlockOf(part)); }
    static bool CountsWires(host::ObjectId part)
    {
        return hostutil::HasXData(part, L"KX_WIREJOSU");
    }
};

TEST_F(CountNoteTest, TheKindComesFromTheIndexThenFromThePartsRecord)
{
    const host::ObjectId wire =
        Wire(L"RT-W01", {0, 0, 0}, {1000, 0, 0},
             {{L"IV", Index{L"4", L"2"}}, {L"plain", std::nullopt},
              {L"size", std::nullopt, KXANNOSIZE_LAYER}});
    EXPECT_EQ(GetCountNoteKind(NoteId(wire, L"IV"), wire), 2);
    EXPECT_EQ(GetCountNoteKind(NoteId(wire, L"plain"), wire), 1) << "the piece has KX_WIREJOSU";
    EXPECT_EQ(GetCountNoteKind(NoteId(wire, L"size"), wire), 3);
    EXPECT_EQ(GetCountNoteKind(host::ObjectId{}, wire), 0);
    ASSERT_EQ(hostutil::RemoveXData(wire, L"KX_WIREJOSU"), hostutil::XDataWrite::Written);
    EXPECT_EQ(GetCountNoteKind(NoteId(wire, L"plain"), wire), 2);

    EXPECT_FALSE(EraseCountNotes(wire, NoteId(wire, L"size"))) << "not a count note";
    EXPECT_EQ(Notes(wire).size(), 3u);
}

TEST_F(CountNoteTest, DeletingAnIndexTwoNoteErasesOnlyIndexTwoAndUnindexedTexts)
{
    const host::ObjectId wire =
        Wire(L"RT-W01", {0, 0, 0}, {1000, 0, 0},
             {{L"IV1.6", Index{L"1", L"1"}}, {L"IV2.0", Index{L"2", L"1"}},
              {L"HIV", Index{L"2", L"1"}}, {L"2C", std::nullopt}, {L"old", Index{L"-1", L"1"}},
              {L"400", std::nullopt, KXANNOSIZE_LAYER}});
    EXPECT_TRUE(EraseCountNotes(wire, NoteId(wire, L"IV2.0")));
    EXPECT_EQ(Notes(wire), (std::vector<std::wstring>{L"IV1.6", L"400"}));
    EXPECT_TRUE(CountsWires(wire)) << "an index-1 wire-count note is still shown";

    EXPECT_TRUE(EraseCountNotes(wire, NoteId(wire, L"IV1.6")));
    EXPECT_EQ(Notes(wire), (std::vector<std::wstring>{L"400"}));
    EXPECT_FALSE(CountsWires(wire));
}

TEST_F(CountNoteTest, TheRecordLeavesTheRunOnlyWhenNoPieceShowsTheKind)
{
    // W1 - box - W2 form the run; the panel ends it on one side, the tee on the other. (Pieces of
    // one class joined directly with the same linetype do not join the run: the box between
    // them is of another class.)
    const host::ObjectId outside = Wire(L"RT-W00", {-1000, 0, 0}, {0, 0, 0}, {});
    const host::ObjectId panel = Box(L"KK-PANEL", {{0, 0, 0}}, 0);
    const host::ObjectId w1 =
        Wire(L"RT-W01", {0, 0, 0}, {1000, 0, 0}, {{L"a", Index{L"1", L"1"}}});
    const host::ObjectId box = Box(L"RB-BOX", {{1000, 0, 0}, {1100, 0, 0}});
    (void)hostutil::WriteXDataStrings(box, L"KX_WIREJOSU", {L"1"});
    const host::ObjectId w2 =
        Wire(L"RT-W02", {1100, 0, 0}, {2000, 0, 0}, {{L"b", Index{L"1", L"1"}}});
    const host::ObjectId tee = Box(L"RBT-TEE", {{2000, 0, 0}, {2000, 0, 0}, {2000, 500, 0}});
    const host::ObjectId beyond = Wire(L"RT-W03", {2000, 500, 0}, {2000, 1500, 0}, {});
    builder->Group(L"*", {w1, outside, panel, box, w2, tee, beyond});

    host::ObjectIdList run;
    CollectWiringRun(KxceComn_GetHandleStringById(w1), 3, run);
    EXPECT_EQ(run, (host::ObjectIdList{w1, box, w2}));
    CollectWiringRun(L"FFFFFF", 3, run);
    EXPECT_TRUE(run.empty());

    EXPECT_TRUE(EraseCountNotes(w1, NoteId(w1, L"a")));
    for (const host::ObjectId piece : {w1, box, w2, outside, beyond})
        EXPECT_TRUE(CountsWires(piece)) << "w2 still shows a wire-count note";

    EXPECT_TRUE(EraseCountNotes(w2, NoteId(w2, L"b")));
    for (const host::ObjectId piece : {w1, box, w2})
        EXPECT_FALSE(CountsWires(piece));
    EXPECT_TRUE(CountsWires(outside)) << "behind the equipment";
    EXPECT_TRUE(CountsWires(beyond)) << "behind the tee";
}

TEST_F(CountNoteTest, OnlyWiringAndRacewayPipesAreTouched)
{
    struct Row {
        const char* name;
        int kind;
        const wchar_t* link;
        bool erased;
    };
    const std::vector<Row> rows = {
        {"a raceway pipe", 1, L"1|レースウエイ|0|", true},
        {"another pipe", 1, L"1|SGP|0|", false},
        {"a duct", 2, L"2|P|0|", false},
    };
    double y = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const host::ObjectId part = Wire(L"RT-P", {0, y, 0}, {1000, y, 0},
                                         {{L"n", Index{L"1", L"1"}}}, row.kind, row.link);
        y += 1000;
        EXPECT_TRUE(EraseCountNotes(part, NoteId(part, L"n")));
        EXPECT_EQ(Notes(part).empty(), row.erased);
        EXPECT_EQ(CountsWires(part), !row.erased);
    }
}

TEST_F(CountNoteTest, BlockClassesByPartName)
{
    const std::vector<std::pair<const wchar_t*, int>> rows = {
        {L"KK-1", 0}, {L"RT-1", 1}, {L"RBS-1", 7}, {L"RBT-1", 3},
        {L"RBL-1", 2}, {L"rt-1", -1}, {L"XX-1", -1},
    };
    double x = 0;
    for (const auto& [name, expected] : rows) {
        EXPECT_EQ(ClassifyPartBlock(Box(name, {{x, 0, 0}})), expected) << name;
        x += 100;
    }
    EXPECT_EQ(ClassifyPartBlock(host::ObjectId{}), -1);
}

}  // namespace
}  // namespace tarvo::testing
