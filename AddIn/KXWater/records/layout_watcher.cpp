/*
 * Two editor callbacks share m_expectModelTab: the start of a tab switch sets the layers for the
 * opposite space, and its end compares that guess with the space really reached. The single
 * reactor lives in a function-local static from attach to detach.
 */
#include "AddIn/KXWater/records/layout_watcher.h"

#include "AddIn/KXWater/records/scale_layers.h"

#include "host/editor/sysvars.h"

#include <memory>

namespace kxwater {

namespace {

constexpr std::wstring_view kTabSwitch = L"LAYOUT_CONTROL";

std::unique_ptr<CFWEditorReactor>& Watcher()
{
    static std::unique_ptr<CFWEditorReactor> watcher;
    return watcher;
}

bool ModelTabNow()
{
    return host::GetVarInt(L"TILEMODE") != 0;
}

}  // namespace

void CFWEditorReactor::OnCommandWillStart(std::wstring_view globalName)
{
    if (globalName != kTabSwitch)
        return;
    // From one layout to another this guesses the model tab; TILEMODE is still 0 at the end, so
    // OnCommandEnded finds the difference and sets the layout state.
    m_expectModelTab = !ModelTabNow();
    Water_ApplyScaleLayers(m_expectModelTab, false);
}

void CFWEditorReactor::OnCommandEnded(std::wstring_view globalName)
{
    if (globalName != kTabSwitch)
        return;
    const bool modelTab = ModelTabNow();
    if (modelTab == m_expectModelTab)
        return;
    m_expectModelTab = modelTab;
    Water_ApplyScaleLayers(modelTab, true);
}

void AttachLayoutWatcher()
{
    if (Watcher())
        return;
    Watcher() = std::make_unique<CFWEditorReactor>();
    host::AddEditorReactor(Watcher().get());
}

void DetachLayoutWatcher()
{
    if (!Watcher())
        return;
    // The editor was given a plain pointer, so the reactor must be taken out before it is
    // destroyed.
    host::RemoveEditorReactor(Watcher().get());
    Watcher().reset();
}

}  // namespace kxwater
