// A drawable on a real server with a current context, in any pixel format and on any target.
#pragma once

#include "tests/X/x_server.h"
#include "tests/support/scene.h"

// After GoogleTest, like every X11 header.
#include <GL/xvelk.h>

// How to get at a pixel format. Xvfb lacks some, so the depth and the masks may be made up; such a
// visual serves pixmaps only.
struct VisualRecipe {
  int server_depth = 24;
  int visual_class = TrueColor;
  bool dither = true;
  bool rgb = true;
  int depth = 0;
  std::array<unsigned long, 3> masks = {};
  const char* gamma = nullptr;
  bool color_recovery = false;
};

inline constexpr VisualRecipe k8R8G8B = {};
inline constexpr VisualRecipe k8A8B8G8R = {.depth = 32, .masks = {0xFF, 0xFF00, 0xFF0000}};
inline constexpr VisualRecipe kGamma2 = {.gamma = "2"};
inline constexpr VisualRecipe kTrueColor15 = {.server_depth = 15, .dither = false};
inline constexpr VisualRecipe kTrueDither16 = {.server_depth = 16};
inline constexpr VisualRecipe kTrueDither8 = {.server_depth = 8, .masks = {0xE0, 0x1C, 0x3}};
inline constexpr VisualRecipe k5R6G5B = {.server_depth = 16, .dither = false};
inline constexpr VisualRecipe kDither8 = {8, PseudoColor};
inline constexpr VisualRecipe kDither16 = {8, PseudoColor, true, true, 16};
inline constexpr VisualRecipe kLookup8 = {8, PseudoColor, false};
inline constexpr VisualRecipe kLookup16 = {8, PseudoColor, false, true, 16};
inline constexpr VisualRecipe kGray8 = {8, GrayScale};
inline constexpr VisualRecipe kGray16 = {8, GrayScale, true, true, 16};
inline constexpr VisualRecipe k1Bit = {8, StaticGray, true, true, 1};
inline constexpr VisualRecipe kIndex8 = {8, PseudoColor, true, false};
inline constexpr VisualRecipe kHpcr = {
    .server_depth = 8, .masks = {0xE0, 0x1C, 0x3}, .color_recovery = true};

enum class Target { kSingle, kBackPixmap, kBackImage };
inline constexpr Target kTargets[] = {Target::kSingle, Target::kBackPixmap, Target::kBackImage};
std::ostream& operator<<(std::ostream& out, Target target);

struct VisualOptions {
  Target target = Target::kBackImage;
  bool alpha = false;
  bool ancillary = true;  // depth, stencil and accumulation buffers
};

// A connection, and the visuals and contexts made on it, which it destroys after closing.
class XSession {
 public:
  explicit XSession(const VisualRecipe& recipe = {});
  ~XSession();

  XVelkVisual make_visual(VisualOptions options = {});
  XVelkContext make_context(XVelkVisual visual, XVelkContext share = nullptr);
  Window make_window(int width, int height, Colormap colormap = None) const {
    return x.make_window(info, width, height, colormap);
  }

  XConnection x;
  XVisualInfo info;

 private:
  VisualRecipe recipe_;
  std::vector<XVelkVisual> visuals_;
  std::vector<XVelkContext> contexts_;
};

enum class Surface { kPixmap, kWindow };

// Starts current, cleared to black, with vertices in window coordinates.
class XScene : public XSession {
 public:
  XScene(int width, int height, const VisualRecipe& recipe = {}, VisualOptions options = {},
         Surface surface = Surface::kPixmap);

  XPixels front() const { return x.pixels(drawable); }
  XPixels back() const;
  // The back buffer if there is one.
  XPixels drawn() const;

  Colormap colormap;
  Drawable drawable;
  XVelkVisual visual;
  XVelkContext context;
  XVelkBuffer buffer;
};

// For depth 24: '.' black, '#' white, R, G, B, and Y, C, M for their sums.
Picture picture_of(const XPixels& pixels);

// Over the whole viewport.
void fill_viewport(Rgba color);

// The float that XVelkDitherColor and glClearColor take back to this byte.
inline float unit(GLubyte byte) { return (byte + 0.5f) / 255; }

// The pixel that the driver gives the colour at (x, y).
unsigned long dither_color(const XScene& scene, int x, int y, Rgba c);
