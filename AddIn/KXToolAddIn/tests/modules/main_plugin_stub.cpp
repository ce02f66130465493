// Tarvo.arx for the editing-tools add-in's tests, loaded as a plain module beside it: the
// settings-file query over a settings file the test names, a menu-control query that only
// counts its calls (it has no menu palette), and the palette starts, the clicked-object and
// route-edit hand-overs, the window closing of click editing, the route search and the size and
// height reworks, which log their calls; a block's outline is a square of 100 about its insertion.
#include "ductform/model/entity_model.h"

#include "host/db/entities/block_reference.h"
#include "host/db/ids.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <cstdio>
#include <string>
#include <vector>

// Both types appear only as pointer results, and the functions that return them give null, so
// these declarations are enough.
class CBarMenuCtrl;
class CDuctView;

namespace {
// The text lives in a function-local static because KXAddinGetIniFile hands out a pointer into it,
// which has to outlive that call.
std::wstring& SettingsFile()
{
    static std::wstring file;
    return file;
}
// Nothing sets the count back while the module stays loaded, so the calls of one step are the
// difference between two readings.
int menuCtrlCalls = 0;
// What the annotation and part questions answer (MainStubAnswer).
int annotationKind = 0;  // 0: no annotation at the point
// These two are returned unchanged by tessal_isConnectRoot and tessal_SetParamKikiEditData; the
// starting values hold until MainStubAnswer is called.
int connectRoot = 0;
int kikiEditData = -1;
std::wstring& CallLog()
{
    static std::wstring log;
    return log;
}
// Each entry ends in a line break, the last one too, so an expected text needs it as well: two
// calls read "a\nb\n".
void Log(const std::wstring& call)
{
    CallLog() += call + L"\n";
}
// The rework calls: their values, and whether they got the piece, its point and the search's lists.
void LogRework(const std::wstring& call, host::ObjectIdList* parts,
               std::vector<host::Point3d>* points, host::ObjectIdList* members)
{
    // True for exactly one part, one point and one member that is the same object as the part.
    // KXAddinRootSearch puts its start object into the members, so this holds when the caller
    // passes the search's list on unchanged. The size checks come before front(), which must not
    // be called on an empty list.
    const bool handed = parts != nullptr && parts->size() == 1 && points != nullptr &&
                        points->size() == 1 && members != nullptr && members->size() == 1 &&
                        members->front() == parts->front();
    Log(call + (handed ? L" handed" : L" not handed"));
}

}  // namespace

extern "C" {

// The path is copied, so the caller's buffer may go after the call; null is taken as an empty
// path.
[[gnu::visibility("default")]] void MainStubUseSettings(const wchar_t* settingsFile)
{
    SettingsFile() = settingsFile != nullptr ? settingsFile : L"";
}

[[gnu::visibility("default")]] const wchar_t* KXAddinGetIniFile() noexcept
{
    // The pointer stays good only until the next MainStubUseSettings, which may move the text.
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
    // The log goes out before it is emptied, so each call covers just the steps since the one
    // before. The string crosses the module boundary as a C++ object, so both sides need the same
    // standard library.
    out = CallLog();
    CallLog().clear();
}

// All three answers are replaced together; a test that changes one has to pass the other two
// again.
[[gnu::visibility("default")]] void MainStubAnswer(int annotation, int connect, int kikiEdit)
{
    annotationKind = annotation;
    connectRoot = connect;
    kikiEditData = kikiEdit;
}

[[gnu::visibility("default")]] bool IsSelectAnnotaion(host::ObjectId, const double*,
                                                      host::ObjectId* picked, int* kind) noexcept
{
    // With no annotation the outputs are left as the caller set them. Otherwise the kind is the
    // one set by MainStubAnswer and the picked id is null, so a caller can't open an object
    // through it.
    if (annotationKind == 0)
        return false;
    *picked = {};
    *kind = annotationKind;
    return true;
}

[[gnu::visibility("default")]] void SetAutoModifyParam(host::ObjectId, host::ObjectId,
                                                       const double*, int mode) noexcept
{
    // Only the mode reaches the log, as in "SetAutoModifyParam 2"; the ids and the point are not
    // recorded.
    Log(L"SetAutoModifyParam " + std::to_wstring(mode));
}

[[gnu::visibility("default")]] int tessal_isConnectRoot(host::ObjectId) noexcept
{
    // This question is answered without a log entry, so it never shows up among the calls taken.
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
    // An id is logged as 1 when set and 0 when null, so the expected text doesn't depend on which
    // object it was.
    Log(L"tessal_Set_gbl_adoiDoubleClick " + std::to_wstring(object.IsNull() ? 0 : 1));
}

[[gnu::visibility("default")]] void KXAddinAutoCommParam(int mode, host::ObjectId part,
                                                         host::Point3d point) noexcept
{
    // The longest text the format can give is 62 characters, so it fits. The point's z is left
    // out, and %g drops trailing zeros: (100, 50.5) is logged as "100,50.5".
    wchar_t text[96];
    std::swprintf(text, 96, L"KXAddinAutoCommParam %d %d %g,%g", mode, part.IsNull() ? 0 : 1,
                  point.x, point.y);
    Log(text);
}

[[gnu::visibility("default")]] int KXAddinRootSearch(int mode, int secondMode, int routeKind,
                                                     host::ObjectId start, host::ObjectId end,
                                                     host::Point3d point, int flag,
                                                     host::ObjectIdList* members,
                                                     host::ObjectIdList* further) noexcept
{
    wchar_t text[128];
    std::swprintf(text, 128, L"KXAddinRootSearch %d %d %d %d %d %g,%g %d", mode, secondMode,
                  routeKind, start.IsNull() ? 0 : 1, end.IsNull() ? 0 : 1, point.x, point.y, flag);
    Log(text);
    // The start is appended without clearing the list first. A list that came in with an entry
    // would then hold two, and the rework after it would be logged as "not handed". Both lists
    // must be real ones, as neither pointer is tested.
    members->push_back(start);  // what the rework must be handed
    further->clear();
    return 0;
}

[[gnu::visibility("default")]] int KXAddinPipeSizeChange(const wchar_t* size,
                                                         host::ObjectIdList* located,
                                                         std::vector<host::Point3d>* points,
                                                         host::ObjectIdList* parents,
                                                         host::ObjectIdList*) noexcept
{
    // The size is joined to the text as it is and must not be null; size "50" with good lists logs
    // "KXAddinPipeSizeChange 50 handed". The last list is not looked at.
    LogRework(std::wstring(L"KXAddinPipeSizeChange ") + size, located, points, parents);
    return 0;
}

[[gnu::visibility("default")]] int KXAddinPipeHeightChange(double height,
                                                           host::ObjectIdList* located,
                                                           std::vector<host::Point3d>* points,
                                                           host::ObjectIdList* parents,
                                                           host::ObjectIdList*) noexcept
{
    wchar_t text[64];
    // %g keeps six significant digits, so 2500.5 is logged in full but 12345.67 as 12345.7.
    std::swprintf(text, 64, L"KXAddinPipeHeightChange %g", height);
    LogRework(text, located, points, parents);
    return 0;
}

[[gnu::visibility("default")]] void KXAddinDuctSizeChange(int rectangular, double size,
                                                          double height, host::ObjectIdList* parts,
                                                          std::vector<host::Point3d>* points,
                                                          host::ObjectIdList* members,
                                                          host::ObjectIdList*) noexcept
{
    wchar_t text[80];
    // A round or rectangular choice, the size and the height follow in argument order, for example
    // "KXAddinDuctSizeChange 1 300 200 handed".
    std::swprintf(text, 80, L"KXAddinDuctSizeChange %d %g %g", rectangular, size, height);
    LogRework(text, parts, points, members);
}

[[gnu::visibility("default")]] void KXAddinDuctHeightChange(int rectangular, double height,
                                                            host::ObjectIdList* parts,
                                                            std::vector<host::Point3d>* points,
                                                            host::ObjectIdList* members,
                                                            host::ObjectIdList*) noexcept
{
    wchar_t text[80];
    std::swprintf(text, 80, L"KXAddinDuctHeightChange %d %g", rectangular, height);
    LogRework(text, parts, points, members);
}

[[gnu::visibility("default")]] KXGroup* KXAddinMakeKXGroup(host::ObjectId reference, const wchar_t*,
                                                           host::ObjectIdList*) noexcept
{
    Log(std::wstring(L"KXAddinMakeKXGroup ") + (reference.IsNull() ? L"0" : L"1"));
    host::Point3d at;
    // The block is open only for this statement; if the reference can't be opened as a block, the
    // point keeps its default value.
    if (auto block = host::OpenForRead<host::BlockReference>(reference))
        at = block->Position();
    // The corners run counterclockwise from the lower left. For a block at (100, 600) they are
    // (50, 550), (150, 550), (150, 650) and (50, 650).
    const double corners[][2] = {{-50, -50}, {50, -50}, {50, 50}, {-50, 50}};
    KXGroup* group = nullptr;
    for (int i = 0; i < 4; ++i) {
        // Zeroing the entity leaves elements 2 and 5 at 0, since only x and y of the two ends are
        // filled in below.
        KXEntity line{};
        line.kind = ductform::kKindLine;
        line.value[0] = at.x + corners[i][0];
        line.value[1] = at.y + corners[i][1];
        // The remainder takes the fourth line back to the first corner, which closes the outline.
        line.value[3] = at.x + corners[(i + 1) % 4][0];
        line.value[4] = at.y + corners[(i + 1) % 4][1];
        // The first append gets a null group, and the node it returns is kept as the group; the
        // nodes of the later appends are not needed. Nothing here frees the group, which goes to
        // the caller.
        KXGroup* node = KXGrpAppendEntity(group, &line);
        if (group == nullptr)
            group = node;
    }
    return group;
}

}  // extern "C"
