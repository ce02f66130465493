// The state test and the repair of rotated and mirrored duct fittings.
#include "tarvo/duct/parts/fitting_realignment.h"

#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/shared_routines.h"
#include "tarvo/duct/core/fitting_accessors.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_record_readers.h"
#include "tarvo/duct/params/fitting_kind.h"
#include "tarvo/duct/parts/fitting_rebuild.h"
#include "tarvo/duct/core/flex_duct_part.h"
#include "tarvo/common/routines/route_part_geometry.h"

#include "hostutil/xdata.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/part_blocks.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"

#include <array>
#include <numbers>

namespace tarvo {
namespace {

// Tells the user that the shape could not be rebuilt and that only the record was corrected, which
// fits the repairs below: they write the record even when no rebuilder is registered.
constexpr wchar_t kRegenerationNotAvailable[] =
    L"\nダクト継手の形状再作成は利用できません。記録のみ修正しました。\n";

// Gives six decimals, the form in which the repair writes angles back to the record: 90 becomes
// "90.000000".
std::wstring Fixed(double value)
{
    return host::Format(L"%f", value);
}

// The value of the item, empty when absent.
std::wstring ItemOr(const host::StringList& list, const wchar_t* key, bool* present = nullptr)
{
    std::wstring value;
    const bool found = GetDuctParaValue(list, key, value) == 0;
    if (present != nullptr)
        *present = found;
    return value;
}

// A duct fitting drawn from its parameters: KX_LINK field 0 "2", a KX_DUCTPARA list not placed
// as a part, a part name beginning with "RB". The list comes back in para.
bool IsCandidate(const host::BlockReference& fitting, host::StringList& para)
{
    // The cheap link test comes first. Missing link data, an empty list or a first field other
    // than "2" ends the check before the name or the parameters are read.
    const auto fields = routeedit::LinkFields(fitting);
    if (!fields || fields->empty() || !host::EqualCaseless((*fields)[0], L"2"))
        return false;
    // The name first: the database reactor asks about every changed fitting, and most are no
    // elbow, whose long parameter record is then not read.
    std::array<wchar_t, 1024> name{};
    if (KxComn_GetEntityByBlockName(&fitting, name.data()) != 0 ||
        !host::ToUpperWide(name.data()).starts_with(L"RB"))
        return false;
    if (ApiComn_extractAttributesArray(&fitting, tarvo::duct::kDuctParaRecordApp, &para) != 0)
        return false;
    // An absent or empty item counts like 0, so only a number other than 0 marks the fitting as
    // placed as a part and excludes it.
    const std::wstring asPart = ItemOr(para, L"部品配置:");
    return asPart.empty() || host::WtoI(asPart) == 0;
}

// The line kind k (the single/double flag: a double-line block turns with its stored angle, a
// single-line symbol is drawn unturned), the rotation r, the X scale sx and the stored angle B.
struct FittingPose {
    int lineKind = 0;
    double rotationDeg = 0;
    double xScale = 1;
    double storedDeg = 0;
};

FittingPose PoseOf(const host::BlockReference& fitting, const host::StringList& para)
{
    FittingPose pose;
    const auto link = hostutil::XDataStrings(fitting, kxcomn::kLinkApp);
    // Without a link record the kind is -1. As the code below tests only for 0, such a fitting is
    // handled like a double-line one.
    pose.lineKind = link ? DuctCore_GetLinkRecordFlag(*link) : -1;
    // The reference keeps radians while the record holds degrees: pi / 2 becomes 90.
    pose.rotationDeg = fitting.RotationRad() / std::numbers::pi * 180.0;
    pose.xScale = fitting.ScaleFactors().sx;
    pose.storedDeg = host::WtoF(ItemOr(para, L"複線角度:"));
    return pose;
}

// A double-line block is turned when its rotation differs from the stored angle: 90 against a
// stored 0. A single-line one with rotation 90 and stored 90 is accepted, while rotation 30 with
// stored 90 counts as turned.
bool IsTurned(const FittingPose& pose)
{
    const double turned = Whole(pose.rotationDeg);
    if (pose.lineKind != 0)
        return turned != Whole(pose.storedDeg);
    // A single-line symbol stands unturned; a variable part placed into a single-line route
    // takes the piece's record yet holds its outline turned by the stored angle.
    return turned != 0.0 && turned != Whole(pose.storedDeg);
}

// Only the answer 1 means flexible; any other result falls to the plain duct family.
duct::FittingFamily FamilyOf(host::ObjectId id)
{
    return IsFlexibleDuctPart(id) == 1 ? duct::FittingFamily::FlexibleDuct
                                       : duct::FittingFamily::Duct;
}

// Regenerates the fitting through the registry; false when no rebuild of that sort is there.
bool Regenerate(host::ObjectId id, bool redraw, double scale, const host::StringList& para)
{
    // Only the slot about to be used is checked, redraw or rebuildByKind. The results of the calls
    // are dropped, so true says that a rebuild was started and not that it succeeded.
    const duct::FittingFamily family = FamilyOf(id);
    const duct::FittingRebuilders& rebuilders = duct::FittingRebuildersOf(family);
    if ((redraw ? rebuilders.redraw : rebuilders.rebuildByKind) == nullptr)
        return false;
    const bool flexible = family == duct::FittingFamily::FlexibleDuct;
    if (redraw)
        (void)(flexible ? KDuctParts_RedrawFitting(id, scale, para)
                        : DuctParts_RedrawFitting(id, scale, para));
    else
        (void)(flexible ? KDuctParts_RebuildFittingByKind(id, scale, para)
                        : DuctParts_RebuildFittingByKind(id, scale, para));
    return true;
}

void WriteBack(host::ObjectId id, const host::StringList& para)
{
    (void)hostutil::WriteXDataStrings(id, tarvo::duct::kDuctParaRecordApp, para, true);
}

// Moves the block's turn into the recorded angles. The list is taken by value, edited as a whole
// and written back once at the end.
FittingRepair RealignRotation(host::ObjectId id, const FittingPose& pose, host::StringList para)
{
    const std::wstring code = ItemOr(para, L"複線PG:");
    const int alone = host::WtoI(ItemOr(para, L"単独配置:"));
    const bool standing = host::EqualCaseless(code, L"立ﾀﾞｸﾄ");
    const bool singleLine = pose.lineKind == 0;
    // For a double-line block the turn is what the rotation adds to the stored angle: rotation 120
    // with stored 90 gives 30, and an arm at 90 moves to 120. An upright single-line symbol should
    // have no rotation, so its whole rotation is the turn.
    const double turn = !singleLine          ? Norm(pose.rotationDeg) - Norm(pose.storedDeg)
                        : pose.xScale < 0    ? Norm(pose.rotationDeg + 180)
                                             : pose.rotationDeg;
    for (const wchar_t* key : {L"ARM1:", L"ARM2:", L"ARM3:", L"ARM4:"}) {
        // The arm 2 of a hopper keeps its own angle.
        if (std::wstring_view(key) == L"ARM2:" && host::EqualCaseless(code, L"LJD110"))
            continue;
        // Only arms already in the record are changed; a missing one is not added.
        bool present = false;
        const std::wstring value = ItemOr(para, key, &present);
        if (present)
            (void)SetDuctParaValue(para, key, Fixed(Norm(host::WtoF(value) + turn)));
    }
    bool turnsBlock = false;
    bool hasStored = false;
    const double stored = host::WtoF(ItemOr(para, L"複線角度:", &hasStored));
    // A double-line record takes over the block's rotation. With stored 90 and rotation 30, an
    // ordinary single-line fitting gets 120, but a vertical duct placed alone gets 30, because
    // there the rotation itself is the angle and the block keeps it.
    if (hasStored) {
        double angle = Norm(stored);
        if (!singleLine)
            angle = Norm(pose.rotationDeg);
        else if (alone == 0 || !standing)
            angle = Norm(stored + turn);
        else if (Norm(stored) != Norm(turn)) {
            angle = Norm(turn);
            turnsBlock = true;
        }
        (void)SetDuctParaValue(para, L"複線角度:", Fixed(angle));
    }
    bool hasScale = false;
    const std::wstring scale = ItemOr(para, L"単線倍率:", &hasScale);
    // The accessor returns a reference, so this updates the shared scale. A record without the
    // item leaves the value of an earlier fitting, or 0 after a reset.
    if (hasScale)
        FittingSingleLineScale() = host::WtoF(scale);
    FittingRepair result = FittingRepair::Done;
    // Only a single-line symbol is regenerated. A double-line outline already turned with its
    // block, so correcting the record is enough.
    if (singleLine) {
        if (Regenerate(id, false, FittingSingleLineScale(), para)) {
            // The turn is now part of the recorded angles, so the block goes back to 0; otherwise
            // the turn would show twice. A vertical duct placed alone is instead rotated to its
            // new angle.
            if (alone == 0 || !standing)
                SetBlockRotationById(id, 0);
            else if (turnsBlock)
                SetBlockRotationById(id, Norm(turn));
        } else {
            result = FittingRepair::RegenerationNotAvailable;
        }
    }
    WriteBack(id, para);
    return result;
}

FittingRepair RebuildMirrored(host::ObjectId id, const FittingPose& pose, host::StringList para)
{
    bool hasScale = false, hasCode = false, hasStored = false, hasVersion = false, hasArm1 = false;
    const std::wstring scale = ItemOr(para, L"単線倍率:", &hasScale);
    const std::wstring code = ItemOr(para, L"複線PG:", &hasCode);
    const double stored = host::WtoF(ItemOr(para, L"複線角度:", &hasStored));
    const int version = host::WtoI(ItemOr(para, L"VsNo:", &hasVersion));
    const double arm1 = host::WtoF(ItemOr(para, L"ARM1:", &hasArm1));
    // All five items are needed. If one is missing, the function leaves before any shared state or
    // record is changed; arms 2 and 3 may be absent.
    if (!hasScale || !hasCode || !hasStored || !hasVersion || !hasArm1)
        return FittingRepair::None;
    const double arm2 = host::WtoF(ItemOr(para, L"ARM2:"));
    const double arm3 = host::WtoF(ItemOr(para, L"ARM3:"));

    // Only the Z and S sizes 2 to 4 are requested, and they start at 0, so a size that is not
    // filled in does not trigger a sign change below.
    double z2 = 0, z3 = 0, z4 = 0, s2 = 0, s3 = 0, s4 = 0;
    DuctFittingSizes sizes;
    sizes.z2 = &z2, sizes.z3 = &z3, sizes.z4 = &z4;
    sizes.s2 = &s2, sizes.s3 = &s3, sizes.s4 = &s4;
    DuctCore_GetFittingSizes(id, sizes);

    const MirrorTableRow row = ReadMirrorTable(version).value_or(MirrorTableRow{});
    duct::FittingGeneratorState& generator = duct::GeneratorState();
    // The copy is taken while mirrorRebuild is already true, so restoring it at the end keeps that
    // flag on; RepairFitting is the one that clears it.
    const duct::FittingGeneratorState saved = generator;
    generator.referenceVersion = version;
    generator.currentVersion = row.version;
    generator.programCode = code;
    generator.fittingKind = code.empty() ? 1 : DuctParts_GetFittingKind(code);

    MirroredAngle mirrored;
    // A double-line block takes its angle from its rotation plus the table row: rotation 30 and
    // row angle 180 give Norm(210). Three programs keep the recorded version instead of the one in
    // the table. For a single-line symbol the angle and version choice depend on the code, the
    // stored angle and the arms.
    if (pose.lineKind != 0) {
        mirrored.angleDeg = Norm(pose.rotationDeg + row.angleDeg);
        mirrored.referenceVersion = host::EqualCaseless(code, L"LJD111") ||
                                    host::EqualCaseless(code, L"LJD411") ||
                                    host::EqualCaseless(code, L"LJD11E");
    } else {
        mirrored = GetMirroredInsertAngle(code, row.version, stored, pose.rotationDeg, arm1, arm2,
                                          arm3);
    }
    // The version choice has to be settled before the regeneration below, as the generator state
    // is put back right after it.
    if (mirrored.referenceVersion)
        generator.currentVersion = version;

    host::StringList angles;
    (void)DuctParts_GetArmAngles(angles, id, mirrored.angleDeg);
    CopyDuctParaAngles(para, angles);
    // Signs are flipped only when the angle result asks for that class and at least one of the
    // matching sizes is not 0.
    if (mirrored.offsetClass == 1 && (z2 != 0 || z3 != 0 || z4 != 0))
        NegateZValues(para);
    else if (mirrored.offsetClass == 2 && (s2 != 0 || s3 != 0 || s4 != 0))
        NegateSValues(para, code);
    (void)SetDuctParaValue(para, L"単線倍率:", scale);

    // Double-line fittings go through the redraw and single-line ones through the rebuild by kind.
    // The edited list is passed directly, since the record is written only afterwards.
    const bool regenerated = Regenerate(id, pose.lineKind != 0, host::WtoF(scale), para);
    WriteBack(id, para);
    generator = saved;
    // The "or" is evaluated before the choice, so a double-line fitting reports Done in either
    // case and only a single-line one can report that regeneration is not available.
    return regenerated || pose.lineKind != 0 ? FittingRepair::Done
                                             : FittingRepair::RegenerationNotAvailable;
}

}  // namespace

// One value for all fittings, kept between calls: RealignRotation updates it from the record and
// hands it to the regeneration.
double& FittingSingleLineScale()
{
    static double scale = 0;
    return scale;
}

void ResetFittingRealignment()
{
    FittingSingleLineScale() = 0;
}

FittingRepair RepairFitting(host::ObjectId id)
{
    // Without the system folder or the mirror table file in it nothing is repaired, not even a
    // fitting that is only turned.
    const std::wstring folder = SystemFolder();
    if (folder.empty() || !host::PathExists(JoinPath(folder, L"鏡像.csv")))
        return FittingRepair::None;
    host::StringList para;
    FittingPose pose;
    {
        // The read access ends with this block, before the repair works on the same fitting by its
        // id.
        auto fitting = host::OpenForRead<host::BlockReference>(id);
        if (!fitting || !IsCandidate(*fitting, para))
            return FittingRepair::None;
        pose = PoseOf(*fitting, para);
    }
    // A positive X scale leaves only a turn to repair. Zero and negative scales go on as mirrored,
    // the same split as in GetFittingAlignState.
    if (pose.xScale > 0)
        return IsTurned(pose) ? RealignRotation(id, pose, std::move(para)) : FittingRepair::None;
    duct::GeneratorState().mirrorRebuild = true;
    const FittingRepair result = RebuildMirrored(id, pose, std::move(para));
    duct::GeneratorState().mirrorRebuild = false;
    return result;
}

void PrintRegenerationNotAvailable()
{
    host::Print(kRegenerationNotAvailable);
}

}  // namespace tarvo

// Returns 0 for a fitting in order or one that is no candidate, 1 for a turned and 2 for a
// mirrored one. It does not look for the mirror table file, so RepairFitting may still do nothing
// for a state other than 0.
int GetFittingAlignState(const host::BlockReference& fitting)
{
    host::StringList para;
    if (!tarvo::IsCandidate(fitting, para))
        return 0;
    const tarvo::FittingPose pose = tarvo::PoseOf(fitting, para);
    if (pose.xScale <= 0)
        return 2;
    return tarvo::IsTurned(pose) ? 1 : 0;
}

int GetFittingAlignState(host::ObjectId id)
{
    auto fitting = host::OpenForRead<host::BlockReference>(id);
    // A part that cannot be opened as a block reference counts as being in order.
    return fitting ? GetFittingAlignState(*fitting) : 0;
}

bool SyncMirroredFittingBlock(host::ObjectId id)
{
    const tarvo::FittingRepair result = tarvo::RepairFitting(id);
    if (result == tarvo::FittingRepair::RegenerationNotAvailable)
        tarvo::PrintRegenerationNotAvailable();
    // True also covers the case where only the record was corrected, so it does not prove that the
    // shape was redrawn.
    return result != tarvo::FittingRepair::None;
}

bool IsFittingAngleMismatch(const host::BlockReference& fitting)
{
    // Both turned and mirrored fittings count as a mismatch.
    return GetFittingAlignState(fitting) != 0;
}

bool IsFittingAngleMismatch(host::ObjectId fitting)
{
    return GetFittingAlignState(fitting) != 0;
}
