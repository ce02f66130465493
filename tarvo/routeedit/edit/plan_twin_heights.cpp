// The height writers of the plan twins and the state of the twin updates.
#include "tarvo/routeedit/edit/plan_twin_heights.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/route/part_lookups.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/string_utils.h"
#include "tarvo/common/annotation_settings.h"
#include "tarvo/common/log_options.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/core/flex_duct_part.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/routeedit/edit/duct_para_rewrites.h"
#include "tarvo/duct/core/route_edit_state.h"
#include "tarvo/duct/core/route_kind_lookups.h"
#include "tarvo/routeedit/edit/wire_group_ends.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/editor/document_manager.h"

namespace tarvo::routeedit {
namespace {

constexpr int kHeightPipeKind = 1;
constexpr int kHeightDuctKind = 2;
constexpr int kCableRackKind = 4;


double AttributeNumber(host::ObjectId part, const wchar_t* id)
{
    return host::WtoF(tarvo::pipe::PartAttribute(part, id));
}

int SettingDecimals(const std::wstring& key, int fallback)
{
    std::wstring text;
    (void)KxComn_readEnvConfig(text, key.c_str());
    return text.empty() ? fallback : host::WtoI(text);
}

bool IsRectangularDuct(host::ObjectId part)
{
    return tarvo::RouteKindOf(part) == kHeightDuctKind && IsSquareDuctPart(part);
}

bool IsRackShownWithHeight(host::ObjectId part)
{
    if (GetLinkRouteKind(part) != kCableRackKind ||
        !host::StartsWithCaseless(tarvo::PartNameOf(part), L"RT") ||
        KxComn_GetRootType(part, nullptr) != 1)
        return false;
    if (CSecCtrl::IsSectionDocument(host::DocumentManager::Get().Current()))
        return true;
    const PlanTwinState& state = PlanTwinStateValue();
    const double angle = WholeDegreeDirection(part);
    const double back = KXComn_AngleAptitude(angle + 180.0);
    switch (state.direction) {
        case 1:
        case 3:
            return angle != 90.0 && back != 90.0;
        case 2:
        case 4:
            return angle != 0.0 && back != 0.0;
        default: {
            const double across = KXComn_AngleAptitude(state.sectionAngle + 90.0);
            return angle != across && back != across;
        }
    }
}

double AdjustedHeight(host::ObjectId part, double height, bool rackToo)
{
    return height - CentredHalfHeight(part, rackToo);
}

bool OptionOn(const wchar_t* key)
{
    return KxceComn_IsOptionOn(key);
}

bool IsRvmVariant()
{
    return tarvo::ReadSetting(L"CUSTOM", L"CUSTOMNAME") == L"RVM";
}

// Whether the part's height note shows the elevation rather than the start height.
bool NoteShowsElevation(host::ObjectId part)
{
    const AutoAnnoSettings& notes = AutoAnno_Settings();
    const bool elRoute = OptionOn(L"EL_ROUTE");
    const bool display = OptionOn(L"DUCT_ELHEIGHT_ANNODISP");
    switch (tarvo::RouteKindOf(part)) {
        case kHeightPipeKind:
            if (!elRoute)
                return false;
            return (display && notes.pipe.elevation) || notes.pipe.heightPrefix == L"EL";
        case kHeightDuctKind:
            if (IsFlexibleDuctPart(part) != 0)
                return false;
            if ((display && notes.duct.ElevationKeyOn) ||
                (IsRvmVariant() && OptionOn(L"ELHEIGHTANNOTATION")))
                return true;
            return elRoute && notes.duct.HeightPrefix == L"EL";
        default:
            return false;
    }
}

}  // namespace

std::wstring RealNumberText(double value)
{
    return KxComn_RealFormat(value, SettingDecimals(L"実数精度桁数", 8), 1);
}

std::wstring MountingHeightText(double value)
{
    return KxComn_RealFormat(
        value, SettingDecimals(tarvo::LoadText(tarvo::res::kElevationDecimalsKey), 0), 1);
}

double CentredHalfHeight(host::ObjectId part, bool rackToo)
{
    if (IsRectangularDuct(part) || (rackToo && IsRackShownWithHeight(part)))
        return AttributeNumber(part, L"S122") / 2.0;
    return 0.0;
}

PlanTwinState& PlanTwinStateValue()
{
    static PlanTwinState state;
    return state;
}

void ResetPlanTwinState()
{
    PlanTwinStateValue() = {};
}

int ReadSectionViewDirection(host::ObjectId part)
{
    PlanTwinState& state = PlanTwinStateValue();
    if (state.direction != 0)
        return state.direction;
    const host::StringList plane =
        hostutil::XDataStrings(part, L"KX_PLANE").value_or(host::StringList());
    if (plane.size() < 2)
        return 0;
    static constexpr wchar_t kLetters[] = L"ABCDF";
    const std::wstring& letter = plane[1];
    for (int i = 0; i < 5; ++i) {
        if (letter.size() != 1 || letter[0] != kLetters[i])
            continue;
        state.direction = i + 1;
        if (state.direction == 5 && plane.size() > 2)
            state.sectionAngle = host::WtoF(plane[2]);
        RouteEditStateValue().viewPlane = kLetters[i];
    }
    return state.direction;
}

int SetPartAttribute(const std::wstring& attributeId, const std::wstring& value,
                     host::ObjectId part)
{
    return RouteEdit_WriteAttribute(part, attributeId, value, true);
}

int SetStartHeight(host::ObjectId part, double height)
{
    return SetPartAttribute(L"S401", RealNumberText(AdjustedHeight(part, height, true)), part);
}

int SetElevation(host::ObjectId part, double elevation)
{
    if (!IsRvmVariant() && !OptionOn(L"EL_ROUTE"))
        return -1;
    if (SetPartAttribute(L"SELV", RealNumberText(AdjustedHeight(part, elevation, false)), part) != 0)
        return -1;
    return NoteShowsElevation(part) ? 0 : -1;
}

void SetHeightNoteText(host::ObjectId part, double height)
{
    double x = AdjustedHeight(part, height, true);
    const bool pipe = tarvo::RouteKindOf(part) == kHeightPipeKind;
    std::wstring reference;
    if (pipe) {
        const std::wstring face = tarvo::pipe::PartAttribute(part, L"$TCB");
        reference = face == L"TOP" ? L"TOP " : face == L"BOP" ? L"BOP " : L"";
        if (!reference.empty())
            x -= AttributeNumber(part, L"$P04");
    }
    const std::wstring sign =
        x == 0.0 ? tarvo::LoadText(tarvo::res::kPlusMinusSign) : x > 0.0 ? L"+" : L"";
    const AutoAnnoSettings& notes = AutoAnno_Settings();
    const std::wstring text =
        pipe ? host::Format(L"%s%s%s%d", reference.c_str(), notes.pipe.heightPrefix.c_str(),
                            sign.c_str(), static_cast<int>(x))
             : notes.duct.HeightPrefix + sign + MountingHeightText(x);
    host::ObjectId block;
    if (auto opened = host::OpenForWrite<host::BlockReference>(part))
        block = opened->BlockRecordId();
    auto definition = host::OpenForWrite<host::BlockRecord>(block);
    if (!definition)
        return;
    const host::ObjectIdList members = definition->EntityIds();
    definition.Close();
    for (const host::ObjectId member : members) {
        auto note = host::OpenForWrite<host::Text>(member);
        if (note && host::EqualCaseless(note->Layer(), KXANNOFL_LAYER))
            (void)note->SetTextString(text);
    }
}

}  // namespace tarvo::routeedit
