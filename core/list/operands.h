// How the arguments of a command become the operands of an instruction, and arguments again. The
// layout follows from the signature of the command's slot: one node per argument, in order. Only
// a command that ends in an array needs a line here, to say how much of it is kept and where.
#pragma once

#include <tuple>
#include <utility>

#include "core/list/nodes.h"
#include "core/parameter_names.h"
#include "geometry/eval/maps.h"

// ---- Scalars and images ----

inline void write_operand(gl_list_node& node, std::integral auto value) { node.Int = GLint(value); }

inline void write_operand(gl_list_node& node, std::floating_point auto value) {
  node.Float = GLfloat(value);
}

// The count tells the entry point that the image now belongs to the list.
inline void write_operand(gl_list_node& node, gl_image* image) {
  if (image) image->RefCount = 1;
  node.Image = image;
}

template <class T>
T read_operand(const gl_list_node& node) {
  if constexpr (std::integral<T>) {
    return T(node.Int);
  } else if constexpr (std::floating_point<T>) {
    return node.Float;
  } else {
    return node.Image;
  }
}

// ---- Arrays ----
// length() is given the arguments of the command, and says how many values to read.

// A short array is spread over operand nodes.
template <int Nodes>
struct spread_array {
  static constexpr bool is_copied = false;
  static constexpr int nodes = Nodes;
  static int length(auto...) { return Nodes; }
};

// The values that follow a parameter name. The nodes that the name does not need stay zero.
template <parameter_family Family, int Nodes = 4>
struct parameter_values : spread_array<Nodes> {
  static int length(GLenum pname, const GLfloat*) {
    return shape_of_parameter(Family, pname).count;
  }
  static int length(GLenum, GLenum pname, const GLfloat* values) { return length(pname, values); }
};

// A long array is copied. Where the command is going to refuse its arguments the length is 0: the
// list holds no copy, and replay passes null and so raises the error.
struct copied_array {
  static constexpr bool is_copied = true;
  static constexpr int nodes = 1;
};

struct stipple_rows : copied_array {
  static int length(const GLuint*) {
    return std::tuple_size_v<decltype(gl_context::PolygonStipple)>;
  }
};

struct pixel_map_entries : copied_array {
  static int length(GLenum, GLsizei size, const GLfloat*) {
    return size > 0 && size <= MAX_PIXEL_MAP_TABLE ? size : 0;
  }
};

// The entry point has packed the points, or passes null.
struct control_points : copied_array {
  static int length(GLenum target, GLfloat, GLfloat, GLint, GLint order, const GLfloat* points) {
    return points ? order * map_component_count(target) : 0;
  }
  static int length(GLenum target, GLfloat, GLfloat, GLint, GLint uorder, GLfloat, GLfloat, GLint,
                    GLint vorder, const GLfloat* points) {
    return points ? uorder * vorder * map_component_count(target) : 0;
  }
};

template <auto Slot>
struct array_of;

// clang-format off
template <> struct array_of<&gl_api_table::ClipPlane> : spread_array<4> {};
template <> struct array_of<&gl_api_table::Color3fv> : spread_array<3> {};
template <> struct array_of<&gl_api_table::Color4fv> : spread_array<4> {};
template <> struct array_of<&gl_api_table::Color4ubv> : spread_array<4> {};
template <> struct array_of<&gl_api_table::Normal3fv> : spread_array<3> {};
template <> struct array_of<&gl_api_table::Vertex3fv> : spread_array<3> {};
template <> struct array_of<&gl_api_table::LoadMatrixf> : spread_array<16> {};
template <> struct array_of<&gl_api_table::MultMatrixf> : spread_array<16> {};
template <> struct array_of<&gl_api_table::Fogfv> : parameter_values<parameter_family::fog> {};
template <> struct array_of<&gl_api_table::Lightfv> : parameter_values<parameter_family::light> {};
template <> struct array_of<&gl_api_table::LightModelfv> : parameter_values<parameter_family::light_model> {};
template <> struct array_of<&gl_api_table::Materialfv> : parameter_values<parameter_family::material> {};
template <> struct array_of<&gl_api_table::PointParameterfvEXT> : parameter_values<parameter_family::point, 3> {};
template <> struct array_of<&gl_api_table::TexEnvfv> : parameter_values<parameter_family::tex_env> {};
template <> struct array_of<&gl_api_table::TexGenfv> : parameter_values<parameter_family::tex_gen> {};
template <> struct array_of<&gl_api_table::TexParameterfv> : parameter_values<parameter_family::texture> {};
template <> struct array_of<&gl_api_table::PolygonStipple> : stipple_rows {};
template <> struct array_of<&gl_api_table::PixelMapfv> : pixel_map_entries {};
template <> struct array_of<&gl_api_table::Map1f> : control_points {};
template <> struct array_of<&gl_api_table::Map2f> : control_points {};
// clang-format on

// ---- Whole commands ----

// Whether a command's instruction holds just its arguments. The others have their own code, in
// compile.cpp and instructions.cpp.
template <auto Slot>
inline constexpr bool records_its_arguments = true;
template <>
inline constexpr bool records_its_arguments<&gl_api_table::CallLists> = false;
template <>
inline constexpr bool records_its_arguments<&gl_api_table::Indexf> = false;
template <>
inline constexpr bool records_its_arguments<&gl_api_table::PrioritizeTextures> = false;
template <>
inline constexpr bool records_its_arguments<&gl_api_table::Rotatef> = false;

template <auto Slot, class = decltype(Slot)>
class operands_of;

template <auto Slot, class... Arguments>
class operands_of<Slot, gl_command<void, Arguments...> gl_api_table::*> {
  template <class T>
  static constexpr bool is_array = std::is_const_v<std::remove_pointer_t<T>>;

  template <class T>
  static constexpr bool is_copy = [] {
    if constexpr (is_array<T>) return array_of<Slot>::is_copied;
    return false;
  }();

  template <class T>
  static constexpr GLuint nodes_for = [] {
    if constexpr (is_array<T>) return array_of<Slot>::nodes;
    return 1;
  }();

 public:
  static constexpr GLuint count = (0 + ... + nodes_for<Arguments>);

  // What the list owns is always the last operand.
  static constexpr bool owns_image = (std::is_same_v<Arguments, gl_image*> || ...);
  static constexpr bool owns_array = (is_copy<Arguments> || ...);

  // Appends the instruction, or nothing when memory runs out.
  static void record(gl_context* ctx, gl_opcode opcode, Arguments... arguments) {
    int length = 0;
    if constexpr ((is_array<Arguments> || ...)) length = array_of<Slot>::length(arguments...);

    owned<GLubyte[]> copy;
    if (!(copy_if_long(arguments, length, copy) && ...)) return report_no_memory_for_list(ctx);

    [[maybe_unused]] gl_list_node* node = append_instruction(ctx, opcode, count);
    if (node) (write(node++, arguments, length, copy), ...);
  }

  static void replay(gl_context* ctx, const gl_list_node* operands) {
    [&]<size_t... I>(std::index_sequence<I...>) {
      (ctx->Exec.*Slot)(ctx, read<Arguments>(operands + I)...);
    }
    (std::index_sequence_for<Arguments...>());
  }

 private:
  template <class T>
  static bool copy_if_long(T argument, int length, owned<GLubyte[]>& copy) {
    if constexpr (is_copy<T>) {
      if (length == 0) return true;
      copy = make_array<GLubyte>(length, sizeof *argument);
      if (!copy) return false;
      std::memcpy(copy.get(), argument, length * sizeof *argument);
    }
    return true;
  }

  template <class T>
  static void write(gl_list_node* node, T argument, int length, owned<GLubyte[]>& copy) {
    if constexpr (is_copy<T>) {
      node->Array = copy.release();
    } else if constexpr (is_array<T>) {
      for (int i = 0; i < length; ++i) write_operand(node[i], argument[i]);
    } else {
      write_operand(*node, argument);
    }
  }

  // Nodes are wider than the values in them, so a spread array is packed again for the call.
  template <class Value, int Length>
  struct packed_array {
    Value values[Length];
    operator const Value*() const { return values; }
  };

  template <class T>
  static auto read(const gl_list_node* node) {
    if constexpr (is_copy<T>) {
      return static_cast<T>(node->Array);
    } else if constexpr (is_array<T>) {
      using Value = std::remove_const_t<std::remove_pointer_t<T>>;
      packed_array<Value, nodes_for<T>> array;
      for (Value& value : array.values) value = read_operand<Value>(*node++);
      return array;
    } else {
      return read_operand<T>(*node);
    }
  }
};
