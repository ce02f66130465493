// Items and group lists: allocation, copies, joins, styling and freeing. Records come zeroed, so
// every field a creator does not set is zero, and go back through the free operations here
// (other modules hand them back the same way), which keep some for the next records.
#include "ductform/model/groups.h"

#include "ductform/model/library_state.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <cwchar>

namespace ductform {
namespace {

struct CodeText {
    const wchar_t* text;
    int code;
};

// "DOT" (7) is known to the drawing style only; the stamping operations ignore it.
constexpr CodeText kLineTypes[] = {
    {L"R", 0}, {L"D", 1}, {L"1D", 2}, {L"2D", 3}, {L"3D", 4}, {L"4D", 5}, {L"5D", 6}, {L"DOT", 7},
};
constexpr int kDotLineType = 7;
constexpr CodeText kWidthClasses[] = {{L"M", 0}, {L"N", 1}, {L"W", 2}, {L"IN", 3}};

template <std::size_t N>
int FindCode(const CodeText (&table)[N], const wchar_t* text) noexcept
{
    if (text == nullptr)
        return -1;
    for (const CodeText& entry : table) {
        if (std::wcscmp(entry.text, text) == 0)
            return entry.code;
    }
    return -1;
}

std::uint64_t g_listGeneration = 0;

// Records refused so far (memory short), and how many more are handed out before the next ones
// are refused (-1: no limit; tests set it to show what a call does when memory runs out).
std::uint64_t g_refusedRecords = 0;
std::int64_t g_refuseAfter = -1;

// Freed nodes and items kept for the next ones: a clipping or a generator makes and frees
// thousands of them per call, and handing them back to the C library each time lets its heap
// shrink and grow again on every call. Blocks come back zeroed, as from calloc. Under the address
// sanitizer every block goes to the C library, so a record freed twice is still reported.
class RecordPool {
public:
    constexpr explicit RecordPool(std::size_t blockSize) noexcept : m_blockSize(blockSize) {}
    RecordPool(const RecordPool&) = delete;
    RecordPool& operator=(const RecordPool&) = delete;

    void* Take() noexcept
    {
        if (g_refuseAfter == 0) {
            ++g_refusedRecords;
            return nullptr;
        }
        if (g_refuseAfter > 0)
            --g_refuseAfter;
        if (m_count == 0) {
            void* fresh = std::calloc(1, m_blockSize);
            if (fresh == nullptr)
                ++g_refusedRecords;
            return fresh;
        }
        void* block = m_free[--m_count];
        std::memset(block, 0, m_blockSize);
        return block;
    }
    void Give(void* block) noexcept
    {
#if !defined(KX_ADDRESS_SANITIZER)
        if (block != nullptr && m_count < kKept) {
            m_free[m_count++] = block;
            return;
        }
#endif
        std::free(block);
    }

private:
    // At most this many blocks wait (about 6 MB of nodes, 1 MB of items).
    static constexpr std::size_t kKept = 8192;
    std::size_t m_blockSize;
    std::size_t m_count = 0;
    void* m_free[kKept] = {};
};

// Plain tables that need no constructor or destructor, so a list freed by another static
// object's destructor at exit still finds them. Main thread only, as the library's state.
constinit RecordPool g_nodeRecords(sizeof(KXGroup));
constinit RecordPool g_itemRecords(sizeof(KXEntity));

RecordPool& NodeRecords() noexcept
{
    return g_nodeRecords;
}

RecordPool& ItemRecords() noexcept
{
    return g_itemRecords;
}

// Bounded copy of text into a terminated field of capacity characters.
template <std::size_t N>
void WriteField(wchar_t (&field)[N], std::wstring_view text) noexcept
{
    const std::size_t count = std::min(text.size(), N - 1);
    std::wmemcpy(field, text.data(), count);
    std::wmemset(field + count, L'\0', N - count);
}

KXGroup* NewNode() noexcept
{
    ++g_listGeneration;
    return static_cast<KXGroup*>(NodeRecords().Take());
}

KXHatchRecord* CopyHatch(const KXHatchRecord* hatch, bool& failed) noexcept
{
    if (hatch == nullptr)
        return nullptr;
    auto* copy = static_cast<KXHatchRecord*>(std::malloc(sizeof(KXHatchRecord)));
    if (copy == nullptr)
        failed = true;
    else
        *copy = *hatch;
    return copy;
}

void FreeNode(KXGroup* node) noexcept
{
    ++g_listGeneration;
    ItemRecords().Give(node->item);
    std::free(node->hatch);
    NodeRecords().Give(node);
}

// Frees the chain from node on through the next links.
void FreeChain(KXGroup* node) noexcept
{
    while (node != nullptr) {
        KXGroup* next = node->next;
        FreeNode(node);
        node = next;
    }
}

// A node holding a copy of item, styled with the current drawing style; linked nowhere yet.
KXGroup* NewStyledNode(const KXEntity& item) noexcept
{
    KXGroup* node = NewNode();
    if (node == nullptr)
        return nullptr;
    node->item = KXCopyEntity(&item);
    if (node->item == nullptr) {
        NodeRecords().Give(node);
        return nullptr;
    }
    node->lineType = State().lineType;
    node->widthClass = State().widthClass;
    return node;
}

KXGroup* LastNode(KXGroup* node) noexcept
{
    while (node->next != nullptr)
        node = node->next;
    return node;
}

// Appends node to the list being built (first and last track it); the first node heads it.
void Link(KXGroup*& first, KXGroup*& last, KXGroup* node) noexcept
{
    if (first == nullptr) {
        first = node;
    } else {
        last->next = node;
    }
    node->head = first;
    last = node;
}

// What copies of a node carry besides the item and hatch record.
// Whole: every field, the hatch role, text area and working flags too (a list handed out again as
// it was made).
enum class CopyFields { WithName, WithoutName, Whole };

KXGroup* CopyNode(const KXGroup& source, CopyFields fields) noexcept
{
    KXGroup* node = NewNode();
    if (node == nullptr)
        return nullptr;
    bool failed = false;
    if (source.item != nullptr) {
        node->item = KXCopyEntity(source.item);
        failed = node->item == nullptr;
    }
    node->hatch = CopyHatch(source.hatch, failed);
    if (failed) {
        FreeNode(node);
        return nullptr;
    }
    node->meaning = source.meaning;
    node->userValue = source.userValue;
    node->lineType = source.lineType;
    node->widthClass = source.widthClass;
    node->layerCode = source.layerCode;
    if (fields != CopyFields::WithoutName)
        std::wmemcpy(node->name, source.name, kNodeNameChars);
    node->name[kNodeNameChars - 1] = L'\0';
    if (fields == CopyFields::Whole) {
        node->hatchRole = source.hatchRole;
        std::wmemcpy(node->textArea, source.textArea, kNodeTextChars);
        node->startUsed = source.startUsed;
        node->endUsed = source.endUsed;
    }
    return node;
}

// Deep copy of the nodes of group's list that pass keep; null when none pass or on a shortage
// (the partial copy is freed).
template <class Keep>
KXGroup* CopyList(const KXGroup* group, CopyFields fields, Keep keep) noexcept
{
    if (group == nullptr)
        return nullptr;
    KXGroup* first = nullptr;
    KXGroup* last = nullptr;
    for (const KXGroup* node = group->head; node != nullptr; node = node->next) {
        if (!keep(*node))
            continue;
        KXGroup* copy = CopyNode(*node, fields);
        if (copy == nullptr) {
            FreeChain(first);
            return nullptr;
        }
        Link(first, last, copy);
    }
    return first;
}

}  // namespace

int LineTypeCode(const wchar_t* text, bool dotAllowed) noexcept
{
    const int code = FindCode(kLineTypes, text);
    return code == kDotLineType && !dotAllowed ? -1 : code;
}

int WidthClassCode(const wchar_t* text) noexcept
{
    return FindCode(kWidthClasses, text);
}

void SetNodeName(KXGroup& node, std::wstring_view text) noexcept
{
    WriteField(node.name, text);
}

void SetItemText(KXEntity& item, std::wstring_view text) noexcept
{
    std::memset(item.value, 0, sizeof(item.value));
    item.kind = kKindText;
    WriteField(item.text, text);
}

KXGroup* AppendAfterLast(KXGroup* last, const KXEntity& item) noexcept
{
    if (last == nullptr)
        return KXNewGroup(&item);
    if (last->head == nullptr || last->next != nullptr)
        return nullptr;
    KXGroup* node = NewStyledNode(item);
    if (node == nullptr)
        return nullptr;
    node->head = last->head;
    last->next = node;
    return node;
}

std::uint64_t ListGeneration() noexcept
{
    return g_listGeneration;
}

std::wstring RunningName(std::wstring_view base, int index)
{
    std::wstring name(base.substr(0, kNodeNameChars - 2));
    name.push_back(static_cast<wchar_t>(L'A' + index));
    return name;
}

void SetRunningName(KXGroup& node, std::wstring_view base, int index) noexcept
{
    // The name always fits the field: WriteField's copy and terminating fill, in place.
    const std::size_t count = std::min<std::size_t>(base.size(), kNodeNameChars - 2);
    std::wmemcpy(node.name, base.data(), count);
    node.name[count] = static_cast<wchar_t>(L'A' + index);
    std::wmemset(node.name + count + 1, L'\0', kNodeNameChars - count - 1);
}

}  // namespace ductform

using ductform::State;

KXGroup* KXNewGroup(const KXEntity* item) noexcept
{
    if (item == nullptr)
        return nullptr;
    KXGroup* node = ductform::NewStyledNode(*item);
    if (node != nullptr)
        node->head = node;
    return node;
}

KXEntity* KXCopyEntity(const KXEntity* item) noexcept
{
    if (item == nullptr)
        return nullptr;
    auto* copy = static_cast<KXEntity*>(ductform::ItemRecords().Take());
    if (copy != nullptr)
        std::memcpy(copy, item, sizeof(KXEntity));
    return copy;
}

KXGroup* KXCopyGroup(const KXGroup* group) noexcept
{
    return ductform::CopyList(group, ductform::CopyFields::WithName,
                              [](const KXGroup&) { return true; });
}

KXGroup* KXCopyGroupWhole(const KXGroup* group) noexcept
{
    return ductform::CopyList(group, ductform::CopyFields::Whole,
                              [](const KXGroup&) { return true; });
}

KXGroup* KXCopyGroupByMean(const KXGroup* group, std::int32_t meaning) noexcept
{
    return ductform::CopyList(group, ductform::CopyFields::WithoutName,
                              [meaning](const KXGroup& node) { return node.meaning == meaning; });
}

KXGroup* KXJoinGroupList(KXGroup* first, std::initializer_list<KXGroup*> more) noexcept
{
    if (first == nullptr)
        return nullptr;
    KXGroup* head = first->head;
    if (head == nullptr)
        return nullptr;
    for (KXGroup* group : more) {
        if (group == nullptr)
            break;
        KXGroup* joined = group->head;
        // A list without a head cannot be walked, and one already part of this list would loop.
        if (joined == nullptr || joined == head)
            continue;
        ++ductform::g_listGeneration;
        ductform::LastNode(head)->next = joined;
        for (KXGroup* node = joined; node != nullptr; node = node->next)
            node->head = head;
    }
    return head;
}

void KXReplaceGroup(KXGroup** destination, KXGroup** source) noexcept
{
    if (source == nullptr || destination == nullptr)
        return;
    KXFreeGroupAll(destination);
    *destination = *source;
}

void KXSetGroupStyle(KXGroup* group, std::int32_t meaning, const wchar_t* lineType,
                     const wchar_t* width) noexcept
{
    if (group == nullptr || lineType == nullptr || width == nullptr)
        return;
    const int type = std::max(ductform::LineTypeCode(lineType, false), 0);
    const int widthClass = std::max(ductform::WidthClassCode(width), 0);
    for (KXGroup* node = group->head; node != nullptr; node = node->next) {
        if (meaning >= 0)
            node->meaning = meaning;
        node->lineType = type;
        node->widthClass = widthClass;
    }
}

void KXSetDrawStyle(const wchar_t* lineType, const wchar_t* width) noexcept
{
    const int type = ductform::LineTypeCode(lineType, true);
    if (type >= 0)
        State().lineType = type;
    const int widthClass = ductform::WidthClassCode(width);
    if (widthClass >= 0)
        State().widthClass = widthClass;
}

extern "C" {

DUCTFORM_API KXEntity* KXAllocEntity() noexcept
{
    return static_cast<KXEntity*>(ductform::ItemRecords().Take());
}

DUCTFORM_API void KXFreeEntity(KXEntity** item) noexcept
{
    if (item == nullptr)
        return;
    ductform::ItemRecords().Give(*item);
    *item = nullptr;
}

DUCTFORM_API KXGroup* KXGrpAppendEntity(KXGroup* group, const KXEntity* item) noexcept
{
    if (item == nullptr)
        return group;
    if (group == nullptr)
        return KXNewGroup(item);
    if (group->head == nullptr)
        return nullptr;
    KXGroup* node = ductform::NewStyledNode(*item);
    if (node == nullptr)
        return nullptr;
    node->head = group->head;
    // A caller that passes the list's last node appends without a walk over the list.
    KXGroup* last = group->next == nullptr ? group : ductform::LastNode(group->head);
    last->next = node;
    return node;
}

DUCTFORM_API void KXFreeGroup(KXGroup** group) noexcept
{
    if (group == nullptr)
        return;
    if (*group != nullptr) {
        // A node whose head link is lost still frees what it reaches.
        KXGroup* head = (*group)->head != nullptr ? (*group)->head : *group;
        ductform::FreeChain(head);
    }
    *group = nullptr;
}

DUCTFORM_API void KXFreeGroupAll(KXGroup** group) noexcept
{
    KXFreeGroup(group);
}

DUCTFORM_API void KXSetMean(KXGroup* group, std::int32_t meaning) noexcept
{
    if (group == nullptr)
        return;
    for (KXGroup* node = group->head; node != nullptr; node = node->next)
        node->meaning = meaning;
}

DUCTFORM_API void KXSetLineType(KXGroup* group, const wchar_t* code) noexcept
{
    const int type = ductform::LineTypeCode(code, false);
    if (group == nullptr || type < 0)
        return;
    for (KXGroup* node = group->head; node != nullptr; node = node->next)
        node->lineType = type;
}

DUCTFORM_API void KXSetLineWidth(KXGroup* group, const wchar_t* code) noexcept
{
    const int widthClass = ductform::WidthClassCode(code);
    if (group == nullptr || widthClass < 0)
        return;
    for (KXGroup* node = group->head; node != nullptr; node = node->next)
        node->widthClass = widthClass;
}

DUCTFORM_API std::int32_t KXSetProject(std::int32_t projectCode) noexcept
{
    State().projectFactor = projectCode == 2 ? 10 : 1;
    return State().projectFactor;
}

DUCTFORM_API void SetRVMFlag(std::int32_t flag) noexcept
{
    State().rvmFlag = flag;
}

}  // extern "C"

namespace ductform {

std::uint64_t RefusedRecords() noexcept
{
    return g_refusedRecords;
}

void RefuseRecordsAfter(std::int64_t count) noexcept
{
    g_refuseAfter = count;
}

}  // namespace ductform
