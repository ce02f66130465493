// CAdoDatabase over its backend: dialects, error fields and boxes, transactions with retries.
#include "AddIn/KXPlant/db/ado_database.h"

#include "AddIn/KXPlant/db/db_error_box.h"
#include "kxcomn/data/settings.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/ui/clock.h"
#include "host/ui/input_messages.h"

#include <chrono>
#include <exception>
#include <thread>

namespace kxplant::db {
namespace {

// Five tries have four waits between them, so BeginTrans gives up after about four seconds of
// waiting plus the time the tries take.
constexpr int kBeginTries = 5;
constexpr std::uint64_t kBeginRetryWaitMs = 1000;
constexpr int kWaitCursor = 32514;  // the platform's hourglass
constexpr wchar_t kEmbeddedPrefix[] = L"sqlite:";

// The wait cursor while the retries run, back to the previous shape on every way out.
struct WaitCursor {
    // Setting the shape returns the one before it, which the destructor puts back.
    int previous = host::SetCursorShape(kWaitCursor);
    ~WaitCursor() { host::SetCursorShape(previous); }
};

// One retry's wait on the host clock: the virtual clock moves on at once, real time passes.
void WaitOnClock(std::uint64_t ms)
{
    // Under the virtual clock nothing would move time on during a sleep, so the clock is advanced
    // instead.
    if (host::Clock::Get().Mode() == host::ClockMode::Virtual)
        host::Clock::Get().Advance(ms);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// An embedded database file: an absolute name as it is, any other relative to the system folder
// of the main settings file (the host's when that names none), never to the current folder.
std::wstring EmbeddedFile(std::wstring_view name)
{
    // A leading slash or backslash, or a colon as the second character, makes a name absolute:
    // "C:/data/a.db" stays as it is, while "data/a.db" goes under the system folder. The size test
    // keeps name[1] within a one-character name.
    const bool absolute = !name.empty() && (name[0] == L'/' || name[0] == L'\\' ||
                                            (name.size() >= 2 && name[1] == L':'));
    if (absolute)
        return host::PathToText(host::NormalizePath(name));
    const std::wstring systemFolder = kxcomn::ReadSystemFolder();
    const std::filesystem::path folder =
        systemFolder.empty() ? host::SystemFolder() : host::NormalizePath(systemFolder);
    return host::PathToText(
        host::NormalizePath(host::PathToText(folder) + L"/" + std::wstring(name)));
}

std::unique_ptr<DbBackend> ConnectAny(const ConnectTarget& target)
{
    return target.embedded ? ConnectSqlite(target) : ConnectPostgres(target);
}

// Reads rows[position] unchecked, so callers must rule out IsEOF first. A NULL field becomes "",
// which keeps the texts lined up with the query's columns.
void Fill(host::StringList& values, const Recordset& set)
{
    values.clear();
    for (const auto& field : set.rows[set.position])
        values.push_back(field.value_or(std::wstring()));
}

}  // namespace
}  // namespace kxplant::db

using namespace kxplant::db;

// Stops one past the last row, where IsEOF becomes true; further calls change nothing.
void CAdoRecordset::MoveNext()
{
    if (m_set.open && m_set.position < m_set.rows.size())
        ++m_set.position;
}

CAdoDatabase::CAdoDatabase() : m_connector(ConnectAny) {}

CAdoDatabase::CAdoDatabase(Connector connector) : m_connector(std::move(connector)) {}

CAdoDatabase::~CAdoDatabase() = default;

// Closes any earlier connection first, so a failed Open leaves the object closed and not on the
// old database.
int CAdoDatabase::Open(int kind, const std::wstring& server, const std::wstring& dbName,
                       const std::wstring& user, const std::wstring& password, bool showErrors)
{
    Close();
    if (kind != 0 && kind != 1) {
        m_errorSource.clear();
        m_errorDescription = host::Format(L"データベース種別の指定(%d)が違います。", kind);
        m_errorCode = -1;
        m_errorMeaning = L"データベース種別エラー";
        return -1;
    }
    if (kind == 1)
        m_oracle = true;
    ConnectTarget target;
    // The prefix in SERVER alone picks the backend, whatever its case; kind only affects how
    // statements are ended.
    target.embedded = host::StartsWithCaseless(server, kEmbeddedPrefix);
    // std::size counts the terminating null, hence the -1: the prefix has 7 characters, and
    // "sqlite:data/a.db" leaves "data/a.db".
    if (target.embedded)
        target.file =
            EmbeddedFile(std::wstring_view(server).substr(std::size(kEmbeddedPrefix) - 1));
    else
        target.server = server;
    target.dbName = dbName;
    target.user = user;
    target.password = password;
    // Stored before the connector runs, so that Report can already mask the password in a
    // connection failure's texts.
    m_password = password;
    try {
        m_backend = m_connector(target);
    } catch (const DbFailure& failure) {
        return Report(failure, showErrors);
    } catch (...) {
        return -1;  // the connection could not be made at all
    }
    if (m_backend == nullptr)
        return -1;
    // Passes on the setting kept in m_reuse, which may have been chosen before there was a
    // backend.
    m_backend->SetStatementReuse(m_reuse);
    return 0;
}

// Drops the own recordset along with the backend; rows in a caller's CAdoRecordset stay until that
// holder is closed or refilled.
void CAdoDatabase::Close()
{
    m_own = {};
    m_backend.reset();
}

// Only a DbFailure is tried again, and only the last one is reported, so a lock that clears in
// time shows no box. Any other exception ends the tries at once with -1.
int CAdoDatabase::BeginTrans()
{
    if (!IsOpen())
        return 0;
    WaitCursor cursor;
    for (int attempt = 1;; ++attempt) {
        try {
            m_backend->Begin();
            return 0;
        } catch (const DbFailure& failure) {
            if (attempt == kBeginTries)
                return Report(failure, true);
        } catch (...) {
            return -1;
        }
        WaitOnClock(kBeginRetryWaitMs);
    }
}

// Has no result: a failure shows in the error box, and the caller goes on as after a success.
void CAdoDatabase::CommitTrans()
{
    if (!IsOpen())
        return;
    try {
        m_backend->Commit();
    } catch (const DbFailure& failure) {
        Report(failure, true);
    } catch (...) {
        ReportForeign();
    }
}

void CAdoDatabase::RollbackTrans()
{
    if (!IsOpen())
        return;
    try {
        m_backend->Rollback();
    } catch (const DbFailure& failure) {
        Report(failure, true);
    } catch (...) {
        ReportForeign();
    }
}

int CAdoDatabase::Execute(const std::wstring& sql, const DbParams& values)
{
    if (!IsOpen())
        return -1;
    try {
        m_backend->Execute(Terminated(sql), values);
        return 0;
    } catch (const DbFailure& failure) {
        return Report(failure, true);
    } catch (...) {
        return ReportForeign();
    }
}

// The target is emptied before anything else, so after a failed query it is closed and reads as
// EOF and never shows the rows of an earlier query.
int CAdoDatabase::Query(const std::wstring& sql, const DbParams& values, Recordset& into,
                        bool lockRows)
{
    into = {};
    if (!IsOpen())
        return -1;
    try {
        // The row lock is worked into the bare statement first; Terminated comes after it so that
        // the ";" stays at the very end.
        const std::wstring text = lockRows ? m_backend->WithRowLock(sql) : sql;
        into.rows = m_backend->Query(Terminated(text), values);
        // Set only once the rows have arrived; the position is 0 from the reset above, so the
        // first row is current at once.
        into.open = true;
        return 0;
    } catch (const DbFailure& failure) {
        return Report(failure, true);
    } catch (...) {
        return ReportForeign();
    }
}

int CAdoDatabase::OpenRecordset(const std::wstring& sql, const DbParams& values)
{
    return Query(sql, values, m_own, false);
}

// Uses the own recordset, so calling it inside a loop over that recordset would end the loop; rows
// in a holder are not touched.
bool CAdoDatabase::UserTableExists(const std::wstring& name)
{
    if (!m_backend || OpenRecordset(m_backend->UserTableQuery(), {DbValue::Text(name)}) != 0)
        return false;
    const bool exists = !IsEOF();
    CloseRecordset();
    return exists;
}

int CAdoDatabase::OpenRecordset(const std::wstring& sql, const DbParams& values,
                                CAdoRecordset& holder, bool lockRows)
{
    return Query(sql, values, holder.m_set, lockRows);
}

void CAdoDatabase::MoveNext()
{
    if (m_own.open && m_own.position < m_own.rows.size())
        ++m_own.position;
}

void CAdoDatabase::MoveFirst()
{
    if (m_own.open)
        m_own.position = 0;
}

void CAdoDatabase::MoveLast()
{
    // Without the test for rows, size() - 1 would wrap round on an empty result.
    if (m_own.open && !m_own.rows.empty())
        m_own.position = m_own.rows.size() - 1;
}

void CAdoDatabase::MovePrevious()
{
    // Also steps back from past the end: with three rows, position 3 becomes 2, the last row.
    if (m_own.open && m_own.position > 0)
        --m_own.position;
}

long CAdoDatabase::GetRecordCount() const
{
    return m_own.open ? static_cast<long>(m_own.rows.size()) : -1;
}

int CAdoDatabase::GetRowValues(host::StringList& values)
{
    values.clear();
    if (m_own.IsEOF())
        return -1;
    Fill(values, m_own);
    return 0;
}

int CAdoDatabase::GetRowValues(CAdoRecordset& holder, host::StringList& values)
{
    values.clear();
    if (holder.m_set.IsEOF())
        return -1;
    Fill(values, holder.m_set);
    return 0;
}

// Remembered as well as applied, so that a later Open hands it to the new backend.
void CAdoDatabase::SetStatementReuse(bool reuse)
{
    m_reuse = reuse;
    if (m_backend != nullptr)
        m_backend->SetStatementReuse(reuse);
}

std::wstring CAdoDatabase::Terminated(std::wstring sql) const
{
    // Kind 0 gets exactly one closing ";": "SELECT 1" becomes "SELECT 1;", and a text that already
    // ends in one is left alone.
    if (!m_oracle && (sql.empty() || sql.back() != L';'))
        sql += L';';
    return sql;
}

// The password never reaches an error text, whatever a library puts into its messages.
std::wstring CAdoDatabase::Scrubbed(std::wstring text) const
{
    if (!m_password.empty())
        host::ReplaceAll(text, m_password, L"****");
    return text;
}

// The texts are masked before they are stored, so neither the box nor the Error accessors give out
// the password. The fields are set even when show is false, which lets a caller of Open word its
// own message.
int CAdoDatabase::Report(const DbFailure& failure, bool show)
{
    m_errorSource = Scrubbed(failure.source);
    m_errorDescription = Scrubbed(failure.description);
    m_errorCode = failure.code;
    m_errorMeaning = Scrubbed(failure.meaning);
    if (show)
        ShowDbErrorBox(DbErrorText(m_errorCode, m_errorMeaning, m_errorSource, m_errorDescription));
    return static_cast<int>(failure.code);
}

// For exceptions that are no DbFailure and so carry no code: the stored code is 0 while the caller
// gets -1, so success must be judged by the result and not by ErrorCode.
int CAdoDatabase::ReportForeign()
{
    m_errorCode = 0;
    m_errorMeaning = L"不明なエラー";
    ShowDbErrorBox(kForeignErrorText);
    return -1;
}
