#include "fonts.h"

#include <QFontDatabase>
#include <QHash>
#include <cmath>

namespace forms {

namespace {

const char *const wineFonts = "/usr/share/wine/fonts/";

} // namespace

void installFonts()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // Wine's Tahoma is not known to fontconfig, so it is loaded by file. Its bold face has
    // the regular strokes but the bold spacing; Qt's synthetic bold of the regular face would
    // lose the breve of "й", turning "оставшейся" into "оставшеися".
    for (const char *file : {"tahoma.ttf", "tahomabd.ttf"})
        QFontDatabase::addApplicationFont(QString::fromLatin1(wineFonts) + QLatin1String(file));
}

QString familyFor(const QString &face)
{
    static const QHash<QString, QString> map = {
        // Wine's MS Sans Serif holds bitmaps of three sizes and no bold; its scalable kin is
        // Liberation Sans (Arial's metrics).
        {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("Tahoma"), QStringLiteral("Tahoma")},
        {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("Bookman Old Style"), QStringLiteral("URW Bookman")},
    };
    return map.value(face, face);
}

bool drawnTwice(const FontSpec &wanted)
{
    return wanted.face == QLatin1String("Tahoma") && wanted.weight >= 600;
}

QFont font(const FontSpec &wanted)
{
    QFont f;
    // One family and a hint, not a list: given a second family, Qt 6.4 sorts the whole
    // fontconfig fallback chain for every font it loads (about a millisecond each), though the
    // stand-ins hold every letter the pages show. A missing face still gets DejaVu by the hint.
    f.setFamily(familyFor(wanted.face));
    const bool serif = wanted.face.contains(QLatin1String("Times")) ||
                       wanted.face.contains(QLatin1String("Bookman"));
    f.setStyleHint(serif ? QFont::Serif : QFont::SansSerif);
    // Pixel sizes at 96 dpi keep the text in step with the twip geometry on any screen.
    f.setPixelSize(int(std::lround(wanted.points * 96.0 / 72.0)));
    switch (wanted.weight) {
    case 300:
        f.setWeight(QFont::Light);
        break;
    case 600:
        f.setWeight(QFont::DemiBold);
        break;
    case 700:
        f.setWeight(QFont::Bold);
        break;
    default:
        f.setWeight(QFont::Normal);
        break;
    }
    f.setItalic(wanted.italic);
    return f;
}

} // namespace forms
