#!/usr/bin/env python3
"""The layer check against small trees made for each rule, so it cannot go blind unnoticed."""

import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_layers.py")
LAYERS = ["platform", "gameplay", "ui"]


class LayerCheckTest(unittest.TestCase):
    def setUp(self):
        self.folders = []

    def tearDown(self):
        for folder in self.folders:
            folder.cleanup()

    def tree(self, changes=None):
        """A tree that keeps to the map (ui on gameplay on platform, Box2D under platform) with
        `changes` (path: text) written over it."""
        folder = tempfile.TemporaryDirectory()
        self.folders.append(folder)
        files = {
            "src/platform/physics/World.h": "#include <box2d/b2_world.h>\n",
            "src/platform/render/Canvas.h": '#include "platform/physics/World.h"\n',
            "src/gameplay/Fruit.h": '#include "platform/physics/World.h"\n#include <vector>\n',
            "src/ui/Screen.h": '#include "gameplay/Fruit.h"\n',
            "tests/ui/ScreenTest.cpp": '#include "ui/Screen.h"\n#include "Fixture.h"\n',
            "tests/ui/Fixture.h": "",
        }
        files.update(changes or {})
        for path, text in files.items():
            full = os.path.join(folder.name, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as stream:
                stream.write(text)
        return folder.name

    def check(self, root, exceptions=""):
        listing = os.path.join(root, "exceptions.txt")
        with open(listing, "w", encoding="utf-8") as stream:
            stream.write(exceptions)
        run = subprocess.run([sys.executable, CHECK, "--root", root, "--layers", *LAYERS,
                              "--exceptions", listing], capture_output=True, text=True)
        return run.returncode, run.stdout.splitlines()

    def test_a_tree_that_keeps_to_the_map_passes(self):
        code, lines = self.check(self.tree())
        self.assertEqual(code, 0, lines)
        self.assertEqual(len(lines), 1)
        self.assertIn("keep to the layer map", lines[0])

    def test_each_broken_rule_is_reported_at_its_line(self):
        cases = [
            ("upward include", {"src/gameplay/Fruit.h": '#include <vector>\n#include "ui/Screen.h"\n'},
             "src/gameplay/Fruit.h:2: upward include: 'ui/Screen.h' is in layer ui"),
            ("folder cycle", {"src/platform/physics/World.h": '#include "platform/render/Canvas.h"\n'},
             "src/platform/physics/World.h:1: include cycle: src/platform/physics -> "
             "src/platform/render -> src/platform/physics"),
            ("engine header", {"src/ui/Screen.h": "#include <SDL.h>\n"},
             "src/ui/Screen.h:1: engine library: 'SDL.h'"),
            ("engine header in a test", {"tests/ui/Fixture.h": '#include "cairo.h"\n'},
             "tests/ui/Fixture.h:1: engine library: 'cairo.h'"),
            ("unknown layer", {"src/extra/Thing.h": ""}, "src/extra: unknown layer"),
        ]
        for what, changes, expected in cases:
            with self.subTest(what):
                code, lines = self.check(self.tree(changes))
                self.assertEqual(code, 1, lines)
                self.assertTrue(any(line.startswith(expected) for line in lines), lines)

    def test_a_declared_exception_allows_its_file_only_and_must_stay_needed(self):
        root = self.tree({"src/gameplay/Preview.cpp": "#include <box2d/b2_world.h>\n"})
        self.assertEqual(self.check(root, "box2d|src/gameplay/Preview.cpp|bare bodies\n")[0], 0)
        code, lines = self.check(root, "cairo|src/gameplay/Preview.cpp|wrong library\n")
        self.assertEqual(code, 1)
        self.assertTrue(any(line.startswith("src/gameplay/Preview.cpp:1: engine library")
                            for line in lines), lines)
        self.assertTrue(any("stale exception" in line for line in lines), lines)


if __name__ == "__main__":
    unittest.main()
