// The equipment placement palette (template 500 "機器配置"): the modeless palette through which
// a part chosen elsewhere is placed with the angle, scale, height, layer, colour, linetype and
// arrangement set in it. Besides its controls and the rules by which its fields are read and
// shown, it keeps the message that places its part on a picked pipe, the continuation flag its
// placement engine sets, and the index list of the parts chosen in it.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"
#include "host/ui/dialog.h"
#include "tarvo/equipment/palette/kiki_air_terminal.h"
#include "tarvo/equipment/palette/kiki_layout.h"
#include "tarvo/equipment/palette/kiki_route_slope_items.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CDrag;

namespace kxcomn {
class CKikiColorButton;
}
// The palette's colour swatch is the suite's colour button (kxcomn/ui/kiki_color_button.h).
using kxcomn::CKikiColorButton;
struct dragdata;

namespace host {
class Document;
struct DrawItemRecord;
class BlockReference;
class Entity;
class DataExchange;
class Menu;
class ToolTip;
enum class LineWeight : int;
}  // namespace host

// The host messages the palette answers while a drag runs: a document became active (wParam 1,
// lParam the document), the palette leaves its document for another (posted to itself, lParam
// the document) and the host's keep-focus query.
inline constexpr host::MessageId kKikiDocumentActivated = 0x4400;
inline constexpr host::MessageId kKikiLeaveDocument = 0x4402;
inline constexpr host::MessageId kKikiKeepFocus = 0x7101;

// The part a command hands the palette: the first text is the part's drawing path; the others
// and the integer are the command's.
struct KikiPartRecord {
    std::wstring drawing;
    std::wstring second;
    std::wstring third;
    int number = 0;
};

// The working state the placement engine and the palette's routines share through the palette.
struct KikiWorkingState {
    host::StringList attributes;  // the KX_ATTR elements of the part to place or taken over
    std::wstring scaleText, heightText, viewText;  // taken over from an existing part
    // The layer-table row that matched the part: layer, colour index text, red, green, blue.
    std::array<std::wstring, 5> layerSettings{};
    std::wstring viewLinkText, partFolderText;    // fields 3 and 4 of a kind-0 KX_LINK record
    std::wstring linkText1, linkText2;            // fields 1 and 2 of a kind-1 KX_LINK record
    std::array<std::wstring, 5> routeSettings{};  // of the route a riser belongs to
    std::wstring blockNameText;                   // the part block's name or prefix
    std::wstring s501Text;
    int placementType = 0;
    host::Window* sourcePalette = nullptr;
    bool riserOfSource = false;
    bool selectionSetAside = false;  // the drag set the quick-selection record aside
    int riserCentreState = -1;  // -1 not offered, 0 offered and off, 1 on
    host::ObjectId chosenRiser;
    int inLineInsertion = 0;
    double effectiveScale = 1.0;
    bool fixedScale = false;  // the part keeps the palette's magnification (no SSCL list)
    std::array<host::Point3d, 4> outlineCorners{};
};

// The handlers' own state in the palette.
struct KikiHandlerState {
    host::ObjectIdList placedParts;
    std::wstring pendingButton;  // "置" or "個" asked for while the drag runs; empty when none
    std::array<double, 2> width{}, depth{};  // the part's width and depth, twice
    bool staysOpen = false;                  // the palette is kept after the drag
    int betweenPicks = 0;  // "2部品間": reference points accepted before the placing one
    int arrangementItems = 0;
    // The counts, pitches and angles of the last batch move.
    int savedCountFront = 1, savedCountDepth = 1;
    double savedPitchFront = 0, savedPitchDepth = 0, savedAngle = 0, savedPickedAngle = 0;
};

// What the located-entity test took, for the preview update and the placement.
struct KikiLocateState {
    bool angleAdopted = false;     // the preview was turned to the located piece
    bool rebuildPreview = false;   // the preview update builds the preview again
    std::wstring planeHandle;      // first element of the located section piece's KX_PLANE
    host::ObjectIdList lines;      // guide lines (one or two)
    host::ObjectIdList curves;     // guide arcs and circles
    int lineOrCurve = 0;           // 0 the last guide was a line, 1 an arc or circle
    bool tookCurve = false;        // an arc or circle was taken since the layout started
    int twoPartStage = 0;          // "2部品間": 0, 1 or 2 parts picked
    std::array<host::ObjectId, 2> twoParts{};
    std::array<host::Point3d, 2> twoPartPoints{};
    host::ObjectId riserPart, firstLocated;
    host::ObjectId adoptedPiece;   // the route piece whose style the palette took last
    host::ObjectId boundPiece;     // the route piece the palette is bound to
    int locateMode = -1, locateCount = -1;  // given to the drag last
    int singlePicks = 0;           // successive single-line guide picks
};

// What the preview update remembers between updates.
struct KikiUpdateState {
    int countFront = -1, arrayCount = -1, doubleLine = -1;
    std::wstring layer, linetype;
    int colour = -1;
    bool styled = false;
    bool anglePending = false;
    int layout = 0;
    int arrayCountNow = 1;
    host::Point3d lastPosition;
    double lastAngle = 0, lastScale = 1;
    std::wstring toolTipText;  // the part's tooltip; its 倍率 item gives the magnification
    bool flangeSet = false;     // the preview is a flange set
    tarvo::equipment::KikiAirTerminal airTerminal;
    // A variable part chosen from a folder with a through-hole placement table: placed on a route
    // piece it cuts only wiring routes.
    bool throughHole = false;
    host::ObjectId placedThroughHole;  // this placement's through-hole, finished at its end
    host::Document* restartDocument = nullptr;
    host::Document* startDocument = nullptr;
    // The reverse button's state last acted on, and the fitting's $VER text kept for it.
    bool reversed = false;
    std::wstring reverseVersion;
    // The duct route piece an air terminal follows: its slope data, and the customer variant's
    // record of the terminal on it (emptied once written); both cleared at each update.
    tarvo::equipment::KikiRouteSlope routeSlope;
    host::StringList slopeRecord;
};

// The choice the replace command takes over from a cancelled placement.
struct KikiPendingReplacement {
    bool pending = false;
    host::ObjectId preview;
    std::wstring table, command, linetype, colour, layer, drawing, description1, description2,
        linkSource, linkIndex;
    // The link fields of the new parts and, for copies, the source's records.
    std::wstring category1, category2, viewCode, partFolder, toolTip, copiedLink;
    host::StringList copiedAttributes;
    // A copy of the palette's preview in its own block, outside the drawing.
    std::shared_ptr<host::BlockReference> templatePart;
    double scale = 1, height = 0;
    int doubleLine = 0, centreLine = 0, kind = 0;
    int replaceMode = 0;  // 1 "置" (every selected entity may be replaced), 2 "個"
};
// Keeps the choice for the replace command (KX_KIKI_REPLACE).
void SetPendingReplacement(const KikiPendingReplacement& choice);
KikiPendingReplacement& PendingReplacement();

// The settings a replaced palette hands its successor: the layer combo's index, colour, angle,
// base angle, quarter turn, scale, height and grip number.
struct KikiSavedSettings {
    int layerIndex = -1;
    host::Rgb colour{0, 0, 0};
    double angle = 0, baseAngle = 0, turn = 0, scale = 1, height = 0;
    int gripNo = 0;
};

class CKikiDlg : public host::Dialog {
public:
    // An empty part in mode 0.
    CKikiDlg();
    // Every member at its default, the part record copied, then mode and compact flag set.
    CKikiDlg(const KikiPartRecord& part, host::Window* parent, int mode, int compact);
    ~CKikiDlg() override;

    // Set by the placement engine while the placement is to go on after an OK; clear at start.
    bool IsContinuing() const { return m_continuing; }
    void SetContinuing(bool on) { m_continuing = on; }
    // The indexes of the parts chosen in the palette, in the order chosen.
    std::vector<int>& IndexList() { return m_indexList; }
    const std::vector<int>& IndexList() const { return m_indexList; }

    // The drag's messages (kiki_drag_update.cpp, kiki_drag_locate.cpp, kiki_drag_notify.cpp).
    // The preview update: every preview copy laid out, styled and counted for the cursor; 1.
    host::LResult OnDragUpdate(host::WParam wParam, dragdata& data);
    // A view chosen while the part is on a located route piece builds the copies anew; without
    // a route piece the view goes back.
    void ApplyViewChange(const dragdata& data, CDrag& drag, int arrayCount);
    // Every preview part moved, turned and scaled to its place in the rows for the cursor, the
    // copies pitchFront apart along a row and the rows pitchDepth apart.
    void LayOutCopies(const host::Point3d& cursor, CDrag& drag, double pitchFront,
                      double pitchDepth);
    // A variable part drawn into a picked outline: its first copy goes to the outline's reference
    // side; the outline's point is handed to the drag once, or the outline is drawn again.
    void FinishOutlinePart(CDrag& drag);
    // The four edges of the layout rectangle being picked, as guide lines of the preview.
    void AppendLayoutGuides(const host::Point3d& cursor, CDrag& drag);
    // The base angle taken from the located line or route piece while the angle pick is pending.
    void TakePendingAngle(host::ObjectId located);
    // A route-part palette's copy follows the located entity: cursor moves onto the nearest port
    // of equipment (the height by the port's record) or a route piece's axis (its angle and
    // style); a pipe route end with part contact off asks for the drawing of its size and view.
    void FollowLocatedEntity(const dragdata& data, host::Point3d& cursor);
    // A part that follows a riser ("PQV10001"), on located equipment, stands on the part the
    // palette lists, the riser a click found (m_riserId): at its insertion point, turned as it
    // is, at its S401 unless a height was typed; true then. With no entity held any more the
    // riser is let go.
    bool FollowListedPart(const dragdata& data, host::Point3d& cursor);
    // Whether the placement attaches to the offered entity (data.locate.id): 0 takes it, other
    // values refuse it (-1 also makes the drag give up its polyline pass).
    host::LResult OnDragLocate(dragdata& data);
    // A located route symbol with the riser choice offered: the riser part connected to it is
    // kept (and located instead when the riser centre is on); in 3D its height is taken.
    void TakeRiserNextTo(dragdata& data);
    // The height of an air terminal placed on the side of the located duct (customer variant RVM).
    void TakeSideTerminalHeight(host::ObjectId located);
    host::LResult OnDragCancel(dragdata& data);
    // An accepted point: 0 ends the drag.
    host::LResult OnDragAccept(dragdata& data);
    host::LResult OnDragEnterDrawing();
    host::LResult OnDragUndo();
    host::LResult OnDragStart(dragdata& data);
    // Keyword "F": the height of a picked part (after button 437), else the base angle of a
    // picked line or segment.
    host::LResult OnDragFree(dragdata& data);
    // The end of an edit of the control, as when it loses the focus.
    void EndEditOf(int id);
    host::LResult OnDragOption(dragdata& data);
    host::LResult OnDragFilter(dragdata& data);
    host::LResult OnDocActivated(host::WParam wParam);
    host::LResult OnLeaveDocument(host::LParam document);
    // The intersection of the first two entities of ids, both extended; false when there are
    // fewer than two, one cannot be opened or they do not cross.
    static bool IntersectPickedPair(const host::ObjectIdList& ids, host::Point3d& point);
    // The palette takes the layer, colour, line weight and height of a route piece (of the piece
    // connected at an "RB" symbol); 0, -1 when there is none.
    int AdoptRouteStyle(const std::wstring& name, host::ObjectId id);
    // The height the "FL" text of a picked text gives (the first integer of its half-width form).
    static std::optional<int> FloorLevelOfText(const std::wstring& text);

    // The set-up of the palette for its kind (kiki_setup.cpp); false when it cannot be used.
    bool OnInit() override;
    void ExchangeData(host::DataExchange& exchange) override;
    // Enter and Escape reach the focused control instead of closing the palette.
    bool PreTranslate(host::Message& m) override;
    void OnAccept() override;
    void OnDismiss() override;
    host::LResult OnMessage(host::Message& m) override;
    // Removes the highlight from the entities in m_highlighted (those that cannot be opened are
    // passed over), then destroys the window.
    bool DestroyWindow();

    // The edit fields' exchanges (rules in kiki_values.h); a missing control is skipped.
    void ExchangeAngle(host::DataExchange& exchange, int id, double& value);
    void ExchangeCount(host::DataExchange& exchange, int id, int& value);
    void ExchangeReal(host::DataExchange& exchange, int id, double& value);
    void ExchangeScale(host::DataExchange& exchange, int id, double& value);
    void ExchangeHeight(host::DataExchange& exchange, int id, double& value);
    void ExchangeLength(host::DataExchange& exchange, int id, double& value);

    // The turn, grip and view buttons; 1 always.
    int HandlePaletteButton(int id);
    // A combo's selection change (code 1) or edit change (code 5); 1.
    int DispatchComboNotify(host::WParam commandWord);
    // An edit that lost the focus (notification 512 in the high half of wParam): its text is
    // checked and the fields updated; 1 always.
    int OnEditKillFocus(host::WParam wParam);
    // Puts defaultText into the control when text fails the check of kind (kiki_values.h).
    void CheckNumericText(int kind, const std::wstring& text, int controlId,
                          const std::wstring& defaultText);
    void CheckNumericEditText(int kind, const std::wstring& text, int controlId,
                              const std::wstring& defaultText)
    {
        CheckNumericText(kind, text, controlId, defaultText);
    }

    // The view that follows view (see the view button); m_partRecord.drawing and turnDeg change
    // only when another view is accepted.
    int ChooseNextView(int view, double& turnDeg);
    // The level link: 0 height to level, 1 level to height, 2 floor changed.
    void SyncFloorLevel(int how);
    // The level of the selected floor above the reference; 0 without a combo or floor table.
    double GetFloorLevel(int comboId, const host::StringList& names,
                         const host::StringList& heights) const;
    std::wstring FormatLevelText(const std::wstring& value) const;
    double AddFloorLevel(double value) const;

    // Fills and selects the floor combo from the current project.
    void FillFloorCombo();
    // Takes the settings of an existing part; 0.
    int ReadPartSettings(host::ObjectId part);
    // Takes the settings of the first part of the pick-first set that carries KX_ATTR; 0, or -1
    // without a pick-first set.
    int ReadImpliedSelection();
    // The row of the layer table whose folder is the longest leading part of the folder key,
    // folders compared without case and whether named whole or below the standard-parts folder;
    // false when none.
    bool LookUpLayerSettings(const std::wstring& key, std::wstring& layer, std::wstring& colour,
                             std::wstring& red, std::wstring& green, std::wstring& blue,
                             int routeTable);
    // The part a copy or move works on: for the batch move (kind 7) its reference part; else the
    // copy source, or the first part of the pick-first set that carries KX_ATTR. Null for none.
    host::ObjectId CopySourceId() const;
    // Layer, colour, height and scale of that part (its KX_ATTR scale, or by its SSCL list for a
    // single-line part with one); false when there is none or it carries no KX_ATTR.
    bool ReadCopySource();
    // The first part of the pick-first set that carries KX_ATTR: its block, name, angle and
    // scale; 0, or -1 without a pick-first set.
    int PickPartFromImpliedSelection(host::ObjectId& block, std::wstring& name, double& angle,
                                     double& scale, host::ObjectId* entity = nullptr);
    // The colour index the swatch shows.
    int GetColorIndex() const;
    // The index text's colour when below 256; else the text becomes the index nearest rgb.
    int ResolveLayerColor(host::Rgb rgb, std::wstring& indexText) const;

    // Adds the layer name to the layer combo when no item equals it.
    void AddLayerChoice(const std::wstring& layer);
    void AddLayerToCombo(const std::wstring& layer) { AddLayerChoice(layer); }
    // Refills m_viewNext and m_viewTurn from the SVSS value of the current part's table.
    void BuildViewList();
    void RebuildViewTable() { BuildViewList(); }
    // Selects the placement method by index (0-5; others "単独") and applies it.
    void SetPlacementMethod(int index);
    // The scale the part block takes, from the mode, the scale and the drawing scale; 0.99 to
    // 1.01 become 1. Kept as the working state's effective scale.
    double ComputeScaleFactor();
    double ComputeEffectiveScale() { return ComputeScaleFactor(); }

    // The part block's definition as KXF lines into lines (kiki_preview_figure.cpp).
    void WritePreviewFigure(const host::BlockReference& reference, host::StringList& lines);
    // Gives the members of the part block the palette's layer, colour and linetype
    // (kiki_part_style.cpp).
    void PreparePartMembers(host::BlockReference& reference, const std::wstring& layer,
                            const std::wstring& colourIndex, const std::wstring& linetype,
                            bool keepLinetype, bool nested = false);
    // Builds the part for the placement type, prepares it and runs the placement drag; false
    // when nothing was dragged (kiki_placement_drag.cpp).
    bool StartPlacementDrag(int type, host::Window* source, int* result = nullptr);
    // The palette's layer, colour and linetype on a preview (and its members).
    void StylePreview(host::Entity& entity);
    // The next placement's preview of the running drag's type, styled and appended to the drag;
    // false when it cannot be built.
    bool AppendNextPreview();
    bool KikiDlg_StartPlacement(int type, host::Window* source, int* result = nullptr)
    {
        return StartPlacementDrag(type, source, result);
    }

    // The route defaults of an opener (kiki_route_defaults.cpp): the part folder of the route
    // kind, its layer and colour from the route layer table, the linetype, the layer list and the
    // height of the owner palette. 0; -1 without the standard-parts folder.
    int ApplyRouteDefaults(int routeKind);
    // The drawing's unlocked layers whose names do not begin with "_KX_", in table order, into
    // the layer combo; then the palette's layer, selected.
    void FillLayerCombo();
    // Shows, enables and resets the arrangement controls for the operation code (kiki_layout.h).
    void ShowLayoutControls(int operationCode);
    // The operation of the index (0-5; another index changes nothing): its code, grip point and
    // arrangement controls, remembered for the next palette.
    void SelectOperation(int index);
    // Operation code 0, the remembered operation text emptied, the rectangle points reset.
    void ResetLayoutPoints();
    // The palette's own control handlers (kiki_handlers.cpp); true when the command was theirs.
    bool HandleOwnControl(int id, int code);
    // The colour dialog on the current colour; on OK the colour and the swatches change.
    void ChooseColour();
    // "置" (1) and "個" (2): the replace request set, withdrawn or refused in a section drawing.
    void RequestReplace(int request);
    // The pending request handed to the replace command with a copy of the preview as its
    // template, and that command sent; the request is cleared.
    void HandOverForReplace(const host::Entity* preview);
    // The settings kept when the palette is replaced, and their restoring into a new palette
    // (kiki_part_records.cpp).
    KikiSavedSettings SaveSettings() const;
    void RestoreSettings(const KikiSavedSettings& saved);
    // SELV (the height above the reference), SFLN (the chosen floor) and SELD (its level) into
    // the attribute list.
    void WriteElevationItems(host::StringList& list, const std::wstring& heightText) const;
    // The shape-change menu's entries (200 "形状変更", 300 + k the k-th size); others nothing.
    void OnShapeSizeMenu(int index);
    // The swatch and the main dialog bar's copy take the palette's colour.
    void ShowColour();

    // Members (their meaning in the palette's documentation).
    KikiPartRecord m_partRecord;
    int m_mode = 0;
    int m_compact = 0;
    std::unique_ptr<CKikiColorButton> m_colourButton;
    int m_operationIndex = -1, m_operation = -1;
    double m_angle = 0, m_scale = 0, m_pickedAngle = 0;
    int m_countFront = 1, m_countDepth = 1;
    double m_pitchFront = 0, m_pitchDepth = 0;
    double m_height = 0, m_offset = 0;
    int m_doubleLine = 0, m_doubleLineAtStart = 0;
    int m_centreLine = 1;
    int m_gripNo = 0;
    std::wstring m_gripText;
    int m_gripCount = 1;
    std::wstring m_layer, m_colourIndex, m_linetype;
    host::Rgb m_colourRgb{192, 192, 192};
    double m_turnAngle = 0;
    host::ObjectId m_baseEntity;
    int m_view = 1, m_prevView = 1;
    double m_prevTurnAngle = 0;
    std::vector<unsigned> m_viewNext;
    std::vector<double> m_viewTurn;
    double m_floorLevel = 0, m_floorLevelForTexts = 0;
    host::StringList m_floorNames, m_floorHeights;
    bool m_elLock = true;
    std::wstring m_rememberedSize;
    int m_riserFound = 0;
    int m_contactKind = 0;
    host::ObjectId* m_riserId = nullptr;
    host::ObjectId m_riserHeld;  // what m_riserId points at while the drag follows a riser
    int m_partView = 1;
    host::ObjectIdList m_highlighted;
    CDrag* m_drag = nullptr;
    std::unique_ptr<host::Menu> m_menu;
    host::WindowHandle m_elEdit, m_floorCombo, m_reverseButton;

    KikiWorkingState m_work;
    KikiHandlerState m_handlers;
    KikiLocateState m_locate;
    KikiUpdateState m_update;

    // Set by the openers.
    host::Window* m_ownerPalette = nullptr;
    host::WindowHandle m_ownerWindow;  // the owner palette's own window
    std::vector<int> m_disabledIds;  // the owner palette's selectors, enabled after the drag
    std::wstring m_category1, m_category2, m_category3, m_subCategory1, m_subCategory2;
    std::wstring m_partName;     // the block-name prefix: "RBS" a riser, "RB" another part
    std::wstring m_linkText, m_partTable, m_initHeight;
    std::wstring m_partFolder;  // the route kind's part folder (ApplyRouteDefaults)
    host::ObjectId m_moveReference;  // the batch move's reference part (kind 7)
    double m_scaleBase = 0.01;
    double m_routeFactor = 1.0;  // the owner route's display factor
    bool m_wallOutletAdjust = false;
    // Read at set-up.
    double m_drawingScale = 1.0;
    int m_lineWeight = 0;
    int m_replaceRequest = 0;  // 0 none, 1 "置", 2 "個"
    int m_copyMode = 1;        // the copy palette: 1 copy, 0 move
    bool m_heightPick = false;
    bool m_setUpFailed = false;
    host::StringList m_sizeTexts;  // the sizes the shape-change menu offers
    tarvo::equipment::KikiLayoutRect m_layoutRect;
    std::unique_ptr<host::ToolTip> m_toolTip;  // the controls' tips ("動作選択", "画層", ...)

private:
    // The floor list and level field (floor mode in a plan drawing, kinds 0, 1, 2, 5 and 6 only)
    // and the hidden reverse button.
    void MakeRunTimeControls();
    // Floor mode's row under button 2020: the floor list, the height button and field moved
    // there and the level field, with their labels; the palette grows to hold it.
    void MakeFloorRow();
    // WM_COMMAND: the shared buttons, the own handlers, the edit checks and the combos.
    host::LResult OnPaletteCommand(host::Message& m);
    // Step 5 of the set-up: line weight, folder defaults, scale and height by the kind.
    void ReadKindDefaults();
    // The tips of the operation, layer, linetype and button controls.
    void AddControlTips();
    void ShowButtonPictures();  // the pictures of 2020, 2026, 2021 and 2029
    // Steps 14 to 19: heights off, the pick-size and keep-vertical buttons.
    void ApplyOptionButtons();
    // The height and floor a pending variable-part request names (kind 5).
    void ApplyVariableRequest();
    // The duct palette's five selections joined give the project's duct system record: its
    // layer and colour number; false when the record is not there.
    bool FindProjectDuctSystem(std::wstring& layer, std::wstring& colour) const;
    // The part's width and depth, rounded to 3 decimals, into the handlers' pairs.
    void RecordPartSize(const host::Entity& entity);
    // The riser-centre state for the drag: -1 unless the mode and the option offer it.
    void OfferRiserCentre();
    void FillOperationList();
    // The palette's linetypes into combo 2028, each row drawn as its sample.
    void FillLinetypeCombo();
    bool DrawLinetypeItem(host::DrawItemRecord& record) const;
    void OpenGripDialog();
    // A new insertion entity of the current part, styled as the palette's part, in place of the
    // running drag's previews; false when no drag runs or none could be made.
    bool RemakeDragPart();
    // After a placement the reverse button, when it was offered, is unchecked, disabled and
    // hidden again.
    void ClearReverseButton();
    // The information box of this placement's through-hole, when it is the first part placed.
    void FinishThroughHole(host::ObjectId firstPlaced);
    // An air terminal's placed arrow: on the arrow layer by layer, in the undo list, without
    // records of its own.
    void PlaceArrow(host::ObjectId arrow);
    double ControlValue(int id) const;

    bool m_continuing = false;
    std::vector<int> m_indexList;
};

// The grip-point dialog over the part on the cursor; on OK the palette takes the chosen grip
// point, the number of candidates and the number size, else keeps its grip point.
void KikiDlg_ChooseGripPoint(CKikiDlg& palette);

// The line weight of the members of the reference's definition on the reference's own layer
// (program layers left out): 0; -2 when the definition cannot be opened.
int SetPartLayerLineWeight(const host::BlockReference& reference, host::LineWeight weight);

// Colour conversions of the palette: the index text's colour, and the index nearest a colour
// (also written into indexText as "%d").
host::Rgb ColourIndexToRgb(const std::wstring& indexText);
int RgbToColourIndex(host::Rgb rgb, std::wstring* indexText = nullptr);
