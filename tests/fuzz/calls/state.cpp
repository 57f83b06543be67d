// Capabilities, the commands that set a few values, and the attribute stacks.
#include "tests/fuzz/calls/topics.h"
#include "velk/limits.h"

namespace {

// Those that choose the path of a triangle or a fragment.
const Choices kMainCapabilities = {
    GL_DEPTH_TEST,  GL_DEPTH_TEST,     GL_BLEND,          GL_LIGHTING,        GL_LIGHT0,
    GL_FOG,         GL_ALPHA_TEST,     GL_STENCIL_TEST,   GL_SCISSOR_TEST,    GL_DITHER,
    GL_CULL_FACE,   GL_COLOR_MATERIAL, GL_INDEX_LOGIC_OP, GL_COLOR_LOGIC_OP,  GL_POINT_SMOOTH,
    GL_LINE_SMOOTH, GL_LINE_STIPPLE,   GL_POLYGON_SMOOTH, GL_POLYGON_STIPPLE, GL_CLIP_PLANE0};

// Repetition sets the odds. The main capabilities are in three times, and GL_DEPTH_TEST is twice
// in that list, so it has six entries here where GL_FOG has three and GL_NORMALIZE one.
const Choices kCapabilities =
    kMainCapabilities + kMainCapabilities + kMainCapabilities + kLights + kClipPlanes + kTextures +
    kCurveMaps + kSurfaceMaps + kArrays + range(GL_TEXTURE_GEN_S, GL_TEXTURE_GEN_Q) +
    Choices{
        GL_POLYGON_OFFSET_POINT, GL_POLYGON_OFFSET_LINE, GL_POLYGON_OFFSET_FILL,       GL_NORMALIZE,
        GL_RESCALE_NORMAL,       GL_AUTO_NORMAL,         GL_SHARED_TEXTURE_PALETTE_EXT};

// The range already holds all eight comparisons; naming GL_LESS and GL_LEQUAL again doubles their
// share, as these let nearer fragments through.
const Choices kComparisons = range(GL_NEVER, GL_ALWAYS) + Choices{GL_LESS, GL_LEQUAL};
// GL_ZERO and GL_INVERT are legal operations whose values lie outside the range.
const Choices kStencilOperations = range(GL_KEEP, GL_DECR) + Choices{GL_ZERO, GL_INVERT};
// GL_FRONT is within the range too, so it has three entries in all.
const Choices kColorBuffers = range(GL_FRONT_LEFT, GL_AUX0) + Choices{GL_FRONT, GL_FRONT, GL_NONE};
// Serves for source and destination alike, so a factor may turn up on a side where GL does not
// allow it.
const Choices kBlendFactors = Choices{GL_ZERO, GL_ONE} +
                              range(GL_SRC_COLOR, GL_SRC_ALPHA_SATURATE) +
                              range(GL_CONSTANT_COLOR_EXT, GL_ONE_MINUS_CONSTANT_ALPHA_EXT);
// Listed singly, because GL_BLEND_EQUATION_EXT, which is no equation, lies between GL_MAX_EXT and
// GL_FUNC_SUBTRACT_EXT in value.
const Choices kBlendEquations = {GL_FUNC_ADD_EXT,      GL_MIN_EXT,
                                 GL_MAX_EXT,           GL_LOGIC_OP,
                                 GL_FUNC_SUBTRACT_EXT, GL_FUNC_REVERSE_SUBTRACT_EXT};
const Choices kColorMaterials =
    range(GL_AMBIENT, GL_SPECULAR) + Choices{GL_EMISSION, GL_AMBIENT_AND_DIFFUSE};

void push_attributes(Run& run) {
  // Half the time everything is saved; otherwise a random mask saves some groups and leaves others
  // to leak past the pop.
  const GLbitfield mask = run.in.one_in(2) ? GL_ALL_ATTRIB_BITS : run.in.word();
  const auto push = run.in.one_in(3) ? FN(glPushClientAttrib) : FN(glPushAttrib);
  // That many pushes fill an empty attribute stack exactly, so one entry already on it is enough
  // to overflow.
  for (int n = run.in.misbehaves() ? MAX_ATTRIB_STACK_DEPTH : 1; n > 0; --n) push(mask);
}

void set_width(Run& run, Entry<void, GLfloat> set) {
  set(GLfloat(run.in.one_in(2) ? run.in.real() : run.in.integer()));
}

void turn_on_a_light(Run& run) {
  // A light has no effect until lighting as a whole is on, so both are enabled together.
  FN(glEnable)(GL_LIGHTING);
  FN(glEnable)(run.in.one_of(kLights));
}

void turn_on_a_clip_plane(Run& run) {
  const GLenum plane = run.in.one_of(kClipPlanes);
  // The plane is set before it is enabled, as the initial equation is all zeros and cuts nothing
  // away. GL transforms the equation by the modelview matrix current at this call, so later matrix
  // changes do not move the plane.
  FN(glClipPlane)(plane, run.numbers<GLdouble>(4));
  FN(glEnable)(plane);
}

void turn_on_blending(Run& run) {
  const bool common = run.in.one_in(3);
  // The source is drawn in a statement of its own, because C++ leaves the order of evaluating
  // arguments open; with both draws inside the call, one input could mean different factors under
  // different compilers.
  const GLenum source = common ? GL_SRC_ALPHA : run.in.one_of(kBlendFactors);
  FN(glBlendFunc)(source, common ? GL_ONE_MINUS_SRC_ALPHA : run.in.one_of(kBlendFactors));
  FN(glEnable)(GL_BLEND);
}

// A new depth buffer is all zeros, behind which nothing shows.
void turn_on_depth_testing(Run&) {
  // Fills with the current clear depth, which is 1 unless glClearDepth has changed it, and only
  // where the depth mask and the scissor let it write.
  FN(glClear)(GL_DEPTH_BUFFER_BIT);
  FN(glEnable)(GL_DEPTH_TEST);
}

}  // namespace

Calls state_calls() {
  // Enabling outweighs disabling by 20 to 5, so that capabilities pile up and are tested in
  // combination.
  return times(20, plain(FN(glEnable), {kCapabilities})) +
         times(5, plain(FN(glDisable), {kCapabilities})) + times(2, turn_on_a_light) +
         times(2, turn_on_depth_testing) + times(2, turn_on_blending) + times(2, push_attributes) +
         times(2, plain(FN(glShadeModel), {{GL_FLAT, GL_SMOOTH}})) +
         times(2, plain(FN(glHint), {range(GL_PERSPECTIVE_CORRECTION_HINT, GL_FOG_HINT),
                                     range(GL_DONT_CARE, GL_NICEST)})) +
         Calls{
             turn_on_a_clip_plane,
             through(set_width, FN(glLineWidth)),
             through(set_width, FN(glPointSize)),
             plain(FN(glIsEnabled), {kCapabilities}),
             plain(FN(glPopAttrib)),
             plain(FN(glPopClientAttrib)),
             plain(FN(glAlphaFunc), {kComparisons}),
             plain(FN(glBlendColorEXT)),
             plain(FN(glBlendEquationEXT), {kBlendEquations}),
             plain(FN(glClearAccum)),
             plain(FN(glClearColor)),
             plain(FN(glClearDepth)),
             plain(FN(glClearIndex)),
             plain(FN(glClearStencil)),
             [](Run& run) {
               // One byte decides all four channels. The masked bits are passed as they are, so 5
               // gives 1, 0, 4 and 0: GL must take any nonzero value as true.
               const int bits = run.in.byte();
               FN(glColorMask)(bits & 1, bits & 2, bits & 4, bits & 8);
             },
             plain(FN(glColorMaterial), {kFaces, kColorMaterials}),
             plain(FN(glCullFace), {kFaces}),
             plain(FN(glDepthFunc), {kComparisons}),
             [](Run& run) {
               // Besides 0 and 1 this can pass 2, which also has to count as true.
               FN(glDepthMask)
               (run.in.below(3));
             },
             plain(FN(glDepthRange)),
             plain(FN(glDrawBuffer), {kColorBuffers}),
             plain(FN(glFrontFace), {{GL_CW, GL_CCW}}),
             plain(FN(glIndexMask)),
             plain(FN(glLineStipple)),
             plain(FN(glLogicOp), {range(GL_CLEAR, GL_SET)}),
             plain(FN(glPolygonMode), {kFaces, range(GL_POINT, GL_FILL)}),
             plain(FN(glPolygonOffset)),
             plain(FN(glPolygonOffsetEXT)),
             plain(FN(glReadBuffer), {kColorBuffers}),
             plain(FN(glScissor)),
             plain(FN(glStencilFunc), {kComparisons}),
             plain(FN(glStencilMask)),
             plain(FN(glStencilOp), {kStencilOperations, kStencilOperations, kStencilOperations}),
             plain(FN(glViewport)),
         };
}
