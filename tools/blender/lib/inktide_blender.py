"""Helpers for Inktide's Blender model scripts: an empty seeded scene, materials named by engine resource path,
and the fixed glTF export the engine reads."""
import math
import random

import bpy
import mathutils


def reset(seed):
    """Empties the factory scene (its cube, camera and light) and seeds every random source a script may use."""
    for obj in list(bpy.data.objects):
        bpy.data.objects.remove(obj, do_unlink=True)
    for mesh in list(bpy.data.meshes):
        bpy.data.meshes.remove(mesh)
    for mat in list(bpy.data.materials):
        bpy.data.materials.remove(mat)
    random.seed(seed)
    mathutils.noise.seed_set(seed)


def material(path, colour=(0.8, 0.8, 0.8, 1.0)):
    """A material named by the engine material's resource path ("Materials/Studio/Glass"): the glTF material name
    is the slot's name, and templates list the renderer's materials in slot order."""
    mat = bpy.data.materials.get(path) or bpy.data.materials.new(path)
    mat.diffuse_color = colour
    return mat


def assign(obj, *materials):
    for mat in materials:
        obj.data.materials.append(mat)


def to_engine_handedness():
    """The engine reads glTF positions as they are, in its left-handed space: mirroring every object across X keeps a
    model's right side on the engine's +X. Each object's pose is mirrored (S M S, so the tree stays as built) and
    each mesh's vertices, with its faces turned back outward."""
    mirror = mathutils.Matrix.Scale(-1.0, 4, (1.0, 0.0, 0.0))
    for obj in bpy.data.objects:
        obj.matrix_basis = mirror @ obj.matrix_basis @ mirror
        obj.matrix_parent_inverse = mirror @ obj.matrix_parent_inverse @ mirror
    for mesh in bpy.data.meshes:
        mesh.transform(mirror)
        mesh.flip_normals()


def export(path, mirror_x=True):
    """Binary glTF with settings fixed here, so the same script gives the same bytes."""
    if mirror_x:
        to_engine_handedness()
    bpy.ops.export_scene.gltf(
        filepath=path, export_format='GLB', export_yup=True, export_apply=True, export_texcoords=True,
        export_normals=True, export_colors=True, export_materials='EXPORT', export_cameras=False,
        export_lights=False, export_extras=False, export_animations=True, export_skins=True,
        export_morph=False, export_draco_mesh_compression_enable=False, export_copyright='',
        use_selection=False)


def radians(deg):
    return math.radians(deg)
