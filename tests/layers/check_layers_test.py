#!/usr/bin/env python3
"""The layer check itself: wrong includes planted in a small fixture tree fail it, naming file and line; the
includes the layers allow pass."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check_layers.py")

# Headers the includes below may point at.
FIXTURE_HEADERS = ["engine/text/Format.h", "engine/core/Log.h", "engine/media/Mesh.h", "engine/ui/Image.h",
                   "engine/desktop/Window.h", "game/state/Coins.h", "game/uikit/I18N.h", "game/play/Round.h",
                   "game/screens/Panel.h", "content/Content.h", "app/Options.h"]


def run_check(root, *args):
    result = subprocess.run([sys.executable, CHECK, *args, root], capture_output=True, text=True)
    return result.returncode, result.stdout


class LayerCheck(unittest.TestCase):
    def tree(self, files):
        """A fixture tree with the headers above and `files` ({path: text}); returns its root."""
        root = tempfile.mkdtemp(prefix="layers-")
        self.addCleanup(shutil.rmtree, root)
        for path in FIXTURE_HEADERS:
            files.setdefault(path, "#pragma once\n")
        for path, text in files.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w") as f:
                f.write(text)
        return root

    def test_wrong_includes_fail_naming_file_and_line(self):
        cases = [
            ("engine/text/Format.cpp", '#include "engine/core/Log.h"'),          # text sits below core
            ("engine/core/Scene.cpp", '#include "game/play/Round.h"'),           # the engine never sees the game
            ("engine/media/Mesh.cpp", '#include "engine/ui/Image.h"'),           # across, between siblings
            ("engine/core/Ref.h", '#include "../../game/state/Coins.h"'),        # a relative path is resolved
            ("engine/ui/Canvas.h", '#include <content/Content.h>'),              # brackets name project files too
            ("game/state/Coins.cpp", '#include "game/play/Round.h"'),            # state is the bottom of the game
            ("game/uikit/I18N.cpp", '#include "game/screens/Panel.h"'),
            ("game/play/Round.cpp", '#include "game/screens/Panel.h"'),
            ("game/screens/Panel.cpp", '#include "engine/desktop/Window.h"'),    # the game runs headless
            ("game/play/Round.cpp", '#include "content/Content.h"'),
            ("content/Content.cpp", '#include "app/Options.h"'),
            ("game/screens/Panel.cpp", "#  include <SDL.h>"),
            ("app/main.cpp", "#include <SDL2/SDL_timer.h>"),
            ("game/play/Round.cpp", "#include <btBulletDynamicsCommon.h>"),
            ("engine/media/Mesh.cpp", "#include <BulletCollision/CollisionShapes/btShapeHull.h>"),
            ("game/uikit/I18N.cpp", "#include <unicode/ustring.h>"),
            ("engine/desktop/Text.cpp", "#include <unicode/utf8.h>"),
            ("game/state/Coins.cpp", "#include <sqlite3.h>"),
            ("engine/newfolder/Thing.cpp", '#include "engine/core/Log.h"'),      # a folder the table lacks
        ]
        for path, include in cases:
            with self.subTest(path=path, include=include):
                root = self.tree({path: f"// first line\n\n{include}\n"})
                code, out = run_check(root)
                self.assertEqual(code, 1, out)
                line = 1 if "newfolder" in path else 3
                self.assertIn(f"{path}:{line}:", out)
                self.assertEqual(len(out.splitlines()), 1, out)

    def test_allowed_includes_pass(self):
        root = self.tree({
            "engine/text/Case.cpp": '#include "engine/text/Format.h"\n#include <unicode/unistr.h>\n',
            "engine/core/Log.cpp": '#include "engine/core/Log.h"\n#include "engine/text/Format.h"\n'
                                   "#include <fmt/format.h>\n",
            "engine/physics/Body.cpp": '#include "engine/media/Mesh.h"\n#include <btBulletDynamicsCommon.h>\n',
            "engine/tween/Fade.cpp": '#include "engine/ui/Image.h"\n#include "engine/text/Format.h"\n',
            "engine/desktop/Window.cpp": '#include "Window.h"\n#include <SDL.h>\n#include "engine/ui/Image.h"\n',
            "engine/store/Settings.cpp": "#include <sqlite3.h>\n",
            "game/state/Coins.cpp": '#include "engine/ui/Image.h"\n#include "engine/core/Log.h"\n',
            "game/uikit/I18N.cpp": '#include "game/state/Coins.h"\n',
            "game/play/Round.cpp": '#include "game/uikit/I18N.h"\n// #include "game/screens/Panel.h" in a comment\n',
            "game/screens/Panel.cpp": '#include "game/play/Round.h"\n#include "game/state/Coins.h"\n',
            "content/Content.cpp": '#include "game/screens/Panel.h"\n#include "engine/media/Mesh.h"\n',
            "app/main.cpp": '#include "app/Options.h"\n#include "content/Content.h"\n'
                            '#include "engine/desktop/Window.h"\n',
        })
        code, out = run_check(root)
        self.assertEqual(code, 0, out)

    def test_known_faults_pass_until_they_are_gone(self):
        files = {"game/play/Round.cpp": '#include "game/screens/Panel.h"\n', "app/main.cpp": "#include <SDL.h>\n"}
        root = self.tree(dict(files))
        known = ["--known", "game/play:game/screens/Panel.h", "--known", "app/main.cpp:SDL.h"]
        code, out = run_check(root, *known)
        self.assertEqual(code, 0, out)
        self.assertIn("game/play/Round.cpp:1: known for now", out)

        # A known entry matches by place and name only: another wrong include of the same file still fails.
        root = self.tree({**files, "game/play/Round.cpp": '#include "game/screens/Panel.h"\n#include <SDL.h>\n'})
        code, out = run_check(root, *known)
        self.assertEqual(code, 1, out)
        self.assertIn("game/play/Round.cpp:2:", out)

        # Once the fault is mended, its entry fails the check until it is removed from the list.
        root = self.tree({**files, "game/play/Round.cpp": '#include "game/uikit/I18N.h"\n'})
        code, out = run_check(root, *known)
        self.assertEqual(code, 1, out)
        self.assertIn("game/play:game/screens/Panel.h: listed as known but no longer found", out)


if __name__ == "__main__":
    unittest.main()
