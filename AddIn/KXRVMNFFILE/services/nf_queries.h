// Read-only queries of the NF export: the main settings file and the main plug-in, the project's
// floor list, the drawing frame's project and floor, a block's link and parameter records,
// rotations, part kinds and shapes, handles, folders, and a zoom to one element. They change
// nothing in the drawing (the zoom changes the view only) and keep no state.
#pragma once

#include "host/base/text.h"
#include "host/db/fwd.h"
#include "host/db/ids.h"

#include <string>
#include <string_view>

// KXAddinGetIniFile of the loaded Tarvo.arx; empty when the module or export is missing.
std::wstring NfQry_SettingsFileName();
// Key ｼｽﾃﾑ of section 環境設定 of that settings file; empty when missing.
std::wstring NfQry_SystemFolder();
// The level of the drawing's floor above the building datum (minus the floor height of the
// datum height 0); 1 when the main plug-in's export cannot be found.
double NfQry_FloorOffset();

// The floors of the customer project named by the text before the first "|" of project: their
// names and elevation texts from "<system folder>\Custom\<project>\RVM.prj", sections KIKI-001,
// KIKI-002, ... up to the first with an empty FLOOR or ELEV. Both lists emptied first; nothing
// more for an empty project, a project file without NAME, or a project name that is not one
// plain folder name (a separator or ".." in it).
void NfQry_ProjectFloors(std::wstring_view project, host::StringList& floorNames,
                         host::StringList& elevations);
// The drawing frame's floor name (its KX_FLOOR record) when the frame has a project text; else
// empty.
std::wstring NfQry_DrawingFloorName();
// The one-character floor code of a floor name: mode 1 by the fixed names B3F ... 4F, mode 2 by
// the position of the name in the frame project's floor list ("EL" entries not counted); one
// blank when the name is not found, past the tenth floor, or for any other mode.
std::wstring NfQry_FloorCode(std::wstring_view floorName, int mode);
// While one lives (an export run), mode 2 reads the frame project's floors once: every element
// asks for its floor code, and a drawing of many frames would otherwise walk them and read the
// project file at each ask. Outside a run nothing is kept.
class NfQry_RunFloorsScope {
public:
    NfQry_RunFloorsScope();
    ~NfQry_RunFloorsScope();
    NfQry_RunFloorsScope(const NfQry_RunFloorsScope&) = delete;
    NfQry_RunFloorsScope& operator=(const NfQry_RunFloorsScope&) = delete;
};
// The first block reference in model space named KX_WAKU (any case); the null id when none.
host::ObjectId NfQry_FrameBlock();
// The project text of the frame: its KX_PROJECT record's first string up to the first "|".
std::wstring NfQry_FrameProject();

// Field 3 (flag set) or field 5 of the block's KX_LINK record as an integer: 0 when positive; -1
// null id, -2 no record, -3 too few fields, -4 not positive (number still given). The record
// writers know it as NfRec_GetLinkField.
int NfQry_LinkNumber(bool flag, host::ObjectId id, int& number);
// 0 with the KX_PROG_PARTS record of the block reference's definition in strings; else -1.
int NfQry_ProgPartsData(host::ObjectId id, host::StringList& strings);
// 0 with value = the rest of the first string that begins with key; else -1, value unchanged.
int NfQry_ValueAfterKey(const host::StringList& strings, std::wstring_view key, std::wstring& value);
// The same as true or false; value emptied first.
bool NfQry_FindKeyValue(const host::StringList& strings, std::wstring_view key, std::wstring& value);
// NfQry_ValueAfterKey on the entity's KX_DUCTPARA record.
int NfQry_DuctParaValue(host::ObjectId id, std::wstring_view key, std::wstring& value);
// The fitting code, variant number, parameter names and up to 50 numbers of the entity's
// KX_DUCTPARA record (numbers all 0 first); -1 when numbers is null, else 0.
int NfQry_DuctParaList(host::ObjectId id, std::wstring& fittingCode, int& variant,
                       host::StringList& parameterNames, double* numbers);
// True for a block reference, with its rotation rounded to whole degrees (360 gives 0).
bool NfQry_RotationDegrees(host::ObjectId id, int& degrees);
// 0 with the exact rotation in degrees; -1 null id, -2 cannot be opened, -3 no block reference
// (degrees 0 then). The record writers know it as NfRec_GetBlockRotation.
int NfQry_BlockRotation(host::ObjectId id, double& degrees);
// 1 rectangular ("KAKU"), 0 round ("MARU") by S016, else S041; -1 otherwise.
int NfQry_Shape(host::ObjectId id);
// From the part name: 0 none; "RT..." 1 rectangular, 2 round, else 0; a name of at most four
// characters -1; "RBS?" with the fourth character neither "L" nor "T" 3; else -1.
int NfQry_PartKind(host::ObjectId id);
// The entity with the handle (hex text) in the working drawing; the null id when none.
host::ObjectId NfQry_IdFromHandle(std::wstring_view handle);
bool NfQry_IsDirectory(std::wstring_view path);
// Highlights the entity and centres the current view on its extents: factor >= 0.1 sizes the view
// to factor times the extents, a smaller one keeps the height VIEWSIZE. False when the entity
// cannot be opened.
bool NfQry_ZoomToEntity(host::ObjectId id, double factor);
