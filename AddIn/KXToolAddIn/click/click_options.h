// The click-editing options of section ｵﾌﾟｼｮﾝ of the main settings file, SPA_EDIT and LIGHT_MOVE,
// kept until the file changes: every click asks for them, and the file is read again only when
// its write time or size (or its name) is not the one last read, so that an edit of the file
// applies at the next click without a read at every message.
#pragma once

#include <string>

namespace kxtool {

struct ClickOptions {
    bool holdToEdit = false;          // SPA_EDIT "ON": only the release of a click dispatches
    bool lightMove = false;           // LIGHT_MOVE begins "ON"
    int lightMoveMs = 400;            // its second comma-separated field, 400 when there is none
    bool lightMoveOnRelease = false;  // it holds ":LBUTTONUP"
};

const ClickOptions& CurrentClickOptions(const std::wstring& settingsFile);

// How often the settings file has been read for them, for the tests of the cache.
int ClickOptionReads();

// Parses a LIGHT_MOVE value into options.
void ReadLightMove(const std::wstring& value, ClickOptions& options);

}  // namespace kxtool
