"""Usage: test_window.py PATCHWELL [TEST...]"""

import signal
import sqlite3
import subprocess
import sys
import tempfile
import unittest
from contextlib import closing
from pathlib import Path

from desktop import PATIENCE, Desktop, Game, environment

PROGRAM = Path(sys.argv.pop(1)).resolve()
PLAY = (0, -412)
YES = (128, -50)


class WindowTest(unittest.TestCase):
    def new_folder(self):
        return Path(self.enterContext(tempfile.TemporaryDirectory(prefix="patchwell-test-")))

    def assert_ordinary_quit(self, game, status, folder):
        self.assertEqual(status, 0, game.log())
        self.assertNotIn("patchwell: error", game.log())
        with closing(sqlite3.connect(folder / "settings.db")) as database:
            saved = dict(database.execute("SELECT key, value FROM settings"))
        self.assertEqual(saved.get("ownads"), "quit")

    def test_play_to_the_hub_and_quit(self):
        """At the size it opens at, and in a landscape window with bars beside the picture."""
        for size in None, (1000, 640):
            folder = self.new_folder()
            with (self.subTest(size), Desktop() as desktop,
                  Game(PROGRAM, desktop, folder) as game):
                game.await_log('scene "MainMenu"')
                if size:
                    game.resize(*size)
                game.await_log("leaving the main screen", lambda: game.click(PLAY))
                game.await_log('scene "ModeSelection"')
                game.await_log("Stop Coroutine", game.press_back)  # the exit popup has the clock
                self.assert_ordinary_quit(game, game.await_exit(lambda: game.click(YES)), folder)

    def test_full_screen_fills_the_display_with_no_window_manager(self):
        folder = self.new_folder()
        with Desktop() as desktop, Game(PROGRAM, desktop, folder, options=["--fullscreen"]) as game:
            game.await_log('scene "MainMenu"')
            self.assertEqual(game.size(), (1024, 768))
            game.await_log("leaving the main screen", lambda: game.click(PLAY))
            game.await_log('scene "ModeSelection"')

    def test_signals_are_an_ordinary_quit(self):
        """The game plays without an audio device, too, after one warning."""
        with Desktop() as desktop:
            for number in signal.SIGINT, signal.SIGTERM:
                folder = self.new_folder()
                with self.subTest(number.name), Game(PROGRAM, desktop, folder, "none") as game:
                    game.await_log('scene "MainMenu"')
                    game.process.send_signal(number)
                    self.assert_ordinary_quit(game, game.await_exit(), folder)
                    self.assertEqual(game.log().count("patchwell: warning"), 1, game.log())

    def test_bad_input_gives_one_line(self):
        folder = self.new_folder()
        (folder / "file").touch()
        for arguments, status, words in [
            (["--nonsense"], 2, "--nonsense"),
            (["--fullscreen=3"], 2, "fullscreen"),
            (["--verbose=yes"], 2, "verbose"),
            (["--data-dir", folder / "file" / "save"], 2, "cannot keep the save"),
            (["--data-dir", "/proc"], 2, "cannot keep the save"),
            (["--data-dir", ""], 2, "cannot keep the save"),
            (["--data-dir", folder], 1, "display"),
        ]:
            with self.subTest(arguments):
                run = subprocess.run([PROGRAM, *arguments], env=environment(), text=True,
                                     capture_output=True, timeout=PATIENCE)
                self.assertEqual(run.returncode, status, run.stderr)
                self.assertEqual(len(run.stderr.splitlines()), 1, run.stderr)
                self.assertIn(words, run.stderr)


if __name__ == "__main__":
    unittest.main()
