// SW_OUTCSV on blocks built in test code through the real Tarvo.arx: the golden interface file
// (CP932, CR LF), the kinds, the columns, the output path beside the drawing and the failures
// that leave an existing file as it was.
#include "AddIn/KX_SWTool/export/interface_csv.h"

#include "AddIn/KX_SWTool/app/swtool_services.h"
#include "AddIn/KX_SWTool/tests/swtool_fixture.h"

namespace {

using kxswtool_test::SwToolFixture;

// Places parts and route pieces in a drawing, runs the export command on it and compares the
// resulting file byte for byte. A case loads the main plug-in, puts a format file into the system
// folder, places blocks, names the drawing and then runs the command. The name has to come before
// the run, because the output path is derived from it. Output and WriteOldOutput reach the same
// file through the host folder that C:\kx\Drawings maps to. The last two cases call the path and
// the field quoting directly and need no drawing.
class InterfaceCsv : public SwToolFixture {
protected:
    void SetUp() override
    {
        SwToolFixture::SetUp();
        // The base set-up comes first; this folder must then exist before plan_IF.CSV can be
        // written into it.
        std::filesystem::create_directories(Folder() / "drive-c" / "kx" / "Drawings");
    }
    // A route piece: length marks at the given block points, turned by rotationDeg.
    host::ObjectId RoutePiece(host::Point3d at, double rotationDeg,
                              std::vector<host::Point3d> lengthMarks,
                              kxswtool_test::Attributes attributes)
    {
        kxcomn_test::PartSpec spec;
        spec.name = L"RT-001";
        // The connection marks stay at two while the length marks vary, so a piece can be
        // connected at both ends and still lack a second length mark.
        spec.connectMarks = {{0, 0, 0}, {1000, 0, 0}};
        spec.lengthMarks = std::move(lengthMarks);
        spec.at = at;
        spec.rotationDeg = rotationDeg;
        spec.linkKind = 1;
        spec.attributes = std::move(attributes);
        spec.layer = L"P-給水";
        return Builder().Place(spec);
    }
    host::ObjectId Part(host::Point3d at, int kind, kxswtool_test::Attributes attributes)
    {
        // The single connection mark lies on the insertion point; PartAt takes marks in drawing
        // coordinates, unlike RoutePiece, whose marks are block points.
        return Builder().PartAt(L"KK-01", at, {at}, kind, std::move(attributes));
    }
    // The golden drawing: an L piece turned a quarter, an L piece with one length mark, an S
    // part lacking its last attribute, a factory-made V part of kind 1 and a kind-2 part.
    void BuildDrawing()
    {
        // Turned 90 degrees about (12.5, 0), the length mark at block point (1000, 0) lands on
        // (12.5, 1000), the end point in the golden L line. The comma in A,B forces quotes there.
        RoutePiece({12.5, 0, 0}, 90, {{0, 0, 0}, {1000, 0, 0}},
                   {{L"S100", L"A,B"}, {L"S401", L"2500"}});
        // With one length mark there is no second end to write, so the golden text has no line
        // holding "short".
        RoutePiece({0, 500, 0}, 0, {{0, 0, 0}}, {{L"S100", L"short"}});
        Part({100, 200, 0}, 0, {{L"S100", L"x"}});
        Part({5, 5, 0}, 1, {{L"S100", L"v1"}, {L"SMFG", L" 1 "}});
        Part({9, 9, 0}, 2, {{L"S100", L"none"}});
    }
    void NameDrawing(const std::wstring& path) { host::WorkingDatabase()->SetFileName(path); }
    std::string Output(const char* name = "plan_IF.CSV") const
    {
        auto bytes = host::ReadFileBytes(Folder() / "drive-c" / "kx" / "Drawings" / name);
        // An absent file gives a text that no expected output equals, so it is not mistaken for an
        // empty one.
        return bytes ? *bytes : std::string("<missing>");
    }
    void WriteOldOutput() const
    {
        ASSERT_EQ(
            host::ReplaceFileAtomically(Folder() / "drive-c" / "kx" / "Drawings" / "plan_IF.CSV",
                                        std::string("old\r\n")),
            host::Status::Ok);
    }
    static std::string Cp932(const std::wstring& text)
    {
        return *host::Encode(text, host::TextEncoding::Cp932);
    }
};

TEST_F(InterfaceCsv, WritesTheGoldenLinesInFormatOrder)
{
    LoadTarvo();
    CopySampleFiles();
    BuildDrawing();
    NameDrawing(L"C:\\kx\\Drawings\\plan.dwg");
    kxswtool::OutCsv_Command();
    EXPECT_EQ(BoxTexts(), std::vector<std::wstring>{L"処理が終了しました"});
    EXPECT_EQ(host::Transcript::Get().MessageBoxes().back().caption, L"");
    // The S line ends in a comma: the part has no S401, and its column stays in place but empty.
    // The one-mark piece and the kind-2 part give no line.
    EXPECT_EQ(Output(),
              Cp932(L"L,P-給水,12.5000,0.0000,12.5000,0.0000,12.5000,1000.0000,90,\"A,B\",2500\r\n"
                    L"S,0,100.0000,200.0000,0,x,\r\n"
                    L"V,0,5.0000,5.0000,0.0000,0.0000,v1\r\n"));
}

TEST_F(InterfaceCsv, ARerunReplacesTheFileAndADxfDrawingIsAccepted)
{
    LoadTarvo();
    CopySampleFiles();
    Part({100, 200, 0}, 0, {{L"S100", L"x"}, {L"S401", L"2500"}});
    NameDrawing(L"C:\\kx\\Drawings\\plan.dxf");
    WriteOldOutput();
    // Two runs over an old file must leave exactly one line; appending would leave "old" or a
    // second copy.
    kxswtool::OutCsv_Command();
    kxswtool::OutCsv_Command();
    EXPECT_EQ(Output(), "S,0,100.0000,200.0000,0,x,2500\r\n");
}

TEST_F(InterfaceCsv, AKindWithoutAFormatLineIsCollectedButNotWritten)
{
    LoadTarvo();
    // The format names one attribute for S and has no line for L or V, so the kind-1 piece is
    // passed over without stopping the export.
    WriteSystemFile(L"SWFormat.CSV", L"# only S\nS,S100\n");
    Part({0, 0, 0}, 1, {{L"S100", L"piece"}});
    Part({0, 0, 0}, 0, {{L"S100", L"equipment"}});
    NameDrawing(L"C:\\kx\\Drawings\\plan.dwg");
    kxswtool::OutCsv_Command();
    EXPECT_EQ(Output(), "S,equipment\r\n");
}

TEST_F(InterfaceCsv, EachFailureBeforeWritingLeavesTheOldFile)
{
    // Each step below removes the cause of the failure before it, so the next message can have one
    // cause. No format file has been copied yet, which makes that the first failure.
    LoadTarvo();
    WriteOldOutput();
    NameDrawing(L"C:\\kx\\Drawings\\plan.dwg");
    // No format file.
    kxswtool::OutCsv_Command();
    EXPECT_EQ(
        BoxTexts(),
        std::vector<std::wstring>{
            L"出力フォーマットファイルが検索できませんでした。\n（C:\\kx\\System\\SWFormat.CSV）"});
    // No exportable block.
    CopySampleFiles();
    // A kind-2 part is in the drawing but does not count as exportable.
    Part({9, 9, 0}, 2, {});
    host::Transcript::Get().Clear();
    kxswtool::OutCsv_Command();
    EXPECT_EQ(BoxTexts(),
              std::vector<std::wstring>{L"Korvexの要素がありません。処理を終了します。"});
    // A drawing that is not a DWG or DXF file, and one never saved.
    Part({1, 1, 0}, 0, {});
    for (const wchar_t* name : {L"C:\\kx\\Drawings\\plan.txt", L""}) {
        NameDrawing(name);
        // BoxTexts returns the boxes since the last Clear, so each run needs a clean transcript.
        host::Transcript::Get().Clear();
        kxswtool::OutCsv_Command();
        EXPECT_EQ(BoxTexts(), std::vector<std::wstring>{L"図面をセーブしてから実行してください。"})
            << host::ToUtf8(name);
    }
    // An unset system folder.
    SetMainSetting(L"ｼｽﾃﾑ", L"");
    // A valid drawing name is put back, which leaves the unset folder as the one reason to fail.
    NameDrawing(L"C:\\kx\\Drawings\\plan.dwg");
    host::Transcript::Get().Clear();
    kxswtool::OutCsv_Command();
    EXPECT_EQ(BoxTexts(), std::vector<std::wstring>{kxswtool::kInstallPathMessage});
    // One check at the end covers the runs above, since a write by one of them would have replaced
    // the old text.
    EXPECT_EQ(Output(), "old\r\n");
}

TEST(InterfaceCsvPath, TheFileLiesBesideADwgOrDxfDrawing)
{
    const struct {
        const wchar_t* drawing;
        std::optional<std::wstring> path;
    } cases[] = {
        {L"C:\\d\\plan.dwg", L"C:\\d\\plan_IF.CSV"},
        {L"C:\\d\\plan.DXF", L"C:\\d\\plan_IF.CSV"},
        {L"a.b\\plan.v2.dxf", L"a.b\\plan.v2_IF.CSV"},
        {L"C:\\d\\plan.txt", std::nullopt},
        {L"C:\\d\\plan.dwt", std::nullopt},
        {L"C:\\d\\plan", std::nullopt},
    };
    // The extension is matched without regard to case, and just the last one is cut: plan.v2.dxf
    // becomes plan.v2_IF.CSV.
    for (const auto& c : cases)
        EXPECT_EQ(kxswtool::InterfacePath(c.drawing), c.path) << host::ToUtf8(c.drawing);
}

TEST(InterfaceCsvField, OnlyFieldsWithACommaQuoteOrLineBreakAreQuoted)
{
    const struct {
        const wchar_t* field;
        const wchar_t* written;
    } cases[] = {
        {L"plain", L"plain"},     {L"", L""},
        {L"12.5000", L"12.5000"}, {L"A,B", L"\"A,B\""},
        {L"5\"", L"\"5\"\"\""},   {L"two\r\nlines", L"\"two\r\nlines\""},
    };
    // A quote inside a field is doubled before the field is wrapped, so the two characters 5" are
    // written as five.
    for (const auto& c : cases)
        EXPECT_EQ(kxswtool::CsvField(c.field), c.written) << host::ToUtf8(c.field);
}

}  // namespace
