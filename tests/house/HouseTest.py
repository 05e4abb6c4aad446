#!/usr/bin/env python3
"""tools/house on a small tree laid out as the project's house, with one include a case."""

import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

PROJECT = Path(__file__).resolve().parent.parent.parent
HOUSE = PROJECT / "tools" / "house"

# One header a room of the project's house, each including nothing.
FILES = [
    "src/hosts/desktop/Host.h",
    "src/app/Scenes.h",
    "src/workshops/TianMeiView.h",
    "src/scenes/hall/DaTingView.h",
    "src/shell/Layers.h",
    "src/framework/views/BaseView.h",
    "src/framework/views/BaseView.cpp",
    "src/promotion/SDKManager.h",
    "src/common/ReaderManager.h",
    "src/engine/Engine.h",
    "src/engine/media/VideoPlayer.h",
    "src/engine/platform/Window.h",
    "src/engine/loader/SceneFile.h",
    "src/engine/widgets/Label.h",
    "src/engine/skeleton/Armature.h",
    "src/engine/net/Http.h",
    "src/engine/audio/Audio.h",
    "src/engine/scene/Node.h",
    "src/engine/actions/Action.h",
    "src/engine/actions/Actions.cpp",
    "src/engine/input/Input.h",
    "src/engine/graphics/Texture.h",
    "src/engine/files/Assets.h",
    "src/engine/core/Report.h",
    "tests/engine/NodeTest.cpp",
    "tests/engine/Fixture.h",
    "tests/scenes/HallTest.cpp",
]

# (the including file, what it includes, what tools/house says of it, or None where it may)
CASES = [
    ("src/hosts/desktop/Host.h", "app/Scenes.h", None),
    ("src/app/Scenes.h", "workshops/TianMeiView.h", None),
    ("src/app/Scenes.h", "engine/scene/Node.h", None),
    ("src/scenes/hall/DaTingView.h", "framework/views/BaseView.h", None),
    ("src/shell/Layers.h", "promotion/SDKManager.h", None),
    ("src/promotion/SDKManager.h", "framework/views/BaseView.h", None),
    ("src/framework/views/BaseView.h", "common/ReaderManager.h", None),
    ("src/shell/Layers.h", "framework/views/BaseView.h", None),
    ("src/framework/views/BaseView.cpp", "shell/Layers.h", None),
    ("src/framework/views/BaseView.h", "shell/Layers.h", "only a .cpp file may call left"),
    ("src/framework/views/BaseView.h", "promotion/SDKManager.h", "only a .cpp file may call left"),
    ("src/common/ReaderManager.h", "engine/scene/Node.h", None),
    ("tests/engine/NodeTest.cpp", "Fixture.h", None),
    ("tests/engine/NodeTest.cpp", "engine/scene/Node.h", None),
    ("tests/scenes/HallTest.cpp", "hosts/desktop/Host.h", None),
    ("src/app/Scenes.h", "hosts/desktop/Host.h", "runs up from app to hosts"),
    ("src/workshops/TianMeiView.h", "app/Scenes.h", "runs up from workshops to app"),
    ("src/scenes/hall/DaTingView.h", "workshops/TianMeiView.h", "joins scenes to workshops, which stand side by side"),
    ("src/workshops/TianMeiView.h", "scenes/hall/DaTingView.h", "joins workshops to scenes, which stand side by side"),
    ("src/shell/Layers.h", "scenes/hall/DaTingView.h", "runs up from shell to scenes"),
    ("src/framework/views/BaseView.h", "workshops/TianMeiView.h", "runs up from framework to workshops"),
    ("src/promotion/SDKManager.h", "app/Scenes.h", "runs up from promotion to app"),
    ("src/engine/scene/Node.h", "shell/Layers.h", "runs up from engine/scene to shell"),
    ("src/common/ReaderManager.h", "shell/Layers.h", "runs up from common to shell"),
    ("src/engine/scene/Node.h", "common/ReaderManager.h", "runs up from engine/scene to common"),
    ("src/engine/Engine.h", "common/ReaderManager.h", "runs up from engine to common"),
    ("src/engine/Engine.h", "engine/widgets/Label.h", None),
    ("src/engine/media/VideoPlayer.h", "engine/core/Report.h", None),
    ("src/engine/scene/Node.h", "engine/actions/Action.h", None),
    ("src/engine/scene/Node.h", "engine/input/Input.h", None),
    ("src/engine/actions/Actions.cpp", "engine/scene/Node.h", None),
    ("src/engine/actions/Action.h", "engine/scene/Node.h", "only a .cpp file may call left"),
    ("src/engine/input/Input.h", "engine/actions/Action.h", "only a .cpp file may call left"),
    ("tests/engine/NodeTest.cpp", "engine/core/Report.h", None),
    # Each floor of the engine, including the one right above it.
    ("src/engine/media/VideoPlayer.h", "engine/Engine.h", "runs up from engine/media to engine"),
    ("src/engine/platform/Window.h", "engine/media/VideoPlayer.h", "runs up from engine/platform to engine/media"),
    ("src/engine/loader/SceneFile.h", "engine/platform/Window.h", "runs up from engine/loader to engine/platform"),
    ("src/engine/widgets/Label.h", "engine/loader/SceneFile.h", "runs up from engine/widgets to engine/loader"),
    ("src/engine/skeleton/Armature.h", "engine/widgets/Label.h", "runs up from engine/skeleton to engine/widgets"),
    ("src/engine/net/Http.h", "engine/skeleton/Armature.h", "runs up from engine/net to engine/skeleton"),
    ("src/engine/audio/Audio.h", "engine/net/Http.h", "runs up from engine/audio to engine/net"),
    ("src/engine/scene/Node.h", "engine/audio/Audio.h", "runs up from engine/scene to engine/audio"),
    ("src/engine/actions/Actions.cpp", "engine/audio/Audio.h", "runs up from engine/actions to engine/audio"),
    ("src/engine/input/Input.h", "engine/audio/Audio.h", "runs up from engine/input to engine/audio"),
    ("src/engine/graphics/Texture.h", "engine/input/Input.h", "runs up from engine/graphics to engine/input"),
    ("src/engine/files/Assets.h", "engine/graphics/Texture.h", "runs up from engine/files to engine/graphics"),
    ("src/engine/core/Report.h", "engine/files/Assets.h", "runs up from engine/core to engine/files"),
    ("src/hosts/desktop/Host.h", "scenes/hall/DaTingView.h", "reaches scenes, which only the floor right above"),
    ("tests/engine/NodeTest.cpp", "shell/Layers.h", "a test of the engine reaches the game"),
    ("src/shell/Layers.h", "shell/Missing.h", "names no file of the project"),
]


class HouseTest(unittest.TestCase):
    def setUp(self):
        self.tree = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.tree)
        (self.tree / "docs").mkdir()
        shutil.copy(PROJECT / "docs" / "architecture.md", self.tree / "docs")
        for name in FILES:
            (self.tree / name).parent.mkdir(parents=True, exist_ok=True)
            (self.tree / name).write_text("#pragma once\n")

    def house(self):
        return subprocess.run([sys.executable, HOUSE, self.tree], capture_output=True, text=True)

    def test_the_house_as_drawn_passes_its_own_tree(self):
        self.assertEqual(self.house().returncode, 0)
        self.assertEqual(subprocess.run([sys.executable, HOUSE], capture_output=True, text=True).stdout, "")

    def test_each_include_is_held_against_the_floors(self):
        for including, included, said in CASES:
            with self.subTest(including=including, included=included):
                file = self.tree / including
                file.write_text(f'#pragma once\n#include <vector>\n#include "{included}"\n')
                result = self.house()
                file.write_text("#pragma once\n")
                if said is None:
                    self.assertEqual((result.returncode, result.stdout), (0, ""))
                else:
                    self.assertEqual(result.returncode, 1)
                    self.assertEqual(len(result.stdout.splitlines()), 1, result.stdout)
                    self.assertTrue(result.stdout.startswith(f'{including}:3: include "{included}"'), result.stdout)
                    self.assertIn(said, result.stdout)

if __name__ == "__main__":
    unittest.main()
