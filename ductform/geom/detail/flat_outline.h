// An outline read once into a table, for code that asks the point-in-outline test many times
// about the same outline (the clipping classifies every piece against it), and an outline kept
// with its table between calls of the exports that are asked about one outline again and again.
#pragma once

#include "ductform/geom/detail/prepared_segment.h"
#include "ductform/model/entity_model.h"
#include "kxcomn/data/esg_geometry.h"

#include <cstdint>
#include <vector>

namespace ductform::geom {

struct FlatOutline {
    std::vector<KXEntity> items;  // the items in list order; nodes without an item left out
    bool degenerate = false;      // the first item is a line and every later one a line parallel
                                  // to it
    bool hasCircle = false;
    // An index for the flat ray (direction codes other than 2): the items whose distance band
    // across the ray's direction can hold a tested point, by slices of that distance, each slice
    // in list order. Empty when an item's band is not finite (every item is then walked).
    std::vector<int> sliceStart;  // slice s holds sliceItems[sliceStart[s] .. sliceStart[s + 1])
    std::vector<int> sliceItems;
    double slicesLow = 0.0;
    double sliceWidth = 0.0;
    double sliceFactor = 0.0;  // the project unit factor the slices were made for
    double sliceReach = 0.0;   // the largest coordinate or radius of the sliced items
    // Of each line item, once sliced: its ends' distances across the flat ray's direction and
    // along it, from the origin (four values an item; unread for other kinds).
    std::vector<double> frame;
    // The line items' prepared segments, each made when the inside test first crosses its ray
    // with the item.
    mutable std::vector<PreparedSegment> prepared;
    mutable std::vector<unsigned char> preparedSet;
};

// Reads the list from its head (only its lines, circles and arcs when drawnOnly is set, as the
// crossing outline of the clipping holds them); false for a null list or one whose head link is
// null.
bool ReadOutline(const KXGroup* outline, FlatOutline& flat, bool drawnOnly = false);
// The table of items standing in list order, as ReadOutline reads a list holding them; the items
// are moved into it.
void ReadItems(std::vector<KXEntity>&& items, FlatOutline& flat);

// KXInsidePnt against the table.
int InsideFlat(const FlatOutline& outline, int boundaryFlag, int direction,
               kxcomn::esg::Point point);

// The kinds and values of a list's items as last read, packed: what the inside test and the
// clipping read of each kind (a line's ends; a circle's centre and radius; an arc's centre,
// radius, start and sweep) in pairs of values, so that checking the list against them reads few
// bytes.
class ReadValues {
public:
    // Throws when memory runs out.
    void Take(const std::vector<const KXEntity*>& items);
    // Whether every item still holds the kind and the values taken, bit for bit (a NaN or a
    // changed sign of zero counts as a change).
    bool Match(const std::vector<const KXEntity*>& items) const;

private:
    struct alignas(16) Pair {
        double first;
        double second;
    };
    std::vector<std::int32_t> m_kinds;
    std::vector<Pair> m_pairs;
};

// An outline kept between calls of an export that is asked about the same outline again and
// again, with its table. Callers may change the outline between two calls, by the library's
// operations or by writing into its items, so what is kept is checked on every call:
// - the list's shape counts as the same while its first node, that node's item and link, and the
//   library's list generation are unchanged (making, freeing or joining nodes anywhere changes the
//   generation); otherwise its items are listed again, and it is the same list while it holds the
//   same items in the same order;
// - the items' kinds and values are compared with those taken on the last call, which costs far
//   less than testing every item;
// - the table is read for the project unit factor of the call.
// Main thread only, as the library's state. Every member throws when memory runs out and leaves
// what is kept to be read again.
class KeptOutline {
public:
    // drawnOnly: the table holds only the lines, circles and arcs.
    explicit KeptOutline(bool drawnOnly) : m_drawnOnly(drawnOnly) {}

    // Whether the list (its head link not null) holds the items, kinds and values of the last
    // call; when not, they are taken as they stand now.
    bool Unchanged(const KXGroup* outline);
    // The items of the list in list order, as the last Unchanged listed them.
    const std::vector<const KXEntity*>& Items() const { return m_items; }
    // The table of the list, read again when the items or their values changed or the project
    // unit factor is another; call after Unchanged.
    const FlatOutline& Table(const KXGroup* outline);
    // Counts the reads of the table, so that what is built from it knows when to build again.
    std::uint64_t Reads() const { return m_reads; }
    // The head node of the list last checked (null before the first check): a hint for callers
    // that keep several outlines, never proof of the same list.
    const KXGroup* Head() const { return m_head; }

private:
    bool m_drawnOnly;
    const KXGroup* m_head = nullptr;
    const KXEntity* m_headItem = nullptr;
    const KXGroup* m_second = nullptr;
    std::uint64_t m_generation = 0;
    std::vector<const KXEntity*> m_items;
    std::vector<const KXEntity*> m_listed;
    bool m_taken = false;  // m_values holds the values of m_items
    ReadValues m_values;
    bool m_read = false;  // m_table was read from m_items holding m_values
    double m_factor = 0.0;
    std::uint64_t m_reads = 0;
    FlatOutline m_table;
};

// KXInsidePnt by looking at every item of the list, with nothing kept between calls: what the
// table and the kept outline must answer. Throws when memory runs out.
int InsideWalkingEveryItem(const KXGroup* outline, int boundaryFlag, int direction,
                           kxcomn::esg::Point point);

}  // namespace ductform::geom
