// The exports of the parametric-part drawing library.
#include "partgeom/para_draw.h"

namespace partgeom {
namespace {

// Main thread only.
std::wstring& StoredSettingsFile()
{
    static std::wstring name;
    return name;
}

}  // namespace

std::wstring SettingsFileName()
{
    return StoredSettingsFile();
}

}  // namespace partgeom

void NordComnSetKxce_Inifile(const wchar_t* settingsFile) noexcept
{
    try {
        partgeom::StoredSettingsFile() = settingsFile != nullptr ? settingsFile : L"";
    } catch (...) {
        // Out of memory: the name stays as it was.
    }
}

int NordComn_ParaDraw(const wchar_t*, host::ObjectId, const double*, double, int) noexcept
{
    // No code of the library is drawn yet; the main plug-in lists this as a stand-in.
    return -1;
}
