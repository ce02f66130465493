/*
 * Makes the tree's nodes with non-throwing new, so a caller has to test for null, and releases
 * them with delete, a group taking its children, its items and its later siblings with it. The
 * whole-tree release works on the root in the shared work record. The two path helpers are
 * independent of the tree.
 */
#include "AddIn/KxAinReport/takeoff/item_tree.h"

#include "AddIn/KxAinReport/takeoff/attached_xrefs.h"
#include "AddIn/KxAinReport/takeoff/work_record.h"

#include <new>

namespace kxreport {

TakeOffItem* NewTakeOffItem()
{
    return new (std::nothrow) TakeOffItem{};
}

TakeOffGroup* NewGroupNode()
{
    return new (std::nothrow) TakeOffGroup{};
}

void FreeItemChain(TakeOffItem* first)
{
    while (first != nullptr) {
        // The link is read before the delete, as it is gone with the node.
        TakeOffItem* next = first->next;
        delete first;
        first = next;
    }
}

void FreeGroupList(TakeOffGroup* first)
{
    // The tree is seven levels deep, so the recursion over children stays shallow; siblings are
    // walked in a loop.
    while (first != nullptr) {
        TakeOffGroup* next = first->next;
        FreeGroupList(first->firstChild);
        FreeItemChain(first->firstItem);
        delete first;
        first = next;
    }
}

void FreeItemTree()
{
    TakeOffWorkRecord& work = TakeOffWork();
    FreeGroupList(work.root);
    // Without this the record would keep a pointer to freed groups, and the next release would
    // free them again.
    work.root = nullptr;
}

int ReferenceDrawingPath(int reference, std::wstring& path)
{
    const std::vector<std::wstring> paths = ListAttachedXrefs();
    // Numbers below 1 are refused before the cast, which would turn them into huge positions. With
    // three references, 1 to 3 pass.
    if (reference < 1 || static_cast<std::size_t>(reference) > paths.size())
        return 1;
    path = paths[static_cast<std::size_t>(reference) - 1];
    return path.empty() ? 1 : 0;
}

bool SplitPath(int mode, const std::wstring& path, std::wstring& out)
{
    // "C:\a\b.dwg" gives "b.dwg" in mode 0, "C:\a\" in mode 1 and "C:\a" in mode 2.
    const std::size_t slash = path.rfind(L'\\');
    if (slash == std::wstring::npos)
        return false;
    switch (mode) {
        case 0:
            out = path.substr(slash + 1);
            break;
        case 1:
            out = path.substr(0, slash + 1);
            break;
        case 2:
            out = path.substr(0, slash);
            break;
        default:
            break;
    }
    return true;
}

}  // namespace kxreport
