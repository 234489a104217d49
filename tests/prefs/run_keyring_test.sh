#!/bin/sh
# Runs the keyring test inside a private D-Bus session with an unlocked,
# empty-password keyring in a temporary home; without the keyring packages the
# test runs bare and skips itself.
test_binary=$1
if ! command -v dbus-run-session >/dev/null 2>&1 || ! command -v gnome-keyring-daemon >/dev/null 2>&1; then
    TALLYMOOR_KEYRING=missing exec "$test_binary"
fi
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/.local/share/keyrings"
printf 'login' >"$home/.local/share/keyrings/default"
printf '[keyring]\ndisplay-name=login\nctime=0\nmtime=0\nlock-on-idle=false\nlock-after=false\n' \
    >"$home/.local/share/keyrings/login.keyring"
chmod 700 "$home/.local/share/keyrings"
chmod 600 "$home/.local/share/keyrings/default" "$home/.local/share/keyrings/login.keyring"
HOME=$home XDG_DATA_HOME=$home/.local/share TALLYMOOR_KEYRING=running \
    dbus-run-session -- sh -c '
        eval "$(printf "" | gnome-keyring-daemon --unlock --components=secrets --daemonize)"
        export GNOME_KEYRING_CONTROL
        "$0"; status=$?
        kill "$GNOME_KEYRING_PID" 2>/dev/null
        exit $status' "$test_binary"
