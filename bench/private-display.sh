# Sourced by the start-up benchmarks (startup.sh, first-paint-instructions.sh): a display and a
# desktop's buses of their own, so that nothing else on the machine is drawn on or asked.

# Starts Xvfb on a display number nobody holds (neither a lock file nor a socket of that number)
# and exports DISPLAY; $xvfb is its process, for the caller's trap to end.
start_private_display() {
  local display="" n
  for n in $(shuf -i 500-899 -n 40); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
  done
  [ -n "$display" ] || { echo "no free display number" >&2; exit 2; }
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
  xvfb=$!
  export DISPLAY="$display" QT_QPA_PLATFORM=xcb
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  xdpyinfo >/dev/null 2>&1 || { echo "Xvfb did not start on $display" >&2; exit 2; }
}

# As on a desktop, the accessibility bus's launcher runs from the first run on (the first program
# that asks for it would start it half-way through the runs otherwise). Needs the session bus.
start_accessibility_bus() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 || true
}
