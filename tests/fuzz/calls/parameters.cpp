// The commands that set or get a named parameter, whose name decides the length of the array.
#include "tests/fuzz/calls/topics.h"

namespace {

// Builds calls that set or get named parameters of fog, lights, materials, points and textures,
// with an array as long as the name requires. Tables pair the targets of a command with its
// parameters. When a call runs, it draws a target if the command takes one, then a parameter, then
// makes an argument to suit it and passes them to the entry point. The type of the entry's last
// argument decides between a scalar, an array to read and an array to fill, so one table serves
// setters and getters alike. The calls refer to the tables instead of copying them, so a table
// must outlive its calls.
struct Parameter {
  GLenum name;
  // Elements in the array forms. The scalar forms pass a single value whatever this says, so
  // glLightf with GL_AMBIENT goes out with one number, not four.
  int length = 1;
  Choices values = {};  // where the value is an enumerant
};

struct Family {
  // Empty for commands without a target, such as glFog; the overload of named for those does not
  // read it.
  Choices targets;
  std::vector<Parameter> parameters;
};

const Family kFog = {{},
                     {{GL_FOG_MODE, 1, {GL_LINEAR, GL_EXP, GL_EXP2}},
                      {GL_FOG_COLOR, 4},
                      {GL_FOG_DENSITY},
                      {GL_FOG_START},
                      {GL_FOG_END},
                      {GL_FOG_INDEX}}};

// The extra entries for GL_LIGHT0 tilt the choice toward one light, so that settings gather there.
// The cutoff has a list because GL accepts only 0 to 90 and 180, which arbitrary numbers would
// mostly miss.
const Family kLight = {kLights + Choices(8, GL_LIGHT0),
                       {{GL_AMBIENT, 4},
                        {GL_DIFFUSE, 4},
                        {GL_SPECULAR, 4},
                        {GL_POSITION, 4},
                        {GL_SPOT_DIRECTION, 3},
                        {GL_SPOT_EXPONENT},
                        {GL_SPOT_CUTOFF, 1, {0, 30, 90, 180}},
                        {GL_CONSTANT_ATTENUATION},
                        {GL_LINEAR_ATTENUATION},
                        {GL_QUADRATIC_ATTENUATION}}};

const Family kLightModel = {
    {},
    {{GL_LIGHT_MODEL_AMBIENT, 4},
     {GL_LIGHT_MODEL_LOCAL_VIEWER},
     {GL_LIGHT_MODEL_TWO_SIDE},
     {GL_LIGHT_MODEL_COLOR_CONTROL, 1, {GL_SEPARATE_SPECULAR_COLOR, GL_SINGLE_COLOR}}}};

const Family kMaterial = {kFaces,
                          {{GL_AMBIENT, 4},
                           {GL_DIFFUSE, 4},
                           {GL_SPECULAR, 4},
                           {GL_EMISSION, 4},
                           {GL_AMBIENT_AND_DIFFUSE, 4},
                           {GL_COLOR_INDEXES, 3},
                           {GL_SHININESS}}};

const Family kPoint = {{},
                       {{GL_DISTANCE_ATTENUATION_EXT, 3},
                        {GL_POINT_SIZE_MIN_EXT},
                        {GL_POINT_SIZE_MAX_EXT},
                        {GL_POINT_FADE_THRESHOLD_SIZE_EXT}}};

const Family kTexEnv = {{GL_TEXTURE_ENV},
                        {{GL_TEXTURE_ENV_MODE, 1, kTextureFunctions},
                         {GL_TEXTURE_ENV_COLOR, 4},
                         {GL_TEXTURE_ENV_COORD_SET_EXT, 1, kUnits}}};

// GL_OBJECT_LINEAR lies between GL_EYE_LINEAR and GL_SPHERE_MAP in value, so the range takes it in
// without naming it.
const Family kTexGen = {range(GL_S, GL_Q),
                        {{GL_TEXTURE_GEN_MODE, 1, range(GL_EYE_LINEAR, GL_SPHERE_MAP)},
                         {GL_OBJECT_PLANE, 4},
                         {GL_EYE_PLANE, 4}}};

// Setters share this table with getters, so they also try GL_TEXTURE_RESIDENT, which GL lets a
// program only query.
const Family kTexture = {kTextures,
                         {{GL_TEXTURE_MIN_FILTER, 1, kFilters},
                          {GL_TEXTURE_MAG_FILTER, 1, {GL_NEAREST, GL_LINEAR}},
                          {GL_TEXTURE_WRAP_S, 1, kWraps},
                          {GL_TEXTURE_WRAP_T, 1, kWraps},
                          {GL_TEXTURE_WRAP_R, 1, kWraps},
                          {GL_TEXTURE_BORDER_COLOR, 4},
                          {GL_TEXTURE_PRIORITY},
                          {GL_TEXTURE_RESIDENT},
                          {GL_TEXTURE_MIN_LOD},
                          {GL_TEXTURE_MAX_LOD},
                          {GL_TEXTURE_BASE_LEVEL},
                          {GL_TEXTURE_MAX_LEVEL}}};

// Draws a name first and then looks up its row, because one_of works on plain enumerants. If a
// name were listed twice, the first row would win.
Parameter any_parameter(Input& in, const Family& family) {
  Choices names;
  for (const Parameter& parameter : family.parameters) names.push_back(parameter.name);
  const GLenum name = in.one_of(names);
  for (const Parameter& parameter : family.parameters) {
    if (parameter.name == name) return parameter;
  }
  // A name without a row still goes to GL, with a length of 1 and no list of values.
  return {name};
}

// A scalar, an array to be read, or an array to be written.
template <class Argument>
Argument argument_for(Run& run, const Parameter& parameter) {
  using Element = std::remove_const_t<std::remove_pointer_t<Argument>>;
  // Element has lost both the pointer and the const, so this holds only for a pointer to something
  // writable. GLfloat* is a getter's output and gets room; const GLfloat* differs from Element*
  // and falls through to be filled with numbers.
  if constexpr (std::is_same_v<Argument, Element*>) {
    return run.room_for<Element>(parameter.length);
  } else {
    Element* values = run.numbers<Element>(std::is_pointer_v<Argument> ? parameter.length : 1);
    // Only the first element is replaced, and only where the table lists values. The cast by way
    // of GLint keeps the enumerant's number: GL_LINEAR, 0x2601, reaches glTexParameterf as 9729.0.
    if (!parameter.values.empty() && !run.in.misbehaves()) {
      *values = Element(GLint(run.in.one_of(parameter.values)));
    }
    if constexpr (std::is_pointer_v<Argument>) {
      return values;
    } else {
      return *values;
    }
  }
}

template <class Argument>
Call named(const Family& family, Entry<void, GLenum, Argument> entry) {
  // The family is captured by reference and the entry by value. That holds for the constants
  // above, but a temporary family would dangle by the time the call runs.
  return [&family, entry](Run& run) {
    const Parameter parameter = any_parameter(run.in, family);
    entry(parameter.name, argument_for<Argument>(run, parameter));
  };
}

template <class Argument>
Call named(const Family& family, Entry<void, GLenum, GLenum, Argument> entry) {
  return [&family, entry](Run& run) {
    // Every table passed to this overload must list targets. The target is drawn before the
    // parameter, and changing that order would change what a given input means.
    const GLenum target = run.in.one_of(family.targets);
    const Parameter parameter = any_parameter(run.in, family);
    entry(target, parameter.name, argument_for<Argument>(run, parameter));
  };
}

}  // namespace

// Expands to four items of an initializer list: SETTERS(kFog, glFog) gives glFogf, glFogi, glFogfv
// and glFogiv.
#define SETTERS(family, stem)                                                          \
  named(family, FN(stem##f)), named(family, FN(stem##i)), named(family, FN(stem##fv)), \
      named(family, FN(stem##iv))

#define GETTERS(family, stem) named(family, FN(stem##fv)), named(family, FN(stem##iv))

Calls parameter_calls() {
  // Fog and the light model have no getters of their own in GL, as glGet answers for them. The
  // double forms of glTexGen and the float-only point parameters do not fit the macros and are
  // named singly.
  return {
      SETTERS(kFog, glFog),
      SETTERS(kLightModel, glLightModel),
      SETTERS(kLight, glLight),
      GETTERS(kLight, glGetLight),
      SETTERS(kMaterial, glMaterial),
      GETTERS(kMaterial, glGetMaterial),
      SETTERS(kTexEnv, glTexEnv),
      GETTERS(kTexEnv, glGetTexEnv),
      SETTERS(kTexture, glTexParameter),
      GETTERS(kTexture, glGetTexParameter),
      SETTERS(kTexGen, glTexGen),
      GETTERS(kTexGen, glGetTexGen),
      named(kTexGen, FN(glTexGend)),
      named(kTexGen, FN(glTexGendv)),
      named(kTexGen, FN(glGetTexGendv)),
      named(kPoint, FN(glPointParameterfEXT)),
      named(kPoint, FN(glPointParameterfvEXT)),
  };
}
