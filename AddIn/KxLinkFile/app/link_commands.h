// The file-link commands: KX_LINK_FILE (the launcher), KX_DEF_FILE (the definition dialog),
// KX_SAVE_FILE (the registered rows written to the entities the user selects, refused for any
// entity already linked), and KX_LOAD_FILE / KX_LOAD_FILE_TEXT (a link reference over the link
// marks, or the drawing a drawing-number text names). Main thread only.
#pragma once

namespace kxlinkfile {

void LinkFile_Command();
void DefFile_Command();
void SaveFile_Command();
void LoadFile_Command();
void LoadFileText_Command();

// The add-in's load and unload: the settings read; the launcher destroyed, the state forgotten.
bool LoadLinkFile(void* appId);
void UnloadLinkFile();

}  // namespace kxlinkfile
