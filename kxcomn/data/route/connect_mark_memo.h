// The marks of part block definitions kept for the length of one long edit. While a memo lives,
// the connection-point readers take a definition's marks on a layer from it after the first read,
// and anything added to, changed in or erased from that definition drops them again, so a block
// redrawn or rebuilt in the middle of the edit is read afresh. Main thread only.
#pragma once

#include "kxcomn/export.h"

#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace kxcomn::route {

// A definition's marks on one layer, in its coordinates, with the definition's origin.
struct BlockMarks {
    std::vector<host::Point3d> points;
    host::Point3d origin;
};

class KXCOMN_API ConnectMarkMemo {
public:
    // Watches db (nothing is kept when it is null). The memo made last is the one the readers use
    // until it ends; the one before it is used again then.
    explicit ConnectMarkMemo(host::Database* db);
    ~ConnectMarkMemo();
    ConnectMarkMemo(const ConnectMarkMemo&) = delete;
    ConnectMarkMemo& operator=(const ConnectMarkMemo&) = delete;

    // The memo in use, or null.
    static ConnectMarkMemo* Active();

    // The kept marks of the definition on the layer (compared exactly), or null.
    const BlockMarks* Find(host::ObjectId block, std::wstring_view layer) const;
    void Keep(host::ObjectId block, std::wstring_view layer, const BlockMarks& marks);
    // Forgets every layer of the definition.
    void Drop(host::ObjectId block);
    // How many definition and layer pairs are kept.
    std::size_t Size() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
    ConnectMarkMemo* m_previous = nullptr;
};

}  // namespace kxcomn::route
