// Starts and ends the route selection filter around the host's shape-editing commands: when one of
// the editor reactor's shape-editing commands (STRETCH, and TRIM or EXTEND when the settings name
// them) starts while the AcadComJoint option is on, the filter watches it; when that command ends
// or is cancelled the watch ends with 5100 or -5002. Transparent commands run inside it leave the
// watch alone. Main thread only.
#pragma once

#include "host/editor/editor_reactors.h"

#include <string_view>

class CKXEditorReactor;

class RouteCommandWatch : public host::EditorReactor {
public:
    // The shape-editing command list is read from the editor reactor when a command starts.
    explicit RouteCommandWatch(const CKXEditorReactor& editorReactor);
    ~RouteCommandWatch() override;
    void OnCommandWillStart(std::wstring_view globalName) override;
    void OnCommandEnded(std::wstring_view globalName) override;
    void OnCommandCancelled(std::wstring_view globalName) override;
    void OnCommandFailed(std::wstring_view globalName) override;

private:
    void End(std::wstring_view globalName, int status);
    const CKXEditorReactor& m_editorReactor;
};
