#include "AddIn/KXToolAddIn/selection/similar_attributes.h"

#include <algorithm>
#include <string_view>

namespace kxtool {

namespace {

constexpr std::wstring_view kLength = L"S304";
constexpr std::wstring_view kHeight = L"S401";

}  // namespace

AttributePairs ComparedAttributes(const std::vector<std::wstring>& record)
{
    AttributePairs pairs;
    for (std::size_t i = 1; i < record.size(); ++i) {
        const std::wstring& element = record[i];
        const std::size_t first = element.find(L'|');
        std::wstring id = element.substr(0, first);
        if (id == kLength || id == kHeight)
            continue;
        std::wstring value;
        if (first != std::wstring::npos) {
            const std::size_t second = element.find(L'|', first + 1);
            value = element.substr(
                first + 1, second == std::wstring::npos ? std::wstring::npos : second - first - 1);
        }
        pairs.emplace_back(std::move(id), std::move(value));
    }
    return pairs;
}

bool IsSimilar(const AttributePairs& sample, const AttributePairs& candidate)
{
    if (sample.empty() || sample.size() != candidate.size())
        return false;
    return std::all_of(sample.begin(), sample.end(), [&](const auto& wanted) {
        return std::find(candidate.begin(), candidate.end(), wanted) != candidate.end();
    });
}

}  // namespace kxtool
