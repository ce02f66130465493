// Small exports through which the add-ins (bound by name at run time) switch the plug-in's
// reactors, read the command in progress, push settings into its palettes, close its modeless
// windows and ask about annotations under the cursor. Each export is a firewall over the
// plug-in's own routines below; the plug-in itself calls those. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>
#include <vector>

namespace host {
class Database;
}

// WM_COMMAND parameter that tells the pipe palette its plus/minus mode changed: control 276,
// notification 1.
inline constexpr unsigned kPlusMinusControl = 276;
// Private message that makes the pipe palette reload its project data (lParam: the project name).
inline constexpr unsigned kPipeReloadProject = 0x4401;

extern "C" {

// The name of the command the editor reactor saw start; owned by the plug-in (copy it). Empty
// between commands.
[[gnu::visibility("default")]] const wchar_t* KxAddIn_cmdName() noexcept;
// Lets the database reactor erase the wiring of erased objects (nonzero) or not.
[[gnu::visibility("default")]] void KxAddIn_wirAllErase(int on) noexcept;
// Makes the pipe palette, when open, reload the current project's data.
[[gnu::visibility("default")]] void KxPipeDialogUpdate() noexcept;
// The configuration add-in's settings: count items of items (null items read as empty, items
// past count as missing). See tarvo::ApplyConfig.
[[gnu::visibility("default")]] void KxSetConfig(const wchar_t* const* items, int count) noexcept;
// Stores the pipe palette's plus/minus mode and tells the palette when it changed.
[[gnu::visibility("default")]] void KxSetPlusMinus(int mode) noexcept;
// Closes the modeless windows recorded in the common library's close slots.
[[gnu::visibility("default")]] void CompelWindowClose() noexcept;
// 1 when pipe annotations write the B size, else 0.
[[gnu::visibility("default")]] int IsAnnoInfoPipeSiDraw() noexcept;
// 1 and the text's id when a text inside block reference object lies at point (3 reals) and
// [ｵﾌﾟｼｮﾝ] ALT_NOTE_MODIFTY is on; else 0. Null arguments: 0.
[[gnu::visibility("default")]] int IsNoteModify(host::ObjectId object, const double* point,
                                                host::ObjectId* text) noexcept;
// Whether an annotation of object lies at point; its id and kind (1 size text, 2 height text,
// 3 use text, 4 other entity on the wire-size layer, 5 text there, 6 route symbol). See
// tarvo::SelectAnnotation.
[[gnu::visibility("default")]] bool IsSelectAnnotaion(host::ObjectId object, const double* point,
                                                      host::ObjectId* picked, int* kind) noexcept;
// Recomputes SELV of every model-space entity of db (the working database when null) from S401
// and SELD.
[[gnu::visibility("default")]] void RePlaceElWithFl(host::Database* db) noexcept;
// Stores the parameters of the automatic annotation modify.
[[gnu::visibility("default")]] void SetAutoModifyParam(host::ObjectId object,
                                                       host::ObjectId annotation,
                                                       const double* point, int mode) noexcept;
// Re-reads the system mode and refreshes the open route palettes when it changed.
[[gnu::visibility("default")]] void KxConfigKeitou() noexcept;
// 1 when no member of the object's groups has a route connected at its ends, else 0. See
// IsRouteFreeGroup.
[[gnu::visibility("default")]] int tessal_isConnectRoot(host::ObjectId object) noexcept;
// 0 when the parametric editing of the equipment block is prepared, else -1. See
// PrepareParamKikiEdit.
[[gnu::visibility("default")]] int tessal_SetParamKikiEditData(host::ObjectId object) noexcept;
// The nozzle add-in's start: flag = whether a placed part asks for a nozzle arrangement and text
// = the equipment number its dialog starts with; the same request again until it is cleared.
// Nothing is written for a null argument.
[[gnu::visibility("default")]] void tessal_GetInitNozzleSetParam(char* flag, std::wstring* text) noexcept;
// Clears the nozzle request.
[[gnu::visibility("default")]] void tessal_SetInitNozzleSetParam() noexcept;
// The tool add-in's start of the wiring palette: made (KX_VIEW_WIRING) unless its window exists.
[[gnu::visibility("default")]] void tessal_viewWireStart() noexcept;
// The tool add-in's start of the cable-rack palette: KX_VIEW_CRACK's routine unless the palette
// is open.
[[gnu::visibility("default")]] void tessal_viewCRackStart() noexcept;
// The tool add-in's start of the conduit palette: KX_VIEW_DENRO's routine unless the palette is
// open.
[[gnu::visibility("default")]] void tessal_viewDenroStart() noexcept;
// The tool add-in's start of the box-route palette: KX_VIEW_BOX's routine unless the palette is
// open.
[[gnu::visibility("default")]] void tessal_viewBoxStart() noexcept;

}  // extern "C"

namespace tarvo {

// The configuration add-in's items: 0 the plus/minus mode (when not empty), 3 the route symbol
// for double-to-single changes (0 when empty), 4 the single-line route symbol (when not empty;
// a change also sets the forced route-symbol flag), 8 the decimals of real values and 9 those of
// mounting heights (each when not empty). Missing items count as empty.
void ApplyConfig(const std::vector<std::wstring>& items);
// Stores the mode; on a change, sends the pipe palette (when its window exists) the plus/minus
// notification.
void SetPlusMinusMode(int mode);
// The kind of annotation of object at point, as IsSelectAnnotaion answers; nullopt when the
// option is "0". kind -1 and a null id when nothing of object is there.
struct AnnotationPick {
    host::ObjectId entity{};
    int kind = -1;
};
std::optional<AnnotationPick> SelectAnnotation(host::ObjectId object, const host::Point3d& point);
// SELV from S401 + SELD in every model-space entity of db; locked layers are unlocked for the
// write and locked again. How many records changed.
int ReplaceElevations(host::Database& db);
// Re-reads the system mode ([ｵﾌﾟｼｮﾝ] KEITOU_MODE of the settings file, then KxConfig.ini);
// true when it changed (the route palettes were refreshed).
bool RereadSystemMode();

}  // namespace tarvo
