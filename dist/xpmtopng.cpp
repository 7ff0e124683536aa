// Build-time tool: writes the sixteen-colour window icon out as the 32 px
// PNG of the installed icon theme, pixel for pixel.
#include <QImage>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fputs("usage: vantrel_xpmtopng INPUT.xpm OUTPUT.png\n", stderr);
        return 2;
    }
    const QImage image(QString::fromLocal8Bit(argv[1]), "XPM");
    if (image.isNull()) {
        std::fprintf(stderr, "vantrel_xpmtopng: cannot read %s\n", argv[1]);
        return 1;
    }
    if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "vantrel_xpmtopng: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
