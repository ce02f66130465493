// Status codes every host call returns. The numbers callers compare (prompt results, database
// errors) keep the values drawings and plug-ins rely on; ours start at 1001 and are only named.
#pragma once

#include "host/export.h"

namespace host {

enum class Status : int {
    // Input results.
    Normal = 5100,
    None = 5000,
    Error = -5001,
    Cancel = -5002,
    Reject = -5003,
    Keyword = -5005,
    // Database results.
    Ok = 0,
    NotApplicable = 3,
    WasErased = 80,
    OnLockedLayer = 87,
    NullExtents = 312,
    LockViolation = 320,
    Refused = 330,
    NoWriteAccess = 368,
    // Ours: compared by name only.
    InvalidInput = 1001,
    NullId,
    WrongKind,
    KeyNotFound,
    DuplicateKey,
    NotRegistered,
    AlreadyOpen,
    NotOpenForWrite,
    FileNotFound,
    ReadFailed,
    WriteFailed,
    Unsupported,
};

// True for Ok and Normal.
HOST_API bool Succeeded(Status s) noexcept;

// A short English name for logs and test output ("WasErased").
HOST_API const wchar_t* StatusName(Status s) noexcept;

}  // namespace host
