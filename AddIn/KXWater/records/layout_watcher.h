// The layout watcher: around each tab switch (the host command LAYOUT_CONTROL) it sets the scale
// layers for the space being entered, and sets them again with a regeneration when the switch
// ends in another space than expected (layout to layout, or no switch at all).
#pragma once

#include "host/editor/editor_reactors.h"

namespace kxwater {

class CFWEditorReactor final : public host::EditorReactor {
public:
    void OnCommandWillStart(std::wstring_view globalName) override;
    void OnCommandEnded(std::wstring_view globalName) override;

private:
    bool m_expectModelTab = false;  // the model-tab state expected after the running switch
};

// Attaches the one watcher to the editor (the load) and takes it back (the unload).
void AttachLayoutWatcher();
void DetachLayoutWatcher();

}  // namespace kxwater
