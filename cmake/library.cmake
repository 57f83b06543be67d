# velk_library(<name> FOLDERS <folder>...)
#
# Makes the shared library <name> from every source below the folders, exporting just what
# cmake/<name>.map lists. The tests link <name>_objects instead, to reach the hidden symbols.
function(velk_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" FOLDERS)
  list(TRANSFORM arg_FOLDERS APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})

  add_library(${name}_objects OBJECT ${sources})
  target_include_directories(${name}_objects PUBLIC ${PROJECT_SOURCE_DIR}/include ${PROJECT_SOURCE_DIR})
  target_compile_options(${name}_objects PRIVATE
    -fno-exceptions -fno-rtti -fno-math-errno -fno-semantic-interposition
    -fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)
  set_target_properties(${name}_objects PROPERTIES
    POSITION_INDEPENDENT_CODE ON
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)

  set(exports ${PROJECT_SOURCE_DIR}/cmake/${name}.map)
  add_library(${name} SHARED)
  target_link_libraries(${name} PRIVATE $<BUILD_INTERFACE:${name}_objects>)
  target_include_directories(${name} INTERFACE
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/velk>)
  target_link_options(${name} PRIVATE
    LINKER:--version-script=${exports} LINKER:-Bsymbolic-functions LINKER:--as-needed)
  string(REPLACE velk "" short_name ${name})
  set_target_properties(${name} PROPERTIES
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR}
    EXPORT_NAME ${short_name}
    LINK_DEPENDS ${exports})
  add_library(Velk::${short_name} ALIAS ${name})
endfunction()
