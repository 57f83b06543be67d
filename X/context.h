// The life of contexts, and binding them to buffers.
#pragma once

#include "X/records.h"

// Makes every context forget a buffer that is about to be freed.
void unbind_buffer(const xvelk_buffer& buffer);
