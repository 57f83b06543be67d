/*
 * Reads the list of overlay visuals that a screen's root window carries, and answers from it which
 * visual serves a request and what layer or transparent value a visual has. Each question builds
 * an overlay_property, which fetches the list again, so nothing is cached between calls. A search
 * filters the records first and then has Xlib turn the ID of each match into an XVisualInfo.
 * Without a usable list there are no records: searches find nothing, and visuals count as level 0
 * with no transparent value.
 */
#include "X/glx/overlays.h"

#include <cstdint>

namespace {

struct overlay_record {
  uint32_t visual_id;
  int32_t transparent_type;  // 0: the visual has no transparent value
  int32_t transparent_value;
  int32_t layer;
};

// The property of one screen. One that is missing or malformed has no records.
class overlay_property {
 public:
  overlay_property(Display* display, int screen) {
    // True asks for an existing atom only. If the server has none by this name, no window can have
    // the property.
    const Atom name = XInternAtom(display, "SERVER_OVERLAY_VISUALS", True);
    if (name == None || !has_screen(display, screen)) return;
    Atom type;
    int format;
    unsigned long items, bytes_left;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, RootWindow(display, screen), name, 0, MAX_ITEMS,
                                          False, name, &type, &format, &items, &bytes_left, &data);
    // Taken over before the checks, so that the data is released even when its type or format is
    // wrong.
    items_.reset(reinterpret_cast<long*>(data));
    // The division drops an incomplete record at the end: 10 items make 2 records.
    if (status == Success && type == name && format == 32) size_ = items / ITEMS_PER_RECORD;
  }

  size_t size() const { return size_; }

  overlay_record operator[](size_t i) const {
    const long* item = items_.get() + i * ITEMS_PER_RECORD;
    return {uint32_t(item[0]), int32_t(item[1]), int32_t(item[2]), int32_t(item[3])};
  }

 private:
  static constexpr long MAX_ITEMS = 10000;
  static constexpr size_t ITEMS_PER_RECORD = 4;

  x_owned<long> items_;  // Xlib widens each 32-bit item to a long
  size_t size_ = 0;
};

// All zero for a visual that is not listed.
overlay_record record_of(Display* display, const XVisualInfo& info) {
  const overlay_property records(display, info.screen);
  for (size_t i = 0; i < records.size(); ++i) {
    if (records[i].visual_id == info.visualid) return records[i];
  }
  return {};
}

// A request for GLX_TRANSPARENT_RGB_EXT matches no record.
bool has_transparent_type(const overlay_record& record, int type) {
  return type == ANY_VALUE || (type == GLX_TRANSPARENT_INDEX_EXT && record.transparent_type > 0) ||
         (type == GLX_NONE_EXT && record.transparent_type == 0);
}

// The layer must match exactly; it is not a minimum like the buffer sizes.
bool serves(const overlay_record& record, const glx_request& request) {
  return record.layer == request.buffers.level &&
         has_transparent_type(record, request.transparent_type) &&
         (request.transparent_index == ANY_VALUE ||
          request.transparent_index == record.transparent_value);
}

x_owned<XVisualInfo> x_visual_by_id(Display* display, int screen, VisualID id) {
  XVisualInfo wanted{};
  wanted.visualid = id;
  wanted.screen = screen;
  int count = 0;
  auto info = list_x_visuals(display, VisualIDMask | VisualScreenMask, wanted, &count);
  return count == 1 ? std::move(info) : nullptr;
}

}  // namespace

x_owned<XVisualInfo> pick_overlay_visual(Display* display, int screen, const glx_request& request) {
  // Null for ANY_VALUE, and then the class of a visual is not checked.
  const visual_class* only = find_visual_class(&visual_class::token, request.visual_type);
  const overlay_property records(display, screen);
  x_owned<XVisualInfo> deepest;
  for (size_t i = 0; i < records.size(); ++i) {
    if (!serves(records[i], request)) continue;
    auto info = x_visual_by_id(display, screen, records[i].visual_id);
    if (!info || (only && info->c_class != only->x_class)) continue;
    // Among visuals of equal depth the one listed first stays.
    if (!deepest || info->depth > deepest->depth) deepest = std::move(info);
  }
  return deepest;
}

int overlay_level_of(Display* display, const XVisualInfo& info) {
  return record_of(display, info).layer;
}

int overlay_transparent_value(Display* display, const XVisualInfo& info) {
  const overlay_record record = record_of(display, info);
  // The type has to decide, because 0 can be a real transparent value.
  return record.transparent_type != 0 ? record.transparent_value : NO_TRANSPARENT_VALUE;
}
