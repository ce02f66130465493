// The duct palette's start-up settings, set while the main plug-in registers its commands.
#pragma once

// Sets the default sizes of the duct palette's symbols; they differ for the Ormund customer.
void DuctView_SetSymbolSizes(bool ormundCustomer);
// Reads the duct palette's options from the settings files.
void DuctView_LoadOptions();
