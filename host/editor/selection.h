// Selection sets: built from the input queue or from points and filters, kept in the editor's
// registry under a name until freed. Modes as callers pass them, "_" for the global form:
//   ""   picks and area selections from the queue until Enter ("Pick objects: "); typed
//        "ALL", "Last", "Previous", "Remove" and "Add" work as their words say
//   "X", "A"  every entity of the drawing's spaces      "W", "C"  window, crossing of p1 p2
//   "F"  fence p1 p2 (SelectionGetFence for more points)   "B"  box: window when p2 lies right
//        of p1, else crossing                          "L"  the last entity of the current space
//   "P"  the previous selection     "I"  the pick-first set
//   ":S" one pick or area only      ":E" everything within the pick box of a pick (at p1 when
//        given)                     ":$" the prompts given (select, remove)
// Modes combine (":S:E"). The filter (see selection_match.h) and the document's selection
// filters apply in every mode. Statuses: Normal with a set; Error when nothing was selected
// (ERRNO 52 after an empty interactive answer) or the mode or points are bad; Cancel on Esc,
// an empty queue or input meant for something else.
#pragma once

#include "host/base/result.h"
#include "host/db/coded_value.h"
#include "host/db/ids.h"
#include "host/export.h"
#include "host/geom/point_vector.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// Sub-entity pick methods in pick data.
namespace pick_method {
inline constexpr int kNonSpecific = 0;  // X, L, P, I, added by a program
inline constexpr int kPick = 1;
inline constexpr int kWindow = 2;
inline constexpr int kCrossing = 3;
inline constexpr int kFence = 4;
}  // namespace pick_method

struct SelectionPrompts {
    std::wstring select{};  // empty: "Pick objects: "
    std::wstring remove{};  // empty: "Pick objects to leave out: "
    // Keywords the selection takes besides its own words ("Al _ All", see KeywordList), matched
    // first; the global word of each one answered goes to onKeyword, which returns true to end
    // the selection there as Enter ends it (what was picked so far is the answer).
    std::wstring keywords{};
    std::function<bool(const std::wstring&)> onKeyword{};
};

HOST_API Status SelectionGet(std::wstring_view mode, const Point3d* p1, const Point3d* p2,
                             const CodedList* filter, SelectionSetName& out,
                             const SelectionPrompts* prompts = nullptr);
// A fence through every point (at least two).
HOST_API Status SelectionGetFence(const std::vector<Point3d>& points, const CodedList* filter,
                                  SelectionSetName& out);
// A window polygon (crossing false: entities wholly inside the closed polygon through the points)
// or a crossing polygon (crossing true: also those touching its edges), of the current space; at
// least three points. Error when there are fewer or nothing is taken.
HOST_API Status SelectionGetPolygon(bool crossing, const std::vector<Point3d>& points,
                                    const CodedList* filter, SelectionSetName& out);
// One entity already picked at a world point, made a single-pick selection (":S" from the queue)
// so that the filter and the document's selection filters see it as they see any pick: commands
// that prompt for one object with PickEntity still let the filters change what they get.
HOST_API Status SelectionGetPicked(ObjectId entity, const Point3d& point, const CodedList* filter,
                                   SelectionSetName& out);

// Whether a selection prompt waits for picks from the queue now, so that code running inside it
// (a transparent command typed at it, a keyword's callback, a filter) knows that what it puts at
// the front of the queue goes to that selection.
HOST_API bool IsSelectionPromptRunning();
// Whether the running selection prompt's window or crossing is being dragged now, between its
// first corner and the other (timers firing meanwhile ask it), so that code that would add to
// the selection waits until the area has been taken.
HOST_API bool IsSelectionWindowDragging();

// What SelectionGet runs; a replacement installed with SetSelectionFunction may call it.
HOST_API Status BuiltinSelectionGet(std::wstring_view mode, const Point3d* p1, const Point3d* p2,
                                    const CodedList* filter, SelectionSetName& out,
                                    const SelectionPrompts* prompts = nullptr);
using SelectionFunction = std::function<Status(
    std::wstring_view mode, const Point3d* p1, const Point3d* p2, const CodedList* filter,
    SelectionSetName& out, const SelectionPrompts* prompts)>;
// Installs the function SelectionGet calls instead of the built-in one; an empty function
// restores the built-in. Returns the one it replaces (empty for the built-in).
HOST_API SelectionFunction SetSelectionFunction(SelectionFunction replacement);

// The set's registry. Unknown names: KeyNotFound; an index out of range: InvalidInput.
HOST_API Status SelectionLength(SelectionSetName set, std::int32_t& length);
HOST_API Status SelectionMember(SelectionSetName set, std::int32_t index, ObjectId& id);
// {5016} {5003 method} {5006 entity} {5003 sub-entity marker} then, for picks, windows and
// fences, {5016} {5009 point}... {5017} with the pick point, the window's two corners or the
// fence's points (each minus the view target TARGET), then {5017}.
HOST_API Result<CodedList> SelectionPickData(SelectionSetName set, std::int32_t index);
// Adds to set; a null set name makes a new set. Already there: Ok, nothing added.
HOST_API Status SelectionAdd(ObjectId id, SelectionSetName& set);
HOST_API Status SelectionRemove(ObjectId id, SelectionSetName set);
HOST_API Status SelectionFree(SelectionSetName set);
// Sets not yet freed.
HOST_API std::size_t SelectionSetCount();

// A set that frees itself.
class HOST_API SelectionSet {
public:
    SelectionSet() = default;
    explicit SelectionSet(SelectionSetName name) : m_name(name) {}
    ~SelectionSet();
    SelectionSet(SelectionSet&& other) noexcept;
    SelectionSet& operator=(SelectionSet&& other) noexcept;
    SelectionSet(const SelectionSet&) = delete;
    SelectionSet& operator=(const SelectionSet&) = delete;

    // SelectionGet; the status when it gives no set.
    static Result<SelectionSet> Select(std::wstring_view mode, const CodedList* filter = nullptr,
                                       const Point3d* p1 = nullptr, const Point3d* p2 = nullptr);

    ObjectIdList Ids() const;
    SelectionSetName Name() const { return m_name; }
    // Gives the name up without freeing the set.
    SelectionSetName Release();

private:
    SelectionSetName m_name{};
};

}  // namespace host
