// Selection filters: a document's watchers of every selection, which may drop or add items as
// they are added and hear when the selection ends.
#pragma once

#include "host/base/modules.h"
#include "host/base/result.h"
#include "host/db/coded_value.h"
#include "host/db/ids.h"
#include "host/export.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace host {

class Document;

// Flags passed to filters: how the selection runs.
namespace selection_flags {
inline constexpr unsigned kInteractive = 0x1;  // from the queue
inline constexpr unsigned kSingle = 0x2;       // ":S"
inline constexpr unsigned kAperture = 0x4;     // ":E"
inline constexpr unsigned kRemoving = 0x8;     // the items leave the set
}  // namespace selection_flags

// One selection item as it is being added: the entity, how it was chosen and where.
struct SelectionItem {
    ObjectId entity{};
    int method = 0;  // pick_method
    int marker = 0;  // sub-entity marker
    std::vector<Point3d> points{};
};

// The batch of items being added, for filters to read and change.
class HOST_API SelectionService {
public:
    SelectionService(std::vector<SelectionItem>& batch, std::wstring mode,
                     std::vector<Point3d> points);
    // The item's pick data (as SelectionPickData gives it); InvalidInput out of range.
    Result<CodedList> Item(int index) const;
    // Adds an item: {5006 entity}, optionally {5003 method} before it, and any points anywhere
    // (a crossing polygon's vertices, a fence's points), relative to the view target as pick data
    // gives them; InvalidInput without an entity.
    Status AddItem(const CodedList& item);
    // InvalidInput out of range.
    Status RemoveItem(int index);
    // Removes count items from first on in one step (a filter swapping a whole batch); the same
    // as removing them one by one from the last. InvalidInput when the range is not all there.
    Status RemoveItems(int first, int count);
    int ItemCount() const { return static_cast<int>(m_batch.size()); }
    // The points of the current pick, window or fence.
    std::vector<Point3d> CurrentPoints() const { return m_points; }
    std::wstring CurrentMode() const { return m_mode; }

private:
    std::vector<SelectionItem>& m_batch;
    std::wstring m_mode;
    std::vector<Point3d> m_points;
};

class HOST_API SelectionFilter {
public:
    virtual ~SelectionFilter();
    // Items are about to be added: added lists them; service changes the batch.
    virtual void OnItemsAdded(unsigned flags, SelectionService& service, SelectionSetName set,
                              const ObjectIdList& added);
    // A pick, window, crossing or fence added nothing: method is its pick_method, points the
    // pick point, the window's two corners (the first where the window was started) or the
    // fence's points, in world coordinates.
    virtual void OnAddFailed(unsigned flags, int method, const std::vector<Point3d>& points);
    // The selection ended with status (Normal, Error, Cancel); the set holds what was selected
    // and service reads, adds and removes the set's items. An Esc sent from here cancels it.
    virtual void OnSelectionEnd(Status status, unsigned flags, SelectionService& service,
                                SelectionSetName set);
};

// Makes the next input of the open selection prompt a crossing over the rectangle of the two
// corners, as if the user had dragged it: a filter turns one kind of selection into another
// without forming command text.
HOST_API void RequestCrossingSelection(const Point3d& first, const Point3d& second);

// The document's filters (the current one when doc is null; the editor's own without any).
// Not owned. Adding twice: DuplicateKey; removing one not added: KeyNotFound.
HOST_API Status AddSelectionFilter(SelectionFilter* filter, Document* doc = nullptr);
HOST_API Status RemoveSelectionFilter(SelectionFilter* filter, Document* doc = nullptr);
// Removes, from every document and from the editor's own list, the filters whose class the
// module defines (one about to be unloaded); how many.
HOST_API std::size_t RemoveSelectionFiltersOf(ModuleHandle module);
// The current document's filters, in the order added.
HOST_API std::vector<SelectionFilter*> CurrentSelectionFilters();

// Pick data of one item (the format of SelectionPickData); its points relative to the view
// target (world minus TARGET).
HOST_API CodedList PickDataOf(const SelectionItem& item);

}  // namespace host
