include(CMakePackageConfigHelpers)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Velk)

# velkutil finds velkcore beside itself, wherever the two are installed.
if(NOT DEFINED CMAKE_INSTALL_RPATH)
  set_target_properties(velkutil PROPERTIES INSTALL_RPATH "$ORIGIN")
endif()
install(TARGETS velkcore velkutil EXPORT Velk)

# One folder down, so that these headers shadow nobody's.
install(DIRECTORY include/GL DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/velk)

install(EXPORT Velk NAMESPACE Velk:: FILE VelkConfig.cmake DESTINATION ${package_dir})
write_basic_package_version_file(VelkConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/VelkConfigVersion.cmake DESTINATION ${package_dir})

# The paths are relative to the .pc file, so they hold under `cmake --install --prefix` too.
file(RELATIVE_PATH pc_to_includedir
  ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_FULL_INCLUDEDIR})
foreach(name velkcore velkutil)
  configure_file(cmake/${name}.pc.in ${name}.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/${name}.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endforeach()
