// X visuals as the GLX layer meets them: their six classes, and the lists that Xlib hands out.
#pragma once

#include <GL/glx.h>

#include <memory>

struct visual_class {
  int x_class;
  int token;         // of GLX_EXT_visual_info
  const char* name;  // in VELK_RGB_VISUAL and VELK_CI_VISUAL
};

// Best first.
inline constexpr visual_class VISUAL_CLASSES[] = {
    {TrueColor, GLX_TRUE_COLOR_EXT, "TrueColor"},
    {DirectColor, GLX_DIRECT_COLOR_EXT, "DirectColor"},
    {PseudoColor, GLX_PSEUDO_COLOR_EXT, "PseudoColor"},
    {StaticColor, GLX_STATIC_COLOR_EXT, "StaticColor"},
    {GrayScale, GLX_GRAY_SCALE_EXT, "GrayScale"},
    {StaticGray, GLX_STATIC_GRAY_EXT, "StaticGray"},
};

// The class whose `column` holds `value`, or null.
template <class Column, class Value>
const visual_class* find_visual_class(Column visual_class::*column, const Value& value) {
  for (const visual_class& row : VISUAL_CLASSES) {
    if (value == row.*column) return &row;
  }
  return nullptr;
}

inline bool has_screen(Display* display, int screen) {
  return screen >= 0 && screen < ScreenCount(display);
}

struct x_freer {
  void operator()(void* data) const { XFree(data); }
};

template <class T>
using x_owned = std::unique_ptr<T, x_freer>;

// Null when no visual has the `fields` of `wanted`. The first of the list is the one that counts.
inline x_owned<XVisualInfo> list_x_visuals(Display* display, long fields, XVisualInfo wanted,
                                           int* count = nullptr) {
  int ignored;
  return x_owned<XVisualInfo>(XGetVisualInfo(display, fields, &wanted, count ? count : &ignored));
}
