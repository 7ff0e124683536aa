"""The installed Nautilus extension as Nautilus runs it: loaded by Debian's
Python from the installed extensions folder as python3-nautilus loads it,
with the real Nautilus module, and asked for its context menu on real files
in a temporary folder, their types read from a MIME database built from the
installed one. A stand-in `vantrel` first on PATH records the arguments the
menu starts it with; in its place, the window program with a probe tells
how its window opened.
    /usr/bin/python3 tst_nautilus.py CMAKE BUILD_DIR SOURCE_DIR WINDOW_PROBE
WINDOW_PROBE is the program built with a probe that writes the state the
window opened in to the file VANTREL_WINDOWPROBE_REPORT names, and ends."""

import contextlib
import importlib
import io
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
import xml.etree.ElementTree as ElementTree

import gi

gi.require_version("Nautilus", "4.0")
from gi.repository import GLib, GObject, Gio, Nautilus  # noqa: E402

CMAKE, BUILD, SOURCE, WINDOW_PROBE = sys.argv[1:5]
ICON = "org.vantrel.Vantrel"
MIX = "Mix with Vantrel"
UNMIX = "Unmix with Vantrel"
LOCALE_VARIABLES = ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")

work = tempfile.mkdtemp(prefix="tst_nautilus.")
share = os.path.join(work, "root", "usr", "share")
files = os.path.join(work, "files")
program_folder = os.path.join(work, "bin")
argv_report = os.path.join(work, "argv")
window_folder = os.path.join(work, "window-bin")
window_report = os.path.join(work, "window")

# What Nautilus hands the program, NUL after each argument, so that any
# byte of a name shows; written whole, then renamed into place.
STAND_IN = """#!/bin/sh
printf '%s\\0' "$@" >"$VANTREL_ARGV.part" && mv "$VANTREL_ARGV.part" "$VANTREL_ARGV"
"""
# The window program, and its status once it has ended and written all.
WINDOW = """#!/bin/sh
"$VANTREL_PROBE" "$@"
echo $? >"$VANTREL_WINDOWPROBE_REPORT.ended"
"""


def install():
    result = subprocess.run(
        [CMAKE, "--install", BUILD, "--prefix", "/usr"],
        env=dict(os.environ, DESTDIR=os.path.join(work, "root")),
        stdout=subprocess.PIPE,
        stderr=subprocess.STDOUT,
    )
    if result.returncode != 0:
        sys.exit("cmake --install failed:\n" + result.stdout.decode(errors="replace"))
    # The system's MIME types beside the installed one, as on a desktop,
    # and nothing of the user's: GIO reads this at its first lookup.
    shutil.copy("/usr/share/mime/packages/freedesktop.org.xml", os.path.join(share, "mime", "packages"))
    subprocess.run(["update-mime-database", os.path.join(share, "mime")], check=True)
    os.environ["XDG_DATA_DIRS"] = share
    os.environ["XDG_DATA_HOME"] = os.path.join(work, "home")

    for folder, text in ((program_folder, STAND_IN), (window_folder, WINDOW)):
        os.mkdir(folder)
        with open(os.path.join(folder, "vantrel"), "w") as script:
            script.write(text)
        os.chmod(script.name, 0o755)
    os.environ["VANTREL_PROBE"] = WINDOW_PROBE
    os.environ["VANTREL_WINDOWPROBE_REPORT"] = window_report
    os.environ["QT_QPA_PLATFORM"] = "offscreen"
    os.environ["PATH"] = program_folder + os.pathsep + os.environ["PATH"]
    os.environ["VANTREL_ARGV"] = argv_report
    os.mkdir(files)


def load_menu_providers():
    """As python3-nautilus does: each module in the extensions folder
    imported by its name, and each menu provider class in it made once."""
    folder = os.path.join(share, "nautilus-python", "extensions")
    sys.path.insert(0, folder)
    providers = []
    for name in sorted(os.listdir(folder)):
        if name.endswith(".py"):
            module = importlib.import_module(name[: -len(".py")])
            providers += [
                value()
                for value in vars(module).values()
                if isinstance(value, type) and issubclass(value, Nautilus.MenuProvider)
            ]
    return providers


def translations(language):
    """The desktop entries' texts in LANGUAGE, from its .ts file."""
    root = ElementTree.parse(os.path.join(SOURCE, "translations", "vantrel_%s.ts" % language))
    found = {}
    for context in root.iter("context"):
        if context.findtext("name") == "DesktopEntry":
            for message in context.iter("message"):
                found[message.findtext("source")] = message.findtext("translation")
    return found


class NautilusFile(GObject.Object, Nautilus.FileInfo):
    """A file as Nautilus hands it to an extension: its address, and its type
    as Nautilus reads it from GIO. A remote one keeps the local path that
    gvfs gives it, as its FUSE folder does."""

    def __init__(self, name, address="file://"):
        super().__init__()
        self.location = Gio.File.new_for_path(os.path.join(files, name))
        self.uri = address + self.location.get_uri()[len("file://") :]
        info = self.location.query_info(
            "standard::content-type,standard::type", Gio.FileQueryInfoFlags.NONE, None
        )
        self.content_type = info.get_content_type()
        self.file_type = info.get_file_type()

    def do_get_uri(self):
        return self.uri

    def do_get_uri_scheme(self):
        return GLib.Uri.peek_scheme(self.uri)

    def do_get_name(self):
        return self.location.get_basename()

    def do_get_location(self):
        return self.location

    def do_get_file_type(self):
        return self.file_type

    def do_get_mime_type(self):
        return self.content_type

    def do_is_mime_type(self, mime_type):
        return Gio.content_type_is_a(self.content_type, mime_type)

    def do_is_directory(self):
        return self.file_type == Gio.FileType.DIRECTORY


def make(name, folder=False):
    path = os.path.join(os.fsencode(files), os.fsencode(name))
    if not os.path.lexists(path):
        if folder:
            os.mkdir(path)
        else:
            with open(path, "wb") as file:
                file.write(b"some text\n")
    return os.fsdecode(name)


def in_language(**variables):
    """The locale's variables as a session sets them, the others unset."""
    for variable in LOCALE_VARIABLES:
        os.environ.pop(variable, None)
    os.environ.update(variables)


class MenuItems(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        providers = load_menu_providers()
        if len(providers) != 1:
            raise AssertionError("%d menu providers installed, not 1" % len(providers))
        cls.provider = providers[0]

    def setUp(self):
        in_language(LANG="C.UTF-8")
        with contextlib.suppress(FileNotFoundError):
            os.unlink(argv_report)

    def items(self, *selection):
        return self.provider.get_file_items(list(selection))

    def test_offered_on_one_local_file(self):
        plain, layer, other = make("report.doc"), make("report.doc.MX1"), make("other.doc")
        untyped, second_layer = make("notes"), make("report.doc.MX2")
        folder, layer_named_folder = make("folder", folder=True), make("folder.MX1", folder=True)
        rows = (
            # Mix on any file, Unmix too on a layer file.
            ("a plain file", [NautilusFile(plain)], [MIX]),
            ("a file of no known type", [NautilusFile(untyped)], [MIX]),
            ("a layer file", [NautilusFile(layer)], [MIX, UNMIX]),
            # Nothing on a folder, whatever its name.
            ("a folder", [NautilusFile(folder)], []),
            ("a folder named as a layer", [NautilusFile(layer_named_folder)], []),
            # Nothing on several files, nor on none.
            ("two files", [NautilusFile(plain), NautilusFile(other)], []),
            ("two layer files", [NautilusFile(layer), NautilusFile(second_layer)], []),
            ("a file and a folder", [NautilusFile(plain), NautilusFile(folder)], []),
            ("nothing", [], []),
            # Nothing on a remote file, though gvfs shows it under a local path.
            ("a remote file", [NautilusFile(plain, "sftp://host")], []),
            ("a remote layer file", [NautilusFile(layer, "sftp://host")], []),
            ("a file in the trash", [NautilusFile(plain, "trash://")], []),
        )
        for name, selection, labels in rows:
            with self.subTest(name):
                items = self.items(*selection)
                self.assertEqual([item.props.label for item in items], labels)
                self.assertEqual([item.props.icon for item in items], [ICON] * len(labels))

    def test_nothing_offered_without_the_program(self):
        path = os.environ["PATH"]
        os.environ["PATH"] = os.pathsep.join(
            folder for folder in path.split(os.pathsep) if folder != program_folder
        )
        try:
            self.assertIsNone(GLib.find_program_in_path("vantrel"), "another vantrel is on PATH")
            self.assertEqual(self.items(NautilusFile(make("report.doc.MX1"))), [])
        finally:
            os.environ["PATH"] = path

    def test_labels_in_the_users_language(self):
        layer = NautilusFile(make("report.doc.MX1"))
        rows = (
            # Each translation, as a session of that language sets the locale.
            ("German", {"LANG": "de_DE.UTF-8"}, "de"),
            ("Spanish", {"LANG": "es_ES.UTF-8"}, "es"),
            ("French", {"LANG": "fr_FR.UTF-8"}, "fr"),
            ("Italian", {"LANG": "it_IT.UTF-8"}, "it"),
            ("Brazilian Portuguese", {"LANG": "pt_BR.UTF-8"}, "pt_BR"),
            ("German through LC_MESSAGES", {"LANG": "C.UTF-8", "LC_MESSAGES": "de_DE.UTF-8"}, "de"),
            # The first language of the user's list that has one.
            ("Swedish, then German", {"LANG": "sv_SE.UTF-8", "LANGUAGE": "sv:de"}, "de"),
            # English where there is none.
            ("English", {"LANG": "en_GB.UTF-8"}, None),
            ("the C locale", {"LANG": "C.UTF-8"}, None),
            ("Portugal's Portuguese", {"LANG": "pt_PT.UTF-8"}, None),
        )
        for name, variables, language in rows:
            with self.subTest(name):
                texts = translations(language) if language else {MIX: MIX, UNMIX: UNMIX}
                in_language(**variables)
                labels = [item.props.label for item in self.items(layer)]
                self.assertEqual(labels, [texts[MIX], texts[UNMIX]])

    def activate(self, name, label):
        items = [item for item in self.items(NautilusFile(name)) if item.props.label == label]
        self.assertEqual(len(items), 1, "no single %r item" % label)
        items[0].activate()

    def wait_for(self, report):
        # Started asynchronously, the program may end after the click returns;
        # one that never starts fails the row, not the whole run by a hang.
        deadline = time.monotonic() + 20
        while not os.path.exists(report):
            if time.monotonic() > deadline:
                self.fail("the program did not write " + report)
            time.sleep(0.02)

    def started_with(self):
        """The stand-in's arguments, once it has run."""
        self.wait_for(argv_report)
        with open(argv_report, "rb") as report:
            return report.read().split(b"\0")[:-1]

    def test_activating_starts_the_program_on_the_file(self):
        rows = (
            ("Mix on a plain file", "report.doc", MIX, b"--mix"),
            ("Mix on a layer file", "report.doc.MX1", MIX, b"--mix"),
            ("Unmix on a layer file", "report.doc.MX1", UNMIX, b"--unmix"),
            # The name as it is, however a shell would read it.
            ("quotes, spaces and a shell's characters",
             "it's a \"report\" for $HOME; \\ `true` *.doc", MIX, b"--mix"),
            ("a line break", "two\nlines.doc.MX1", UNMIX, b"--unmix"),
            ("a name that is not UTF-8", b"caf\xe9.doc", MIX, b"--mix"),
        )
        for name, file_name, label, option in rows:
            with self.subTest(name):
                with contextlib.suppress(FileNotFoundError):
                    os.unlink(argv_report)
                made = make(file_name)
                self.activate(made, label)
                path = os.path.join(os.fsencode(files), os.fsencode(file_name))
                self.assertEqual(self.started_with(), [option, path])

    def test_the_window_opens_on_the_file(self):
        rows = (
            ("Mix on a plain file", "report.doc", MIX, "optMix"),
            ("Mix on a layer file", "report.doc.MX1", MIX, "optMix"),
            ("Unmix on a layer file", "report.doc.MX1", UNMIX, "optUnMix"),
            ("a name a shell would misread",
             "it's a \"report\" for $HOME; \\ `true` *.doc.MX2", UNMIX, "optUnMix"),
        )
        path = os.environ["PATH"]
        os.environ["PATH"] = window_folder + os.pathsep + path
        try:
            for name, file_name, label, chosen in rows:
                with self.subTest(name):
                    for report in (window_report, window_report + ".ended"):
                        with contextlib.suppress(FileNotFoundError):
                            os.unlink(report)
                    self.activate(make(file_name), label)
                    self.wait_for(window_report + ".ended")
                    with open(window_report + ".ended") as ended:
                        self.assertEqual(ended.read(), "0\n", "the program failed")
                    with open(window_report, encoding="utf-8") as report:
                        state = dict(line.rstrip("\n").split("=", 1) for line in report)
                    self.assertEqual(state["txtInput"], os.path.join(files, file_name))
                    self.assertEqual(state[chosen], "1")
        finally:
            os.environ["PATH"] = path

    def test_program_gone_by_the_click(self):
        made = make("report.doc")
        items = self.items(NautilusFile(made))
        stand_in = os.path.join(program_folder, "vantrel")
        os.rename(stand_in, stand_in + ".away")
        try:
            errors = io.StringIO()
            with contextlib.redirect_stderr(errors):
                items[0].activate()
        finally:
            os.rename(stand_in + ".away", stand_in)
        self.assertIn("Vantrel: cannot start vantrel: ", errors.getvalue())
        self.assertNotIn("Traceback", errors.getvalue())
        self.assertFalse(os.path.exists(argv_report))


if __name__ == "__main__":
    install()
    try:
        unittest.main(argv=sys.argv[:1], verbosity=2)
    finally:
        shutil.rmtree(work, ignore_errors=True)
