// The main plug-in as the calculation add-in sees it: each export looked up by name at every call
// through the add-in frame's binder. A missing module or export makes the binding answer its
// failure value and call nothing. The function types are written here as the add-in interface
// declares them; the add-in includes no header of the main plug-in.
#pragma once

#include "AddIn/shared/main_plugin_exports.h"  // KXMenuParam, the menu entry the add-in offers

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <string_view>
#include <vector>

namespace host {
class Entity;
}

// The main plug-in's annotation settings record, field for field as its interface fills it.
struct KXAnnoParam {
    int ductHeightNote = 0;
    int ductSizeNote = 0;
    int ductUseNote = 0;
    double ductTextHeight = 0.0;
    std::wstring ductHeightSuffix;
    std::wstring ductSizeSuffix;
    double ductRouteDistance = 0.0;
    double ductWidthFactor = 0.0;
    int pipeHeightNote = 0;
    int pipeSizeNote = 0;
    double pipeTextHeight = 0.0;
    std::wstring pipeHeightSuffix;
    std::wstring pipeSizeSuffix;
    double pipeRouteDistance = 0.0;
    double pipeWidthFactor = 0.0;
};

namespace kxcal {

inline constexpr wchar_t kMainModule[] = L"Tarvo.arx";

// The main settings file's path, copied; empty without the module or export.
std::wstring CalMain_GetIniFile();
// value is emptied, then receives the key of the main settings file; 0 without the export, else 1.
int CalMain_GetConfigData(std::wstring_view section, std::wstring_view key, std::wstring& value);
// Hands the group caption and the entries over; 0 without the export, else 1.
int CalMain_AddMenu(const std::wstring& group, const std::vector<KXMenuParam>& entries);
// The object's KX_ATTR value of the four-character code into value (emptied first); 0 without the
// export or when the object cannot be opened, else 1.
int CalMain_GetAttData(host::ObjectId id, std::wstring_view code, std::wstring& value);
// The first KX_LINK field as a number, -1 without the record; -1 without the export, 0 when the
// object cannot be opened.
int CalMain_GetRootKind(host::ObjectId id);
// The object's part name into name (emptied first); 0 without the export or object, else 1.
int CalMain_GetRtKind(host::ObjectId id, std::wstring& name);
// The members of the object's route group collected for the mode into ids; 0 without the export
// or object (ids untouched), else 1.
int CalMain_GetLinkRoot(int mode, host::ObjectId id, host::ObjectIdList& ids);
int CalMain_GetLinkRootEX(host::ObjectId id, host::ObjectIdList& ids);
// The drawing's global scale; 0 without the export.
double CalMain_GetScale();
// The route search's result unchanged; -1 without the export.
int CalMain_RootSearch(int mode, int secondMode, int routeKind, host::ObjectId start,
                       host::ObjectId end, host::Point3d point, int flag,
                       host::ObjectIdList* members, host::ObjectIdList* further);
// Cuts the duct piece at point and builds a reducer between the two sizes (whole mm); the out ids
// are the start-side piece, the reducer and the end-side piece. 0 without the export (out ids
// unset), else 1.
int CalMain_DuctCreateHopper(host::ObjectId piece, host::Point3d point, int flag,
                             const int firstSize[3], const int secondSize[3],
                             host::ObjectId& firstPiece, host::ObjectId& reducer,
                             host::ObjectId& secondPiece);
// The main plug-in's current annotation settings into record; 0 without the export, else 1.
int CalMain_GetAnnoParam(KXAnnoParam& record);
// A new text (not in the drawing) into entity, owned by the caller; false, entity null, without
// the export or when it made none.
bool CalMain_CreateText(host::Entity*& entity, host::Point3d position, std::wstring_view text,
                        double rotationRad, int justification, double height, double widthFactor,
                        bool singleLine);

// The pipe kind (attribute S040); empty when the binding fails.
std::wstring CalMain_PipeKind(host::ObjectId id);
// The drawing scale divided by divisor (0 without the main plug-in or for a divisor of 0).
double CalMain_ScaleBy(double divisor);
// 2 when section "Custom", key "CustomName" of the main settings holds a name (blanks trimmed),
// else 1 (also without the main plug-in).
int CalMain_CustomerVariant();

}  // namespace kxcal
