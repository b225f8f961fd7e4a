/*
 * Gives compile-time names to the strings other code passes to ask for a tag, layer, axis,
 * template, scene or sprite, so that a mistyped name fails to compile instead of failing a lookup.
 * Each nested struct is a separate set, and the same text may stand in several sets with different
 * meanings. There is no state: the members are constant views of string literals, valid for the
 * whole run. Inheriting AssetLookupContent puts its sets under the same AssetLookup name, and a
 * struct added here under one of its names would hide it.
 */
#pragma once
// The names the code uses for tags, layers, input axes, templates, scenes and sprites, and (listed by the build from
// what content/ holds) every audio clip, material and material shader. The store matches every path ignoring case.
#include <string_view>

#include "framework/core/asset_lookup_content.hpp"

namespace QEL::Lookup {
// Audio, Materials and Shaders come from the content.
struct AssetLookup : AssetLookupContent {
// Comparing two string views checks length and exact case, so PLAYER equals "Player" but not
// "player". The identifiers put an underscore where a capital follows a lower-case letter, as in
// EDITOR_ONLY for "EditorOnly".
struct Tags {
  static constexpr std::string_view UNTAGGED = "Untagged";
  static constexpr std::string_view RESPAWN = "Respawn";
  static constexpr std::string_view FINISH = "Finish";
  static constexpr std::string_view EDITOR_ONLY = "EditorOnly";
  static constexpr std::string_view MAIN_CAMERA = "MainCamera";
  // Layers::PLAYER has the same text. Tags and layers are separate sets, so changing one constant
  // leaves the other as it is.
  static constexpr std::string_view PLAYER = "Player";
  static constexpr std::string_view GAME_CONTROLLER = "GameController";
  static constexpr std::string_view ENEMY = "Enemy";
  // A run of capitals is not split in the identifier, so "PSound" gives PSOUND and not P_SOUND.
  // UIVISUAL_CONTROLS and UICAMERA below follow the same rule.
  static constexpr std::string_view PSOUND = "PSound";
  // This and CAMERA_ONE are two different tags, "Camera1" and "CameraOne", and neither matches the
  // other in a compare.
  static constexpr std::string_view CAMERA1 = "Camera1";
  static constexpr std::string_view CAMERA_ONE = "CameraOne";
  static constexpr std::string_view LOADER = "Loader";
  static constexpr std::string_view TARGET = "Target";
  static constexpr std::string_view SHAKER = "Shaker";
  static constexpr std::string_view UIVISUAL_CONTROLS = "UIVisualControls";
  static constexpr std::string_view UICAMERA = "UICamera";
  // "DeepInk" below ends in the same three letters, so a test for this tag has to compare the
  // whole text. A substring search for "Ink" would accept both.
  static constexpr std::string_view INK = "Ink";
  static constexpr std::string_view STAIRS = "Stairs";
  static constexpr std::string_view DEEP_INK = "DeepInk";
  static constexpr std::string_view PELLOR_TRIGGER = "PellorTrigger";
};

// Layer names, for code that refers to a layer by text. No layer number is given here and the
// order of the members stands for none, so an entry can be moved without changing what a lookup by
// name finds.
struct Layers {
  static constexpr std::string_view DEFAULT = "Default";
  static constexpr std::string_view TRANSPARENT_FX = "TransparentFX";
  // The text has a space between its words, which the identifier shows as an underscore.
  // "IgnoreRaycast" would be a different name.
  static constexpr std::string_view IGNORE_RAYCAST = "Ignore Raycast";
  static constexpr std::string_view WATER = "Water";
  static constexpr std::string_view UI = "UI";
  static constexpr std::string_view PLAYER = "Player";
  static constexpr std::string_view CREDITS = "Credits";
  static constexpr std::string_view WEAPON = "Weapon";
  static constexpr std::string_view BREAKABLE_PLANK = "BreakablePlank";
  static constexpr std::string_view STATIC_PLANK = "StaticPlank";
  // "EventTrigger" and "SearcherTrigger" below are layers of their own. Code that compares with
  // "Trigger" alone leaves both of them out.
  static constexpr std::string_view TRIGGER = "Trigger";
  static constexpr std::string_view LIGHT_FIXTURE = "LightFixture";
  static constexpr std::string_view EVENT_TRIGGER = "EventTrigger";
  static constexpr std::string_view FURNATURE = "Furnature";
  // This text also begins "InvisibleCollider", so a prefix test would match both layers where an
  // equality test tells them apart.
  static constexpr std::string_view INVISIBLE = "Invisible";
  static constexpr std::string_view INVISIBLE_COLLIDER = "InvisibleCollider";
  static constexpr std::string_view SEARCHER_TRIGGER = "SearcherTrigger";
  // The text is "Ai" with a small i, although the identifier is all capitals. An exact compare
  // with "AI" fails.
  static constexpr std::string_view AI = "Ai";
  static constexpr std::string_view JOINTS = "Joints";
  // The underscore belongs to the text here, unlike in INVISIBLE_COLLIDER, where it only marks a
  // word boundary of "InvisibleCollider".
  static constexpr std::string_view AI_IGNORE = "Ai_Ignore";
  static constexpr std::string_view SELF_DEFAULT = "SelfDefault";
  static constexpr std::string_view UIPARTICLES = "UIParticles";
  static constexpr std::string_view LOCKED = "Locked";
};

// Kept apart from Layers even though its one name has the same text as Layers::DEFAULT. Qualifying
// the constant with its struct shows the reader which set is meant.
struct SortingLayers {
  static constexpr std::string_view DEFAULT = "Default";
};

// Two kinds of axis names share this struct: a regular block of ten joysticks with twenty analog
// axes each, 200 names in all, and after it the mouse and the named axes. A name in the block can
// also be built from its two numbers, as "joystick ", the joystick number, " analog " and the axis
// number, which suits a loop better than 200 separate constants.
struct InputAxes {
  // Joysticks count from 1 but analog axes from 0. A loop with two zero-based indices must add one
  // to the joystick alone: indices 0 and 0 give "joystick 1 analog 0".
  static constexpr std::string_view JOYSTICK_1_ANALOG_0 = "joystick 1 analog 0";
  // This text is also the start of the names for analog 10 to 19 of the same joystick, so a prefix
  // search for it finds eleven names. Only an equality test picks out this one.
  static constexpr std::string_view JOYSTICK_1_ANALOG_1 = "joystick 1 analog 1";
  static constexpr std::string_view JOYSTICK_1_ANALOG_2 = "joystick 1 analog 2";
  static constexpr std::string_view JOYSTICK_1_ANALOG_3 = "joystick 1 analog 3";
  static constexpr std::string_view JOYSTICK_1_ANALOG_4 = "joystick 1 analog 4";
  static constexpr std::string_view JOYSTICK_1_ANALOG_5 = "joystick 1 analog 5";
  static constexpr std::string_view JOYSTICK_1_ANALOG_6 = "joystick 1 analog 6";
  static constexpr std::string_view JOYSTICK_1_ANALOG_7 = "joystick 1 analog 7";
  static constexpr std::string_view JOYSTICK_1_ANALOG_8 = "joystick 1 analog 8";
  static constexpr std::string_view JOYSTICK_1_ANALOG_9 = "joystick 1 analog 9";
  // The axis number is not padded with a zero. Sorted as text, "joystick 1 analog 10" comes before
  // "joystick 1 analog 2", so a sorted list of these names is not in the order of their numbers.
  static constexpr std::string_view JOYSTICK_1_ANALOG_10 = "joystick 1 analog 10";
  static constexpr std::string_view JOYSTICK_1_ANALOG_11 = "joystick 1 analog 11";
  static constexpr std::string_view JOYSTICK_1_ANALOG_12 = "joystick 1 analog 12";
  static constexpr std::string_view JOYSTICK_1_ANALOG_13 = "joystick 1 analog 13";
  static constexpr std::string_view JOYSTICK_1_ANALOG_14 = "joystick 1 analog 14";
  static constexpr std::string_view JOYSTICK_1_ANALOG_15 = "joystick 1 analog 15";
  static constexpr std::string_view JOYSTICK_1_ANALOG_16 = "joystick 1 analog 16";
  static constexpr std::string_view JOYSTICK_1_ANALOG_17 = "joystick 1 analog 17";
  static constexpr std::string_view JOYSTICK_1_ANALOG_18 = "joystick 1 analog 18";
  // The highest analog number for each joystick in the block. A loop over the axes runs from 0
  // while the number is below 20.
  static constexpr std::string_view JOYSTICK_1_ANALOG_19 = "joystick 1 analog 19";
  // Counting the block's entries from 0, a name stands at (joystick - 1) * 20 + analog. This one
  // is at (2 - 1) * 20 + 0 = 20, right after joystick 1's entries 0 to 19.
  static constexpr std::string_view JOYSTICK_2_ANALOG_0 = "joystick 2 analog 0";
  static constexpr std::string_view JOYSTICK_2_ANALOG_1 = "joystick 2 analog 1";
  static constexpr std::string_view JOYSTICK_2_ANALOG_2 = "joystick 2 analog 2";
  static constexpr std::string_view JOYSTICK_2_ANALOG_3 = "joystick 2 analog 3";
  static constexpr std::string_view JOYSTICK_2_ANALOG_4 = "joystick 2 analog 4";
  static constexpr std::string_view JOYSTICK_2_ANALOG_5 = "joystick 2 analog 5";
  static constexpr std::string_view JOYSTICK_2_ANALOG_6 = "joystick 2 analog 6";
  static constexpr std::string_view JOYSTICK_2_ANALOG_7 = "joystick 2 analog 7";
  static constexpr std::string_view JOYSTICK_2_ANALOG_8 = "joystick 2 analog 8";
  static constexpr std::string_view JOYSTICK_2_ANALOG_9 = "joystick 2 analog 9";
  static constexpr std::string_view JOYSTICK_2_ANALOG_10 = "joystick 2 analog 10";
  static constexpr std::string_view JOYSTICK_2_ANALOG_11 = "joystick 2 analog 11";
  static constexpr std::string_view JOYSTICK_2_ANALOG_12 = "joystick 2 analog 12";
  static constexpr std::string_view JOYSTICK_2_ANALOG_13 = "joystick 2 analog 13";
  static constexpr std::string_view JOYSTICK_2_ANALOG_14 = "joystick 2 analog 14";
  static constexpr std::string_view JOYSTICK_2_ANALOG_15 = "joystick 2 analog 15";
  static constexpr std::string_view JOYSTICK_2_ANALOG_16 = "joystick 2 analog 16";
  static constexpr std::string_view JOYSTICK_2_ANALOG_17 = "joystick 2 analog 17";
  static constexpr std::string_view JOYSTICK_2_ANALOG_18 = "joystick 2 analog 18";
  static constexpr std::string_view JOYSTICK_2_ANALOG_19 = "joystick 2 analog 19";
  // The numbers in the identifier and in the text have to agree, and the compiler does not check
  // one against the other. A JOYSTICK_3 constant whose text said "joystick 2" would compile and
  // ask for the other joystick's axis.
  static constexpr std::string_view JOYSTICK_3_ANALOG_0 = "joystick 3 analog 0";
  static constexpr std::string_view JOYSTICK_3_ANALOG_1 = "joystick 3 analog 1";
  static constexpr std::string_view JOYSTICK_3_ANALOG_2 = "joystick 3 analog 2";
  static constexpr std::string_view JOYSTICK_3_ANALOG_3 = "joystick 3 analog 3";
  static constexpr std::string_view JOYSTICK_3_ANALOG_4 = "joystick 3 analog 4";
  static constexpr std::string_view JOYSTICK_3_ANALOG_5 = "joystick 3 analog 5";
  static constexpr std::string_view JOYSTICK_3_ANALOG_6 = "joystick 3 analog 6";
  static constexpr std::string_view JOYSTICK_3_ANALOG_7 = "joystick 3 analog 7";
  static constexpr std::string_view JOYSTICK_3_ANALOG_8 = "joystick 3 analog 8";
  static constexpr std::string_view JOYSTICK_3_ANALOG_9 = "joystick 3 analog 9";
  static constexpr std::string_view JOYSTICK_3_ANALOG_10 = "joystick 3 analog 10";
  static constexpr std::string_view JOYSTICK_3_ANALOG_11 = "joystick 3 analog 11";
  static constexpr std::string_view JOYSTICK_3_ANALOG_12 = "joystick 3 analog 12";
  static constexpr std::string_view JOYSTICK_3_ANALOG_13 = "joystick 3 analog 13";
  static constexpr std::string_view JOYSTICK_3_ANALOG_14 = "joystick 3 analog 14";
  static constexpr std::string_view JOYSTICK_3_ANALOG_15 = "joystick 3 analog 15";
  static constexpr std::string_view JOYSTICK_3_ANALOG_16 = "joystick 3 analog 16";
  static constexpr std::string_view JOYSTICK_3_ANALOG_17 = "joystick 3 analog 17";
  static constexpr std::string_view JOYSTICK_3_ANALOG_18 = "joystick 3 analog 18";
  static constexpr std::string_view JOYSTICK_3_ANALOG_19 = "joystick 3 analog 19";
  static constexpr std::string_view JOYSTICK_4_ANALOG_0 = "joystick 4 analog 0";
  static constexpr std::string_view JOYSTICK_4_ANALOG_1 = "joystick 4 analog 1";
  static constexpr std::string_view JOYSTICK_4_ANALOG_2 = "joystick 4 analog 2";
  static constexpr std::string_view JOYSTICK_4_ANALOG_3 = "joystick 4 analog 3";
  static constexpr std::string_view JOYSTICK_4_ANALOG_4 = "joystick 4 analog 4";
  static constexpr std::string_view JOYSTICK_4_ANALOG_5 = "joystick 4 analog 5";
  static constexpr std::string_view JOYSTICK_4_ANALOG_6 = "joystick 4 analog 6";
  static constexpr std::string_view JOYSTICK_4_ANALOG_7 = "joystick 4 analog 7";
  static constexpr std::string_view JOYSTICK_4_ANALOG_8 = "joystick 4 analog 8";
  static constexpr std::string_view JOYSTICK_4_ANALOG_9 = "joystick 4 analog 9";
  static constexpr std::string_view JOYSTICK_4_ANALOG_10 = "joystick 4 analog 10";
  static constexpr std::string_view JOYSTICK_4_ANALOG_11 = "joystick 4 analog 11";
  static constexpr std::string_view JOYSTICK_4_ANALOG_12 = "joystick 4 analog 12";
  static constexpr std::string_view JOYSTICK_4_ANALOG_13 = "joystick 4 analog 13";
  static constexpr std::string_view JOYSTICK_4_ANALOG_14 = "joystick 4 analog 14";
  static constexpr std::string_view JOYSTICK_4_ANALOG_15 = "joystick 4 analog 15";
  static constexpr std::string_view JOYSTICK_4_ANALOG_16 = "joystick 4 analog 16";
  static constexpr std::string_view JOYSTICK_4_ANALOG_17 = "joystick 4 analog 17";
  static constexpr std::string_view JOYSTICK_4_ANALOG_18 = "joystick 4 analog 18";
  static constexpr std::string_view JOYSTICK_4_ANALOG_19 = "joystick 4 analog 19";
  static constexpr std::string_view JOYSTICK_5_ANALOG_0 = "joystick 5 analog 0";
  static constexpr std::string_view JOYSTICK_5_ANALOG_1 = "joystick 5 analog 1";
  static constexpr std::string_view JOYSTICK_5_ANALOG_2 = "joystick 5 analog 2";
  static constexpr std::string_view JOYSTICK_5_ANALOG_3 = "joystick 5 analog 3";
  static constexpr std::string_view JOYSTICK_5_ANALOG_4 = "joystick 5 analog 4";
  static constexpr std::string_view JOYSTICK_5_ANALOG_5 = "joystick 5 analog 5";
  static constexpr std::string_view JOYSTICK_5_ANALOG_6 = "joystick 5 analog 6";
  static constexpr std::string_view JOYSTICK_5_ANALOG_7 = "joystick 5 analog 7";
  static constexpr std::string_view JOYSTICK_5_ANALOG_8 = "joystick 5 analog 8";
  static constexpr std::string_view JOYSTICK_5_ANALOG_9 = "joystick 5 analog 9";
  static constexpr std::string_view JOYSTICK_5_ANALOG_10 = "joystick 5 analog 10";
  static constexpr std::string_view JOYSTICK_5_ANALOG_11 = "joystick 5 analog 11";
  static constexpr std::string_view JOYSTICK_5_ANALOG_12 = "joystick 5 analog 12";
  static constexpr std::string_view JOYSTICK_5_ANALOG_13 = "joystick 5 analog 13";
  static constexpr std::string_view JOYSTICK_5_ANALOG_14 = "joystick 5 analog 14";
  static constexpr std::string_view JOYSTICK_5_ANALOG_15 = "joystick 5 analog 15";
  static constexpr std::string_view JOYSTICK_5_ANALOG_16 = "joystick 5 analog 16";
  static constexpr std::string_view JOYSTICK_5_ANALOG_17 = "joystick 5 analog 17";
  static constexpr std::string_view JOYSTICK_5_ANALOG_18 = "joystick 5 analog 18";
  static constexpr std::string_view JOYSTICK_5_ANALOG_19 = "joystick 5 analog 19";
  // Going back from a position to the two numbers, entry 100 gives joystick 100 / 20 + 1 = 6 and
  // analog 100 % 20 = 0, which is this name.
  static constexpr std::string_view JOYSTICK_6_ANALOG_0 = "joystick 6 analog 0";
  static constexpr std::string_view JOYSTICK_6_ANALOG_1 = "joystick 6 analog 1";
  static constexpr std::string_view JOYSTICK_6_ANALOG_2 = "joystick 6 analog 2";
  static constexpr std::string_view JOYSTICK_6_ANALOG_3 = "joystick 6 analog 3";
  static constexpr std::string_view JOYSTICK_6_ANALOG_4 = "joystick 6 analog 4";
  static constexpr std::string_view JOYSTICK_6_ANALOG_5 = "joystick 6 analog 5";
  static constexpr std::string_view JOYSTICK_6_ANALOG_6 = "joystick 6 analog 6";
  static constexpr std::string_view JOYSTICK_6_ANALOG_7 = "joystick 6 analog 7";
  static constexpr std::string_view JOYSTICK_6_ANALOG_8 = "joystick 6 analog 8";
  static constexpr std::string_view JOYSTICK_6_ANALOG_9 = "joystick 6 analog 9";
  static constexpr std::string_view JOYSTICK_6_ANALOG_10 = "joystick 6 analog 10";
  static constexpr std::string_view JOYSTICK_6_ANALOG_11 = "joystick 6 analog 11";
  static constexpr std::string_view JOYSTICK_6_ANALOG_12 = "joystick 6 analog 12";
  static constexpr std::string_view JOYSTICK_6_ANALOG_13 = "joystick 6 analog 13";
  static constexpr std::string_view JOYSTICK_6_ANALOG_14 = "joystick 6 analog 14";
  static constexpr std::string_view JOYSTICK_6_ANALOG_15 = "joystick 6 analog 15";
  static constexpr std::string_view JOYSTICK_6_ANALOG_16 = "joystick 6 analog 16";
  static constexpr std::string_view JOYSTICK_6_ANALOG_17 = "joystick 6 analog 17";
  static constexpr std::string_view JOYSTICK_6_ANALOG_18 = "joystick 6 analog 18";
  static constexpr std::string_view JOYSTICK_6_ANALOG_19 = "joystick 6 analog 19";
  static constexpr std::string_view JOYSTICK_7_ANALOG_0 = "joystick 7 analog 0";
  static constexpr std::string_view JOYSTICK_7_ANALOG_1 = "joystick 7 analog 1";
  static constexpr std::string_view JOYSTICK_7_ANALOG_2 = "joystick 7 analog 2";
  static constexpr std::string_view JOYSTICK_7_ANALOG_3 = "joystick 7 analog 3";
  static constexpr std::string_view JOYSTICK_7_ANALOG_4 = "joystick 7 analog 4";
  static constexpr std::string_view JOYSTICK_7_ANALOG_5 = "joystick 7 analog 5";
  static constexpr std::string_view JOYSTICK_7_ANALOG_6 = "joystick 7 analog 6";
  static constexpr std::string_view JOYSTICK_7_ANALOG_7 = "joystick 7 analog 7";
  static constexpr std::string_view JOYSTICK_7_ANALOG_8 = "joystick 7 analog 8";
  static constexpr std::string_view JOYSTICK_7_ANALOG_9 = "joystick 7 analog 9";
  static constexpr std::string_view JOYSTICK_7_ANALOG_10 = "joystick 7 analog 10";
  static constexpr std::string_view JOYSTICK_7_ANALOG_11 = "joystick 7 analog 11";
  static constexpr std::string_view JOYSTICK_7_ANALOG_12 = "joystick 7 analog 12";
  static constexpr std::string_view JOYSTICK_7_ANALOG_13 = "joystick 7 analog 13";
  static constexpr std::string_view JOYSTICK_7_ANALOG_14 = "joystick 7 analog 14";
  static constexpr std::string_view JOYSTICK_7_ANALOG_15 = "joystick 7 analog 15";
  static constexpr std::string_view JOYSTICK_7_ANALOG_16 = "joystick 7 analog 16";
  static constexpr std::string_view JOYSTICK_7_ANALOG_17 = "joystick 7 analog 17";
  static constexpr std::string_view JOYSTICK_7_ANALOG_18 = "joystick 7 analog 18";
  static constexpr std::string_view JOYSTICK_7_ANALOG_19 = "joystick 7 analog 19";
  static constexpr std::string_view JOYSTICK_8_ANALOG_0 = "joystick 8 analog 0";
  static constexpr std::string_view JOYSTICK_8_ANALOG_1 = "joystick 8 analog 1";
  static constexpr std::string_view JOYSTICK_8_ANALOG_2 = "joystick 8 analog 2";
  static constexpr std::string_view JOYSTICK_8_ANALOG_3 = "joystick 8 analog 3";
  static constexpr std::string_view JOYSTICK_8_ANALOG_4 = "joystick 8 analog 4";
  static constexpr std::string_view JOYSTICK_8_ANALOG_5 = "joystick 8 analog 5";
  static constexpr std::string_view JOYSTICK_8_ANALOG_6 = "joystick 8 analog 6";
  static constexpr std::string_view JOYSTICK_8_ANALOG_7 = "joystick 8 analog 7";
  static constexpr std::string_view JOYSTICK_8_ANALOG_8 = "joystick 8 analog 8";
  static constexpr std::string_view JOYSTICK_8_ANALOG_9 = "joystick 8 analog 9";
  static constexpr std::string_view JOYSTICK_8_ANALOG_10 = "joystick 8 analog 10";
  static constexpr std::string_view JOYSTICK_8_ANALOG_11 = "joystick 8 analog 11";
  static constexpr std::string_view JOYSTICK_8_ANALOG_12 = "joystick 8 analog 12";
  static constexpr std::string_view JOYSTICK_8_ANALOG_13 = "joystick 8 analog 13";
  static constexpr std::string_view JOYSTICK_8_ANALOG_14 = "joystick 8 analog 14";
  static constexpr std::string_view JOYSTICK_8_ANALOG_15 = "joystick 8 analog 15";
  static constexpr std::string_view JOYSTICK_8_ANALOG_16 = "joystick 8 analog 16";
  static constexpr std::string_view JOYSTICK_8_ANALOG_17 = "joystick 8 analog 17";
  static constexpr std::string_view JOYSTICK_8_ANALOG_18 = "joystick 8 analog 18";
  static constexpr std::string_view JOYSTICK_8_ANALOG_19 = "joystick 8 analog 19";
  static constexpr std::string_view JOYSTICK_9_ANALOG_0 = "joystick 9 analog 0";
  static constexpr std::string_view JOYSTICK_9_ANALOG_1 = "joystick 9 analog 1";
  static constexpr std::string_view JOYSTICK_9_ANALOG_2 = "joystick 9 analog 2";
  static constexpr std::string_view JOYSTICK_9_ANALOG_3 = "joystick 9 analog 3";
  static constexpr std::string_view JOYSTICK_9_ANALOG_4 = "joystick 9 analog 4";
  static constexpr std::string_view JOYSTICK_9_ANALOG_5 = "joystick 9 analog 5";
  static constexpr std::string_view JOYSTICK_9_ANALOG_6 = "joystick 9 analog 6";
  static constexpr std::string_view JOYSTICK_9_ANALOG_7 = "joystick 9 analog 7";
  static constexpr std::string_view JOYSTICK_9_ANALOG_8 = "joystick 9 analog 8";
  static constexpr std::string_view JOYSTICK_9_ANALOG_9 = "joystick 9 analog 9";
  static constexpr std::string_view JOYSTICK_9_ANALOG_10 = "joystick 9 analog 10";
  static constexpr std::string_view JOYSTICK_9_ANALOG_11 = "joystick 9 analog 11";
  static constexpr std::string_view JOYSTICK_9_ANALOG_12 = "joystick 9 analog 12";
  static constexpr std::string_view JOYSTICK_9_ANALOG_13 = "joystick 9 analog 13";
  static constexpr std::string_view JOYSTICK_9_ANALOG_14 = "joystick 9 analog 14";
  static constexpr std::string_view JOYSTICK_9_ANALOG_15 = "joystick 9 analog 15";
  static constexpr std::string_view JOYSTICK_9_ANALOG_16 = "joystick 9 analog 16";
  static constexpr std::string_view JOYSTICK_9_ANALOG_17 = "joystick 9 analog 17";
  static constexpr std::string_view JOYSTICK_9_ANALOG_18 = "joystick 9 analog 18";
  static constexpr std::string_view JOYSTICK_9_ANALOG_19 = "joystick 9 analog 19";
  // The text "joystick 1" is also the start of this joystick's names. A prefix that includes the
  // space after the number, "joystick 1 ", keeps joystick 1 and joystick 10 apart.
  static constexpr std::string_view JOYSTICK_10_ANALOG_0 = "joystick 10 analog 0";
  static constexpr std::string_view JOYSTICK_10_ANALOG_1 = "joystick 10 analog 1";
  static constexpr std::string_view JOYSTICK_10_ANALOG_2 = "joystick 10 analog 2";
  static constexpr std::string_view JOYSTICK_10_ANALOG_3 = "joystick 10 analog 3";
  static constexpr std::string_view JOYSTICK_10_ANALOG_4 = "joystick 10 analog 4";
  static constexpr std::string_view JOYSTICK_10_ANALOG_5 = "joystick 10 analog 5";
  static constexpr std::string_view JOYSTICK_10_ANALOG_6 = "joystick 10 analog 6";
  static constexpr std::string_view JOYSTICK_10_ANALOG_7 = "joystick 10 analog 7";
  static constexpr std::string_view JOYSTICK_10_ANALOG_8 = "joystick 10 analog 8";
  static constexpr std::string_view JOYSTICK_10_ANALOG_9 = "joystick 10 analog 9";
  static constexpr std::string_view JOYSTICK_10_ANALOG_10 = "joystick 10 analog 10";
  static constexpr std::string_view JOYSTICK_10_ANALOG_11 = "joystick 10 analog 11";
  static constexpr std::string_view JOYSTICK_10_ANALOG_12 = "joystick 10 analog 12";
  static constexpr std::string_view JOYSTICK_10_ANALOG_13 = "joystick 10 analog 13";
  static constexpr std::string_view JOYSTICK_10_ANALOG_14 = "joystick 10 analog 14";
  static constexpr std::string_view JOYSTICK_10_ANALOG_15 = "joystick 10 analog 15";
  static constexpr std::string_view JOYSTICK_10_ANALOG_16 = "joystick 10 analog 16";
  static constexpr std::string_view JOYSTICK_10_ANALOG_17 = "joystick 10 analog 17";
  static constexpr std::string_view JOYSTICK_10_ANALOG_18 = "joystick 10 analog 18";
  // The block ends here, at position (10 - 1) * 20 + 19 = 199. The names that follow are not
  // numbered and cannot be built from indices.
  static constexpr std::string_view JOYSTICK_10_ANALOG_19 = "joystick 10 analog 19";
  // Differs from MOUSE_X_AXIS below only by case, "mouse x" against "Mouse X". The _AXIS ending is
  // needed because both texts would otherwise give the identifier MOUSE_X. A compare that ignores
  // case would merge the two names.
  static constexpr std::string_view MOUSE_X = "mouse x";
  static constexpr std::string_view MOUSE_Y = "mouse y";
  static constexpr std::string_view MOUSE_Z = "mouse z";
  // PlayerInput::MoveX and MoveY spell "Horizontal" and "Vertical" as literals of their own.
  // Changing the text here does not change what they read, so a renamed axis has to be changed in
  // both places.
  static constexpr std::string_view HORIZONTAL = "Horizontal";
  static constexpr std::string_view VERTICAL = "Vertical";
  // PlayerInput::Jump does not ask for this axis; it reads the space key directly, so a new
  // binding for the axis would not affect that action.
  static constexpr std::string_view JUMP = "Jump";
  // This capitalised pair has the text that PlayerInput::LookX and LookY ask for, again as
  // literals of their own.
  static constexpr std::string_view MOUSE_X_AXIS = "Mouse X";
  static constexpr std::string_view MOUSE_Y_AXIS = "Mouse Y";
  static constexpr std::string_view SUBMIT = "Submit";
  static constexpr std::string_view CANCEL = "Cancel";
  // Only the first word is set off by a space. "ScrollWheel" is written as one word in the text,
  // while the identifier splits it in two.
  static constexpr std::string_view MOUSE_SCROLL_WHEEL = "Mouse ScrollWheel";
};

// Template paths, with folders separated by forward slashes and with no leading slash or file
// extension. The identifier is the whole path with both slashes and word boundaries turned into
// underscores, so "GamePlay/Audio/AudioObject" gives GAME_PLAY_AUDIO_AUDIO_OBJECT. That cannot be
// reversed, since an underscore does not tell which of the two it was; take the path from the
// value.
struct Templates {
  static constexpr std::string_view GAME_PLAY_AUDIO_AUDIO_OBJECT = "GamePlay/Audio/AudioObject";
  // The folder Player and the name PlayerController both show in the identifier, which is why
  // PLAYER stands there twice.
  static constexpr std::string_view GAME_PLAY_CHARACTERS_PLAYER_PLAYER_CONTROLLER = "GamePlay/Characters/Player/PlayerController";
  // The underscore of "Ai_Searcher" is part of the path and must be kept when the path is typed or
  // built elsewhere.
  static constexpr std::string_view GAME_PLAY_CHARACTERS_SEARCHER_AI_SEARCHER = "GamePlay/Characters/Searcher/Ai_Searcher";
  static constexpr std::string_view GAME_PLAY_DECALS_INK_SPLAT = "GamePlay/Decals/InkSplat";
  static constexpr std::string_view MANAGERS_GAME_JOLT_MANAGER = "Managers/GameJoltManager";
  static constexpr std::string_view UI_BLOCKER_SCREEN_BLOCKER_CONTROLLER = "UI/Blocker/ScreenBlockerController";
  static constexpr std::string_view UI_BORDERS_HURT_BORDERS_CONTROLLER = "UI/Borders/HurtBordersController";
  static constexpr std::string_view UI_CROSSHAIRS_MAIN_CROSSHAIR_CONTROLLER = "UI/Crosshairs/MainCrosshairController";
  static constexpr std::string_view UI_LOADERS_GENERIC_LOADER_CONTROLLER = "UI/Loaders/GenericLoaderController";
  static constexpr std::string_view UI_MENUS_GAME_MENU_CONTROLLER = "UI/Menus/GameMenuController";
  // The five modal templates starting here share the folder "UI/Modals/" and the ending
  // "Controller". A path built from a modal's short name needs both: "UI/Modals/", "AudioLogModal"
  // and "Controller" give this one.
  static constexpr std::string_view UI_MODALS_AUDIO_LOG_MODAL_CONTROLLER = "UI/Modals/AudioLogModalController";
  static constexpr std::string_view UI_MODALS_CHAPTER_ONE_CONCLUSION_MODAL_CONTROLLER = "UI/Modals/ChapterOneConclusionModalController";
  static constexpr std::string_view UI_MODALS_CHAPTER_ONE_INTRO_MODAL_CONTROLLER = "UI/Modals/ChapterOneIntroModalController";
  static constexpr std::string_view UI_MODALS_CHAPTER_TITLE_MODAL_CONTROLLER = "UI/Modals/ChapterTitleModalController";
  static constexpr std::string_view UI_MODALS_COLLECTABLE_MODAL_CONTROLLER = "UI/Modals/CollectableModalController";
  static constexpr std::string_view UI_NOTIFICATIONS_GAME_MENU_NOTIFICATION_CONTROLLER = "UI/Notifications/GameMenuNotificationController";
  static constexpr std::string_view UI_OBJECTIVES_OBJECTIVE_CONTROLLER = "UI/Objectives/ObjectiveController";
  static constexpr std::string_view UI_PROMPTS_QUIT_PROMPT_CONTROLLER = "UI/Prompts/QuitPromptController";
  static constexpr std::string_view UI_SUBTITLES_MAIN_SUBTITLES_CONTROLLER = "UI/Subtitles/MainSubtitlesController";
  // The four names under "UI/Views/" have no "Controller" ending, unlike the other UI templates.
  // This path is also the start of the next one, yet the two are separate templates.
  static constexpr std::string_view UI_VIEWS_CREDITS = "UI/Views/Credits";
  static constexpr std::string_view UI_VIEWS_CREDITS_SCREEN = "UI/Views/CreditsScreen";
  static constexpr std::string_view UI_VIEWS_SPLASH_SCREEN = "UI/Views/SplashScreen";
  static constexpr std::string_view UI_VIEWS_TITLE_SCREEN = "UI/Views/TitleScreen";
};

// Scene names are bare, with no folder and no extension, unlike the paths in Templates. A constant
// from one set therefore does not work as a name in the other.
struct Scenes {
  static constexpr std::string_view INITIALIZE_GAME = "InitializeGame";
  static constexpr std::string_view MAIN_MENU = "MainMenu";
  static constexpr std::string_view RESET = "Reset";
  static constexpr std::string_view CHAPTER_ONE = "ChapterOne";
  static constexpr std::string_view CHAPTER_TWO = "ChapterTwo";
  // The layer Layers::CREDITS has this same text, and CREDITS_SCREEN below is a different scene.
  // Choose by set and by full name.
  static constexpr std::string_view CREDITS = "Credits";
  static constexpr std::string_view PLAYER_TEST_SCENE = "PlayerTestScene";
  // The name of a single scene; the struct Templates above is a set of paths and shares nothing
  // with it but the word.
  static constexpr std::string_view TEMPLATES = "Templates";
  // From here to the end the scenes follow the UI templates in order, mostly as the last part of
  // the path without "Controller": "UI/Blocker/ScreenBlockerController" goes with "ScreenBlocker".
  // The plain Credits view is not repeated in this run, as its name already stands above.
  static constexpr std::string_view SCREEN_BLOCKER = "ScreenBlocker";
  static constexpr std::string_view HURT_BORDERS = "HurtBorders";
  static constexpr std::string_view MAIN_CROSSHAIR = "MainCrosshair";
  static constexpr std::string_view GENERIC_LOADER = "GenericLoader";
  static constexpr std::string_view GAME_MENU = "GameMenu";
  static constexpr std::string_view AUDIO_LOG_MODAL = "AudioLogModal";
  static constexpr std::string_view CHAPTER_ONE_CONCLUSION_MODAL = "ChapterOneConclusionModal";
  static constexpr std::string_view CHAPTER_ONE_INTRO_MODAL = "ChapterOneIntroModal";
  static constexpr std::string_view CHAPTER_TITLE_MODAL = "ChapterTitleModal";
  static constexpr std::string_view COLLECTABLE_MODAL = "CollectableModal";
  static constexpr std::string_view GAME_MENU_NOTIFICATION = "GameMenuNotification";
  // The exception to that pattern. Cutting "Controller" from "ObjectiveController" leaves
  // "Objective", not this text, so a scene name derived from the template path would miss it.
  static constexpr std::string_view OBJECTIVE_LAYOUT = "ObjectiveLayout";
  static constexpr std::string_view QUIT_PROMPT = "QuitPrompt";
  static constexpr std::string_view MAIN_SUBTITLES = "MainSubtitles";
  static constexpr std::string_view CREDITS_SCREEN = "CreditsScreen";
  static constexpr std::string_view SPLASH_SCREEN = "SplashScreen";
  static constexpr std::string_view TITLE_SCREEN = "TitleScreen";
};

// Texture paths in the same form as Templates, without a leading slash or an extension. The
// identifier covers the folders as well as the name.
struct Textures {
  // Sprites::Lookup::CHAPTER_ONE_COLLECTABLES repeats this path as a literal of its own, so moving
  // the image means changing both constants.
  static constexpr std::string_view UI_CHAPTER_ONE_COLLECTABLES_CHAPTER_ONE_COLLECTABLES = "UI/ChapterOneCollectables/ChapterOneCollectables";
};

// Split in two because the strings differ in kind: Lookup holds a path and Lists holds bare sprite
// names, which have no folder part and cannot be used as paths.
struct Sprites {
  struct Lookup {
    static constexpr std::string_view CHAPTER_ONE_COLLECTABLES = "UI/ChapterOneCollectables/ChapterOneCollectables";
  };
  // Here the text is simply the identifier in lower case, underscores included. Each name begins
  // with the twelve characters "collectable_", so dropping them from "collectable_book" leaves
  // "book".
  struct Lists {
    static constexpr std::string_view COLLECTABLE_BOOK = "collectable_book";
    static constexpr std::string_view COLLECTABLE_DOLL = "collectable_doll";
    static constexpr std::string_view COLLECTABLE_GEAR = "collectable_gear";
    static constexpr std::string_view COLLECTABLE_INKWELL = "collectable_inkwell";
    // Plural in the text, unlike the other six. A name built from the prefix and "key" would not
    // match.
    static constexpr std::string_view COLLECTABLE_KEYS = "collectable_keys";
    static constexpr std::string_view COLLECTABLE_RECORD = "collectable_record";
    static constexpr std::string_view COLLECTABLE_WRENCH = "collectable_wrench";
  };
};

// Named by a bare name with no folder, like the scenes and unlike the templates and textures.
struct DataAssets {
  static constexpr std::string_view PROJECT_SETTINGS = "ProjectSettings";
};

// A set of its own, so that a string belonging to none of the sets above does not have to be put
// in one of them.
struct Custom {
  static constexpr std::string_view NEW_CUSTOM_STRING = "New Custom String";
};
};
}  // namespace QEL::Lookup

namespace QEL::Project {
// Stands outside AssetLookup, in the QEL::Project namespace, so it is reached as
// QEL::Project::RuntimePathConstants and not through the lookup struct.
struct RuntimePathConstants {
  // Has a slash at both ends, so it joins a root without a trailing slash to a path without a
  // leading one. With the root "data" and UI_VIEWS_CREDITS the result is
  // "data/Resources/UI/Views/Credits", with no doubled slash.
  static constexpr std::string_view RESOURCES = "/Resources/";
};
}  // namespace QEL::Project
