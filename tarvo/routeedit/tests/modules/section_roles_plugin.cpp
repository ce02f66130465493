// Tarvo.arx for the jobs that look the section controller over: the plug-in's own code and
// start-up with a few test commands more. KXTEST_SEC_NAME gives the current drawing a label,
// KXTEST_SEC_PLAN makes it a plan, KXTEST_SEC_ADD adds it as a section (name, spacing) to the
// plan of a label, and KXTEST_SEC_ROLES prints, for every open drawing, what the controller
// answers about it, one "KXTEST_SEC" line per fact.
#include "tarvo/app/tests/modules/test_command_module.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/format.h"
#include "host/db/database.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/prompts.h"

#include <map>
#include <string>

namespace {

// Gives a test job commands to build plan and section links between open drawings and to print
// what the section controller says about them. Labels stand in for document pointers, which differ
// from run to run: one command stores them, another finds a plan by them, and the printout turns
// pointers back into them. A plan therefore has to be labelled before a section can be added to
// it. The callback handed to the command app empties the label map.
constexpr wchar_t kTestGroup[] = L"KXTEST_SECTIONS";

// The labels the job gave its drawings. Main thread only.
std::map<const host::Document*, std::wstring>& Labels()
{
    static std::map<const host::Document*, std::wstring> labels;
    return labels;
}

// "-" stands for no document and "?" for a document that was given no label, so the printout keeps
// the two apart.
std::wstring LabelOf(const host::Document* document)
{
    if (document == nullptr)
        return L"-";
    const auto found = Labels().find(document);
    return found != Labels().end() ? found->second : L"?";
}

// If two drawings share a label, the first in the document manager's order is taken.
host::Document* DocumentLabelled(const std::wstring& label)
{
    for (host::Document* document : host::DocumentManager::Get().All())
        if (LabelOf(document) == label)
            return document;
    return nullptr;
}

void Say(const std::wstring& line)
{
    host::Print(L"\nKXTEST_SEC " + line + L"\n");
}

// On a cancelled prompt the text keeps its former value and the result is false, so callers must
// test the result before using it.
bool AskText(const wchar_t* prompt, std::wstring& text)
{
    host::PromptOptions options;
    options.prompt = prompt;
    const auto answer = host::PromptString(options);
    if (answer.status != host::Status::Normal)
        return false;
    text = answer.value;
    return true;
}

void NameDrawing()
{
    std::wstring label;
    // Naming a drawing again replaces its label; a cancelled prompt leaves the old one.
    if (AskText(L"\nLabel: ", label))
        Labels()[host::DocumentManager::Get().Current()] = label;
}

void MakePlan()
{
    if (!CSecCtrl::AddSectionDocument(host::DocumentManager::Get().Current()))
        Say(L"no current drawing");
}

void AddSection()
{
    std::wstring planLabel, name;
    // The second prompt appears only if the first was answered.
    if (!AskText(L"\nPlan label: ", planLabel) || !AskText(L"\nSection name: ", name))
        return;
    host::PromptOptions options;
    options.prompt = L"\nSpacing: ";
    const auto spacing = host::PromptReal(options);
    // Looked up after the last prompt, so an unknown label still consumes all three answers and
    // the job's next input is not taken for one of them.
    host::Document* plan = DocumentLabelled(planLabel);
    if (spacing.status != host::Status::Normal || plan == nullptr) {
        Say(L"no plan " + planLabel);
        return;
    }
    SecSection section;
    section.code = name;
    section.document = host::DocumentManager::Get().Current();
    // The controller keeps the spacing in the section's height field, and the printout reads it
    // back from there.
    section.height = spacing.value;
    (void)CSecCtrl::AddSectionDocument(plan, &section);
}

// The record's sections as "name:spacing:label" items, in order.
std::wstring SectionsText(const SecPlanRecord& record)
{
    // Each item brings its own leading blank, so a section A at 500 in a drawing labelled S1 gives
    // " A:500:S1" and the caller adds no separator.
    std::wstring text;
    for (std::size_t i = 0; i < record.sectionNames.size(); ++i) {
        const SecSection section = record.Section(i);
        text += L" " + section.code + L":" + host::Format(L"%g", section.height) + L":" +
                LabelOf(section.document);
    }
    return text.empty() ? L" none" : text;
}

void PrintRoles()
{
    for (const host::Document* document : host::DocumentManager::Get().All()) {
        const std::wstring label = LabelOf(document);
        SecPlanRecord record;
        // Starts at -1, so a call that sets no index prints -1 and not a leftover from the
        // previous drawing.
        int index = -1;
        const int role = CSecCtrl::FindPlanOfDocument(&record, document, &index);
        Say(label + L" role " + std::to_wstring(role) + L" index " + std::to_wstring(index));
        if (role == CSecCtrl::kPlanWithSectionsRole)
            Say(label + L" sections" + SectionsText(record));
        host::Document* linked = nullptr;
        // A fresh record for each drawing: its plan pointer is what shows whether the call filled
        // it.
        SecPlanRecord copy;
        (void)CSecCtrl::GetPlanRecord(document, linked, &copy);
        Say(label + L" linked " + LabelOf(linked) + L" copied " +
            (copy.plan != nullptr ? L"yes" : L"no"));
        Say(label + L" database role " +
            std::to_wstring(CSecCtrl::GetDatabaseRole(&document->GetDatabase())));
    }
    // This database is created here and belongs to no open drawing, which tests the answer for one
    // the controller does not know.
    const host::Database unheld = host::Database::CreateDefault();
    int index = -1;
    Say(L"unheld database role " +
        std::to_wstring(CSecCtrl::GetDatabaseRole(&unheld, nullptr, &index)) + L" index " +
        std::to_wstring(index));
}

tarvo_test::TestCommandApp& App()
{
    // Built on the first call and kept from then on, so each caller gets the same app.
    static tarvo_test::TestCommandApp app(
        kTestGroup,
        {{L"KXTEST_SEC_NAME", host::CommandFlags::Modal, NameDrawing},
         {L"KXTEST_SEC_PLAN", host::CommandFlags::Modal, MakePlan},
         {L"KXTEST_SEC_ADD", host::CommandFlags::Modal, AddSection},
         {L"KXTEST_SEC_ROLES", host::CommandFlags::Modal, PrintRoles}},
        [] { Labels().clear(); });
    return app;
}

}  // namespace

KX_TEST_COMMAND_MODULE(App)
