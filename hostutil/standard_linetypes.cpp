// The standard linetype file's loads, and the misses of this process remembered.
#include "hostutil/standard_linetypes.h"
#include "hostutil/files_core.h"
#include "hostutil/process_state.h"

#include "host/base/paths.h"
#include "host/base/result.h"
#include "host/base/text.h"
#include "host/db/database.h"

#include <filesystem>
#include <string>
#include <vector>

namespace hostutil {
namespace {

// One load that failed: where the file was looked for and what was asked of it.
struct LinetypeMiss {
    std::filesystem::path root;
    std::wstring file;  // as StandardLinetypeFile gave it
    std::wstring name;
    host::Status status = host::Status::Error;
};

// The failed loads of this process, in the order met. An installation lacks few linetypes, so a
// list read from the front is all the look-up needs. Main thread only; ResetProcessState empties
// it.
std::vector<LinetypeMiss>& Misses()
{
    static std::vector<LinetypeMiss> misses;
    return misses;
}

}  // namespace

host::Status LoadStandardLinetype(host::Database& db, std::wstring_view name)
{
    std::filesystem::path root = host::HostRoot();
    std::wstring file = StandardLinetypeFile();
    std::vector<LinetypeMiss>& misses = Misses();
    for (const LinetypeMiss& miss : misses) {
        if (host::EqualCaseless(miss.name, name) && miss.file == file && miss.root == root)
            return miss.status;
    }
    // Finding the file normalises its path, which lists folders to match names caselessly: the
    // search a remembered miss saves.
    const host::Status status = db.LoadLinetypes(name, host::NormalizePath(file));
    if (status == host::Status::Ok)
        return status;
    host::LogLine(L"linetype " + std::wstring(name) + L" not loaded from " + file + L": " +
                  host::StatusName(status));
    misses.push_back({std::move(root), std::move(file), std::wstring(name), status});
    return status;
}

namespace state {

void ForgetLinetypeMisses()
{
    Misses().clear();
}

}  // namespace state
}  // namespace hostutil
