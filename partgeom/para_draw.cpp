// The exports of the parametric-part drawing library.
#include "partgeom/para_draw.h"

#include "partgeom/draw/dispatch.h"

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

int NordComn_ParaDraw(const wchar_t* partCode, host::ObjectId blockDefinition,
                      const double* params, double, int view) noexcept
{
    if (partCode == nullptr || params == nullptr)
        return -1;
    try {
        return ParaDraw_Dispatch(partCode, blockDefinition, params, view);
    } catch (...) {
        // Out of memory while building the view: refused.
        return -1;
    }
}
