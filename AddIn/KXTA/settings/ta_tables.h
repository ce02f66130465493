// The interference add-in's tables: the shared line reader and field splitter, the sleeve
// allowance and size look-ups, the standard round sleeve sizes, the sleeve attribute template,
// the pipe material tables and the three tables of the sleeve-creation dialog. Every look-up
// reads its file anew; a row lacking a column a look-up compares or takes is never found.
#pragma once

#include "host/db/ids.h"

#include <string>
#include <string_view>
#include <vector>

namespace kxta {

// One row of "スリーブ.csv": key (columns 1 and 2 joined by "|"), attribute ID, value, and the
// tail ("|" + column for each column from 5 to the next-to-last).
struct SleeveTemplateRow {
    std::wstring key;
    std::wstring attributeId;
    std::wstring value;
    std::wstring tail;
};

// One row of a pipe material table.
struct MaterialRow {
    std::wstring material;
    double nominalSize = 0.0;
    double second = 0.0;
    double outerDiameter = 0.0;
    double fourth = 0.0;
    double fifth = 0.0;
    std::wstring sixth;
    std::wstring seventh;
};

// The rows of the sleeve-creation dialog's tables, all texts.
struct RouteSymbolRow {
    std::wstring useSymbol, routeSymbol;
};
struct SleeveSizeRow {
    std::wstring useSymbol, sizeX, sizeY;  // an empty sizeY means sizeX
};
struct MountHeightRow {
    std::wstring useSymbol, height;
};

// Every line of the file that is not empty and does not begin with "#", untrimmed; false when
// the file cannot be read.
bool ReadTableLines(std::wstring_view path, std::vector<std::wstring>& lines);
// Pairs of spaces removed, cut at separator, pieces trimmed, double-quoted pieces joined again;
// the number of fields. An empty separator gives the whole line as one field.
int SplitFields(std::wstring_view line, std::wstring_view separator,
                std::vector<std::wstring>& fields);
// "-", "‐" or "―".
bool IsWildcard(std::wstring_view text);

// Column 3 of the first row of "属性IDパラメータ.csv" with this attribute ID and value.
bool GetAttrParameter(std::wstring_view attributeId, std::wstring_view value,
                      std::wstring& parameter);

struct SleeveAllowance {
    double insulation = 0.0;  // per side
    double second = 0.0;
};
// The duct rows, three passes; outputs unchanged when none matched.
bool GetDuctSleeveAllowance(std::wstring_view use, std::wstring_view s020,
                            std::wstring_view shape, std::wstring_view s458,
                            SleeveAllowance& allowance);
// S475 of the piece when it is a number above 0 (second allowance 0, no file read), else the
// pipe rows, three passes.
bool GetPipeSleeveAllowance(std::wstring_view use, std::wstring_view s467,
                            std::wstring_view nominal, host::ObjectId piece,
                            SleeveAllowance& allowance);
// True with the sleeve size itself (passes 1 and 2, column 6); false with an allowance to add
// to the outside diameter (pass 3, column 5) or 0 when nothing matched.
bool GetPipeSleeveSize(std::wstring_view use, std::wstring_view s467, std::wstring_view nominal,
                       double& value);
// The first standard round size at least as large as size replaces it.
bool RoundUpSleeveSize(double& size);
// "スリーブ.csv" appended row by row; messages 149 (no system folder) and 150 (no file).
bool LoadSleeveTemplate(std::vector<SleeveTemplateRow>& rows);
// The template row as the attribute item a sleeve's KX_ATTR takes: ID|value + tail.
std::wstring SleeveTemplateItem(const SleeveTemplateRow& row);
// The folder the material tables are read below: the system folder, else the default folder.
std::wstring MaterialFolder();
// Column 3 of the first row of <folder>\材質\<material>-RT.CSV whose nominal size is within
// 0.00001 of the text's number.
bool GetMaterialOuterSize(std::wstring_view folder, std::wstring_view material,
                          std::wstring_view nominal, double& outerDiameter);

// The dialog's tables from the add-in folder, the list emptied first; messages 154, 155, 156.
bool ReadRouteSymbolTable(std::vector<RouteSymbolRow>& rows);
bool ReadSleeveSizeTable(std::vector<SleeveSizeRow>& rows);
bool ReadMountHeightTable(std::vector<MountHeightRow>& rows);

}  // namespace kxta
