#!/usr/bin/env bash
# A copy of tools/blender and of the committed Blender models: current as committed; stale (exit 1, naming the model)
# once a script, or the helper library every script uses, changes; and stale when a model's sidecar is missing.
set -euo pipefail
root="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tools" "$work/content"
cp -r "$root/tools/blender" "$work/tools/"
cp -r "$root/content/Models" "$work/content/"
check() { python3 "$work/tools/blender/models.py" check "$work/content"; }
fail() { echo "FAIL: $*" >&2; exit 1; }

check >/dev/null || fail "the committed models should be current"
script="$(ls "$work/tools/blender/scripts/"*.py | head -1)"
echo "# touched" >> "$script"
out="$(check)" && fail "a changed script should make its model stale"
grep -q "^stale content/Models/.*\.glb: its script changed" <<<"$out" || fail "unexpected report: $out"
cp "$root/tools/blender/scripts/$(basename "$script")" "$script"
check >/dev/null || fail "restoring the script should make the model current again"
echo "# touched" >> "$work/tools/blender/lib/inktide_blender.py"
check >/dev/null && fail "a changed helper library should make every model stale"
cp "$root/tools/blender/lib/inktide_blender.py" "$work/tools/blender/lib/"
find "$work/content" -name '*.glb.source.json' -delete
out="$(check)" && fail "a model without its sidecar should be stale"
grep -q "no readable sidecar" <<<"$out" || fail "unexpected report: $out"
echo "ok"
