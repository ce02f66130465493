// Two crossing rectangular ducts as a user edits them: hostcad with the plug-in over duct_cross.dxf
// (built here): D1 (0,0)-(6000,0) at 2800 with a size note, cut under D2 (3000,-3000)-(3000,3000)
// at 2500 by the hidden-line cut, a single-line pipe P (0,-2500)-(6000,500) at 2200 and a wiring
// pair. Each saved drawing is read back and audited by an independent reader.
#include "hide_fixture.h"
#include "tarvo/common/hide/hide_cutting.h"
#include "tarvo/duct/core/part_entity_readers.h"
#include "tarvo/duct/symbols/hatch_writer.h"
#include "tools/testing/hostcad_run.h"

#include "kxcomn/data/layer_names.h"

#include "hostutil/xdata_core.h"

#include "host/base/encoding.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/dictionary.h"
#include "host/db/group.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/db/entities/text_metrics.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

// The two duct link texts differ only in their last field, 0 for a piece drawn as a single line
// and 1 for one drawn with its two sides. The field has to agree with the lines the piece is
// given.
constexpr const wchar_t* kRectangularDuct = L"2|角ダクト|一般|x|x|01|ByLayer|-1|ByLayer|-1|0|";
constexpr const wchar_t* kDoubleLineRectangularDuct =
    L"2|角ダクト|一般|x|x|01|ByLayer|-1|ByLayer|-1|1|";
constexpr const wchar_t* kWiring = L"3|0|0|0|01|0";

// Each test builds a drawing in memory, saves it as duct_cross.dxf, lets hostcad run a script on
// that file and reads back what hostcad saved. Object ids belong to the database in memory, so D1
// and D2 are found again in the result by their handle texts.
class DuctCrossScriptTest : public HideDrawingTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base set-up only returns from that function, so it is checked
        // here before the drawing is used.
        ASSERT_NO_FATAL_FAILURE(HideDrawingTest::SetUp());
        UseSettingsText("ﾒﾆｭｰ=C:\\kx\\Menu\nﾌﾟﾛｸﾞﾗﾑ=C:\\kx\\Program\n");
        // The parts and the size note are put on these layers by name, so the layers are added
        // before anything is drawn.
        for (const wchar_t* layer : {L"DUCT", L"WIRE"})
            ASSERT_TRUE(host::FindOrAddLayer(Db(), layer));
        ASSERT_TRUE(host::FindOrAddLayer(Db(), KXANNOSIZE_LAYER));
    }

    // duct_cross.dxf; D1 drawn double-line (its two sides 400 apart, "RTM", in its route group)
    // when asked.
    void SaveDrawing(bool doubleLineD1, bool groupSingleLineD1 = false)
    {
        // The double-line piece puts itself into its route group. The single-line one gets a group
        // only when asked for, so GroupAlone runs at most once per drawing.
        d1 = doubleLineD1 ? DoubleLineDuct() : Duct(L"RT-D1", {0, 0, 0}, {6000, 0, 0}, L"2800");
        if (!doubleLineD1 && groupSingleLineD1)
            GroupAlone(d1);
        d2 = Duct(L"RT-D2", {3000, -3000, 0}, {3000, 3000, 0}, L"2500");
        // The pipe crosses x = 3000 at y = -1000 and D1's axis at x = 5000, so it lies far from
        // the window around (3000, 2050) that the erase test uses to pick D2.
        pipe = Piece({0, -2500, 0}, {6000, 500, 0}, L"2200");
        // The wires end at x = 2500, short of both D2 and that window, and at y = 1500 and 1700
        // they stay clear of D1's sides.
        for (const double y : {1500.0, 1700.0}) {
            HidePartSpec wire;
            wire.name = L"RT-W";
            wire.layer = L"WIRE";
            wire.lines = {{{500, y, 0}, {2500, y, 0}}};
            wire.connects = wire.lengths = {{500, y, 0}, {2500, y, 0}};
            wire.link = kWiring;
            wire.attributes = {{L"S401", L"2600"}, {L"PMSK", L"1"}};
            wires.push_back(Part(wire));
        }
        {
            // The note goes into D1's block and not into model space, so it belongs to the piece.
            // The reference and the block are closed again at the end of these braces, before the
            // hidden-line cut works on D1.
            auto reference = host::OpenForRead<host::BlockReference>(d1);
            ASSERT_TRUE(reference);
            auto block = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId());
            ASSERT_TRUE(block);
            auto note = std::make_unique<host::Text>(host::Point3d(1000, 100, 0), L"400x300", 100);
            (void)note->SetLayer(KXANNOSIZE_LAYER);
            ASSERT_TRUE(block->AppendEntity(std::move(note)));
        }
        // The cut comes after the note and before the file is written, so the saved D1 has both
        // the note and the gap.
        ASSERT_EQ(KxceComn_HideUnderObject(d2, d1, nullptr, false), 0);
        d1Handle = host::ToUtf8(d1.GetHandle().ToText());
        d2Handle = host::ToUtf8(d2.GetHandle().ToText());
        // The gap splits each line of D1 in two: the single axis line gives 2 ranges, and the two
        // sides give 4.
        ASSERT_EQ(LayerLineRangesAlongX(d1, L"DUCT").size(), doubleLineD1 ? 4u : 2u)
            << "cut under D2";
        ASSERT_TRUE(host::dxf::Write(Db(), Root() / "duct_cross.dxf"));
        fs::create_directories(Root() / "out");
        // The cut is in the drawing the jobs open.
        auto written = host::dxf::Read(Root() / "duct_cross.dxf");
        ASSERT_TRUE(written);
        // The file just written is read into a database of its own, where the id d1 means nothing,
        // so the piece is looked up by handle.
        const std::optional<host::ObjectId> cutD1 = ByHandle(written->db, d1Handle);
        ASSERT_TRUE(cutD1);
        ASSERT_EQ(LayerLineRangesAlongX(*cutD1, L"DUCT").size(), doubleLineD1 ? 4u : 2u);
    }

    host::ObjectId DoubleLineDuct()
    {
        HidePartSpec spec;
        spec.name = L"RTM-D1";
        spec.layer = L"DUCT";
        // The sides lie 200 either side of the axis, which makes the 400 given in S121. The
        // connection points stay on the axis, as they do for a single-line piece.
        spec.lines = {{{0, 200, 0}, {6000, 200, 0}}, {{0, -200, 0}, {6000, -200, 0}}};
        spec.connects = spec.lengths = {{0, 0, 0}, {6000, 0, 0}};
        spec.link = kDoubleLineRectangularDuct;
        spec.attributes = {{L"S401", L"2800"}, {L"S121", L"400"}, {L"S122", L"300"},
                           {L"S016", L"KAKU"}, {L"PMSK", L"1"}};
        const host::ObjectId id = Part(spec);
        GroupAlone(id);
        return id;
    }

    // The piece in a route group of its own.
    void GroupAlone(host::ObjectId id)
    {
        host::ObjectId group;
        {
            // The dictionary is open only inside these braces. The id is kept, and the group is
            // opened for writing afterwards to take the piece.
            auto groups = host::OpenForWrite<host::Dictionary>(Db().GroupDictionaryId());
            // The group name is fixed, so this helper is meant for one piece per drawing.
            auto added = groups->SetAt(L"RTGR00001", std::make_unique<host::Group>(L"RTGR00001", true));
            ASSERT_TRUE(added);
            group = *added;
        }
        auto opened = host::OpenForWrite<host::Group>(group);
        EXPECT_EQ(opened->Append(id), host::Status::Ok);
    }

    host::ObjectId Duct(const wchar_t* name, const host::Point3d& a, const host::Point3d& b,
                        const wchar_t* level)
    {
        HidePartSpec spec;
        spec.name = name;
        spec.layer = L"DUCT";
        // Drawn as its axis alone, although the attributes carry the full 400 x 300 section. A
        // window has to touch this line to pick the piece.
        spec.lines = {{a, b}};
        spec.connects = spec.lengths = {a, b};
        spec.link = kRectangularDuct;
        spec.attributes = {{L"S401", level}, {L"S121", L"400"}, {L"S122", L"300"},
                           {L"S016", L"KAKU"}, {L"PMSK", L"1"}};
        return Part(spec);
    }

    // Only the double-line D1 and D2 over it: D1's block holds three notes inside its sides and
    // 45° hatch lines marked as duct hatching running through them, as a hatch drawn while the
    // notes were away stands.
    void SaveHatchedDrawing()
    {
        // Route symbols kept (経路記号強制保持 ON): the erase repair then redraws D1 with its notes.
        const auto config =
            host::Encode(L"[環境設定]\r\n経路記号強制保持=ON\r\n", host::TextEncoding::Cp932);
        // The section and key names are Japanese, so the settings are encoded as code page 932
        // before the bytes are written.
        ASSERT_TRUE(config);
        fs::create_directories(Root() / "drive-c" / "kx" / "System");
        WriteBytes(Root() / "drive-c" / "kx" / "System" / "KxConfig.ini", *config);
        // hostcad reads its hatch patterns from kx.pat in its system folder.
        fs::create_directories(Root() / "System");
        fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "System" / "kx.pat",
                      Root() / "System" / "kx.pat", fs::copy_options::overwrite_existing);
        d1 = DoubleLineDuct();
        d2 = Duct(L"RT-D2", {3000, -3000, 0}, {3000, 3000, 0}, L"2500");
        // Extended data can be attached only under an application name registered in the drawing,
        // so the name is registered before the file is saved.
        ASSERT_EQ(host::RegisterApp(Db(), duct::kDuctHatchingApp), host::Status::Ok);
        {
            auto reference = host::OpenForRead<host::BlockReference>(d1);
            ASSERT_TRUE(reference);
            auto block = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId());
            ASSERT_TRUE(block);
            // The notes come from the same table that the test later compares with, so a changed
            // text needs no second edit.
            for (const HatchNote& note : kHatchNotes) {
                // Left-aligned about its middle, as a rectangular piece's notes stand.
                auto text = std::make_unique<host::Text>(note.at, note.text, 100);
                (void)text->SetLayer(note.layer());
                // A text whose vertical mode is not the baseline is placed by its alignment point,
                // so the mode and the point are both set. With a height of 100 the note then
                // reaches 50 above and below the duct's axis.
                ASSERT_EQ(text->SetVerticalMode(host::TextVertMode::Middle), host::Status::Ok);
                ASSERT_EQ(text->SetAlignmentPoint(note.at), host::Status::Ok);
                ASSERT_TRUE(block->AppendEntity(std::move(text)));
            }
        }
        // Hatched with ANSI31, as the duct palette's hatch choice records it.
        ASSERT_EQ(host::RegisterApp(Db(), L"KX_DUCTPARA"), host::Status::Ok);
        // ANSI31 is also the marker the test expects on each hatch line it finds in the result.
        ASSERT_EQ(hostutil::WriteXDataStrings(d1, L"KX_DUCTPARA", host::StringList{L"Hatch:ANSI31"}),
                  hostutil::XDataWrite::Written);
        // D1 is cut under D2 here, so that erasing D2 in the job gives the program a piece to
        // repair.
        ASSERT_EQ(KxceComn_HideUnderObject(d2, d1, nullptr, false), 0);
        d1Handle = host::ToUtf8(d1.GetHandle().ToText());
        d2Handle = host::ToUtf8(d2.GetHandle().ToText());
        ASSERT_TRUE(host::dxf::Write(Db(), Root() / "duct_cross.dxf"));
        fs::create_directories(Root() / "out");
    }

    // One table row gives a note's place, text and kind. The kind only selects the layer, and a
    // value other than 0 or 1 falls to the layer for various notes.
    struct HatchNote {
        host::Point3d at;
        const wchar_t* text;
        int kind;  // 0 size, 1 height, 2 use
        const std::wstring& layer() const
        {
            return kind == 0 ? KXANNOSIZE_LAYER : kind == 1 ? KXANNOFL_LAYER : KXANNOVARIOUS_LAYER;
        }
    };
    // The notes stand on the axis at y = 0, inside the sides at 200 and -200. Two are left of D2
    // at x = 3000 and one is right of it, so both halves of the cut D1 are covered.
    static constexpr HatchNote kHatchNotes[] = {
        {{800, 0, 0}, L"400x300", 0},
        {{1900, 0, 0}, L"FL+2800", 1},
        {{4300, 0, 0}, L"SA", 2},
    };

    // Runs one job on duct_cross.dxf, which a save function must have written before. The job file
    // has a fixed name, so a second run in the same test would overwrite the first script.
    host::test::HostcadRun Run(const std::string& script, const fs::path& saved,
                               const fs::path& picture = {})
    {
        // Names the settings file for the edition; it has to be in place before hostcad starts
        // with this root.
        WriteBytes(Root() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
        WriteBytes(Root() / "job.scr", script);
        std::vector<std::string> arguments{
            "--root", Root().string(), "--open", (Root() / "duct_cross.dxf").string(), "--load",
            KX_TARVO_MODULE_PATH, "--script", (Root() / "job.scr").string(), "--save-as",
            saved.string()};
        // Without a picture path the render option is left out altogether, so hostcad gets no
        // empty argument.
        if (!picture.empty()) {
            arguments.push_back("--render");
            arguments.push_back(picture.string());
        }
        return host::test::RunHostcad(arguments, Root() / "stderr.txt");
    }

    // Searches the direct entities of model space only, so a line or text inside a part's block is
    // not found by its handle. An unreadable space gives the same empty result as an unknown
    // handle.
    static std::optional<host::ObjectId> ByHandle(host::Database& db, const std::string& handle)
    {
        auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
        if (!space)
            return std::nullopt;
        for (const host::ObjectId id : space->EntityIds())
            if (host::ToUtf8(id.GetHandle().ToText()) == handle)
                return id;
        return std::nullopt;
    }


    // Returns each text on the size layer of the part's block, not just the first, so a note drawn
    // twice shows as two entries. A part that cannot be opened gives an empty list.
    static std::vector<std::wstring> SizeNotes(host::ObjectId part)
    {
        std::vector<std::wstring> notes;
        auto reference = host::OpenForRead<host::BlockReference>(part);
        if (!reference)
            return notes;
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        for (const host::ObjectId id : block->EntityIds())
            if (auto text = host::OpenForRead<host::Text>(id);
                text && text->Layer() == KXANNOSIZE_LAYER)
                notes.push_back(text->TextString());
        return notes;
    }

    void ExpectAuditClean()
    {
        // The reader audits the whole out folder, so a job's result must be saved there to be
        // covered. The input drawing lies one level higher and is not part of it.
        EXPECT_EQ(host::test::RunReaderScript(fs::path(KX_SOURCE_ROOT) / "tools" / "audit_dxf.py",
                                              {(Root() / "out").string()}, Root() / "audit.txt"),
                  0)
            << ReadBytes(Root() / "audit.txt");
    }

    // Set by the save functions. The ids are good only in the test's own database; the handle
    // texts also serve for a drawing read back from a file.
    host::ObjectId d1, d2, pipe;
    std::vector<host::ObjectId> wires;
    std::string d1Handle, d2Handle;
};

TEST_F(DuctCrossScriptTest, ErasingD2LeavesD1WholeAgainWithItsNote)
{
    ASSERT_NO_FATAL_FAILURE(SaveDrawing(false));
    // D2 picked well away from D1 and from the pipe.
    const auto run = Run("ERASE\n@crossing 2950,2000 3050,2100\n\n", Root() / "out" / "erased.dxf");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;

    auto read = host::dxf::Read(Root() / "out" / "erased.dxf");
    ASSERT_TRUE(read);
    EXPECT_FALSE(ByHandle(read->db, d2Handle)) << "D2 is gone";
    const std::optional<host::ObjectId> kept = ByHandle(read->db, d1Handle);
    ASSERT_TRUE(kept) << "D1 keeps its handle " << d1Handle;
    const auto ranges = LayerLineRangesAlongX(*kept, L"DUCT");
    // One range from 0 to 6000 means that the two halves have become a single line again. Two
    // lines meeting at D2 would not satisfy this.
    ASSERT_EQ(ranges.size(), 1u) << "whole again";
    EXPECT_NEAR(ranges[0].first, 0, 1e-6);
    EXPECT_NEAR(ranges[0].second, 6000, 1e-6);
    // Comparing the whole list checks the text and the number of notes at once.
    EXPECT_EQ(SizeNotes(*kept), std::vector<std::wstring>{L"400x300"}) << "the note stays, once";
    ExpectAuditClean();
}

TEST_F(DuctCrossScriptTest, SwitchingD1ToSingleLineKeepsItsNoteAndItsGapUnderD2)
{
    ASSERT_NO_FATAL_FAILURE(SaveDrawing(true));
    const auto run =
        Run("KX_CHGE_SINGLE\n@pick " + d1Handle + "\n\n\n", Root() / "out" / "single.dxf");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;

    auto read = host::dxf::Read(Root() / "out" / "single.dxf");
    ASSERT_TRUE(read);
    const std::optional<host::ObjectId> switched = ByHandle(read->db, d1Handle);
    ASSERT_TRUE(switched) << "D1 keeps its handle " << d1Handle;
    // One line along the axis now, still broken where D2 runs over it.
    const auto ranges = LayerLineRangesAlongX(*switched, L"DUCT");
    // D2 is 400 wide about x = 3000, so its edges are at 2800 and 3200. The limits 2700 and 3300
    // allow the gap to reach up to 100 past each edge.
    ASSERT_EQ(ranges.size(), 2u) << "single-line, with the gap under D2";
    EXPECT_NEAR(ranges[0].first, 0, 1e-6);
    EXPECT_LT(ranges[0].second, 3000);
    EXPECT_GT(ranges[0].second, 2700);
    EXPECT_GT(ranges[1].first, 3000);
    EXPECT_LT(ranges[1].first, 3300);
    EXPECT_NEAR(ranges[1].second, 6000, 1e-6);
    {
        auto reference = host::OpenForRead<host::BlockReference>(*switched);
        ASSERT_TRUE(reference);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        for (const host::ObjectId id : block->EntityIds())
            if (auto line = host::OpenForRead<host::Line>(id); line && line->Layer() == L"DUCT") {
                // Lines are stored relative to the block, so the reference's position is added to
                // get drawing coordinates. A side left over from the double-line form would give
                // 200 or -200 here instead of 0.
                EXPECT_NEAR(line->Start().y + reference->Position().y, 0, 1e-6);
                EXPECT_NEAR(line->End().y + reference->Position().y, 0, 1e-6);
            }
    }
    // The note remembered before the switch comes back as it was written.
    const std::vector<std::wstring> notes = SizeNotes(*switched);
    // Stops the test when there is no note, because the next line reads the first entry.
    ASSERT_EQ(notes.size(), 1u) << "the note stays, once";
    EXPECT_EQ(notes[0], L"400x300") << host::ToUtf8(notes[0]);
    {
        auto reference = host::OpenForRead<host::BlockReference>(*switched);
        ASSERT_TRUE(reference);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        for (const host::ObjectId id : block->EntityIds())
            if (auto text = host::OpenForRead<host::Text>(id);
                text && text->Layer() == KXANNOSIZE_LAYER) {
                // Where, and as large as, it stood on the double-line piece (not the
                // single-line drawing's own place and height).
                EXPECT_NEAR(text->AlignmentPoint().x + reference->Position().x, 1000, 1e-6);
                EXPECT_NEAR(text->AlignmentPoint().y + reference->Position().y, 100, 1e-6);
                EXPECT_NEAR(text->Height(), 100, 1e-6);
            }
    }
    EXPECT_TRUE(ByHandle(read->db, d2Handle)) << "D2 stays";
    ExpectAuditClean();
}

TEST_F(DuctCrossScriptTest, SwitchingD1ToDoubleLineKeepsItsNoteAsItStood)
{
    // D1 starts as a single line and in a route group of its own, the same grouping the
    // double-line piece has in the test above.
    ASSERT_NO_FATAL_FAILURE(SaveDrawing(false, true));
    const auto run =
        Run("KX_CHGE_MULTI\n@pick " + d1Handle + "\n\n\n", Root() / "out" / "double.dxf");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;

    auto read = host::dxf::Read(Root() / "out" / "double.dxf");
    ASSERT_TRUE(read);
    const std::optional<host::ObjectId> switched = ByHandle(read->db, d1Handle);
    ASSERT_TRUE(switched) << "D1 keeps its handle " << d1Handle;
    auto reference = host::OpenForRead<host::BlockReference>(*switched);
    ASSERT_TRUE(reference);
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    ASSERT_TRUE(block);
    // Double-line now: its sides run 200 either side of the axis.
    std::vector<double> sides;
    // Keeps only lines along x that are longer than 1000, so closing lines across the duct and
    // other short pieces are left out.
    for (const host::ObjectId id : block->EntityIds())
        if (auto line = host::OpenForRead<host::Line>(id);
            line && line->Layer() == L"DUCT" && std::abs(line->Start().y - line->End().y) < 1e-6 &&
            std::abs(line->End().x - line->Start().x) > 1000)
            sides.push_back(line->Start().y + reference->Position().y);
    // Asks for at least one line at this offset and not for an exact count, because the gap under
    // D2 can split a side into two lines.
    EXPECT_TRUE(std::any_of(sides.begin(), sides.end(),
                            [](double y) { return std::abs(y - 200) < 1e-6; }))
        << "a side at +200";
    EXPECT_TRUE(std::any_of(sides.begin(), sides.end(),
                            [](double y) { return std::abs(y + 200) < 1e-6; }))
        << "a side at -200";
    // The note remembered before the switch comes back as it was written, where and as large.
    std::size_t notes = 0;
    for (const host::ObjectId id : block->EntityIds())
        if (auto text = host::OpenForRead<host::Text>(id);
            text && text->Layer() == KXANNOSIZE_LAYER) {
            ++notes;
            EXPECT_EQ(text->TextString(), L"400x300") << host::ToUtf8(text->TextString());
            // A text with default alignment is placed by its position and any other by its
            // alignment point, so the check takes whichever one really fixes the note.
            const host::Point3d at =
                text->IsDefaultAlignment() ? text->Position() : text->AlignmentPoint();
            EXPECT_NEAR(at.x + reference->Position().x, 1000, 1e-6);
            EXPECT_NEAR(at.y + reference->Position().y, 100, 1e-6);
            EXPECT_NEAR(text->Height(), 100, 1e-6);
        }
    // Also guards the loop above, whose checks would pass unnoticed if no note were found.
    EXPECT_EQ(notes, 1u) << "the note stays, once";
    EXPECT_TRUE(ByHandle(read->db, d2Handle)) << "D2 stays";
    ExpectAuditClean();
}

// Whether the segment a-b runs into the open box (Liang-Barsky clip, a touch at an edge is no
// crossing).
bool SegmentEntersBox(const host::Point3d& a, const host::Point3d& b, double x0, double y0,
                      double x1, double y1)
{
    // The part of the segment still inside, as fractions of its length: 0 is a and 1 is b. Each
    // box edge can only narrow it.
    double from = 0.0, to = 1.0;
    const double dx = b.x - a.x, dy = b.y - a.y;
    // One entry per edge, in the order left, right, bottom, top. A negative p means the segment
    // runs inward across that edge, a positive one outward, and q tells how far a lies on the
    // inner side.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - x0, x1 - a.x, a.y - y0, y1 - a.y};
    for (int i = 0; i < 4; ++i) {
        // The segment is parallel to this edge, so dividing by p is not possible. With q at or
        // below 0 it runs along the edge or outside it and cannot enter; otherwise the edge sets
        // no limit.
        if (std::abs(p[i]) < 1e-12) {
            if (q[i] <= 0)
                return false;
            continue;
        }
        // Example with the box (50,0)-(150,100) and the segment (0,0)-(200,200): the left edge
        // gives 0.25 and the right 0.75, the bottom leaves 0.25 and the top lowers the end to 0.5.
        // The part from 0.25 to 0.5 is inside.
        const double r = q[i] / p[i];
        if (p[i] < 0)
            from = std::max(from, r);
        else
            to = std::min(to, r);
    }
    // A miss leaves from above to, and a segment that ends on an edge leaves them equal; both give
    // false. The small margin is a fraction of the segment's length, not a distance.
    return to - from > 1e-9;
}

TEST_F(DuctCrossScriptTest, ErasingD2PutsD1sNotesBackWithTheHatchCutAroundThem)
{
    ASSERT_NO_FATAL_FAILURE(SaveHatchedDrawing());
    const fs::path picture = Root() / "out" / "hatch-around-notes.png";
    // The duct palette opened first: its start options switch duct hatching on.
    const auto run = Run("KX_VIEW_DUCT\n@esc\nERASE\n@crossing 2950,2000 3050,2100\n\n",
                         Root() / "out" / "hatched.dxf", picture);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_TRUE(fs::exists(picture));

    auto read = host::dxf::Read(Root() / "out" / "hatched.dxf");
    ASSERT_TRUE(read);
    EXPECT_FALSE(ByHandle(read->db, d2Handle)) << "D2 is gone";
    const std::optional<host::ObjectId> kept = ByHandle(read->db, d1Handle);
    ASSERT_TRUE(kept) << "D1 keeps its handle " << d1Handle;
    auto reference = host::OpenForRead<host::BlockReference>(*kept);
    ASSERT_TRUE(reference);
    // Block contents are stored relative to this point, so it is added to texts and hatch lines
    // alike before they are compared.
    const host::Point3d origin = reference->Position();
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    ASSERT_TRUE(block);

    struct Box {
        double x0, y0, x1, y1;
    };
    std::vector<std::wstring> texts;
    std::vector<Box> boxes;
    std::vector<std::pair<host::Point3d, host::Point3d>> hatch;
    // Sorts the block's contents into notes and hatch lines. Lines without the hatching mark, such
    // as the duct's sides, are passed over, so they cannot count as hatch running through a note.
    for (const host::ObjectId id : block->EntityIds()) {
        if (auto text = host::OpenForRead<host::Text>(id)) {
            texts.push_back(text->TextString());
            // Where the text stands: left-aligned about its middle, as it was written.
            EXPECT_EQ(text->VerticalMode(), host::TextVertMode::Middle);
            EXPECT_EQ(text->HorizontalMode(), host::TextHorzMode::Left);
            const host::Point3d at = text->AlignmentPoint() + origin.AsVector();
            // The width is an estimate from the text, its height and its width factor. The box
            // runs from the alignment point to the right and half the height up and down: the note
            // SA begins at x = 4300 and spans y from -50 to 50.
            const double width = host::textmetrics::ApproxWidth(
                text->TextString(), text->Height(), text->WidthFactor());
            const double half = text->Height() / 2.0;
            boxes.push_back({at.x, at.y - half, at.x + width, at.y + half});
        } else if (auto line = host::OpenForRead<host::Line>(id);
                   line && hostutil::HasXData(id, duct::kDuctHatchingApp)) {
            host::StringList marker;
            EXPECT_EQ(hostutil::ReadXDataStrings(id, duct::kDuctHatchingApp, marker),
                      hostutil::XDataRead::Found);
            // The marker list must have an entry before its first one is read below.
            ASSERT_FALSE(marker.empty());
            EXPECT_EQ(marker.front(), L"ANSI31") << "each cut piece keeps its marker";
            hatch.emplace_back(line->Start() + origin.AsVector(), line->End() + origin.AsVector());
        }
    }
    std::vector<std::wstring> expected;
    for (const HatchNote& note : kHatchNotes)
        expected.emplace_back(note.text);
    // Both lists are sorted because the order of the notes in the redrawn block is of no interest.
    // Equal lists then rule out a lost note as well as a doubled one.
    std::sort(texts.begin(), texts.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(texts, expected) << "the three notes come back, each once";
    ASSERT_EQ(boxes.size(), 3u);
    // With no hatch lines at all, the check for lines crossing a note would pass without having
    // tested anything.
    ASSERT_FALSE(hatch.empty()) << "the hatching stays";

    // No hatch line runs through a note, and the lines stop at its box rather than vanishing:
    // hatch still reaches the box's left and right sides.
    for (const Box& box : boxes) {
        std::size_t crossing = 0, left = 0, right = 0;
        for (const auto& [a, b] : hatch) {
            // The boxes and the hatch lines are both in drawing coordinates here, and a line that
            // merely ends on the box's edge is not counted.
            crossing += SegmentEntersBox(a, b, box.x0, box.y0, box.x1, box.y1) ? 1 : 0;
            const double lo = std::min(a.x, b.x), hi = std::max(a.x, b.x);
            // Counts lines whose right end lies within 400 before the box, from 400 to 800 for the
            // note at x = 800. A 45° line across the 400 wide duct covers 400 in x, so the range
            // is as wide as one full hatch line.
            left += (hi < box.x0 + 1e-6 && hi > box.x0 - 400) ? 1 : 0;
            // The mirror image: the line's left end has to lie within 400 after the box's right
            // side.
            right += (lo > box.x1 - 1e-6 && lo < box.x1 + 400) ? 1 : 0;
        }
        EXPECT_EQ(crossing, 0u) << "hatch through the note at x " << box.x0;
        EXPECT_GT(left, 0u) << "hatch left of the note at x " << box.x0;
        EXPECT_GT(right, 0u) << "hatch right of the note at x " << box.x0;
    }
    // Away from the notes the hatching runs on: lines between the last note and the far end.
    EXPECT_TRUE(std::any_of(hatch.begin(), hatch.end(), [](const auto& line) {
        // The whole line must lie between 4700, which is 400 past the start of the last note, and
        // the duct's end at 6000. This shows that hatching remains on a stretch with no note in
        // it.
        return std::min(line.first.x, line.second.x) > 4700 &&
               std::max(line.first.x, line.second.x) < 6000;
    })) << "hatching beyond the notes";
    ExpectAuditClean();
}

}  // namespace
}  // namespace tarvo::testing
