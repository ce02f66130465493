// The embedded backend: a SQLite database file through libsqlite3. A transaction takes the
// database's write lock at its start (BEGIN IMMEDIATE), which is how rows read for numbering stay
// locked until it ends; another connection waits for the lock up to kBusyWaitMs.
#include "AddIn/KXPlant/db/db_backend.h"

#include "host/base/text.h"

#include <map>
#include <sqlite3.h>

namespace kxplant::db {
namespace {

constexpr int kBusyWaitMs = 10'000;

class SqliteBackend final : public DbBackend {
public:
    explicit SqliteBackend(sqlite3* db) : m_db(db) { sqlite3_busy_timeout(m_db, kBusyWaitMs); }
    ~SqliteBackend() override
    {
        for (auto& [text, stmt] : m_prepared)
            sqlite3_finalize(stmt);
        sqlite3_close_v2(m_db);
    }

    void Begin() override { Run(L"BEGIN IMMEDIATE", {}, nullptr); }
    void Commit() override { Run(L"COMMIT", {}, nullptr); }
    void Rollback() override { Run(L"ROLLBACK", {}, nullptr); }
    void Execute(const std::wstring& sql, const DbParams& values) override
    {
        Run(sql, values, nullptr);
    }
    DbRows Query(const std::wstring& sql, const DbParams& values) override
    {
        DbRows rows;
        Run(sql, values, &rows);
        return rows;
    }
    // The transaction's write lock already covers every row.
    std::wstring WithRowLock(const std::wstring& sql) const override { return sql; }
    std::wstring UserTableQuery() const override
    {
        return L"SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?";
    }
    void SetStatementReuse(bool reuse) override { m_reuse = reuse; }

private:
    [[noreturn]] void Fail(int code) const
    {
        throw DbFailure(code, L"SQLite", host::FromUtf8(sqlite3_errstr(code)),
                        host::FromUtf8(sqlite3_errmsg(m_db)));
    }

    // A statement for sql: the one prepared before when reuse is on, else a fresh one that the
    // caller finalises (owned says which).
    sqlite3_stmt* Prepare(const std::string& sql, bool& owned)
    {
        owned = !m_reuse;
        if (m_reuse) {
            if (auto found = m_prepared.find(sql); found != m_prepared.end())
                return found->second;
        }
        sqlite3_stmt* stmt = nullptr;
        const int rc =
            sqlite3_prepare_v2(m_db, sql.c_str(), static_cast<int>(sql.size()), &stmt, nullptr);
        if (rc != SQLITE_OK)
            Fail(rc);
        if (stmt == nullptr)  // only blanks or a comment: nothing to run
            throw DbFailure(SQLITE_MISUSE, L"SQLite", host::FromUtf8(sqlite3_errstr(SQLITE_MISUSE)),
                            L"empty statement");
        if (m_reuse)
            m_prepared.emplace(sql, stmt);
        return stmt;
    }

    void Bind(sqlite3_stmt* stmt, const DbParams& values)
    {
        for (std::size_t i = 0; i < values.size(); ++i) {
            const int index = static_cast<int>(i) + 1;
            const DbValue& value = values[i];
            int rc = SQLITE_OK;
            if (value.kind == DbValue::Kind::Null) {
                rc = sqlite3_bind_null(stmt, index);
            } else if (value.kind == DbValue::Kind::Number && IsInteger(value.text)) {
                rc = sqlite3_bind_int64(stmt, index, std::stoll(host::ToUtf8(value.text)));
            } else {
                const std::string text = host::ToUtf8(value.text);
                rc = sqlite3_bind_text(stmt, index, text.c_str(), static_cast<int>(text.size()),
                                       SQLITE_TRANSIENT);
            }
            if (rc != SQLITE_OK)
                Fail(rc);
        }
    }

    static bool IsInteger(const std::wstring& text)
    {
        std::size_t i = (!text.empty() && text[0] == L'-') ? 1 : 0;
        if (i == text.size() || text.size() - i > 18)
            return false;
        for (; i < text.size(); ++i)
            if (text[i] < L'0' || text[i] > L'9')
                return false;
        return true;
    }

    void Run(const std::wstring& sql, const DbParams& values, DbRows* rows)
    {
        bool owned = false;
        sqlite3_stmt* stmt = Prepare(host::ToUtf8(sql), owned);
        // Reset and unbind on every way out, so a reused statement holds no lock between calls.
        struct Done {
            sqlite3_stmt* stmt;
            bool owned;
            ~Done()
            {
                if (owned) {
                    sqlite3_finalize(stmt);
                } else {
                    sqlite3_reset(stmt);
                    sqlite3_clear_bindings(stmt);
                }
            }
        } done{stmt, owned};
        Bind(stmt, values);
        for (;;) {
            const int rc = sqlite3_step(stmt);
            if (rc == SQLITE_DONE)
                return;
            if (rc != SQLITE_ROW)
                Fail(rc);
            if (rows != nullptr)
                rows->push_back(ReadRow(stmt));
        }
    }

    static DbRow ReadRow(sqlite3_stmt* stmt)
    {
        DbRow row;
        const int count = sqlite3_column_count(stmt);
        for (int c = 0; c < count; ++c) {
            if (sqlite3_column_type(stmt, c) == SQLITE_NULL) {
                row.emplace_back();
                continue;
            }
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
            const int bytes = sqlite3_column_bytes(stmt, c);
            row.emplace_back(host::FromUtf8(std::string_view(text ? text : "", bytes)));
        }
        return row;
    }

    sqlite3* m_db;
    bool m_reuse = true;
    std::map<std::string, sqlite3_stmt*> m_prepared;
};

}  // namespace

std::unique_ptr<DbBackend> ConnectSqlite(const ConnectTarget& target)
{
    sqlite3* db = nullptr;
    // No create flag: a missing file is a wrong server, not a new empty database.
    const int rc = sqlite3_open_v2(host::ToUtf8(target.file).c_str(), &db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        std::wstring description =
            db != nullptr ? host::FromUtf8(sqlite3_errmsg(db)) : std::wstring(L"out of memory");
        sqlite3_close_v2(db);
        throw DbFailure(rc, L"SQLite", host::FromUtf8(sqlite3_errstr(rc)),
                        description + L": " + target.file);
    }
    return std::make_unique<SqliteBackend>(db);
}

}  // namespace kxplant::db
