// What the duct engine tells the palette window behind a DuctPaletteModel to show or to do, by
// field, never by control: the window only shows the model, so the engine asks it nothing but
// whether it exists. The palette implements it and registers itself when it is made; a model
// made in code has none. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

struct dragdata;

namespace tarvo::duct {

struct DuctSizeDefaults;

// Height references (list 431 row + 1), as DuctPaletteModel::GetHeightReference answers them.
inline constexpr int kReferenceTop = 1;
inline constexpr int kReferenceCentre = 2;
inline constexpr int kReferenceBottom = 3;

// The caption of the rise/drop fitting button: the way the fitting it places turns (上, 中, 下).
enum class RiserCaption { Up, Middle, Down };

// The palette fields the engine reads or sets: lists, check boxes, switches, buttons and edits.
enum class DuctPaletteField {
    Division,
    Use,
    Type,
    Material,
    FL,
    HeightReference,  // the reference of the FL: 上端, 中心, 下端
    Floor,
    EL,
    ViewDirection,  // also the riser arrow of a linked section
    Riser,          // the rise choice: 無, 有, 45
    ConnectShape,   // the connect-shape pictures (the drag mode)
    Diameter,
    Width,
    Height,
    EqualWidth,  // the ratio of an even connection
    HatchPattern,
    System,      // customer variant RVM
    DoubleLine,  // the single/double-line check
    HopperElbow,
    ElbowKind,
    EqualConnect,
    SideSwitch,  // the L/R elbow side
    UpDownSwitch,
    EnlargeRadio,  // customer variant RVM: reducer lengths
    ReduceRadio,
    LevelFitting,  // the rise/drop fitting popup button
    AttributeButton,
    LevelInterval,  // the reference-line interval of a linked section
    RiseButtons,    // the four rise and drop buttons together
};

// What the engine tells the window to show after it changed the model, or to do as the user's
// choice would. Each does nothing on a window without the control.
class DuctPaletteDisplay {
public:
    // The window itself exists (the palette object may live before and after its window).
    virtual bool HasWindow() const = 0;
    // The model's list of field (DuctPaletteModel::ModelList) shown in the field's control (its
    // rows, its chosen row and its field's text), or the model's text of field (ModelText).
    virtual void ShowField(DuctPaletteField field) = 0;
    // The model's FL list shown after the engine chose the route height in it, and taken as the
    // user's choice of that list would be.
    virtual void ShowRouteHeight() = 0;
    // The floor and elevation display brought in line with the FL (kHeightDisplay... modes).
    virtual void UpdateHeightDisplay(int mode) = 0;

    // The field's row chosen; the control enabled or not; checked or not; its text.
    virtual void SelectFieldRow(DuctPaletteField field, int row) = 0;
    virtual void EnableField(DuctPaletteField field, bool enable) = 0;
    virtual void CheckField(DuctPaletteField field, bool checked) = 0;
    virtual void SetFieldText(DuctPaletteField field, const std::wstring& text) = 0;
    // Adds text to the field's list, returning its row (-1 without the list).
    virtual int AddFieldRow(DuctPaletteField field, const std::wstring& text) = 0;
    // Adds a number text to the field's list of numbers in value order (whole numbers in format
    // mode 0), returning the row that shows it (-1 without the list).
    virtual int AddFieldNumber(DuctPaletteField field, const std::wstring& text,
                               int formatMode) = 0;
    // The number text selected in the field's list at decimals, inserted when missing
    // (CDuctView::SetSizeText); -1 without the list.
    virtual int SetFieldNumber(DuctPaletteField field, const std::wstring& text, int decimals) = 0;
    // The value the field's list shows taken into the model, as a change of the list by the
    // user is.
    virtual void TakeFieldChange(DuctPaletteField field) = 0;
    // The model's sizes and FL shown in their lists (the dialog's data exchange).
    virtual void ShowModelValues() = 0;
    // The palette's route style refreshed after a change of its four choices.
    virtual void RequestRouteStyleRefresh() = 0;
    // The main dialog bar's choice lists filled as the palette's.
    virtual void CopyChoicesToBar() = 0;

    // ---- the palette's own routines, run for the engine ----
    // kind 0 diameter, 1 width, 2 height: the model's whole size selected in its list, added
    // when missing.
    virtual void SelectSizeCombo(int kind) = 0;
    // Selects the FL row equal to the model's FL (caseless); the selection stays when none.
    virtual void SelectHeightCombo() = 0;
    // Enables or disables groups of controls, kinds 0 to 5.
    virtual void EnableControls(int enable, int kind) = 0;
    // The connect-shape picture of shape kind (CDuctView::SetShapePicture).
    virtual void SetShapePicture(int kind) = 0;
    virtual void UpdateMaterialCombosByType(const DuctSizeDefaults& defaults,
                                            const int* skip = nullptr) = 0;
    virtual void UpdateMaterialCombos(const DuctSizeDefaults& defaults,
                                      const int* skip = nullptr) = 0;
    virtual void ResetBaseAngleText() = 0;

    // ---- what the engine hands back (duct_palette_take_overs.h) ----
    virtual int TakeOverPartAttrs(host::ObjectId part, int setSizes,
                                  const host::Point3d* point) = 0;
    virtual int LoadFromPiece(host::ObjectId piece, int mode, const host::Point3d* point) = 0;
    virtual int TakeOverPort(host::ObjectId part, const dragdata* drag) = 0;
    virtual int SelectIndexedCombos(int which, const std::wstring& path,
                                    const host::StringList& fields) = 0;

protected:
    ~DuctPaletteDisplay() = default;
};

}  // namespace tarvo::duct
