// The four span and pixel readers of the driver table, which serve every format and target.
#pragma once

#include "X/records.h"

void install_readers(gl_driver_table& driver);
