// CKDuctView: the flexible-duct palette's record, the choices the flexible-duct engine reads and
// writes (section letter, line toggle, category, use, type, height reference, material, sizes,
// bend radius, the remembered plan end and the size-table path). The palette window
// (CKDuctPaletteWindow, tarvo/flexduct/palette) is this record with its controls around it and
// keeps it up to date; tests use the record alone. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace host {
struct DialogTemplate;
class Window;
}
class CDrag;
struct dragdata;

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
    std::wstring m_shapeName;         // box 11025: "Shape1" names its first entry
    int m_shapeSelection = 0;         // box 11025: the selected entry (0 the first)
    int m_heightMode = 0;             // button 11015: the height-reference mode 0 to 4
    std::wstring m_heightModeCaption; // button 11015: 上, 中 or 下

    // What the flexible-duct route drag reads and leaves.
    KDuctChoiceBox m_equipmentRiser;  // box 11024 (機器竪管): 無, 有, ...
    KDuctChoiceBox m_direction;       // list 265: the arrows ↑ ← ↓ → of the section direction
    KDuctChoiceBox m_flList;          // list 11027 (FL)
    KDuctChoiceBox m_diameterList;    // the entries of list 11026 (D)
    std::wstring m_previewTag;        // the text after "RT " of the rubber band's previews
    int m_sideAlignMode = 2;          // 1 left, 2 centre, 3 right
    int m_lastSideAlign = -1;
    int m_sideAlignCounter = 0;       // button 11009
    int m_branchVariantCounter = 0;   // button 11015
    int m_fittingChoiceCounter = 0;   // the fitting choice at a riser, counted by the palette
    int m_fittingChoicePrinted = 0;   // the counter whose prompt was printed last
    int m_levelChangeRequest = 0;     // 0 none, 1 to 4
    std::wstring m_levelChangeBaseText;
    double m_levelChangeBaseValue = 0.0;
    host::Point3d m_dragBasePoint;    // the drag base point the route code recorded
    host::ObjectIdList m_routePartIds;
    host::ObjectIdList m_routeGroupIds;
    host::ObjectIdList m_undoIds;     // parts made since the route's first piece
    // The last control states asked for: EnableControls (mode, flag), EnableShapeList (mode),
    // the level buttons 11005 to 11008 and the size lists 11029, 11030, 11026.
    int m_controlMode = -1;
    int m_controlFlag = -1;
    int m_shapeListMode = -1;
    bool m_levelButtonsEnabled = true;
    bool m_sizeListsEnabled = true;
    // The drag the palette relays notifications for; null outside KX_MAKE_KATOU.
    CDrag* m_pDrag = nullptr;
    // The window the route drag reports to by messages (0x1400 to 0x1409): the palette window.
    // Null for the record alone, whose drag reports through callbacks.
    host::Window* m_dragWindow = nullptr;
    // What the route commit writes into the records of the parts it makes.
    std::wstring m_strUseCode;  // S303 of the selected use
    std::wstring m_strSingleLinetype;
    std::wstring m_strSingleLineweight;
    std::wstring m_strDoubleLinetype;
    std::wstring m_strDoubleLineweight;

    // Column 1 of the selected use row; empty when none is selected or the row has no column 1.
    std::wstring UseFolder() const;

    // The segment drag's options: a located piece crossing the last one at 90, 135, 225 or 270
    // degrees snaps to the crossing. 0 off, 1 on, -1 just switched on (on until the next point).
    int m_crossAngleOption = 0;
};

// Template 11000 "可とう配管経路作図": the lists the route drag reads (11021, 11024, 11026,
// 11029 to 11033, 11045, 265), positions in dialog units.
host::DialogTemplate KDuctViewTemplate();

// The palette's relay of the drag notifications to the route callback list: on 0x1400 (a pointer
// move) the callbacks are asked with accepted 0 until one returns 0; on 0x1402 (an accepted point)
// with accepted 1: 0 keeps the drag going, 1 finishes the route (the route-started flag is
// cleared and, with [ｵﾌﾟｼｮﾝ] 経路継続 "ON", KX_MAKE_KATOU is sent again), other results pass on;
// on 0x1405 (the undo keyword) the last segment is undone; on 0x2400, sent after the route start
// set the riser list to "無", the drag state takes the list's selection and its riser flag and
// riser mode are cleared (0). Returns the result the drag reads: 1 after an undo, the deciding
// callback's result, -1 when no callback decided or for other messages and a null record.
int CKDuctView_RelayDragMessage(CKDuctView& palette, unsigned message, dragdata* drag);
inline constexpr unsigned kKDuctRiserListReset = 0x2400;

// The control states the route drag asks for: recorded in the palette, then applied to its
// window by the applier the window puts here when it opens (none: recorded only).
enum class KDuctControlChange { DrawingState, ShapeList, LevelButtons };
using KDuctControlApplier = void (*)(CKDuctView& palette, KDuctControlChange change);
void KDuctCore_SetPaletteControlApplier(KDuctControlApplier applier);
void CKDuctView_EnableControls(CKDuctView& palette, int mode, int flag);
void CKDuctView_EnableShapeList(CKDuctView& palette, int mode);
void CKDuctView_EnableLevelButtons(CKDuctView& palette, int flag);
void CKDuctView_GetTypeText(const CKDuctView& palette, std::wstring& text);
void CKDuctView_GetRiserText(const CKDuctView& palette, std::wstring& text);
// Flag 0: the D text rewritten as a whole number (half away from zero) when it is not one, and
// selected in list 11026, added there when missing. Flag 1 does nothing.
void CKDuctView_SelectDiameterText(CKDuctView& palette, int flag);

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
