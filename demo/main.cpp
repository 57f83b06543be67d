/*
 * Sends the single argument to the window or the PNG writer and exits with 0 on success, 1 on
 * failure and 2 on wrong usage.
 */
#include <cstdio>
#include <string_view>

#include "outputs.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s PICTURE.png | --window\n", argv[0]);
    return 2;
  }
  const bool shown =
      std::string_view(argv[1]) == "--window" ? show_in_window() : write_picture(argv[1]);
  return shown ? 0 : 1;
}
