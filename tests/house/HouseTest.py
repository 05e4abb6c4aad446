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
    "src/workshops/sweet/TianMeiView.h",
    "src/workshops/gothic/GeTeView.h",
    "src/workshops/CaoZuoView.h",
    "src/workshops/CaoZuoListView.cpp",
    "src/workshops/popups/BowPopups.h",
    "src/scenes/hall/DaTingView.h",
    "src/scenes/hall/DaTingView.cpp",
    "src/scenes/makeup/HuaZhuangView.h",
    "src/scenes/SpeechBubble.h",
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
    "src/engine/net/Http.cpp",
    "src/engine/audio/Audio.h",
    "src/engine/scene/Node.h",
    "src/engine/actions/Action.h",
    "src/engine/actions/Actions.cpp",
    "src/engine/input/Input.h",
    "src/engine/graphics/Texture.h",
    "src/engine/files/Assets.h",
    "src/engine/files/Formats.h",
    "src/engine/core/Report.h",
    "tests/engine/NodeTest.cpp",
    "tests/engine/Fixture.h",
    "tests/scenes/HallTest.cpp",
    "tools/bake/layouts/SceneFiles.cpp",
    "tools/bake/support/Json.h",
]

# (the including file, what it includes, what tools/house says of it, or None where it may). What it includes is
# written in quotes unless it is given in angle brackets.
CASES = [
    ("src/hosts/desktop/Host.h", "app/Scenes.h", None),
    ("src/app/Scenes.h", "workshops/sweet/TianMeiView.h", None),
    ("src/app/Scenes.h", "scenes/makeup/HuaZhuangView.h", None),
    ("src/app/Scenes.h", "workshops/CaoZuoView.h", "reaches workshops, which only the floor right above"),
    ("src/app/Scenes.h", "scenes/SpeechBubble.h", "reaches scenes, which only the floor right above"),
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
    ("src/workshops/sweet/TianMeiView.h", "app/Scenes.h", "runs up from workshops/sweet to app"),
    ("src/scenes/hall/DaTingView.h", "workshops/sweet/TianMeiView.h", "joins scenes/hall to workshops/sweet, which"),
    ("src/scenes/hall/DaTingView.h", "workshops/CaoZuoView.h", "joins scenes to workshops, which stand side by side"),
    ("src/workshops/CaoZuoView.h", "scenes/hall/DaTingView.h", "joins workshops to scenes, which stand side by side"),
    ("src/workshops/sweet/TianMeiView.h", "scenes/SpeechBubble.h", "joins workshops to scenes, which stand side by"),
    # Each scene and each workshop is a room of its own, over what they share.
    ("src/scenes/hall/DaTingView.cpp", "scenes/makeup/HuaZhuangView.h", "joins scenes/hall to scenes/makeup, which"),
    ("src/scenes/hall/DaTingView.cpp", "scenes/SpeechBubble.h", None),
    ("src/scenes/hall/DaTingView.cpp", "scenes/hall/DaTingView.h", None),
    ("src/scenes/hall/DaTingView.cpp", "framework/views/BaseView.h", None),
    ("src/scenes/SpeechBubble.h", "scenes/hall/DaTingView.h", "runs up from scenes to scenes/hall"),
    ("src/workshops/gothic/GeTeView.h", "workshops/sweet/TianMeiView.h", "joins workshops/gothic to workshops/sweet"),
    ("src/workshops/gothic/GeTeView.h", "workshops/CaoZuoView.h", None),
    ("src/workshops/gothic/GeTeView.h", "workshops/popups/BowPopups.h", None),
    ("src/workshops/CaoZuoListView.cpp", "workshops/sweet/TianMeiView.h", "runs up from workshops to workshops/sweet"),
    ("src/workshops/CaoZuoListView.cpp", "workshops/popups/BowPopups.h", None),
    ("src/shell/Layers.h", "scenes/hall/DaTingView.h", "runs up from shell to scenes"),
    ("src/framework/views/BaseView.h", "workshops/sweet/TianMeiView.h", "runs up from framework to workshops/sweet"),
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
    ("src/hosts/desktop/Host.h", "scenes/hall/DaTingView.h", "reaches scenes/hall, which only the floor right above"),
    # An include in angle brackets of one of the project's folders is the project's, as a quoted one is.
    ("src/engine/net/Http.cpp", "<shell/Layers.h>", "runs up from engine/net to shell"),
    ("src/scenes/hall/DaTingView.cpp", "<scenes/makeup/HuaZhuangView.h>", "joins scenes/hall to scenes/makeup"),
    ("src/app/Scenes.h", "<scenes/hall/DaTingView.h>", None),
    ("src/engine/net/Http.cpp", "<engine/net/Http.h>", None),
    ("src/engine/net/Http.cpp", "<engine/net/Missing.h>", "names no file of the project"),
    ("src/engine/net/Http.cpp", "<Http.h>", None),
    ("tests/engine/NodeTest.cpp", "<shell/Layers.h>", "a test of the engine reaches the game"),
    # The platform's libraries, only in the engine and the hosts.
    ("src/scenes/hall/DaTingView.cpp", "<SDL.h>", "a library of the platform"),
    ("src/scenes/hall/DaTingView.h", "<SDL_mixer.h>", "a library of the platform"),
    ("src/workshops/sweet/TianMeiView.h", "<curl/curl.h>", "a library of the platform"),
    ("src/framework/views/BaseView.cpp", "<pango/pangocairo.h>", "a library of the platform"),
    ("src/shell/Layers.h", "<cairo.h>", "a library of the platform"),
    ("src/promotion/SDKManager.h", "<libavcodec/avcodec.h>", "a library of the platform"),
    ("src/common/ReaderManager.h", "<libswscale/swscale.h>", "a library of the platform"),
    ("src/app/Scenes.h", "<jni.h>", "a library of the platform"),
    ("src/scenes/hall/DaTingView.cpp", "<X11/Xlib.h>", "a library of the platform"),
    ("src/scenes/hall/DaTingView.cpp", "<SDL2/SDL.h>", "a library of the platform"),
    ("src/scenes/hall/DaTingView.cpp", "<rapidjson/document.h>", None),
    ("src/engine/net/Http.cpp", "<curl/curl.h>", None),
    ("src/engine/platform/Window.h", "<SDL.h>", None),
    ("src/hosts/desktop/Host.h", "<jni.h>", None),
    ("tests/engine/NodeTest.cpp", "<SDL.h>", None),
    # The baker reads the engine's formats, and nothing else of src/.
    ("tools/bake/layouts/SceneFiles.cpp", "engine/files/Formats.h", None),
    ("tools/bake/layouts/SceneFiles.cpp", "<engine/files/Formats.h>", None),
    ("tools/bake/layouts/SceneFiles.cpp", "support/Json.h", None),
    ("tools/bake/layouts/SceneFiles.cpp", "<cairo.h>", None),
    ("tools/bake/layouts/SceneFiles.cpp", "<shell/Layers.h>", "the baker reads nothing of src/ but engine/files/"),
    ("tools/bake/layouts/SceneFiles.cpp", "scenes/hall/DaTingView.h", "the baker reads nothing of src/ but engine/"),
    ("tools/bake/layouts/SceneFiles.cpp", "engine/core/Report.h", "the baker reads nothing of src/ but engine/files/"),
    ("tools/bake/layouts/SceneFiles.cpp", "support/Missing.h", "names no file of the project"),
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
                shown = included if included.startswith("<") else f'"{included}"'
                file.write_text(f"#pragma once\n#include <vector>\n#include {shown}\n")
                result = self.house()
                file.write_text("#pragma once\n")
                if said is None:
                    self.assertEqual((result.returncode, result.stdout), (0, ""))
                else:
                    self.assertEqual(result.returncode, 1)
                    self.assertEqual(len(result.stdout.splitlines()), 1, result.stdout)
                    self.assertTrue(result.stdout.startswith(f"{including}:3: include {shown}"), result.stdout)
                    self.assertIn(said, result.stdout)

if __name__ == "__main__":
    unittest.main()
