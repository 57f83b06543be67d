// The demo and the example as a user meets them: built programs in windows of their own.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <set>
#include <thread>

#include "tests/X/x_server.h"

// After GoogleTest, like every X11 header.
#include <X11/keysym.h>

namespace {

using namespace std::chrono_literals;

// Larger than the window of either program.
constexpr int kScreenWidth = 1024, kScreenHeight = 768;

// Polls every 20 ms for up to a minute. The condition may consume something, such as an event or
// an exit status, because it is not called again once it has held.
bool eventually(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

// The test stands in for the window manager.
class WindowedProgram : public testing::Test {
 protected:
  ~WindowedProgram() override {
    // Zero means not started or already reaped, and -1 a failed fork. Passed to kill, either would
    // signal far more than one process.
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }

  void start(const char* program, const char* argument = nullptr) {
    const ScopedEnv display("DISPLAY", server_.name());
    // Selected and synchronized before the fork, so the program cannot map its window unnoticed.
    XSelectInput(x_, x_.root(), SubstructureNotifyMask);
    XSync(x_, False);
    pid_ = fork();
    if (pid_ == 0) {
      // A null argument simply ends the list early.
      execl(program, program, argument, nullptr);
      // Leaves the child without running the exit handlers it inherited from the test.
      _exit(127);
    }
    XEvent event;
    ASSERT_TRUE(eventually([&] { return XCheckTypedEvent(x_, MapNotify, &event); })) << "no window";
    window_ = event.xmap.window;
  }

  void expect_picture_to_follow_a_resize() {
    ASSERT_TRUE(eventually([&] { return is_shaded_from_row(0); })) << "nothing was drawn";
    // Only rows below the old height count after the resize, so the earlier drawing cannot pass
    // for the new one.
    const size_t old_height = x_.pixels(window_).size();
    XResizeWindow(x_, window_, kScreenWidth, kScreenHeight);
    EXPECT_TRUE(eventually([&] { return is_shaded_from_row(old_height); })) << "it did not grow";
  }

  void press(KeySym key) {
    XEvent event{};
    event.xkey.type = KeyPress;
    event.xkey.keycode = XKeysymToKeycode(x_, key);
    send(event);
  }

  void click_close_button() {
    XEvent event{};
    event.xclient.type = ClientMessage;
    // The message a window manager sends for its close button.
    event.xclient.message_type = XInternAtom(x_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(x_, "WM_DELETE_WINDOW", False));
    send(event);
  }

  void expect_clean_exit() {
    int status = -1;
    // With WNOHANG, waitpid returns 0 while the program still runs.
    ASSERT_TRUE(eventually([&] { return waitpid(pid_, &status, WNOHANG) == pid_; })) << "it ran on";
    // Reaped, so the destructor must not signal this ID, which may be reused.
    pid_ = 0;
    EXPECT_EQ(status, 0);
  }

 private:
  bool is_shaded_from_row(size_t first) const {
    // Enough distinct values to rule out a plain background. With no rows from `first` on, the set
    // stays empty and the answer is false.
    constexpr size_t kFewestShades = 32;
    const XPixels rows = x_.pixels(window_);
    std::set<unsigned long> colors;
    for (size_t y = first; y < rows.size() && colors.size() < kFewestShades; ++y) {
      colors.insert(rows[y].begin(), rows[y].end());
    }
    return colors.size() >= kFewestShades;
  }

  void send(XEvent event) {
    event.xany.window = window_;
    // With an empty mask the event goes to the client that created the window, whatever it
    // selected.
    XSendEvent(x_, window_, False, NoEventMask, &event);
    XFlush(x_);
  }

  // Declared before the connection, so it is destroyed after it.
  const XServer server_{24, kScreenWidth, kScreenHeight};
  const XConnection x_{server_};
  pid_t pid_ = 0;
  Window window_ = None;
};

TEST_F(WindowedProgram, TheDemoEndsOnEscape) {
  ASSERT_NO_FATAL_FAILURE(start(DEMO_PROGRAM, "--window"));
  expect_picture_to_follow_a_resize();
  press(XK_Escape);
  expect_clean_exit();
}

TEST_F(WindowedProgram, TheDemoEndsOnTheCloseButtonButNotOnOtherKeys) {
  ASSERT_NO_FATAL_FAILURE(start(DEMO_PROGRAM, "--window"));
  // Sent before the resize: a program that wrongly ended on this key could not redraw.
  press(XK_a);
  expect_picture_to_follow_a_resize();
  click_close_button();
  expect_clean_exit();
}

TEST_F(WindowedProgram, TheExampleEndsOnAnyKey) {
  ASSERT_NO_FATAL_FAILURE(start(WINDOW_EXAMPLE_PROGRAM));
  expect_picture_to_follow_a_resize();
  press(XK_a);
  expect_clean_exit();
}

}  // namespace
