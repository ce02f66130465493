// The line weights of route signs, read from the route-sign settings file.
#include "kxcomn/data/data_warnings.h"
#include "tarvo/annotation/route_symbols.h"
#include "tarvo/common/settings_access.h"

#include "host/base/file_cache.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/color.h"

#include <cmath>
#include <optional>

namespace {

constexpr wchar_t kRouteSignWeightSection[] = L"線幅";

// The code a settings value gives; nullopt keeps the entry (a width above 2.11 mm, or a value that
// is no width, which is said once naming the file and key).
std::optional<int> WeightCode(const std::wstring& file, const wchar_t* key,
                              const std::wstring& value)
{
    if (host::CompareCaseless(value, L"BYLAYER") == 0)
        return -1;
    if (host::CompareCaseless(value, L"BYBLOCK") == 0)
        return -2;
    if (host::CompareCaseless(value, L"DEFAULT") == 0)
        return -3;
    // A word or an overflowing number would read as 0 or infinity: a width of 0 or the widest.
    const std::optional<double> width = host::ParseRealStrict(value);
    if (!width || !std::isfinite(*width)) {
        kxcomn::WarnDataOnce(file + L": [" + kRouteSignWeightSection + L"] " + key + L": \"" +
                             value +
                             L"\" is no line width (millimetres, BYLAYER, BYBLOCK or DEFAULT); "
                             L"the key is passed over");
        return std::nullopt;
    }
    const double mm = *width;
    if (mm == 0.0)
        return 0;
    // Compared in hundredths rounded, so that 0.3 read as 0.29999... meets the 30 step.
    const int step = host::StandardLineWeightAtLeast(mm * 100.0);
    if (step == 0)
        return std::nullopt;
    return step;
}

// Said once: a settings file that is missing or empty leaves every sign its default weight, one
// cut short the keys after the cut. One that cannot be read its reader says.
void SayIfRouteSignFileUnusable(const std::wstring& file, const std::wstring& shown)
{
    const auto text = host::ReadTextFileCached(host::PathArg(file));
    const std::wstring left = L"; the route signs take their default line weights";
    if (!text) {
        if (text.status() == host::Status::FileNotFound)
            kxcomn::WarnDataOnce(shown + L": not found" + left);
        return;
    }
    const std::wstring& body = (*text)->text;
    if (body.find_first_not_of(L" \t\r\n") == std::wstring::npos)
        kxcomn::WarnDataOnce(shown + L": empty" + left);
    else if (body.back() != L'\n')
        kxcomn::WarnDataOnce(shown + L": the last line has no line end; the file looks cut short");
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
    const std::wstring shown = host::PathToText(host::NormalizePath(file));
    SayIfRouteSignFileUnusable(file, shown);
    const auto read = [&](const wchar_t* key, auto&& apply) {
        const std::optional<std::wstring> value =
            tarvo::ReadKey(file, kRouteSignWeightSection, key);
        if (!value)
            return;
        if (value->empty()) {
            kxcomn::WarnDataOnce(shown + L": [" + kRouteSignWeightSection + L"] " + key +
                                 L": no value; the key is passed over");
            return;
        }
        if (const std::optional<int> code = WeightCode(shown, key, *value))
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
