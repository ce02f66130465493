// The value dialog's settings, read from the settings files and the annotation settings.
#include "tarvo/routeedit/rework/root_edit_value_settings.h"

#include "kxcomn/data/settings.h"
#include "tarvo/common/annotation_settings.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/addin_values.h"

#include "host/base/numbers.h"

namespace {

constexpr int kDefaultDecimals = 8;
constexpr wchar_t kElevationPrefix[] = L"EL";

bool OptionIsOn(std::wstring_view key)
{
    return tarvo::ReadOption(key) == L"ON";
}

int ValueDecimals()
{
    std::wstring value;
    if (KxComn_readEnvConfig(value, L"実数精度桁数") < 0 || value.empty())
        return kDefaultDecimals;
    return host::WtoI(value);
}

}  // namespace

namespace tarvo::routeedit {

bool ValueDialogSettings::ElevationShown(int routeKind) const
{
    const bool elevationSwitch = routeKind == 2 ? ductElevation : pipeElevation;
    const std::wstring& prefix = routeKind == 2 ? ductPrefix : pipePrefix;
    return (elevationDisplay && elevationSwitch) || rvmElevation ||
           (elRoute && prefix == kElevationPrefix);
}

ValueDialogSettings ReadValueDialogSettings()
{
    const AutoAnnoSettings& notes = AutoAnno_Settings();
    ValueDialogSettings settings;
    settings.decimals = ValueDecimals();
    settings.elRoute = OptionIsOn(L"EL_ROUTE");
    settings.rvmElevation = tarvo::ReadSetting(L"CUSTOM", L"CUSTOMNAME") == L"RVM" &&
                            OptionIsOn(L"ELHEIGHTANNOTATION");
    settings.elevationDisplay = OptionIsOn(L"DUCT_ELHEIGHT_ANNODISP") || notes.elevationDisplay;
    settings.pipeElevation = notes.pipe.elevation;
    settings.ductElevation = notes.duct.ElevationKeyOn;
    settings.pipePrefix = notes.pipe.heightPrefix;
    settings.ductPrefix = notes.duct.HeightPrefix;
    settings.plusMinus = tarvo::AddInSettings().plusMinusMode != 0;
    return settings;
}

}  // namespace tarvo::routeedit
