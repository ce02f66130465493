// The line weights of route signs, read from the route-sign settings file.
#include "tarvo/annotation/route_symbols.h"
#include "tarvo/common/settings_access.h"

#include "host/base/numbers.h"
#include "host/base/text.h"

#include <optional>

namespace {

// The host's line weight codes in hundredths of a millimetre, after 0.
constexpr int kWeightSteps[] = {5,  9,  13, 15, 18,  20,  25,  30,  35,  40,  50, 53,
                                60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};

// The code a settings value gives; nullopt keeps the entry (a width above 2.11 mm).
std::optional<int> WeightCode(const std::wstring& value)
{
    if (host::CompareCaseless(value, L"BYLAYER") == 0)
        return -1;
    if (host::CompareCaseless(value, L"BYBLOCK") == 0)
        return -2;
    if (host::CompareCaseless(value, L"DEFAULT") == 0)
        return -3;
    const double mm = host::WtoF(value);
    if (mm == 0.0)
        return 0;
    // Compared in hundredths rounded, so that 0.3 read as 0.29999... meets the 30 step.
    const double hundredths = mm * 100.0;
    for (const int step : kWeightSteps)
        if (hundredths <= step + 1e-9)
            return step;
    return std::nullopt;
}

}  // namespace

tarvo::annotation::RouteSymbolWeights& RouteSignLineWeights()
{
    static tarvo::annotation::RouteSymbolWeights weights;
    return weights;
}

void LoadRouteSignLineWeights()
{
    int* weight = RouteSignLineWeights().weight;
    weight[0] = 15;
    for (int kind = 1; kind <= 5; ++kind)
        weight[kind] = 30;
    const std::wstring folder = tarvo::SystemFolder();
    if (folder.empty())
        return;
    const std::wstring file = tarvo::JoinPath(folder, L"経路記号.ini");
    const auto read = [&](const wchar_t* key, auto&& apply) {
        const std::optional<std::wstring> value = tarvo::ReadKey(file, L"線幅", key);
        if (!value || value->empty())
            return;
        if (const std::optional<int> code = WeightCode(*value))
            apply(*code);
    };
    read(L"SIGN", [&](int code) {
        for (int kind = 1; kind <= 5; ++kind)
            weight[kind] = code;
    });
    read(L"TEXT", [&](int code) { weight[0] = code; });
    const wchar_t* const markKeys[] = {L"%1", L"%2", L"%3", L"%4", L"%5"};
    for (int kind = 1; kind <= 5; ++kind)
        read(markKeys[kind - 1], [&](int code) { weight[kind] = code; });
}

tarvo::annotation::RouteSymbolWeights LoadRouteSymbolWeights()
{
    LoadRouteSignLineWeights();
    return RouteSignLineWeights();
}
