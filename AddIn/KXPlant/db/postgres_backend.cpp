// The server backend: a PostgreSQL database through libpq. Rows of a query arrive whole on the
// client; a locking query ends in FOR UPDATE. A failing statement inside a transaction is rolled
// back to a savepoint taken before it, so the transaction stays usable, as the callers expect.
#include "AddIn/KXPlant/db/db_backend.h"

#include "host/base/modules.h"
#include "host/base/text.h"

#include <libpq-fe.h>
#include <memory>

namespace kxplant::db {
namespace {

// A failure's code is its five-character SQLSTATE read as a base-36 number ("08001", the
// client's "cannot connect", is 0x0075C0D1): one integer per state, as the error fields hold.
long SqlStateCode(const char* state)
{
    // Both a null and an empty state fall back here, so callers can pass the result of
    // PQresultErrorField unchecked.
    if (state == nullptr || *state == '\0')
        state = "XX000";  // the server's "internal error"
    long code = 0;
    for (int i = 0; i < 5 && state[i] != '\0'; ++i) {
        const char c = state[i];
        const int digit = (c >= '0' && c <= '9')   ? c - '0'
                          : (c >= 'A' && c <= 'Z') ? c - 'A' + 10
                                                   : 0;
        // "08006" runs 0, 8, 288, 10368 and ends at 373254. Five digits stay below 36^5 =
        // 60466176, so a 32-bit long cannot overflow.
        code = code * 36 + digit;
    }
    return code;
}

std::wstring TrimmedText(const char* text)
{
    // libpq ends its messages with a newline, which is trimmed here; a null message reads as
    // empty.
    return host::TrimRight(host::FromUtf8(text != nullptr ? text : ""));
}

struct ResultFree {
    void operator()(PGresult* result) const { PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ResultFree>;

// "?" markers become "$1", "$2" ... outside quoted texts and names.
std::string NumberedMarkers(const std::wstring& sql)
{
    std::wstring text;
    int next = 1;
    // Holds the character that opened the current quoted part, or 0 outside. A doubled quote
    // inside a text closes and reopens it, so the state is right again after the pair: "a = ? AND
    // b = 'it''s ?'" becomes "a = $1 AND b = 'it''s ?'".
    wchar_t quote = 0;
    for (wchar_t c : sql) {
        if (quote == 0 && c == L'?') {
            text += L'$' + std::to_wstring(next++);
            continue;
        }
        if (quote == 0 && (c == L'\'' || c == L'"'))
            quote = c;
        else if (c == quote)
            quote = 0;
        text += c;
    }
    return host::ToUtf8(text);
}

class PostgresBackend final : public DbBackend {
public:
    // Takes ownership of an open connection; the destructor closes it, so no one else may finish
    // it.
    explicit PostgresBackend(PGconn* conn) : m_conn(conn) {}
    ~PostgresBackend() override { PQfinish(m_conn); }

    // These three go straight to Run. Through Guarded, a COMMIT would end the transaction and with
    // it the savepoint, and the RELEASE after it would fail.
    void Begin() override { Check(Run("BEGIN", {})); }
    void Commit() override { Check(Run("COMMIT", {})); }
    void Rollback() override { Check(Run("ROLLBACK", {})); }
    void Execute(const std::wstring& sql, const DbParams& values) override
    {
        Guarded(NumberedMarkers(sql), values);
    }
    DbRows Query(const std::wstring& sql, const DbParams& values) override
    {
        Result result = Guarded(NumberedMarkers(sql), values);
        DbRows rows;
        const int count = PQntuples(result.get());
        const int fields = PQnfields(result.get());
        for (int r = 0; r < count; ++r) {
            DbRow row;
            for (int f = 0; f < fields; ++f) {
                // PQgetvalue gives an empty string for NULL as well, so only this test keeps NULL
                // and '' apart in the row.
                if (PQgetisnull(result.get(), r, f))
                    row.emplace_back();
                else
                    row.emplace_back(host::FromUtf8(PQgetvalue(result.get(), r, f)));
            }
            rows.push_back(std::move(row));
        }
        return rows;
    }
    std::wstring UserTableQuery() const override
    {
        return L"SELECT table_name FROM information_schema.tables WHERE table_schema = "
               L"current_schema() AND table_name = ?";
    }
    std::wstring WithRowLock(const std::wstring& sql) const override
    {
        // A semicolon left at the end would cut the lock clause off from its statement: "SELECT
        // ... ; " has to become "SELECT ... FOR UPDATE".
        std::wstring text = host::TrimRight(sql, L" \t\r\n;");
        return text + L" FOR UPDATE";
    }

private:
    // True only for an idle connection inside a healthy block; a block that has already failed
    // reports PQTRANS_INERROR and counts as false here.
    bool InTransaction() const { return PQtransactionStatus(m_conn) == PQTRANS_INTRANS; }

    Result Guarded(const std::string& sql, const DbParams& values)
    {
        // Outside a transaction the server refuses SAVEPOINT, and a lone statement is undone by
        // itself when it fails.
        if (!InTransaction())
            return Check(Run(sql, values));
        Check(Run("SAVEPOINT kx_statement", {}));
        Result result = Run(sql, values);
        if (!Succeeded(result.get())) {
            // The statement's own result is kept aside and checked after the rollback, so the
            // exception carries the SQLSTATE of the statement and not the outcome of this command.
            Run("ROLLBACK TO SAVEPOINT kx_statement", {});
            return Check(std::move(result));
        }
        // Without the release, each successful statement would leave one more savepoint open until
        // the transaction ends.
        Check(Run("RELEASE SAVEPOINT kx_statement", {}));
        return result;
    }

    Result Run(const std::string& sql, const DbParams& values)
    {
        // Owns the UTF-8 bytes that the pointers below refer to, so it has to live until
        // PQexecParams returns. All texts are stored before the first c_str() is taken, because a
        // vector that grows moves its strings.
        std::vector<std::string> texts;
        texts.reserve(values.size());
        std::vector<const char*> pointers;
        for (const DbValue& value : values)
            texts.push_back(host::ToUtf8(value.text));
        // A null pointer is how libpq receives SQL NULL; an empty text still goes out as ''.
        // Number values travel as text too, since no format array is passed.
        for (std::size_t i = 0; i < values.size(); ++i)
            pointers.push_back(values[i].kind == DbValue::Kind::Null ? nullptr : texts[i].c_str());
        // Parameter types are left to the server, which takes them from the columns compared or
        // written.
        return Result(PQexecParams(m_conn, sql.c_str(), static_cast<int>(values.size()), nullptr,
                                   pointers.data(), nullptr, nullptr, 0));
    }

    static bool Succeeded(const PGresult* result)
    {
        const ExecStatusType status = PQresultStatus(result);
        return result != nullptr && (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK);
    }

    // The result when it succeeded; else throws the failure it holds.
    Result Check(Result result)
    {
        if (Succeeded(result.get()))
            return result;
        // libpq returns no result object when memory runs out or the command could not be sent, so
        // the message can only come from the connection.
        if (result == nullptr)
            throw DbFailure(SqlStateCode("08006"), L"PostgreSQL", L"SQLSTATE 08006",
                            TrimmedText(PQerrorMessage(m_conn)));
        // Failures raised by libpq itself carry no SQLSTATE. The number and the text then both use
        // XX000, so the two fields of the failure agree.
        const char* state = PQresultErrorField(result.get(), PG_DIAG_SQLSTATE);
        throw DbFailure(SqlStateCode(state), L"PostgreSQL",
                        L"SQLSTATE " + host::FromUtf8(state != nullptr ? state : "XX000"),
                        TrimmedText(PQresultErrorMessage(result.get())));
    }

    PGconn* m_conn;
};

}  // namespace

void KeepPostgresClientLoaded()
{
    (void)host::KeepLoadedUntilExit(reinterpret_cast<const void*>(&PQlibVersion));
}

// The server field has three forms: "service=plant" names a libpq service entry, "db1:5433" gives
// host and port, and "db1" is a host alone. Throws DbFailure when no connection is made; otherwise
// the returned backend owns it.
std::unique_ptr<DbBackend> ConnectPostgres(const ConnectTarget& target)
{
    std::string service, host, port;
    const std::string server = host::ToUtf8(target.server);
    if (server.rfind("service=", 0) == 0) {
        service = server.substr(8);
    } else {
        host = server;
        const auto colon = server.rfind(':');
        // Only digits after the last colon, and at least one, count as a port; "db1:" and "db1:x"
        // stay whole as the host.
        if (colon != std::string::npos && colon + 1 < server.size() &&
            server.find_first_not_of("0123456789", colon + 1) == std::string::npos) {
            host = server.substr(0, colon);
            port = server.substr(colon + 1);
        }
    }
    const std::string dbName = host::ToUtf8(target.dbName);
    const std::string user = host::ToUtf8(target.user);
    const std::string password = host::ToUtf8(target.password);
    // A named variable because add() stores a pointer into its argument: a temporary string would
    // be gone before the connect call reads it. The same holds for the strings above.
    const std::string encoding = "UTF8";
    std::vector<const char*> keys, values;
    auto add = [&](const char* key, const std::string& value) {
        // An empty setting is not passed at all, which leaves it to the service entry, the
        // environment or libpq's default.
        if (!value.empty()) {
            keys.push_back(key);
            values.push_back(value.c_str());
        }
    };
    add("service", service);
    add("host", host);
    add("port", port);
    add("dbname", dbName);
    add("user", user);
    add("password", password);
    // Must stay UTF8, as every text is converted with ToUtf8 on the way out and FromUtf8 on the
    // way in.
    add("client_encoding", encoding);
    // libpq finds the end of both arrays by a null key.
    keys.push_back(nullptr);
    values.push_back(nullptr);
    // The final 0 turns off the expansion of dbname, so a database name that looks like a
    // connection string is still taken as a plain name.
    PGconn* conn = PQconnectdbParams(keys.data(), values.data(), 0);
    if (conn == nullptr)
        throw DbFailure(SqlStateCode("08001"), L"PostgreSQL", L"SQLSTATE 08001", L"out of memory");
    // A failed attempt still returns an object that must be finished, and its message is copied
    // first because PQfinish frees it.
    if (PQstatus(conn) != CONNECTION_OK) {
        std::wstring description = TrimmedText(PQerrorMessage(conn));
        PQfinish(conn);
        throw DbFailure(SqlStateCode("08001"), L"PostgreSQL", L"SQLSTATE 08001", description);
    }
    return std::make_unique<PostgresBackend>(conn);
}

}  // namespace kxplant::db
