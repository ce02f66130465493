/*
 * Holds one shared pointer to the open editor, null until set; replacing it deletes nothing.
 */
#include "AddIn/OWireBundle/commands/editor_link.h"

namespace owirebundle {

namespace {
EditorLink* g_openEditor = nullptr;
}  // namespace

EditorLink::~EditorLink() = default;

EditorLink* OpenEditor()
{
    return g_openEditor;
}

void SetOpenEditor(EditorLink* editor)
{
    g_openEditor = editor;
}

}  // namespace owirebundle
