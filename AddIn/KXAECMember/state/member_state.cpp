/*
 * Holds the module's one MemberState as a function-local static, puts it back to its defaults and
 * overlays three numbers from the settings file on it. ResetState assigns into the same object, so
 * a reference taken from State() before stays valid and sees the defaults.
 */
#include "AddIn/KXAECMember/state/member_state.h"

#include "kxcomn/data/settings.h"

#include "host/base/numbers.h"

namespace aecmember {

MemberState& State()
{
    static MemberState state;  // main thread only
    return state;
}

void ResetState()
{
    State() = MemberState{};
}

void ReadDrawingSettings(const std::wstring& configFile, DrawingSettings& settings)
{
    // Each key is paired with a pointer to its member, so a further setting needs one more row and
    // the loop stays as it is.
    const struct {
        const wchar_t* key;
        double DrawingSettings::*value;
    } keys[] = {
        {L"グレーチング厚", &DrawingSettings::gratingThickness},
        {L"丸鋼半径", &DrawingSettings::barRadius},
        {L"丸鋼長さ", &DrawingSettings::barLength},
    };
    for (const auto& key : keys) {
        const double read =
            host::WtoF(KxComn_GetEnv(configFile.c_str(), kDrawingSection, key.key));
        if (read != 0.0)
            settings.*key.value = read;
    }
}

}  // namespace aecmember
