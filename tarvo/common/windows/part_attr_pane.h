// The attribute grid of the design manager: the lowest pane of a parts-palette tab, listing the
// attributes of the part chosen in the parts list from its part table, or those of a placed part
// from its KX_ATTR record, filtered by the tab's ID list. Main thread only.
#pragma once

#include "kxcomn/ui/att_view.h"

#include "host/base/text.h"

#include <string>
#include <vector>

class CAttGridView : public CAttView {
public:
    CAttGridView();
    ~CAttGridView() override;

    // The part table the grid shows (for a placed part, the one its caller stored); empty when it
    // shows none.
    const std::wstring& GridFile() const { return m_gridFile; }
    void SetGridFile(const std::wstring& path) { m_gridFile = path; }

private:
    std::wstring m_gridFile;
};

// The IDs a tab shows: field 3 of its row split at ",", entries "-" dropped; empty (all IDs)
// for a row without field 3.
host::StringList PartGridIdFilter(const host::StringList& tabRow);
// The grid lines of part table rows: fields 2 to 8 joined with "|" of each row of nine fields or
// more whose field 2 (the attribute ID) is in filter, or of every such row for an empty filter.
host::StringList PartGridLines(const std::vector<host::StringList>& rows,
                               const host::StringList& filter);
// Fills the grid of view (a CAttGridView; anything else is left alone) from the part table at
// path with the tab filter, forgetting the path shown so far first: no path empties the grid; the
// path shown so far (caseless) keeps the grid as it is, to be read again at the next call; an
// unreadable or empty table keeps the grid as well.
void ShowPartAttributesInGrid(CAttGridView& view, const std::wstring& path,
                              const host::StringList& filter);
// Appends, for each line of the grid in order, its attribute ID and value; a coded attribute
// (its label beginning with "1") is read back as the stored value that 属性IDパラメータ.csv of the
// standard-parts folder gives for the text shown, or as shown without such a row.
void ReadGridAttributes(const CAttGridView& view, host::StringList& out);
// The grid lines of a placed part's KX_ATTR elements: fields 0 to 5 of each element of six
// fields or more whose field 0 (the attribute ID) is in filter (every such element for an empty
// filter), each followed by "|", then "1". The record's first element (three fields) is left out.
host::StringList EntityGridLines(const host::StringList& elements, const host::StringList& filter);
// Fills the grid of view with the grid lines of a placed part's elements; an empty list leaves the
// grid as it is. The grid's part table is the caller's to store first.
void ShowEntityAttributesInGrid(CAttGridView& view, const host::StringList& elements,
                                const host::StringList& filter);
// The value of the grid lines of attribute id (CAttView::SetValue).
void SetGridValue(CAttGridView& view, const std::wstring& id, const std::wstring& value);
