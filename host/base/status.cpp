// Status names and the host log.
#include "host/base/result.h"

#include "host/base/text.h"

#include <cstdio>
#include <string>

namespace host {

// Ok is the success of database calls and Normal that of input prompts. Any other code gives
// false, None and Keyword included, so a caller that accepts an empty answer or a keyword must
// compare for it before asking here.
bool Succeeded(Status s) noexcept
{
    return s == Status::Ok || s == Status::Normal;
}

const wchar_t* StatusName(Status s) noexcept
{
    // There is no default label, so a compiler that checks switches over enums can point out a new
    // code without a name. A number outside the enum falls through to "Unknown".
    switch (s) {
    case Status::Normal: return L"Normal";
    case Status::None: return L"None";
    case Status::Error: return L"Error";
    case Status::Cancel: return L"Cancel";
    case Status::Reject: return L"Reject";
    case Status::Keyword: return L"Keyword";
    case Status::Ok: return L"Ok";
    case Status::NotApplicable: return L"NotApplicable";
    case Status::WasErased: return L"WasErased";
    case Status::OnLockedLayer: return L"OnLockedLayer";
    case Status::NullExtents: return L"NullExtents";
    case Status::LockViolation: return L"LockViolation";
    case Status::Refused: return L"Refused";
    case Status::NoWriteAccess: return L"NoWriteAccess";
    case Status::InvalidInput: return L"InvalidInput";
    case Status::NullId: return L"NullId";
    case Status::WrongKind: return L"WrongKind";
    case Status::KeyNotFound: return L"KeyNotFound";
    case Status::DuplicateKey: return L"DuplicateKey";
    case Status::NotRegistered: return L"NotRegistered";
    case Status::AlreadyOpen: return L"AlreadyOpen";
    case Status::NotOpenForWrite: return L"NotOpenForWrite";
    case Status::FileNotFound: return L"FileNotFound";
    case Status::ReadFailed: return L"ReadFailed";
    case Status::WriteFailed: return L"WriteFailed";
    case Status::Unsupported: return L"Unsupported";
    }
    return L"Unknown";
}

namespace {
// The one piece of module-wide state here: where log lines go. Set by hostcad and tests.
LogSink g_logSink = nullptr;
}  // namespace

void SetLogSink(LogSink sink)
{
    // Passing nullptr sends later lines back to stderr, because LogLine tests the pointer on each
    // call.
    g_logSink = sink;
}

void LogLine(const std::wstring& line)
{
    if (g_logSink != nullptr) {
        g_logSink(line);
        return;
    }
    std::fprintf(stderr, "%s\n", ToUtf8(line).c_str());
}

int ReportFailure(const Error& e, int code)
{
    LogLine(std::wstring(StatusName(e.status)) + L": " + e.message);
    return code;
}

namespace detail {
void LogUnexpectedException(const char* what) noexcept
{
    // Building the text can run out of memory and the sink may throw. An exception leaving this
    // noexcept function would end the process, so it is swallowed here.
    try {
        std::wstring text = L"unexpected exception: ";
        // The loop reads up to the terminating zero, so what must not be null. Going through
        // unsigned char keeps bytes above 0x7F positive: 0xE9 becomes U+00E9 and not a
        // sign-extended value.
        for (const char* p = what; *p != '\0'; ++p)
            text += static_cast<wchar_t>(static_cast<unsigned char>(*p));
        LogLine(text);
    } catch (...) {
        // Nothing more can be done without memory.
    }
}
}  // namespace detail

}  // namespace host
