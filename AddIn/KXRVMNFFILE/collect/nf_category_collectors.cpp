// The category collectors of the NF export.
#include "AddIn/KXRVMNFFILE/collect/nf_category_collectors.h"

#include "AddIn/KXRVMNFFILE/collect/nf_block_selection.h"
#include "AddIn/KXRVMNFFILE/dialog/nf_export_dialog.h"
#include "AddIn/KXRVMNFFILE/pipe/nf_pipe.h"
#include "AddIn/KXRVMNFFILE/pipe/nf_pipe_export.h"
#include "AddIn/KXRVMNFFILE/records/equipment/nf_equipment.h"
#include "AddIn/KXRVMNFFILE/records/nf_attached_part.h"
#include "AddIn/KXRVMNFFILE/records/nf_embedded.h"
#include "AddIn/KXRVMNFFILE/records/nf_line_table.h"
#include "AddIn/KXRVMNFFILE/records/nf_misc_run_state.h"
#include "AddIn/KXRVMNFFILE/records/nf_penetration.h"
#include "AddIn/KXRVMNFFILE/records/nf_problems.h"
#include "AddIn/KXRVMNFFILE/records/nf_support.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/link_kinds.h"

#include "hostutil/xdata_core.h"

namespace nf_category_collectors_detail {

std::wstring Attribute(host::ObjectId id, const wchar_t* key)
{
    return CAttributeData().GetValueAttID(id, key);
}

bool Holds(const std::wstring& text, const wchar_t* part)
{
    return text.find(part) != std::wstring::npos;
}

// Starts at -1 so that a block without a route kind is not taken for kind 0, which
// NfHangingVariant tests for.
int RouteKindOf(host::ObjectId id)
{
    int kind = -1;
    RootComn_GetBlockRootKind(id, kind);
    return kind;
}

// Extended data that is found but holds no strings counts as absent.
bool HasStrings(host::ObjectId id, const wchar_t* app)
{
    host::StringList strings;
    return hostutil::ReadXDataStrings(id, app, strings) == hostutil::XDataRead::Found &&
           !strings.empty();
}

// The end of every collector: the first problem code, else -1 for an empty list, else 0.
template <class Record>
int CollectorResult(const CKXNFDlg& dialog, const std::vector<Record>& records)
{
    // A recorded problem outranks the record count: the collector returns its code even when good
    // records were kept, and those stay in the vector.
    if (const int problem = NfExport_FirstProblem(dialog.Problems()); problem != 0)
        return problem;
    return records.empty() ? -1 : 0;
}

// Selects, then makes a record of each block `make` accepts; make gives the record to check or
// nothing.
template <class Record, class Make>
int CollectRecords(kxrvmnf::NfBlockApp app, CKXNFDlg& dialog, std::vector<Record>& records,
                   Make make)
{
    std::vector<host::ObjectId> blocks;
    // NfSelectBlocks answers true when it found nothing, so this is the failure path; it returns
    // before the problem list is looked at.
    if (NfSelectBlocks(app, blocks))
        return -1;
    for (const host::ObjectId block : blocks) {
        // Two filters follow each other: make decides by the block's attributes whether it belongs
        // to the category, then Collect has to return 0. Records are appended to the caller's
        // vector without clearing it, so entries already there would keep the result from being
        // -1.
        std::optional<Record> record = make(block);
        if (record && record->Collect() == 0)
            records.push_back(std::move(*record));
    }
    return CollectorResult(dialog, records);
}

}  // namespace nf_category_collectors_detail

namespace kxrvmnf {

// The first branch decides alone: a linked block with a KKND never reaches the tests for "G" or
// "U", even if its SBNM names a grating. The caller treats an empty result as "not in this
// category".
std::wstring NfSupportKindLetter(int category, const std::wstring& sbnm, bool linked,
                                 const std::wstring& kknd, const std::wstring& kkn2,
                                 bool hasSteel)
{
    using nf_category_collectors_detail::Holds;
    if (!kknd.empty() && linked) {
        // These blocks are left out of both categories; the collectors for hanging pieces and
        // equipment look for the same words in KKN2.
        if (Holds(kkn2, L"吊りピース") || Holds(kkn2, L"ケーシング"))
            return {};
        // Splits the linked blocks so that none is exported twice. An empty KKN2, or one with
        // "配管", gives "W" in category 2 and nothing in category 9; any other text, such as "架台",
        // gives the reverse.
        const bool support = kkn2.empty() || Holds(kkn2, L"非標準") || Holds(kkn2, L"配管");
        return (support ? category == 2 : category == 9) ? L"W" : L"";
    }
    // The category is not looked at here, so a grating gets "G" in 2 as well as in 9.
    if (Holds(sbnm, L"グレーチング"))
        return L"G";
    // Reached only by blocks that are not gratings, so steel data never overrides "G".
    if (category == 9 && hasSteel)
        return L"U";
    return {};
}

int NfHangingVariant(const std::wstring& sbnm, int routeKind, const std::wstring& kkn2)
{
    using nf_category_collectors_detail::Holds;
    // The name alone is not enough: with another route kind the block falls through and can still
    // qualify by its KKN2.
    if (Holds(sbnm, L"吊りピース") && routeKind == 0)
        return CNfAttachedPart::kHangerPart;
    if (Holds(kkn2, L"吊りピース"))
        return CNfAttachedPart::kHangerSteel;
    // Zero is the caller's sign to skip the block, so no variant constant may be zero.
    return 0;
}

}  // namespace kxrvmnf

int NfCollect_Penetrations(CKXNFDlg& dialog, std::vector<CNfPenetration>& records)
{
    using namespace nf_category_collectors_detail;
    // Runs once before the selection is walked, not for each block.
    kxrvmnf::PrepareFloorValues();
    return CollectRecords(kxrvmnf::NfBlockApp::Link, dialog, records,
                          [&dialog](host::ObjectId id) -> std::optional<CNfPenetration> {
                              if (!Holds(Attribute(id, L"SBNM"), L"貫通孔"))
                                  return std::nullopt;
                              return CNfPenetration(id, dialog);
                          });
}

int NfCollect_Instruments(CKXNFDlg& dialog, std::vector<CNfAttachedPart>& records)
{
    using namespace nf_category_collectors_detail;
    kxrvmnf::PrepareFloorOffset();
    return CollectRecords(kxrvmnf::NfBlockApp::Link, dialog, records,
                          [&dialog](host::ObjectId id) -> std::optional<CNfAttachedPart> {
                              if (!Holds(Attribute(id, L"SBNM"), L"計装品"))
                                  return std::nullopt;
                              return CNfAttachedPart(id, dialog, CNfAttachedPart::kInstrument);
                          });
}

int NfCollect_Equipment(CKXNFDlg& dialog, std::vector<CNfEquipment>& records)
{
    using namespace nf_category_collectors_detail;
    return CollectRecords(kxrvmnf::NfBlockApp::Link, dialog, records,
                          [&dialog](host::ObjectId id) -> std::optional<CNfEquipment> {
                              // The casing test has to come first. A block with a casing KKN2 and
                              // a filled KKTP becomes type 1; in the other order it would become
                              // type 0.
                              if (Holds(Attribute(id, L"KKN2"), L"ケーシング"))
                                  return CNfEquipment(id, dialog, 1);
                              if (!Attribute(id, L"KKTP").empty())
                                  return CNfEquipment(id, dialog, 0);
                              return std::nullopt;
                          });
}

int NfCollect_Pipes(CKXNFDlg& dialog, std::vector<CNfPipe>& records, kxrvmnf::NfLineTable& lines)
{
    using namespace nf_category_collectors_detail;
    // Pipes do not go through CollectRecords; their elements are gathered by a function of their
    // own and only the result rule is shared.
    kxrvmnf::CollectPipeElements(dialog, records);
    // The conversion runs only on a non-empty list without problems; on any other result the line
    // table is not touched here.
    if (const int result = CollectorResult(dialog, records); result != 0)
        return result;
    return kxrvmnf::ConvertPipeLines(records, lines, dialog);
}

int NfCollect_SupportsAndStands(int category, CKXNFDlg& dialog, std::vector<CNfSupport>& records)
{
    using namespace nf_category_collectors_detail;
    return CollectRecords(
        kxrvmnf::NfBlockApp::Attributes, dialog, records,
        [category, &dialog](host::ObjectId id) -> std::optional<CNfSupport> {
            const std::wstring kknd = Attribute(id, L"KKND");
            const bool linked = HasStrings(id, L"KX_LINK");
            // KKN2 is read only where NfSupportKindLetter uses it, that is for a linked block with
            // a KKND; elsewhere the empty text has no influence.
            const std::wstring kkn2 = !kknd.empty() && linked ? Attribute(id, L"KKN2") : L"";
            // The steel data is read for category 9 alone, since "U" exists only there; && spares
            // the lookup for supports.
            const std::wstring letter = kxrvmnf::NfSupportKindLetter(
                category, Attribute(id, L"SBNM"), linked, kknd, kkn2,
                category == 9 && HasStrings(id, L"KX_STEEL"));
            if (letter.empty())
                return std::nullopt;
            return CNfSupport(id, letter, dialog);
        });
}

int NfCollect_HangingPieces(CKXNFDlg& dialog, std::vector<CNfAttachedPart>& records)
{
    using namespace nf_category_collectors_detail;
    return CollectRecords(kxrvmnf::NfBlockApp::Link, dialog, records,
                          [&dialog](host::ObjectId id) -> std::optional<CNfAttachedPart> {
                              // Route kind and both attributes are read for every block, because
                              // the second variant can apply when the first does not.
                              const int variant = kxrvmnf::NfHangingVariant(
                                  Attribute(id, L"SBNM"), RouteKindOf(id), Attribute(id, L"KKN2"));
                              if (variant == 0)
                                  return std::nullopt;
                              return CNfAttachedPart(id, dialog, variant);
                          });
}

int NfCollect_EmbeddedHardware(CKXNFDlg& dialog, std::vector<CNfEmbedded>& records)
{
    using namespace nf_category_collectors_detail;
    kxrvmnf::PrepareFloorValues();
    return CollectRecords(kxrvmnf::NfBlockApp::Link, dialog, records,
                          [&dialog](host::ObjectId id) -> std::optional<CNfEmbedded> {
                              // Compares the whole text, unlike the other collectors: "埋込金物"
                              // passes, while the same word with a suffix is left out.
                              if (Attribute(id, L"SBNM") != L"埋込金物")
                                  return std::nullopt;
                              return CNfEmbedded(id, dialog);
                          });
}
