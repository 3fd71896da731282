// The start-up question to the Wayland compositor, put to a compositor of the
// test's own that offers the globals each case names and counts its clients.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <wayland-server.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/wayland_decorations.h"

namespace cet::app {
namespace {

// A compositor on its own thread, listening on WAYLAND_DISPLAY in a runtime
// folder of its own, that offers globals by name (the probe reads nothing
// else) and counts the connections made and those still open.
class Compositor {
 public:
  explicit Compositor(const std::vector<const char*>& globals) : display_(wl_display_create()) {
    interfaces_.reserve(globals.size());
    for (const char* name : globals) {
      interfaces_.push_back(wl_interface{name, 1, 0, nullptr, 0, nullptr});
      wl_global_create(display_, &interfaces_.back(), 1, nullptr, &bindNothing);
    }
    created_.listener.notify = &onClientCreated;
    created_.compositor = this;
    wl_display_add_client_created_listener(display_, &created_.listener);
    EXPECT_EQ(wl_display_add_socket(display_, kSocket), 0);
    thread_ = std::thread([this] { run(); });
  }
  ~Compositor() {
    stop_ = true;
    thread_.join();
    wl_display_destroy_clients(display_);
    wl_display_destroy(display_);
  }
  Compositor(const Compositor&) = delete;
  Compositor& operator=(const Compositor&) = delete;

  int connections() const { return connections_; }
  // Waits up to a second for every client to have gone; the number left.
  int clientsLeftAfterWaiting() const {
    for (int i = 0; i < 100 && open_ > 0; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return open_;
  }

  static constexpr const char* kSocket = "cet-test-compositor";

 private:
  struct CreatedListener {
    wl_listener listener;  // first, so that the notified pointer is this struct's
    Compositor* compositor;
  };

  static void bindNothing(wl_client* /*client*/, void* /*data*/, std::uint32_t /*version*/,
                          std::uint32_t /*id*/) {}
  static void onClientCreated(wl_listener* listener, void* /*client*/) {
    ++reinterpret_cast<CreatedListener*>(listener)->compositor->connections_;
  }

  void run() {
    wl_event_loop* loop = wl_display_get_event_loop(display_);
    while (!stop_) {
      wl_event_loop_dispatch(loop, 10);
      wl_display_flush_clients(display_);
      open_ = wl_list_length(wl_display_get_client_list(display_));
    }
  }

  wl_display* display_;
  std::vector<wl_interface> interfaces_;
  CreatedListener created_{};
  std::atomic<int> connections_{0};
  std::atomic<int> open_{0};
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// Each test has a runtime folder of its own and names the compositor's socket.
class CompositorDecorations : public ::testing::Test {
 protected:
  void SetUp() override {
    runtime_ =
        std::filesystem::temp_directory_path() /
        ("cet-wayland-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(runtime_);
    setenv("XDG_RUNTIME_DIR", runtime_.c_str(), 1);
    setenv("WAYLAND_DISPLAY", Compositor::kSocket, 1);
    unsetenv("WAYLAND_SOCKET");
  }
  void TearDown() override { std::filesystem::remove_all(runtime_); }

  std::filesystem::path runtime_;
};

TEST_F(CompositorDecorations, FoundAmongTheGlobalsOnlyWhenOffered) {
  struct Case {
    const char* compositor;
    std::vector<const char*> globals;
    bool offers;
  };
  const std::vector<Case> cases = {
      {"like KWin or sway",
       {"wl_compositor", "wl_shm", "xdg_wm_base", "zxdg_decoration_manager_v1", "wl_seat"},
       true},
      {"offering it alone", {"zxdg_decoration_manager_v1"}, true},
      {"like weston or mutter",
       {"wl_compositor", "wl_shm", "xdg_wm_base", "zwp_text_input_manager_v3", "wl_seat"},
       false},
      {"with KDE's older protocol only",
       {"wl_compositor", "xdg_wm_base", "org_kde_kwin_server_decoration_manager"},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.compositor);
    const Compositor compositor(c.globals);
    EXPECT_EQ(compositorOffersDecorations(), c.offers);
    EXPECT_EQ(compositor.connections(), 1);
    EXPECT_EQ(compositor.clientsLeftAfterWaiting(), 0) << "the probe stays connected";
  }
}

TEST_F(CompositorDecorations, NoCompositorMeansNone) {
  EXPECT_FALSE(compositorOffersDecorations());
}

// A connection handed over as a file descriptor can be taken only once, and
// it is Qt's: the probe leaves it alone rather than take it.
TEST_F(CompositorDecorations, HandedOverConnectionIsLeftAlone) {
  const Compositor compositor({"zxdg_decoration_manager_v1"});
  const int connection = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(connection, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string path = (runtime_ / Compositor::kSocket).string();
  path.copy(address.sun_path, sizeof address.sun_path - 1);
  ASSERT_EQ(connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  const std::string handedOver = std::to_string(connection);
  setenv("WAYLAND_SOCKET", handedOver.c_str(), 1);
  EXPECT_FALSE(compositorOffersDecorations());
  const char* left = std::getenv("WAYLAND_SOCKET");
  EXPECT_EQ(left == nullptr ? std::string() : std::string(left), handedOver);
  close(connection);
}

}  // namespace
}  // namespace cet::app
