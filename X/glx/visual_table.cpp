/*
 * Keeps the process-wide table of XVelk visuals, and a second list that maps the address of an
 * XVisualInfo to the visual chosen with it. glXChooseVisual reuses a visual that provides the
 * requested buffers or adds one, then records the address. Later lookups try that address first,
 * then the oldest visual of the same X visual, and last make one with default buffers, which joins
 * the table and is found next time. Both lists only grow.
 */
#include "X/glx/visual_table.h"

#include <cstdio>
#include <cstdlib>

#include "X/format_choice.h"
#include "X/glx/overlays.h"
#include "X/record_list.h"

namespace {

// Limits the visuals made by glXChooseVisual whose display is still open.
constexpr int MAX_GLX_VISUALS = 100;

// Nothing says what the application will need, so it gets everything but alpha.
constexpr glx_buffers DEFAULT_BUFFERS = {
    .rgba = true, .double_buffer = true, .depth_size = 16, .stencil_size = 8, .accum_size = 16};

struct table_entry {
  xvelk_visual* visual;
  bool chosen;  // made by glXChooseVisual; the others are bounded by the number of X visuals
  table_entry* next;
};

// An XVisualInfo has no room for GLX attributes, so its address has to tell choices apart.
struct choice {
  const XVisualInfo* caller_visinfo;  // never read: the application may have freed it
  xvelk_visual* visual;
  choice* next;
};

record_list<table_entry> glx_visual_table;
record_list<choice> choices;

// A visual whose display has been closed has none, and so matches nothing.
bool is_made_for(const xvelk_visual& visual, const Display* display, const XVisualInfo& info) {
  // Visual IDs are unique only within one display, so both have to match.
  return visual.display == display && visual.visinfo.visualid == info.visualid;
}

// The last match wins, which is the oldest as long as for_each visits the newest entry first.
xvelk_visual* oldest_visual(auto matches) {
  xvelk_visual* oldest = nullptr;
  glx_visual_table.for_each([&](const table_entry& entry) {
    if (matches(*entry.visual)) oldest = entry.visual;
  });
  return oldest;
}

int glx_visual_count() {
  int count = 0;
  glx_visual_table.for_each(
      [&](const table_entry& entry) { count += entry.chosen && entry.visual->display; });
  return count;
}

choice* find_choice(const XVisualInfo* info) {
  return choices.find([&](const choice& made) { return made.caller_visinfo == info; });
}

// Null also when the address has since been reused for another X visual.
xvelk_visual* visual_chosen_as(const Display* display, const XVisualInfo* info) {
  // The address alone proves nothing, so the X visual that it now describes is compared as well.
  const choice* made = find_choice(info);
  return made && is_made_for(*made->visual, display, *info) ? made->visual : nullptr;
}

// An address that comes up again gets its record changed, not a second one, so it stands for the
// latest choice.
[[nodiscard]] bool record_choice(const XVisualInfo* info, xvelk_visual* visual) {
  choice* made = find_choice(info);
  if (!made) {
    made = make_record<choice>().release();
    if (!made) return false;
    made->caller_visinfo = info;
    choices.add(made);
  }
  made->visual = visual;
  return true;
}

// True asks for an XImage as back buffer. The variable is read only for double-buffered visuals,
// and just its first letter counts: X or x for true, P or p for false.
bool wants_back_image(const glx_buffers& buffers) {
  const char* kind = buffers.double_buffer ? std::getenv("VELK_BACK_BUFFER") : nullptr;
  if (!kind || *kind == 'X' || *kind == 'x') return true;
  if (*kind == 'P' || *kind == 'p') return false;
  std::fputs("Velk: invalid value for VELK_BACK_BUFFER environment variable, using an XImage.\n",
             stderr);
  return true;
}

// Level, mode, double buffering, back buffer kind and the presence of alpha must match exactly,
// while the other sizes are minimums. A visual with 24 depth bits serves a request for 16, but one
// with alpha does not serve a request without it.
bool provides(const xvelk_visual& visual, const glx_buffers& buffers, bool back_image) {
  const gl_visual& core = *visual.gl_visual;
  return visual.level == buffers.level && visual.prefer_ximage == back_image &&
         core.RGBAMode == buffers.rgba && core.DoubleBuffer == buffers.double_buffer &&
         (core.AlphaBits > 0) == buffers.alpha && core.DepthBits >= buffers.depth_size &&
         core.StencilBits >= buffers.stencil_size && core.AccumBits >= buffers.accum_size;
}

xvelk_visual* add_visual(Display* display, XVisualInfo* info, const glx_buffers& buffers,
                         bool back_image, bool chosen) {
  // The entry is allocated first, so that running out of memory here cannot leave behind a visual
  // that the table does not know.
  auto entry = make_record<table_entry>();
  if (!entry) return nullptr;
  xvelk_visual* visual = XVelkCreateVisual(
      display, info, buffers.rgba, buffers.alpha, buffers.double_buffer, GL_FALSE, back_image,
      buffers.depth_size, buffers.stencil_size, buffers.accum_size, buffers.level);
  if (!visual) return nullptr;
  entry->visual = visual;
  entry->chosen = chosen;
  glx_visual_table.add(entry.release());
  return visual;
}

xvelk_visual* lookup_glx_visual(const Display* display, const XVisualInfo* info) {
  if (xvelk_visual* visual = visual_chosen_as(display, info)) return visual;
  return oldest_visual(
      [&](const xvelk_visual& visual) { return is_made_for(visual, display, *info); });
}

// Gray visuals pass at whatever depth, those with a palette need a minimum depth, and those with
// channels must fit the tables.
bool glx_visual_usable(const XVisualInfo& info) {
  switch (info.c_class) {
    case StaticGray:
    case GrayScale: return true;
    case StaticColor:
    case PseudoColor: return info.depth >= MIN_PALETTE_DEPTH;
    case TrueColor:
    case DirectColor: return channels_fit_tables(info);
    default: return false;
  }
}

xvelk_visual* make_default_glx_visual(Display* display, XVisualInfo* info) {
  const int level = overlay_level_of(display, *info);
  // Only visuals of the normal planes are checked here; one with another level goes straight on to
  // XVelkCreateVisual.
  if (level == 0 && !glx_visual_usable(*info)) {
    std::fputs("Velk: error in glXCreateContext: bad visual\n", stderr);
    return nullptr;
  }
  // An overlay or underlay gets the plain struct defaults instead: colour index, a single buffer
  // and no depth, stencil or accumulation bits.
  const glx_buffers buffers = level == 0 ? DEFAULT_BUFFERS : glx_buffers{.level = level};
  return add_visual(display, info, buffers, wants_back_image(buffers), /*chosen=*/false);
}

}  // namespace

xvelk_visual* find_or_make_glx_visual(Display* display, XVisualInfo* info,
                                      const glx_buffers& buffers) {
  const bool back_image = wants_back_image(buffers);
  // Being set is enough, whatever the value. A visual is then reused only through the address it
  // was last chosen with, so two XVisualInfo structures for one X visual get separate GLX visuals.
  const bool by_address = std::getenv("VELK_GLX_VISUAL_HACK");
  const xvelk_visual* same_address = visual_chosen_as(display, info);
  xvelk_visual* visual = oldest_visual([&](const xvelk_visual& candidate) {
    return (by_address ? &candidate == same_address : is_made_for(candidate, display, *info)) &&
           provides(candidate, buffers, back_image);
  });
  if (!visual) {
    // The limit matters only when a new visual is needed; a full table still serves requests that
    // an old one satisfies.
    if (glx_visual_count() >= MAX_GLX_VISUALS) {
      std::fputs("GLX Error: maximum number of visuals exceeded\n", stderr);
      return nullptr;
    }
    visual = add_visual(display, info, buffers, back_image, /*chosen=*/true);
  }
  // Without the record, a later lookup by this address could end at another visual, so a failure
  // to record fails the whole call.
  return visual && record_choice(info, visual) ? visual : nullptr;
}

xvelk_visual* glx_visual_of(Display* display, XVisualInfo* info) {
  if (!display || !info) return nullptr;
  xvelk_visual* visual = lookup_glx_visual(display, info);
  return visual ? visual : make_default_glx_visual(display, info);
}
