// The unit-rate dialog bar's data: the uses chosen, the current unit-rate row, the texts of the
// current section, the section record as read back, the room name of edit 208 and the corners the
// bar keeps, with the add-in-wide state the section commands share (the current section, its
// measures and the placement frame). The bar's window shows this data; the records, the geometry
// and the part services read and write it here. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <array>
#include <string>
#include <vector>

// The texts of a section as the bar shows them and KX_GENTANIPARA keeps them.
struct GentaniSectionTexts {
    std::wstring name;
    std::wstring areaCode;
    std::wstring buildingUse;
    std::wstring roomUse;
    std::wstring width;  // metres
    std::wstring depth;  // metres
    std::wstring area;   // square metres
};

// The section record as ReadSectionRecord read it: the texts and the three measures as numbers.
struct GentaniSectionRecord : GentaniSectionTexts {
    double widthM = 0;
    double depthM = 0;
    double areaM2 = 0;
};

// The five texts of the matched row of the layer settings table and its packed colour.
struct GentaniLayerSettings {
    std::array<std::wstring, 5> texts;  // layer, colour index, red, green, blue
    int packedColour = 0;               // red | green << 8 | blue << 16
};

class CGentaniJob01 {
public:
    std::wstring m_buildingUse;  // combo 3054
    std::wstring m_roomUse;      // combo 3055
    std::wstring m_roomName;     // edit 208
    std::wstring m_unitRateText; // edit 209: the rate of the row being placed
    // Columns 0 to 6 of the room table's row being placed.
    std::array<std::wstring, 7> m_currentRow;
    // The counts of the last placement of that row: before rounding up, and the whole count.
    double m_countBeforeRounding = 0;
    int m_count = 0;
    GentaniSectionTexts m_section;           // the current section's texts
    GentaniSectionRecord m_recordRead;       // the section record as read
    host::StringList m_unitRateLines;        // the "原単位:" lines of the current section
    host::Point3d m_baseCorner{};            // the bar's base corner
    host::Point3d m_oppositeCorner{};        // the stored opposite corner
    GentaniLayerSettings m_layerSettings;    // the last layer settings looked up
    // The part being placed: the layer it goes on (empty keeps the symbol's own), its drawing
    // and attribute table, and what its symbol was last made with: the two digits of the
    // drawing's "-NN" variant, its folder below the standard parts, and the symbol scale with
    // whether the part fixes it (0 until a table without a scale sets 1.0).
    std::wstring m_equipmentLayer;
    std::wstring m_partFile;
    std::wstring m_partTable;
    std::wstring m_variantCode;
    std::wstring m_relativeFolder;
    double m_symbolScale = 0.0;
    bool m_scaleFixed = false;

    // The corners of a section block's axis-aligned extents in drawing coordinates (p1 lower
    // left, p2 upper right, p3 lower right, p4 upper left) and, for a 4-vertex outline, its
    // angle (direction vertex 0 -> 1 in whole degrees, 0 <= angle < 180; left as it was for
    // other vertex counts). False, outputs untouched, for anything but a block reference whose
    // block holds a lightweight polyline.
    static bool GetSectionBlockCorners(host::ObjectId sectionId, host::Point3d& p1,
                                       host::Point3d& p2, host::Point3d& p3, host::Point3d& p4,
                                       double& angleDeg);
    // The layer settings of a part (equipment, or route parts with isRoute) from the table the
    // main settings file names: 1 when a row matched, else 0. See layer_settings.cpp.
    int LookupLayerSettings(const std::wstring& partName, std::array<std::wstring, 5>& texts,
                            bool isRoute);
    // The plan symbol of the current part, not yet in the drawing (placement/part_symbol.cpp):
    // from the symbol drawing its table names, on the equipment layer, its members in their
    // single-line display, and the program's code layers erased from the drawing. The result of
    // KxComn_makeDxfEntity2: 0 with *entity made (the caller owns it), else nothing made.
    int MakePartSymbol(host::Entity** entity);
    // The placement frame and grid of the current section from the placement rectangle's base
    // corner, opposite corner and angle (geometry/placement_frame.cpp).
    void LayOutGrid();
};

namespace gentani {

// The add-in-wide state of the section commands.
struct SectionState {
    std::wstring sectionHandle;  // the current section, empty when none
    double widthM = 0;           // each rounded to 0.01
    double depthM = 0;
    double areaM2 = 0;
    double angleDeg = 0;         // the section angle
};

// The placement rectangle and grid, shared by the lighting-section input and the placement.
struct PlacementFrame {
    double angleDeg = 0;
    std::array<host::Point3d, 4> corners{};  // P0 base, P1 opposite, P2, P3
    int columns = 1;
    int rows = 1;
    std::vector<host::Point3d> gridPoints;
};

// The one bar of the add-in.
CGentaniJob01& GentaniBar();
// The main settings file's name as the main plug-in gave it at registration; empty without it.
// Every settings read of the add-in uses this file.
std::wstring& MainSettingsFile();
SectionState& Section();
PlacementFrame& Placement();
// Puts the bar and the shared state back as they were at load (for unload and tests).
void ResetGentaniData();

}  // namespace gentani
