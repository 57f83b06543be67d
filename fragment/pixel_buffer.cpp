#include "fragment/pixel_buffer.h"

owned<pixel_buffer> gl_alloc_pb() { return make_record<pixel_buffer>(); }
