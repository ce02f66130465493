// The cached header texts of the parameter record.
#include "tarvo/duct/params/para_texts.h"

#include "tarvo/common/resources.h"
#include "tarvo/duct/params/para_item_text.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/base/format.h"
#include "host/base/modules.h"

#include <string_view>
#include <utility>
#include <vector>

namespace tarvo::duct {

struct ParaTextCache {
    host::ModuleHandle module;
    // A record uses a dozen texts or so: a short list searched in order is enough.
    std::vector<std::pair<unsigned, std::wstring>> texts;
};

namespace {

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

ParaTextCache& CurrentParaTexts()
{
    std::shared_ptr<ParaTextCache>& cache = DuctEngine().paraTexts;
    const host::ModuleHandle module = ResourceModule();
    if (!cache)
        cache = std::make_shared<ParaTextCache>();
    if (cache->module != module) {
        cache->module = module;
        cache->texts.clear();
    }
    return *cache;
}

const std::wstring& TextOf(ParaTextCache& texts, unsigned id)
{
    for (const auto& [known, text] : texts.texts) {
        if (known == id)
            return text;
    }
    return texts.texts.emplace_back(id, LoadText(id)).second;
}

void SetParaText(ParaTextCache& texts, unsigned id, std::wstring text)
{
    for (auto& [known, held] : texts.texts) {
        if (known == id) {
            held = std::move(text);
            return;
        }
    }
    texts.texts.emplace_back(id, std::move(text));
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
