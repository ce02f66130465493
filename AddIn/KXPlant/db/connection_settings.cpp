// Reading and checking the connection settings.
#include "AddIn/KXPlant/db/connection_settings.h"

#include "AddIn/KXPlant/db/ado_database.h"
#include "kxcomn/data/settings.h"

#include "host/base/numbers.h"
#include "host/ui/dialogs.h"

namespace kxplant::db {
namespace {

std::wstring Read(const wchar_t* key)
{
    return KxComn_GetEnv(KXCE_INIFILE.c_str(), kDatabaseSection, key);
}

}  // namespace

ConnectionSettings ReadConnectionSettings()
{
    ConnectionSettings settings;
    settings.kind = host::WtoI(Read(L"KIND"));
    settings.server = Read(L"SERVER");
    settings.dbName = Read(L"DBNAME");
    settings.user = Read(L"USER");
    settings.password = Read(L"PASS");
    return settings;
}

bool AreValid(const ConnectionSettings& settings)
{
    return (settings.kind == 0 || settings.kind == 1) && !settings.server.empty() &&
           !settings.dbName.empty() && !settings.user.empty();
}

bool CheckConnectionSettings(const ConnectionSettings& settings, std::wstring_view caption)
{
    if (AreValid(settings))
        return true;
    host::ShowMessageBox({}, kInvalidSettingsText, caption, host::MessageBoxButtons::Ok,
                         host::MessageBoxIcon::Error);
    return false;
}

int OpenWithSettings(CAdoDatabase& db, const ConnectionSettings& settings,
                     std::wstring_view caption, bool showErrors)
{
    if (!CheckConnectionSettings(settings, caption))
        return -1;
    return db.Open(settings.kind, settings.server, settings.dbName, settings.user,
                   settings.password, showErrors);
}

}  // namespace kxplant::db
