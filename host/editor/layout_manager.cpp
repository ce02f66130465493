/*
 * Finds layouts through the drawing's layout dictionary and tracks which one is current. Two
 * pieces of state decide that: TILEMODE in the drawing header says model or paper, and a
 * per-document record keeps the name of the paper layout chosen last. SetCurrentLayout writes
 * both, the record only after the header variable was accepted; CurrentLayoutName reads both and
 * checks that the recorded layout still exists.
 */
#include "host/editor/layout_manager.h"

#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/layout.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <climits>

namespace host {

namespace layout_manager_local {

struct CurrentPaperLayout {
    // Empty until SetCurrentLayout has chosen a paper layout in this document.
    std::wstring name;
};

PerDocument<CurrentPaperLayout>& CurrentPaperLayouts()
{
    static PerDocument<CurrentPaperLayout> layouts;  // main thread only
    return layouts;
}

// A TILEMODE that is missing or not a 16-bit integer counts as model space.
bool InModelSpace(const Database& db)
{
    const auto tile = db.HeaderVar(L"TILEMODE");
    if (!tile)
        return true;
    if (const auto* value = std::get_if<std::int16_t>(&tile->value))
        return *value != 0;
    return true;
}

// The paper layout with the lowest tab order; empty when the drawing has none.
std::wstring FirstPaperLayout(const Database& db)
{
    std::wstring first;
    int lowest = INT_MAX;
    for (const std::wstring& name : LayoutNames(db)) {
        auto layout = OpenForRead<Layout>(FindLayout(db, name));
        // Orders of 0 or less are passed over, and the strict comparison lets the earlier
        // dictionary entry win a tie: orders 0, 2, 1 pick the third.
        if (layout && layout->TabOrder() > 0 && layout->TabOrder() < lowest) {
            lowest = layout->TabOrder();
            first = layout->LayoutName();
        }
    }
    return first;
}

}  // namespace layout_manager_local
using namespace layout_manager_local;

ObjectId FindLayout(const Database& db, std::wstring_view name)
{
    auto layouts = OpenForRead<Dictionary>(db.LayoutDictionaryId());
    if (!layouts)
        return {};
    for (const auto& [key, id] : layouts->Entries())
        if (EqualCaseless(key, name))
            return id;
    return {};
}

StringList LayoutNames(const Database& db)
{
    StringList names;
    auto layouts = OpenForRead<Dictionary>(db.LayoutDictionaryId());
    if (!layouts)
        return names;
    for (const auto& entry : layouts->Entries())
        names.push_back(entry.first);
    return names;
}

std::wstring CurrentLayoutName()
{
    Document* doc = DocumentManager::Get().Current();
    if (doc == nullptr || InModelSpace(doc->GetDatabase()))
        return L"Model";
    // The recorded layout may have been erased or renamed since, so its name counts only while the
    // dictionary still has it.
    const std::wstring& kept = CurrentPaperLayouts().Get(*doc).name;
    if (!kept.empty() && !FindLayout(doc->GetDatabase(), kept).IsNull())
        return kept;
    const std::wstring first = FirstPaperLayout(doc->GetDatabase());
    // The fallback name need not exist in the drawing; CurrentLayoutId then returns null.
    return first.empty() ? std::wstring(L"Layout1") : first;
}

Status SetCurrentLayout(std::wstring_view name)
{
    Document* doc = DocumentManager::Get().Current();
    if (doc == nullptr)
        return Status::Error;
    Database& db = doc->GetDatabase();
    const bool model = EqualCaseless(name, L"Model");
    std::wstring layoutName(name);
    if (!model) {
        auto layout = OpenForRead<Layout>(FindLayout(db, name));
        if (!layout)
            return Status::KeyNotFound;
        // Keeps the layout's own spelling rather than the caller's, as the lookup ignores case.
        layoutName = layout->LayoutName();
    }
    // Written as a 16-bit integer, the one type InModelSpace reads. On failure the recorded paper
    // layout stays as it was.
    if (Status s = db.SetHeaderVar(L"TILEMODE", CodedValue{70, static_cast<std::int16_t>(model ? 1 : 0)});
        s != Status::Ok && s != Status::Normal)
        return s;
    // Going to model space leaves the record alone, so a later return to TILEMODE 0 lands on the
    // same paper layout.
    if (!model)
        CurrentPaperLayouts().Get(*doc).name = layoutName;
    return Status::Ok;
}

ObjectId CurrentLayoutId()
{
    Document* doc = DocumentManager::Get().Current();
    if (doc == nullptr)
        return {};
    return FindLayout(doc->GetDatabase(), CurrentLayoutName());
}

}  // namespace host
