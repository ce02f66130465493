// The size table of the palette's choice applied to the palette: its height through the
// project's duct systems, its sizes for the shape of the division.
#include "tarvo/duct/palette/duct_view.h"

#include "tarvo/common/files/duct_readers.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/resources.h"
#include "tarvo/duct/library/index_files.h"
#include "tarvo/duct/state/duct_size_defaults.h"
#include "tarvo/duct/palette/duct_view_cascade_lists.h"
#include "tarvo/duct/palette/duct_view_ids.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/text.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace ids = tarvo::duct::duct_view;

namespace {

// Height-reference modes of the two shapes.
constexpr int kRoundReferenceMode = 0;        // centre, disabled
constexpr int kRectangularReferenceMode = 3;  // bottom, enabled

// The field after fields[i]; empty at the end of the table.
const std::wstring& NextField(const host::StringList& fields, std::size_t i)
{
    static const std::wstring kNone;
    return i + 1 < fields.size() ? fields[i + 1] : kNone;
}

// The installation height of the palette's choice: the project's duct system (none in bus-duct
// mode), "0" in system mode.
std::wstring ChoiceHeight(const CDuctView& palette)
{
    if (tarvo::Settings().keitouMode)
        return L"0";
    std::wstring height;
    const std::wstring folder = tarvo::duct::PaletteRouteFolder(palette);
    (void)KxPrj_GetDuctHeight(tarvo::duct::PaletteProjectName().c_str(),
                              palette.m_strDivision.c_str(), palette.m_strUse.c_str(),
                              palette.m_strType.c_str(), palette.m_strMaterial.c_str(), height,
                              nullptr, folder.c_str());
    return height;
}

}  // namespace

namespace tarvo::duct {

void ApplyTableSizes(CDuctView& palette, const host::StringList& fields,
                     const std::wstring& division, const DuctSizeDefaults& defaults,
                     bool withShape)
{
    const bool round = host::EqualCaseless(division, LoadText(res::kRoundDuct));
    const bool rectangular = host::EqualCaseless(division, LoadText(res::kRectangularDuct));
    if (!round && !rectangular)
        return;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::wstring& field = fields[i];
        if (round && host::EqualCaseless(field, L"S120")) {
            (void)DuctView_SetIntegerCombo(&palette, ids::kDiameterList, NextField(fields, i),
                                           palette.m_strSizeD, defaults.diameter.c_str());
        } else if (rectangular && host::EqualCaseless(field, L"S121")) {
            (void)DuctView_SetIntegerCombo(&palette, ids::kWidthList, NextField(fields, i),
                                           palette.m_strSizeW, defaults.width.c_str());
        } else if (rectangular && host::EqualCaseless(field, L"S122")) {
            (void)DuctView_SetIntegerCombo(&palette, ids::kHeightList, NextField(fields, i),
                                           palette.m_strSizeH, defaults.height.c_str());
        } else {
            continue;
        }
        if (!withShape)
            continue;
        palette.SetHeightReferenceMode(round ? kRoundReferenceMode : kRectangularReferenceMode);
        palette.m_strHeightReference =
            LoadText(round ? res::kReferenceCentreText : res::kReferenceBottomText);
    }
}

void ApplyTableDefaults(CDuctView& palette, const host::StringList& fields,
                        const std::wstring& division, const DuctSizeDefaults& defaults)
{
    // The table's own S401 gives way to the project's height of the choice. That height is the
    // same for every S401 of the table, so it is looked up and set once: a table of many rows
    // would otherwise read the table again for each of them.
    const bool hasHeight = std::any_of(fields.begin(), fields.end(), [](const std::wstring& f) {
        return host::EqualCaseless(f, L"S401");
    });
    if (hasHeight) {
        const std::wstring height = ChoiceHeight(palette);
        if (!DuctEngine().routeHeightHeld)
            (void)DuctView_SetIntegerCombo(&palette, ids::kFLList, height, palette.m_strFL,
                                           nullptr);
    }
    ApplyTableSizes(palette, fields, division, defaults, false);
}

}  // namespace tarvo::duct

void CDuctView::ApplyPartsTableDefaults(const std::wstring& sizeTable,
                                        const std::wstring& division,
                                        const tarvo::duct::DuctSizeDefaults& defaults,
                                        host::StringList& fields)
{
    fields = tarvo::duct::ReadFlatTable(sizeTable);
    tarvo::duct::ApplyTableDefaults(*this, fields, division, defaults);
}
