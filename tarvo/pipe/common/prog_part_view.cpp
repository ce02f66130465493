// One view of a program part drawn from its parameter texts.
#include "tarvo/pipe/common/prog_part_view.h"

#include "tarvo/pipe/common/prog_parts_record.h"
#include "tarvo/pipe/common/single_line_conversion.h"
#include "tarvo/pipe/common/prog_part_block.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/shelter_connect_lines.h"
#include "tarvo/duct/symbols/shape_groups_drawing.h"

#include "ductform/gen/frame.h"
#include "ductform/model/entity_model.h"

#include "host/base/numbers.h"
#include "host/base/status.h"
#include "host/db/block_record.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"
#include "host/geom/point_vector.h"

#include <algorithm>
#include <numbers>
#include <optional>

namespace tarvo::progparts {
namespace {

// Main thread only; off until a route redraw sets it.
struct WhiskerState {
    bool on = false;
};

// Function-local static, so the drawing code, the setter, the reset and KxceComn_GetParamElbowHige
// all work on one shared object, created on first use.
WhiskerState& Whisker()
{
    static WhiskerState state;
    return state;
}

// Position in the generator's vector that an "SA:" text overrides, whatever the text at the same
// position says.
constexpr std::size_t kAngleParameter = 6;
constexpr double kRadiusClearance = 1e-9;

// A whole drawing call's decisions taken from the options and the texts.
struct ViewCall {
    // The view as the caller asked for it. It is kept beside the folded one because the arc rule
    // and the single-line conversion are given both.
    int requested = 0;
    int folded = 0;
    double whiskerLength = 0.0;
    SingleLineSwitches single;
};

// Maps a view number to the one the generator draws. Views up to 6 pass through unchanged,
// including zero and negatives; the rest wrap by six, with a remainder of 0 meaning 6. So 7 gives
// 1, 12 gives 6 and 20 gives 2. 21 and 22 must be tested first, as wrapping would give 3 and 4
// instead of 4 and 3.
int FoldView(int view)
{
    if (view == 21)
        return 4;
    if (view == 22)
        return 3;
    if (view <= 6)
        return view;
    const int folded = view % 6;
    return folded == 0 ? 6 : folded;
}

// Without an "R2:" text the radius is 0, which makes ReadWhiskerOptions drop any positive whisker
// length.
double FirstBendRadius(const host::StringList& strings)
{
    const std::optional<std::size_t> found = FindElement(strings, L"R2:");
    return found ? ElementValue(strings[*found]) : 0.0;
}

// The whisker length and the plain flag of a single-line call.
void ReadWhiskerOptions(const host::StringList& strings, ViewCall& call)
{
    // Outside whisker mode this is "OFF", so the call ends up plain with no whisker length. An
    // empty option text leaves plain false, because plain needs a value that is present and lacks
    // "ON".
    const std::wstring text = KxceComn_GetParamElbowHige();
    const host::StringList fields = host::Split(text, L",");
    const bool fieldsPresent = !text.empty() && !fields.empty();
    const bool on = Contains(text, L"ON");
    // The length is the second comma field. With "ON,50" and "R2:30" half the length is 25, which
    // does not exceed 30, so 50 is kept; with "R2:20" it does, and the length goes back to 0,
    // meaning no whisker.
    if (on && fields.size() >= 2) {
        call.whiskerLength = host::WtoF(fields[1]);
        if (call.whiskerLength / 2.0 > FirstBendRadius(strings))
            call.whiskerLength = 0.0;
    }
    call.single.plain = fieldsPresent && !on;
    // Needed separately from plain: only a plain call made inside whisker mode switches the arc
    // rule off, while a plain call outside it keeps the SPROG_ARC_V3456 setting.
    call.single.whiskerMode = Whisker().on;
    if (call.single.whiskerMode && call.single.plain)
        call.single.arcRuleOn = false;
}

// The generator's parameters from the texts (read in the reading order the record keeps), with
// the record's own angle override removed from the texts.
std::vector<double> ParameterVector(host::StringList& strings, int count, const ViewCall& call,
                                    bool doubleLine, bool readCode, std::wstring& code,
                                    double& bendRadius)
{
    // The generators read their record by position up to the longest record there is: the
    // vector is never shorter than that, whatever count the caller gives.
    const std::size_t length =
        std::max<std::size_t>(static_cast<std::size_t>(count) + 1, ductform::gen::kMaxRecordLength);
    // Zero-filled, so positions without a text reach the generator as 0.0. The extra slot past
    // count holds the "UA:" value.
    std::vector<double> values(length, 0.0);
    std::vector<std::size_t> diameters;
    for (int i = 0; i < count; ++i) {
        const std::size_t index = static_cast<std::size_t>(i);
        // count may exceed the number of texts; the remaining positions keep their zeros.
        if (index >= strings.size())
            break;
        values[index] = ElementValue(strings[index]);
        const std::wstring key = ElementKey(strings[index]);
        if (key == L"D1" || key == L"D2") {
            // Remembered for the radius check at the end, which has to wait until "R2:" has been
            // read and must see the whisker length if that replaced the diameter.
            diameters.push_back(index);
            if (!doubleLine && call.whiskerLength != 0.0)
                values[index] = call.whiskerLength;
        }
    }
    bendRadius = 0.0;
    std::optional<std::size_t> angleOverride;
    // Second pass over all the texts, beyond count too, for the keyed values. It runs after the
    // positional pass so that "UA:" and "SA:" overwrite what that pass stored.
    for (std::size_t i = 0; i < strings.size(); ++i) {
        const std::wstring& s = strings[i];
        if (BeginsWith(s, L"UA:"))
            values[static_cast<std::size_t>(count)] = ElementValue(s);
        else if (BeginsWith(s, L"SA:")) {
            values[kAngleParameter] = ElementValue(s);
            angleOverride = i;
        } else if (BeginsWith(s, L"R2:"))
            bendRadius = ElementValue(s);
        else if (readCode && BeginsWith(s, kDoubleLineCodeKey))
            code = s.substr(std::wstring_view(kDoubleLineCodeKey).size());
    }
    // Erased only after the loop, since erasing inside it would shift the elements still to be
    // visited. The indices in diameters stay valid because they address values, not strings.
    if (angleOverride)
        strings.erase(strings.begin() + static_cast<std::ptrdiff_t>(*angleOverride));
    // A diameter equal to the bend radius would put the bend's inner edge through its centre.
    for (const std::size_t index : diameters)
        if (values[index] == bendRadius)
            values[index] += kRadiusClearance;
    return values;
}

int WriteBack(host::BlockRecord& record, const host::StringList& strings)
{
    return KxceComn_PutXData(record, tarvo::kProgPartsApp, strings);
}

// Entities that cannot be opened for write are skipped, and a failed erase does not stop the
// drawing.
void EraseEntities(host::BlockRecord& record)
{
    for (const host::ObjectId id : record.EntityIds())
        if (auto entity = host::OpenForWrite<host::Entity>(id))
            (void)entity->Erase();
}

// Frees the generator's group list on every way out of DrawView, including the early returns after
// a failed generator or a refused upgrade.
struct GroupListOwner {
    KXGroup* groups = nullptr;
    ~GroupListOwner() { KXFreeGroupAll(&groups); }
};

// Shared body of both public entry points. A null connectPoints selects the ordinary drawing; a
// non-null one selects the branch connection variant. The steps run from checks that leave the
// entities alone to changes of the definition, and the texts are recorded last.
int DrawView(host::BlockRecord& record, KXFittingGenerator generator, host::StringList& strings,
             int count, int view, bool doubleLine, bool eraseFirst,
             std::vector<host::Point3d>* connectPoints)
{
    // A negative count must stop here, because ParameterVector casts count to an unsigned size and
    // indexes with it.
    if (generator == nullptr || count < 0)
        return -1;
    const bool readCode = connectPoints == nullptr;
    ViewCall call;
    call.single.arcRuleOn = !BeginsWith(ReadOption(L"SPROG_ARC_V3456"), L"OFF");
    if (!doubleLine)
        ReadWhiskerOptions(strings, call);
    call.requested = view;
    call.folded = FoldView(view);
    // Done before ParameterVector, so that the numbers read from the texts already hold the folded
    // view when count reaches past this index. View 14, for example, is stored as "VsNo:2". Views
    // 21 and 22 leave the element as it was.
    if (view > 6 && view != 21 && view != 22)
        SetElementAt(strings, kViewIndex, kViewKey + std::to_wstring(call.folded));
    std::wstring code;
    double bendRadius = 0.0;
    std::vector<double> values =
        ParameterVector(strings, count, call, doubleLine, readCode, code, bendRadius);

    GroupListOwner list;
    // The generator runs before the definition is upgraded or erased, so a failure keeps the
    // existing entities. The strings may already have changed by then.
    if (generator(static_cast<std::uint32_t>(call.folded), values.data(), &list.groups) != 0)
        return -1;
    if (!record.IsWriteEnabled() && record.UpgradeOpen() != host::Status::Ok)
        return -1;
    // The refusal comes before the erase: the definition keeps its old entities while its texts
    // are updated. The result is -1 whether or not that write succeeds.
    if (!doubleLine && !BeginsWith(ReadOption(L"PROG_PARTS_SINGLE"), L"ON")) {
        (void)WriteBack(record, strings);
        return -1;
    }
    if (eraseFirst)
        EraseEntities(record);
    std::vector<host::Point3d> generatedPoints;
    int status = DuctCore_AppendGroupToBlock(record, list.groups, &generatedPoints);
    if (status != 0)
        return status;
    // A failure here does not end the call: the turn and the single-line conversion still run, but
    // the texts are not written back and this status is returned.
    status = DuctFit_ShelterConnectLines(record);
    // Turned before the single-line conversion, which therefore works on entities already in their
    // final position.
    if (view > 20)
        TurnEntitiesAboutZ(record, std::numbers::pi, record.Origin());
    if (!doubleLine) {
        call.single.foldedView = call.folded;
        call.single.requestedView = call.requested;
        call.single.doubleLineCode = code;
        call.single.bendRadius = bendRadius;
        call.single.eraseEllipses = !readCode;
        // Only folded views 3 to 6 can use the arc rule. When it returns 0 the general conversion
        // is skipped; any other result falls through to ConvertToSingleLine.
        const bool arcRule = call.folded >= 3 && call.folded <= 6 && call.single.arcRuleOn;
        if (!arcRule || KxceComn_ApplyArcViewRule(record, call.folded, call.requested) != 0)
            ConvertToSingleLine(record, call.single);
    }
    // Filled even when the shelter lines failed, so the caller must look at the status as well.
    if (connectPoints != nullptr)
        *connectPoints = generatedPoints;
    if (status == 0)
        status = WriteBack(record, strings);
    return status;
}

}  // namespace

void ResetElbowWhiskerMode()
{
    Whisker() = WhiskerState{};
}

// An entity that cannot be opened or transformed stays where it is, and the caller is not told.
void TurnEntitiesAboutZ(host::BlockRecord& record, double angleRad, const host::Point3d& center)
{
    const host::Matrix3d turn =
        host::Matrix3d::Rotation(angleRad, host::Vector3d(0.0, 0.0, 1.0), center);
    for (const host::ObjectId id : record.EntityIds())
        if (auto entity = host::OpenForWrite<host::Entity>(id))
            (void)entity->TransformBy(turn);
}

}  // namespace tarvo::progparts

int KxceComn_DrawProgPartView(host::BlockRecord& record, KXFittingGenerator generator,
                              host::StringList& strings, int count, int view, bool doubleLine,
                              bool eraseFirst)
{
    return tarvo::progparts::DrawView(record, generator, strings, count, view, doubleLine,
                                      eraseFirst, nullptr);
}

int KxceComn_DrawProgPartViewEx(host::BlockRecord& record, KXFittingGenerator generator,
                                host::StringList& strings, int count, int view, bool doubleLine,
                                bool eraseFirst, std::vector<host::Point3d>& connectPoints)
{
    return tarvo::progparts::DrawView(record, generator, strings, count, view, doubleLine,
                                      eraseFirst, &connectPoints);
}

std::wstring KxceComn_GetParamElbowHige()
{
    // ReadWhiskerOptions relies on this value: being non-empty and without "ON", it makes the call
    // plain.
    if (!tarvo::progparts::Whisker().on)
        return L"OFF";
    return tarvo::ReadOption(L"PARAMELBOW_HIGE");
}

// The mode stays until it is set again or reset, and it influences single-line drawings only,
// since double-line calls skip the whisker options.
void KxceComn_SetElbowWhiskerMode(bool on)
{
    tarvo::progparts::Whisker().on = on;
}
