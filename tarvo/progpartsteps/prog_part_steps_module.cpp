// KxProgPartSteps.arx: a plug-in for looking program parts over without the pipe route engines,
// which are not in the main plug-in yet and would call its program-part routines. It carries
// those routines itself (the main plug-in's code objects, as its test program links them; hidden
// and loaded locally, so nothing of it meets the main plug-in's copy) and stands in for the pipe
// route functions:
//  KXPROGELBOW   places a double-line program elbow (SGP 50A, bend radius 100) at a point, turned
//                by an angle, as the pipe route functions write it: its KX_PROG_PARTS record on
//                the definition, drawn by the program-part builder in plan (view 1);
//  KXPROGSECTION places the elbow's section view at a point: the view code, drawing and angle from
//                the linked-section table, the missing drawing stood in for by the elbow
//                regenerated at its material's outer diameter for that view;
//  KXPROGSINGLE  redraws both as single-line symbols for the views they show.
#include "hostutil/blocks_core.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/settings.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/pipe/common/prog_part_block.h"
#include "tarvo/pipe/common/prog_part_builder.h"
#include "tarvo/pipe/common/prog_parts_record.h"
#include "tarvo/common/routines/named_blocks.h"
#include "tarvo/common/routines/route_rule_append.h"
#include "tarvo/pipe/common/part_file_insert.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/command_group_app.h"
#include "host/editor/command_line.h"
#include "host/editor/plugin.h"
#include "host/editor/prompts.h"
#include "host/geom/angles.h"

#include <memory>
#include <optional>
#include <string>

namespace {

constexpr wchar_t kGroup[] = L"KXPROGPARTSTEPS";
constexpr wchar_t kElbowCommand[] = L"KXPROGELBOW";
constexpr wchar_t kSectionCommand[] = L"KXPROGSECTION";
constexpr wchar_t kSingleCommand[] = L"KXPROGSINGLE";
constexpr wchar_t kElbowPrefix[] = L"RBL";
constexpr int kPlanView = 1;

// The elbow as the pipe route functions write it: SGP 50A (outer diameter 60.5), bend radius
// 100, a quarter bend, in the plan view.
const host::StringList kElbowRecord = {L"D1:60.5", L"D2:60.5", L"L1:0",         L"L2:0",
                                       L"B:0",     L"R2:100",  L"A2:90.000000", L"複線PG:LJD420",
                                       L"VsNo:1",  L"材質:0"};
// Field 4 the material, field 5 the view code, the second-to-last field 1: a double-line part.
constexpr wchar_t kPlanLink[] = L"1|配管|給水|0|SGP|01|1|";
const host::StringList kElbowAttributes = {L"4|RBL|1.00|", L"SSNM|ELB|0|0|1|1|",
                                           L"SDNM|ELB|0|0|2|1|", L"SSP1|50Ax50A|0|0|3|1|",
                                           L"SSCL|SGP/1|0|0|4|1|"};

// The plug-in's one piece of state: the elbow placed last and its section view. Main thread only;
// forgotten at unload.
struct ProgPartSteps {
    host::ObjectId plan;
    host::ObjectId section;
};

ProgPartSteps& Steps()
{
    static ProgPartSteps steps;
    return steps;
}

void Report(const wchar_t* command, const std::wstring& text)
{
    host::Print(std::wstring(command) + L": " + text);
}

// This copy of the routines reads the settings file the main plug-in was loaded with.
void UseMainSettings()
{
    tarvo::Settings().settingsFile = KXCE_INIFILE;
}

std::optional<host::Point3d> AskPoint(const wchar_t* prompt)
{
    host::PromptOptions options;
    options.prompt = prompt;
    const auto answer = host::PromptPoint(options);
    if (answer.status != host::Status::Normal)
        return std::nullopt;
    return answer.value;
}

// Appends the reference through the route rules with the records; its id, or null.
host::ObjectId AddPart(std::unique_ptr<host::BlockReference> reference, const std::wstring& link,
                       const host::StringList& attributes)
{
    const host::ObjectId id = tarvo::AppendThroughRouteRules(std::move(reference));
    if (id.IsNull())
        return {};
    (void)hostutil::WriteXDataStrings(id, kxcomn::kLinkApp, {link});
    (void)hostutil::WriteXDataStrings(id, kxcomn::kAttributeApp, attributes);
    return id;
}

void PlaceElbow()
{
    UseMainSettings();
    const auto at = AskPoint(L"\nElbow point: ");
    if (!at)
        return;
    host::PromptOptions options;
    options.prompt = L"\nRotation in degrees: ";
    const auto angle = host::PromptReal(options);
    if (angle.status != host::Status::Normal)
        return;
    host::Database* db = host::WorkingDatabase();
    const auto name = db != nullptr ? hostutil::FreeBlockName(kElbowPrefix, 4) : std::nullopt;
    if (!name)
        return;
    const auto added = tarvo::AddBlockTo(*db, *name);
    if (!added)
        return;
    const host::ObjectId block = *added;
    host::StringList record = kElbowRecord;
    if (!tarvo::progparts::DrawRoundElbow(block, record, kPlanView, true)) {
        Report(kElbowCommand, L"the elbow could not be drawn");
        return;
    }
    auto reference = std::make_unique<host::BlockReference>(*at, block);
    (void)reference->SetRotationRad(host::DegToRad(angle.value));
    const host::ObjectId placed = AddPart(std::move(reference), kPlanLink, kElbowAttributes);
    if (placed.IsNull())
        return;
    Steps() = ProgPartSteps{placed, {}};
    Report(kElbowCommand,
           host::Format(L"%s in plan at %.*g degrees", name->c_str(), 4, angle.value));
}

// The link record of the section view: the plan's fields with the section's view code.
std::wstring SectionLink(const std::wstring& viewCode)
{
    host::StringList fields = host::Split(kPlanLink, L"|");
    if (fields.size() > 5)
        fields[5] = viewCode;
    return host::Join(fields, L"|");
}

void PlaceSection()
{
    UseMainSettings();
    const host::ObjectId plan = Steps().plan;
    if (plan.IsNull() || !host::OpenForRead<host::BlockReference>(plan)) {
        Report(kSectionCommand, L"no elbow placed");
        return;
    }
    const auto at = AskPoint(L"\nSection point: ");
    if (!at)
        return;
    double angleDeg = 0.0;
    std::wstring drawing;
    std::wstring viewCode;
    if (KxceComn_MakeProgPartBlock(plan, L"A", L"", angleDeg, drawing, &viewCode) != 0) {
        Report(kSectionCommand, L"the linked-section table has no view for the elbow");
        return;
    }
    std::unique_ptr<host::BlockReference> reference;
    const int inserted =
        PipeComn_InsertPartFile(reference, drawing, kElbowPrefix, *at, true, 1, &plan);
    if (inserted != 0 || reference == nullptr) {
        Report(kSectionCommand,
               host::Format(L"[%s] could not be inserted (%d)", drawing.c_str(), inserted));
        return;
    }
    (void)reference->SetRotationRad(host::DegToRad(angleDeg));
    const auto attributes = hostutil::XDataStrings(plan, kxcomn::kAttributeApp);
    Steps().section =
        AddPart(std::move(reference), SectionLink(viewCode), attributes.value_or(kElbowAttributes));
    Report(kSectionCommand, host::Format(L"view %s of [%s] at %.*g degrees", viewCode.c_str(),
                                         drawing.c_str(), 4, angleDeg));
}

// The part's definition redrawn single-line for the view its record holds.
void ConvertToSingleLine(host::ObjectId part, const wchar_t* what)
{
    host::StringList record;
    if (part.IsNull() || KxceComn_ReadProgPartsOfRef(part, record) != 0)
        return;
    const auto view = tarvo::progparts::FindElement(record, tarvo::progparts::kViewKey);
    const int number =
        view ? static_cast<int>(tarvo::progparts::ElementValue(record[*view])) : kPlanView;
    const int status = KxceComn_RebuildProgPartBlock(
        part, &LJD420, record, tarvo::progparts::kElbowParameterCount, number, false, true);
    Report(kSingleCommand, host::Format(L"%s view %d %s", what, number,
                                        status == 0 ? L"single-line" : L"not converted"));
}

void ConvertSteps()
{
    UseMainSettings();
    ConvertToSingleLine(Steps().plan, L"plan");
    ConvertToSingleLine(Steps().section, L"section");
}

host::CommandGroupApp& App()
{
    static host::CommandGroupApp app(kGroup, {{kElbowCommand, PlaceElbow},
                                              {kSectionCommand, PlaceSection},
                                              {kSingleCommand, ConvertSteps}});
    return app;
}

}  // namespace

extern "C" [[gnu::visibility("default")]] int HostModuleEntry(int message, void* appId)
{
    if (message == static_cast<int>(host::EntryMessage::Unload))
        Steps() = ProgPartSteps{};
    return host::RunEntry(App(), message, appId);
}

extern "C" [[gnu::visibility("default")]] int HostModuleApiVersion()
{
    return host::kHostModuleApiVersion;
}
