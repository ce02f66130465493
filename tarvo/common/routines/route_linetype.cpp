// The current linetype of a route palette, loaded from the program's linetype files when the
// host's standard file does not hold it.
#include "tarvo/common/routines/route_linetype.h"

#include "tarvo/common/settings_access.h"

#include "kxcomn/data/current_properties.h"
#include "hostutil/standard_linetypes.h"

#include "host/base/paths.h"
#include "host/base/status.h"
#include "host/db/database.h"
#include "host/db/symbol_table.h"

#include <filesystem>
#include <system_error>

namespace tarvo {
namespace {

bool HasLinetype(host::Database& db, const std::wstring& name)
{
    auto table = db.OpenForRead<host::LinetypeTable>(db.LinetypeTableId());
    return table && table->GetId(name).HasValue();
}

// The use's linetype into the working drawing: the standard file first (as the host loads any
// linetype), then the program's files, which hold the hidden-line linetypes such as HIDDEN2.
void LoadRouteLinetype(const std::wstring& name)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr || name.empty() || HasLinetype(*db, name))
        return;
    if (hostutil::LoadStandardLinetype(*db, name) == host::Status::Ok && HasLinetype(*db, name))
        return;
    const std::wstring system = SystemFolder();
    if (system.empty())
        return;
    for (const wchar_t* file : {L"Kxce.lin", L"KxHide.lin"}) {
        const std::filesystem::path path = host::NormalizePath(JoinPath(system, file));
        std::error_code error;
        if (!std::filesystem::is_regular_file(path, error))
            continue;
        if (db->LoadLinetypes(name, path) == host::Status::Ok && HasLinetype(*db, name))
            return;
    }
}

}  // namespace

void SetCurrentRouteLinetype(const std::wstring& name)
{
    LoadRouteLinetype(name);
    KxComn_SetCurCeltype(name.c_str(), 1);
}

}  // namespace tarvo
