// KX_TA_PENETRATINGBEAMCOM through the real load: hostcad with Tarvo.arx, KXTA.arx and the
// custom-object module's test stand-in opens a plan of girders, runs the command (Enter at the
// selection, OK at the question: every girder) and saves a copy, read back here: one range and
// one text block per beam after two runs, the ranges' lengths and levels, the texts of a beam
// drawn right to left turned with it, and the girders of the structural drawing the frame names.
#include "AddIn/KXTA/tests/ta_fixture_drawing.h"
#include "AddIn/KXTA/tests/ta_hostcad_fixture.h"

#include "host/base/encoding.h"
#include "host/base/text.h"
#include "host/db/entities/hatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <numbers>

namespace {

namespace fs = std::filesystem;

// One range as saved: its beam's place (the block's insertion point), the length of its longest
// line, its hatch, and the texts of the text block that links to it.
struct SavedRange {
    // Rounded to whole units so that places can be compared exactly and sorted without noise in
    // the last digits.
    long x = 0, y = 0;
    double length = 0.0;
    std::wstring hatch;
    double hatchScale = 0.0;
    std::vector<std::wstring> texts;
    // The value -1 stays when no text block links to the range, so a missing block fails the
    // rotation check instead of passing as 0.
    double rotation = -1.0;
    double height = 0.0;
};

// Each test writes its drawings into Root, runs a script in a separate hostcad process and judges
// the result from the saved copy. Nothing is shared with that process but the files, so whatever a
// test wants to see must be saved by its script.
class KxtaBeamRangesHostcadTest : public kxta_test::TaHostcadFixture {
protected:
    static constexpr const char* kRanges = "KX_TA_PENETRATINGBEAMCOM\n\n@msgbox ok\n";

    // Girders of 300 width and 700 depth with the bottom at 3000 (level -300 under the floor at
    // 4000): concrete along x, steel along x above it, concrete drawn right to left above that.
    static void Girders(kxta_test::FixtureDrawing& drawing, double dx = 0, double dy = 0)
    {
        // The rows are 3000 apart in y, so after sorting the index of a range tells its girder: 0
        // and 2 concrete, 1 steel. The shift dx, dy moves all three together.
        drawing.Girder({dx, dy, 0}, {dx + 6000, dy, 0}, 300, 700, -300, 1);
        drawing.Girder({dx, dy + 3000, 0}, {dx + 6000, dy + 3000, 0}, 300, 700, -300, 2);
        drawing.Girder({dx + 6000, dy + 6000, 0}, {dx, dy + 6000, 0}, 300, 700, -300, 1);
    }
    host::test::HostcadRun RunOn(const std::string& script)
    {
        return Run(script, true, kxta_test::CustomObjectModuleArgs(Root()));
    }
    // Counts block references in model space only. A layer without any gets no entry, so at()
    // throws for it and contains() is the way to ask for absence.
    std::map<std::wstring, std::size_t> CountsByLayer(host::Database& db)
    {
        std::map<std::wstring, std::size_t> counts;
        auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds())
            if (auto reference = host::OpenForRead<host::BlockReference>(id))
                ++counts[reference->Layer()];
        return counts;
    }
    // Works in two passes, because a text block names its range by handle and may come before it
    // in model space. The first pass collects the ranges and notes the index for each handle; the
    // second hands the texts to the range they link to.
    std::vector<SavedRange> Ranges(const char* saved)
    {
        std::vector<SavedRange> ranges;
        auto read = host::dxf::Read(Root() / saved);
        // A drawing that cannot be read counts as a failure here, so a test expecting an empty
        // list does not pass on a missing file. ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(read) << saved;
        if (!read)
            return ranges;
        host::Database& db = read->db;
        std::map<std::wstring, std::size_t> byHandle;
        auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds()) {
            auto reference = host::OpenForRead<host::BlockReference>(id);
            if (!reference || reference->Layer() != L"_KX_梁有効範囲")
                continue;
            SavedRange range;
            range.x = std::lround(reference->Position().x);
            range.y = std::lround(reference->Position().y);
            auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
            for (const host::ObjectId inner : block->EntityIds()) {
                // The outline has lines of several lengths, and the longest is the side along the
                // beam, which is the range's length.
                if (auto line = host::OpenForRead<host::Line>(inner))
                    range.length = std::max(range.length, line->Start().DistanceTo(line->End()));
                else if (auto hatch = host::OpenForRead<host::Hatch>(inner)) {
                    range.hatch = hatch->PatternName();
                    range.hatchScale = hatch->PatternScale();
                }
            }
            // The size before push_back is the index the new range is about to get.
            byHandle[id.GetHandle().ToText()] = ranges.size();
            ranges.push_back(range);
        }
        for (const host::ObjectId id : space->EntityIds()) {
            auto reference = host::OpenForRead<host::BlockReference>(id);
            if (!reference || reference->Layer() != L"_KX_BEAM_THROUGH")
                continue;
            host::StringList attr;
            (void)hostutil::ReadXDataStrings(id, L"KX_ATTR", attr);
            EXPECT_EQ(attr.size(), 1u);
            // Keeps the subtraction below from wrapping round: a string shorter than 15 would give
            // a huge length.
            if (attr.size() != 1 || attr[0].size() < 15)
                continue;
            // The handle sits between 5 leading and 10 trailing characters. A string of 18
            // characters, for example, leaves the 3 from position 5 on.
            const std::wstring handle = attr[0].substr(5, attr[0].size() - 15);
            EXPECT_TRUE(byHandle.contains(handle)) << host::ToUtf8(attr[0]);
            // Without this check operator[] would add the unknown handle with index 0 and give its
            // texts to the first range.
            if (!byHandle.contains(handle))
                continue;
            SavedRange& range = ranges[byHandle[handle]];
            // The texts are filled just below, so a second block linked to the same range finds
            // them already there.
            EXPECT_TRUE(range.texts.empty()) << "one text block per range";
            auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
            for (const host::ObjectId inner : block->EntityIds())
                if (auto text = host::OpenForRead<host::Text>(inner)) {
                    range.texts.push_back(text->TextString());
                    range.rotation = text->RotationRad();
                    range.height = text->Height();
                }
        }
        // Sorted by y and then x, since the order in the drawing depends on how the command went
        // through the beams. The tests rely on this when they use an index.
        std::sort(ranges.begin(), ranges.end(), [](const SavedRange& a, const SavedRange& b) {
            return std::tie(a.y, a.x) < std::tie(b.y, b.x);
        });
        return ranges;
    }
    static std::size_t CountOf(const std::string& text, const std::string& part)
    {
        std::size_t count = 0;
        for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++count;
        return count;
    }
    // Replaces key=value lines of the add-in's settings file (CP932 as shipped).
    void SetSetting(const std::wstring& from, const std::wstring& to)
    {
        const fs::path ini = Root() / "data" / "System" / host::ToPath(L"干渉チェック") /
                             host::ToPath(L"干渉チェック.ini");
        std::string text = ReadBytes(ini);
        // The file is handled as raw bytes, so both texts are encoded before searching. Only the
        // first match is replaced, and a text that is not found fails the test instead of leaving
        // the setting quietly as it was.
        const std::string key = host::Encode(from, host::TextEncoding::Cp932).value();
        const std::size_t at = text.find(key);
        ASSERT_NE(at, std::string::npos) << host::ToUtf8(from);
        text.replace(at, key.size(), host::Encode(to, host::TextEncoding::Cp932).value());
        WriteBytes(ini, text);
    }
    std::string WriteStructurePlan(bool framed);
    // ezdxf's audit of a saved drawing finds no error.
    void ExpectAuditsClean(const char* saved)
    {
        // The script exits with the number of errors found, so 0 means none. It needs python3 with
        // the ezdxf package on the machine running the test.
        const std::string command =
            "/usr/bin/python3 -c \"import sys, ezdxf; "
            "a = ezdxf.readfile(sys.argv[1]).audit(); "
            "[print(e) for e in a.errors]; sys.exit(len(a.errors))\" " +
            host::test::ShellQuoted((Root() / saved).string());
        EXPECT_EQ(std::system(command.c_str()), 0) << saved;
    }
};

TEST_F(KxtaBeamRangesHostcadTest, TwoRunsOverEveryGirderLeaveOneRangeAndTextBlockPerBeam)
{
    kxta_test::FixtureDrawing plan;
    Girders(plan);
    plan.Write(Root() / "plan.dxf");
    // The command runs twice in one session, so the second run meets the ranges drawn by the
    // first. It has to replace them, or the counts below would be 6.
    const auto run = RunOn(std::string("@open \"plan.dxf\"\n") + kRanges + kRanges +
                           "@picture window -200,-700 6200,6700 ranges.png\n"
                           "@save copy \"ranges.dxf\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // Two questions show that the second run really got as far as drawing and did not stop early.
    EXPECT_EQ(CountOf(run.out, "梁の貫通範囲作成します。宜しいですか？"), 2u) << run.out;
    EXPECT_TRUE(fs::exists(Root() / "ranges.png"));
    ExpectAuditsClean("ranges.dxf");

    auto read = host::dxf::Read(Root() / "ranges.dxf");
    ASSERT_TRUE(read);
    const auto counts = CountsByLayer(read->db);
    EXPECT_EQ(counts.at(L"_KX_梁有効範囲"), 3u) << "the first run's ranges replaced";
    EXPECT_EQ(counts.at(L"_KX_BEAM_THROUGH"), 3u);

    const std::vector<SavedRange> ranges = Ranges("ranges.dxf");
    ASSERT_EQ(ranges.size(), 3u);
    // The sample settings: allowances 200, tag height 2.5 at 1/100.
    const std::vector<std::wstring> levels = {L"TOP=3500", L"CNT=3350", L"BTM=3200"};
    struct Expected {
        const char* what;
        long y;
        double length;
        double rotation;
    };
    // For concrete 6000 - 2 x 700 = 4600, for steel 6000 - 2 x 1550 = 2900. The same amount comes
    // off both ends, so the middle stays at x 3000 in all three rows.
    const Expected expected[] = {{"concrete: depth 700 off each end", 0, 4600, 0.0},
                                 {"steel: 1550 off each end", 3000, 2900, 0.0},
                                 {"right to left: texts turned", 6000, 4600, std::numbers::pi}};
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        SCOPED_TRACE(expected[i].what);
        EXPECT_EQ(ranges[i].x, 3000);
        EXPECT_EQ(ranges[i].y, expected[i].y);
        EXPECT_NEAR(ranges[i].length, expected[i].length, 1e-6);
        EXPECT_EQ(ranges[i].hatch, L"ANSI31");
        EXPECT_DOUBLE_EQ(ranges[i].hatchScale, 25.0);
        // The beam spans 3000 to 3700. An allowance of 200 gives TOP 3500 and BTM 3200, with CNT
        // halfway at 3350. The comparison also fixes the order of the texts in the block.
        EXPECT_EQ(ranges[i].texts, levels);
        EXPECT_NEAR(ranges[i].rotation, expected[i].rotation, 1e-9);
        // Tag height 2.5 times the scale of 100.
        EXPECT_DOUBLE_EQ(ranges[i].height, 250.0);
    }
}

TEST_F(KxtaBeamRangesHostcadTest, AllowancesAndTagHeightFromTheSettingsAndMissingAllowancesAre200)
{
    kxta_test::FixtureDrawing plan;
    Girders(plan);
    plan.Write(Root() / "plan.dxf");
    // The line end is part of the search text, so the match covers the whole value. The edit stays
    // in the test's settings file, which is why the later removal has to look for 250.
    SetSetting(L"RC梁貫通許容寸法=200\r\n", L"RC梁貫通許容寸法=250\r\n");
    SetSetting(L"スリーブタグ文字サイズ=2.5", L"スリーブタグ文字サイズ=3");
    auto run = RunOn(std::string("@open \"plan.dxf\"\n") + kRanges + "@save copy \"set.dxf\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    std::vector<SavedRange> ranges = Ranges("set.dxf");
    ASSERT_EQ(ranges.size(), 3u);
    // Only concrete moves: 3700 - 250 = 3450 and 3000 + 250 = 3250. The centre stays, because the
    // allowance shrinks the band equally from both sides.
    EXPECT_EQ(ranges[0].texts, (std::vector<std::wstring>{L"TOP=3450", L"CNT=3350", L"BTM=3250"}));
    EXPECT_EQ(ranges[1].texts, (std::vector<std::wstring>{L"TOP=3500", L"CNT=3350", L"BTM=3200"}))
        << "steel keeps its own allowance";
    // Tag height 3 at 1/100 gives 300.
    EXPECT_DOUBLE_EQ(ranges[0].height, 300.0);

    // Both keys gone: 200 for both materials.
    SetSetting(L"RC梁貫通許容寸法=250\r\n", L"");
    // Replacing with nothing removes the line, so the key is absent and not merely empty.
    SetSetting(L"S梁貫通許容寸法=200\r\n", L"");
    // The same plan.dxf can be used again: the first run saved its result as a copy under another
    // name, so this one starts without ranges.
    run = RunOn(std::string("@open \"plan.dxf\"\n") + kRanges + "@save copy \"missing.dxf\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ranges = Ranges("missing.dxf");
    ASSERT_EQ(ranges.size(), 3u);
    for (const SavedRange& range : ranges)
        EXPECT_EQ(range.texts, (std::vector<std::wstring>{L"TOP=3500", L"CNT=3350", L"BTM=3200"}));
}

TEST_F(KxtaBeamRangesHostcadTest, CancelAtTheQuestionDrawsNothing)
{
    kxta_test::FixtureDrawing plan;
    Girders(plan);
    plan.Write(Root() / "plan.dxf");
    const auto run = RunOn(
        "@open \"plan.dxf\"\nKX_TA_PENETRATINGBEAMCOM\n\n@msgbox cancel\n"
        "@save copy \"none.dxf\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // Without this an empty result could also mean that the command never reached the question.
    EXPECT_NE(run.out.find("梁の貫通範囲作成します。宜しいですか？"), std::string::npos);
    EXPECT_TRUE(Ranges("none.dxf").empty());
}

// The structural drawing holds the girders; the plan attaches it at (10000,5000) and, when
// framed, names it in its frame. The plan has a girder of its own below them. The handle of the
// attaching reference is returned.
std::string KxtaBeamRangesHostcadTest::WriteStructurePlan(bool framed)
{
    // Written as kutai.dxf, while the reference below names kutai.dwg. The tests still expect its
    // girders, so the lookup must not depend on the extension.
    kxta_test::FixtureDrawing structure;
    Girders(structure);
    structure.Write(Root() / "kutai.dxf");
    kxta_test::FixtureDrawing plan;
    // At y -5000 this girder is far from the attached ones, so its range is recognised by its
    // place alone, and it sorts first.
    plan.Girder({0, -5000, 0}, {6000, -5000, 0}, 300, 700, -300, 1);
    host::ObjectId attached;
    {
        host::Database& db = plan.Db();
        auto frame = std::make_unique<host::BlockRecord>(L"KX_WAKU");
        auto xref = std::make_unique<host::BlockRecord>(L"KUTAI");
        EXPECT_EQ(xref->SetPathName(L"kutai.dwg"), host::Status::Ok);
        EXPECT_EQ(xref->SetBlockFlags(host::block_flags::kExternalReference), host::Status::Ok);
        host::ObjectId frameBlock, xrefBlock;
        {
            // The block definitions are added first because the references need their ids. The
            // scope gives the block table back before the references are appended.
            auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
            frameBlock = *table->Add(std::move(frame));
            xrefBlock = *table->Add(std::move(xref));
        }
        // Without the frame the KX_WAKU definition is still in the drawing, but no reference to it
        // and no drawing name. The two variants thus differ in the one thing the command is to go
        // by.
        if (framed) {
            const host::ObjectId frameRef = plan.Append(
                std::make_unique<host::BlockReference>(host::Point3d{0, 0, 0}, frameBlock), L"0");
            EXPECT_EQ(hostutil::WriteXDataStrings(frameRef, L"KX_XREF", {L"kutai.dwg"}),
                      hostutil::XDataWrite::Written);
        }
        // The insertion point shifts the attached girders: the middle of the first, (3000, 0),
        // comes to lie at (13000, 5000).
        attached = plan.Append(
            std::make_unique<host::BlockReference>(host::Point3d{10000, 5000, 0}, xrefBlock), L"0");
    }
    plan.Write(Root() / "plan.dxf");
    // A script can pick by this handle after the drawing has been written and opened again, so it
    // must survive the file.
    return host::ToUtf8(attached.GetHandle().ToText());
}

TEST_F(KxtaBeamRangesHostcadTest, TheFramesStructuralDrawingGivesTheGirders)
{
    (void)WriteStructurePlan(true);
    const auto run =
        RunOn(std::string("@open \"plan.dxf\"\n") + kRanges + "@save copy \"framed.dxf\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::vector<SavedRange> ranges = Ranges("framed.dxf");
    // The frame narrows the choice: with a drawing named there, the girders come from that drawing
    // alone, and the plan's own at y -5000 gets no range.
    ASSERT_EQ(ranges.size(), 3u) << "the plan's own girder is not taken\n" << run.out;
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        EXPECT_EQ(ranges[i].x, 13000);
        // Gives 5000, 8000 and 11000: the rows of Girders moved by the reference's y.
        EXPECT_EQ(ranges[i].y, 5000 + 3000 * static_cast<long>(i));
    }
}

TEST_F(KxtaBeamRangesHostcadTest, WithoutAFrameEveryGirderOfTheDrawingAndItsReferences)
{
    (void)WriteStructurePlan(false);
    const auto run =
        RunOn(std::string("@open \"plan.dxf\"\n") + kRanges + "@save copy \"unframed.dxf\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::vector<SavedRange> ranges = Ranges("unframed.dxf");
    // One girder of the plan itself and three through the reference. The plan's own is at index 0
    // because its y is the lowest.
    ASSERT_EQ(ranges.size(), 4u) << run.out;
    EXPECT_EQ(ranges[0].x, 3000);
    EXPECT_EQ(ranges[0].y, -5000);
    EXPECT_EQ(ranges[1].x, 13000);
}

TEST_F(KxtaBeamRangesHostcadTest, APickedReferenceGivesItsGirdersWithoutAQuestion)
{
    const std::string reference = WriteStructurePlan(true);
    // The handle answers the selection and the empty line ends it. No @msgbox answer is scripted,
    // since a command that is given a selection goes ahead without asking.
    const auto run = RunOn("@open \"plan.dxf\"\nKX_TA_PENETRATINGBEAMCOM\n@pick " + reference +
                           "\n\n@save copy \"picked.dxf\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("梁の貫通範囲作成します。"), std::string::npos) << run.out;
    const std::vector<SavedRange> ranges = Ranges("picked.dxf");
    // The plan's own girder was not picked and gets no range, so three remain, all at the x of the
    // reference.
    ASSERT_EQ(ranges.size(), 3u) << run.out;
    for (const SavedRange& range : ranges)
        EXPECT_EQ(range.x, 13000);
}

TEST_F(KxtaBeamRangesHostcadTest, OneUndoTakesTheRangesBack)
{
    kxta_test::FixtureDrawing plan;
    Girders(plan);
    plan.Write(Root() / "plan.dxf");
    // Both states come from one session: the first copy proves that something was drawn, the
    // second is taken after a single U. If the command drew in several undo steps, part of the
    // ranges would remain in it.
    const auto run = RunOn(std::string("@open \"plan.dxf\"\n") + kRanges +
                           "@save copy \"drawn.dxf\"\nU\n@save copy \"undone.dxf\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(Ranges("drawn.dxf").size(), 3u);
    auto read = host::dxf::Read(Root() / "undone.dxf");
    ASSERT_TRUE(read);
    const auto counts = CountsByLayer(read->db);
    // Both layers are checked because ranges and text blocks are separate references, and an undo
    // that took back one kind alone would leave the other behind.
    EXPECT_FALSE(counts.contains(L"_KX_梁有効範囲"));
    EXPECT_FALSE(counts.contains(L"_KX_BEAM_THROUGH"));
}

}  // namespace
