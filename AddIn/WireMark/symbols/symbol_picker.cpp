#include "AddIn/WireMark/symbols/symbol_picker.h"

#include "AddIn/WireMark/app/strings.h"
#include "AddIn/WireMark/symbols/symbol_library.h"
#include "AddIn/WireMark/symbols/symbol_previews.h"

#include "host/ui/controls.h"
#include "host/ui/image_list.h"
#include "host/ui/list_view.h"
#include "host/ui/messages.h"

#include <memory>

namespace wiremark {

namespace {

// What the picker keeps between openings, for the life of the add-in. Main thread only.
struct SymbolPickerState {
    host::StringList patternPaletteNames;
    host::StringList stampPaletteNames;
    std::unique_ptr<host::ImageList> images;  // built by the last preview build of either mode
};

SymbolPickerState& PickerState()
{
    static SymbolPickerState state;
    return state;
}

host::DialogTemplate SymbolPickerTemplate()
{
    using namespace host::style;
    return {.id = kSymbolPickerDialogId,
            .caption = L"条数一覧",
            .fontFace = L"ＭＳ Ｐゴシック",
            .fontPt = 9,
            .style = kPopup | kCaption | kSysMenu,
            .rectDlu = {0, 0, 265, 224},
            // Hidden: it only gives Esc its meaning.
            .items = {{host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", {208, 203, 258, 217}, 0}}};
}

}  // namespace

host::StringList& SymbolNameCache(bool stampPalette)
{
    return stampPalette ? PickerState().stampPaletteNames : PickerState().patternPaletteNames;
}

void ClearSymbolNameCache(bool stampPalette)
{
    SymbolNameCache(stampPalette).clear();
}

void ResetSymbolPicker()
{
    PickerState() = {};
}

}  // namespace wiremark

CJosuList::CJosuList() : host::Dialog(wiremark::SymbolPickerTemplate()) {}

CJosuList::~CJosuList() = default;

bool CJosuList::OnInit()
{
    using namespace wiremark;
    (void)Item(host::kIdCancel).Show(host::ShowCommand::Hide);
    if (!m_list.Create(
            {.className = std::wstring(host::kListViewClass),
             .style = host::style::kChild | host::style::kVisible | host::style::kListViewIcon,
             .exStyle = host::style::kExStaticEdge,
             .rect = Handle().ClientRect(),
             .parent = Handle(),
             .id = kSymbolPickerList}))
        return true;
    (void)m_list.InsertColumn(0, LoadText(res::kPickerColumn), host::kListColumnLeft, -1);
    host::StringList& cache = SymbolNameCache(m_mode);
    if (!cache.empty()) {
        FillFromCache();
        return true;
    }
    host::StringList paths;
    ListSymbolDrawings(true, paths);
    auto images = std::make_unique<host::ImageList>();
    BuildSymbolPreviews(paths, m_list, *images, &cache);
    // The list shows this build's images: they become the picker's, for both modes.
    PickerState().images = std::move(images);
    return true;
}

void CJosuList::FillFromCache()
{
    const host::StringList& cache = wiremark::SymbolNameCache(m_mode);
    for (int i = 0; i < static_cast<int>(cache.size()); ++i) {
        const std::wstring& name = cache[static_cast<std::size_t>(i)];
        const std::size_t dot = name.rfind(L'.');
        (void)m_list.AddItem(i, 0, dot == std::wstring::npos ? name : name.substr(0, dot), i, i);
    }
    if (const auto& images = wiremark::PickerState().images; images && images->IsCreated())
        (void)m_list.SetImageList(host::kListImageNormal, images.get());
}

void CJosuList::OnPick()
{
    std::vector<int> rows;
    if (m_list.GetSelected(rows) == 0)
        return;
    // Last row first: with several selected, the one furthest down is taken.
    const auto item = static_cast<std::size_t>(m_list.ItemData(rows.front()));
    const host::StringList& cache = wiremark::SymbolNameCache(m_mode);
    if (item >= cache.size())
        return;
    m_result = cache[item];
    End(host::kIdOk);
}

host::LResult CJosuList::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kKeepFocus)
        return 1;
    if (m.id == kxcomn::kListDoubleClickMessage) {
        OnPick();
        return 0;
    }
    return host::Dialog::OnMessage(m);
}
