// The slope attribute of rack pieces.
#include "tarvo/rack/rack_piece_slopes.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/rack/rack_link_fields.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace tarvo::rack {

namespace {

constexpr std::size_t kSlopeFields = 8;
constexpr std::size_t kAngleField = 6;
constexpr std::size_t kDirectionField = 7;

bool UpdateSlope(host::ObjectId piece)
{
    std::vector<std::wstring> fields;
    if (!ReadRackLinkFields(piece, fields) || fields.size() < kSlopeFields || fields[0] != L"4")
        return false;
    const double degrees = host::WtoF(fields[kAngleField]);
    double slope = std::tan(degrees * std::numbers::pi / 180.0);
    if (fields[kDirectionField] == L"2")
        slope = -slope;
    host::StringList attributes =
        hostutil::XDataStrings(piece, kxcomn::kAttributeApp).value_or(host::StringList{});
    duct::SetOrAppendAttr(attributes, L"S402", host::Format(L"%.17g", slope), L"%s|%s|1|1|99|1|");
    return hostutil::WriteXDataStrings(piece, kxcomn::kAttributeApp, attributes) ==
           hostutil::XDataWrite::Written;
}

}  // namespace

int UpdateRackPieceSlopes(const host::ObjectIdList& pieces)
{
    int written = 0;
    for (const host::ObjectId piece : pieces)
        if (UpdateSlope(piece))
            ++written;
    return written;
}

}  // namespace tarvo::rack
