// Tarvo.arx for the editing-tools add-in's tests, loaded as a plain module beside it: the
// settings-file query over a settings file the test names, a menu-control query that only
// counts its calls (it has no menu palette), and the palette starts, the clicked-object and
// route-edit hand-overs and the window closing of click editing, which log their calls.
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <cstdio>
#include <string>

class CBarMenuCtrl;
class CDuctView;

namespace {
std::wstring& SettingsFile()
{
    static std::wstring file;
    return file;
}
int menuCtrlCalls = 0;
// What the annotation and part questions answer (MainStubAnswer).
int annotationKind = 0;  // 0: no annotation at the point
int connectRoot = 0;
int kikiEditData = -1;
std::wstring& CallLog()
{
    static std::wstring log;
    return log;
}
void Log(const std::wstring& call)
{
    CallLog() += call + L"\n";
}
}  // namespace

extern "C" {

[[gnu::visibility("default")]] void MainStubUseSettings(const wchar_t* settingsFile)
{
    SettingsFile() = settingsFile != nullptr ? settingsFile : L"";
}

[[gnu::visibility("default")]] const wchar_t* KXAddinGetIniFile() noexcept
{
    return SettingsFile().c_str();
}

[[gnu::visibility("default")]] CBarMenuCtrl* KXAddinGetMenuCtrl() noexcept
{
    ++menuCtrlCalls;
    return nullptr;
}

[[gnu::visibility("default")]] int MainStubMenuCtrlCalls()
{
    return menuCtrlCalls;
}

// The calls logged since the last call of this, one a line; the log is emptied.
[[gnu::visibility("default")]] void MainStubTakeCalls(std::wstring& out)
{
    out = CallLog();
    CallLog().clear();
}

[[gnu::visibility("default")]] void MainStubAnswer(int annotation, int connect, int kikiEdit)
{
    annotationKind = annotation;
    connectRoot = connect;
    kikiEditData = kikiEdit;
}

[[gnu::visibility("default")]] bool IsSelectAnnotaion(host::ObjectId, const double*,
                                                      host::ObjectId* picked, int* kind) noexcept
{
    if (annotationKind == 0)
        return false;
    *picked = {};
    *kind = annotationKind;
    return true;
}

[[gnu::visibility("default")]] void SetAutoModifyParam(host::ObjectId, host::ObjectId,
                                                       const double*, int mode) noexcept
{
    Log(L"SetAutoModifyParam " + std::to_wstring(mode));
}

[[gnu::visibility("default")]] int tessal_isConnectRoot(host::ObjectId) noexcept
{
    return connectRoot;
}

[[gnu::visibility("default")]] int tessal_SetParamKikiEditData(host::ObjectId) noexcept
{
    Log(L"tessal_SetParamKikiEditData");
    return kikiEditData;
}

[[gnu::visibility("default")]] int tessal_viewAnnoStart() noexcept
{
    Log(L"tessal_viewAnnoStart");
    return 0;
}

[[gnu::visibility("default")]] int tessal_viewPipeStart() noexcept
{
    Log(L"tessal_viewPipeStart");
    return 0;
}

[[gnu::visibility("default")]] int tessal_viewDuctStart() noexcept
{
    Log(L"tessal_viewDuctStart");
    return 0;
}

[[gnu::visibility("default")]] CDuctView* tessal_viewBusDuctStart() noexcept
{
    Log(L"tessal_viewBusDuctStart");
    return nullptr;
}

[[gnu::visibility("default")]] void tessal_viewWireStart() noexcept
{
    Log(L"tessal_viewWireStart");
}

[[gnu::visibility("default")]] void tessal_viewCRackStart() noexcept
{
    Log(L"tessal_viewCRackStart");
}

[[gnu::visibility("default")]] void tessal_viewBoxStart() noexcept
{
    Log(L"tessal_viewBoxStart");
}

[[gnu::visibility("default")]] void CompelWindowClose() noexcept
{
    Log(L"CompelWindowClose");
}

[[gnu::visibility("default")]] void tessal_Set_gbl_adoiDoubleClick(host::ObjectId object) noexcept
{
    Log(L"tessal_Set_gbl_adoiDoubleClick " + std::to_wstring(object.IsNull() ? 0 : 1));
}

[[gnu::visibility("default")]] void KXAddinAutoCommParam(int mode, host::ObjectId part,
                                                         host::Point3d point) noexcept
{
    wchar_t text[96];
    std::swprintf(text, 96, L"KXAddinAutoCommParam %d %d %g,%g", mode, part.IsNull() ? 0 : 1,
                  point.x, point.y);
    Log(text);
}

}  // extern "C"
