// The add-in's one editor reactor: made at load once the settings were read, told of the current
// drawing at each drawing load, and deleted at unload with every database reactor it made, so
// that no reactor of the add-in stays with a drawing when its code goes. Main thread only.
#pragma once

namespace kx3d {

class EditorReactor;

// Makes the editor reactor (attached, the current drawing watched) unless it exists.
void CreateViewEditorReactor();
// Tells the editor reactor that the current document's drawing is open; nothing without either.
void AnnounceCurrentDrawing();
// Removes every database reactor from its drawing, then deletes the editor reactor.
void DeleteViewEditorReactor();
// The editor reactor, or null.
EditorReactor* ViewEditorReactor();

}  // namespace kx3d
