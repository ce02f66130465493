/*
 * Maps the appearance of the four element kinds to and from an ini file, and converts fractions to
 * edit text, colour components and slider positions. Reading and writing both find the file
 * through MaterialSettingsFile and walk kKeys with the same index as the MaterialSettings arrays.
 * Values are written with two decimals, so finer differences are lost on a round trip.
 */
#include "AddIn/3DStorey/materials/material_settings.h"

#include "kxcomn/data/settings.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/profile.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"

#include <cmath>

namespace storey {

namespace {

constexpr wchar_t kSection[] = L"3D躯体生成";
constexpr wchar_t kNoSettings[] = L"環境設定ファイルが読込めません。";

struct KindKeys {
    const wchar_t* transparency;
    const wchar_t* red;
    const wchar_t* green;
    const wchar_t* blue;
};

// The row order must stay that of ElementKind less 1, because SetUpElement picks the appearance by
// that index. The texts are the key names in the file, so changing one orphans the values already
// saved under it.
constexpr KindKeys kKeys[4] = {
    {L"柱透過率", L"柱RGB-R", L"柱RGB-G", L"柱RGB-B"},
    {L"壁透過率", L"壁RGB-R", L"壁RGB-G", L"壁RGB-B"},
    {L"梁透過率", L"梁RGB-R", L"梁RGB-G", L"梁RGB-B"},
    {L"床透過率", L"床RGB-R", L"床RGB-G", L"床RGB-B"},
};

double ReadKey(const std::wstring& file, const wchar_t* key)
{
    return host::WtoF(host::ReadProfileString(file, kSection, key, L"0"));
}

bool WriteKey(const std::wstring& file, const wchar_t* key, double value)
{
    return host::WriteProfileString(file, kSection, key, FractionText(value));
}

}  // namespace

std::wstring MaterialSettingsFile(const std::wstring& mainSettingsFile)
{
    if (mainSettingsFile.empty())
        return {};
    std::wstring folder = KxComn_GetEnv(mainSettingsFile.c_str(), L"環境設定", L"ｼｽﾃﾑ");
    if (folder.empty())
        return {};
    // back() needs a non-empty string, which the return above guarantees.
    if (folder.back() != L'\\')
        folder += L'\\';
    return folder + L"KxConfig.ini";
}

MaterialSettings ReadMaterialSettings(const std::wstring& mainSettingsFile)
{
    MaterialSettings settings;
    const std::wstring file = MaterialSettingsFile(mainSettingsFile);
    // No message here, unlike when writing: the caller simply gets zeros for every kind.
    if (file.empty())
        return settings;
    for (std::size_t k = 0; k < 4; ++k) {
        settings.transparency[k] = ReadKey(file, kKeys[k].transparency);
        settings.red[k] = ReadKey(file, kKeys[k].red);
        settings.green[k] = ReadKey(file, kKeys[k].green);
        settings.blue[k] = ReadKey(file, kKeys[k].blue);
    }
    return settings;
}

bool WriteMaterialSettings(const std::wstring& mainSettingsFile, const MaterialSettings& settings)
{
    const std::wstring file = MaterialSettingsFile(mainSettingsFile);
    if (file.empty()) {
        (void)host::ShowMessageBox(host::MainFrame().Handle(), kNoSettings, L"",
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::None);
        return false;
    }
    bool written = true;
    for (std::size_t k = 0; k < 4; ++k) {
        // WriteKey stands left of && so that it runs even after an earlier failure; the other way
        // round, the first failed key would stop all later ones from being written.
        written = WriteKey(file, kKeys[k].transparency, settings.transparency[k]) && written;
        written = WriteKey(file, kKeys[k].red, settings.red[k]) && written;
        written = WriteKey(file, kKeys[k].green, settings.green[k]) && written;
        written = WriteKey(file, kKeys[k].blue, settings.blue[k]) && written;
    }
    return written;
}

double ClampFraction(const std::wstring& text)
{
    const double value = host::WtoF(text);
    // The negated comparison also catches NaN, which would pass a plain value <= 0.0 test. "-0.2"
    // gives 0 and "1.5" gives 1.
    if (!(value > 0.0))
        return 0.0;
    return value > 1.0 ? 1.0 : value;
}

std::wstring FractionText(double value)
{
    return host::Format(L"%.02f", value);
}

int ColourComponent(double fraction)
{
    // 0.5 gives 127.5 and so 127; just a full 1.0 reaches 255.
    return static_cast<int>(std::trunc(fraction * 255.0));
}

int SliderPosition(double fraction)
{
    return static_cast<int>(std::trunc(fraction * 100.0));
}

std::wstring MaterialName(int red, int green, int blue)
{
    // Padding to three digits keeps names distinct for components 0 to 255: 127, 5, 255 give
    // "mat127005255". Transparency is not part of the name.
    return host::Format(L"mat%03d%03d%03d", red, green, blue);
}

}  // namespace storey
