// The entry, move and delete commands run by hostcad after the real Tarvo.arx on a drawing of
// pipe pieces: a text dragged along a pipe into its block (the block's older note replaced), a
// flexible pipe or a conduit refused without a message, a free text when the text does not
// follow the route, a note moved out of its block, and a note deleted; each saved drawing read
// back.
#include "AddIn/shared/tests/frame_fixture.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tools/testing/hostcad_run.h"

#include "host/base/paths.h"
#include "host/base/profile.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/layer_record.h"
#include "host/db/dictionary.h"
#include "host/db/entities/leader.h"
#include "host/db/group.h"
#include "host/db/symbol_table.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <algorithm>
#include <map>

namespace {

namespace fs = std::filesystem;
// The read-back uses this name to tell notes from other texts, in the pieces' blocks and in model
// space alike.
constexpr wchar_t kNoteLayer[] = L"_KX_経路注記";

// A note of a piece has block coordinates and a free one has drawing coordinates. The two agree
// for the main pipe, which lies along the x axis from the origin.
struct SavedNote {
    std::wstring text;
    host::Point3d at;  // alignment point, in the coordinates of where it lies
};

// What one run left in the saved drawing, copied into plain values so that the tests can use it
// after the database read back is gone.
struct Saved {
    // A piece that was found has an entry even when it holds no notes; a piece that is missing
    // from the drawing has none.
    std::map<std::wstring, std::vector<SavedNote>> inPiece;  // by the piece's handle
    std::vector<SavedNote> free;
    std::vector<host::Point3d> leaderStarts;  // of the leaders in model space
    std::vector<int> leaderVertices;
    std::vector<host::Point3d> marks;         // crossing marks "_DOT" in model space
    std::vector<std::size_t> groupSizes;      // of the drawing's groups
};

// Serves for a piece's block and for model space, since both are block records. It does not
// descend into nested references, so a note inside a piece is not counted as free.
std::vector<SavedNote> NotesIn(const host::BlockRecord& block)
{
    std::vector<SavedNote> notes;
    for (const host::ObjectId id : block.EntityIds())
        if (auto text = host::OpenForRead<host::Text>(id); text && text->Layer() == kNoteLayer)
            notes.push_back({text->TextString(), text->AlignmentPoint()});
    return notes;
}

// Each test runs the host on a private copy of the data folder and a prepared drawing. SetUp
// writes the files, a test may change settings or replace the drawing, and Run then starts the
// host and reads the result. Objects are named by handle throughout, as no object id carries over
// from the builder's database to the saved one.
class AnnotationCommands : public kxaddin_test::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        root = Folder() / "run";
        fs::create_directories(root);
        // The copy lets each test change KxConfig.ini without touching the source tree or another
        // test's settings.
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", root / "data", fs::copy_options::recursive);
        fs::create_directories(root / "data" / "Temp");
        std::ofstream(root / "data" / "Temp" / "Kx_Edition.ekx", std::ios::binary)
            << "QZMEAEEEE2017.ini\r\n";
        const fs::path system = root / "data" / "System";
        std::ofstream(system / fs::u8path("経路属性表記.csv"), std::ios::binary)
            << "%1\r\nS120|\xE7\xAE\xA1\xE5\xBE\x84\r\n%2\r\nS403|\xE6\x9D\x90\xE6\x96\x99\r\n";
        // The baseline is a note of two items that follows the route, without a leader. Tests
        // override single keys before they call Run.
        Setting(L"項目1", L"管径");
        Setting(L"項目2", L"材料");
        Setting(L"区切記号1", L"-");
        Setting(L"サイズ付加文字", L"A");
        Setting(L"経路に沿って移動", L"1");
        Setting(L"引出注記", L"0");

        kxcomn_test::RouteDrawingBuilder drawing;
        const std::vector<std::pair<std::wstring, std::wstring>> pipe = {
            {L"S120", L"50"}, {L"S403", L"SGP"}, {L"$P02", L"1"}};
        kxcomn_test::PartSpec spec;
        spec.name = L"RT-001";
        // The main pipe runs along y 0 from x 0 to 200; the coordinates in the scripts and the
        // expected positions are all measured against it.
        spec.connectMarks = {{0, 0, 0}, {200, 0, 0}};
        spec.linkKind = 1;
        spec.attributes = pipe;
        // This older note is what entry must replace and what the move and delete tests pick.
        spec.texts = {{kNoteLayer, {50, 10, 0}, L"old"}};
        const host::ObjectId piece = drawing.Place(spec);
        this->pipe = Handle(piece);
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        // The specification puts one text into this block; if there were several, the last one
        // would be kept as the pick target.
        for (const host::ObjectId id : block->EntityIds())
            if (auto text = host::OpenForRead<host::Text>(id))
                oldText = Handle(id);
        // The third attribute is what sets these two apart from an ordinary pipe. Its digit also
        // spaces them out: "2" gives y 100 and "3" gives y 200.
        for (const auto& [name, p02] : {std::pair{L"flexible", L"2"}, std::pair{L"conduit", L"3"}}) {
            const host::ObjectId other = drawing.Piece(
                L"RT-002", {0, 100.0 * (p02[0] - L'1'), 0}, {200, 100.0 * (p02[0] - L'1'), 0}, 1,
                {{L"S120", L"20"}, {L"S403", L"PF"}, {L"$P02", p02}});
            (p02 == std::wstring(L"2") ? flexible : conduit) = Handle(other);
        }
        // Copies of the main pipe shifted up to y 10 and y 20, with sizes 40 and 32, so each gives
        // a different text and a leader drawn upwards from the first pipe crosses both.
        for (const auto& [y, size] : {std::pair{10.0, L"40"}, std::pair{20.0, L"32"}}) {
            kxcomn_test::PartSpec parallel = spec;
            parallel.at = {0, y, 0};
            parallel.texts.clear();
            parallel.attributes = {{L"S120", size}, {L"S403", L"SGP"}, {L"$P02", L"1"}};
            (y == 10.0 ? second : third) = Handle(drawing.Place(parallel));
        }
        // Lies at y -100, clear of the other pieces, and starts without a note, so any text found
        // in it later was written by the command.
        kxcomn_test::PartSpec onLocked = spec;
        onLocked.at = {0, -100, 0};
        onLocked.texts.clear();
        onLocked.layer = L"PIPE";
        locked = Handle(drawing.Place(onLocked));
        {
            // The layer is locked after the piece has been placed on it, and the inner scope
            // closes both records before the drawing is written.
            auto layers = drawing.Db().OpenForRead<host::LayerTable>(drawing.Db().LayerTableId());
            auto layer = host::OpenForWrite<host::LayerRecord>(*layers->GetId(L"PIPE"));
            ASSERT_TRUE(layer);
            ASSERT_EQ(layer->SetLocked(true), host::Status::Ok);
        }
        ASSERT_TRUE(host::dxf::Write(drawing.Db(), root / "in.dxf"));
    }
    // Has to be called before Run, because the host works from the files as they stand when it
    // starts.
    void Setting(const wchar_t* key, const wchar_t* value)
    {
        ASSERT_TRUE(host::WriteProfileString(root / "data" / "System" / "KxConfig.ini",
                                             L"経路属性表記", key, value));
    }
    // Gives the handle as text, which is stored in the drawing file and so still names the object
    // after a write and a read.
    static std::string Handle(host::ObjectId id) { return host::ToUtf8(id.GetHandle().ToText()); }

    // Plays the script on in.dxf in the host with both modules loaded, then collects the notes,
    // leaders, marks and groups from out.dxf. The script needs a newline at its end, since the
    // closing Esc is appended directly. In it an empty line ends a selection or a series of
    // points.
    Saved Run(const std::string& script)
    {
        // The command asks again after each operation until Esc.
        std::ofstream(root / "job.scr", std::ios::binary) << script << "@esc\n";
        // The host runs with the test folder as its current directory. The old directory is put
        // back before the first check, so a failing run does not shift later tests.
        const fs::path was = fs::current_path();
        fs::current_path(root);
        const host::test::HostcadRun run = host::test::RunHostcad(
            {"--root", (root / "data").string(), "--open", (root / "in.dxf").string(), "--load",
             KX_TARVO_MODULE_PATH, "--load", KX_ANNOTATION_MODULE_PATH, "--script",
             (root / "job.scr").string(), "--save-as", (root / "out.dxf").string()},
            root / "stderr.txt");
        fs::current_path(was);
        // Kept in a member so that tests can search the transcript for messages and print it when
        // a check fails.
        out = run.out;
        EXPECT_EQ(run.exitCode, 0) << run.out;
        EXPECT_EQ(run.out.find("Unknown command"), std::string::npos) << run.out;
        Saved saved;
        // Without a saved drawing the failure is recorded here and an empty result goes back, so
        // the checks of the calling test still run and may fail as well.
        auto read = host::dxf::Read(root / "out.dxf");
        if (!read) {
            ADD_FAILURE() << "no saved drawing\n" << run.out;
            return saved;
        }
        host::Database& db = read->db;
        // The two parallel pipes are not read back, so a test that wants their block notes has to
        // add their handles here.
        for (const std::string& handle : {pipe, flexible, conduit, locked}) {
            const auto id = db.IdFromHandle(*host::Handle::FromText(host::FromUtf8(handle)));
            if (!id)
                continue;
            auto reference = host::OpenForRead<host::BlockReference>(*id);
            if (!reference)
                continue;
            if (auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId()))
                saved.inPiece[host::FromUtf8(handle)] = NotesIn(*block);
        }
        if (auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId())) {
            saved.free = NotesIn(*space);
            for (const host::ObjectId id : space->EntityIds()) {
                // A leader contributes its first vertex and its vertex count in the same step, so
                // both lists have the same length and order.
                if (auto leader = host::OpenForRead<host::Leader>(id))
                {
                    saved.leaderStarts.push_back(*leader->VertexAt(0));
                    saved.leaderVertices.push_back(leader->NumVertices());
                }
                // The pieces are block references as well, so the block's name is what separates a
                // crossing mark from a pipe. Case is ignored in that comparison.
                if (auto mark = host::OpenForRead<host::BlockReference>(id))
                    if (auto block = host::OpenForRead<host::BlockRecord>(mark->BlockRecordId());
                        block && host::EqualCaseless(block->Name(), L"_DOT"))
                        saved.marks.push_back(mark->Position());
            }
        }
        // Sizes of all groups are gathered without their names; the tests look for one of the
        // expected size and accept others beside it.
        if (auto groups = host::OpenForRead<host::Dictionary>(db.GroupDictionaryId()))
            for (const auto& [name, id] : groups->Entries())
                if (auto group = host::OpenForRead<host::Group>(id))
                    saved.groupSizes.push_back(group->AllEntityIds().size());
        return saved;
    }
    // Gives an empty list both for a pipe without notes and for one that was not found, where a
    // direct lookup in the map would throw.
    std::vector<SavedNote> PipeNotes(const Saved& saved) const
    {
        const auto found = saved.inPiece.find(host::FromUtf8(pipe));
        return found == saved.inPiece.end() ? std::vector<SavedNote>{} : found->second;
    }

    fs::path root;
    // The handles, set once by SetUp, name objects of its drawing. The last member holds the
    // output of the latest run.
    std::string pipe, second, third, flexible, conduit, locked, oldText, out;
};

// The text point 120, 30 lies off the pipe. Following the route keeps its x of 120 and uses its y
// for the side alone, hence the loose check that the note lies above the axis.
TEST_F(AnnotationCommands, EntryFollowingTheRouteReplacesTheBlocksNote)
{
    // The flexible pipe and the conduit are passed over: the question simply comes again.
    const Saved saved = Run("KX_AIN_ANNOTATION_ENTRY\n@pick " + flexible + "\n@pick " + conduit +
                            "\n@pick " + pipe + "\n120,30\n");
    const std::vector<SavedNote> notes = PipeNotes(saved);
    ASSERT_EQ(notes.size(), 1u) << out;
    EXPECT_EQ(notes[0].text, L"50A-SGP");
    EXPECT_NEAR(notes[0].at.x, 120, 1e-6);
    EXPECT_GT(notes[0].at.y, 0);
    for (const std::string& other : {flexible, conduit})
        EXPECT_TRUE(saved.inPiece.at(host::FromUtf8(other)).empty()) << other;
    EXPECT_TRUE(saved.free.empty());
    // Refusing the two other pieces must be silent, so no message box may appear in the
    // transcript.
    EXPECT_EQ(out.find("msgbox"), std::string::npos) << out;
}

// The empty line after the third pick ends the selection. The leader then goes from 100, 5 to 130,
// 30 and passes the pipes at y 10 and y 20, while its start is drawn down onto the first pipe at y
// 0. That gives one text with three parts and two marks, as the first pipe carries the start
// instead of a mark.
TEST_F(AnnotationCommands, LeaderOverThreeParallelPipesJoinsTheirTextsInOneGroup)
{
    Setting(L"引出注記", L"1");
    Setting(L"補正角度", L"0.0");
    const Saved saved = Run("KX_AIN_ANNOTATION_ENTRY\n@pick " + pipe + "\n@pick " + second +
                            "\n@pick " + third + "\n\n100,5\n130,30\n\n");
    ASSERT_EQ(saved.free.size(), 1u) << out;
    EXPECT_EQ(saved.free[0].text, L"50A-SGP,40A-SGP,32A-SGP");
    ASSERT_EQ(saved.leaderStarts.size(), 1u) << out;
    EXPECT_NEAR(saved.leaderStarts[0].x, 100, 1e-6);
    EXPECT_NEAR(saved.leaderStarts[0].y, 0, 1e-6);
    ASSERT_EQ(saved.marks.size(), 2u) << out;
    EXPECT_NEAR(saved.marks[0].y, 10, 1e-6);
    EXPECT_NEAR(saved.marks[1].y, 20, 1e-6);
    // Leader, text and the two marks, grouped.
    EXPECT_NE(std::find(saved.groupSizes.begin(), saved.groupSizes.end(), 4u),
              saved.groupSizes.end()) << out;
}

// The same three pipes, but with a third point that adds a level stretch from 100, 40 to 160, 40.
// Now each pipe has a leader and a text of its own instead of one joined text, and 3 leaders, 3
// texts and 2 marks make the group of 8.
TEST_F(AnnotationCommands, ThreePointLeaderStacksALeaderForEachFurtherPipe)
{
    Setting(L"引出注記", L"1");
    Setting(L"補正角度", L"0.0");
    const Saved saved = Run("KX_AIN_ANNOTATION_ENTRY\n@pick " + pipe + "\n@pick " + second +
                            "\n@pick " + third + "\n\n100,5\n100,40\n160,40\n\n");
    ASSERT_EQ(saved.leaderStarts.size(), 3u) << out;
    std::vector<std::wstring> texts;
    for (const SavedNote& note : saved.free)
        texts.push_back(note.text);
    // Sorting keeps the check independent of the order in which the texts were added to the
    // drawing.
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"32A-SGP", L"40A-SGP", L"50A-SGP"})) << out;
    // Three leaders, their three texts and the marks on the two further pipes, grouped.
    EXPECT_NE(std::find(saved.groupSizes.begin(), saved.groupSizes.end(), 8u),
              saved.groupSizes.end()) << out;
}

// The pipes lie at y 0 to y 1000 in steps of 10 and the leader ends at y 1010, so it passes them
// all and the limit alone can drop one. A hundred joined texts have 99 commas, and the pipes after
// the first give 99 marks.
TEST_F(AnnotationCommands, ALeaderOverOneHundredAndOnePipesKeepsOneHundred)
{
    Setting(L"引出注記", L"1");
    Setting(L"補正角度", L"0.0");
    kxcomn_test::RouteDrawingBuilder drawing;
    std::string picks;
    for (int i = 0; i < 101; ++i) {
        const host::ObjectId piece = drawing.Piece(
            L"RT-001", {0, 10.0 * i, 0}, {200, 10.0 * i, 0}, 1,
            {{L"S120", L"50"}, {L"S403", L"SGP"}, {L"$P02", L"1"}});
        picks += "@pick " + Handle(piece) + "\n";
    }
    // Replaces the drawing SetUp wrote. The handle members still refer to that earlier drawing, so
    // the notes by piece in this result mean nothing and are not checked.
    ASSERT_TRUE(host::dxf::Write(drawing.Db(), root / "in.dxf"));
    const Saved saved = Run("KX_AIN_ANNOTATION_ENTRY\n" + picks + "\n100,0\n110,1010\n\n");
    ASSERT_EQ(saved.free.size(), 1u) << out;
    EXPECT_EQ(std::count(saved.free[0].text.begin(), saved.free[0].text.end(), L','), 99) << out;
    EXPECT_EQ(saved.marks.size(), 99u) << out;
}

// The start and 32 further points make 33, of which 30 are kept. The points zigzag from 105, 15
// and 110, 5 onwards, so no two neighbours coincide and no three lie in a line.
TEST_F(AnnotationCommands, ALeaderHoldsThirtyPointsAndSaysSoOnce)
{
    Setting(L"引出注記", L"1");
    Setting(L"補正角度", L"0.0");
    std::string points;
    for (int i = 1; i <= 32; ++i)
        points += std::to_string(100 + 5 * i) + "," + std::to_string(5 + 10 * (i % 2)) + "\n";
    const Saved saved =
        Run("KX_AIN_ANNOTATION_ENTRY\n@pick " + pipe + "\n\n100,5\n" + points + "\n");
    ASSERT_EQ(saved.leaderVertices.size(), 1u) << out;
    EXPECT_EQ(saved.leaderVertices[0], 30);
    const std::string note = "引出線の点は30点までです。";
    const auto first = out.find(note);
    ASSERT_NE(first, std::string::npos) << out;
    // The second search starts one character past the first match, so it finds nothing unless the
    // message was printed again.
    EXPECT_EQ(out.find(note, first + 1), std::string::npos) << "said once";
}

// The refused pick must not end the command: the pipe picked next still takes the text at the
// point that follows.
TEST_F(AnnotationCommands, APipeOnALockedLayerIsRefusedWithItsLayersName)
{
    const Saved saved = Run("KX_AIN_ANNOTATION_ENTRY\n@pick " + locked + "\n@pick " + pipe +
                            "\n120,30\n");
    EXPECT_NE(out.find("画層 PIPE がﾛｯｸされています、確認してください。"), std::string::npos) << out;
    EXPECT_TRUE(saved.inPiece.at(host::FromUtf8(locked)).empty());
    // The count is one whether or not the old note was replaced; the replacing itself is checked
    // by the entry test above.
    EXPECT_EQ(PipeNotes(saved).size(), 1u) << out;
}

// Here the text lands exactly on the given point, y 30 included, instead of being drawn to the
// pipe. The old note in the block has to go as well, or the pipe would be labelled twice.
TEST_F(AnnotationCommands, EntryNotFollowingMakesAFreeTextAndEmptiesTheBlock)
{
    Setting(L"経路に沿って移動", L"0");
    const Saved saved = Run("KX_AIN_ANNOTATION_ENTRY\n@pick " + pipe + "\n120,30\n");
    EXPECT_TRUE(PipeNotes(saved).empty()) << out;
    ASSERT_EQ(saved.free.size(), 1u) << out;
    EXPECT_EQ(saved.free[0].text, L"50A-SGP");
    EXPECT_NEAR(saved.free[0].at.x, 120, 1e-6);
    EXPECT_NEAR(saved.free[0].at.y, 30, 1e-6);
}

// The pick names the piece and the text inside it, joined by a slash. The note keeps its wording
// "old" instead of being composed anew from the attributes, and changes from block to model space.
TEST_F(AnnotationCommands, MovingABlockNoteNotFollowingFreesIt)
{
    Setting(L"経路に沿って移動", L"0");
    const Saved saved = Run("KX_AIN_ANNOTATION_MOVE\n@pick " + pipe + "/" + oldText + "\n80,-40\n");
    EXPECT_TRUE(PipeNotes(saved).empty()) << out;
    ASSERT_EQ(saved.free.size(), 1u) << out;
    EXPECT_EQ(saved.free[0].text, L"old");
    EXPECT_NEAR(saved.free[0].at.x, 80, 1e-6);
    EXPECT_NEAR(saved.free[0].at.y, -40, 1e-6);
}

// The same pick and point as in the test before, but with the baseline setting: the note stays in
// the block, takes the x of 80, and the y of -40 decides just the side.
TEST_F(AnnotationCommands, MovingABlockNoteFollowingKeepsItAlongThePipe)
{
    const Saved saved = Run("KX_AIN_ANNOTATION_MOVE\n@pick " + pipe + "/" + oldText + "\n80,-40\n");
    const std::vector<SavedNote> notes = PipeNotes(saved);
    ASSERT_EQ(notes.size(), 1u) << out;
    EXPECT_EQ(notes[0].text, L"old");
    EXPECT_NEAR(notes[0].at.x, 80, 1e-6);
    EXPECT_LT(notes[0].at.y, 0) << "below the pipe, on the pick's side";
}

// The command needs no point after the pick. Checking the free notes too shows that the text was
// erased and not moved out of the block.
TEST_F(AnnotationCommands, DeleteErasesThePickedNote)
{
    const Saved saved = Run("KX_AIN_ANNOTATION_DELETE\n@pick " + pipe + "/" + oldText + "\n");
    EXPECT_TRUE(PipeNotes(saved).empty()) << out;
    EXPECT_TRUE(saved.free.empty());
}

}  // namespace
