/*
 * Builds buffers around X windows and pixmaps, keeps them in one list and tears them down again.
 * Creation queries the drawable, checks its depth against the visual, equips the record and lists
 * it last, so that searches don't meet a half-made buffer. Destruction runs the other way: off the
 * list, unbound from contexts, then freed. The list also tells which buffers share a colormap, and
 * so when a palette may be released.
 */
#include "X/buffer.h"

#include <cstdio>
#include <optional>

#include "X/back_buffer.h"
#include "X/context.h"
#include "X/format_choice.h"
#include "X/graphics_contexts.h"
#include "X/palette.h"
#include "X/record_list.h"
#include "core/buffers.h"
#include "core/context.h"

namespace {

record_list<xvelk_buffer> buffers;

struct drawable_geometry {
  Window root;
  GLint width, height, depth;
};

// The two queries give nothing for a drawable that does not exist.
std::optional<drawable_geometry> query_geometry(Display* display, Drawable drawable) {
  Window root;
  int x, y;
  unsigned width, height, border, depth;
  const x_error_trap trap(display);
  if (!XGetGeometry(display, drawable, &root, &x, &y, &width, &height, &border, &depth)) return {};
  return drawable_geometry{root, GLint(width), GLint(height), GLint(depth)};
}

std::optional<XWindowAttributes> query_window(Display* display, Window window) {
  XWindowAttributes attributes;
  const x_error_trap trap(display);
  if (!XGetWindowAttributes(display, window, &attributes)) return {};
  return attributes;
}

bool window_still_exists(Display* display, Window window) {
  return query_window(display, window).has_value();
}

// For a buffer that is not in the list, and may be half made.
void free_xvelk_buffer(xvelk_buffer* buffer) {
  // Also runs after equip_buffer has stopped part-way, so the members released here may not have
  // been made yet.
  free_graphics_contexts(*buffer);
  free_back_buffer(*buffer);
  gl_destroy_framebuffer(buffer->gl_buffer);
  // Buffers on one display and colormap share the palette, so it stays until the last of them
  // goes. The search skips the buffer itself, which makes the answer the same whether or not it is
  // listed.
  if (!find_colormap_sharer(*buffer)) free_palette(*buffer);
  destroy(buffer);
}

// On false the buffer is left half equipped, and the caller must release it with
// free_xvelk_buffer.
[[nodiscard]] bool equip_buffer(xvelk_buffer& buffer) {
  xvelk_visual& visual = *buffer.xv_visual;
  buffer.gl_buffer = gl_create_framebuffer(visual.gl_visual);
  if (!buffer.gl_buffer || !choose_pixel_formats(visual, visual.gl_visual->RGBAMode) ||
      !setup_palette(buffer, visual, find_colormap_sharer(buffer))) {
    return false;
  }
  report_pixel_formats(visual);

  // One row, wide enough for MAX_WIDTH pixels, serves as scratch space for sending pixels to the
  // server. Its depth is also what XVelkMakeCurrent compares with a context's visual.
  buffer.row_image = describe_image(buffer.display, visual.visinfo, MAX_WIDTH, 1, 32);
  if (!buffer.row_image || !allocate_pixels(*buffer.row_image) || !make_graphics_contexts(buffer)) {
    return false;
  }

  if (visual.gl_visual->DoubleBuffer) {
    buffer.back_kind = visual.prefer_ximage ? BACK_CLIENT_IMAGE : BACK_SERVER_PIXMAP;
    buffer.back_selected = true;
  }
  // Needed for a single-buffered visual too: no back side is made, but the call points draw_target
  // at the front. A back side that can't be allocated doesn't fail the creation, and drawing then
  // goes to the front.
  xvelk_alloc_back_buffer(&buffer);
  return true;
}

xvelk_buffer* new_xvelk_buffer(xvelk_visual& visual, Drawable drawable,
                               const drawable_geometry& geometry, Colormap colormap) {
  // Ownership leaves the smart pointer here, because releasing a buffer takes free_xvelk_buffer
  // and not just the end of the record.
  xvelk_buffer* buffer = make_record<xvelk_buffer>().release();
  if (!buffer) return nullptr;
  buffer->xv_visual = &visual;
  buffer->display = visual.display;
  buffer->front_drawable = drawable;
  buffer->root = geometry.root;
  buffer->width = geometry.width;
  buffer->height = geometry.height;
  buffer->colormap = colormap;
  if (!equip_buffer(*buffer)) {
    free_xvelk_buffer(buffer);
    return nullptr;
  }
  buffers.add(buffer);
  return buffer;
}

}  // namespace

XVelkBuffer XVelkCreateWindowBuffer(XVelkVisual visual, Window window) {
  if (!visual || !visual->display) return nullptr;
  const auto attributes = query_window(visual->display, window);
  if (!attributes) return nullptr;
  // X refuses to copy between drawables of different depths, so a mismatch is turned down before
  // anything is built.
  if (attributes->depth != visual->visinfo.depth) {
    if (gl_debugging()) {
      std::fputs("XVelkCreateWindowBuffer: depth mismatch between visual and window!\n", stderr);
    }
    return nullptr;
  }

  Colormap colormap = attributes->colormap;
  if (colormap == None) {
    if (gl_debugging()) std::fprintf(stderr, "Window %ld has no colormap!\n", long(window));
    colormap = XCreateColormap(visual->display, attributes->root, attributes->visual, AllocNone);
  }
  return new_xvelk_buffer(
      *visual, window, {attributes->root, attributes->width, attributes->height, attributes->depth},
      colormap);
}

XVelkBuffer XVelkCreatePixmapBuffer(XVelkVisual visual, Pixmap pixmap, Colormap colormap) {
  if (!visual || !visual->display) return nullptr;
  const auto geometry = query_geometry(visual->display, pixmap);
  if (!geometry || geometry->depth != visual->visinfo.depth) return nullptr;
  xvelk_buffer* buffer = new_xvelk_buffer(*visual, pixmap, *geometry, colormap);
  // Keeps XVelkGarbageCollect away from this buffer. It asks for window attributes, which a pixmap
  // doesn't have, and would take a live pixmap for a vanished window.
  if (buffer) buffer->is_pixmap = true;
  return buffer;
}

void XVelkDestroyBuffer(XVelkBuffer buffer) {
  if (!buffer) return;
  // Compares addresses without reading through the pointer, so a buffer that is no longer listed
  // is reported and not touched.
  if (!buffers.find([&](const xvelk_buffer& listed) { return &listed == buffer; })) {
    gl_problem(nullptr, "free_xvelk_buffer() - buffer not found\n");
    return;
  }
  // Errors from drawing into a vanished drawable are dropped only while it has a buffer.
  XSync(buffer->display, False);
  buffers.remove(buffer);
  // Must come before the release, or contexts would keep a pointer to freed memory.
  unbind_buffer(*buffer);
  free_xvelk_buffer(buffer);
}

XVelkBuffer XVelkFindBuffer(Display* display, Drawable drawable) {
  return buffers.find([&](const xvelk_buffer& buffer) {
    return buffer.display == display && buffer.front_drawable == drawable;
  });
}

void XVelkGarbageCollect() {
  buffers.for_each([](xvelk_buffer& buffer) {
    if (!buffer.is_pixmap && !window_still_exists(buffer.display, buffer.front_drawable)) {
      // This takes the visited buffer off the list during the walk, so for_each has to allow the
      // removal of the current record.
      XVelkDestroyBuffer(&buffer);
    }
  });
}

GLboolean XVelkGetDepthBuffer(XVelkBuffer buffer, GLint* width, GLint* height,
                              GLint* bytes_per_value, void** values) {
  return gl_describe_depth_buffer(buffer ? buffer->gl_buffer : nullptr, width, height,
                                  bytes_per_value, values);
}

const xvelk_buffer* find_colormap_sharer(const xvelk_buffer& buffer) {
  return buffers.find([&](const xvelk_buffer& other) {
    // The same colormap ID on another connection doesn't count, since the display must match too.
    return &other != &buffer && other.display == buffer.display &&
           other.colormap == buffer.colormap;
  });
}

void destroy_buffers_on(const Display* display) {
  buffers.for_each([&](xvelk_buffer& buffer) {
    if (buffer.display == display) XVelkDestroyBuffer(&buffer);
  });
}

void update_buffer_size(xvelk_buffer& buffer) {
  const auto geometry = query_geometry(buffer.display, buffer.front_drawable);
  // At an unchanged size the back buffer and its contents are kept. A new size replaces it, and
  // what was drawn there is lost.
  if (!geometry || (geometry->width == buffer.width && geometry->height == buffer.height)) return;
  buffer.width = geometry->width;
  buffer.height = geometry->height;
  xvelk_alloc_back_buffer(&buffer);
}
