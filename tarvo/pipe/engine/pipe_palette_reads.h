// What the pipe route engine reads of the pipe palette while it builds fittings: the palette fills
// this in at load (tarvo/pipe/palette/pipe_view_reads.cpp), so that engine code never includes
// the palette's window. Without a palette, or before the palette has registered, the engine reads
// nothing and takes its defaults. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class CPipeView;

namespace tarvo::pipe {

// The bend covers: the option text ("ON" places a cover at each bend), the size limit and the
// cover sub-folders from the limit on and below it.
struct PaletteBendCover {
    std::wstring option;
    std::wstring sizeLimit;
    std::wstring folderLarge;
    std::wstring folderSmall;
};

// The palette values the record step of a commit writes into a new part's rows.
struct PaletteRecordValues {
    // Elevation drawing with the project's floors: SELD, SELV and SFLN are written.
    bool elevationRows = false;
    double floorOffset = 0.0;
    std::wstring floorName;
    // The displayed-size box (393) text while the palette shows that box.
    bool hasDisplayedSize = false;
    std::wstring displayedSize;
    double displayFactor = 1.0;  // of the scale the palette applied its use at
    std::wstring category;       // "配管", "プラント", "電線管"
    bool detailSwitch = false;   // the real-size switch under PIPE_SDETAIL
    std::wstring partsStandard;  // the customer variant's code ("MV")
    std::wstring spnoText;       // the SPNO box
    std::wstring si02Text;       // the SI02 box
    std::wstring specNumber;     // the spec number text
    std::wstring slopeClass;     // the slope-class text
    std::wstring specFile;       // the active spec's file name, no folder or extension
    std::wstring lineNumber;     // the line-number box's edit text
    bool plusMinus = false;      // the plus-minus note option
    // Merges the palette's attribute list (0 to 3) into a new part's rows; empty: none merged.
    std::function<void(int list, host::StringList& rows)> mergeAttrList;
};

class PipePaletteReads {
public:
    // ---- the route chosen ----
    virtual std::wstring SizeText(const CPipeView& palette) const = 0;
    virtual std::wstring MaterialName(const CPipeView& palette) const = 0;
    // The text of the pipe-material box (tooltip "管材").
    virtual std::wstring MaterialBoxText(const CPipeView& palette) const = 0;
    // The name the palette was opened with ("配管", "プラント", "電線管").
    virtual std::wstring KindName(const CPipeView& palette) const = 0;
    // The route's product key (also the text after the tag "RT" of the route piece).
    virtual std::wstring ProductKey(const CPipeView& palette) const = 0;
    // The two diameter values of the current size (second and third column of its size row).
    virtual double FirstDiameter(const CPipeView& palette) const = 0;
    virtual double SecondDiameter(const CPipeView& palette) const = 0;
    // The material drawing of size from the size table; nullopt when the table has no such row.
    virtual std::optional<std::wstring> MaterialDrawing(CPipeView& palette,
                                                        const std::wstring& size) const = 0;

    // ---- the fitting folders ----
    // The joint-family threshold size text and the folders below it and from it on.
    virtual std::wstring JointThreshold(const CPipeView& palette) const = 0;
    virtual std::wstring JointFolderSmall(const CPipeView& palette) const = 0;
    virtual std::wstring JointFolderLarge(const CPipeView& palette) const = 0;

    // ---- the drawing switches ----
    // The check state of the bend-with-radius switch (351, "Ｒ作図") and the radius text (392).
    virtual bool RadiusBend(const CPipeView& palette) const = 0;
    virtual std::wstring RadiusText(const CPipeView& palette) const = 0;
    // The single/double-line switch (352), plant mode, the real-size switch (376).
    virtual bool DoubleLine(const CPipeView& palette) const = 0;
    virtual bool PlantMode(const CPipeView& palette) const = 0;
    virtual bool RealSize(const CPipeView& palette) const = 0;
    // The selected index of the single-line shape combo (356); -1 when none.
    virtual int ShapeIndex(const CPipeView& palette) const = 0;
    // The elbow kind: 0 none, else the 1-based row of the elbow list (the corner kind).
    virtual int ElbowKind(const CPipeView& palette) const = 0;
    // The boss option of the context menu.
    virtual bool Boss(const CPipeView& palette) const = 0;
    // The height reference: 0 TOP, 1 COP, 2 BOP.
    virtual int HeightReference(CPipeView& palette) const = 0;

    // ---- the drag ----
    // The 3D heights of the next and of the last point.
    virtual double NextHeight3D(const CPipeView& palette) const = 0;
    virtual double LastHeight3D(const CPipeView& palette) const = 0;
    // The current slope part table (path without ".csv") and the size text that goes with it.
    virtual std::wstring SlopeTable(const CPipeView& palette) const = 0;
    virtual std::wstring SlopeSizeText(const CPipeView& palette) const = 0;

    // ---- option texts ----
    // [ｵﾌﾟｼｮﾝ] FLUX_WARDEN as the palette read it.
    virtual std::wstring WaterOption(const CPipeView& palette) const = 0;

    // ---- the fitting insertions and covers ----
    // The palette the drag runs in; null when there is none.
    virtual CPipeView* LivePalette() const = 0;
    // The 3D-part switch of the drawing command.
    virtual bool Route3D(const CPipeView& palette) const = 0;
    // The option text of the height reference ([ｵﾌﾟｼｮﾝ] TCB as read, option words with ",").
    virtual std::wstring TcbOption(const CPipeView& palette) const = 0;
    // The bend kind (0 elbow, 1 long elbow, 2 and 3 the wye kinds).
    virtual int CornerKind(const CPipeView& palette) const = 0;
    // The joint-direction check box (277).
    virtual bool JointDirection(const CPipeView& palette) const = 0;
    // The last part of the route's placed list; null when it is empty.
    virtual host::ObjectId LastPlacedPart(const CPipeView& palette) const = 0;
    // Whether a piping spec is in force, and its table entry 0 to 3 (1 elbows, 2 tees, 3 the
    // other parts: comma-separated texts ending in a folder path).
    virtual bool SpecActive(const CPipeView& palette) const = 0;
    virtual std::wstring SpecEntry(const CPipeView& palette, int number) const = 0;
    // The spec check box (289, made only with PLANT_SPEC) is there and checked.
    virtual bool SpecSwitch(const CPipeView& palette) const = 0;
    // The customer's pipe members: the pipe-kind code (S501 as a number), the kind combo's
    // selection (the use list, 354) and the member list's name (the use).
    virtual int PipeKindCode(const CPipeView& palette) const = 0;
    virtual int KindSelection(const CPipeView& palette) const = 0;
    virtual std::wstring MemberListName(const CPipeView& palette) const = 0;
    // The 3D drawing part chosen from 3DDWG.csv (-1 none) and the first-3D-part flag; the
    // choice is cleared once the part has been placed or given up.
    virtual int ThreeDPartRow(const CPipeView& palette) const = 0;
    virtual bool FirstThreeDPart(const CPipeView& palette) const = 0;
    virtual void ClearThreeDPartChoice(CPipeView& palette) const = 0;
    // The joint-direction option text ([ｵﾌﾟｼｮﾝ] PIPE_JOINT_DIR as the palette read it) and the
    // first part of the route's placed list (null when it is empty).
    virtual std::wstring JointDirectionOption(const CPipeView& palette) const = 0;
    virtual host::ObjectId FirstPlacedPart(const CPipeView& palette) const = 0;

    // What the route drawing engine reads and sets while a route is drawn.
    // The height text (358) and its change: added to the box when missing, selected, and the
    // palette told of the new selection.
    virtual std::wstring HeightText(const CPipeView& palette) const = 0;
    virtual void SetHeightText(CPipeView& palette, const std::wstring& text) const = 0;
    // A linked section drawing fixes the height: the height controls and the equipment-riser box
    // (set to its second entry) are disabled; the size box stays enabled.
    virtual void LockHeightControls(CPipeView& palette) const = 0;
    // The route table of the route chosen (folder\name.csv) and its system code (S501).
    virtual std::wstring RouteTable(const CPipeView& palette) const = 0;
    virtual std::wstring SystemText(const CPipeView& palette) const = 0;
    // The single- and double-line linetype and line weight of the route's product.
    virtual std::wstring SingleLineType(const CPipeView& palette) const = 0;
    virtual std::wstring SingleLineWeight(const CPipeView& palette) const = 0;
    virtual std::wstring DoubleLineType(const CPipeView& palette) const = 0;
    virtual std::wstring DoubleLineWeight(const CPipeView& palette) const = 0;
    // The height offset of the height reference for the current size, also kept by the
    // palette: top -d/2, centre 0, bottom +d/2 with d the outer size.
    virtual double SetHeightOffsetByReference(CPipeView& palette) const = 0;
    // The placed list: the parts committed for the route being drawn, in drawing order.
    virtual host::ObjectIdList& PlacedParts(CPipeView& palette) const = 0;
    // The route groups touched by the route being drawn.
    virtual host::ObjectIdList& RouteGroups(CPipeView& palette) const = 0;
    // The small-size rule of the joint settings: sizes up to the limit are drawn single-line.
    virtual bool SmallSizeSingleLine(const CPipeView& palette) const = 0;
    virtual std::wstring SingleLineSizeLimit(const CPipeView& palette) const = 0;
    // Flips the joint-direction check box (277).
    virtual void ToggleJointDirection(CPipeView& palette) const = 0;
    // Sets the 3D heights of the next and the last point (the drawing engine).
    virtual void SetHeights3D(CPipeView& palette, double next, double last) const = 0;
    // What the fitting placements read: the level-change kind (1, 2 or 3; 0 none), the height
    // lock (2: the pipe centre forced) and whether the route follows an automatic point list.
    virtual int LevelChangeKind(const CPipeView& palette) const = 0;
    virtual int HeightLock(const CPipeView& palette) const = 0;
    virtual bool AutomaticInput(const CPipeView& palette) const = 0;
    // What the join to a picked part asks: whether the part ends a slope with a flange, and
    // (for such a part joined as equipment) its block read as equipment while the drag runs,
    // its own element name kept to be written back. False when nothing was changed.
    virtual bool FlangedSlopeEnd(CPipeView& palette, host::ObjectId part) const = 0;
    virtual bool ReadPartAsEquipment(CPipeView& palette, host::ObjectId part) const = 0;
    // What the route continuation sets: the entry of box control whose text equals text
    // (caseless when asked) selected and announced when that changes the selection (false when
    // the box has no such entry), a box enabled or disabled, the height offset of the reference.
    virtual bool SelectBoxEntry(CPipeView& palette, int control, const std::wstring& text,
                                bool caseless) const = 0;
    virtual void SelectBoxIndex(CPipeView& palette, int control, int index) const = 0;
    virtual void EnableBox(CPipeView& palette, int control, bool enable) const = 0;
    virtual void SetHeightOffset(CPipeView& palette, double offset) const = 0;
    // What the record step of a commit writes from the palette.
    virtual PaletteRecordValues RecordValues(CPipeView& palette) const = 0;
    // The floor chosen in the open pipe palette and its level above the project's reference (0
    // without a floor table); false when no pipe palette is open.
    virtual bool OpenPaletteFloor(std::wstring& name, double& level) const = 0;
    // A line number written on a part: added to the line-number box when missing, selected,
    // and the palette told.
    virtual void UseLineNumber(CPipeView& palette, const std::wstring& number) const = 0;
    virtual PaletteBendCover BendCover(const CPipeView& palette) const = 0;
    // The route's attribute rows (KX_ATTR form) while route-attribute transfer is on.
    virtual host::StringList& RouteAttrRows(CPipeView& palette) const = 0;
    // The equipment-riser box (355): its selection (-1 none) and a new selection, announced.
    virtual int RiserSelection(const CPipeView& palette) const = 0;
    virtual void SelectRiser(CPipeView& palette, int index) const = 0;
    // The height-reference box (389) enabled or disabled; reset to the centre (item 1, offset 0,
    // stored reference 1).
    virtual void EnableHeightReference(CPipeView& palette, bool enable) const = 0;
    virtual void ResetHeightReference(CPipeView& palette) const = 0;
    // The level-change buttons (366 to 369) enabled or disabled.
    virtual void EnableShapeButtons(CPipeView& palette, bool enable) const = 0;
    // The attribute button (240) enabled.
    virtual void EnableAttributeButton(CPipeView& palette) const = 0;
    // A port's size chosen in the size box (357) and announced; false when the box has no such
    // size.
    virtual bool SelectSize(CPipeView& palette, const std::wstring& size) const = 0;
    // The gas-material rows of the customer variant (empty outside it).
    virtual const std::vector<host::StringList*>& GasRows(const CPipeView& palette) const = 0;
    // The start-port step of a route's first piece: parts the start part's port needs before the
    // piece (joints), appended to placed. True when it added any.
    virtual bool InsertEndJoint(CPipeView& palette, host::ObjectIdList& placed,
                                host::ObjectId part, const host::Point3d& start,
                                const host::Point3d& end, int lineFlag) const = 0;

    // ---- the fitting commit's and the route continuation's palette state ----
    // The palette's element list brought up to date after a header was changed.
    virtual void RefreshElementList(CPipeView& palette) const = 0;
    // The height reference of a linked section drawing as reference + 1 (0 none), the section
    // mode (2: the height-reference offset is not applied) and the section offset of the band.
    virtual int SectionHeightMode(const CPipeView& palette) const = 0;
    virtual void SetSectionHeightMode(CPipeView& palette, int mode) const = 0;
    virtual int SectionMode(const CPipeView& palette) const = 0;
    virtual void SetSectionMode(CPipeView& palette, int mode) const = 0;
    virtual void SetSectionOffset(CPipeView& palette, const host::Vector3d& offset) const = 0;
    // While fittings are suspended the placements show none.
    virtual bool FittingsSuspended(const CPipeView& palette) const = 0;
    virtual void SetFittingsSuspended(CPipeView& palette, bool suspended) const = 0;
    // The reducer switch: a size change of the route gets a reducer (on from the start).
    virtual bool ReducerOn(const CPipeView& palette) const = 0;
    virtual void SetReducerOn(CPipeView& palette, bool on) const = 0;
    // The parts standard: the customer variant's code ("MV"), empty for the standard parts.
    virtual std::wstring PartsStandard(const CPipeView& palette) const = 0;
    // The slope mode (0 level, 1 up, 2 down; cycled) and the text of the button showing it.
    virtual int SlopeMode(const CPipeView& palette) const = 0;
    virtual void SetSlopeMode(CPipeView& palette, int mode) const = 0;
    virtual std::wstring SlopeButtonText(const CPipeView& palette) const = 0;
    virtual void SetSlopeButtonText(CPipeView& palette, const std::wstring& text) const = 0;
    // ---- the route's slope, keyed heights and finish ----
    // The start height text of the slope and the palette's slope direction (0, 1 rising, 2
    // falling); the slope-piece state (2: the route starts on a piece sloped other than by one).
    virtual std::wstring StartHeight(const CPipeView& palette) const = 0;
    virtual void SetStartHeight(CPipeView& palette, const std::wstring& text) const = 0;
    virtual int SlopeDirection(const CPipeView& palette) const = 0;
    virtual void SetSlopeDirection(CPipeView& palette, int direction) const = 0;
    virtual int SlopePieceState(const CPipeView& palette) const = 0;
    virtual void SetSlopePieceState(CPipeView& palette, int state) const = 0;
    // The height controls (276, else 358, and 394) enabled or disabled.
    virtual void EnableHeightControls(CPipeView& palette, bool enable) const = 0;
    // The height or slope angle keyed at the drag's keyword (kind 1 angle, 2 height, 0 none),
    // handed over once: the store is cleared.
    virtual std::pair<int, double> TakeKeyedHeight(CPipeView& palette) const = 0;
    // Whether the drag's finish keyword was given for the route.
    virtual bool FinishRequested(const CPipeView& palette) const = 0;
    // The straight pieces drawn for the route, and the route-start state.
    virtual host::ObjectIdList& DrawnPieces(CPipeView& palette) const = 0;
    virtual int RouteStartState(const CPipeView& palette) const = 0;
    virtual void SetRouteStartState(CPipeView& palette, int state) const = 0;
    // The level-change state of the route end set (see LevelChangeKind).
    virtual void SetLevelChangeKind(CPipeView& palette, int kind) const = 0;
    // The section drawing-angle mode and the corner snap of a join.
    virtual bool SectionDrawingAngle(const CPipeView& palette) const = 0;
    virtual int CornerSnap(const CPipeView& palette) const = 0;
    virtual void SetCornerSnap(CPipeView& palette, int value) const = 0;
    // The section slope orientation (1 or 2, set when a section route starts at a riser symbol;
    // 0 before) and the section base point.
    virtual int SectionSlope(const CPipeView& palette) const = 0;
    virtual void SetSectionSlope(CPipeView& palette, int orientation) const = 0;
    virtual void SetSectionBasePoint(CPipeView& palette, const host::Point3d& point) const = 0;
    // The direction code of the section direction box (265): "A" to "D" for its arrows ↑ ← ↓ →,
    // "F" for a free direction; and a code (or the box's own text) selected there, announced.
    virtual std::wstring SectionDirection(const CPipeView& palette) const = 0;
    virtual void SelectSectionDirection(CPipeView& palette, const std::wstring& code) const = 0;
    // The context mode of the drag's menu.
    virtual int ContextMode(const CPipeView& palette) const = 0;
    // A committed part's size (item data 0) and height (item data 99) selected in the size box
    // (357) and the height box (358), each added when missing.
    virtual void ShowCommittedSize(CPipeView& palette, const std::wstring& size,
                                   const std::wstring& height) const = 0;

    // ---- the riser at a route end ----
    // The riser-end request (1 up and down, 2 down, 3 up, 800 to 899 the drain part) and the
    // riser connection mode (0 centre, 1 top, 2 bottom), each read and set.
    virtual int RiserEndRequest(const CPipeView& palette) const = 0;
    virtual void SetRiserEndRequest(CPipeView& palette, int request) const = 0;
    virtual int RiserConnection(const CPipeView& palette) const = 0;
    virtual void SetRiserConnection(CPipeView& palette, int mode) const = 0;
    // The riser destination text (SDST) and the drain part's name and folder found for the end.
    virtual std::wstring RiserDestination(const CPipeView& palette) const = 0;
    virtual void SetDrainPart(CPipeView& palette, const std::wstring& name,
                              const std::wstring& folder) const = 0;

protected:
    ~PipePaletteReads() = default;
};

// The palette's reads, or null while none is registered.
const PipePaletteReads* PaletteReads();
// Registered by the palette at load; null withdraws them.
void SetPaletteReads(const PipePaletteReads* reads);
// Whether the live palette asks for radius bends; false with no palette or no reads.
bool LivePaletteRadiusBend();

// The table elbow: the elbow list's row for the elbow kind, kept for later bends once read (two
// whole numbers, the elbow table path and a second path, "\"-separated). The palette has no place
// of its own for it, so the engine keeps it; the process reset empties it.
struct PipeTableElbow {
    int first = 0;   // column 2
    int second = 0;  // column 3: 0 45-degree tables named after the elbow table, 1 tee elbows
    std::wstring path;
    std::wstring secondPath;
};
PipeTableElbow& TableElbow();
void ResetTableElbow();

}  // namespace tarvo::pipe
