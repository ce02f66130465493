// The model behind the property list: one item per row (free text, or an index into choices), the
// category rows that own them, and the item managers that own the categories, answer look-ups by
// id, by name key and for all items, and build categories from prepared descriptors.
#pragma once

#include "kxcomn/export.h"

#include "host/base/text.h"
#include "host/ui/fwd.h"
#include "host/ui/geometry_px.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace host {
class Canvas;
}

class CPropertyListCtrl;

// An ordered list that owns its elements: removing them, or destroying the list, deletes each
// exactly once.
template <class T>
class CMyTypedPtrList {
public:
    // Appends element and returns it; the list owns it from now on.
    T& AddTail(std::unique_ptr<T> element)
    {
        m_elements.push_back(std::move(element));
        return *m_elements.back();
    }
    void RemoveAll() { m_elements.clear(); }
    std::size_t GetCount() const { return m_elements.size(); }
    bool IsEmpty() const { return m_elements.empty(); }
    T& GetAt(std::size_t index) const { return *m_elements.at(index); }

    // Iteration yields the elements themselves.
    class Iterator {
    public:
        using Inner = typename std::vector<std::unique_ptr<T>>::const_iterator;
        explicit Iterator(Inner at) : m_at(at) {}
        T& operator*() const { return **m_at; }
        T* operator->() const { return m_at->get(); }
        Iterator& operator++()
        {
            ++m_at;
            return *this;
        }
        friend bool operator==(const Iterator&, const Iterator&) = default;

    private:
        Inner m_at;
    };
    Iterator begin() const { return Iterator(m_elements.begin()); }
    Iterator end() const { return Iterator(m_elements.end()); }

private:
    std::vector<std::unique_ptr<T>> m_elements;
};

namespace kxcomn {

// The colour a modified editable value paints in (magenta), and a read-only value (red), as
// 0x00BBGGRR numbers.
inline constexpr std::uint32_t kModifiedValueColour = 0xFF00FF;
inline constexpr std::uint32_t kReadOnlyValueColour = 0x0000FF;

}  // namespace kxcomn

// One row of the property list: a name, flags, an id and a text colour; no value of its own. The
// name may carry a key before its first "|"; the list shows the part after it.
class KXCOMN_API CPropertyItem {
public:
    explicit CPropertyItem(std::wstring name);
    virtual ~CPropertyItem();
    CPropertyItem(const CPropertyItem&) = delete;
    CPropertyItem& operator=(const CPropertyItem&) = delete;

    const std::wstring& GetName() const { return m_name; }
    // The part of the name after its first "|"; the whole name when it has none.
    std::wstring DisplayName() const;

    bool IsShown() const { return m_shown; }
    // True when the flag changed.
    bool SetShown(bool shown);
    bool IsEditable() const { return m_editable; }
    void SetEditable(bool editable) { m_editable = editable; }
    int GetId() const { return m_id; }
    void SetId(int id) { m_id = id; }
    bool IsModified() const { return m_modified; }
    void SetModified(bool modified) { m_modified = modified; }
    std::uint32_t GetColour() const { return m_colour; }  // 0x00BBGGRR
    void SetColour(std::uint32_t colour) { m_colour = colour; }

    // The colour the value paints in: magenta when editable and modified, the item's colour when
    // editable, red when read-only.
    std::uint32_t ValueColour() const;
    // The value as text; empty for kinds without a value. Look-ups and painting show this.
    virtual std::wstring ValueText() const;

    // Paints the value into the value cell (nothing for kinds without a value).
    virtual void PaintValue(host::Canvas& canvas, const host::RectPx& valueRect) const;
    // Puts this kind's editor over the value cell of list, reusing the one in editor when it is of
    // the right kind. The base destroys whatever editor there is.
    virtual void OpenEditor(CPropertyListCtrl& list, const host::RectPx& valueRect,
                            std::unique_ptr<host::Window>& editor);
    // Takes the value back from editor (nothing for kinds without a value).
    virtual void ReadEditor(host::Window& editor);

protected:
    // Paints text in the value colour, single line, vertically centred, left aligned.
    void PaintValueText(host::Canvas& canvas, const host::RectPx& valueRect,
                        const std::wstring& text) const;

private:
    std::wstring m_name;
    bool m_shown = true;
    bool m_editable = true;
    // Kept as a full int: ids count on past 255 in long records, and look-ups compare them
    // with the caller's int.
    int m_id = 0;
    bool m_modified = false;
    std::uint32_t m_colour = 0;
};

// A free-text value, edited with an in-place edit box.
class KXCOMN_API CPropertyItemString : public CPropertyItem {
public:
    explicit CPropertyItemString(std::wstring name, std::wstring value = {});
    ~CPropertyItemString() override;

    const std::wstring& GetValue() const { return m_value; }
    void SetValue(std::wstring value) { m_value = std::move(value); }

    std::wstring ValueText() const override;
    void PaintValue(host::Canvas& canvas, const host::RectPx& valueRect) const override;
    void OpenEditor(CPropertyListCtrl& list, const host::RectPx& valueRect,
                    std::unique_ptr<host::Window>& editor) override;
    void ReadEditor(host::Window& editor) override;

private:
    std::wstring m_value;
};

// A value chosen from choices by index, edited with an in-place drop-down. This kind offers no
// choices itself.
class KXCOMN_API CPropertyItemList : public CPropertyItem {
public:
    explicit CPropertyItemList(std::wstring name);
    ~CPropertyItemList() override;

    int GetIndex() const { return m_index; }
    void SetIndex(int index) { m_index = index; }

    // The text of choice i; none for an index outside the choices, negative ones included (a
    // drop-down closed without a choice leaves -1, and painting must not fail on it).
    virtual std::optional<std::wstring> ChoiceText(int index) const;

    // ChoiceText(index), empty when none.
    std::wstring ValueText() const override;
    void PaintValue(host::Canvas& canvas, const host::RectPx& valueRect) const override;
    void OpenEditor(CPropertyListCtrl& list, const host::RectPx& valueRect,
                    std::unique_ptr<host::Window>& editor) override;
    // index := the drop-down's current index (-1 when nothing is chosen).
    void ReadEditor(host::Window& editor) override;

private:
    int m_index = 0;
};

// A list item whose choices are its own copy of a string list.
class KXCOMN_API CPropertyItemArray : public CPropertyItemList {
public:
    CPropertyItemArray(std::wstring name, host::StringList choices);
    ~CPropertyItemArray() override;

    const host::StringList& GetChoices() const { return m_choices; }
    std::optional<std::wstring> ChoiceText(int index) const override;

private:
    host::StringList m_choices;
};

// A category row owning its items in display order. Created shown, editable and collapsed.
class KXCOMN_API CPropertyItemCategory : public CPropertyItem {
public:
    explicit CPropertyItemCategory(std::wstring name);
    ~CPropertyItemCategory() override;

    // Appends item; the category owns it.
    CPropertyItem& AddItem(std::unique_ptr<CPropertyItem> item);
    const CMyTypedPtrList<CPropertyItem>& GetItems() const { return m_items; }
    int ShownItemCount() const;

    bool IsExpanded() const { return m_expanded; }
    void SetExpanded(bool expanded) { m_expanded = expanded; }

private:
    CMyTypedPtrList<CPropertyItem> m_items;
    bool m_expanded = false;
};

// The record the item managers exchange values with.
struct CMyData {
    std::wstring m_text1;
    std::wstring m_text2;
    std::int32_t m_flag = 0;
    std::wstring m_text3;
    std::int32_t m_number1 = 0;
    std::int32_t m_number2 = 0;
    std::int32_t m_number3 = 0;
};

// Owns an ordered list of categories (and through them every item) and answers look-ups.
class KXCOMN_API CPropertyItemManager {
public:
    CPropertyItemManager();
    virtual ~CPropertyItemManager();
    CPropertyItemManager(const CPropertyItemManager&) = delete;
    CPropertyItemManager& operator=(const CPropertyItemManager&) = delete;

    // Called by the list after an edited value went back into item (row: the list row). The base
    // does nothing.
    virtual void OnItemChanged(CPropertyItem& item, CPropertyListCtrl& list, int row);
    // Copy values between a record and the items with fixed ids; true when done.
    virtual bool LoadFromRecord(const CMyData& record) = 0;
    virtual bool SaveToRecord(CMyData& record) const = 0;

    // Appends a new category (equal names are not merged) and returns it.
    CPropertyItemCategory& AddCategory(std::wstring name);
    void RemoveAllCategories();
    const CMyTypedPtrList<CPropertyItemCategory>& GetCategories() const { return m_categories; }

    // Appends, for every item of every category in order (hidden ones too), its name and its
    // value text: a string item's value only when its name begins with the kind digit "0", a list
    // item's choice text (empty when none), empty for any other item. The lists stay parallel.
    void GetAll(host::StringList& names, host::StringList& values) const;
    // The first item with the id (categories in order, items in order); null when none.
    CPropertyItem* FindItemById(int id) const;
    // Its name or value text; false, with the output unchanged, when no item has the id.
    bool FindNameById(int id, std::wstring& name) const;
    bool FindValueById(int id, std::wstring& value) const;
    // In each category, the first item whose name contains key takes value: a string item as
    // text, a list item as the index of the first choice equal to it (case-sensitive), scanning
    // while the choices are non-empty texts; no match leaves the index. True when an item took a
    // value. The modified flag is left alone.
    bool SetValueByKey(std::wstring_view key, const std::wstring& value);

private:
    CMyTypedPtrList<CPropertyItemCategory> m_categories;
};

namespace kxcomn {

// What a category is built from: its name and one descriptor per item.
struct PropertyItemDescriptor {
    std::wstring name;
    std::wstring value;
    host::StringList choices;  // empty: a free-text value
    bool editable = true;
    std::uint32_t colour = 0;  // 0x00BBGGRR
};

struct PropertyCategoryDescriptor {
    std::wstring name;
    std::vector<PropertyItemDescriptor> items;
};

}  // namespace kxcomn

// The manager the attribute views fill: categories built from descriptors, and values exchanged
// with a record through the items with the ids 1 to 5.
class KXCOMN_API CMyStaticPropertyItemManager : public CPropertyItemManager {
public:
    CMyStaticPropertyItemManager();
    ~CMyStaticPropertyItemManager() override;

    // Appends a shown category of items numbered from firstId: an array item where the descriptor
    // has choices (index: the first choice equal to the value ignoring case, else the number of
    // choices), else a string item. Returns the next free id.
    int AddCategoryFromDescriptors(const kxcomn::PropertyCategoryDescriptor& category, int firstId);

    // Ids 1, 2 and 4: the record's first, second and third text; 3: the flag as index; 5: the
    // first number as index. Saving writes the flag as 1 for a non-zero index.
    bool LoadFromRecord(const CMyData& record) override;
    bool SaveToRecord(CMyData& record) const override;
};
