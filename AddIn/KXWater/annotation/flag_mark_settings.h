// The flag-mark settings of Kxwater.ini's section 旗上げ made into one multileader description
// for a command, with the separator and the attribute lists of the part classes.
#pragma once

#include "kxcomn/data/mleader_drawing.h"

#include "host/base/text.h"

#include <map>
#include <string>

namespace kxwater {

struct FlagMarkSettings {
    st_mleaderinfo mark;  // everything but the arrow point and the text
    std::wstring separator;
    std::map<std::wstring, host::StringList> classLists;  // by class key; missing: no ids
};

// Reads the section for a mark on layer in a viewport turned by rotationDeg; lengths and sizes
// are multiplied by the global drawing scale.
FlagMarkSettings ReadFlagMarkSettings(const std::wstring& layer, double rotationDeg);

// The arrowhead a mark or route dimension draws for the settings' name: the host's global name of
// a local name ("30度開矢印", written without its blank, as "30 度開矢印"); any other name
// unchanged.
std::wstring WaterArrowheadName(const std::wstring& setting);

}  // namespace kxwater
