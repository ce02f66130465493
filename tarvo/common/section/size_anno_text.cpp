// Size-text settings, heights by scale band and the size texts of route pieces.
#include "tarvo/common/section/size_anno_text.h"

#include "tarvo/common/annotation_settings.h"
#include "tarvo/common/records/program_blocks.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/routines/pipe_common.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"

#include <iterator>
#include <optional>

namespace tarvo {
namespace {

// Each entry is the smallest scale of its band. The values must stay in ascending order, because
// ScaleBandIndex stops at the first one above the scale, and there must be as many as
// SizeTextSettings::textHeights has elements, because the same index is used for both.
constexpr int kBandScales[6] = {1, 20, 30, 50, 100, 200};
constexpr int kPipeKind = 1;
constexpr int kDuctKind = 2;
constexpr int kRackKind = 4;

// The part's attribute record, read on the first value asked and kept for the others.
class PartAttributes {
public:
    explicit PartAttributes(host::ObjectId id) : m_id(id) {}
    std::wstring operator()(const wchar_t* attributeId)
    {
        // The result of the read is dropped and m_read is set either way, so a failed read is not
        // tried again and later values come from the record as that read left it.
        if (!m_read) {
            CAttributeData attributes;
            (void)attributes.GetExtensionElementData(m_id, m_record);
            m_read = true;
        }
        return kxcomn::AttributeValueInRecord(m_record, attributeId);
    }

private:
    host::ObjectId m_id;
    bool m_read = false;
    host::StringList m_record;
};

// A size counts as given unless it is empty or "-".
bool IsGiven(const std::wstring& value)
{
    return !value.empty() && value != L"-";
}

// The returned text is built even from missing parts, while bare is filled only when both are
// given: "300" and "200" give "300X200" in both, but "300" and "-" return "300X-" with bare empty.
std::wstring WidthByHeight(PartAttributes& attribute, std::wstring* bare)
{
    const std::wstring width = attribute(L"S121");
    const std::wstring height = attribute(L"S122");
    const std::wstring text = host::Format(L"%sX%s", width, height);
    if (bare != nullptr)
        *bare = IsGiven(width) && IsGiven(height) ? text : std::wstring();
    return text;
}

// The suffix goes only into the returned text: "50" with suffix "A" returns "50A" and sets bare to
// "50". Whether a size was given at all can be told from bare, not from the result.
std::wstring SizeWithSuffix(const std::wstring& size, const std::wstring& suffix,
                            std::wstring* bare)
{
    if (bare != nullptr)
        *bare = IsGiven(size) ? size : std::wstring();
    return size + suffix;
}

}  // namespace

SizeTextSettings SizeTextSettingsOf(int routeKind)
{
    // Starts from the struct's defaults, and each case overwrites only what its record holds. A
    // duct or rack result therefore still carries the default sizeSuffix.
    SizeTextSettings settings;
    const AutoAnnoSettings& record = AutoAnno_Settings();
    switch (routeKind) {
    case kPipeKind:
        settings.textHeights = record.pipe.textHeights;
        settings.widthFactor = record.pipe.widthFactor;
        settings.sizeSuffix = record.pipe.sizeSuffix;
        break;
    case kDuctKind:
        settings.textHeights = record.duct.NoteTextHeight;
        settings.widthFactor = record.duct.NoteWidthFactor;
        settings.roundSizeSuffix = record.duct.RoundSizeSuffix;
        break;
    case kRackKind:
        settings.textHeights = record.rack.textHeights;
        settings.widthFactor = record.rack.widthFactor;
        break;
    default:
        break;
    }
    return settings;
}

double CurrentSizeTextHeight(int routeKind)
{
    if (routeKind == kPipeKind)
        return AutoAnno_Settings().pipe.currentTextHeight;
    if (routeKind == kDuctKind)
        return AutoAnno_Settings().duct.CurrentTextHeight;
    return 0.0;
}

void ResetSizeTextHeights()
{
    // A default-constructed record supplies the starting values. Only the two current heights are
    // copied from it, so the loaded band heights, factors and suffixes stay as they are.
    const AutoAnnoSettings fresh;
    AutoAnno_Settings().pipe.currentTextHeight = fresh.pipe.currentTextHeight;
    AutoAnno_Settings().duct.CurrentTextHeight = fresh.duct.CurrentTextHeight;
}

int ScaleBandIndex(double scale)
{
    // Climbs while the next band's lower bound is reached: scale 50 passes 20, 30 and 50, stops at
    // 100 and gives band 3. The first bound is never compared, so a scale below 1 also falls in
    // band 0, and the size test ends the climb at band 5.
    int band = 0;
    while (band + 1 < static_cast<int>(std::size(kBandScales)) && scale >= kBandScales[band + 1])
        ++band;
    return band;
}

int ScaleBandLowerBound(int band)
{
    const int last = static_cast<int>(std::size(kBandScales)) - 1;
    // Out-of-range bands are clamped to the nearest end: -1 gives 1 and 9 gives 200.
    return kBandScales[band < 0 ? 0 : band > last ? last : band];
}

}  // namespace tarvo

double KxceComn_GetScaleSize(int routeKind)
{
    // Other kinds leave here, before anything is stored, so asking for them does not disturb the
    // current heights.
    if (routeKind != tarvo::kPipeKind && routeKind != tarvo::kDuctKind &&
        routeKind != tarvo::kRackKind)
        return 2.0;
    const tarvo::SizeTextSettings settings = tarvo::SizeTextSettingsOf(routeKind);
    const double height = settings.textHeights[tarvo::ScaleBandIndex(KxComn_GetGlobalScale())];
    if (routeKind == tarvo::kPipeKind)
        AutoAnno_Settings().pipe.currentTextHeight = height;
    else if (routeKind == tarvo::kDuctKind)
        AutoAnno_Settings().duct.CurrentTextHeight = height;
    return height;
}

std::wstring KxceComn_MakeSizeAnnoText(host::ObjectId id, std::wstring* bare)
{
    // Cleared first because the last return, for kinds without a size text, does not touch bare.
    if (bare != nullptr)
        bare->clear();
    int kind = tarvo::LinkKindOf(id);
    tarvo::PartAttributes attribute(id);
    // A flexible duct is sized like a pipe.
    if (kind == tarvo::kDuctKind && attribute(L"$P0K") == L"1")
        kind = tarvo::kPipeKind;
    if (kind == tarvo::kPipeKind) {
        std::wstring r120;
        // Results 1 and 2 both fall through to S120, so a copper refrigerant pipe without an R120
        // value is still labelled by its ordinary size. The R120 value itself gets no suffix.
        if (KxceComn_GetRefrigerantR120(r120, id) == 0) {
            if (bare != nullptr)
                *bare = tarvo::IsGiven(r120) ? r120 : std::wstring();
            return r120;
        }
        return tarvo::SizeWithSuffix(attribute(L"S120"),
                                     tarvo::SizeTextSettingsOf(tarvo::kPipeKind).sizeSuffix, bare);
    }
    if (kind == tarvo::kDuctKind) {
        std::wstring shape = attribute(L"S016");
        // S041 is asked only when S016 is empty; an S016 holding some other shape is final and
        // leads to width by height.
        if (shape.empty())
            shape = attribute(L"S041");
        if (host::CompareCaseless(shape, L"MARU") == 0)
            return tarvo::SizeWithSuffix(
                attribute(L"S120"),
                tarvo::SizeTextSettingsOf(tarvo::kDuctKind).roundSizeSuffix, bare);
        return tarvo::WidthByHeight(attribute, bare);
    }
    if (kind == tarvo::kRackKind)
        return tarvo::WidthByHeight(attribute, bare);
    return {};
}

bool KxceComn_IsCopperRefrigerantPipe(host::ObjectId id)
{
    if (PipeComn_PgetPartsType(id) != 1)
        return false;
    const auto link = hostutil::XDataStrings(id, kxcomn::kLinkApp);
    if (!link || link->empty())
        return false;
    const host::StringList fields = host::Split(link->front(), L"|");
    // The size test must come first, since the short-circuit keeps fields[4] from being read in a
    // shorter list. fields[3] is deliberately left untested: any value there is accepted.
    return fields.size() >= 5 && fields[0] == L"1" &&
           fields[1] == tarvo::LoadText(tarvo::res::kRefrigerantUse) &&
           fields[2] == tarvo::LoadText(tarvo::res::kRefrigerantPipe) && fields[4] == L"CUPR";
}

int KxceComn_GetRefrigerantR120(std::wstring& text, host::ObjectId id)
{
    if (!KxceComn_IsCopperRefrigerantPipe(id))
        return 1;
    const std::wstring value = tarvo::PartAttributes(id)(L"R120");
    if (value.empty())
        return 2;
    text = value;
    return 0;
}
