// A fitting's program code, variant and sizes from its parameter list.
#include "tarvo/duct/core/program_sizes.h"

#include "tarvo/common/resources.h"
#include "tarvo/duct/core/para_record.h"

#include "host/base/numbers.h"
#include "host/db/ids.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace {

constexpr std::size_t kItemsExamined = 30;
constexpr wchar_t kVariantKey[] = L"VsNo:";

std::wstring AfterFirstColon(const std::wstring& item)
{
    const std::size_t colon = item.find(L':');
    return colon == std::wstring::npos ? std::wstring() : item.substr(colon + 1);
}

}  // namespace

int DuctCore_ReadProgramAndSizes(host::ObjectId id, std::wstring& code, int& variant,
                                 host::StringList& sizeKeys,
                                 tarvo::duct::FittingSizeRecord* sizes)
{
    variant = 0;
    code.clear();
    sizeKeys.clear();
    if (sizes == nullptr)
        return -1;
    sizes->fill(0.0);
    host::StringList items;
    if (!tarvo::duct::ReadDuctParaRecord(id, items))
        return 0;
    const std::wstring programKey = tarvo::LoadText(tarvo::res::kDoubleProgramKey);
    const std::wstring scaleKey = tarvo::LoadText(tarvo::res::kDoubleScaleKey);
    bool inSizes = false;
    std::size_t slot = 0;
    for (std::size_t i = 0; i < std::min(items.size(), kItemsExamined); ++i) {
        const std::wstring& item = items[i];
        if (item.empty())
            continue;
        if (item.starts_with(programKey)) {
            code = AfterFirstColon(item);
        } else if (item.starts_with(kVariantKey)) {
            variant = host::WtoI(item.substr(std::wstring_view(kVariantKey).size()));
        } else if (item.starts_with(scaleKey)) {
            inSizes = true;
        } else if (inSizes && item.find(L':') != std::wstring::npos && slot < sizes->size()) {
            sizeKeys.push_back(item.substr(0, item.find(L':')));
            (*sizes)[slot++] = host::WtoF(AfterFirstColon(item));
        }
    }
    return 0;
}
