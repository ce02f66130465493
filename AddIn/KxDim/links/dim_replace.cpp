#include "AddIn/KxDim/links/dim_replace.h"

#include "AddIn/KxDim/links/dim_links.h"
#include "AddIn/shared/xdata_strings.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"

#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/entities/dimension.h"
#include "host/db/open.h"

#include <cmath>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace {

// The main plug-in's attribute record, read for the part's shape.
constexpr wchar_t kAttributeRecord[] = L"KX_ATTR";

// The string elements of the part's data of app, read also when the rule has erased the part.
host::StringList StringsOfPart(host::ObjectId part, std::wstring_view app)
{
    host::StringList strings;
    auto object = host::OpenForRead<host::DbObject>(part, true);
    if (!object)
        return strings;
    if (const auto values = hostutil::XDataValues(*object, app))
        for (const host::CodedValue& value : *values)
            if (const auto* text = std::get_if<std::wstring>(&value.value);
                value.code == 1000 && text != nullptr)
                strings.push_back(*text);
    return strings;
}

bool IsRectangular(host::ObjectId part)
{
    const host::StringList record = StringsOfPart(part, kAttributeRecord);
    return host::CompareCaseless(kxcomn::AttributeValueInRecord(record, L"S016"), L"KAKU") == 0;
}

// The distance between the new part's two dimension points; nullopt with fewer than two.
std::optional<double> MeasuredLength(host::ObjectId newPart, bool rectangular)
{
    std::vector<host::Point3d> points;
    host::ObjectId part = newPart;
    (void)KxComn_GetConnectPoint(part, points,
                                 (rectangular ? KXCONECT_LAYER : KXLENGTH_LAYER).c_str(), nullptr);
    if (points.size() < 2)
        return std::nullopt;
    return points[0].DistanceTo(points[1]);
}

}  // namespace

CDimReplace::CDimReplace() = default;

CDimReplace::~CDimReplace() = default;

void CDimReplace::terminated(host::ObjectId line, host::ObjectIdList replacements)
{
    const host::StringList list = StringsOfPart(line, kxdim::kDimensionApp);
    if (list.empty() || replacements.size() != 1)
        return;
    const host::ObjectId newPart = replacements.front();
    if (newPart.GetHandle() == line.GetHandle())
        return;
    const host::ObjectId dimensionId = kxdim::ObjectOfHandleText(list.front());
    if (dimensionId.IsNull())
        return;
    double measurement = 0.0;
    {
        host::Database* db = dimensionId.GetDatabase();
        auto dimension = db->OpenForRead<host::Dimension>(dimensionId);
        if (!dimension)
            return;
        measurement = dimension->Measurement();
    }
    const auto length = MeasuredLength(newPart, IsRectangular(line));
    if (!length || std::abs(*length - measurement) >= kxdim::kRelinkTolerance)
        return;
    (void)kxaddin::WriteXDataStrings(dimensionId, {newPart.GetHandle().ToText()},
                                     kxdim::kDimensionApp);
}

namespace kxdim {

namespace {
// Owned from load to unload; main thread only.
std::unique_ptr<CDimReplace>& Reactor()
{
    static std::unique_ptr<CDimReplace> reactor;
    return reactor;
}
}  // namespace

void RegisterDimReplace()
{
    UnregisterDimReplace();
    Reactor() = std::make_unique<CDimReplace>();
    RuleComn_addReplaceReactor(Reactor().get());
}

void UnregisterDimReplace()
{
    if (!Reactor())
        return;
    RuleComn_removeReplaceReactor(Reactor().get());
    Reactor().reset();
}

}  // namespace kxdim
