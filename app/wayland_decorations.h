// Whether the Wayland compositor draws window decorations itself.
#pragma once

namespace cet::app {

// Asks the compositor (WAYLAND_DISPLAY, as Qt finds it) whether it offers
// server-side decorations (xdg-decoration, as KDE's KWin and wlroots
// compositors do; GNOME's mutter and weston do not): one connection, one
// roundtrip to read the registry, then it disconnects. False when there is no
// compositor to ask, when the program is built without libwayland-client, and
// when the connection was handed over as WAYLAND_SOCKET (there is only one,
// and it is Qt's).
bool compositorOffersDecorations();

}  // namespace cet::app
