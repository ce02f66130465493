// The drawing's own settings kept as extended data on its frame, the model-space reference to the
// block KX_WAKU: scale and paper (KX_WAKU), floor (KX_FLOOR), project (KX_PROJECT) and ground
// levels (KX_LEVEL), each a list of texts. Readers return 0 when read and -1 without a frame or
// record, leaving their out texts as they were unless said otherwise. An element the record does
// not hold reads as an empty text. Main thread only; each access opens the frame and closes it.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"

#include <string>

// Frees the frame look-ups kept with every open drawing; the plug-in calls it as it unloads.
void ForgetFrameLookups();

// The frame of the working drawing: the first block reference carrying data of app ("KX_WAKU")
// that a select-all gives; it is the frame only when it lies in model space. 0 with its id, -1
// when there is none (the id is left as it was).
int FindFrameInsert(const wchar_t* app, host::ObjectId& id);

// The first reference of block "KX_WAKU" (caseless) in model-space order of db; the null id when
// there is none or db is null. The id is also stored in *id when given.
host::ObjectId KxceComn_FindFrameBlock(const host::Database* db, host::ObjectId* id = nullptr);

// Scale (element 1 of KX_WAKU), its text and paper (element 2). A frame without the record (an
// older drawing) gives its scale from the first attribute tagged KX_SCALE ("1/100" reads 100, a
// text without "/" whole) and its paper from the first text of its block. 0 read, 1 frame
// without scale (scale 1), -1 no frame. Every out may be null.
int GetDrawingFrame(double* scale, std::wstring* scaleText, host::ObjectId* frame,
                    std::wstring* paper);
int GetDrawingFrameScale(double* scale, std::wstring* scaleText, host::ObjectId* frame);
// Element 2 of KX_WAKU, else the first text of the frame's block. 0, 1 no paper, -1 no frame.
int GetDrawingFramePaper(std::wstring* paper);
// KX_FLOOR of the working drawing's frame: floor name and floor height.
int GetFrameFloor(std::wstring* floor, std::wstring* height);
// KX_PROJECT element 1 of the working drawing's frame; project is emptied first.
int GetFrameProject(std::wstring& project);

// The same records found by block name in db (the working drawing when null).
int KxceComn_GetFloor(std::wstring* floor, std::wstring* height,
                      const host::Database* db = nullptr);
int KxceComn_GetLevel(std::wstring* groundDifference, std::wstring* groundHeight,
                      std::wstring* seaLevelDifference, const host::Database* db = nullptr);
// Writes KX_LEVEL; -1 without a frame or when the record cannot be written.
int KxceComn_SetLevel(const wchar_t* groundDifference, const wchar_t* groundHeight,
                      const wchar_t* seaLevelDifference, host::Database* db = nullptr);
// KX_PROJECT element 1 of db's frame (project emptied first; may be null); a KX_FLOOR record
// makes its element 1 the current floor. 0 with or without a project record, -1 no frame.
int KxceComn_GetProject(std::wstring* project, const host::Database* db);
