"""The installed icons as a GTK program draws them: each SVG read by
gdk-pixbuf, which picks its loader from the file's first bytes, at every size
of the theme; and the icons looked up by name in the hicolor theme, found in
the installed folder and loaded as GTK loads them, the symbolic one recoloured.
    /usr/bin/python3 gtk_icons.py ICONS_DIR
ICONS_DIR is an installed share/icons; the system's hicolor theme gives the
theme's folders, as on a desktop, where that package provides them."""

import os
import sys

import gi

gi.require_version("GdkPixbuf", "2.0")
gi.require_version("Gdk", "3.0")
gi.require_version("Gtk", "3.0")
from gi.repository import Gdk, GdkPixbuf, GLib, Gtk  # noqa: E402

icons = os.path.realpath(sys.argv[1])
failures = 0


def fail(message):
    global failures
    print("FAIL: " + message)
    failures += 1


hicolor = os.path.join(icons, "hicolor")
# The theme's sizes: those the program's icon is drawn at.
sizes = sorted(
    int(folder.split("x")[0])
    for folder in os.listdir(hicolor)
    if os.path.isfile(os.path.join(hicolor, folder, "apps", "org.vantrel.Vantrel.png"))
)
if not sizes:
    fail("no sizes of the program's icon in " + hicolor)

svgs = sorted(
    os.path.join(folder, name)
    for folder, _, names in os.walk(icons)
    for name in names
    if name.endswith(".svg")
)
if not svgs:
    fail("no SVG icons in " + icons)
for svg in svgs:
    shown = os.path.relpath(svg, icons)
    # Readers tell an SVG by its first bytes (gdk-pixbuf by the first 256):
    # nothing but the XML declaration comes before the svg element.
    with open(svg, "rb") as file:
        start = file.read(4096)
    if start.startswith(b"<?xml"):
        start = start[start.find(b"?>") + 2 :]
    if not start.lstrip().startswith(b"<svg"):
        fail("%s does not start with its svg element" % shown)
    for size in sizes:
        try:
            pixbuf = GdkPixbuf.Pixbuf.new_from_file_at_size(svg, size, size)
        except GLib.Error as error:
            fail("%s does not load in gdk-pixbuf at %d px: %s" % (shown, size, error.message))
            break
        if (pixbuf.get_width(), pixbuf.get_height()) != (size, size):
            fail(
                "%s loads at %d x %d, not %d x %d"
                % (shown, pixbuf.get_width(), pixbuf.get_height(), size, size)
            )

theme = Gtk.IconTheme.new()
theme.set_custom_theme("hicolor")
theme.set_search_path([icons, "/usr/share/icons"])


def lookup(name, size):
    """What the theme gives for NAME at SIZE px, which must be an installed
    file; None where it gives nothing, or another file."""
    info = theme.lookup_icon(name, size, 0)
    if info is None:
        fail("the icon theme has no %s at %d px" % (name, size))
        return None
    filename = os.path.realpath(info.get_filename())
    if not filename.startswith(icons + os.sep):
        fail("the icon theme gives %s at %d px from %s, not from the installed icons"
             % (name, size, filename))
        return None
    return info


# The program's and the layer files' icons: the picture drawn at each size,
# and the SVG, scaled, at sizes between them (the theme's scalable folders
# reach 256 px).
drawn_between = [size for size in (40, 96, 192) if size not in sizes]
for name, context in (("org.vantrel.Vantrel", "apps"), ("application-x-vantrel-layer", "mimetypes")):
    for size, expected in [
        (size, os.path.join(hicolor, "%dx%d" % (size, size), context, name + ".png")) for size in sizes
    ] + [(size, os.path.join(hicolor, "scalable", context, name + ".svg")) for size in drawn_between]:
        info = lookup(name, size)
        if info is None:
            continue
        if os.path.realpath(info.get_filename()) != expected:
            fail("the icon theme gives %s at %d px as %s, not %s"
                 % (name, size, info.get_filename(), expected))
        try:
            pixbuf = info.load_icon()
        except GLib.Error as error:
            fail("GTK does not load %s at %d px: %s" % (info.get_filename(), size, error.message))
            continue
        if (pixbuf.get_width(), pixbuf.get_height()) != (size, size):
            fail("GTK loads %s at %d px as %d x %d"
                 % (info.get_filename(), size, pixbuf.get_width(), pixbuf.get_height()))

# The symbolic icon, recoloured as a panel draws it: every pixel it covers
# takes the colour given, and it covers some.
red = Gdk.RGBA()
red.parse("#ff0000")
for size in sizes + drawn_between:
    info = lookup("org.vantrel.Vantrel-symbolic", size)
    if info is None:
        continue
    if not info.is_symbolic():
        fail("the icon theme's org.vantrel.Vantrel-symbolic is not symbolic: " + info.get_filename())
    try:
        pixbuf, _ = info.load_symbolic(red, None, None, None)
    except GLib.Error as error:
        fail("GTK does not recolour %s: %s" % (info.get_filename(), error.message))
        continue
    if (pixbuf.get_width(), pixbuf.get_height()) != (size, size) or not pixbuf.get_has_alpha():
        fail("GTK loads the symbolic icon at %d px as %d x %d%s"
             % (size, pixbuf.get_width(), pixbuf.get_height(),
                "" if pixbuf.get_has_alpha() else ", opaque"))
        continue
    pixels = pixbuf.get_pixels()
    stride, channels = pixbuf.get_rowstride(), pixbuf.get_n_channels()
    covered = 0
    other = set()
    for y in range(size):
        for x in range(size):
            r, g, b, a = pixels[y * stride + x * channels : y * stride + x * channels + 4]
            if a == 0:
                continue
            covered += 1
            if (r, g, b) != (255, 0, 0):
                other.add("#%02x%02x%02x" % (r, g, b))
    if covered == 0:
        fail("the symbolic icon draws nothing at %d px" % size)
    if other:
        fail("the symbolic icon keeps colours of its own at %d px: %s" % (size, " ".join(sorted(other))))

sys.exit(1 if failures else 0)
