// Saving and restoring the automatic hidden-line settings around a route commit.
#include "tarvo/duct/drag/auto_hide_suspend.h"

#include "tarvo/common/plugin_settings.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_model.h"

namespace tarvo::duct {

// Keeps one copy of the automatic hidden-line settings in the engine state while they are switched
// off, and puts them back afterwards. The saved flag makes the calls pair up: a repeated suspend
// keeps the first copy instead of storing the switched-off values, and a restore without a copy
// changes nothing.
void SaveAutoHideSettings()
{
    SavedAutoHide& saved = DuctEngine().savedAutoHide;
    if (saved.saved)
        return;
    const PlugInSettings& settings = Settings();
    saved = {true,
             settings.autoHide,
             settings.autoHideErase,
             settings.hideWidth1,
             settings.hideWidth2,
             settings.autoHideLinetype};
}

void RestoreAutoHideSettings()
{
    SavedAutoHide& saved = DuctEngine().savedAutoHide;
    if (!saved.saved)
        return;
    PlugInSettings& settings = Settings();
    settings.autoHide = saved.autoHide;
    settings.autoHideErase = saved.erase;
    settings.hideWidth1 = saved.width1;
    settings.hideWidth2 = saved.width2;
    settings.autoHideLinetype = saved.linetype;
    // Clearing the copy lets the next suspend capture fresh settings.
    saved = {};
}

// A linetype already set is kept; without a palette or names the setting stays empty.
void TakePaletteLinetypeWhenUnset()
{
    const tarvo::duct::DuctPaletteModel* palette = CurrentDuctPalette();
    PlugInSettings& settings = Settings();
    if (settings.autoHideLinetype.empty() && palette != nullptr &&
        !palette->m_linetypeNames.empty())
        settings.autoHideLinetype = palette->m_linetypeNames.front();
}

}  // namespace tarvo::duct

void DuctCore_SuspendAutoHide(int flag)
{
    using namespace tarvo::duct;
    if (flag != 1) {
        RestoreAutoHideSettings();
        return;
    }
    // Must precede the changes below, including the palette linetype, so that restoring undoes
    // them all.
    SaveAutoHideSettings();
    tarvo::PlugInSettings& settings = tarvo::Settings();
    settings.autoHide = false;
    settings.hideWidth1 = 0.0;
    settings.hideWidth2 = 0.0;
    TakePaletteLinetypeWhenUnset();
}
