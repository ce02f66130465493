/*
 * Runs quick select in the form that fits the moment. StartQuickSelect and QuickSelect_Command ask
 * whether a selection prompt is running and choose between the form inside it and the one on its
 * own. The latter replaces the pick-first set or gives way to the dialog, as the settings file
 * says; the former hands its finds to the waiting prompt as picks and never looks at the settings.
 */
#include "AddIn/KXToolAddIn/selection/quick_select.h"

#include "AddIn/KXToolAddIn/quickfind/quick_find_run.h"
#include "AddIn/KXToolAddIn/selection/similar_collect.h"
#include "AddIn/KXToolAddIn/selection/similar_scan.h"
#include "AddIn/shared/frame_state.h"
#include "hostutil/commands.h"

#include "host/base/profile.h"
#include "host/base/status.h"
#include "host/db/coded_value.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/selection.h"

namespace kxtool {

namespace {

// Main thread only: set while the samples of one quick select inside a prompt are picked, so that
// a quick select asked for meanwhile does nothing.
bool gCollecting = false;

// Clears the flag on every way out of the scope, an exception included. Copying is barred because
// the end of a copy would clear the flag too early.
struct Collecting {
    Collecting() { gCollecting = true; }
    ~Collecting() { gCollecting = false; }
    Collecting(const Collecting&) = delete;
    Collecting& operator=(const Collecting&) = delete;
};

bool DialogMode(const std::wstring& settingsFile)
{
    // Only the start of the value is compared, so "ON" and "ON,PICKUP" both choose the dialog; the
    // second part is looked for separately by QuickSelectAlone. A missing key reads as empty and
    // so as off.
    if (settingsFile.empty())
        return false;
    return host::ReadProfileString(settingsFile, L"ｵﾌﾟｼｮﾝ", L"QSELECT", L"").starts_with(L"ON");
}

}  // namespace

int QuickSelectAlone(const std::wstring& settingsFile)
{
    host::Document* document = host::DocumentManager::Get().Current();
    if (document == nullptr)
        return static_cast<int>(host::Status::Error);
    if (DialogMode(settingsFile))
        return QuickFindAlone(
            host::ReadProfileString(settingsFile, L"ｵﾌﾟｼｮﾝ", L"QSELECT", L"").find(L",PICKUP") !=
            std::wstring::npos);
    // Limits the samples to block references; the 1001 entries under -3 name the applications
    // whose extended data the filter asks for.
    const host::CodedList filter{{0, std::wstring(L"INSERT")},
                                 {-3, {}},
                                 {1001, std::wstring(L"KX_LINK")},
                                 {1001, std::wstring(L"KX_ATTR")}};
    host::SelectionPrompts prompts;
    prompts.select = L"\nKorvex ｵﾌﾞｼﾞｪｸﾄ選択:";
    host::SelectionSetName name{};
    const host::Status status =
        host::SelectionGet(L"_:$", nullptr, nullptr, &filter, name, &prompts);
    // A status that is neither Cancel nor Normal goes on with no samples and ends as Normal,
    // without touching the pick-first set.
    if (status == host::Status::Cancel)
        return static_cast<int>(status);
    host::ObjectIdList samples;
    if (status == host::Status::Normal)
        samples = host::SelectionSet(name).Ids();
    if (samples.empty())
        return static_cast<int>(host::Status::Normal);
    document->SetPickFirst(SimilarObjects(document->GetDatabase(), samples, {}));
    return 0;
}

int QuickSelectInside()
{
    if (gCollecting)
        return static_cast<int>(host::Status::Normal);
    host::ObjectIdList found;
    int status = 0;
    {
        // The flag is up only while samples are collected and is down again before the finds are
        // injected.
        const Collecting scope;
        status = CollectSimilar(found, {});
    }
    // Whatever was collected before a cancel or another non-zero status is dropped.
    if (status == 0)
        InjectPicks(found);
    return status;
}

int StartQuickSelect()
{
    // While the user drags a selection window its area is not taken yet: nothing to add to.
    if (host::IsSelectionWindowDragging())
        return static_cast<int>(host::Status::Normal);
    if (host::IsSelectionPromptRunning())
        return QuickSelectInside();
    const bool queued = ApiComn_sendCommand(L"TOOL_QUICK_SELECT", false, false, true);
    return static_cast<int>(queued ? host::Status::Normal : host::Status::Error);
}

void QuickSelect_Command()
{
    // Makes the same choice as StartQuickSelect, but runs the stand-alone form directly, since
    // queueing here would only start this command again.
    if (host::IsSelectionPromptRunning())
        (void)QuickSelectInside();
    else
        (void)QuickSelectAlone(kxaddin::State().settingsFile);
}

}  // namespace kxtool
