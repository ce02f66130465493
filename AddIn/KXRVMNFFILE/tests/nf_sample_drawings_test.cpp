// The sample drawings of the NF export (data/Drawings/nf_misc.dxf, nf_duct.dxf, nf_pipe.dxf)
// opened as the working drawing and run through the module's collectors: every element of the
// drawing collected, with the record kinds, element kinds and lines the drawing holds.
#include "AddIn/KXRVMNFFILE/duct/nf_damaged_blocks.h"
#include "AddIn/KXRVMNFFILE/duct/nf_duct_capture.h"
#include "AddIn/KXRVMNFFILE/duct/nf_fitting_table.h"
#include "AddIn/KXRVMNFFILE/duct/nf_outlets.h"
#include "AddIn/KXRVMNFFILE/pipe/nf_pipe.h"
#include "AddIn/KXRVMNFFILE/pipe/nf_pipe_export.h"
#include "AddIn/KXRVMNFFILE/records/equipment/nf_equipment.h"
#include "AddIn/KXRVMNFFILE/records/nf_attached_part.h"
#include "AddIn/KXRVMNFFILE/records/nf_duct_element.h"
#include "AddIn/KXRVMNFFILE/records/nf_embedded.h"
#include "AddIn/KXRVMNFFILE/records/nf_file_writer.h"
#include "AddIn/KXRVMNFFILE/records/nf_line_table.h"
#include "AddIn/KXRVMNFFILE/records/nf_penetration.h"
#include "AddIn/KXRVMNFFILE/records/nf_support.h"
#include "AddIn/KXRVMNFFILE/records/nf_system_names.h"
#include "AddIn/KXRVMNFFILE/services/nf_queries.h"
#include "AddIn/KXRVMNFFILE/tests/nf_equipment_fixture.h"
#include "AddIn/KXRVMNFFILE/tests/nf_misc_fixture.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/link_kinds.h"

#include "host/db/entities/block_reference.h"
#include "host/dxf/dxf_file.h"

#include "tools/testing/hostcad_run.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>

namespace nf_sample_drawings_test {

using host::ObjectId;

// The class and insertion point of each section of a fixture file.
std::map<std::wstring, std::pair<std::wstring, host::Point3d>> FixturePlaces(const char* file)
{
    // Reads the text line by line: a bracketed line starts a section, and the class= and at= lines
    // after it fill that section's entry. Other lines are passed over.
    std::ifstream in(fs::path(KX_TEST_DATA_DIR) / file, std::ios::binary);
    EXPECT_TRUE(in) << file;
    std::map<std::wstring, std::pair<std::wstring, host::Point3d>> places;
    std::wstring section;
    for (std::string line; std::getline(in, line);) {
        const std::wstring text = host::FromUtf8(line);
        if (text.starts_with(L"[")) {
            // For "[KIND11]" the closing bracket is at index 7, so six characters are taken from
            // index 1: KIND11.
            section = text.substr(1, text.find(L']') - 1);
            // The class until a class= line replaces it, so a section that names none is collected
            // as equipment.
            places[section].first = L"equipment";
        } else if (text.starts_with(L"class=")) {
            places[section].first = text.substr(6);
        } else if (text.starts_with(L"at=")) {
            double xyz[3] = {};
            // A point that does not parse fails the test but the loop goes on, so one run reports
            // every bad line.
            EXPECT_TRUE(NfRec_ParsePoint(text.substr(3), xyz));
            places[section].second = {xyz[0], xyz[1], xyz[2]};
        }
    }
    return places;
}

// The record kinds (first eight characters) of the lines, each checked for its width.
std::vector<std::wstring> Kinds(const host::StringList& lines)
{
    std::vector<std::wstring> kinds;
    for (const std::wstring& line : lines) {
        // The width is checked on the whole line, before the kind is cut out. The check does not
        // stop the loop, so the returned list keeps one kind for each line, in line order.
        EXPECT_EQ(line.size(), 513u) << host::ToUtf8(line.substr(0, 8));
        kinds.push_back(host::Trim(line.substr(0, 8)));
    }
    return kinds;
}

std::wstring AttributeOf(ObjectId id, const wchar_t* key)
{
    return CAttributeData().GetValueAttID(id, key);
}

// Keeps the drawing that is open during a test. Open fills m_read and makes its database the
// working one, and the tests then pass the returned ids to the module's functions, so the ids are
// of use only while m_read holds that drawing.
class NfSampleDrawings : public nf_test::NfMiscFixture {
protected:
    void TearDown() override
    {
        // The working database points into m_read, so it is cleared before m_read is destroyed.
        // The other order would leave the host pointing at a database that no longer exists.
        host::SetWorkingDatabase(nullptr);
        m_read.reset();
        NfMiscFixture::TearDown();
    }

    // Opens the sample drawing as the working drawing; the block references of its model space
    // but the frame, in drawing order.
    std::vector<ObjectId> Open(const char* name)
    {
        auto read = host::dxf::Read(fs::path(KX_SAMPLE_DATA_DIR) / "Drawings" / name);
        EXPECT_TRUE(read) << name << ": " << (read ? "" : host::ToUtf8(read.error().message));
        if (!read)
            return {};
        // A drawing that reads with warnings still opens, but the test fails and shows them.
        EXPECT_TRUE(read->warnings.empty()) << host::ToUtf8(host::dxf::ReadWarningsLine(read->warnings));
        // Moved into the member before its address is taken: the local result ends with this
        // function, while the working database must last until TearDown.
        m_read.emplace(std::move(*read));
        host::SetWorkingDatabase(&m_read->db);
        std::vector<ObjectId> references;
        // Opened through m_read, since the local result has been moved from.
        auto space = m_read->db.OpenForRead<host::BlockRecord>(m_read->db.ModelSpaceId());
        for (const ObjectId id : space->EntityIds()) {
            auto reference = host::OpenForRead<host::BlockReference>(id);
            // The frame is a block reference too, but it is no element to export. NfQry_FrameBlock
            // is given no drawing, so the working database is set before this loop.
            if (reference && id != NfQry_FrameBlock())
                references.push_back(id);
        }
        // Without a frame the filter above would leave nothing out and the element counts in the
        // tests would mean something else.
        EXPECT_FALSE(NfQry_FrameBlock().IsNull()) << name << " has no frame";
        return references;
    }

    static host::Point3d Insertion(ObjectId id)
    {
        // The opened reference is not checked, so the id must be that of a block reference. Those
        // returned by Open are, as it keeps no others.
        return host::OpenForRead<host::BlockReference>(id)->Position();
    }

    // Owns the database behind the working drawing. Empty until Open succeeds, and emptied again
    // in TearDown.
    std::optional<host::dxf::ReadOutcome> m_read;
};

// The record kinds each element of nf_misc.dxf is collected into, by fixture.
struct MiscExpectation {
    const wchar_t* fixture;
    std::vector<std::wstring> kinds;
};

TEST_F(NfSampleDrawings, MiscDrawingHoldsItsFixturesAndEachIsCollected)
{
    const std::vector<ObjectId> elements = Open("nf_misc.dxf");
    auto places = FixturePlaces("nf_misc_fixtures.txt");
    // Only these three equipment fixtures stand in the drawing. They join the places of the other
    // file in one map, so the element count can be compared with its size.
    for (const auto& [name, place] : FixturePlaces("nf_equipment_fixtures.txt"))
        if (name == L"KIND11" || name == L"KIND21" || name == L"KIND45")
            places[name] = place;
    // Equal counts and a fixture found for each element are not enough, as two elements at one
    // point would match the same fixture. The other fixture would then have no collected kinds,
    // which the checks further down catch.
    ASSERT_EQ(elements.size(), places.size());

    std::map<std::wstring, std::vector<std::wstring>> collected;
    host::StringList equipmentLines;
    for (const ObjectId element : elements) {
        const host::Point3d at = Insertion(element);
        const auto fixture = std::find_if(places.begin(), places.end(), [&at](const auto& p) {
            // An element is recognised by where it stands, not by its block name, so the fixtures
            // must all have different insertion points.
            return p.second.second.DistanceTo(at) < 1e-9;
        });
        ASSERT_NE(fixture, places.end()) << at.x << "," << at.y;
        const std::wstring& name = fixture->first;
        const std::wstring& kind = fixture->second.first;
        SCOPED_TRACE(host::ToUtf8(name));
        // Starts at a failing value: a class that none of the branches below handles leaves it at
        // 1 and fails the check after them.
        int result = 1;
        host::StringList lines;
        if (kind == L"equipment") {
            CNfEquipment equipment(element, Dialog(7), 0);
            result = equipment.Collect();
            lines = equipment.Lines();
            // The lines of the three equipment elements are joined here, to be written as one file
            // and read back further down.
            equipmentLines.insert(equipmentLines.end(), lines.begin(), lines.end());
        } else if (kind == L"penetration") {
            CNfPenetration penetration(element, Dialog(5));
            result = penetration.Collect();
            lines = penetration.Lines();
        } else if (kind == L"instrument" || kind == L"hanger" || kind == L"steelhanger") {
            // The instrument is mode 0 with dialog category 8. The two hangers share category 6
            // and differ only in mode, 1 for a hanger and 2 for a steel hanger.
            const int mode = kind == L"instrument" ? 0 : kind == L"hanger" ? 1 : 2;
            CNfAttachedPart part(element, Dialog(mode == 0 ? 8 : 6), mode);
            result = part.Collect();
            lines = part.Lines();
        } else if (kind == L"support" || kind == L"frame" || kind == L"grating") {
            // One class collects all three: a grating differs by its letter, and a grating and a
            // frame share category 9 where a support uses 2.
            CNfSupport support(element, kind == L"grating" ? L"G" : L"W",
                               Dialog(kind == L"support" ? 2 : 9));
            result = support.Collect();
            lines = support.Lines();
        } else if (kind == L"embedded") {
            CNfEmbedded plate(element, Dialog(4));
            result = plate.Collect();
            lines = plate.Lines();
        }
        EXPECT_EQ(result, 0);
        collected[name] = Kinds(lines);
    }
    // These are the categories used in the branches above. A collector can return 0 and still have
    // reported a problem to its dialog, so the lists are checked separately.
    for (const int category : {2, 4, 5, 6, 7, 8, 9})
        EXPECT_TRUE(Dialog(category).Problems().empty()) << "category " << category;

    const std::vector<std::wstring> kiki02 = {L"KIKI021", L"KIKI022", L"KIKI023"};
    const auto bodyOf = [](const std::vector<std::wstring>& kinds) {
        return std::count(kinds.begin(), kinds.end(), L"TURI03");
    };
    // Equipment: header, placement, the dimension records of its kind, then body primitives.
    for (const wchar_t* name : {L"KIND11", L"KIND21", L"KIND45"}) {
        SCOPED_TRACE(host::ToUtf8(name));
        const auto& kinds = collected[name];
        // collected[name] creates an empty list for a fixture that was not collected, so the
        // length is asserted before the first three kinds are read by index.
        ASSERT_GE(kinds.size(), 4u);
        EXPECT_EQ(kinds[0], L"TURI01");
        EXPECT_EQ(kinds[1], L"TURI02");
        EXPECT_EQ(kinds[2], L"KIKI021");
        EXPECT_GT(bodyOf(kinds), 0);
    }
    // Kind 11 has one nozzle, kind 21 two (NOZ2 "-" is no nozzle): one KIKI025 or KIKI026 each.
    const auto nozzles = [](const std::vector<std::wstring>& kinds) {
        // All three nozzle record kinds are counted, so the 0 expected of KIND45 rules out each of
        // them.
        return std::count_if(kinds.begin(), kinds.end(), [](const std::wstring& k) {
            return k == L"KIKI025" || k == L"KIKI026" || k == L"KIKI027";
        });
    };
    EXPECT_EQ(nozzles(collected[L"KIND11"]), 1);
    EXPECT_EQ(nozzles(collected[L"KIND21"]), 2);
    EXPECT_EQ(nozzles(collected[L"KIND45"]), 0);

    // The equipment's file read back by the field slicer: kinds, names and positions.
    const fs::path file = Folder() / "nf_misc_KIKI.csv";
    // Written by the module's own writer, so the slicer reads what an export would leave on disk
    // and not the lines in memory.
    ASSERT_EQ(kxrvmnf::WriteNfFile(host::PathToText(file), equipmentLines), 0);
    const fs::path sliced = Folder() / "nf_misc_KIKI_fields.txt";
    ASSERT_EQ(host::test::RunReaderScript(
                  fs::path(KX_SOURCE_ROOT) / "tools" / "testing" / "nf_fields.py",
                  {file.string()}, sliced),
              0);
    // A multiset, because the same fact can come from several records and the checks below depend
    // on how often it occurs.
    std::multiset<std::string> fields;
    std::ifstream slicedIn(sliced, std::ios::binary);
    for (std::string line; std::getline(slicedIn, line);)
        fields.insert(line.substr(line.find(' ') + 1));
    // One header for each of the three equipment elements.
    EXPECT_EQ(fields.count("TURI01 kind=TURI01"), 3u);
    // The placement layout also opens the records of the body's sub-assemblies: the element's
    // own placement is the one at its insertion point and elevation.
    for (const char* fact :
         {"TURI01 code=AC1 0011", "TURI01 code=AC1 0021", "TURI01 code=AC1 0045",
          "TURI02 position=100.000,200.000,150.000", "TURI02 position=900.000,200.000,150.000",
          "TURI02 position=1300.000,600.000,150.000", "TURI02 kind_code=BAGFILT4",
          "KIKI026 nozzle=N3"})
        EXPECT_EQ(fields.count(fact), 1u) << fact;
    // At least one and not exactly one, because records of the body's sub-assemblies are read with
    // the same layout and can show the same code.
    EXPECT_GE(fields.count("TURI02 kind_code=LCUNMMRL"), 1u);
    EXPECT_GE(fields.count("TURI02 kind_code=LCWFANUP"), 1u);
    EXPECT_EQ(fields.count("TURI01 kk06=EQUIPMENT"), 3u);
    EXPECT_EQ(fields.count("KIKI025 nozzle=N1"), 2u);

    // The order of the kinds counts as well as their number, since whole lists are compared. A
    // fixture that was not collected compares as an empty list and fails.
    const MiscExpectation expected[] = {
        {L"PENETRATION", {L"KANN01", L"KANN02", L"KANN03"}},
        {L"INSTRUMENT", {L"TURI01", L"KEIS02", L"KEIS03"}},
        // A hanger piece placed as a part: a box and a cylinder.
        {L"HANGER", {L"TURI01", L"TURI02", L"TURI03", L"TURI03"}},
        {L"STEELHANGER", {L"TURI01", L"TURI03", L"TURI03", L"TURI03"}},
        {L"SUPPORT", {L"SUPT01", L"SUPT02", L"SUPT03", L"SUPT03"}},
        {L"FRAME", {L"GDAI01", L"GDAI02", L"GDAI03", L"GDAI03", L"GDAI03", L"GDAI03"}},
        {L"GRATING", {L"GDAI01", L"GDAI02", L"GDAI03"}},
    };
    for (const MiscExpectation& e : expected)
        EXPECT_EQ(collected[e.fixture], e.kinds) << host::ToUtf8(e.fixture);
    // A 2 x 2 plate: header, placement, then the plate and two parts for each of its four
    // anchors.
    const auto& plate = collected[L"EMBEDDED"];
    ASSERT_GE(plate.size(), 3u);
    EXPECT_EQ(plate[0], L"UMEK01");
    // The kinds after the first two are counted and not compared one by one: 1 plate + 4 anchors x
    // 2 parts = 9.
    EXPECT_EQ(plate[1], L"UMEK02");
    EXPECT_EQ(std::count(plate.begin(), plate.end(), L"UMEK03"), 9);
}

// What one element of nf_duct.dxf is captured as: its line (S037) and NF kind, "VERT" for a
// vertical piece.
struct DuctCapture {
    std::wstring line;
    std::wstring kind;
    bool operator==(const DuctCapture&) const = default;
};

TEST_F(NfSampleDrawings, DuctDrawingCapturesItsTwoLinesOfSystemSA1)
{
    // Drawing order matters here, because the captures are compared with the expected list by
    // position.
    const std::vector<ObjectId> elements = Open("nf_duct.dxf");
    // The duct export's dialog gives the run its system folder, where the system table is.
    (void)Dialog(1);
    EXPECT_EQ(NfQry_FrameProject(), L"PJ1");
    EXPECT_EQ(NfQry_DrawingFloorName(), L"2F");
    NfProblemList problems;
    std::vector<DuctCapture> captured;
    for (const ObjectId id : elements) {
        // Starts at a value that no branch below tests for, so a kind can only come from the call.
        int linkKind = -1;
        ASSERT_EQ(RootComn_GetBlockRootKind(id, linkKind), 0);
        NfDuctElement element;
        NfDuctLink link;
        // Done anew for each element, so nothing captured from the part before carries over.
        NfDuct_InitElement(element, link);
        ASSERT_TRUE(NfDuct_ReadCode(id, linkKind, element));
        ASSERT_TRUE(NfDuct_IsExportable(id, linkKind, element.shapeProgram))
            << host::ToUtf8(element.shapeProgram);
        std::wstring code2, code3, lineCode;
        // Looked up for outlets, straights, vertical pieces and fittings alike, before the
        // branches. The message gives the number of parts captured so far, which is the position
        // of the failing one in the drawing.
        EXPECT_EQ(NfDuct_LookupSystem(id, code2, code3, lineCode), 0)
            << host::ToUtf8(element.shapeProgram) << " " << captured.size();
        const std::wstring line = AttributeOf(id, L"S037");
        ObjectId part = id;
        // Only straight pieces use the points, so the result is not checked here. The straight
        // branch asserts that there are exactly two.
        std::vector<host::Point3d> points;
        (void)KxComn_GetConnectPoint(part, points, KXCONECT_LAYER.c_str(), nullptr);
        // The order of the tests matters: an outlet is told by its link kind before the part kind
        // is asked for. Part kind 3 is a vertical piece, 1 and 2 are straights, and the rest is
        // captured as a fitting.
        if (linkKind == 0) {
            ASSERT_EQ(NfDuct_OutletType(element.shapeProgram), 0);
            ASSERT_TRUE(NfDuct_SetOutlet(id, element.shapeProgram, element, link));
        } else if (const int partKind = NfQry_PartKind(id); partKind == 3) {
            // Set by the test and not by the module, so for this piece the expected list only
            // proves that the part kind was 3.
            element.nfKind = L"VERT";
        } else if (partKind == 1 || partKind == 2) {
            ASSERT_EQ(points.size(), 2u);
            element.shape = NfQry_Shape(id);
            // The two connection points are handed over twice, once for each pair of ends the call
            // takes.
            ASSERT_TRUE(NfDuct_SetStraight(id, points[0], points[1], points[0], points[1], element));
        } else {
            ASSERT_TRUE(NfDuct_CaptureFitting(id, element.shapeProgram, element, link, problems))
                << host::ToUtf8(element.shapeProgram);
        }
        // Each element adds exactly one entry or ends the test through an ASSERT, so entry n
        // belongs to element n.
        captured.push_back({line, element.nfKind});
    }
    EXPECT_TRUE(problems.empty());
    const std::vector<DuctCapture> expected = {
        {L"1", L"DUCT"}, {L"1", L"ELBW"}, {L"1", L"DUCT"}, {L"1", L"BTEE"}, {L"1", L"TRAN"},
        {L"1", L"CRDT"}, {L"1", L"DMCR"}, {L"2", L"DUCT"}, {L"2", L"VERT"}, {L"2", L"DMCR"},
    };
    // Asserted, because the loop below indexes both lists by the length of the expected one.
    ASSERT_EQ(captured.size(), expected.size());
    for (std::size_t n = 0; n < expected.size(); ++n) {
        EXPECT_EQ(captured[n].line, expected[n].line) << n;
        EXPECT_EQ(captured[n].kind, expected[n].kind) << n;
    }
}

// The duct fixture's drawing handling with one more setting: the folder where the pipe collector
// finds the part drawings of fittings.
class NfSamplePipeDrawing : public NfSampleDrawings {
protected:
    void SetUp() override
    {
        // The base class prepares first, and the entry is then added to the main file.
        NfSampleDrawings::SetUp();
        // The fittings' part drawings are those of the sample installation.
        const fs::path parts = fs::path(KX_SAMPLE_DATA_DIR) / "Parts" / "経路部品" / "配管部品";
        ASSERT_TRUE(host::WriteProfileString(MainFile(), L"環境設定", L"経路部品索引",
                                             host::PathToText(parts)));
    }
};

TEST_F(NfSamplePipeDrawing, PipeDrawingCollectsEveryPartIntoThreeLines)
{
    const std::vector<ObjectId> elements = Open("nf_pipe.dxf");
    CKXNFDlg& dialog = Dialog(3);
    std::vector<CNfPipe> pipes;
    // The returned count equals the element count only if no element is left out.
    EXPECT_EQ(kxrvmnf::CollectPipeElements(dialog, pipes), static_cast<int>(elements.size()));
    EXPECT_TRUE(dialog.Problems().empty());
    std::map<std::wstring, int> types;
    for (const CNfPipe& pipe : pipes)
        ++types[pipe.element.type];
    // The type names are padded to four characters, so "V" alone would not match. The counts add
    // up to 13 parts, 8 of them straight pipe.
    const std::map<std::wstring, int> expectedTypes = {
        {L"FL  ", 1}, {L"PIPE", 8}, {L"RD  ", 1}, {L"ELL ", 1}, {L"TEE ", 1}, {L"V   ", 1}};
    EXPECT_EQ(types, expectedTypes);

    kxrvmnf::NfLineTable table;
    // The table does not hold pipes but indices into this vector, so the vector must keep its
    // order from here on.
    ASSERT_EQ(kxrvmnf::ConvertPipeLines(pipes, table, dialog), 0);
    // System SA1: the run from the flange to the riser (line 7) and the sloped branch off the
    // tee (line 9); the crossing pipe of RA1 (line 8).
    ASSERT_EQ(table.LineCount(), 3);
    std::map<std::wstring, std::size_t> membersBySystem;
    std::size_t members = 0;
    for (int line = 0; line < table.LineCount(); ++line) {
        const auto& memberList = table.Line(line);
        // Asserted, because front() below needs at least one member.
        ASSERT_FALSE(memberList.empty());
        members += memberList.size();
        for (const int m : memberList)
            EXPECT_EQ(pipes[static_cast<std::size_t>(m)].header.lineNumber,
                      pipes[static_cast<std::size_t>(memberList.front())].header.lineNumber);
        // Added up by line number and not by table position, so the checks below do not depend on
        // the order in which the lines were found.
        membersBySystem[pipes[static_cast<std::size_t>(memberList.front())].header.lineNumber] +=
            memberList.size();
        for (const std::wstring& record : kxrvmnf::PipeLineRecords(pipes, memberList))
            EXPECT_EQ(record.size(), 513u);
    }
    // Together with the three counts below, this shows that no pipe is missing from the lines.
    EXPECT_EQ(members, pipes.size());
    EXPECT_EQ(membersBySystem[L"0008"], 1u);
    EXPECT_EQ(membersBySystem[L"0009"], 1u);
    // The other two lines have one pipe each, so 13 - 2 = 11 are left for this one.
    EXPECT_EQ(membersBySystem[L"0007"], pipes.size() - 2);
}

TEST_F(NfSamplePipeDrawing, FittingsWithoutAPartDrawingAreLeftOut)
{
    // Replaces the entry written in SetUp with a folder that the test does not create. It has to
    // happen before the collector runs.
    ASSERT_TRUE(host::WriteProfileString(MainFile(), L"環境設定", L"経路部品索引",
                                         host::PathToText(Folder() / "no-parts")));
    (void)Open("nf_pipe.dxf");
    std::vector<CNfPipe> pipes;
    // Of the 13 parts, the five that are not straight pipe are left out, and the 8 pipes, which
    // need no part drawing, remain.
    EXPECT_EQ(kxrvmnf::CollectPipeElements(Dialog(3), pipes), 8);
    for (const CNfPipe& pipe : pipes)
        EXPECT_EQ(pipe.element.type, L"PIPE");
}

}  // namespace nf_sample_drawings_test
