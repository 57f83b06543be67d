/*
 * Builds GL scenes on a live X server and reads them back as pixels. An XSession picks the server
 * and X visual from a recipe and keeps the GL visuals and contexts made through it; an XScene adds
 * a colormap, a drawable and a buffer, then makes them current. GL calls name no scene, so they
 * act on the one made current last.
 */
#include "tests/X/x_scene.h"

#include <stdexcept>

namespace {

// The atom would turn the other tests' visuals into colour-recovery ones.
const XServer& server_for(const VisualRecipe& recipe) {
  if (!recipe.color_recovery) return XServer::shared(recipe.server_depth);
  static const XServer server(8);
  return server;
}

}  // namespace

// The names stand in the order of the enumerators, whose values index them, so a new target needs
// its name at the same place.
std::ostream& operator<<(std::ostream& out, Target target) {
  constexpr const char* kNames[] = {"single-buffered", "back pixmap", "back image"};
  return out << kNames[int(target)];
}

XSession::XSession(const VisualRecipe& recipe)
    : x(server_for(recipe)), info(x.visual(recipe.visual_class)), recipe_(recipe) {
  // The base constructor runs before XScene makes its GL visual, so the atom already exists by
  // then.
  if (recipe.color_recovery) XInternAtom(x, "_HP_RGB_SMOOTH_MAP_LIST", False);
  // A zero depth or red mask keeps what the server reported. kDither16 takes a depth-8 PseudoColor
  // visual and calls it depth 16, which make_pixmap then uses.
  if (recipe.depth) info.depth = recipe.depth;
  if (recipe.masks[0]) {
    info.red_mask = recipe.masks[0];
    info.green_mask = recipe.masks[1];
    info.blue_mask = recipe.masks[2];
  }
}

XSession::~XSession() {
  // The member x is destroyed after this body, so its check for X errors comes last; its own
  // close() then finds nothing to do.
  x.close();
  for (XVelkContext context : contexts_) XVelkDestroyContext(context);
  for (XVelkVisual visual : visuals_) XVelkDestroyVisual(visual);
}

XVelkVisual XSession::make_visual(VisualOptions options) {
  const ScopedEnv gamma("VELK_GAMMA", recipe_.gamma ? recipe_.gamma : "");
  const int bits = options.ancillary ? 8 : 0;
  // The two target flags are false, false for kSingle; true, false for kBackPixmap; true, true for
  // kBackImage.
  return visuals_.emplace_back(
      XVelkCreateVisual(x, &info, recipe_.rgb, options.alpha, options.target != Target::kSingle,
                        GL_FALSE, options.target == Target::kBackImage, bits, bits, bits, 0));
}

XVelkContext XSession::make_context(XVelkVisual visual, XVelkContext share) {
  return contexts_.emplace_back(XVelkCreateContext(visual, share));
}

// Members are initialized in the order of their declaration, and each uses earlier ones: the
// window needs the colormap, the context the visual, and the buffer both visual and drawable.
XScene::XScene(int width, int height, const VisualRecipe& recipe, VisualOptions options,
               Surface surface)
    : XSession(recipe),
      colormap(x.make_colormap(info)),
      drawable(surface == Surface::kWindow ? make_window(width, height, colormap)
                                           : x.make_pixmap(info.depth, width, height)),
      visual(make_visual(options)),
      context(make_context(visual)),
      buffer(surface == Surface::kWindow ? XVelkCreateWindowBuffer(visual, drawable)
                                         : XVelkCreatePixmapBuffer(visual, drawable, colormap)) {
  if (!XVelkMakeCurrent(context, buffer)) throw std::runtime_error("the scene cannot be bound");
  if (!recipe.dither) glDisable(GL_DITHER);
  glClear(GL_DEPTH_BUFFER_BIT);
  // Only now is the pixel format in force, and it decides the clear pixel.
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  use_window_coordinates();
}

XPixels XScene::back() const {
  Pixmap pixmap;
  XImage* image;
  XVelkGetBackBuffer(buffer, &pixmap, &image);
  return image ? pixels_of(*image) : x.pixels(pixmap);
}

XPixels XScene::drawn() const {
  return XVelkGetBackBuffer(buffer, nullptr, nullptr) ? back() : front();
}

Picture picture_of(const XPixels& pixels) {
  const std::map<unsigned long, char> legend = {{0, '.'},        {0xFFFFFF, '#'}, {0xFF0000, 'R'},
                                                {0x00FF00, 'G'}, {0x0000FF, 'B'}, {0xFFFF00, 'Y'},
                                                {0x00FFFF, 'C'}, {0xFF00FF, 'M'}};
  Picture picture;
  for (const auto& row : pixels) {
    std::string& text = picture.emplace_back();
    // Only exact values match, so a dimmer red such as 0x800000 shows as '?'.
    for (unsigned long pixel : row) text += legend.contains(pixel) ? legend.at(pixel) : '?';
  }
  return picture;
}

unsigned long dither_color(const XScene& scene, int x, int y, Rgba c) {
  return XVelkDitherColor(scene.context, x, y, unit(c.r), unit(c.g), unit(c.b), unit(c.a));
}

void fill_viewport(Rgba color) {
  const std::vector<GLint> viewport = get_ints(GL_VIEWPORT);
  set_color(color);
  glRecti(0, 0, viewport[2], viewport[3]);
}
