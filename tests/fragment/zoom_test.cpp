/*
 * Checks how zoomed spans spread entries over columns and rows, for stencil values, colours with
 * depths, and indexes. zoomed_stencil does the mapping tests: it numbers the entries, sends them
 * through the zoom in a fresh scene and returns the stencil plane as text with the top row first.
 * A dot is a pixel that nothing reached.
 */
#include "fragment/zoom.h"

#include <climits>
#include <numeric>

#include "tests/fragment/fragments.h"
#include "velk/upcalls.h"

namespace {

constexpr GLushort kDepths[] = {1, 2, 3, 4, 5};

// The stencil buffer as digits, after the values 1 to n went through the zoom.
Picture zoomed_stencil(int width, int height, GLuint n, GLint x, GLint y, GLint y0, GLfloat zoom_x,
                       GLfloat zoom_y) {
  Scene scene(width, height);
  glPixelZoom(zoom_x, zoom_y);
  std::vector<GLubyte> row(n);
  std::iota(row.begin(), row.end(), 1);
  gl_write_zoomed_stencil_span(CC, n, x, y, row.data(), y0);
  Picture picture(height, std::string(width, '.'));
  for (int i = 0; i < width * height; ++i) {
    const int value = scene.stencil(i % width, i / width);
    if (value) picture[height - 1 - i / width][i % width] = char('0' + value);
  }
  return picture;
}

}  // namespace

TEST(Zoom, MapsColumnsByTruncation) {
  const struct {
    GLfloat zoom;
    GLuint n;
    GLint x;
    const char* expected;
  } cases[] = {
      {1, 3, 1, ".123...."},       {2, 3, 0, "112233.."},           {3, 3, 0, "11122233"},
      {0.5f, 5, 0, "13......"},    {-1, 3, 7, "....321."},          {-1, 5, 3, "321....."},
      {-2, 2, 8, "....2211"},      {2, 5, -4, "334455.."},          {0.1f, 5, 0, "........"},
      {0, 5, 0, "........"},       {1e30f, 5, 2, "..111111"},       {-1e30f, 5, 6, "111111.."},
      {-1e7f, 5, 6, "111111.."},   {1e30f, 5, INT_MIN, "11111111"}, {-2, 5, INT_MIN, "........"},
      {2, 5, INT_MAX, "........"}, {kInfinity, 5, 0, "........"},   {kNaN, 5, 4, "........"}};
  for (const auto& [zoom, n, x, expected] : cases) {
    EXPECT_EQ(zoomed_stencil(8, 1, n, x, 0, 0, zoom, 1), Picture{expected}) << zoom << " at " << x;
  }
}

TEST(Zoom, MapsRowsAboutTheRasterPosition) {
  const struct {
    GLfloat zoom;
    GLint y, y0;
    std::string bottom_up;
  } cases[] = {
      {2, 1, 0, "..11."},     {2, 3, 2, "....1"},         {-1, 0, 0, "....."},
      {-2, 4, 3, "1...."},    {0.4f, 1, 0, "....."},      {0.4f, 2, 0, "1...."},
      {1e30f, 2, 2, "..111"}, {-1e9f, 2, 2, "11..."},     {1e30f, INT_MAX, INT_MIN, "....."},
      {kNaN, 2, 2, "....."},  {-kInfinity, 2, 2, "....."}};
  for (const auto& [zoom, y, y0, bottom_up] : cases) {
    std::string column;
    // Pictures start at the top, so inserting at the front turns the column bottom up.
    for (const std::string& row : zoomed_stencil(1, 5, 1, 0, y, y0, 1, zoom)) column.insert(0, row);
    EXPECT_EQ(column, bottom_up) << zoom << " for row " << y;
  }
}

TEST(Zoom, EveryRowOfAColourSpanStartsFromTheSameColoursAndDepths) {
  Scene scene(4, 2);
  paint(scene, {1, 1, 1, 0});
  glPixelZoom(-2, 2);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE);
  gl_validate_state(CC);
  const GLubyte rgb[][3] = {{10, 20, 30}, {40, 50, 60}};
  gl_write_zoomed_rgb_span(CC, 2, 4, 0, kDepths, rgb, 0);
  // If the second row started from the blended colours of the first, 'a' would show 21 in red
  // there instead of 11.
  EXPECT_EQ(scene.picture({{'a', {11, 21, 31, 255}}, {'b', {41, 51, 61, 255}}}),
            (Picture{"bbaa", "bbaa"}));
  EXPECT_THAT(values_of(CC->Buffer->DepthBuffer, 8), testing::ElementsAre(2, 2, 1, 1, 2, 2, 1, 1));
}

TEST(Zoom, CarriesIndexes) {
  Scene scene(5, 1, GL_COLOR_INDEX);
  glPixelZoom(2, 1);
  const GLuint indexes[] = {7, 8};
  gl_write_zoomed_index_span(CC, 2, 0, 0, kDepths, indexes, 0);
  EXPECT_THAT(scene.bytes(), testing::ElementsAre(7, 7, 8, 8, 0));
}
