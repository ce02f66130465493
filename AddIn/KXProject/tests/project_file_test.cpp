// The project file: the order and numbering of a save's sections, the readers' stop at the first
// empty lead key, the copies of the kinds not saved, the customer variants' keys and folder, the
// wiring's ten sections, a failed replacement, the file's encoding and an independent reader.
#include "AddIn/KXProject/project/project_file.h"

#include "AddIn/KXProject/tests/project_fixture.h"

#include "host/base/atomic_file.h"
#include "host/base/encoding.h"

#include <algorithm>
#include <cstdio>

namespace {

namespace fs = std::filesystem;

using namespace kxproject;
using kxproject_test::ProjectFixture;
using kxproject_test::ReadBytes;
using kxproject_test::WriteBytes;

// The section names of a file's text, in order.
std::vector<std::string> SectionNames(const std::string& bytes)
{
    std::vector<std::string> names;
    std::size_t at = 0;
    while ((at = bytes.find('[', at)) != std::string::npos) {
        const std::size_t end = bytes.find(']', at);
        if (at == 0 || bytes[at - 1] == '\n')
            names.push_back(bytes.substr(at + 1, end - at - 1));
        at = end;
    }
    return names;
}

// The text of one section, from its header to the next.
std::string SectionText(const std::string& bytes, const std::string& name)
{
    const std::size_t start = bytes.find("[" + name + "]");
    // A missing section gives an empty string, so two texts that both lack it compare as equal; a
    // caller has to check separately that it is there.
    if (start == std::string::npos)
        return {};
    // The cut falls after the line feed, so the section keeps its last line end:
    // "[A]\r\nX=1\r\n[B]" gives "[A]\r\nX=1\r\n" for A. The last section runs to the end of the
    // bytes.
    const std::size_t next = bytes.find("\n[", start);
    return bytes.substr(start, next == std::string::npos ? std::string::npos : next + 1 - start);
}

// Bytes that cannot be decoded give an empty text, so the comparison fails instead of the test
// reading a missing result.
std::string Utf8Of(const std::string& cp932)
{
    auto decoded = host::Decode(cp932);
    return decoded ? host::ToUtf8(decoded->text) : std::string();
}

class ProjectFileTest : public ProjectFixture {
protected:
    // The path on disk, for looking at the bytes; the functions under test get the same file
    // through FileText.
    fs::path FilePath(const std::string& name) const { return Store() / (name + ".prj"); }
    std::string Sections(const std::string& name) const
    {
        // A space follows every name, the last one too, which is why the expected strings end in a
        // space.
        std::string names;
        for (const std::string& section : SectionNames(ReadBytes(FilePath(name))))
            names += section + " ";
        return names;
    }
};

TEST_F(ProjectFileTest, ASaveWritesEveryKindInItsOrderNumberedFromOneWithoutGaps)
{
    const ProjectRows floors = {{L"B1", L"-3000", L"2500"}, {L"1F", L"0", L"2700"}};
    // The given rows replace all sections of their own kind; the other kinds are read from the old
    // file and written again.
    ASSERT_TRUE(SaveRows(FileText(L"P1"), SectionKind::Floors, floors, Variant::Standard));
    // DUCT-003 follows no DUCT-002: the readers see one duct system, and so does the copy.
    EXPECT_EQ(Sections("P1"),
              "PROJECT KIKI-001 KIKI-002 PIPE-001 PIPE-002 PIPE-003 PIPE-004 WIRE-001 WIRE-002 "
              "WIRE-003 WIRE-004 DUCT-001 ");
    const std::string text = Utf8Of(ReadBytes(FilePath("P1")));
    EXPECT_NE(text.find("[PROJECT]\r\nNAME=P1\r\n"), std::string::npos);
    EXPECT_NE(text.find("[KIKI-001]\r\nFLOOR=B1\r\nELEV=-3000\r\nHEIGHT=2500\r\n"),
              std::string::npos);
    EXPECT_EQ(LoadRows(FileText(L"P1"), SectionKind::Floors, Variant::Standard), floors);
}

TEST_F(ProjectFileTest, ReadersStopAtTheFirstSectionWhoseLeadKeyIsMissingOrEmpty)
{
    fs::copy_file(fs::path(KX_TEST_DATA_DIR) / "projects" / "Q.prj", FilePath("Q"));
    struct Case {
        SectionKind kind;
        std::size_t rows;
    };
    // The counts show that each kind is read on its own: wiring and ducts give no rows while
    // floors and pipes give one each.
    for (const Case c : {Case{SectionKind::Floors, 1}, Case{SectionKind::Pipes, 1},
                         Case{SectionKind::Wiring, 0}, Case{SectionKind::Ducts, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        EXPECT_EQ(LoadRows(FileText(L"Q"), c.kind, Variant::Standard).size(), c.rows);
    }
    // The next save of any kind drops what the readers did not see.
    ASSERT_TRUE(SaveRows(FileText(L"Q"), SectionKind::Ducts, {}, Variant::Standard));
    EXPECT_EQ(Sections("Q"), "PROJECT KIKI-001 PIPE-001 ");
}

TEST_F(ProjectFileTest, AListRowsHaveTheListsDefaults)
{
    // Missing and empty keys differ. The pipe's empty HEIGHT and its absent HEIGHT-2 both read as
    // 0, but CARDINAL becomes 自階 only when the key is absent, as for the pipe; the duct's
    // "CARDINAL=" stays empty.
    WriteBytes(FilePath("Q"),
               "[PROJECT]\nNAME=Q\n[PIPE-001]\nUSED=給水\nHEIGHT=\n[DUCT-001]\nUSED=給気\n"
               "HEIGHT-2=300\nCARDINAL=\n");
    EXPECT_EQ(LoadRows(FileText(L"Q"), SectionKind::Pipes, Variant::Standard),
              (ProjectRows{{L"給水", L"", L"", L"0", L"0", L"0", L"自階"}}));
    EXPECT_EQ(LoadRows(FileText(L"Q"), SectionKind::Ducts, Variant::Standard),
              (ProjectRows{{L"給気", L"", L"", L"", L"0", L"300", L"0", L""}}));
    // The RVM rows carry system name, colour number and layer at indexes 4 to 6, between MAT2 and
    // HEIGHT, so index 5 is the colour.
    EXPECT_EQ(LoadRows(FileText(L"Q"), SectionKind::Ducts, Variant::Rvm).front()[5], L"255")
        << "a missing colour is index 255";
    // A project without a file reads as having no rows.
    EXPECT_TRUE(LoadRows(FileText(L"NOFILE"), SectionKind::Pipes, Variant::Standard).empty());
}

TEST_F(ProjectFileTest, ThreePipeRowsOverFivePipeSectionsLeaveThreeAndTheOtherKindsAsTheyWere)
{
    std::string text = "[PROJECT]\r\nNAME=Q\r\n[KIKI-001]\r\nFLOOR=1F\r\nELEV=0\r\nHEIGHT=2700\r\n";
    for (int n = 1; n <= 5; ++n)
        text +=
            "[PIPE-00" + std::to_string(n) + "]\r\nUSED=U" + std::to_string(n) +
            "\r\nLINEAGE=L\r\nKIND=K\r\nHEIGHT=1\r\nHEIGHT-2=2\r\nHEIGHT-3=3\r\nCARDINAL=天井\r\n";
    text +=
        "[WIRE-001]\r\nKIND=電灯\r\nBASE=天井\r\nHEIGHT=\r\nHEIGHT-2=200\r\nHEIGHT-3=\r\n"
        "[DUCT-001]\r\nUSED=給気\r\nKIND=空調\r\nMAT1=角\r\nMAT2=亜鉛\r\nHEIGHT=2400\r\n"
        "HEIGHT-2=0\r\nHEIGHT-3=0\r\nCARDINAL=自階\r\n";
    // The input is stored as CP932 with CRLF line ends, the form a save writes, so that the copied
    // sections can be compared byte for byte below.
    auto bytes = host::Encode(host::FromUtf8(text), host::TextEncoding::Cp932);
    ASSERT_TRUE(bytes);
    WriteBytes(FilePath("Q"), *bytes);
    const ProjectRows pipes = {{L"A", L"L", L"K", L"10", L"0", L"0", L"自階"},
                               {L"B", L"L", L"K", L"20", L"0", L"0", L"天井"},
                               {L"C", L"L", L"K", L"30", L"0", L"0", L"上階"}};
    ASSERT_TRUE(SaveRows(FileText(L"Q"), SectionKind::Pipes, pipes, Variant::Standard));
    const std::string saved = ReadBytes(FilePath("Q"));
    // Three rows over five old sections: PIPE-004 and PIPE-005 must disappear and not stay behind
    // the new rows.
    EXPECT_EQ(Sections("Q"), "PROJECT KIKI-001 PIPE-001 PIPE-002 PIPE-003 WIRE-001 DUCT-001 ");
    // WIRE-001 has empty heights on purpose: they must come back empty, so a copy carries the raw
    // values and not the defaults that LoadRows fills in. The section list checked above rules out
    // that both texts are merely missing.
    for (const char* section : {"KIKI-001", "WIRE-001", "DUCT-001"})
        EXPECT_EQ(SectionText(saved, section), SectionText(*bytes, section)) << section;
    EXPECT_EQ(LoadRows(FileText(L"Q"), SectionKind::Pipes, Variant::Standard), pipes);
}

TEST_F(ProjectFileTest, TheCustomerKeysAreWrittenAndCopiedOnlyUnderTheirVariant)
{
    // Eleven values where a standard duct row has eight; the three extra ones sit after the two
    // materials. A row must match the variant it is saved with, because values are told apart by
    // position alone.
    const ProjectRows rvmDucts = {
        {L"給気", L"空調", L"角", L"亜鉛", L"SA-1", L"3", L"DSA", L"2400", L"0", L"0", L"自階"}};
    ASSERT_TRUE(SaveRows(FileText(L"TOWER"), SectionKind::Ducts, rvmDucts, Variant::Rvm));
    EXPECT_NE(ReadBytes(FilePath("TOWER")).find("SYSTEMNAME=SA-1"), std::string::npos);
    // A standard save of the ducts drops the three RVM keys; so does a copy under another kind.
    const ProjectRows ducts = {{L"給気", L"空調", L"角", L"亜鉛", L"2400", L"0", L"0", L"自階"}};
    ASSERT_TRUE(SaveRows(FileText(L"TOWER"), SectionKind::Ducts, ducts, Variant::Standard));
    const std::string saved = ReadBytes(FilePath("TOWER"));
    for (const char* key : {"SYSTEMNAME", "COLORNUMBER", "LAYERNAME"})
        EXPECT_EQ(saved.find(key), std::string::npos) << key;
    EXPECT_EQ(LoadRows(FileText(L"TOWER"), SectionKind::Ducts, Variant::Standard), ducts);
    // The pipe writer of モルヴァン writes its three values in place of the level keys; copies
    // under it keep all ten keys.
    const ProjectRows mvPipes = {{L"給水", L"鋼管", L"SGP", L"2500", L"X", L"p", L"q"}};
    // A row has seven values here as in the standard variant, but the last three are the MVPARAM
    // values and not two heights and a base.
    ASSERT_TRUE(SaveRows(FileText(L"TOWER"), SectionKind::Pipes, mvPipes, Variant::Mv));
    std::string pipe = SectionText(ReadBytes(FilePath("TOWER")), "PIPE-001");
    EXPECT_EQ(Utf8Of(pipe),
              "[PIPE-001]\r\nUSED=給水\r\nLINEAGE=鋼管\r\nKIND=SGP\r\nHEIGHT=2500\r\n"
              "MVPARAM-1=X\r\nMVPARAM-2=p\r\nMVPARAM-3=q\r\n");
    // Saving the floors sends the pipe through the copy instead of the pipe writer. The keys the
    // writer left out, HEIGHT-2, HEIGHT-3 and CARDINAL, now appear with empty values, and the
    // MVPARAM values survive.
    ASSERT_TRUE(SaveRows(FileText(L"TOWER"), SectionKind::Floors, {}, Variant::Mv));
    pipe = SectionText(ReadBytes(FilePath("TOWER")), "PIPE-001");
    EXPECT_EQ(Utf8Of(pipe),
              "[PIPE-001]\r\nUSED=給水\r\nLINEAGE=鋼管\r\nKIND=SGP\r\nHEIGHT=2500\r\n"
              "HEIGHT-2=\r\nHEIGHT-3=\r\nCARDINAL=\r\nMVPARAM-1=X\r\nMVPARAM-2=p\r\n"
              "MVPARAM-3=q\r\n");
}

TEST_F(ProjectFileTest, AnRvmSaveMakesTheProjectsFolderAgainAndNamesTheProjectByIt)
{
    // The variant comes first because ProjectFileOf depends on it: under RVM the project is a
    // folder, and the file in it has a fixed name.
    UseVariant("RVM");
    const std::wstring file = ProjectFileOf(L"R1");
    ASSERT_EQ(file, L"C:\\kx\\System\\Custom\\R1\\RVM.prj");
    // With the folder gone the save can succeed only by making it again.
    fs::remove_all(System() / "Custom" / "R1");
    ASSERT_TRUE(SaveRows(file, SectionKind::Floors, {{L"1F", L"0", L"2700"}}, Variant::Rvm));
    const std::string saved = ReadBytes(System() / "Custom" / "R1" / "RVM.prj");
    // The name is taken from the folder, R1; the file's stem would give RVM for every project,
    // while a standard save uses the stem, as with P1.
    EXPECT_NE(saved.find("[PROJECT]\r\nNAME=R1\r\n"), std::string::npos) << saved;
}

TEST_F(ProjectFileTest, AWiringSaveWritesTenSectionsAndTheReadersStopAfterItsRows)
{
    // Two rows become ten sections: WIRE-003 to WIRE-010 are written with empty values.
    const ProjectRows wiring = {{L"電灯", L"天井", L"0", L"300", L"0"},
                                {L"動力", L"自階", L"2400", L"0", L"0"}};
    ASSERT_TRUE(SaveRows(FileText(L"P1"), SectionKind::Wiring, wiring, Variant::Standard));
    const std::string saved = ReadBytes(FilePath("P1"));
    EXPECT_NE(saved.find("[WIRE-010]\r\nKIND=\r\nBASE=\r\nHEIGHT=\r\nHEIGHT-2=\r\nHEIGHT-3=\r\n"),
              std::string::npos);
    EXPECT_EQ(saved.find("WIRE-011"), std::string::npos);
    // The empty KIND of WIRE-003 stops the reader, so the eight filler sections do not come back
    // as rows.
    EXPECT_EQ(LoadRows(FileText(L"P1"), SectionKind::Wiring, Variant::Standard), wiring);
    ASSERT_TRUE(SaveRows(FileText(L"P1"), SectionKind::Floors, {}, Variant::Standard));
    EXPECT_EQ(ReadBytes(FilePath("P1")).find("WIRE-003"), std::string::npos)
        << "the next save copies the wiring up to the first empty KIND";
}

TEST_F(ProjectFileTest, AFailedReplacementLeavesTheOldBytesAndSaysWhy)
{
    const std::string before = ReadBytes(FilePath("P1"));
    // Stands in for the last step of the save, the replacement of the old file, so the failure
    // comes after the new content has been prepared.
    const ReplaceStep failing = [](host::AtomicFile&) {
        // Set before the return, because the number in the message below, 5, comes from this
        // error.
        host::SetLastSystemError(host::syserr::kAccessDenied);
        return host::Status::WriteFailed;
    };
    EXPECT_FALSE(SaveRows(FileText(L"P1"), SectionKind::Floors, {{L"1F", L"0", L"0"}},
                          Variant::Standard, failing));
    EXPECT_EQ(ReadBytes(FilePath("P1")), before);
    // An ASSERT, since front() on an empty list would be undefined behaviour.
    ASSERT_EQ(host::Transcript::Get().MessageBoxes().size(), 1u);
    EXPECT_EQ(host::Transcript::Get().MessageBoxes().front().text, L"ファイル書込みエラー(5)");
    EXPECT_EQ(FilesOf(Store()), SampleStoreFiles()) << "no temporary file stays";
}

TEST_F(ProjectFileTest, ASaveKeepsTheFilesEncodingAndANewFileIsCp932)
{
    // The full-width digit and the kanji matter: plain ASCII text has the same bytes in CP932 and
    // UTF-8 and would prove nothing about the encoding.
    const ProjectRows floors = {{L"１階", L"0", L"2700"}};
    ASSERT_TRUE(SaveRows(FileText(L"P1"), SectionKind::Floors, floors, Variant::Standard));
    auto cp932 = host::Decode(ReadBytes(FilePath("P1")));
    ASSERT_TRUE(cp932);
    EXPECT_EQ(cp932->encoding, host::TextEncoding::Cp932);
    // The literal's UTF-8 bytes for 給水 are what marks this file as UTF-8; there is no byte order
    // mark.
    WriteBytes(FilePath("U"), "[PROJECT]\nNAME=U\n[PIPE-001]\nUSED=給水\n");
    ASSERT_TRUE(SaveRows(FileText(L"U"), SectionKind::Floors, floors, Variant::Standard));
    auto utf8 = host::Decode(ReadBytes(FilePath("U")));
    ASSERT_TRUE(utf8);
    EXPECT_EQ(utf8->encoding, host::TextEncoding::Utf8);
    // No file of this name exists yet, so there is no encoding to keep and the default applies.
    ASSERT_TRUE(SaveRows(FileText(L"NEW"), SectionKind::Floors, floors, Variant::Standard));
    auto fresh = host::Decode(ReadBytes(FilePath("NEW")));
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->encoding, host::TextEncoding::Cp932);
    EXPECT_EQ(LoadRows(FileText(L"NEW"), SectionKind::Floors, Variant::Standard), floors);
}

TEST_F(ProjectFileTest, PythonsConfigParserReadsTheSavedFileAsTheExpectedSections)
{
    const ProjectRows pipes = {{L"給水", L"鋼管", L"SGP", L"2500", L"0", L"0", L"自階"}};
    ASSERT_TRUE(SaveRows(FileText(L"TOWER"), SectionKind::Pipes, pipes, Variant::Standard));
    // Setting optionxform to str keeps the keys in upper case, which configparser would otherwise
    // lower, and interpolation=None leaves percent signs alone. Decoding as CP932 is strict, so
    // wrong bytes end the script with an error.
    const std::string script =
        "import configparser,sys\n"
        "c=configparser.ConfigParser(interpolation=None)\n"
        "c.optionxform=str\n"
        "c.read_string(open(sys.argv[1],'rb').read().decode('cp932'))\n"
        "for s in c.sections():\n"
        "  print(s+':'+','.join(k+'='+v for k,v in c[s].items()))\n";
    WriteBytes(Root() / "read.py", script);
    const std::string command = "/usr/bin/python3 '" + (Root() / "read.py").string() + "' '" +
                                (Store() / "TOWER.prj").string() + "'";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[512];
    // The output is read to its end before pclose, so the script is never cut off while it still
    // writes.
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
        out += buffer;
    // A Python exception gives a nonzero status here, so a file that configparser rejects fails
    // the test at once.
    ASSERT_EQ(::pclose(pipe), 0) << out;
    EXPECT_NE(out.find("PROJECT:NAME=TOWER\n"), std::string::npos) << out;
    EXPECT_NE(out.find("PIPE-001:USED=給水,LINEAGE=鋼管,KIND=SGP,HEIGHT=2500,HEIGHT-2=0,"
                       "HEIGHT-3=0,CARDINAL=自階\n"),
              std::string::npos)
        << out;
    // One row was saved, so a second pipe section could only be left over from the old file.
    EXPECT_EQ(out.find("PIPE-002"), std::string::npos) << out;
}

}  // namespace
