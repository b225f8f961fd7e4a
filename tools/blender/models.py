#!/usr/bin/env python3
"""The Blender models: which script makes which model, whether a committed model is current, and regenerating them.

    tools/blender/models.py check CONTENT      lists stale models ("stale <model>: ..."); exit 1 if any
    tools/blender/models.py build CONTENT      runs Blender on every script, writing changed models and sidecars

A model is current when its sidecar (<model>.glb.source.json) holds the hash of what made it: the script, the
runner and the helper library. So a stale model is seen without Blender; only `build` needs it."""
import hashlib
import json
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))


def scripts():
    folder = os.path.join(HERE, "scripts")
    return sorted(os.path.join(folder, f) for f in os.listdir(folder) if f.endswith(".py"))


def output_of(script):
    match = re.search(r'^OUTPUT\s*=\s*"([^"]+)"', open(script, encoding="utf-8").read(), re.M)
    if not match:
        raise SystemExit(f"blender: {os.path.relpath(script, ROOT)}: no OUTPUT = \"Models/...\" line")
    return match.group(1)


def source_hash(script):
    """The script, the runner and the helper library, each by path and bytes."""
    files = [script, os.path.join(HERE, "run.py")]
    lib = os.path.join(HERE, "lib")
    files += sorted(os.path.join(lib, f) for f in os.listdir(lib) if f.endswith(".py"))
    digest = hashlib.sha256()
    for path in files:
        digest.update(os.path.relpath(path, ROOT).encode() + b"\0" + open(path, "rb").read() + b"\0")
    return digest.hexdigest()


def sidecar(script, content):
    return os.path.join(content, output_of(script) + ".glb.source.json")


def stale_reason(script, content):
    model = os.path.join(content, output_of(script) + ".glb")
    if not os.path.exists(model):
        return "not built"
    try:
        recorded = json.load(open(sidecar(script, content), encoding="utf-8")).get("sha256")
    except (OSError, ValueError):
        return "no readable sidecar"
    return None if recorded == source_hash(script) else "its script changed since it was built"


def write_if_changed(path, data):
    if os.path.exists(path) and open(path, "rb").read() == data:
        return False
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + ".tmp"
    open(tmp, "wb").write(data)
    os.replace(tmp, path)
    return True


def blender_env():
    """The environment without a Python version manager's folders: Debian's Blender embeds the system Python, and a
    pyenv interpreter running this script would lend it a library without the exporter's numpy."""
    env = {k: v for k, v in os.environ.items() if not k.startswith("PYENV") and not k.startswith("PYTHONHOME")}
    env["PATH"] = os.pathsep.join(p for p in env.get("PATH", "").split(os.pathsep) if ".pyenv" not in p)
    return env


def build(script, content):
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "model.glb")
        run = subprocess.run(["blender", "--background", "--factory-startup", "--python", os.path.join(HERE, "run.py"),
                              "--", script, out], capture_output=True, text=True, env=blender_env())
        if run.returncode != 0 or not os.path.exists(out):
            sys.stderr.write(run.stdout[-2000:] + run.stderr[-2000:])
            raise SystemExit(f"blender: {os.path.relpath(script, ROOT)}: Blender failed")
        model = os.path.join(content, output_of(script) + ".glb")
        wrote = write_if_changed(model, open(out, "rb").read())
    version = subprocess.run(["blender", "--version"], capture_output=True, text=True,
                             env=blender_env()).stdout.split("\n")[0].strip()
    record = {"script": os.path.relpath(script, ROOT), "sha256": source_hash(script), "blender": version}
    write_if_changed(sidecar(script, content), (json.dumps(record, indent=2, sort_keys=True) + "\n").encode())
    return ("wrote " if wrote else "unchanged ") + os.path.relpath(model, ROOT)


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("check", "build"):
        raise SystemExit(__doc__)
    mode, content = sys.argv[1], sys.argv[2]
    stale = 0
    for script in scripts():
        if mode == "build":
            print(build(script, content))
            continue
        reason = stale_reason(script, content)
        if reason:
            stale += 1
            print(f"stale {os.path.relpath(os.path.join(content, output_of(script) + '.glb'), ROOT)}: {reason} "
                  "(tools/generate_content.sh --blender rebuilds it)")
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
