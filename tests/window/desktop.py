"""A private X server, and the real game running on it. Every wait follows the game's log."""

import os
import select
import subprocess
import time

PATIENCE = 120  # seconds for any one step, on however busy a machine
RETRY = 1  # seconds between attempts at a step
SCREEN = (720, 1280)
AD_CLOSE = (278, 568)  # places are on the game's canvas: from its centre, y up


class Desktop:
    def __init__(self, screen="1024x768x24"):
        self.screen = screen

    def __enter__(self):
        # The server picks a free display, and names it once it is ready.
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-screen", "0", self.screen, "-nolisten", "tcp",
             "-noreset"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        # A server that never names its display fails the test instead of hanging it.
        ready, _, _ = select.select([self.server.stdout], [], [], PATIENCE)
        number = self.server.stdout.readline().strip() if ready else ""
        if not number:
            self.server.kill()
            raise AssertionError("the X server named no display")
        self.display = ":" + number
        return self

    def __exit__(self, *_):
        self.server.terminate()
        self.server.communicate()

    def xdotool(self, *words):
        """Failure is left to the step's patience, since the window may just have gone."""
        return subprocess.run(["xdotool", *map(str, words)], env=environment(self.display),
                              capture_output=True, text=True, timeout=PATIENCE).stdout


def environment(display=None, audio="dummy"):
    """Cut off from the desktop and the speakers of whoever runs the tests."""
    variables = {**os.environ, "SDL_AUDIODRIVER": audio}
    for name in "DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER":
        variables.pop(name, None)
    if display:
        variables["DISPLAY"] = display
    # Graphics drivers keep memory to the end, which is not the game's to free.
    variables["ASAN_OPTIONS"] = variables.get("ASAN_OPTIONS", "") + ":detect_leaks=0"
    return variables


class Game:
    def __init__(self, program, desktop, folder, audio="dummy", options=()):
        self.desktop = desktop
        self.log_file = folder / "log.txt"
        with self.log_file.open("w") as log:
            self.process = subprocess.Popen(
                [program, "--verbose", "--data-dir", folder, *options], cwd="/", stdout=log, stderr=log,
                env=environment(desktop.display, audio))

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.kill()
        self.process.wait()

    def log(self):
        return self.log_file.read_text()

    def window(self):
        return self.desktop.xdotool("search", "--name", "^Patchwell Hospital$").strip()

    def size(self):
        lines = self.desktop.xdotool("getwindowgeometry", "--shell", self.window()).split()
        geometry = dict(line.split("=") for line in lines)
        return (int(geometry["WIDTH"]), int(geometry["HEIGHT"])) if geometry else None

    def resize(self, width, height):
        """With no window manager, a window grows from where it stands, past the display's edges."""
        self._await(f"a window of {width} x {height}", lambda: self.size() == (width, height),
                    lambda: self.desktop.xdotool("windowmove", self.window(), 0, 0,
                                                 "windowsize", self.window(), width, height))
        time.sleep(RETRY)  # for the game to lay its canvas out again

    def click(self, place):
        """The canvas keeps its shape in a window of any other, with bars beside it."""
        window = self.window()
        if size := self.size():
            scale = min(size[0] / SCREEN[0], size[1] / SCREEN[1])
            x = size[0] / 2 + place[0] * scale
            y = size[1] / 2 - place[1] * scale
            self.desktop.xdotool("mousemove", "--window", window, round(x), round(y), "click", 1)

    def press_back(self):
        self.desktop.xdotool("windowfocus", self.window(), "key", "Escape")

    def await_log(self, text, attempt=None):
        self._await(repr(text), lambda: text in self.log(), attempt)

    def await_exit(self, attempt=None):
        self._await("the exit", lambda: self.process.poll() is not None, attempt)
        return self.process.returncode

    def _await(self, goal, reached, attempt):
        """Makes the attempt until the goal is reached, closing any ad that gets in the way."""
        deadline = time.monotonic() + PATIENCE
        next_attempt = 0
        while True:
            ended = self.process.poll() is not None
            if reached():
                return
            if ended or time.monotonic() > deadline:
                raise AssertionError(f"waited in vain for {goal}; the log:\n{self.log()}")
            if time.monotonic() >= next_attempt:
                log = self.log()
                if log.count("ad card opened") > log.count("ad card closed"):
                    self.click(AD_CLOSE)
                elif attempt:
                    attempt()
                next_attempt = time.monotonic() + RETRY
            time.sleep(0.05)
