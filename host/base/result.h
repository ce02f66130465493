// Value-or-error results and the guard that keeps exceptions out of exported C functions.
#pragma once

#include <cassert>
#include <string>
#include <utility>
#include <variant>

#include "host/base/status.h"
#include "host/export.h"

namespace host {

// What went wrong, with a message that names the file, line and field where there is one
// ("KxConfig.ini:12: key FontSize: not a number").
struct Error {
    Status status = Status::Error;
    std::wstring message;
};

template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : m_data(std::move(value)) {}
    Result(Error error) : m_data(std::move(error)) {}
    Result(Status status, std::wstring message = {}) : m_data(Error{status, std::move(message)}) {}

    explicit operator bool() const { return m_data.index() == 0; }
    bool HasValue() const { return m_data.index() == 0; }

    T& value() & { assert(HasValue() && "Result holds an error"); return std::get<0>(m_data); }
    const T& value() const& { assert(HasValue() && "Result holds an error"); return std::get<0>(m_data); }
    T&& value() && { assert(HasValue() && "Result holds an error"); return std::get<0>(std::move(m_data)); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }

    // The value, or the fallback when this holds an error.
    T ValueOr(T fallback) const& { return HasValue() ? std::get<0>(m_data) : std::move(fallback); }

    const Error& error() const { assert(!HasValue() && "Result holds a value"); return std::get<1>(m_data); }
    Status status() const { return HasValue() ? Status::Ok : std::get<1>(m_data).status; }

private:
    std::variant<T, Error> m_data;
};

// Writes one line to the host's log (stderr unless redirected). Used for failures that are
// also returned as codes, so they can be traced without a debugger.
HOST_API void LogLine(const std::wstring& line);

// Logs the error once and returns the caller's documented failure code.
HOST_API int ReportFailure(const Error& e, int code);

// Where log lines go; an empty function restores stderr. Tests capture with it.
using LogSink = void (*)(const std::wstring& line);
HOST_API void SetLogSink(LogSink sink);

namespace detail {
HOST_API void LogUnexpectedException(const char* what) noexcept;
}

// Runs body and returns its result; any exception is logged once and turns into failCode.
// The firewall of every exported C function.
template <class F>
auto Guarded(decltype(std::declval<F>()()) failCode, F&& body) noexcept -> decltype(body())
{
    try {
        return body();
    } catch (const std::exception& e) {
        detail::LogUnexpectedException(e.what());
    } catch (...) {
        detail::LogUnexpectedException("unknown exception");
    }
    return failCode;
}

}  // namespace host
