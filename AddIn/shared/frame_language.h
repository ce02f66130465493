// The language of the two drawing-aid add-ins, chosen once at load: key LCID of section LANGUAGE
// of the kept main settings file, else the user-interface language. 0 and Japanese (1041) keep
// the add-in's own texts; any other language loads "<add-in folder>/<id>/<name>.dll", and a
// module that does not load is reported on the command line while the own texts serve.
#pragma once

#include <string_view>

namespace kxaddin {

// The language a LCID text names: its decimal value as a 16-bit id ("abc" reads as 0); the
// user-interface language when the text is empty.
int LanguageIdFrom(std::wstring_view lcidText);

// Chooses the language and loads its module into the frame's state.
void ChooseLanguage();

}  // namespace kxaddin
