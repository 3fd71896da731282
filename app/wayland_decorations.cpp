#include "app/wayland_decorations.h"

#ifdef CET_HAVE_WAYLAND_CLIENT
#include <wayland-client.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#endif

namespace cet::app {

#ifdef CET_HAVE_WAYLAND_CLIENT
namespace {

// The global a compositor offers when it decorates windows on request; Qt's
// xdg-shell plugin binds it and asks for server-side decorations.
constexpr const char* kDecorationManager = "zxdg_decoration_manager_v1";

void onGlobal(void* offered, wl_registry* /*registry*/, std::uint32_t /*name*/,
              const char* interface, std::uint32_t /*version*/) {
  if (std::strcmp(interface, kDecorationManager) == 0) *static_cast<bool*>(offered) = true;
}

void onGlobalRemove(void* /*offered*/, wl_registry* /*registry*/, std::uint32_t /*name*/) {}

constexpr wl_registry_listener kRegistryListener{onGlobal, onGlobalRemove};

}  // namespace

bool compositorOffersDecorations() {
  if (std::getenv("WAYLAND_SOCKET") != nullptr) return false;
  wl_display* display = wl_display_connect(nullptr);
  if (display == nullptr) return false;
  bool offered = false;
  wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &kRegistryListener, &offered);
  // The compositor announces every global before it answers the roundtrip.
  const bool answered = wl_display_roundtrip(display) >= 0;
  wl_registry_destroy(registry);
  wl_display_disconnect(display);
  return answered && offered;
}
#else
bool compositorOffersDecorations() { return false; }
#endif

}  // namespace cet::app
