// The two builds of the multiple-wiring add-in over one code base: WireBundle.arx (general) and
// OWireBundle.arx (customer). Every difference between them is one row of BuildTraitsOf.
#pragma once

namespace wirebundle {

enum class BuildKind { General, Customer };

struct BuildTraits {
    int rbtClass;                // part class of "RBT" names: 2 general, 3 customer (junctions)
    const wchar_t* errorPrefix;  // before the customer build's error lines: "\nERROR:"
    const wchar_t* noteSection;  // the note section of WireTool.ini (NoteSectionOf)
    bool checksLayerLocks;       // the pick refuses locked layers and frees the program layers
    bool choosesLanguage;        // a language module from LANGUAGE/LCID
    bool anyEtatWires;  // equipment with any ETAT but 0 carries wiring; else only ETAT 1 and 2
    const wchar_t* recoverLabel;  // the colour recovery's progress label (RecoverLabelOf)
    bool furtherWireHasLineKind;  // general: five "!"-joined fields; customer: four, each ended

    // Whether equipment with this ETAT carries wiring records in the build.
    bool IsWiringEtat(int etat) const { return anyEtatWires ? etat != 0 : etat == 1 || etat == 2; }
};

const BuildTraits& BuildTraitsOf(BuildKind build);

}  // namespace wirebundle
