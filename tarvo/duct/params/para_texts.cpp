// The cached header texts of the parameter record.
#include "tarvo/duct/params/para_texts.h"

#include "tarvo/duct/core/duct_engine_state.h"
#include "tarvo/duct/params/para_item_text.h"
#include "tarvo/app/resources.h"

#include "host/base/format.h"
#include "host/base/modules.h"

#include <array>
#include <string_view>

namespace tarvo::duct {

struct ParaTextCache {
    host::ModuleHandle module;
    std::array<std::wstring, static_cast<std::size_t>(ParaText::Count)> texts;
};

namespace {

constexpr unsigned kTextIds[] = {
    res::kSingleAngleZero,     res::kSingleAngleFormat,    res::kSingleScaleFormat,
    res::kBranchFormDirect,    res::kBranchFormForked,     res::kSingleShapeKey,
    res::kWhiskerOff,          res::kWhiskerOn,            res::kMoveDistanceFormat,
    res::kDoubleProgramFormat, res::kDoubleProgramStandDuct, res::kMaterialFormat,
    res::kDoubleAngleFormat,   res::kDoubleScaleItem};
static_assert(std::size(kTextIds) == static_cast<std::size_t>(ParaText::Count));

// The text before the format's one conversion when the format ends in exactly that conversion
// (and holds no other "%"); empty view and false otherwise.
bool QuickPrefix(const std::wstring& format, wchar_t conversion, std::wstring_view& prefix)
{
    const auto percent = format.find(L'%');
    if (percent == std::wstring::npos || percent + 2 != format.size() ||
        format[percent + 1] != conversion)
        return false;
    prefix = std::wstring_view(format).substr(0, percent);
    return true;
}

}  // namespace

const ParaTextCache& CurrentParaTexts()
{
    std::shared_ptr<ParaTextCache>& cache = DuctEngine().paraTexts;
    const host::ModuleHandle module = ResourceModule();
    if (!cache || cache->module != module) {
        auto loaded = std::make_shared<ParaTextCache>();
        loaded->module = module;
        for (std::size_t i = 0; i < std::size(kTextIds); ++i)
            loaded->texts[i] = LoadText(kTextIds[i]);
        cache = std::move(loaded);
    }
    return *cache;
}

const std::wstring& TextOf(const ParaTextCache& texts, ParaText text)
{
    return texts.texts[static_cast<std::size_t>(text)];
}

void AppendFormatted(std::wstring& out, const std::wstring& format, double value)
{
    std::wstring_view prefix;
    if (!QuickPrefix(format, L'f', prefix)) {
        out += host::Format(format, value);
        return;
    }
    out += prefix;
    AppendRealText(out, value);
}

void AppendFormatted(std::wstring& out, const std::wstring& format, int value)
{
    std::wstring_view prefix;
    if (!QuickPrefix(format, L'd', prefix)) {
        out += host::Format(format, value);
        return;
    }
    out += prefix;
    AppendWholeText(out, value);
}

void AppendFormatted(std::wstring& out, const std::wstring& format, const std::wstring& value)
{
    std::wstring_view prefix;
    if (!QuickPrefix(format, L's', prefix)) {
        out += host::Format(format, value);
        return;
    }
    out += prefix;
    out += value;
}

}  // namespace tarvo::duct
