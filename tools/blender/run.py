"""Runs one Inktide model script inside Blender and exports its model:
    blender --background --factory-startup --python tools/blender/run.py -- SCRIPT OUTPUT.glb
The script defines SEED and build() (which makes the objects, named like the parts templates show) and may set
MIRROR_X = False."""
import importlib.util
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "lib"))
import inktide_blender  # noqa: E402

script, output = sys.argv[sys.argv.index("--") + 1:][:2]
spec = importlib.util.spec_from_file_location("model_script", script)
module = importlib.util.module_from_spec(spec)
spec.loader.exec_module(module)
inktide_blender.reset(module.SEED)
module.build()
# Armatures and their actions are not mirrored: a skinned figure sets MIRROR_X = False (build it symmetric about X).
inktide_blender.export(output, getattr(module, "MIRROR_X", True))
