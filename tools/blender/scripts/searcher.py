"""The Searcher: a hunched figure of ink, long arms hanging to its knees, its head thrust forward and its jaw
slack, dripping everywhere and melting into the puddle it stands in. A skin modifier grows the body round a graph
of points; 19 bones bend it; the clips Rise, Walk, Run, Lunge, Sink, Strike and Die are exported as the model's
animations ("Models/Characters/Searcher#Walk"). Blender is Z-up with the figure facing -Y (the engine's +Z).

The figure is symmetric, so it is exported without the usual left-right mirror: the mirror moves meshes but not
armatures, which would tear the skin off its bones."""
import math

import bmesh
import bpy
import mathutils

from inktide_blender import assign, material

OUTPUT = "Models/Characters/Searcher"
SEED = 22
MIRROR_X = False
FPS = 30

# Bones: name, parent, head, tail (metres, Blender axes).
BONES = [
    ("Root", None, (0, 0, 0), (0, 0, 0.3)),
    ("Hips", "Root", (0, 0.02, 0.72), (0, 0.0, 0.98)),
    ("Spine", "Hips", (0, 0.0, 0.98), (0, -0.08, 1.25)),
    ("Chest", "Spine", (0, -0.08, 1.25), (0, -0.22, 1.47)),
    ("Neck", "Chest", (0, -0.22, 1.47), (0, -0.33, 1.57)),
    ("Head", "Neck", (0, -0.33, 1.57), (0, -0.52, 1.6)),
    ("Jaw", "Head", (0, -0.35, 1.52), (0, -0.5, 1.42)),
]
for side, x in (("L", 1), ("R", -1)):
    BONES += [
        ("Shoulder." + side, "Chest", (0.07 * x, -0.2, 1.43), (0.25 * x, -0.18, 1.42)),
        ("UpperArm." + side, "Shoulder." + side, (0.25 * x, -0.18, 1.42), (0.33 * x, -0.21, 1.07)),
        ("Forearm." + side, "UpperArm." + side, (0.33 * x, -0.21, 1.07), (0.36 * x, -0.29, 0.7)),
        ("Hand." + side, "Forearm." + side, (0.36 * x, -0.29, 0.7), (0.37 * x, -0.33, 0.52)),
        ("Thigh." + side, "Hips", (0.12 * x, 0.0, 0.74), (0.16 * x, -0.06, 0.4)),
        ("Shin." + side, "Thigh." + side, (0.16 * x, -0.06, 0.4), (0.18 * x, 0.0, 0.06)),
    ]


def body_graph():
    """Points (position, radius across, radius front to back) and the edges between them."""
    points, edges = [], []

    def chain(coords, start=None):
        first = len(points)
        for c in coords:
            points.append(c)
        if start is not None:
            edges.append((start, first))
        edges.extend((i, i + 1) for i in range(first, len(points) - 1))
        return first, len(points) - 1

    # Torso up the bent back, from the pelvis to the skull.
    _, neck = chain([((0, 0.02, 0.7), 0.2, 0.17), ((0, 0.0, 0.98), 0.22, 0.18), ((0, -0.08, 1.22), 0.24, 0.19),
                     ((0, -0.2, 1.42), 0.2, 0.17), ((0, -0.3, 1.54), 0.09, 0.09)])
    _, crown = chain([((0, -0.36, 1.6), 0.13, 0.14), ((0, -0.46, 1.62), 0.14, 0.12), ((0, -0.56, 1.58), 0.09, 0.08)],
                     neck)
    # The slack jaw, hanging open below the skull.
    chain([((0, -0.44, 1.5), 0.09, 0.06), ((0, -0.52, 1.43), 0.06, 0.04)], neck + 1)
    for x in (1, -1):
        chest = 3
        _, hand = chain([((0.12 * x, -0.2, 1.43), 0.1, 0.09), ((0.26 * x, -0.18, 1.42), 0.09, 0.08),
                         ((0.33 * x, -0.21, 1.07), 0.065, 0.065), ((0.36 * x, -0.29, 0.7), 0.05, 0.05),
                         ((0.37 * x, -0.32, 0.55), 0.07, 0.05)], chest)
        for spread in (-1, 0, 1):  # three long claws
            chain([((0.37 * x + 0.03 * spread * x, -0.35 + 0.02 * abs(spread), 0.45), 0.025, 0.02),
                   ((0.38 * x + 0.05 * spread * x, -0.38, 0.34), 0.012, 0.01)], hand)
        # Legs, thickening as they melt into the floor.
        chain([((0.12 * x, 0.0, 0.72), 0.11, 0.11), ((0.16 * x, -0.06, 0.4), 0.09, 0.09),
               ((0.18 * x, 0.0, 0.12), 0.13, 0.13), ((0.2 * x, 0.02, 0.02), 0.2, 0.18)], 0)
    # Drips: from the jaw, the chest and the forearms, each ending in a drop.
    drips = [((0.0, -0.52, 1.42), 0.24), ((0.05, -0.47, 1.46), 0.16), ((0.14, -0.27, 1.28), 0.2),
             ((-0.12, -0.26, 1.3), 0.26), ((0.35, -0.25, 0.88), 0.18), ((-0.34, -0.24, 0.95), 0.22),
             ((0.0, -0.14, 1.1), 0.3)]
    for (x, y, z), length in drips:
        anchor = nearest(points, (x, y, z))
        chain([((x, y - 0.02, z - length * 0.35), 0.018, 0.018), ((x, y - 0.02, z - length * 0.8), 0.01, 0.01),
               ((x, y - 0.02, z - length), 0.024, 0.024)], anchor)
    return points, edges


def nearest(points, p):
    return min(range(len(points)), key=lambda i: (mathutils.Vector(points[i][0]) - mathutils.Vector(p)).length)


def skinned_body():
    points, edges = body_graph()
    mesh = bpy.data.meshes.new("BodyGraph")
    mesh.from_pydata([p for p, _, _ in points], edges, [])
    graph = bpy.data.objects.new("BodyGraph", mesh)
    bpy.context.collection.objects.link(graph)
    graph.modifiers.new("Skin", "SKIN")
    for i, (_, rx, ry) in enumerate(points):
        graph.data.skin_vertices[0].data[i].radius = (rx, ry)
    graph.data.skin_vertices[0].data[0].use_root = True
    graph.modifiers.new("Smooth", "SUBSURF").levels = 1
    depsgraph = bpy.context.evaluated_depsgraph_get()
    body = bpy.data.meshes.new_from_object(graph.evaluated_get(depsgraph))
    bpy.data.objects.remove(graph, do_unlink=True)
    bpy.data.meshes.remove(mesh)
    return body


def puddle():
    """The ink the figure melts into: a flat, wavy-edged pool round its feet."""
    verts, faces = [(0.0, -0.02, 0.004)], []
    segments = 40
    for s in range(segments):
        a = 2.0 * math.pi * s / segments
        r = 0.62 + 0.08 * math.sin(3 * a) + 0.05 * math.sin(7 * a + 1.0)
        verts.append((r * math.cos(a) * 1.1, r * math.sin(a) - 0.02, 0.004))
        faces.append((0, 1 + s, 1 + (s + 1) % segments))
    mesh = bpy.data.meshes.new("Puddle")
    mesh.from_pydata(verts, [], faces)
    return mesh


def merged(a, b, name):
    bm = bmesh.new()
    bm.from_mesh(a)
    bm.from_mesh(b)
    out = bpy.data.meshes.new(name)
    bm.to_mesh(out)
    bm.free()
    return out


def armature():
    data = bpy.data.armatures.new("Skeleton")
    rig = bpy.data.objects.new("Armature", data)
    bpy.context.collection.objects.link(rig)
    bpy.context.view_layer.objects.active = rig
    bpy.ops.object.mode_set(mode="EDIT")
    for name, parent, head, tail in BONES:
        bone = data.edit_bones.new(name)
        bone.head, bone.tail = head, tail
        bone.align_roll((0.0, -1.0, 0.0) if abs(tail[2] - head[2]) > abs(tail[1] - head[1]) else (0.0, 0.0, 1.0))
        if parent:
            bone.parent = data.edit_bones[parent]
            bone.use_connect = False
    bpy.ops.object.mode_set(mode="OBJECT")
    return rig


def segment_distance(p, a, b):
    ab = b - a
    t = max(0.0, min(1.0, (p - a).dot(ab) / max(ab.dot(ab), 1e-9)))
    return (p - (a + ab * t)).length


def bind(body, rig):
    """Each vertex to its three nearest bones, by inverse distance; the pool stays with the root."""
    bones = [(name, mathutils.Vector(h), mathutils.Vector(t)) for name, _, h, t in BONES if name != "Root"]
    groups = {name: body.vertex_groups.new(name=name) for name, _, _, _ in BONES}
    for v in body.data.vertices:
        p = v.co
        if p.z < 0.03:
            groups["Root"].add([v.index], 1.0, "REPLACE")
            continue
        near = sorted((segment_distance(p, h, t), name) for name, h, t in bones)[:3]
        weights = [(1.0 / (d * d + 1e-4) ** 2, name) for d, name in near]
        total = sum(w for w, _ in weights)
        ground = max(0.0, min(1.0, (0.16 - p.z) / 0.13))  # the feet melt into the pool
        for w, name in weights:
            groups[name].add([v.index], (1.0 - ground) * w / total, "REPLACE")
        if ground > 0.0:
            groups["Root"].add([v.index], ground, "REPLACE")
    body.parent = rig
    body.modifiers.new("Skin", "ARMATURE").object = rig


# Clips: per bone, keys of (seconds, (x, y, z) degrees about the armature's own axes at rest); "Root@" keys move
# the root (metres). Leaning forward is +x; an arm swings forward by -x.
def walk(length, lean, swing, stride, bob):
    half = length / 2
    keys = {
        "Spine": [(0, (lean, 0, 4)), (half, (lean + 4, 0, -4)), (length, (lean, 0, 4))],
        "Chest": [(0, (lean * 0.6, 0, -3)), (half, (lean * 0.6 + 3, 0, 3)), (length, (lean * 0.6, 0, -3))],
        "Head": [(0, (-8, 0, 6)), (half * 0.5, (-2, 0, 0)), (half, (-8, 0, -6)), (half * 1.5, (-2, 0, 0)),
                 (length, (-8, 0, 6))],
        "Jaw": [(0, (18, 0, 0)), (half, (26, 0, 0)), (length, (18, 0, 0))],
        "Root@": [(0, (0, 0, 0)), (half * 0.5, (0, 0, bob)), (half, (0, 0, 0)), (half * 1.5, (0, 0, bob)),
                  (length, (0, 0, 0))],
    }
    for side, phase in (("L", 0), ("R", half)):
        other = half - phase
        keys["UpperArm." + side] = [(phase, (-swing, 0, 0)), (other, (swing * 0.6, 0, 0)), (phase + length, (-swing, 0, 0))]
        keys["Forearm." + side] = [(0, (-12, 0, 0)), (half, (-20, 0, 0)), (length, (-12, 0, 0))]
        keys["Thigh." + side] = [(phase, (stride, 0, 0)), (other, (-stride * 0.7, 0, 0)), (phase + length, (stride, 0, 0))]
        keys["Shin." + side] = [(phase, (-stride * 0.8, 0, 0)), (other, (-4, 0, 0)), (phase + length, (-stride * 0.8, 0, 0))]
    return length, keys


CLIPS = {
    # Up out of the pool, unfolding as it comes.
    "Rise": (0.6, {"Root@": [(0, (0, 0, -1.7)), (0.45, (0, 0, -0.2)), (0.6, (0, 0, 0))],
                   "Spine": [(0, (40, 0, 0)), (0.6, (10, 0, 0))], "Chest": [(0, (30, 0, 0)), (0.6, (8, 0, 0))],
                   "Head": [(0, (35, 0, 0)), (0.6, (-6, 0, 0))],
                   "UpperArm.L": [(0, (-60, 0, -20)), (0.6, (-10, 0, 0))],
                   "UpperArm.R": [(0, (-60, 0, 20)), (0.6, (-10, 0, 0))]}),
    "Walk": walk(1.0, 10, 18, 22, 0.05),
    "Run": walk(0.6, 22, 32, 34, 0.08),
    # Lunging: bent low, arms reaching out for the player.
    "Lunge": walk(0.5, 30, 14, 38, 0.07),
    # Back down into the pool.
    "Sink": (0.6, {"Root@": [(0, (0, 0, 0)), (0.15, (0, 0, 0.05)), (0.6, (0, 0, -1.8))],
                   "Spine": [(0, (10, 0, 0)), (0.6, (45, 0, 0))], "Head": [(0, (0, 0, 0)), (0.6, (40, 0, 0))],
                   "UpperArm.L": [(0, (-10, 0, 0)), (0.6, (-70, 0, -30))],
                   "UpperArm.R": [(0, (-10, 0, 0)), (0.6, (-70, 0, 30))]}),
    # Rearing up and raking down at the player, then spilling.
    "Strike": (0.9, {"Spine": [(0, (10, 0, 0)), (0.25, (-15, 0, 0)), (0.45, (35, 0, 0)), (0.9, (50, 0, 0))],
                     "UpperArm.L": [(0, (-20, 0, 0)), (0.25, (-150, 0, -15)), (0.45, (-20, 0, 10)), (0.9, (10, 0, 0))],
                     "UpperArm.R": [(0, (-20, 0, 0)), (0.25, (-150, 0, 15)), (0.45, (-20, 0, -10)), (0.9, (10, 0, 0))],
                     "Jaw": [(0, (20, 0, 0)), (0.3, (45, 0, 0)), (0.9, (30, 0, 0))],
                     "Root@": [(0, (0, 0, 0)), (0.45, (0, -0.2, 0)), (0.9, (0, -0.25, -0.9))]}),
    # Struck down: thrown back, then collapsing into the pool.
    "Die": (0.9, {"Spine": [(0, (10, 0, 0)), (0.2, (-30, 0, 8)), (0.9, (-20, 0, 15))],
                  "Head": [(0, (0, 0, 0)), (0.2, (-40, 0, -10)), (0.9, (30, 0, 0))],
                  "UpperArm.L": [(0, (-10, 0, 0)), (0.2, (-80, 0, -40)), (0.9, (20, 0, -20))],
                  "UpperArm.R": [(0, (-10, 0, 0)), (0.2, (-60, 0, 50)), (0.9, (20, 0, 20))],
                  "Root@": [(0, (0, 0, 0)), (0.2, (0, 0.15, 0.05)), (0.9, (0, 0.3, -1.2))]}),
}


def keyframe_clip(rig, name, length, keys):
    action = bpy.data.actions.new(name)
    rig.animation_data.action = action
    for bone in rig.pose.bones:
        bone.rotation_mode = "QUATERNION"
    for bone_name, frames in keys.items():
        moves = bone_name.endswith("@")
        bone = rig.pose.bones[bone_name.rstrip("@")]
        rest = bone.bone.matrix_local.to_3x3()
        for t, (x, y, z) in frames:
            frame = 1 + round(t * FPS)
            if moves:
                bone.location = rest.inverted() @ mathutils.Vector((x, y, z))
                bone.keyframe_insert("location", frame=frame)
            else:
                turn = mathutils.Euler((math.radians(x), math.radians(y), math.radians(z)), "XYZ").to_matrix()
                bone.rotation_quaternion = (rest.inverted() @ turn @ rest).to_quaternion()
                bone.keyframe_insert("rotation_quaternion", frame=frame)
    track = rig.animation_data.nla_tracks.new()
    track.name = name
    track.strips.new(name, 1, action)
    rig.animation_data.action = None
    for bone in rig.pose.bones:  # back to rest for the next clip
        bone.location = (0, 0, 0)
        bone.rotation_quaternion = (1, 0, 0, 0)


def build():
    bpy.context.scene.render.fps = FPS
    body_mesh = merged(skinned_body(), puddle(), "Body")
    body = bpy.data.objects.new("Body", body_mesh)
    bpy.context.collection.objects.link(body)
    for poly in body.data.polygons:
        poly.use_smooth = True
    assign(body, material("Materials/Searchers/SearcherBody", (0.03, 0.03, 0.04, 1.0)))
    rig = armature()
    bind(body, rig)
    rig.animation_data_create()
    for name, (length, keys) in CLIPS.items():
        keyframe_clip(rig, name, length, keys)
    triangles = sum(len(p.vertices) - 2 for p in body.data.polygons)
    print(f"searcher: {triangles} triangles, {len(BONES)} bones")
