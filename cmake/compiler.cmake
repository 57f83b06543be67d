set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# Without a build type: optimised, with the assertions kept. The user's flags come later and win.
if(NOT CMAKE_BUILD_TYPE)
  string(PREPEND CMAKE_C_FLAGS "-O3 ")
  string(PREPEND CMAKE_CXX_FLAGS "-O3 ")
endif()

# A fused multiply-add rounds once where we round twice, so it would change pictures.
add_compile_options(-ffp-contract=off -Wall -Wextra -Wshadow)

# Wide vectors are passed only between functions that are always inlined, so their ABI is moot.
add_compile_options(-Wno-psabi)
add_compile_definitions(VELK_MAX_LANES=${VELK_MAX_LANES})
