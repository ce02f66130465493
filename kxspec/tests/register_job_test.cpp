// The registration dialog through the product's load: hostcad loads Tarvo.arx, KxSpec.arx and
// the test caller SpecProbe.arx on a copy of the sample data, and each script drives the dialog
// as a user does: the name check of either mode, the confirmation, the size-range check and the
// files each run leaves written or untouched.
#include "kxspec/tests/spec_test_support.h"
#include "tools/testing/hostcad_run.h"

#include <vector>

namespace kxspec::testing {
namespace {

// Runs hostcad on a private copy of the sample data with a script that opens the registration
// dialog through PROBE_SPEC, fills its grids and clicks 登録. Sizes builds the script lines for the
// grids, Run writes the script, starts the host and returns exit code and output, and the tests
// then compare the output and the spec files on disk. Box answers stand in the script behind the
// click that causes them. A script that expects a refusal ends by cancelling the dialog, which
// stays open after it.
class RegisterJobTest : public SpecTest {
protected:
    void SetUp() override
    {
        SpecTest::SetUp();
        m_root = FreshFolder("jobs");
        // Registrations overwrite spec files, so the source tree's data is copied and not used in
        // place.
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", m_root / "data", fs::copy_options::recursive);
        fs::create_directories(m_root / "data" / "Temp");
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the host starts; Run writes its script the same way.
        std::ofstream(m_root / "data" / "Temp" / "Kx_Edition.ekx", std::ios::binary)
            << "QZMEAEEEE2017.ini\r\n";
    }
    fs::path Spec(const std::string& name) const
    {
        return m_root / "data" / "System" / "スペック" / (name + ".spec");  // UTF-8 bytes
    }
    host::test::HostcadRun Run(const std::string& script)
    {
        std::ofstream(m_root / "job.scr", std::ios::binary) << script;
        // Tarvo.arx comes before KxSpec.arx, which copies the settings file name while it loads.
        const std::vector<std::string> args = {
            "--root",   (m_root / "data").string(),   "--load", KX_TARVO_MODULE_PATH,
            "--load",   KX_SPEC_MODULE_PATH,          "--load", KX_SPEC_PROBE_PATH,
            "--script", (m_root / "job.scr").string()};
        const fs::path was = fs::current_path();
        // The expected warnings name files as data/System/..., relative to this folder. The old
        // folder is put back afterwards because the current folder belongs to the whole process.
        fs::current_path(m_root);
        host::test::HostcadRun run = host::test::RunHostcad(args, m_root / "stderr.txt");
        fs::current_path(was);
        return run;
    }
    fs::path m_root;
};

bool Has(const std::string& out, const std::string& text)
{
    return out.find(text) != std::string::npos;
}

constexpr char kConfirm[] = "message box \"\" (information): スペックデータを登録します。";
constexpr char kRegistered[] = "スペックデータを登録しました。";

// The elbow rows' sizes and the tee row's, typed through the grids' lists.
std::string Sizes(const char* elbow1, const char* elbow2, const char* tee)
{
    std::string script;
    // Picks a cell as "row,column" and then an entry of control 101, the list that serves the
    // picked cell.
    const auto set = [&script](int grid, const char* cell, const char* label) {
        script += "@ui #204 " + std::to_string(grid) + " select \"" + cell + "\"\n";
        script += std::string("@ui #204 101 select \"") + label + "\"\n";
    };
    // Splits the text at its first hyphen and fills two neighbouring cells. For grid 999, row 1
    // and "15A-20A" it puts 15A into cell "1,1" and 20A into "1,2"; for grid 1000, row 2, the
    // cells are "2,2" and "2,3".
    const auto range = [&](int grid, int row, const char* text) {
        const std::string both(text);
        const std::string lower = both.substr(0, both.find('-'));
        const std::string upper = both.substr(both.find('-') + 1);
        const std::string r = std::to_string(row);
        const int first = grid == 999 ? 1 : 2;  // the tee table has two header columns
        set(grid, (r + "," + std::to_string(first)).c_str(), lower.c_str());
        set(grid, (r + "," + std::to_string(first + 1)).c_str(), upper.c_str());
    };
    range(999, 1, elbow1);
    // An empty text leaves the second elbow row untouched. Otherwise the row also gets the
    // material SUS in column 3, by which the test finds it in the written file.
    if (*elbow2 != '\0') {
        range(999, 2, elbow2);
        script += "@ui #204 999 select \"2,3\"\n@ui #204 101 select \"SUS\"\n";
    }
    range(1000, 2, tee);
    return script;
}

TEST_F(RegisterJobTest, SizeRangesOfOneRunAcrossTheGridsAreCheckedBeforeAnyWrite)
{
    struct Case {
        const char* what;
        std::string sizes;
        const char* message;  // nullptr: registered
    };
    // Ranges may share an end but not more: 15-20 and 20-25 pass, 15-25 and 20-25 do not. The
    // tee's 32-50 stays clear of the elbow rows, so in the typed cases only those rows can
    // collide. The loaded data collides between the two grids.
    const Case cases[] = {
        {"as loaded: 15A-50A in both grids", "", "[継手]項目でサイズ範囲が重複しています。"},
        {"ranges that only touch", Sizes("15A-20A", "20A-25A", "32A-50A"), nullptr},
        {"19-25 inside 15-25", Sizes("15A-25A", "20A-25A", "32A-50A"),
         "[継手]項目でサイズ範囲が重複しています。"},
        {"an inverted range comes first", Sizes("25A-20A", "15A-20A", "32A-50A"),
         "[継手]項目でサイズ範囲が不正な項目があります。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Called again for each case, so that a spec registered by one case is not the starting
        // data of the next.
        SetUp();
        const std::string before = ReadBytes(Spec("STD"));
        // A refused registration keeps the dialog, which the user then cancels.
        const auto run = Run("PROBE_SPEC 1 \"STD\"\n" + c.sizes +
                             "@ui #204 215 click\n@msgbox ok\n@msgbox ok\n" +
                             (c.message != nullptr ? "@ui #204 2 click\n" : ""));
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        // Expected for the refused cases too: the question is asked first, and the ranges are
        // checked once it is confirmed.
        EXPECT_TRUE(Has(run.out, kConfirm)) << run.out;
        if (c.message != nullptr) {
            // The second queued ok closes this warning, or the report of success in the other
            // branch.
            EXPECT_TRUE(Has(run.out, std::string("(warning): ") + c.message)) << run.out;
            // PROBE_SPEC prints 2 for a cancelled dialog and 1 for a registration.
            EXPECT_TRUE(Has(run.out, "PROBE_SPEC 2")) << run.out;
            EXPECT_EQ(ReadBytes(Spec("STD")), before);
        } else {
            EXPECT_TRUE(Has(run.out, kRegistered)) << run.out;
            EXPECT_TRUE(Has(run.out, "PROBE_SPEC 1")) << run.out;
            const std::string after = ReadBytes(Spec("STD"));
            // Sizes are written without their letter: 20A-25A becomes 20-25.
            EXPECT_NE(after.find("FROMTO=20-25\r\nMATERIAL=SUS"), std::string::npos) << after;
            EXPECT_NE(after.find("FROMTO=32-50\r\n"), std::string::npos) << after;
        }
    }
}

TEST_F(RegisterJobTest, TheNameIsCheckedInCreationModeOnly)
{
    struct Case {
        const char* what;
        int mode;
        const char* given;
        const char* typed;  // nullptr: the field is locked
        const char* refusal;
        const char* written;  // the spec file the run writes; nullptr: none
    };
    const Case cases[] = {
        {"mode 0 refuses an existing name", 0, "", "STD", "入力されたスペック名は既に存在します。",
         nullptr},
        {"mode 0 refuses an empty name", 0, "", "", "スペック名が入力されていません。", nullptr},
        {"mode 0 refuses a slash", 0, "", "a/b", "スペック名には次の文字は使えません。", nullptr},
        {"mode 0 takes an asterisk", 0, "", "新*規", nullptr, "新*規"},
        {"mode 1 overwrites its spec", 1, "給水", nullptr, nullptr, "給水"},
        {"mode 1 refuses a name reaching another folder", 1, "../x", nullptr,
         "スペック名には次の文字は使えません。", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // The variable may share the name of the namespace, because a name before :: is looked up
        // among namespaces and types only; std::string below still works.
        const std::string std = ReadBytes(Spec("STD"));
        std::string script = "PROBE_SPEC " + std::to_string(c.mode) + " \"" + c.given + "\"\n";
        if (c.typed != nullptr)
            script += std::string("@ui #204 220 set \"") + c.typed + "\"\n";
        // Ranges that do not overlap, so that nothing but the name can be refused.
        script += Sizes("15A-20A", "", "32A-50A");
        script += "@ui #204 999 select \"1,3\"\n@ui #204 101 select \"SGP\"\n";  // a new spec's
                                                                                 // grids are empty
        script += "@ui #204 215 click\n@msgbox ok\n@msgbox ok\n";
        if (c.refusal != nullptr)
            script += "@ui #204 2 click\n";
        const auto run = Run(script);
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        if (c.refusal != nullptr) {
            EXPECT_TRUE(Has(run.out, std::string("(warning): ") + c.refusal)) << run.out;
            EXPECT_TRUE(Has(run.out, "PROBE_SPEC 2")) << run.out;
        }
        EXPECT_EQ(ReadBytes(Spec("STD")), std) << "STD.spec is never written here";
        // Taken from the spec folder, "../x" would land here, one level up in System.
        EXPECT_FALSE(fs::exists(m_root / "data" / "System" / "x.spec"));
        if (c.written != nullptr) {
            EXPECT_TRUE(Has(run.out, "PROBE_SPEC 1")) << run.out;
            const std::string text = ReadBytes(Spec(c.written));
            // Row 1 of grid 999 as typed above: 15A-20A and the material SGP.
            EXPECT_NE(text.find(Cp932(L"NAME=継手\r\nNO=1\r\nFROMTO=15-20\r\nMATERIAL=SGP")),
                      std::string::npos);
        }
    }
}

// A spec file in whose place a folder stands cannot be read whole: opening it says so, naming the
// file; 登録 is then refused, said again, the dialog stays, and the job ends with a failure exit.
TEST_F(RegisterJobTest, ASpecThatCannotBeReadWholeIsNotRegisteredAndFailsTheJob)
{
    fs::remove(Spec("給水"));
    // A folder of the same name makes the read fail without any change of file permissions.
    fs::create_directory(Spec("給水"));
    const auto run = Run("PROBE_SPEC 1 \"給水\"\n" + Sizes("15A-20A", "", "32A-50A") +
                         "@ui #204 999 select \"1,3\"\n@ui #204 101 select \"SGP\"\n"
                         "@ui #204 215 click\n@msgbox ok\n@msgbox ok\n@ui #204 2 click\n");
    // The refusals of the other tests leave the exit code at 0; a spec that was not read fails the
    // whole job.
    EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
    EXPECT_TRUE(Has(run.out, "(warning): data/System/スペック/給水.spec: is a folder, not a file"))
        << run.out;
    EXPECT_TRUE(Has(run.out, "スペックを読み込めなかったため、登録できません。")) << run.out;
    EXPECT_TRUE(Has(run.err, "給水.spec: the spec was not registered")) << run.err;
    EXPECT_FALSE(Has(run.out, kRegistered)) << run.out;
    // The folder must still stand, not be replaced by a written file.
    EXPECT_TRUE(fs::is_directory(Spec("給水")));
}

TEST_F(RegisterJobTest, CancellingTheConfirmationWritesNothingAndKeepsTheDialog)
{
    const std::string before = ReadBytes(Spec("STD"));
    // The second click after the cancelled one finds the dialog still open and asks again.
    const auto run = Run("PROBE_SPEC 1 \"STD\"\n" + Sizes("15A-20A", "", "32A-50A") +
                         "@ui #204 215 click\n@msgbox cancel\n"
                         "@ui #204 215 click\n@msgbox cancel\n@ui #204 2 click\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    std::size_t asked = 0;
    // Counts the confirmations by searching on from one character behind each hit; one per click
    // gives 2.
    for (std::size_t at = run.out.find(kConfirm); at != std::string::npos;
         at = run.out.find(kConfirm, at + 1))
        ++asked;
    EXPECT_EQ(asked, 2u) << run.out;
    EXPECT_FALSE(Has(run.out, kRegistered)) << run.out;
    EXPECT_TRUE(Has(run.out, "PROBE_SPEC 2")) << run.out;
    EXPECT_EQ(ReadBytes(Spec("STD")), before);
}

}  // namespace
}  // namespace kxspec::testing
