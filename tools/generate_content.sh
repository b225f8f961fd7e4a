#!/usr/bin/env bash
# Builds the content generators (Release, in build/tools) and regenerates every generated file under content/ from
# the recipes in content/recipes/: sfx/ and music/ (sfxgen), voice/ (voicegen), art/ (artgen), meshes/ (meshgen),
# levels/ (levelgen), recipes possibly in subfolders; and the navigation meshes of the scenes with a NavSurface
# (navbake). levelgen's validator then checks every level against what the others made.
# Outputs depend only on the recipes, so a second run reports everything "unchanged".
#   tools/generate_content.sh            build and regenerate all
#   tools/generate_content.sh --check    also fail when anything changed (for CI: committed content is current)
#   tools/generate_content.sh --blender  also rebuild the models made by Blender scripts (tools/blender/), installing
#                                        Blender first if it is missing; without it they are only checked as current
set -euo pipefail
export LC_ALL=C
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/tools"
content="$root/content"
recipes="$content/recipes"
check=0
blender=0
for arg in "$@"; do
  case "$arg" in
    --check) check=1 ;;
    --blender) blender=1 ;;
    *) echo "usage: tools/generate_content.sh [--check] [--blender]" >&2; exit 2 ;;
  esac
done

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DINKTIDE_TESTS=OFF -DINKTIDE_BENCH=OFF \
  -DINKTIDE_SANITIZE=OFF >/dev/null
cmake --build "$build" -j"${INKTIDE_JOBS:-4}" --target sfxgen voicegen artgen meshgen levelgen navbake >/dev/null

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
mapfile -t levels < <(find "$recipes"/levels -name '*.level.json' 2>/dev/null | sort)
run sfxgen "${sounds[@]}"
run voicegen "${voices[@]}"
run artgen "${images[@]}"
run meshgen "${meshes[@]}"
# Blender is never needed to build or test: committed models are checked against their scripts' hashes.
if ((blender)); then
  installed="$(dpkg-query -W -f='${Status}\n' blender python3-numpy 2>/dev/null | grep -c 'install ok installed' || true)"
  if ((installed != 2)); then
    echo "generate_content: installing Blender (Debian's blender, python3-numpy for its glTF exporter)"
    sudo=(); [[ "$(id -u)" -eq 0 ]] || sudo=(sudo)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends blender python3-numpy
  fi
  python3 "$root/tools/blender/models.py" build "$content" | tee -a "$log" || status=1
elif ! python3 "$root/tools/blender/models.py" check "$content"; then
  ((check)) && status=1
fi
run levelgen "${levels[@]}"
# Until a chapter has a level of its own, its scene is the placeholder level under the chapter's name.
for chapter in ChapterOne ChapterTwo; do
  [[ -f "$recipes/levels/$chapter.level.json" ]] && continue
  target="$content/Scenes/$chapter.scene"
  if cmp -s "$content/Scenes/PlaceholderChapter.scene" "$target"; then
    echo "unchanged content/Scenes/$chapter.scene" | tee -a "$log"
  else
    cp "$content/Scenes/PlaceholderChapter.scene" "$target" && echo "wrote content/Scenes/$chapter.scene" | tee -a "$log"
  fi
done
# Navigation meshes are baked from the scenes as the other tools left them.
mapfile -t scenes < <(find "$content" -name '*.scene' | sort)
run navbake "${scenes[@]}"
if ((${#levels[@]})); then
  "$build/tools/levelgen/levelgen" --content "$content" --check "${levels[@]}" 2>&1 | sed "s|$root/||" || status=1
fi

if ((status != 0)); then
  echo "generate_content: some recipes failed (see above)" >&2
  exit 1
fi
if ((check)) && grep -q '^wrote ' "$log"; then
  echo "generate_content: generated content was out of date (files above marked 'wrote')" >&2
  exit 1
fi
