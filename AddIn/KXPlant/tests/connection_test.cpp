// Opening the facility database: the settings and their check, kinds, wrong servers, an empty
// password, and the password kept out of every text.
#include "AddIn/KXPlant/db/connection_settings.h"
#include "AddIn/KXPlant/tests/facility_db_fixture.h"
#include "kxcomn/data/settings.h"

#include "host/base/text.h"
#include "host/ui/transcript.h"

#include <fstream>

namespace kxplant::testing {
namespace {

using kxplant::db::ConnectionSettings;

// A connector that only counts the connects it is asked for.
kxplant::db::Connector RefusingConnector(int& connects)
{
    // The lambda holds a reference to the caller's counter, which therefore has to outlive the
    // database object using the connector. The tests declare the counter first for that reason.
    // The null result stands for a connection that was not made.
    return
        [&connects](const kxplant::db::ConnectTarget&) -> std::unique_ptr<kxplant::db::DbBackend> {
            ++connects;
            return nullptr;
        };
}

TEST(ConnectionSettings, ReadsSectionDatabaseOfTheMainSettingsFile)
{
    const std::string path = std::string(kx::testing::TestPath("KX_TEST_OUTPUT_DIR")) + "/main.ini";
    // The file has no line for the password. This must be read as an empty password, and the
    // settings must still count as valid.
    std::ofstream(path) << "[DATABASE]\nKIND=1\nSERVER=sqlite:Facility/facility.db\n"
                           "DBNAME=facility\nUSER=kx\n";
    // Selects the main settings file for the readings that follow, so it has to come before
    // ReadConnectionSettings.
    KxComn_SetIniFile(host::FromUtf8(path).c_str());
    const ConnectionSettings settings = kxplant::db::ReadConnectionSettings();
    EXPECT_EQ(settings.kind, 1);
    EXPECT_EQ(settings.server, L"sqlite:Facility/facility.db");
    EXPECT_EQ(settings.dbName, L"facility");
    EXPECT_EQ(settings.user, L"kx");
    EXPECT_EQ(settings.password, L"");  // missing: empty
    EXPECT_TRUE(kxplant::db::AreValid(settings));
}

TEST(ConnectionSettings, InvalidSettingsShowTheCheckMessageAndConnectNothing)
{
    struct Case {
        const char* what;
        ConnectionSettings settings;
    };
    // Each case breaks one setting and keeps the others usable. The password is empty in all of
    // them, but it is not what makes them invalid.
    const Case cases[] = {
        {"kind 2", {2, L"sqlite:x.db", L"facility", L"kx", L""}},
        {"empty SERVER", {0, L"", L"facility", L"kx", L""}},
        {"empty DBNAME", {0, L"sqlite:x.db", L"", L"kx", L""}},
        {"empty USER", {0, L"sqlite:x.db", L"facility", L"", L""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for each case, so that exactly one box can be expected each time round the loop.
        host::Transcript::Get().Clear();
        int connects = 0;
        CAdoDatabase db(RefusingConnector(connects));
        EXPECT_EQ(kxplant::db::OpenWithSettings(db, c.settings, L"", true), -1);
        // The check comes before the connector is called, so bad settings never lead to an attempt
        // to connect.
        EXPECT_EQ(connects, 0);
        const auto& boxes = host::Transcript::Get().MessageBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(
            boxes[0].text,
            L"データベースの接続情報が不正です。\nKorvexの構成設定ファイルを確認して下さい。");
        EXPECT_EQ(boxes[0].icon, host::MessageBoxIcon::Error);
    }
}

TEST(ConnectionKind, KindTwoFailsWithItsErrorFieldsAndShowsNothing)
{
    int connects = 0;
    CAdoDatabase db(RefusingConnector(connects));
    // Called directly, Open does not go through the settings check. It refuses kind 2 itself, and
    // although the last argument asks for messages it shows none and only fills the error fields.
    EXPECT_EQ(db.Open(2, L"sqlite:x.db", L"facility", L"kx", L"", true), -1);
    EXPECT_EQ(connects, 0);
    EXPECT_EQ(db.ErrorDescription(), L"データベース種別の指定(2)が違います。");
    EXPECT_EQ(db.ErrorMeaning(), L"データベース種別エラー");
    EXPECT_EQ(db.ErrorCode(), -1);
    EXPECT_EQ(db.ErrorSource(), L"");
    EXPECT_TRUE(host::Transcript::Get().MessageBoxes().empty());
    EXPECT_FALSE(db.IsOpen());
}

class ConnectionTest : public FacilityDbTest {};

TEST_P(ConnectionTest, OpensAndKnowsItsKind)
{
    CAdoDatabase db;
    // Kind 1 makes the object report Oracle, whichever of the two test backends actually serves
    // the connection.
    OpenDb(db, 1);
    EXPECT_TRUE(db.IsOpen());
    EXPECT_TRUE(db.IsOracle());
    db.Close();
    EXPECT_FALSE(db.IsOpen());
}

// A class of its own, so that this test can run on SQLite alone: the server has no file name to
// resolve.
class EmbeddedFileTest : public FacilityDbTest {};

TEST_P(EmbeddedFileTest, ARelativeNameIsFoundInTheSystemFolder)
{
    const std::string folder = m_file.substr(0, m_file.rfind('/'));
    const std::string ini = folder + "/main.ini";
    // Names the folder of the test database as the system folder. The relative name below can then
    // be opened only if it is joined to this folder.
    std::ofstream(ini) << "[環境設定]\nｼｽﾃﾑ=" << folder << "\n";
    KxComn_SetIniFile(host::FromUtf8(ini).c_str());
    CAdoDatabase db;
    EXPECT_EQ(db.Open(0, L"sqlite:facility.db", L"facility", L"kx", L"", true), 0)
        << host::ToUtf8(db.ErrorDescription());
    CAdoDatabase missing;
    // The backslash in the name becomes a slash when the path is put together, so Sub\facility.db
    // is looked for as Sub/facility.db under the system folder. The error text shows that full
    // path.
    EXPECT_NE(missing.Open(0, L"sqlite:Sub\\facility.db", L"facility", L"kx", L"", false), 0);
    EXPECT_NE(host::ToUtf8(missing.ErrorDescription()).find(folder + "/Sub/facility.db"),
              std::string::npos)
        << host::ToUtf8(missing.ErrorDescription());
}

TEST_P(ConnectionTest, TheDictionaryKnowsWhichUserTablesExist)
{
    CAdoDatabase db;
    OpenDb(db);
    EXPECT_TRUE(db.UserTableExists(L"T_KX_ZUMEN_KUBUN"));
    EXPECT_FALSE(db.UserTableExists(L"T_NO_SUCH_TABLE"));
    // The table is dropped while the connection is open. The changed answer shows that the
    // dictionary is asked on each call and not remembered from the time of opening.
    Run("DROP TABLE \"T_KX_ZUMEN_KUBUN\";");
    EXPECT_FALSE(db.UserTableExists(L"T_KX_ZUMEN_KUBUN"));
    db.Close();
    EXPECT_FALSE(db.UserTableExists(L"T_ZUMEN")) << "a closed connection knows none";
}

TEST_P(ConnectionTest, AnEmptyPasswordOpens)
{
    CAdoDatabase db;
    // On the server the user kxopen logs in without a password.
    const std::wstring user = OnServer() ? L"kxopen" : L"kx";
    // An empty password is ordinary input and must not be refused before the backend has seen it.
    EXPECT_EQ(db.Open(0, Server(), DbName(), user, L"", true), 0)
        << host::ToUtf8(db.ErrorDescription());
    EXPECT_TRUE(host::Transcript::Get().MessageBoxes().empty());
}

TEST_P(ConnectionTest, AWrongServerGivesTheBackendsCodeAndShowsOnlyWhenAsked)
{
    // Both targets are meant to be unreachable: a port on the local machine without a server, or a
    // file in a folder that does not exist.
    const std::wstring wrong = OnServer() ? L"127.0.0.1:1" : L"sqlite:/nonexistent/folder/none.db";
    for (bool show : {false, true}) {
        SCOPED_TRACE(show ? "shown" : "not shown");
        host::Transcript::Get().Clear();
        CAdoDatabase db;
        const int code = db.Open(0, wrong, DbName(), User(), kServerPassword, show);
        EXPECT_NE(code, 0);
        // The value -1 belongs to refusals made before connecting, such as a wrong kind. A failed
        // connect has to pass on the backend's own code instead.
        EXPECT_NE(code, -1);
        EXPECT_EQ(db.ErrorCode(), code);
        EXPECT_FALSE(db.IsOpen());
        EXPECT_FALSE(db.ErrorDescription().empty());
        // The flag decides only about the box; the code and the description are filled in either
        // way.
        EXPECT_EQ(host::Transcript::Get().MessageBoxes().size(), show ? 1u : 0u);
    }
}

TEST_P(ConnectionTest, ThePasswordAppearsInNoTextOrLog)
{
    // A wrong password (the server's user needs one), a wrong server and a failing statement,
    // all with their error box shown.
    CAdoDatabase wrongPassword;
    const std::wstring badPassword = std::wstring(kServerPassword) + L"-wrong";
    // The comparison covers both backends in one line: on the server the wrong password has to
    // fail, while the embedded file opens, since no password is checked there.
    EXPECT_EQ(wrongPassword.Open(0, Server(), DbName(), User(), badPassword, true) != 0,
              OnServer());
    CAdoDatabase wrongServer;
    EXPECT_NE(wrongServer.Open(0, OnServer() ? L"127.0.0.1:1" : L"sqlite:/nonexistent/x.db",
                               DbName(), User(), kServerPassword, true),
              0);
    CAdoDatabase good;
    OpenDb(good);
    EXPECT_NE(good.Execute(L"SELECT * FROM no_such_table"), 0);

    // Collects the places where a password could turn up: the transcript with its boxes, and the
    // error fields of all three connections. It must come after the failures, or there would be
    // nothing to search.
    std::wstring texts = host::Transcript::Get().Text();
    for (const CAdoDatabase* db : {&wrongPassword, &wrongServer, &good})
        texts += db->ErrorSource() + db->ErrorDescription() + db->ErrorMeaning();
    // The server's own log is searched as well, because a statement or connect text containing the
    // password could be recorded there.
    if (OnServer()) {
        std::ifstream log(ServerLogFile());
        texts += host::FromUtf8(std::string(std::istreambuf_iterator<char>(log), {}));
    }
    // Makes sure that errors were really shown; without any text the search below would succeed
    // without proving anything.
    EXPECT_FALSE(host::Transcript::Get().MessageBoxes().empty());
    // The wrong password begins with the right one, so this one search finds either of them.
    EXPECT_EQ(texts.find(kServerPassword), std::wstring::npos);
}

INSTANTIATE_TEST_SUITE_P(Backends, ConnectionTest,
                         ::testing::Values(BackendKind::Sqlite, BackendKind::Postgres),
                         BackendName);
// Has a single parameter value, so the file name test is not even created for the server.
INSTANTIATE_TEST_SUITE_P(Embedded, EmbeddedFileTest, ::testing::Values(BackendKind::Sqlite),
                         BackendName);

}  // namespace
}  // namespace kxplant::testing
