// Included after each public header in its own file by the header-check target: a header that
// lets one of these through makes every file including it parse a large library. Hide such a
// library behind a pointer to an implementation in the .cpp.
#pragma once

#ifdef CAIRO_VERSION
#error "cairo's header leaks through this public header"
#endif
#ifdef PUGIXML_VERSION
#error "pugixml's header leaks through this public header"
#endif
#ifdef _ICONV_H
#error "iconv's header leaks through this public header"
#endif
#ifdef _GLIBCXX_IOSTREAM
#error "<iostream> leaks through this public header"
#endif
#ifdef _GLIBCXX_REGEX
#error "<regex> leaks through this public header"
#endif
#ifdef OCC_VERSION_COMPLETE
#error "OpenCASCADE's headers leak through this public header"
#endif
