/*
 * Runs Xvfb processes, connects to them and reads drawables back as rows of pixels. The XServer
 * constructor forks a child that becomes Xvfb, then waits on a pipe for the display number, which
 * XConnection uses to connect. Connections share one error list and one count: the first installs
 * the collecting handler and the last puts the outer one back.
 */
#include "tests/X/x_server.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <stdexcept>
#include <utility>

namespace {

[[noreturn]] void become_server(pid_t parent, int report_fd, const std::string& screen) {
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  // A parent that died between the fork and the prctl call would never trigger the signal, so the
  // child checks that it still has the same one.
  if (getppid() != parent) _exit(1);
  // Servers that start together complain of the numbers that the others took.
  const int nowhere = open("/dev/null", O_WRONLY);
  dup2(nowhere, STDOUT_FILENO);
  dup2(nowhere, STDERR_FILENO);
  // The pipe ends close on exec, but dup makes a copy without that flag, so the server inherits
  // just the descriptor it reports on.
  execlp("Xvfb", "Xvfb", "-displayfd", std::to_string(dup(report_fd)).c_str(), "-screen", "0",
         screen.c_str(), "-extension", "GLX", "-nolisten", "tcp", "-noreset", nullptr);
  // Reached only when exec fails. The exit closes the child's pipe end, which ends the parent's
  // read.
  _exit(1);
}

std::vector<int> errors;
int open_connections;
XErrorHandler outer_handler;

int collect_error(Display*, XErrorEvent* event) {
  errors.push_back(event->error_code);
  return 0;
}

}  // namespace

XServer::XServer(int depth, int width, int height) {
  const std::string screen =
      std::to_string(width) + "x" + std::to_string(height) + "x" + std::to_string(depth);
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe to Xvfb");
  const pid_t parent = getpid();
  pid_ = fork();
  if (pid_ == 0) become_server(parent, ends[1], screen);
  // While the parent held this end open, the read below could never see the end of the pipe if the
  // child died.
  close(ends[1]);

  // The server writes its display number when it is ready.
  name_ = ":";
  // A report of "99" and a newline gives ":99"; a pipe that closes without a byte leaves ":".
  for (char c; read(ends[0], &c, 1) == 1 && c != '\n';) name_ += c;
  close(ends[0]);
  if (name_ == ":") throw std::runtime_error("Xvfb did not start with the screen " + screen);
}

// With WNOHANG, waitpid gives 0 only for a child of this process that is still running. It gives
// -1 in a forked copy and the pid if the server has already exited.
XServer::~XServer() {
  // In a forked death test, the server is not ours to stop.
  if (waitpid(pid_, nullptr, WNOHANG) != 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}

XServer& XServer::shared(int depth) {
  static std::map<int, XServer> servers;
  // The server is built in place, and only when the depth has none yet, since an XServer can be
  // neither copied nor moved.
  return servers.try_emplace(depth, depth).first->second;
}

XPixels pixels_of(XImage& image) {
  XPixels rows(image.height);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) rows[y].push_back(XGetPixel(&image, x, y));
  }
  return rows;
}

XConnection::XConnection(const XServer& server) : display_(XOpenDisplay(server.name())) {
  if (!display_) throw std::runtime_error(std::string("cannot connect to ") + server.name());
  // A failed connection throws before it is counted, as its destructor will not run to take it off
  // again.
  if (open_connections++ == 0) outer_handler = XSetErrorHandler(collect_error);
}

XConnection::~XConnection() {
  close();
  // Closing first lets the last errors arrive while the collector is still installed. The exchange
  // empties the list, so they do not fail the next test as well.
  EXPECT_THAT(std::exchange(errors, {}), testing::IsEmpty()) << "X errors";
  if (--open_connections == 0) {
    EXPECT_EQ(XSetErrorHandler(outer_handler), collect_error) << "the error handler was replaced";
  }
}

void XConnection::close() {
  if (display_) XCloseDisplay(std::exchange(display_, nullptr));
}

XVisualInfo XConnection::visual(int visual_class, int depth) const {
  XVisualInfo info;
  if (!XMatchVisualInfo(display_, 0, depth ? depth : DefaultDepth(display_, 0), visual_class,
                        &info)) {
    throw std::runtime_error("no visual of class " + std::to_string(visual_class));
  }
  return info;
}

Colormap XConnection::make_colormap(const XVisualInfo& info) const {
  return XCreateColormap(display_, root(), info.visual, AllocNone);
}

Window XConnection::make_window(const XVisualInfo& info, int width, int height,
                                Colormap colormap) const {
  // The zeroed pixels matter for the border too: a window whose depth differs from its parent's
  // fails with BadMatch if it has no border pixel or colormap of its own.
  XSetWindowAttributes attributes{};
  attributes.colormap = colormap ? colormap : make_colormap(info);
  const Window window =
      XCreateWindow(display_, root(), 0, 0, width, height, 0, info.depth, InputOutput, info.visual,
                    CWColormap | CWBackPixel | CWBorderPixel, &attributes);
  XMapRaised(display_, window);
  XSync(display_, False);
  return window;
}

Pixmap XConnection::make_pixmap(int depth, int width, int height) const {
  const Pixmap pixmap = XCreatePixmap(display_, root(), width, height, depth);
  // A new pixmap has undefined contents, and a GC with no values set draws with foreground 0.
  const GC gc = XCreateGC(display_, pixmap, 0, nullptr);
  XFillRectangle(display_, pixmap, gc, 0, 0, width, height);
  XFreeGC(display_, gc);
  return pixmap;
}

XPixels XConnection::pixels(Drawable drawable) const {
  Window top;
  int x, y;
  // X errors do not end the process here, so the sizes start at 0 in case XGetGeometry fails and
  // leaves them unset.
  unsigned width = 0, height = 0, border, depth;
  XGetGeometry(display_, drawable, &top, &x, &y, &width, &height, &border, &depth);
  XImage* image = XGetImage(display_, drawable, 0, 0, width, height, AllPlanes, ZPixmap);
  if (!image) throw std::runtime_error("the drawable cannot be read");
  XPixels rows = pixels_of(*image);
  XDestroyImage(image);
  return rows;
}

std::vector<int> XConnection::take_errors() const {
  XSync(display_, False);
  return std::exchange(errors, {});
}
