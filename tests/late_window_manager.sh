#!/usr/bin/env bash
# The window mapped before any window manager runs, as a desktop's autostart
# may start it, on a 1366x768 screen at a scale (150 % unless given): once
# openbox comes and frames it, the whole frame, its title bar first and the
# total's row last, lies inside the work area, and again once a panel takes
# part of the work area. At 200 % the work area is smaller than band 6 at 75 %.
# Usage: late_window_manager.sh PROGRAM [SCALE]
set -euo pipefail
program="$1"
scale="${2:-1.5}"
work="$(mktemp -d)"
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  [ -s "$work/program.log" ] && sed 's/^/program: /' "$work/program.log" >&2
  exit 1
}

# A display number of Xvfb's own choosing, so that runs side by side never meet.
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(cat "$work/display")"

# Settings of its own: a zoom kept from another run must not decide the size.
HOME="$work" XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" \
  "$program" --paper cet6 2>"$work/program.log" &
program_pid=$!
pids+=("$program_pid")
window="$(timeout 20 xdotool search --sync --onlyvisible --pid "$program_pid" 2>/dev/null | head -1)" ||
  fail "the window was never mapped: $(cat "$work/program.log")"

# The window manager right after the window is mapped: the moment at which
# the title bar was left above the screen.
HOME="$work" openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
extents=""
for _ in $(seq 100); do
  extents="$(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')"
  [ -n "$extents" ] && break
  sleep 0.1
done
[ -n "$extents" ] || fail "openbox never framed the window: $(cat "$work/openbox.log")"
# The frame, title bar first, inside the work area: $1 says when.
check_inside() {
  local extents left right top bottom area_x area_y area_width area_height info x y width height
  extents="$(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')"
  IFS=, read -r left right top bottom <<<"$extents"
  IFS=, read -r area_x area_y area_width area_height _ <<<"$(xprop -root _NET_WORKAREA |
    sed -n 's/.*= //p' | tr -d ' ')"
  info="$(xwininfo -id "$window")"
  x="$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")"
  y="$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")"
  width="$(sed -n 's/.*Width: *//p' <<<"$info")"
  height="$(sed -n 's/.*Height: *//p' <<<"$info")"
  local frame_left=$((x - left)) frame_top=$((y - top))
  local frame_right=$((x + width + right)) frame_bottom=$((y + height + bottom))
  echo "$1: frame ${frame_left},${frame_top} to ${frame_right},${frame_bottom}" \
    "(window ${width}x${height} at ${x},${y}, extents ${extents});" \
    "work area ${area_width}x${area_height} at ${area_x},${area_y}"
  [ "$frame_top" -ge "$area_y" ] || fail "$1: the title bar is above the work area"
  [ "$frame_left" -ge "$area_x" ] || fail "$1: the frame is left of the work area"
  [ "$frame_bottom" -le $((area_y + area_height)) ] || fail "$1: the frame is below the work area"
  [ "$frame_right" -le $((area_x + area_width)) ] || fail "$1: the frame is right of the work area"
}

# The program's answer to its frame comes within the first seconds.
sleep 3
check_inside "framed"
# A panel along the top takes 60 pixels of the work area, as one starting
# after the window manager does.
xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "0, 60, 1366, 708"
sleep 1
check_inside "a panel above"
echo "PASS"
