#!/usr/bin/python3
"""The panel as a screen reader meets it: its accessibility tree walked over AT-SPI.

Starts an Xvfb, a session bus of its own and the AT-SPI bus launcher on it, then the real
panel with Qt's bridge on, windowed and then full screen, and reads every key and readout the
way Orca does. The radio is driven by the program's own command line, through the panel.

Usage: panel_over_atspi.py MIRELKAN
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

PROGRAM = None
WAIT = 30  # seconds for anything to appear: a loaded machine or qemu is slow, never wrong


def pump():
    """Lets the client hear the buses: its cache of the desktop follows their signals."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(condition, what):
    deadline = time.monotonic() + WAIT
    while time.monotonic() < deadline:
        pump()
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    raise AssertionError("gave up waiting for " + what)


class Session:
    """Xvfb, a session bus, the accessibility bus and a home of their own."""

    def __init__(self):
        self.home = tempfile.mkdtemp(prefix="mirelkan-atspi-")
        runtime = os.path.join(self.home, "run")
        os.mkdir(runtime, 0o700)
        self.processes = []
        read, write = os.pipe()
        self.processes.append(subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x600x24", "-nolisten", "tcp"],
            pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        os.close(write)
        with os.fdopen(read) as display:
            number = display.readline().strip()
        bus = subprocess.run(
            ["dbus-daemon", "--session", "--fork", "--print-address=1", "--print-pid=1"],
            check=True, capture_output=True, text=True).stdout.split()
        self.bus_pid = int(bus[1])
        self.environment = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": self.home,
            "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": os.path.join(self.home, "config"),
            "DISPLAY": ":" + number,
            "DBUS_SESSION_BUS_ADDRESS": bus[0],
            # Never the machine's own system bus: the panel asks it about suspend and resume.
            "DBUS_SYSTEM_BUS_ADDRESS": "unix:path=" + os.path.join(self.home, "no-bus"),
            "LANG": "C.UTF-8",
        }
        self.processes.append(subprocess.Popen(
            ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
            env=self.environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))

    def command(self, *words):
        return subprocess.run([PROGRAM, *words], env=self.environment, capture_output=True,
                              text=True, timeout=WAIT)

    def start_panel(self, *arguments):
        environment = dict(self.environment, QT_QPA_PLATFORM="xcb",
                           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        panel = subprocess.Popen([PROGRAM, *arguments], env=environment,
                                 stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        self.processes.append(panel)
        return panel

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        try:
            os.kill(self.bus_pid, 15)
        except ProcessLookupError:
            pass
        shutil.rmtree(self.home, ignore_errors=True)


def objects(root):
    """Every object below root, depth first."""
    found = []
    stack = [root]
    while stack:
        node = stack.pop()
        found.append(node)
        for index in range(node.get_child_count()):
            child = node.get_child_at_index(index)
            if child is not None:
                stack.append(child)
    return found


session = None


def setUpModule():
    global session, Atspi, GLib
    session = Session()
    # The client talks to the test's own buses, never to the machine's.
    os.environ.update(session.environment)
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi, GLib
    Atspi.init()


def tearDownModule():
    session.close()


class PanelOverAtSpi(unittest.TestCase):
    full_screen = []

    @classmethod
    def setUpClass(cls):
        cls.session = session
        # The same store for each panel, written without one: key 3 named, key 6 empty.
        slot = os.path.join(session.environment["XDG_CONFIG_HOME"], "mirelkan/Software/Mirelkan/6")
        if os.path.exists(slot):
            os.remove(slot)
        for words in (["tune", "87.5"], ["store", "3"], ["name", "3", "Radio Paradise"],
                      ["tune", "105.0"]):
            cls.session.command(*words)
        cls.panel = cls.session.start_panel(*cls.full_screen)
        cls.application = wait_for(cls.find_application, "the panel on the accessibility bus")

    @classmethod
    def tearDownClass(cls):
        cls.panel.terminate()
        cls.panel.wait(WAIT)
        wait_for(lambda: cls.find_application() is None, "the panel gone")

    @classmethod
    def find_application(cls):
        desktop = Atspi.get_desktop(0)
        for index in range(desktop.get_child_count()):
            child = desktop.get_child_at_index(index)
            if child is not None and child.get_name() == "Mirelkan":
                # Ready once the faceplate's keys are there.
                if any(node.get_name().startswith("Preset 1") for node in objects(child)):
                    return child
        return None

    def named(self, prefix, role=None):
        for node in objects(self.application):
            if node.get_name().startswith(prefix) and (
                    role is None or node.get_role_name() == role):
                return node
        return None

    def names(self):
        return {node.get_name(): node for node in objects(self.application)}

    def run_command(self, *words):
        done = self.session.command(*words)
        self.assertEqual(done.returncode, 0, done.stdout + done.stderr)

    def test_every_key_says_what_it_does(self):
        self.run_command("tune", "105.0")
        wait_for(lambda: self.named("Frequency, FM 105.0"), "the frequency tuned")
        names = self.names()
        for name, role in [
                ("Preset 3, Radio Paradise, 87.5 MHz", "push button"),
                ("Preset 5, empty", "push button"),
                ("Down 0.1 MHz", "push button"), ("Up 0.1 MHz", "push button"),
                ("Down 1 MHz", "push button"), ("Up 1 MHz", "push button"),
                ("Mute", "check box"), ("Memory", "check box"),
                ("Information", "push button"),
                ("Frequency, FM 105.0", "label"),
                ("Control word, 010100001001000010000011", "label"),
                ("Synthesiser frequency, 115700000 Hz", "label"),
                ("Boards attached, 0", "label"),
                ("Display window, NO TUNER", "label")]:
            self.assertIn(name, names)
            self.assertEqual(names[name].get_role_name(), role, name)
        for key in range(1, 9):
            self.assertIsNotNone(self.named("Preset %d," % key, "push button"), key)
        # What each key does and its keyboard keys, as its description.
        self.assertEqual(names["Preset 5, empty"].get_description(),
                         "Tune to preset 5, or store the station there after MEMORY: 5 or F5")
        self.assertEqual(names["Mute"].get_description(), "Sound off, or on again: M")
        self.assertEqual(names["Memory"].get_description(),
                         "Store the station in the next preset key pressed: S")

    def test_preset_names_follow_a_name_and_a_store(self):
        self.run_command("name", "3", "Radio Paradies")
        wait_for(lambda: self.named("Preset 3, Radio Paradies, 87.5 MHz"), "the new name")
        self.run_command("tune", "90.15")
        self.run_command("store", "6")
        wait_for(lambda: self.named("Preset 6, 90.15 MHz"), "the station stored")

    def test_mute_reports_its_state(self):
        mute = self.named("Mute", "check box")
        checked = lambda: mute.get_state_set().contains(Atspi.StateType.CHECKED)
        self.assertFalse(checked())
        self.run_command("mute")
        wait_for(checked, "MUTE checked")
        wait_for(lambda: self.named("Display window, MUTE"), "MUTE in the display window")
        self.run_command("unmute")
        wait_for(lambda: not checked(), "MUTE up again")

    def test_a_retune_is_announced(self):
        heard = []
        listener = Atspi.EventListener.new(
            lambda event: heard.append(event.source.get_name() if event.source else ""))
        listener.register("object:property-change:accessible-name")
        try:
            # The bridge learns of a new listener on its own time: retune until it is heard.
            frequency = [88.0]

            def announced():
                if any(name.startswith("Frequency, FM ") for name in heard):
                    return True
                frequency[0] += 0.1
                self.run_command("tune", "%.1f" % frequency[0])
                return False

            wait_for(announced, "a name change of the frequency display")
        finally:
            listener.deregister("object:property-change:accessible-name")


class FullScreenPanelOverAtSpi(PanelOverAtSpi):
    full_screen = ["--fullscreen"]


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
