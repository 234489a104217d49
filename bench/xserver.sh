# Sourced by the benchmarks: an X server for their windows. With
# BENCH_DISPLAY=:N the server already running there is used; otherwise an Xvfb
# is started on a display number that no running server holds, its log in
# $WORK and its process in XVFB_PID for the caller's clean-up (Debian: xvfb,
# x11-utils for xdpyinfo).
XVFB_PID=
start_x_server() {
    if [ -n "${BENCH_DISPLAY:-}" ]; then
        export DISPLAY=$BENCH_DISPLAY
    else
        local number=90
        while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do
            number=$((number + 1))
        done
        Xvfb ":$number" -screen 0 1280x800x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
        XVFB_PID=$!
        export DISPLAY=":$number"
    fi
    for _ in $(seq 100); do
        xdpyinfo >/dev/null 2>&1 && return 0
        sleep 0.05
    done
    echo "no X server on $DISPLAY" >&2
    exit 1
}

# For a benchmark that needs nothing else ended: makes the work folder $WORK,
# starts the X server, and on exit stops the server it started and removes the
# folder.
start_work_and_x_server() {
    WORK=$(mktemp -d)
    trap 'if [ -n "$XVFB_PID" ]; then kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null; fi; rm -rf "$WORK"' EXIT
    start_x_server
}
