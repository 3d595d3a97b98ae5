/*
 * Holds one scene, one template and one palette as text, tied together by references. Within a
 * file, objects and components draw their ids from the same numbers, and the scene lists each
 * object ahead of its children: Hub is 1, its probe 2, Child 3, its probe 4 and Other 5. A "$ref"
 * may point forward, as probe 2 does to 3 and 4, while "parent" names an object already listed.
 * Tests compare these strings whole, so blanks, line breaks, member order and the final newline
 * all count, and other tests rely on the values.
 */
#pragma once
// Sample files in the exact form the writer gives them, so the tests that load them can
// also check that writing them back changes nothing.
namespace serialize_test {

// Hub (a probe that names the inactive Child, its probe, a plain circle, two calls, a
// template and a palette), and Other, an empty root.
inline constexpr const char* kMainScene = R"({
  "objects": [
    {
      "id": 1,
      "name": "Hub",
      "active": true,
      "layer": 0,
      "parent": null,
      "transform": {
        "position": [0, 0, 0],
        "rotation": [0, 0, 0, 1],
        "scale": [1, 1, 1]
      },
      "components": [
        {
          "id": 2,
          "type": "SerializeTest.Probe",
          "enabled": true,
          "fields": {
            "m_count": 3,
            "m_target": {"$ref": 3},
            "m_peer": {"$ref": 4},
            "m_shape": {
              "$type": "SerializeTest.Circle",
              "label": "inner",
              "radius": 2.5
            },
            "m_calls": [
              {
                "target": {"$ref": 4},
                "method": "Go"
              },
              {
                "target": {"$ref": 3},
                "method": "SetActivation"
              }
            ],
            "m_spawn": {"$asset": "resources/Cube.template.json"},
            "m_palette": {"$asset": "palettes/Red.asset.json"}
          }
        }
      ]
    },
    {
      "id": 3,
      "name": "Child",
      "active": false,
      "layer": 4,
      "parent": 1,
      "transform": {
        "position": [1, 2, 3.5],
        "rotation": [0, 0, 0, 1],
        "scale": [1, 1, 1]
      },
      "components": [
        {
          "id": 4,
          "type": "SerializeTest.Probe",
          "enabled": false,
          "fields": {
            "m_count": 7,
            "m_target": null,
            "m_peer": null,
            "m_shape": null,
            "m_calls": [],
            "m_spawn": null,
            "m_palette": null
          }
        }
      ]
    },
    {
      "id": 5,
      "name": "Other",
      "active": true,
      "layer": 0,
      "parent": null,
      "transform": {
        "position": [0, 0, 0],
        "rotation": [0, 0, 0, 1],
        "scale": [2, 2, 2]
      },
      "components": []
    }
  ]
}
)";

// Ids start at 1 again, since they name things just within their own file; the scene refers to
// this template by its path instead. The position differs from the origin, so losing it would show
// when the template is written back.
inline constexpr const char* kCubeTemplate = R"({
  "objects": [
    {
      "id": 1,
      "name": "Cube",
      "active": true,
      "layer": 0,
      "parent": null,
      "transform": {
        "position": [0, 1, 0],
        "rotation": [0, 0, 0, 1],
        "scale": [1, 1, 1]
      },
      "components": [
        {
          "id": 2,
          "type": "SerializeTest.Mover",
          "enabled": true,
          "fields": {
            "m_speed": 2,
            "m_direction": [0, 0, 1]
          }
        }
      ]
    }
  ]
}
)";

// An asset file holds a single object, so it has a type and fields but no ids. Its level names the
// same template as the scene's m_spawn, so both references must lead to one loaded template.
inline constexpr const char* kRedPalette = R"({
  "type": "SerializeTest.Palette",
  "fields": {
    "color": [1, 0, 0, 1],
    "levels": [
      {
        "Name": "First",
        "LevelTemplate": {"$asset": "resources/Cube.template.json"}
      }
    ]
  }
}
)";

}  // namespace serialize_test
