#!/usr/bin/env bash
# Runs a command on an X display with a D-Bus session and the accessibility
# bus, starting whichever of them is missing, so that a desktop test runs the
# same from scripts/test.sh, from ctest alone or by hand.
set -euo pipefail
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1600x1000x24" "$0" "$@"
fi
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
  exec dbus-run-session -- "$0" "$@"
fi
# Asking for the address starts the accessibility bus (D-Bus activation of
# at-spi-bus-launcher); fall back to starting the launcher by hand.
address() {
  dbus-send --session --print-reply=literal --reply-timeout=5000 --dest=org.a11y.Bus \
    /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null
}
if ! address >/dev/null; then
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  for _ in $(seq 50); do address >/dev/null && break; sleep 0.1; done
fi
exec "$@"
