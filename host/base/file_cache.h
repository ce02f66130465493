// Text files read often and changed seldom (settings, project files, parts tables), decoded once
// and kept while the file's size and modification time stay the same. Writes through this layer
// (ReplaceFileAtomically, so WriteTextFile and the profile writers) forget the file at once; a
// change made behind the host's back is seen at the next read by its new size or time. A file
// modified within the last second (within the last 50 ms where the file system keeps fractions of
// a second) is read again on every call: the file system's clock is coarse enough that a second
// change of the same size could keep its time. While a command runs, a file's stamp is checked
// once until the host changes a file (file_check_rounds.h). Thread-safe; entries are
// shared and immutable, so a holder keeps its copy when the file changes.
#pragma once

#include "host/base/encoding.h"
#include "host/base/paths.h"
#include "host/base/result.h"
#include "host/export.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>

namespace host {

// As ReadTextFile, from the cache when the file is unchanged. A file that cannot be read is not
// kept: the next call tries again.
HOST_API Result<std::shared_ptr<const DecodedText>> ReadTextFileCached(const PathArg& path);

// How long after a file's modification time (ns since an epoch of whole seconds) a change of the
// file could still keep that time, the file system's clock not having moved on: a second for a
// time of whole seconds, 50 ms for one with a fraction. Only after it does the stamp tell every
// later change.
HOST_API std::chrono::nanoseconds FileStampSettleTime(std::int64_t modifiedNs);

// Drops what is kept of the file (its text and its parsed profile).
HOST_API void ForgetCachedFile(const std::filesystem::path& path);
// Drops everything kept.
HOST_API void ClearFileCache();
// The number of files kept (for tests).
HOST_API std::size_t CachedFileCount();
// How many times a file was read from disk and decoded for the cache since the program started
// (a read served from the cache does not count): a caller that must not parse its files again
// compares it before and after.
HOST_API std::size_t CachedFileReadCount();

}  // namespace host
