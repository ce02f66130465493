// What other commands read and set on the cable-rack palette.
#include "tarvo/rack/palette/rack_palette_reads.h"

#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/rack/palette/rack_view_ids.h"
#include "tarvo/rack/rack_palette_view.h"

#include "host/base/numbers.h"

namespace {

namespace rack_ids = tarvo::rack::view_ids;
namespace rack_ctl = tarvo::duct::controls;

constexpr double kDefaultSlopeAngle = 45.0;

}  // namespace

bool GetRackSizeSelection(const CCRackView& palette, std::wstring& kind, std::wstring& material,
                          std::wstring& code)
{
    const host::WindowHandle kinds = palette.Item(rack_ids::kKindList);
    const host::WindowHandle materials = palette.Item(rack_ids::kMaterialList);
    if (rack_ctl::Selection(kinds) < 0 && rack_ctl::Selection(materials) < 0)
        return false;
    kind = rack_ctl::SelectedText(kinds);
    const std::wstring materialText = rack_ctl::SelectedText(materials);
    material.clear();
    for (std::size_t i = 0; i < palette.s041Texts.size() && i < palette.s041Values.size(); ++i)
        if (palette.s041Texts[i] == materialText) {
            material = palette.s041Values[i];
            break;
        }
    code.clear();
    for (std::size_t row = 0; row < palette.kindTexts.size(); ++row)
        if (palette.kindTexts[row] == kind && palette.materialTexts[row] == materialText) {
            code = palette.pairCodes[row];
            break;
        }
    return true;
}

bool MaterialCodeToText(const CCRackView& palette, const std::wstring& value, std::wstring& text)
{
    for (std::size_t i = 0; i < palette.s041Values.size() && i < palette.s041Texts.size(); ++i)
        if (palette.s041Values[i] == value) {
            text = palette.s041Texts[i];
            return true;
        }
    text = L"-";
    return false;
}

bool IsEquipmentRiserOn(const CCRackView& palette)
{
    return rack_ctl::Selection(palette.Item(rack_ids::kRiserList)) > 0;
}

void SetEquipmentRiser(CCRackView& palette, bool on)
{
    const host::WindowHandle list = palette.Item(rack_ids::kRiserList);
    rack_ctl::Select(list, rack_ctl::FindExact(list, on ? L"有" : L"無"));
}

double GetRackSlopeAngle(const CCRackView& palette)
{
    const host::WindowHandle angle = palette.Item(rack_ids::kSlopeAngle);
    return angle.IsNull() ? kDefaultSlopeAngle : host::WtoF(angle.Text());
}

void UpdateRiserButtonCaption(CCRackView& palette)
{
    palette.Item(rack_ids::kShapeButton).SetText(palette.riseDropState == 0 ? L"上" : L"下");
}
