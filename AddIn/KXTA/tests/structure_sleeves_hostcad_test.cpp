// The route - structure checks and the slab sleeves through the real load: hostcad with
// Tarvo.arx and KXTA.arx on a copy of the sample data runs them on the sleeve sample plan
// data/Drawings/structure_sleeves.dxf (or its twin whose beams are only in the structural
// drawing its frame names), saves a copy, and the copy is read back here.
#include "AddIn/KXTA/tests/sleeve_reading.h"
#include "AddIn/KXTA/tests/ta_hostcad_fixture.h"

#include "host/base/encoding.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace {

namespace fs = std::filesystem;

// One sleeve or tag of the saved drawing.
struct Saved {
    // Whole numbers, so places can be compared exactly, sorted and used as map keys without
    // tolerances.
    long x, y, z;
    std::string kind;  // sleeves: "ANSI31", "SOLID", "SOLID+SOLID", "" (no hatch); tags: text
    std::map<std::wstring, std::wstring> attributes;
    std::wstring link;  // the second field of its $P01 item
    // Lets a tag's link be matched to its sleeve, and a new sleeve be told from an earlier one at
    // the same place.
    std::wstring handle;
    std::size_t lines = 0;
};

// Each test writes a script of commands and answers, has hostcad run it, and then judges only the
// printed output and the drawings saved on the way.
class KxtaStructureSleevesTest : public kxta_test::TaHostcadFixture {
protected:
    // Ends with a line break, so the commands joined to it start on a line of their own.
    static std::string Open(const char* drawing)
    {
        return std::string("@open \"data/Drawings/") + drawing + "\"\n";
    }
    // The sleeves and tags of the saved drawing, by place.
    std::vector<Saved> Read(const char* saved, const wchar_t* layer)
    {
        std::vector<Saved> found;
        auto read = host::dxf::Read(Root() / saved);
        EXPECT_TRUE(read) << saved;
        // The expectation above only records the failure. The early return keeps the missing
        // drawing from being used and gives an empty list.
        if (!read)
            return found;
        host::Database& db = read->db;
        auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds()) {
            auto reference = host::OpenForRead<host::BlockReference>(id);
            if (!reference || reference->Layer() != layer)
                continue;
            // ContentsOf opens the same reference again from its id, so this one is closed first.
            reference.Close();
            const kxta_test::BlockContents block = kxta_test::ContentsOf(id);
            // Rounds to the nearest unit, so a coordinate of 1999.9999999 still compares as 2000.
            Saved s{.x = std::lround(block.position.x), .y = std::lround(block.position.y),
                    .z = std::lround(block.position.z)};
            // The patterns are joined with a plus sign, so two solid hatches give "SOLID+SOLID"
            // and no hatch leaves the kind empty.
            for (const kxta_test::SleeveHatch& hatch : block.hatches)
                s.kind += (s.kind.empty() ? "" : "+") + host::ToUtf8(hatch.pattern);
            // A block with text is a tag, and its first text replaces whatever the hatches gave.
            if (!block.texts.empty())
                s.kind = host::ToUtf8(block.texts.front());
            s.lines = block.lines.size();
            // An item reads as key, bar, value, bar and so on. From "SLV2|3|" the key is SLV2 and
            // the value 3, and later fields are ignored.
            for (const std::wstring& item : kxta_test::KxAttrOf(id)) {
                const std::size_t bar = item.find(L'|');
                const std::wstring key = item.substr(0, bar);
                // Without a second bar this is npos. The length worked out from it is then far too
                // large, and substr cuts it to the rest of the item.
                const std::size_t next = item.find(L'|', bar + 1);
                const std::wstring value = item.substr(bar + 1, next - bar - 1);
                // The link is kept apart from the attributes. Should a key occur twice, emplace
                // keeps the first value.
                if (key == L"$P01")
                    s.link = value;
                else
                    s.attributes.emplace(key, value);
            }
            s.handle = id.GetHandle().ToText();
            found.push_back(s);
        }
        // Sorts by x and then y, the order in which kBeamSleeves is written, so the order of the
        // entities in the file does not matter.
        std::sort(found.begin(), found.end(), [](const Saved& a, const Saved& b) {
            return std::tie(a.x, a.y) < std::tie(b.x, b.y);
        });
        return found;
    }
};

struct WantedSleeve {
    long x, y, z;
    const char* kind;
    const wchar_t* type;   // SLV2
    const wchar_t* level;  // S401
    std::size_t lines;
};

// Where the sample plan's pieces pass its beams (make_structure_sleeves_plan.py).
const WantedSleeve kBeamSleeves[] = {
    {2000, 20, 0, "SOLID", L"3", L"3650.000000", 4},          // near the beam's end
    {2000, 1000, 0, "ANSI31", L"1", L"3650.000000", 4},       // room on both sides
    {2000, 2000, 0, "SOLID", L"3", L"3530.000000", 4},        // less room below
    {2000, 4000, 3500, "SOLID", L"3", L"3500.000000", 4},     // the riser in the beam
    {4500, 1000, 0, "SOLID", L"3", L"3500.000000", 4},        // -500 on the floor of 4000
    {4500, 3000, 0, "ANSI31", L"1", L"3650.000000", 4},       // edge 1 only: on the centre line
    {4500, 5000, 0, "SOLID+SOLID", L"4", L"3575.000000", 8},  // the duct: cross and triangles
};

// Compares row by row by index, so both lists must be in the order Read gives: x first, then y. A
// new row in the table has to go in its sorted place.
void ExpectBeamSleeves(const std::vector<Saved>& sleeves)
{
    // Fatal, as the loop below indexes the table by the sleeves' count.
    ASSERT_EQ(sleeves.size(), std::size(kBeamSleeves));
    for (std::size_t i = 0; i < sleeves.size(); ++i) {
        const WantedSleeve& w = kBeamSleeves[i];
        const Saved& s = sleeves[i];
        SCOPED_TRACE(testing::Message() << w.x << "," << w.y);
        EXPECT_EQ(std::tie(s.x, s.y, s.z), std::tie(w.x, w.y, w.z));
        EXPECT_EQ(s.kind, w.kind);
        EXPECT_EQ(s.lines, w.lines);
        // A missing attribute makes at() throw, which GoogleTest reports as a failure of the test.
        EXPECT_EQ(s.attributes.at(L"SLV2"), w.type);
        EXPECT_EQ(s.attributes.at(L"S401"), w.level);
        EXPECT_EQ(s.attributes.at(L"SLV3"), L"300.000000") << "the beam's width";
    }
}

TEST_F(KxtaStructureSleevesTest, EveryBeamGetsItsSleevesAndTags)
{
    const auto run =
        Run(Open("structure_sleeves.dxf") + "KX_TA_KUTAITCOM\n@save copy \"checked.dxf\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // This is the closing part of the question whether to go ahead, which comes up only when the
    // plan itself has no beams.
    EXPECT_EQ(run.out.find("宜しいですか"), std::string::npos) << "beams found: no question";
    const std::vector<Saved> sleeves = Read("checked.dxf", L"_KX_Sleeve");
    ExpectBeamSleeves(sleeves);
    const std::vector<Saved> tags = Read("checked.dxf", L"_KX_SleeveTag");
    ASSERT_EQ(tags.size(), sleeves.size());
    // Maps a sleeve's handle to its tag's text. With equal counts and an entry for every sleeve,
    // the pairing must be one to one: two tags on one sleeve would leave another without any.
    std::map<std::wstring, std::string> textOf;
    for (const Saved& tag : tags)
        textOf[tag.link] = tag.kind;
    // The sample's tag settings: level written, decimals 0.
    const std::map<std::pair<long, long>, std::string> wanted = {
        {{2000, 1000}, "61P  3650"},
        {{2000, 2000}, "61P  3530"},
        {{4500, 5000}, "450x250M  下ﾊﾞ3575"}};
    for (const Saved& sleeve : sleeves) {
        ASSERT_TRUE(textOf.contains(sleeve.handle)) << "each sleeve's tag links to it";
        // A sleeve that is not among the samples needs only to have a tag.
        if (auto w = wanted.find({sleeve.x, sleeve.y}); w != wanted.end())
            EXPECT_EQ(textOf[sleeve.handle], w->second);
    }
}

TEST_F(KxtaStructureSleevesTest, WithoutBeamsItAsksAndTakesTheFramesStructuralDrawing)
{
    auto run = Run(Open("structure_sleeves_frame.dxf") +
                   "KX_TA_KUTAITCOM\n@msgbox ok\n@save copy \"framed.dxf\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // The output shows the question followed by the answer the script gave, so this proves both
    // that it was asked and that ok was taken.
    EXPECT_NE(run.out.find("干渉チェックを行います。宜しいですか？ -> ok"), std::string::npos)
        << run.out;
    // The beams now come from the other drawing, and the sleeves must still be the same seven.
    ExpectBeamSleeves(Read("framed.dxf", L"_KX_Sleeve"));

    run = Run(Open("structure_sleeves_frame.dxf") +
              "KX_TA_KUTAITCOM\n@msgbox cancel\n@save copy \"declined.dxf\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // The text means "running", so its absence shows that Cancel ended the command before the
    // check began.
    EXPECT_EQ(run.out.find("実行中"), std::string::npos) << run.out;
    EXPECT_TRUE(Read("declined.dxf", L"_KX_Sleeve").empty());
    EXPECT_TRUE(Read("declined.dxf", L"_KX_SleeveTag").empty());
}

TEST_F(KxtaStructureSleevesTest, OneBeamGivesSleevesWithoutTags)
{
    // Beam A by its two lines, sized in the beam dialog (top 4000, 700 deep, 300 wide), against
    // every piece (Enter at the selection).
    const auto run = Run(Open("structure_sleeves.dxf") +
                         "KX_TA_KUTAICOM\n@pick 1850,500\n@pick 2150,500\n"
                         "@ui #201 202 set \"4000\"\n@ui #201 203 set \"700\"\n"
                         "@ui #201 204 set \"300\"\n@ui #201 1 click\n\n"
                         "@save copy \"one.dxf\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::vector<Saved> sleeves = Read("one.dxf", L"_KX_Sleeve");
    // Only the places are compared. The picks at x = 1850 and 2150 are the beam's edges, so its
    // sleeves lie midway at 2000, and the three at 4500 that belong to the other beam must be
    // missing.
    std::vector<std::pair<long, long>> places;
    for (const Saved& s : sleeves)
        places.emplace_back(s.x, s.y);
    EXPECT_EQ(places, (std::vector<std::pair<long, long>>{
                          {2000, 20}, {2000, 1000}, {2000, 2000}, {2000, 4000}}))
        << run.out;
    EXPECT_TRUE(Read("one.dxf", L"_KX_SleeveTag").empty()) << "KX_TA_KUTAICOM never tags";
}

TEST_F(KxtaStructureSleevesTest, SlabSleevesOnlyThroughTheFloorAndOncePerRun)
{
    // The structure check's sleeves between the runs carry no "-1" link and stay.
    const auto run = Run(Open("structure_sleeves.dxf") +
                         "KX_TA_SURABUPENETRATINGCOM\n@msgbox ok\n@save copy \"first.dxf\"\n"
                         "KX_TA_KUTAITCOM\n"
                         "KX_TA_SURABUPENETRATINGCOM\n@msgbox ok\n@save copy \"second.dxf\"\n"
                         "KX_TA_SURABUPENETRATINGCOM\n@msgbox cancel\n@save copy \"third.dxf\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // The link of -1 tells slab sleeves from beam sleeves, which share the same layer.
    const auto slab = [](const std::vector<Saved>& sleeves) {
        std::vector<Saved> found;
        std::copy_if(sleeves.begin(), sleeves.end(), std::back_inserter(found),
                     [](const Saved& s) { return s.link == L"-1"; });
        return found;
    };
    const std::vector<Saved> first = slab(Read("first.dxf", L"_KX_Sleeve"));
    ASSERT_EQ(first.size(), 1u) << "2500 / -3000 gets one, 2500 / -2000 none";
    EXPECT_EQ(std::tie(first[0].x, first[0].y, first[0].z), std::make_tuple(1000L, 5500L, 0L));
    EXPECT_EQ(first[0].kind, "ANSI31");
    EXPECT_EQ(first[0].attributes.at(L"SLV2"), L"0");
    // SLV3 holds the thickness of what is pierced: the slab here, the beam's width for a beam
    // sleeve.
    EXPECT_EQ(first[0].attributes.at(L"SLV3"), L"200.000000") << "the sample's slab thickness";
    EXPECT_EQ(first[0].attributes.at(L"S401"), L"2500.000000");
    const std::vector<Saved> second = Read("second.dxf", L"_KX_Sleeve");
    EXPECT_EQ(slab(second).size(), 1u) << "the earlier run's sleeve was replaced";
    // One slab sleeve in both files could also mean that the old one was kept. The new handle
    // proves that it was made again.
    EXPECT_NE(slab(second)[0].handle, first[0].handle);
    // The seven beam sleeves and the one slab sleeve make 8.
    EXPECT_EQ(second.size(), std::size(kBeamSleeves) + 1) << "the beam sleeves stay";
    EXPECT_EQ(Read("third.dxf", L"_KX_Sleeve").size(), second.size()) << "Cancel changes nothing";
}

TEST_F(KxtaStructureSleevesTest, OneUndoTakesBackEachCommand)
{
    const auto run = Run(Open("structure_sleeves.dxf") +
                         "KX_TA_KUTAITCOM\nKX_TA_SURABUPENETRATINGCOM\n@msgbox ok\n"
                         "UNDO\n1\n@save copy \"slab-undone.dxf\"\n"
                         "UNDO\n1\n@save copy \"all-undone.dxf\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::vector<Saved> kept = Read("slab-undone.dxf", L"_KX_Sleeve");
    // The latest command goes first. One step removes the slab sleeve and leaves the seven beam
    // sleeves with their tags, and the second step removes both at once.
    EXPECT_EQ(kept.size(), std::size(kBeamSleeves)) << "the slab sleeve went with one step";
    EXPECT_EQ(Read("slab-undone.dxf", L"_KX_SleeveTag").size(), std::size(kBeamSleeves));
    EXPECT_TRUE(Read("all-undone.dxf", L"_KX_Sleeve").empty()) << run.out;
    EXPECT_TRUE(Read("all-undone.dxf", L"_KX_SleeveTag").empty());
}

TEST_F(KxtaStructureSleevesTest, ARiserOfAnAttachedDrawingGetsItsSleeveMovedWithIt)
{
    // structure_sleeves_xref.dxf holds the plan without beams attached at (10000, 5000).
    const auto run = Run(Open("structure_sleeves_xref.dxf") +
                         "KX_TA_SURABUPENETRATINGCOM\n@msgbox ok\n@save copy \"xref.dxf\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::vector<Saved> sleeves = Read("xref.dxf", L"_KX_Sleeve");
    ASSERT_EQ(sleeves.size(), 1u) << run.out;
    // The riser stands at (1000, 5500) in its own drawing, as in the slab test above. Moved by
    // (10000, 5000), it comes to (11000, 10500).
    EXPECT_EQ(std::tie(sleeves[0].x, sleeves[0].y), std::make_tuple(11000L, 10500L));
    // A sleeve made for an attached drawing's riser carries the same mark as any other slab
    // sleeve.
    EXPECT_EQ(sleeves[0].link, L"-1");
}

}  // namespace
