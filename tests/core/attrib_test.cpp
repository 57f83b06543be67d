/*
 * Checks the attribute stacks and gl_copy_context through state snapshots, drawn pixels and fields
 * of the context. The snapshot tests apply the changes in kGroupChanges and compare the state
 * before and after. The others follow effects such as calls to the driver, texture references and
 * whether a texture is drawn after a pop. GL calls act on the current context, CC, so the order in
 * which scenes are built decides which one they reach.
 */
#include "core/attrib.h"

#include "core/context.h"
#include "tests/core/group_changes.h"
#include "tests/support/allocation.h"
#include "tests/support/two_buffer_scene.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

GLint texture_parameter(GLenum pname) {
  GLint value = 0;
  glGetTexParameteriv(GL_TEXTURE_2D, pname, &value);
  return value;
}

void load_texel(Rgba color) {
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &color);
}

// Covers the whole viewport as long as the matrices are still the identity.
void fill() { glRectf(-1, -1, 1, 1); }

TEST(AttribStack, EachBitRestoresItsGroupAndNoOther) {
  for (const auto& [bit, change] : kGroupChanges) {
    SCOPED_TRACE(bit);
    Scene scene(4, 4);
    const StateSnapshot before = snapshot_of_state();
    glPushAttrib(bit);
    // The inner push saves every group but the tested one, so its pop must leave the change alone,
    // and only the outer pop may undo it. Enable flags belong to other groups as well, so
    // ~GL_ENABLE_BIT would restore them too early; that case pushes nothing.
    glPushAttrib(bit == GL_ENABLE_BIT ? 0 : ~bit);
    change();
    const StateSnapshot changed = snapshot_of_state();
    // Without a visible change, both checks below would pass even if the stack did nothing.
    ASSERT_THAT(differences(changed, before), Not(IsEmpty()));
    glPopAttrib();
    EXPECT_THAT(differences(snapshot_of_state(), changed), IsEmpty());
    glPopAttrib();
    EXPECT_THAT(differences(snapshot_of_state(), before), IsEmpty());
  }
}

TEST(AttribStack, AllBitsRestoreAllGroups) {
  Scene scene(4, 4);
  const StateSnapshot before = snapshot_of_state();
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  for (const GroupChange& group : kGroupChanges) group.change();
  glPopAttrib();
  EXPECT_THAT(differences(snapshot_of_state(), before), IsEmpty());
  // Equal snapshots are not enough: drawing must also work as in a fresh scene, where the default
  // colour is white.
  fill();
  EXPECT_EQ(scene.pixel(0, 0), kWhite);
}

TEST(AttribStack, ClientGroupsAreSeparate) {
  Scene scene(2, 2);
  const auto state = [] {
    return std::array{get_int(GL_PACK_ALIGNMENT), get_int(GL_UNPACK_ALIGNMENT),
                      get_int(GL_VERTEX_ARRAY_SIZE), GLint{glIsEnabled(GL_VERTEX_ARRAY)}};
  };
  // The pushes are nested with one group each, so each pop must bring back its own group and leave
  // the other as it is.
  glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
  glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
  // Sets the vertex size to 2 and enables the vertex array. The null pointer does no harm, as
  // nothing is drawn from it.
  glInterleavedArrays(GL_V2F, 0, nullptr);
  glPopClientAttrib();
  // The inner pop returns both alignments to 4, while the array keeps size 2 and stays enabled.
  EXPECT_THAT(state(), ElementsAre(4, 4, 2, 1));
  glPixelStorei(GL_PACK_ALIGNMENT, 8);
  glPopClientAttrib();
  // The outer pop returns the array to size 4 and disabled, while the pack alignment of 8 set in
  // between stays.
  EXPECT_THAT(state(), ElementsAre(8, 4, 4, 0));
}

TEST(AttribStack, RefusalsChangeNothing) {
  const struct {
    void (*push)(GLbitfield), (*pop)();
    const char *push_name, *pop_name;
    GLenum depth;
  } stacks[] = {
      {glPushAttrib, glPopAttrib, "glPushAttrib", "glPopAttrib", GL_ATTRIB_STACK_DEPTH},
      {glPushClientAttrib, glPopClientAttrib, "glPushClientAttrib", "glPopClientAttrib",
       GL_CLIENT_ATTRIB_STACK_DEPTH},
  };
  Scene scene(2, 2);
  // The order matters: underflow needs the empty stack, and overflow needs the full one. The push
  // that runs out of memory comes between them and must not use up a level, as 16 more have to
  // fit.
  for (const auto& stack : stacks) {
    const auto push = [&] { stack.push(~0u); };
    expect_refused({{GL_STACK_UNDERFLOW, stack.pop_name, stack.pop}});
    {
      AllocationWatch watch(0, 1);
      expect_refused({{GL_OUT_OF_MEMORY, stack.push_name, push}});
    }
    for (int i = 0; i < 16; ++i) push();
    expect_refused({{GL_STACK_OVERFLOW, stack.push_name, push}});
    expect_refused_inside_begin_end({{GL_INVALID_OPERATION, stack.push_name, push},
                                     {GL_INVALID_OPERATION, stack.pop_name, stack.pop}});
    // Neither the 17th push nor the calls inside glBegin and glEnd may have moved the depth.
    EXPECT_EQ(get_int(stack.depth), 16);  // left for the context's destructor
  }
}

TEST(AttribStack, TheDriverGetsBackItsClearValueAndDrawBuffer) {
  {
    TwoBufferScene scene(1, 1);
    glDrawBuffer(GL_BACK);
    glClearColor(1, 0, 0, 1);
    glPushAttrib(GL_COLOR_BUFFER_BIT);
    glDrawBuffer(GL_FRONT);
    glClearColor(0, 0, 1, 1);
    glPopAttrib();
    // The clear shows what the driver itself holds. Had it missed the pop, blue would land in the
    // front buffer instead of red in the back one.
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_EQ(scene.pixel(GL_BACK, 0, 0), kRed);
    EXPECT_EQ(scene.pixel(GL_FRONT, 0, 0), kClear);
  }
  Scene scene(1, 1, GL_COLOR_INDEX);
  glClearIndex(5);
  glPushAttrib(GL_COLOR_BUFFER_BIT);
  glClearIndex(6);
  glPopAttrib();
  glClear(GL_COLOR_BUFFER_BIT);
  EXPECT_EQ(scene.index(0, 0), 5);
}

TEST(AttribStack, TheDriverHearsOfTheViewport) {
  TwoBufferScene scene(4, 2);
  glPushAttrib(GL_VIEWPORT_BIT);
  glViewport(1, 1, 1, 1);
  // A lambda converts to a plain function pointer only without captures, so the list has to be
  // static. It then outlives the test, hence the clear for repeated runs.
  static std::vector<double> heard;
  heard.clear();
  // Hooked in after glViewport, so that only the calls made by the pop are heard.
  CC->Driver.Viewport = [](gl_context*, GLint, GLint, GLsizei w, GLsizei) { heard.push_back(w); };
  CC->Driver.DepthRange = [](gl_context*, GLclampd, GLclampd z_far) { heard.push_back(z_far); };
  glPopAttrib();
  // First the viewport's old width of 4, not the 1 set since, then the far depth of 1.
  EXPECT_THAT(heard, ElementsAre(4, 1));
}

TEST(AttribStack, ColourMaterialFollowsThePopAtOnce) {
  // Both groups hold the GL_COLOR_MATERIAL flag, so either bit must restore it.
  for (GLbitfield bit : {GL_ENABLE_BIT, GL_LIGHTING_BIT}) {
    for (bool tracking : {false, true}) {
      Scene scene(2, 2);
      (tracking ? glEnable : glDisable)(GL_COLOR_MATERIAL);
      glPushAttrib(bit);
      (tracking ? glDisable : glEnable)(GL_COLOR_MATERIAL);
      glPopAttrib();
      glColor3f(1, 0, 0);
      GLfloat diffuse[4];
      glGetMaterialfv(GL_FRONT, GL_DIFFUSE, diffuse);
      // With tracking on, glColor3f puts its green of 0 into the material at once; with it off,
      // the diffuse green keeps its default of 0.8.
      EXPECT_EQ(diffuse[1] == 0, tracking) << bit;
    }
  }
}

TEST(AttribStack, TheSelectedCoordinateSetIsInNoGroup) {
  Scene scene(2, 2);
  glPushAttrib(GL_CURRENT_BIT);
  glSelectTextureCoordSetSGIS(GL_TEXTURE1_SGIS);
  glPopAttrib();
  // Set 1 is still selected after the pop, so it receives the coordinates, filled up with 0 and 1.
  glTexCoord2f(3, 4);
  EXPECT_THAT(CC->Current.MultiTexCoord[1], ElementsAre(3, 4, 0, 1));
}

TEST(AttribStack, BindingsOfBothUnitsComeBackCounted) {
  Scene scene(2, 2);
  const GLuint names[] = {1, 2};
  for (GLenum unit : {GL_TEXTURE0_SGIS, GL_TEXTURE1_SGIS}) {
    glSelectTextureSGIS(unit);
    glBindTexture(GL_TEXTURE_2D, 1);
    glPushAttrib(GL_TEXTURE_BIT);
    glBindTexture(GL_TEXTURE_2D, 2);
    // In the second pass the rebound unit is 1 but unit 0 is selected when the pop comes, so the
    // pop must reach a unit that is not selected.
    glSelectTextureSGIS(GL_TEXTURE0_SGIS);
    glPopAttrib();
    EXPECT_EQ(get_int(GL_TEXTURE_BINDING_2D), 1);
  }
  // Texture 1 is bound on both units by now, and the deletion has to release both.
  glDeleteTextures(2, names);
  EXPECT_FALSE(glIsTexture(1));
  EXPECT_FALSE(glIsTexture(2));
}

TEST(AttribStack, ADeletedTextureGivesWayToTheDefault) {
  for (bool name_reused : {false, true}) {
    Scene scene(2, 2);
    const GLuint name = 1;
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glPushAttrib(GL_TEXTURE_BIT);
    glDeleteTextures(1, &name);
    // The saved name exists again but stands for a new 1D texture, which the pop must not bind as
    // the 2D one.
    if (name_reused) glBindTexture(GL_TEXTURE_1D, name);
    glPopAttrib();
    EXPECT_EQ(get_int(GL_TEXTURE_BINDING_2D), 0);
    // The GL_CLAMP saved with the deleted texture must not spill into the default one.
    EXPECT_EQ(texture_parameter(GL_TEXTURE_WRAP_S), GL_REPEAT);
  }
}

TEST(AttribStack, TexturesAreTestedAgainAfterThePop) {
  Scene scene(1, 1);
  glEnable(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  // Draws once while the texture has no image, so that it has already been found unusable before
  // the push.
  fill();
  glPushAttrib(GL_TEXTURE_BIT);
  load_texel(kRed);
  glPopAttrib();
  fill();
  // The image is not part of the saved state and survives the pop. White modulated by red has no
  // blue, whereas an untextured fill would have 255.
  EXPECT_EQ(scene.pixel(0, 0).b, 0) << "drawn without the red texture";

  // Two levels short of complete under a mipmap filter.
  const Rgba green[4] = {kGreen, kGreen, kGreen, kGreen};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 4, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, green);
  glPushAttrib(GL_TEXTURE_BIT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST_MIPMAP_NEAREST);
  fill();
  EXPECT_EQ(scene.pixel(0, 0), kWhite);
  glPopAttrib();
  // The pop brings back GL_LINEAR, for which the one level is enough, so the texture must count as
  // usable again.
  fill();
  EXPECT_EQ(scene.pixel(0, 0).b, 0) << "drawn without the green texture";
}

TEST(CopyContext, CopiesEachGroupButTheEnables) {
  for (const auto& [bit, change] : kGroupChanges) {
    SCOPED_TRACE(bit);
    Scene source(4, 4);
    const gl_context* src = CC;
    const StateSnapshot before = snapshot_of_state();
    change();
    const StateSnapshot changed = snapshot_of_state();
    // Building the destination makes it current, which is why src is taken earlier and CC below
    // means the destination.
    Scene destination(4, 4, GL_RGBA, &source);
    // The enable bit alone copies nothing, so the destination must still look like a fresh
    // context, for which the snapshot taken before the change stands in.
    gl_copy_context(src, CC, bit);
    EXPECT_THAT(differences(snapshot_of_state(), bit == GL_ENABLE_BIT ? before : changed),
                IsEmpty());
  }
}

TEST(CopyContext, TheCopyOutlivesItsSource) {
  for (bool sharing : {false, true}) {
    SCOPED_TRACE(sharing);
    Scene destination(1, 1);
    gl_context* dst = CC;
    glBindTexture(GL_TEXTURE_2D, 2);
    load_texel(kGreen);
    {
      Scene source(1, 1, GL_RGBA, sharing ? &destination : nullptr);
      glBindTexture(GL_TEXTURE_2D, 1);
      load_texel(kBlue);
      glEnable(GL_TEXTURE_2D);
      // The pixel becomes the texel itself, whatever the lighting computes.
      glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
      glEnable(GL_LIGHTING);
      glEnable(GL_LIGHT0);
      glClearColor(1, 0, 0, 1);
      fill();
      gl_copy_context(CC, dst, GL_ALL_ATTRIB_BITS);
    }
    // The source was current and is gone, so the destination must be bound again before any GL
    // call.
    destination.make_current();
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_EQ(destination.pixel(0, 0), kRed);
    fill();
    // With shared textures the binding comes along and gives blue. Without sharing, the
    // destination keeps its own green texture.
    EXPECT_EQ(destination.pixel(0, 0), sharing ? kBlue : kGreen);
    // The destroyed source must have given up its reference.
    EXPECT_EQ(dst->Texture.Unit[0].Bound[1]->RefCount, 1);
  }
}

TEST(CopyContext, SwitchesOnNothingThatTheVisualLacks) {
  TwoBufferScene source(1, 1);
  for (GLenum cap : {GL_DEPTH_TEST, GL_STENCIL_TEST, GL_TEXTURE_2D}) glEnable(cap);
  glDrawBuffer(GL_BACK);
  glReadBuffer(GL_BACK);

  gl_visual* bare = gl_create_visual(false, false, false, false, 0, 0, 0, 8, 0, 0, 0, 0);
  gl_context* dst = gl_create_context(bare, nullptr, nullptr, true);
  gl_copy_context(source.context(), dst, GL_ALL_ATTRIB_BITS);
  // dst is never made current, so its fields are read directly. All bits were copied, yet the
  // three enables must be off and both buffers must fall back from GL_BACK to GL_FRONT.
  EXPECT_FALSE(dst->Depth.Test || dst->Stencil.Enabled || dst->Texture.Enabled);
  EXPECT_EQ(dst->Color.DrawBuffer, GLenum{GL_FRONT});
  EXPECT_EQ(dst->Pixel.ReadBuffer, GLenum{GL_FRONT});
  gl_destroy_context(dst);
  gl_destroy_visual(bare);
}

TEST(CopyContext, RefusesADestinationInsideBeginEnd) {
  Scene source(1, 1);
  const gl_context* src = CC;
  Scene destination(1, 1);
  expect_refused_inside_begin_end({{GL_INVALID_OPERATION, "glXCopyContext",
                                    [&] { gl_copy_context(src, CC, GL_TEXTURE_BIT); }}});
}

}  // namespace
