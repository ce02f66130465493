// The two builds of the multiple-wiring add-in over one code base: WireBundle.arx (general) and
// OWireBundle.arx (customer). Every difference between them is one row of BuildTraitsOf.
#pragma once

namespace wirebundle {

enum class BuildKind { General, Customer };

struct BuildTraits {
    const wchar_t* commandGroup;  // "WIREBUNDLE" / "OWIREBUNDLE"
    int rbtClass;                 // part class of "RBT" names: 2 general, 3 customer (junctions)
    const wchar_t* errorPrefix;   // the customer build's error lines begin "\nERROR:"
    const wchar_t* noteSection;   // the note section of WireTool.ini (NoteSectionOf)
    bool checksLayerLocks;        // the pick refuses locked layers and frees the program layers
    bool choosesLanguage;         // a language module from LANGUAGE/LCID
    bool IsWiringEtat(int etat) const;  // ETAT of equipment that carries wiring records
    const wchar_t* recoverLabel;        // the colour recovery's progress label (RecoverLabelOf)
    bool furtherWireHasLineKind;  // general: five "!"-joined fields; customer: four, each ended
};

const BuildTraits& BuildTraitsOf(BuildKind build);

}  // namespace wirebundle
