#!/bin/sh
# Runs a command on a D-Bus session of its own where GNOME Keyring serves the Secret Service,
# unlocked, with its keyrings in a temporary folder: the secret store of the tests.
#   with-secret-service.sh COMMAND [ARG...]
set -eu
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
export XDG_DATA_HOME="$dir/data" XDG_CACHE_HOME="$dir/cache" XDG_RUNTIME_DIR="$dir/run"
mkdir -p "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
status=0
dbus-run-session -- sh -c 'printf test-keyring | gnome-keyring-daemon --unlock --components=secrets >/dev/null &&
  exec "$@"' sh "$@" || status=$?
exit "$status"
