#!/usr/bin/env bash
# Installs what is missing, builds, and starts the Game (or, with --editor, the Editor) in a
# scratch project folder, build/project. When that folder has no data\ yet, MakeSample
# writes the sample project there first; files already in the folder are kept.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(cd "$here/.." && pwd)
program=Game.exe
[ "${1:-}" = "--editor" ] && program=Editor.exe
"$here/setup.sh"
arch=$("$here/run-arch")
"$here/build.sh" "$arch" Game Editor Vox MakeSample
bin=$top/build/$arch/bin
project=$top/build/project
winerun=("$here/wine-run" --root "$top/build/$arch/wine")
if [ ! -d "$project/data" ]; then
  fresh=$top/build/project.sample
  rm -rf "$fresh"
  "${winerun[@]}" --cwd "$top/build" "$bin/MakeSample.exe" project.sample
  mkdir -p "$project"
  cp -rn "$fresh/." "$project/"
  rm -rf "$fresh"
fi
# The Editor finds the Game among the programs of the project folder.
cp "$bin/Game.exe" "$bin/Editor.exe" "$bin/Vox.dll" "$project/"
exec "${winerun[@]}" --cwd "$project" "$project/$program"
