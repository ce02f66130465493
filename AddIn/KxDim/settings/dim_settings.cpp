/*
 * Reads, writes and completes the dimension settings, driven by one table that ties a key's text
 * id to a DimSettings member and a text format. Reading and writing walk the same table in two
 * orders, so a new setting needs both a row in kKeys and its index in kWriteOrder. LoadDimSettings
 * joins the two: defaults first, stored values over them, and a write-back when the read stops
 * early.
 */
#include "AddIn/KxDim/settings/dim_settings.h"

#include "AddIn/KxDim/app/dim_texts.h"
#include "kxcomn/data/settings.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <string>

namespace kxdim {

namespace {

enum class Kind { General, Integer, OneDecimal, Switch };

// Exactly one member pointer is set in each row. Formatted chooses by kind and ReadDimSettings by
// real, so General and OneDecimal rows must carry real and the others integer.
struct Key {
    unsigned textId;
    Kind kind;
    double DimSettings::*real;
    int DimSettings::*integer;
};

// In the reading order; the writing order swaps 文字縦横比 and 矢印タイプ.
constexpr Key kKeys[] = {
    {104, Kind::General, &DimSettings::stackGap, nullptr},
    {105, Kind::General, &DimSettings::textHeight, nullptr},
    {106, Kind::General, &DimSettings::arrowSize, nullptr},
    {107, Kind::General, &DimSettings::textGap, nullptr},
    {108, Kind::General, &DimSettings::extensionGap, nullptr},
    {109, Kind::Integer, nullptr, &DimSettings::lineColor},
    {110, Kind::Integer, nullptr, &DimSettings::extensionColor},
    {111, Kind::Integer, nullptr, &DimSettings::textColor},
    {129, Kind::OneDecimal, &DimSettings::widthFactor, nullptr},
    {130, Kind::Integer, nullptr, &DimSettings::arrowType},
    {131, Kind::Integer, nullptr, &DimSettings::textPlacement},
    {133, Kind::Switch, nullptr, &DimSettings::fixedExtension},
    {132, Kind::OneDecimal, &DimSettings::extensionLength, nullptr},
};
// Positions in kKeys, so a row inserted there shifts them; 9 (text 130) goes out before 8 (text
// 129).
constexpr int kWriteOrder[] = {0, 1, 2, 3, 4, 5, 6, 7, 9, 8, 10, 11, 12};

std::wstring Formatted(const Key& key, const DimSettings& settings)
{
    // OneDecimal rounds what is stored: 0.75 becomes "0.8". General keeps up to 15 digits and
    // drops trailing zeros, so 2.0 becomes "2".
    switch (key.kind) {
        case Kind::General:
            return host::Format(L"%.*g", 15, settings.*key.real);
        case Kind::OneDecimal:
            return host::Format(L"%.1f", settings.*key.real);
        case Kind::Switch:
            return settings.*key.integer == 1 ? L"1" : L"0";
        case Kind::Integer:
            break;
    }
    return host::Format(L"%d", settings.*key.integer);
}

}  // namespace

DimSettings ConfigDefaults()
{
    return DimSettings{};
}

DimSettings MakeDefaults()
{
    DimSettings settings;
    settings.textHeight = 0.8;
    settings.arrowType = 4;
    settings.textPlacement = 1;
    return settings;
}

bool ReadDimSettings(DimSettings& settings)
{
    const std::wstring section = DimText(text::kSection);
    for (const Key& key : kKeys) {
        std::wstring value;
        // Nonzero means failure here, whereas KxComn_writeConfig reports success with nonzero.
        if (KxComn_readConfig(value, nullptr, section.c_str(), DimText(key.textId).c_str()) != 0)
            return false;
        if (key.real != nullptr)
            settings.*key.real = host::WtoF(value);
        else
            settings.*key.integer = host::WtoI(value);
    }
    return true;
}

bool WriteDimSettings(const DimSettings& settings)
{
    const std::wstring section = DimText(text::kSection);
    bool written = true;
    for (int index : kWriteOrder) {
        const Key& key = kKeys[index];
        // The write stands left of && so that one failure does not skip the keys after it.
        written = KxComn_writeConfig(section.c_str(), DimText(key.textId).c_str(),
                                     Formatted(key, settings).c_str(), nullptr) != 0 &&
                  written;
    }
    return written;
}

DimSettings LoadDimSettings(const DimSettings& defaults)
{
    DimSettings settings = defaults;
    // After an early stop, settings holds stored values before the missing key and defaults from
    // it on; that mix is written.
    if (!ReadDimSettings(settings))
        (void)WriteDimSettings(settings);
    return settings;
}

}  // namespace kxdim
