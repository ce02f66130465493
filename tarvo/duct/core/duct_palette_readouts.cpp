// The duct palette read-outs and drag state of the duct drag.
#include "tarvo/duct/core/duct_palette_readouts.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/common/resources.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/part_record_readers.h"
#include "tarvo/duct/library/kind_tables.h"
#include "tarvo/duct/state/duct_palette_model.h"
#include "tarvo/duct/state/duct_route_height.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"

namespace {

// Links the running duct drag with the palette: palette texts become numbers for the preview, and
// preview entities get new texts and are counted by symbol. The palette, drag and record come from
// the caller, while the drag mode, the route's shape and the edge points are read from the shared
// engine state, so those results depend on what was stored there before the call. Most results
// leave through reference parameters. A null palette, drag or record is accepted and ends the work
// early.
constexpr int kStandSymbolKind = 5;
constexpr int kPartNameChars = 260;

bool IsRoundShapeName(const std::wstring& name)
{
    return host::EqualCaseless(name, tarvo::LoadText(tarvo::res::kRoundDuct));
}

// The counter (1 to 11) of a symbol block by the letters after "RB"; 0 for none.
int SymbolCounter(const std::wstring& name)
{
    if (name.size() < 3 || name.compare(0, 2, L"RB") != 0)
        return 0;
    // Gives a null character past the end, so short names need no length checks of their own:
    // "RBS" ends as 0 and "RBH" as 6. The size test above already covers name[2].
    const auto at = [&](std::size_t i) { return i < name.size() ? name[i] : L'\0'; };
    switch (name[2]) {
        case L'L':
            return 1;
        case L'T':
            return 2;
        case L'C':
            return 3;
        case L'S':
            return at(3) == L'L' ? 4 : at(3) == L'T' ? 5 : 0;
        case L'H': {
            // The fourth letter is not looked at: "RBHAW" counts nowhere, "RBHAH" is 11 and "RBHA"
            // is 6.
            const wchar_t fifth = at(4);
            if (fifth == L'R' || fifth == L'W')
                return 0;
            return fifth == L'H' ? 11 : 6;
        }
        case L'V':
            return 7;
        case L'4':
            return 8;
        case L'9':
            return 9;
        case L'M':
            return at(3) == L'S' ? 10 : 0;
        default:
            return 0;
    }
}

// The choice the model's list of field shows while a window shows the model; for a model made
// in code, its member.
std::wstring ShownChoice(const tarvo::duct::DuctPaletteModel& palette,
                         tarvo::duct::DuctPaletteField field, const std::wstring& member)
{
    return palette.m_pDisplay != nullptr ? palette.FieldSelection(field) : member;
}

}  // namespace

int DuctCore_GetPaletteSizes(tarvo::duct::DuctPaletteModel* palette, int& isRectangular,
                             double& width, double& height, double& diameter, double& routeHeight,
                             int& typeNumber)
{
    using tarvo::duct::DuctPaletteField;
    isRectangular = 1;
    width = height = diameter = routeHeight = 0.0;
    typeNumber = 0;
    if (palette == nullptr)
        return 0;
    const std::wstring shape = tarvo::duct::PaletteShapeName(*palette);
    isRectangular = IsRoundShapeName(shape) ? 0 : 1;
    width = host::WtoF(palette->m_strSizeW);
    height = host::WtoF(palette->m_strSizeH);
    diameter = host::WtoF(palette->m_strSizeD);
    std::wstring heightText;
    DuctCore_GetCenterHeightText(heightText, palette);
    routeHeight = host::WtoF(heightText);
    // Use, type and material follow the window when one is attached, whereas the W, H and D texts
    // above come from the model's members in both cases.
    const std::wstring kind = ShownChoice(*palette, DuctPaletteField::Use, palette->m_strUse);
    const std::wstring type = ShownChoice(*palette, DuctPaletteField::Type, palette->m_strType);
    const std::wstring material =
        ShownChoice(*palette, DuctPaletteField::Material, palette->m_strMaterial);
    typeNumber = DuctCore_ReadTypeFile(shape, kind, type, material);
    return 0;
}

int DuctCore_GetDragMode(const dragdata* /*record*/, int& mode, int& second)
{
    const int index = tarvo::duct::DuctEngine().route.DragMode;
    mode = index == 0 ? 0 : 1;
    // With the option off each non-zero start value folds to 1. A start value of 2 therefore gives
    // mode 1 with the option off and mode 2 with it on.
    if (tarvo::duct::DuctOptions().teeInterrupt && index != 0)
        mode = index;
    second = 0;
    return 0;
}

int DuctCore_ReplaceFileName(const std::wstring& name, std::wstring& path)
{
    if (path.empty())
        return -1;
    const std::size_t slash = path.rfind(L'\\');
    // The cut keeps the backslash, so "A\B\old" with the name "new" becomes "A\B\new", and a bare
    // "old" becomes "new".
    path = (slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1)) + name;
    return 0;
}

int DuctCore_SetDragText(CDrag* drag, int index, const std::wstring& tag, const std::wstring& path)
{
    if (drag != nullptr)
        drag->SetEntAttributes(index, host::Format(L"%s %s", tag, path).c_str());
    return 0;
}

int DuctCore_SetDragAttribute(CDrag* drag, int index, const std::wstring& name)
{
    std::wstring tag;
    std::wstring path;
    (void)RuleComn_getDragAtt(drag, index, &tag, &path);
    (void)DuctCore_ReplaceFileName(name, path);
    // An empty path is refused by DuctCore_ReplaceFileName and stays empty; the entity is then
    // written with the tag and a blank, and name does not appear in it.
    return DuctCore_SetDragText(drag, index, tag, path);
}

int DuctCore_CountDragSymbols(const dragdata* record, int (&counters)[11])
{
    // Cleared before the record is tested, so a caller that reuses its array reads zeros even when
    // there is no drag.
    for (int& counter : counters)
        counter = 0;
    if (record == nullptr || record->drag == nullptr)
        return 0;
    const CDrag& drag = *record->drag;
    const int count = drag.Length();
    for (int i = 0; i < count; ++i) {
        // The buffer starts empty for each entity. The result of the name call is ignored, so a
        // name left over from the previous entity could otherwise be counted again.
        wchar_t name[kPartNameChars] = {};
        (void)KxComn_GetEntityByBlockName(drag.At(i), name);
        if (const int counter = SymbolCounter(name); counter > 0)
            ++counters[counter - 1];
    }
    // This total includes entities whose names match no symbol, so it can be larger than the sum
    // of the counters.
    return count;
}

host::Point3d DuctCore_GetOffsetPoint(int kind, const host::Point3d& point)
{
    const tarvo::duct::DuctDragState& state = tarvo::duct::DuctEngine().dragState;
    switch (kind) {
        case 1:
            return state.leftPoint;
        case 2:
            return state.centrePoint;
        case 3:
            return state.rightPoint;
        default:
            return point;
    }
}

void DuctCore_RefreshPaletteOnShapeChange(const host::ObjectIdList& routeParts,
                                          tarvo::duct::DuctPaletteModel* palette)
{
    if (palette == nullptr || routeParts.empty())
        return;
    // Uses the engine's coding, 1 rectangular and 0 round, so that the two values can be compared
    // directly.
    const int paletteRectangular =
        IsRoundShapeName(tarvo::duct::PaletteShapeName(*palette)) ? 0 : 1;
    if (paletteRectangular == tarvo::duct::DuctEngine().route.RectangularShape)
        return;
    const host::ObjectId last = routeParts.back();
    // The kind is read only for a route of one part. With two or more parts the last one supplies
    // the height, whatever its kind.
    if (routeParts.size() == 1 && DuctCore_GetPartKind(last) == kStandSymbolKind)
        return;
    // Shape, width and diameter are taken only because the reader returns them together; the
    // palette gets level and height. The reader's result is ignored, so the zeros set here go to
    // the palette if it writes nothing.
    int shape = 0;
    double width = 0.0;
    double height = 0.0;
    double diameter = 0.0;
    double level = 0.0;
    (void)DuctCore_GetRouteShapeSize(last, shape, width, height, diameter, level);
    // The model takes the new height before it is shown and before the combo selects its entry; in
    // another order the window would be filled from the old height.
    DuctCore_SetCenterHeight(palette, level, 1, height);
    palette->ShowModelValues();
    palette->SelectHeightCombo();
    if (tarvo::duct::ElevationDisplayOn())
        palette->UpdateHeightDisplay(tarvo::duct::kHeightDisplayAfterShapeChange);
}
