// Look-ups and small records of the placement: the section-route part table, the fitting table
// values, the size text of round-duct fittings, the scale and height of an attribute list, unique
// point lists, the wall-outlet switch, the points of a part block on a layer and the design
// manager's values of a part.
#pragma once

#include "host/base/text.h"
#include "host/geom/point_vector.h"

#include <array>
#include <map>
#include <string>
#include <vector>

class CKFrameWnd;

namespace host {
class BlockReference;
}

namespace tarvo::equipment {

// The row of a section-route part table (rows of "|"-separated fields; rows of fewer than six
// fields are passed over) whose view text equals view (any case), whose angle lies within 0.2 of
// angle and whose two keys match: 0 with its view code and angle, -1 when none.
int FindSectionRoutePartIn(const std::vector<host::StringList>& rows, double angle,
                           const std::wstring& view, int firstKey, int secondKey,
                           std::wstring& viewCode, double& viewAngle);
// The same over 断面連動経路部品.csv of the system folder; -1 without the folder or the table.
int FindSectionRoutePart(double angle, const std::wstring& view, int firstKey, int secondKey,
                         std::wstring& viewCode, double& viewAngle);

// The values of rows 1 to 30 of the duct fitting table (its second fields) as reals; a row
// without a second field reads 0, as every value past the table's end.
std::array<double, 30> ReadFittingTableValues(const std::vector<host::StringList>& rows);
// The attribute table of a duct fitting placed from the duct palette's fitting choice: a tee
// whose branch leaves at 45 degrees (the eighth value of the fitting table exactly 45) is read
// from the Y-piece table, every "T字管" and "Ｔ字管" of the path becoming "Y字管"; any other
// path as it is.
std::wstring FittingAttributeTable(const std::wstring& tablePath,
                                   const std::vector<host::StringList>& fittingRows);
// The sizes of a damper fitting placed on no route, from the duct palette's fitting choice (the
// whole numbers of its values 1 and 2): "LMDP001" S121, S122 and SSP1 "WxH"; "LMDP001SS" S120
// and SSP1 of value 1. Items the list lacks are not added; other codes change nothing.
void WriteFittingChoiceSizes(const std::wstring& partCode,
                             const std::vector<host::StringList>& fittingRows,
                             host::StringList& attributes);

// SSP1 of a fitting of the folders 丸ダクト継手, フレキシブルダクト継手 and
// 消音フレキシブルダクト継手 from its D1-D4, W1, H1, W2 and H2 parameters (absent keys left out):
// D1; D1xD2; D1xD2xD3; D1xD2xD3xD4; D1xW2xH2; D2xW1x0; empty for any other combination.
std::wstring DuctFittingSizeText(const std::map<std::wstring, int>& params);
// Whether the fitting's attribute table lies in one of those folders (its last folder name).
bool IsRoundDuctFittingTable(const std::wstring& attributeTable);
// Sets SSP1 of the list when the attribute table is a round-duct fitting's; 0.
int SetDuctFittingSizeText(const std::wstring& attributeTable,
                           const std::map<std::wstring, int>& params, host::StringList& list);

// The design manager's values for the part it places (parts command "KX_DRAW_MANAGER"): when its
// frame shows tabs and the number of its selected row is 0, 1 or 3, every attribute of its grid
// but S401 (and SBNM when skipName) sets the value of that item of list. Nothing otherwise.
void CopyDesignManagerAttributes(const CKFrameWnd* frame, host::StringList& list, bool skipName);
// The same with the design-manager frame of the dockable parts palette.
void CopyDesignManagerAttributes(host::StringList& list, bool skipName);

// Element 0 gets the scale as "%5.2f" trimmed, keeping its count and name; the first S401 item
// (any case) gets the height as "%f". Nothing for an empty list.
void SetAttributeScaleAndHeight(host::StringList& list, double scale, double height);

// S401 and S304 from the main dialog bar's upper and lower heights (fields 12170 and 12171,
// trimmed): both give the lower and upper - lower, the upper alone the upper and "-", the lower
// alone the lower and "+"; neither, or no bar, empties both. Whole numbers.
void SetHeightFromDialogBar(host::StringList& list);
// The same rule over the two texts.
void SetHeightsFromTexts(host::StringList& list, const std::wstring& upper,
                         const std::wstring& lower);

// Appends point unless a listed point lies within 0.1 of it (3D): 1 appended, 0 not.
int AddUniquePoint(std::vector<host::Point3d>& list, const host::Point3d& point);
// The number of points of more that AddUniquePoint appended.
int AddUniquePoints(std::vector<host::Point3d>& list, const std::vector<host::Point3d>& more);

// The wall-outlet angle adjustment: option WALLOUTLET_ADJUSTANGLE "ON" (any case, whole value)
// and the table's WOLT 1.
bool WallOutletAdjusts(const std::wstring& option, const std::wstring& wolt);
// The same with the option of the main settings and the WOLT of the table at path.
bool IsWallOutletAdjust(const std::wstring& tablePath);

// Appends the points of the reference's definition on layer (any case), in block coordinates
// times the reference's X scale; -1 always.
int GetPointsOnLayer(const host::BlockReference& reference, std::vector<host::Point3d>& points,
                     const std::wstring& layer);

}  // namespace tarvo::equipment
