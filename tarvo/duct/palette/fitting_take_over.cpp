// The palette and engine take-over from a picked fitting.
#include "tarvo/duct/palette/fitting_take_over.h"

#include "kxcomn/data/attribute_data.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/neighbour_parts.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/part_record_readers.h"
#include "tarvo/duct/core/port_level_size.h"
#include "tarvo/duct/core/real_precision.h"
#include "tarvo/duct/state/duct_route_height.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/palette/duct_view_ids.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <optional>
#include <utility>

namespace ctl = tarvo::duct::controls;
namespace ids = tarvo::duct::duct_view;

namespace {

// The size items of a picked fitting, -1 where absent, with its branch-source quantities.
struct PickedFitting {
    double w1 = -1, h1 = -1, d1 = -1, w2 = -1, h2 = -1, d2 = -1;
    double z2 = -1, s2 = -1;
    double qw1 = -1, qw2 = -1;
};

double ParaNumber(host::ObjectId fitting, const wchar_t* key, double absent)
{
    const std::wstring text = DuctCore_GetDuctParaByKey(fitting, key);
    return text.empty() ? absent : host::WtoF(text);
}

PickedFitting ReadPickedFitting(host::ObjectId fitting)
{
    PickedFitting f;
    DuctFittingSizes sizes;
    sizes.w1 = &f.w1;
    sizes.h1 = &f.h1;
    sizes.d1 = &f.d1;
    sizes.w2 = &f.w2;
    sizes.h2 = &f.h2;
    sizes.d2 = &f.d2;
    sizes.z2 = &f.z2;
    sizes.s2 = &f.s2;
    DuctCore_GetFittingSizes(fitting, sizes);
    f.qw1 = ParaNumber(fitting, L"QW1:", -1.0);
    f.qw2 = ParaNumber(fitting, L"QW2:", -1.0);
    return f;
}

bool HasParaItems(host::ObjectId fitting)
{
    host::StringList items;
    return tarvo::duct::ReadDuctParaRecord(fitting, items) && !items.empty();
}

// The S100 values of the fitting's two neighbours in their order; a missing one stays absent.
std::pair<std::optional<double>, std::optional<double>> NeighbourQuantities(host::ObjectId fitting)
{
    host::ObjectIdList neighbours;
    DuctCore_OrderNeighbours(fitting, neighbours);
    CAttributeData attributes;
    const auto at = [&](std::size_t i) -> std::optional<double> {
        if (i >= neighbours.size())
            return std::nullopt;
        return host::WtoF(attributes.GetValueAttID(neighbours[i], L"S100"));
    };
    return {at(0), at(1)};
}

// The size a port shows by fitting type: the first port's (first) or another port's (other).
std::optional<double> ByType(int type, int port, double firstPlan, double otherPlan,
                             double otherEnd, double firstSide, double otherSide)
{
    const bool first = port == 0;
    switch (type) {
        case 1:
        case 2:
            return first ? firstPlan : otherPlan;
        case 3:
        case 4:
            return first ? firstPlan : otherEnd;
        case 5:
        case 6:
            return first ? firstSide : otherSide;
        default:
            return std::nullopt;
    }
}

void SetDiameters(CDuctView* palette, const PickedFitting& f)
{
    tarvo::duct::DuctEngineState& engine = tarvo::duct::DuctEngine();
    if (f.d1 >= 0) {
        engine.fittingSizeSet.diameterA = f.d1;
        engine.fittingSizeSet.diameterB = f.d1;
        engine.portSizes.diameter1 = f.d1;
        if (palette != nullptr)
            palette->m_strSizeD = host::Format(L"%d", static_cast<int>(f.d1));
    }
    if (f.d2 >= 0)
        engine.portSizes.diameter2 = f.d2;
}

// The fitting's items, read afresh for a take-over: the engine's port sizes reset, its type set,
// width and height exchanged in a linked section drawing.
PickedFitting StartTakeOver(host::ObjectId fitting)
{
    tarvo::duct::DuctEngineState& engine = tarvo::duct::DuctEngine();
    PickedFitting f = ReadPickedFitting(fitting);
    engine.portSizes = {};
    engine.fittingType = DuctCore_GetVsNo(fitting);
    if (ctl::InSectionDrawing()) {
        std::swap(f.w1, f.h1);
        std::swap(f.w2, f.h2);
    }
    return f;
}

void ShowTakenOver(CDuctView* palette)
{
    if (palette == nullptr)
        return;
    (void)palette->TransferData(false);
    palette->SelectHeightCombo();
}

}  // namespace

void DuctCore_SetPaletteSizesFromFitting(CDuctView* palette, int port, double w1, double h1,
                                         double w2, double h2)
{
    tarvo::duct::DuctEngineState& engine = tarvo::duct::DuctEngine();
    tarvo::duct::FittingSizeSet& set = engine.fittingSizeSet;
    const int type = engine.fittingType;
    // One size of both sets and of the first port, shown in the palette's text: the held value
    // when the type has no rule.
    const auto take = [&](std::optional<double> size, double& a, double& b, double& port1,
                          std::wstring* text) {
        if (size) {
            a = b = *size;
            port1 = *size;
        }
        if (text != nullptr)
            *text = host::Format(L"%d", static_cast<int>(a));
    };
    if (w1 >= 0)
        take(ByType(type, port, w1, w2, h2, h1, w2), set.widthA, set.widthB,
             engine.portSizes.width1, palette != nullptr ? &palette->m_strSizeW : nullptr);
    if (h1 >= 0)
        take(ByType(type, port, h1, h2, w2, w1, h2), set.heightA, set.heightB,
             engine.portSizes.height1, palette != nullptr ? &palette->m_strSizeH : nullptr);
    if (w2 >= 0)
        engine.portSizes.width2 = w2;
    if (h2 >= 0)
        engine.portSizes.height2 = h2;
}

void DuctCore_SetFittingPortSizes(double w1, double h1, double w2, double h2, double z2, double s2)
{
    tarvo::duct::DuctEngineState& engine = tarvo::duct::DuctEngine();
    engine.fittingSizeSet.widthA = w1;
    engine.fittingSizeSet.heightA = h1;
    engine.fittingSizeSet.widthB = w2;
    engine.fittingSizeSet.heightB = h2;
    engine.portSizes.width1 = w1;
    engine.portSizes.height1 = h1;
    engine.portSizes.width2 = w2;
    engine.portSizes.height2 = h2;
    engine.pickedZ2 = z2;
    engine.pickedS2 = s2;
}

void DuctCore_TakeOverFittingSizes(host::ObjectId fitting, CDuctView* palette,
                                   const host::Point3d& picked)
{
    if (!HasParaItems(fitting))
        return;
    const int port = tarvo::duct::ChosenPortIndex(fitting, picked);
    const PickedFitting f = StartTakeOver(fitting);
    DuctCore_SetPaletteSizesFromFitting(palette, port, f.w1, f.h1, f.w2, f.h2);

    tarvo::duct::DuctEngineState& engine = tarvo::duct::DuctEngine();
    const tarvo::duct::DuctOptionSwitches& options = tarvo::duct::DuctOptions();
    engine.branchQuantity1 = engine.branchQuantity2 = 0.0;
    if (options.rvmVariant || options.quantityWind) {
        if (f.qw1 >= 0 && f.qw2 >= 0) {
            engine.branchQuantity1 = f.qw1;
            engine.branchQuantity2 = f.qw2;
        } else if (options.rvmVariant) {
            const auto [first, second] = NeighbourQuantities(fitting);
            engine.branchQuantity1 = first.value_or(f.qw1);
            engine.branchQuantity2 = second.value_or(f.qw2);
        } else {
            engine.branchQuantity1 = f.w1;
            engine.branchQuantity2 = f.w2;
        }
    }
    SetDiameters(palette, f);
    ShowTakenOver(palette);
}

void DuctCore_TakeOverFittingSizesAndLevel(host::ObjectId fitting, CDuctView* palette,
                                           const host::Point3d& picked)
{
    if (!HasParaItems(fitting))
        return;
    tarvo::duct::DuctEngineState& engine = tarvo::duct::DuctEngine();
    engine.pickedZ2 = engine.pickedS2 = engine.pickedLevel = 0.0;
    (void)tarvo::duct::ChosenPortIndex(fitting, picked);
    const PickedFitting f = StartTakeOver(fitting);
    DuctCore_SetFittingPortSizes(f.w1, f.h1, f.w2, f.h2, f.z2, f.s2);

    const tarvo::duct::DuctOptionSwitches& options = tarvo::duct::DuctOptions();
    engine.branchQuantity1 = engine.branchQuantity2 = 0.0;
    if (options.rvmVariant) {
        const auto [first, second] = NeighbourQuantities(fitting);
        engine.branchQuantity1 = first.value_or(-1.0);
        engine.branchQuantity2 = second.value_or(-1.0);
    } else if (options.quantityWind) {
        engine.branchQuantity1 = f.w1;
        engine.branchQuantity2 = f.w2;
    }
    const double level = DuctCore_GetLevelS401(fitting);
    engine.pickedLevel = level;
    if (palette != nullptr)
        palette->m_strFL = tarvo::duct::HeightText(level, false);
    SetDiameters(palette, f);
    ShowTakenOver(palette);
    if (palette != nullptr && tarvo::duct::ElevationDisplayOn())
        palette->UpdateHeightDisplay(tarvo::duct::kHeightDisplayAfterEngine);
}
