// The block selection of the NF collectors.
#include "AddIn/KXRVMNFFILE/collect/nf_block_selection.h"

#include "host/db/coded_value.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/selection.h"

#include <algorithm>

namespace kxrvmnf {

const wchar_t* NfBlockAppName(NfBlockApp app)
{
    switch (app) {
    case NfBlockApp::Link: return L"KX_LINK";
    case NfBlockApp::Steel: return L"KX_STEEL";
    case NfBlockApp::Attributes: return L"KX_ATTR";
    }
    return L"KX_LINK";
}

}  // namespace kxrvmnf

bool NfSelectBlocks(kxrvmnf::NfBlockApp app, std::vector<host::ObjectId>& ids)
{
    ids.clear();
    const host::CodedList filter{{0, std::wstring(L"INSERT")},
                                 {-3, host::Value{}},
                                 {1001, std::wstring(kxrvmnf::NfBlockAppName(app))}};
    auto selected = host::SelectionSet::Select(L"A", &filter);
    if (!selected)
        return true;
    std::vector<std::pair<std::uint64_t, host::ObjectId>> byHandle;
    {
        const host::SelectionSet set = std::move(*selected);
        for (const host::ObjectId id : set.Ids())
            if (host::OpenForRead<host::BlockReference>(id))
                byHandle.emplace_back(id.GetHandle().Value(), id);
    }
    // The host gives drawing order; the element indices follow the handles, so a changed draw
    // order does not renumber the lines.
    std::stable_sort(byHandle.begin(), byHandle.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& entry : byHandle)
        ids.push_back(entry.second);
    return ids.empty();
}
