/*
 * Shows the wire-count symbols as icons and hands back the file name of the one double-clicked.
 * The first opening lists the symbol files, keeps the usable ones and stores their names and
 * previews in one shared state; later openings fill the list from that state. Choose takes the
 * selected row's item data as an index into the shared names, so names and items must stay in the
 * same order.
 */
#include "AddIn/KXToolAddIn/quickfind/josu_list.h"

#include "AddIn/KXToolAddIn/quickfind/wire_count.h"
#include "AddIn/shared/wire_count_symbols.h"

#include "host/base/paths.h"
#include "host/ui/controls.h"
#include "host/ui/image_list.h"
#include "host/ui/list_view.h"

#include <memory>

namespace kxtool {

namespace {

// Built at the first opening, kept while the add-in is loaded. Main thread only.
struct JosuListState {
    // A flag of its own, since names may rightly be empty: a folder without usable symbols still
    // counts as built and is not read again until ResetJosuList.
    bool built = false;
    host::StringList names;
    // Owned here, while the list control is given only a raw pointer, so the state must not be
    // reset while a list is open.
    std::unique_ptr<host::ImageList> images;
};

JosuListState& State()
{
    static JosuListState state;
    return state;
}

host::DialogTemplate JosuListTemplate()
{
    using namespace host::style;
    return {.id = kJosuListDialogId,
            .caption = L"条数一覧",
            .style = kPopup | kCaption | kSysMenu,
            .rectDlu = {0, 0, 265, 224},
            // Hidden: it only gives Esc its meaning.
            .items = {{host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", {208, 203, 258, 217}, 0}}};
}

// Room for a preview and a two-line label under it in every cell of the icon view.
constexpr int kCellMarginPx = 16;
constexpr int kLabelLinesPx = 32;

// Needs the image list to be set already, as the cell size comes from it: images of 48 by 48
// pixels give cells of 64 by 80.
void SpaceIcons(CListCtrlEx& list)
{
    const host::ImageList* images = list.GetImageList(host::kListImageNormal);
    if (images == nullptr || !images->IsCreated())
        return;
    const host::SizePx image = images->ImageSize();
    list.SetIconSpacing(image.cx + kCellMarginPx, image.cy + kLabelLinesPx);
}

// The listed paths whose drawing (or its ".kxf" twin) is a usable symbol.
host::StringList UsableSymbols(const host::StringList& paths)
{
    host::StringList usable;
    for (const std::wstring& path : paths) {
        // Only when the listed file is not there is its last four characters' extension replaced,
        // so "ab.dxf" is tested as "ab.kxf". The path kept is still the listed one.
        std::wstring file = path;
        if (!host::IsRegularFile(file) && file.size() > 4)
            file = file.substr(0, file.size() - 4) + L".kxf";
        if (IsWireCountSymbol(host::NormalizePath(file)))
            usable.push_back(path);
    }
    return usable;
}

}  // namespace

const host::StringList& JosuListNames()
{
    return State().names;
}

void ResetJosuList()
{
    // Assigned in place, so a reference got from JosuListNames stays valid and then sees an empty
    // list.
    State() = {};
}

}  // namespace kxtool

CJosuList::CJosuList(host::Window* parent) : host::Dialog(kxtool::JosuListTemplate(), parent) {}

CJosuList::~CJosuList() = default;

bool CJosuList::OnInit()
{
    using namespace kxtool;
    (void)Item(host::kIdCancel).Show(host::ShowCommand::Hide);
    if (!m_list.Create(
            {.className = std::wstring(host::kListViewClass),
             .style = host::style::kChild | host::style::kVisible | host::style::kListViewIcon,
             .exStyle = host::style::kExStaticEdge,
             .rect = Handle().ClientRect(),
             .parent = Handle(),
             .id = kJosuListControlId}))
        return true;
    (void)m_list.InsertColumn(0, L"条数記号一覧", host::kListColumnLeft, -1);
    JosuListState& state = State();
    if (state.built) {
        const host::StringList& names = state.names;
        for (int i = 0; i < static_cast<int>(names.size()); ++i) {
            const std::wstring& name = names[static_cast<std::size_t>(i)];
            // Only the label loses its extension, from the last dot on: "a.b.dxf" shows as "a.b".
            // The stored name keeps it for Result.
            const std::size_t dot = name.rfind(L'.');
            (void)m_list.AddItem(i, 0, dot == std::wstring::npos ? name : name.substr(0, dot), i,
                                 i);
        }
        if (state.images && state.images->IsCreated())
            (void)m_list.SetImageList(host::kListImageNormal, state.images.get());
        SpaceIcons(m_list);
        return true;
    }
    host::StringList paths;
    kxaddin::ListWireCountSymbols(true, paths);
    state.images = std::make_unique<host::ImageList>();
    (void)kxaddin::BuildWireCountPreviews(UsableSymbols(paths), m_list, *state.images,
                                          &state.names);
    state.built = true;
    SpaceIcons(m_list);
    return true;
}

void CJosuList::Choose()
{
    std::vector<int> rows;
    if (m_list.GetSelected(rows) == 0)
        return;
    const auto item = static_cast<std::size_t>(m_list.ItemData(rows.front()));
    const host::StringList& names = kxtool::JosuListNames();
    if (item >= names.size())
        return;
    // Set before the dialog ends, because the caller reads Result once RunModal returns.
    m_result = names[item];
    End(host::kIdOk);
}

host::LResult CJosuList::OnMessage(host::Message& m)
{
    if (m.id == kxcomn::kListDoubleClickMessage) {
        Choose();
        return 0;
    }
    return host::Dialog::OnMessage(m);
}
