// The block-replace reactor: what a replaced route piece leaves to the pieces that replace it.
#include "tarvo/app/reactors.h"

#include "tarvo/common/entity_reactor_data.h"
#include "tarvo/duct/core/route_watch.h"
#include "tarvo/common/records/attribute_values.h"
#include "tarvo/common/section/leader_annotations.h"
#include "tarvo/pipe/common/auto_annotation.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"

#include "host/base/numbers.h"

namespace {

constexpr wchar_t kS225Id[] = L"S225";
constexpr wchar_t kS390Id[] = L"S390";

// Without roots a derived value has nothing to be derived from: a non-zero value becomes "-".
bool DashUnlessZero(host::StringList& record, const wchar_t* id)
{
    // A missing value, or one that converts to 0, stays as it is, and false tells the caller that
    // nothing changed: "12.5" becomes "-", "0" stays "0".
    const auto value = tarvo::AttributeValue(record, id);
    if (!value || host::WtoF(*value) == 0)
        return false;
    return tarvo::SetAttributeValue(record, id, L"-");
}

// Works on the record that piece already holds: only the ids present in it are recomputed, from
// the roots found for piece itself. oldPiece is needed solely for handing over the watch.
void CarryOver(host::ObjectId oldPiece, host::ObjectId piece, std::size_t pieceCount)
{
    host::StringList record;
    if (hostutil::ReadXDataStrings(piece, kxcomn::kAttributeApp, record) !=
        hostutil::XDataRead::Found)
        return;
    const bool hasS225 = tarvo::AttributeValue(record, kS225Id).has_value();
    const bool hasS390 = tarvo::AttributeValue(record, kS390Id).has_value();
    if (!hasS225 && !hasS390)
        return;
    const host::ObjectIdList roots = tarvo::GroupRootsOf(piece);
    if (roots.empty()) {
        // Both calls run before their results are combined; placed directly in the || below, the
        // S390 call would be skipped whenever S225 had changed.
        const bool s225 = DashUnlessZero(record, kS225Id);
        const bool s390 = DashUnlessZero(record, kS390Id);
        if (s225 || s390)
            (void)hostutil::WriteXDataStrings(piece, kxcomn::kAttributeApp, record);
        return;
    }
    if (hasS225)
        tarvo::SetAttributeValue(record, kS225Id,
                                 tarvo::DerivedText(tarvo::SumOfRootValues(roots, kS225Id)));
    if (hasS390) {
        const double height =
            host::WtoF(tarvo::AttributeValue(record, kxcomn::kHeightId).value_or(L""));
        tarvo::SetAttributeValue(record, kS390Id,
                                 tarvo::DerivedText(tarvo::SumOfRootRises(piece, height, roots)));
    }
    (void)hostutil::WriteXDataStrings(piece, kxcomn::kAttributeApp, record);
    // The watch belongs to S390 alone, so a piece with just S225 ends here, after its record has
    // been written.
    if (!hasS390)
        return;
    // A piece split in two keeps its watch on both halves; otherwise the registration follows
    // the pieces in turn.
    if (pieceCount == 2)
        AttachObjectReactor(piece, &KxceComn_S390Callback);
    else
        MoveObjectReactor(oldPiece, piece, &KxceComn_S390Callback);
}

}  // namespace

CBReplaceReactor::CBReplaceReactor() = default;
CBReplaceReactor::~CBReplaceReactor() = default;

void CBReplaceReactor::terminated(host::ObjectId line, host::ObjectIdList replacements)
{
    for (host::ObjectId piece : replacements)
        PipeComn_CallAutoAnnotation(piece);
    KxceComn_ReMakeGroupLeaderAnno(line, replacements);
    // A line replaced by itself alone keeps its attribute record and watch as they are; the two
    // annotation calls above have run for it all the same.
    if (replacements.size() == 1 && replacements[0] == line)
        return;
    for (host::ObjectId piece : replacements)
        CarryOver(line, piece, replacements.size());
}
