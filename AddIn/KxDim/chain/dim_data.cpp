/*
 * Defines the destructor out of line; it only destroys the members.
 */
#include "AddIn/KxDim/chain/dim_data.h"

CDimData::~CDimData() = default;
