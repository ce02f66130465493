// The IFC text model: records read and written back as one line each, look-ups by entity id in
// both modes, deleted lines, the parsing of record lines, and the bytes of the written file.
#include "AddIn/KXIfc/ifctext/ifc_text.h"
#include "AddIn/KXIfc/ifctext/step_text.h"

#include "host/base/atomic_file.h"
#include "host/base/text.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The model takes its file name as wide text, so the UTF-8 path is converted here.
std::wstring Fixture(const char* name)
{
    return host::FromUtf8((std::filesystem::path(KX_TEST_DATA_DIR) / name).native());
}

// Each test writes into a folder named after itself, so equal file names in two tests do not
// collide. It has to be called from a running test, as there is no current test info outside one.
std::filesystem::path OutputPath(const char* name)
{
    const auto dir = std::filesystem::path(KX_TEST_OUTPUT_DIR) /
                     ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::create_directories(dir);
    return dir / name;
}

// A file that cannot be read gives an empty string, so a missing output shows up as a failed
// search for its contents.
std::string Bytes(const std::filesystem::path& path)
{
    auto bytes = host::ReadFileBytes(path);
    return bytes ? *bytes : std::string{};
}

TEST(IfcText, ARecordOverThreeLinesIsOneLineReadAndWritten)
{
    kxifc::CIfcText model(Fixture("sequential.ifc"));
    ASSERT_EQ(model.LoadIfcText(), 15u);
    const long long at = model.FindEntityLine(L"#201");
    // A failed look-up gives -1, which the cast below would turn into a huge index, so it is ruled
    // out first.
    ASSERT_GE(at, 0);
    EXPECT_EQ(model.LineAt(static_cast<std::size_t>(at)),
              L"#201= IFCPROPERTYSINGLEVALUE('Name',$,IFCLABEL('Duct  Main  Run'),$);");
    EXPECT_EQ(model.LineAt(3), L"") << "the empty header line is kept";
    EXPECT_EQ(model.TailLines(), host::StringList({L"ENDSEC;", L"END-ISO-10303-21;"}));

    const auto out = OutputPath("written.ifc");
    ASSERT_TRUE(model.SaveIfcText(host::FromUtf8(out.native())));
    const std::string written = Bytes(out);
    EXPECT_NE(written.find("IFCLABEL('Duct  Main  Run'),$);\r\n#4711="), std::string::npos);
    EXPECT_NE(written.find("'2;1');\r\n\r\nFILE_NAME("), std::string::npos)
        << "the empty header line is written back";
    // The two closing lines take 9 and 19 bytes with their line ends, 28 in all, so this also
    // proves that nothing follows them.
    EXPECT_EQ(written.rfind("ENDSEC;\r\nEND-ISO-10303-21;\r\n"), written.size() - 28);
    const std::string fixture = Bytes(std::filesystem::path(KX_TEST_DATA_DIR) / "sequential.ifc");
    EXPECT_EQ(written.substr(0, 400), fixture.substr(0, 400)) << "header and records as read";
}

TEST(IfcText, SequentialLookUpsTakeBlanksBeforeTheEqualsSignAndTheWholeNumber)
{
    kxifc::CIfcText model(Fixture("sequential.ifc"));
    ASSERT_GT(model.LoadIfcText(), 0u);
    const long long twelve = model.FindEntityLine(L"#12");
    ASSERT_GE(twelve, 0);
    EXPECT_EQ(model.LineAt(static_cast<std::size_t>(twelve)).rfind(L"#12 =", 0), 0u);
    const long long point = model.FindEntityLine(L"#123");
    ASSERT_GE(point, 0);
    EXPECT_NE(point, twelve);
    // The search restarts one line after the hit, so #12 itself cannot answer again and only a
    // match on part of #123 could.
    EXPECT_EQ(model.FindEntityLine(L"#12", static_cast<std::size_t>(twelve) + 1), -1)
        << "#123 is no #12";
    EXPECT_EQ(model.FindEntityLine(L"#7"), -1);
    EXPECT_EQ(model.LastEntityId(), L"#4711");
    // The next number is one above the last id, 4711 + 1.
    EXPECT_EQ(model.NextEntityNumber(), 4712);
}

TEST(IfcText, ADeletedLineIsNeitherFoundNorWritten)
{
    kxifc::CIfcText model(Fixture("sequential.ifc"));
    ASSERT_GT(model.LoadIfcText(), 0u);
    std::vector<std::size_t> points;
    model.CollectLines(L"IFCCARTESIANPOINT", points);
    ASSERT_EQ(points.size(), 2u);
    model.DeleteLine(points[0]);
    std::vector<std::size_t> left;
    model.CollectLines(L"IFCCARTESIANPOINT", left);
    // The surviving line keeps its old index: deleting marks a line and does not move the ones
    // behind it, so indexes collected earlier stay usable.
    EXPECT_EQ(left, std::vector<std::size_t>({points[1]}));
    EXPECT_EQ(model.FindEntityLine(L"#123"), -1);
    model.AppendNewLine(L"#4712= IFCCARTESIANPOINT((5.,5.,5.));");

    const auto out = OutputPath("deleted.ifc");
    ASSERT_TRUE(model.SaveIfcText(host::FromUtf8(out.native())));
    const std::string written = Bytes(out);
    // An empty read would pass this check as well; the next one requires the remaining records to
    // be there.
    EXPECT_EQ(written.find("#123="), std::string::npos);
    EXPECT_NE(written.find("#4711= IFCCARTESIANPOINT((1.,2.,3.));\r\n#4712= IFCCARTESIANPOINT((5.,5.,5.));\r\nENDSEC;"),
              std::string::npos) << "new records follow the file's records";
}

TEST(IfcText, NumberedModeFindsRecordsByNumberAndWritesOnlyTheRecords)
{
    kxifc::CIfcText model(Fixture("numbered.ifc"));
    // The mode is chosen before loading. The count is then 3, the records alone, with the header
    // kept apart in HeaderLines.
    model.SetMode(kxifc::CIfcText::Mode::Numbered);
    ASSERT_EQ(model.LoadIfcText(), 3u);
    for (const wchar_t* id : {L"#1", L"#2", L"#5"}) {
        const long long at = model.FindEntityLine(id);
        ASSERT_GE(at, 0) << id;
        EXPECT_EQ(model.LineAt(static_cast<std::size_t>(at)).rfind(std::wstring(id) + L"=", 0), 0u);
    }
    EXPECT_EQ(model.LineAt(static_cast<std::size_t>(model.FindEntityLine(L"#5"))),
              L"#5= IFCPERSONANDORGANIZATION(#1,#2,$);") << "joined from trimmed lines";
    // Numbers in a gap, numbers above the highest, one too large for 32 bits, a non-number and an
    // empty id all give -1.
    for (const wchar_t* id : {L"#3", L"#4", L"#2000000000", L"#99999999999", L"#x", L""})
        EXPECT_EQ(model.FindEntityLine(id), -1) << id;
    // The number follows the highest record, #5, and the gaps at 3 and 4 are not filled.
    EXPECT_EQ(model.NextEntityNumber(), 6);
    EXPECT_EQ(model.HeaderLines().back(), L"DATA;");

    const auto out = OutputPath("numbered.ifc");
    ASSERT_TRUE(model.SaveIfcText(host::FromUtf8(out.native())));
    const std::string written = Bytes(out);
    EXPECT_NE(written.find("DATA;\r\n#1= IFCPERSON($,$,'',$,$,$,$,$);\r\n#2= IFCORGANIZATION($,'',$,$,$);\r\n"
                           "#5= IFCPERSONANDORGANIZATION(#1,#2,$);\r\nENDSEC;\r\nEND-ISO-10303-21;\r\n"),
              std::string::npos) << written;
}

// 2000000000 still fits a signed 32-bit number, whose limit is 2147483647, and counts as a record.
// 99999999999 does not fit, so its line is kept as text at the front of the tail and has no
// influence on the next number.
TEST(IfcText, NumberedModeTakesHugeEntityNumbersWithoutRoomForThem)
{
    kxifc::CIfcText model(Fixture("large_numbers.ifc"));
    model.SetMode(kxifc::CIfcText::Mode::Numbered);
    ASSERT_EQ(model.LoadIfcText(), 2u) << "one line per record, whatever its number";
    EXPECT_GE(model.FindEntityLine(L"#2000000000"), 0);
    EXPECT_EQ(model.NextEntityNumber(), 2000000001);
    EXPECT_EQ(model.TailLines().front(), L"#99999999999= IFCORGANIZATION($,'',$,$,$);")
        << "a number beyond 32 bits is no record number";
}

TEST(IfcText, AMissingFileChangesNothingAndAnUnwritableOneFails)
{
    kxifc::CIfcText model(Fixture("sequential.ifc"));
    ASSERT_GT(model.LoadIfcText(), 0u);
    // A failed load returns 0 and leaves the lines of the earlier file in place, as the look-up of
    // #4711 shows.
    EXPECT_EQ(model.LoadIfcText(Fixture("missing.ifc")), 0u);
    EXPECT_GE(model.FindEntityLine(L"#4711"), 0);
    // Only the test's own folder is created, so the folders below it are absent and the save
    // reports false.
    EXPECT_FALSE(model.SaveIfcText(host::FromUtf8((OutputPath("x") / "no" / "f.ifc").native())));
    EXPECT_EQ(model.LineAt(999), L"");
    // Writing past the end is ignored and does not extend the model; the count stays at 15.
    // Reading there gives an empty text.
    model.SetLineAt(999, L"#1= X();");
    EXPECT_EQ(model.LineCount(), 15u);
}

TEST(IfcText, RecordLinesAreTakenApart)
{
    const std::wstring line = L"#200= IFCFLOWSEGMENT('2O2Fr$t4X7Zf8NOew3FLOH',#12,'Main','4''',$,(#7,#8),#9);";
    EXPECT_EQ(kxifc::EntityIdOf(L"#12 = IFCX();"), L"#12");
    EXPECT_EQ(kxifc::EntityIdOf(L"ENDSEC;"), L"");
    // Only the outer parentheses are taken off; the inner pair belongs to the parameter.
    EXPECT_EQ(kxifc::ParameterText(L"#1= IFCX((1.,2.));"), L"(1.,2.)");
    EXPECT_EQ(kxifc::ParameterText(L"#1= IFCX;"), L"");
    host::StringList references;
    kxifc::ReferencesOf(L"#3= IFCX('text',#1,$,(#7,#8),#9);", references);
    // References inside a nested list are returned in the same flat list, in the order they stand
    // in the line.
    EXPECT_EQ(references, host::StringList({L"#1", L"#7", L"#8", L"#9"}));
    EXPECT_EQ(kxifc::QuotedText(line), L"2O2Fr$t4X7Zf8NOew3FLOH");
    // A quote that is never closed yields nothing, not the rest of the line.
    EXPECT_EQ(kxifc::QuotedText(L"#1= X('a);"), L"");
    EXPECT_EQ(kxifc::QuotedTextAt(line, 1), L"2O2Fr$t4X7Zf8NOew3FLOH");
    EXPECT_EQ(kxifc::QuotedTextAt(line, 3), L"Main");
    EXPECT_EQ(kxifc::QuotedTextAt(line, 40), L"");
    EXPECT_EQ(kxifc::ThirdParameter(line), L"Main");
    EXPECT_EQ(kxifc::ThirdParameter(L"#1= X(a,b,c);"), L"");
    // The start value 99 is no valid index, so the check for 1 proves that the position was really
    // written.
    std::size_t at = 99;
    EXPECT_TRUE(kxifc::FindNoCase({L"Alpha", L"beta"}, L"BETA", &at));
    EXPECT_EQ(at, 1u);
    // Entries are compared whole, so the beginning of a word does not match.
    EXPECT_FALSE(kxifc::FindNoCase({L"Alpha"}, L"alp"));
    EXPECT_TRUE(kxifc::FindAnyNoCase({L"a", L"B", L"c"}, {L"x", L"C", L"b"}, &at));
    EXPECT_EQ(at, 1u);
}

TEST(IfcText, JapaneseAndApostrophesSurviveTheFile)
{
    kxifc::CIfcText model(Fixture("sequential.ifc"));
    ASSERT_GT(model.LoadIfcText(), 0u);
    const std::wstring segment = model.LineAt(static_cast<std::size_t>(model.FindEntityLine(L"#200")));
    EXPECT_EQ(kxifc::DecodeStepText(kxifc::QuotedTextAt(segment, 3)), L"配管");
    EXPECT_EQ(kxifc::DecodeStepText(L"4''"), L"4'");
    // A character with no form in the code page stands as \U+XXXX in the file and comes back.
    model.AppendNewLine(L"#4712= IFCLABEL('配管€');");
    const auto out = OutputPath("japanese.ifc");
    ASSERT_TRUE(model.SaveIfcText(host::FromUtf8(out.native())));
    // In the Japanese code page 932 the two characters are 94 7A and 8A C7; the euro sign has no
    // place there and is escaped.
    EXPECT_NE(Bytes(out).find("('\x94\x7A\x8A\xC7\\U+20AC')"), std::string::npos);
    // A second model reads the saved file, so the comparison covers the decoding and not the text
    // still held by the first.
    kxifc::CIfcText again(host::FromUtf8(out.native()));
    ASSERT_GT(again.LoadIfcText(), 0u);
    EXPECT_EQ(again.LineAt(static_cast<std::size_t>(again.FindEntityLine(L"#4712"))),
              L"#4712= IFCLABEL('配管€');");
}

TEST(IfcText, ANewGlobalIdHasTwentyTwoCharacters)
{
    // An IFC global id packs 128 bits at 6 bits a character, and 22 characters are the fewest that
    // hold them.
    EXPECT_EQ(kxifc::CIfcText::NewGlobalId().size(), 22u);
}

TEST(IfcText, AMissingPropertyTableIsOnlyAMessage)
{
    // The messages are there straight after construction, before a file is loaded, and the model
    // remains usable with an empty table.
    kxifc::CIfcText model;
    ASSERT_EQ(model.Messages().size(), 2u);
    EXPECT_NE(model.Messages()[0].find(L"not file"), std::wstring::npos);
    EXPECT_NE(model.Messages()[1].find(L"size zero"), std::wstring::npos);
    EXPECT_TRUE(model.PropertyTable().empty());
}

}  // namespace
