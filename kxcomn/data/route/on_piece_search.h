// The symbol-on-piece test of one part against candidates one at a time: a route piece takes
// the symbols and air terminals whose insertion point lies on its axis; a symbol takes the
// pieces it sits on.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>

namespace kxcomn::route {

class PartFacts;

inline constexpr int kPieceCode = 1;

// Class code of a part by its name (basic or extended codes), air terminals refined by SNAM.
int ClassCode(PartFacts& facts, host::ObjectId part, bool extended);

class OnPieceSearch {
public:
    OnPieceSearch(PartFacts& facts, int mode, host::ObjectId part, bool extended);
    // False when the part has fewer than two connection points.
    bool Valid() const { return m_valid; }
    bool PartIsPiece() const { return m_partCode == kPieceCode; }
    // Whether a candidate of this class code is tested at all.
    bool CandidateCodeTested(int code) const;
    bool Accepts(host::ObjectId candidate);

private:
    bool PartQualifies() const;

    PartFacts& m_facts;
    int m_mode;
    host::ObjectId m_part;
    bool m_extended;
    bool m_valid = false;
    double m_tolerance = 0;
    int m_partCode = 0;
    host::Point3d m_axisStart, m_axisEnd;
    double m_partWidth = 0;
    std::optional<host::Point3d> m_partInsertion;
};

}  // namespace kxcomn::route
