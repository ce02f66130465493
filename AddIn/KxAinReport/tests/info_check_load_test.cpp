// 部品・情報確認 (KX_AIN_REPORT_INFOCHECK, dialog 201) as hostcad runs it after Tarvo.arx on the
// sample take-off floor: the information texts of the route pieces, their height from TSIZE and
// the global scale, the choices kept in KxConfig.ini, a run with every box off, the removal that
// keeps the parts-check marks, the parts check of the group in its colour, and the dialog's
// height with and without its third row.
#include "AddIn/KxAinReport/tests/report_hostcad_fixture.h"

#include "host/base/profile.h"
#include "host/db/entities/text.h"
#include "host/db/layer_record.h"
#include "host/db/symbol_table.h"

#include <cmath>
#include <numbers>

namespace {

namespace fs = std::filesystem;
using kxreport::test::AreaLoadTest;

// Relative to the source root; the locked-layer test joins it to KX_SOURCE_ROOT to read the same
// sample itself.
constexpr char kInfoFloor[] = "data/Drawings/takeoff_area_floor.dxf";

// Plain copies of what a check needs, so the list stays usable after the next TextsOf() replaces
// m_db. The point is the text's alignment point, and the rotation is converted from radians to
// degrees.
struct SavedText {
    std::wstring text, layer;
    host::Point3d at;
    double height = 0, rotationDeg = 0;
};

// A test writes its settings, hands hostcad a script through Run() and then reads the saved
// drawings back in its own process. Settings must be written before the Run() that should see
// them, and a drawing can be read only if the script saved it.
class InfoCheckLoadTest : public AreaLoadTest {
protected:
    fs::path TakeOffSettings() const { return m_root / "data" / "System" / "KxConfig.ini"; }
    void SetTakeOff(const wchar_t* key, const wchar_t* value)
    {
        ASSERT_TRUE(host::WriteProfileString(TakeOffSettings(), L"BUHININFO", key, value));
    }
    void SetCustomer(const wchar_t* name)
    {
        ASSERT_TRUE(host::WriteProfileString(m_root / "data" / "Windows" / "QZMEAEEEE2017.ini",
                                             L"CUSTOM", L"CUSTOMNAME", name));
    }
    std::string Open() const { return std::string("@open \"") + kInfoFloor + "\"\n"; }
    std::string SaveAs(const char* name) const { return "@save copy \"" + Saved(name) + "\"\n"; }
    // The single-line texts on _KX_REPORTCHECK, and how many marks "TEMP-" are there.
    std::vector<SavedText> TextsOf(const char* name, int* marks = nullptr)
    {
        // A drawing that cannot be read fails the test here and gives an empty list, so a test
        // that expects no texts cannot pass just because its file is absent. The mark count is
        // then left untouched.
        std::vector<SavedText> texts;
        auto read = host::dxf::Read(m_root / name);
        EXPECT_TRUE(read) << name;
        if (!read)
            return texts;
        m_db = std::make_unique<host::Database>(std::move(read->db));
        if (marks != nullptr)
            *marks = 0;
        // Only entities directly in model space are looked at; texts inside block definitions are
        // not counted.
        for (host::ObjectId id : host::OpenForRead<host::BlockRecord>(m_db->ModelSpaceId())->EntityIds()) {
            if (auto text = host::OpenForRead<host::Text>(id)) {
                if (text->Layer() == L"_KX_REPORTCHECK")
                    texts.push_back({text->TextString(), text->Layer(), text->AlignmentPoint(),
                                     text->Height(), text->RotationRad() * 180 / std::numbers::pi});
            } else if (auto reference = host::OpenForRead<host::BlockReference>(id)) {
                auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
                // Marks are recognised by the block name alone, whatever layer the reference is
                // on.
                if (marks != nullptr && block && block->Name().starts_with(L"TEMP-"))
                    ++*marks;
            }
        }
        return texts;
    }
};

TEST_F(InfoCheckLoadTest, OnlyTheSizeGivesOneLineAboveEachPiecesMiddleInTheTextSizeSet)
{
    SetTakeOff(L"TSIZE", L"2.5");
    // Box 202 is the size and 204 the quantity, as the SIZE and QTY keys read at the end show; the
    // click on 206 starts the run and stores the choices.
    const auto run = Run(Open() + "KX_AIN_REPORT_INFOCHECK\n@ui #201 202 check 1\n"
                                  "@ui #201 204 check 0\n@ui #201 206 click\n" +
                         SaveAs("sizes.dxf"));
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const auto texts = TextsOf("sizes.dxf");
    ASSERT_FALSE(texts.empty()) << run.out;
    bool squareDuct = false;
    for (const SavedText& t : texts) {
        EXPECT_NEAR(t.height, 250.0, 1e-6) << "TSIZE 2.5 at the sample's scale 100";
        // Two ducts carry this same text, so the angle is needed to pick the one that lies level.
        if (t.text == L"600×400" && std::fabs(t.rotationDeg) < 1e-6) {
            // The duct from (-5000,12000) to (3000,12000): its middle (-1000,12000), the line
            // 0.75 x 100 above it, bottom centre.
            EXPECT_NEAR(t.at.x, -1000.0, 1e-6);
            EXPECT_NEAR(t.at.y, 12075.0, 1e-6);
            squareDuct = true;
        }
    }
    // Without this flag the position checks would pass unnoticed if no text met the condition
    // above.
    EXPECT_TRUE(squareDuct) << run.out;
    std::vector<std::wstring> lines;
    for (const SavedText& t : texts)
        lines.push_back(t.text);
    // Sorted, so the comparison does not hang on the order of the entities in the file. The whole
    // list is compared, so one text too many fails as well.
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines, (std::vector<std::wstring>{L"300", L"50", L"600×400", L"600×400", L"IV2.0"}))
        << "one size line per route piece, no quantity line";
    // The turned duct (30 degrees) keeps its angle.
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const SavedText& t) {
        return t.text == L"600×400" && std::fabs(t.rotationDeg - 30.0) < 1e-6;
    }));
    EXPECT_EQ(host::ReadProfileString(TakeOffSettings(), L"BUHININFO", L"SIZE", L""), L"1");
    EXPECT_EQ(host::ReadProfileString(TakeOffSettings(), L"BUHININFO", L"QTY", L""), L"0");
}

TEST_F(InfoCheckLoadTest, EveryBoxOffKeepsTheOldTextsAndTheRemovalKeepsTheMarks)
{
    // Quantities first; then every visible box off with the hidden SW at 0 too: nothing runs.
    SetTakeOff(L"SW", L"0");
    // One session saves three drawings, each building on the state before it. The script never
    // checks 204 before the first run, so the quantities rely on that box being on from the start.
    // The removal asks for confirmation, which the yes answers.
    const auto run = Run(Open() + "KX_AIN_REPORT_INFOCHECK\n@ui #201 227 click\n@ui #201 206 click\n" +
                         SaveAs("first.dxf") + "@ui #201 204 check 0\n@ui #201 206 click\n" +
                         SaveAs("all-off.dxf") + "@ui #201 207 click\n@msgbox yes\n" +
                         SaveAs("removed.dxf"));
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    int marks = 0;
    const auto first = TextsOf("first.dxf", &marks);
    EXPECT_EQ(marks, 6) << "the six parts of the sample: " << run.out;
    std::vector<std::wstring> quantities;
    for (const SavedText& t : first)
        quantities.push_back(t.text);
    std::sort(quantities.begin(), quantities.end());
    // S304 is in millimetres, so 8000 reads as "8.00". Five texts for six parts.
    EXPECT_EQ(quantities, (std::vector<std::wstring>{L"3.00", L"6.00", L"8.00", L"8.00", L"8.00"}))
        << "S304 as metres; the pump has none";
    EXPECT_EQ(TextsOf("all-off.dxf").size(), first.size()) << "the old texts stay";
    EXPECT_TRUE(TextsOf("removed.dxf", &marks).empty()) << run.out;
    // TextsOf() sets the counter back to 0 for each drawing it can read, so this 6 was counted in
    // removed.dxf and is not left over from first.dxf.
    EXPECT_EQ(marks, 6) << "the marks are no information texts";
}

TEST_F(InfoCheckLoadTest, TheAirVolumeRowShowsOnlyForRvmAndTheDialogIsShorterWithoutIt)
{
    auto run = Run("KX_AIN_REPORT_INFOCHECK\n@picture #201 \"" + Saved("dialog-201.png") + "\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    SetCustomer(L"RVM");
    // The customer is set between the two runs, so the second dialog has box 243, and its choice
    // is stored under WIND.
    run = Run("KX_AIN_REPORT_INFOCHECK\n@picture #201 \"" + Saved("dialog-201-rvm.png") +
              "\"\n@ui #201 243 check 1\n@ui #201 206 click\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // A PNG file has an 8-byte signature, then the length and type of its first chunk, the width
    // at byte 16 and the height at byte 20, high byte first. Bytes 0,0,1,44 give 1 x 256 + 44 =
    // 300. A file that cannot be opened leaves the header at zero and gives height 0.
    const auto heightOf = [](const fs::path& png) {
        std::ifstream in(png, std::ios::binary);
        unsigned char header[24] = {};
        in.read(reinterpret_cast<char*>(header), sizeof header);
        return (header[20] << 24) | (header[21] << 16) | (header[22] << 8) | header[23];
    };
    EXPECT_EQ(heightOf(m_root / "dialog-201-rvm.png") - heightOf(m_root / "dialog-201.png"), 15);
    EXPECT_EQ(host::ReadProfileString(TakeOffSettings(), L"BUHININFO", L"WIND", L""), L"1");
}

TEST_F(InfoCheckLoadTest, PartsOnALockedLayerGetNoMarkNorTextAndEachRunSaysSoOnce)
{
    // A copy of the sample with its layer DUCT locked, beside its plan.
    {
        auto read = host::dxf::Read(fs::path(KX_SOURCE_ROOT) / kInfoFloor);
        ASSERT_TRUE(read);
        host::Database db = std::move(read->db);
        {
            auto layers = db.OpenForRead<host::LayerTable>(db.LayerTableId());
            const auto duct = layers->GetId(L"DUCT");
            ASSERT_TRUE(duct);
            layers.Close();
            // The record is held by a temporary only, so it is closed again at the end of the
            // statement and the lock is in place before the database is written.
            ASSERT_EQ(host::OpenForWrite<host::LayerRecord>(*duct)->SetLocked(true), host::Status::Ok);
        }
        ASSERT_TRUE(host::dxf::Write(db, m_root / "locked.dxf"));
        fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "Drawings" / "takeoff_area_plan.dxf",
                      m_root / "takeoff_area_plan.dxf");
    }
    // Open() always names the sample, so the locked copy is opened by its own path.
    const auto run = Run("@open \"" + Saved("locked.dxf") +
                         "\"\nKX_AIN_REPORT_INFOCHECK\n@ui #201 202 check 1\n@ui #201 227 click\n"
                         "@ui #201 206 click\n" + SaveAs("locked-out.dxf"));
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::string message = "画層 DUCT がﾛｯｸされています";
    std::size_t count = 0;
    // The search goes on one character past the last hit and ends when nothing more is found, so
    // each occurrence in the output counts once.
    for (std::size_t at = run.out.find(message); at != std::string::npos;
         at = run.out.find(message, at + 1))
        ++count;
    EXPECT_EQ(count, 2u) << "once for the marks, once for the texts: " << run.out;
    int marks = 0;
    std::vector<std::wstring> sizes;
    for (const SavedText& t : TextsOf("locked-out.dxf", &marks))
        sizes.push_back(t.text);
    // Of the six parts the three ducts lie on the locked layer: 6 - 3 = 3.
    EXPECT_EQ(marks, 3) << "the pipe, the wiring and the pump";
    EXPECT_EQ(std::count(sizes.begin(), sizes.end(), L"600×400"), 0) << "no duct texts";
    // The pipe's size shows that the run went on past the locked parts and still placed the other
    // texts.
    EXPECT_EQ(std::count(sizes.begin(), sizes.end(), L"50"), 1);
}

}  // namespace
