// CKDuctView: the flexible-duct palette's record, the choices the flexible-duct engine reads and
// writes (section letter, line toggle, category, use, type, height reference, material, sizes,
// bend radius, the remembered plan end and the size-table path). The record has no window: the
// palette that shows it owns one of these and keeps it up to date. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

// A drop-down box: its entries and the selected one (-1 none).
struct KDuctChoiceBox {
    host::StringList items;
    int selection = -1;

    // The selected entry's text; empty when nothing is selected.
    std::wstring SelectedText() const;
};

class CKDuctView {
public:
    std::wstring m_sectionLetter;       // box 265: the letter of the section being drawn
    bool m_lineToggle = false;          // box 11021: checked draws double lines
    KDuctChoiceBox m_category;          // box 11022 (区分)
    // Box 11023 (用途): one row per use, column 1 the use's folder name.
    std::vector<host::StringList> m_useRows;
    int m_useSelection = -1;
    KDuctChoiceBox m_type;              // box 11031 (ﾀｲﾌﾟ)
    KDuctChoiceBox m_heightReference;   // box 11032: 上端, 中心, 下端
    KDuctChoiceBox m_material;          // box 11033 (材質:)
    std::wstring m_strSizeD;            // box 11026
    std::wstring m_strSizeW;            // box 11029
    std::wstring m_strSizeH;            // box 11030
    std::wstring m_strFL;               // box 11027: the height above the floor level
    std::wstring m_strRadius;           // box 11045 (R：)
    // The plan end a route drawn in a linked section drawing starts from.
    host::ObjectId m_planEndId;
    host::Point3d m_planEndPoint;
    std::wstring m_sizeTablePath;  // read by the route start

    // Column 1 of the selected use row; empty when none is selected or the row has no column 1.
    std::wstring UseFolder() const;
};

// Whether the single/double-line toggle (11021) is checked.
bool CKDuctView_IsToggleChecked(const CKDuctView& palette);
// The 1-based selection of the height-reference box (1 top, 2 centre, 3 bottom); 0 when nothing
// is selected.
int CKDuctView_GetKindNumber(const CKDuctView& palette);
// "-フレキシブルダクト" for type selection 1, "-消音フレキシブルダクト" for 2, both only when the
// category selection is not 0; empty otherwise.
void CKDuctView_GetTypeSuffix(const CKDuctView& palette, std::wstring& suffix);
// The layer and colour index of the route-layer table row whose seventh field is the longest
// leading part of path (ignoring case). 0 when found; -1 (outputs unchanged) without a match or
// a table.
int CKDuctView_GetRouteLayer(const CKDuctView& palette, const std::wstring& path,
                             std::wstring& layer, int& colour);

// The type and material texts the old-material table of the flexible-duct route folder
// ("<parts><route folder>\旧材質情報.ini", section shape word + part name, key "材質<n>") gives
// for a material number. Outputs stay unchanged when the entry is missing.
void KDuctCore_GetPartFilePaths(const std::wstring& shapeWord, const std::wstring& partName,
                                int materialNumber, std::wstring* type, std::wstring* material,
                                std::wstring* folder, std::wstring* tablePath);

// The whisker flag kept for the palette: 0 until the palette initialises, then 1 when
// [ｵﾌﾟｼｮﾝ] HIGE_KPIPE of the main settings file is "ON".
int KDuctCore_WhiskerFlag();
// The palette's initialisation of the flag.
void KDuctCore_LoadWhiskerFlag();
