#!/usr/bin/env bash
# Installs what is missing, builds, and starts the Game (or, with --editor, the Editor) in a
# scratch project folder, build/project.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(cd "$here/.." && pwd)
program=Game.exe
[ "${1:-}" = "--editor" ] && program=Editor.exe
"$here/setup.sh"
arch=$("$here/run-arch")
"$here/build.sh" "$arch" "${program%.exe}"
mkdir -p "$top/build/project"
exec "$here/wine-run" --root "$top/build/$arch/wine" --cwd "$top/build/project" "$top/build/$arch/bin/$program"
