#!/usr/bin/env bash
# Builds the content generators (Release, in build/tools) and regenerates every generated file under content/ from
# the recipes in content/recipes/: sfx/ and music/ (sfxgen), voice/ (voicegen), art/ (artgen), meshes/ (meshgen),
# recipes possibly in subfolders; and the navigation meshes of the scenes with a NavSurface (navbake).
# Outputs depend only on the recipes, so a second run reports everything "unchanged".
#   tools/generate_content.sh            build and regenerate all
#   tools/generate_content.sh --check    also fail when anything changed (for CI: committed content is current)
set -euo pipefail
export LC_ALL=C
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/tools"
content="$root/content"
recipes="$content/recipes"
check=0
[[ "${1:-}" == "--check" ]] && check=1

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DINKTIDE_TESTS=OFF -DINKTIDE_BENCH=OFF \
  -DINKTIDE_SANITIZE=OFF >/dev/null
cmake --build "$build" -j"${INKTIDE_JOBS:-6}" --target sfxgen voicegen artgen meshgen navbake >/dev/null

log="$(mktemp)"
trap 'rm -f "$log"' EXIT
status=0
run() {
  local tool="$1"
  shift
  local files=()
  local f
  for f in "$@"; do [[ -f "$f" ]] && files+=("$f"); done
  ((${#files[@]})) || return 0
  "$build/tools/$tool/$tool" --content "$content" "${files[@]}" | sed "s|$root/||" | tee -a "$log" || status=1
}
recipes_in() { find "$@" -name '*.json' 2>/dev/null | sort; }
mapfile -t sounds < <(recipes_in "$recipes"/sfx "$recipes"/music)
mapfile -t voices < <(recipes_in "$recipes"/voice)
mapfile -t images < <(recipes_in "$recipes"/art)
mapfile -t meshes < <(recipes_in "$recipes"/meshes)
run sfxgen "${sounds[@]}"
run voicegen "${voices[@]}"
run artgen "${images[@]}"
run meshgen "${meshes[@]}"
# Last: navigation meshes are baked from the scenes as the other tools left them.
mapfile -t scenes < <(find "$content" -name '*.scene' | sort)
run navbake "${scenes[@]}"

if ((status != 0)); then
  echo "generate_content: some recipes failed (see above)" >&2
  exit 1
fi
if ((check)) && grep -q '^wrote ' "$log"; then
  echo "generate_content: generated content was out of date (files above marked 'wrote')" >&2
  exit 1
fi
