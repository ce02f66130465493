/*
 * Loads and saves the stool's settings as text keys in one section of an ini file. The readers
 * start from a default-constructed struct and replace the values whose keys are found, while
 * WriteStoolParams writes all eight parameter keys. Reader and writer repeat the key names
 * separately, so a name changed in one of them would make a saved value come back as its default.
 */
#include "AddIn/3DStep/settings/stool_settings.h"

#include "kxcomn/data/settings.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/profile.h"

#include <charconv>

namespace step {

namespace {

// Reads the keys of one file: a missing key leaves the default the caller passes.
class StoolKeys {
public:
    explicit StoolKeys(const std::wstring& file) : m_file(file) {}
    void Integer(const wchar_t* key, int& value) const
    {
        // Read into a local text first, so that a missing key does not replace the default with
        // the conversion of an empty text.
        std::wstring text;
        if (KxComn_GetEnv(text, m_file.c_str(), kStoolSection, key) == 0)
            value = host::WtoI(text);
    }
    void Real(const wchar_t* key, double& value) const
    {
        std::wstring text;
        if (KxComn_GetEnv(text, m_file.c_str(), kStoolSection, key) == 0)
            value = host::WtoF(text);
    }
    void Text(const wchar_t* key, std::wstring& value) const
    {
        (void)KxComn_GetEnv(value, m_file.c_str(), kStoolSection, key);
    }

private:
    // A reference, not a copy: the string given to the constructor must outlive this object, so a
    // temporary must not be passed.
    const std::wstring& m_file;
};

}  // namespace

std::wstring StoolRealText(double value)
{
    char text[32];
    // std::to_chars ignores the locale, so the decimal separator is a point on any system. Six
    // significant digits turn 1234.5678 into "1234.57" and leave 450 as "450". No terminator is
    // written, which is why the string is built up to end.ptr.
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6);
    return std::wstring(text, end.ptr);
}

StoolParams ReadStoolParams(const std::wstring& configIni)
{
    StoolParams params;
    const StoolKeys keys(configIni);
    keys.Integer(L"STEP", params.stepIndex);
    keys.Real(L"THICKNESS", params.thicknessMm);
    keys.Integer(L"KIND", params.kind);
    keys.Text(L"SIZE", params.size);
    keys.Real(L"HEIGHT", params.heightMm);
    keys.Real(L"WIDTH", params.widthMm);
    keys.Real(L"DEEPTREAD", params.treadDepthMm);
    keys.Real(L"DEEPLAND", params.topDepthMm);
    return params;
}

StoolLayers ReadStoolLayers(const std::wstring& configIni)
{
    StoolLayers layers;
    const StoolKeys keys(configIni);
    keys.Integer(L"BEAMCOLOR", layers.beamColor);
    keys.Text(L"BEAMLAYER", layers.beamLayer);
    keys.Integer(L"LANDCOLOR", layers.landColor);
    keys.Text(L"LANDLAYER", layers.landLayer);
    return layers;
}

bool WriteStoolParams(const std::wstring& configIni, const StoolParams& params)
{
    const host::PathArg file(configIni);
    const auto write = [&](const wchar_t* key, const std::wstring& value) {
        return host::WriteProfileString(file, kStoolSection, std::wstring_view(key),
                                        std::wstring_view(value));
    };
    const auto real = [](double value) { return StoolRealText(value); };
    const auto integer = [](int value) { return host::Format(L"%d", value); };
    bool written = write(L"STEP", integer(params.stepIndex));
    // The write stands to the left of && so that it runs even after an earlier key failed. With
    // the operands swapped, the first failure would skip the remaining keys.
    written = write(L"THICKNESS", real(params.thicknessMm)) && written;
    written = write(L"KIND", integer(params.kind)) && written;
    written = write(L"SIZE", params.size) && written;
    written = write(L"HEIGHT", real(params.heightMm)) && written;
    written = write(L"WIDTH", real(params.widthMm)) && written;
    written = write(L"DEEPTREAD", real(params.treadDepthMm)) && written;
    written = write(L"DEEPLAND", real(params.topDepthMm)) && written;
    return written;
}

}  // namespace step
