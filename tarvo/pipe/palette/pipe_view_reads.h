// The pipe palette's answers to the route engine's reads (tarvo/pipe/engine/pipe_palette_reads.h).
#pragma once

#include "tarvo/pipe/engine/pipe_palette_reads.h"

namespace tarvo::pipe {

// Gives the route engine its view of a pipe palette by overriding the reads and changes of
// PipePaletteReads. The class declares no fields and its overrides are const, so what a call works
// on arrives as an argument: nearly always the CPipeView, with LivePalette and OpenPaletteFloor as
// the two that need none. That const covers the answering object, not the palette. A parameter of
// const CPipeView& marks a plain read, while CPipeView& marks a call that may change the palette,
// even where its name sounds like a read. InstallPipeViewReads registers the reads, so it has to
// run before the engine asks anything.
class PipeViewReads : public PipePaletteReads {
public:
    virtual ~PipeViewReads() = default;

    std::wstring SizeText(const CPipeView& palette) const override;
    std::wstring MaterialName(const CPipeView& palette) const override;
    std::wstring MaterialBoxText(const CPipeView& palette) const override;
    std::wstring KindName(const CPipeView& palette) const override;
    std::wstring ProductKey(const CPipeView& palette) const override;
    double FirstDiameter(const CPipeView& palette) const override;
    double SecondDiameter(const CPipeView& palette) const override;
    // The optional keeps "no answer" apart from an empty text, so a caller tests it before using
    // the string. The palette is taken non-const, unlike in MaterialName and MaterialBoxText, so
    // the call may change it on the way to the answer.
    std::optional<std::wstring> MaterialDrawing(CPipeView& palette,
                                                const std::wstring& size) const override;
    std::wstring JointThreshold(const CPipeView& palette) const override;
    std::wstring JointFolderSmall(const CPipeView& palette) const override;
    std::wstring JointFolderLarge(const CPipeView& palette) const override;
    bool RadiusBend(const CPipeView& palette) const override;
    std::wstring RadiusText(const CPipeView& palette) const override;
    bool DoubleLine(const CPipeView& palette) const override;
    bool PlantMode(const CPipeView& palette) const override;
    bool RealSize(const CPipeView& palette) const override;
    int ShapeIndex(const CPipeView& palette) const override;
    int ElbowKind(const CPipeView& palette) const override;
    bool Boss(const CPipeView& palette) const override;
    // Takes the palette non-const although it only returns a number, so code that holds a const
    // CPipeView& cannot ask for it.
    int HeightReference(CPipeView& palette) const override;
    double NextHeight3D(const CPipeView& palette) const override;
    double LastHeight3D(const CPipeView& palette) const override;
    std::wstring SlopeTable(const CPipeView& palette) const override;
    std::wstring SlopeSizeText(const CPipeView& palette) const override;
    std::wstring WaterOption(const CPipeView& palette) const override;
    // Answers with a pointer where the other calls take a reference. A pointer can be null, so
    // test it before handing the palette on as a CPipeView& to another read.
    CPipeView* LivePalette() const override;
    bool Route3D(const CPipeView& palette) const override;
    std::wstring TcbOption(const CPipeView& palette) const override;
    int CornerKind(const CPipeView& palette) const override;
    bool JointDirection(const CPipeView& palette) const override;
    host::ObjectId LastPlacedPart(const CPipeView& palette) const override;
    bool SpecActive(const CPipeView& palette) const override;
    std::wstring SpecEntry(const CPipeView& palette, int number) const override;
    bool SpecSwitch(const CPipeView& palette) const override;
    int PipeKindCode(const CPipeView& palette) const override;
    int KindSelection(const CPipeView& palette) const override;
    std::wstring MemberListName(const CPipeView& palette) const override;
    int ThreeDPartRow(const CPipeView& palette) const override;
    bool FirstThreeDPart(const CPipeView& palette) const override;
    void ClearThreeDPartChoice(CPipeView& palette) const override;
    std::wstring JointDirectionOption(const CPipeView& palette) const override;
    host::ObjectId FirstPlacedPart(const CPipeView& palette) const override;
    std::wstring HeightText(const CPipeView& palette) const override;
    void SetHeightText(CPipeView& palette, const std::wstring& text) const override;
    void LockHeightControls(CPipeView& palette) const override;
    std::wstring RouteTable(const CPipeView& palette) const override;
    std::wstring SystemText(const CPipeView& palette) const override;
    std::wstring SingleLineType(const CPipeView& palette) const override;
    std::wstring SingleLineWeight(const CPipeView& palette) const override;
    std::wstring DoubleLineType(const CPipeView& palette) const override;
    std::wstring DoubleLineWeight(const CPipeView& palette) const override;
    // A change and an answer in one: it returns a double and takes the palette non-const, while
    // SetHeightOffset is given the offset and returns nothing. Do not call it merely to look at
    // the offset.
    double SetHeightOffsetByReference(CPipeView& palette) const override;
    // Returns a reference to a list that can be changed, so ids the engine adds or removes through
    // it land in that list itself. Storing the result in a plain variable makes a copy, and
    // changes to the copy are lost. RouteGroups, DrawnPieces and RouteAttrRows answer in the same
    // way.
    host::ObjectIdList& PlacedParts(CPipeView& palette) const override;
    host::ObjectIdList& RouteGroups(CPipeView& palette) const override;
    bool SmallSizeSingleLine(const CPipeView& palette) const override;
    std::wstring SingleLineSizeLimit(const CPipeView& palette) const override;
    void ToggleJointDirection(CPipeView& palette) const override;
    // Both heights are doubles, next first and last second. Swapped arguments still compile, so
    // check the order against NextHeight3D and LastHeight3D at each call.
    void SetHeights3D(CPipeView& palette, double next, double last) const override;
    int LevelChangeKind(const CPipeView& palette) const override;
    int HeightLock(const CPipeView& palette) const override;
    bool AutomaticInput(const CPipeView& palette) const override;
    bool FlangedSlopeEnd(CPipeView& palette, host::ObjectId part) const override;
    bool ReadPartAsEquipment(CPipeView& palette, host::ObjectId part) const override;
    // caseless has no default here, so a call through this class has to say whether case counts
    // when the text is compared.
    bool SelectBoxEntry(CPipeView& palette, int control, const std::wstring& text,
                        bool caseless) const override;
    // control comes before index and both are ints, so the compiler does not notice them swapped.
    void SelectBoxIndex(CPipeView& palette, int control, int index) const override;
    void EnableBox(CPipeView& palette, int control, bool enable) const override;
    void SetHeightOffset(CPipeView& palette, double offset) const override;
    PaletteRecordValues RecordValues(CPipeView& palette) const override;
    // The floor comes back through name and level, with the bool as the verdict on them. Test the
    // result before using either one, and give both a starting value in the caller.
    bool OpenPaletteFloor(std::wstring& name, double& level) const override;
    void UseLineNumber(CPipeView& palette, const std::wstring& number) const override;
    PaletteBendCover BendCover(const CPipeView& palette) const override;
    host::StringList& RouteAttrRows(CPipeView& palette) const override;
    int RiserSelection(const CPipeView& palette) const override;
    void SelectRiser(CPipeView& palette, int index) const override;
    void EnableHeightReference(CPipeView& palette, bool enable) const override;
    void ResetHeightReference(CPipeView& palette) const override;
    void EnableShapeButtons(CPipeView& palette, bool enable) const override;
    void EnableAttributeButton(CPipeView& palette) const override;
    bool SelectSize(CPipeView& palette, const std::wstring& size) const override;
    // The outer vector is const, so rows cannot be added or dropped through this reference. Its
    // elements point to lists that are not const, so a change made through such a pointer reaches
    // the row itself. Nothing in the signature hands the rows over, so the caller does not delete
    // them.
    const std::vector<host::StringList*>& GasRows(const CPipeView& palette) const override;
    // placed is the one list the call can change for its caller; part, start and end are inputs
    // only. start and end have the same type, so their order has to be kept by hand.
    bool InsertEndJoint(CPipeView& palette, host::ObjectIdList& placed, host::ObjectId part,
                        const host::Point3d& start, const host::Point3d& end,
                        int lineFlag) const override;
    // The fitting commit's and the route continuation's palette state.
    void RefreshElementList(CPipeView& palette) const override;
    // Many of the reads from here on have a setter of the same value type, so a caller can keep a
    // value, change it for one step and put it back. No guard object does this, so a step that
    // returns early has to restore the value on that path as well.
    int SectionHeightMode(const CPipeView& palette) const override;
    void SetSectionHeightMode(CPipeView& palette, int mode) const override;
    int SectionMode(const CPipeView& palette) const override;
    void SetSectionMode(CPipeView& palette, int mode) const override;
    // This class declares no read for the section offset, nor for the base point set by
    // SetSectionBasePoint. A caller that needs the former value later has to keep it before
    // setting a new one.
    void SetSectionOffset(CPipeView& palette, const host::Vector3d& offset) const override;
    bool FittingsSuspended(const CPipeView& palette) const override;
    void SetFittingsSuspended(CPipeView& palette, bool suspended) const override;
    bool ReducerOn(const CPipeView& palette) const override;
    void SetReducerOn(CPipeView& palette, bool on) const override;
    std::wstring PartsStandard(const CPipeView& palette) const override;
    int SlopeMode(const CPipeView& palette) const override;
    void SetSlopeMode(CPipeView& palette, int mode) const override;
    std::wstring SlopeButtonText(const CPipeView& palette) const override;
    void SetSlopeButtonText(CPipeView& palette, const std::wstring& text) const override;
    std::wstring StartHeight(const CPipeView& palette) const override;
    void SetStartHeight(CPipeView& palette, const std::wstring& text) const override;
    int SlopeDirection(const CPipeView& palette) const override;
    void SetSlopeDirection(CPipeView& palette, int direction) const override;
    int SlopePieceState(const CPipeView& palette) const override;
    void SetSlopePieceState(CPipeView& palette, int state) const override;
    void EnableHeightControls(CPipeView& palette, bool enable) const override;
    // Take both halves of the pair from a single call. The palette is non-const here, so a first
    // call may change what a second one would find.
    std::pair<int, double> TakeKeyedHeight(CPipeView& palette) const override;
    bool FinishRequested(const CPipeView& palette) const override;
    host::ObjectIdList& DrawnPieces(CPipeView& palette) const override;
    int RouteStartState(const CPipeView& palette) const override;
    void SetRouteStartState(CPipeView& palette, int state) const override;
    void SetLevelChangeKind(CPipeView& palette, int kind) const override;
    bool SectionDrawingAngle(const CPipeView& palette) const override;
    int CornerSnap(const CPipeView& palette) const override;
    void SetCornerSnap(CPipeView& palette, int value) const override;
    int ContextMode(const CPipeView& palette) const override;
    std::wstring SectionDirection(const CPipeView& palette) const override;
    void SelectSectionDirection(CPipeView& palette, const std::wstring& code) const override;
    int SectionSlope(const CPipeView& palette) const override;
    void SetSectionSlope(CPipeView& palette, int orientation) const override;
    void SetSectionBasePoint(CPipeView& palette, const host::Point3d& point) const override;
    void ShowCommittedSize(CPipeView& palette, const std::wstring& size,
                           const std::wstring& height) const override;
    int RiserEndRequest(const CPipeView& palette) const override;
    void SetRiserEndRequest(CPipeView& palette, int request) const override;
    int RiserConnection(const CPipeView& palette) const override;
    void SetRiserConnection(CPipeView& palette, int mode) const override;
    std::wstring RiserDestination(const CPipeView& palette) const override;
    void SetDrainPart(CPipeView& palette, const std::wstring& name,
                      const std::wstring& folder) const override;
};

// Registers the palette's reads with the engine (the plug-in's load and process reset).
void InstallPipeViewReads();

}  // namespace tarvo::pipe
