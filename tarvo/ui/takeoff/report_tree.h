// The take-off tree of one KX_REPORT run: areas by S966, four construction-category slots,
// category entries by S501, middle-classification groups by S502 and their quantity lines; the
// alike rule by which parts share a line, the value comparison and the sorting of the lines.
// Main thread only; one process-wide tree, emptied by Report_FreeTree.
#pragma once

#include "tarvo/ui/takeoff/quantity_item.h"

#include "host/base/text.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

struct StMidGroup {
    std::wstring code;  // S502, "E040", "<letter>999" for insulation, empty for the boxes
    std::wstring name;
    QuantityItems items;
};
using MidGroups = std::vector<std::unique_ptr<StMidGroup>>;

struct StWorkGroup {
    std::wstring code;  // S501
    QuantityItems boxes;
    MidGroups groups;
};
using WorkGroups = std::vector<std::unique_ptr<StWorkGroup>>;

// Category slots: codes beginning "E", "A", "P", and every other code.
inline constexpr std::size_t kCategorySlots = 4;

struct StReportArea {
    std::wstring name;  // S966; empty for the parts without one
    std::array<WorkGroups, kCategorySlots> categories;
};
using ReportAreas = std::vector<std::unique_ptr<StReportArea>>;

// The run's area list, sorted by name.
ReportAreas& ReportAreaList();

// Type 4: the leading integers subtracted; type 6: the reals compared (-1, 0, 1); any other
// type: ordinal text comparison.
int Report_CompareValues(const std::wstring& a, const std::wstring& b, int type);
// S304, S401, S402, S002 and S390 never decide whether two parts are alike.
bool Report_IsQuantityAttribute(const std::wstring& id);
// Whether the part whose KX_ATTR elements are given is alike to the owner part.
bool Report_SameAttributes(host::ObjectId owner, const host::StringList& entries);
// Adds the part to the first alike line of items (mode 0 one piece, 1 and 2 its quantity by
// the line's kind, 2 for a riser symbol) and returns 1; 0 when none is alike.
int Report_MergeIntoExisting(QuantityItems& items, host::ObjectId part, int mode);
// Adds the part's quantity to the line by the line's kind.
void Report_AddToItem(StQuantityItem& item, host::ObjectId part, int mode);
// Stable sort on (sort order, name, column 0 by the type of column 0).
void Report_SortItems(QuantityItems& items);
// Report_SortItems for every group of the tree.
void Report_SortAll();
void Report_FreeTree();

// Sorted insertion by key (ordinal): the entry of the key, made and inserted before the first
// greater key when there is none; created tells which.
StReportArea& Report_FindOrInsertArea(ReportAreas& areas, const std::wstring& name, bool& created);
StWorkGroup& Report_FindOrInsertWorkGroup(WorkGroups& list, const std::wstring& code,
                                          bool& created);
StMidGroup& Report_FindOrInsertMidGroup(MidGroups& list, const std::wstring& code,
                                        bool& created);
// Removes the entry from its list (a record made for a part that then failed).
void Report_RemoveArea(ReportAreas& areas, const StReportArea* area);
void Report_RemoveWorkGroup(WorkGroups& list, const StWorkGroup* entry);
void Report_RemoveMidGroup(MidGroups& list, const StMidGroup* group);
