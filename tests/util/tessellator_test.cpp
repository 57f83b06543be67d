/*
 * Checks GLU's tessellator through the Tessellation recorder: the order of triangles and edge
 * flags, holes and islands, bad polygons, calls out of place and failed allocations. A polygon
 * that is accepted gives triangles and no error, while a refused one gives a single code and an
 * empty transcript. Several tests keep using one tessellator after a failure, to show that nothing
 * of it lingers. The last test compares area and boundary length with generated polygons whose
 * measures are known.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "tests/support/allocation.h"
#include "tests/util/tessellation.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Tessellator, ClipsEarsInEntryOrder) {
  // Vertices are numbered as they are entered, over all contours and counting dropped ones: after
  // the short contour 0 1 the square starts at 2. In "reflex corner" the corner at 1 bends
  // inwards, so 0 1 2 is no ear; 1 2 3 is cut first and 0 1 3 remains. In the next case triangle 0
  // 1 2 is passed over because it holds vertex 3.
  const struct {
    const char* name;
    Polygon polygon;
    const char* transcript;
  } cases[] = {
      {"counter-clockwise", {square(0, 0, 1)}, "(012)(023)"},
      {"clockwise", {square_hole(0, 0, 1)}, "(012)(023)"},
      {"plane x = 5", {{{5, 0, 0}, {5, 1, 0}, {5, 1, 1}, {5, 0, 1}}}, "(012)(023)"},
      {"plane y = 5", {{{0, 5, 0}, {1, 5, 0}, {1, 5, 1}, {0, 5, 1}}}, "(012)(023)"},
      {"straight corner", {{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {0, 1}}}, "(012)(023)(034)"},
      {"reflex corner", {{{0, 0}, {2, 1}, {4, 0}, {2, 4}}}, "(123)(013)"},
      {"corner that holds a point", {{{4, 0}, {2, 4}, {0, 0}, {2, 1}}}, "(123)(013)"},
      {"larger contour first", {square(0, 0, 1), square(2, 0, 3)}, "(456)(467)(012)(023)"},
      {"short contours are dropped", {{{0, 0}, {9, 9}}, square(0, 0, 1), {{3, 3}}}, "(234)(245)"},
      {"nothing but short contours", {{{0, 0}, {1, 1}}}, ""},
  };
  Tessellation t;
  for (const auto& c : cases) {
    t.run(c.polygon);
    EXPECT_EQ(t.transcript, c.transcript) << c.name;
    EXPECT_THAT(t.errors, IsEmpty()) << c.name;
  }
}

TEST(Tessellator, SendsAnEdgeFlagOnlyWhenItChanges) {
  Tessellation t(true);
  t.run({square(0, 0, 1)});
  // The minus before 2 marks the edge from 2 back to 0, which is the inner diagonal. The second
  // triangle starts along that same diagonal, so no flag comes before its 0, and the plus returns
  // with the outer edge from 2.
  EXPECT_EQ(t.transcript, "+(01-2)(0+23)");
  // The flag was already set when the last polygon ended, yet a plus comes first again: each
  // polygon starts by sending its flag.
  t.run({{{0, 0}, {2, 0}, {3, 2}, {1, 3}, {-1, 2}}});
  EXPECT_EQ(t.transcript, "+(01-2)(0+2-3)(0+34)");
}

// The ring runs 0 4 5 6 7 4 0 1 2 3. Corner 4 is convex, and the twins do not block it.
TEST(Tessellator, BridgesAHoleFromTheFirstVertexInSight) {
  Tessellation t;
  t.run({square(0, 0, 4), square_hole(1, 1, 2)});
  EXPECT_THAT(t.transcript, testing::StartsWith("(045)"));
  // The bridge turns 4 + 4 corners into a ring of 10, which makes 10 - 2 = 8 triangles. They cover
  // 16 - 4 = 12.
  EXPECT_EQ(t.triangles.size(), 8u);
  EXPECT_EQ(t.covered_area(), 12);
}

Contour circle(int points) {
  Contour contour;
  for (int i = 0; i < points; ++i) {
    const double angle = 2 * std::numbers::pi * (i + 0.5) / points;
    contour.push_back({std::cos(angle), std::sin(angle)});
  }
  return contour;
}

// The areas are those of the islands less those of the holes; the nested case is 10000 - 8100 +
// 1600 + 900 - 400 - 100 = 3900. Since covered_area() counts each triangle as positive, a part
// covered twice or a filled hole raises the sum.
TEST(Tessellator, CoversEachPartOfThePolygonOnce) {
  const struct {
    const char* name;
    Polygon polygon;
    double area;
  } cases[] = {
      {"hole entered first", {square_hole(1, 1, 2), square(0, 0, 4)}, 12},
      {"holes in two islands",
       {square(0, 0, 100), square_hole(1, 1, 90), square(2, 2, 40), square(50, 50, 30),
        square_hole(5, 5, 20), square_hole(55, 55, 10)},
       3900},
      {"bridge in line with an edge",
       {square(0, 0, 12), square_hole(2, 6, 2), {{5, 8}, {5, 10}, {6, 10}, {6, 8}}},
       138},
      {"edges on one line, but apart", {square(0, 0, 1), square(2, 0, 1), square(0, 2, 1)}, 3},
      {"edges short enough to pass for collinear", {circle(1000)}, std::numbers::pi},
  };
  Tessellation t;
  for (const auto& c : cases) {
    t.run(c.polygon);
    EXPECT_THAT(t.errors, IsEmpty()) << c.name;
    // The tolerance leaves room for the circle, whose 1000 corners enclose about 2e-5 less than
    // pi.
    EXPECT_NEAR(t.covered_area(), c.area, 1e-4) << c.name;
  }
}

TEST(Tessellator, ReportsABadPolygonOnceAndEmitsNothing) {
  const struct {
    const char* name;
    Polygon polygon;
    GLenum error;
  } cases[] = {
      {"repeated vertex", {{{0, 0}, {1, 0}, {1, 5e-7}, {1, 5e-7}, {0, 1}}}, GLU_TESS_ERROR6},
      {"on a line", {{{0, 0}, {1, 1}, {2, 2}, {3, 3}}}, GLU_TESS_ERROR7},
      {"bow tie", {{{0, 0}, {1, 1}, {1, 0}, {0, 1}}}, GLU_TESS_ERROR8},
      {"closing edge crosses", {{{0, 0}, {1, 0}, {0, 1}, {1, 1}}}, GLU_TESS_ERROR8},
      {"vertex on an edge", {{{0, 0}, {4, 0}, {4, 4}, {2, 0}, {0, 4}}}, GLU_TESS_ERROR4},
      {"first vertex again", {{{0, 0}, {1, 0}, {0, 1}, {0, 0}}}, GLU_TESS_ERROR4},
      {"contours cross", {square(0, 0, 2), square(1, 1, 2)}, GLU_TESS_ERROR5},
      {"hole touches", {square(0, 0, 4), {{0, 0}, {1, 2}, {2, 1}}}, GLU_TESS_ERROR5},
      {"hole runs the same way", {square(0, 0, 4), square(1, 1, 1)}, GLU_TESS_ERROR5},
      {"no bridge is left",
       {square(0, 0, 12),
        {{2, 5}, {2, 6}, {5, 6}, {5, 5}},
        square_hole(8, 5, 1),
        {{1, 8}, {1, 9}, {3, 9}, {3, 8}}},
       GLU_TESS_ERROR5},
      {"parallel plane", {square(0, 0, 1), {{2, 0, 1}, {3, 0, 1}, {2, 1, 1}}}, GLU_TESS_ERROR9},
      {"tilted plane", {square(0, 0, 1), {{2, 0, 0}, {3, 0, 0}, {2, 1, 1}}}, GLU_TESS_ERROR9},
  };
  Tessellation t;
  for (const auto& c : cases) {
    t.run(c.polygon);
    EXPECT_THAT(t.errors, ElementsAre(c.error)) << c.name;
    EXPECT_EQ(t.transcript, "") << c.name;
  }
  // The same tessellator must still work after all the refusals above.
  t.run({square(0, 0, 1)});
  EXPECT_EQ(t.transcript, "(012)(023)");
}

TEST(Tessellator, CallsOutsideAPolygonReportOnce) {
  // Six calls come with no polygon open: the end, four vertices and a new contour. One code stands
  // for all of them.
  Tessellation t;
  gluEndPolygon(t.tess);
  t.add(square(0, 0, 1));
  gluNextContour(t.tess, GLU_UNKNOWN);
  EXPECT_THAT(t.errors, ElementsAre(GLU_TESS_ERROR2));
}

TEST(Tessellator, ANestedBeginOpensNothing) {
  Tessellation t;
  gluBeginPolygon(t.tess);
  // run() clears the errors and begins again while the first polygon is still open. Its vertices
  // and its end then add neither output nor a second code, and the run after it finds a clean
  // start.
  t.run({square(0, 0, 1)});
  EXPECT_THAT(t.errors, ElementsAre(GLU_TESS_ERROR1));
  EXPECT_EQ(t.transcript, "");
  t.run({square(0, 0, 1)});
  EXPECT_EQ(t.transcript, "(012)(023)");
}

TEST(Tessellator, DeletingWithFinishedContoursIsReported) {
  Tessellation t;
  gluBeginPolygon(t.tess);
  t.add(square(0, 0, 1));
  gluNextContour(t.tess, GLU_UNKNOWN);
  // The exchange leaves null in t.tess, so the destructor does not delete the tessellator a second
  // time. `t` still lives here, so the error callback can record the code.
  gluDeleteTess(std::exchange(t.tess, nullptr));
  EXPECT_THAT(t.errors, ElementsAre(GLU_TESS_ERROR1));
}

TEST(Tessellator, ABadSelectorAbandonsThePolygonSilently) {
  Tessellation t;
  gluBeginPolygon(t.tess);
  gluTessCallback(t.tess, GLU_EDGE_FLAG + 1, nullptr);
  // The vertices and the end now arrive with the polygon given up, yet they draw no complaint,
  // unlike the same calls where none was ever begun.
  t.add(square(0, 0, 1));
  gluEndPolygon(t.tess);
  EXPECT_EQ(t.transcript, "");
  EXPECT_THAT(t.errors, IsEmpty());
}

TEST(Tessellator, OnlyChecksWhenAnOutputCallbackIsMissing) {
  for (GLenum missing : {GLU_BEGIN, GLU_VERTEX, GLU_END}) {
    Tessellation t;
    gluTessCallback(t.tess, missing, nullptr);
    t.run({square(0, 0, 1)});
    EXPECT_EQ(t.transcript, "");
    // The inner square runs the same way as the outer one and is refused, which shows that
    // contours are still checked when no triangles can be sent.
    t.run({square(0, 0, 4), square(1, 1, 1)});
    EXPECT_THAT(t.errors, ElementsAre(GLU_TESS_ERROR5));
  }
}

TEST(Tessellator, ReportsEachFailedAllocation) {
  Tessellation t;
  // Each pass fails the allocation after the first `granted` ones, until a pass needs no more than
  // that. One tessellator serves them all, so it has to recover from every failure; the area below
  // is that of the final, complete pass.
  for (long granted = 0;; ++granted) {
    AllocationWatch watch(granted, 1);
    t.run({square(0, 0, 4), square_hole(1, 1, 2)});
    if (!watch.failed()) break;
    EXPECT_THAT(t.errors, ElementsAre(GLU_OUT_OF_MEMORY)) << granted;
    EXPECT_EQ(t.transcript, "");
  }
  EXPECT_EQ(t.covered_area(), 12);

  AllocationWatch none(0, 1);
  EXPECT_EQ(gluNewTess(), nullptr);
}

// Valid polygons with holes, islands and holes in those. The vertices lie on a grid, so that many
// corners are straight and many bridges are in line with edges.
class RandomPolygon {
 public:
  explicit RandomPolygon(unsigned seed) : random_(seed) {
    reversed_ = random_() % 2;
    add_contour(0, 0, 64, 0);
    // Contours may come in any order, so the tessellator has to find out which hole belongs to
    // which island.
    std::shuffle(contours.begin(), contours.end(), random_);
  }

  Polygon contours;
  // What the triangles must cover, and the length of all the contours together, holes included.
  double area = 0, perimeter = 0;

 private:
  // A star that stays outside the square of half side 5/8 `reach`, where its children go.
  void add_contour(double x, double y, double reach, int depth) {
    constexpr double kSpokes[][2] = {{1, 0},  {1, 1},   {0, 1},  {-1, 1},
                                     {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    Contour contour;
    for (const auto& [dx, dy] : kSpokes) {
      // Only the four spokes along the axes may be skipped. The diagonal ones stay, so a contour
      // has at least four corners and is never empty in the calls below.
      if (dx * dy == 0 && random_() % 2) continue;
      // Gives 5/8, 6/8 or 7/8 of `reach`. These are exact in binary, so equal lengths make exactly
      // straight corners.
      const double length = reach * (5 + random_() % 3) / 8;
      contour.push_back({x + dx * length, y + dy * length});
    }
    std::rotate(contour.begin(), contour.begin() + random_() % contour.size(), contour.end());
    const bool hole = depth % 2;
    // The spokes run counter-clockwise, so the area is positive here. It has to be taken before
    // the contour may be reversed below.
    area += hole ? -signed_area(contour) : signed_area(contour);
    const Point* previous = &contour.back();
    for (const Point& p : contour) {
      perimeter += std::hypot(p[0] - (*previous)[0], p[1] - (*previous)[1]);
      previous = &p;
    }
    // Odd depths are holes and must run against the islands. `reversed_` turns every contour
    // round, so that both conventions are tried.
    if (hole != reversed_) std::reverse(contour.begin(), contour.end());
    contours.push_back(contour);

    // Depths 0 to 3 are island, hole, island and hole, with reaches 64, 16, 4 and 1.
    if (depth == 3) return;
    // A child reaches at most 1/4 + 1/4 * 7/8 = 15/32 of `reach` from the centre along an axis,
    // inside the 5/8 that the parent leaves free. Siblings stay 1/32 clear of the centre lines, so
    // contours never touch.
    for (double dx : {-reach / 4, reach / 4}) {
      for (double dy : {-reach / 4, reach / 4}) {
        if (random_() % 2) add_contour(x + dx, y + dy, reach / 4, depth + 1);
      }
    }
  }

  std::mt19937 random_;
  bool reversed_;
};

TEST(Tessellator, CoversRandomPolygonsExactlyOrSaysSo) {
  constexpr unsigned kPolygons = 2000;
  unsigned refused = 0;
  // Edge flags are needed here, since boundary_length adds up only edges whose flag is set. A
  // bridge or diagonal flagged by mistake would make it longer than the perimeter.
  Tessellation t(true);
  for (unsigned seed = 0; seed < kPolygons; ++seed) {
    const RandomPolygon polygon(seed);
    t.run(polygon.contours);
    if (t.errors.empty()) {
      ASSERT_NEAR(t.covered_area(), polygon.area, 1e-6) << "seed " << seed;
      ASSERT_NEAR(t.boundary_length, polygon.perimeter, 1e-6) << "seed " << seed;
    } else {
      ASSERT_THAT(t.errors, ElementsAre(GLU_TESS_ERROR5)) << "seed " << seed;
      ++refused;
    }
  }
  // A valid polygon may still be refused, but only with GLU_TESS_ERROR5 and in fewer than 2000 /
  // 50 = 40 cases.
  EXPECT_LT(refused, kPolygons / 50);
}

}  // namespace
