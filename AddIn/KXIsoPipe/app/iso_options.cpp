/*
 * Answers the add-in's option questions from the settings file the frame state names, reading
 * again at each call and keeping nothing here. The questions share one private reader and differ
 * only in the test they put to its text.
 */
#include "AddIn/KXIsoPipe/app/iso_options.h"

#include "AddIn/shared/frame_state.h"
#include "kxcomn/data/settings.h"

namespace kxisopipe {

namespace {

std::wstring OptionKey(const wchar_t* key)
{
    const std::wstring& file = kxaddin::State().settingsFile;
    // Without a settings file name every key reads as empty, so all the switches below are off.
    if (file.empty())
        return {};
    return KxComn_GetEnv(file.c_str(), L"ｵﾌﾟｼｮﾝ", key);
}

}  // namespace

std::wstring IsoOptionKey(const wchar_t* key)
{
    return OptionKey(key);
}

std::wstring IsoOptionText()
{
    return OptionKey(L"ISO");
}

bool HasIsoWord(std::wstring_view word)
{
    return IsoOptionText().find(word) != std::wstring::npos;
}

bool WantsPartsListCommand()
{
    return HasIsoWord(L"BUHIN");
}

bool WantsStretchCommands()
{
    return HasIsoWord(L"STRETCH");
}

bool WantsBalloonCommand()
{
    return HasIsoWord(L"MBALLOON");
}

bool UsesTextDirection()
{
    return HasIsoWord(L",DIMTAD");
}

bool SlopeRightValueOn()
{
    return OptionKey(L"ISO_PL_SLOPERIGHTVALUE") == L"ON";
}

bool DimDecimalsOn()
{
    // Only the beginning counts: "ON,2" switches it on, "on" does not.
    return OptionKey(L"ISO_DIMDEC").starts_with(L"ON");
}

}  // namespace kxisopipe
