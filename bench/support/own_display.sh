# Sourced by the benchmark scripts that need a display: start_own_display
# starts a virtual X server of the script's own on a free display (Xvfb
# -displayfd) and points DISPLAY at it; stop_own_display ends that server,
# by its PID, and nothing else.
own_display_pid=""

start_own_display() {
  local dir number=""
  dir="$(mktemp -d)"
  mkfifo "$dir/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$dir/display" >/dev/null 2>&1 &
  own_display_pid=$!
  # The server writes its display's number when it is ready to be used.
  read -r -t 20 number <"$dir/display" || true
  rm -rf "$dir"
  if [ -z "$number" ]; then
    echo "the virtual X server did not start" >&2
    stop_own_display
    return 1
  fi
  export DISPLAY=":$number"
}

stop_own_display() {
  if [ -n "$own_display_pid" ]; then
    kill "$own_display_pid" 2>/dev/null || true
    wait "$own_display_pid" 2>/dev/null || true
    own_display_pid=""
  fi
}
