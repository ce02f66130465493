// The duct line file: line record, element records, branch points before branches, the split
// tees LJD140 and LJD150 written as their parts, and a record too long failing the line
// without leaving a file.
#include "AddIn/KXRVMNFFILE/duct/nf_duct_line_file.h"
#include "AddIn/KXRVMNFFILE/duct/nf_tee_split.h"
#include "AddIn/KXRVMNFFILE/records/nf_line_table.h"
#include "AddIn/KXRVMNFFILE/tests/nf_duct_fixture.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace nf_duct_line_file_test {

namespace fs = std::filesystem;
using host::Point3d;
using nf_duct_test::FittingPara;

// Items are taken by position. The line record tests see item 1 from column 8, padded to 8
// characters, and items 10 to 12 from column 114, 4 characters each, giving "PLNTBLDG2F  ".
// Changing one of these values changes the literals expected there.
const host::StringList kHeader{L"MODEL1", L"DWG-0001", L"A", L"YAMADA", L"20240401",
                               L"20240402", L"1", L"PL", L"SUBMODEL1", L"PLNT", L"BLDG", L"2F"};

// Elements live in the shared export data and are named by their index, while the records show
// their number. The helpers therefore return the index, and tests pass indexes to Records, Link
// owners and the split functions.
class NfDuctLineFile : public nf_duct_test::NfDuctFixture {
protected:
    // Coordinates and sizes go in as millimetres and come out in the records as centimetres, so a
    // width of 400 reads 40.000. A previous number of 0 stands for no element before this one.
    int Duct(Point3d a, Point3d b, int number, int previous)
    {
        const int e = AddElement(4, a, b, true);
        NfDuctElement& x = Element(e);
        x.nfKind = L"DUCT";
        x.number = number;
        x.previousNumber = previous;
        x.valueNames[0] = L"W";
        x.valueNames[1] = L"H";
        x.valueNames[2] = L"L";
        // Values pair with valueNames by index: W 400, H 300 and L, the distance between the two
        // ends, so the length always agrees with the geometry.
        x.values = {400, 300, a.DistanceTo(b)};
        x.systemCode = L"SA";
        x.s458Value = 5;
        x.tolerance = 2.5;
        // The names entry shares the element's index. Its parts build the code in the line record:
        // D, then S, SA, 1 and 007 give "DSSA1007".
        kxrvmnf::ExportData().names[static_cast<std::size_t>(e)] =
            {L"S", L"SA", L"1", L"007", L"AB  ", L"CDEF"};
        return e;
    }
    // Builds a tee 1000 long in x, its branch end 600 to the side of the midpoint. The parameters
    // are "NAME:value" strings carried by the fitting entity, so a test sets the dimensions there
    // and not in the element's values.
    int Tee(const std::wstring& code, Point3d at, int number, const host::StringList& parameters,
            int orientation = 1)
    {
        const int e = AddElement(6, at, {at.x + 1000, at.y, at.z}, true, code);
        NfDuctElement& x = Element(e);
        x.middle = {at.x + 500, at.y + 600, at.z};
        x.referenceA = {at.x + 500, at.y, 0};
        x.orientation = orientation;
        x.number = number;
        // A tee numbered 1 gets 0 here, the same mark for no predecessor that Duct's callers pass.
        x.previousNumber = number - 1;
        x.entity = Fitting(code, at, {at, {at.x + 1000, at.y, at.z}, {at.x + 500, at.y + 600, at.z}},
                           FittingPara(code, orientation, parameters));
        kxrvmnf::ExportData().names[static_cast<std::size_t>(e)] =
            {L"S", L"SA", L"1", L"007", L"AB  ", L"CDEF"};
        return e;
    }
    static host::StringList Records(const std::vector<int>& line, int expected = 0)
    {
        host::StringList records;
        // A non-fatal check, so the records still come back when the result differs and the
        // calling test goes on to its own comparisons.
        EXPECT_EQ(kxrvmnf::NfDuctLineRecords(line, kHeader, records), expected);
        return records;
    }
    // Shortens each record to 16 characters so that a whole line's order can be compared at once.
    // DUCT01 and DUCT03 keep columns 16 to 23, the line code or the owner's number with its
    // sub-number. Element records join their kind (column 8) and number (column 26), skipping the
    // 14-column name between them. A record shorter than these columns makes substr throw.
    static std::vector<std::wstring> Heads(const host::StringList& records)
    {
        std::vector<std::wstring> heads;
        for (const std::wstring& r : records)
            heads.push_back(r.substr(0, 8) + (r.starts_with(L"DUCT03") || r.starts_with(L"DUCT01")
                                                  ? r.substr(16, 8)
                                                  : r.substr(8, 4) + r.substr(26, 4)));
        return heads;
    }
};

TEST_F(NfDuctLineFile, LineRecordAndElementRecordsAtTheirWidths)
{
    const int a = Duct({0, 0, 3000}, {2000, 0, 3000}, 1, 0);
    const host::StringList records = Records({a});
    ASSERT_EQ(records.size(), 2u);
    // The lengths include one character of the CR LF line end, so the texts proper are 512 and
    // 1024 characters. The file size check at the end of the last test counts the other one.
    EXPECT_EQ(records[0].size(), 513u);
    EXPECT_EQ(records[1].size(), 1025u);
    const std::wstring& line = records[0];
    EXPECT_EQ(line.substr(0, 24), L"DUCT01  MODEL1  DSSA1007");
    EXPECT_EQ(line.substr(102, 12), L"CDEFAB  007 ");
    EXPECT_EQ(line.substr(114, 12), L"PLNTBLDG2F  ");
    const std::wstring& e = records[1];
    // Type in 8 columns, kind in 4, a blank name in 14, then number 0001 and previous number 0000.
    EXPECT_EQ(e.substr(0, 34), L"DUCT02  DUCT              00010000");
    EXPECT_EQ(e.substr(34, 36), L"       0.000       0.000     300.000");
    EXPECT_EQ(e.substr(304, 21), L"SAS    5.000    2.500");
    // Groups of 17: name, mark, value in centimetres.
    EXPECT_EQ(e.substr(325, 51), L"W          40.000H          30.000L         200.000");
    // The 119 blanks are seven empty groups of 17, which makes ten groups in all; the side flag
    // follows them.
    EXPECT_EQ(e.substr(376, 120), std::wstring(119, L' ') + L"0") << "empty groups, side flag";
}

TEST_F(NfDuctLineFile, BranchesGetBranchPointsButNotTheFirstElement)
{
    const int first = Duct({0, 0, 0}, {1000, 0, 0}, 1, 0);
    Element(first).recordType = L"DUCT12  ";
    // The first element has both a branch record type and an owner, yet no DUCT03 may precede it.
    Link(first).owner = 5;
    const int run = Duct({1000, 0, 0}, {2000, 0, 0}, 2, 1);
    const int b1 = Duct({1500, 0, 0}, {1500, 1000, 0}, 3, 2);
    Element(b1).recordType = L"DUCT12  ";
    Link(b1).owner = run;
    const int b2 = Duct({1800, 0, 0}, {1800, 1000, 0}, 4, 2);
    Element(b2).recordType = L"DUCT12  ";
    Link(b2).owner = run;
    const host::StringList records = Records({first, run, b1, b2});
    // Both branches hang on the element numbered 2, so their points share 0002 and count on from
    // sub-number 0000 to 0100.
    EXPECT_EQ(Heads(records), (std::vector<std::wstring>{
                                  L"DUCT01  DSSA1007",
                                  L"DUCT02  DUCT0001", L"DUCT02  DUCT0002", L"DUCT03  00020000",
                                  L"DUCT12  DUCT0003", L"DUCT03  00020100", L"DUCT12  DUCT0004"}));
    EXPECT_EQ(records[3].substr(8, 8), L"BTPT    ");
    EXPECT_EQ(records[3].size(), 513u);
    EXPECT_EQ(records[3].substr(24, 36), L"     150.000       0.000       0.000");
}

// Guards against a limit on branches per owner. The twelfth point has sub-number (12 - 1) x 100 =
// 1100 behind owner 0001.
TEST_F(NfDuctLineFile, TwelveTeesOnALineAreAllWritten)
{
    const int duct = Duct({0, 0, 0}, {13000, 0, 0}, 1, 0);
    std::vector<int> line{duct};
    for (int n = 1; n <= 12; ++n) {
        const int tee = Duct({n * 1000.0, 0, 0}, {n * 1000.0, 300, 0}, 1 + n, 1);
        Element(tee).nfKind = L"BTEE";
        Element(tee).recordType = L"DUCT12  ";
        Link(tee).owner = duct;
        line.push_back(tee);
    }
    const host::StringList records = Records(line);
    ASSERT_EQ(records.size(), 1u + 1u + 2u * 12u);
    // Each tee after its branch point, the sub-numbers running on by 100.
    EXPECT_EQ(records.back().substr(0, 34), L"DUCT12  BTEE              00130001");
    EXPECT_EQ(records[records.size() - 2].substr(16, 8), L"00011100");
}

TEST_F(NfDuctLineFile, LJD140IsWrittenAsRunElbowAndReducer)
{
    const int a = Duct({-1000, 0, 0}, {0, 0, 0}, 4, 3);
    // W1 is divided in the ratio QW2 to QW3: 800 x 3 / (3 + 1) = 600 goes to the branch and 200
    // stays with the run. The reducer's length is 600 - 200 / 2 = 500.
    const int tee = Tee(L"LJD140", {0, 0, 0}, 5,
                        {L"W1:800", L"QW2:3", L"QW3:1", L"R2:200", L"H1:300", L"W2:500",
                         L"W3:300", L"H2:300", L"H3:300", L"L3:600", L"A2:45"});
    const std::vector<NfDuctElement> parts = NfSplitLJD140(tee, a);
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0].nfKind, L"DUCT");
    EXPECT_DOUBLE_EQ(parts[0].values[0], 200) << "the straight run's share of W1 800";
    EXPECT_EQ(parts[1].nfKind, L"REDE");
    EXPECT_DOUBLE_EQ(parts[1].values[0], 600) << "the branch's share, QW2 3 to QW3 1";
    EXPECT_EQ(parts[1].nfName, L"R45L          ");
    EXPECT_EQ(parts[2].nfKind, L"RED ");
    EXPECT_DOUBLE_EQ(parts[2].values[2], 500) << "L3 - R2 / 2";
    for (const NfDuctElement& part : parts) {
        EXPECT_EQ(part.recordType, L"DUCT12  ") << "after a run element";
        // All three parts refer to the run element, number 4, and not to one another.
        EXPECT_EQ(part.previousNumber, 4);
    }
    const host::StringList records = Records({a, tee});
    // The writer splits the tee itself. The parts take numbers 5, 6 and 7, starting from the tee's
    // own, and each gets its own branch point on element 4.
    EXPECT_EQ(Heads(records), (std::vector<std::wstring>{
                                  L"DUCT01  DSSA1007", L"DUCT02  DUCT0004",
                                  L"DUCT03  00040000", L"DUCT12  DUCT0005",
                                  L"DUCT03  00040100", L"DUCT12  REDE0006",
                                  L"DUCT03  00040200", L"DUCT12  RED 0007"}));
}

TEST_F(NfDuctLineFile, LJD150WithoutOffsetWritesItsTwoElbows)
{
    const int tee = Tee(L"LJD150", {0, 0, 0}, 1,
                        {L"W1:600", L"W2:300", L"W3:300", L"H1:300", L"H2:300", L"H3:300",
                         L"A2:90", L"A3:90", L"R2:150", L"R3:150", L"S3:0"});
    // -1 means that no run element precedes the tee, so the parts stay DUCT02 and are numbered
    // from the tee's own 1.
    const std::vector<NfDuctElement> parts = NfSplitLJD150(tee, -1);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].nfKind + parts[1].nfKind, L"REDEREDE");
    EXPECT_EQ(parts[0].number, 1);
    EXPECT_EQ(parts[1].number, 2);
    EXPECT_EQ(parts[0].recordType, L"DUCT02  ") << "no run element before it";
    EXPECT_EQ(parts[0].nfName, L"R90L          ");
    // An offset S3 of 400 puts a straight piece before the second elbow.
    const int offset = Tee(L"LJD150", {0, 5000, 0}, 1,
                           {L"W1:600", L"W2:300", L"W3:300", L"H1:300", L"A2:90", L"A3:90",
                            L"R2:150", L"R3:150", L"S3:400"});
    const std::vector<NfDuctElement> four = NfSplitLJD150(offset, -1);
    ASSERT_EQ(four.size(), 3u);
    EXPECT_EQ(four[1].nfKind, L"DUCT");
    EXPECT_DOUBLE_EQ(four[1].values[2], 400);
}

TEST_F(NfDuctLineFile, LJD150CornerLinesThatDoNotMeetTakeTheBendPoints)
{
    const int tee = Tee(L"LJD150", {0, 0, 0}, 1,
                        {L"W1:600", L"W2:300", L"W3:300", L"H1:300", L"A2:90", L"A3:90",
                         L"R2:150", L"R3:150", L"S3:0"});
    // The middle on the run's own line: the corner line of the first elbow runs parallel to it.
    Element(tee).middle = {1000, 0, 0};
    // Start, middle and end now all lie on y = 0, so there is no crossing to take the corner from.
    // referenceA keeps the (500, 0) that Tee gave it.
    Element(tee).end = {2000, 0, 0};
    const std::vector<NfDuctElement> parts = NfSplitLJD150(tee, -1);
    ASSERT_EQ(parts.size(), 2u);
    // B2: the centre (500, 0) moved across by w2 - W1/2 = 0 and back by w2 / 2 = 150.
    EXPECT_NEAR(parts[0].middle.x, 500, 1e-9);
    EXPECT_NEAR(parts[0].middle.y, -150, 1e-9);
}

// Names are padded to 14 characters, the width of the name column. The S appears only when the
// second argument is smaller than the third, so equal widths give plain L. An angle of 75 is named
// as 90.
TEST(NfElbowPartName, ByAngleAndWidth)
{
    EXPECT_EQ(kxrvmnf::NfElbowPartName(45, 200, 300), L"R45SL         ");
    EXPECT_EQ(kxrvmnf::NfElbowPartName(30, 300, 300), L"R30L          ");
    EXPECT_EQ(kxrvmnf::NfElbowPartName(60, 100, 300), L"R60SL         ");
    EXPECT_EQ(kxrvmnf::NfElbowPartName(75, 400, 300), L"R90L          ");
    EXPECT_EQ(kxrvmnf::NfElbowPartName(75, 200, 300), L"R90SL         ");
}

TEST_F(NfDuctLineFile, ARecordTooLongFailsTheLineAndLeavesNoFile)
{
    const int a = Duct({0, 0, 0}, {1000, 0, 0}, 1, 0);
    const int b = Duct({1000, 0, 0}, {2000, 0, 0}, 2, 1);
    // 1e12 mm is 1e11 cm, which takes 16 characters with three decimals and cannot fit a group of
    // 17 beside its name and mark. The bad element comes second, after records that are well
    // formed.
    Element(b).values[0] = 1e12;
    const fs::path folder = fs::path(KX_TEST_OUTPUT_DIR) / "NfDuctLineFile";
    fs::create_directories(folder);
    const fs::path file = folder / "long.csv";
    // A file left by an earlier run would make the check for no file fail.
    fs::remove(file);
    kxrvmnf::NfLineTable table;
    table.Append(table.OpenLine(), a);
    table.Append(0, b);
    EXPECT_EQ(NfDuctFile_Write(host::PathToText(file), 0, table, kHeader), -1);
    EXPECT_FALSE(fs::exists(file));
    // A file written before stays as it was.
    std::ofstream(file) << "before";
    EXPECT_EQ(NfDuctFile_Write(host::PathToText(file), 0, table, kHeader), -1);
    std::ifstream in(file);
    std::string kept;
    std::getline(in, kept);
    EXPECT_EQ(kept, "before");
    // With a width that fits, the same table and path succeed and the old content is replaced: 514
    // + 2 x 1026 = 2566 bytes.
    Element(b).values[0] = 400;
    EXPECT_EQ(NfDuctFile_Write(host::PathToText(file), 0, table, kHeader), 0);
    EXPECT_EQ(fs::file_size(file), 513u + 1 + 2 * (1025u + 1)) << "CR LF line ends";
}

}  // namespace nf_duct_line_file_test
