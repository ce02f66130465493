// cKXCAL_ComFunc, the calculation object every calculation of the add-in works through: the
// element table built from the drawn route (ordered as it was built, with an index by object id
// beside it), the colours highlighted objects had before, and the kept branch ids at which a
// chain removal stopped. Every operation is virtual. Route parts are read only through the main
// plug-in's exports (main_plugin.h) and the parts' extended data. Main thread only.
#pragma once

#include "AddIn/KxKXCAL/calc/cal_element.h"
#include "AddIn/KxKXCAL/calc/cal_tables.h"
#include "AddIn/KxKXCAL/calc/pipe_calc_record.h"
#include "AddIn/KxKXCAL/calc/refrigerant_records.h"

#include "host/base/text.h"
#include "host/db/color.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"
#include "host/ui/fwd.h"

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// A straight stretch of a piece, from its first point to its second.
using CalSegment = std::pair<host::Point3d, host::Point3d>;

// The (first, second) sizes of a duct fitting's ends: width and height, or a diameter and 0 [mm].
using CalSizePairs = std::vector<std::pair<double, double>>;

// The start piece of a run and the point that gives its processing direction.
struct CalPickRecord {
    host::ObjectId entity{};
    host::Point3d point{};
};

class cKXCAL_ComFunc {
public:
    // kind: 1 water supply, 2 drainage, 3 duct calculator, 4 pipe calculator, 5 building-multi
    // refrigerant, 6 ventilation.
    explicit cKXCAL_ComFunc(short kind);
    virtual ~cKXCAL_ComFunc();
    cKXCAL_ComFunc(const cKXCAL_ComFunc&) = delete;
    cKXCAL_ComFunc& operator=(const cKXCAL_ComFunc&) = delete;

    short Kind() const { return m_kind; }
    const std::vector<CalElement>& Elements() const { return m_elements; }
    // The record of the id, for the calculations that fill it in; null when it has none. Valid
    // until the table changes.
    CalElement* ElementOf(host::ObjectId id);
    const CalElement* ElementOf(host::ObjectId id) const;
    const host::ObjectIdList& KeptBranchIds() const { return m_keptBranchIds; }
    const std::vector<std::pair<host::ObjectId, host::Color>>& RememberedColours() const
    {
        return m_colours;
    }
    const CalTables& Tables() const { return m_tables; }
    const std::vector<CalPipeListEntry>& PipeList() const { return m_pipeList; }
    const std::vector<CalSymbolBlockEntry>& SymbolBlocks() const { return m_symbolBlocks; }

    // Building the element table from the drawing.
    // The start piece (the picked one, or the linked piece beyond it for a piece with a pipe
    // kind) as the root and its linked pieces towards the point as its children in list; false
    // when any could not be added.
    virtual bool AddStartElements(host::ObjectId picked, const host::Point3d& point,
                                  host::ObjectId& start, host::ObjectIdList& list);
    // Adds the pieces reached from piece (not going back to from) depth first; false, with a
    // message, when the links cannot be read or a record not added.
    virtual bool FollowPiece(host::ObjectId piece, host::ObjectId from);
    // A record for the piece under parent (null: a root); false for a piece without KX_LINK.
    virtual bool AddElement(host::ObjectId piece, host::ObjectId parent);
    // Appends child to the parent's children; true for a null parent, false when the parent has
    // no record.
    virtual bool AddChildId(host::ObjectId parent, host::ObjectId child);
    // A record for newPiece made from the record of split (when it has one). Mode 1: other is
    // its parent; mode 2: its children are other and the non-null ids of ids. Each id of ids
    // gets newPiece as parent. False when newPiece has no KX_LINK.
    struct SplitValues {
        int processed = 0;
        double velocity = 0.0, unitLoss = 0.0, pressureLoss = 0.0;
    };
    virtual bool AddSplitElement(host::ObjectId split, host::ObjectId newPiece,
                                 host::ObjectId other, const host::ObjectIdList& ids,
                                 double airVolume, double width, double height,
                                 const SplitValues& values, int mode);
    // Keeps the entity's colour unless one is kept for it already; always true.
    virtual bool RememberColour(host::ObjectId id, const host::Color& colour);
    // Copies of the entities, on layer, appended to block; the entities erased. Always true.
    virtual bool MoveEntitiesToBlock(host::ObjectId block, const host::ObjectIdList& ids,
                                     std::wstring_view layer);

    // Element table look-ups and route-tree queries.
    virtual int FindElementIndex(host::ObjectId id) const;  // -1 when none
    virtual int FindElementIndexByChild(host::ObjectId id) const;
    virtual bool GetParentElement(host::ObjectId id, host::ObjectId& parent) const;
    // Leaves that are no branch points first, then elements whose children are all processed
    // (a child without a record counts as processed); false, null, when none is left.
    virtual bool GetNextStartElement(host::ObjectId& id) const;
    virtual bool SetElementState(host::ObjectId id, int processed, int failed);
    // 0 no record (or id is other), 3 a kept branch id, 2 a branch piece, 1 otherwise.
    virtual int ClassifyLinkedElement(host::ObjectId id, host::ObjectId other) const;
    virtual bool HasPipeKind(host::ObjectId id) const;
    virtual bool IsBranchPiece(host::ObjectId id) const;
    // S040 of the nearest ancestor with one (not the element itself); empty when none.
    virtual std::wstring GetInheritedPipeKind(host::ObjectId id) const;
    virtual bool GetUnlinkedChildOfFitting(host::ObjectId fitting, host::ObjectId& child) const;
    virtual bool FindNearestLinkedPiece(host::ObjectId fitting, host::ObjectId pointEntity,
                                        const host::ObjectIdList& candidates,
                                        host::ObjectId& piece) const;
    virtual bool FindChildDuctPiece(const CalElement& element, const host::ObjectIdList& excluded,
                                    host::ObjectId& piece) const;
    virtual bool FindChildAirflow(const CalElement& element, const host::ObjectIdList& excluded,
                                  host::ObjectId& entity, double& airVolume) const;
    // The fitting's linked route pieces parallel to the reference piece into run, the others
    // into branch.
    virtual bool SplitLinkedPieces(host::ObjectId fitting, host::ObjectIdList& run,
                                   host::ObjectIdList& branch) const;
    virtual bool GetFittingsByDistance(const CalElement& element, host::ObjectId reference,
                                       const host::ObjectIdList& candidates,
                                       host::ObjectIdList& ordered, int& endFlag) const;
    virtual bool CollectOutletDistances(
        host::ObjectId piece, const host::Point3d& point, const host::ObjectIdList& candidates,
        std::vector<std::pair<double, host::ObjectId>>& pairs) const;
    // Empties the element table, the colour memory and the loaded tables; the kept branch ids
    // stay.
    virtual void ResetTables();

    // Route-part list editing and aggregation.
    virtual void ResetElement(CalElement& element) const;
    virtual void ResetDuctCheckValues(DuctCheckValues& values, bool withTextSize) const;
    // The route from the picked piece towards the point; false when any part was not entered.
    virtual bool CollectRoute(host::ObjectId picked, const host::Point3d& point);
    // Sizes again, for their children's common air volume, the parts below single-branch fittings
    // that carry another; always 1.
    virtual int SettleCommonChildFlows(const DuctSizingParams& params);
    virtual int ClassifyByLinkKind(host::ObjectId id) const;  // 0 part, 1 pipe kind, 2 other
    virtual bool FindLinkAwayFromPoint(host::ObjectId id, const host::Point3d& point,
                                       host::ObjectId& away) const;
    virtual bool RemoveElement(host::ObjectId id);
    virtual bool RemoveChildId(CalElement& element, host::ObjectId id) const;
    // Removes the part and its ancestors up to a branch piece the route runs straight through,
    // which stays and is kept; false when a removal failed.
    virtual bool RemoveChain(host::ObjectId id);
    virtual bool GetParentIndices(host::ObjectId id, std::vector<int>& indices) const;
    virtual bool GetChildIds(host::ObjectId id, host::ObjectIdList& ids) const;
    virtual bool AreChildrenDone(host::ObjectId id) const;
    virtual bool GetLinksTowardsPoint(const host::Point3d& point, host::ObjectId id,
                                      host::ObjectIdList& ids) const;
    virtual int GetMaxChildWidth(host::ObjectId id, double& maxWidth) const;
    virtual int GetMaxChildSize(host::ObjectId id, double& maxWidth, double& maxHeight) const;
    virtual bool GetElementSize(host::ObjectId id, double& width, double& height) const;
    virtual int ReplaceChildId(host::ObjectId oldId, host::ObjectId newId);
    virtual int ReplaceParentId(host::ObjectId oldId, host::ObjectId newId);
    virtual int SetParentOf(host::ObjectId id, host::ObjectId parent);
    virtual int FindGroupMatesLinkedTo(host::ObjectId id, const host::ObjectIdList& skip,
                                       host::ObjectIdList& ids) const;
    virtual bool GetGroupMembers(host::ObjectId id, host::ObjectIdList& ids) const;
    virtual bool IsIdInList(host::ObjectId id, const host::ObjectIdList& ids) const;
    virtual bool GetCommonChildFlow(host::ObjectId id, double& airVolume) const;
    // Whether the insertion points of a, b and c lie on one straight line through b.
    virtual bool ArePartsInLine(host::ObjectId a, host::ObjectId b, host::ObjectId c) const;

    // Attribute readers of route parts and value picks.
    virtual int GetRouteKindClass(host::ObjectId id) const;  // 2 RBT, RBSTU, RBSTD; else 1
    virtual bool IsSingleLineRoute(host::ObjectId id) const;
    virtual bool PickAirVolume(double& airVolume) const;
    virtual bool PickDuctForCheck(DuctCheckValues& values) const;
    virtual bool PickCapacity(int unitType, double& capacity) const;
    virtual bool GetXDataItem(host::ObjectId id, std::wstring_view app, std::wstring_view key,
                              std::wstring& value) const;
    virtual bool GetKindNumber(host::ObjectId id, int& number) const;
    virtual bool GetAirVolumeShare(host::ObjectId id, double& airVolume) const;
    // 0 no duct route piece, 1 rectangular, 2 round, 3 a duct piece without a size.
    virtual int GetDuctShapeKind(host::ObjectId id) const;
    virtual bool GetRectSize(host::ObjectId id, double& width, double& height) const;
    virtual int GetFittingCode(host::ObjectId id) const;  // 0 to 9
    virtual bool GetCapacityValue(host::ObjectId id, int unitType, double& capacity) const;

    // Route highlighting and run confirmation.
    virtual bool ConfirmRun();
    virtual int HighlightRoute();
    virtual bool ColourBlockContents(host::ObjectId reference, const host::Color& colour);
    virtual int SetEntityColour(host::ObjectId id, const host::Color& colour,
                                host::Color& old) const;

    // Undo marks, block names, route picks and text placement.
    virtual bool BeginUndoGroup() const;
    virtual bool EndUndoGroup() const;
    virtual std::wstring GetFreeBlockName() const;
    virtual bool PickTerminalPiece(host::ObjectId& id) const;
    virtual int IsPickablePiece(host::ObjectId id) const;
    virtual bool PickStartPieceAndDirection(CalPickRecord& record) const;
    virtual bool GetDirectionPoint(CalPickRecord& record) const;
    virtual bool IsFirstFartherFromPoint(const host::Point3d& point, host::ObjectId a,
                                         host::ObjectId b) const;
    virtual bool GetTextPlacement(host::ObjectId piece, double offset, double& angleRad,
                                  host::Point3d& point) const;
    virtual bool RestoreHighlightColors();

    // Calculation table locations (the system folder of the main settings; calculation data in
    // its "Addin\計算機能", pipe size tables in its "材質"). Each path is the existing file's,
    // empty when the system folder is not given or the file is missing.
    virtual std::wstring GetSystemFolder() const;
    virtual std::wstring GetCalcFilePath(std::wstring_view fileName) const;
    // The same; the unit kind is not used.
    virtual std::wstring GetCalcDataPath(int unitKind, std::wstring_view fileName) const;
    // Also empty for a kind that names a folder (a separator, a drive or "..").
    virtual std::wstring GetPipeSizeTablePath(std::wstring_view pipeKind) const;
    virtual std::wstring GetUsageRateTablePath(int tableKind) const;  // 1 general, else closets
    virtual std::wstring GetDrainUnitTablePath() const;
    virtual std::wstring GetSymbolTextSizePath() const;
    virtual std::wstring GetRefrigerantTablePath(int unitKind) const;  // 1 indoor, else outdoor
    // Key 区切り記号 of the main settings; "|" when it is empty or cannot be read.
    virtual std::wstring GetFieldSeparator() const;
    virtual bool IsPipeSizeTableLoaded(std::wstring_view pipeKind) const;
    virtual bool IsNamedTableLoaded(std::wstring_view tableName) const;
    virtual bool AreUsageRatesLoaded() const;  // both rate tables hold rows
    virtual bool AreDrainUnitsLoaded() const;
    virtual bool AreSymbolTextSizesLoaded() const;
    virtual bool IsRefrigerantKindLoaded(int unitKind) const;
    virtual bool IsPipeSymbolLoaded(int unitKind, std::wstring_view tableName) const;

    // Calculation table loaders: true when the table was loaded already or its file was read
    // to the end (rows appended); false, printing nothing, when the path or the separator is
    // empty or the file cannot be read.
    virtual bool LoadPipeSizeTable(std::wstring_view pipeKind);
    virtual bool LoadSimultaneousUseTable(int table);  // 1 general, any other flush valves
    virtual bool LoadDrainUnitTable();
    virtual bool LoadSymbolTextSizes();
    virtual bool LoadUnitPipeSizeTable(int unitKind);
    // The refrigerant size table named tableName (a file of the calculation folder).
    virtual bool LoadRefrigerantSizeTable(int unitKind, std::wstring_view tableName);
    // A "," table of the calculation folder; the name is its file name.
    virtual bool LoadNamedTable(std::wstring_view tableName);

    // Look-ups over the loaded tables, loading them first where they say so.
    // The size of the symbol file's name without its extension; false, size 0, when none.
    virtual bool GetSymbolTextSize(std::wstring_view symbolFile, double& size);
    virtual double GetPipeKindCoefficient(std::wstring_view pipeKind);  // 0 when none
    // The smallest size of the kind not below size; size itself when none.
    virtual double RoundUpToTableSize(std::wstring_view pipeKind, double size) const;
    // The smallest size of the kind above size; 0 when none.
    virtual double GetNextLargerSize(std::wstring_view pipeKind, double size) const;
    // Whether the kind has a row of exactly that size; true when its table cannot be loaded.
    virtual bool HasNominalSize(std::wstring_view pipeKind, double size);
    virtual bool GetNamedTableRows(std::wstring_view tableName, std::vector<CalNamedRow>& rows);
    virtual double GetGasValue(std::wstring_view gas);  // 0 when the gas is not listed
    virtual bool GetRefrigerantRows(int unitKind, std::vector<CalUnitPipeSizeRow>& rows);
    // The first, second or third refrigerant table name of the entry; empty when none.
    virtual std::wstring GetRefrigerantSize1(int unitKind, std::wstring_view entry);
    virtual std::wstring GetRefrigerantSize2(int unitKind, std::wstring_view entry);
    virtual std::wstring GetRefrigerantSize3(int unitKind, std::wstring_view entry);
    // The symbol texts of the row of the table (sizes[0], [1] or [2] for selector 0, 1, other)
    // whose sizes, written as S120 is, give the part's S120; else of the row of another of the
    // three tables that does; the first row's when none does. False when S120 cannot be read,
    // the table not loaded or it holds no row.
    virtual bool FindPipeSymbol(host::ObjectId part, int selector, int unitKind,
                                const std::array<std::wstring, 3>& sizes, std::wstring& firstSymbol,
                                std::wstring& secondSymbol);

    // Sizing formulas. Sizes in mm, flows in m³/h, losses in Pa/m and Pa, velocity in m/s.
    // 80, 32, 16 and 15 one step down (75, 30, 15, 13) when the kind has no row of that size.
    virtual int SubstituteNominalSize(std::wstring_view pipeKind, double& size);
    virtual int RoundUpDuctSize(double& size) const;  // to the 25 (from 400: 50) series
    // Grows the caller's starting size until velocity and unit loss hold; 0 once past 3000.
    virtual int SearchDuctSize(host::ObjectId part, const DuctSizingParams& limits, double flow,
                               double& width, double& height, DuctCheckValues& result) const;
    virtual double GetPartLength(host::ObjectId part) const;  // S304 (RBS-: S401); 0 when empty
    virtual bool CheckDuctLimits(const DuctSizingParams& limits, double velocity,
                                 double unitLoss) const;
    virtual double GetUnitFrictionLoss(double length, double flow, double width,
                                       double height) const;
    virtual double GetRoundedEquivalentDiameter(double width, double height) const;
    virtual double GetSectionSize(double width, double height) const;  // m² (round: D in m)
    virtual double GetEquivalentDiameter(double width, double height) const;
    virtual double GetDuctVelocity(double ignored, double flow, double width, double height) const;
    virtual double GetPiecePressureLoss(double length, double flow, double width,
                                        double height) const;
    // The rectangle (width, height at most heightLimit) that carries flow within allowedLoss,
    // grown from the square of the round size's area (the width stops past 3000); always 1.
    virtual int SizeRectangleFromRound(double roundSize, double allowedLoss, double allowedVelocity,
                                       double heightLimit, double unused1, double unused2,
                                       double flow, double& width, double& height) const;

    // The pipe calculator's formulas (Hazen-Williams with the coefficient C of the pipe kind).
    // The size for the record's kind, flow and limits: from the size the allowed velocity needs,
    // listed sizes upwards until unit loss and velocity hold; record's size and results are those
    // of the last size tried. False when no size holds.
    virtual bool ChoosePipeSize(PipeCalcRecord& record);
    // The smallest listed size of the kind (its table loaded) not below d0, the diameter at which
    // the flow runs at the allowed velocity; d0 itself when none is that large [mm].
    virtual double GetPipeSizeFromVelocity(const PipeCalcRecord& record) const;
    // Unit loss and velocity of the record's size for its flow; false, both 0, for a size or flow
    // not above 0 or a kind without a coefficient.
    virtual bool CalcPipeLossAndVelocity(PipeCalcRecord& record);
    // Both results above 0 and neither above its limit.
    virtual bool CheckPipeLimits(const PipeCalcRecord& record) const;
    // The kind's size table loaded, then CalcPipeLossAndVelocity; when the table cannot be
    // loaded, the message box "管種ﾌｧｲﾙの読み込みに失敗しました" (owned by owner) and false.
    virtual bool LoadPipeKind(PipeCalcRecord& record, host::WindowHandle owner);

    // Water supply sizing by fixture units (pipe-equivalent method); true on success.
    virtual bool GetConnectionSize(host::ObjectId block, double& size) const;
    virtual bool GetSmallestSize(std::wstring_view pipeKind, double& size) const;
    virtual double GetEquivalentForSize(std::wstring_view pipeKind, double size) const;
    virtual double GetSizeForEquivalent(std::wstring_view pipeKind, double load) const;
    virtual double GetSimultaneousUseRate(int table, int count) const;  // 1 flush valves
    virtual bool SetFixtureLoad(host::ObjectId id);
    virtual bool SumChildLoads(host::ObjectId id, double& generalLoad, double& flushLoad,
                               int& generalCount, int& flushCount) const;
    virtual bool SizeWaterPipe(host::ObjectId id, double generalLoad, double flushLoad,
                               int generalCount, int flushCount);

    // The walks from a terminal element towards the source: each element is sized once all its
    // children are; false, stopped at the element it could not size (or whose tables did not
    // load), which the caller marks. True when the source is reached or a parent still waits
    // for another branch.
    virtual bool WalkWaterSupplyBranch(host::ObjectId start, host::ObjectId& stopped);
    virtual bool WalkDrainageBranch(host::ObjectId start, host::ObjectId& stopped);
    // Each duct element sized for the air volume of its children, then given reducers along it
    // where the size grows.
    virtual bool WalkDuctBranch(host::ObjectId start, const DuctSizingParams& params,
                                host::ObjectId& stopped);
    virtual bool WalkRefrigerantBranch(host::ObjectId start, const CalRefrigerantSettings& settings,
                                       host::ObjectId& stopped);
    // After a duct element was sized: reducers along it at the fittings it feeds where the size
    // grows. True when none is needed or all were made (also without the main plug-in's reducer
    // export); false, with a message, when the fittings cannot be ordered or a reducer failed.
    virtual bool CheckDuctReducer(host::ObjectId id, const DuctSizingParams& params);
    // The reducers along the piece of element at the ordered fittings, from the next element's
    // size on (endFlag: the fittings are ordered from the piece's start when 1); the cut parts
    // entered into the table. False when the size below cannot be found or a reducer failed.
    virtual bool PlaceReducersAlongPiece(CalElement element, host::ObjectId next,
                                         const host::ObjectIdList& ordered,
                                         const DuctSizingParams& params, int endFlag);

    // Drainage sizing by fixture units; true on success.
    virtual bool GetDrainUnits(host::ObjectId block, double& units) const;
    virtual double GetDrainSizeForUnits(double units) const;  // 0 when no row carries them
    virtual bool SetDrainFixtureUnits(host::ObjectId id);
    virtual bool SumChildDrainUnits(host::ObjectId id, double& units, int& fixtureCount,
                                    int& closetCount) const;
    virtual bool SizeDrainPipe(host::ObjectId id, double units, int fixtureCount, int closetCount);

    // Duct air volume per element. Air volumes in m³/h.
    // A route piece carries 0 of its own, an equipment block its share of S100; false when the
    // element has no record or the block no S100.
    virtual bool SetTerminalAirflow(host::ObjectId id);
    virtual bool SumChildAirflow(host::ObjectId id, double& airVolume) const;
    // Stores the air volume, sizes the element (SizeDuctElement, raised to its children) and
    // stores the size and results; false without a record or size.
    virtual bool SizeDuctForAirflow(host::ObjectId id, double airVolume,
                                    const DuctSizingParams& params);
    virtual void GetDefaultDuctParams(DuctSizingParams& params) const;
    // The size of a duct element for the air volume: round from 50 mm until the limits hold, a
    // rectangle under the height limit for a rectangular duct; round sizes are always raised to
    // the children's, rectangles when raise is set. True, all 0, for a duct piece without a
    // size; false for an element without record, no duct, or no size within the limits.
    virtual bool SizeDuctElement(host::ObjectId id, double airVolume,
                                 const DuctSizingParams& params, double& width, double& height,
                                 DuctCheckValues& result, bool raise) const;

    // Building-multi refrigerant capacity per element. Capacities in kW.
    // An open pipe end carries 0 (and takes its size row), a unit its capacity of the unit kind
    // and a count of 1; false when the element has no record or the unit no capacity.
    virtual bool SetUnitCapacity(host::ObjectId id, const CalRefrigerantSettings& settings);
    virtual bool SumChildCapacity(host::ObjectId id, const CalRefrigerantSettings& settings,
                                  double& capacity, int& unitCount) const;
    virtual bool SizeRefrigerantPipe(host::ObjectId id, const CalRefrigerantSettings& settings,
                                     double capacity, int unitCount);
    // The row of the largest capacity not above capacity; the largest row when none is (and it
    // is above 0). False, row cleared, when the table does not load or offers neither.
    virtual bool SelectRefrigerantSizeRow(int unitKind, std::wstring_view tableName,
                                          double capacity, CalPipeSymbolRow& row);
    // The pipe list of the sized route: one entry per symbol text, sorted by capacity and
    // numbered. Entries whose symbol or text size cannot be found are left out with a message.
    virtual bool BuildRefrigerantPipeList(const CalRefrigerantSettings& settings);
    virtual bool SortPipeListEntries(const std::vector<CalPipeListEntry>& entries,
                                     std::vector<CalPipeListEntry>& list) const;
    // The block made for the symbol file and text (both trimmed); false, null, when none.
    virtual bool FindSymbolBlock(std::wstring_view symbolFile, std::wstring_view text,
                                 host::ObjectId& block) const;

    // Branch marks of a refrigerant route: mark 2 (and the three-pipe flag) from the start up to
    // a BS branch block, mark 1 where more than one unit lies behind, else 0.
    // A block named "RB..." whose SBNM begins with "BS" (two characters at least).
    virtual bool IsBranchKitBlock(host::ObjectId id) const;
    // Whether the blocks connected to block at arrival lead to a BS block; marks those that do.
    virtual bool MarkBranchKitsFrom(const host::ObjectIdList& candidates, host::ObjectId block,
                                    const host::Point3d& arrival, host::ObjectIdList& visited);
    // Adds the units reached from block at arrival to outlets; marks the route blocks behind
    // which more than one lies.
    virtual void CountBranchOutlets(const host::ObjectIdList& candidates, host::ObjectId block,
                                    const host::Point3d& arrival, int& outlets);
    // Both walks from the first element of the table; nothing for an empty table.
    virtual void MarkBranchKits();

    // Reducers at duct size changes and fitting geometry. Sizes in mm.
    // A reducer on the smaller of the feeding and straight-on round pieces of every branching
    // fitting whose sizes differ, then the width carried over end fittings; always 1.
    virtual int InsertReducersAtBranchFittings();
    // Reorders a fitting's connection points (by the first pair of parallel pieces): the first
    // point on their line, then those off it, then the others on it. 1 when reordered or nothing
    // to do, 0 when no order was found.
    virtual int OrderConnectionPoints(host::ObjectId block, host::ObjectIdList& points,
                                      const host::ObjectIdList& pieces) const;
    // The point on the piece 500 past its crossing with the fitting's first crossing child,
    // along the piece (from its end when fromEnd is set); with offset, also past half the
    // child's width and the reducer's length. False, origin, when there is none.
    virtual bool GetReducerPoint(host::ObjectId piece, host::ObjectId fitting, double width1,
                                 double height1, double width2, double height2, int fromEnd,
                                 host::Point3d& point, bool offset) const;
    // The reducer's length between the two sizes: 225 for a rectangular piece, from the
    // difference of the widths for a round one. 1, or 0 with length 0 for any other piece.
    virtual int GetReducerLength(host::ObjectId piece, double width1, double height1, double width2,
                                 double height2, double& length) const;
    // Whether a double-line fitting among ids lies on the stretch of the piece through point.
    virtual bool IsDoubleLineFittingOnRun(host::ObjectId piece, const host::ObjectIdList& ids,
                                          int fromEnd, const host::Point3d& point) const;
    // The piece cut at its crossings with ids (in list order) into segments; 0 when its end
    // points cannot be read, else 1.
    virtual int SplitPieceAtCrossings(host::ObjectId piece, const host::ObjectIdList& ids,
                                      int fromEnd, std::vector<CalSegment>& segments) const;
    // A reducer 500 from the fitting on the smaller of pieces a and b (through the main
    // plug-in's reducer export), entered into the table. True when done or nothing is to be
    // done (equal widths, a piece too short); false when a piece has no record, no point was
    // found or the reducer could not be made.
    virtual bool InsertReducer(host::ObjectId a, host::ObjectId b, host::ObjectId fitting);
    // The main plug-in's reducer on the piece at point, the piece cut into the part nearer its
    // insertion point (first sizes: width, height, diameter) and the other; 0 when the main
    // plug-in does not offer it, else 1 with the ids of the parts it made (null for none).
    virtual int CreateReducer(host::ObjectId piece, const host::Point3d& point,
                              const std::array<int, 3>& first, const std::array<int, 3>& second,
                              host::ObjectId& startPart, host::ObjectId& reducer,
                              host::ObjectId& endPart);
    // Round pieces under a branching fitting that feed an end fitting take the width of the
    // fitting's parent; always 1.
    virtual int CarryWidthOverEndFittings();

    // Writing calculation results back to the drawing. Attribute entries of KX_ATTR are
    // "key|value|...", parameters of KX_DUCTPARA "key:value".
    // The application's text items, in order; false when the entity cannot be opened.
    virtual bool ReadXDataStrings(host::ObjectId id, host::StringList& texts,
                                  std::wstring_view app) const;
    // Replaces the application's data by the texts; false when the entity cannot be opened for
    // write.
    virtual bool WriteXDataStrings(host::ObjectId id, const host::StringList& texts,
                                   std::wstring_view app) const;
    // The value of every entry whose key is key (further fields kept). False, the record left
    // as it was, when no entry has the key or the entity cannot be read or written.
    virtual bool SetXDataValue(host::ObjectId id, std::wstring_view key, std::wstring_view value,
                               std::wstring_view app) const;
    // S120 := the size text of the element ("%g", or the refrigerant texts joined with "x").
    virtual bool WriteSizeAttribute(const CalElement& element) const;
    virtual bool WriteRectDuctSize(const CalElement& element) const;     // S121, S122
    virtual bool WriteRoundDuctSize(const CalElement& element) const;    // S120
    virtual bool WriteFittingSizeText(const CalElement& element) const;  // SSP1
    // The fitting's size text from its run and branch pieces (such as 50x40x50); empty when
    // nothing can be composed.
    virtual std::wstring ComposeFittingSizeText(host::ObjectId fitting) const;
    // S100 (SA01 for unit kind 1, else SA02) := the value, only where the entity holds a value
    // already; always true.
    virtual bool SetAirflowAttribute(host::ObjectId id, double airVolume) const;
    virtual bool SetCapacityAttribute(host::ObjectId id, int unitKind, double capacity) const;
    // The same over the entities the user selects; false when nothing was selected.
    virtual bool SetAirflowOfSelection(double airVolume) const;
    virtual bool SetCapacityOfSelection(int unitKind, double capacity) const;
    // The KX_DUCTPARA parameters ("%f") of the fitting's ends and, for a round fitting, its SSP1
    // text. sectionClass: 1 rectangular, 2 round. False at the first write that fails.
    virtual bool WriteDuctFittingParams(host::ObjectId fitting, int fittingCode, int sectionClass,
                                        const CalSizePairs& sizes) const;
    // The fitting's end sizes from the pieces at its connection points, written as its
    // parameters; false, nothing written, for an unknown fitting or unreadable links.
    virtual bool SizeDuctFitting(const CalElement& element) const;
    // The write-back passes of the calculations; always true.
    virtual bool WritePipeResults();
    virtual bool WriteDuctResults();
    virtual bool WriteRefrigerantResults(const CalRefrigerantSettings& settings);
    // The suffix, height (by the drawing scale) and width factor of the size texts; always true.
    virtual bool GetSizeTextParams(std::wstring& suffix, double& height, double& widthFactor) const;

    // Size labels, symbol blocks and pipe symbol stamps.
    virtual bool WritePipeSizeLabel(const CalElement& element) const;
    virtual bool WriteRectSizeLabel(const CalElement& element) const;
    virtual bool WriteRoundSizeLabel(const CalElement& element) const;
    virtual bool WriteS120Label(const CalElement& element) const;
    // The symbol file of the calculation folder inserted into the drawing (scaled down by
    // divisor); its entities into ids. False, with a message, when the file is not found.
    virtual bool InsertSymbolDxf(std::wstring_view symbolFile, host::ObjectIdList& ids,
                                 double divisor) const;
    // The block of the symbol drawing with the text centred on it, made once per pair of symbol
    // file and text while the object lives; false when it cannot be made.
    virtual bool CreateSymbolBlock(std::wstring_view symbolFile, std::wstring_view text,
                                   double textHeight, host::ObjectId& block);
    // The piece's number (S480) and three-pipe flag ($P05) from its entry in the pipe list, and
    // its symbol placed along it; false, with a message for most causes, when any step fails.
    virtual bool StampPipeSymbol(const CalElement& element, const CalRefrigerantSettings& settings);

private:
    void Reindex();
    // The refrigerant row's values stored in the record of a piece with a pipe kind, the table
    // chosen by its branch flag.
    bool StoreRefrigerantRow(host::ObjectId id, const CalRefrigerantSettings& settings,
                             double capacity);
    // The prompt loop of the three value picks: asks until an entity is picked; false when the
    // user cancelled or typed the keyword E.
    bool PickWithEnd(unsigned promptId, host::ObjectId& picked) const;
    // The walk both fixture-unit calculations share, with the kind's two steps.
    template <typename TerminalStep, typename JunctionStep>
    bool WalkBranch(host::ObjectId start, host::ObjectId& stopped, TerminalStep terminal,
                    JunctionStep junction);

    short m_kind = 0;
    std::vector<CalElement> m_elements;
    std::unordered_map<host::ObjectId, int> m_index;  // object id -> its record's index
    std::vector<std::pair<host::ObjectId, host::Color>> m_colours;
    host::ObjectIdList m_keptBranchIds;
    CalTables m_tables;
    std::vector<CalPipeListEntry> m_pipeList;
    std::vector<CalSymbolBlockEntry> m_symbolBlocks;  // the symbol blocks made so far
};
