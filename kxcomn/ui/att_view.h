// The attribute views: the right-hand panes of the attribute windows, a property list filling the
// view that shows the KX_ATTR items of one entity, or the rows of an attribute table, with titles
// and choices from the ID tables of the standard-parts folder. CAttView shows a plain list (only
// the attributes the caller names, from an entity); CAttView_KX shows the categories 共通 and 一般.
#pragma once

#include "kxcomn/export.h"
#include "kxcomn/ui/attribute_items.h"
#include "kxcomn/ui/property_items.h"
#include "kxcomn/ui/property_list_ctrl.h"

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/ui/view.h"

#include <string>

namespace kxcomn {

// The part the attribute views share: the list (id 3002) and its item manager, creation, sizing,
// filling from a table or from item strings, and reading items back. Each derived class keeps
// its own pair of ID tables, read by its first view that finds the standard-parts key.
class KXCOMN_API AttributeListView : public host::View {
public:
    ~AttributeListView() override;

    // Rows from item strings, or from the table file at path when rows is null: a table row's
    // fields 2 to 8 (from 0) make one item string. An unreadable or empty table leaves the list
    // empty. Throws std::invalid_argument, the list left empty, for a table row of fewer than nine
    // fields or an item string of fewer than seven.
    void AddGrid(const std::wstring& path, const host::StringList* rows = nullptr);
    // The name strings ("<kind> <ID>|<title>") and value texts of every item, in row order.
    void GetAttAll(host::StringList& names, host::StringList& values) const;
    // 0 with the selected item's name and value appended; -1 (nothing appended) when no row or a
    // category row is selected.
    int GetAttSel(host::StringList& names, host::StringList& values) const;

    CPropertyListCtrl& List() { return m_list; }
    CMyStaticPropertyItemManager& Manager() { return m_manager; }
    // The tables this view's class shares.
    virtual AttributeTables& Tables() const = 0;

    host::LResult OnMessage(host::Message& m) override;

protected:
    // Whether the list shows category rows.
    virtual bool ShowsCategories() const { return false; }
    // Empties the list and the manager; category rows as ShowsCategories says.
    void ResetContent();
    // Splits every item string (throwing as AddGrid) and appends its title.
    std::vector<host::StringList> SplitWithTitles(const host::StringList& items) const;
    // Descriptors of the displayed items among records, in order.
    std::vector<PropertyItemDescriptor> DescriptorsOf(const std::vector<host::StringList>& records,
                                                      bool various = false) const;
    // The entity's KX_ATTR items after the header, split with titles; none when the entity cannot
    // be read. Throws as AddGrid.
    std::optional<std::vector<host::StringList>> EntityItems(host::ObjectId entity) const;

private:
    int OnCreate();
    void OnSize(int widthPx, int heightPx);

    CPropertyListCtrl m_list;
    CMyStaticPropertyItemManager m_manager;
};

}  // namespace kxcomn

class KXCOMN_API CAttView : public kxcomn::AttributeListView {
public:
    CAttView();
    ~CAttView() override;

    // The entity's items whose IDs are in idList (ignoring case), one plain list; the others are
    // not shown. An unreadable entity leaves the list empty. Throws as AddGrid.
    void AddListView(host::ObjectId entity, const host::StringList* idList);
    // The items whose name holds ID + "|" take value; the list repaints when one did.
    void SetValue(const std::wstring& id, const std::wstring& value);

    kxcomn::AttributeTables& Tables() const override;
    static kxcomn::AttributeTables m_itemTables;  // 属性IDタイトル.csv and 属性IDパラメータ.csv
};

class KXCOMN_API CAttView_KX : public kxcomn::AttributeListView {
public:
    CAttView_KX();
    ~CAttView_KX() override;

    // The entity's items under 共通 (IDs in idList) and 一般 (the others), both expanded; ids run
    // so that every item's id is its row. Throws as AddGrid.
    void AddListView(host::ObjectId entity, const host::StringList* idList);

    kxcomn::AttributeTables& Tables() const override;
    static kxcomn::AttributeTables m_itemTables;

protected:
    bool ShowsCategories() const override { return true; }
};
