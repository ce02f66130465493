// Size-text settings, heights by scale band and the size texts of route pieces.
#include "tarvo/app/section/size_anno_text.h"

#include "tarvo/annotation/annotation_settings.h"
#include "tarvo/app/database_reactor.h"
#include "tarvo/app/resources.h"
#include "tarvo/pipe/common/pipe_common.h"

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

// Builds the size text of a route piece from its attributes and picks the text height that suits
// the drawing scale. Settings come from one section of the annotation settings per route kind; the
// scale selects one of six bands, and each entry here is the lowest scale of its band. Asking for
// the height of a pipe or duct also stores it in shared state, which the current-height query
// reads until it is reset. The texts are made independently of those heights. The entries must
// stay ascending, because the band search stops at the first bound above the scale.
constexpr int kBandScales[6] = {1, 20, 30, 50, 100, 200};
constexpr int kPipeKind = 1;
constexpr int kDuctKind = 2;
constexpr int kRackKind = 4;

// Main thread only; ResetSizeTextHeights clears it.
struct SizeTextHeights {
    double pipe = 0.0;
    double duct = 0.0;
};

// Both heights are 0.0 until KxceComn_GetScaleSize has run for their kind, and again after a
// reset.
SizeTextHeights& Heights()
{
    static SizeTextHeights heights;
    return heights;
}

// These names are lookup keys in the settings, so the half-width katakana must stay exactly as
// written. Null marks a kind without size texts.
const wchar_t* SectionOf(int routeKind)
{
    switch (routeKind) {
    case kPipeKind: return L"配管";
    case kDuctKind: return L"ﾀﾞｸﾄ";
    case kRackKind: return L"ｹｰﾌﾞﾙﾗｯｸ";
    default: return nullptr;
    }
}

std::optional<std::wstring> SettingOf(const wchar_t* section, const std::wstring& key)
{
    return AutoAnno_FileValue(AutoAnno_Settings(), section, key);
}

std::wstring Attribute(host::ObjectId id, const wchar_t* attributeId)
{
    CAttributeData attributes;
    return attributes.GetValueAttID(id, attributeId);
}

// A size counts as given unless it is empty or "-".
bool IsGiven(const std::wstring& value)
{
    return !value.empty() && value != L"-";
}

// Widths "400" and "200" give "400X200". With "-" as the height the returned text is still
// "400X-", but bare is emptied, so a caller can tell an incomplete size by it.
std::wstring WidthByHeight(host::ObjectId id, std::wstring* bare)
{
    const std::wstring width = Attribute(id, L"S121");
    const std::wstring height = Attribute(id, L"S122");
    const std::wstring text = host::Format(L"%sX%s", width, height);
    if (bare != nullptr)
        *bare = IsGiven(width) && IsGiven(height) ? text : std::wstring();
    return text;
}

// Size "50" with suffix "A" returns "50A" and sets bare to "50". An empty size returns the suffix
// alone with bare empty.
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
    SizeTextSettings settings;
    const wchar_t* section = SectionOf(routeKind);
    if (section == nullptr)
        return settings;
    // The keys carry the band's scale, for example "文字高さ-50" for band 3. A missing key keeps the
    // default height. textHeights must not have more entries than kBandScales, which is indexed in
    // step with it.
    for (std::size_t band = 0; band < settings.textHeights.size(); ++band)
        if (auto value = SettingOf(section, host::Format(L"%s-%d", L"文字高さ", kBandScales[band])))
            settings.textHeights[band] = host::WtoF(*value);
    if (auto value = SettingOf(section, L"文字縦横比"))
        settings.widthFactor = host::WtoF(*value);
    if (auto value = SettingOf(section, L"ｻｲｽﾞ付加文字"))
        settings.sizeSuffix = *value;
    if (auto value = SettingOf(section, L"丸ｻｲｽﾞ付加文字"))
        settings.roundSizeSuffix = *value;
    return settings;
}

// Only reads what was stored last; it does not follow a scale change by itself. Racks have no
// stored height and give 0.0.
double CurrentSizeTextHeight(int routeKind)
{
    if (routeKind == kPipeKind)
        return Heights().pipe;
    if (routeKind == kDuctKind)
        return Heights().duct;
    return 0.0;
}

void ResetSizeTextHeights()
{
    Heights() = {};
}

// Scales 50 and 75 both give band 3, since 50 is reached and 100 is not. Anything below 20, also
// zero or negative, gives band 0, and 200 or more gives band 5.
int ScaleBandIndex(double scale)
{
    int band = 0;
    while (band + 1 < static_cast<int>(std::size(kBandScales)) && scale >= kBandScales[band + 1])
        ++band;
    return band;
}

int ScaleBandLowerBound(int band)
{
    const int last = static_cast<int>(std::size(kBandScales)) - 1;
    // A band outside the table is clamped: -1 gives 1 and 7 gives 200.
    return kBandScales[band < 0 ? 0 : band > last ? last : band];
}

}  // namespace tarvo

// Reads the settings anew on each call, so a changed height takes effect here. An unknown kind
// gets 2.0 and a rack its configured height, both without storing anything.
double KxceComn_GetScaleSize(int routeKind)
{
    if (tarvo::SectionOf(routeKind) == nullptr)
        return 2.0;
    const tarvo::SizeTextSettings settings = tarvo::SizeTextSettingsOf(routeKind);
    const double height = settings.textHeights[tarvo::ScaleBandIndex(KxComn_GetGlobalScale())];
    if (routeKind == tarvo::kPipeKind)
        tarvo::Heights().pipe = height;
    else if (routeKind == tarvo::kDuctKind)
        tarvo::Heights().duct = height;
    return height;
}

std::wstring KxceComn_MakeSizeAnnoText(host::ObjectId id, std::wstring* bare)
{
    if (bare != nullptr)
        bare->clear();
    int kind = tarvo::LinkKindOf(id);
    // A flexible duct is sized like a pipe.
    if (kind == tarvo::kDuctKind && tarvo::Attribute(id, L"$P0K") == L"1")
        kind = tarvo::kPipeKind;
    if (kind == tarvo::kPipeKind) {
        std::wstring r120;
        // Either failure code, not a copper refrigerant pipe or no R120 value, falls through to
        // the ordinary S120 size. The R120 text is returned without the suffix.
        if (KxceComn_GetRefrigerantR120(r120, id) == 0) {
            if (bare != nullptr)
                *bare = tarvo::IsGiven(r120) ? r120 : std::wstring();
            return r120;
        }
        return tarvo::SizeWithSuffix(tarvo::Attribute(id, L"S120"),
                                     tarvo::SizeTextSettingsOf(tarvo::kPipeKind).sizeSuffix, bare);
    }
    if (kind == tarvo::kDuctKind) {
        // S016 takes precedence and S041 is read only when it is empty. Any shape other than
        // "MARU", including none, is treated as rectangular.
        std::wstring shape = tarvo::Attribute(id, L"S016");
        if (shape.empty())
            shape = tarvo::Attribute(id, L"S041");
        if (host::CompareCaseless(shape, L"MARU") == 0)
            return tarvo::SizeWithSuffix(
                tarvo::Attribute(id, L"S120"),
                tarvo::SizeTextSettingsOf(tarvo::kDuctKind).roundSizeSuffix, bare);
        return tarvo::WidthByHeight(id, bare);
    }
    if (kind == tarvo::kRackKind)
        return tarvo::WidthByHeight(id, bare);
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
    // The count is tested first, so fields[4] exists when it is read. The use and pipe names are
    // compared with loaded resource texts, so the link data must hold the same wording.
    return fields.size() >= 5 && fields[0] == L"1" &&
           fields[1] == tarvo::LoadText(tarvo::res::kRefrigerantUse) &&
           fields[2] == tarvo::LoadText(tarvo::res::kRefrigerantPipe) && fields[4] == L"CUPR";
}

// text is written only on success; on 1 or 2 the caller's string keeps its content.
int KxceComn_GetRefrigerantR120(std::wstring& text, host::ObjectId id)
{
    if (!KxceComn_IsCopperRefrigerantPipe(id))
        return 1;
    const std::wstring value = tarvo::Attribute(id, L"R120");
    if (value.empty())
        return 2;
    text = value;
    return 0;
}
