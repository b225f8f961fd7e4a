"""An ink bottle from the studio's supply shelves: a squat glass bottle turned on a lathe, a cork, and a paper
label. The example of the Blender route; figures with bones come the same way."""
import math

import bpy

from inktide_blender import assign, material

OUTPUT = "Models/Blender/InkBottle"
SEED = 7

# (radius, height) up the bottle's side, in metres.
PROFILE = [(0.0, 0.0), (0.045, 0.0), (0.052, 0.01), (0.055, 0.05), (0.05, 0.075), (0.028, 0.09), (0.018, 0.1),
           (0.018, 0.12), (0.021, 0.125), (0.0, 0.125)]


def lathe(name, profile, segments):
    verts, faces = [], []
    rings = len(profile)
    for s in range(segments):
        a = 2.0 * math.pi * s / segments
        for r, y in profile:
            verts.append((r * math.cos(a), r * math.sin(a), y))  # Blender is Z-up: the bottle stands on Z
    for s in range(segments):
        n = (s + 1) % segments
        for i in range(rings - 1):
            faces.append((s * rings + i, n * rings + i, n * rings + i + 1, s * rings + i + 1))
    mesh = bpy.data.meshes.new(name)
    mesh.from_pydata(verts, [], faces)
    mesh.validate()
    obj = bpy.data.objects.new(name, mesh)
    bpy.context.collection.objects.link(obj)
    return obj


def build():
    bottle = lathe("Bottle", PROFILE, 20)
    assign(bottle, material("Materials/Studio/InkGlossy", (0.02, 0.02, 0.03, 1.0)))
    for poly in bottle.data.polygons:
        poly.use_smooth = True
    cork = lathe("Cork", [(0.0, 0.118), (0.016, 0.118), (0.016, 0.142), (0.0, 0.142)], 12)
    assign(cork, material("Materials/Studio/Cardboard", (0.45, 0.33, 0.2, 1.0)))
    cork.parent = bottle
