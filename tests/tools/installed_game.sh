#!/usr/bin/env bash
# installed_game.sh BUILD: an install into a fresh prefix has a desktop entry whose program and icon are there, and the
# game it gives, started from another working folder, plays in a window and carries on from its save.
set -euo pipefail
build=$(readlink -f "$1")
here=$(dirname "$(readlink -f "$0")")
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
entry=$prefix/share/applications/glimwash.desktop
program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
icon=$(sed -n 's/^Icon=//p' "$entry")
[[ -x $prefix/bin/$program ]] || { echo "The entry starts $program, which was not installed"; exit 1; }
compgen -G "$prefix/share/icons/hicolor/*/apps/$icon.*" >/dev/null || { echo "No icon $icon was installed"; exit 1; }

cd /
python3 "$here/resumes_from_save.py" "$prefix/bin/$program"
