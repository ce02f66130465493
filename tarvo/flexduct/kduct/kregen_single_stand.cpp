// The single-line riser settings of the stand placement.
#include "tarvo/flexduct/kduct/kregen_single_stand.h"

#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/flexduct/kduct/kduct_state.h"

#include "host/base/numbers.h"
#include "host/base/text.h"

#include <optional>
#include <string>

namespace tarvo::duct::flex {
namespace {

namespace res = tarvo::res;

// Two options are copied from the settings file into the engine state, and the two accessors read
// that state without touching the file. What they return therefore reflects the file only once the
// loader has run.
constexpr int kDefaultSingleStandSize = 140;

// The [ｵﾌﾟｼｮﾝ] value of the main settings file; nullopt when the key is missing.
std::optional<std::wstring> ReadOptionKey(std::wstring_view key)
{
    return tarvo::ReadKey(tarvo::Settings().settingsFile, tarvo::LoadText(res::kOptionSection),
                          key);
}

}  // namespace

void LoadSingleStandSettings()
{
    KDuctEngineState& engine = KDuctEngine();
    // A missing key and a text other than ON end the same way: the switch is not written.
    if (const auto on = ReadOptionKey(L"KPIPE_SINGLE_STAND"); on && host::EqualCaseless(*on, L"ON"))
        engine.singleStandSwitch = 1;
    if (const auto size = ReadOptionKey(L"KPIPE_SINGLE_STAND_SIZE")) {
        const int value = host::WtoI(*size);
        // "0" gives 140 while "90" stays 90, so half the size is a positive radius for the round
        // mark.
        engine.singleStandSize = value < 1 ? kDefaultSingleStandSize : value;
    }
}

}  // namespace tarvo::duct::flex

int SingleStandSwitch()
{
    return tarvo::duct::flex::KDuctEngine().singleStandSwitch;
}

int SingleStandSize()
{
    return tarvo::duct::flex::KDuctEngine().singleStandSize;
}
